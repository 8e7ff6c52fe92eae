// Mapping plus objects into quads, moving and growing quads, and the Bezier sample
// nearest a segment.
#include "graphics/MathSub.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

const POINT kBox[4] = {{100, 200}, {300, 200}, {300, 300}, {100, 300}};

void ExpectQuad(const POINT (&q)[4], const POINT (&expected)[4], const char* what)
{
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(q[i].x, expected[i].x) << what << " corner " << i;
        EXPECT_EQ(q[i].y, expected[i].y) << what << " corner " << i;
    }
}

} // namespace

TEST(MapPointsToQuad, GridWorksInStepsOfTenUpToNinetyNinePercent)
{
    const POINT src[4] = {{5, 5}, {999, 999}, {500, 0}, {0, 509}};
    POINT out[4];
    CMathSub::MapPointsToQuad(4, kBox, src, out);
    EXPECT_EQ(out[0], (POINT{100, 200})) << "(5, 5) falls on the top-left corner itself";
    EXPECT_EQ(out[1], (POINT{298, 299})) << "(999, 999) reaches 0.99 of each side";
    EXPECT_EQ(out[2], (POINT{200, 200}));
    EXPECT_EQ(out[3], (POINT{100, 250}));
}

TEST(MapPointsToQuad, BlockEndsBecomeSeparatorsAndTrailingPointsAreMapped)
{
    // Two blocks of three points, each ended by its first point three times, then two
    // points that no block end follows.
    const std::vector<POINT> src = {{0, 0},     {500, 0},   {500, 500}, {0, 0},     {0, 0},     {0, 0},
                                    {100, 100}, {200, 100}, {200, 200}, {100, 100}, {100, 100}, {100, 100},
                                    {900, 900}, {910, 910}};
    const int n = static_cast<int>(src.size());
    std::vector<POINT> out(n, POINT{-7, -7});
    CMathSub::MapPointsToQuad(n, kBox, src.data(), out.data());
    const POINT first = out[0];
    EXPECT_EQ(first, (POINT{100, 200}));
    EXPECT_EQ(out[3], first);
    EXPECT_EQ(out[4], (POINT{first.x + 1, first.y + 1}));
    EXPECT_EQ(out[5], (POINT{first.x + 2, first.y + 2}));
    EXPECT_EQ(out[6], (POINT{120, 210})) << "the next block starts after the end";
    EXPECT_EQ(out[9], first) << "every separator refers to the list's first point";
    EXPECT_EQ(out[11], (POINT{first.x + 2, first.y + 2}));
    EXPECT_EQ(out[12], (POINT{279, 289})) << "the two points after the last block end are mapped too";
    EXPECT_EQ(out[13], (POINT{282, 291}));
}

TEST(MapPointsToQuad, ReadsNoPointPastTheListOrPast240)
{
    // A list that ends exactly with a block end: the point after it is not read (the
    // sanitizer watches the exact-size array).
    const POINT block[6] = {{0, 0}, {500, 0}, {500, 500}, {0, 0}, {0, 0}, {0, 0}};
    auto src = std::make_unique<POINT[]>(6);
    std::copy(block, block + 6, src.get());
    POINT out[6];
    CMathSub::MapPointsToQuad(6, kBox, src.get(), out);
    EXPECT_EQ(out[5], (POINT{out[0].x + 2, out[0].y + 2}));

    // A count above 240 maps 240 points and reads no further.
    auto big = std::make_unique<POINT[]>(240);
    for (int i = 0; i < 240; ++i)
        big[i] = {i * 4, i * 4};
    auto mapped = std::make_unique<POINT[]>(240);
    CMathSub::MapPointsToQuad(1000, kBox, big.get(), mapped.get());
    EXPECT_EQ(mapped[239], (POINT{289, 294}));
    CMathSub::MapPointsToQuad(0, kBox, big.get(), mapped.get());
    CMathSub::MapPointsToQuad(-5, kBox, big.get(), mapped.get());
}

