// The hover animation on the view: started by the pointer resting on an object, painted
// as an overlay over the comets' area only (the back buffer untouched), stopped by a
// press, a key, a command and the pointer leaving; the canvas-edge tooltip.
#include "HookSlots.h"
#include "ViewFixture.h"

#include "edit/HoverAnimation.h"
#include "platform/BalloonTip.h"

#include <QBackingStore>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <array>
#include <functional>
#include <span>
#include <utility>

namespace {

// Hands the region of every paint event of the watched widget to a function.
class PaintSpy : public QObject {
public:
    explicit PaintSpy(std::function<void(const QRegion&)> fnPaint) : m_fnPaint(std::move(fnPaint)) {}
    bool eventFilter(QObject* pWatched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_fnPaint(static_cast<QPaintEvent*>(event)->region());
        return QObject::eventFilter(pWatched, event);
    }

private:
    std::function<void(const QRegion&)> m_fnPaint;
};

class HoverViewTest : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        CCorvinView::HoverLink link = m_view->GetHoverLink();
        StandIn(link.fnPlayAnime, [] { return 3; }, "fnPlayAnime");
        StandIn(link.fnSpeedAnime, [] { return 4; }, "fnSpeedAnime");
        StandIn(link.fnSeed, [] { return 42u; }, "fnSeed");
        m_view->SetHoverLink(std::move(link));
        m_view->m_bConsoleShown = FALSE;
        // A filled rectangle, its outline computed by a paint.
        m_node = AddNode(SHAPE_RECT, 300, 200, 60, 40);
        Rec(m_node).fillFace.nFillKind = FILL_SOLID;
        Rec(m_node).fillFace.crFill = RGB(255, 255, 255);
        Back();
    }

    void MoveTo(QPoint client)
    {
        SendMouseMove(m_view->viewport(), client);
        QCoreApplication::processEvents();
    }

    static QRect Area(const RECT& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)); }

    // The comets started on the node by the pointer resting on it, their timer stopped so
    // that the test draws each frame; false when they did not start.
    bool StartCometsOnTheNode()
    {
        MoveTo(QPoint(300, 200));
        if (m_view->m_nHoverObject != m_node)
            return false;
        m_view->killTimer(m_view->m_nTimerId);
        m_view->m_nTimerId = 0;
        return true;
    }

    // The zoom console shown above the node, where the comets pass under it, the pointer
    // on the node off its face.
    void ShowConsoleAboveTheNode()
    {
        theApp.m_docHeader.xZoomConsole = 300;
        theApp.m_docHeader.yZoomConsole = 100;
        m_view->m_bConsoleShown = TRUE;
        m_view->UpdateZoomConsole();
    }

    // The frame of the comets at `steps` as discs drawn over `under` within the area; each
    // dot's point handed to fnDot.
    QImage WithDiscs(const QImage& under, const QRect& area, const std::array<int, HOVER_ELEMENTS>& steps,
                     const std::function<void(POINT)>& fnDot = {}) const
    {
        QImage image = under.copy();
        QPainter p(&image);
        p.setClipRect(area);
        p.setPen(Qt::NoPen);
        for (int e = 0; e < m_view->m_nHoverElements; ++e) {
            const std::array<COLORREF, HOVER_TRAIL> pens = HoverTrailColours(HoverColour(e));
            for (int k = 0; k < HOVER_TRAIL; ++k) {
                const POINT at = m_view->m_aptHover[e][HoverTrailIndex(steps[e], k)];
                if (at == HOVER_HIDDEN)
                    continue;
                if (fnDot)
                    fnDot(at);
                p.setBrush(QColor(GetRValue(pens[k]), GetGValue(pens[k]), GetBValue(pens[k])));
                p.drawEllipse(QPointF(at.x + 0.5, at.y + 0.5), 3.5, 3.5);
            }
        }
        return image;
    }

    // What is sent goes to `display`, which stands for the display's picture of the window:
    // each rectangle sent is copied there from the image as it stands, and added to `sent`.
    void SendTo(QImage& display, QRegion& sent)
    {
        QWidget* pWindow = m_view->window();
        CCorvinView::HoverLink link = m_view->GetHoverLink();
        StandIn(
            link.fnSendPixels,
            [&display, &sent, pWindow](QWidget* pTo, const QImage& image, std::span<const QRect> rects) {
                EXPECT_EQ(pTo, pWindow);
                QPainter p(&display);
                p.setCompositionMode(QPainter::CompositionMode_Source);
                for (const QRect& r : rects) {
                    sent += r;
                    p.drawImage(r.topLeft(), image, r);
                }
                return true;
            },
            "fnSendPixels");
        m_view->SetHoverLink(std::move(link));
    }

    // The display first shows the window as a whole paint leaves it; then over more frames
    // than a comet's loop has steps, each frame sends pixels within the comets' area, and
    // both the display and the window's image show the discs over `under` (the client as
    // it shows with no comets). fnEachFrame checks more after each frame.
    void CheckFramesSent(QImage& display, QRegion& sent, const QImage& under, const std::function<void()>& fnEachFrame)
    {
        QWidget* pWindow = m_view->window();
        const auto windowImage = [pWindow] {
            return *static_cast<const QImage*>(pWindow->backingStore()->paintDevice());
        };
        pWindow->repaint();
        display = windowImage().convertToFormat(QImage::Format_RGB32);
        const QRect area = Area(m_view->m_rcHoverArea);
        const QRect client(m_view->viewport()->mapTo(pWindow, QPoint(0, 0)), m_view->viewport()->size());
        const auto shown = [&](const QImage& image) {
            return image.copy(client).convertToFormat(QImage::Format_RGB32);
        };
        for (int frame = 0; frame < HOVER_LOOP + 5; ++frame) {
            SCOPED_TRACE(frame);
            sent = QRegion();
            const std::array<int, HOVER_ELEMENTS> steps = m_view->m_anHoverStep;
            m_view->DrawHoverAnimation();
            fnEachFrame();
            ASSERT_FALSE(sent.isEmpty());
            EXPECT_TRUE(area.translated(client.topLeft()).contains(sent.boundingRect()));
            const QImage expected = WithDiscs(under, area, steps).convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(shown(display), expected);
            ASSERT_EQ(shown(windowImage()), expected);
        }
    }

    int m_node = -1;
};

