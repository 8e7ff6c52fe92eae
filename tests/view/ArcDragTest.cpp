// Dragging arcs, arc ends and arc patterns on the canvas: what stays attached, what is
// pulled free, where a dropped end hangs, Lock, chains and loops of arcs on arcs, the
// pattern's range, and the colours of the drag lines.
#include "ArcPattern.h"
#include "ViewFixture.h"

#include "edit/CanvasBounds.h"
#include "edit/MoveArcs.h"

#include <QMouseEvent>
#include <QTest>

namespace {

// The tests build a scene from nodes and arcs, send mouse events to the view's viewport, then read
// the stored records back. Scene positions are document coordinates and the mouse works in client
// pixels, so ClientOf stands between the two. Helpers take object indices, while an arc end stores
// the nId of the object it hangs on; HangsOn bridges that difference.
class ArcDrag : public ViewFixture {
protected:
    // The zoom is applied here, before CanvasToClient, and the cast drops the fraction: at zoom
    // 0.5 the document point (301, 250) becomes the canvas point (150, 125).
    QPoint ClientOf(int x, int y) const
    {
        const float z = theApp.m_docHeader.fZoom;
        const POINT c = m_view->CanvasToClient(POINT{static_cast<int>(x * z), static_cast<int>(y * z)});
        return QPoint(c.x, c.y);
    }

    QPoint ClientOf(POINT p) const { return ClientOf(p.x, p.y); }

    // The position is the node's centre, so a node at (500, 300) covers x from 475 to 525. The
    // result is an index, not the nId that arc ends store.
    static int NewNode(int x, int y)
    {
        const int i = AddNode(SHAPE_RECT, x, y, 50, 40);
        AsInserted(i);
        return i;
    }

    // The document as a new one, the view's editing state with it.
    void Renew()
    {
        FreshDocument();
        m_view->ResetDocument();
        m_view->OnInitialUpdate();
    }

    // The press carries no modifier even when DragWith is given one: Ctrl counts from the move
    // onwards.
    void Press(QPoint at) { QTest::mousePress(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, at); }

    void MoveTo(QPoint to, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QWidget* w = m_view->viewport();
        // The event is built by hand because QTest::mouseMove has no parameter for modifier keys.
        // The left button is passed as held, as it is in a real drag. sendEvent delivers at once,
        // so a test can check the view's state on the next line.
        QMouseEvent move(QEvent::MouseMove, to, w->mapToGlobal(to), Qt::LeftButton, Qt::LeftButton, keys);
        QCoreApplication::sendEvent(w, &move);
    }

    void Release(QPoint at, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, keys, at);
    }

    // A single move goes straight to the target, with no steps between, and the keys are held for
    // both the move and the release.
    void DragWith(QPoint from, QPoint to, Qt::KeyboardModifiers keys)
    {
        Press(from);
        MoveTo(to, keys);
        Release(to, keys);
    }

    void ExpectNoHotTarget() const
    {
        for (int e = 0; e < 2; ++e) {
            EXPECT_EQ(m_view->m_anHotObject[e], -1);
            // No point is -2 here, because -1 already means the body of the object.
            EXPECT_EQ(m_view->m_anHotPoint[e], -2);
        }
    }

    // A failure is reported at the lines of this helper, not at the caller's, so the text in what
    // is needed to find the check that failed.
    static void ExpectAt(int a, int e, POINT p, const char* what)
    {
        EXPECT_EQ(Rec(a).aptEnd[e].x, p.x) << what;
        EXPECT_EQ(Rec(a).aptEnd[e].y, p.y) << what;
    }

    // Point -1 is the body of the target; 0 and up count its outline points. On a straight arc 0
    // is the start, 1 the middle and 2 the end.
    static bool HangsOn(int a, int e, int t, int p)
    {
        return Rec(a).anEndObjectId[e] == Rec(t).nId && Rec(a).anEndPoint[e] == p;
    }
};

