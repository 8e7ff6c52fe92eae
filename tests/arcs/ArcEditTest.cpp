#include "ArcTestSupport.h"

#include "graphics/CanvasClamps.h"
#include "shapes/AttachedEndIndex.h"

#include <vector>

namespace {

class ArcEditTest : public ArcTest {
protected:
    void SetUp() override
    {
        ArcTest::SetUp();
        InstallCanvasHost(&m_view);
    }

    // Makes arc i the main and only selected object, its path computed.
    void SelectMain(int i, int subSel = -1)
    {
        Work(i).bSelected = TRUE;
        theApp.m_docHeader.nMainSel = i;
        theApp.m_docHeader.nSubSel = subSel;
        Arcs().CalcArcPoints(nullptr, i);
    }

    RecordingView m_view;
};

// ---- Kind predicates and defaults ------------------------------------------------

TEST_F(ArcEditTest, KindPredicates)
{
    for (int kind = 0; kind < 24; ++kind) {
        const int a = AddArc(kind + 1, kind, {0, 0}, {10, 10});
        EXPECT_EQ(Arcs().IsCurveType(a), kind >= 14 ? TRUE : FALSE) << kind;
        const bool free = kind == 14 || kind == 15 || kind >= 20;
        EXPECT_EQ(Arcs().IsFreeShapeType(a), free ? TRUE : FALSE) << kind;
    }
}

TEST_F(ArcEditTest, DefaultPointCountsAndParameters)
{
    struct Case {
        int kind, points;
    } const cases[] = {{0, 2}, {1, 3}, {2, 4}, {3, 3}, {4, 4}, {5, 5}, {6, 4}, {7, 3}, {8, 4}, {9, 5},
                       {10, 2}, {11, 2}, {12, 2}, {13, 2}, {16, 2}, {19, 2}, {23, 2}, {30, 2}};
    for (const Case& c : cases) {
        const int a = AddArc(c.kind + 1, c.kind, {100, 100}, {300, 100});
        EXPECT_EQ(Rec(a).nPointCount, c.points) << c.kind;
    }

    const int lightning = AddArc(50, ARC_LIGHTNING, {100, 100}, {300, 100});
    EXPECT_EQ(Rec(lightning).anParam[0], 50);
    EXPECT_EQ(Rec(lightning).anParam[1], 15);
    EXPECT_NEAR(Rec(lightning).dAngle, 160.0 * 3.14159265358979 / 180.0, 1e-12);

    const int omission = AddArc(51, ARC_OMISSION, {100, 100}, {300, 100});
    EXPECT_EQ(Rec(omission).anParam[1], 5);
    EXPECT_EQ(Rec(omission).anParam[2], 70);

    const int wave = AddArc(52, ARC_JAGGED_WAVE, {100, 100}, {300, 100});
    EXPECT_EQ(Rec(wave).anParam[10], 30);
    EXPECT_EQ(Rec(wave).anParam[11], 30);
    EXPECT_EQ(Rec(wave).anParam[12], 3);

    // Everything else is written too: leftovers of an earlier kind do not survive.
    Rec(wave).anParam[20] = 9;
    Rec(wave).nArcKind = ARC_STRAIGHT;
    Arcs().SetDefaultShapeParams(wave);
    EXPECT_EQ(Rec(wave).anParam[20], 0);
    EXPECT_EQ(Rec(wave).anParam[10], 0);
}

TEST_F(ArcEditTest, NewThreeSegmentCurveBendsAsAnS)
{
    const int a = AddArc(1, ARC_WIDE_CURVE, {100, 200}, {700, 200});
    const int* P = Rec(a).anParam;
    // Q1 = (200, 200): 100 pixels beside it, turned clockwise (below the line).
    EXPECT_EQ(P[0], 200);
    EXPECT_EQ(P[1], 300);
    EXPECT_EQ(P[2], 299);
    EXPECT_EQ(P[3], 200);
    // Beside the middle, turned the other way (above).
    EXPECT_EQ(P[4], 400);
    EXPECT_EQ(P[5], 100);
    EXPECT_EQ(P[6], 501);
    EXPECT_EQ(P[7], 200);
    EXPECT_GT(P[9], 200);
    EXPECT_EQ(P[10], 5);
    EXPECT_EQ(P[11], 20);
    const int wide[] = {80, 80, 80, 90, 270};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(P[12 + k], wide[k]);

    const int b = AddArc(2, ARC_CURVE3, {100, 200}, {700, 200});
    EXPECT_EQ(Rec(b).anParam[12], 0);
    EXPECT_EQ(Rec(b).anParam[16], 0);
}

// ---- Straightening ---------------------------------------------------------------

TEST_F(ArcEditTest, StraightenPutsControlsOnTheLine)
{
    const int a = AddArc(1, ARC_CURVE3, {100, 200}, {700, 200});
    SelectMain(a);
    Arcs().Straighten();
    EXPECT_EQ(m_view.undoCount, 1);
    const int* P = Rec(a).anParam;
    const int xs[] = {202, 298, 400, 502, 598}; // 17, 33, 50, 67 and 83 % of the way
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(P[2 * k], xs[k]) << k;
        EXPECT_EQ(P[2 * k + 1], 200) << k;
    }

