// The group "テキストと配置" of the node and arc pages: how the text sits in its box
// (alignments, line spacing, margins, word wrap, writing direction), its builder and the
// code of its rows. Rows that move the line breaks have the text laid out anew.
#include "document/DocTables.h"
#include "platform/GridProperty.h"
#include "properties/MyGridCtrl.h"
#include "properties/PropertiesWnd.h"
#include "properties/TextGroupRows.h"
#include "tables/OptionNames.h"

#include <algorithm>
#include <array>
#include <vector>

using namespace TextGroupRows;

namespace {

constexpr int SPACING_MIN = -20;
constexpr int SPACING_MAX = 20;
constexpr int MARGIN_MIN = 0;
constexpr int MARGIN_MAX = 200;

// A list of three texts for the values 0, 1, 2. The alignments show their middle entry
// for any unknown value, the direction its first: no stored value indexes the texts.
struct Choice {
    PaneRow row;
    const char* name;
    std::array<const char*, 3> entries;
    int nUnknown; // the value an unknown stored value or chosen text stands for
    const char* description;
    int nCode;
    bool bLayout;
};

constexpr Choice CHOICES[] = {
    {PaneRow::TextAlignH, "水平配置", {"左", "中央", "右"}, 1,
     "テキストの水平配置を指定します。\n次のうちのどれかです。 : 左, 中央, 右", 33, false},
    {PaneRow::TextAlignV, "垂直配置", {"上", "中央", "下"}, 1,
     "テキストの垂直配置を指定します。\n次のうちのどれかです。 : 上, 中央, 下", 34, false},
    {PaneRow::TextDirection, "文字方向", {"横書き", "縦書き", "左縦書き"}, TEXTDIR_HORIZONTAL,
     "文字方向を横書きにするか縦書きにするかを指定します。\n次のうちのどれかです。 : 横書き, 縦書き, 左縦書き", 42,
     true},
};

const Choice& ChoiceOf(PaneRow row)
{
    for (const Choice& c : CHOICES)
        if (c.row == row)
            return c;
    return CHOICES[0];
}

int32_t& ChoiceField(ObjectRecord& o, PaneRow row)
{
    switch (row) {
    case PaneRow::TextAlignH: return o.nAlignH;
    case PaneRow::TextAlignV: return o.nAlignV;
    default: return o.nTextDirection;
    }
}

std::unique_ptr<CGridProperty> ChoiceRow(const Choice& c, int nStored)
{
    const int nShown = nStored >= 0 && nStored < 3 ? nStored : c.nUnknown;
    auto row = CGridProperty::MakeList(QString::fromUtf8(c.name), QString::fromUtf8(c.entries[nShown]),
                                       QString::fromUtf8(c.description));
    for (const char* entry : c.entries)
        row->AddOption(QString::fromUtf8(entry));
    return row;
}

// The four margins, left, top, right, bottom: codes 36..39.
struct Margin {
    PaneRow row;
    const char* name;
    const char* description;
};

constexpr Margin MARGINS[4] = {
    {PaneRow::TextMarginLeft, "左余白", "左側の余白を指定します。\n"},
    {PaneRow::TextMarginTop, "上余白", "上側の余白を指定します。\n"},
    {PaneRow::TextMarginRight, "右余白", "右側の余白を指定します。\n"},
    {PaneRow::TextMarginBottom, "下余白", "下側の余白を指定します。\n"},
};

void EditChoice(PaneEdit& e)
{
    const PaneRow row = FindRow(PaneGroup::TextLayout, e.row.GetName());
    const Choice& c = ChoiceOf(row);
    const QString text = e.row.GetValue().toString();
    int nValue = c.nUnknown;
    for (int i = 0; i < 3; ++i)
        if (i != c.nUnknown && text == QString::fromUtf8(c.entries[static_cast<size_t>(i)]))
            nValue = i;
    StoreValue(e, ChoiceField(e.Object(), row), nValue, c.nCode, c.bLayout);
}

void EditLineSpacing(PaneEdit& e)
{
    StoreNumber(e, e.Object().nLineSpacing, SPACING_MIN, SPACING_MAX, 35, false);
}

void EditMargin(PaneEdit& e)
{
    const PaneRow row = FindRow(PaneGroup::TextLayout, e.row.GetName());
    for (int i = 0; i < 4; ++i)
        if (MARGINS[i].row == row)
            StoreNumber(e, e.Object().anMargin[i], MARGIN_MIN, MARGIN_MAX, 36 + i, true);
}

// Stored as -1 (on) or 0 (off); a stored 1 is on as well and stays when on is chosen.
void EditWordWrap(PaneEdit& e)
{
    int32_t& field = e.Object().bWordWrap;
    const bool bOn = e.row.GetValue().toBool();
    if (bOn == (field != 0))
        return;
    StoreValue(e, field, bOn ? -1 : 0, 41, true);
}

struct RowEditEntry {
    PaneRow row;
    RowEditFn fn;
};

constexpr RowEditEntry ROW_EDITS[] = {
    {PaneRow::TextAlignH, &EditChoice},         {PaneRow::TextAlignV, &EditChoice},
    {PaneRow::TextLineSpacing, &EditLineSpacing}, {PaneRow::TextMarginLeft, &EditMargin},
    {PaneRow::TextMarginTop, &EditMargin},      {PaneRow::TextMarginRight, &EditMargin},
    {PaneRow::TextMarginBottom, &EditMargin},   {PaneRow::TextWordWrap, &EditWordWrap},
    {PaneRow::TextDirection, &EditChoice},
};

} // namespace

RowEditFn FindTextLayoutRowEdit(PaneGroup group, PaneRow row)
{
    if (group != PaneGroup::TextLayout)
        return nullptr;
    for (const RowEditEntry& entry : ROW_EDITS)
        if (entry.row == row)
            return entry.fn;
    return nullptr;
}

bool CPropertiesWnd::AddTextLayoutGroup()
{
    const CDocTables& doc = Doc();
    if (!m_pGrid || m_nShownObject < 0 || m_nShownObject >= doc.ObjectCount())
        return false;
    const ObjectRecord& o = doc.m_pObjects[m_nShownObject];
    auto group = CGridProperty::MakeGroup(GroupName(PaneGroup::TextLayout));
    if (!group)
        return false;
    std::vector<std::unique_ptr<CGridProperty>> rows;
    rows.push_back(ChoiceRow(CHOICES[0], o.nAlignH));
    rows.push_back(ChoiceRow(CHOICES[1], o.nAlignV));
    rows.push_back(Number("行間", o.nLineSpacing, SPACING_MIN, SPACING_MAX,
                          QStringLiteral("行間を指定します。\n") + RangeText(SPACING_MIN, SPACING_MAX)));
    for (size_t i = 0; i < std::size(MARGINS); ++i)
        rows.push_back(Number(MARGINS[i].name, o.anMargin[i], MARGIN_MIN, MARGIN_MAX,
                              QString::fromUtf8(MARGINS[i].description) + RangeText(MARGIN_MIN, MARGIN_MAX)));
    rows.push_back(CGridProperty::MakeSwitch(QStringLiteral("ワードラップ"), o.bWordWrap != 0,
                                             QStringLiteral("ワードラップするかどうかを指定します。")));
    rows.push_back(ChoiceRow(CHOICES[2], o.nTextDirection));
    for (auto& row : rows) {
        if (!row)
            return false;
        group->AddSubItem(std::move(row));
    }
    AddExpandedGroup(std::move(group));
    return true;
}