TEST_F(ArcDrag, ArcAttachedAtBothEndsStaysUpToOneHundredPixels)
{
    struct Case {
        int distance;
        bool freed;
    };
    // The two distances sit on either side of the limit: 100 pixels still holds the arc, 101 pulls
    // it free.
    for (const Case c : {Case{100, false}, Case{101, true}}) {
        Renew();
        const int n1 = NewNode(200, 200);
        const int n2 = NewNode(600, 200);
        const int a = AddArc(ARC_STRAIGHT, POINT{200, 200}, POINT{600, 200});
        Attach(a, 0, n1, -1);
        Attach(a, 1, n2, -1);
        const int b = AddArc(ARC_STRAIGHT, POINT{400, 200}, POINT{400, 400});
        // This second arc hangs on the first one's middle point, to show what happens to a
        // dependent arc in both cases.
        Attach(b, 0, a, 1);
        Back();
        // Taken before the drag, since the held case compares against where the middle point was.
        const POINT middle = Work(a).ptOutline[1];
        const int undoBefore = m_view->m_nUndoCount;
        // The press at x = 300 is clear of both nodes, which end at 225 and begin at 575, and of
        // the arc hanging at the middle.
        Drag(ClientOf(300, 200), ClientOf(300 + c.distance, 200));
        // Both cases add one undo step, the held one too, although its ends do not move.
        EXPECT_EQ(m_view->m_nUndoCount, undoBefore + 1) << c.distance;
        ExpectNoHotTarget();
        if (!c.freed) {
            EXPECT_TRUE(HangsOn(a, 0, n1, -1)) << c.distance;
            EXPECT_TRUE(HangsOn(a, 1, n2, -1)) << c.distance;
            ExpectAt(a, 0, POINT{200, 200}, "the ends stay on the nodes");
            ExpectAt(a, 1, POINT{600, 200}, "the ends stay on the nodes");
            EXPECT_TRUE(HangsOn(b, 0, a, 1)) << "the arc on it stays with it";
            ExpectAt(b, 0, middle, "at the unmoved middle point");
        } else {
            EXPECT_EQ(Rec(a).anEndObjectId[0], -1) << c.distance;
            EXPECT_EQ(Rec(a).anEndObjectId[1], -1) << c.distance;
            EXPECT_EQ(Rec(a).anEndPoint[0], FREE_END_POINT);
            // The whole distance is applied once the arc is free, not just the part beyond the
            // limit: 200 + 101 = 301 and 600 + 101 = 701.
            ExpectAt(a, 0, POINT{301, 200}, "pulled free and moved");
            ExpectAt(a, 1, POINT{701, 200}, "pulled free and moved");
            EXPECT_EQ(Rec(b).anEndObjectId[0], -1) << "the arc hanging on it is let go";
        }
    }
}

TEST_F(ArcDrag, ArcAttachedAtItsStartPivots)
{
    const int n = NewNode(200, 200);
    const int a = AddArc(ARC_STRAIGHT, POINT{200, 200}, POINT{500, 300});
    Attach(a, 0, n, -1);
    Back();
    // The press lies on the line three quarters of the way along: x = 425 gives y = 200 + 225 / 3
    // = 275. The free end still takes the full offset (40, 30), from (500, 300) to (540, 330).
    Drag(ClientOf(425, 275), ClientOf(465, 305));
    EXPECT_TRUE(HangsOn(a, 0, n, -1));
    ExpectAt(a, 0, POINT{200, 200}, "the start stays");
    ExpectAt(a, 1, POINT{540, 330}, "the end follows the pointer");
}

