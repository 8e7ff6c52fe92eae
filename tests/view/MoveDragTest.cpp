// Moving nodes and text rectangles by dragging them on the canvas: where they land, the
// arcs that follow, the small drags that change nothing, and the canvas offset rule.
#include "ViewFixture.h"

#include "edit/MoveObjects.h"

#include <QTest>

namespace {

// Adds nothing to the base fixture but a suite name. The document starts without objects, so each
// test makes its own nodes.
class MoveDrag : public ViewFixture {};

TEST_F(MoveDrag, NodeDraggedAtZoomTwoTakesItsBodyArcEndAlong)
{
    // The zoom is set before ClientOf is called, since the client position of a canvas point
    // depends on it. The drag of (100, 50) client pixels is then (50, 25) on the canvas, which
    // takes the centre from (300, 200) to (350, 225).
    m_view->SetZoom(2.0f);
    const int n = NewNode(300, 200);
    const int a = AddArc(1, POINT{100, 200}, POINT{300, 200});
    // End 1 is attached to the node's body, for which -1 stands; end 0 stays free.
    Attach(a, 1, n, -1);
    Back();
    theApp.m_arcSub.UpdateAttachedArcEnds(n);
    const int undoBefore = m_view->m_nUndoCount;
    const QPoint grab = ClientOf(300, 200);
    Drag(grab, grab + QPoint(100, 50));
    EXPECT_EQ(Rec(n).xCenter, 350);
    EXPECT_EQ(Rec(n).yCenter, 225);
    // A whole drag counts as one undo step, however many mouse moves it is made of.
    EXPECT_EQ(m_view->m_nUndoCount, undoBefore + 1);
    EXPECT_FALSE(m_view->m_bNodeMove);
    // An end on the body is kept at the node's centre (its path stops at the outline).
    EXPECT_EQ(Rec(a).aptEnd[1].x, 350);
    EXPECT_EQ(Rec(a).aptEnd[1].y, 225);
    EXPECT_EQ(Rec(a).aptEnd[0].x, 100) << "the free end stays";
}

TEST_F(MoveDrag, ReleaseWithinTwoPixelsOfTheGrabChangesNothing)
{
    const int n = NewNode(300, 200);
    Back();
    const int undoBefore = m_view->m_nUndoCount;
    // The grab is off the centre, so a node that jumped to the pointer instead of moving by the
    // offset would show up here.
    const QPoint grab = ClientOf(310, 205);
    Drag(grab, grab + QPoint(1, -1));
    EXPECT_EQ(Rec(n).xCenter, 300);
    EXPECT_EQ(Rec(n).yCenter, 200);
    EXPECT_EQ(m_view->m_nUndoCount, undoBefore);
}

TEST_F(MoveDrag, ReleaseTwoPixelsAwayIsStillAClickAndThreeMove)
{
    struct Case {
        QPoint jiggle;
        bool moves;
    };
    // Two pixels on both axes at once are still a click, while three on a single axis are a move.
    const Case cases[] = {
        {{2, 0}, false}, {{0, -2}, false}, {{-2, 2}, false}, {{3, 0}, true}, {{0, -3}, true}, {{3, -2}, true},
    };
    for (const Case& c : cases) {
        // Each case gets a new document and a reset view, so a node moved by one case cannot be
        // hit or counted in the next.
        FreshDocument();
        m_view->ResetDocument();
        m_view->OnInitialUpdate();
        const int n = NewNode(300, 200);
        Back();
        const int undoBefore = m_view->m_nUndoCount;
        const QPoint grab = ClientOf(310, 205);
        Drag(grab, grab + c.jiggle);
        const bool moved = Rec(n).xCenter != 300 || Rec(n).yCenter != 200;
        EXPECT_EQ(moved, c.moves) << c.jiggle.x() << ", " << c.jiggle.y();
        EXPECT_EQ(m_view->m_nUndoCount, undoBefore + (c.moves ? 1 : 0)) << c.jiggle.x() << ", " << c.jiggle.y();
        if (c.moves) {
            // Once the drag counts as a move the full offset applies, not just the part beyond the
            // threshold: (3, -2) lands at (303, 198).
            EXPECT_EQ(Rec(n).xCenter, 300 + c.jiggle.x());
            EXPECT_EQ(Rec(n).yCenter, 200 + c.jiggle.y());
        }
    }
}

TEST_F(MoveDrag, NestedMoveGoesByTheCallersOffsetOnly)
{
    const int n = NewNode(300, 200);
    Back();
    // MoveNode takes no object index; it works on what is selected.
    m_view->SelectAsMain(n);
    const int undoBefore = m_view->m_nUndoCount;
    // A pointer far away is not read: (0, 0) moves nothing.
    m_view->MoveNode(900, 700, 0, 0, TRUE);
    EXPECT_EQ(Rec(n).xCenter, 300);
    EXPECT_EQ(Rec(n).yCenter, 200);
    m_view->MoveNode(900, 700, 10, -4, TRUE);
    EXPECT_EQ(Rec(n).xCenter, 310);
    EXPECT_EQ(Rec(n).yCenter, 196);
    EXPECT_EQ(m_view->m_nUndoCount, undoBefore) << "the caller took the snapshot";
}

TEST_F(MoveDrag, MoveFeedbackTurnsRedOverAnotherNode)
{
    const int n = NewNode(200, 200);
    NewNode(500, 200);
    Back();
    const QPoint grab = ClientOf(200, 200);
    QTest::mousePress(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, grab);
    // Without a running drag the colours read below would say nothing about the feedback.
    ASSERT_TRUE(m_view->m_bNodeMove);
    const auto colourAt = [this](QPoint p) { return Client().pixelColor(p); };
    SendMouseMove(m_view->viewport(), ClientOf(350, 200));
    // The outline's narrow inner pass runs along the box's top side.
    EXPECT_EQ(colourAt(ClientOf(350, 160)), QColor(215, 223, 234));
    // The dragged box now lies exactly over the second node, so its top side is again at y 160.
    SendMouseMove(m_view->viewport(), ClientOf(500, 200));
    EXPECT_EQ(colourAt(ClientOf(500, 160)), QColor(215, 96, 48));
    // The drop is back on free canvas, away from the other node, and moves the centre from 200 to
    // 350.
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, ClientOf(350, 200));
    EXPECT_EQ(Rec(n).xCenter, 350);
}

