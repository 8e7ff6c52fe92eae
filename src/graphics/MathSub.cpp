/*
 * Does plane geometry on integer points, hit tests and byte-wise walks over Shift-JIS text without
 * keeping any state between calls. Integer coordinates are widened to double (or 64-bit) before
 * they are subtracted, the work is done there, and the result is truncated back to an integer at
 * the end. The point functions share one interpolation step, MoveBy, while the projections and
 * line hit tests rest on the cosine rule over squared distances. Larger operations chain the small
 * ones, so a change in how one of those truncates shifts feet, perpendiculars and curve points
 * alike.
 */
#include "graphics/MathSub.h"

#include "graphics/DrawingReach.h"
#include "graphics/TextExtent.h"
#include "platform/FloatToInt.h"
#include "platform/Sjis.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

// Squared distance from the integer differences, in double (no int overflow).
double SquaredDistance(int ax, int ay, int bx, int by)
{
    const double dx = static_cast<double>(bx) - static_cast<double>(ax);
    const double dy = static_cast<double>(by) - static_cast<double>(ay);
    return dx * dx + dy * dy;
}

double ExactLength(int ax, int ay, int bx, int by)
{
    return std::sqrt(SquaredDistance(ax, ay, bx, by));
}

// Difference b - a as a double (coordinates may span more than the int range).
double Diff(int a, int b)
{
    return static_cast<double>(b) - static_cast<double>(a);
}

// a + trunc(delta * ratio) with the ratio already rounded to float and the product in
// double.
int32_t MoveBy(int a, int b, float ratio)
{
    // The offset is truncated before a is added, so the result always errs towards a, whichever
    // way b lies. From 10 to 3 at ratio 0.5 the offset -3.5 becomes -3 and gives 7; truncating the
    // sum 6.5 would give 6.
    return TruncToReach(static_cast<double>(a) + TruncToInt(Diff(a, b) * static_cast<double>(ratio)));
}

// Distance of P from the line AB by the cosine rule, as the hit tests measure it. A
// degenerate AB gives the distance from A. Rounding can leave the square a hair below
// zero for a point on the line; that point is on the line, not at NaN.
double DistanceFromLine(int px, int py, int ax, int ay, int bx, int by)
{
    const double ab2 = SquaredDistance(ax, ay, bx, by);
    const double pa2 = SquaredDistance(px, py, ax, ay);
    const double pb2 = SquaredDistance(px, py, bx, by);
    if (ab2 == 0.0)
        return std::sqrt(pa2);
    const double ab = std::sqrt(ab2);
    // The fraction is the projection of P measured from A, so fromB is what remains up to B. For P
    // (3, 4), A (0, 0), B (10, 0): (100 + 25 - 65) / 20 = 3, fromB = 7, and 65 - 49 = 16 gives the
    // distance 4.
    const double fromB = ab - (ab2 + pa2 - pb2) / (2.0 * ab);
    const double h2 = pb2 - fromB * fromB;
    return h2 > 0.0 ? std::sqrt(h2) : 0.0;
}

// Projection length k of P on AB, measured from A (cosine rule), before truncation.
double ProjectionLength(int px, int py, int ax, int ay, int bx, int by)
{
    const double ab2 = SquaredDistance(ax, ay, bx, by);
    const double pa2 = SquaredDistance(px, py, ax, ay);
    const double pb2 = SquaredDistance(px, py, bx, by);
    // A and B must differ: equal points make this 0 / 0. Both callers return before reaching it in
    // that case.
    return (ab2 + pa2 - pb2) / (2.0 * std::sqrt(ab2));
}

// Byte position just past the character index characters from the start (the end of
// the text when it has fewer).
int SkipChars(const QByteArray& text, int index)
{
    const int length = static_cast<int>(text.size());
    int pos = 0;
    for (int i = 0; i < index && pos < length; ++i)
        pos += Sjis::CharLength(text.constData(), length, pos);
    return pos;
}

