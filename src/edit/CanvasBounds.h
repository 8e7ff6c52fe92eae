// The rectangles the objects cover on the canvas, in view points (zoomed canvas pixels):
// an arc's from its path, and all objects' together (the canvas-size property keeps the
// canvas around them). A node's or decorated text's is GetObjectBoundRect
// (graphics/ObjectBounds.h).
#pragma once

#include "platform/WinTypes.h"

#include <vector>

// Arc n's path points (zoomed), an end attached to an object's body taken at that
// object's centre (the path stops at its outline, the end aims at the centre).
std::vector<POINT> GetArcPathToCentres(int n);

// The smallest rectangle holding GetArcPathToCentres of arc n. Empty
// (all 0) for an arc without a path.
RECT GetArcBoundRect(int n);

// The union of GetObjectBoundRect of every node and decorated text and GetArcBoundRect of
// every arc; empty (all 0) without objects.
RECT GetAllObjectsRect();
