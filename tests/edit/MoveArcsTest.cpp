// Moving arcs over the document tables without a window: the chains of arcs hanging on
// arcs (followed to their end, loops cut), detaching, the Lock rule of an end drag, the
// offset limits and the pattern's range.
#include "DocumentTest.h"

#include "edit/MoveArcs.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Builds small tables of arcs by hand, calls one of the moving functions and compares the stored
// ends afterwards. Arc and Hang write straight into the records, so a test can also store links
// and counts that editing would not give. Hanging an end does not move it: where the position
// matters, the test picks matching coordinates itself. Records hold the geometry and the links,
// work entries the selection flag and the outline. Three of the table loops start each case with
// FreshDocument, so that arcs of an earlier case do not join in.
class MoveArcs : public DocumentTest {
protected:
    // A free arc with its point count (a straight arc has three: its ends and a middle).
    static int Arc(int nKind, POINT s, POINT e, int nPoints)
    {
        const int i = AddFreeArc(nKind, s, e);
        // Stored unchecked, which lets a test give an arc a damaged count such as 100000 or -5.
        Rec(i).nPointCount = nPoints;
        return i;
    }

    // End e of arc a hangs at point p of object t (placed there by hand).
    static void Hang(int a, int e, int t, int p)
    {
        // The link is the target's record id, not its table index t. The point number counts an
        // arc's points from 0; -1 stands for a node's body.
        Rec(a).anEndObjectId[e] = Rec(t).nId;
        Rec(a).anEndPoint[e] = p;
    }

    static void ExpectAt(int a, int e, POINT p, const char* what)
    {
        EXPECT_EQ(Rec(a).aptEnd[e].x, p.x) << what;
        EXPECT_EQ(Rec(a).aptEnd[e].y, p.y) << what;
    }
};

TEST_F(MoveArcs, ChainOfArcsOnArcsIsCarriedAlong)
{
    const int a = Arc(ARC_STRAIGHT, POINT{100, 100}, POINT{300, 100}, 3);
    const int b = Arc(ARC_STRAIGHT, POINT{300, 100}, POINT{300, 300}, 3);
    const int c = Arc(ARC_STRAIGHT, POINT{300, 100}, POINT{500, 100}, 3);
    Hang(b, 0, a, 2); // b's start on a's last point
    Hang(c, 0, b, 0); // c's start on b's first point, where b's moved end is
    // The same offset is handed down the chain: b's start goes from 300, 100 to 305, 107, and
    // because that start is b's point 0, c hanging there gets 5, 7 as well.
    MoveArcsOnArc(a, 5, 7);
    ExpectAt(b, 0, POINT{305, 107}, "b's hanging end follows");
    ExpectAt(b, 1, POINT{300, 300}, "b's free end stays");
    ExpectAt(c, 0, POINT{305, 107}, "the chain goes on to c");
    ExpectAt(c, 1, POINT{500, 100}, "c's free end stays");
    ExpectAt(a, 0, POINT{100, 100}, "the arc itself is the caller's to move");
}

TEST_F(MoveArcs, LoopOfThreeArcsEndsWithEachArcMovedOnce)
{
    // Each arc's end hangs on the next one's last point: a circle of arcs.
    const int a = Arc(ARC_STRAIGHT, POINT{100, 100}, POINT{300, 300}, 3);
    const int b = Arc(ARC_STRAIGHT, POINT{500, 100}, POINT{300, 300}, 3);
    const int c = Arc(ARC_STRAIGHT, POINT{300, 500}, POINT{300, 300}, 3);
    Hang(a, 1, c, 2);
    Hang(b, 1, a, 2);
    Hang(c, 1, b, 2);
    // The chain runs from a to b to c, and c's last point leads back to a. Without a record of the
    // arcs already moved it would go round forever.
    MoveArcsOnArc(a, 10, 0);
    ExpectAt(b, 1, POINT{310, 300}, "b moved once");
    ExpectAt(c, 1, POINT{310, 300}, "c moved once");
    ExpectAt(a, 1, POINT{300, 300}, "the chain does not come back to a");

    // Started inside the circle, the chain stops at the first arc already moved.
    bool moved[OBJECT_SLOTS] = {};
    // The table of moved arcs is the caller's: marks set beforehand keep an arc in place, and
    // marks found afterwards tell which arcs went along.
    moved[b] = true;
    // Naming a as the arc the chain came from bars it only at this first point. From c the chain
    // still reaches a, and then stops at the marked b. The offsets add to the earlier move, so c
    // goes from 310 to 311.
    MoveArcsOnArcPoint(a, b, 2, 1, 1, moved);
    EXPECT_TRUE(moved[c]);
    EXPECT_TRUE(moved[a]);
    ExpectAt(c, 1, POINT{311, 301}, "c once more in a new operation");
    ExpectAt(a, 1, POINT{301, 301}, "then a");
    ExpectAt(b, 1, POINT{310, 300}, "b was moved already");
}

