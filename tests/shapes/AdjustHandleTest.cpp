// Adjustment handles and balloon tails: hit tests, drops, arrow keys and the tail's
// rubber band.
#include "ShapeBoxFixture.h"

#include "document/CanvasHost.h"
#include "graphics/CanvasClamps.h"
#include "graphics/MathSub.h"
#include "shapes/NodeSub.h"

#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

namespace {

using P = POINT;

// Records what the handles ask of the view; the cursor kind is the drag state's.
class RecordingView : public CCanvasHost, public CanvasEditState {
public:
    RecordingView() { m_nHandleCursor = -1; }
    CanvasEditState& EditState() override { return *this; }
    void PushUndo() override { ++undo; }
    void RedrawNow() override { ++changed; }
    void SetModifiedFlag() override { ++modified; }
    void RefreshStatusBar() override { ++statusBar; }
    int undo = 0;
    int changed = 0;
    int modified = 0;
    int statusBar = 0;
};

class HandleTest : public ShapeNodeTest {
protected:
    void SetUp() override
    {
        ShapeNodeTest::SetUp();
        InstallCanvasHost(&m_view);
    }
    void TearDown() override
    {
        InstallCanvasHost(nullptr);
        ShapeNodeTest::TearDown();
    }
    CNodeSub& Sub() { return theApp.m_nodeSub; }
    ObjectRecord& Crank(int nShape, const Quad& box)
    {
        ObjectRecord& o = MakeNode(0, nShape, box);
        o.anParam[0] = 30;
        o.anParam[3] = 50;
        o.anParam[6] = 25;
        o.anParam[8] = 75;
        o.anParam[13] = 25;
        return o;
    }
    RecordingView m_view;
};

TEST_F(HandleTest, HitSquareIncludesLeftAndTopOnly)
{
    ObjectRecord& o = MakeNode(0, SHAPE_RECT, BoxQuad(200, 100, 100, 100));
    ObjectWork& work = theApp.m_pObjectWork[0];
    work.ptHandle[0] = P{300, 300};
    work.ptHandle[1] = P{150, 100};
    struct Case {
        P pt;
        BOOL hit;
        int handle;
    } const cases[] = {
        {{295, 300}, TRUE, 0},   // the handle 5 pixels right of the pointer
        {{305, 300}, FALSE, -1}, // 5 pixels left of it
        {{300, 295}, TRUE, 0},
        {{300, 305}, FALSE, -1},
        {{154, 104}, TRUE, 1},
    };
    for (const auto& c : cases) {
        theApp.m_docHeader.nActiveHandle = -1;
        EXPECT_EQ(Sub().HitAdjustHandle(0, c.pt), c.hit) << c.pt.x << "," << c.pt.y;
        EXPECT_EQ(theApp.m_docHeader.nActiveHandle, c.handle);
    }
    // The list ends at the first (-1, -1): later slots are never tested.
    work.ptHandle[1] = P{-1, -1};
    work.ptHandle[2] = P{150, 100};
    EXPECT_FALSE(Sub().HitAdjustHandle(0, P{150, 100}));
    // A node that shows neither face nor line takes no part.
    o.fillFace.nFillKind = FILL_NONE;
    o.crLine = static_cast<COLORREF>(-1);
    EXPECT_FALSE(Sub().HitAdjustHandle(0, P{300, 300}));
}

TEST_F(HandleTest, HitSetsTheCursorForTheHandlesDirection)
{
    ObjectRecord& o = MakeNode(0, SHAPE_RECT, BoxQuad(200, 100, 100, 100));
    ObjectWork& work = theApp.m_pObjectWork[0];
    work.ptHandle[0] = P{100, 100};
    work.ptHandle[1] = P{200, 100};
    ASSERT_TRUE(Sub().HitAdjustHandle(0, P{100, 100}));
    EXPECT_EQ(m_view.m_nHandleCursor, AngleToCursorKind(90)); // corner-rate handles move sideways
    ASSERT_TRUE(Sub().HitAdjustHandle(0, P{200, 100}));
    EXPECT_EQ(m_view.m_nHandleCursor, AngleToCursorKind(0));
    o.dAngle = 0.5; // 28 whole degrees turn the direction with the node
    ASSERT_TRUE(Sub().HitAdjustHandle(0, P{100, 100}));
    EXPECT_EQ(m_view.m_nHandleCursor, AngleToCursorKind(62));
    o.dAngle = 0.0;
    o.bFlipH = TRUE; // a mirror reflects it: 90 - 180 + 360
    ASSERT_TRUE(Sub().HitAdjustHandle(0, P{100, 100}));
    EXPECT_EQ(m_view.m_nHandleCursor, AngleToCursorKind(270));
}

TEST_F(HandleTest, RectangleDentAboveTheBoxBulgesAndCarriesToTheLinkedSide)
{
    ObjectRecord& o = MakeNode(0, SHAPE_RECT, BoxQuad(200, 100, 100, 100));
    o.aEdge[0].nLink = EDGELINK_REVERSE;
    theApp.m_docHeader.nActiveHandle = 1;
    ASSERT_TRUE(Sub().DropAdjustHandle(200, 80)); // 20 above the top: 20 x 100 / 50
    EXPECT_EQ(o.aEdge[0].nDent, -40);
    EXPECT_EQ(o.aEdge[2].nDent, 40);
    EXPECT_EQ(m_view.undo, 1);
    EXPECT_EQ(m_view.changed, 1);
    EXPECT_EQ(m_view.modified, 1);

    o.aEdge[1].nLink = EDGELINK_SAME;
    theApp.m_docHeader.nActiveHandle = 2;
    ASSERT_TRUE(Sub().DropAdjustHandle(270, 150)); // 30 inside the right side: 30 x 100 / 100
    EXPECT_EQ(o.aEdge[1].nDent, 30);
    EXPECT_EQ(o.aEdge[3].nDent, 30);
}

TEST_F(HandleTest, RectangleCornerRateIsClamped)
{
    ObjectRecord& o = MakeNode(0, SHAPE_RECT, BoxQuad(200, 100, 100, 100));
    theApp.m_docHeader.nActiveHandle = 0;
    struct Case {
        int x, y, rate;
    } const cases[] = {
        {130, 100, 30},  // 30 from the left side, in percent of half the width
        {290, 100, 99},  // far beyond half the width
        {70, 100, -30},  // on the top side's line past the top-left corner: concave
        {-100, 100, -99},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Sub().DropAdjustHandle(c.x, c.y));
        EXPECT_EQ(o.anParam[0], c.rate) << c.x;
    }
}

