// The group "テキスト矩形" of the node and arc pages: the rectangle that holds a separated
// text (face, frame, roundness) and the shadow of the rectangle or of the letters. Its
// two picture lists are read through handles of their own, so that the arc page's other
// line-type rows never reach these fields.
#include "document/DocTables.h"
#include "platform/GridProperty.h"
#include "properties/ComboBoxExProp.h"
#include "properties/MyGridCtrl.h"
#include "properties/PropertiesWnd.h"
#include "properties/TextGroupRows.h"
#include "tables/OptionNames.h"

#include <algorithm>
#include <vector>

using namespace TextGroupRows;

namespace {

constexpr int WIDTH_MIN = 0; // the spin offers 1..20; a typed 0 is kept
// The description texts of the width and roundness rows spell out 20 and 99 by hand, so a change
// to WIDTH_MAX or ROUND_MAX needs the matching text changed too.
constexpr int WIDTH_MAX = 20;
constexpr int ROUND_MAX = 99;
// Both shadow shifts share these limits, which feed the row, its range text and the stored value
// alike, so the range shown and the range accepted move together.
constexpr int SHIFT_MIN = -200;
constexpr int SHIFT_MAX = 200;

// The colour rows: their automatic button stands for -1.
struct ColourRow {
    PaneRow row;
    const char* name;
    // Label of the automatic button; choosing it on the shadow row, for example, means no shadow.
    const char* noneText;
    const char* description;
    // Attribute code handed to Changed, under which the edit reaches the rest of the selection.
    int nCode;
};

// The builder picks entries by position (0 face, 1 frame, 2 shadow) while EditColour searches by
// row, so reordering the table would put colours under the wrong names.
constexpr ColourRow COLOURS[] = {
    {PaneRow::TextRectFill, "内面色", "内面色なし", "テキスト矩形の内面色を指定します。", 61},
    {PaneRow::TextRectLine, "枠線色", "枠線色なし", "テキスト矩形の枠線色を指定します。", 62},
    {PaneRow::TextRectShadow, "影の色", "影を付けない", "テキスト矩形の影の色を指定します。", 66},
};

// Returns a reference into the record, so assigning to it edits the document directly. Any row
// other than fill and line lands on the shadow colour; EditColour calls it only with rows found in
// COLOURS.
COLORREF& ColourField(ObjectRecord& o, PaneRow row)
{
    switch (row) {
    case PaneRow::TextRectFill: return o.crTextRectFill;
    case PaneRow::TextRectLine: return o.crTextRectLine;
    default: return o.crTextRectShadow;
    }
}

std::unique_ptr<CGridProperty> MakeColourRow(const ColourRow& c, COLORREF cr)
{
    return CGridProperty::MakeColor(QString::fromUtf8(c.name), cr, QString::fromUtf8(c.noneText),
                                    QString::fromUtf8(c.description));
}

// One function serves three rows, so it finds out which one was edited from the row's name, looked
// up within this group because other groups use names such as "枠線色" as well.
void EditColour(PaneEdit& e)
{
    const PaneRow row = FindRow(PaneGroup::TextRect, e.row.GetName());
    for (const ColourRow& c : COLOURS) {
        if (c.row != row)
            continue;
        COLORREF& field = ColourField(e.Object(), row);
        const COLORREF cr = e.row.GetValue().toUInt();
        // An unchanged colour returns before Changed, so nothing is carried to the other selected
        // objects.
        if (cr == field)
            return;
        // The record is written first, since Changed spreads the value that the shown object now
        // holds.
        field = cr;
        e.Changed(c.nCode);
    }
}

void EditLineWidth(PaneEdit& e)
{
    // The final false asks for no new text layout: the frame's width moves no line breaks. The
    // same holds for the other rows of this group.
    StoreNumber(e, e.Object().nTextRectLineWidth, WIDTH_MIN, WIDTH_MAX, 63, false);
}

void EditLineType(PaneEdit& e)
{
    // The result is an index into LineStyleNames, the table the builder also fills the list from,
    // so the stored number and the shown entry agree.
    const int nStyle = ChosenEntry(e.pane.Handle(PaneHandle::TextRectLineType), e.row, LineStyleNames);
    StoreValue(e, e.Object().nTextRectLineStyle, nStyle, 64, false);
}

void EditRound(PaneEdit& e)
{
    StoreNumber(e, e.Object().nTextRectRound, 0, ROUND_MAX, 65, false);
}

void EditShadowDx(PaneEdit& e)
{
    StoreNumber(e, e.Object().nTextRectShadowDx, SHIFT_MIN, SHIFT_MAX, 67, false);
}

void EditShadowDy(PaneEdit& e)
{
    StoreNumber(e, e.Object().nTextRectShadowDy, SHIFT_MIN, SHIFT_MAX, 68, false);
}

void EditLight(PaneEdit& e)
{
    const int nLight = ChosenEntry(e.pane.Handle(PaneHandle::TextRectLight), e.row, LightDirectionNames);
    StoreValue(e, e.Object().nTextRectLight, nLight, 69, false);
}

struct RowEditEntry {
    PaneRow row;
    RowEditFn fn;
};

constexpr RowEditEntry ROW_EDITS[] = {
    {PaneRow::TextRectFill, &EditColour},         {PaneRow::TextRectLine, &EditColour},
    {PaneRow::TextRectLineWidth, &EditLineWidth}, {PaneRow::TextRectLineType, &EditLineType},
    {PaneRow::TextRectRound, &EditRound},         {PaneRow::TextRectShadow, &EditColour},
    {PaneRow::TextRectShadowDx, &EditShadowDx},   {PaneRow::TextRectShadowDy, &EditShadowDy},
    {PaneRow::TextRectLight, &EditLight},
};

} // namespace