TEST_F(MoveArcs, ChainStopsWhereTheFirstEndIsTheArcItCameFrom)
{
    const int a = Arc(ARC_STRAIGHT, POINT{100, 100}, POINT{300, 100}, 3);
    const int b = Arc(ARC_STRAIGHT, POINT{300, 100}, POINT{300, 300}, 3);
    Hang(a, 1, b, 2);
    bool moved[OBJECT_SLOTS] = {};
    // The only arc at b's point 2 is a, which is also the first argument, so nothing moves and no
    // mark is set.
    MoveArcsOnArcPoint(a, b, 2, 4, 4, moved);
    ExpectAt(a, 1, POINT{300, 100}, "a hangs there but is where the chain came from");
    EXPECT_FALSE(moved[a]);
}

TEST_F(MoveArcs, PointLoopsReadNoMorePointsThanAnArcHas)
{
    struct Case {
        int nKind;
        int nStored;
        int nExpected;
    };
    // For a straight arc the stored count is held between 0 and MAX_OUTLINE_POINTS. The two curve
    // kinds give 2, even where the count says 241, as only their ends can carry other arcs.
    const Case cases[] = {
        {ARC_STRAIGHT, 3, 3},       {ARC_STRAIGHT, 100000, MAX_OUTLINE_POINTS}, {ARC_STRAIGHT, -5, 0},
        {ARC_LIGHTNING, 2, 2},      {ARC_CURVE1, 100000, 2},                    {ARC_WIDE_CURVE, 241, 2},
        {ARC_H3POINT, 5, 5},
    };
    for (const Case& c : cases) {
        const int a = Arc(c.nKind, POINT{10, 10}, POINT{20, 20}, c.nStored);
        EXPECT_EQ(ArcPointLimit(a), c.nExpected) << "kind " << c.nKind << " count " << c.nStored;
    }
    // A damaged count cannot send the chain beyond the points: an arc hanging at point
    // 240 of an arc that says it has 100000 points still follows, one at 300 does not.
    const int a = Arc(ARC_STRAIGHT, POINT{10, 10}, POINT{20, 20}, 100000);
    const int b = Arc(ARC_STRAIGHT, POINT{50, 50}, POINT{60, 60}, 3);
    const int c = Arc(ARC_STRAIGHT, POINT{70, 70}, POINT{80, 80}, 3);
    Hang(b, 0, a, 240);
    Hang(c, 0, a, 300);
    // The offset is added to b's end as it stands, 50, 50 to 51, 52; the end is not set onto a's
    // point.
    MoveArcsOnArc(a, 1, 2);
    ExpectAt(b, 0, POINT{51, 52}, "inside the 241 points");
    ExpectAt(c, 0, POINT{70, 70}, "beyond them");
}

TEST_F(MoveArcs, DetachFreesTheArcAndTheFirstEndAtEachPoint)
{
    const int n = AddBlankNode(2, 100, 100, 40, 30);
    const int a = Arc(ARC_STRAIGHT, POINT{100, 100}, POINT{300, 100}, 3);
    const int b = Arc(ARC_STRAIGHT, POINT{300, 100}, POINT{300, 300}, 3);
    const int c = Arc(ARC_STRAIGHT, POINT{300, 100}, POINT{500, 300}, 3);
    Hang(a, 0, n, -1);
    Hang(b, 0, a, 2);
    Hang(c, 0, a, 2);
    // Both b and c hang at a's point 2. The search meets b first, as it was added first, frees it
    // and goes no further at that point, so c's link still names a.
    DetachAndMoveArc(a, 20, -10);
    EXPECT_EQ(Rec(a).anEndObjectId[0], -1);
    EXPECT_EQ(Rec(a).anEndPoint[0], FREE_END_POINT);
    ExpectAt(a, 0, POINT{120, 90}, "start moved");
    ExpectAt(a, 1, POINT{320, 90}, "end moved");
    EXPECT_EQ(Rec(b).anEndObjectId[0], -1) << "the first end at the point is freed";
    EXPECT_EQ(Rec(c).anEndObjectId[0], Rec(a).nId) << "the next one keeps hanging";
}

