// Inserting a decoration frame with the frame tools (3000..3021).
#pragma once

#include "decotext/DecoFrame.h"
#include "document/CanvasEditState.h"
#include "document/DocTables.h"

// Appends decoration frame nPreset (0..21) over the document rectangle (x1, y1)-(x2, y2),
// or centred at (x1, y1) with 100 x 80 pixels when x2 and y2 are both -1, with the
// cut-out switches sw and crRefLine as the outline of a cut-out frame without a line of
// its own. The new node is the only selected object and the main selection. Its index; -1
// for a preset outside 0..21 or a full table (the creator tells the user). The caller
// takes the undo snapshot first.
int InsertDecoFrame(CDocTables& doc, CanvasEditState& edit, int nPreset, int x1, int y1, int x2, int y2,
                    const DecoFrameSwitches& sw, COLORREF crRefLine);
