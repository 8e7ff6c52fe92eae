// The object hit test: connection points, sides, bodies, arc ends and bodies, text
// rectangles, the order of the objects; and the bounding rectangles of arcs and of all
// objects.
#include "HitTestFixture.h"

#include "edit/CanvasBounds.h"
#include "graphics/ObjectBounds.h"

#include <climits>

namespace {

// These tests place nodes and arcs by hand and ask either for the whole document, through At, or
// for one object, through HitTestObject. In the results nPoint is a point's index, -1 for a node's
// body and -2 where no numbered point was hit; nSide and nArcPart are -1 when they do not apply.
class ObjectHitTest : public HitTestFixture {
protected:
    // Hangs end e of arc a on point p of object t.
    static void Attach(int a, int e, int t, int p)
    {
        // The link is kept by the object's id, not by its table index, and lives on the arc's side
        // alone; the object's record is left untouched.
        Rec(a).anEndObjectId[e] = Rec(t).nId;
        Rec(a).anEndPoint[e] = p;
    }

    // A straight arc from (130, 300) to (300, 300) as its path computation leaves it,
    // its stored start at (100, 300) inside the node below it (that node's index).
    int ArcOverNode(int& nNode)
    {
        // The node is added first, so the arc comes later in the table and lies above it. The
        // node's right edge is at x = 130, where the arc's path begins, 30 pixels from the stored
        // start.
        nNode = Node(SHAPE_ELLIPSE, 70, 270, 130, 330);
        const int a = AddFreeArc(ARC_STRAIGHT, POINT{100, 300}, POINT{300, 300});
        Rec(a).nPointCount = 3;
        SetOutline(a, {{130, 300}, {200, 300}, {300, 300}});
        return a;
    }