TEST_F(ArcDrag, LockTakesTheJoinedEndAlongUnlessCtrlIsHeld)
{
    struct Case {
        Qt::KeyboardModifiers keys;
        bool joined;
    };
    for (const Case c : {Case{Qt::NoModifier, true}, Case{Qt::ControlModifier, false}}) {
        Renew();
        theApp.m_bLock = TRUE;
        const int b = AddArc(ARC_STRAIGHT, POINT{100, 100}, POINT{300, 100});
        const int a = AddArc(ARC_STRAIGHT, POINT{300, 300}, POINT{300, 100});
        Attach(a, 1, b, 2); // on b's last point
        Back();
        // Both arcs end at (300, 100). The end being dragged is that of a, which hangs on b, so
        // without Ctrl the lock has to pull b's own end along to keep them joined.
        DragWith(ClientOf(300, 100), ClientOf(350, 150), c.keys);
        ExpectNoHotTarget();
        if (c.joined) {
            ExpectAt(b, 1, POINT{350, 150}, "the joined end moves along");
            EXPECT_TRUE(HangsOn(a, 1, b, 2)) << "and they stay joined";
            ExpectAt(a, 1, POINT{350, 150}, "on b's moved last point");
        } else {
            ExpectAt(b, 1, POINT{300, 100}, "with Ctrl the other end stays");
            EXPECT_EQ(Rec(a).anEndObjectId[1], -1) << "and the dragged end is let go";
            EXPECT_EQ(Rec(a).anEndPoint[1], FREE_END_POINT);
            ExpectAt(a, 1, POINT{350, 150}, "where it was dropped");
        }
    }
}

TEST_F(ArcDrag, EndDroppedOnANodeHangsOnThePointOrTheBody)
{
    struct Case {
        bool onPoint;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        Renew();
        const int n = NewNode(500, 300);
        const int a = AddArc(ARC_STRAIGHT, POINT{100, 300}, POINT{250, 300});
        Back();
        // Outline point 0 must give a stored point of 0, and the centre of the node must give -1,
        // the body.
        const POINT target = c.onPoint ? Work(n).ptOutline[0] : POINT{500, 300};
        Drag(ClientOf(250, 300), ClientOf(target));
        EXPECT_EQ(Rec(a).anEndObjectId[1], Rec(n).nId) << c.onPoint;
        EXPECT_EQ(Rec(a).anEndPoint[1], c.onPoint ? 0 : -1);
        EXPECT_EQ(Rec(a).anEndObjectId[0], -1) << "the other end stays free";
        ExpectNoHotTarget();
    }
}

TEST_F(ArcDrag, SmallEndDragChangesNothing)
{
    const int a = AddArc(ARC_STRAIGHT, POINT{100, 300}, POINT{250, 300});
    Back();
    const int undoBefore = m_view->m_nUndoCount;
    // Three pixels on both axes at once: the diagonal is longer than 4 pixels, yet it still counts
    // as a click, so the axes are measured separately.
    Drag(ClientOf(250, 300), ClientOf(253, 297));
    ExpectAt(a, 1, POINT{250, 300}, "a drag under 4 pixels");
    EXPECT_EQ(m_view->m_nUndoCount, undoBefore);
}

TEST_F(ArcDrag, EndDragOfThreePixelsIsAClickAndFourMove)
{
    struct Case {
        QPoint d;
        bool moves;
    };
    // One axis reaching 4 is enough, in either direction. In the last case x reaches it and y does
    // not, and both are applied: (250, 300) goes to (246, 303).
    const Case cases[] = {{{3, 0}, false}, {{0, -3}, false}, {{4, 0}, true}, {{0, -4}, true}, {{-4, 3}, true}};
    for (const Case& c : cases) {
        Renew();
        const int a = AddArc(ARC_STRAIGHT, POINT{100, 300}, POINT{250, 300});
        Back();
        const int undoBefore = m_view->m_nUndoCount;
        // The offset is added in client pixels but expected in document units, which agree only at
        // a zoom of 1.
        Drag(ClientOf(250, 300), ClientOf(250, 300) + c.d);
        const POINT expected = c.moves ? POINT{250 + c.d.x(), 300 + c.d.y()} : POINT{250, 300};
        ExpectAt(a, 1, expected, c.moves ? "moved" : "a click");
        EXPECT_EQ(m_view->m_nUndoCount, undoBefore + (c.moves ? 1 : 0)) << c.d.x() << ", " << c.d.y();
    }
}

