#include "graphics/CornerPattern.h"

#include "document/DocTables.h"
#include "graphics/DrawingReach.h"
#include "graphics/FigurePath.h"
#include "graphics/FillPainter.h"
#include "graphics/MathSub.h"
#include "graphics/PlusBlockPainter.h"
#include "graphics/ShapeMath.h"
#include "graphics/StyledLine.h"
#include "graphics/Zoom.h"
#include "platform/FloatToInt.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace {

constexpr double kQuarter = 1.57079632675;      // q
constexpr double kThreeQuarters = 4.71238898025; // Q
constexpr double kFullTurn = 6.283185307;

// Where the hooks placed while HooksMeasured lives add their bounds; null while drawing.
QRect* s_pHookBounds = nullptr;

// The bound of the pixels a band through the points touches: a Bezier path stays within
// its points' hull; its line of `width` canvas pixels with a miter join reaches out as far
// again as the pen is wide (the painter's limit), and a few pixels go to the rounding.
QRect BandBound(const POINT* apt, int n, int width)
{
    QRect bound;
    for (int k = 0; k < n; ++k)
        bound |= QRect(apt[k].x, apt[k].y, 1, 1);
    const double zoom = std::max(1.0, static_cast<double>(Doc().m_docHeader.fZoom));
    const int pen = width > 0 ? ClampToReach(static_cast<int64_t>(std::ceil(1.5 * width * zoom))) : 0;
    const int grow = pen + 4;
    return bound.adjusted(-grow, -grow, grow, grow);
}

// The point d beyond Y on the line from X through Y.
POINT Beyond(const POINT& x, const POINT& y, int d)
{
    return CMathSub::GetPointAtLength(CMathSub::GetLength(x, y) + d, x, y);
}

POINT Turn(const POINT& centre, const POINT& p, double angle)
{
    return CMathSub::RotatePoint(FALSE, centre, p, angle);
}

// The point 100 pixels from V towards N (V itself when they coincide), the ratio kept in
// single precision.
POINT Towards100(const POINT& v, const POINT& n)
{
    const int len = CMathSub::GetLength(v, n);
    if (len == 0)
        return v;
    const float f = 100.0f / static_cast<float>(len);
    return {v.x + TruncToInt(static_cast<double>(n.x - v.x) * static_cast<double>(f)),
            v.y + TruncToInt(static_cast<double>(n.y - v.y) * static_cast<double>(f))};
}

// TRUE when plus object kind - 1 of the library exists (kind counts from 1).
bool PlusExists(int nKind)
{
    const int count = std::min(Doc().m_docHeader.nPlusObjectCount, MAX_PLUS_OBJECTS);
    return nKind >= 1 && nKind <= count;
}

} // namespace

void CornerPattern::DrawCornerPattern(QPainter* pDC, int nIndex, BOOL bConvex, POINT ptRef, POINT V, POINT N,
                                      POINT R)
{
    const ObjectRecord& rec = Doc().m_pObjects[nIndex];
    if ((rec.nPatternApply == 1 && !bConvex) || (rec.nPatternApply == 2 && bConvex))
        return;
    const int kind = rec.nPatternKind;
    if (kind != 0) {
        if (PlusExists(kind))
            DrawPlusObjectPattern(pDC, nIndex, kind - 1, rec.nPatternWidth, rec.nPatternHeight, rec.nPatternInner,
                                  rec.nPatternLineWidth, bConvex, ptRef, N, R);
        return;
    }

    // The hook's sizes are percentages of the box's diagonal.
    const ObjectWork& work = Doc().m_pObjectWork[nIndex];
    const int d = CMathSub::GetLength(work.ptBox[0], work.ptBox[2]);
    const int unit = d / 10;
    const int outer = ShapeMath::MulDiv(unit, rec.nPatternWidth, 100);
    const int inner = ShapeMath::MulDiv(unit, rec.nPatternInner, 100);
    const int startOuter = ShapeMath::MulDiv(unit, rec.nPatternStartOuter, 100);
    const int startInner = ShapeMath::MulDiv(unit, rec.nPatternHeight, 100);
    const int startDistance = ClampToReach(int64_t{d / 2} * (int64_t{rec.nPatternDistance} + 1) / 100);
    const int round = ShapeMath::MulDiv(d / 4, rec.nPatternRound, 100);
    const int s = ((rec.bFlipH != 0) == (rec.bFlipV != 0)) ? 1 : 0;
    const POINT p1 = CMathSub::GetPointAtLength(startDistance, V, N);
    const POINT p2 = CMathSub::GetPointAtLength(startDistance, V, R);
    if (bConvex)
        DrawHookPattern(pDC, nIndex, outer, startOuter, inner, startInner, round, rec.nPatternLineWidth, s, V, N, R,
                        p1, p2);
    else
        DrawHookPattern(pDC, nIndex, inner, startInner, outer, startOuter, round, rec.nPatternLineWidth, s, V, N, R,
                        p1, p2);
}

