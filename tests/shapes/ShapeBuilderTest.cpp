// The point builders of the button, memo, solids, process box, parallelogram,
// hemispheres, bridge, paper, scale and cross shapes, against their worked examples.
#include "ShapeBoxFixture.h"

#include "graphics/MathSub.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using P = POINT;

TEST(BridgePoints, DefaultsOnA100Box)
{
    const Quad box = BoxQuad(100, 100);
    POINT d[16];
    CMathSub::GetBridgePoints(box.data(), 20, 80, 40, d);
    // 45 along a side of 100 lands on 44: the single-precision ratio truncates.
    const std::vector<P> expected = {{0, 0},   {20, 25}, {80, 25}, {100, 0},   {100, 20},  {80, 44},
                                     {20, 44}, {0, 20},  {0, 80},  {20, 56},   {80, 56},   {100, 80},
                                     {100, 100}, {80, 75}, {20, 75}, {0, 100}};
    EXPECT_EQ(Points(d, 16), expected);
}

TEST(BridgePoints, GapParameterMovesTheBends)
{
    const Quad box = BoxQuad(100, 100);
    struct Case {
        int pe;
        P d1, d6, d9;
    } const cases[] = {
        {0, {20, 30}, {20, 50}, {20, 50}},  // e = 0: the bands touch in the middle
        {99, {20, 5}, {20, 25}, {20, 75}},  // e = 50: they bend 5 pixels and leave a gap of 50
    };
    for (const auto& c : cases) {
        POINT d[16];
        CMathSub::GetBridgePoints(box.data(), c.pe, 80, 40, d);
        EXPECT_EQ(d[1], c.d1) << c.pe;
        EXPECT_EQ(d[6], c.d6) << c.pe;
        EXPECT_EQ(d[9], c.d9) << c.pe;
    }
}

TEST(PaperPoints, WorkedExample)
{
    const Quad box = BoxQuad(1000, 600);
    POINT p[16];
    CMathSub::GetPaperPoints(box.data(), 30, p);
    const std::vector<P> expected = {{500, 510}, {250, 600}, {0, 600},    {0, 555},    {0, 555},   {0, 0},
                                     {0, 0},     {0, 0},     {1000, 0},   {1000, 0},   {1000, 0},  {1000, 465},
                                     {1000, 465}, {1000, 420}, {659, 427}, {500, 510}};
    EXPECT_EQ(Points(p, 16), expected);
}

TEST(PaperPoints, NoWaveGivesAStraightBottom)
{
    const Quad box = BoxQuad(1000, 600);
    POINT p[16];
    CMathSub::GetPaperPoints(box.data(), 0, p);
    for (int k : {2, 3, 4})
        EXPECT_EQ(p[k], (P{0, 600})) << k;
    for (int k : {11, 12, 13})
        EXPECT_EQ(p[k], (P{1000, 600})) << k;
    EXPECT_EQ(p[0], (P{500, 600}));
    EXPECT_EQ(p[15], (P{500, 600}));
}

TEST(PaperPoints, MirroredBoxPutsTheArchOnTheLeft)
{
    const Quad box = Mirrored(BoxQuad(1000, 600), true, false);
    POINT p[16];
    CMathSub::GetPaperPoints(box.data(), 30, p);
    EXPECT_EQ(p[13], (P{0, 420}));     // the arch's control X, on the left now
    EXPECT_EQ(p[2], (P{1000, 600}));   // the low corner on the right
}

TEST(ScalePoints, TickTips)
{
    const Quad box = BoxQuad(1000, 600);
    struct Case {
        int p;
        P g, k1, k2, k3, k4;
    } const cases[] = {
        // d = 240, but the single-precision ratio truncates a pixel off each tip
        {20, {0, -239}, {250, -79}, {500, -159}, {750, -79}, {1000, -239}},
        // no ticks: every tip on the top side
        {0, {0, 0}, {250, 0}, {500, 0}, {750, 0}, {1000, 0}},
    };
    for (const auto& c : cases) {
        POINT s[25];
        CMathSub::GetScalePoints(box.data(), c.p, s);
        EXPECT_EQ(s[0], c.g) << c.p;
        EXPECT_EQ(s[3], c.k1) << c.p;
        EXPECT_EQ(s[6], c.k2) << c.p;
        EXPECT_EQ(s[9], c.k3) << c.p;
        EXPECT_EQ(s[12], c.k4) << c.p;
        EXPECT_EQ(s[24], c.g) << c.p;
    }
}