// First occurrence of needle at a character boundary at or after byte pos; -1 if none.
int FindAtCharBoundary(const QByteArray& text, int pos, const QByteArray& needle)
{
    const int length = static_cast<int>(text.size());
    const int n = static_cast<int>(needle.size());
    // An empty needle would match at every position. Reporting none makes GetSubString treat the
    // whole text as its first field.
    if (n == 0)
        return -1;
    while (pos + n <= length) {
        if (text.mid(pos, n) == needle)
            return pos;
        // Steps by whole characters, because the second byte of a two-byte character can have the
        // same value as an ASCII needle.
        pos += Sjis::CharLength(text.constData(), length, pos);
    }
    return -1;
}

} // namespace

// ---- Distances and points on a line -------------------------------------------------

int CMathSub::GetLength(int ax, int ay, int bx, int by)
{
    return TruncToReach(ExactLength(ax, ay, bx, by));
}

POINT CMathSub::GetCenterPoint(int ax, int ay, int bx, int by)
{
    const auto mid = [](int a, int b) {
        // In 64 bits, since the difference of two far-apart ints does not fit an int.
        const int64_t lo = std::min(a, b);
        const int64_t hi = std::max(a, b);
        return static_cast<int32_t>(lo + (hi - lo) / 2);
    };
    return {mid(ax, bx), mid(ay, by)};
}

POINT CMathSub::GetPointAtLength(int d, int ax, int ay, int bx, int by)
{
    // Equal points must leave here, as the length would be 0 and the ratio a division by it.
    // Distinct integer points are at least 1 apart, so their truncated length is not 0.
    if (d == 0 || (ax == bx && ay == by))
        return {ax, ay};
    return GetPointAtKnownLength(d, GetLength(bx, by, ax, ay), ax, ay, bx, by);
}

POINT CMathSub::GetPointAtKnownLength(int d, int length, int ax, int ay, int bx, int by)
{
    // Dividing by the truncated length makes d == length land exactly on B. From (0, 0) to (10,
    // 10) the length is 14, so d = 7 gives (5, 5) and d = 14 gives (10, 10).
    const float f = static_cast<float>(d) / static_cast<float>(length);
    return {MoveBy(ax, bx, f), MoveBy(ay, by, f)};
}

POINT CMathSub::GetRatioPoint(int ax, int ay, int bx, int by, float percent)
{
    const float f = percent / 100.0f;
    return {MoveBy(ax, bx, f), MoveBy(ay, by, f)};
}

POINT CMathSub::ScalePoint(int ax, int ay, int bx, int by, float factor)
{
    // The arguments are swapped so that the move starts at B: factor 0 gives B, 1 gives A, and a
    // negative factor the far side of B.
    return {MoveBy(bx, ax, factor), MoveBy(by, ay, factor)};
}

POINT CMathSub::GetBezierPoint(float percent, const POINT& p0, const POINT& p1, const POINT& p2, const POINT& p3)
{
    const float t = percent / 100.0f;
    const auto lerp = [t](const POINT& a, const POINT& b) {
        return POINT{MoveBy(a.x, b.x, t), MoveBy(a.y, b.y, t)};
    };
    // Each level works on the already truncated points of the one before, so the losses add up.
    // With x at 0, 1, 2, 3 and 50 percent the steps give 0, 1, 2, then 0, 1, then 0, where the
    // exact curve is at 1.5. A closed polynomial would give other pixels.
    const POINT q01 = lerp(p0, p1);
    const POINT q12 = lerp(p1, p2);
    const POINT q23 = lerp(p2, p3);
    const POINT r0 = lerp(q01, q12);
    const POINT r1 = lerp(q12, q23);
    return lerp(r0, r1);
}

float CMathSub::GetLengthRatio(int ax, int ay, int bx, int by, int cx, int cy)
{
    const float ab = static_cast<float>(ExactLength(ax, ay, bx, by));
    const float ac = static_cast<float>(ExactLength(ax, ay, cx, cy));
    // A zero-length AB has no ratio; 0 keeps callers' products finite.
    if (ab == 0.0f)
        return 0.0f;
    return ac / ab;
}

void CMathSub::GetXYLength(int& cx, int& cy, int ax, int ay, int bx, int by, double angle)
{
    const double r = ExactLength(ax, ay, bx, by);
    cx = TruncToReach(std::fabs(r * std::cos(angle)));
    cy = TruncToReach(std::fabs(r * std::sin(angle)));
}