TEST_F(HoverViewTest, RestingOnAnObjectStartsTheCometsOnATimer)
{
    MoveTo(QPoint(300, 200));
    EXPECT_EQ(m_view->m_nHoverObject, m_node);
    EXPECT_NE(m_view->m_nTimerId, 0);
    EXPECT_EQ(m_view->m_nHoverElements, 3);
    // The comets circle the node's middle: the area lies about it.
    EXPECT_TRUE(Area(m_view->m_rcHoverArea).contains(QPoint(300, 200)));
    // The timer draws frames: the overlay covers the comets' area.
    QTest::qWait(120);
    EXPECT_EQ(m_view->m_rcSaveUnder, m_view->m_rcHoverArea);
    EXPECT_NE(m_view->m_anHoverStep[0], 0);
}

TEST_F(HoverViewTest, ATickLeavesTheBackBufferUnchangedAndPaintsInsideTheAreaOnly)
{
    MoveTo(QPoint(300, 200));
    ASSERT_EQ(m_view->m_nHoverObject, m_node);
    const QImage before = Back().copy();
    const QImage clientBefore = Client();
    m_view->DrawHoverAnimation();
    EXPECT_EQ(m_view->BackBuffer(), before);
    const QImage client = Client();
    const QRect area = Area(m_view->m_rcHoverArea);
    int changed = 0;
    for (int y = 0; y < client.height(); ++y)
        for (int x = 0; x < client.width(); ++x) {
            if (client.pixel(x, y) == clientBefore.pixel(x, y))
                continue;
            ++changed;
            EXPECT_TRUE(area.contains(x, y)) << x << ", " << y;
        }
    EXPECT_GT(changed, 0);
    // The head of comet 0 sits on its orbit's first point in the darkest pen.
    const POINT head = m_view->m_aptHover[0][0];
    if (!(head == HOVER_HIDDEN)) {
        const COLORREF c = HoverTrailColours(HoverColour(0))[HOVER_TRAIL - 1];
        EXPECT_EQ(client.pixel(head.x, head.y), qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
    }
    EXPECT_EQ(Back(), before);

    // Stopped: the window shows the back buffer again.
    m_view->StopHoverAnimation();
    EXPECT_EQ(m_view->m_rcSaveUnder, RECT{});
    EXPECT_EQ(Client(), before);
}

// The window as the frames' paints leave it, each paint drawing over its own region only,
// shows every frame whole: the dots where they are, none left where they were, each a
// disc of the pen's width in its trail's colour over the back buffer. A frame paints no
// more than the area.
TEST_F(HoverViewTest, EachFramePaintsOnlyWhereTheDotsWereAndAreAndShowsTheWholeFrame)
{
    MoveTo(QPoint(300, 200));
    ASSERT_EQ(m_view->m_nHoverObject, m_node);
    // The frames come from here alone.
    m_view->killTimer(m_view->m_nTimerId);
    m_view->m_nTimerId = 0;
    const QRect area = Area(m_view->m_rcHoverArea);
    const QImage back = Back().copy();
    // The frame of the comets at `steps` as discs drawn over the back buffer.
    const auto expected = [&](const std::array<int, HOVER_ELEMENTS>& steps) { return WithDiscs(back, area, steps); };
    QImage window = Client();
    QRegion painted;
    PaintSpy spy([&](const QRegion& region) {
        painted += region;
        QPainter p(&window);
        p.setClipRegion(region);
        m_view->OnDraw(&p);
    });
    m_view->viewport()->installEventFilter(&spy);
    // More frames than a comet's loop has steps.
    for (int frame = 0; frame < HOVER_LOOP + 5; ++frame) {
        SCOPED_TRACE(frame);
        painted = QRegion();
        const std::array<int, HOVER_ELEMENTS> steps = m_view->m_anHoverStep;
        m_view->DrawHoverAnimation();
        QCoreApplication::processEvents();
        ASSERT_FALSE(painted.isEmpty());
        if (frame > 0) {
            EXPECT_TRUE(area.contains(painted.boundingRect()));
            int pixels = 0;
            for (const QRect& r : painted)
                pixels += r.width() * r.height();
            EXPECT_LT(pixels, area.width() * area.height());
        }
        ASSERT_EQ(window, Client());
        ASSERT_EQ(window, expected(steps));
    }
    m_view->viewport()->removeEventFilter(&spy);
}

// Where the zoom console lies over the comets' area, each frame shows the dots over the
// console, and the console over the back buffer, as a paint of the whole window does.
TEST_F(HoverViewTest, FramesUnderTheConsoleShowTheDotsOverIt)
{
    ShowConsoleAboveTheNode();
    const QImage still = Client();
    ASSERT_TRUE(StartCometsOnTheNode());
    const QRect area = Area(m_view->m_rcHoverArea);
    const POINT c = m_view->ClampConsolePosition(300, 100);
    const QRect face(c.x - 65, c.y - 65, 130, 130);
    ASSERT_TRUE(area.intersects(face));
    QImage window = still;
    PaintSpy spy([&](const QRegion& region) {
        QPainter p(&window);
        p.setClipRegion(region);
        m_view->OnDraw(&p);
    });
    m_view->viewport()->installEventFilter(&spy);
    int dotted = 0;
    for (int frame = 0; frame < HOVER_LOOP; ++frame) {
        SCOPED_TRACE(frame);
        const std::array<int, HOVER_ELEMENTS> steps = m_view->m_anHoverStep;
        m_view->DrawHoverAnimation();
        QCoreApplication::processEvents();
        const QImage expected =
            WithDiscs(still, area, steps, [&](POINT at) { dotted += face.contains(at.x, at.y) ? 1 : 0; });
        ASSERT_EQ(window, Client());
        ASSERT_EQ(window, expected);
    }
    m_view->viewport()->removeEventFilter(&spy);
    // The dots did pass over the console.
    EXPECT_GT(dotted, 0);
    m_view->StopHoverAnimation();
    EXPECT_EQ(Client(), still);
}

// Where the display takes the window's pixels straight, each frame is painted into the
// window's image outside the viewport's repaint and only the frame's rectangles are sent:
// the display, holding what was sent over what it showed, shows every frame whole, and
// the window's image (what the display gets again after an expose) holds the same frame.
// Where a widget of the viewport's own lies over the frame, the repaint paints it.
TEST_F(HoverViewTest, FramesSentStraightShowEveryFrameWholeOnTheDisplayAndInTheWindowsImage)
{
    // A frame about the viewport, so that the window's coordinates are not the viewport's.
    m_view->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_view->setLineWidth(7);
    QCoreApplication::sendPostedEvents();
    QWidget* pWindow = m_view->window();
    ASSERT_EQ(m_view->viewport()->mapTo(pWindow, QPoint(0, 0)), QPoint(7, 7));
    QImage display;
    QRegion sent;
    SendTo(display, sent);
    ASSERT_TRUE(StartCometsOnTheNode());
    int paints = 0;
    PaintSpy spy([&](const QRegion&) { ++paints; });
    m_view->viewport()->installEventFilter(&spy);
    CheckFramesSent(display, sent, Back().copy(), [&] { EXPECT_EQ(paints, 0); });

    // A widget over the comets' area: the frame is the viewport's repaint, nothing sent.
    QWidget cover(m_view->viewport());
    cover.setGeometry(Area(m_view->m_rcHoverArea));
    cover.show();
    sent = QRegion();
    paints = 0;
    m_view->DrawHoverAnimation();
    EXPECT_GT(paints, 0);
    EXPECT_TRUE(sent.isEmpty());
    m_view->viewport()->removeEventFilter(&spy);
}

// Sent straight too, frames under the zoom console show the dots over the console, and
// the console over the back buffer.
TEST_F(HoverViewTest, FramesSentStraightUnderTheConsoleShowTheDotsOverIt)
{
    ShowConsoleAboveTheNode();
    const QImage still = Client();
    QImage display;
    QRegion sent;
    SendTo(display, sent);
    ASSERT_TRUE(StartCometsOnTheNode());
    const POINT c = m_view->ClampConsolePosition(300, 100);
    ASSERT_TRUE(Area(m_view->m_rcHoverArea).intersects(QRect(c.x - 65, c.y - 65, 130, 130)));
    CheckFramesSent(display, sent, still, [] {});
}

TEST_F(HoverViewTest, FramesSentStraightKeepWithinTheViewportAtItsEdge)
{
    // A node at the viewport's right edge: its comets run past it, where the scroll bar is.
    Rec(m_node).xCenter = m_view->viewport()->width() - 10;
    Back();
    QWidget* pWindow = m_view->window();
    QRegion sent;
    CCorvinView::HoverLink link = m_view->GetHoverLink();
    StandIn(
        link.fnSendPixels,
        [&](QWidget*, const QImage&, std::span<const QRect> rects) {
            for (const QRect& r : rects)
                sent += r;
            return true;
        },
        "fnSendPixels");
    m_view->SetHoverLink(std::move(link));
    MoveTo(QPoint(m_view->viewport()->width() - 10, 200));
    ASSERT_EQ(m_view->m_nHoverObject, m_node);
    m_view->killTimer(m_view->m_nTimerId);
    m_view->m_nTimerId = 0;
    const QRect client(m_view->viewport()->mapTo(pWindow, QPoint(0, 0)), m_view->viewport()->size());
    ASSERT_FALSE(client.contains(Area(m_view->m_rcHoverArea).translated(client.topLeft())));
    pWindow->repaint();
    const QImage before = static_cast<const QImage*>(pWindow->backingStore()->paintDevice())->copy();
    QRegion everSent;
    for (int frame = 0; frame < HOVER_LOOP; ++frame) {
        sent = QRegion();
        m_view->DrawHoverAnimation();
        // A frame whose comets are all past the edge sends nothing.
        ASSERT_TRUE(sent.isEmpty() || client.contains(sent.boundingRect())) << frame;
        everSent += sent;
    }
    EXPECT_FALSE(everSent.isEmpty());
    // Outside the viewport the window's image is as the last whole paint left it.
    QImage after = static_cast<const QImage*>(pWindow->backingStore()->paintDevice())->copy();
    QPainter(&after).drawImage(client.topLeft(), before.copy(client));
    EXPECT_EQ(after, before);
}

TEST_F(HoverViewTest, PressKeyCommandAndLeavingStopTheComets)
{
    struct Case {
        const char* what;
        std::function<void(CCorvinView*)> act;
    } const cases[] = {
        {"press", [](CCorvinView* v) { QTest::mousePress(v->viewport(), Qt::LeftButton, {}, QPoint(600, 500)); }},
        {"key", [](CCorvinView* v) { QTest::keyClick(v, Qt::Key_Shift); }},
        {"command", [](CCorvinView* v) { v->OnCommand(0); }},
        {"leave", [](CCorvinView* v) {
             QEvent leave(QEvent::Leave);
             QCoreApplication::sendEvent(v->viewport(), &leave);
         }},
        {"empty canvas", [](CCorvinView* v) { SendMouseMove(v->viewport(), QPoint(700, 500)); }},
        {"scroll", [](CCorvinView* v) {
             theApp.m_docHeader.nCanvasWidth = 3000;
             v->UpdateScrollSizes();
             v->horizontalScrollBar()->setValue(30);
         }},
        {"window hidden", [](CCorvinView* v) { v->window()->hide(); }},
    };
    for (const Case& c : cases) {
        MoveTo(QPoint(300, 200));
        ASSERT_EQ(m_view->m_nHoverObject, m_node) << c.what;
        m_view->DrawHoverAnimation();
        c.act(m_view.get());
        QCoreApplication::processEvents();
        EXPECT_EQ(m_view->m_nHoverObject, -1) << c.what;
        EXPECT_EQ(m_view->m_nTimerId, 0) << c.what;
        EXPECT_EQ(m_view->m_rcSaveUnder, RECT{}) << c.what;
        QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, {}, QPoint(600, 500));
    }
}

