// The rows the pattern groups share (see PatternRows.h).
#include "properties/PatternRows.h"

#include "document/DocTables.h"
#include "platform/GridProperty.h"
#include "platform/Sjis.h"
#include "properties/PropertiesWnd.h"
#include "view/CorvinView.h"

#include <cstring>

namespace {

QString U(const char* text)
{
    return QString::fromUtf8(text);
}

// The shown text of a fill kind.
QString FillKindText(int nKind)
{
    switch (nKind) {
    case FILL_NONE: return U("塗りつぶさない");
    case FILL_SOLID: return U("単色");
    case FILL_GRADATION: return U(FILL_NAME_GRADATION);
    case FILL_LIGHT_RANDOM: return U("明るいランダム色");
    case FILL_DARK_RANDOM: return U("暗いランダム色");
    case FILL_PLUS_COLOURS: return U("設定色");
    // Any number without a case of its own is shown as a texture, since textures are stored as
    // their own code in the fill kind.
    default: return U(FILL_NAME_TEXTURE);
    }
}

} // namespace

int PlusObjectCount()
{
    return Doc().PlusObjectCount();
}

// An index outside the library gives an empty name instead of reading past the array.
QString PlusObjectName(int i)
{
    if (i < 0 || i >= PlusObjectCount())
        return {};
    const char* name = Doc().m_pPlusObjects[i].szName;
    // The length is bounded by the field size, so a name that fills the whole field without a
    // closing zero is still read correctly.
    return Sjis::ToUnicode(name, static_cast<int>(strnlen(name, sizeof(PlusObject::szName))));
}

// Number 7 becomes "007 " followed by the name. EntryNumber reads back exactly the first three
// characters, so the two functions must keep the same width, which fits 0 to 999.
QString PlusObjectEntry(int nNumber, int i)
{
    return QString::asprintf("%03d ", nNumber) + PlusObjectName(i);
}

// Returns -1 when the first three characters are not a number. Callers treat that differently:
// EditCornerKind clamps it to 0, EditArcKind writes nothing.
int EntryNumber(const QString& strEntry)
{
    bool bOk = false;
    const int n = strEntry.left(3).toInt(&bOk);
    return bOk && n >= 0 ? n : -1;
}

std::unique_ptr<CGridProperty> MakeChoiceRow(const char* name, ChoiceNames options, int nShown,
                                             const char* description)
{
    // A stored value outside the list shows the first option, so the options must not be empty.
    const size_t i = nShown >= 0 && static_cast<size_t>(nShown) < options.size() ? static_cast<size_t>(nShown) : 0;
    auto row = CGridProperty::MakeList(U(name), U(options[i]), U(description));
    row->AllowEdit(false);
    for (const char* option : options)
        row->AddOption(U(option));
    return row;
}

// The reverse of MakeChoiceRow: finds the position by exact text, so the options of one list must
// differ from each other. Unknown text gives 0.
int ChoiceOf(const QString& strText, ChoiceNames options)
{
    for (size_t i = 0; i < options.size(); ++i)
        if (strText == U(options[i]))
            return static_cast<int>(i);
    return 0;
}

std::unique_ptr<CGridProperty> MakeRangeNumber(const char* name, int nValue, int nMin, int nMax,
                                               const char* description, const QString& strRange)
{
    return CGridProperty::MakeNumber(U(name), nValue, nMin, nMax, U(description) + strRange);
}

std::unique_ptr<CGridProperty> MakeSwitchRow(const char* name, BOOL bValue, const char* description)
{
    return CGridProperty::MakeSwitch(U(name), bValue != 0, U(description));
}

std::unique_ptr<CGridProperty> MakePatternFillKindRow(const FillSpec& fill, const char* description)
{
    const int nKind = fill.nFillKind;
    auto row = CGridProperty::MakeList(U("内面種別"), FillKindText(nKind), U(description));
    row->AllowEdit(false);
    row->AddOption(U("塗りつぶさない"));
    row->AddOption(U("単色"));
    // Only the entry of the current kind gets the "change" wording, while the row's own text keeps
    // the plain name from FillKindText. The texture entry below follows the same rule for kinds
    // above 100.
    row->AddOption(U(nKind == FILL_GRADATION ? FILL_NAME_GRADATION_CHANGE : FILL_NAME_GRADATION));
    row->AddOption(U("明るいランダム色"));
    row->AddOption(U("暗いランダム色"));
    row->AddOption(U("設定色"));
    row->AddOption(U(nKind > 100 ? FILL_NAME_TEXTURE_CHANGE : FILL_NAME_TEXTURE));
    return row;
}

std::unique_ptr<CGridProperty> MakePatternFillColorRow(const FillSpec& fill, const char* description)
{
    return CGridProperty::MakeColor(U("内面色"), fill.crFill, QString(), U(description));
}

// Takes ownership of the rows and gives all or nothing: every row is checked before the first is
// moved, so one null row yields null and the others are destroyed with the vector.
std::unique_ptr<CGridProperty> GroupOfRows(const QString& strGroup, std::vector<std::unique_ptr<CGridProperty>> rows)
{
    auto group = CGridProperty::MakeGroup(strGroup);
    if (!group)
        return nullptr;
    for (const auto& row : rows)
        if (!row)
            return nullptr;
    for (auto& row : rows)
        group->AddSubItem(std::move(row));
    return group;
}

// Gives 0 to 3, or -1 when there is no view or no valid side is selected, so callers must check
// before using it as an index.
int SelectedSide(const PaneEdit& e)
{
    const CCorvinView* view = e.pane.View();
    const int nSide = view ? view->m_nSelEdge : -1;
    return nSide >= 0 && nSide <= 3 ? nSide : -1;
}

// Side switches store -1 for on, unlike the pattern switch, which stores 1. MakeSwitchRow tests
// for nonzero and so shows both as on.
int32_t SideSwitchValue(const PaneEdit& e)
{
    return e.row.GetValue().toBool() ? -1 : 0;
}
