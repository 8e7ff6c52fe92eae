// Aligning, centring, spacing and sizing the selected objects, as record changes over
// the document tables (Doc()); the caller takes the undo snapshot before and redraws
// after. bTextRect: text-rectangle mode, in which an object with a separated, non-empty
// text is aligned and sized by its text rectangle alone.
//
// An object's box, in zoomed pixels, is its text rectangle's turned corners (in
// text-rectangle mode, as above), else a node's or decorated text's turned box, else a
// free arc's path; an arc with an attached end has none and is left out.
#pragma once

#include "platform/WinTypes.h"

// Object i's box; FALSE when it has none.
bool GetAlignBox(int i, bool bTextRect, RECT& rc);

// Every selected object with a box moved so that its left (1), right (2), top (3) or
// bottom (4) edge in canvas pixels meets the main selection's. Nothing without a main
// selection that has a box.
void AlignSelectedEdges(int nEdge, bool bTextRect);

// The selected objects with a box moved together so that they stand in the middle of the
// canvas, top to bottom (bVertical) or left to right.
void CenterSelectionOnCanvas(bool bVertical, bool bTextRect);

// The selected objects with a box (three at least) spaced evenly along the axis between
// the first and the last of them, which stay. FALSE when the scratch tables cannot be
// had (nothing moved).
bool DistributeSelection(bool bVertical, bool bTextRect);

// Every selected object (arcs only when free) given the width, the height or both of the
// main selection (its record's size: text rectangle, box, or the span of an arc's ends,
// which may be negative; nodes and text rectangles take its magnitude), keeping its own
// top-left corner.
void MatchSelectionSize(bool bWidth, bool bBoth, bool bTextRect);
