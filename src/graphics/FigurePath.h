// Turning point lists into the toolkit's paths and colours, the way the fills and the
// ornaments hand figures to the painter: a Bezier list of 3k + 1 points as one figure,
// a polygon closed back to its first point, colours from COLORREF values.
#pragma once

#include "platform/WinTypes.h"

#include <QColor>
#include <QPainterPath>

// The curve through apt[0] and the following whole triples of control points; points
// left over after the last whole triple are not used. Filled by the alternate rule.
QPainterPath BezierFigure(const POINT* apt, int n);

// The polygon of the n points, closed. Filled by the alternate rule unless bWinding.
QPainterPath PolygonFigure(const POINT* apt, int n, bool bWinding = false);

