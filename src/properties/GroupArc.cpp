// The arc's own rows at the head of "オブジェクト": the arc kind and the shape parameters
// of the kinds that have a width, a density, a drawing side, an inner colour or a wave.
// Every row is made for every arc; the kind decides which are shown. One parameter slot
// serves different rows by kind, and a row reads and writes its slot whatever the kind.
#include "document/DocTables.h"
#include "document/ParamSlots.h"
#include "edit/CopyAttribute.h"
#include "platform/GridProperty.h"
#include "properties/ComboBoxExProp.h"
#include "properties/PaneEdit.h"
#include "properties/PropertiesWnd.h"
#include "shapes/ShapeObjects.h"
#include "tables/OptionNames.h"

#include <algorithm>
#include <memory>

namespace {

// The arc kinds a row is shown for, one bit per kind.
constexpr unsigned Kinds(std::initializer_list<int> kinds)
{
    unsigned mask = 0;
    for (int k : kinds)
        mask |= 1u << k;
    return mask;
}

struct ArcRowShown {
    PaneHandle handle;
    unsigned kinds;
};

// The twelve parameter rows and the kinds that use them.
constexpr ArcRowShown ARC_ROWS_SHOWN[] = {
    {PaneHandle::ArcWidth1, Kinds({ARC_TRAIN, ARC_JR_LINE, ARC_BEADS, ARC_WIDE_CURVE})},
    {PaneHandle::ArcWidth2, Kinds({ARC_TRAIN, ARC_JR_LINE, ARC_BEADS, ARC_WIDE_CURVE})},
    {PaneHandle::ArcMidWidth1, Kinds({ARC_WIDE_CURVE})},
    {PaneHandle::ArcMidWidth2, Kinds({ARC_WIDE_CURVE})},
    {PaneHandle::ArcMidWidth3, Kinds({ARC_WIDE_CURVE})},
    {PaneHandle::ArcAngleStart, Kinds({ARC_WIDE_CURVE})},
    {PaneHandle::ArcAngleEnd, Kinds({ARC_WIDE_CURVE})},
    {PaneHandle::ArcDirection, Kinds({ARC_TRAIN, ARC_BEADS})},
    {PaneHandle::ArcInnerColor, Kinds({ARC_JR_LINE, ARC_BEADS})},
    {PaneHandle::ArcWaveLength, Kinds({ARC_MOUNTAIN, ARC_WAVE, ARC_JAGGED_MOUNTAIN, ARC_JAGGED_WAVE})},
    {PaneHandle::ArcAmplitude, Kinds({ARC_MOUNTAIN, ARC_WAVE, ARC_JAGGED_MOUNTAIN, ARC_JAGGED_WAVE})},
    {PaneHandle::ArcFlatLength, Kinds({ARC_JAGGED_MOUNTAIN, ARC_JAGGED_WAVE})},
};

bool IsShownFor(PaneHandle handle, int nKind)
{
    for (const ArcRowShown& row : ARC_ROWS_SHOWN)
        if (row.handle == handle)
            return (row.kinds >> nKind & 1u) != 0;
    return true;
}

// The parameter rows shown or hidden in place for kind nKind.
void ShowArcRows(CPropertiesWnd& pane, int nKind)
{
    for (const ArcRowShown& row : ARC_ROWS_SHOWN)
        if (CGridProperty* p = pane.Handle(row.handle))
            p->Show((row.kinds >> nKind & 1u) != 0);
}

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

QString Range(const char* format, int nMin, int nMax)
{
    return QString::fromUtf8(format).arg(nMin).arg(nMax);
}

// The drawing side as the row shows it: 1 left, 2 right, 3 alternating, anything else both.
constexpr const char* DIRECTION_NAMES[] = {"両側", "左", "右", "左右交互"};

struct ArcRowTexts {
    QString widthName, widthText, densityName, densityText, directionText, colourText;
};

// Names and descriptions that depend on the kind, fixed when the rows are made.
ArcRowTexts TextsFor(int nKind)
{
    const bool bWide = nKind == ARC_WIDE_CURVE;
    const char* width = nKind == ARC_TRAIN ? "左右のでっぱり部分の幅"
                        : nKind == ARC_JR_LINE ? "四角形の幅"
                        : bWide ? "発側の軸幅"
                                : "数珠玉の大きさ";
    const char* density = nKind == ARC_TRAIN ? "1曲線当たりの左右のでっぱり部分の描画個数"
                          : nKind == ARC_JR_LINE ? "1曲線当たりの四角形の描画個数"
                          : bWide ? "着側の軸幅"
                                  : "1曲線当たりの数珠玉の描画個数";
    ArcRowTexts t;
    t.widthName = Utf8(bWide ? "発側軸幅" : "アークの幅");
    t.widthText = Utf8(width) + Utf8("を指定します。\n") + Range("(%1～%2ピクセル)", 0, 99);
    t.densityName = Utf8(bWide ? "着側軸幅" : "描画密度");
    t.densityText = Utf8(density) + Utf8("を指定します。\n") + Range("(%1～%2個)", 1, 100);
    t.directionText = Utf8(nKind == ARC_TRAIN ? "左右のでっぱり部分" : "数珠玉") +
                      Utf8("の描画方向を指定します。\n次のうちのどれかです。 : 両側, 左(発から着に向けて), 右, 左右交互");
    t.colourText = Utf8(nKind == ARC_JR_LINE ? "四角形の内部の色を指定します。" : "数珠玉の内部の色を指定します。");
    return t;
}

std::unique_ptr<CGridProperty> MakeArcKindRow(const CPropertiesWnd& pane, int nKind)
{
    auto row = std::make_unique<CComboBoxExProp>(Utf8("アーク種別"), OptionName(ArcKindNames, nKind),
                                                 Utf8("アーク種別を指定します。"),
                                                 pane.Pictures(PanePictures::ArcKind));
    // Entry 0 (automatic) is not offered; entry k has picture k - 1.
    for (int k = ARC_STRAIGHT; k < ARC_KIND_NAME_COUNT; ++k)
        if (row->AddOption(OptionName(ArcKindNames, k)))
            row->SetOptionImage(k - 1);
    return row;
}

std::unique_ptr<CGridProperty> MakeDirectionRow(int nStored, const QString& strDescription)
{
    const int nShown = nStored >= 1 && nStored <= 3 ? nStored : 0;
    auto row = CGridProperty::MakeList(Utf8("描画方向"), Utf8(DIRECTION_NAMES[nShown]), strDescription);
    for (const char* name : DIRECTION_NAMES)
        row->AddOption(Utf8(name));
    row->AllowEdit(false);
    return row;
}

} // namespace

