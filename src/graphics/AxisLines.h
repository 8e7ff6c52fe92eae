// Level and upright lines of one pixel written straight into a 32-bit image: the canvas
// grid draws hundreds of them with every paint of the whole canvas, and the paint engine
// costs several times more per pixel than the few pixels of each dash are worth.
#pragma once

#include <QLine>
#include <QPen>
#include <QVector>

class QPainter;

// Draws the lines (each level or upright) with the pen as pDC->drawLines(lines) draws
// them uncut: the same pixels, each dash pattern running from the line's start also where
// the image's edge cuts it (where the painter starts it afresh), so that a line's pixels
// do not depend on where the image lies. FALSE, drawing nothing, unless the painter draws on a 32-bit
// image it alone holds, moved by whole pixels and neither clipped, turned, blended nor
// antialiased, with an opaque cosmetic pen one pixel wide with flat caps.
bool DrawAxisLinesDirect(QPainter* pDC, const QVector<QLine>& lines, const QPen& pen);
