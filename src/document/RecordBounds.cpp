/*
 * Forces the numbers of one object record into fixed limits, in place, so that later arithmetic on
 * them starts from bounded values. BoundRecordFields walks the record and passes its edges, text
 * block and arc ends to helpers, which share the same few clamps. Numbers already within their
 * limits are left unchanged.
 */
#include "document/RecordBounds.h"

#include "document/DocumentData.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTurn = 6.283185307179586;

void Coord(int32_t& v)
{
    v = std::clamp(v, -kRecordCoordLimit, kRecordCoordLimit);
}

void LineWidth(int32_t& v)
{
    // Widths are cut at 0 below, unlike coordinates, whose limit is the same on both sides of
    // zero.
    v = std::clamp(v, 0, kRecordLineWidthLimit);
}

// Finite, and within one turn either way: the same direction as before for any stored
// angle the editor can make (it keeps them within a turn), none for NaN or infinity.
void Angle(double& a)
{
    // Finiteness is tested first, because NaN fails both comparisons and fmod of infinity gives
    // NaN. The remainder keeps its sign: 7.0 becomes about 0.717 and -7.0 about -0.717.
    if (!std::isfinite(a))
        a = 0.0;
    else if (a > kTurn || a < -kTurn)
        a = std::fmod(a, kTurn);
}

void BoundEdge(EdgeRecord& e)
{
    Coord(e.nDent);
    Coord(e.nPatternWidth);
    Coord(e.nPatternHeight);
    Coord(e.nPatternPosH);
    Coord(e.nPatternPosV);
    LineWidth(e.nPatternLineWidth);
}

void BoundArcEnd(ArcEnd& e)
{
    Coord(e.nLength);
    Coord(e.nWidth);
    LineWidth(e.nLineWidth);
}

void BoundText(ObjectRecord& r)
{
    for (int32_t& m : r.anMargin)
        Coord(m);
    Coord(r.nLineSpacing);
    r.nFontSize = std::clamp(r.nFontSize, 0, kRecordFontSizeLimit);
    Coord(r.rcText.left);
    Coord(r.rcText.top);
    Coord(r.rcText.right);
    Coord(r.rcText.bottom);
    LineWidth(r.nTextRectLineWidth);
    Coord(r.nTextRectRound);
    Angle(r.dTextAngle);
    Coord(r.nTextRectShadowDx);
    Coord(r.nTextRectShadowDy);
    Coord(r.nTextRectLight);
}

} // namespace

void BoundRecordFields(ObjectRecord& r)
{
    TerminateText(r);
    for (POINT& pt : r.aptEnd) {
        Coord(pt.x);
        Coord(pt.y);
    }
    Coord(r.nRoundRadius);
    Coord(r.xCenter);
    Coord(r.yCenter);
    Coord(r.nHalfWidth);
    Coord(r.nHalfHeight);
    Coord(r.nShadowDx);
    Coord(r.nShadowDy);
    r.nShadowSize = std::clamp(r.nShadowSize, 0, kRecordPercentLimit);
    LineWidth(r.nLineWidth);
    Angle(r.dAngle);
    Coord(r.nPatternWidth);
    Coord(r.nPatternInner);
    Coord(r.nPatternRound);
    Coord(r.nPatternStartOuter);
    Coord(r.nPatternHeight);
    Coord(r.nPatternDistance);
    LineWidth(r.nPatternLineWidth);
    for (EdgeRecord& e : r.aEdge)
        BoundEdge(e);
    // Each slot gets the one coordinate limit whatever the object kind, so a slot's own narrower
    // range is not enforced here.
    for (int32_t& p : r.anParam)
        Coord(p);
    BoundText(r);
    for (ArcEnd& e : r.aArcEnd)
        BoundArcEnd(e);
    Coord(r.nCutOutMarginH);
    Coord(r.nCutOutMarginV);
}