TEST_F(MoveArcs, LoneArcMovesByWhatItsEndsHangOn)
{
    struct Case {
        const char* what;
        bool startOnNode;
        bool endOnNode;
        bool detaching;
        POINT start;
        POINT end;
        bool detached;
    };
    // Only an arc with both ends hanging reports a detachment, and only when pulled far. A free
    // arc has nothing to detach and returns false even with the flag set.
    const Case cases[] = {
        {"free", false, false, false, {110, 105}, {310, 105}, false},
        {"start hangs: pivots", true, false, false, {100, 100}, {310, 105}, false},
        {"end hangs: pivots", false, true, false, {110, 105}, {300, 100}, false},
        {"both hang: stays", true, true, false, {100, 100}, {300, 100}, false},
        {"both hang, pulled far", true, true, true, {110, 105}, {310, 105}, true},
        {"free, pulled far: just moves", false, false, true, {110, 105}, {310, 105}, false},
    };
    for (const Case& c : cases) {
        FreshDocument();
        const int n = AddBlankNode(2, 100, 100, 40, 30);
        const int m = AddBlankNode(2, 300, 100, 40, 30);
        const int a = Arc(ARC_STRAIGHT, POINT{100, 100}, POINT{300, 100}, 3);
        Rec(a).rcText = RECT{150, 50, 250, 80};
        if (c.startOnNode)
            Hang(a, 0, n, -1);
        if (c.endOnNode)
            Hang(a, 1, m, -1);
        // The offset is just 10, 5 in every case: the function goes by the flag it is given and
        // does not measure the distance itself.
        EXPECT_EQ(MoveLoneArc(a, 10, 5, c.detaching), c.detached) << c.what;
        ExpectAt(a, 0, c.start, c.what);
        ExpectAt(a, 1, c.end, c.what);
        // Worked out from the expected ends: if both leave their old x, the text's left edge goes
        // from 150 to 160; if the arc pivots on one end or stays, it remains at 150.
        const bool whole = c.start.x != 100 && c.end.x != 300;
        EXPECT_EQ(Rec(a).rcText.left, whole ? 160 : 150) << c.what << ": the text goes with a whole move";
    }
}

TEST_F(MoveArcs, CurveControlPointsMoveWithTheArc)
{
    const int a = Arc(ARC_CURVE3, POINT{100, 100}, POINT{300, 100}, 2);
    // Each slot gets its own value, so a skipped or swapped slot shows up.
    for (int k = 0; k < PARAM_COUNT; ++k)
        Rec(a).anParam[k] = 100 + k;
    const int s = Arc(ARC_STRAIGHT, POINT{100, 300}, POINT{300, 300}, 3);
    Rec(s).anParam[0] = 50;
    // The arcs to move are picked by this flag in the work table.
    Work(a).bSelected = TRUE;
    Work(s).bSelected = TRUE;
    MoveSelectedArcs(3, -2);
    // The first ten slots are x, y pairs: slot 0 goes from 100 to 103, slot 1 from 101 to 99. Slot
    // 10 lies past them and must not change.
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(Rec(a).anParam[k], 100 + k + (k % 2 == 0 ? 3 : -2)) << "control point slot " << k;
    EXPECT_EQ(Rec(a).anParam[10], 110) << "the figure size is no point";
    EXPECT_EQ(Rec(s).anParam[0], 50) << "a straight arc has no control points";
    ExpectAt(s, 0, POINT{103, 298}, "both ends move");
}

TEST_F(MoveArcs, SelectedArcsKeptOnTheCanvasAsAWhole)
{
    const int a = Arc(ARC_STRAIGHT, POINT{900, 100}, POINT{980, 200}, 3);
    Work(a).bSelected = TRUE;
    // The end would land on 1030, 30 past the edge at 1000, so the whole arc moves by 20 instead
    // of 50. Limiting only that end would change the arc's shape.
    MoveSelectedArcs(50, 0);
    ExpectAt(a, 0, POINT{920, 100}, "shifted back by the end's overhang");
    ExpectAt(a, 1, POINT{1000, 200}, "the far end at the edge");
}