TEST_F(ArcDrag, ChainOfArcsOnArcsFollowsAMovedArc)
{
    const int a = AddArc(ARC_STRAIGHT, POINT{100, 100}, POINT{300, 100});
    const int b = AddArc(ARC_STRAIGHT, POINT{200, 100}, POINT{200, 300});
    const int c = AddArc(ARC_STRAIGHT, POINT{200, 100}, POINT{400, 300});
    Attach(b, 0, a, 1); // on a's middle point
    // The second link depends on the first: c moves only if b's start has been moved, so the
    // change must travel two levels from a.
    Attach(c, 0, b, 0); // on b's start
    Back();
    const POINT middle = Work(a).ptOutline[1];
    Drag(ClientOf(150, 100), ClientOf(170, 140));
    ExpectAt(a, 0, POINT{120, 140}, "the free arc moves whole");
    ExpectAt(a, 1, POINT{320, 140}, "the free arc moves whole");
    // The offset of the drag is (20, 40), and both dependent starts must arrive at the same
    // shifted point.
    const POINT moved{middle.x + 20, middle.y + 40};
    ExpectAt(b, 0, moved, "b follows a's middle point");
    ExpectAt(c, 0, moved, "c follows b");
    EXPECT_TRUE(HangsOn(b, 0, a, 1));
    EXPECT_TRUE(HangsOn(c, 0, b, 0));
    ExpectAt(b, 1, POINT{200, 300}, "free ends stay");
}

TEST_F(ArcDrag, LoopOfThreeArcsEnds)
{
    const int a = AddArc(ARC_STRAIGHT, POINT{100, 100}, POINT{300, 300});
    const int b = AddArc(ARC_STRAIGHT, POINT{500, 100}, POINT{300, 300});
    const int c = AddArc(ARC_STRAIGHT, POINT{300, 500}, POINT{300, 300});
    // Each arc's end hangs on the last point of another: a on c, b on a, c on b. An update that
    // followed these links without a stop would never return, so reaching the checks below is part
    // of the test.
    Attach(a, 1, c, 2);
    Attach(b, 1, a, 2);
    Attach(c, 1, b, 2);
    Back();
    // The end of a is joined, so only its start takes the offset (10, 20), from (100, 100) to
    // (110, 120).
    Drag(ClientOf(150, 150), ClientOf(160, 170));
    ExpectAt(a, 0, POINT{110, 120}, "a's free start pivots about its joined end");
    EXPECT_TRUE(HangsOn(a, 1, c, 2));
    EXPECT_TRUE(HangsOn(b, 1, a, 2));
    EXPECT_TRUE(HangsOn(c, 1, b, 2));
    ExpectNoHotTarget();
}

TEST_F(ArcDrag, PatternDragOfThreePixelsDoesNothingAndAHugeOneStopsAtFiveHundred)
{
    m_view->SetZoom(0.5f);
    const int a = AddArc(ARC_STRAIGHT, POINT{300, 250}, POINT{700, 250});
    GiveArcPattern(a, 300, 100);
    Back();
    const QPoint centre = PatternCentre(*m_view, a);
    const int undoBefore = m_view->m_nUndoCount;
    // Both axes stay under 4 client pixels, so neither pattern value changes and no undo step is
    // added, even though 3 pixels are 6 document units at this zoom.
    Drag(centre, centre + QPoint(3, -3));
    EXPECT_EQ(Rec(a).nPatternDistance, 300);
    EXPECT_EQ(Rec(a).nPatternInner, 100);
    EXPECT_EQ(m_view->m_nUndoCount, undoBefore);

    // Far beyond: the outline stops 500 pixels from the arc's middle, and the offsets at 500.
    Back();
    // The old centre is still valid because the first drag moved nothing. At half zoom 3000 client
    // pixels are 6000 document units, far past the range on both axes. Rightwards raises the
    // distance to its upper end, and upwards lowers the inner offset to its lower end.
    Drag(centre, centre + QPoint(3000, -3000));
    EXPECT_EQ(Rec(a).nPatternDistance, 500);
    EXPECT_EQ(Rec(a).nPatternInner, -500);
    EXPECT_EQ(m_view->m_nUndoCount, undoBefore + 1);
}

