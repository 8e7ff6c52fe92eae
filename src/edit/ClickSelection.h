// What a left-button click on an object does to the selection, and which drag the press
// then starts: the selection rules of the canvas over the document tables and the
// editing state, without a window. The view adds the screen's part (focus, capture,
// cursor, redraw, property pane).
#pragma once

#include "document/CanvasEditState.h"
#include "document/DocTables.h"

// Key flags of a mouse message: the left button plus Shift and Ctrl.
constexpr unsigned MK_LBUTTON = 0x0001;
constexpr unsigned MK_SHIFT = 0x0004;
constexpr unsigned MK_CONTROL = 0x0008;

// A click counts as Ctrl or Shift only with exactly that key held (Ctrl+Shift is a plain
// click).
enum class ClickKeys { Plain, Ctrl, Shift };
ClickKeys ClickKeysFromFlags(unsigned nFlags);

struct ClickSelectResult {
    bool bChanged = false; // the selection or the selected part changed
    bool bDrag = false;    // the press goes on to start a drag
};

// The selection change of a click on object n (bTextPart: on its separated text
// rectangle):
// - no main selection: n becomes it;
// - Ctrl on a selected object: it becomes the main selection, then as a click on it;
// - Shift on a selected object: it is deselected (no drag); when it was the main
//   selection the first selected object becomes it, or none (-1) when n was the last;
// - a click on the main selection clears its selected side and takes the clicked part;
// - a click on another selected object makes it the main selection, the others stay;
// - Ctrl on an unselected object adds it as the main selection (no drag);
// - any other click selects n alone.
ClickSelectResult SelectByClick(CDocTables& doc, CanvasEditState& edit, int n, ClickKeys keys, BOOL bTextPart);

// A click on side s of node or decorated text n that is not the selected side: the side
// becomes the selected one, and n the only selected object when it was not the main
// selection. Starts no drag.
void SelectSideByClick(CDocTables& doc, CanvasEditState& edit, int n, int s);

// The drag a press on object n (already selected) starts.
enum class ObjectDrag { None, TextRectMove, NodeMove, ArcMove, ArcEndMove, DecoTextMove };
ObjectDrag ObjectDragFor(const CDocTables& doc, int n, BOOL bTextPart);