WORD CMathSub::GetRatioOnLine(int ax, int ay, int bx, int by, int px, int py)
{
    const auto length = [](int x0, int y0, int x1, int y1) {
        const float dx = static_cast<float>(x1) - static_cast<float>(x0);
        const float dy = static_cast<float>(y1) - static_cast<float>(y0);
        return std::sqrt(dx * dx + dy * dy); // float overload: single precision
    };
    const float a = length(px, py, ax, ay);
    const float c = length(ax, ay, bx, by);
    const float b = length(px, py, bx, by);
    if (c == 0.0f)
        return 0;
    // The detour grows by two pixels for each pixel P lies past an end, so on the line itself up
    // to 10 pixels beyond are accepted. With AB 100 long and P 10 past B, 110 + 10 - 100 = 20
    // still passes and the result is 110, so callers can get more than 100.
    if (b + a - c > 20.0f)
        return 0;
    return static_cast<WORD>(TruncToInt(a / c * 100.0f));
}

// ---- Projections, perpendiculars, intersections ------------------------------------

POINT CMathSub::GetPerpendicularFoot(int px, int py, int ax, int ay, int bx, int by)
{
    if (ax == bx && ay == by)
        return {ax, ay};
    const int k = TruncToReach(ProjectionLength(px, py, ax, ay, bx, by));
    return GetPointAtLength(k, ax, ay, bx, by);
}

BOOL CMathSub::GetFootOnSegment(POINT& out, int px, int py, int ax, int ay, int bx, int by)
{
    // A zero-length segment succeeds for any P, however far away it is.
    if (ax == bx && ay == by) {
        out = {ax, ay};
        return TRUE;
    }
    const int k = TruncToReach(ProjectionLength(px, py, ax, ay, bx, by));
    // k is already truncated towards zero, so a foot less than one pixel before A counts as lying
    // at A.
    if (k < 0 || k > ExactLength(ax, ay, bx, by))
        return FALSE;
    out = GetPointAtLength(k, ax, ay, bx, by);
    return TRUE;
}

POINT CMathSub::GetVerticalPoint(int d, BOOL bFlag, int ax, int ay, int bx, int by)
{
    // Going d past B first gives a point at the right distance from B, which then only needs
    // turning. With A (0, 0), B (10, 0) and d = 5, q is (15, 0), and the turn gives (10, 5) with
    // bFlag set or (10, -5) without. When A equals B the result is B.
    const POINT q = GetPointAtLength(GetLength(ax, ay, bx, by) + d, ax, ay, bx, by);
    POINT out;
    RotatePoint(FALSE, bx, by, q.x, q.y, bFlag ? 1.57079632675 : 4.71238898025, out);
    return out;
}

BOOL CMathSub::GetCrossPoint(POINT& out, BOOL bInfinite, int ax, int ay, int bx, int by,
                             int cx, int cy, int ex, int ey)
{
    const double dx1 = Diff(ax, bx);
    const double dy1 = Diff(ay, by);
    const double dx2 = Diff(cx, ex);
    const double dy2 = Diff(cy, ey);
    const double den = dy1 * dx2 - dx1 * dy2;
    // Zero also for two lines that coincide, so these report no crossing although they share
    // points.
    if (den == 0.0)
        return FALSE;
    const double acx = Diff(ax, cx);
    const double acy = Diff(ay, cy);
    // t is the position of the crossing along AB and s along CD, each 0 to 1 within its segment.
    // For A (0, 0), B (10, 0) and a second line from (4, -5) to (4, 5), den is -100, t = 0.4, s =
    // 0.5, and the crossing is (4, 0).
    const double t = (dx2 * acy - dy2 * acx) / den;
    const double s = (dx1 * acy - dy1 * acx) / den;
    if (!bInfinite && !(t >= 0.0 && t <= 1.0 && s >= 0.0 && s <= 1.0))
        return FALSE;
    out = {TruncToReach(ax + dx1 * t), TruncToReach(ay + dy1 * t)};
    return TRUE;
}

double CMathSub::GetAngle(int ax, int ay, int bx, int by, int cx, int cy)
{
    // The difference can jump by a full turn where atan2 wraps: directions of 170 and -170 degrees
    // give -340 rather than 20. Callers that compare angles must allow for that.
    return std::atan2(Diff(ay, cy), Diff(ax, cx)) - std::atan2(Diff(ay, by), Diff(ax, bx));
}