RowEditFn FindTextRectRowEdit(PaneGroup group, PaneRow row)
{
    if (group != PaneGroup::TextRect)
        return nullptr;
    // A row without an entry gives null, and ApplyEdit stores nothing when its lookup ends in
    // null.
    for (const RowEditEntry& entry : ROW_EDITS)
        if (entry.row == row)
            return entry.fn;
    return nullptr;
}

bool CPropertiesWnd::AddTextRectGroup()
{
    const CDocTables& doc = Doc();
    if (!m_pGrid || m_nShownObject < 0 || m_nShownObject >= doc.ObjectCount())
        return false;
    const ObjectRecord& o = doc.m_pObjects[m_nShownObject];
    auto group = CGridProperty::MakeGroup(GroupName(PaneGroup::TextRect));
    auto lineType = PictureList("線の種類", LineStyleNames, o.nTextRectLineStyle,
                                "テキスト矩形の枠線の種類を指定します。", Pictures(PanePictures::LineStyle));
    auto light = PictureList("光源の方向", LightDirectionNames, o.nTextRectLight,
                             "影を生じさせる光源の方向を指定します。", Pictures(PanePictures::Light));
    if (!group || !lineType || !light)
        return false;
    // The plain pointers are taken before the rows are moved into the list; moving a unique_ptr
    // leaves the object at the same address, so they still point to the rows once the group owns
    // them.
    CComboBoxExProp* pLineType = lineType.get();
    CComboBoxExProp* pLight = light.get();

    // The order of these pushes is the order in which the rows are added to the group.
    std::vector<std::unique_ptr<CGridProperty>> rows;
    rows.push_back(MakeColourRow(COLOURS[0], o.crTextRectFill));
    rows.push_back(MakeColourRow(COLOURS[1], o.crTextRectLine));
    rows.push_back(Number("線の太さ", o.nTextRectLineWidth, 1, WIDTH_MAX,
                          QStringLiteral("テキスト矩形の枠線の太さを指定します。\n(1～20ピクセル)")));
    rows.push_back(std::move(lineType));
    rows.push_back(Number("丸み率", o.nTextRectRound, 0, ROUND_MAX,
                          QStringLiteral("テキスト矩形の線の丸み率を指定します。\n(0[丸みなし]～99[丸み極大])")));
    rows.push_back(MakeColourRow(COLOURS[2], o.crTextRectShadow));
    rows.push_back(Number("影の水平方向のズレ", o.nTextRectShadowDx, SHIFT_MIN, SHIFT_MAX,
                          QStringLiteral("テキスト矩形の影の水平方向のズレを指定します。\n") +
                              RangeText(SHIFT_MIN, SHIFT_MAX)));
    rows.push_back(Number("影の垂直方向のズレ", o.nTextRectShadowDy, SHIFT_MIN, SHIFT_MAX,
                          QStringLiteral("テキスト矩形の影の垂直方向のズレを指定します。\n") +
                              RangeText(SHIFT_MIN, SHIFT_MAX)));
    rows.push_back(std::move(light));
    for (auto& row : rows) {
        if (!row)
            return false;
        group->AddSubItem(std::move(row));
    }
    AddExpandedGroup(std::move(group));
    // The handles are set only after the group has been handed over. An early return above
    // destroys the rows, and a handle set sooner would be left pointing at one of them.
    SetHandle(PaneHandle::TextRectLineType, pLineType);
    SetHandle(PaneHandle::TextRectLight, pLight);
    return true;
}
