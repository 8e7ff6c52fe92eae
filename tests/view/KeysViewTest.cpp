// Keyboard, wheel and Esc on the real view: Tab, the arrows' nudges at a zoom, the
// view's shortcuts beside the frame's, keys while a text is edited in place, the wheel
// on rotation circles, the console ring, texts and the scroll, and Esc.
#include "ViewFixture.h"

#include "app/FrameCommands.h"
#include "document/InsertTools.h"
#include "edit/KeyInput.h"
#include "view/MyEdit.h"
#include "view/ViewCommandIds.h"

#include <QAction>
#include <QScrollBar>
#include <QWheelEvent>

#include <cstdlib>
#include <iterator>

namespace {

class KeysView : public ViewFixture {
protected:
    // Only adds to the selection: objects selected before stay selected, and without bMain the
    // main selection keeps its old value.
    void Select(int n, bool bMain)
    {
        theApp.m_pObjectWork[n].bSelected = TRUE;
        if (bMain)
            theApp.m_docHeader.nMainSel = n;
    }

    // One wheel notch at a client point: away from the user (delta 120) or towards.
    void Wheel(QPoint client, int delta, Qt::KeyboardModifiers keys = Qt::NoModifier,
               Qt::MouseButtons buttons = Qt::NoButton)
    {
        // The notch is carried by the angle delta; the pixel delta stays empty, as with an
        // ordinary mouse wheel. It is sent to the viewport, where a scroll area gets its wheel
        // events, while Key sends to the view itself.
        QWheelEvent event(QPointF(client), QPointF(m_view->viewport()->mapToGlobal(client)), QPoint(),
                          QPoint(0, delta), buttons, keys, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_view->viewport(), &event);
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QTest::keyClick(m_view.get(), key, keys);
    }
};

TEST_F(KeysView, TabWalksTheObjectsAndWrapsAtBothEnds)
{
    const int a = NewNode(200, 200);
    NewNode(400, 200);
    const int c = NewNode(600, 200);
    // Starts on the last object, so Tab has to wrap to the first and Shift+Tab from there back to
    // the last. The middle node would show up a step in the wrong direction.
    Select(c, true);
    Key(Qt::Key_Tab);
    EXPECT_EQ(theApp.m_docHeader.nMainSel, a);
    EXPECT_TRUE(theApp.m_pObjectWork[a].bSelected);
    EXPECT_FALSE(theApp.m_pObjectWork[c].bSelected);
    // Qt reports Shift+Tab as Key_Backtab with Shift held, not as Key_Tab.
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(theApp.m_docHeader.nMainSel, c);
    EXPECT_FALSE(theApp.m_pObjectWork[a].bSelected);
}

TEST_F(KeysView, TabWithASingleObjectDoesNothing)
{
    const int a = NewNode(200, 200);
    Select(a, true);
    Key(Qt::Key_Tab);
    EXPECT_EQ(theApp.m_docHeader.nMainSel, a);
    EXPECT_TRUE(theApp.m_pObjectWork[a].bSelected);
}

TEST_F(KeysView, TabWithASideSelectedCyclesTheSidesAndKeepsTheMainSelection)
{
    const int a = NewNode(200, 200);
    NewNode(400, 200);
    Select(a, true);
    // Sides are numbered 0 to 3 and wrap: from 2, Tab gives 3, 0 and 1, and Shift+Tab then goes
    // back to 0. The second node is there so that a Tab that changed objects would be noticed.
    m_view->m_nSelEdge = 2;
    for (int expected : {3, 0, 1})  {
        Key(Qt::Key_Tab);
        EXPECT_EQ(m_view->m_nSelEdge, expected);
    }
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(m_view->m_nSelEdge, 0);
    EXPECT_EQ(theApp.m_docHeader.nMainSel, a);
}

TEST_F(KeysView, CtrlRightMovesOneCanvasPixelAndRightAtZoomTwoFive)
{
    const int a = NewNode(300, 300);
    Select(a, true);
    // A canvas small enough for zoom 2.
    theApp.m_docHeader.nCanvasWidth = 900;
    // At zoom 2 this canvas is 1800 by 1400 pixels, within the 2000 the view allows a zoomed
    // canvas. The ASSERT below makes sure the zoom was not cut down.
    theApp.m_docHeader.nCanvasHeight = 700;
    m_view->SetZoom(2.0f);
    ASSERT_FLOAT_EQ(theApp.m_docHeader.fZoom, 2.0f);
    // With Ctrl the nudge is one canvas pixel at this zoom as well, 300 to 301. The plain arrows
    // then move by 5: x from 301 to 306, y from 300 to 295.
    Key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(Rec(a).xCenter, 301);
    Key(Qt::Key_Right);
    EXPECT_EQ(Rec(a).xCenter, 306);
    Key(Qt::Key_Up);
    EXPECT_EQ(Rec(a).yCenter, 295);
    EXPECT_EQ(m_view->m_nUndoCount, 3) << "one snapshot for each nudge";
}

TEST_F(KeysView, AnArrowOnAnArcsPointTakesTheSnapshotBeforeTheReshape)
{
    const int a = AddArc(13, POINT{200, 300}, POINT{600, 300});
    theApp.m_arcSub.RecalcAllArcs();
    Select(a, true);
    theApp.m_docHeader.nSubSel = 1;
    // A copy and not a reference, since the key press changes the record it is compared with.
    const ObjectRecord before = Rec(a);
    Key(Qt::Key_Down);
    EXPECT_EQ(m_view->m_nUndoCount, 1);
    EXPECT_EQ(Rec(a).aptEnd[0].y, before.aptEnd[0].y) << "the ends stay; only the selected point moves";
}

TEST_F(KeysView, TheViewsCtrlATakesPrecedenceOverTheFramesShortcut)
{
    QWidget frame;
    QAction frameSelectAll(&frame);
    frameSelectAll.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    // This shortcut works anywhere in its window, so the view is made a child of the frame below.
    // Without that the two would not compete for Ctrl+A.
    frameSelectAll.setShortcutContext(Qt::WindowShortcut);
    frame.addAction(&frameSelectAll);
    int nFrame = 0;
    QObject::connect(&frameSelectAll, &QAction::triggered, [&nFrame] { ++nFrame; });
    m_view->setParent(&frame);
    frame.show();
    const int a = NewNode(200, 200);
    const int b = NewNode(400, 200);
    Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(theApp.m_pObjectWork[a].bSelected);
    EXPECT_TRUE(theApp.m_pObjectWork[b].bSelected);
    EXPECT_EQ(nFrame, 0);
    // Takes the view out again before the frame goes out of scope. A QWidget deletes its children,
    // and the fixture's m_view would then delete the view a second time. The checks above are
    // EXPECTs, so a failing one cannot skip this line.
    m_view->setParent(nullptr);
}

TEST_F(KeysView, KeysOfTheViewGoToTheInPlaceEditorWhileItIsOpen)
{
    const int a = NewNode(200, 200);
    const int b = NewNode(400, 200);
    SetText(a, QStringLiteral("abc"));
    ASSERT_TRUE(m_view->BeginInPlaceEdit(a));
    ASSERT_NE(m_view->m_pEdit, nullptr);
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_A, Qt::ControlModifier);
    // A new QKeyEvent counts as accepted, so it is ignored first; otherwise the check below would
    // say nothing. Accepting a ShortcutOverride is how a widget claims a key, and with the editor
    // open the view must not claim Ctrl+A.
    override.ignore();
    QCoreApplication::sendEvent(m_view.get(), &override);
    EXPECT_FALSE(override.isAccepted());
    // The same keys sent to the editor select its text and leave node b alone.
    QTest::keyClick(m_view->m_pEdit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_FALSE(theApp.m_pObjectWork[b].bSelected);
    EXPECT_TRUE(m_view->m_pEdit->textCursor().hasSelection());
}

TEST_F(KeysView, EscDuringADragWithAnInsertToolReturnsToEditModeAndClearsTheSelection)
{
    const int a = NewNode(200, 200);
    Select(a, true);
    theApp.m_nInsertTool = TOOL_IMAGE;
    // The drag is set up by its flag alone, without mouse events. Tool and drag are both active,
    // and one Esc, through the function the frame's commands use, must end in edit mode with
    // nothing selected.
    m_view->m_bNodeMove = TRUE;
    CanvasViewWork(m_view.get()).fnCancelMode();
    EXPECT_EQ(theApp.m_nInsertTool, TOOL_EDIT);
    EXPECT_EQ(theApp.m_docHeader.nMainSel, -1);
    EXPECT_FALSE(theApp.m_pObjectWork[a].bSelected);
}

TEST_F(KeysView, EscWithNothingDraggedLeavesTheInsertToolToo)
{
    const int a = NewNode(200, 200);
    for (const bool bSelected : {true, false}) {
        SCOPED_TRACE(bSelected);
        // The flag decides only whether the node becomes the main selection. In the second pass
        // the node is marked while nMainSel is still -1 from the first Esc.
        Select(a, bSelected);
        theApp.m_nInsertTool = TOOL_RECT;
        CanvasViewWork(m_view.get()).fnCancelMode();
        EXPECT_EQ(theApp.m_nInsertTool, TOOL_EDIT);
        EXPECT_EQ(theApp.m_docHeader.nMainSel, -1);
    }
}

TEST_F(KeysView, EscDuringANodeDragEndsTheDrag)
{
    const int a = NewNode(200, 200);
    Select(a, true);
    m_view->m_bNodeMove = TRUE;
    m_view->CancelMode();
    EXPECT_FALSE(m_view->m_bNodeMove);
    EXPECT_EQ(theApp.m_docHeader.nMainSel, -1);
    // No mouse move took place, so the centre must still be where the node was made: ending the
    // drag may not shift it.
    EXPECT_EQ(Rec(a).xCenter, 200);
}

TEST_F(KeysView, WheelOnANodesRotationCircleTurnsByTheExactSteps)
{
    struct Case {
        Qt::KeyboardModifiers keys;
        Qt::MouseButtons buttons;
        int delta;
    };
    // Each turns the node by a positive angle: away from the user plainly or with Ctrl,
    // towards it with the right button or Ctrl+Shift.
    const Case cases[] = {
        {Qt::NoModifier, Qt::NoButton, 120},
        {Qt::ControlModifier, Qt::NoButton, 120},
        {Qt::NoModifier, Qt::RightButton, -120},
        {Qt::ControlModifier | Qt::ShiftModifier, Qt::NoButton, -120},
    };
    // About 10 degrees and 1 degree in radians. They differ from the exact values from the ninth
    // significant digit on, and EXPECT_EQ holds the code to these very steps, so a more precise pi
    // would fail here.
    const double expected[] = {0.1745329238474369, 0.01745329238474369, 0.1745329238474369, 0.01745329238474369};
    const int a = NewNode(300, 300);
    Rec(a).nRoundRadius = 100;
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Set back each time, so that every case measures a single step from zero and not a sum.
        Rec(a).dAngle = 0;
        Select(a, true);
        // The node's centre is (300, 300) and its circle has radius 100, so (400, 300) lies on the
        // circle.
        Wheel(ClientOf(400, 300), cases[i].delta, cases[i].keys, cases[i].buttons);
        EXPECT_EQ(Rec(a).dAngle, expected[i]) << i;
    }
}

