// Zooming by dragging along the zoom console's ring.
#pragma once

#include "platform/WinTypes.h"

// The zoom step, in hundredths, of the pointer moving from prev to now about the console
// centre: the angle it swept in radians times 100, truncated; clockwise on the screen is
// positive. The sweep is taken the short way round, so that crossing the ring's left
// side, where the angle jumps from pi to -pi, is a small step too.
int ConsoleRingStep(POINT centre, POINT prev, POINT now);