    const int b = AddArc(2, ARC_CURVE2, {100, 100}, {500, 300});
    SelectMain(b);
    Arcs().Straighten();
    EXPECT_EQ((POINT{Rec(b).anParam[0], Rec(b).anParam[1]}), (POINT{200, 150}));
    EXPECT_EQ((POINT{Rec(b).anParam[2], Rec(b).anParam[3]}), (POINT{300, 200}));
    EXPECT_EQ((POINT{Rec(b).anParam[4], Rec(b).anParam[5]}), (POINT{400, 250}));

    // Other kinds keep their shape, after the snapshot.
    const int c = AddArc(3, ARC_MOUNTAIN, {100, 100}, {500, 300});
    SelectMain(c);
    const std::vector<int> before(Rec(c).anParam, Rec(c).anParam + 28);
    Arcs().Straighten();
    EXPECT_EQ(std::vector<int>(Rec(c).anParam, Rec(c).anParam + 28), before);
    EXPECT_EQ(m_view.undoCount, 3);

    theApp.m_docHeader.nMainSel = -1;
    Arcs().Straighten();
    EXPECT_EQ(m_view.undoCount, 3);
}

// ---- Arrow keys -------------------------------------------------------------------

TEST_F(ArcEditTest, ArrowKeysAtZoomFour)
{
    theApp.m_docHeader.fZoom = 4.0f;
    const int a = AddArc(1, ARC_V2POINT, {100, 100}, {300, 200});
    SelectMain(a);
    int& offset = Rec(a).anParam[0];
    ASSERT_EQ(offset, 50);

    Arcs().ReshapeByKeys(0, 10); // 10 screen pixels are 2 document pixels
    EXPECT_EQ(offset, 52);
    Arcs().ReshapeByKeys(0, 1); // a single pixel stays a pixel
    EXPECT_EQ(offset, 53);
    Arcs().ReshapeByKeys(0, -1);
    EXPECT_EQ(offset, 52);
    Arcs().ReshapeByKeys(0, -10);
    EXPECT_EQ(offset, 50);
    Arcs().ReshapeByKeys(10, 0); // a horizontal key does not move a horizontal middle
    EXPECT_EQ(offset, 50);

    EXPECT_EQ(m_view.redrawCount, 5);
    EXPECT_EQ(m_view.modifiedCount, 5);
    EXPECT_EQ(m_view.undoCount, 0);
}

TEST_F(ArcEditTest, ArrowKeysMoveEverySelectedRelationLine)
{
    const int a = AddArc(1, ARC_VPARALLEL, {100, 100}, {300, 200});
    const int b = AddArc(2, ARC_H3POINT, {100, 100}, {300, 200});
    const int c = AddArc(3, ARC_V2POINT, {100, 100}, {300, 200}); // not selected
    SelectMain(a);
    Work(b).bSelected = TRUE;
    Rec(a).anParam[0] = 795;
    Arcs().ReshapeByKeys(10, 0);
    EXPECT_EQ(Rec(a).anParam[0], 800); // clamped
    EXPECT_EQ(Rec(b).anParam[1], 31);
    EXPECT_EQ(Rec(b).anParam[0], 50);
    Arcs().ReshapeByKeys(0, -10);
    EXPECT_EQ(Rec(b).anParam[0], 40);
    EXPECT_EQ(Rec(c).anParam[0], 50);
}

