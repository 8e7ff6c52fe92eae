/*
 * Pins down the integer geometry, hit tests and text splitting of CMathSub, down to the pixel that
 * a fraction falls on. Most tests feed small literal points or strings to static functions and
 * compare the result exactly, so a change from truncation to rounding, or from float to double,
 * shows up as a one-pixel failure. Where a function reports success and writes through an output
 * argument, the output is seeded first, so that a write on failure is seen. The text tests replace
 * real fonts by a fixed-width measure, except the last, which checks the font-based one. The tests
 * share constants only and can run in any order.
 */
#include "graphics/FontTextExtent.h"
#include "graphics/MathSub.h"
#include "graphics/ShapeMath.h"
#include "graphics/Zoom.h"

#include <QFont>
#include <QFontMetrics>
#include <climits>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Angles are passed in radians, and fractions of this constant are not exact: the cosine of kPi /
// 2 is a tiny positive number, which truncation then drops.
const double kPi = 3.14159265358979323846;

// One pair of points and the point wanted between them; the table lists one pair in both orders.
struct TwoPointCase {
    POINT a, b;
    POINT expected;
};

// The fraction of a length is dropped, not rounded: 2.83 would round to 3, but 2 is wanted.
TEST(MathSubDistance, LengthTruncates)
{
    EXPECT_EQ(CMathSub::GetLength(0, 0, 1, 1), 1);     // 1.41
    EXPECT_EQ(CMathSub::GetLength(0, 0, 3, 4), 5);
    EXPECT_EQ(CMathSub::GetLength(0, 0, 2, 2), 2);     // 2.83
    EXPECT_EQ(CMathSub::GetLength(-5, -5, -5, -5), 0);
    EXPECT_EQ(CMathSub::GetLength(POINT{10, 0}, POINT{-10, 0}), 20);
}