bool CPropertiesWnd::AddArcProperties(int nIndex, CGridProperty& group)
{
    const CDocTables& doc = Doc();
    if (nIndex < 0 || nIndex >= doc.ObjectCount())
        return false;
    const ObjectRecord& o = doc.m_pObjects[nIndex];
    const int nKind = std::clamp(o.nArcKind, ARC_STRAIGHT, ARC_WIDE_CURVE);
    const ArcRowTexts t = TextsFor(nKind);
    const int* p = o.anParam;
    const QString midText = Utf8("の幅を指定します。\n") + Range("(%1～%2)", 0, 99);
    const QString angleText = Utf8("の幅を表す直線の角度を指定します。\n(0～359度)");
    const QString waveText = Range("(%1～%2ピクセル)", 5, 100);

    struct Made {
        PaneHandle handle;
        std::unique_ptr<CGridProperty> row;
    };
    Made rows[] = {
        {PaneHandle::ArcKind, MakeArcKindRow(*this, nKind)},
        {PaneHandle::ArcWidth1, CGridProperty::MakeNumber(t.widthName, p[PARAM_FIGURE_SIZE], 0, 99, t.widthText)},
        {PaneHandle::ArcWidth2, CGridProperty::MakeNumber(t.densityName, p[PARAM_FIGURE_DENSITY], 0, 99, t.densityText)},
        {PaneHandle::ArcMidWidth1, CGridProperty::MakeNumber(Utf8("途中幅1"), p[PARAM_CONTROL_RATE], 0, 99, Utf8("曲線1") + midText)},
        {PaneHandle::ArcMidWidth2, CGridProperty::MakeNumber(Utf8("途中幅2"), p[PARAM_CONTROL_RATE + 1], 0, 99, Utf8("曲線2") + midText)},
        {PaneHandle::ArcMidWidth3, CGridProperty::MakeNumber(Utf8("途中幅3"), p[PARAM_CONTROL_RATE + 2], 0, 99, Utf8("曲線3") + midText)},
        {PaneHandle::ArcAngleStart,
         CGridProperty::MakeNumber(Utf8("発側角度"), p[PARAM_START_ANGLE], 0, 359, Utf8("発側") + angleText)},
        {PaneHandle::ArcAngleEnd,
         CGridProperty::MakeNumber(Utf8("着側角度"), p[PARAM_END_ANGLE], 0, 359, Utf8("着側") + angleText)},
        {PaneHandle::ArcDirection, MakeDirectionRow(p[PARAM_FIGURE_SIDE], t.directionText)},
        {PaneHandle::ArcInnerColor, CGridProperty::MakeColor(Utf8("内面色"), o.fillFace.crFill, Utf8("内面色なし"), t.colourText)},
        {PaneHandle::ArcWaveLength,
         CGridProperty::MakeNumber(Utf8("波長"), std::clamp(p[PARAM_WAVELENGTH], 5, 100), 5, 100,
                                   Utf8("山または波の１サイクルの長さを指定します。\n") + waveText)},
        {PaneHandle::ArcAmplitude,
         CGridProperty::MakeNumber(Utf8("振幅"), std::clamp(p[PARAM_AMPLITUDE], 5, 100), 5, 100,
                                   Utf8("山または波の高さを指定します。\n") + waveText)},
        {PaneHandle::ArcFlatLength,
         CGridProperty::MakeNumber(Utf8("フラット長"), std::clamp(p[PARAM_FLAT_LENGTH], 0, 20), 0, 20,
                                   Utf8("山または波の平坦な部分の長さを指定します。\n") + Range("(%1～%2ピクセル)", 0, 20))},
    };
    for (Made& made : rows) {
        if (!made.row)
            return false;
        CGridProperty* added = group.AddSubItem(std::move(made.row));
        SetHandle(made.handle, added);
        added->Show(IsShownFor(made.handle, nKind));
    }
    return true;
}

