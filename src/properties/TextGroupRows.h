// What the two text groups of the pane ("テキストと配置", "テキスト矩形") build and apply
// alike: number rows with their range text, list rows whose shown entry is read from a
// stored value that may be out of range, and the write of a clamped number into a field.
#pragma once

#include "properties/PaneEdit.h"

#include <QString>

#include <cstdint>
#include <memory>

class CComboBoxExProp;
class CGridProperty;
class CImageList;
struct OptionTable;

namespace TextGroupRows {

// "(%d～%dピクセル)".
QString RangeText(int nMin, int nMax);

// A number row showing the stored value as it is, with its spin range.
std::unique_ptr<CGridProperty> Number(const char* name, int nValue, int nMin, int nMax, const QString& strDescription);

// The row's number brought into nMin..nMax goes into the field of the shown object; the
// row goes on showing what was typed. Returns whether the field changed (then the copy
// to the selection under nCode is done and, with bLayout, the text is laid out anew).
bool StoreNumber(PaneEdit& edit, int32_t& field, int nMin, int nMax, int nCode, bool bLayout);

// The value goes into the field unless it is already there (as StoreNumber).
bool StoreValue(PaneEdit& edit, int32_t& field, int32_t nValue, int nCode, bool bLayout);

// The colour goes into the field unless it is already there (as StoreValue, no layout).
bool StoreColour(PaneEdit& edit, COLORREF& field, COLORREF cr, int nCode);

// A picture list of every entry of the table, showing entry nStored brought into range.
std::unique_ptr<CComboBoxExProp> PictureList(const char* name, const OptionTable& table, int nStored,
                                             const char* description, const CImageList* pImages);

// The entry of a picture list row: the index chosen in it, or when none was chosen the
// position of its text; always within the table.
int ChosenEntry(const CGridProperty* pHandle, const CGridProperty& row, const OptionTable& table);

} // namespace TextGroupRows