double CMathSub::RadianToDegree(double x)
{
    return x * 180.0 / (4.0 * std::atan(1.0));
}

// ---- Rotation -------------------------------------------------------------------------

void CMathSub::RotatePoint(BOOL bLeftHalf, int cx, int cy, int px, int py, double angle, POINT& out)
{
    // Leaves early because the way through atan2, cos and sin, followed by truncation, could pull
    // an unturned point one pixel towards the centre.
    if (angle == 0.0 || angle == 6.283185307) {
        out = {px, py};
        return;
    }
    const double dx = Diff(cx, px);
    const double dy = Diff(cy, py);
    double a = std::atan2(dy, dx);
    if (bLeftHalf && dx < 0.0)
        a += 3.1415926535;
    const double r = std::sqrt(dx * dx + dy * dy);
    // Only the offset from the centre is truncated, so it shrinks towards the centre equally on
    // all sides.
    out = {TruncToReach(static_cast<double>(cx) + TruncToInt(r * std::cos(a + angle))),
           TruncToReach(static_cast<double>(cy) + TruncToInt(r * std::sin(a + angle)))};
}

SIZE CMathSub::GetRotateSize(int w, int h, double angle)
{
    // The absolute value is taken per term, so the size is the same whichever quadrant the angle
    // falls in. A quarter turn of 100 x 50 gives 50 x 100.
    const double s = std::sin(angle);
    const double c = std::cos(angle);
    return {TruncToReach(std::fabs(h * s) + std::fabs(w * c) + 0.5),
            TruncToReach(std::fabs(w * s) + std::fabs(h * c) + 0.5)};
}

CMathSub::TurnedBound CMathSub::TurnRectCorners(POINT apt[4], double angle)
{
    const double s = std::sin(angle);
    const double c = std::cos(angle);
    // Starting from 0 takes the first corner into the bound without reading it. The other three
    // must therefore be given relative to that corner.
    double minX = 0.0, maxX = 0.0, minY = 0.0, maxY = 0.0;
    for (int i = 1; i < 4; ++i) {
        const double x = apt[i].x;
        const double y = apt[i].y;
        const double xr = x * c + y * s;
        const double yr = y * c - x * s;
        apt[i] = {TruncToReach(xr), TruncToReach(yr)};
        // The extremes come from the unrounded corners; using the truncated ones could make the
        // box too small.
        minX = std::min(minX, xr);
        maxX = std::max(maxX, xr);
        minY = std::min(minY, yr);
        maxY = std::max(maxY, yr);
    }
    // For a 10 x 20 box and a quarter turn the corners become (0, -10), (20, -10) and (20, 0),
    // which gives the offset (0, 10), the width 21 and the height 11.
    return {{TruncToReach(-minX), TruncToReach(-minY)},
            TruncToReach(maxX - minX + 1.5),
            TruncToReach(maxY - minY + 1.5),
            minX,
            minY};
}

BOOL CMathSub::RotateRectBound(POINT apt[4], double angle, POINT& offset, int& width, int& height)
{
    const TurnedBound bound = TurnRectCorners(apt, angle);
    offset = bound.offset;
    width = bound.width;
    height = bound.height;
    return TRUE;
}

// ---- Point lists and rectangles -----------------------------------------------------

void CMathSub::GetBoundRect(RECT& out, const POINT* apt, int n)
{
    // Starts inside out so that the first point sets all four sides. A caller that may pass no
    // points must check for that before computing right - left, which would overflow.
    out = {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(),
           std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min()};
    for (int i = 0; i < n; ++i) {
        out.left = std::min(out.left, apt[i].x);
        out.top = std::min(out.top, apt[i].y);
        out.right = std::max(out.right, apt[i].x);
        out.bottom = std::max(out.bottom, apt[i].y);
    }
}

void CMathSub::SetRectPoints(int mode, POINT* apt, int left, int top, int right, int bottom)
{
    // The caller's array must have room for 4, 5 or 8 points according to mode, as nothing here
    // checks it.
    apt[0] = {left, top};
    apt[1] = {right, top};
    apt[2] = {right, bottom};
    apt[3] = {left, bottom};
    if (mode == 4)
        return;
    if (mode == 5) {
        apt[4] = apt[0];
        return;
    }
    apt[4] = GetCenterPoint(apt[0], apt[1]);
    apt[5] = GetCenterPoint(apt[1], apt[2]);
    apt[6] = GetCenterPoint(apt[2], apt[3]);
    apt[7] = GetCenterPoint(apt[3], apt[0]);
}