TEST_F(ArcDrag, ArcDroppedWithAnEndOnANodeHangsOnIt)
{
    const int n = NewNode(500, 300);
    const int a = AddArc(ARC_STRAIGHT, POINT{100, 300}, POINT{300, 300});
    Back();
    // The offset is 190, which takes the end from 300 to 490, inside the node's 475 to 525. The
    // pointer itself is dropped at 340, on nothing, so it is the arc's end that decides the
    // attachment.
    Drag(ClientOf(150, 300), ClientOf(340, 300));
    EXPECT_TRUE(HangsOn(a, 1, n, -1)) << "the end landed inside the node";
    EXPECT_EQ(Rec(a).anEndObjectId[0], -1) << "the start landed on nothing";
    ExpectAt(a, 0, POINT{290, 300}, "moved whole");
    ExpectNoHotTarget();
}

TEST_F(ArcDrag, ArcDraggedWithASelectedNodeTakesItAlongInOneStep)
{
    const int n = NewNode(600, 300);
    const int a = AddArc(ARC_STRAIGHT, POINT{100, 100}, POINT{300, 100});
    Back();
    Work(n).bSelected = TRUE;
    Work(a).bSelected = TRUE;
    // The arc is made the main selection with its body as the selected part, while the node is
    // merely selected too. The drag on the arc must then carry the node by the same (30, 50).
    theApp.m_docHeader.nMainSel = a;
    theApp.m_docHeader.nSubSel = ARC_PART_BODY;
    Back();
    const int undoBefore = m_view->m_nUndoCount;
    Drag(ClientOf(150, 100), ClientOf(180, 150));
    ExpectAt(a, 0, POINT{130, 150}, "the arc moves");
    ExpectAt(a, 1, POINT{330, 150}, "the arc moves");
    EXPECT_EQ(Rec(n).xCenter, 630) << "the node moves by the same offset";
    EXPECT_EQ(Rec(n).yCenter, 350);
    EXPECT_EQ(m_view->m_nUndoCount, undoBefore + 1) << "one snapshot for both";
}

TEST_F(ArcDrag, OffsetFormsMoveByTheGivenOffset)
{
    const int a = AddArc(ARC_STRAIGHT, POINT{100, 100}, POINT{300, 100});
    Back();
    m_view->SelectAsMain(a);
    theApp.m_docHeader.nSubSel = ARC_PART_END;
    // The first two arguments are the pointer and the last two the offset. With an offset given,
    // the end goes from y = 100 to 110; a pointer of (0, 0) would have taken it elsewhere.
    m_view->MoveArcEnd(0, 0, 0, 10);
    ExpectAt(a, 1, POINT{300, 110}, "the end by the offset, the pointer not read");
    ExpectAt(a, 0, POINT{100, 100}, "the start stays");
    theApp.m_docHeader.nSubSel = ARC_PART_BODY;
    // The same call with the body selected must leave both ends alone, as the selected part tells
    // which end to move.
    m_view->MoveArcEnd(0, 0, 0, 10);
    ExpectAt(a, 1, POINT{300, 110}, "no end selected: nothing");
    // With FALSE the arc moves on its own account. The offset adds to the earlier end move: (300,
    // 110) becomes (290, 115).
    EXPECT_TRUE(m_view->MoveArc(0, 0, -10, 5, FALSE));
    ExpectAt(a, 0, POINT{90, 105}, "the whole arc");
    ExpectAt(a, 1, POINT{290, 115}, "the whole arc");
    // Nested in another object's move: the caller's offset as it is, (0, 0) included,
    // and no snapshot of its own.
    const int undoBefore = m_view->m_nUndoCount;
    // The pointer is far from the arc on purpose: if a zero offset were taken to mean "use the
    // pointer", the arc would jump.
    m_view->MoveArc(900, 700, 0, 0, TRUE);
    ExpectAt(a, 0, POINT{90, 105}, "the pointer is not read");
    m_view->MoveArc(900, 700, 4, 0, TRUE);
    ExpectAt(a, 0, POINT{94, 105}, "the caller's offset");
    EXPECT_EQ(m_view->m_nUndoCount, undoBefore);
    EXPECT_TRUE(m_view->MoveArcPattern(0, 0, 7, -7));
    EXPECT_EQ(Rec(a).nPatternDistance, 7);
    EXPECT_EQ(Rec(a).nPatternInner, -7);
}

