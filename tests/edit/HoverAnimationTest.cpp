// The hover animation's geometry: timer intervals, start angles, the area the comets
// circle, the orbits and what a tick draws from.
#include "DocumentTest.h"
#include "edit/HoverAnimation.h"
#include "platform/CrtRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

class HoverAnimationTest : public DocumentTest {
protected:
    // A node whose box work points are the rectangle (left, top)-(right, bottom).
    static int Node(int left, int top, int right, int bottom)
    {
        const int i = AddBlankNode(2, (left + right) / 2, (top + bottom) / 2, (right - left) / 2, (bottom - top) / 2);
        PlaceOnBox(i, Quad{POINT{left, top}, POINT{right, top}, POINT{right, bottom}, POINT{left, bottom}});
        return i;
    }
};

TEST_F(HoverAnimationTest, IntervalIsTenTimesTheSpeedPlusFive)
{
    const std::pair<int, int> cases[] = {{0, 5}, {1, 15}, {2, 25}, {3, 35}, {4, 45}};
    for (const auto& [speed, ms] : cases)
        EXPECT_EQ(HoverInterval(speed), ms) << speed;
}

// Frames come a whole number of steps apart, never more often than the screen refreshes:
// the fastest comets on a 60 Hz screen move four steps a frame, 50 frames a second.
TEST_F(HoverAnimationTest, FramesAreTheFewestWholeStepsNoShorterThanARefresh)
{
    struct Case {
        int step, refresh, frame;
    } const cases[] = {{5, 17, 20}, {5, 15, 15}, {15, 17, 30}, {25, 17, 25}, {45, 17, 45}, {5, 7, 10}, {0, 17, 17}};
    for (const Case& c : cases)
        EXPECT_EQ(HoverFrameInterval(c.step, c.refresh), c.frame) << c.step << " " << c.refresh;
}

TEST_F(HoverAnimationTest, StartAnglesAdvanceBy120TimesTheElementWithinOneTurn)
{
    const std::array<int, HOVER_ELEMENTS> a = HoverStartAngles(100, 5);
    EXPECT_EQ((std::vector<int>(a.begin(), a.begin() + 5)), (std::vector<int>{100, 220, 100, 100, 220}));
    // One turn is taken off once, whatever is left.
    const std::array<int, HOVER_ELEMENTS> b = HoverStartAngles(300, 3);
    EXPECT_EQ((std::vector<int>(b.begin(), b.begin() + 3)), (std::vector<int>{300, 60, 300}));
}

TEST_F(HoverAnimationTest, AreaShrinksToTheCentredSquareOnlyWhenLargerBothWays)
{
    struct Case {
        RECT box;
        POINT scroll;
        RECT area;
    } const cases[] = {
        {{100, 100, 500, 400}, {0, 0}, {250, 200, 350, 300}},     // 400 x 300: shrunk, R0 50
        {{100, 100, 500, 400}, {30, 20}, {220, 180, 320, 280}},   // client pixels
        {{100, 100, 500, 180}, {0, 0}, {100, 100, 500, 180}},     // only 80 high: kept
        {{100, 100, 201, 201}, {0, 0}, {100, 100, 200, 200}},     // 101 x 101: the square
    };
    for (const Case& c : cases) {
        FreshDocument();
        const int n = Node(c.box.left, c.box.top, c.box.right, c.box.bottom);
        EXPECT_EQ(HoverObjectArea(n, c.scroll), c.area) << c.box.right << " " << c.scroll.x;
    }
}

TEST_F(HoverAnimationTest, AnArcCirclesInItsPathRectangleInAnyOrder)
{
    const int n = AddFreeArc(1, POINT{300, 90}, POINT{250, 40});
    Work(n).rcArc = RECT{300, 90, 250, 40};
    EXPECT_EQ(HoverObjectArea(n, POINT{0, 0}), (RECT{250, 40, 300, 90}));
}