void CMathSub::SetGradationPoints(POINT apt[17], int left, int top, int right, int bottom)
{
    // Halves and quarters are taken from left and top and truncate towards zero, so a rectangle
    // given right to left can differ from GetCenterPoint: from 6 to 3, w / 2 is -1 and gives 5,
    // not 4.
    const int w = right - left;
    const int h = bottom - top;
    apt[0] = {left, top};
    apt[1] = {right, top};
    apt[2] = {right, bottom};
    apt[3] = {left, bottom};
    apt[4] = {left + w / 2, top};
    apt[5] = {right, top + h / 2};
    apt[6] = {left + w / 2, bottom};
    apt[7] = {left, top + h / 2};
    apt[8] = {left + w / 2, top + h / 2};
    apt[9] = {left + w / 4, top};
    // Multiplied before dividing to lose less: a width of 10 gives 30 / 4 = 7, while 10 / 4 * 3
    // would give 6.
    apt[10] = {left + (w * 3) / 4, top};
    apt[11] = {right, top + h / 4};
    apt[12] = {right, top + (h * 3) / 4};
    apt[13] = {left + (w * 3) / 4, bottom};
    apt[14] = {left + w / 4, bottom};
    apt[15] = {left, top + (h * 3) / 4};
    apt[16] = {left, top + h / 4};
}

// ---- Hit tests ----------------------------------------------------------------------

BOOL CMathSub::PtInPolygon(int n, const POINT* apt, int x, int y)
{
    int winding = 0;
    for (int i = 0; i < n; ++i) {
        const POINT& p0 = apt[i];
        const POINT& p1 = apt[(i + 1) % n];
        // Skips edges that do not cross the height y, horizontal ones included, so the division
        // below never has a zero divisor. As the comparison includes equality on one side only, a
        // vertex exactly at y is not counted twice where an outline passes through it.
        if ((y <= p0.y) == (y <= p1.y))
            continue;
        const bool left0 = x <= p0.x;
        const bool left1 = x <= p1.x;
        bool counts;
        // The count is of edges met by a ray running right from the point. With both ends at or
        // right of x the edge is met for certain, with both left of x it is missed, and only a
        // mixed pair needs the crossing worked out.
        if (left0 && left1) {
            counts = true;
        } else if (!left0 && !left1) {
            counts = false;
        } else {
            // 64-bit so that far-apart points cannot overflow; the division truncates.
            const int64_t cross = static_cast<int64_t>(p0.x)
                + (static_cast<int64_t>(y) - p0.y) * (static_cast<int64_t>(p1.x) - p0.x)
                    / (static_cast<int64_t>(p1.y) - p0.y);
            counts = x <= cross;
        }
        // Edges running down the screen add one and edges running up take one away, so overlapping
        // loops of the same direction stay inside.
        if (counts)
            winding += (y > p0.y) ? 1 : -1;
    }
    return winding != 0;
}

BOOL CMathSub::IsNearLine(int tol, int px, int py, int ax, int ay, int bx, int by)
{
    // The bounds below are formed in 64 bits, so coordinates near the ends of the int range do not
    // wrap.
    const int64_t t = static_cast<int64_t>(tol) + 3;
    // The box is needed because DistanceFromLine measures to the endless line. With tol 2 and AB
    // from (0, 0) to (100, 0), (104, 3) is a hit while (106, 0), on the same line, is not. A
    // vertical AB skips this check, as the distance already limits x.
    if (ax != bx && (px < std::min<int64_t>(ax, bx) - t || px > std::max<int64_t>(ax, bx) + t))
        return FALSE;
    if (ay != by && (py < std::min<int64_t>(ay, by) - t || py > std::max<int64_t>(ay, by) + t))
        return FALSE;
    // A zero-length line is hit only at its exact point, without any tolerance.
    if (ax == bx && ay == by)
        return (px == ax && py == ay) ? TRUE : FALSE;
    return DistanceFromLine(px, py, ax, ay, bx, by) <= static_cast<double>(t);
}

