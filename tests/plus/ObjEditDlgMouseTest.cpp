// The plus-object editor's mouse and keys through its window: what a user does with the
// pointer and the keyboard on the offscreen platform reaches the figure.
#include "PlusTestSupport.h"
#include "plus/ObjEditDlg.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ObjEditDlgMouseTest : public DocumentTest {
protected:
    // An editor on a square block 200..600 of four straight segments, their control
    // points at the thirds; shown. The corners are points 0, 3, 6 and 9.
    std::unique_ptr<CObjEditDlg> OpenSquare()
    {
        auto dlg = std::make_unique<CObjEditDlg>();
        const POINT corners[5] = {{200, 200}, {600, 200}, {600, 600}, {200, 600}, {200, 200}};
        dlg->m_ptPoints[dlg->m_nPoints++] = corners[0];
        for (int k = 0; k < 4; ++k) {
            const POINT p = corners[k], q = corners[k + 1];
            dlg->m_ptPoints[dlg->m_nPoints++] = {p.x + (q.x - p.x) / 3, p.y + (q.y - p.y) / 3};
            dlg->m_ptPoints[dlg->m_nPoints++] = {p.x + 2 * (q.x - p.x) / 3, p.y + 2 * (q.y - p.y) / 3};
            dlg->m_ptPoints[dlg->m_nPoints++] = q;
        }
        dlg->m_ptPoints[dlg->m_nPoints++] = corners[0];
        dlg->m_ptPoints[dlg->m_nPoints++] = corners[0];
        dlg->m_strName = QStringLiteral("square");
        EXPECT_TRUE(dlg->OnInitDialog());
        dlg->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
        return dlg;
    }
    // The client point where grid point g is shown.
    static QPoint At(const CObjEditDlg& dlg, POINT g) { return dlg.m_rcCanvas.topLeft() + dlg.GridToCanvas(g); }
    // A move with the left button held, as the window system delivers it during a drag.
    static void DragMove(QWidget* w, QPoint pt, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QMouseEvent move(QEvent::MouseMove, pt, w->mapToGlobal(pt), Qt::NoButton, Qt::LeftButton, mods);
        QApplication::sendEvent(w, &move);
    }
    static void Drag(QWidget* w, QPoint from, QPoint to, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::mousePress(w, Qt::LeftButton, mods, from);
        // Several steps, as a hand moves: the feedback follows each.
        for (int step = 1; step <= 4; ++step)
            DragMove(w, from + (to - from) * step / 4, mods);
        QTest::mouseRelease(w, Qt::LeftButton, mods, to);
    }
};

TEST_F(ObjEditDlgMouseTest, DraggingAPointMovesItOntoTheGridCrossingWithOneUndoStep)
{
    auto dlg = OpenSquare();
    // The corner (600, 600) dragged to near (700, 702): the grid stops it at (700, 700).
    Drag(dlg.get(), At(*dlg, {600, 600}), At(*dlg, {700, 702}));
    EXPECT_EQ(dlg->m_nMainPoint, 6);
    EXPECT_NEAR(dlg->m_ptPoints[6].x, 700, 2);
    EXPECT_NEAR(dlg->m_ptPoints[6].y, 700, 2);
    EXPECT_EQ(dlg->m_nUndoSteps, 1);
    QTest::keyClick(dlg.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(dlg->m_ptPoints[6], (POINT{600, 600}));
}

TEST_F(ObjEditDlgMouseTest, RubberBandSelectsThePointsInside)
{
    auto dlg = OpenSquare();
    // From outside the block's polygon, round the top two corners.
    Drag(dlg.get(), At(*dlg, {150, 150}), At(*dlg, {650, 300}));
    EXPECT_TRUE(dlg->m_abSelected[0]);
    EXPECT_TRUE(dlg->m_abSelected[3]);
    EXPECT_FALSE(dlg->m_abSelected[6]);
    EXPECT_FALSE(dlg->m_abSelected[9]);
    EXPECT_EQ(dlg->m_nUndoSteps, 0);
}

TEST_F(ObjEditDlgMouseTest, ClickInsideSelectsTheBlockAndItsHandleResizesIt)
{
    auto dlg = OpenSquare();
    QTest::mouseClick(dlg.get(), Qt::LeftButton, Qt::NoModifier, At(*dlg, {400, 400}));
    ASSERT_EQ(dlg->m_nSelBlock, 0);
    QPoint handles[8];
    ASSERT_TRUE(dlg->GetBlockHandles(handles));
    const QRect before = dlg->GetBlockRect(0);
    // The bottom-right handle pulled 60 pixels right and 40 down: the block's corner
    // goes where the pointer was let go.
    const QPoint release = handles[2] + QPoint(60, 40);
    Drag(dlg.get(), handles[2], release);
    const QRect after = dlg->GetBlockRect(0);
    EXPECT_EQ(after.topLeft(), before.topLeft());
    const QPoint corner = release - dlg->m_rcCanvas.topLeft();
    EXPECT_NEAR(after.right(), corner.x(), 2);
    EXPECT_NEAR(after.bottom(), corner.y(), 2);
    EXPECT_EQ(dlg->m_nUndoSteps, 1);
}

TEST_F(ObjEditDlgMouseTest, ArrowKeysNudgeTheSelectionTenOrOne)
{
    auto dlg = OpenSquare();
    QTest::mouseClick(dlg.get(), Qt::LeftButton, Qt::NoModifier, At(*dlg, {600, 600}));
    ASSERT_EQ(dlg->m_nMainPoint, 6);
    QTest::keyClick(dlg.get(), Qt::Key_Right);
    QTest::keyClick(dlg.get(), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(dlg->m_ptPoints[6], (POINT{610, 601}));
    // Tab goes on to the next drawable point.
    QTest::keyClick(dlg.get(), Qt::Key_Tab);
    EXPECT_EQ(dlg->m_nMainPoint, 7);
}

} // namespace