TEST_F(HoverAnimationTest, OrbitHasSixtyLoopPointsFromTheLeftOverTheRightAndBack)
{
    HoverOrbit orbit;
    const RECT far{1000, 1000, 1001, 1001};
    ASSERT_TRUE(MakeHoverOrbit(RECT{150, 150, 250, 250}, far, 0.0, orbit));
    EXPECT_EQ(orbit[0], (POINT{150, 200}));  // the left point
    EXPECT_EQ(orbit[30], (POINT{250, 200})); // the right point
    EXPECT_EQ(orbit[60], orbit[0]);           // the loop closes
    for (int i = 61; i < HOVER_ORBIT_POINTS; ++i)
        EXPECT_EQ(orbit[i], HOVER_HIDDEN) << i;
    // The two halves lie on either side of the centre line, every point near the circle,
    // neighbours a few pixels apart.
    for (int i = 1; i < 30; ++i) {
        EXPECT_LT(orbit[i].y, 200) << i;
        EXPECT_GT(orbit[30 + i].y, 200) << 30 + i;
    }
    for (int i = 0; i < HOVER_LOOP; ++i) {
        const double r = std::hypot(orbit[i].x - 200.0, orbit[i].y - 200.0);
        EXPECT_NEAR(r, 50.0, 4.0) << i;
        const POINT next = orbit[i + 1];
        EXPECT_LE(std::hypot(next.x - orbit[i].x, next.y - orbit[i].y), 8.0) << i;
    }
}

TEST_F(HoverAnimationTest, OrbitPointsRightOfTheCentreInsideTheAreaAreHidden)
{
    HoverOrbit orbit;
    // The area covers the whole ellipse: only the left half stays.
    ASSERT_TRUE(MakeHoverOrbit(RECT{150, 170, 250, 230}, RECT{100, 100, 300, 300}, 0.0, orbit));
    int hidden = 0;
    for (int i = 0; i < HOVER_LOOP; ++i) {
        if (orbit[i] == HOVER_HIDDEN) {
            ++hidden;
            continue;
        }
        EXPECT_LT(orbit[i].x, 200) << i;
    }
    EXPECT_GT(hidden, 20);
    EXPECT_EQ(orbit[0], (POINT{150, 200}));
}

TEST_F(HoverAnimationTest, TurnedOrbitStartsAtTheTurnedLeftPoint)
{
    HoverOrbit orbit;
    ASSERT_TRUE(MakeHoverOrbit(RECT{150, 150, 250, 250}, RECT{}, 3.1415926535 / 2, orbit));
    // A quarter turn clockwise on the screen takes the left point to the top.
    EXPECT_NEAR(orbit[0].x, 200, 1);
    EXPECT_NEAR(orbit[0].y, 150, 1);
}

TEST_F(HoverAnimationTest, NoOrbitForAHalfSizeOfOneOrLess)
{
    HoverOrbit orbit;
    EXPECT_FALSE(MakeHoverOrbit(RECT{10, 10, 12, 40}, RECT{}, 0.0, orbit));
    EXPECT_FALSE(MakeHoverOrbit(RECT{10, 10, 40, 12}, RECT{}, 0.0, orbit));
    EXPECT_TRUE(MakeHoverOrbit(RECT{10, 10, 13, 13}, RECT{}, 0.0, orbit));
}

TEST_F(HoverAnimationTest, PreparedOrbitsAreDrawnFromTheSeedAndCoveredByTheArea)
{
    const int n = Node(100, 100, 300, 200);
    HoverOrbits a, b;
    ASSERT_TRUE(PrepareHoverOrbits(n, POINT{150, 120}, POINT{0, 0}, 3, 1234, a));
    ASSERT_TRUE(PrepareHoverOrbits(n, POINT{150, 120}, POINT{0, 0}, 3, 1234, b));
    EXPECT_EQ(a.nElements, 3);
    for (int e = 0; e < 3; ++e)
        EXPECT_EQ(a.apt[e], b.apt[e]) << e;

    // The first angle and each ellipse's spread come from the seeded generator: with the
    // same draws the first orbit is this one.
    CrtSrand(1234);
    const int first = CrtRand() % 359;
    const int h = CrtRand() % 10 + 50; // R0 = min(200, 100) / 2
    const int v = CrtRand() % 50 + 50;
    HoverOrbit expected;
    // The anchor: the pointer's x at the node's middle height.
    ASSERT_TRUE(MakeHoverOrbit(RECT{150 - h, 150 - v, 150 + h, 150 + v}, RECT{100, 100, 300, 200},
                               first * 3.1415926535 / 180.0, expected));
    EXPECT_EQ(a.apt[0], expected);

    // Every drawn point lies inside the area, 4 pixels (zoom 1) from its edges at most.
    int minX = INT32_MAX, maxX = INT32_MIN;
    for (int e = 0; e < 3; ++e)
        for (int i = 0; i < HOVER_LOOP; ++i) {
            const POINT p = a.apt[e][i];
            if (p == HOVER_HIDDEN)
                continue;
            EXPECT_GE(p.x, a.rcArea.left + 4);
            EXPECT_LE(p.x, a.rcArea.right - 4);
            EXPECT_GE(p.y, a.rcArea.top + 4);
            EXPECT_LE(p.y, a.rcArea.bottom - 4);
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
        }
    EXPECT_EQ(minX, a.rcArea.left + 4);
    EXPECT_EQ(maxX, a.rcArea.right - 4);
}