TEST(ScalePoints, BarCornersAndDividers)
{
    const Quad box = BoxQuad(1000, 600);
    POINT s[25];
    CMathSub::GetScalePoints(box.data(), 20, s);
    EXPECT_EQ(s[1], (P{0, 0}));
    EXPECT_EQ(s[11], (P{1000, 0}));
    EXPECT_EQ(s[13], (P{1000, 600}));
    EXPECT_EQ(s[23], (P{0, 600}));
    // the three cell dividers run from the top quarter points to the bottom ones
    EXPECT_EQ(s[4], (P{250, 0}));
    EXPECT_EQ(s[20], (P{250, 600}));
    EXPECT_EQ(s[7], (P{500, 0}));
    EXPECT_EQ(s[17], (P{500, 600}));
    EXPECT_EQ(s[10], (P{750, 0}));
    EXPECT_EQ(s[14], (P{750, 600}));
}

TEST(CrossShapePoints, WorkedExampleAndCompassMark)
{
    const Quad box = BoxQuad(1000, 600);
    POINT x[8];
    CMathSub::GetCrossShapePoints(box.data(), 20, 50, 20, 50, x);
    // The centre lies at 51 percent: every percentage counts from 1.
    const std::vector<P> expected = {{509, 0}, {614, 243}, {1000, 305}, {614, 369},
                                     {509, 600}, {405, 369}, {0, 305},   {405, 243}};
    EXPECT_EQ(Points(x, 8), expected);

    // The compass mark's defaults: slimmer arms and a lower centre.
    CMathSub::GetCrossShapePoints(box.data(), 15, 50, 15, 60, x);
    EXPECT_EQ(x[0], (P{509, 0}));
    EXPECT_EQ(x[2], (P{1000, 366}));
    EXPECT_EQ(x[6], (P{0, 366}));
    EXPECT_EQ(x[1].x - x[7].x, x[3].x - x[5].x);
}

TEST(ProcessPoints, InnerLinesStandInFromTheSides)
{
    const Quad box = BoxQuad(100, 60);
    POINT p[8];
    CMathSub::GetProcessPoints(box.data(), 20, p);
    EXPECT_EQ(p[4], (P{10, 0}));
    EXPECT_EQ(p[7], (P{10, 60}));
    EXPECT_EQ(p[5], (P{90, 0}));
    EXPECT_EQ(p[6], (P{90, 60}));
    CMathSub::GetProcessPoints(box.data(), 99, p);
    EXPECT_EQ(p[4], (P{50, 0}));
    EXPECT_EQ(p[5], (P{50, 0}));
}

TEST(ParallelogramPoints, SlantAndCollapse)
{
    const Quad box = BoxQuad(100, 60);
    POINT p[4];
    CMathSub::GetParallelogramPoints(box.data(), 30, p);
    EXPECT_EQ(Points(p, 4), (std::vector<P>{{31, 0}, {100, 0}, {69, 60}, {0, 60}}));
    CMathSub::GetParallelogramPoints(box.data(), 99, p);
    EXPECT_EQ(p[0], p[1]);
    EXPECT_EQ(p[2], p[3]);
}

TEST(HemispherePoints, UpperWithNoRiseSitsOnTheBottomCorners)
{
    const Quad box = BoxQuad(100, 80);
    POINT p[7];
    CMathSub::GetUpperHemispherePoints(box.data(), 0, p);
    EXPECT_EQ(Points(p, 7), (std::vector<P>{{0, 80}, {0, 0}, {100, 0}, {100, 80}, {100, 80}, {0, 80}, {0, 80}}));
    CMathSub::GetUpperHemispherePoints(box.data(), 50, p);
    EXPECT_EQ(p[0], (P{0, 60}));   // half the side, then half of that: 20 up
    EXPECT_EQ(p[3], (P{100, 60}));
}

TEST(HemispherePoints, LowerLidDepth)
{
    const Quad box = BoxQuad(100, 100);
    POINT l[8];
    CMathSub::GetLowerHemispherePoints(box.data(), 99, l);
    EXPECT_EQ(l[0], (P{0, 0}));
    EXPECT_EQ(l[3], (P{100, 0}));
    CMathSub::GetLowerHemispherePoints(box.data(), 50, l); // a = 49, c = 24 (0.24 as a float lands on 23)
    EXPECT_EQ(l[0], (P{0, 23}));
    EXPECT_EQ(l[3], (P{100, 23}));
    EXPECT_EQ(l[4], (P{100, 49}));
    EXPECT_EQ(l[5], (P{0, 49}));
    EXPECT_EQ(l[6], (P{100, 100}));
    EXPECT_EQ(l[7], (P{0, 100}));
}

TEST(RoundQuadPoints, WidestBevelMeetsInTheMiddle)
{
    const Quad box = BoxQuad(100, 60);
    POINT g[8];
    CMathSub::GetRoundQuadPoints(box.data(), 99, 99, g);
    for (int k = 4; k < 8; ++k)
        EXPECT_EQ(g[k], (P{50, 30})) << k;
    CMathSub::GetRoundQuadPoints(box.data(), 20, 20, g); // a' = 21 x 50 / 100 = 10, b' = 21 x 30 / 100 = 6
    EXPECT_EQ(Points(g + 4, 4), (std::vector<P>{{10, 6}, {90, 6}, {90, 54}, {10, 54}}));
}

