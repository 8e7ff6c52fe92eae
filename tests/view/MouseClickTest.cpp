// Clicks on the canvas through the widget: the press's hit tests and selection rules,
// the drag it starts, and the band of an insert tool.
#include "ViewFixture.h"

#include "document/InsertTools.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <vector>

namespace {

// Fixture with three nodes that the table addresses by index 0, 1 and 2. The tests pass canvas
// coordinates straight to the viewport, which only works while the zoom is 1 and nothing is
// scrolled.
class MouseClick : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        // A below B, overlapping between x 210 and 250; C apart and fixed. Each has a
        // rotation circle of radius 50: the sides clicked lie off it.
        m_a = Node(200, 200);
        // B spans x 210 to 310 and A 150 to 250, so a click at x 180 hits only A, at 290 only B,
        // and at 230 both.
        m_b = Node(260, 200);
        m_c = Node(500, 200);
        Rec(m_c).bFixed = TRUE;
        Back(); // outlines and boxes as a paint leaves them
    }

    // 50 and 40 are half sizes: a node at (200, 200) covers x 150 to 250 and y 160 to 240. Indices
    // follow the order of the calls, so A, B and C must be made in that order.
    static int Node(int x, int y)
    {
        const int i = AddNode(2, x, y, 50, 40);
        AsInserted(i);
        return i;
    }

    void Press(QPoint p, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QTest::mousePress(m_view->viewport(), Qt::LeftButton, keys, p);
    }
    void Release(QPoint p, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, keys, p);
    }

    int m_a = -1;
    int m_b = -1;
    int m_c = -1;
};

TEST_F(MouseClick, TableOfClicks)
{
    // The selection a case starts from. In A_AND_B_A_MAIN both nodes are selected but A stays
    // main; in A_SIDE_SELECTED side 0 of A is already picked.
    enum Before { NOTHING, A_MAIN, A_AND_B_A_MAIN, A_SIDE_SELECTED };
    // The expected values hold between press and release. For nMain and nSelEdge, -1 means none.
    struct Case {
        const char* name;
        Before before;
        QPoint at;
        Qt::KeyboardModifiers keys;
        std::vector<int> selected;
        int nMain;
        bool bNodeMove;
        bool bBand;
        int nSelEdge;
    };
    // The point (185, 160) is on A's top side, about 43 from its centre and so off the circle;
    // (170, 160) would be exactly 50 away and lie on it. A first click there picks side 0 and
    // starts no drag, a second one drops the side and starts the move. At (230, 200) B is on top,
    // yet A is hit when it is the main selection.
    const Case cases[] = {
        {"empty canvas", A_MAIN, {700, 400}, Qt::NoModifier, {}, -1, false, true, -1},
        {"body of an unselected node", NOTHING, {180, 200}, Qt::NoModifier, {0}, 0, true, false, -1},
        {"Ctrl on unselected adds", A_MAIN, {290, 200}, Qt::ControlModifier, {0, 1}, 1, false, false, -1},
        {"Ctrl on selected makes main and moves", A_AND_B_A_MAIN, {290, 200}, Qt::ControlModifier, {0, 1}, 1, true, false, -1},
        {"Ctrl+Shift is a plain click", A_AND_B_A_MAIN, {290, 200}, Qt::ControlModifier | Qt::ShiftModifier, {0, 1}, 1, true, false, -1},
        {"Shift on selected deselects", A_AND_B_A_MAIN, {290, 200}, Qt::ShiftModifier, {0}, 0, false, false, -1},
        {"Shift on the last selected leaves none", A_MAIN, {180, 200}, Qt::ShiftModifier, {}, -1, false, false, -1},
        {"side of a node", NOTHING, {185, 160}, Qt::NoModifier, {0}, 0, false, false, 0},
        {"the selected side again moves", A_SIDE_SELECTED, {185, 160}, Qt::NoModifier, {0}, 0, true, false, -1},
        {"main selection under another wins", A_MAIN, {230, 200}, Qt::NoModifier, {0}, 0, true, false, -1},
        {"topmost when the main is elsewhere", NOTHING, {230, 200}, Qt::NoModifier, {1}, 1, true, false, -1},
        {"fixed node selected, not moved", A_MAIN, {500, 210}, Qt::NoModifier, {2}, 2, false, false, -1},
    };
    // The cases share one document, so whatever the previous one left selected is cleared before
    // the new starting state is built.
    for (const Case& c : cases) {
        m_view->ClearSelection();
        for (int i = 0; i < 3; ++i)
            Work(i).bSelected = FALSE;
        theApp.m_docHeader.nMainSel = -1;
        if (c.before != NOTHING)
            m_view->SelectAsMain(m_a);
        // The flag is set directly, because SelectAsMain on B would take the main selection away
        // from A.
        if (c.before == A_AND_B_A_MAIN)
            Work(m_b).bSelected = TRUE;
        if (c.before == A_SIDE_SELECTED)
            m_view->m_nSelEdge = 0;
        Press(c.at, c.keys);
        EXPECT_EQ(SelectedObjects(), c.selected) << c.name;
        EXPECT_EQ(theApp.m_docHeader.nMainSel, c.nMain) << c.name;
        // Comparing with FALSE first makes a real bool of the flag, so that any nonzero value
        // counts as true.
        EXPECT_EQ(m_view->m_bNodeMove != FALSE, c.bNodeMove) << c.name;
        EXPECT_EQ(m_view->m_bBandDrag != FALSE, c.bBand) << c.name;
        EXPECT_EQ(m_view->m_nSelEdge, c.nSelEdge) << c.name;
        EXPECT_FALSE(m_view->m_bShapeHandleDrag) << c.name;
        // Releasing at the pressed point leaves the nodes where SetUp put them, which the
        // coordinates of the later cases rely on.
        Release(c.at, c.keys);
        EXPECT_FALSE(m_view->m_bNodeMove) << c.name << ": the release ends the drag";
        EXPECT_FALSE(m_view->m_bBandDrag) << c.name;
    }
}

