// Turning the selected objects on their rotation circles and the circles' radius.
#pragma once

#include "platform/WinTypes.h"

// The angle swept from a to b about c, in -pi .. pi (the short way, so that crossing
// the left side of the circle does not jump by a full turn).
double SweptAngle(POINT c, POINT a, POINT b);

// Every selected object turned by a radians as the screen shows it (bTextRect: their
// text rectangles' angle). Arcs of the lightning kind turn the other way round in their
// stored angle; a mirror reverses a node's stored turn once per axis. Angles stay in
// 0 .. 2 pi, a node's near a full turn becoming 0.
void RotateSelectedBy(double a, bool bTextRect);

// The radius a rotation circle about c gets from a pointer at x: 40 .. 140.
int RadiusFromPointer(int x, POINT c);