TEST_F(MoveArcs, LockRule)
{
    struct Case {
        const char* what;
        int target;     // 0 none, 1 node body, 2 another arc's last point, 3 its middle point
        bool joinedHere; // another arc's end hangs at the dragged end's point
        bool lock;
        bool ctrl;
        bool expected;
    };
    // With Lock on and Ctrl up, an end is locked in two situations: it is free and another arc
    // hangs on it, or it hangs on another arc's last point. A middle point or a node does not lock
    // it.
    const Case cases[] = {
        {"free, nothing joined", 0, false, true, false, false},
        {"free, an end hangs on it", 0, true, true, false, true},
        {"on another arc's last point", 2, false, true, false, true},
        {"on another arc's middle point", 3, false, true, false, false},
        {"on a node", 1, false, true, false, false},
        {"Lock off", 2, false, false, false, false},
        {"Ctrl held", 2, false, true, true, false},
    };
    for (const Case& c : cases) {
        FreshDocument();
        const int n = AddBlankNode(2, 300, 300, 40, 30);
        const int other = Arc(ARC_STRAIGHT, POINT{100, 100}, POINT{300, 100}, 3);
        const int a = Arc(ARC_STRAIGHT, POINT{300, 300}, POINT{300, 100}, 3);
        if (c.target == 1)
            Hang(a, 1, n, -1);
        if (c.target == 2)
            Hang(a, 1, other, 2);
        if (c.target == 3)
            Hang(a, 1, other, 1);
        // End 1 of a three-point arc is its point 2; ends and points are numbered separately.
        if (c.joinedHere)
            Hang(other, 1, a, 2);
        EXPECT_EQ(ArcEndLocked(a, 1, c.lock, c.ctrl), c.expected) << c.what;
    }
}

TEST_F(MoveArcs, LockedEndTakesTheEndsAroundItAlong)
{
    // The distance to a's end at 300, 100 is 2 across and 3 down the other way, so this end is
    // near without matching exactly.
    const int b = Arc(ARC_STRAIGHT, POINT{100, 100}, POINT{302, 97}, 3);   // within 4
    const int far = Arc(ARC_STRAIGHT, POINT{100, 200}, POINT{305, 100}, 3); // 5 away
    const int a = Arc(ARC_STRAIGHT, POINT{300, 300}, POINT{300, 100}, 3);
    Hang(a, 1, b, 2);
    CanvasEditState state;
    // b's end is shifted, not snapped: 302, 97 becomes 322, 127 and keeps its small gap to a's
    // end.
    MoveArcEndBy(state, a, 1, 20, 30, true);
    ExpectAt(b, 1, POINT{322, 127}, "the joined end moves");
    ExpectAt(far, 1, POINT{305, 100}, "an end 5 pixels away stays");
    EXPECT_EQ(Rec(a).anEndObjectId[1], Rec(b).nId) << "a locked end keeps hanging";

    // The two ends are still close together after the first call, so it is the flag, not the
    // distance, that leaves b behind now.
    MoveArcEndBy(state, a, 1, 20, 30, false);
    EXPECT_EQ(Rec(a).anEndObjectId[1], -1) << "unlocked, the end is freed";
    EXPECT_EQ(Rec(a).anEndPoint[1], FREE_END_POINT);
    ExpectAt(b, 1, POINT{322, 127}, "and moves alone");
}

TEST_F(MoveArcs, LockReachesFourCanvasPixelsBothWays)
{
    struct Case {
        POINT otherEnd;
        bool joined;
    };
    // Each axis is compared on its own, with 4 included: 296, 104 is joined although it lies more
    // than 5 away diagonally, and 304, 105 is not, because of y alone.
    const Case cases[] = {
        {{304, 100}, true}, {{300, 96}, true}, {{296, 104}, true},
        {{305, 100}, false}, {{300, 95}, false}, {{304, 105}, false},
    };
    for (const Case& c : cases) {
        FreshDocument();
        const int b = Arc(ARC_STRAIGHT, POINT{100, 100}, c.otherEnd, 3);
        const int a = Arc(ARC_STRAIGHT, POINT{300, 300}, POINT{300, 100}, 3);
        CanvasEditState state;
        // Nothing hangs on anything here, so b is found by its position only.
        MoveArcEndBy(state, a, 1, 10, 10, true);
        const POINT expected = c.joined ? POINT{c.otherEnd.x + 10, c.otherEnd.y + 10} : c.otherEnd;
        ExpectAt(b, 1, expected, c.joined ? "within reach: moved along" : "out of reach: stays");
    }
}

