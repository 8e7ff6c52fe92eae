// The view's share of the hit tests (a hidden console shown, a redraw when a radius handle
// changes the main selection, the pointer snapped onto a connection point) and its cursor
// table.
#include "ViewFixture.h"

#include "edit/HitTest.h"

#include <QCursor>
#include <QPixmap>
#include <QTest>

#include <cmath>
#include <set>

namespace {

// Calls the view's hit tests with chosen points and checks what they change besides the hit they
// return: the console's shown flag and saved rectangle, the main selection and the repaint it
// causes, and the pointer's position. The outcome depends on header fields, work records and view
// members, so each test sets those before the call. The cursor tests need no such state and read
// shapes, hot spots and pixels straight from m_ahCursor.
class ViewHitTest : public ViewFixture {
protected:
    // Paint events the viewport receives.
    class PaintCounter : public QObject {
    public:
        int count = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                ++count;
            // False lets the event go on to the viewport, so counting does not suppress the paint.
            return false;
        }
    };
};

TEST_F(ViewHitTest, CursorTableHoldsTheDesktopsCursorsAndTwentyFiveDrawnOnes)
{
    const std::pair<int, Qt::CursorShape> system[] = {{0, Qt::ArrowCursor},     {21, Qt::SizeHorCursor},
                                                      {22, Qt::SizeVerCursor},   {23, Qt::SizeBDiagCursor},
                                                      {24, Qt::SizeFDiagCursor}, {27, Qt::IBeamCursor}};
    std::set<int> systemIndexes;
    for (const auto& [index, shape] : system) {
        EXPECT_EQ(m_view->m_ahCursor[index].shape(), shape) << index;
        systemIndexes.insert(index);
    }
    std::vector<QImage> drawn;
    // Indexes 0 to 30 make 31 entries; less the six system ones, 25 drawn cursors remain.
    for (int i = 0; i < 31; ++i) {
        if (systemIndexes.count(i))
            continue;
        const QCursor& c = m_view->m_ahCursor[i];
        // Stops the test at a wrong shape, since the pixmap read next is only there for a bitmap
        // cursor.
        ASSERT_EQ(c.shape(), Qt::BitmapCursor) << i;
        const QImage image = c.pixmap().toImage();
        EXPECT_EQ(image.size(), QSize(32, 32)) << i;
        EXPECT_GE(c.hotSpot().x(), 0) << i;
        EXPECT_LT(c.hotSpot().x(), 32) << i;
        EXPECT_GE(c.hotSpot().y(), 0) << i;
        EXPECT_LT(c.hotSpot().y(), 32) << i;
        // Each image is compared with those before it, so every pair is checked once.
        for (const QImage& other : drawn)
            EXPECT_NE(image, other) << i << " looks like another cursor";
        drawn.push_back(image);
    }
    EXPECT_EQ(drawn.size(), 25u);

    // Hot spots where the figure points: the tip of the pointer (select, side, connect),
    // the eyedropper's tip, the magnifier's lens, the cross of the insert tool.
    const std::pair<int, QPoint> hot[] = {{1, {1, 1}},   {11, {1, 1}},   {26, {1, 1}},   {20, {2, 29}},
                                          {18, {12, 12}}, {19, {12, 12}}, {25, {10, 10}}, {15, {16, 16}}};
    for (const auto& [index, spot] : hot) {
        EXPECT_EQ(m_view->m_ahCursor[index].hotSpot(), spot) << index;
        // A fixed format with an alpha channel, so that transparent background and drawn figure
        // can be told apart.
        const QImage image = m_view->m_ahCursor[index].pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_GT(qAlpha(image.pixel(spot)), 0) << index << ": the hot spot lies on the figure";
    }
}

TEST_F(ViewHitTest, ResizeCursorKindPointsAlongItsDirection)
{
    // Kind k lies (k - 2) x 22.5 degrees clockwise from vertical: black along that line,
    // nothing across it.
    for (int k = 0; k < 8; ++k) {
        const QImage image = m_view->m_ahCursor[2 + k].pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        const double a = (k - 2) * 22.5 * 3.14159265358979 / 180.0;
        // Image y grows downwards, hence the minus. Kind 2 has angle 0 and gives (16, 7) along and
        // (25, 16) across; kind 6 has 90 degrees and gives (25, 16) and (16, 25).
        const QPoint along(16 + std::lround(9 * std::sin(a)), 16 - std::lround(9 * std::cos(a)));
        const QPoint across(16 + std::lround(9 * std::cos(a)), 16 + std::lround(9 * std::sin(a)));
        const QRgb on = image.pixel(along);
        EXPECT_GT(qAlpha(on), 128) << "kind " << k;
        // The limits on alpha and grey leave room for smoothed edges, where a pixel need not be
        // fully opaque or pure black.
        EXPECT_LT(qGray(on), 100) << "kind " << k;
        EXPECT_EQ(qAlpha(image.pixel(across)), 0) << "kind " << k;
        EXPECT_EQ(m_view->m_ahCursor[2 + k].hotSpot(), QPoint(16, 16)) << "kind " << k;
    }
}