// ---- The drag lines' colours -------------------------------------------------------------

class ArcDragFeedback : public ArcDrag {
protected:
    // Client() is the view with its drag lines; Back() serves in these tests as the picture
    // beneath them.
    QColor At(QPoint p) { return Client().pixelColor(p); }
};

TEST_F(ArcDragFeedback, EndLinePassColours)
{
    const int n = NewNode(450, 150);
    AddArc(ARC_STRAIGHT, POINT{200, 300}, POINT{300, 300});
    Back();
    struct Case {
        const char* what;
        POINT to;
        QColor inner;
    };
    // The start at (200, 300) stays fixed, so the target alone sets the direction of the line. A
    // target at the same y gives the horizontal case, which has an inner colour of its own.
    const Case cases[] = {
        {"oblique", {300, 200}, QColor(215, 223, 234)},
        {"horizontal", {400, 300}, QColor(36, 44, 55)},
        {"over the node: attaching", {450, 150}, QColor(215, 96, 48)},
    };
    Press(ClientOf(300, 300));
    ASSERT_TRUE(m_view->m_bArcEndMove);
    for (const Case& c : cases) {
        MoveTo(ClientOf(c.to));
        // The narrowest, last pass runs through the fixed end.
        EXPECT_EQ(At(ClientOf(200, 300)), c.inner) << c.what;
    }
    // This point is on the line from (200, 300) to (450, 150): 50 to the right at a slope of -0.6
    // gives y = 270.
    EXPECT_EQ(At(ClientOf(250, 270)), QColor(215, 96, 48)) << "the whole line attaches";
    // While dragging, the view keeps the node's index here, in the slot of the dragged end; the
    // nId is what the record gets after a drop.
    EXPECT_EQ(m_view->m_anHotObject[1], n);
    EXPECT_EQ(m_view->m_anHotPoint[1], -1) << "the node's body";
    Release(ClientOf(300, 300));
    ExpectNoHotTarget();
}

