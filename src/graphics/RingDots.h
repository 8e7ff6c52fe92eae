// The dotted rings the canvas shows for turning things (the selection's rotation ring,
// the decorated texts' rotation circles): r dots round the centre, each a 5-pixel round
// dot, coloured one by one so the ring runs from dark to light.
#pragma once

#include "platform/FloatToInt.h"
#include "platform/WinTypes.h"

#include <QColor>
#include <QPainter>
#include <cmath>

// A dot of a 5-pixel round pen: the square without its four corners. The painter's own
// wide points come out square without antialiasing.
inline void FillRingDot(QPainter* pDC, int x, int y, const QColor& colour)
{
    pDC->fillRect(x - 1, y - 2, 3, 1, colour);
    pDC->fillRect(x - 2, y - 1, 5, 3, colour);
    pDC->fillRect(x - 1, y + 2, 3, 1, colour);
}

// Dots 1 .. r - 2 of a ring of radius r about c, one per step of 2 pi / r, dot d coloured
// by colourOf(d).
template <typename ColourOf>
void PaintRingDotsWith(QPainter* pDC, POINT c, int r, ColourOf colourOf)
{
    constexpr double kPi = 3.14159265358979323846;
    for (int d = 1; d <= r - 2; ++d) {
        const double angle = 2.0 * kPi * d / r;
        FillRingDot(pDC, c.x + TruncToInt(r * std::cos(angle)), c.y + TruncToInt(r * std::sin(angle)), colourOf(d));
    }
}

// The ring colours from dark to light: 0 blue (the main selection, the first circle),
// 1 red (the others, the second circle), 2 green (the third circle).
inline QColor RingDotColour(int nScheme, int d)
{
    const int e = d * 3 < 255 ? 3 * d : 255;
    const int f = d < 127 ? 2 * d : 255; // saturated from dot 127 on
    switch (nScheme) {
    case 0:
        return QColor(e, f, 255);
    case 1:
        return QColor(255, e, f);
    default:
        return QColor(e, 128, f);
    }
}