TEST_F(KeysView, TheConsoleRingZoomsTheOtherWayRoundFromCtrlWheel)
{
    ASSERT_TRUE(m_view->m_bConsoleShown);
    const DocHeader& h = theApp.m_docHeader;
    // A point on the ring, 69 pixels to the right of the console's position. The same notch
    // towards the user zooms in here, to 1.1, and out to 0.9 with Ctrl elsewhere, starting from 1
    // both times.
    const QPoint ring(h.xZoomConsole + 69, h.yZoomConsole);
    Wheel(ring, -120);
    EXPECT_NEAR(h.fZoom, 1.1f, 1e-5);
    m_view->SetZoom(1.0f);
    Wheel(QPoint(600, 600), -120, Qt::ControlModifier);
    EXPECT_NEAR(h.fZoom, 0.9f, 1e-5);
}

// Every zoom of the menu, and the same zooms reached from 100 % by Ctrl+wheel notches
// (10 percent each) and by Ctrl+wheel notches on the console's ring (1 percent each):
// the same value, the same percentage shown (on the way too) and the same arrow-key step.
TEST_F(KeysView, ZoomsReachedByNotchesAreTheMenusZooms)
{
    DocHeader& h = theApp.m_docHeader;
    h.nCanvasWidth = 400; // 400 % stays within 2000 pixels
    h.nCanvasHeight = 300;
    // Selected only for its nudges: the wheel on its rotation ring would turn it.
    const int a = NewNode(200, 150);
    int shown = -1;
    QObject::connect(m_view.get(), &CCorvinView::zoomChanged, [&shown](int nPercent) { shown = nPercent; });
    // Measures how many canvas pixels the Right key moves the node at the present zoom. Left takes
    // it back, and the selection is dropped again so that later wheel notches zoom and do not turn
    // the node.
    const auto step = [&] {
        Select(a, true);
        const int x = Rec(a).xCenter;
        Key(Qt::Key_Right);
        const int moved = Rec(a).xCenter - x;
        Key(Qt::Key_Left);
        Work(a).bSelected = FALSE;
        h.nMainSel = -1;
        return moved;
    };
    const QPoint ring(h.xZoomConsole + 69, h.yZoomConsole);
    const QPoint away = ring + QPoint(300, 200);
    // One notch up or down: Ctrl+wheel away from the ring goes by 10, on the ring by 1.
    const auto notch = [&](bool bFine, int nSign) {
        if (bFine)
            Wheel(ring, nSign * 120, Qt::ControlModifier);
        else
            Wheel(away, nSign * 120, Qt::ControlModifier);
    };
    ASSERT_TRUE(m_view->m_bConsoleShown);
    // The sign of a notch that zooms in, for each wheel.
    int sign[2] = {0, 0};
    // The two wheels may zoom in for opposite signs, so one trial notch from 100 % finds the sign
    // for each. The array is indexed by bFine: 0 for the steps of 10, 1 for the steps of 1.
    for (const bool bFine : {false, true}) {
        m_view->SetZoom(1.0f);
        notch(bFine, 1);
        sign[bFine] = h.fZoom > 1.0f ? 1 : -1;
    }

    struct Menu {
        int command;
        int percent;
    };
    const Menu menus[] = {{ID_ZOOM_10, 10},   {ID_ZOOM_25, 25},   {ID_ZOOM_50, 50},  {ID_ZOOM_100, 100},
                          {ID_ZOOM_200, 200}, {ID_ZOOM_300, 300}, {ID_ZOOM_400, 400}};
    for (const Menu& m : menus) {
        ASSERT_TRUE(m_view->OnCommand(m.command));
        const float menuZoom = h.fZoom;
        EXPECT_EQ(shown, m.percent);
        // Taken while the menu's zoom is in force, as the value both notch runs below must
        // reproduce.
        const int menuStep = step();
        for (const bool bFine : {false, true}) {
            const int by = bFine ? 1 : 10;
            // Steps of 10 cannot reach each menu zoom: 25 % is 75 below 100, so it is tried with
            // the ring alone. For 10 % the difference is -90, which is nine notches out.
            if ((m.percent - 100) % by != 0)
                continue;
            SCOPED_TRACE(::testing::Message() << m.percent << " % by notches of " << by);
            ASSERT_TRUE(m_view->OnCommand(ID_ZOOM_100));
            const int notches = (m.percent - 100) / by;
            for (int k = 1; k <= std::abs(notches); ++k) {
                // A negative count turns the zooming-in sign round. For 10 % in steps of 10 the
                // shown values run 90, 80 and so on down to 10, and each is checked on the way.
                notch(bFine, notches > 0 ? sign[bFine] : -sign[bFine]);
                ASSERT_EQ(shown, 100 + (notches > 0 ? k : -k) * by);
            }
            // Exact equality on purpose. Adding 0.1 or 0.01 as a float up to hundreds of times
            // would drift, so the notches must land on the menu's own value, not just near it.
            EXPECT_EQ(h.fZoom, menuZoom);
            EXPECT_EQ(step(), menuStep);
        }
    }

    // A zoom stored in a document a hair below its percentage (1.9 as a float) shows that
    // percentage.
    h.fZoom = 1.9f;
    m_view->OnInitialUpdate();
    // As a float 1.9 is slightly less than 1.9, so cutting its percentage to a whole number could
    // give 189. The percentage has to be rounded, without writing the rounded zoom back to the
    // document.
    EXPECT_EQ(shown, 190);
    EXPECT_EQ(h.fZoom, 1.9f) << "the stored zoom is kept";
}

