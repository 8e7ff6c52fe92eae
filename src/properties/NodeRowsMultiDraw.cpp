// The multi-draw rows of a plus-object node: how many copies across and down, how they
// overlap and stagger, the fifteen further plus objects drawn with the node's own, the
// irregular placement, the perspective, the empty places and the range of the copies'
// random colours. Plus objects are numbered from 1 in the lists; the elements hold
// 0-based indexes, -1 for none.
#include "document/DocTables.h"
#include "document/ParamSlots.h"
#include "platform/GridProperty.h"
#include "properties/NodeRows.h"

using namespace NodeRows;

namespace {

QString U(const char* text)
{
    return QString::fromUtf8(text);
}

constexpr int COUNT_MAX = 100;
constexpr int DEGREE_MAX = 99;
constexpr int VANISHING_LIMIT = 50;
constexpr const char* OVERLAY_PREFIX = "多重描画";

QString DegreeRange()
{
    return QStringLiteral("(0[極小]～%1[極大])").arg(DEGREE_MAX);
}

std::unique_ptr<CGridProperty> CountRow(const char* name, int nValue, const char* description)
{
    return Number(U(name), nValue, 1, COUNT_MAX, U(description) + QStringLiteral("(1～%1個)").arg(COUNT_MAX));
}

std::unique_ptr<CGridProperty> DegreeRow(const char* name, int nValue, const char* description)
{
    return Number(U(name), nValue, 0, DEGREE_MAX, U(description) + DegreeRange());
}

// Overlay k (1..15): the plus object element k - 1 names, "設定なし" for none.
std::unique_ptr<CGridProperty> OverlayRow(int k, int nPlus, const QStringList& options)
{
    const bool bShown = nPlus >= 0 && nPlus < Doc().PlusObjectCount();
    auto row = CGridProperty::MakeList(U(OVERLAY_PREFIX) + QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')),
                                       bShown ? PlusObjectName(nPlus) : U("設定なし"),
                                       U("重ねて描画するプラスオブジェクトを指定します。"));
    row->AddOption(U("000 設定なし"));
    for (const QString& option : options)
        row->AddOption(option);
    return row;
}

// "多重描画01".."多重描画15": the plus object of the chosen number, or none for "000".
// A name of that form with another number changes nothing.
void EditOverlay(PaneEdit& e)
{
    bool bNumber = false;
    const int k = e.row.GetName().mid(QString::fromUtf8(OVERLAY_PREFIX).size()).toInt(&bNumber);
    const int m = PlusObjectNumber(e.row.GetValue().toString());
    if (!bNumber || k < 1 || k > PARAM_FURTHER_PLUS_COUNT || m < 0)
        return;
    int32_t& element = e.Object().anParam[PARAM_FURTHER_PLUS + k - 1];
    if (element == m - 1)
        return;
    element = m - 1;
    e.Changed(2000 + k);
}

using K = FieldKind;

constexpr NodeFieldEdit MULTI_DRAW_FIELD_EDITS[] = {
    {PaneRow::NodeMultiAcross, ParamAt(PARAM_MULTI_ACROSS), K::Clamped, 1, COUNT_MAX, 2685, false},
    {PaneRow::NodeMultiDown, ParamAt(PARAM_MULTI_DOWN), K::Clamped, 1, COUNT_MAX, 2700, false},
    {PaneRow::NodeOverlapAcross, ParamAt(PARAM_OVERLAP_ACROSS), K::Clamped, 0, DEGREE_MAX, 2701, false},
    {PaneRow::NodeOverlapDown, ParamAt(PARAM_OVERLAP_DOWN), K::Clamped, 0, DEGREE_MAX, 2702, false},
    {PaneRow::NodeStaggerColumns, ParamAt(PARAM_STAGGER_COLUMNS), K::Switch, 0, 1, 2703, false},
    {PaneRow::NodeStaggerRows, ParamAt(PARAM_STAGGER_ROWS), K::Switch, 0, 1, 2704, false},
    {PaneRow::NodePlacement, ParamAt(PARAM_RANDOM_PLACEMENT), K::Irregular, 0, 10, 2707, true},
    {PaneRow::NodePerspective, ParamAt(PARAM_PERSPECTIVE), K::Clamped, 0, DEGREE_MAX, 2705, false},
    {PaneRow::NodeVanishingPoint, ParamAt(PARAM_VANISHING_POINT), K::Clamped, -VANISHING_LIMIT, VANISHING_LIMIT, 2706,
     false},
    {PaneRow::NodeBlank, ParamAt(PARAM_BLANK), K::Clamped, 0, DEGREE_MAX, 2708, false},
    {PaneRow::NodeColourRange, ParamAt(PARAM_COLOUR_RANGE), K::Clamped, 0, DEGREE_MAX, 2709, false},
};

} // namespace

