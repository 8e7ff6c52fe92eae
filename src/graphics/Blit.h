// Block copies between painters and images as the platform's bit-block transfers do
// them: a keyed copy that leaves out every pixel of exactly the key colour, a keyed fill
// that paints one colour where a block is not the key, and a read
// of the pixels a painter's image holds under a rectangle (the back buffer, never the
// screen).
#pragma once

#include "platform/WinTypes.h"

#include <QImage>
#include <QRect>

class QPainter;

// Copies the w x h block of src at (sx, sy) to (x, y) on the painter; pixels whose red,
// green and blue equal crKey stay as they were on the painter's device.
void KeyedCopy(QPainter* pDC, int x, int y, int w, int h, const QImage& src, int sx, int sy, COLORREF crKey);

// Paints crFill at (x, y) on the painter wherever the w x h block of src at (sx, sy) is
// not crKey: what KeyedCopy draws of the block once every pixel other than crKey was made
// crFill, without making that picture. Only where the painter writes its image in place
// and src has 32-bit pixels of its own; FALSE, with nothing drawn, elsewhere.
BOOL KeyedFill(QPainter* pDC, int x, int y, int w, int h, const QImage& src, int sx, int sy, COLORREF crKey,
               COLORREF crFill);

// Fills the w x h image out with what the painter's device holds at (x, y) in the
// painter's coordinates; pixels outside the device, or a device that is not an image,
// read as white.
void CopyFromDevice(QPainter* pDC, int x, int y, QImage& out);

// The painter's device in the painter's coordinates: what a paint can show. Empty when
// the painter has no device.
QRect DeviceAreaInPainter(QPainter* pDC);

// Copies the pixels of the 32-bit image `from` within `rect` into the 32-bit image `to`,
// the rectangle's top left at `at`. Both must hold the rectangle.
void CopyImagePixels(QImage& to, QPoint at, const QImage& from, const QRect& rect);

// Lays the premultiplied image over the 32-bit image `to` with its top left at `at`, only
// within `within` (the pixels of `to`), as a painter laying it there with its default
// composition gives them.
void LayPremultiplied(QImage& to, QPoint at, const QImage& image, const QRect& within);