TEST_F(HandleTest, CrankHandlesStoreTheirParameters)
{
    struct Case {
        int shape, handle, x, y, param, value;
    } const cases[] = {
        {SHAPE_CRANK, 0, 600, 225, 3, 60},   // horizontal position: 600 of 1000
        {SHAPE_CRANK, 1, 750, 300, 8, 50},   // vertical position: 300 of 600
        {SHAPE_CRANK, 2, 100, 375, 6, 10},
        {SHAPE_CRANK, 3, 125, 120, 13, 20},
        {SHAPE_CONVEX, 1, 875, 420, 8, 70},
        {SHAPE_CONVEX, 2, 125, 480, 13, 80},
        {SHAPE_CONVEX, 3, 300, 225, 6, 30},
        {SHAPE_CONCAVE, 2, 800, 225, 6, 80},
        {SHAPE_CONCAVE, 3, 875, 60, 13, 10},
        {SHAPE_CRANK, 4, 40, 0, 0, 40},      // corner rate: 40 in percent of a sixth of the height
        {SHAPE_CRANK, 4, -20, 0, 0, -20},    // past the top-left corner: dented
        {SHAPE_CRANK, 0, 2000, 225, 3, 99},  // positions clamp to 0..99
    };
    for (const auto& c : cases) {
        ObjectRecord& o = Crank(c.shape, BoxQuad(1000, 600));
        theApp.m_docHeader.nActiveHandle = c.handle;
        ASSERT_TRUE(Sub().DropAdjustHandle(c.x, c.y)) << c.shape << "/" << c.handle;
        EXPECT_EQ(o.anParam[c.param], c.value) << c.shape << "/" << c.handle;
    }
}