    ObjectHit At(POINT pt, BOOL bSkipMain = FALSE) { return HitTestObjects(m_state, bSkipMain, pt); }
};

TEST_F(ObjectHitTest, OccupiedConnectionPointFallsThroughToTheSideOrBody)
{
    struct Case {
        int nShape;
        bool attached;
        bool dragging; // an arc end is dragged: every point is offered
        int point, side;
    } const cases[] = {
        {SHAPE_ELLIPSE, false, false, 0, -1},
        {SHAPE_ELLIPSE, true, false, -1, -1}, // the body
        {SHAPE_RECT, true, false, -2, 0},      // the top side, before the left one
        {SHAPE_RECT, true, true, 0, -1},
    };
    // Connection point 0 is the corner (100, 100), near enough to (103, 103) to be hit. Once an
    // arc end hangs there the rectangle answers with a side and the ellipse, which has no sides,
    // with its body.
    for (const Case& c : cases) {
        // A fresh document for each case keeps the attachments and objects of the earlier ones out
        // of the result.
        FreshDocument();
        const int n = Node(c.nShape, 100, 100, 200, 200);
        const int a = AddFreeArc(ARC_STRAIGHT, POINT{0, 0}, POINT{100, 100});
        // The arc's path runs along y = 0, away from the probe, so its line does not compete with
        // the node.
        SetOutline(a, {{0, 0}, {50, 0}});
        if (c.attached)
            Attach(a, 1, n, 0);
        m_state.m_anHotObject[0] = c.dragging ? n : -1;
        const ObjectHit hit = At(POINT{103, 103});
        EXPECT_EQ(hit.nKind, HIT_NODE) << c.nShape << " " << c.attached;
        EXPECT_EQ(hit.nObject, n);
        EXPECT_EQ(hit.nPoint, c.point) << c.nShape << " " << c.attached << " " << c.dragging;
        EXPECT_EQ(hit.nSide, c.side) << c.nShape << " " << c.attached << " " << c.dragging;
    }
}

TEST_F(ObjectHitTest, DraggedEndSnapsOntoAPointExactlyNinePixelsAway)
{
    const int n = Node(SHAPE_ELLIPSE, 100, 100, 200, 200);
    // The snap needs the distance to be nine: at eight the point is hit without it, and at ten the
    // point is missed. The last two rows keep the nine pixels but change nSubSel or drop the hot
    // object; the point is still hit, yet the pointer is not moved.
    struct Case {
        POINT pt;
        int hot;
        int subSel;
        int point;
        bool snap;
    } const cases[] = {
        {{109, 100}, 0, 0, 0, true},   {{108, 100}, 0, 0, 0, false}, {{110, 100}, 0, 0, -2, false},
        {{109, 100}, 0, 99, 0, false}, {{109, 100}, -1, 0, 0, false},
    };
    for (const Case& c : cases) {
        // Here the second hot slot holds the node, where the test before used the first.
        m_state.m_anHotObject[1] = c.hot == 0 ? n : -1;
        theApp.m_docHeader.nSubSel = c.subSel;
        const ObjectHit hit = At(c.pt);
        EXPECT_EQ(hit.nPoint, c.point) << c.pt << " " << c.hot << " " << c.subSel;
        EXPECT_EQ(bool(hit.bSnapPointer), c.snap) << c.pt << " " << c.hot << " " << c.subSel;
        if (c.snap) {
            EXPECT_EQ(hit.ptSnap, (POINT{100, 100}));
        }
    }
}

TEST_F(ObjectHitTest, BodyEndOfAnArcIsMissedUnlessTheArcIsTheMainSelection)
{
    int node = -1;
    const int a = ArcOverNode(node);
    // The probe is one pixel from the stored start, which is inside the node, while the drawn path
    // starts at x = 130. An end on the node's body therefore leaves the pointer to the node,
    // unless the arc is the main selection.
    struct Case {
        int endPoint; // of the start end
        bool main;
        int object, part;
    } const cases[] = {
        {AUTO_END_POINT, false, 0, -1}, // the node under it
        {AUTO_END_POINT, true, 1, ARC_PART_START},
        {FREE_END_POINT, false, 1, ARC_PART_START},
        {0, false, 1, ARC_PART_START},
    };
    for (const Case& c : cases) {
        // A free end names no object, so its id is -1; in the other cases the end carries the
        // node's id.
        Rec(a).anEndObjectId[0] = c.endPoint == FREE_END_POINT ? -1 : Rec(node).nId;
        Rec(a).anEndPoint[0] = c.endPoint;
        theApp.m_docHeader.nMainSel = c.main ? a : -1;
        const ObjectHit hit = At(POINT{101, 300});
        EXPECT_EQ(hit.nObject, c.object == 0 ? node : a) << c.endPoint << " " << c.main;
        EXPECT_EQ(hit.nArcPart, c.part) << c.endPoint << " " << c.main;
        if (hit.nObject == a) {
            EXPECT_EQ(hit.nPoint, 0);
        }
    }
}

TEST_F(ObjectHitTest, ArcPartsAlongPointsPathAndLine)
{
    int node = -1;
    const int a = ArcOverNode(node);
    theApp.m_docHeader.nMainSel = a;
    // With three points the stored end has index 2. The path's first point at x = 130 still counts
    // as the start, but it is not the stored point at x = 100, so it comes back without a number.
    struct Case {
        POINT pt;
        int part, point;
    } const cases[] = {
        {{300, 307}, ARC_PART_END, 2},     // the stored end
        {{200, 293}, ARC_PART_BODY, 1},    // a point between the ends
        {{137, 300}, ARC_PART_START, -2},  // the path's first point
        {{250, 305}, ARC_PART_BODY, -2},   // the line: 1 + 1 + 3 pixels
        {{250, 306}, -1, -2},
    };
    for (const Case& c : cases) {
        const ObjectHit hit = At(c.pt);
        if (c.part < 0) {
            EXPECT_NE(hit.nObject, a) << c.pt;
            // A miss says nothing about this arc, so its part and point are not looked at.
            continue;
        }
        EXPECT_EQ(hit.nKind, HIT_ARC) << c.pt;
        EXPECT_EQ(hit.nArcPart, c.part) << c.pt;
        EXPECT_EQ(hit.nPoint, c.point) << c.pt;
    }
}

TEST_F(ObjectHitTest, AnEndHangingOnAnArcPointIsWhatThePointerTakes)
{
    const int carrier = AddFreeArc(ARC_V1POINT, POINT{100, 100}, POINT{300, 300});
    Rec(carrier).nPointCount = 3;
    SetOutline(carrier, {{100, 100}, {100, 300}, {300, 300}});
    const int first = AddFreeArc(ARC_STRAIGHT, POINT{0, 300}, POINT{100, 300});
    const int second = AddFreeArc(ARC_STRAIGHT, POINT{500, 300}, POINT{100, 300});
    // Both hanging arcs have their paths down at y = 600, far from the probe at (100, 300). They
    // can be found there through their link to the carrier's point 1.
    SetOutline(first, {{0, 600}, {50, 600}});
    SetOutline(second, {{500, 600}, {450, 600}});
    Rec(first).nPointCount = 3;
    Rec(second).nPointCount = 3;
    Attach(first, 1, carrier, 1);
    Attach(second, 1, carrier, 1);
    // The carrier alone is asked, yet the answer names another arc, so a caller must read nObject
    // and not assume the index it passed in.
    ObjectHit hit = HitTestObject(m_state, FALSE, carrier, POINT{100, 300});
    EXPECT_EQ(hit.nObject, first); // the first in table order
    EXPECT_EQ(hit.nArcPart, ARC_PART_END);
    EXPECT_EQ(hit.nPoint, 2);
    // The main selection goes before table order when several ends hang on one point.
    theApp.m_docHeader.nMainSel = second;
    hit = HitTestObject(m_state, FALSE, carrier, POINT{100, 300});
    EXPECT_EQ(hit.nObject, second);
}

TEST_F(ObjectHitTest, ArcPointsAreReadWithinTheirTablesWhateverTheCountSays)
{
    // The kinds 10..23 keep their two ends only; the others at most a full path.
    const int lightning = AddFreeArc(ARC_LIGHTNING, POINT{100, 100}, POINT{300, 100});
    SetOutline(lightning, {{100, 100}, {300, 100}});
    theApp.m_docHeader.nMainSel = lightning;
    // Whatever the count, the far end of this kind must come back as point 1. An index worked out
    // from a count of 100000 would read far outside the record.
    for (const int count : {2, 5, 100000, INT_MAX}) {
        Rec(lightning).nPointCount = count;
        const ObjectHit hit = At(POINT{300, 103});
        EXPECT_EQ(hit.nArcPart, ARC_PART_END) << count;
        EXPECT_EQ(hit.nPoint, 1) << count;
    }
    const int straight = AddFreeArc(ARC_STRAIGHT, POINT{100, 400}, POINT{300, 400});
    SetOutline(straight, {{100, 400}, {300, 400}});
    Rec(straight).nPointCount = INT_MAX;
    theApp.m_docHeader.nMainSel = straight;
    EXPECT_EQ(At(POINT{100, 403}).nArcPart, ARC_PART_START);
    // A count below zero must not be used as an index either.
    Rec(straight).nPointCount = -7;
    EXPECT_EQ(At(POINT{100, 403}).nArcPart, ARC_PART_START); // the path's first point
}

TEST_F(ObjectHitTest, SidesOfCrankConvexAndConcaveStopAtTheirInnerCorners)
{
    // A 200 x 100 box; inner corners at 30 % and 60 % across, 40 % and 70 % down.
    struct Case {
        int nShape;
        POINT pt;
        int side;
    } const cases[] = {
        {SHAPE_RECT, {250, 100}, 0},    {SHAPE_CRANK, {150, 100}, 0},  {SHAPE_CRANK, {250, 100}, -1},
        {SHAPE_CONVEX, {200, 100}, 0},  {SHAPE_CONVEX, {150, 100}, -1}, {SHAPE_CONCAVE, {150, 100}, 0},
        {SHAPE_CRANK, {300, 160}, 1},   {SHAPE_CRANK, {300, 120}, -1}, {SHAPE_CONCAVE, {300, 160}, -1},
        {SHAPE_CONCAVE, {300, 185}, 1}, {SHAPE_CRANK, {270, 200}, 2},  {SHAPE_CRANK, {150, 200}, -1},
        {SHAPE_CONVEX, {150, 200}, 2},  {SHAPE_CRANK, {100, 120}, 3},  {SHAPE_CRANK, {100, 185}, -1},
        {SHAPE_CONVEX, {100, 185}, 3},  {SHAPE_CONCAVE, {100, 120}, 3}, {SHAPE_ELLIPSE, {250, 100}, -1},
    };
    for (const Case& c : cases) {
        FreshDocument();
        // On this box the inner corners fall at x = 160 and 220 and at y = 140 and 170. The convex
        // shape's top edge, for example, runs between 160 and 220, so 200 is on it and 150 is not.
        const int n = Node(c.nShape, 100, 100, 300, 200);
        Rec(n).anParam[PARAM_CORNER_X1] = 30;
        Rec(n).anParam[PARAM_CORNER_X2] = 60;
        Rec(n).anParam[PARAM_CORNER_Y1] = 40;
        Rec(n).anParam[PARAM_CORNER_Y2] = 70;
        EXPECT_EQ(HitTestSide(n, c.pt), c.side) << c.nShape << " " << c.pt;
    }
}

TEST_F(ObjectHitTest, DamagedCornerPercentagesStillGiveSides)
{
    const int n = Node(SHAPE_CRANK, 100, 100, 300, 200);
    // Taking such a percentage of a 200 pixel width in plain int arithmetic would overflow. The
    // check below asks for some side, not a certain one, as the corners have no sensible place.
    Rec(n).anParam[PARAM_CORNER_X1] = INT_MAX;
    Rec(n).anParam[PARAM_CORNER_Y2] = INT_MIN;
    Rec(n).nLineWidth = INT_MAX;
    EXPECT_GE(HitTestSide(n, POINT{200, 100}), 0);
}

TEST_F(ObjectHitTest, MainSelectionWinsUnlessFixedOrSkipped)
{
    const int below = Node(SHAPE_ELLIPSE, 100, 100, 200, 200);
    const int above = Node(SHAPE_ELLIPSE, 120, 120, 220, 220);
    // This point is inside both nodes, while (110, 110) is inside the lower one alone, as the
    // upper one starts at 120.
    const POINT pt{150, 150};
    EXPECT_EQ(At(pt).nObject, above);
    theApp.m_docHeader.nMainSel = below;
    EXPECT_EQ(At(pt).nObject, below);
    EXPECT_EQ(At(pt, TRUE).nObject, above);
    EXPECT_EQ(At(POINT{110, 110}, TRUE).nKind, HIT_NONE); // the main selection is left out
    // Being fixed costs the main selection its precedence, not its place: it is still found where
    // nothing lies above it.
    Rec(below).bFixed = TRUE;
    EXPECT_EQ(At(pt).nObject, above);
    EXPECT_EQ(At(POINT{110, 110}).nObject, below); // in its place in the order
    theApp.m_docHeader.nMainSel = 5; // beyond the objects in use: none
    EXPECT_EQ(At(pt).nObject, above);
}

TEST_F(ObjectHitTest, DecoratedTextAndSeparatedTextRectangle)
{
    const int text = AppendObject();
    MakeBlankRecord(Rec(text), OBJ_TEXT, text + 1);
    PlaceOnBox(text, BoxQuad(100, 100, 100, 100));
    ObjectHit hit = At(POINT{150, 150});
    EXPECT_EQ(hit.nKind, HIT_DECO_TEXT);
    EXPECT_EQ(hit.nSide, -1);
    EXPECT_EQ(hit.nPoint, -2);
    // Two pixels inside the top edge the side is reported, in place of the plain body found at the
    // middle.
    EXPECT_EQ(At(POINT{150, 102}).nSide, 0);
    EXPECT_EQ(At(POINT{250, 150}).nKind, HIT_NONE);

    const int node = Node(SHAPE_ELLIPSE, 400, 100, 500, 200);
    Rec(node).bTextSeparate = TRUE;
    // The text rectangle spans (100, 50) to (500, 350), so the probe at (450, 320) is in it but
    // 120 pixels below the node's own box.
    std::copy_n(BoxQuad(100, 50, 400, 300).begin(), 4, Work(node).ptTextBox);
    hit = At(POINT{450, 320});
    EXPECT_EQ(hit.nKind, HIT_NODE);
    EXPECT_EQ(hit.nObject, node);
    EXPECT_TRUE(hit.bTextRect);
    EXPECT_EQ(hit.nPoint, -2);
    EXPECT_FALSE(HitTestObject(m_state, TRUE, node, POINT{450, 320}).bTextRect);
}

TEST_F(ObjectHitTest, ArcBoundsCountABodyEndAtItsObjectsCentre)
{
    theApp.m_docHeader.fZoom = 2.0f;
    int node = -1;
    const int a = ArcOverNode(node); // the node's centre (100, 300): (200, 600) zoomed
    // Work points are in zoomed pixels, so the path is laid again for zoom 2.
    SetOutline(a, {{260, 600}, {400, 560}, {600, 600}});
    RECT rc = GetArcBoundRect(a);
    EXPECT_EQ((QRect(QPoint(rc.left, rc.top), QPoint(rc.right, rc.bottom))), QRect(QPoint(260, 560), QPoint(600, 600)));
    Attach(a, 0, node, AUTO_END_POINT);
    rc = GetArcBoundRect(a);
    EXPECT_EQ(rc.left, 200);
    Attach(a, 0, node, 0); // a connection point: the path's own end
    EXPECT_EQ(GetArcBoundRect(a).left, 260);

    // An arc hanging on an arc's body counts that arc's middle.
    const int other = AddFreeArc(ARC_STRAIGHT, POINT{0, 0}, POINT{400, 800});
    // The middle of that arc is (200, 400) before the zoom. The path's own end is replaced and not
    // merely joined by it, or the right side would stay at 600.
    Attach(a, 1, other, AUTO_END_POINT);
    rc = GetArcBoundRect(a);
    EXPECT_EQ(rc.right, 400); // (200, 400) zoomed, in place of the path's (600, 600)
    EXPECT_EQ(rc.bottom, 800);
    EXPECT_EQ(rc.top, 560);
}

TEST_F(ObjectHitTest, AllObjectsRectIsTheUnionOfTheirBounds)
{
    // With no objects the result is an all-zero rectangle.
    RECT rc = GetAllObjectsRect();
    EXPECT_EQ((QRect(QPoint(rc.left, rc.top), QPoint(rc.right, rc.bottom))), QRect(QPoint(0, 0), QPoint(0, 0)));
    const int n = Node(SHAPE_RECT, 100, 100, 200, 200);
    const int a = AddFreeArc(ARC_STRAIGHT, POINT{0, 0}, POINT{0, 0});
    SetOutline(a, {{150, 20}, {500, 150}});
    AddFreeArc(ARC_STRAIGHT, POINT{0, 0}, POINT{0, 0}); // no path yet: nothing
    // The end mark in first place makes the path empty. Were the mark or the stored ends at (0, 0)
    // counted, the left side would fall to -1 or 0.
    Work(2).ptOutline[0] = POINT{-1, -1};
    // The node's own bounds are used in place of its box, so the check holds whatever margin they
    // include.
    const RECT node = GetObjectBoundRect(n);
    rc = GetAllObjectsRect();
    EXPECT_EQ(rc.left, node.left);
    EXPECT_EQ(rc.top, 20);
    EXPECT_EQ(rc.right, 500);
    EXPECT_EQ(rc.bottom, node.bottom);
}

} // namespace