TEST(MathSubDistance, CenterPointIsIndependentOfOrder)
{
    // Halves go down, not towards zero: 4.5 gives 4 and -1.5 gives -2. A plain integer division of
    // -3 by 2 would give -1 and shift centres left of or above the origin by a pixel.
    const TwoPointCase cases[] = {
        {{3, 0}, {6, 0}, {4, 0}},
        {{6, 0}, {3, 0}, {4, 0}},
        {{-3, 0}, {0, 0}, {-2, 0}},
        {{0, -3}, {0, 0}, {0, -2}},
        {{0, 7}, {5, 2}, {2, 4}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CMathSub::GetCenterPoint(c.a, c.b), c.expected) << c.a.x << "," << c.a.y;
}

TEST(MathSubDistance, PointAtLength)
{
    // The point is A plus (B - A) times d / length, and that move is truncated before it is added
    // to A. For d 480 from x 1000 to 0 the move is 479.99999, cut to 479, so x is 1000 - 479 =
    // 521.
    struct Case {
        int d;
        POINT a, b, expected;
    } const cases[] = {
        {0, {7, 7}, {7, 7}, {7, 7}},        // d 0 on a zero-length segment
        {5, {7, 7}, {7, 7}, {7, 7}},        // A equals B
        {0, {1, 2}, {30, 40}, {1, 2}},
        {5, {0, 0}, {3, 4}, {3, 4}},        // d = length: exactly B
        {10, {0, 0}, {3, 4}, {6, 8}},       // beyond B
        {-5, {0, 0}, {10, 0}, {-5, 0}},     // behind A
        // Ratio kept in float, product in double: 480 / 1000 is 0.47999999 as a float,
        // so the head of the default arrow sits at 521 (int * float would give 520).
        {480, {1000, 300}, {0, 300}, {521, 300}},
        // The tick of the scale shape: 840 / 600 is 1.39999998 as a float.
        {840, {0, 600}, {0, 0}, {0, -239}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CMathSub::GetPointAtLength(c.d, c.a, c.b), c.expected) << "d=" << c.d;
}

TEST(MathSubDistance, DamagedValuesStayWithinTheDrawingReach)
{
    // Points made from a damaged document's numbers come out within the drawing reach,
    // so that the sums the shape builders form of them stay inside the int range.
    const POINT far{INT_MAX, INT_MIN};
    // The exact answer would be some 1.5 billion pixels out on each axis. Each axis is held to the
    // reach by itself and keeps its sign.
    const POINT p = CMathSub::GetPointAtLength(INT_MAX, POINT{0, 0}, far);
    EXPECT_EQ(p, (POINT{kDrawingReach, -kDrawingReach}));
    // The distance between these two x values is 4294967295, more than an int can hold, so the
    // difference must not be formed in int. Only the bound is checked here, not the place.
    const POINT turned = CMathSub::RotatePoint(FALSE, POINT{INT_MIN, 0}, POINT{INT_MAX, 0}, 1.0);
    EXPECT_LE(std::abs(turned.x), kDrawingReach);
    EXPECT_LE(std::abs(turned.y), kDrawingReach);
    EXPECT_EQ(ShapeMath::MulDiv(INT_MAX, INT_MAX, 100), kDrawingReach);
    EXPECT_EQ(ShapeMath::MulDiv(INT_MIN, 441, 100), -kDrawingReach);
    // 441 * 30 / 100 is 132.3, truncated to 132: the limit must not disturb ordinary sizes.
    EXPECT_EQ(ShapeMath::MulDiv(441, 30, 100), 132) << "sane values as before";
    EXPECT_EQ(ZoomedValue(INT_MAX, 4.0f), kDrawingReach);
    // 2000 * 4 passes unchanged, so the reach must stay at or above 8000.
    EXPECT_EQ(ZoomedValue(2000, 4.0f), 8000);

    // A plus object's points far off the 0..999 grid, mapped into a box.
    const POINT box[4] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    // The first point is wild on both axes, the next two on one axis each. The fourth is an
    // ordinary one, at about 99 hundredths of each side, and must still land exactly after the
    // damaged ones.
    const POINT src[4] = {{INT_MAX, INT_MAX}, {INT_MIN, 500}, {500, INT_MIN}, {990, 990}};
    POINT out[4];
    CMathSub::MapPointsToQuad(4, box, src, out);
    for (int k = 0; k < 3; ++k) {
        EXPECT_LE(std::abs(out[k].x), kDrawingReach) << k;
        EXPECT_LE(std::abs(out[k].y), kDrawingReach) << k;
    }
    EXPECT_EQ(out[3], (POINT{99, 99}));
}

TEST(MathSubDistance, RatioAndScalePoints)
{
    // The ratio is a percentage. 48 / 100 as a float is a little under 0.48, so the move is
    // 479.99999 and truncates to 479; 50 percent is exact in a float and loses nothing.
    EXPECT_EQ(CMathSub::GetRatioPoint(0, 0, 1000, 0, 48.0f), (POINT{479, 0}));
    EXPECT_EQ(CMathSub::GetRatioPoint(0, 0, 10, 10, 50.0f), (POINT{5, 5}));
    EXPECT_EQ(CMathSub::GetRatioPoint(10, 10, 0, 0, 150.0f), (POINT{-5, -5}));
    EXPECT_EQ(CMathSub::ScalePoint(10, 10, 0, 0, 0.5f), (POINT{5, 5}));
    // The point to scale comes first and the fixed centre second: 10 + (0 - 10) * 2 = -10. The
    // case before gives (5, 5) with either order, so this one settles it.
    EXPECT_EQ(CMathSub::ScalePoint(0, 0, 10, 10, 2.0f), (POINT{-10, -10}));
    EXPECT_EQ(CMathSub::ScalePoint(7, 3, 1, 1, 1.0f), (POINT{7, 3}));
}

TEST(MathSubDistance, BezierTruncatesAfterEveryStep)
{
    // The curve parameter runs from 0 to 100. Halving this line gives 15, 45, 75, then 30, 60,
    // then 45, all whole, so truncation cannot show here.
    const POINT line[4] = {{0, 0}, {30, 0}, {60, 0}, {90, 0}};
    EXPECT_EQ(CMathSub::GetBezierPoint(0.0f, line), (POINT{0, 0}));
    EXPECT_EQ(CMathSub::GetBezierPoint(100.0f, line), (POINT{90, 0}));
    EXPECT_EQ(CMathSub::GetBezierPoint(50.0f, line), (POINT{45, 0}));
    const POINT arch[4] = {{0, 0}, {0, 100}, {100, 100}, {100, 0}};
    EXPECT_EQ(CMathSub::GetBezierPoint(50.0f, arch), (POINT{50, 75}));
    // The exact curve passes x = 1.0 at t = 0.5; the truncated steps give 0.
    const POINT small[4] = {{0, 0}, {0, 0}, {2, 0}, {2, 0}};
    // In x the first halving gives 0, 1, 2; the second gives 0.5 and 1.5, cut to 0 and 1; the last
    // gives 0.5, cut to 0.
    EXPECT_EQ(CMathSub::GetBezierPoint(50.0f, small).x, 0);
}

TEST(MathSubDistance, LengthRatioXYLengthAndRatioOnLine)
{
    EXPECT_FLOAT_EQ(CMathSub::GetLengthRatio(0, 0, 10, 0, 5, 0), 0.5f);
    // The ratio compares distances from A only, whatever the direction: 30 pixels off at a right
    // angle against a length of 10 gives 3.
    EXPECT_FLOAT_EQ(CMathSub::GetLengthRatio(0, 0, 10, 0, 0, 30), 3.0f);
    // A zero-length AB gives 0 rather than a division by zero.
    EXPECT_EQ(CMathSub::GetLengthRatio(4, 4, 4, 4, 10, 10), 0.0f);

    int cx = -1, cy = -1;
    // Only the length, 5, is taken from the points; the direction comes from the angle, so angle 0
    // puts all of it into cx.
    CMathSub::GetXYLength(cx, cy, 0, 0, 3, 4, 0.0);
    EXPECT_EQ(cx, 5);
    EXPECT_EQ(cy, 0);
    CMathSub::GetXYLength(cx, cy, 0, 0, 3, 4, kPi / 2);
    EXPECT_EQ(cx, 0);
    EXPECT_EQ(cy, 5);
    CMathSub::GetXYLength(cx, cy, 0, 0, 0, 10, -kPi / 6); // absolute values
    EXPECT_EQ(cx, 8);
    // 10 * sin(kPi / 6) comes out a hair below 5 in double, because the sine is
    // 0.49999999999999994, and truncates to 4.
    EXPECT_EQ(cy, 4);

    EXPECT_EQ(CMathSub::GetRatioOnLine(0, 0, 100, 0, 25, 0), 25);
    // The result is the distance from A in percent of AB, here 58.3 cut to 58. The point counts as
    // on the line while the way A to point to B is not much longer than AB.
    EXPECT_EQ(CMathSub::GetRatioOnLine(0, 0, 100, 0, 50, 30), 58);  // detour 16.6
    EXPECT_EQ(CMathSub::GetRatioOnLine(0, 0, 100, 0, 50, 40), 0);   // detour 28
    EXPECT_EQ(CMathSub::GetRatioOnLine(5, 5, 5, 5, 5, 5), 0);       // zero length
    // Beyond B the percentage passes 100. The detour is 110 + 10 - 100 = 20 and is still accepted,
    // so on this line the limit lies between 20 and 28.
    EXPECT_EQ(CMathSub::GetRatioOnLine(0, 0, 100, 0, 110, 0), 110);
}

TEST(MathSubProjection, PerpendicularFoot)
{
    EXPECT_EQ(CMathSub::GetPerpendicularFoot(POINT{5, 7}, POINT{0, 0}, POINT{10, 0}), (POINT{5, 0}));
    // The foot is taken on the endless line, so it may lie before A; GetFootOnSegment below
    // refuses the same point.
    EXPECT_EQ(CMathSub::GetPerpendicularFoot(POINT{-3, 4}, POINT{0, 0}, POINT{10, 0}), (POINT{-3, 0}));
    // k = 7.07 becomes 7 before the move, so the foot is 7 pixels from A: (5, 5).
    EXPECT_EQ(CMathSub::GetPerpendicularFoot(POINT{0, 10}, POINT{0, 0}, POINT{10, 10}), (POINT{5, 5}));
    EXPECT_EQ(CMathSub::GetPerpendicularFoot(POINT{9, 9}, POINT{2, 2}, POINT{2, 2}), (POINT{2, 2}));

    // A refusal must leave the output alone. A foot exactly on either end is accepted, as the
    // cases at x 10 and x 0 show.
    POINT out{-99, -99};
    EXPECT_FALSE(CMathSub::GetFootOnSegment(out, POINT{-3, 4}, POINT{0, 0}, POINT{10, 0}));
    EXPECT_EQ(out, (POINT{-99, -99}));
    EXPECT_FALSE(CMathSub::GetFootOnSegment(out, POINT{11, 4}, POINT{0, 0}, POINT{10, 0}));
    EXPECT_TRUE(CMathSub::GetFootOnSegment(out, POINT{10, 4}, POINT{0, 0}, POINT{10, 0}));
    EXPECT_EQ(out, (POINT{10, 0}));
    EXPECT_TRUE(CMathSub::GetFootOnSegment(out, POINT{0, -4}, POINT{0, 0}, POINT{10, 0}));
    EXPECT_EQ(out, (POINT{0, 0}));
}

TEST(MathSubProjection, VerticalPointTurnsAtB)
{
    // The offset starts at B, and TRUE turns the direction A to B clockwise on the screen: +x
    // becomes +y, and +y becomes -x in the last case. The distance does not depend on the length
    // of AB.
    EXPECT_EQ(CMathSub::GetVerticalPoint(5, TRUE, POINT{0, 0}, POINT{10, 0}), (POINT{10, 5}));
    EXPECT_EQ(CMathSub::GetVerticalPoint(5, FALSE, POINT{0, 0}, POINT{10, 0}), (POINT{10, -5}));
    EXPECT_EQ(CMathSub::GetVerticalPoint(20, TRUE, POINT{0, 0}, POINT{0, 10}), (POINT{-20, 10}));
}

TEST(MathSubProjection, CrossPoint)
{
    // The field at counts only where a crossing is expected; otherwise the output must keep its
    // seed of (-1, -1). Parallel lines have no crossing even when taken as infinite.
    struct Case {
        BOOL bInfinite;
        POINT a, b, c, d;
        BOOL expected;
        POINT at;
    } const cases[] = {
        {FALSE, {0, 0}, {10, 10}, {0, 10}, {10, 0}, TRUE, {5, 5}},
        {FALSE, {0, 0}, {10, 0}, {0, 5}, {10, 5}, FALSE, {}},       // parallel
        {TRUE, {0, 0}, {10, 0}, {0, 5}, {10, 5}, FALSE, {}},
        {FALSE, {0, 0}, {1, 1}, {10, 0}, {0, 10}, FALSE, {}},       // beyond AB
        {TRUE, {0, 0}, {1, 1}, {10, 0}, {0, 10}, TRUE, {5, 5}},
        {FALSE, {0, 0}, {10, 0}, {10, 0}, {10, 10}, TRUE, {10, 0}}, // ends included
        {FALSE, {0, 0}, {3, 1}, {0, 1}, {3, 0}, TRUE, {1, 0}},      // (1.5, 0.5) truncated
    };
    for (const auto& c : cases) {
        POINT out{-1, -1};
        EXPECT_EQ(CMathSub::GetCrossPoint(out, c.bInfinite, c.a, c.b, c.c, c.d), c.expected);
        EXPECT_EQ(out, (c.expected ? c.at : POINT{-1, -1}));
    }
}

TEST(MathSubProjection, AngleIsNotNormalised)
{
    EXPECT_DOUBLE_EQ(CMathSub::GetAngle(0, 0, 1, 0, 0, 1), kPi / 2);
    EXPECT_DOUBLE_EQ(CMathSub::GetAngle(0, 0, 0, 1, 1, 0), -kPi / 2);
    // The first point is the vertex, and the result is the second arm's atan2 less the first's:
    // -135 - 135 = -270 degrees. Brought into one turn it would be 90, so callers must allow for
    // values beyond half a turn.
    EXPECT_DOUBLE_EQ(CMathSub::GetAngle(0, 0, -1, 1, -1, -1), -3 * kPi / 2);
    EXPECT_DOUBLE_EQ(CMathSub::RadianToDegree(kPi), 180.0);
}

TEST(MathSubRotation, RotatePoint)
{
    POINT out;
    CMathSub::RotatePoint(FALSE, 0, 0, 3, 4, 0.0, out);
    EXPECT_EQ(out, (POINT{3, 4}));
    // This value is a little short of a full turn but counts as no turn. Computed, y would be
    // 3.9999999995 and truncate to 3.
    CMathSub::RotatePoint(FALSE, 0, 0, 3, 4, 6.283185307, out);
    EXPECT_EQ(out, (POINT{3, 4}));
    // Any other angle, however small, goes through the truncating computation:
    // 5 cos(atan2(4, 3) + 1e-12) is 2.999999999996.
    CMathSub::RotatePoint(FALSE, 0, 0, 3, 4, 1e-12, out);
    EXPECT_EQ(out, (POINT{2, 4}));
    // A positive angle turns clockwise on the screen (+x towards +y).
    EXPECT_EQ(CMathSub::RotatePoint(FALSE, POINT{0, 0}, POINT{10, 0}, kPi / 2), (POINT{0, 10}));
    EXPECT_EQ(CMathSub::RotatePoint(FALSE, POINT{100, 100}, POINT{110, 100}, kPi), (POINT{90, 100}));
    // The left-half flag takes a point left of the centre as pointing the other way.
    EXPECT_EQ(CMathSub::RotatePoint(FALSE, POINT{0, 0}, POINT{-10, 0}, kPi / 2), (POINT{0, -10}));
    EXPECT_EQ(CMathSub::RotatePoint(TRUE, POINT{0, 0}, POINT{-10, 0}, kPi / 2), (POINT{0, 10}));
    // A point right of the centre is not touched by the flag: FALSE gives the same result above.
    EXPECT_EQ(CMathSub::RotatePoint(TRUE, POINT{0, 0}, POINT{10, 0}, kPi / 2), (POINT{0, 10}));
}

TEST(MathSubRotation, RotateSizeAndBound)
{
    const SIZE unturned = CMathSub::GetRotateSize(100, 50, 0.0);
    EXPECT_EQ(unturned.cx, 100);
    EXPECT_EQ(unturned.cy, 50);
    const SIZE quarter = CMathSub::GetRotateSize(100, 50, kPi / 2);
    EXPECT_EQ(quarter.cx, 50);
    EXPECT_EQ(quarter.cy, 100);
    // The size is rounded by adding a half before the cut, unlike the truncated points: 14.64
    // gives 14.
    const SIZE eighth = CMathSub::GetRotateSize(10, 10, kPi / 4); // 14.14 + 0.5
    EXPECT_EQ(eighth.cx, 14);

    POINT corners[4] = {{0, 0}, {100, 0}, {100, 50}, {0, 50}};
    POINT offset{};
    int w = 0, h = 0;
    EXPECT_TRUE(CMathSub::RotateRectBound(corners, 0.0, offset, w, h));
    EXPECT_EQ(offset, (POINT{0, 0}));
    // Width and height count pixels with both ends included, hence 100 - 0 + 1.
    EXPECT_EQ(w, 101);
    EXPECT_EQ(h, 51);

    POINT turned[4] = {{7, 7}, {100, 0}, {100, 50}, {0, 50}};
    // The corners are rewritten in place, (x, y) becoming (y, -x) here: a positive angle turns the
    // opposite way to RotatePoint.
    CMathSub::RotateRectBound(turned, kPi / 2, offset, w, h);
    EXPECT_EQ(turned[0], (POINT{7, 7})); // the first entry stays; the origin counts instead
    EXPECT_EQ(turned[1], (POINT{0, -100}));
    EXPECT_EQ(turned[2], (POINT{50, -100}));
    EXPECT_EQ(turned[3], (POINT{50, 0}));
    // The offset moves the smallest x and y to 0: y runs from -100 to 0, so 100 is added. Had (7,
    // 7) been counted, the height would be 108, not 101.
    EXPECT_EQ(offset, (POINT{0, 100}));
    EXPECT_EQ(w, 51);
    EXPECT_EQ(h, 101);
}

TEST(MathSubRects, BoundRect)
{
    RECT rc{};
    // With a count of 0 the rectangle stays inside out. Its width must not be taken then, since
    // INT32_MIN - INT32_MAX overflows.
    CMathSub::GetBoundRect(rc, nullptr, 0);
    EXPECT_EQ(rc, (RECT{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN}));
    const POINT pts[] = {{5, -2}, {-3, 8}, {4, 4}};
    CMathSub::GetBoundRect(rc, pts, 3);
    // Right and bottom are the largest coordinates themselves, not one past them.
    EXPECT_EQ(rc, (RECT{-3, -2, 5, 8}));
}

TEST(MathSubRects, RectPointsByMode)
{
    POINT pts[8];
    for (auto& p : pts)
        p = {-1, -1};
    CMathSub::SetRectPoints(4, pts, 0, 0, 5, 3);
    EXPECT_EQ(pts[2], (POINT{5, 3}));
    EXPECT_EQ(pts[4], (POINT{-1, -1}));
    CMathSub::SetRectPoints(5, pts, 0, 0, 5, 3);
    EXPECT_EQ(pts[4], (POINT{0, 0}));
    EXPECT_EQ(pts[5], (POINT{-1, -1}));
    CMathSub::SetRectPoints(8, pts, 0, 0, 5, 3);
    // The middles follow the corners in the order top, right, bottom, left, and are truncated: 2.5
    // to 2 and 1.5 to 1.
    const POINT expected[8] = {{0, 0}, {5, 0}, {5, 3}, {0, 3}, {2, 0}, {5, 1}, {2, 3}, {0, 1}};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(pts[i], expected[i]) << i;
}

TEST(MathSubRects, GradationPoints)
{
    POINT pts[17];
    CMathSub::SetGradationPoints(pts, 10, 20, 20, 30);
    // Entries 0 to 3 are the corners, 4 to 7 the middles of the sides, 8 the centre, and 9 to 16
    // the quarter points clockwise from the top left. 12.5 and 17.5 are cut to 12 and 17.
    const POINT expected[17] = {{10, 20}, {20, 20}, {20, 30}, {10, 30}, {15, 20}, {20, 25},
                                {15, 30}, {10, 25}, {15, 25}, {12, 20}, {17, 20}, {20, 22},
                                {20, 27}, {17, 30}, {12, 30}, {10, 27}, {10, 22}};
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(pts[i], expected[i]) << i;
}

TEST(MathSubHitTest, PtInPolygonEdges)
{
    // Counting only two of the four sides gives a point on the side shared by two neighbouring
    // squares to exactly one of them.
    const POINT square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    struct Case {
        int x, y;
        bool inside;
    } const cases[] = {
        {5, 5, true},   {10, 5, true},  {5, 10, true}, {10, 10, true}, // right and bottom edges count
        {0, 5, false},  {5, 0, false},  {0, 0, false},                 // left and top edges do not
        {11, 5, false}, {5, 11, false}, {-1, 5, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CMathSub::PtInPolygon(4, square, c.x, c.y) != FALSE, c.inside) << c.x << "," << c.y;

    // The same square listed the other way round gives the same answers.
    const POINT reversed[] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CMathSub::PtInPolygon(4, reversed, c.x, c.y) != FALSE, c.inside) << c.x << "," << c.y;

    // A slanted edge is crossed at the integer division of its x.
    const POINT triangle[] = {{0, 0}, {10, 10}, {0, 10}};
    // At y 5 the slanted edge is at x 5. It bounds the shape on the right, so the point on it
    // counts and x 6 does not.
    EXPECT_TRUE(CMathSub::PtInPolygon(3, triangle, 5, 5));
    EXPECT_TRUE(CMathSub::PtInPolygon(3, triangle, 4, 5));
    EXPECT_FALSE(CMathSub::PtInPolygon(3, triangle, 6, 5));
    EXPECT_FALSE(CMathSub::PtInPolygon(0, triangle, 5, 5));

    // Non-zero winding: a pentagram's centre is inside although it is crossed twice.
    const POINT star[] = {{50, 0}, {79, 90}, {2, 35}, {97, 35}, {21, 90}};
    EXPECT_TRUE(CMathSub::PtInPolygon(5, star, 50, 50));
}

TEST(MathSubHitTest, IsNearLine)
{
    // The reach is about 3 pixels more than the tolerance: 3 passes and 4 fails at tolerance 0, 5
    // passes and 6 fails at 2.
    const POINT a{0, 0}, b{100, 0};
    struct Case {
        int tol;
        POINT p;
        bool near;
    } const cases[] = {
        {0, {50, 3}, true},  {0, {50, 4}, false}, {0, {50, -3}, true},
        {0, {103, 0}, true},  // a few pixels beyond the end, inside the inflated box
        {0, {104, 0}, false}, {2, {50, 5}, true}, {2, {50, 6}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CMathSub::IsNearLine(c.tol, c.p, a, b) != FALSE, c.near) << c.p.x << "," << c.p.y;

    // An axis on which A and B agree is not box-tested.
    EXPECT_TRUE(CMathSub::IsNearLine(0, POINT{3, 50}, POINT{0, 0}, POINT{0, 100}));
    EXPECT_FALSE(CMathSub::IsNearLine(0, POINT{0, 104}, POINT{0, 0}, POINT{0, 100}));
    // Degenerate segment: only the point itself.
    EXPECT_FALSE(CMathSub::IsNearLine(0, POINT{6, 5}, POINT{5, 5}, POINT{5, 5}));
    EXPECT_TRUE(CMathSub::IsNearLine(0, POINT{5, 5}, POINT{5, 5}, POINT{5, 5}));
    // A point exactly on a diagonal, where the squared distance rounds a hair below 0.
    EXPECT_TRUE(CMathSub::IsNearLine(0, POINT{1, 1}, POINT{0, 0}, POINT{2, 2}));
    // The root of a negative number is NaN, and a test of NaN against a limit is false, so without
    // care the midpoint of this segment would be missed.
    EXPECT_TRUE(CMathSub::IsNearLine(0, POINT{1, 7}, POINT{0, 0}, POINT{2, 14}));
}

TEST(MathSubHitTest, IsBetweenLinesAndOnExtension)
{
    const POINT a{0, 0}, b{100, 0}, c{100, 50}, d{0, 50};
    // The test adds the distances to both lines and takes off the gap of 50. Between the lines
    // that is 0; outside it grows by 2 for each pixel, so 2 pixels out passes and 3 fails.
    EXPECT_TRUE(CMathSub::IsBetweenLines(POINT{50, 25}, a, b, c, d));
    EXPECT_TRUE(CMathSub::IsBetweenLines(POINT{50, 52}, a, b, c, d));  // 52 + 2 - 50 = 4
    EXPECT_FALSE(CMathSub::IsBetweenLines(POINT{50, 53}, a, b, c, d)); // 6
    EXPECT_TRUE(CMathSub::IsBetweenLines(POINT{50, -2}, a, b, c, d));
    EXPECT_FALSE(CMathSub::IsBetweenLines(POINT{50, 60}, a, b, c, d));

    // Only the extension behind A counts, not the one beyond B, and a point may lie a little off
    // the line: 5 pixels pass, 30 do not.
    EXPECT_TRUE(CMathSub::IsOnExtension(POINT{0, 0}, POINT{100, 0}, POINT{-20, 0}));
    EXPECT_TRUE(CMathSub::IsOnExtension(POINT{0, 0}, POINT{100, 0}, POINT{-20, 5}));
    EXPECT_FALSE(CMathSub::IsOnExtension(POINT{0, 0}, POINT{100, 0}, POINT{50, 0}));
    EXPECT_FALSE(CMathSub::IsOnExtension(POINT{0, 0}, POINT{100, 0}, POINT{-20, 30}));
    EXPECT_FALSE(CMathSub::IsOnExtension(POINT{0, 0}, POINT{100, 0}, POINT{120, 0}));
}

// Fixed-width measure: 5 pixels per byte, so a double-byte character is 10 wide.
class ByteWidthExtent : public TextExtent {
public:
    // A fixed advance lets the expected breaks be worked out by hand, whatever fonts are
    // installed.
    int Width(const QByteArray& text) const override { return 5 * static_cast<int>(text.size()); }
};

// Text is in Shift-JIS bytes, where a character takes one or two. Code that steps by single bytes
// could split a pair or mistake a trail byte for a character.
const QByteArray kA("\x82\xa0");     // "あ"
const QByteArray kSo("\x83\x5c");    // "ソ": its trail byte is a backslash

TEST(MathSubText, CharAtAndLeftBytes)
{
    const QByteArray text = "a" + kA + "b";
    EXPECT_EQ(CMathSub::GetCharAt(text, 0), QByteArray("a"));
    EXPECT_EQ(CMathSub::GetCharAt(text, 1), kA);
    // The index counts characters, not bytes: "b" is character 2 but byte 3. An index past the end
    // gives an empty array.
    EXPECT_EQ(CMathSub::GetCharAt(text, 2), QByteArray("b"));
    EXPECT_EQ(CMathSub::GetCharAt(text, 3), QByteArray());
    EXPECT_EQ(CMathSub::GetCharAt(QByteArray("a\x82"), 1), QByteArray("\x82")); // lone lead byte

    const QByteArray long299 = QByteArray(299, 'a') + kA;
    // Byte 300 is the lead byte of the last character. Cutting there would leave half a character,
    // so the result is one byte shorter than allowed.
    EXPECT_EQ(CMathSub::GetLeftBytes(long299, 300), QByteArray(299, 'a'));
    EXPECT_EQ(CMathSub::GetLeftBytes(long299, 301), long299);
    EXPECT_EQ(CMathSub::GetLeftBytes(kA + kA, 3), kA);
    EXPECT_EQ(CMathSub::GetLeftBytes("abc", 0), QByteArray());
    EXPECT_EQ(CMathSub::GetLeftBytes("abc", 20), QByteArray("abc"));
}

TEST(MathSubText, FitLengthAndLineCount)
{
    ByteWidthExtent extent;
    const QByteArray text = "ab" + kA + "c"; // prefix widths 5, 10, 20, 25
    // The result is in bytes and stops before a whole character: the double-byte one needs 20
    // pixels, so 19 leaves 2 bytes.
    EXPECT_EQ(CMathSub::GetFitLength(extent, 19, text), 2);
    EXPECT_EQ(CMathSub::GetFitLength(extent, 20, text), 4); // exactly the width fits
    EXPECT_EQ(CMathSub::GetFitLength(extent, 100, text), 5);
    // Not even the first character fits and the answer is 0, so a loop that advances by this
    // result must handle that itself.
    EXPECT_EQ(CMathSub::GetFitLength(extent, 4, text), 0);

    EXPECT_EQ(CMathSub::GetLineCount(extent, 10, "abcdef"), 3);
    EXPECT_EQ(CMathSub::GetLineCount(extent, 25, "abcdef"), 2);
    EXPECT_EQ(CMathSub::GetLineCount(extent, 30, "abcdef"), 1);
    EXPECT_EQ(CMathSub::GetLineCount(extent, 15, "a" + kA + kA), 2); // "aあ" is exactly 15
    // "a" with the next character needs 15 and two double-byte ones need 20, so each character
    // takes its own line.
    EXPECT_EQ(CMathSub::GetLineCount(extent, 14, "a" + kA + kA), 3);
    // Empty text still counts as one line.
    EXPECT_EQ(CMathSub::GetLineCount(extent, 10, ""), 1);
    // Line breaks are ordinary characters here.
    EXPECT_EQ(CMathSub::GetLineCount(extent, 100, "a\nb"), 1);
}

TEST(MathSubText, SubStringFields)
{
    const QByteArray text = "one\ntwo\nthree";
    EXPECT_EQ(CMathSub::GetSubString(text, 1, "\n"), QByteArray("one"));
    EXPECT_EQ(CMathSub::GetSubString(text, 2, "\n"), QByteArray("two"));
    EXPECT_EQ(CMathSub::GetSubString(text, 3, "\n"), QByteArray("three"));
    EXPECT_EQ(CMathSub::GetSubString(text, 4, "\n"), QByteArray());
    // Fields are numbered from 1. An empty field and a number past the last field both give an
    // empty array, so the result cannot tell them apart.
    EXPECT_EQ(CMathSub::GetSubString("a\n\nb", 2, "\n"), QByteArray());
    EXPECT_EQ(CMathSub::GetSubString("a\n\nb", 3, "\n"), QByteArray("b"));
    // The search steps by characters: the backslash inside "ソ" is no separator.
    EXPECT_EQ(CMathSub::GetSubString(kSo + "x\\y", 1, "\\"), kSo + "x");
    // A search by bytes would split inside the first character and return "x" as field 2.
    EXPECT_EQ(CMathSub::GetSubString(kSo + "x\\y", 2, "\\"), QByteArray("y"));
}

TEST(MathSubText, FontExtentMeasuresTheUnicodeText)
{
    QFont font;
    font.setPixelSize(16);
    FontTextExtent extent(font);
    EXPECT_EQ(extent.Width(QByteArray()), 0);
    // The expected width is asked of the same font, because the figure depends on the fonts
    // installed.
    EXPECT_EQ(extent.Width("abc"), QFontMetrics(font).horizontalAdvance(QStringLiteral("abc")));
    // The two bytes must be converted and measured as one character, not as two.
    EXPECT_EQ(extent.Width(kA), QFontMetrics(font).horizontalAdvance(QString::fromUtf8("あ")));
}

} // namespace
