// Small look-ups over the object table that several parts of the view share: an object
// by its id and the topmost image under a point. (Connection points are computed beside
// the arc code, which places arc ends on them.)
#pragma once

#include "platform/WinTypes.h"

// The lowest index of an object in use with that id, -1 when there is none.
int FindObjectById(int nId);

// The topmost image node whose box holds the zoomed point (a few pixels around the box
// count as inside), -1 when none.
int FindImageObjectAt(int x, int y);