TEST_F(MoveDrag, NodeKeptOnTheCanvas)
{
    const int n = NewNode(300, 200);
    Back();
    const QPoint grab = ClientOf(300, 200);
    // Unlimited, the centre would land at -100. Only the centre is held, so the left half of the
    // node may hang over the edge.
    Drag(grab, grab + QPoint(-400, 0));
    EXPECT_EQ(Rec(n).xCenter, 0) << "its centre stops at the canvas edge";
}

TEST_F(MoveDrag, TextRectangleDraggedAndKeptOnTheCanvas)
{
    const int n = NewNode(300, 200);
    SetText(n, QStringLiteral("abc"));
    Rec(n).bTextSeparate = TRUE;
    Rec(n).rcText = RECT{400, 300, 480, 340};
    Back();
    // The grab is the middle of the rectangle. The offset (30, 20) takes it to 430..510 by
    // 320..360, whose middle is the next grab point.
    Drag(ClientOf(440, 320), ClientOf(470, 340));
    EXPECT_EQ(Rec(n).rcText.left, 430);
    EXPECT_EQ(Rec(n).rcText.top, 320);
    EXPECT_EQ(Rec(n).xCenter, 300) << "the node stays";
    Back();
    // The offset of 930 would put the right side at 1440. The rectangle is pushed back as a whole,
    // which the unchanged width of 80 confirms.
    Drag(ClientOf(470, 340), ClientOf(1400, 340));
    EXPECT_LE(Rec(n).rcText.right, static_cast<int>(theApp.m_docHeader.nCanvasWidth));
    EXPECT_EQ(Rec(n).rcText.right - Rec(n).rcText.left, 80);
}

TEST(CanvasOffsetTable, ScreenOffsetToCanvasOffset)
{
    struct Case {
        int d;
        float zoom;
        int expected;
    };
    // An offset of one pixel passes unscaled, though 1 / 4 would give 0. Others are divided by the
    // zoom and cut towards zero: -7 / 2 gives -3 and -3 / 4 gives 0, where rounding down would
    // give -4 and -1.
    const Case cases[] = {
        {1, 4.0f, 1}, {-1, 4.0f, -1}, {2, 4.0f, 0}, {-3, 4.0f, 0}, {7, 2.0f, 3},
        {-7, 2.0f, -3}, {3, 0.5f, 6}, {0, 2.0f, 0}, {1, 1.0f, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CanvasOffset(c.d, c.zoom), c.expected) << c.d << " at " << c.zoom;
}

} // namespace
