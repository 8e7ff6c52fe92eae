#include "DocumentTest.h"
#include "app/CorvinApp.h"
#include "document/Records.h"
#include "graphics/CanvasClamps.h"
#include "graphics/DrawingReach.h"

#include <climits>

#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace {

const double kPi = 3.14159265358979323846;

// The document fixture with one object in use.
class CanvasClampsTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        theApp.m_docHeader.nObjectCount = 1;
    }

    ObjectRecord& Node(int x, int y, int halfW, int halfH, double angle = 0.0, int lineWidth = 0)
    {
        ObjectRecord& o = theApp.m_pObjects[0];
        o.nKind = OBJ_NODE;
        o.nShape = SHAPE_RECT;
        o.xCenter = x;
        o.yCenter = y;
        o.nHalfWidth = halfW;
        o.nHalfHeight = halfH;
        o.dAngle = angle;
        o.nLineWidth = lineWidth;
        return o;
    }
};

TEST(AngleToCursorKind, TableBoundaries)
{
    struct Case {
        int degrees, kind;
    } const cases[] = {
        {-5, 2},  {0, 2},   {10, 2},  {11, 3},  {33, 3},  {34, 4},  {55, 4},  {56, 5},  {78, 5},
        {79, 6},  {100, 6}, {101, 7}, {123, 7}, {124, 0}, {145, 0}, {146, 1}, {168, 1}, {169, 2},
        {190, 2}, {191, 3}, {213, 3}, {214, 4}, {235, 4}, {236, 5}, {258, 5}, {259, 6}, {280, 6},
        {281, 7}, {303, 7}, {304, 0}, {325, 0}, {326, 1}, {348, 1}, {349, 2}, {359, 2}, {400, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AngleToCursorKind(c.degrees), c.kind) << c.degrees;
    // Opposite directions share their cursor.
    for (int d = 0; d < 180; ++d)
        EXPECT_EQ(AngleToCursorKind(d), AngleToCursorKind(d + 180)) << d;
}

TEST_F(CanvasClampsTest, ObjectRectZoomsLeftTopAndSize)
{
    Node(4, 4, 1, 1);
    EXPECT_EQ(GetObjectRect(0, TRUE), (RECT{3, 3, 5, 5}));
    // Zoom 1.25: left trunc(3.75) = 3, width trunc(2.5) = 2, so right is 5 (not
    // trunc(5 * 1.25) = 6).
    theApp.m_docHeader.fZoom = 1.25f;
    EXPECT_EQ(GetObjectRect(0, FALSE), (RECT{3, 3, 5, 5}));
    EXPECT_EQ(GetObjectRect(0, TRUE), (RECT{3, 3, 5, 5}));
    theApp.m_docHeader.fZoom = 2.0f;
    EXPECT_EQ(GetObjectRect(0, FALSE), (RECT{6, 6, 10, 10}));
}

TEST_F(CanvasClampsTest, DamagedPositionsAndSizesStayWithinTheDrawingReach)
{
    // A damaged record can hold any number: its box comes out within the drawing reach
    // (each side at most a reach of centre plus a reach of half size), zoomed or not,
    // and turns without overflow. A sane box is the one it always was.
    struct Case {
        int x, y, halfW, halfH;
    } const cases[] = {
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
        {INT_MAX, INT_MIN, INT_MIN, INT_MIN},
        {0, 0, INT_MAX, 1},
        {-0x40000000, 0x40000000, 0x40000000, 0x40000000},
    };
    theApp.m_docHeader.fZoom = 4.0f;
    for (const Case& c : cases) {
        Node(c.x, c.y, c.halfW, c.halfH, 0.5);
        for (BOOL unscaled : {TRUE, FALSE}) {
            const RECT rc = GetObjectRect(0, unscaled);
            for (int side : {rc.left, rc.top, rc.right, rc.bottom}) {
                EXPECT_LE(side, 2 * kDrawingReach) << c.x << " " << c.halfW;
                EXPECT_GE(side, -2 * kDrawingReach) << c.x << " " << c.halfW;
            }
            POINT pts[5];
            RECT bound{};
            EXPECT_TRUE(GetRotatedRectCorners(pts, bound, 0.5, rc));
        }
    }
    Node(300, 200, 50, 40);
    EXPECT_EQ(GetObjectRect(0, FALSE), (RECT{1000, 640, 1400, 960}));
}

TEST(RotatedRectCorners, SmallAnglesKeepTheRectangle)
{
    const RECT rc{0, 0, 100, 50};
    for (double angle : {0.0, 0.0149, -1.0}) {
        POINT pts[5];
        RECT bound{};
        EXPECT_TRUE(GetRotatedRectCorners(pts, bound, angle, rc));
        EXPECT_EQ(bound, rc);
        EXPECT_EQ(pts[0], (POINT{0, 0}));
        EXPECT_EQ(pts[1], (POINT{100, 0}));
        EXPECT_EQ(pts[2], (POINT{100, 50}));
        EXPECT_EQ(pts[3], (POINT{0, 50}));
    }
}

TEST(RotatedRectCorners, NearlyAFullTurnIsStillTurned)
{
    POINT pts[5];
    RECT bound{};
    GetRotatedRectCorners(pts, bound, 6.28, RECT{0, 0, 100, 50});
    // Size 99 x 49 turned by 6.28: corners (0, 0), (98, 0), (98, 49), (0, 48); bounding
    // 100 x 50 about the centre (50, 25).
    EXPECT_EQ(bound, (RECT{0, 0, 100, 50}));
    const POINT expected[5] = {{0, 0}, {98, 0}, {98, 49}, {0, 48}, {0, 0}};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pts[i], expected[i]) << i;
}

