// The node outline frame: box quad, mirroring, dispatch, connection-point counts and
// what is stored, and the outlines of the basic shapes.
#include "NodeFixture.h"

#include "graphics/MathSub.h"
#include "platform/CrtRandom.h"

#include <cmath>

namespace {

// Marks a cleared slot and ends a stored outline: StoredPoints counts up to the first such point,
// so a real outline point at (-1, -1) would cut the count short.
const POINT kNone{-1, -1};

// Adds nothing to NodeFixture; the derived name only gives these tests their own suite.
class OutlineTest : public NodeFixture {};

TEST_F(OutlineTest, CountTableByShapeType)
{
    // Indexed by shape type. Entry 0 is no shape of its own and already holds the rectangle's 12.
    const int expected[37] = {12, 4,  12, 8,  12, 12, 7,  9,  10, 153, 31, 82, 70, 70, 43, 58, 55, 85, 55,
                              8,  7,  8,  6,  6,  4,  7,  4,  16, 34,  37, 19, 16, 25, 8,  49, 49, 49};
    for (int t = 0; t <= 36; ++t)
        EXPECT_EQ(CNodeSub::GetTablePointCount(t), expected[t]) << t;
    // Types without an entry count as the rectangle that draws them.
    for (int t : {-3, 37, 40, 999})
        EXPECT_EQ(CNodeSub::GetTablePointCount(t), 12) << t;
}

// Polygons and stars are the exceptions to the table, because their count follows the vertex
// parameter. AddNode passes 0 vertices here, which gives the default of five: 5 points for the
// polygon and 10 for the star, a tip and a notch each.
TEST_F(OutlineTest, EveryShapeTypeKeepsItsCountAndEndsTheListThere)
{
    for (int t = 1; t <= 36; ++t) {
        const int i = AddNode(t, 300, 200, 100, 60);
        Compute(i);
        const int count = Rec(i).nPointCount;
        EXPECT_EQ(count, (t == SHAPE_POLYGON || t == SHAPE_STAR) ? (t == SHAPE_STAR ? 10 : 5)
                                                                : CNodeSub::GetTablePointCount(t))
            << t;
        // The slot right after the last point must be cleared, or a reader that walks to the end
        // mark would run into leftover points.
        EXPECT_EQ(Work(i).ptOutline[count], kNone) << t;
        EXPECT_EQ(Work(i).ptOutline[MAX_OUTLINE_POINTS - 1], kNone) << t;
    }
}

TEST_F(OutlineTest, BasicShapesStoreExactlyTheirConnectionPoints)
{
    // `stored` is the number of points expected, not of vertices asked for: a star of 12 tips
    // stores 24, and a polygon asked for 0 vertices falls back to 5.
    struct Case {
        int shape, vertices, stored;
    } const cases[] = {
        {SHAPE_IMAGE, 0, 4}, {SHAPE_RECT, 0, 12}, {SHAPE_ELLIPSE, 0, 8},
        {SHAPE_POLYGON, 3, 3}, {SHAPE_POLYGON, 0, 5}, {SHAPE_STAR, 5, 10}, {SHAPE_STAR, 12, 24},
    };
    for (const Case& c : cases) {
        const int i = AddNode(c.shape, 300, 200, 100, 60, c.vertices);
        Compute(i);
        EXPECT_EQ(Rec(i).nPointCount, c.stored) << c.shape;
        EXPECT_EQ(StoredPoints(i), c.stored) << c.shape;
    }
}

TEST_F(OutlineTest, RectangleAtTheOriginHasTwelvePoints)
{
    const int i = AddNode(SHAPE_RECT, 500, 300, 500, 300);
    Compute(i);
    // Each corner is listed twice in a row and each side middle once, clockwise from the top left.
    // The pairs coincide here; rounding the corners moves the two points of a pair apart, one onto
    // each adjoining side.
    const POINT expected[12] = {{0, 0},       {0, 0},      {500, 0},    {1000, 0}, {1000, 0}, {1000, 300},
                                {1000, 600},  {1000, 600}, {500, 600},  {0, 600},  {0, 600},  {0, 300}};
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(Work(i).ptOutline[k], expected[k]) << k;
    EXPECT_EQ(Work(i).ptOutline[12], kNone);
    const POINT box[4] = {{0, 0}, {1000, 0}, {1000, 600}, {0, 600}};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(Work(i).ptBox[k], box[k]) << k;
}

TEST_F(OutlineTest, RoundedRectangleMovesItsCornerPointsOntoTheArcs)
{
    const int i = AddNode(SHAPE_RECT, 500, 300, 500, 300);
    Rec(i).anParam[0] = 20; // rx = 500 x 20 / 100 = 100, ry = 60
    Compute(i);
    const POINT* p = Work(i).ptOutline;
    EXPECT_EQ(p[0], (POINT{0, 30}));   // mid of (0, 60) and the corner
    EXPECT_EQ(p[1], (POINT{50, 0}));   // mid of (100, 0) and the corner
    // Side middles are not touched by the rounding, so indices 2 and 11 match those of the sharp
    // rectangle.
    EXPECT_EQ(p[2], (POINT{500, 0}));
    EXPECT_EQ(p[11], (POINT{0, 300}));
}

TEST_F(OutlineTest, MirroringMovesTheFirstCornerAndTwiceRestoresIt)
{
    const int i = AddNode(SHAPE_RECT, 300, 200, 100, 50);
    Compute(i);
    const POINT first = Work(i).ptBox[0];
    EXPECT_EQ(first, (POINT{200, 150}));

    Rec(i).bFlipH = TRUE;
    Compute(i);
    // Mirrored about the centre x of 300, the corner at 200 goes to 2 x 300 - 200 = 400. The quad
    // keeps its slots, so its list now starts at the top right and runs the other way round.
    EXPECT_EQ(Work(i).ptBox[0], (POINT{400, 150}));
    EXPECT_EQ(Work(i).ptBox[1], (POINT{200, 150}));
    EXPECT_EQ(Work(i).ptOutline[2], (POINT{300, 150})); // the top middle stays

    // Mirroring the mirrored quad again restores the list order.
    POINT quad[4];
    // FlipQuad works in place, so it gets a copy. The node still has bFlipH set and bFlipV clear
    // at this point, which makes the call a second horizontal flip.
    std::copy(Work(i).ptBox, Work(i).ptBox + 4, quad);
    theApp.m_nodeSub.FlipQuad(i, quad);
    EXPECT_EQ(quad[0], first);

    Rec(i).bFlipV = TRUE;
    Compute(i);
    // Both flips together move the first corner to the one diagonally opposite its plain place,
    // (200, 150) to (400, 250).
    EXPECT_EQ(Work(i).ptBox[0], (POINT{400, 250}));
}

TEST_F(OutlineTest, FlipStopsAtAClearedPoint)
{
    const int i = AddNode(SHAPE_RECT, 300, 200, 100, 50);
    Rec(i).bFlipH = TRUE;
    POINT quad[4] = {{200, 150}, {-1, -1}, {400, 250}, {200, 250}};
    theApp.m_nodeSub.FlipQuad(i, quad);
    EXPECT_EQ(quad[0], (POINT{400, 150}));
    EXPECT_EQ(quad[1], kNone);
    // Still unmirrored: had the flip gone on past the cleared point, this x would have become 200.
    EXPECT_EQ(quad[2], (POINT{400, 250}));
}

TEST_F(OutlineTest, SmallTurnsKeepTheAxisAlignedBox)
{
    const int i = AddNode(SHAPE_IMAGE, 300, 200, 100, 50);
    // Just under the angle from which the box is really turned, so the corners stay exactly where
    // they are without a turn.
    Rec(i).dAngle = 0.0149;
    Compute(i);
    EXPECT_EQ(Work(i).ptBox[0], (POINT{200, 150}));
    EXPECT_EQ(Work(i).ptBox[2], (POINT{400, 250}));

    // Only about 0.003 short of a full turn, nearer to upright than the 0.0149 above, yet it
    // counts as a turn: the small-angle rule looks at the angle as stored, not at its distance
    // from a full circle.
    Rec(i).dAngle = 6.28;
    Compute(i);
    EXPECT_NE(Work(i).ptBox[2], (POINT{400, 250}));

    // A quarter turn stands the box on its side: the image's outline is its box.
    Rec(i).dAngle = 1.5707963267948966;
    Compute(i);
    const RECT rc = [&] {
        RECT r;
        CMathSub::GetBoundRect(r, Work(i).ptBox, 4);
        return r;
    }();
    // The 200 x 100 box now measures 100 x 200. The tolerance of 2 leaves room for corners rounded
    // to whole pixels.
    EXPECT_NEAR(rc.right - rc.left, 100, 2);
    EXPECT_NEAR(rc.bottom - rc.top, 200, 2);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(Work(i).ptOutline[k], Work(i).ptBox[k]);
}

TEST_F(OutlineTest, ZoomScalesTheOutline)
{
    const int i = AddNode(SHAPE_ELLIPSE, 301, 201, 101, 51);
    Compute(i);
    POINT atOne[8];
    // The next Compute overwrites the node's outline, so the points at zoom 1 are copied out
    // first.
    std::copy(Work(i).ptOutline, Work(i).ptOutline + 8, atOne);
    theApp.m_docHeader.fZoom = 2.0f;
    Compute(i);
    // The left edge is 301 - 101 = 200 and the top 201 - 51 = 150, both doubled by the zoom.
    EXPECT_EQ(Work(i).ptBox[0], (POINT{400, 300}));
    EXPECT_EQ(Work(i).ptOutline[0], (POINT{2 * atOne[0].x, 2 * atOne[0].y}));
    EXPECT_EQ(Work(i).ptOutline[4], (POINT{2 * atOne[4].x, 2 * atOne[4].y}));
}

TEST_F(OutlineTest, EllipseOutlineHasSideMiddlesAndDiagonalPoints)
{
    // Equal half sizes make the ellipse a circle, so one radius can check every diagonal point
    // below.
    const int i = AddNode(SHAPE_ELLIPSE, 300, 200, 100, 100);
    Compute(i);
    const POINT* p = Work(i).ptOutline;
    EXPECT_EQ(p[0], (POINT{300, 100}));
    EXPECT_EQ(p[2], (POINT{400, 200}));
    EXPECT_EQ(p[4], (POINT{300, 300}));
    EXPECT_EQ(p[6], (POINT{200, 200}));
    // For a circle the odd points lie on the curve at 45 degrees: radius 100 from the centre.
    for (int k = 1; k < 8; k += 2) {
        const double r = std::hypot(p[k].x - 300.0, p[k].y - 200.0);
        EXPECT_NEAR(r, 100.0, 1.5) << k;
    }
}

TEST_F(OutlineTest, MultiDrawStoresOnlyTheBoxCorners)
{
    for (int shape : {SHAPE_RECT, SHAPE_STAR, SHAPE_ELLIPSE}) {
        const int i = AddNode(shape, 300, 200, 100, 50);
        // A value of 2 here makes the node multi-drawn. The shapes chosen normally store 12, 10
        // and 8 points, so a result of 4 can't come from their own outlines.
        Rec(i).anParam[15] = 2;
        Compute(i);
        EXPECT_EQ(StoredPoints(i), 4) << shape;
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(Work(i).ptOutline[k], Work(i).ptBox[k]) << shape;
    }
}

TEST_F(OutlineTest, PlusObjectNodesMapTheirPointsIntoTheBox)
{
    const int n = AddSquarePlusObject();
    const int i = AddNode(SHAPE_PLUS_BASE + n, 500, 250, 500, 250);
    // The count is taken from the plus object's own nPoints and is already set by AddNode, before
    // any outline is computed.
    EXPECT_EQ(Rec(i).nPointCount, 15);
    Compute(i);
    // Points into the node's own storage and is no copy, so after the second Compute below it
    // shows the new outline.
    const POINT* p = Work(i).ptOutline;
    EXPECT_EQ(p[0], (POINT{0, 0}));
    EXPECT_EQ(p[3], (POINT{990, 0}));   // (990 / 10) / 100 of the 1000-wide box
    EXPECT_EQ(p[6], (POINT{990, 495})); // and of the 500-high box
    EXPECT_EQ(p[9], (POINT{0, 495}));
    // The block end repeats the first point shifted by 0, 1 and 2.
    EXPECT_EQ(p[12], (POINT{0, 0}));
    EXPECT_EQ(p[13], (POINT{1, 1}));
    EXPECT_EQ(p[14], (POINT{2, 2}));
    EXPECT_EQ(p[15], kNone);

    // Multi-drawn: only the four corners.
    Rec(i).anParam[16] = 3;
    Compute(i);
    EXPECT_EQ(StoredPoints(i), 4);
    EXPECT_EQ(p[2], (POINT{1000, 500}));
}

TEST_F(OutlineTest, PlusObjectMissingFromTheLibraryKeepsAClearedOutline)
{
    const int n = AddSquarePlusObject();
    const int i = AddNode(SHAPE_PLUS_BASE + n, 300, 200, 100, 50);
    Compute(i);
    const POINT box0 = Work(i).ptBox[0];
    ASSERT_EQ(StoredPoints(i), 15);

    theApp.m_docHeader.nPlusObjectCount = 0; // the plus object was deleted
    // Moving the node makes an unchanged box visible: one computed afresh would start at x = 250
    // instead of 200.
    Rec(i).xCenter = 350;
    Compute(i);
    EXPECT_EQ(StoredPoints(i), 0);
    EXPECT_EQ(Work(i).ptBox[0], box0); // the previous box stays
}

TEST_F(OutlineTest, PlusObjectPointCountBeyondItsTableIsCut)
{
    const int n = AddSquarePlusObject();
    theApp.m_pPlusObjects[n].nPoints = 100000; // a damaged file
    const int i = AddNode(SHAPE_PLUS_BASE + n, 300, 200, 100, 50);
    // The limit already holds when the defaults are set, so nothing later sees the count of
    // 100000.
    EXPECT_EQ(Rec(i).nPointCount, MAX_PLUS_POINTS);
    Compute(i);
    // Only an upper bound, since StoredPoints stops at the first cleared point.
    EXPECT_LE(StoredPoints(i), MAX_PLUS_POINTS);
    EXPECT_EQ(Work(i).ptOutline[MAX_PLUS_POINTS], kNone);
}

TEST_F(OutlineTest, ArrowsTakeTheirOwnBuilder)
{
    // Walks the arrow types by value, which relies on them being numbered without gaps from
    // SHAPE_ARROW to SHAPE_Z_ARROW.
    for (int t = SHAPE_ARROW; t <= SHAPE_Z_ARROW; ++t) {
        const int i = AddNode(t, 500, 250, 200, 100);
        Compute(i);
        POINT direct[MAX_OUTLINE_POINTS];
        std::fill(std::begin(direct), std::end(direct), kNone);
        // Takes the box that Compute has just stored as its input, so Compute has to run first.
        ASSERT_TRUE(theApp.m_nodeSub.MakeArrowOutline(i, Work(i).ptBox, direct)) << t;
        const int count = Rec(i).nPointCount;
        for (int k = 0; k < count; ++k)
            ASSERT_EQ(Work(i).ptOutline[k], direct[k]) << t << " " << k;
        EXPECT_EQ(Work(i).ptOutline[count], kNone) << t;
    }
}

TEST_F(OutlineTest, UnknownShapeTypesAreRectangles)
{
    const int rect = AddNode(SHAPE_RECT, 300, 200, 100, 50);
    Compute(rect);
    for (int t : {0, 40, -7, 999}) {
        const int i = AddNode(t, 300, 200, 100, 50);
        EXPECT_EQ(Rec(i).nPointCount, 12) << t;
        Compute(i);
        // Thirteen slots: the 12 points and the end mark after them.
        for (int k = 0; k < 13; ++k)
            EXPECT_EQ(Work(i).ptOutline[k], Work(rect).ptOutline[k]) << t << " " << k;
    }
}

TEST_F(OutlineTest, TriangleIsStretchedByTheFloatRatioAndSnapped)
{
    // Box 100 x 60: radius 30, stretched horizontally by 50 / 30 = 1.666...
    const int i = AddNode(SHAPE_POLYGON, 100, 100, 50, 30, 3);
    Compute(i);
    const POINT* p = Work(i).ptOutline;
    // The radius is the smaller half size, 30, so the top vertex lies at 100 - 30 = 70. The
    // stretch acts across the width only and leaves this point alone.
    EXPECT_EQ(p[0], (POINT{100, 70}));
    // 25 pixels out from the centre before the stretch; an integer ratio of 1 would give 125.
    EXPECT_EQ(p[1].x, 100 + static_cast<int>(25 * (50.0f / 30.0f)));
    EXPECT_EQ(p[1].x, 141);
    // 25 x 1.666... is 41.67, and both sides use 41: the fraction is dropped towards the centre,
    // giving 141 and 59 rather than 58.
    EXPECT_EQ(p[2].x, 59);
    EXPECT_EQ(p[1].y, p[2].y); // the base is horizontal
    EXPECT_EQ(p[3], kNone);
}

TEST_F(OutlineTest, PolygonIgnoresMirroringButFollowsTheTurn)
{
    const int i = AddNode(SHAPE_POLYGON, 300, 200, 60, 60, 4);
    Compute(i);
    POINT plain[4];
    std::copy(Work(i).ptOutline, Work(i).ptOutline + 4, plain);
    EXPECT_EQ(plain[0], (POINT{300, 140}));

    // A diamond looks the same upside down, so the points are compared slot by slot: a vertical
    // flip would take vertex 0 from (300, 140) to (300, 260).
    Rec(i).bFlipV = TRUE;
    Compute(i);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(Work(i).ptOutline[k], plain[k]) << k;

    // A quarter turn, counterclockwise on the screen like the box, takes the top vertex
    // to the left.
    Rec(i).bFlipV = FALSE;
    Rec(i).dAngle = 1.5707963267948966;
    Compute(i);
    EXPECT_NEAR(Work(i).ptOutline[0].x, 240, 1);
    EXPECT_NEAR(Work(i).ptOutline[0].y, 200, 1);
}

TEST_F(OutlineTest, VertexCountsFromAFileAreKeptInsideTheOutline)
{
    // `stored` is the raw parameter, `vertices` the outline points it may lead to. The floor is 3
    // corners or tips and the ceiling 240 points, so a star stops at 120 tips. 1 << 30 tips would
    // overflow a 32-bit int when doubled, so the limit has to apply before the doubling.
    struct Case {
        int shape, stored, vertices;
    } const cases[] = {
        {SHAPE_POLYGON, 0, 3},     {SHAPE_POLYGON, -4, 3},   {SHAPE_POLYGON, 1, 3},
        {SHAPE_POLYGON, 240, 240}, {SHAPE_POLYGON, 241, 240}, {SHAPE_POLYGON, 100000, 240},
        {SHAPE_STAR, 0, 6},        {SHAPE_STAR, 120, 240},   {SHAPE_STAR, 121, 240},
        {SHAPE_STAR, 1 << 30, 240},
    };
    for (const Case& c : cases) {
        const int i = AddNode(c.shape, 300, 200, 100, 60, 5);
        // Written after AddNode, so the value bypasses the defaults just as one read from a file
        // would.
        Rec(i).anParam[7] = c.stored;
        EXPECT_EQ(theApp.m_nodeSub.GetNodePointCount(i), c.vertices) << c.stored;
        Compute(i);
        EXPECT_EQ(StoredPoints(i), c.vertices) << c.stored;
        QImage canvas = Canvas();
        Paint(i, RGB(255, 0, 0), RGB(0, 0, 0));
        EXPECT_TRUE(Draw(canvas, i)) << c.stored;
    }
}

TEST_F(OutlineTest, FlatPolygonsDoNotDivideByZero)
{
    // The stretch is the ratio of the larger half size to the smaller, as 50 / 30 for the triangle
    // above, so a zero half size would be the divisor. Both directions and the fully empty box are
    // tried.
    for (auto [hw, hh] : {std::pair{0, 0}, std::pair{50, 0}, std::pair{0, 50}}) {
        const int i = AddNode(SHAPE_STAR, 300, 200, hw, hh, 5);
        Compute(i);
        // A flat star still keeps its full count; its points merely fall together.
        EXPECT_EQ(StoredPoints(i), 10);
        // Everything collapses onto the centre line.
        for (int k = 0; k < 10; ++k) {
            if (hh == 0) {
                EXPECT_EQ(Work(i).ptOutline[k].y, 200) << k;
            }
            if (hw == 0) {
                EXPECT_EQ(Work(i).ptOutline[k].x, 300) << k;
            }
        }
    }
}

TEST_F(OutlineTest, StarAlternatesOuterAndInnerPoints)
{
    const int i = AddNode(SHAPE_STAR, 300, 200, 100, 100, 5);
    Rec(i).anParam[8] = 200; // inner points twice as far out as the outer ones
    Compute(i);
    const POINT* p = Work(i).ptOutline;
    EXPECT_EQ(p[0], (POINT{300, 100}));
    for (int k = 0; k < 10; ++k) {
        const double r = std::hypot(p[k].x - 300.0, p[k].y - 200.0);
        // Even slots are tips and odd ones the inner points. The tolerance covers coordinates cut
        // to whole pixels.
        EXPECT_NEAR(r, (k % 2 == 0) ? 100.0 : 200.0, 1.5) << k;
    }
    EXPECT_EQ(p[10], kNone);
}

TEST_F(OutlineTest, IrregularStarsDependOnTheObjectId)
{
    // Each call adds a new node, so two equal outlines show that the id decides the shape and the
    // node's index does not.
    const auto outline = [&](int id, int half) {
        const int i = AddNode(SHAPE_STAR, 300, 200, half, half, 12);
        Rec(i).anParam[9] = 1;
        Rec(i).nId = id;
        Compute(i);
        return std::vector<POINT>(Work(i).ptOutline, Work(i).ptOutline + 24);
    };
    const auto regular = [&](int half) {
        const int i = AddNode(SHAPE_STAR, 300, 200, half, half, 12);
        Compute(i);
        return std::vector<POINT>(Work(i).ptOutline, Work(i).ptOutline + 24);
    };
    EXPECT_EQ(outline(7, 100), outline(7, 100));
    EXPECT_NE(outline(7, 100), outline(8, 100));
    EXPECT_NE(outline(7, 100), regular(100));

    // An outer radius below 20 pixels stays regular, but the generator is still seeded.
    EXPECT_EQ(outline(7, 19), regular(19));
    // A seed unlike the id, so that a reseed inside Compute shows. The next number matches the
    // first one after seed 7 only if the small star set that seed and then drew nothing.
    CrtSrand(12345);
    outline(7, 19);
    const int afterSmall = CrtRand();
    CrtSrand(7);
    EXPECT_EQ(afterSmall, CrtRand());
}

TEST_F(OutlineTest, IrregularityFromADamagedFileKeepsTheLastDrawOfEachPoint)
{
    // 2^31 - 1 draws per point, as a damaged file can ask: each point keeps the last of
    // its draws. From seed 7 the generator's 2^31 - 1st, 2 x (2^31 - 1)th ... results are
    // 13655, 9765, 2430 and 1454, so the first four outer radii are 100 less those mod 50.
    const int i = AddNode(SHAPE_STAR, 300, 200, 100, 100, 12);
    Rec(i).nId = 7;
    // At one draw at a time, 12 tips would need some 25.8 thousand million draws.
    Rec(i).anParam[9] = 0x7FFFFFFF;
    Compute(i);
    const POINT* p = Work(i).ptOutline;
    // 13655 mod 50 = 5 gives 95, 9765 gives 15 and 85, 2430 gives 30 and 70, 1454 gives 4 and 96.
    const int radii[] = {95, 85, 70, 96};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(std::hypot(p[2 * k].x - 300.0, p[2 * k].y - 200.0), radii[k], 1.5) << k;
        // The inner point shares its tip's draw and lies at half that radius. The integer division
        // drops a half, as in 95 / 2 = 47, which the tolerance absorbs.
        EXPECT_NEAR(std::hypot(p[2 * k + 1].x - 300.0, p[2 * k + 1].y - 200.0), radii[k] / 2, 1.5) << k;
    }
}

} // namespace