void CornerPattern::DrawHookPattern(QPainter* pDC, int nIndex, int a, int b, int c, int g, int nRound,
                                    int nLineWidth, int s, POINT V, POINT N, POINT R, POINT P1, POINT P2)
{
    const ObjectRecord& rec = Doc().m_pObjects[nIndex];
    const double alpha = s ? kQuarter : kThreeQuarters;
    const double beta = s ? kThreeQuarters : kQuarter;

    // The outer line: at the corner a away from both edges, at the ends b.
    const POINT q1 = Turn(V, Beyond(N, V, a), alpha);
    const POINT q2 = Turn(V, Beyond(R, V, a), beta);
    const POINT s1 = Turn(P1, Beyond(V, P1, b), beta);
    const POINT s2 = Turn(P2, Beyond(V, P2, b), alpha);
    // The inner line: c at the corner, g at the ends.
    const POINT q3 = Turn(V, Beyond(N, V, c), beta);
    const POINT q4 = Turn(V, Beyond(R, V, c), alpha);
    const POINT k = CMathSub::GetVerticalPoint(g, s, V, P1);
    const POINT l = CMathSub::GetVerticalPoint(g, !s, V, P2);

    POINT x1, x2;
    if (!CMathSub::GetCrossPoint(x1, TRUE, s1, q1, s2, q2) || !CMathSub::GetCrossPoint(x2, TRUE, k, q3, l, q4))
        return;
    const POINT pa = CMathSub::GetPointAtLength(nRound, x1, s2);
    const POINT pb = CMathSub::GetPointAtLength(nRound, x1, s1);
    const POINT pc = CMathSub::GetPointAtLength(nRound, x2, k);
    const POINT pe = CMathSub::GetPointAtLength(nRound, x2, l);

    // Rounded outer corner, straight end at P1, rounded inner corner, straight end at P2.
    std::array<POINT, 25> band = {pa, x1, x1, pb, pb, s1, s1, s1, k, k, k, pc, pc,
                                  x2, x2, pe, pe, l,  l,  l,  s2, s2, s2, pa, pa};
    if (s_pHookBounds) {
        *s_pHookBounds |= BandBound(band.data(), 25, nLineWidth);
        return;
    }

    RECT rc;
    CMathSub::GetBoundRect(rc, band.data(), 25);
    const POINT corners[4] = {{rc.left, rc.top}, {rc.right, rc.top}, {rc.right, rc.bottom}, {rc.left, rc.bottom}};
    QBrush brush;
    if (m_fills.CreateFillBrush(pDC, nIndex, corners, brush, FALSE)) {
        pDC->save();
        pDC->setRenderHint(QPainter::Antialiasing, false);
        pDC->setPen(Qt::NoPen);
        pDC->setBrush(brush);
        pDC->drawPath(BezierFigure(band.data(), 25));
        pDC->restore();
    }
    if (nLineWidth > 0)
        DrawStyledLine(pDC, -25, band.data(), CLR_NONE_VALUE, PlusBlockPainter::FrameColour(rec.fillPattern.crFill),
                       LINE_SOLID, rec.nLineCap, rec.nLineJoin, nLineWidth, 0, 0);
}

