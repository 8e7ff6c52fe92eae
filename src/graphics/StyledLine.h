// The one stroke primitive every outline goes through: node outlines, sides, arcs, end
// decorations, patterns, text rectangles, handles and previews. A figure (segment, arc,
// ellipse, polygon or Bezier path) is filled and stroked in one of the 40 line styles;
// multi-line, faded, rainbow, band and random styles stroke the same figure several
// times with narrower pens centred on the same path.
//
// Drawing is aliased: key colours and exact pixels depend on it. Widths are canvas
// pixels; the document's zoom (Doc().m_docHeader.fZoom) is applied here, once.
#pragma once

#include "platform/WinTypes.h"

class QPainter;

// Figure codes and the points each one uses.
constexpr int FIGURE_ARC = 0;      // centre point 0, arc from point 2 to point 1 (3 points)
constexpr int FIGURE_SEGMENT = 1;  // point 0 to point 1, never filled
constexpr int FIGURE_ELLIPSE = 2;  // inscribed in the box from point 0 to point 1
constexpr int FIGURE_QUAD = -2;    // closed polygon of 4 points
constexpr int FIGURE_BEZIER25 = -1; // Bezier path of 25 points
constexpr int FIGURE_BEZIER13 = -3; // Bezier path of 13 points
// n > 2: closed polygon of n points; n < -3: Bezier path of -n points.

// Dash styles of one pass.
constexpr int DASH_SOLID = 0;
constexpr int DASH_DASH = 1;
constexpr int DASH_DOT = 2;
constexpr int DASH_DASHDOT = 3;
constexpr int DASH_DASHDOTDOT = 4;

// Strokes and fills the figure. crFill -1 means no fill, crLine -1 no visible outline.
// nRadius and bDirection matter for FIGURE_ARC only: the arc runs counterclockwise from
// point 2 to point 1; with bDirection non-zero points 1 and 2 of apt are exchanged first,
// and the caller's array keeps the exchange.
void DrawStyledLine(QPainter* pDC, int nFigure, POINT* apt, COLORREF crFill, COLORREF crLine,
                    int nLineStyle, int nLineCap, int nLineJoin, int nLineWidth, int nRadius,
                    BOOL bDirection);

// One stroke of the figure with a pen of nPenWidth device pixels: the fill (or none for
// -1), then the outline in crLine (none for -1) with the dash style, cap and join.
// rcArc is the arc's box for FIGURE_ARC. The painter's pen, brush and render hints are
// as before afterwards.
void DrawFigurePass(int nPenWidth, QPainter* pDC, const POINT* apt, int nFigure, COLORREF crFill,
                    COLORREF crLine, int nDashStyle, int nLineCap, int nLineJoin, const RECT& rcArc);
