// Outlines of the twelve arrow types: the worked examples, the Bezier-chain layout, the
// point counts and the way outlines follow a turned or mirrored box.
#include "ArrowTestSupport.h"

#include "document/Records.h"
#include "graphics/MathSub.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

std::vector<POINT> Pts(std::initializer_list<POINT> l)
{
    return std::vector<POINT>(l);
}

// The smallest and largest x of points [from, to].
std::pair<int, int> XSpan(const std::vector<POINT>& apt, int from, int to)
{
    int lo = INT_MAX;
    int hi = INT_MIN;
    for (int k = from; k <= to; ++k) {
        lo = std::min(lo, apt[k].x);
        hi = std::max(hi, apt[k].x);
    }
    return {lo, hi};
}

std::pair<int, int> YSpan(const std::vector<POINT>& apt, int from, int to)
{
    int lo = INT_MAX;
    int hi = INT_MIN;
    for (int k = from; k <= to; ++k) {
        lo = std::min(lo, apt[k].y);
        hi = std::max(hi, apt[k].y);
    }
    return {lo, hi};
}

} // namespace

// ---- The polygon arrows --------------------------------------------------------------

struct PolygonCase {
    const char* name;
    int nTool;
    int w;
    int h;
    std::vector<POINT> expected;
};

class PolygonArrowTest : public ::testing::TestWithParam<PolygonCase> {};

