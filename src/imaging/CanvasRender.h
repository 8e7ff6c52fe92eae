// The canvas drawn off the screen, as the image export, the print preview and printing
// draw it: the background of the document's kind (no grid), then every object without
// the view's marks, at a zoom of the render's own. The document's zoom (and, for a
// transparent export, its background and frame colours) is changed only for the render
// and put back; text layouts are marked stale before and after it, and the view is
// redrawn so that its outlines and texts fit its own zoom again.
#pragma once

#include "platform/WinTypes.h"

#include <QImage>

class QPainter;

// Draws the canvas at fZoom from the painter's origin. bWhiteColors draws the canvas
// with white background and frame colours.
void RenderCanvas(QPainter* pDC, float fZoom, BOOL bWhiteColors = FALSE);

// The canvas at fZoom in a white RGB32 bitmap of width x height; null when the bitmap
// cannot be had (no message).
QImage RenderCanvasImage(int width, int height, float fZoom, BOOL bWhiteColors = FALSE);
