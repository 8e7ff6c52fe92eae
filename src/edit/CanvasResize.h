// The canvas size set by dragging its right or bottom edge: the size the released edge
// gives and the objects scaled with the canvas.
#pragma once

#include "platform/WinTypes.h"

constexpr int MIN_CANVAS_SIZE = 100;
constexpr int MAX_CANVAS_SIZE = 2000;

// The edge coordinate (view points) the pointer at c shows while dragging: kept between
// the smallest and the largest canvas at the zoom.
int ClampCanvasEdge(int c, float fZoom);

// The canvas size (canvas pixels) for an edge released at c (view points). nFloor (view
// points) is where the objects end when they must not be cut off, else 0; the canvas
// still never exceeds the largest size, whatever the objects reach, and never leaves
// MIN_CANVAS_SIZE..MAX_CANVAS_SIZE (a zoom of 0 or less gives the smallest).
int CanvasSizeForEdge(int c, float fZoom, int nFloor);

// Every object that is not an arc has its centre and half size along the direction
// (bWidth: x) scaled by the new canvas size (the header's) over nOldSize; its outline
// is made again and the arcs attached to it follow. An old size of 0 or less scales
// nothing.
void ScaleObjectsToCanvas(BOOL bWidth, int nOldSize);