TEST_P(PolygonArrowTest, MatchesWorkedExample)
{
    const PolygonCase& c = GetParam();
    EXPECT_EQ(BuildArrow(ToolShape(c.nTool).nShape, BoxQuad(c.w, c.h), ToolParams(c.nTool)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, PolygonArrowTest,
    ::testing::Values(
        // The head base lands on 521: 480 / 1000 is 0.47999999 in single precision.
        PolygonCase{"Arrow101", 101, 1000, 600,
                    Pts({{0, 176}, {500, 176}, {521, 176}, {521, 0}, {1000, 300}, {521, 600}, {521, 424},
                         {500, 424}, {0, 424}})},
        PolygonCase{"ThinTail102", 102, 1000, 100,
                    Pts({{0, 49}, {500, 28}, {521, 28}, {521, 0}, {1000, 50}, {521, 100}, {521, 72},
                         {500, 72}, {0, 51}})},
        PolygonCase{"TwoWay120", 120, 1000, 600,
                    Pts({{319, 0}, {319, 176}, {681, 176}, {681, 0}, {1000, 300}, {681, 600}, {681, 424},
                         {319, 424}, {319, 600}, {0, 300}})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ArrowOutline, TurnBeforeHeadFoldsThePolygonOver)
{
    // A turn position closer to the tip than the head base puts the taper's end inside
    // the head; nothing is corrected.
    const auto apt = BuildArrow(SHAPE_ARROW, BoxQuad(1000, 600), Params({{2, 40}, {3, 60}, {4, 40}, {5, 10}}));
    EXPECT_EQ(apt[1], (POINT{900, 176}));
    EXPECT_GT(apt[1].x, apt[2].x);
}

// ---- The dashed arrow ----------------------------------------------------------------

TEST(DashedArrow, DefaultDashesGrowTowardsTheHead)
{
    const auto apt = BuildArrow(SHAPE_DASHED_ARROW, BoxQuad(1000, 600), ToolParams(103));
    // The head piece: tip, head and the solid shaft up to the turn position.
    EXPECT_EQ(apt[0], (POINT{0, 300}));
    EXPECT_EQ(apt[3], (POINT{400, 0}));
    EXPECT_EQ(apt[6], (POINT{400, 176}));
    EXPECT_EQ(apt[9], (POINT{500, 176}));
    EXPECT_EQ(apt[18], (POINT{500, 424}));
    EXPECT_EQ(apt[24], (POINT{400, 600}));
    EXPECT_EQ(apt[27], apt[0]);
    EXPECT_EQ(XSpan(apt, 0, 27), std::make_pair(0, 500));

    // Dashes from the head side to the tail end, all between the shaft lines because
    // the tail is as wide as the shaft.
    const std::pair<int, int> spans[5] = {{551, 667}, {707, 800}, {830, 900}, {921, 967}, {977, 1000}};
    for (int d = 0; d < 5; ++d) {
        const int from = 28 + 25 * d;
        SCOPED_TRACE("dash " + std::to_string(d));
        EXPECT_EQ(XSpan(apt, from, from + 24), spans[d]);
        EXPECT_EQ(YSpan(apt, from, from + 24), std::make_pair(176, 424));
        EXPECT_EQ(apt[from + 24], apt[from]);
    }
}

TEST(DashedArrow, DashCornersStartAtTheHeadSideUpperCorner)
{
    // With p0 = 0 each corner is four equal points: B (upper, head side), A, C, D.
    const auto apt = BuildArrow(SHAPE_DASHED_ARROW, BoxQuad(1000, 600), ToolParams(103));
    const POINT b{551, 176}, a{667, 176}, c{667, 424}, d{551, 424};
    const POINT expected[25] = {b, b, b, b, b, a, a, a, a, a, a, c, c, c, c, c, c, d, d, d, d, d, d, b, b};
    for (int k = 0; k < 25; ++k)
        EXPECT_EQ(apt[28 + k], expected[k]) << "index " << 28 + k;
}

TEST(DashedArrow, RoundingUsesEachDashsOwnLength)
{
    const auto apt = BuildArrow(SHAPE_DASHED_ARROW, BoxQuad(1000, 600), Params({{2, 40}, {3, 50}, {4, 40},
                                                                               {5, 50}, {10, 30}, {0, 20}}));
    // The head piece's shaft corners: radius 49, 20% of st = 246.
    EXPECT_EQ(apt[9], (POINT{451, 176}));
    EXPECT_EQ(apt[10], (POINT{500, 176}));
    EXPECT_EQ(apt[11], (POINT{500, 176}));
    EXPECT_EQ(apt[12], (POINT{500, 224}));
    EXPECT_EQ(apt[15], (POINT{500, 376}));
    EXPECT_EQ(apt[18], (POINT{451, 424}));
    // The first dash (551 .. 667, length 116): radius 23, from B towards D and A.
    EXPECT_EQ(apt[28], (POINT{551, 199}));
    EXPECT_EQ(apt[29], (POINT{551, 176}));
    EXPECT_EQ(apt[31], (POINT{574, 176}));
    EXPECT_EQ(apt[34], (POINT{644, 176}));
    EXPECT_EQ(apt[52], apt[28]);
}

TEST(DashedArrow, GapRateSetsTheDashShare)
{
    const auto touching = BuildArrow(SHAPE_DASHED_ARROW, BoxQuad(1000, 600), Params({{2, 40}, {3, 50}, {4, 40},
                                                                                    {5, 50}, {10, 0}}));
    // With no gap each dash reaches the next one: the head-side dash ends at the turn.
    EXPECT_EQ(XSpan(touching, 28, 52), std::make_pair(500, 667));
    EXPECT_EQ(XSpan(touching, 128, 152), std::make_pair(967, 1000));

    const auto thin = BuildArrow(SHAPE_DASHED_ARROW, BoxQuad(1000, 600), Params({{2, 40}, {3, 50}, {4, 40},
                                                                                {5, 50}, {10, 99}}));
    // With g = 99 each dash is 1% of its segment (1.67 pixels next to the head).
    EXPECT_EQ(XSpan(thin, 28, 52), std::make_pair(665, 667));
    EXPECT_EQ(XSpan(thin, 128, 152), std::make_pair(1000, 1000));
}

TEST(DashedArrow, TailWidensToItsOwnWidth)
{
    // Tail width 80% at the right edge, shaft 41% at the turn: the dashes widen.
    const auto apt = BuildArrow(SHAPE_DASHED_ARROW, BoxQuad(1000, 600), Params({{2, 40}, {3, 50}, {4, 79},
                                                                               {5, 50}, {10, 30}}));
    EXPECT_EQ(YSpan(apt, 128, 152), std::make_pair(60, 540));
    EXPECT_LT(YSpan(apt, 128, 152).first, YSpan(apt, 28, 52).first);
}

// ---- The curved arrow ----------------------------------------------------------------

TEST(CurvedArrow, OneHeadToolPutsTheFlatArmOutsideTheBox)
{
    const auto apt = BuildArrow(SHAPE_CURVED_ARROW, BoxQuad(1000, 600), ToolParams(112));
    EXPECT_EQ(std::vector<POINT>(apt.begin(), apt.begin() + 6),
              Pts({{0, 2}, {0, 2}, {0, 0}, {0, 0}, {0, 0}, {0, -47}}));
}

TEST(CurvedArrow, TwoHeadToolCurves)
{
    const auto apt = BuildArrow(SHAPE_CURVED_ARROW, BoxQuad(1000, 600), ToolParams(124));
    EXPECT_EQ(apt[0], (POINT{0, 121}));
    EXPECT_EQ(apt[15], (POINT{0, 479}));
    EXPECT_EQ(apt[3], (POINT{319, 0}));
    EXPECT_EQ(apt[12], (POINT{319, 600}));
    // Outer curve and inner curve with their control points.
    EXPECT_EQ(std::vector<POINT>(apt.begin() + 6, apt.begin() + 10),
              Pts({{319, 71}, {1000, 71}, {1000, 529}, {319, 529}}));
    EXPECT_EQ(std::vector<POINT>(apt.begin() + 21, apt.begin() + 25),
              Pts({{319, 429}, {900, 429}, {900, 171}, {319, 171}}));
    // Straight segments keep their control points on their ends.
    EXPECT_EQ(apt[1], apt[0]);
    EXPECT_EQ(apt[2], apt[3]);
    EXPECT_EQ(apt[4], apt[3]);
    EXPECT_EQ(apt[5], apt[6]);
    EXPECT_EQ(apt[30], apt[0]);
}

// ---- The branched arrows -------------------------------------------------------------

TEST(EArrow, NumberedToolWorkedExample)
{
    const auto apt = BuildArrow(SHAPE_E_ARROW, BoxQuad(1000, 600), ToolParams(130));
    EXPECT_EQ(std::vector<POINT>(apt.begin(), apt.begin() + 7),
              Pts({{0, 111}, {0, 71}, {0, 71}, {40, 71}, {40, 71}, {681, 71}, {681, 71}}));
    // The three heads, each from its upper shaft line over its tip to its lower shaft
    // line (tips at 12, 39 and 66); head bases 320 from the right edge land on 681.
    const int heads[3][5] = {{6, 9, 12, 15, 18}, {33, 36, 39, 42, 45}, {60, 63, 66, 69, 72}};
    const std::vector<POINT> headPoints[3] = {
        Pts({{681, 71}, {681, 0}, {1000, 121}, {681, 243}, {681, 171}}),
        Pts({{681, 189}, {681, 118}, {1000, 240}, {681, 362}, {681, 289}}),
        Pts({{681, 429}, {681, 357}, {1000, 479}, {681, 600}, {681, 529}})};
    for (int h = 0; h < 3; ++h) {
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(apt[heads[h][k]], headPoints[h][k]) << "head " << h + 1 << " index " << heads[h][k];
    }
    // Vertices 7 and 8 lie 18 pixels apart, so their rounded corners overlap.
    EXPECT_EQ(apt[22], (POINT{100, 171}));
    EXPECT_EQ(apt[23], (POINT{100, 171}));
    EXPECT_EQ(apt[24], (POINT{100, 210}));
    EXPECT_EQ(apt[27], (POINT{100, 150}));
    EXPECT_EQ(apt[28], (POINT{100, 189}));
    EXPECT_EQ(apt[29], (POINT{100, 189}));
    EXPECT_EQ(apt[81], apt[0]);
}

TEST(EArrow, OneHeadToolCentresFlatArmsOnTheirOnePercentWidth)
{
    // a1 = (4 - 100) / 2 = -48: the outer lines of the upper and lower arms lie outside
    // the box (47 pixels after the single-precision step).
    const auto apt = BuildArrow(SHAPE_E_ARROW, BoxQuad(1000, 600), ToolParams(104));
    EXPECT_EQ(apt[1], (POINT{0, -47}));
    EXPECT_EQ(apt[6], (POINT{1000, -47}));
    EXPECT_EQ(apt[12], (POINT{1000, 2}));
    EXPECT_EQ(apt[76], (POINT{0, 647}));
}

TEST(EArrow, AllWidthsZeroTakeTheShaftFromFourFifthsOfTheHeight)
{
    // st = 41% of 480 = 196; the spine's inner line at 196 lands on 195.
    const auto apt = BuildArrow(SHAPE_E_ARROW, BoxQuad(1000, 600), Params({{2, 40}, {5, 50}}));
    EXPECT_EQ(apt[22].x, 195);
    EXPECT_EQ(apt[28].x, 195);
    // The middle arm: m = 300, lines at 300 -/+ 98.
    EXPECT_EQ(apt[33], (POINT{1000, 202}));
    EXPECT_EQ(apt[45], (POINT{1000, 398}));
}

TEST(XArrow, OneHeadToolEndsTheOtherArmsFlatAtTheEdges)
{
    const auto apt = BuildArrow(SHAPE_X_ARROW, BoxQuad(1000, 600), ToolParams(110));
    // Heads 1 to 3 have length 0: their bases lie on the box edges.
    EXPECT_EQ(apt[0], (POINT{0, 300}));
    EXPECT_EQ(apt[3].x, 0);
    EXPECT_EQ(apt[6].x, 0);
    EXPECT_EQ(apt[15].y, 0);
    EXPECT_EQ(apt[21], (POINT{500, 0}));
    EXPECT_EQ(apt[36].x, 1000);
    // Head 4 points down with length 40% of 480 (192) and width 41% of 800 (328).
    EXPECT_EQ(apt[63], (POINT{500, 600}));
    EXPECT_EQ(apt[60], (POINT{663, 409}));
    EXPECT_EQ(apt[66], (POINT{335, 409}));
}

TEST(XArrow, RadiusZeroGivesFourEqualPointsPerRoundedCorner)
{
    const auto apt = BuildArrow(SHAPE_X_ARROW, BoxQuad(1000, 600), ToolParams(140));
    for (int in : {9, 30, 51, 72}) {
        SCOPED_TRACE("corner at " + std::to_string(in));
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(apt[in + k], apt[in]);
    }
    // The tips in clockwise order: left, top, right, bottom.
    EXPECT_EQ(apt[0], (POINT{0, 300}));
    EXPECT_EQ(apt[21], (POINT{500, 0}));
    EXPECT_EQ(apt[42], (POINT{1000, 300}));
    EXPECT_EQ(apt[63], (POINT{500, 600}));
}

struct VertexCase {
    const char* name;
    int nTool;
    std::vector<std::pair<int, POINT>> points; // list index, point
};

class BranchedArrowTest : public ::testing::TestWithParam<VertexCase> {};

TEST_P(BranchedArrowTest, TipsAndVerticesOnABox1000x600)
{
    const VertexCase& c = GetParam();
    const auto apt = BuildArrow(ToolShape(c.nTool).nShape, BoxQuad(1000, 600), ToolParams(c.nTool));
    for (const auto& [index, point] : c.points)
        EXPECT_EQ(apt[index], point) << "index " << index;
}

// Box 1000 x 600: W4 = 800, H4 = 480. Expected points follow from the frame rule (every
// step a single-precision point-at-distance), worked out apart from the code.
INSTANTIATE_TEST_SUITE_P(
    Tools, BranchedArrowTest,
    ::testing::Values(
        // F: head 3 points down (hw3 = 51% of 800 = 408), st = 41% of 408 = 167, the stem
        // between s1 = 120 and s2 = 288, r = 66.
        VertexCase{"F131", 131,
                   {{0, {119, 102}}, {1, {119, 37}}, {12, {1000, 121}}, {39, {1000, 240}}, {60, {203, 600}},
                    {54, {287, 409}}, {57, {407, 409}}, {63, {0, 409}}, {66, {119, 409}}, {69, {119, 102}}}},
        // H: heads 196 wide, st = 80, bar at c = 500; head 3 centred on the lower arm.
        VertexCase{"H132", 132,
                   {{0, {0, 97}}, {3, {319, 0}}, {6, {319, 57}}, {10, {540, 57}}, {27, {1000, 503}},
                    {42, {0, 503}}, {39, {319, 600}}, {45, {319, 405}}, {66, {319, 195}}, {69, {0, 97}}}},
        // L: head 2 points down (hw2 = 408, hl2 = 240), st = 167.
        VertexCase{"L121", 121,
                   {{12, {1000, 121}}, {33, {203, 600}}, {27, {287, 360}}, {30, {407, 360}}, {36, {0, 360}},
                    {39, {119, 360}}, {42, {119, 102}}}},
        // T: bar on y = 122, head 3 down at x = 500.
        VertexCase{"T133", 133,
                   {{0, {0, 121}}, {15, {1000, 121}}, {36, {500, 600}}, {33, {703, 409}}, {39, {296, 409}},
                    {30, {583, 409}}, {42, {416, 409}}, {57, {0, 121}}}},
        // U: head 1 is 71% (340) wide, st = 51% of 340 = 173.
        VertexCase{"U122", 122,
                   {{1, {0, 83}}, {12, {1000, 169}}, {39, {1000, 479}}, {22, {172, 257}}, {28, {172, 392}},
                    {49, {0, 565}}}},
        // Z: bar centred on x = 500, st = 80.
        VertexCase{"Z123", 123,
                   {{0, {0, 97}}, {3, {319, 0}}, {10, {540, 57}}, {16, {540, 462}}, {27, {1000, 503}},
                    {37, {460, 543}}, {43, {460, 138}}, {48, {319, 138}}, {54, {0, 97}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Properties shared by all twelve types --------------------------------------------

TEST(ArrowOutline, EveryBuilderWritesExactlyItsPointCount)
{
    const int tools[] = {101, 120, 103, 124, 130, 131, 132, 121, 133, 122, 140, 123};
    for (int nTool : tools) {
        const int nShape = ToolShape(nTool).nShape;
        const int n = ArrowCount(nShape);
        SCOPED_TRACE("type " + std::to_string(nShape));
        std::vector<POINT> apt(300, POINT{12345, 12345});
        const Quad quad = BoxQuad(1000, 600);
        const ParamSet p = ToolParams(nTool);
        switch (nShape) {
        case SHAPE_ARROW: CMathSub::GetArrowPoints(quad.data(), apt.data(), p.data()); break;
        case SHAPE_DOUBLE_ARROW: CMathSub::GetDoubleArrowPoints(quad.data(), apt.data(), p.data()); break;
        case SHAPE_DASHED_ARROW: CMathSub::MakeDashedArrowPoints(quad.data(), apt.data(), p.data()); break;
        case SHAPE_CURVED_ARROW: CMathSub::MakeCurvedArrowPoints(quad.data(), apt.data(), p.data()); break;
        case SHAPE_E_ARROW: CMathSub::MakeEArrowPoints(quad.data(), apt.data(), p.data()); break;
        case SHAPE_F_ARROW: CMathSub::MakeFArrowPoints(quad.data(), apt.data(), p.data()); break;
        case SHAPE_H_ARROW: CMathSub::MakeHArrowPoints(quad.data(), apt.data(), p.data()); break;
        case SHAPE_L_ARROW: CMathSub::MakeLArrowPoints(quad.data(), apt.data(), p.data()); break;
        case SHAPE_T_ARROW: CMathSub::MakeTArrowPoints(quad.data(), apt.data(), p.data()); break;
        case SHAPE_U_ARROW: CMathSub::MakeUArrowPoints(quad.data(), apt.data(), p.data()); break;
        case SHAPE_X_ARROW: CMathSub::MakeXArrowPoints(quad.data(), apt.data(), p.data()); break;
        case SHAPE_Z_ARROW: CMathSub::MakeZArrowPoints(quad.data(), apt.data(), p.data()); break;
        default: FAIL();
        }
        for (int k = 0; k < n; ++k)
            EXPECT_NE(apt[k], (POINT{12345, 12345})) << "index " << k << " not written";
        EXPECT_EQ(apt[n], (POINT{12345, 12345})) << "written past the count";
        // A Bezier chain of k segments has 3k + 1 points and ends on its start.
        if (nShape == SHAPE_DASHED_ARROW) {
            EXPECT_EQ(apt[n - 1], apt[128]);
        } else if (nShape > SHAPE_DOUBLE_ARROW) {
            EXPECT_EQ(apt[n - 1], apt[0]);
            EXPECT_EQ((n - 1) % 3, 0);
        }
    }
}

TEST(ArrowOutline, OutlinesFollowAQuarterTurnedBox)
{
    // The box 1000 x 600 turned a quarter clockwise: (x, y) -> (600 - y, x).
    const Quad turned{POINT{600, 0}, POINT{600, 1000}, POINT{0, 1000}, POINT{0, 0}};
    const int tools[] = {101, 120, 103, 124, 130, 131, 132, 121, 133, 122, 140, 123};
    for (int nTool : tools) {
        SCOPED_TRACE("tool " + std::to_string(nTool));
        ParamSet p = ToolParams(nTool);
        p[0] = 30; // rounded corners too
        const auto plain = BuildArrow(ToolShape(nTool).nShape, BoxQuad(1000, 600), p);
        const auto apt = BuildArrow(ToolShape(nTool).nShape, turned, p);
        for (size_t k = 0; k < apt.size(); ++k)
            EXPECT_EQ(apt[k], (POINT{600 - plain[k].y, plain[k].x})) << "index " << k;
    }
}

TEST(ArrowOutline, OutlinesFollowAMirroredBox)
{
    // Mirrored horizontally: Q0 lies on the right and the arrows point the other way.
    const Quad mirrored{POINT{1000, 0}, POINT{0, 0}, POINT{0, 600}, POINT{1000, 600}};
    const int tools[] = {101, 120, 103, 124, 130, 131, 132, 121, 133, 122, 140, 123};
    for (int nTool : tools) {
        SCOPED_TRACE("tool " + std::to_string(nTool));
        const auto plain = BuildArrow(ToolShape(nTool).nShape, BoxQuad(1000, 600), ToolParams(nTool));
        const auto apt = BuildArrow(ToolShape(nTool).nShape, mirrored, ToolParams(nTool));
        for (size_t k = 0; k < apt.size(); ++k)
            EXPECT_EQ(apt[k], (POINT{1000 - plain[k].x, plain[k].y})) << "index " << k;
    }
}

TEST(ArrowOutline, OffsetBoxMovesEveryPoint)
{
    const auto plain = BuildArrow(SHAPE_E_ARROW, BoxQuad(1000, 600), ToolParams(130));
    const auto moved = BuildArrow(SHAPE_E_ARROW, BoxQuad(1000, 600, 70, -30), ToolParams(130));
    for (size_t k = 0; k < plain.size(); ++k)
        EXPECT_EQ(moved[k], (POINT{plain[k].x + 70, plain[k].y - 30})) << "index " << k;
}

TEST(ArrowOutline, DamagedParametersAndEmptyBoxesStayDefined)
{
    // Parameters of a damaged file can be anything; the builders compute garbage but
    // without overflow (the sanitizers would stop the test) and without reading or
    // writing past their lists.
    const int extremes[] = {INT_MIN, -1, INT_MAX};
    const Quad boxes[] = {BoxQuad(1000, 600), BoxQuad(0, 0), BoxQuad(2000000000, 1)};
    for (int v : extremes) {
        ParamSet p;
        p.fill(v);
        for (const Quad& q : boxes) {
            for (int nShape = SHAPE_ARROW; nShape <= SHAPE_Z_ARROW; ++nShape)
                EXPECT_EQ(BuildArrow(nShape, q, p).size(), static_cast<size_t>(ArrowCount(nShape)));
        }
    }
}
