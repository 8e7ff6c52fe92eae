// Small queries and steps shared by the plus-object editor's point, block and figure
// commands (ObjEditPoints.cpp, ObjEditBlocks.cpp, ObjEditTransform.cpp).
#pragma once

#include "plus/ObjEditFigure.h"

// A main point that is one of the points in use (an undo can leave it past the end).
bool HasMainPoint(const CObjEditFigure& fig);

// The selected block exists; its place and size in span when asked for.
bool HasSelectedBlock(const CObjEditFigure& fig, PlusBlockSpan* pSpan = nullptr);

// Selected points among those in use, closing triples included.
int CountSelectedPoints(const CObjEditFigure& fig);

// Index i is one of a block's closing triple: it moves with the block's start only.
bool IsClosingPoint(const CObjEditFigure& fig, int i);

// Point i takes pt; a block start takes its closing triple along, so the block stays closed.
void MovePointWithClosing(CObjEditFigure& fig, int i, const POINT& pt);

// Selection flags and a main point past the points in use are cleared.
void ForgetSelectionPastEnd(CObjEditFigure& fig);

// base + trunc(delta) in the int range: points of damaged documents may lie anywhere, and
// sums of their coordinates must not overflow.
int32_t AddTruncated(int32_t base, double delta);

// Brings points that a transformation put off the 0..999 grid back onto it, each axis on
// its own: when the points' span on that axis fits the grid they all shift by the same
// amount, keeping their shape; otherwise each coordinate is limited to 0..999.
void FitPointsOnGrid(POINT* apt, int n);