CornerPattern::HooksMeasured::HooksMeasured(QRect& bound) : m_pOuter(s_pHookBounds)
{
    s_pHookBounds = &bound;
}

CornerPattern::HooksMeasured::~HooksMeasured()
{
    s_pHookBounds = m_pOuter;
}

void CornerPattern::DrawPlusObjectPattern(QPainter* pDC, int nIndex, int nPlus, int nWidth, int nHeight,
                                          int nPosition, int nLineWidth, BOOL bConvex, POINT V, POINT N, POINT R)
{
    const ObjectRecord& rec = Doc().m_pObjects[nIndex];
    const float zoom = Doc().m_docHeader.fZoom;
    // Sizes of a damaged record summed in 64 bits before they are zoomed.
    const auto zoomed = [zoom](int64_t v) { return ZoomedValue(SaturateToInt(v), zoom); };
    const int hw = zoomed(int64_t{nWidth} + 10), hh = zoomed(int64_t{nHeight} + 10);
    const int fullW = zoomed(2 * int64_t{nWidth} + 20), fullH = zoomed(2 * int64_t{nHeight} + 20);
    const int refLine = rec.nPatternRound;

    POINT quad[4];
    if (refLine == 1 || refLine == 2) {
        if (refLine == 1) {
            quad[0] = {V.x - hw, V.y - hh};
            quad[1] = {V.x + hw, V.y - hh};
            quad[2] = {V.x + hw, V.y + hh};
            quad[3] = {V.x - hw, V.y + hh};
        } else { // the plus object lies on its side
            quad[0] = {V.x - hw, V.y + hh};
            quad[1] = {V.x - hw, V.y - hh};
            quad[2] = {V.x + hw, V.y - hh};
            quad[3] = {V.x + hw, V.y + hh};
        }
        for (POINT& p : quad)
            p = Turn(V, p, kFullTurn - rec.dAngle);
    } else {
        // Along the bisector of the corner, standing outwards.
        const POINT n1 = Towards100(V, N), n2 = Towards100(V, R);
        const POINT m = CMathSub::GetCenterPoint(n1, n2);
        const POINT mid = CMathSub::GetPointAtLength(fullH / 2, V, m);
        const int j = CMathSub::GetLength(m, mid);
        const POINT e1 = Turn(n1, Beyond(n2, n1, j), kThreeQuarters);
        const POINT e2 = Turn(n2, Beyond(n1, n2, j), kQuarter);
        quad[2] = CMathSub::GetPointAtLength(fullW / 2, mid, e1);
        quad[3] = CMathSub::GetPointAtLength(fullW / 2, mid, e2);
        quad[0] = Turn(quad[3], Beyond(e1, quad[3], fullH), kQuarter);
        quad[1] = Turn(quad[2], Beyond(e2, quad[2], fullH), kThreeQuarters);
    }

    bool flip = !bConvex && refLine != 1 && refLine != 2;
    if (rec.nPatternStartOuter == 1)
        flip = !flip;
    CMathSub::MirrorQuad(quad, FALSE, flip ? TRUE : FALSE);
    CMathSub::OffsetQuadAlongEdges(quad, 0, nPosition);

    const PlusObject& plus = Doc().m_pPlusObjects[nPlus];
    const int count = std::clamp(plus.nPoints, 0, MAX_PLUS_POINTS);
    std::array<POINT, MAX_PLUS_POINTS> mapped{};
    CMathSub::MapPointsToQuad(count, quad, plus.ptPoints, mapped.data());
    const FillSpec& fill = rec.fillPattern;
    m_blocks.DrawPlusObjectBlocks(pDC, nPlus, nIndex, fill.nFillKind, nLineWidth, fill.nGradePattern, fill.crGrade,
                                  fill.crFill, count, mapped.data());
}