// Both bands are 3 pixels high, so only the width decides. At 10 the count stays at the fixture's
// 3 and tool 31 stays active; at 11 a fourth object appears and the tool falls back to TOOL_EDIT.
// The cases must run in this order, since the counts build on each other.
TEST_F(MouseClick, InsertToolBandOfTenPixelsMakesNothingElevenMakesTheObject)
{
    struct Case {
        int dx;
        int nObjectsAfter;
        int nToolAfter;
    };
    for (const Case& c : {Case{10, 3, 31}, Case{11, 4, TOOL_EDIT}}) {
        theApp.m_nInsertTool = 31;
        Press({600, 380});
        EXPECT_TRUE(m_view->m_bBandDrag);
        QTest::mouseMove(m_view->viewport(), QPoint(600 + c.dx, 383));
        Release({600 + c.dx, 383});
        EXPECT_EQ(theApp.m_docHeader.nObjectCount, c.nObjectsAfter) << c.dx;
        EXPECT_EQ(theApp.m_nInsertTool, c.nToolAfter) << c.dx;
        EXPECT_FALSE(m_view->m_bBandDrag);
    }
    // theApp is global, and a failed EXPECT does not stop the test, so the tool is put back here
    // in either case.
    theApp.m_nInsertTool = TOOL_EDIT;
}

TEST_F(MouseClick, DoubleClickIsNoSecondPress)
{
    m_view->SelectAsMain(m_a);
    // A second press with Shift would deselect the node.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(180, 200), m_view->viewport()->mapToGlobal(QPointF(180, 200)),
                    Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and the checks below see its result.
    QCoreApplication::sendEvent(m_view->viewport(), &dbl);
    EXPECT_EQ(SelectedObjects(), std::vector<int>{m_a});
    EXPECT_EQ(theApp.m_docHeader.nMainSel, m_a);
}

TEST_F(MouseClick, MainSelectionPastTheObjectsIsNone)
{
    // A damaged document's main selection beyond the table is not read as an arc.
    theApp.m_docHeader.nMainSel = 5000;
    // Only indices 0 to 2 exist. The press has to get past the stale 5000 and then replace it with
    // the node it hits.
    Press({180, 200});
    EXPECT_EQ(theApp.m_docHeader.nMainSel, m_a);
    Release({180, 200});
}

TEST_F(MouseClick, PressOnTheConsoleFaceMovesItAndOthersHideIt)
{
    // A new document has this set, and then the second half of the test could not see the console
    // disappear.
    theApp.m_docHeader.bZoomConsoleAlways = FALSE;
    m_view->m_bConsoleShown = TRUE;
    // The header stores the console's centre, (79, 79) in a new document, so the press lands at
    // (79, 99), left of the nodes.
    const QPoint face(theApp.m_docHeader.xZoomConsole, theApp.m_docHeader.yZoomConsole + 20);
    Press(face);
    EXPECT_TRUE(m_view->m_bConsoleMoving);
    EXPECT_TRUE(m_view->m_bConsoleActive);
    Release(face);
    EXPECT_FALSE(m_view->m_bConsoleMoving);
    // A press elsewhere hides the console that is not always shown.
    Press({180, 200});
    Release({180, 200});
    EXPECT_FALSE(m_view->m_bConsoleShown);
    EXPECT_FALSE(m_view->m_bConsoleActive);
}

// nSubSel tells which part of the arc was hit: 99 for the body, 0 for the first end, 9 for the
// last. The arc lies at y 400, well below the nodes, which end at y 240.
TEST_F(MouseClick, ArcBodyMovesTheArcAndAnEndMovesTheEnd)
{
    const int arc = AddArc(1, POINT{100, 400}, POINT{400, 400});
    Back();
    struct Case {
        QPoint at;
        int nPart;
        bool bArcMove;
        bool bEndMove;
    };
    for (const Case& c : {Case{{250, 400}, 99, true, false}, Case{{400, 400}, 9, false, true}, Case{{100, 400}, 0, false, true}}) {
        Press(c.at);
        EXPECT_EQ(theApp.m_docHeader.nMainSel, arc) << c.nPart;
        EXPECT_EQ(theApp.m_docHeader.nSubSel, c.nPart);
        EXPECT_EQ(m_view->m_bArcMove != FALSE, c.bArcMove) << c.nPart;
        EXPECT_EQ(m_view->m_bArcEndMove != FALSE, c.bEndMove) << c.nPart;
        Release(c.at);
        EXPECT_FALSE(m_view->m_bArcMove || m_view->m_bArcEndMove);
    }
}

TEST_F(MouseClick, CursorPaneShowsTheDocumentPointInsideTheCanvas)
{
    QSignalSpy spy(m_view.get(), &CCorvinView::cursorPositionText);
    m_view->SetZoom(2.0f);
    // At zoom 2 the pointer is at 150.5, 50.5 on the canvas, and the fraction is cut off for the
    // display.
    SendMouseMove(m_view->viewport(), QPoint(301, 101));
    // At half size the canvas ends at 500 zoomed pixels: the pointer is right of it.
    m_view->SetZoom(0.5f);
    SendMouseMove(m_view->viewport(), QPoint(600, 101));
    // Two moves must give exactly two signals, so SetZoom may not emit one itself. The ASSERT also
    // keeps the indexing below within the list.
    ASSERT_EQ(spy.size(), 2);
    EXPECT_EQ(spy[0][0].toString(), QStringLiteral("150, 50"));
    EXPECT_EQ(spy[1][0].toString(), QString());
}

} // namespace