TEST_F(ArcDragFeedback, GuidesSayWhatTheDropWillDo)
{
    QStringList guides;
    // Connected before any dragging, so the last element of the list is the text most recently
    // shown.
    QObject::connect(m_view.get(), &CCorvinView::informationText,
                     [&guides](const QString& text, bool) { guides.push_back(text); });
    theApp.m_bLock = TRUE;
    const int n = NewNode(600, 300);
    const int a = AddArc(ARC_STRAIGHT, POINT{100, 300}, POINT{300, 300});
    const int b = AddArc(ARC_STRAIGHT, POINT{300, 300}, POINT{300, 450});
    // With the lock on, this arc joined to the dragged end is what makes the text about Ctrl
    // relevant in the first step.
    Attach(b, 0, a, 2);
    Back();
    struct Step {
        POINT to;
        const char* guide;
    };
    Press(ClientOf(300, 300));
    ASSERT_TRUE(m_view->m_bArcEndMove);
    for (const Step& s : {Step{{350, 350}, "Ctrlキーが押されていると、一時的にロックが解除されます"},
                          Step{{600, 300}, "アークがオブジェクトに連結されます"}}) {
        MoveTo(ClientOf(s.to));
        ASSERT_FALSE(guides.isEmpty());
        EXPECT_EQ(guides.back(), QString::fromUtf8(s.guide));
    }
    // Released where it was pressed, so the arc is back at its old place for the next drag.
    Release(ClientOf(300, 300));
    ASSERT_EQ(Rec(n).nKind, OBJ_NODE);

    Press(ClientOf(150, 300));
    ASSERT_TRUE(m_view->m_bArcMove);
    // The two targets are 50 and 120 pixels below the press, on either side of the 100-pixel
    // limit.
    for (const Step& s : {Step{{150, 350}, "アーク移動中"}, Step{{150, 420}, "アークが切り離されます"}}) {
        MoveTo(ClientOf(s.to));
        EXPECT_EQ(guides.back(), QString::fromUtf8(s.guide));
    }
    Release(ClientOf(150, 300));

    // An arc not selected yet, another one selected: the press on its end drags the end.
    const int free = AddArc(ARC_STRAIGHT, POINT{100, 100}, POINT{300, 100});
    Back();
    ASSERT_EQ(theApp.m_docHeader.nMainSel, a);
    // One press must do two things: make the new arc the main selection and start dragging its
    // end.
    Press(ClientOf(300, 100));
    ASSERT_EQ(theApp.m_docHeader.nMainSel, free);
    ASSERT_TRUE(m_view->m_bArcEndMove);
    // The lock is still on, but no arc hangs on this end and no node lies under the pointer, so
    // the plain resizing text is expected.
    MoveTo(ClientOf(350, 150));
    EXPECT_EQ(guides.back(), QString::fromUtf8("アークサイズ変更中"));
    Release(ClientOf(300, 100));
}

TEST_F(ArcDragFeedback, HotNodeShowsItsConnectionPoints)
{
    const int n = NewNode(450, 150);
    AddArc(ARC_STRAIGHT, POINT{200, 300}, POINT{300, 300});
    // The copy keeps this picture apart from the one the next Back() call draws.
    const QImage before = Back().copy();
    const POINT corner = Work(n).ptOutline[0];
    // The hot fields are set directly, without a mouse, so the drawing is tested apart from the
    // hit search.
    m_view->m_anHotObject[1] = n;
    m_view->m_anHotPoint[1] = -1;
    const QImage hot = Back().copy();
    // A square of 19 pixels with the outline point in its middle, 9 to each side.
    const QRect around(ClientOf(corner) - QPoint(9, 9), QSize(19, 19));
    EXPECT_NE(before.copy(around), hot.copy(around)) << "the point's sprite is drawn";
    // The point field is left at -1, so the object index alone must be enough to switch the
    // sprites off.
    m_view->m_anHotObject[1] = -1;
    EXPECT_EQ(Back().copy(around), before.copy(around));
}

TEST_F(ArcDragFeedback, CurveMovesAsABezierAndAStraightPathAsAPolyline)
{
    struct Case {
        int nKind;
        bool throughSecondPoint;
    };
    for (const Case c : {Case{ARC_CURVE1, false}, Case{ARC_H1POINT, true}}) {
        Renew();
        const int a = AddArc(c.nKind, POINT{200, 300}, POINT{500, 200});
        Back();
        const POINT second = Work(a).ptOutline[1]; // a control point of the curve, a bend of the other
        const POINT first = Work(a).ptOutline[0];
        // A move drag of the arc grabbed at its box's top-left corner.
        const RECT path = GetArcBoundRect(a);
        // An empty box would give no usable corner to grab.
        ASSERT_LT(path.left, path.right);
        m_view->SelectAsMain(a);
        theApp.m_docHeader.nSubSel = ARC_PART_BODY;
        // A zero grab offset means the pointer stands exactly on the corner of the box, so moving
        // it by (40, 60) shifts the path by the same amount.
        m_view->m_ptGrabOffset = POINT{0, 0};
        m_view->m_bArcMove = TRUE;
        // The pointer at the box corner plus (40, 60): the whole path shifted by that.
        const QPoint pointer = ClientOf(path.left + 40, path.top + 60);
        MoveTo(pointer);
        const QColor inner(215, 223, 234);
        EXPECT_EQ(At(ClientOf(first.x + 40, first.y + 60)), QColor(255, 255, 0)) << "the end circle";
        // A Bezier curve is drawn towards its control point without passing through it, while a
        // polyline turns exactly at its bend. The colour at the shifted second point therefore
        // tells the two apart.
        EXPECT_EQ(At(ClientOf(second.x + 40, second.y + 60)) == inner, c.throughSecondPoint) << c.nKind;
        // No press or release was sent, so the flag has to be cleared by hand before the next
        // case.
        m_view->m_bArcMove = FALSE;
    }
}