TEST_F(HoverViewTest, NoCometsOnASelectedObjectOrAtZoom008)
{
    Work(m_node).bSelected = TRUE;
    MoveTo(QPoint(300, 200));
    EXPECT_EQ(m_view->m_nHoverObject, -1);
    Work(m_node).bSelected = FALSE;
    m_view->SetZoom(0.08f);
    Back();
    ASSERT_EQ(m_view->HitTestObjects(FALSE, POINT{24, 16}).nObject, m_node);
    MoveTo(QPoint(24, 16));
    EXPECT_EQ(m_view->m_nHoverObject, -1);
    EXPECT_EQ(m_view->m_nTimerId, 0);
}

TEST_F(HoverViewTest, CanvasEdgeToolTipShowsTheSizeAndItsLimits)
{
    MoveTo(QPoint(1001, 100));
    CBalloonTip* tip = m_view->m_toolTip;
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->ActiveText(), QStringLiteral("Width=1000\nmin:100  max:2000"));
    EXPECT_EQ(m_view->viewport()->cursor().pixmap().toImage(), m_view->m_ahCursor[13].pixmap().toImage());
    // The canvas's delays as its tip's timers run them: 100 ms to show, 3 s shown, 2 s
    // from one edge's tip to the other's.
    EXPECT_EQ(tip->ShowDelayMs(), 100);
    QTRY_VERIFY_WITH_TIMEOUT(tip->isVisible(), 5000);
    EXPECT_EQ(tip->Text(), QStringLiteral("Width=1000\nmin:100  max:2000"));
    EXPECT_EQ(tip->AutoHideMs(), 3000);
    MoveTo(QPoint(500, 498));
    EXPECT_EQ(tip->ActiveText(), QStringLiteral("Height=500\nmin:100  max:2000"));
    EXPECT_EQ(tip->ShowDelayMs(), 2000);
    MoveTo(QPoint(500, 300));
    EXPECT_EQ(tip->ActiveText(), QString());
    EXPECT_FALSE(tip->isVisible());
}

} // namespace
