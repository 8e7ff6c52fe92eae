// The four sides of the objects whose sides carry attributes of their own (line, dent,
// pattern per side): images, rectangles, the crank, convex and concave shapes and
// decorated texts. The selection marks draw them and the side hit test picks them, so
// both use the same segments.
#pragma once

#include "document/Records.h"

bool HasSideAttributes(const ObjectRecord& o);

// The side segments 0..3 (top, right, bottom, left) of object o on its box quad (top-left,
// top-right, bottom-right, bottom-left). Side k runs from corner k to corner k + 1, except
// on the crank, convex and concave shapes, whose sides stop at their inner corners
// (ObjectRecord::anParam PARAM_CORNER_X1 .. PARAM_CORNER_Y2, percent of the box's width or
// height).
void GetSideSegments(const ObjectRecord& o, const POINT quad[4], POINT seg[4][2]);