TEST_F(ArcDragFeedback, PatternOutlineTakesItsColourFromWhatLiesUnderThePointer)
{
    const int a = AddArc(ARC_STRAIGHT, POINT{300, 250}, POINT{700, 250});
    GiveArcPattern(a, Rec(a).nPatternDistance, -100);
    Back();
    const RECT pat = Work(a).rcPattern;
    const QPoint centre = PatternCentre(*m_view, a);
    Press(centre);
    ASSERT_TRUE(m_view->m_bPatternDrag);
    const QPoint to = centre + QPoint(100, 50);
    // Read before the move, because the outline's colour is computed from the picture under the
    // pointer, not under the outline itself.
    const QColor under = Back().pixelColor(to);
    MoveTo(to);
    // Each part of (156 - R - 14k, 152 - G - 12k, 144 - B - 8k) wraps into 0..255; the
    // narrowest pass k = 2 lies on the outline's top side.
    const auto wrap = [](int x) { return ((x % 256) + 256) % 256; };
    // The terms 28, 24 and 16 are 14k, 12k and 8k for k = 2. Over white, red would be 156 - 255 -
    // 28 = -127, which wraps to 129.
    const QColor inner(wrap(156 - under.red() - 28), wrap(152 - under.green() - 24), wrap(144 - under.blue() - 16));
    const RECT r = m_view->m_rcDragResult;
    EXPECT_EQ(r.right - r.left, pat.right - pat.left);
    EXPECT_EQ((r.left + r.right) / 2, to.x());
    EXPECT_EQ(At(QPoint(to.x(), r.top)), inner);
    Release(to);
    // For this horizontal arc the pointer's x feeds the distance and its y the inner offset, which
    // goes from -100 to -100 + 50 = -50.
    EXPECT_EQ(Rec(a).nPatternDistance, 100);
    EXPECT_EQ(Rec(a).nPatternInner, -50);
}

TEST_F(ArcDragFeedback, ArcPulledFreeDrawsInDetachColours)
{
    const int n1 = NewNode(200, 200);
    const int n2 = NewNode(600, 200);
    const int a = AddArc(ARC_STRAIGHT, POINT{200, 200}, POINT{600, 200});
    Attach(a, 0, n1, -1);
    Attach(a, 1, n2, -1);
    Back();
    const POINT middle = Work(a).ptOutline[1];
    Press(ClientOf(300, 200));
    ASSERT_TRUE(m_view->m_bArcMove);
    MoveTo(ClientOf(300, 300));
    // The arc's middle is far from both nodes, and shifting it by the drag's offset gives a point
    // on the drag line. At exactly 100 pixels the colour is still the plain one, matching where a
    // drop would leave the arc attached.
    EXPECT_EQ(At(ClientOf(middle.x, middle.y + 100)), QColor(215, 223, 234)) << "100 pixels: plain";
    MoveTo(ClientOf(300, 350));
    EXPECT_EQ(At(ClientOf(middle.x, middle.y + 150)), QColor(128, 128, 215)) << "beyond: detaching";
    EXPECT_EQ(At(ClientOf(200, 350)), QColor(255, 255, 0)) << "the end's circle";
    // The release is back at the press point, so the test covers the drawing and not a detaching
    // drop.
    Release(ClientOf(300, 200));
}

} // namespace