TEST_F(ArcEditTest, ArrowKeysOnBreakMarks)
{
    // The first path point lies below the fourth: a key down moves the break back.
    const int a = AddArc(1, ARC_LIGHTNING, {100, 300}, {300, 100});
    SelectMain(a);
    Arcs().ReshapeByKeys(0, 10);
    EXPECT_EQ(Rec(a).anParam[0], 40);
    Arcs().ReshapeByKeys(10, 0);
    EXPECT_EQ(Rec(a).anParam[1], 25);
    Arcs().ReshapeByKeys(-10, 0);
    Arcs().ReshapeByKeys(-10, 0);
    EXPECT_EQ(Rec(a).anParam[1], 10);

    const int b = AddArc(2, ARC_OMISSION, {100, 100}, {300, 300});
    Work(a).bSelected = FALSE;
    SelectMain(b);
    Arcs().ReshapeByKeys(0, 10);
    EXPECT_EQ(Rec(b).anParam[0], 60);
    Arcs().ReshapeByKeys(-10, 0);
    EXPECT_EQ(Rec(b).anParam[1], 3);
}

TEST_F(ArcEditTest, ArrowKeysOnMountainsAndCurves)
{
    const int m = AddArc(1, ARC_MOUNTAIN, {300, 100}, {100, 100}); // drawn right to left
    SelectMain(m, 1);
    Arcs().ReshapeByKeys(10, 10);
    EXPECT_EQ(Rec(m).anParam[10], 20);
    EXPECT_EQ(Rec(m).anParam[11], 20);
    theApp.m_docHeader.nSubSel = 0;
    Arcs().ReshapeByKeys(100, 0);
    EXPECT_EQ(Rec(m).anParam[12], 20);

    const int c = AddArc(2, ARC_CURVE3, {100, 200}, {700, 200});
    Work(m).bSelected = FALSE;
    SelectMain(c, 2);
    const std::vector<int> before(Rec(c).anParam, Rec(c).anParam + 28);
    Arcs().ReshapeByKeys(10, -10);
    EXPECT_EQ(Rec(c).anParam[2], before[2] + 10);
    EXPECT_EQ(Rec(c).anParam[3], before[3] - 10);

    // With an end selected, or a handle the kind does not have, no parameter moves (the
    // handle number would name a parameter before the list or another parameter).
    for (int sub : {0, 6, 9}) {
        theApp.m_docHeader.nSubSel = sub;
        const std::vector<int> now(Rec(c).anParam, Rec(c).anParam + 28);
        const int edgeBefore = Rec(c).aEdge[3].fill.crFill;
        Arcs().ReshapeByKeys(10, 10);
        EXPECT_EQ(std::vector<int>(Rec(c).anParam, Rec(c).anParam + 28), now) << sub;
        EXPECT_EQ(Rec(c).aEdge[3].fill.crFill, static_cast<COLORREF>(edgeBefore)) << sub;
    }
}

TEST_F(ArcEditTest, NothingWithoutAMainSelectionOrAView)
{
    const int a = AddArc(1, ARC_V2POINT, {100, 100}, {300, 200});
    Work(a).bSelected = TRUE;
    Arcs().ReshapeByKeys(0, 10);
    EXPECT_EQ(Rec(a).anParam[0], 50);
    EXPECT_EQ(m_view.redrawCount, 0);

    InstallCanvasHost(nullptr);
    SelectMain(a);
    Arcs().ReshapeByKeys(0, 10);
    EXPECT_EQ(Rec(a).anParam[0], 60);
    EXPECT_EQ(m_view.redrawCount, 0);
}

// ---- Handles ----------------------------------------------------------------------