TEST_F(KeysView, CtrlWheelOverASelectedTextStepsEverySelectedFontOverAnOtherZooms)
{
    const int a = NewNode(300, 300);
    const int b = NewNode(600, 300);
    const int c = NewNode(900, 300);
    SetText(a, QStringLiteral("abc"));
    SetText(b, QStringLiteral("def"));
    SetText(c, QStringLiteral("ghi"));
    Rec(b).nFontSize = 1;
    Select(a, true);
    Select(b, false);
    // Paints the view first, because a text is measured when it is drawn; ptTextBox is read only
    // after that.
    Client();
    const POINT* box = theApp.m_pObjectWork[a].ptTextBox;
    // Corners 0 and 2 lie opposite each other, so their mean is the middle of the text.
    const QPoint over = ClientOf((box[0].x + box[2].x) / 2, (box[0].y + box[2].y) / 2);
    Wheel(over, 120, Qt::ControlModifier);
    EXPECT_EQ(Rec(a).nFontSize, 13);
    EXPECT_EQ(Rec(b).nFontSize, 2);
    Wheel(over, -120, Qt::ControlModifier);
    // Two notches back after one forward: node a goes 12, 13, 12, 11, while b goes 1, 2, 1 and is
    // held at 1. The sizes are stepped one by one, so at the lower limit their difference is not
    // kept.
    Wheel(over, -120, Qt::ControlModifier);
    EXPECT_EQ(Rec(a).nFontSize, 11);
    EXPECT_EQ(Rec(b).nFontSize, 1) << "never below 1";
    EXPECT_FLOAT_EQ(theApp.m_docHeader.fZoom, 1.0f);
    const POINT* other = theApp.m_pObjectWork[c].ptTextBox;
    // Node c has a text but is not selected, so the same notch zooms the view and leaves its font
    // at 12.
    Wheel(ClientOf((other[0].x + other[2].x) / 2, (other[0].y + other[2].y) / 2), 120, Qt::ControlModifier);
    EXPECT_NEAR(theApp.m_docHeader.fZoom, 1.1f, 1e-5);
    EXPECT_EQ(Rec(c).nFontSize, 12);
}

