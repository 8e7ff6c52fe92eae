// Dragging the canvas's right or bottom edge through the widget: the question, the new
// size and the objects that follow it.
#include "ViewFixture.h"

#include "edit/CanvasBounds.h"

#include <QTest>

namespace {

// A node and an arc hung on it by end 0, with end 1 free at (900, 500), show what follows a change
// of the canvas size and what stays.
class CanvasEdgeDrag : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        theApp.m_docHeader.nCanvasWidth = 1000;
        theApp.m_docHeader.nCanvasHeight = 700;
        m_view->UpdateScrollSizes();
        m_n = AddNode(2, 600, 300, 50, 40);
        AsInserted(m_n);
        m_arc = AddArc(1, POINT{600, 300}, POINT{900, 500});
        Attach(m_arc, 0, m_n, -1);
        Back();
    }

    int m_n = -1;
    int m_arc = -1;
};

TEST_F(CanvasEdgeDrag, RightEdgeReleased)
{
    struct Case {
        const char* name;
        int answer;
        int xRelease;
        int nWidth;     // 0: the objects' right edge
        int xCenter;
        int nHalfWidth;
        int nUndo;
    };
    // Yes scales the node by new width over old, and the width stops at 100: released at 50, the
    // centre becomes 600 x 100 / 1000 = 60 and the half width 5. No leaves the node alone but
    // still changes the canvas, hence its one undo step.
    const Case cases[] = {
        {"to 50, Yes", IDYES, 50, 100, 60, 5, 1},
        {"halved, Yes", IDYES, 500, 500, 300, 25, 1},
        {"No keeps the objects whole", IDNO, 300, 0, 600, 50, 1},
        {"Cancel", IDCANCEL, 500, 1000, 600, 50, 0},
        {"2 pixels is no drag", IDYES, 1002, 1000, 600, 50, 0},
    };
    for (const Case& c : cases) {
        theApp.m_docHeader.nCanvasWidth = 1000;
        Rec(m_n).xCenter = 600;
        Rec(m_n).nHalfWidth = 50;
        Back();
        m_view->m_nUndoCount = 0;
        m_messages.messages.clear();
        m_messages.answer = c.answer;
        // Taken before the drag, as the width that the answer No must give.
        const int nObjectsRight = GetAllObjectsRect().right;
        Drag(QPoint(1000, 200), QPoint(c.xRelease, 200));
        // The question is expected wherever an undo step is, and for Cancel, which asks but
        // changes nothing. The 2 pixel drag must not ask at all.
        EXPECT_EQ(m_messages.Has(30007), c.nUndo != 0 || c.answer == IDCANCEL) << c.name;
        EXPECT_EQ(theApp.m_docHeader.nCanvasWidth, c.nWidth ? c.nWidth : nObjectsRight) << c.name;
        EXPECT_EQ(Rec(m_n).xCenter, c.xCenter) << c.name;
        EXPECT_EQ(Rec(m_n).nHalfWidth, c.nHalfWidth) << c.name;
        EXPECT_EQ(theApp.m_docHeader.nCanvasHeight, 700) << c.name;
        EXPECT_EQ(m_view->m_nUndoCount, c.nUndo) << c.name;
        EXPECT_EQ(m_view->m_rcSaveUnder, RECT{}) << c.name;
    }
    // The last case leaves the node at 600 with half width 50, so the objects reach at least 650.
    EXPECT_GE(GetAllObjectsRect().right, 650);
}

TEST_F(CanvasEdgeDrag, HalvingMovesTheAttachedArcEnd)
{
    m_messages.answer = IDYES;
    const POINT before = Rec(m_arc).aptEnd[0];
    Drag(QPoint(1000, 200), QPoint(500, 200));
    ASSERT_EQ(theApp.m_docHeader.nCanvasWidth, 500);
    // The node's centre goes from 600 to 300; the bound of 200 leaves slack for where exactly the
    // end sits on the node.
    EXPECT_LT(Rec(m_arc).aptEnd[0].x, before.x - 200);
    EXPECT_EQ(Rec(m_arc).aptEnd[1].x, 900); // a free end stays
}

TEST_F(CanvasEdgeDrag, BottomEdgeAndItsFeedback)
{
    m_messages.answer = IDYES;
    QTest::mousePress(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 700));
    QTest::mouseMove(m_view->viewport(), QPoint(300, 40));
    // Kept at the smallest canvas: the bar at 100 with 23 pixels on either side.
    EXPECT_EQ(m_view->m_rcSaveUnder, (RECT{0, 75, 1000, 125}));
    // The release point decides the height: 750 is taken although the last move was at 40.
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 750));
    EXPECT_EQ(theApp.m_docHeader.nCanvasHeight, 750);
    EXPECT_EQ(theApp.m_docHeader.nCanvasWidth, 1000);
    EXPECT_EQ(Rec(m_n).yCenter, 321); // 300 x 750 / 700
}

} // namespace