TEST_F(ArcEditTest, HandleHitTest)
{
    const int a = AddArc(1, ARC_V2POINT, {100, 100}, {300, 200}); // handle (200, 150)
    Arcs().CalcArcPoints(nullptr, a);
    EXPECT_EQ(Arcs().HitTestArcPoint(200, 150), -1); // not selected

    Work(a).bSelected = TRUE;
    struct Case {
        int x, y;
        bool hit;
    } const cases[] = {{195, 145, true}, {204, 154, true}, {205, 150, false}, {200, 155, false}, {194, 150, false}};
    for (const Case& c : cases) {
        m_view.m_nHandleCursor = -1;
        EXPECT_EQ(Arcs().HitTestArcPoint(c.x, c.y), c.hit ? a : -1) << c.x << "," << c.y;
        if (c.hit) {
            EXPECT_EQ(theApp.m_docHeader.nSubSel, 1);
            EXPECT_EQ(m_view.m_nHitHandle, 0);
            EXPECT_EQ(m_view.m_nHandleCursor, 2);
        } else {
            EXPECT_EQ(m_view.m_nHandleCursor, -1);
        }
    }

    Rec(a).nArcKind = ARC_VPARALLEL;
    Arcs().CalcArcPoints(nullptr, a);
    ASSERT_EQ(Arcs().HitTestArcPoint(Handle(a, 0).x, Handle(a, 0).y), a);
    EXPECT_EQ(m_view.m_nHandleCursor, 6);

    // The hump handle of a horizontal straddle: the line points right (90 degrees from
    // straight up), the hump at right angles to it.
    const int s = AddArc(2, ARC_STRADDLE, {100, 300}, {300, 300});
    Work(s).bSelected = TRUE;
    Work(a).bSelected = FALSE;
    Arcs().CalcArcPoints(nullptr, s);
    ASSERT_EQ(Arcs().HitTestArcPoint(200, 300), s);
    EXPECT_EQ(m_view.m_nHandleCursor, AngleToCursorKind(90));
    ASSERT_EQ(Arcs().HitTestArcPoint(Handle(s, 3).x, Handle(s, 3).y), s);
    EXPECT_EQ(m_view.m_nHitHandle, 3);
    EXPECT_EQ(theApp.m_docHeader.nSubSel, 4);
    EXPECT_EQ(m_view.m_nHandleCursor, AngleToCursorKind(180));
}

TEST_F(ArcEditTest, DragStartsOnAHandle)
{
    const int other = AddArc(1, ARC_STRAIGHT, {0, 0}, {10, 10});
    const int a = AddArc(2, ARC_V2POINT, {100, 100}, {300, 200});
    Arcs().CalcArcPoints(nullptr, a);
    Work(a).bSelected = TRUE;
    theApp.m_docHeader.nMainSel = other;
    m_view.scroll = {50, 0};

    EXPECT_FALSE(Arcs().BeginPointDrag(200, 150));
    EXPECT_FALSE(m_view.m_bShapeHandleDrag);
    EXPECT_TRUE(Arcs().BeginPointDrag(150, 150));
    EXPECT_EQ(theApp.m_docHeader.nMainSel, a);
    EXPECT_EQ(m_view.m_ptDragStart, (POINT{200, 150}));
    EXPECT_TRUE(m_view.m_bShapeHandleDrag);
    EXPECT_EQ(m_view.redrawCount, 1);
}

// ---- Handle drops -----------------------------------------------------------------

TEST_F(ArcEditTest, DropsNearTheDragStartAreIgnored)
{
    const int a = AddArc(1, ARC_V2POINT, {100, 100}, {300, 200});
    SelectMain(a);
    m_view.m_nHitHandle = 0;
    m_view.m_ptDragStart = {200, 150};
    Arcs().DropShapeHandle(202, 152);
    EXPECT_EQ(m_view.undoCount, 0);
    EXPECT_EQ(Rec(a).anParam[0], 50);

    Arcs().DropShapeHandle(200, 153); // 3 pixels in one direction is a move
    EXPECT_EQ(m_view.undoCount, 1);
    EXPECT_EQ(Rec(a).anParam[0], 53);
    EXPECT_EQ(m_view.redrawCount, 1);
    EXPECT_EQ(m_view.modifiedCount, 1);
    // The arcs were recomputed with the new offset.
    EXPECT_EQ(Handle(a, 0), (POINT{200, 153}));

    // At zoom 2 the offset is the distance halved; a drop beyond the canvas is clamped.
    theApp.m_docHeader.fZoom = 2.0f;
    Arcs().CalcArcPoints(nullptr, a);
    Arcs().DropShapeHandle(400, 5000);
    EXPECT_EQ(Rec(a).anParam[0], 400);
}

