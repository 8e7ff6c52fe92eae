// Block copies between painters and images as the platform's bit-block transfers do
// them: a keyed copy that leaves out every pixel of exactly the key colour, and a read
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

// Fills the w x h image out with what the painter's device holds at (x, y) in the
// painter's coordinates; pixels outside the device, or a device that is not an image,
// read as white.
void CopyFromDevice(QPainter* pDC, int x, int y, QImage& out);

// The painter's device in the painter's coordinates: what a paint can show. Empty when
// the painter has no device.
QRect DeviceAreaInPainter(QPainter* pDC);
