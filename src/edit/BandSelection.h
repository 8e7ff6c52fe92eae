// Selection by a rubber band: the objects, or failing them the separated text
// rectangles, that lie wholly inside a rectangle of view points.
#pragma once

#include "document/CanvasEditState.h"
#include "document/DocTables.h"

// A point lies in the band on or right of its left edge and on or below its top edge,
// but strictly left of its right edge and above its bottom edge.
bool IsInBand(const RECT& rcBand, POINT pt);

// The nodes and decorated texts whose four box corners, and the arcs whose whole path,
// lie in the band become selected (their whole object, not a text rectangle). The main
// selection is the last node or decorated text so selected, else the last arc; -1 when
// nothing was. TRUE when anything was selected.
BOOL SelectObjectsInBand(CDocTables& doc, CanvasEditState& state, const RECT& rcBand);

// The objects with a separated text rectangle whose four text-box corners lie in the band
// become selected with the text rectangle as the selected part; the last one is the main
// selection. TRUE when any was.
BOOL SelectTextRectsInBand(CDocTables& doc, CanvasEditState& state, const RECT& rcBand);