TEST_F(MoveArcs, MovedEndHangsOnTheHotTarget)
{
    const int n = AddBlankNode(2, 500, 300, 40, 30);
    const int a = Arc(ARC_STRAIGHT, POINT{100, 300}, POINT{200, 300}, 3);
    CanvasEditState state;
    // The hot target is kept per end, so slot 1 belongs to end 1. It holds the node's table index,
    // while the record receives the node's id.
    state.m_anHotObject[1] = n;
    state.m_anHotPoint[1] = -1;
    // The offset alone would bring the end to 490, 310; hanging on the body then puts it on the
    // centre at 500, 300.
    MoveArcEndBy(state, a, 1, 290, 10, false);
    EXPECT_EQ(Rec(a).anEndObjectId[1], Rec(n).nId);
    EXPECT_EQ(Rec(a).anEndPoint[1], -1);
    ExpectAt(a, 1, POINT{500, 300}, "placed on the body's centre");

    state.m_anHotPoint[1] = FREE_END_POINT; // over the node but at no point: stays free
    // The hot object is still n, so the point number decides. The end starts from the centre it
    // was placed on: 500 - 290 is 210, 300 - 10 is 290.
    MoveArcEndBy(state, a, 1, -290, -10, false);
    EXPECT_EQ(Rec(a).anEndObjectId[1], -1);
    ExpectAt(a, 1, POINT{210, 290}, "dropped where it was let go");
}

TEST_F(MoveArcs, OffsetLimitsAndDetachDistance)
{
    const int a = Arc(ARC_STRAIGHT, POINT{400, 250}, POINT{600, 250}, 3);
    Work(a).ptOutline[0] = POINT{400, 250};
    Work(a).ptOutline[1] = POINT{600, 250};
    // This entry does not count as a point: the expected limits follow from a box of 400 to 600
    // with its centre at 500, 250.
    Work(a).ptOutline[2] = POINT{-1, -1};
    // From the centre 500, 250 the move of 800 is cut to 500 and that of -400 to -250. Only the
    // centre is held on the canvas, so an end may pass the edge, unlike in MoveSelectedArcs.
    const POINT d = LimitArcOffset(a, 800, -400);
    EXPECT_EQ(d.x, 500) << "the box centre stops at the right edge";
    EXPECT_EQ(d.y, -250) << "and at the top";
    struct Case {
        POINT d;
        bool detaching;
    };
    // The straight-line distance must exceed 100: 70, 70 gives 9800 against 10000 squared and
    // stays, 71, 71 gives 10082 and detaches.
    const Case cases[] = {{{100, 0}, false}, {{101, 0}, true}, {{0, -101}, true}, {{70, 70}, false}, {{71, 71}, true}};
    for (const Case& c : cases)
        EXPECT_EQ(IsDetachingOffset(c.d), c.detaching) << c.d.x << ", " << c.d.y;
}

TEST_F(MoveArcs, PatternOffsetsStayWithinFiveHundred)
{
    struct Case {
        int distance, inner, u, v;
        int expectedDistance, expectedInner;
    };
    // 490 + 100 is cut to 500. The INT_MAX and INT_MIN rows fail if the step is simply added in
    // int, since that overflows before a limit can apply. From -500 a further -1 changes nothing.
    const Case cases[] = {
        {0, 0, 3, -3, 3, -3},
        {490, -490, 100, -100, 500, -500},
        {INT_MAX, INT_MIN, 5, -5, 500, -500},
        {-500, 500, -1, 1, -500, 500},
    };
    for (const Case& c : cases) {
        const int a = Arc(ARC_STRAIGHT, POINT{10, 10}, POINT{20, 20}, 3);
        Rec(a).nPatternDistance = c.distance;
        Rec(a).nPatternInner = c.inner;
        MoveArcPatternBy(a, c.u, c.v);
        EXPECT_EQ(Rec(a).nPatternDistance, c.expectedDistance);
        EXPECT_EQ(Rec(a).nPatternInner, c.expectedInner);
    }
}

} // namespace
