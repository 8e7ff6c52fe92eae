// The corner-rate and edge-dent handles of a rectangle node, placed as its figure is
// drawn, and by a paint that leaves the figure out.
#pragma once

#include "platform/WinTypes.h"

// The outline points of rectangle node i as drawn (from its box in the work record, its
// corner rate and edge dents), with its handles placed on them.
void PlaceRectHandles(int i, POINT (&p)[25]);