namespace NodeRows {

std::span<const NodeFieldEdit> MultiDrawFieldEdits()
{
    return MULTI_DRAW_FIELD_EDITS;
}

RowEditFn FindMultiDrawRowEdit(PaneRow row)
{
    return row == PaneRow::MultiDraw ? &EditOverlay : nullptr;
}

bool AddMultiDrawRows(CGridProperty& group, const ObjectRecord& o)
{
    const int* p = o.anParam;
    const bool bCounts =
        Add(group, CountRow("水平個数", p[PARAM_MULTI_ACROSS], "水平方向に描画する個数を指定します。\n")) &&
        Add(group, CountRow("垂直個数", p[PARAM_MULTI_DOWN], "垂直方向に描画する個数を指定します。\n")) &&
        Add(group, DegreeRow("水平重なり度", p[PARAM_OVERLAP_ACROSS],
                             "水平方向の左のオブジェクトへの重なり度合いを指定します。\n")) &&
        Add(group, DegreeRow("垂直重なり度", p[PARAM_OVERLAP_DOWN],
                             "垂直方向の上のオブジェクトへの重なり度合いを指定します。\n")) &&
        Add(group, CGridProperty::MakeSwitch(U("水平互い違い"), p[PARAM_STAGGER_COLUMNS] != 0,
                                             U("水平方向にオブジェクトを互い違いに描画するかどうかを指定します。"))) &&
        Add(group, CGridProperty::MakeSwitch(U("垂直互い違い"), p[PARAM_STAGGER_ROWS] != 0,
                                             U("垂直方向にオブジェクトを互い違いに描画するかどうかを指定します。")));
    if (!bCounts)
        return false;
    // One list of the library serves the fifteen rows.
    const QStringList options = PlusObjectOptions();
    for (int k = 1; k <= PARAM_FURTHER_PLUS_COUNT; ++k)
        if (!Add(group, OverlayRow(k, p[PARAM_FURTHER_PLUS + k - 1], options)))
            return false;
    return Add(group, IrregularList("配置", p[PARAM_RANDOM_PLACEMENT],
                                    "多重描画のとき、オブジェクトの配置を不規則にするかどうかを指定します。")) &&
           Add(group, DegreeRow("遠近度合い", p[PARAM_PERSPECTIVE], "遠近感をつける度合いを指定します。\n")) &&
           Add(group, Number(U("消失点方向"), p[PARAM_VANISHING_POINT], -VANISHING_LIMIT, VANISHING_LIMIT,
                             U("遠近感の消失点方向を指定します。\n-50(左) 0(中央) +50(右)"))) &&
           Add(group, DegreeRow("空白度合い", p[PARAM_BLANK], "オブジェクトをセットせず空白にする度合いを指定します。\n")) &&
           Add(group, DegreeRow("色の範囲", p[PARAM_COLOUR_RANGE],
                                "複数描画時のオブジェクトの内面色をランダムに変化させる範囲を指定します。\n"));
}

} // namespace NodeRows