TEST_F(KeysView, WheelWithoutAVerticalScrollBarDoesNothing)
{
    // Large enough for the whole canvas to fit, so there is nothing to scroll. Shift is tried as
    // well, since it turns the wheel to sideways scrolling, and neither way may fall back to
    // zooming.
    Resize(4000, 4000);
    ASSERT_EQ(m_view->verticalScrollBar()->maximum(), 0);
    const POINT before = m_view->GetScrollPosition();
    for (Qt::KeyboardModifiers keys : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        Wheel(QPoint(2000, 2000), -120, keys);
        EXPECT_EQ(m_view->GetScrollPosition().x, before.x);
        EXPECT_EQ(m_view->GetScrollPosition().y, before.y);
    }
    EXPECT_FLOAT_EQ(theApp.m_docHeader.fZoom, 1.0f);
}

TEST_F(KeysView, ShiftWheelScrollsAcrossByTheStep)
{
    Resize(300, 200);
    ASSERT_GT(m_view->verticalScrollBar()->maximum(), 0);
    // More than 10 pixels of range are needed, or the end of the scroll bar could cut the step and
    // the expected 10 would not be reached.
    ASSERT_GT(m_view->horizontalScrollBar()->maximum(), 10);
    // Starting from 0, the position read afterwards is the step itself.
    m_view->horizontalScrollBar()->setValue(0);
    Wheel(QPoint(150, 100), -120, Qt::ShiftModifier);
    EXPECT_EQ(m_view->GetScrollPosition().x, 10);
}

} // namespace