// Every distance passes through the single-precision ratio of GetPointAtLength, so a
// corner can end up a pixel short of the exact move: 205 / 200 as a float is just below
// 1.025, and 200 x that truncates to 204.
TEST(OffsetQuadAlongEdges, MovesAlongTheQuadsOwnEdges)
{
    struct Case {
        int a, b;
        POINT expected[4];
        POINT exact[4];
    };
    const Case cases[] = {
        {5, 0, {{96, 200}, {295, 200}, {295, 300}, {96, 300}}, {{95, 200}, {295, 200}, {295, 300}, {95, 300}}},
        {-5, 0, {{105, 200}, {304, 200}, {304, 300}, {105, 300}}, {{105, 200}, {305, 200}, {305, 300}, {105, 300}}},
        {0, -3, {{100, 203}, {300, 203}, {300, 302}, {100, 302}}, {{100, 203}, {300, 203}, {300, 303}, {100, 303}}},
        {0, 4, {{100, 197}, {300, 197}, {300, 296}, {100, 296}}, {{100, 196}, {300, 196}, {300, 296}, {100, 296}}},
        {0, 0, {{100, 200}, {300, 200}, {300, 300}, {100, 300}}, {{100, 200}, {300, 200}, {300, 300}, {100, 300}}},
    };
    for (const Case& c : cases) {
        POINT q[4] = {kBox[0], kBox[1], kBox[2], kBox[3]};
        CMathSub::OffsetQuadAlongEdges(q, c.a, c.b);
        ExpectQuad(q, c.expected, "offset");
        for (int k = 0; k < 4; ++k)
            EXPECT_LE(std::abs(q[k].x - c.exact[k].x) + std::abs(q[k].y - c.exact[k].y), 1);
    }

    // A quad turned a quarter turn moves along its turned edges: its top edge now runs
    // downwards, so a positive a moves it up.
    POINT turned[4] = {{300, 100}, {300, 300}, {200, 300}, {200, 100}};
    CMathSub::OffsetQuadAlongEdges(turned, 10, 0);
    const POINT expected[4] = {{300, 91}, {300, 290}, {200, 290}, {200, 91}};
    ExpectQuad(turned, expected, "turned");
}

TEST(InflateQuad, GrowsAboutTheAxesWithTheLimit)
{
    struct Case {
        int a, b;
        POINT expected[4];
    };
    const Case cases[] = {
        {10, 5, {{91, 195}, {309, 195}, {309, 305}, {91, 305}}},
        {150, 0, {{1, 200}, {399, 200}, {399, 300}, {1, 300}}},    // limited to 99
        {-10, 0, {{111, 200}, {289, 200}, {289, 300}, {111, 300}}}, // no lower limit: it shrinks
        {0, 0, {{100, 200}, {300, 200}, {300, 300}, {100, 300}}},
    };
    for (const Case& c : cases) {
        POINT q[4] = {kBox[0], kBox[1], kBox[2], kBox[3]};
        CMathSub::InflateQuad(q, c.a, c.b);
        ExpectQuad(q, c.expected, "inflate");
    }

    // A quad turned by a quarter turn stays turned: its top side still runs downwards.
    POINT turned[4] = {{300, 100}, {300, 300}, {200, 300}, {200, 100}};
    CMathSub::InflateQuad(turned, 10, 10);
    const POINT expected[4] = {{309, 91}, {309, 309}, {191, 309}, {191, 91}};
    ExpectQuad(turned, expected, "turned");

    // A quad that was not a rectangle becomes one around its axes.
    POINT skewed[4] = {{100, 100}, {200, 120}, {210, 200}, {90, 190}};
    CMathSub::InflateQuad(skewed, 1, 1);
    EXPECT_NEAR(CMathSub::GetLength(skewed[0], skewed[1]), CMathSub::GetLength(skewed[3], skewed[2]), 1);
    EXPECT_NEAR(CMathSub::GetLength(skewed[0], skewed[3]), CMathSub::GetLength(skewed[1], skewed[2]), 1);
}

TEST(FindBezierPointNearSegment, FirstSampleOnTheCrossingAndMisses)
{
    // A straight curve from (0, 0) to (100, 0) crossing the vertical segment x = 50.
    const POINT p0{0, 0}, p1{33, 0}, p2{66, 0}, p3{100, 0};
    POINT out{-1, -1};
    const int k = CMathSub::FindBezierPointNearSegment(out, p0, p1, p2, p3, {50, -20}, {50, 20});
    EXPECT_EQ(out.y, 0);
    EXPECT_NEAR(out.x, 50, 1);
    EXPECT_NEAR(k, 50, 1);

    // A segment beside the curve, every foot outside it: 0 and out untouched.
    out = {-1, -1};
    EXPECT_EQ(CMathSub::FindBezierPointNearSegment(out, p0, p1, p2, p3, {200, 10}, {300, 10}), 0);
    EXPECT_EQ(out, (POINT{-1, -1}));

    // The end point is never sampled: a segment at the very end finds sample 99.
    out = {-1, -1};
    EXPECT_EQ(CMathSub::FindBezierPointNearSegment(out, p0, {333, 0}, {666, 0}, {1000, 0}, {1000, -5}, {1000, 5}),
              99);
    EXPECT_LT(out.x, 1000);
}