// Dropping every handle where it is drawn gives back the values it was drawn from, also on
// mirrored nodes, whose handles stand on their own (mirrored) sides.
TEST_F(HandleTest, DroppingAHandleInPlaceKeepsItsValue)
{
    for (int flips = 0; flips < 4; ++flips) {
        const bool bH = (flips & 1) != 0;
        const bool bV = (flips & 2) != 0;
        const Quad box = Mirrored(BoxQuad(1000, 600), bH, bV);
        ObjectRecord& o = Crank(SHAPE_CRANK, box);
        o.bFlipH = bH;
        o.bFlipV = bV;
        const int dents[4] = {20, 40, -30, 10};
        for (int s = 0; s < 4; ++s)
            o.aEdge[s].nDent = dents[s];
        POINT l[49], v[8];
        Sub().MakeCrankHandles(0, l, v);
        const ObjectWork& work = theApp.m_pObjectWork[0];
        for (int h = 0; h <= 8; ++h) {
            const P at = work.ptHandle[h];
            theApp.m_docHeader.nActiveHandle = h;
            ASSERT_TRUE(Sub().DropAdjustHandle(at.x, at.y));
        }
        EXPECT_NEAR(o.anParam[3], 50, 1) << flips;
        EXPECT_NEAR(o.anParam[8], 75, 1) << flips;
        EXPECT_NEAR(o.anParam[6], 25, 1) << flips;
        EXPECT_NEAR(o.anParam[13], 25, 1) << flips;
        EXPECT_NEAR(o.anParam[0], 30, 1) << flips;
        for (int s = 0; s < 4; ++s)
            EXPECT_NEAR(o.aEdge[s].nDent, dents[s], 1) << flips << " side " << s;
    }
}

// A box too small for a handle's measure (a crank 5 pixels high has no sixth of its
// height; any node at the smallest zoom can shrink to a pixel) leaves everything as it
// was, with no undo step.
TEST_F(HandleTest, DropOnADegenerateBoxChangesNothing)
{
    struct Case {
        int shape;
        Quad box;
        int handle;
    } const cases[] = {
        {SHAPE_CRANK, BoxQuad(100, 5), 4},
        {SHAPE_CONVEX, BoxQuad(100, 5), 4},
        {SHAPE_RECT, BoxQuad(1, 1), 0},
        {SHAPE_RECT, BoxQuad(1, 1), 1},
        {SHAPE_RECT, BoxQuad(1, 1), 2},
        {SHAPE_RECT, BoxQuad(0, 0, 50, 50), 3},
        {SHAPE_CRANK, BoxQuad(0, 0, 50, 50), 0},
        {SHAPE_CRANK, BoxQuad(0, 0, 50, 50), 1},
        {SHAPE_CONCAVE, BoxQuad(1, 1), 6},
        {SHAPE_CONCAVE, BoxQuad(1, 1), 7},
    };
    for (const auto& c : cases) {
        ObjectRecord& o = Crank(c.shape, c.box);
        const ObjectRecord before = o;
        theApp.m_docHeader.nActiveHandle = c.handle;
        m_view = RecordingView();
        EXPECT_FALSE(Sub().DropAdjustHandle(40, 3)) << c.shape << "/" << c.handle;
        EXPECT_EQ(std::memcmp(&before, &o, sizeof(ObjectRecord)), 0) << c.shape << "/" << c.handle;
        EXPECT_EQ(m_view.undo, 0);
    }
    // The same thin crank still takes its top dent (half its height is 2 pixels).
    ObjectRecord& o = Crank(SHAPE_CRANK, BoxQuad(100, 5));
    theApp.m_docHeader.nActiveHandle = 5;
    EXPECT_TRUE(Sub().DropAdjustHandle(50, 1));
    EXPECT_EQ(o.aEdge[0].nDent, 50);
}

TEST_F(HandleTest, OtherShapesAndNoSelectionChangeNothing)
{
    ObjectRecord& o = MakeNode(0, SHAPE_ELLIPSE, BoxQuad(200, 100));
    o.anParam[0] = 7;
    theApp.m_docHeader.nActiveHandle = 0;
    EXPECT_FALSE(Sub().DropAdjustHandle(150, 50));
    EXPECT_EQ(o.anParam[0], 7);
    theApp.m_docHeader.nMainSel = -1;
    EXPECT_FALSE(Sub().DropAdjustHandle(150, 50));
    EXPECT_FALSE(Sub().MoveAdjustHandle(1, 0));
}

TEST_F(HandleTest, ArrowStepsInCanvasUnits)
{
    struct Case {
        float zoom;
        int step, change;
    } const cases[] = {
        {4.0f, 1, 1},   // a one-pixel step stays one unit
        {0.5f, 1, 2},
        {4.0f, 10, 2},
        {4.0f, -1, -1},
        {1.0f, 3, 3},
    };
    for (const auto& c : cases) {
        ObjectRecord& o = MakeNode(0, SHAPE_RECT, BoxQuad(200, 100));
        o.anParam[0] = 10;
        theApp.m_docHeader.fZoom = c.zoom;
        theApp.m_docHeader.nActiveHandle = 0;
        ASSERT_TRUE(Sub().MoveAdjustHandle(c.step, 0));
        EXPECT_EQ(o.anParam[0], 10 + c.change) << c.zoom << " " << c.step;
    }
    EXPECT_EQ(m_view.undo, 0); // arrow keys take no snapshot
}