TEST_F(ViewHitTest, ReachingTheFaceShowsAHiddenConsole)
{
    DocHeader& h = theApp.m_docHeader;
    h.xZoomConsole = 200;
    h.yZoomConsole = 200;
    // The console is placed at (200, 200). A point 66 below misses it and leaves it hidden, while
    // the plus at (195, 140) brings it up just as the face does.
    struct Case {
        BOOL always, shown;
        POINT client;
        int hit;
        BOOL shownAfter;
    } const cases[] = {
        {FALSE, FALSE, {200, 200}, CONSOLE_FACE, TRUE},
        {FALSE, FALSE, {200, 266}, CONSOLE_OFF, FALSE},
        {FALSE, FALSE, {195, 140}, CONSOLE_PLUS, TRUE},
        {TRUE, FALSE, {200, 200}, CONSOLE_FACE, FALSE}, // hidden while a scroll bar moves
        {FALSE, TRUE, {200, 200}, CONSOLE_FACE, TRUE},
    };
    for (const Case& c : cases) {
        h.bZoomConsoleAlways = c.always;
        m_view->m_bConsoleShown = c.shown;
        // A recognisable rectangle: its right edge of 3 becomes 0 only if the call empties it.
        m_view->m_rcSaveUnder = RECT{1, 2, 3, 4};
        EXPECT_EQ(m_view->HitTestZoomConsole(TRUE, c.client.x, c.client.y), c.hit) << c.client;
        EXPECT_EQ(m_view->m_bConsoleShown, c.shownAfter) << c.client << " " << c.always << c.shown;
        const bool emptied = m_view->m_rcSaveUnder.right == 0;
        // The saved area is dropped only on the change from hidden to shown; a console already
        // visible keeps it, as in the last case.
        EXPECT_EQ(emptied, c.shownAfter && !c.shown) << c.client;
    }
}

TEST_F(ViewHitTest, RadiusHandleRedrawsOnlyWhenTheMainSelectionChanges)
{
    const int a = AddNode(SHAPE_RECT, 200, 200, 20, 20);
    const int b = AddNode(SHAPE_RECT, 500, 200, 20, 20);
    // With a radius of 50 the handle lies 50 to the right of the node's centre: (250, 200) for a
    // and (550, 200) for b.
    Rec(a).nRoundRadius = 50;
    Rec(b).nRoundRadius = 50;
    Work(a).bSelected = TRUE;
    Work(b).bSelected = TRUE;
    theApp.m_docHeader.nMainSel = a;
    PaintCounter counter;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_view.get()));
    // Paints left over from creating and showing the window must be done before the counter is
    // installed, or they would be counted too.
    QCoreApplication::processEvents();
    m_view->viewport()->installEventFilter(&counter);

    EXPECT_FALSE(m_view->HitTestNodeRadiusHandle(TRUE, POINT{300, 300}));
    EXPECT_TRUE(m_view->HitTestNodeRadiusHandle(TRUE, POINT{550, 200}));
    EXPECT_EQ(theApp.m_docHeader.nMainSel, b);
    EXPECT_EQ(m_view->m_nRadiusTarget, RADIUS_NODE);
    // No events are processed between the call and this check, so the repaint has to happen inside
    // the hit test.
    EXPECT_EQ(counter.count, 1);
    EXPECT_TRUE(m_view->HitTestNodeRadiusHandle(TRUE, POINT{550, 200}));
    // This hits the handle of a, but with FALSE the main selection stays on b and nothing is
    // repainted.
    EXPECT_TRUE(m_view->HitTestNodeRadiusHandle(FALSE, POINT{250, 200}));
    EXPECT_EQ(theApp.m_docHeader.nMainSel, b);
    EXPECT_EQ(counter.count, 1);
    m_view->viewport()->removeEventFilter(&counter);
}

TEST_F(ViewHitTest, DraggedEndTakesThePointerOntoAPointNinePixelsAway)
{
    const int n = AddNode(SHAPE_ELLIPSE, 300, 300, 50, 50);
    Work(n).ptOutline[0] = POINT{250, 250};
    // The point (-1, -1) ends the outline, so (250, 250) is the only point left to hit.
    Work(n).ptOutline[1] = POINT{-1, -1};
    m_view->m_anHotObject[0] = n;
    theApp.m_docHeader.nSubSel = 0;
    // Parks the pointer away from the target, so that both a move and the lack of one can be seen.
    QCursor::setPos(0, 0);
    const ObjectHit hit = m_view->HitTestObjects(FALSE, POINT{259, 250});
    EXPECT_EQ(hit.nPoint, 0);
    const POINT client = m_view->CanvasToClient(POINT{250, 250});
    EXPECT_EQ(QCursor::pos(), m_view->viewport()->mapToGlobal(QPoint(client.x, client.y)));

    QCursor::setPos(0, 0);
    // At 258 the distance is 8: point 0 is still reported, but the pointer stays where it was,
    // unlike at 259, which is 9 away.
    EXPECT_EQ(m_view->HitTestObjects(FALSE, POINT{258, 250}).nPoint, 0);
    EXPECT_EQ(QCursor::pos(), QPoint(0, 0));
}

} // namespace