TEST_F(HoverAnimationTest, NothingPlaysAtZoom008WithoutCometsOrOnATinyObject)
{
    const int n = Node(100, 100, 300, 200);
    HoverOrbits o;
    theApp.m_docHeader.fZoom = 0.08f; // trunc(0.8) = 0: no horizontal spread
    EXPECT_FALSE(PrepareHoverOrbits(n, POINT{150, 120}, POINT{0, 0}, 3, 1, o));
    theApp.m_docHeader.fZoom = 0.1f;
    EXPECT_TRUE(PrepareHoverOrbits(n, POINT{150, 120}, POINT{0, 0}, 3, 1, o));
    theApp.m_docHeader.fZoom = 1.0f;
    EXPECT_FALSE(PrepareHoverOrbits(n, POINT{150, 120}, POINT{0, 0}, 0, 1, o));

    // 2 x 2 at zoom 1: R0 = 1, so an ellipse whose random addition is 0 has a half size
    // of 1 and no orbit. Look for a seed whose first comet draws 0 horizontally.
    const int tiny = Node(400, 400, 402, 402);
    uint32_t seed = 0;
    for (;; ++seed) {
        CrtSrand(seed);
        (void)CrtRand();
        if (CrtRand() % 10 == 0)
            break;
    }
    EXPECT_FALSE(PrepareHoverOrbits(tiny, POINT{401, 401}, POINT{0, 0}, 1, seed, o));
}

TEST_F(HoverAnimationTest, TrailDarkensBy8PerDotAndTheHeadIsTheDarkest)
{
    const std::array<COLORREF, HOVER_TRAIL> t = HoverTrailColours(0xC0C0FF);
    EXPECT_EQ(t[0], 0xC0C0FFu);
    EXPECT_EQ(t[1], 0xB8B8F7u);
    EXPECT_EQ(t[7], 0x8888C7u);
    const std::array<COLORREF, HOVER_TRAIL> low = HoverTrailColours(0x000510);
    EXPECT_EQ(low[1], 0x000008u);
    EXPECT_EQ(low[2], 0x000000u);
    EXPECT_EQ(low[3], 0x808080u); // black continues grey
    EXPECT_EQ(HoverColour(0), 0xC0C0FFu);
    EXPECT_EQ(HoverColour(9), 0xF3ADFFu);
}

TEST_F(HoverAnimationTest, EvenCometsGoForwardOddOnesBackRoundTheLoop)
{
    struct Case {
        int e, step, next;
    } const cases[] = {{0, 0, 1}, {0, 59, 0}, {2, 10, 11}, {1, 0, 59}, {1, 30, 29}, {3, 1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(NextHoverStep(c.e, c.step), c.next) << c.e << " " << c.step;
    // Dot k of the trail: the head (k 7) on the step, the tail 7 behind, wrapping.
    EXPECT_EQ(HoverTrailIndex(10, 7), 10);
    EXPECT_EQ(HoverTrailIndex(10, 0), 3);
    EXPECT_EQ(HoverTrailIndex(2, 0), 55);
}

} // namespace