TEST_F(ArcEditTest, DroppedCurveHandleSetsItsControlPoint)
{
    theApp.m_docHeader.fZoom = 2.0f;
    const int a = AddArc(1, ARC_CURVE2, {100, 100}, {300, 100});
    SelectMain(a, 2);
    m_view.m_ptDragStart = {0, 0};
    Arcs().DropShapeHandle(301, 401);
    EXPECT_EQ(Rec(a).anParam[2], 150);
    EXPECT_EQ(Rec(a).anParam[3], 200);

    // The end end as sub-selection names no handle: nothing moves, the drop still
    // counts as an edit.
    const std::vector<int> before(Rec(a).anParam, Rec(a).anParam + 28);
    theApp.m_docHeader.nSubSel = 9;
    Arcs().DropShapeHandle(500, 500);
    EXPECT_EQ(std::vector<int>(Rec(a).anParam, Rec(a).anParam + 28), before);
}

TEST_F(ArcEditTest, DroppedMountainHandles)
{
    const int m = AddArc(1, ARC_MOUNTAIN, {100, 100}, {300, 100});
    SelectMain(m, 1);
    m_view.m_ptDragStart = {0, 0};
    Arcs().DropShapeHandle(130, 60);
    EXPECT_EQ(Rec(m).anParam[10], 60); // twice the distance along the line
    EXPECT_EQ(Rec(m).anParam[11], 40); // the distance from the line

    // The flat-run handle on the start point gives no unit: the flat length stays.
    Rec(m).anParam[12] = 7;
    theApp.m_docHeader.nSubSel = 2;
    Work(m).ptHandle[1] = {Work(m).rcArc.left, Work(m).rcArc.top};
    Arcs().DropShapeHandle(200, 90);
    EXPECT_EQ(Rec(m).anParam[12], 7);

    // A handle 40 pixels on: a unit of 20, so 100 pixels are 5 runs.
    Work(m).ptHandle[1] = {140, 100};
    Arcs().DropShapeHandle(200, 90);
    EXPECT_EQ(Rec(m).anParam[12], 5);
}

TEST_F(ArcEditTest, DroppedOmissionHandles)
{
    const int a = AddArc(1, ARC_OMISSION, {100, 250}, {300, 250}); // mark centre (200, 250)
    SelectMain(a);
    m_view.m_ptDragStart = {0, 0};
    struct Case {
        int handle, x, y, param, value;
    } const cases[] = {
        {3, 200, 400, 2, 150}, {4, 200, 499, 2, 150}, {3, 200, 255, 2, 10},
        {1, 200, 300, 1, 50}, {2, 201, 260, 1, 10}, {1, 201, 250, 1, 3},
    };
    for (const Case& c : cases) {
        m_view.m_nHitHandle = c.handle;
        Arcs().DropShapeHandle(c.x, c.y);
        EXPECT_EQ(Rec(a).anParam[c.param], c.value) << c.handle << " " << c.x << "," << c.y;
    }
    m_view.m_nHitHandle = 0;
    Arcs().DropShapeHandle(150, 250);
    EXPECT_EQ(Rec(a).anParam[0], 25);
}