TEST_F(HandleTest, ArrowKeysOnTheSides)
{
    ObjectRecord& o = MakeNode(0, SHAPE_RECT, BoxQuad(200, 100));
    struct Case {
        int handle, dx, dy, side, change;
    } const cases[] = {
        {1, 0, 1, 0, 1},   // down moves the top side in
        {2, 1, 0, 1, -1},  // right moves the right side out
        {3, 0, 1, 2, -1},
        {4, 1, 0, 3, 1},
    };
    for (const auto& c : cases) {
        const int before = o.aEdge[c.side].nDent;
        theApp.m_docHeader.nActiveHandle = c.handle;
        ASSERT_TRUE(Sub().MoveAdjustHandle(c.dx, c.dy));
        EXPECT_EQ(o.aEdge[c.side].nDent, before + c.change) << c.handle;
    }
    // Mirrored horizontally, the right-dent handle stands on the left: the right arrow
    // moves it in.
    o.bFlipH = TRUE;
    o.aEdge[1].nDent = 10;
    o.aEdge[1].nLink = EDGELINK_REVERSE;
    theApp.m_docHeader.nActiveHandle = 2;
    ASSERT_TRUE(Sub().MoveAdjustHandle(1, 0));
    EXPECT_EQ(o.aEdge[1].nDent, 11);
    EXPECT_EQ(o.aEdge[3].nDent, -11);
    // Dents clamp at 99.
    o.aEdge[1].nDent = 99;
    ASSERT_TRUE(Sub().MoveAdjustHandle(10, 0));
    EXPECT_EQ(o.aEdge[1].nDent, 99);
}

TEST_F(HandleTest, CrankPositionsByArrowClampToPercentages)
{
    ObjectRecord& o = Crank(SHAPE_CONVEX, BoxQuad(1000, 600));
    o.anParam[13] = 98;
    theApp.m_docHeader.nActiveHandle = 2; // convex handle 2: entry 13 by vertical steps
    ASSERT_TRUE(Sub().MoveAdjustHandle(0, 5));
    EXPECT_EQ(o.anParam[13], 99);
    o.anParam[6] = 2;
    theApp.m_docHeader.nActiveHandle = 3; // entry 6 by horizontal steps
    ASSERT_TRUE(Sub().MoveAdjustHandle(-5, 0));
    EXPECT_EQ(o.anParam[6], 0);
    theApp.m_docHeader.nActiveHandle = 4; // the corner rate goes negative
    o.anParam[0] = 2;
    ASSERT_TRUE(Sub().MoveAdjustHandle(-5, 0));
    EXPECT_EQ(o.anParam[0], -3);
}

class TailTest : public HandleTest {
protected:
    ObjectRecord& Balloon(int i, const Quad& box, bool bH = false, bool bV = false)
    {
        const Quad q = Mirrored(box, bH, bV);
        ObjectRecord& o = MakeNode(i, SHAPE_BALLOON, q);
        o.bFlipH = bH;
        o.bFlipV = bV;
        o.anParam[0] = 40;
        o.anParam[4] = 20;
        o.anParam[5] = 50;
        o.anParam[12] = 50;
        o.anParam[13] = -100;
        o.anParam[14] = 100;
        Rebuild(i);
        return o;
    }
    void Rebuild(int i)
    {
        ObjectWork& work = theApp.m_pObjectWork[i];
        ASSERT_TRUE(Sub().MakeBalloonOutline(i, work.ptBox, work.ptOutline));
    }
    P Tip(int i) { return theApp.m_pObjectWork[i].ptOutline[21]; }
};

TEST_F(TailTest, HitTestTakesTheFirstSelectedBalloon)
{
    theApp.m_docHeader.nObjectCount = 3;
    Balloon(0, BoxQuad(200, 100, 100, 100));
    Balloon(1, BoxQuad(200, 100, 100, 100));
    Balloon(2, BoxQuad(200, 100, 100, 100));
    ASSERT_EQ(Tip(0), (P{100, 300}));
    EXPECT_EQ(Sub().HitBalloonTail(102, 302), -1); // nothing selected
    theApp.m_pObjectWork[1].bSelected = TRUE;
    theApp.m_pObjectWork[2].bSelected = TRUE;
    EXPECT_EQ(Sub().HitBalloonTail(102, 302), 1); // length 2
    EXPECT_EQ(Sub().HitBalloonTail(103, 303), 1); // length 4
    EXPECT_EQ(Sub().HitBalloonTail(104, 303), -1); // length 5 is too far
    EXPECT_EQ(Sub().HitBalloonTail(105, 300), -1);
}

