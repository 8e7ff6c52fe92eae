// Drawing straight into the pixels of the image a painter draws on, where that gives the
// pixels the painter would give.
#pragma once

#include <QPoint>

#include <functional>

class QImage;
class QPainter;
class QRectF;

// The 32-bit image the painter draws on, held by it alone, with nothing between them but
// a move by whole pixels (returned in `shift`), no clip, no transparency, no other
// composition and no antialiasing; else null.
QImage* PlainImageOf(QPainter* pDC, QPoint& shift);

// The paint engine draws a turned letter the image's edge cuts apart from how it draws it
// wholly within the image. Where `bound` (the painter's coordinates; it holds every pixel
// fnDraw draws) crosses the edge of the 32-bit image the painter draws on, fnDraw draws on
// an image of its own, holding the part of `bound` within `margin` pixels of the image,
// with the painter's state and the pixels under it, and the part within the image is
// copied back: a drawing moved by whole pixels gives the same pixels wherever the edge
// lies. FALSE, nothing drawn, where `bound` lies wholly within the image or off it, or the
// painter is clipped, scales or turns (fnDraw then draws on the painter itself).
bool DrawUncutByEdge(QPainter* pDC, const QRectF& bound, int margin, const std::function<void(QPainter*)>& fnDraw);
