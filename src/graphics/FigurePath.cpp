/*
 * Builds painter paths from integer point lists; an empty list gives an empty path that still
 * carries its fill rule.
 */
#include "graphics/FigurePath.h"

QPainterPath BezierFigure(const POINT* apt, int n)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    if (n < 1)
        return path;
    path.moveTo(apt[0].x, apt[0].y);
    // With n = 5 one curve uses points 1 to 3, and point 4 is left out.
    for (int i = 1; i + 2 < n; i += 3)
        path.cubicTo(apt[i].x, apt[i].y, apt[i + 1].x, apt[i + 1].y, apt[i + 2].x, apt[i + 2].y);
    return path;
}

QPainterPath PolygonFigure(const POINT* apt, int n, bool bWinding)
{
    QPainterPath path;
    path.setFillRule(bWinding ? Qt::WindingFill : Qt::OddEvenFill);
    if (n < 1)
        return path;
    path.moveTo(apt[0].x, apt[0].y);
    for (int i = 1; i < n; ++i)
        path.lineTo(apt[i].x, apt[i].y);
    path.closeSubpath();
    return path;
}

