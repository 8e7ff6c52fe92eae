// "角模様": the ornament at the corners of the shown node, the built-in hook (kind 0) or
// plus object kind - 1. The kind, brought into 0 .. the plus-object count, decides which
// rows are built; the stored kind stays as it is until "種別" is edited. The two kinds
// read several fields differently, so the hook rows and the plus-object rows are never
// built together.
#include "document/DocTables.h"
#include "platform/GridProperty.h"
#include "properties/PatternRows.h"
#include "properties/PropertiesWnd.h"

#include <algorithm>

namespace {

using Rows = std::vector<std::unique_ptr<CGridProperty>>;

QString Range99(const char* format)
{
    return QString::asprintf(format, 99);
}

// "丸み率" .. "始点距離": the hook's widths, roundness and start distance.
void AddHookRows(Rows& rows, const ObjectRecord& o)
{
    const char* const widthRange = "(0[幅極小]～%d[幅極大])";
    rows.push_back(MakeRangeNumber("丸み率", o.nPatternRound, 0, 99, "角模様丸み率を指定します。\n",
                                   Range99("(0[丸みなし]～%d[丸み極小])")));
    rows.push_back(MakeRangeNumber("外幅", o.nPatternWidth, 0, 99, "角模様外幅を指定します。\n", Range99(widthRange)));
    rows.push_back(MakeRangeNumber("内幅", o.nPatternInner, 0, 99, "角模様内幅を指定します。\n", Range99(widthRange)));
    rows.push_back(MakeRangeNumber("始点外幅", o.nPatternStartOuter, 0, 99, "角模様始点外幅を指定します。\n",
                                   Range99(widthRange)));
    rows.push_back(MakeRangeNumber("始点内幅", o.nPatternHeight, 0, 99, "角模様始点内幅を指定します。\n",
                                   Range99(widthRange)));
    rows.push_back(MakeRangeNumber("始点距離", o.nPatternDistance, 0, 99, "角模様始点距離を指定します。\n",
                                   Range99("(0[距離極小]～%d[距離極大])")));
}

// "幅" .. "描画方向": the plus object's size, place and orientation.
void AddPlusRows(Rows& rows, const ObjectRecord& o)
{
    const char* const sizeRange = "(0[極小]～%d[極大])";
    rows.push_back(MakeRangeNumber("幅", o.nPatternWidth, 0, 99, "角模様の幅を指定します。\n", Range99(sizeRange)));
    rows.push_back(MakeRangeNumber("高さ", o.nPatternHeight, 0, 99, "角模様の高さを指定します。\n", Range99(sizeRange)));
    rows.push_back(MakeRangeNumber("位置", o.nPatternInner, -99, 99, "角模様の位置を指定します。\n",
                                   QString::asprintf("(%d[最も内側]～%d[最も外側])", -99, 99)));
    rows.push_back(MakeChoiceRow("描画基準線", PATTERN_BASE_LINE_NAMES, o.nPatternRound,
                                 "角模様の中心線を合せる基準線を指定します。"));
    rows.push_back(MakeChoiceRow("描画方向", PATTERN_DIRECTION_NAMES, o.nPatternStartOuter == 0 ? 0 : 1,
                                 "角模様を外向きにするか内向きにするかを指定します。"));
}

// "種別": the hook entry, then every plus object numbered from 001.
std::unique_ptr<CGridProperty> MakeCornerKindRow(int nKind)
{
    const QString hook = QString::fromUtf8("000 『(カギ)模様");
    auto row = CGridProperty::MakeList(QString::fromUtf8("種別"), nKind == 0 ? hook : PlusObjectEntry(nKind, nKind - 1),
                                       QString::fromUtf8("角模様種別を指定します。"));
    row->AllowEdit(false);
    row->AddOption(hook);
    for (int n = 1; n <= PlusObjectCount(); ++n)
        row->AddOption(PlusObjectEntry(n, n - 1));
    return row;
}

} // namespace

bool CPropertiesWnd::AddCornerPatternGroup()
{
    const CDocTables& doc = Doc();
    const int n = m_nShownObject;
    if (!Grid() || n < 0 || n >= doc.ObjectCount())
        return false;
    const ObjectRecord& o = doc.m_pObjects[n];
    const int nKind = std::clamp(o.nPatternKind, 0, PlusObjectCount());

    Rows rows;
    rows.push_back(MakeSwitchRow("模様付加", o.bPattern, "オブジェクトに角模様を付けるかどうかを指定します。"));
    rows.push_back(MakeChoiceRow("適用部位", PATTERN_APPLY_NAMES, o.nPatternApply,
                                 "角模様を適用する部位を指定します。\n次のうちのどれかです。 : 凸凹両方, 凸のみ, 凹のみ"));
    rows.push_back(MakeCornerKindRow(nKind));
    if (nKind == 0)
        AddHookRows(rows, o);
    else
        AddPlusRows(rows, o);
    rows.push_back(CGridProperty::MakeNumber(QString::fromUtf8("枠線太さ"), o.nPatternLineWidth, 0, 20,
                                             QString::fromUtf8("角模様枠線太さを指定します。\n(0～20ピクセル)")));
    rows.push_back(MakePatternFillKindRow(o.fillPattern, "角模様の内側の塗りつぶし種別を指定します。"));
    rows.push_back(MakePatternFillColorRow(o.fillPattern, "角模様の内面色を指定します。"));
    auto group = GroupOfRows(GroupName(PaneGroup::CornerPattern), std::move(rows));
    if (!group)
        return false;
    AddExpandedGroup(std::move(group));
    return true;
}