TEST_F(ArcEditTest, DroppedHumpHandleFlipsTheHumpAcrossTheLine)
{
    const int a = AddArc(1, ARC_STRADDLE, {100, 200}, {300, 200});
    SelectMain(a);
    ASSERT_EQ(Handle(a, 3), (POINT{200, 220}));
    m_view.m_nHitHandle = 3;
    m_view.m_ptDragStart = {0, 0};

    Arcs().DropShapeHandle(200, 150);
    EXPECT_EQ(Rec(a).anParam[2], 69);
    EXPECT_EQ(Handle(a, 3), (POINT{200, 180}));
    Arcs().DropShapeHandle(200, 100); // same side
    EXPECT_EQ(Rec(a).anParam[2], 69);
    Arcs().DropShapeHandle(200, 260);
    EXPECT_EQ(Rec(a).anParam[2], 70);
}

TEST_F(ArcEditTest, ParallelDropExchangesEndsWithTheirPoints)
{
    // Kind 2 works along x, kind 6 the same along y.
    for (const int kind : {ARC_VPARALLEL, ARC_HPARALLEL}) {
        const bool alongY = kind == ARC_HPARALLEL;
        // A drop `along` on the axis of the middle segment, 200 across it.
        const auto drop = [&](int along) {
            if (alongY)
                Arcs().DropShapeHandle(200, along);
            else
                Arcs().DropShapeHandle(along, 200);
        };
        theApp.m_docHeader.nObjectCount = 0;
        AddNode(10, 150, 150, 50, 50); // point 0 at (100, 100)
        AddNode(11, 350, 350, 50, 50); // point 2 at (400, 400)
        const int a = AddArc(1, kind, {100, 100}, {400, 400});
        Attach(a, 0, 10, 0);
        Attach(a, 1, 11, 2);
        Rec(a).anParam[0] = 100; // middle at 200, between the ends
        SelectMain(a);
        ASSERT_EQ(alongY ? Path(a, 1).y : Path(a, 1).x, 200) << kind;
        m_view.m_ptDragStart = {0, 0};

        drop(250);
        EXPECT_EQ(Rec(a).anParam[0], 150) << kind;
        EXPECT_EQ(Rec(a).anEndObjectId[0], 11) << kind;
        EXPECT_EQ(Rec(a).anEndObjectId[1], 10) << kind;
        EXPECT_EQ(Rec(a).anEndPoint[0], 2) << kind;
        EXPECT_EQ(Rec(a).anEndPoint[1], 0) << kind;
        // Each end is still on the point it was on.
        EXPECT_EQ(Path(a, 0), (POINT{400, 400})) << kind;
        EXPECT_EQ(Path(a, 3), (POINT{100, 100})) << kind;

        // A drop behind the start exchanges them twice.
        Attach(a, 0, 10, 0);
        Attach(a, 1, 11, 2);
        Rec(a).anParam[0] = 100;
        Arcs().CalcArcPoints(nullptr, a);
        drop(50);
        EXPECT_EQ(Rec(a).anEndObjectId[0], 10) << kind;
        EXPECT_EQ(Rec(a).anEndPoint[0], 0) << kind;
        EXPECT_EQ(Rec(a).anEndObjectId[1], 11) << kind;
        EXPECT_EQ(Rec(a).anEndPoint[1], 2) << kind;
        EXPECT_EQ(Rec(a).anParam[0], -50) << kind;
    }
}

// ---- Attachment queries ---------------------------------------------------------