TEST(MemoPoints, CurlSizes)
{
    const Quad box = BoxQuad(200, 100);
    POINT m[6];
    CMathSub::GetMemoPoints(box.data(), 0, m);
    EXPECT_EQ(m[2], (P{200, 100}));
    EXPECT_EQ(m[3], (P{200, 100}));
    EXPECT_EQ(m[5], (P{200, 100}));
    CMathSub::GetMemoPoints(box.data(), 100, m);
    EXPECT_EQ(m[2], (P{200, 50}));  // half-way up the right side
    EXPECT_EQ(m[3], (P{100, 100})); // half-way along the bottom
    EXPECT_EQ(m[5], (P{100, 50}));  // the tip half-way from M2 to the middle of the left side
    CMathSub::GetMemoPoints(Mirrored(box, true, false).data(), 30, m);
    EXPECT_EQ(m[2], (P{0, 85}));    // a horizontal mirror curls the bottom-left corner
}

TEST(CubePoints, FrontFaceSizes)
{
    const Quad box = BoxQuad(200, 100);
    POINT o[7];
    CMathSub::GetCubePoints(box.data(), 99, 99, o); // dx = 100, dy = 50
    EXPECT_EQ(Points(o, 7),
              (std::vector<P>{{0, 50}, {100, 0}, {200, 0}, {200, 50}, {100, 100}, {0, 100}, {100, 50}}));
    // One two-hundredth: dx = 1, dy = 0; the ratio 1 / 200 as a float truncates the last
    // pixel, so the front face vanishes into the bottom-left corner.
    CMathSub::GetCubePoints(box.data(), 0, 0, o);
    EXPECT_EQ(o[0], (P{0, 100}));
    EXPECT_EQ(o[4], (P{0, 100}));
    EXPECT_EQ(o[6], (P{0, 100}));
}

TEST(LoopPoints, TrapezoidAndHomeBase)
{
    const Quad box = BoxQuad(100, 100);
    POINT p[6];
    // Trapezoid: sides of one percent of 100, which the single-precision ratio truncates to
    // the corners; a bottom of 61 centred, k = 19 landing on 18.
    CMathSub::GetLoopPoints(box.data(), 60, 0, p);
    EXPECT_EQ(p[2], (P{100, 0}));
    EXPECT_EQ(p[3], (P{82, 100}));
    EXPECT_EQ(p[4], (P{18, 100}));
    EXPECT_EQ(p[5], (P{0, 0}));
    CMathSub::GetLoopPoints(box.data(), 0, 60, p); // home base: the bottom nearly a point
    EXPECT_EQ(p[2], (P{100, 61}));
    EXPECT_EQ(p[3], (P{51, 100}));
    EXPECT_EQ(p[4], (P{49, 100}));
}

TEST(CylinderPoints, FullWidthEllipseReachesJustOutside)
{
    const Quad box = BoxQuad(1000, 600);
    POINT d[10];
    CMathSub::GetCylinderPoints(box.data(), 100, 50, d);
    // ew = 1010 gives k = -5, moving the ellipse's ends outwards (a pixel less after the
    // single-precision ratio); kh = 306, e = 147 and r = 1.01 give ry = 148.
    const std::vector<P> expected = {{-4, 148},    {-4, 0},   {1004, 0}, {1004, 148}, {1004, 296},
                                     {-4, 296},    {1000, 452}, {1000, 600}, {0, 600}, {0, 452}};
    EXPECT_EQ(Points(d, 10), expected);
}

// A box collapsed to a point gives that point everywhere, never a NaN turned into a
// stray coordinate.
TEST(DegenerateBoxes, CubeAndCylinderCollapseToTheirCorner)
{
    const Quad box = BoxQuad(0, 0, 40, 30);
    POINT o[7];
    CMathSub::GetCubePoints(box.data(), 80, 50, o);
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(o[k], (P{40, 30})) << k;
    POINT d[10];
    CMathSub::GetCylinderPoints(box.data(), 100, 50, d);
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(d[k], (P{40, 30})) << k;

    // A box of no width but some height: the cylinder keeps a flat top.
    const Quad thin = BoxQuad(0, 50, 40, 30);
    CMathSub::GetCylinderPoints(thin.data(), 100, 50, d);
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(d[k].x, 40) << k;
        EXPECT_GE(d[k].y, 30) << k;
        EXPECT_LE(d[k].y, 80) << k;
    }
}

} // namespace
