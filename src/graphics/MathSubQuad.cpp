// Operations on a node's four-corner box (top-left, top-right, bottom-right, bottom-left)
// that the shape drawers and the ornaments share: mapping a plus object into it, moving
// it along its own edges, growing it about its axes, naming its corners again after a
// mirror, and the Bezier sample nearest a segment. Every distance goes through
// GetPointAtLength and every turn through RotatePoint, so their truncations are part of
// the result.
#include "graphics/MathSub.h"

#include "graphics/DrawingReach.h"
#include "platform/FloatToInt.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

constexpr double kQuarter = 1.57079632675;
constexpr double kThreeQuarters = 4.71238898025;

POINT Turn(const POINT& centre, const POINT& p, double angle)
{
    POINT out;
    CMathSub::RotatePoint(FALSE, centre.x, centre.y, p.x, p.y, angle, out);
    return out;
}

// A side of the quad as the corner it starts from and the corner it runs to.
struct Side {
    int from;
    int to;
};

// Moves two opposite sides of length `length` d pixels on in their own direction: each
// end first d beyond its old place, then each start d from its old place towards the new
// end.
void ShiftAlongSides(POINT q[4], Side first, Side second, int length, int d)
{
    q[first.to] = CMathSub::GetPointAtLength(length + d, q[first.from], q[first.to]);
    q[second.to] = CMathSub::GetPointAtLength(length + d, q[second.from], q[second.to]);
    q[first.from] = CMathSub::GetPointAtLength(d, q[first.from], q[first.to]);
    q[second.from] = CMathSub::GetPointAtLength(d, q[second.from], q[second.to]);
}

// Replaces the quad by the rectangle around the axis that joins the middles of its sides
// `first` and `second`, with half of `first` plus d on each side of it. The corners come
// from the axis's ends pushed out by half that width and turned about their side's
// middle: the from corners by turnFrom, the to corners by turnTo.
void WidenAcrossAxis(POINT c[4], Side first, Side second, int d, double turnFrom, double turnTo)
{
    const POINT firstMid = CMathSub::GetCenterPoint(c[first.from], c[first.to]);
    const POINT secondMid = CMathSub::GetCenterPoint(c[second.from], c[second.to]);
    const int half = CMathSub::GetLength(c[first.from], c[first.to]) / 2 + d;
    const int axis = CMathSub::GetLength(secondMid, firstMid);
    const POINT beyondFirst = CMathSub::GetPointAtLength(axis + half, secondMid, firstMid);
    const POINT beyondSecond = CMathSub::GetPointAtLength(axis + half, firstMid, secondMid);
    c[first.from] = Turn(firstMid, beyondFirst, turnFrom);
    c[first.to] = Turn(firstMid, beyondFirst, turnTo);
    c[second.to] = Turn(secondMid, beyondSecond, turnFrom);
    c[second.from] = Turn(secondMid, beyondSecond, turnTo);
}

} // namespace

void CMathSub::MapPointsToQuad(int nCount, const POINT aptQuad[4], const POINT* aptSrc, POINT* aptOut)
{
    const int count = std::min(nCount, 240); // a plus object holds at most 240 points
    if (count <= 0)
        return;
    const POINT& q0 = aptQuad[0];
    const POINT& q1 = aptQuad[1];
    const POINT& q2 = aptQuad[2];
    const POINT& q3 = aptQuad[3];
    POINT ref = aptSrc[0];
    int mapped = 0; // points since the last block end
    int i = 0;
    while (i < count) {
        if (i % 3 == 0 && mapped >= 3 && i + 2 < count && aptSrc[i] == ref && aptSrc[i + 1] == ref &&
            aptSrc[i + 2] == ref) {
            aptOut[i] = aptOut[0];
            aptOut[i + 1] = {aptOut[0].x + 1, aptOut[0].y + 1};
            aptOut[i + 2] = {aptOut[0].x + 2, aptOut[0].y + 2};
            if (i + 3 < count)
                ref = aptSrc[i + 3];
            mapped = 0;
            i += 3;
            continue;
        }
        const float fx = static_cast<float>((aptSrc[i].x / 10) / 100.0);
        const float fy = static_cast<float>((aptSrc[i].y / 10) / 100.0);
        // In double and taken to the drawing reach: a damaged plus object's points can lie
        // anywhere, far off the 0..999 grid.
        const auto along = [](int from, int to, double f) {
            return TruncToReach(from + static_cast<double>(TruncToInt(f * (static_cast<double>(to) - from))));
        };
        const int tx = along(q0.x, q1.x, fx);
        const int ty = along(q0.y, q1.y, fx);
        const int bx = along(q3.x, q2.x, fx);
        const int by = along(q3.y, q2.y, fx);
        aptOut[i] = {along(tx, bx, fy), along(ty, by, fy)};
        ++mapped;
        ++i;
    }
}