TEST(RotatedRectCorners, QuarterTurnAboutTheCentre)
{
    POINT pts[5];
    RECT bound{};
    GetRotatedRectCorners(pts, bound, kPi / 2, RECT{100, 100, 201, 151});
    // 100 x 50 turned: bounding 51 x 101 about (150, 125).
    EXPECT_EQ(bound, (RECT{125, 75, 176, 176}));
    EXPECT_EQ(pts[4], pts[0]);
    std::set<std::pair<int, int>> corners;
    for (int i = 0; i < 4; ++i) {
        EXPECT_GE(pts[i].x, bound.left);
        EXPECT_LE(pts[i].x, bound.right);
        EXPECT_GE(pts[i].y, bound.top);
        EXPECT_LE(pts[i].y, bound.bottom);
        corners.insert({pts[i].x, pts[i].y});
    }
    EXPECT_EQ(corners.size(), 4u);
}

TEST_F(CanvasClampsTest, ObjectClampAtZoomMovesByTheUnzoomedCorrection)
{
    // Box sticks out 12 zoomed pixels to the left at zoom 2: the centre moves by 6.
    theApp.m_docHeader.fZoom = 2.0f;
    ObjectRecord& o = Node(20, 100, 26, 10);
    EXPECT_TRUE(ClampObjectToCanvas(0, FALSE, FALSE));
    EXPECT_EQ(o.xCenter, 20);
    EXPECT_TRUE(ClampObjectToCanvas(0, FALSE, TRUE));
    EXPECT_EQ(o.xCenter, 26);
    EXPECT_EQ(o.yCenter, 100);
    EXPECT_FALSE(ClampObjectToCanvas(0, FALSE, TRUE));
}

TEST_F(CanvasClampsTest, ObjectClampCountsLineWidthTurnAndCentre)
{
    // Right side: 995 + 10 + line 2 = 1007 reaches 7 beyond the canvas.
    ObjectRecord& o = Node(995, 250, 10, 10, 0.0, 2);
    EXPECT_TRUE(ClampObjectToCanvas(0, FALSE, TRUE));
    EXPECT_EQ(o.xCenter, 988);

    // Turned a quarter, a 100 x 20 box at x = 30 is only 20 wide.
    Node(30, 250, 50, 10, 0.0);
    EXPECT_TRUE(ClampObjectToCanvas(0, FALSE, FALSE));
    Node(30, 250, 50, 10, kPi / 2);
    EXPECT_FALSE(ClampObjectToCanvas(0, FALSE, FALSE));

    // By centre: only the centre point is tested.
    Node(990, 250, 50, 50);
    EXPECT_FALSE(ClampObjectToCanvas(0, TRUE, TRUE));
    Node(1005, -3, 5, 5);
    EXPECT_TRUE(ClampObjectToCanvas(0, TRUE, TRUE));
    EXPECT_EQ(o.xCenter, 1000);
    EXPECT_EQ(o.yCenter, 0);

    // Wider than the canvas: the right-hand correction wins.
    Node(500, 250, 600, 10);
    EXPECT_TRUE(ClampObjectToCanvas(0, FALSE, TRUE));
    EXPECT_EQ(o.xCenter, 400);
}

TEST_F(CanvasClampsTest, ArcClampMovesBothEnds)
{
    ObjectRecord& a = theApp.m_pObjects[0];
    a.nKind = OBJ_ARC;
    a.aptEnd[0] = {-5, 10};
    a.aptEnd[1] = {50, 600};
    theApp.m_docHeader.fZoom = 3.0f; // arcs are clamped in canvas pixels, unzoomed
    EXPECT_FALSE(ClampArcToCanvas(0, TRUE, TRUE)); // centre (22, 305) is inside
    EXPECT_TRUE(ClampArcToCanvas(0, FALSE, TRUE));
    EXPECT_EQ(a.aptEnd[0], (POINT{0, -90}));
    EXPECT_EQ(a.aptEnd[1], (POINT{55, 500}));
    EXPECT_TRUE(ClampArcToCanvas(0, FALSE, FALSE)); // the top is now out
    EXPECT_EQ(a.aptEnd[0], (POINT{0, -90}));
}

TEST_F(CanvasClampsTest, ShapePredicates)
{
    const std::set<int> ownCorners = {3, 4, 5, 6, 20, 22, 23, 24, 27, 31, 33, 34, 35, 36};
    const std::set<int> boxShapes = {1, 2, 34, 35, 36};
    ObjectRecord& o = Node(0, 0, 1, 1);
    for (int shape = 1; shape <= 36; ++shape) {
        o.nShape = shape;
        EXPECT_EQ(IsShapeWithOwnCorners(0) != FALSE, ownCorners.count(shape) == 1) << shape;
        EXPECT_EQ(IsTextOrBoxShape(0) != FALSE, boxShapes.count(shape) == 1) << shape;
    }
    o.nKind = OBJ_TEXT;
    o.nShape = 0;
    EXPECT_TRUE(IsTextOrBoxShape(0));
    o.nKind = OBJ_ARC;
    o.nShape = SHAPE_RECT;
    EXPECT_FALSE(IsTextOrBoxShape(0));
    EXPECT_FALSE(IsShapeWithOwnCorners(0));
}

} // namespace
