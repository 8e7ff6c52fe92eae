/*
 * Makes number and picture-list rows and writes their values into object fields. The store
 * functions share one pattern: compare, write, then report through PaneEdit, so an unchanged value
 * causes no further work. Stored or chosen list positions are clamped to the table both when shown
 * and when read back.
 */
#include "properties/TextGroupRows.h"

#include "document/DocTables.h"
#include "platform/GridProperty.h"
#include "properties/ComboBoxExProp.h"
#include "tables/OptionNames.h"

#include <algorithm>

namespace TextGroupRows {

QString RangeText(int nMin, int nMax)
{
    return QStringLiteral("(%1～%2ピクセル)").arg(nMin).arg(nMax);
}

std::unique_ptr<CGridProperty> Number(const char* name, int nValue, int nMin, int nMax, const QString& strDescription)
{
    return CGridProperty::MakeNumber(QString::fromUtf8(name), nValue, nMin, nMax, strDescription);
}

bool StoreValue(PaneEdit& edit, int32_t& field, int32_t nValue, int nCode, bool bLayout)
{
    if (field == nValue)
        return false;
    field = nValue;
    // The line count is cleared before Changed runs, so that call already finds the old layout
    // dropped.
    if (bLayout)
        Doc().m_pObjectWork[edit.nObject].nTextLines = 0;
    edit.Changed(nCode);
    return true;
}

bool StoreNumber(PaneEdit& edit, int32_t& field, int nMin, int nMax, int nCode, bool bLayout)
{
    // The clamped number is what gets compared: with a range of 0 to 100 and a stored 100, typing
    // 500 returns false.
    return StoreValue(edit, field, edit.ClampedNumber(nMin, nMax), nCode, bLayout);
}

bool StoreColour(PaneEdit& edit, COLORREF& field, COLORREF cr, int nCode)
{
    if (field == cr)
        return false;
    field = cr;
    edit.Changed(nCode);
    return true;
}

std::unique_ptr<CComboBoxExProp> PictureList(const char* name, const OptionTable& table, int nStored,
                                             const char* description, const CImageList* pImages)
{
    // The clamp needs a table of at least one entry; with five entries, a stored 9 shows entry 4
    // and a stored -1 entry 0.
    auto row = std::make_unique<CComboBoxExProp>(QString::fromUtf8(name),
                                                 OptionName(table, std::clamp(nStored, 0, table.count - 1)),
                                                 QString::fromUtf8(description), pImages);
    for (int i = 0; i < table.count; ++i)
        if (row->AddOption(OptionName(table, i)))
            row->SetOptionImage(i);
    return row;
}

int ChosenEntry(const CGridProperty* pHandle, const CGridProperty& row, const OptionTable& table)
{
    const auto* combo = dynamic_cast<const CComboBoxExProp*>(pHandle);
    int nIndex = combo ? combo->GetSelectedIndex() : -1;
    if (nIndex < 0)
        nIndex = OptionValue(table, row.GetValue().toString());
    // An index still negative after the lookup by text becomes entry 0.
    return std::clamp(nIndex, 0, table.count - 1);
}

} // namespace TextGroupRows