BOOL CMathSub::IsBetweenLines(const POINT& p, const POINT& a, const POINT& b, const POINT& c, const POINT& d)
{
    const double d1 = DistanceFromLine(p.x, p.y, a.x, a.y, b.x, b.y);
    const double d2 = DistanceFromLine(p.x, p.y, c.x, c.y, d.x, d.y);
    // Between the lines the two distances add up to the band's width; outside, the excess counts
    // twice. For lines at y = 0 and y = 40, y = 42 gives 44 - 40 = 4 and is a hit, while y = 43
    // gives 6 and is not. BC must be perpendicular to the lines for its length to be that width.
    return std::fabs(d1 + d2 - ExactLength(b.x, b.y, c.x, c.y)) < 5.0;
}

BOOL CMathSub::IsOnExtension(int ax, int ay, int bx, int by, int px, int py)
{
    const int64_t pb = GetLength(px, py, bx, by);
    const int64_t pa = GetLength(px, py, ax, ay);
    const int64_t ab = GetLength(ax, ay, bx, by);
    // Beyond A, the way to B is the way to A plus AB. For A (0, 0), B (100, 0) and P (-30, 5) the
    // truncated lengths are 130, 30 and 100, a difference of 0. The first test excludes points
    // nearer to B.
    return pb > pa && std::llabs(pb - pa - ab) < 10;
}

// ---- Multibyte text -----------------------------------------------------------------

QByteArray CMathSub::GetCharAt(const QByteArray& text, int index)
{
    // SkipChars would take a negative index as 0 and give the first character.
    if (index < 0)
        return {};
    const int length = static_cast<int>(text.size());
    const int pos = SkipChars(text, index);
    if (pos >= length)
        return {};
    return text.mid(pos, Sjis::CharLength(text.constData(), length, pos));
}

QByteArray CMathSub::GetLeftBytes(const QByteArray& text, int n)
{
    if (n <= 0)
        return {};
    return text.left(Sjis::CutLength(text.constData(), static_cast<int>(text.size()), n));
}

int CMathSub::GetFitLength(const TextExtent& extent, int width, const QByteArray& text)
{
    const int length = static_cast<int>(text.size());
    int fit = 0;
    int pos = 0;
    while (pos < length) {
        const int next = pos + Sjis::CharLength(text.constData(), length, pos);
        // Measures the whole prefix anew each time rather than adding up character widths, so the
        // result agrees with the extent of the text as one run.
        if (extent.Width(text.left(next)) > width)
            break;
        fit = next;
        pos = next;
    }
    // Can be 0 for text that is not empty, so a caller that cuts line after line must move on by
    // at least one character itself.
    return fit;
}

int CMathSub::GetLineCount(const TextExtent& extent, int width, const QByteArray& text)
{
    const int length = static_cast<int>(text.size());
    // Empty text still takes one line.
    int lines = 1;
    QByteArray line;
    int pos = 0;
    while (pos < length) {
        const int charLength = Sjis::CharLength(text.constData(), length, pos);
        const QByteArray ch = text.mid(pos, charLength);
        line += ch;
        if (extent.Width(line) > width) {
            // The character that did not fit opens the next line and is not measured alone, so the
            // walk goes on even when width is narrower than one character.
            line = ch;
            ++lines;
        }
        pos += charLength;
    }
    return lines;
}

QByteArray CMathSub::GetSubString(const QByteArray& text, int n, const QByteArray& separator)
{
    int start = 0;
    // Each round moves start past one separator. For "a,b,c" and n = 2 the first comma is at 1,
    // start becomes 2, the next comma is at 3, and the result is "b". With n of 1 or less the loop
    // does not run and the first field is returned.
    for (int field = 1; field < n; ++field) {
        const int found = FindAtCharBoundary(text, start, separator);
        if (found < 0)
            return {};
        start = found + 1;
    }
    const int end = FindAtCharBoundary(text, start, separator);
    // The last field has no separator after it and runs to the end. A field between two adjacent
    // separators is empty, which the caller cannot tell from a missing one.
    return end < 0 ? text.mid(start) : text.mid(start, end - start);
}
