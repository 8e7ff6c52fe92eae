/*
 * Decides what a left click does to the selection and which drag it begins. Key flags become a
 * ClickKeys value, SelectByClick changes the selection by it and reports whether a drag may
 * follow, and ObjectDragFor names that drag. The state is spread over three places that have to
 * agree: the selected flags in the work table, the main selection in the header, and the selected
 * side and text part in the edit state.
 */
#include "edit/ClickSelection.h"

#include "edit/HitTest.h"
#include "edit/InsertObject.h"
#include "edit/Selection.h"

namespace {

void MakeMain(CDocTables& doc, int n)
{
    doc.m_pObjectWork[n].bSelected = TRUE;
    doc.m_docHeader.nMainSel = n;
}

// Shift+click on a selected object. A selected side belongs to the main selection, so
// it goes when another object (or none) becomes the main one.
void Deselect(CDocTables& doc, CanvasEditState& edit, int n)
{
    // Cleared before the search below, so that n cannot be found as its own successor.
    doc.m_pObjectWork[n].bSelected = FALSE;
    DocHeader& hdr = doc.m_docHeader;
    if (hdr.nMainSel != n)
        return;
    int first = -1;
    for (int i = 0, count = doc.ObjectCount(); i < count && first < 0; ++i)
        if (IsSelected(doc, i))
            first = i;
    // With nothing selected any more a main selection would point at an object that
    // shows no selection and that the commands would still act on.
    hdr.nMainSel = first;
    edit.m_nSelEdge = -1;
    if (first < 0)
        edit.m_bTextRectSelected = FALSE;
}

} // namespace

ClickKeys ClickKeysFromFlags(unsigned nFlags)
{
    // The whole value is compared, so a further bit makes the click plain: Ctrl gives 0x0009,
    // Shift 0x0005, but both together 0x000D.
    if (nFlags == (MK_LBUTTON | MK_CONTROL))
        return ClickKeys::Ctrl;
    if (nFlags == (MK_LBUTTON | MK_SHIFT))
        return ClickKeys::Shift;
    return ClickKeys::Plain;
}

ClickSelectResult SelectByClick(CDocTables& doc, CanvasEditState& edit, int n, ClickKeys keys, BOOL bTextPart)
{
    ClickSelectResult result;
    DocHeader& hdr = doc.m_docHeader;
    if (n < 0 || n >= doc.ObjectCount())
        return result;
    const bool selected = IsSelected(doc, n);
    if (!HasMainSelection(doc)) {
        MakeMain(doc, n);
        edit.m_bTextRectSelected = bTextPart;
        return {true, true};
    }
    if (selected && keys == ClickKeys::Shift) {
        Deselect(doc, edit, n);
        return {true, false};
    }
    // hdr refers to the live header, so once n is the main selection here the next test holds, and
    // the click goes on to clear the side and take the clicked part.
    if (selected && keys == ClickKeys::Ctrl && hdr.nMainSel != n) {
        MakeMain(doc, n);
        result.bChanged = true;
    }
    if (selected && hdr.nMainSel == n) {
        if (edit.m_nSelEdge >= 0) {
            edit.m_nSelEdge = -1;
            result.bChanged = true;
        }
        // An arc reports a change even when bTextPart stays the same: its clicked part is kept in
        // nSubSel, which is not compared here.
        if (bTextPart != edit.m_bTextRectSelected || doc.m_pObjects[n].nKind == OBJ_ARC) {
            edit.m_bTextRectSelected = bTextPart;
            result.bChanged = true;
        }
    } else if (selected) {
        MakeMain(doc, n);
        result.bChanged = true;
    } else if (keys == ClickKeys::Ctrl) {
        MakeMain(doc, n);
        edit.m_bTextRectSelected = bTextPart;
        return {true, false};
    } else {
        ClearSelection(doc, edit);
        MakeMain(doc, n);
        edit.m_bTextRectSelected = bTextPart;
        result.bChanged = true;
    }
    result.bDrag = true;
    return result;
}

void SelectSideByClick(CDocTables& doc, CanvasEditState& edit, int n, int s)
{
    if (n < 0 || n >= doc.ObjectCount())
        return;
    edit.m_nSelEdge = s;
    if (doc.m_docHeader.nMainSel != n) {
        ClearSelection(doc, edit);
        // Set again so that the side holds whatever ClearSelection does to the edit state.
        edit.m_nSelEdge = s;
        MakeMain(doc, n);
    }
}

ObjectDrag ObjectDragFor(const CDocTables& doc, int n, BOOL bTextPart)
{
    if (n < 0 || n >= doc.ObjectCount())
        return ObjectDrag::None;
    const ObjectRecord& o = doc.m_pObjects[n];
    // Tested before bFixed, so the separated text of a fixed object can still be dragged.
    if (bTextPart)
        return ObjectDrag::TextRectMove;
    if (o.nKind == OBJ_TEXT)
        return ObjectDrag::DecoTextMove;
    if (o.bFixed)
        return ObjectDrag::None;
    if (o.nKind == OBJ_NODE)
        return ObjectDrag::NodeMove;
    if (o.nKind == OBJ_ARC) {
        // nSubSel must already hold the part that was clicked; it is read here, not worked out.
        const int part = doc.m_docHeader.nSubSel;
        return part == ARC_PART_START || part == ARC_PART_END ? ObjectDrag::ArcEndMove : ObjectDrag::ArcMove;
    }
    return ObjectDrag::None;
}
