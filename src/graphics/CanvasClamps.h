// Small operations the canvas view, the node and the arc code share: the resize cursor
// for a direction, the zoomed box of an object, the corners of a turned rectangle, the
// clamps that keep objects and arcs on the canvas, and two predicates on shape types.
// They read the document through Doc(); the zoom is Doc().m_docHeader.fZoom.
#pragma once

#include "platform/WinTypes.h"

// One of eight resize-cursor kinds (0..7) for a direction in whole degrees; opposite
// directions give the same kind.
int AngleToCursorKind(int nDegrees);

// The object's turn as the screen shows it, in whole degrees (truncated): its angle
// reflected once by each mirror, brought into 0 .. 360. The resize cursors of its
// handles turn by it.
int GetScreenAngleDegrees(int nIndex);

// The object's box: its centre, moved by (dx, dy) document pixels, inflated by its half
// sizes; zoomed (truncating) unless bUnscaled.
RECT GetObjectRect(int nIndex, BOOL bUnscaled, int dx = 0, int dy = 0);

// The four corners of rc turned by dAngle about its centre (top-left, top-right,
// bottom-right, bottom-left, then the first again) and their bounding rectangle. Below
// 0.015 rad the rectangle itself. apt needs five entries. Returns TRUE.
BOOL GetRotatedRectCorners(POINT apt[5], RECT& rcBound, double dAngle, const RECT& rc);

// The correction that brings [low, high] inside [0, limit]: the far edge wins when the
// span is wider than the limit.
int RangeCorrection(int low, int high, int limit);

// TRUE when the object (its turned box widened by the line, or with bByCentre its
// centre alone) reaches outside the canvas, in zoomed pixels. With bApply the object's
// centre is moved back by the correction.
BOOL ClampObjectToCanvas(int nIndex, BOOL bByCentre, BOOL bApply);

// The same for an arc, on the box of its two end points (or its centre), in canvas
// pixels; with bApply both end points move.
BOOL ClampArcToCanvas(int nIndex, BOOL bByCentre, BOOL bApply);

// Node shapes that draw their own corner patterns.
BOOL IsShapeWithOwnCorners(int nIndex);

// Decorated texts and the node shapes treated as having four sides.
BOOL IsTextOrBoxShape(int nIndex);
