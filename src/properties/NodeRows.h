// What the node rows of "オブジェクト" share (NodeRows*.cpp): the row shape type that
// decides which rows a node gets, the rows built alike (numbers with their range text,
// irregularity lists, plus-object lists), and the plain field edits that the four
// files list in their own tables and one function applies.
//
// The node rows come in five sections, in this order: the kind (NodeRowsKind.cpp), the
// size, the image size or the cut-out and fill rows (NodeRowsKind.cpp), the shape
// parameters (NodeRowsShape.cpp) or the multi-draw rows of a plus-object node
// (NodeRowsMultiDraw.cpp), and the shading and shadow rows (NodeRowsShadow.cpp).
#pragma once

#include "document/Records.h"
#include "properties/PaneEdit.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

class CGridProperty;

namespace NodeRows {

// The shape type that picks a node's rows: 1 (image) and 1000 and above (plus object) as
// stored, any other value brought into 2..36 (0 and below count as 2, 37..999 as 36).
int RowShapeType(const ObjectRecord& o);

// The index of the plus object a plus-object node draws; -1 when the node draws none
// or the plus object is not in the library.
int ShownPlusObject(const ObjectRecord& o);

// A number row: its description is the text followed by the range text.
std::unique_ptr<CGridProperty> Number(const QString& strName, int nValue, int nMin, int nMax,
                                      const QString& strDescription);
// "不規則なし" for 0, otherwise "不規則%d" with the value; the options are "不規則なし"
// and "不規則1".."不規則10".
std::unique_ptr<CGridProperty> IrregularList(const char* name, int nValue, const char* description);
// The value a chosen irregularity stands for: 0 for "不規則なし", otherwise its last
// character as a digit ("0" standing for 10); -1 for a text that names none.
int IrregularValue(const QString& strText);

// A plus object's name as the lists show it.
QString PlusObjectName(int nPlus);
// "%03d %s" for each plus object of the library, numbered from 1.
QStringList PlusObjectOptions();
// The 1-based plus-object number of a chosen entry (its first three characters; 0 for
// "000 設定なし"); -1 when they are no number of 0 .. the library's count.
int PlusObjectNumber(const QString& strText);

// Where a field edit writes: the byte offset of a 4-byte field of the record (an
// integer, a switch or a colour); ParamAt(k) for element k of anParam.
inline constexpr int ParamAt(int k)
{
    return static_cast<int>(offsetof(ObjectRecord, anParam)) + 4 * k;
}

// How a plain field row turns its value into the stored one.
enum class FieldKind {
    Clamped,   // the typed number brought into nMin..nMax
    Switch,    // nMax for on, 0 for off (-1 or 1, as the row stores its switch)
    Colour,    // the colour as chosen, -1 for the automatic button
    Irregular, // IrregularValue of the chosen entry
};

// One row whose edit writes one field of the shown node and hands it on under nCode:
// when the value differs, the field is written, the rest of the selection gets it, and
// the changed flag is set (with bOutline the outline flag too).
struct NodeFieldEdit {
    PaneRow row;
    int nOffset;
    FieldKind kind;
    int nMin;
    int nMax;
    int nCode;
    bool bOutline;
};

// The tables of the four files.
std::span<const NodeFieldEdit> KindFieldEdits();
std::span<const NodeFieldEdit> ShapeFieldEdits();
std::span<const NodeFieldEdit> MultiDrawFieldEdits();
std::span<const NodeFieldEdit> ShadowFieldEdits();

// The edits of the rows with more to do than a field write, by file; null for another row.
RowEditFn FindKindRowEdit(PaneRow row);
RowEditFn FindMultiDrawRowEdit(PaneRow row);

// The sections after the kind, size, cut-out and fill rows, each adding to the group;
// FALSE when a row could not be made (the rows made so far stay).
bool AddShapeRows(CGridProperty& group, const ObjectRecord& o);
bool AddMultiDrawRows(CGridProperty& group, const ObjectRecord& o);
bool AddShadingAndShadowRows(CGridProperty& group, const ObjectRecord& o);

// Adds a row to the group; FALSE (and nothing added) for a row that was not made.
bool Add(CGridProperty& group, std::unique_ptr<CGridProperty> row);

// A fill-kind list row: the change entries stand in for the kind the fill has; "設定色"
// only with bPlus.
std::unique_ptr<CGridProperty> FillKindRow(const QString& strName, const QString& strDescription, int nKind,
                                           bool bPlus);

} // namespace NodeRows
