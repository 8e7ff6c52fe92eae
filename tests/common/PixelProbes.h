// Reading painted pixels as the editor's colour values.
#pragma once

#include "platform/WinTypes.h"

#include <QImage>
#include <QRect>

inline COLORREF ToColorRef(QRgb rgb)
{
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// The colour of the pixel at (x, y).
inline COLORREF PixelAt(const QImage& image, int x, int y)
{
    return ToColorRef(image.pixel(x, y));
}

// How many pixels of the area (edges included) have the colour.
inline int CountPixels(const QImage& image, COLORREF cr, const QRect& area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += PixelAt(image, x, y) == cr;
    return n;
}
