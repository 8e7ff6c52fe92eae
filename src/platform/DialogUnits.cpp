/*
 * Scales dialog units to pixels by a factor taken from the font's average letter width.
 */
#include "platform/DialogUnits.h"

#include <QFontMetricsF>
#include <QString>
#include <algorithm>
#include <cmath>

double DialogUnitFactor(const QFont& font)
{
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const double average = QFontMetricsF(font).horizontalAdvance(letters) / letters.size();
    return std::clamp(average / 4.0, 1.25, 3.0);
}

QRect DialogUnitRect(double f, int x, int y, int w, int h)
{
    // Edges are rounded, not sizes, so adjoining rectangles meet: at 1.25, x 1 and w 1 give left
    // 1, right 3, width 2.
    const int left = static_cast<int>(std::lround(x * f));
    const int top = static_cast<int>(std::lround(y * f));
    return QRect(left, top, static_cast<int>(std::lround((x + w) * f)) - left,
                 static_cast<int>(std::lround((y + h) * f)) - top);
}