void CMathSub::OffsetQuadAlongEdges(POINT q[4], int a, int b)
{
    // Both side lengths are taken before anything moves.
    const int w = GetLength(q[0], q[1]);
    const int h = GetLength(q[0], q[3]);
    if (a > 0)
        ShiftAlongSides(q, {1, 0}, {2, 3}, w, a);
    else if (a < 0)
        ShiftAlongSides(q, {0, 1}, {3, 2}, w, -a);
    if (b > 0)
        ShiftAlongSides(q, {3, 0}, {2, 1}, h, b);
    else if (b < 0)
        ShiftAlongSides(q, {0, 3}, {1, 2}, h, -b);
}

void CMathSub::MirrorQuad(POINT q[4], BOOL bFlipH, BOOL bFlipV)
{
    if (bFlipH) {
        std::swap(q[0], q[1]);
        std::swap(q[2], q[3]);
    }
    if (bFlipV) {
        std::swap(q[0], q[3]);
        std::swap(q[1], q[2]);
    }
}

void CMathSub::InflateQuad(POINT c[4], int a, int b)
{
    a = std::min(a, 99);
    b = std::min(b, 99);
    if (a != 0)
        WidenAcrossAxis(c, {0, 1}, {3, 2}, a, kThreeQuarters, kQuarter);
    if (b != 0)
        WidenAcrossAxis(c, {0, 3}, {1, 2}, b, kQuarter, kThreeQuarters);
}

int CMathSub::FindBezierPointNearSegment(POINT& out, const POINT& p0, const POINT& p1, const POINT& p2,
                                         const POINT& p3, const POINT& a, const POINT& b)
{
    int best = std::numeric_limits<int>::max();
    int bestK = 0;
    // The control-point differences, once, in single precision.
    const float d01x = static_cast<float>(p1.x - p0.x), d01y = static_cast<float>(p1.y - p0.y);
    const float d12x = static_cast<float>(p2.x - p1.x), d12y = static_cast<float>(p2.y - p1.y);
    const float d23x = static_cast<float>(p3.x - p2.x), d23y = static_cast<float>(p3.y - p2.y);
    for (int k = 0; k < 100; ++k) {
        const float step = static_cast<float>(k * 0.01);
        const float t = static_cast<float>((step * 100) / 100);
        const POINT e1{p0.x + TruncToInt(t * d01x), p0.y + TruncToInt(t * d01y)};
        const POINT e2{p1.x + TruncToInt(t * d12x), p1.y + TruncToInt(t * d12y)};
        const POINT e3{p2.x + TruncToInt(t * d23x), p2.y + TruncToInt(t * d23y)};
        const POINT f1{e1.x + TruncToInt(t * static_cast<float>(e2.x - e1.x)),
                       e1.y + TruncToInt(t * static_cast<float>(e2.y - e1.y))};
        const POINT f2{e2.x + TruncToInt(t * static_cast<float>(e3.x - e2.x)),
                       e2.y + TruncToInt(t * static_cast<float>(e3.y - e2.y))};
        const POINT f{f1.x + TruncToInt(t * static_cast<float>(f2.x - f1.x)),
                      f1.y + TruncToInt(t * static_cast<float>(f2.y - f1.y))};
        POINT foot;
        if (!GetFootOnSegment(foot, f, a, b))
            continue;
        const int d = GetLength(f, foot);
        if (d < best) {
            best = d;
            out = f;
            bestK = k;
        }
    }
    return bestK;
}
