// Moving arcs, one arc end and an arc's pattern by a canvas offset; attaching and
// detaching arc ends; carrying the arcs that hang on a moved arc along with it. Over the
// document tables (Doc()) and the shape code (Shapes()); the view adds the undo snapshot,
// the mouse offsets, the feedback and the redraw.
//
// End e of an arc is 0 (start) or 1 (end). An end hangs on an object by
// ObjectRecord::anEndObjectId (-1 free) and anEndPoint (-2 free, -1 the object's body,
// else a connection point); aptEnd is its position in canvas pixels.
//
// Arcs hang on arcs, and documents may hold arcs that hang on each other in a circle: the
// chains are followed with a list of arcs already moved, so every arc moves at most once
// per operation and no chain runs without end. Loops over an arc's points read no more
// points than the arc can have, whatever a damaged ObjectRecord::nPointCount says.
#pragma once

#include "document/CanvasEditState.h"
#include "edit/HitTest.h"
#include "platform/WinTypes.h"

// The arc a move of the selection refers to: the main selection when it is an arc, else
// the first selected arc in table order; -1 when no arc is selected.
int MoveReferenceArc();

// The points of arc a that ends can hang on: its two ends for the kinds 10..23, else its
// path points, at most 241.
int ArcPointLimit(int a);
// The point index of end e of arc a: 0, or its last point.
int ArcEndPoint(int a, int e);

// An end is engaged when it hangs on an object or other arc ends hang at its point.
bool IsArcEndEngaged(int a, int e);

// The position of connection point p of object t in canvas pixels: its centre for -1
// (the midpoint of an arc's ends), else the point as the arc ends read it.
POINT AttachPointPosition(int t, int p);

// End e of arc a hung on object t at point p, placed there; freed.
void AttachArcEnd(int a, int e, int t, int p);
void FreeArcEnd(int a, int e);

// The object under the view point an end dropped there would hang on: the objects from
// the topmost down, the main selection and separated text rectangles left out.
ObjectHit HitTestEndTarget(const CanvasEditState& state, POINT pt);

// The screen offset (dx, dy) cut so that the centre of arc a's bounding box stays on the
// canvas (zoomed pixels).
POINT LimitArcOffset(int a, int dx, int dy);

// A screen offset longer than 100 pixels pulls an arc off what it hangs on.
bool IsDetachingOffset(POINT d);

// The selected arcs (other than the nodes and decorated texts, which move by their own
// code) moved by (u, v) canvas pixels with their text rectangles and the control points
// of the curve kinds, each shifted back onto the canvas as a whole. Ends keep what they
// hang on.
void MoveSelectedArcs(int u, int v);

// Arc a alone moved by (u, v) canvas pixels. With an engaged end and a detaching offset
// it is pulled free (DetachAndMoveArc) and TRUE is returned. Otherwise the arcs hanging
// on it follow (MoveArcsOnArc) and: both ends engaged, the ends stay; one engaged, the
// other end follows (the arc pivots); none, the whole arc moves.
bool MoveLoneArc(int a, int u, int v, bool bDetaching);

// Every end of arc a freed, the arc moved by (u, v), and at each of its points the first
// arc end hanging there freed.
void DetachAndMoveArc(int a, int u, int v);

// The arc ends hanging on arc a's points moved by (u, v), and through them the chains of
// arcs hanging on those ends' points (MoveArcsOnArcPoint), each arc at most once.
void MoveArcsOnArc(int a, int u, int v);

// The arc ends hanging at point p of arc a moved by (u, v) and their chains followed,
// unless none hangs there or the first is arc `from`, the one the chain came from. Arcs
// in bMoved are left alone; every arc moved is added to it. (bMoved: OBJECT_SLOTS.)
void MoveArcsOnArcPoint(int from, int a, int p, int u, int v, bool* bMoved);

// After a mouse move of arc a with its ends at aptEnd (canvas pixels): each end over an
// object other than a at a connection point or the body hangs on it there.
void AttachArcEndsAt(const CanvasEditState& state, int a, const POINT aptEnd[2]);

// Whether a drag of end e of arc a moves the ends joined to it: the end's point is
// engaged, the "Lock" setting is on, Ctrl is not held, and the end is free or hangs on
// the first or last point of another arc (an end on a node or on a middle point of an
// arc is not locked).
bool ArcEndLocked(int a, int e, bool bLockSetting, bool bCtrl);

// End e of arc a moved by (u, v) canvas pixels; with bLocked the ends of other arcs within
// 4 canvas pixels of it move too (and keep what they hang on), without it the end is
// freed first. Each moved end's arc takes its text rectangle along, and hangs on the hot
// target of end e when one is set; each arc is kept on the canvas.
void MoveArcEndBy(const CanvasEditState& state, int a, int e, int u, int v, bool bLocked);

// Arc a's pattern moved by (u, v) canvas pixels, its two offsets kept in -500..500.
void MoveArcPatternBy(int a, int u, int v);

// The hot targets back to none.
void ResetHotTargets(CanvasEditState& state);