TEST_F(ArcEditTest, AttachmentQueries)
{
    AddNode(10, 500, 250, 50, 40);
    const int target = AddArc(20, ARC_V2POINT, {100, 100}, {300, 200}); // points 0..3
    const int a = AddArc(21, ARC_STRAIGHT, {0, 0}, {10, 10});
    const int b = AddArc(22, ARC_STRAIGHT, {0, 0}, {10, 10});

    EXPECT_TRUE(Arcs().IsArcFree(target));
    EXPECT_FALSE(Arcs().IsArcFree(0)); // a node

    Attach(a, 0, 20, 0);
    EXPECT_FALSE(Arcs().CanAttachEnd(a, 0, 20)); // on the other arc's start
    Attach(a, 0, 20, 3);
    EXPECT_FALSE(Arcs().CanAttachEnd(a, 0, 20)); // on its end
    Attach(a, 0, 20, 2);
    EXPECT_TRUE(Arcs().CanAttachEnd(a, 0, 20)); // on an inner point
    EXPECT_TRUE(Arcs().CanAttachEnd(a, 0, 10)); // any point of a node
    EXPECT_FALSE(Arcs().CanAttachEnd(a, 0, 99));

    EXPECT_FALSE(Arcs().IsArcFree(target));
    EXPECT_TRUE(Arcs().IsPointConnected(target, 2));
    EXPECT_FALSE(Arcs().IsPointConnected(target, 1));
    EXPECT_FALSE(Arcs().IsArcFree(a)); // its own start is attached
    EXPECT_TRUE(Arcs().IsArcFree(b));

    Attach(b, 1, 22, 0); // hanging on its own start
    EXPECT_FALSE(Arcs().IsArcFree(b));
    Attach(b, 1, -1, FREE_END_POINT);
    Rec(target).anEndObjectId[1] = 10;
    EXPECT_TRUE(Arcs().IsPointConnected(target, 3));
    EXPECT_FALSE(Arcs().IsArcFree(target));

    int count = 0, arcs[MAX_ATTACHED_ENDS], ends[MAX_ATTACHED_ENDS];
    Attach(b, 1, 20, 2);
    Arcs().FindAttachedArcs(20, 2, count, arcs, ends);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(arcs[0], a);
    EXPECT_EQ(ends[0], 0);
    EXPECT_EQ(arcs[1], b);
    EXPECT_EQ(ends[1], 1);
}

TEST_F(ArcEditTest, ManyEndsOnOnePoint)
{
    AddNode(10, 500, 250, 50, 40);
    for (int i = 0; i < 150; ++i) {
        const int a = AddArc(100 + i, ARC_STRAIGHT, {0, 0}, {10, 10});
        Attach(a, 0, 10, 1);
        Attach(a, 1, 10, 1);
    }
    int count = 0, arcs[MAX_ATTACHED_ENDS], ends[MAX_ATTACHED_ENDS];
    Arcs().FindAttachedArcs(10, 1, count, arcs, ends);
    EXPECT_EQ(count, 300);
    EXPECT_EQ(arcs[299], 150);
    EXPECT_EQ(ends[299], 1);

    // A smaller list is filled to its size and no further.
    int few[3], fewEnds[3];
    Arcs().FindAttachedArcs(10, 1, count, few, fewEnds, 3);
    EXPECT_EQ(count, 3);
}

// ---- Recalculation ------------------------------------------------------------------

TEST_F(ArcEditTest, ArcFollowsItsNodeAfterRecalculation)
{
    const int node = AddNode(10, 500, 250, 50, 40);
    const int a = AddArc(1, ARC_STRAIGHT, {0, 0}, {800, 400});
    Attach(a, 0, 10, 1);
    Arcs().RecalcAllArcs();
    EXPECT_EQ(Path(a, 0), (POINT{550, 210}));

    PlaceNode(node, 600, 300, 50, 40);
    Arcs().RecalcAllArcs();
    EXPECT_EQ(Path(a, 0), (POINT{650, 260}));
    EXPECT_EQ(Path(a, 1), (POINT{725, 330}));

    // The view then copies the point into the stored end.
    Arcs().UpdateAttachedArcEnds(node);
    EXPECT_EQ(Rec(a).aptEnd[0], (POINT{650, 260}));
}

TEST_F(ArcEditTest, StoredEndsFollowNodeCentreAndZoomedOutline)
{
    theApp.m_docHeader.fZoom = 2.0f;
    const int node = AddNode(10, 500, 250, 50, 40); // point 2 at (1100, 580) zoomed
    const int a = AddArc(1, ARC_STRAIGHT, {0, 0}, {800, 400});
    const int b = AddArc(2, ARC_STRAIGHT, {0, 0}, {800, 400});
    Attach(a, 1, 10, 2);
    Attach(b, 0, 10, AUTO_END_POINT);
    Arcs().UpdateAttachedArcEnds(node);
    EXPECT_EQ(Rec(a).aptEnd[1], (POINT{550, 290}));
    EXPECT_EQ(Rec(b).aptEnd[0], (POINT{500, 250}));
    EXPECT_EQ(Rec(b).aptEnd[1], (POINT{800, 400}));
}

