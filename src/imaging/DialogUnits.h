// Dialog templates give positions in dialog units: a quarter of the font's average
// character width across, an eighth of its height down.
#pragma once

#include <QFontMetrics>
#include <QRect>

inline QRect DialogUnitRect(const QFontMetrics& fm, int x, int y, int cx, int cy)
{
    const int w = fm.averageCharWidth();
    const int h = fm.height();
    return QRect(x * w / 4, y * h / 8, cx * w / 4, cy * h / 8);
}