TEST_F(TailTest, DropRestoresTheTipWhereItWasDrawn)
{
    for (int flips = 0; flips < 4; ++flips) {
        ObjectRecord& o = Balloon(0, BoxQuad(200, 100, 100, 100), (flips & 1) != 0, (flips & 2) != 0);
        const P tip = Tip(0);
        ASSERT_TRUE(Sub().DropBalloonTail(tip.x, tip.y));
        EXPECT_NEAR(o.anParam[13], -100, 1) << flips;
        EXPECT_EQ(o.anParam[14], 100) << flips;
    }
    EXPECT_EQ(m_view.undo, 4);
    EXPECT_EQ(m_view.statusBar, 4);
}

TEST_F(TailTest, DropInsideTheBoxStoresANegativeDistance)
{
    ObjectRecord& o = Balloon(0, BoxQuad(200, 100, 100, 100));
    ASSERT_TRUE(Sub().DropBalloonTail(150, 150));
    EXPECT_EQ(o.anParam[14], -50);
    EXPECT_LT(o.anParam[13], 0);
}

TEST_F(TailTest, DropStraightBelowTheBaseKeepsTheTip)
{
    ObjectRecord& o = Balloon(0, BoxQuad(200, 100, 100, 100));
    const P bm = CMathSub::GetCenterPoint(theApp.m_pObjectWork[0].ptOutline[18], theApp.m_pObjectWork[0].ptOutline[24]);
    ASSERT_TRUE(Sub().DropBalloonTail(bm.x, bm.y + 80));
    EXPECT_NEAR(o.anParam[13], 0, 1); // the foot's truncation may leave a pixel
    EXPECT_EQ(o.anParam[14], 80);
    Rebuild(0);
    EXPECT_NEAR(Tip(0).y, bm.y + 80, 1);
    EXPECT_NEAR(Tip(0).x, bm.x, 1);
}

TEST_F(TailTest, DropAtZoomStoresCanvasPixels)
{
    theApp.m_docHeader.fZoom = 2.0f;
    ObjectRecord& o = Balloon(0, BoxQuad(400, 200, 200, 200));
    ASSERT_EQ(Tip(0), (P{200, 600}));
    ASSERT_TRUE(Sub().DropBalloonTail(200, 700));
    EXPECT_NEAR(o.anParam[13], -100, 1);
    EXPECT_EQ(o.anParam[14], 150);
}

TEST_F(TailTest, PreviewRunsFromTheBaseThroughThePointer)
{
    Balloon(0, BoxQuad(200, 100, 100, 100));
    POINT preview[7];
    ASSERT_TRUE(Sub().DragBalloonTail(150, 350, preview));
    const ObjectWork& work = theApp.m_pObjectWork[0];
    EXPECT_EQ(preview[0], work.ptOutline[18]);
    EXPECT_EQ(preview[6], work.ptOutline[24]);
    EXPECT_EQ(preview[3], (P{150, 350}));
    for (int k : {2, 4, 5})
        EXPECT_EQ(preview[k], preview[1]);
    // The control point lies between the base and the pointer, below the box.
    EXPECT_GT(preview[1].y, 200);
    EXPECT_LT(preview[1].y, 350);
    // The pointer is held on the canvas.
    ASSERT_TRUE(Sub().DragBalloonTail(5000, -20, preview));
    EXPECT_EQ(preview[3], (P{1000, 0}));

    // Drawn in grey over a white image.
    QImage image(1000, 500, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        ASSERT_TRUE(Sub().DragBalloonTail(150, 350, preview));
        Sub().DrawBalloonTailPreview(&painter, preview);
    }
    int grey = 0;
    for (int y = 200; y < 360; ++y)
        for (int x = 100; x < 260; ++x)
            grey += (image.pixel(x, y) & 0xFFFFFF) == 0x808080 ? 1 : 0;
    EXPECT_GT(grey, 100);

    // Without a balloon as main selection there is no rubber band.
    theApp.m_docHeader.nMainSel = -1;
    EXPECT_FALSE(Sub().DragBalloonTail(150, 350, preview));
}

} // namespace