// A move of several objects lists the arc ends once: ends of two arcs on one point, an
// arc with both ends on one node, an end on another node's body.
TEST_F(ArcEditTest, OneListOfEndsServesSeveralObjects)
{
    theApp.m_docHeader.fZoom = 2.0f;
    const int left = AddNode(10, 500, 250, 50, 40); // point 2 at (550, 290)
    const int right = AddNode(11, 800, 250, 50, 40);
    const int a = AddArc(1, ARC_STRAIGHT, {0, 0}, {0, 0});
    const int b = AddArc(2, ARC_STRAIGHT, {0, 0}, {0, 0});
    Attach(a, 0, 10, 2);
    Attach(a, 1, 11, AUTO_END_POINT);
    Attach(b, 0, 10, 2);
    Attach(b, 1, 10, AUTO_END_POINT);
    const AttachedEndIndex ends;
    Arcs().UpdateAttachedArcEnds(left, ends);
    Arcs().UpdateAttachedArcEnds(right, ends);
    EXPECT_EQ(Rec(a).aptEnd[0], (POINT{550, 290}));
    EXPECT_EQ(Rec(a).aptEnd[1], (POINT{800, 250}));
    EXPECT_EQ(Rec(b).aptEnd[0], (POINT{550, 290}));
    EXPECT_EQ(Rec(b).aptEnd[1], (POINT{500, 250}));
}

TEST_F(ArcEditTest, StoredEndsOnPointsTheTargetLacksStay)
{
    // A curve has its two ends only; a damaged point count of 4 names two more points.
    const int curve = AddArc(1, ARC_CURVE1, {100, 100}, {300, 100});
    Rec(curve).nPointCount = 4;
    const int a = AddArc(2, ARC_STRAIGHT, {123, 45}, {800, 400});
    const int b = AddArc(3, ARC_STRAIGHT, {0, 0}, {800, 400});
    Attach(a, 0, 1, 3);
    Attach(b, 0, 1, 1);
    Arcs().RecalcAllArcs();
    EXPECT_EQ(Rec(a).aptEnd[0], (POINT{123, 45}));
    EXPECT_EQ(Rec(b).aptEnd[0], (POINT{300, 100}));
}

TEST_F(ArcEditTest, RecalculationComputesLaterTargetsFirst)
{
    const int a = AddArc(1, ARC_STRAIGHT, {0, 0}, {800, 400});
    const int b = AddArc(2, ARC_STRAIGHT, {100, 100}, {300, 300});
    Attach(a, 0, 2, 1);
    Arcs().RecalcAllArcs();
    ASSERT_EQ(Path(a, 0), (POINT{200, 200}));

    // b moves: a reads b's middle as it is after b's own computation, not the old one.
    Rec(b).aptEnd[1] = {500, 300};
    Arcs().RecalcAllArcs();
    EXPECT_EQ(Path(b, 1), (POINT{300, 200}));
    EXPECT_EQ(Path(a, 0), (POINT{300, 200}));
    // And a's stored start follows b's middle.
    EXPECT_EQ(Rec(a).aptEnd[0], (POINT{300, 200}));
    EXPECT_TRUE(Work(b).bDone);
}

TEST_F(ArcEditTest, RecalculationOfACycleEnds)
{
    // Three arcs, each hanging on the next one's bend, the last on the first's.
    const int a = AddArc(1, ARC_V2POINT, {100, 100}, {300, 300});
    const int b = AddArc(2, ARC_V2POINT, {400, 100}, {600, 300});
    const int c = AddArc(3, ARC_V2POINT, {700, 100}, {900, 300});
    Attach(a, 0, 2, 1);
    Attach(b, 0, 3, 1);
    Attach(c, 0, 1, 2);
    Attach(a, 1, 3, 2);
    Arcs().RecalcAllArcs();
    EXPECT_EQ(Path(c, 0), Path(a, 2));
    EXPECT_EQ(Rec(c).aptEnd[0], Path(a, 2));
}

} // namespace
