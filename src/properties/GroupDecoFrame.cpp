// The group "装飾文字の外枠", second on the decorated-text page: the box behind the
// letters with its fill, its outline and the four margins between the letters and the
// box. Its outline rows share their names with the letters' outline of "装飾文字"; the
// group tells the fields apart.
#include "document/DocTables.h"
#include "platform/GridProperty.h"
#include "platform/Profile.h"
#include "properties/ComboBoxExProp.h"
#include "properties/MyGridCtrl.h"
#include "properties/NodeRows.h"
#include "properties/PaneEdit.h"
#include "properties/PropertiesWnd.h"
#include "properties/TextGroupRows.h"
#include "tables/OptionNames.h"

#include <algorithm>
#include <vector>

using namespace TextGroupRows;

namespace {

constexpr int WIDTH_MIN = 1;
constexpr int WIDTH_MAX = 20;
constexpr int MARGIN_MIN = 0;
constexpr int MARGIN_MAX = 200;
constexpr int MARGIN_CODE = 36; // left; top, right and bottom follow
constexpr int FRAME_TEXTURE_TARGET = 4; // the texture dialog previews on the frame

QString U(const char* text)
{
    return QString::fromUtf8(text);
}

struct MarginRow {
    PaneRow row;
    const char* name;
    const char* sentence;
};

constexpr MarginRow MARGINS[] = {
    {PaneRow::DecoMarginLeft, "左余白", "左側の余白を指定します。\n"},
    {PaneRow::DecoMarginTop, "上余白", "上側の余白を指定します。\n"},
    {PaneRow::DecoMarginRight, "右余白", "右側の余白を指定します。\n"},
    {PaneRow::DecoMarginBottom, "下余白", "下側の余白を指定します。\n"},
};

// ---- Edits

void EditFillKind(PaneEdit& e)
{
    FillTarget target;
    target.nTextureTarget = FRAME_TEXTURE_TARGET;
    target.bTextureRotate = true;
    target.nCode = 135;
    EditFillKind(e, e.Object().fillFace, target);
}

// The frame colour is the colour of a solid fill: the shown frame becomes solid, the
// rest of the selection gets the colour only.
void EditFrameColor(PaneEdit& e)
{
    FillSpec& fill = e.Object().fillFace;
    if (StoreColour(e, fill.crFill, e.row.GetValue().toUInt(), 14) && fill.nFillKind != FILL_SOLID)
        fill.nFillKind = FILL_SOLID;
}

void EditLineColor(PaneEdit& e)
{
    StoreColour(e, e.Object().crLine, e.row.GetValue().toUInt(), 21);
}

void EditLineWidth(PaneEdit& e)
{
    StoreNumber(e, e.Object().nLineWidth, WIDTH_MIN, WIDTH_MAX, 22, false);
}

void EditLineType(PaneEdit& e)
{
    const int nStyle = ChosenEntry(e.pane.Handle(PaneHandle::DecoFrameLineType), e.row, LineStyleNames);
    StoreValue(e, e.Object().nLineStyle, nStyle, 23, false);
}

// Margin k; with "Last" "WakuRendo" set the four margins of the shown text move
// together, while the rest of the selection gets margin k only.
void EditMargin(PaneEdit& e)
{
    const PaneRow row = FindRow(PaneGroup::DecoFrame, e.row.GetName());
    const auto found = std::find_if(std::begin(MARGINS), std::end(MARGINS), [row](const MarginRow& m) { return m.row == row; });
    if (found == std::end(MARGINS))
        return;
    const int k = static_cast<int>(found - std::begin(MARGINS));
    ObjectRecord& o = e.Object();
    const int nMargin = e.ClampedNumber(MARGIN_MIN, MARGIN_MAX);
    if (nMargin == o.anMargin[k])
        return;
    if (Profile::GetInt(QStringLiteral("Last"), QStringLiteral("WakuRendo"), 0) != 0)
        std::fill(std::begin(o.anMargin), std::end(o.anMargin), nMargin);
    else
        o.anMargin[k] = nMargin;
    Doc().m_pObjectWork[e.nObject].nTextLines = 0;
    e.Changed(MARGIN_CODE + k);
}

struct RowEditEntry {
    PaneRow row;
    RowEditFn fn;
};

constexpr RowEditEntry ROW_EDITS[] = {
    {PaneRow::DecoFrameFillKind, &EditFillKind}, {PaneRow::DecoFrameColor, &EditFrameColor},
    {PaneRow::DecoLineColor, &EditLineColor},    {PaneRow::DecoLineWidth, &EditLineWidth},
    {PaneRow::DecoFrameLineType, &EditLineType}, {PaneRow::DecoMarginLeft, &EditMargin},
    {PaneRow::DecoMarginTop, &EditMargin},       {PaneRow::DecoMarginRight, &EditMargin},
    {PaneRow::DecoMarginBottom, &EditMargin},
};

} // namespace

RowEditFn FindDecoFrameRowEdit(PaneGroup group, PaneRow row)
{
    if (group != PaneGroup::DecoFrame)
        return nullptr;
    for (const RowEditEntry& entry : ROW_EDITS)
        if (entry.row == row)
            return entry.fn;
    return nullptr;
}

bool CPropertiesWnd::AddDecoFrameGroup()
{
    const CDocTables& doc = Doc();
    if (!m_pGrid || m_nShownObject < 0 || m_nShownObject >= doc.ObjectCount())
        return false;
    const ObjectRecord& o = doc.m_pObjects[m_nShownObject];
    auto group = CGridProperty::MakeGroup(GroupName(PaneGroup::DecoFrame));
    if (!group)
        return false;
    std::vector<std::unique_ptr<CGridProperty>> rows;
    rows.push_back(NodeRows::FillKindRow(U("外枠塗りつぶし種別"), U("文字の外枠の塗りつぶし種別を指定します。"),
                                         o.fillFace.nFillKind, false));
    rows.push_back(CGridProperty::MakeColor(U("外枠の色"), o.fillFace.crFill, QString(), U("文字の外枠の色を指定します。")));
    rows.push_back(CGridProperty::MakeColor(U("枠線色"), o.crLine, U("枠線色なし"), U("外枠の線色を指定します。")));
    rows.push_back(Number("枠線の太さ", o.nLineWidth, WIDTH_MIN, WIDTH_MAX,
                          U("外枠の線の太さを指定します。\n(1～20ピクセル)")));
    auto lineType = PictureList("枠線の種類", LineStyleNames, o.nLineStyle, "外枠の線の種類を指定します。",
                                Pictures(PanePictures::LineStyle));
    CGridProperty* pLineType = lineType.get();
    rows.push_back(std::move(lineType));
    for (int k = 0; k < 4; ++k)
        rows.push_back(Number(MARGINS[k].name, std::clamp(static_cast<int>(o.anMargin[k]), MARGIN_MIN, MARGIN_MAX),
                              MARGIN_MIN, MARGIN_MAX, U(MARGINS[k].sentence) + RangeText(MARGIN_MIN, MARGIN_MAX)));
    for (auto& row : rows) {
        if (!row)
            return false;
        group->AddSubItem(std::move(row));
    }
    AddExpandedGroup(std::move(group));
    SetHandle(PaneHandle::DecoFrameLineType, pLineType);
    return true;
}
