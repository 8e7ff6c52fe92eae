// Drawing straight into the pixels of the image a painter draws on, where that gives the
// pixels the painter would give.
#pragma once

#include <QPoint>

class QImage;
class QPainter;

// The 32-bit image the painter draws on, held by it alone, with nothing between them but
// a move by whole pixels (returned in `shift`), no clip, no transparency, no other
// composition and no antialiasing; else null.
QImage* PlainImageOf(QPainter* pDC, QPoint& shift);