namespace {

// The shown object when it is an arc; null otherwise.
ObjectRecord* ShownArc(PaneEdit& e)
{
    ObjectRecord& o = e.Object();
    return o.nKind == OBJ_ARC ? &o : nullptr;
}

// A parameter slot of the shown arc set to v (already brought into the row's range).
void SetArcParam(PaneEdit& e, int nSlot, int v, int nCode)
{
    ObjectRecord* o = ShownArc(e);
    if (!o || o->anParam[nSlot] == v)
        return;
    o->anParam[nSlot] = v;
    e.Changed(nCode);
}

// The kind change: the new kind's default shape, the rest of the selection given it too,
// the rows of the new kind shown in place, and the ends that hung on points the arc no
// longer has moved to its last point.
void EditArcKind(PaneEdit& e)
{
    ObjectRecord* o = ShownArc(e);
    const auto* row = dynamic_cast<const CComboBoxExProp*>(e.pane.Handle(PaneHandle::ArcKind));
    if (!o || !row || row->GetSelectedIndex() < 0)
        return;
    const int nKind = std::clamp(row->GetSelectedIndex() + 1, ARC_STRAIGHT, ARC_WIDE_CURVE);
    if (nKind == o->nArcKind)
        return;
    o->nArcKind = nKind;
    const int nOldCount = o->nPointCount;
    Shapes().m_arcSub.SetDefaultShapeParams(e.nObject);
    e.Changed(11, true);
    ShowArcRows(e.pane, nKind);
    if (e.Object().nPointCount < nOldCount)
        ReattachArcEnds(e.nObject, nOldCount);
}

template <int SLOT, int CODE, int MIN, int MAX>
void EditClampedParam(PaneEdit& e)
{
    SetArcParam(e, SLOT, e.ClampedNumber(MIN, MAX), CODE);
}

// The angles wrap: below 0 is 359, above 359 is 0.
template <int SLOT, int CODE>
void EditAngle(PaneEdit& e)
{
    const int v = e.row.GetValue().toInt();
    SetArcParam(e, SLOT, v < 0 ? 359 : v > 359 ? 0 : v, CODE);
}

void EditDirection(PaneEdit& e)
{
    const QString text = e.row.GetValue().toString();
    int v = 0;
    for (int i = 1; i < 4; ++i)
        if (text == Utf8(DIRECTION_NAMES[i]))
            v = i;
    SetArcParam(e, PARAM_FIGURE_SIDE, v, 266);
}

// "内面色" (of arcs and nodes alike): a colour given makes the face a solid fill.
void EditFaceColor(PaneEdit& e)
{
    ObjectRecord& o = e.Object();
    const auto cr = static_cast<COLORREF>(e.row.GetValue().toUInt());
    if (o.fillFace.crFill == cr)
        return;
    o.fillFace.crFill = cr;
    e.Changed(14);
    if (o.fillFace.nFillKind != FILL_SOLID)
        o.fillFace.nFillKind = FILL_SOLID;
}

struct ArcRowEdit {
    PaneRow row;
    RowEditFn fn;
};

constexpr ArcRowEdit ARC_ROW_EDITS[] = {
    {PaneRow::ArcKind, &EditArcKind},
    {PaneRow::ArcWidthStart, &EditClampedParam<PARAM_START_WIDTH, 26, 0, 99>},
    {PaneRow::ArcWidth, &EditClampedParam<PARAM_FIGURE_SIZE, 26, 0, 99>},
    {PaneRow::ArcWidthEnd, &EditClampedParam<PARAM_END_WIDTH, 265, 0, 99>},
    {PaneRow::ArcDensity, &EditClampedParam<PARAM_FIGURE_DENSITY, 265, 0, 99>},
    {PaneRow::ArcMidWidth1, &EditClampedParam<PARAM_CONTROL_RATE, 266, 0, 99>},
    {PaneRow::ArcMidWidth2, &EditClampedParam<PARAM_CONTROL_RATE + 1, 267, 0, 99>},
    {PaneRow::ArcMidWidth3, &EditClampedParam<PARAM_CONTROL_RATE + 2, 268, 0, 99>},
    {PaneRow::ArcAngleStart, &EditAngle<PARAM_START_ANGLE, 2685>},
    {PaneRow::ArcAngleEnd, &EditAngle<PARAM_END_ANGLE, 2686>},
    {PaneRow::ArcDirection, &EditDirection},
    {PaneRow::FaceColor, &EditFaceColor},
    {PaneRow::ArcWaveLength, &EditClampedParam<PARAM_WAVELENGTH, 27, 5, 100>},
    {PaneRow::ArcAmplitude, &EditClampedParam<PARAM_AMPLITUDE, 28, 5, 100>},
    {PaneRow::ArcFlatLength, &EditClampedParam<PARAM_FLAT_LENGTH, 29, 0, 20>},
};

} // namespace

RowEditFn FindArcRowEdit(PaneGroup group, PaneRow row)
{
    if (group != PaneGroup::Object)
        return nullptr;
    for (const ArcRowEdit& entry : ARC_ROW_EDITS)
        if (entry.row == row)
            return entry.fn;
    return nullptr;
}
