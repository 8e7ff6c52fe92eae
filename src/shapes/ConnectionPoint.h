// Positions of connection points: where arc ends attach. A node's connection points are
// its centre (-1) and its first nPointCount outline points; an arc's are its two stored
// ends and, for the kinds drawn as polylines, the path points between them.
#pragma once

#include "platform/WinTypes.h"

// The position of point nPoint of object nIndex: zoomed canvas pixels, or document
// pixels with bDocument. Slots that do not exist read (0, 0), the value the arc path
// computation takes for a point not computed yet.
void GetConnectionPoint(int nIndex, int nPoint, POINT& pt, BOOL bDocument);

// Whether nPoint names a stored connection point of object nIndex (the centre -1 of a
// node is not counted: arc ends use -1 for automatic placement).
BOOL IsValidConnectionPoint(int nIndex, int nPoint);
