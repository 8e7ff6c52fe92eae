// Scrolling the view keeps the part of the back buffer that stays on screen and draws
// only what comes into view: after every scroll step (wheel, scroll bar, keys) the buffer
// holds what a paint of the whole buffer at the new place holds, also after edits, zoom
// changes and resizes, and for documents whose drawing follows the window rather than the
// canvas.
#include "DecoViewFixture.h"
#include "RedrawLog.h"

#include "scenes/CanvasScene.h"
#include "scenes/SampleRecords.h"

#include "edit/KeyInput.h"
#include "graphics/Colors.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// The canvas document as the benchmarks draw it (a grid, dotted lines: drawn afresh on
// every scroll) or one whose pixels the view moves (parameter TRUE).
class ScrollCopyTest : public DecoViewFixture, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        DecoViewFixture::SetUp();
        MakeTestDocument();
        m_view->SetZoom(2.0f);
        Resize(420, 300);
        Client();
    }

    // The canvas document with the grid hidden and every line solid: the view moves the
    // pixels that stay on screen.
    static void MakeMovableDocument()
    {
        bench_canvas::MakeDocument();
        theApp.m_docHeader.nGrid = 0;
        for (int i = 0; i < theApp.m_docHeader.nObjectCount; ++i)
            Rec(i).nLineStyle = LINE_SOLID;
    }

    virtual bool Movable() const { return GetParam(); }

    void MakeTestDocument() const
    {
        if (Movable())
            MakeMovableDocument();
        else
            bench_canvas::MakeDocument();
    }

    // The buffer as the paint after the step leaves it equals a paint of the whole buffer
    // at the same place.
    void ExpectAsFullPaint(const char* step)
    {
        SCOPED_TRACE(step);
        Client();
        const QImage shown = m_view->BackBuffer().copy();
        const std::vector<ObjectWork> works(theApp.m_pObjectWork,
                                            theApp.m_pObjectWork + theApp.m_docHeader.nObjectCount);
        const POINT s = m_view->GetScrollPosition();
        const QImage full = Back().copy();
        // What the paint left in the work records (handles, where texts went) is what a
        // paint of the whole buffer leaves there.
        for (size_t i = 0; i < works.size(); ++i)
            EXPECT_EQ(std::memcmp(&works[i], &theApp.m_pObjectWork[i], sizeof(ObjectWork)), 0) << "object " << i;
        ASSERT_EQ(shown.size(), full.size());
        int differing = 0;
        QRect where;
        for (int y = 0; y < full.height(); ++y) {
            for (int x = 0; x < full.width(); ++x) {
                if (PixelAt(shown, x, y) != PixelAt(full, x, y)) {
                    ++differing;
                    where |= QRect(x, y, 1, 1);
                }
            }
        }
        EXPECT_EQ(differing, 0) << "at " << s.x << ", " << s.y << ", within " << where.width() << " x "
                                << where.height() << " at " << where.x() << ", " << where.y();
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(m_view.get(), key, modifiers);
    }

    QPoint Middle() const { return m_view->viewport()->rect().center(); }

    struct Step {
        const char* name;
        std::function<void(CCorvinView&)> scroll;
    };

    // Scroll steps of every kind: wheel, wheel across, scroll bars, keys; small ones and
    // ones that leave nothing of the buffer on screen, into the margins and back.
    static const std::vector<Step>& EveryStep()
    {
        const auto wheel = [](int delta, Qt::KeyboardModifiers keys) {
            return [delta, keys](CCorvinView& view) {
                const QPoint c = view.viewport()->rect().center();
                QWheelEvent event(QPointF(c), QPointF(view.viewport()->mapToGlobal(c)), QPoint(), QPoint(0, delta),
                                  Qt::NoButton, keys, Qt::NoScrollPhase, false);
                QCoreApplication::sendEvent(view.viewport(), &event);
            };
        };
        const auto bar = [](int dx, int dy) {
            return [dx, dy](CCorvinView& view) {
                view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->value() + dx);
                view.verticalScrollBar()->setValue(view.verticalScrollBar()->value() + dy);
            };
        };
        const auto action = [](bool bHorizontal, QAbstractSlider::SliderAction a) {
            return [bHorizontal, a](CCorvinView& view) {
                (bHorizontal ? view.horizontalScrollBar() : view.verticalScrollBar())->triggerAction(a);
            };
        };
        const auto key = [](Qt::Key k) { return [k](CCorvinView& view) { QTest::keyClick(&view, k); }; };
        static const std::vector<Step> steps = {
            {"wheel down", wheel(-120, Qt::NoModifier)},
            {"bar dragged right and down", bar(37, 53)},
            {"wheel across", wheel(-120, Qt::ShiftModifier)},
            {"wheel down two notches", wheel(-240, Qt::NoModifier)},
            {"wheel up", wheel(120, Qt::NoModifier)},
            {"bar step right", action(true, QAbstractSlider::SliderSingleStepAdd)},
            {"bar step down", action(false, QAbstractSlider::SliderSingleStepAdd)},
            {"bar dragged left and up", bar(-101, -7)},
            {"bar page right", action(true, QAbstractSlider::SliderPageStepAdd)},
            {"page down key", key(Qt::Key_PageDown)},
            {"page up key", key(Qt::Key_PageUp)},
            {"to the far corner", [](CCorvinView& view) {
                 view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum());
                 view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum() - 3);
             }},
            {"into the margin below the canvas", action(false, QAbstractSlider::SliderToMaximum)},
            {"back to the start", [](CCorvinView& view) {
                 view.horizontalScrollBar()->setValue(0);
                 view.verticalScrollBar()->setValue(0);
             }},
        };
        return steps;
    }

    // The first count steps, each followed by the comparison.
    void ScrollEveryWay(size_t count = EveryStep().size())
    {
        for (size_t k = 0; k < count; ++k) {
            EveryStep()[k].scroll(*m_view);
            ExpectAsFullPaint(EveryStep()[k].name);
        }
    }
};

TEST_P(ScrollCopyTest, EveryScrollStepShowsWhatAFullPaintShows)
{
    ScrollEveryWay();
}

TEST_P(ScrollCopyTest, SelectionMarksScrollWithTheCanvas)
{
    Work(10).bSelected = TRUE;
    Work(11).bSelected = TRUE;
    theApp.m_docHeader.nMainSel = 10;
    m_view->RedrawNow();
    ScrollEveryWay();
}

// Tab selects the next object and brings it into the middle of the window; where the
// pixels cannot be moved the buffer is painted whole at the new place, the objects Tab
// left as they were compared with the last paint and their texts off the buffer left out.
// A Tab back, or a scroll back, brings those texts into view again.
TEST_P(ScrollCopyTest, TabsThatScrollFarShowWhatAFullPaintShows)
{
    Work(10).bSelected = TRUE;
    theApp.m_docHeader.nMainSel = 10;
    m_view->RedrawNow();
    Client();
    int paintedWhole = 0;
    const auto tab = [&](bool bBack) {
        RedrawLog log;
        Key(bBack ? Qt::Key_Backtab : Qt::Key_Tab, bBack ? Qt::ShiftModifier : Qt::NoModifier);
        Client();
        paintedWhole += static_cast<int>(RedrawLog::Lines().filter(QStringLiteral("whole: scrolled and changed")).size());
    };
    for (int k = 0; k < 6; ++k) {
        const int from = theApp.m_docHeader.nMainSel;
        tab(false);
        EXPECT_EQ(theApp.m_docHeader.nMainSel, NextTabObject(from, theApp.m_docHeader.nObjectCount, false));
        ExpectAsFullPaint("Tab");
        // The paint after the Tab is the one the Tab back starts from.
        tab(false);
        tab(true);
        ExpectAsFullPaint("Tab and Tab back");
        tab(false);
        EveryStep()[k].scroll(*m_view);
        ExpectAsFullPaint("Tab and a scroll");
    }
    EXPECT_GT(paintedWhole, 0) << "no Tab painted the buffer whole";
}

TEST_P(ScrollCopyTest, NothingStaleAfterEditsZoomsAndResizes)
{
    QScrollBar* h = m_view->horizontalScrollBar();
    QScrollBar* v = m_view->verticalScrollBar();
    // An object nudged by the keys, then the view scrolled.
    h->setValue(Rec(10).xCenter * 2 - 200);
    v->setValue(Rec(10).yCenter * 2 - 150);
    Client();
    Work(10).bSelected = TRUE;
    theApp.m_docHeader.nMainSel = 10;
    m_view->RedrawNow();
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    v->setValue(v->value() + 30);
    ExpectAsFullPaint("scrolled after a nudge");
    Key(Qt::Key_Delete);
    h->setValue(h->value() - 25);
    ExpectAsFullPaint("scrolled after a delete");
    // A zoom by the wheel, then scrolled.
    Wheel(Middle(), 120, Qt::ControlModifier);
    v->setValue(v->value() + 20);
    ExpectAsFullPaint("scrolled after a zoom");
    m_view->SetZoom(1.0f);
    Resize(300, 200);
    Client();
    m_view->SetZoom(4.0f);
    h->setValue(h->value() + 45);
    ExpectAsFullPaint("scrolled after a zoom to 4");
    Resize(360, 260);
    v->setValue(v->value() + 11);
    ExpectAsFullPaint("scrolled after a resize");
    Resize(250, 330);
    Client();
    h->setValue(h->value() - 9);
    ExpectAsFullPaint("scrolled after a resize and a paint");
}

// Drawings that follow the window, that read the pixels under them or that draw from the
// random sequence: the view draws them afresh on every scroll.
TEST_P(ScrollCopyTest, DrawingsThatDoNotFollowTheCanvasAreDrawnAfresh)
{
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    const auto node = [](int i) -> ObjectRecord& { return Rec(i); };
    const Case cases[] = {
        {"gradation fill", [&] {
             for (int i = 0; i < 1000; i += 7) {
                 if (node(i).nKind == OBJ_NODE) {
                     node(i).fillFace.nFillKind = FILL_GRADATION;
                     node(i).fillFace.nGradePattern = 3;
                     for (int k = 0; k < 17; ++k)
                         node(i).fillFace.crGrade[k] = RGB(15 * k, 255 - 15 * k, 90);
                 }
             }
         }},
        {"texture fill", [&] {
             for (int i = 0; i < 1000; i += 7) {
                 if (node(i).nKind == OBJ_NODE)
                     node(i).fillFace.nFillKind = FILL_TEXTURE + 2;
             }
         }},
        {"texture background", [] { theApp.m_docHeader.nBkKind = FILL_TEXTURE + 3; }},
        {"gradation background", [] {
             theApp.m_docHeader.nBkKind = 2;
             theApp.m_docHeader.nBkGradePattern = 1;
             for (int k = 0; k < 17; ++k)
                 theApp.m_docHeader.crBkGrade[k] = RGB(200, 10 * k, 255 - 10 * k);
         }},
        {"shadows", [&] {
             for (int i = 0; i < 1000; i += 3) {
                 node(i).crShadow = RGB(80, 80, 80);
                 node(i).nShadowDx = 7;
                 node(i).nShadowDy = 5;
                 node(i).nShadowSize = 4;
             }
         }},
        {"white double lines", [&] {
             for (int i = 0; i < 1000; i += 2) {
                 node(i).crLine = RGB(255, 255, 255);
                 node(i).nLineStyle = LINE_DOUBLE;
                 node(i).nLineWidth = 6;
             }
         }},
        {"random fills and lines", [&] {
             for (int i = 0; i < 1000; i += 5) {
                 node(i).fillFace.nFillKind = FILL_LIGHT_RANDOM;
                 node(i + 1).nLineStyle = LINE_DARK_RANDOM;
             }
         }},
        {"grid", [] { theApp.m_docHeader.nGrid = 1; }},
        {"grid of centre lines", [] { theApp.m_docHeader.nGrid = 5; }},
        {"dotted and dashed lines", [&] {
             for (int i = 0; i < 1000; i += 3)
                 node(i).nLineStyle = 1 + i % 4;
         }},
        {"decorated texts", [] {
             theApp.m_docHeader.nObjectCount -= 6; // room in the table
             for (int k = 0; k < 6; ++k)
                 AddDecoText(150 + 140 * k, 120 + 50 * k, QStringLiteral("ロゴ"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshDocument();
        MakeTestDocument();
        c.make();
        m_view->SetZoom(2.0f);
        m_view->horizontalScrollBar()->setValue(0);
        m_view->verticalScrollBar()->setValue(0);
        Client();
        ScrollEveryWay(3);
    }
}

INSTANTIATE_TEST_SUITE_P(BenchmarkedAndMovable, ScrollCopyTest, testing::Bool());

// A connector from one node to another across the window: its kind, line style and width.
struct ConnectorCase {
    const char* name;
    int nKind;
    int nLineStyle;
    int nWidth;
};

class ScrollCopyMovableTest : public ScrollCopyTest {
protected:
    bool Movable() const override { return true; }

    // A fresh document with nodes near three of the canvas's corners, for connectors
    // that run across the window.
    void FreshCornerNodes()
    {
        FreshDocument();
        sample::MakeNode(0, SHAPE_RECT, 30, 30, 15, 15, RGB(200, 220, 250));
        sample::MakeNode(1, SHAPE_ELLIPSE, 900, 450, 15, 15, RGB(250, 220, 200));
        sample::MakeNode(2, SHAPE_RECT, 880, 40, 15, 15, RGB(220, 250, 200));
    }

    // The first `count` objects shown at the zoom in a small window.
    void ShowSmall(int count, float zoom)
    {
        theApp.m_docHeader.nObjectCount = count;
        m_view->OnInitialUpdate();
        m_view->SetZoom(zoom);
        Resize(420, 300);
    }

    // A pixel of the buffer marked, then the view scrolled by `move`: the scroll paints
    // nothing whole and moves the mark with the rest; with the mark taken back, the buffer
    // shows what a full paint shows.
    void ExpectMarkMovedByScroll(QPoint mark, QPoint move, const char* step)
    {
        QImage& buffer = const_cast<QImage&>(m_view->BackBuffer());
        const QRgb under = buffer.pixel(mark);
        buffer.setPixel(mark, qRgb(1, 2, 3));
        RedrawLog log;
        m_view->horizontalScrollBar()->setValue(m_view->horizontalScrollBar()->value() + move.x());
        m_view->verticalScrollBar()->setValue(m_view->verticalScrollBar()->value() + move.y());
        Client();
        const QStringList& lines = RedrawLog::Lines();
        EXPECT_EQ(lines.filter(QStringLiteral("whole")).size(), 0) << lines.join(QStringLiteral(" / ")).toStdString();
        const QPoint moved = mark - move;
        EXPECT_EQ(PixelAt(m_view->BackBuffer(), moved.x(), moved.y()), RGB(1, 2, 3));
        const_cast<QImage&>(m_view->BackBuffer()).setPixel(moved, under);
        ExpectAsFullPaint(step);
    }
};

// A Tab whose paint after it is whole for what the selection changes (it leaves many
// selected objects, whose marks cover the window) moves no pixels first: the buffer is
// painted whole at the new place.
TEST_F(ScrollCopyMovableTest, TabPaintedWholeForItsSelectionMovesNoPixels)
{
    FreshDocument();
    // Small nodes in rows over more than the window, every one selected.
    int n = 0;
    for (int y = 100; y <= 400; y += 40) {
        for (int x = 300; x <= 700; x += 40, ++n)
            sample::MakeNode(n, SHAPE_RECT, x, y, 8, 8, RGB(200, 220, 250));
    }
    ShowSmall(n, 2.0f);
    for (int i = 0; i < n; ++i)
        Work(i).bSelected = TRUE;
    const int from = n / 2;
    theApp.m_docHeader.nMainSel = from;
    m_view->horizontalScrollBar()->setValue(Rec(from).xCenter * 2 - 210);
    m_view->verticalScrollBar()->setValue(Rec(from).yCenter * 2 - 150);
    m_view->RedrawNow();
    Client();
    const POINT before = m_view->GetScrollPosition();
    RedrawLog log;
    Key(Qt::Key_Tab);
    Client();
    const POINT after = m_view->GetScrollPosition();
    EXPECT_EQ(theApp.m_docHeader.nMainSel, from + 1);
    EXPECT_TRUE(before.x != after.x || before.y != after.y) << "the Tab did not scroll";
    const QStringList& lines = RedrawLog::Lines();
    EXPECT_EQ(lines.filter(QStringLiteral("scrolled")).size(), 1) << lines.join(QStringLiteral(" / ")).toStdString();
    EXPECT_EQ(lines.filter(QStringLiteral("whole: scrolled and changed")).size(), 1);
    ExpectAsFullPaint("Tab");
}

// What stays on screen is moved, not drawn again: a mark put into the buffer
// moves with the scroll.
TEST_F(ScrollCopyMovableTest, PixelsStillOnScreenAreMoved)
{
    // Nodes alone: no line crosses the window's edge to be drawn again.
    theApp.m_docHeader.nObjectCount = 4;
    m_view->RenderBackBuffer();
    Client();
    QImage& buffer = const_cast<QImage&>(m_view->BackBuffer());
    buffer.setPixel(100, 100, qRgb(1, 2, 3));
    m_view->horizontalScrollBar()->setValue(m_view->horizontalScrollBar()->value() + 30);
    m_view->verticalScrollBar()->setValue(m_view->verticalScrollBar()->value() + 20);
    Client();
    EXPECT_EQ(PixelAt(m_view->BackBuffer(), 70, 80), RGB(1, 2, 3));
}

// Straight lines crossing the window's edge before or after a scroll are drawn again
// where they reach: the paint engine places their pixels by where the edge cuts them.
TEST_F(ScrollCopyMovableTest, LinesCutByTheWindowsEdgeAreDrawnAgain)
{
    for (int i = 4; i < theApp.m_docHeader.nObjectCount; i += 5)
        Rec(i).nLineWidth = 3 + i % 7;
    m_view->OnInitialUpdate();
    m_view->SetZoom(2.0f);
    Resize(1200, 800);
    Client();
    ScrollEveryWay();
}

// Long connectors across the window whose edge cuts them before and after each scroll, too
// long to be drawn whole on an image of their own: each is drawn again where its pieces
// cross the edge, the rest of its bound is moved.
// Straight, orthogonal, curved and wavy, solid and dashed, thin and wide, with arrows.
TEST_F(ScrollCopyMovableTest, LongConnectorsAcrossTheEdgeAreDrawnAgainWhereTheyCross)
{
    const ConnectorCase cases[] = {
        {"straight", ARC_STRAIGHT, LINE_SOLID, 2},      {"straight and wide", ARC_STRAIGHT, LINE_SOLID, 9},
        {"orthogonal", ARC_H2POINT, LINE_SOLID, 3},     {"curved", ARC_CURVE1, LINE_SOLID, 1},
        {"wavy", ARC_WAVE, LINE_SOLID, 2},              {"dashed", ARC_STRAIGHT, LINE_DASH, 1},
        {"dashed and orthogonal", ARC_V1POINT, LINE_DASHDOT, 2},
    };
    for (const ConnectorCase& c : cases) {
        SCOPED_TRACE(c.name);
        FreshCornerNodes();
        sample::MakeArc(3, c.nKind, 0, 1, RGB(60, 60, 60), c.nWidth, true);
        sample::MakeArc(4, c.nKind, 2, 0, RGB(90, 30, 30), c.nWidth, true);
        for (int i = 3; i < 5; ++i) {
            Rec(i).nLineStyle = c.nLineStyle;
            Rec(i).aArcEnd[0] = ArcEnd{ARCEND_ARROW, 8, 5, RGB(200, 0, 0), 0, 1 + c.nWidth / 3, 0};
        }
        ShowSmall(5, 2.0f);
        m_view->horizontalScrollBar()->setValue(600);
        m_view->verticalScrollBar()->setValue(250);
        Client();
        // A mark far from the straight solid connector's course but within its bound
        // (zoomed, it runs from 60, 60 to 1800, 900; the mark lies at 1000, 280): moved,
        // not drawn over.
        const bool marked = c.nKind == ARC_STRAIGHT && c.nLineStyle == LINE_SOLID;
        QImage& buffer = const_cast<QImage&>(m_view->BackBuffer());
        const QRgb under = buffer.pixel(400, 30);
        if (marked)
            buffer.setPixel(400, 30, qRgb(1, 2, 3));
        m_view->horizontalScrollBar()->setValue(m_view->horizontalScrollBar()->value() + 30);
        m_view->verticalScrollBar()->setValue(m_view->verticalScrollBar()->value() - 20);
        Client();
        if (marked) {
            EXPECT_EQ(PixelAt(m_view->BackBuffer(), 370, 50), RGB(1, 2, 3));
            const_cast<QImage&>(m_view->BackBuffer()).setPixel(370, 50, under);
        }
        ExpectAsFullPaint("moved across the connectors");
        ScrollEveryWay(11);
    }
}

// Connectors the window's edge cuts are drawn whole where it cuts them, the same wherever
// the buffer lies: a scroll moves their pixels, at the edge too, and paints only the
// strips it uncovers. Solid, dashed, curved and dashed curves, with an arrow.
TEST_F(ScrollCopyMovableTest, ConnectorsCutByTheEdgeAreMovedWithTheRest)
{
    const ConnectorCase cases[] = {
        {"straight", ARC_STRAIGHT, LINE_SOLID, 1},       {"straight and wide", ARC_STRAIGHT, LINE_SOLID, 4},
        {"dashed", ARC_STRAIGHT, LINE_DASH, 1},          {"dash-dotted and wide", ARC_STRAIGHT, LINE_DASHDOT, 3},
        {"curved", ARC_CURVE1, LINE_SOLID, 1},           {"dashed curve", ARC_CURVE2, LINE_DASH, 2},
    };
    const COLORREF line = RGB(60, 60, 60);
    for (const ConnectorCase& c : cases) {
        SCOPED_TRACE(c.name);
        FreshCornerNodes();
        sample::MakeArc(3, c.nKind, 0, 1, line, c.nWidth, true);
        Rec(3).nLineStyle = c.nLineStyle;
        Rec(3).aArcEnd[0] = ArcEnd{ARCEND_ARROW, 8, 5, RGB(200, 0, 0), 0, 1, 0};
        ShowSmall(4, 1.0f);
        m_view->horizontalScrollBar()->setValue(300);
        m_view->verticalScrollBar()->setValue(100);
        Client();
        // A pixel of the connector a few pixels from where an edge cuts it (past the cells
        // the strip uncovered is painted in), marked; the scroll moves it away from the
        // edges it is nearest.
        const QImage& buffer = m_view->BackBuffer();
        const int w = buffer.width();
        const int h = buffer.height();
        const auto nearEdge = [](int v, int size) { return (v >= 8 && v < 14) || (v >= size - 14 && v < size - 8); };
        QPoint mark(-1, -1);
        for (int y = 8; y < h - 8 && mark.x() < 0; ++y) {
            for (int x = 8; x < w - 8 && mark.x() < 0; ++x) {
                if ((nearEdge(x, w) || nearEdge(y, h)) && PixelAt(buffer, x, y) == line)
                    mark = QPoint(x, y);
            }
        }
        ASSERT_GE(mark.x(), 0) << "the edges cut no pixel of the connector";
        ExpectMarkMovedByScroll(mark, QPoint(mark.x() > w / 2 ? 30 : -30, mark.y() > h / 2 ? 20 : -20),
                                "moved across the connector");
    }
}

// A selected connector the window's edge cuts is drawn again where its marks are - each
// handle, label and ring, a curve's guides - not over the whole bound they span: a pixel
// far from its marks and its line is moved, and every scroll shows what a full paint shows.
TEST_F(ScrollCopyMovableTest, SelectedConnectorsCutByTheEdgeAreDrawnAgainOnlyAtTheirMarks)
{
    const ConnectorCase cases[] = {
        {"straight", ARC_STRAIGHT, LINE_SOLID, 1},
        {"curved, with its guides", ARC_CURVE1, LINE_SOLID, 2},
        {"orthogonal", ARC_H2POINT, LINE_SOLID, 1},
    };
    for (const ConnectorCase& c : cases) {
        SCOPED_TRACE(c.name);
        FreshCornerNodes();
        sample::MakeArc(3, c.nKind, 0, 1, RGB(60, 60, 60), c.nWidth, true);
        Rec(3).nLineStyle = c.nLineStyle;
        ShowSmall(4, 1.0f);
        Work(3).bSelected = TRUE;
        theApp.m_docHeader.nMainSel = 3;
        m_view->horizontalScrollBar()->setValue(300);
        m_view->verticalScrollBar()->setValue(100);
        m_view->RedrawNow();
        Client();
        ExpectAsFullPaint("selected");
        // The canvas's top right in view (700, 120) lies within the bound of the marks (from
        // 30, 30 to 900, 450) and far from every mark and from the line.
        ExpectMarkMovedByScroll(QPoint(400, 20), QPoint(30, -20), "moved across the connector");
        ScrollEveryWay(11);
    }
}

// Turned texts the window's edge cuts are drawn whole where it cuts them, the same wherever
// the buffer lies: a scroll moves their letters, at the edge too. A text turned with its
// node, and one in vertical columns.
TEST_F(ScrollCopyMovableTest, TurnedTextsCutByTheEdgeAreMovedWithTheRest)
{
    struct Case {
        const char* name;
        double dAngle;
        int nTextDirection;
    };
    const Case cases[] = {{"turned", 0.5, TEXTDIR_HORIZONTAL}, {"in columns", 0.0, TEXTDIR_VERTICAL}};
    const auto ink = [](QRgb c) { return qRed(c) > 150 && qGreen(c) < 90 && qBlue(c) < 90; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshDocument();
        sample::MakeNode(0, SHAPE_RECT, 400, 300, 90, 60, RGB(240, 240, 250));
        ObjectRecord& o = Rec(0);
        bench_canvas::SetText(o, "テキストの折り返しと配置");
        o.crText = RGB(220, 0, 0);
        o.nFontSize = 20;
        o.bBold = TRUE;
        o.bTextRotate = TRUE;
        o.dAngle = c.dAngle;
        o.nTextDirection = c.nTextDirection;
        ShowSmall(1, 1.0f);
        m_view->verticalScrollBar()->setValue(m_view->verticalScrollBar()->value() + 100);
        // The window moved across until its left edge cuts the letters: a pixel of a letter
        // a few pixels from the edge, with ink at the edge beside it (past the cells the
        // strip uncovered is painted in).
        QPoint mark(-1, -1);
        for (int step = 0; step < 60 && mark.x() < 0; ++step) {
            m_view->horizontalScrollBar()->setValue(m_view->horizontalScrollBar()->value() + 10);
            Client();
            const QImage& buffer = m_view->BackBuffer();
            const auto inkAtEdge = [&](int y) {
                for (int v = std::max(0, y - 3); v <= std::min(buffer.height() - 1, y + 3); ++v)
                    for (int x = 0; x < 3; ++x)
                        if (ink(buffer.pixel(x, v)))
                            return true;
                return false;
            };
            for (int y = 8; y < buffer.height() - 8 && mark.x() < 0; ++y) {
                for (int x = 8; x < 14 && mark.x() < 0; ++x) {
                    if (ink(buffer.pixel(x, y)) && inkAtEdge(y))
                        mark = QPoint(x, y);
                }
            }
        }
        ASSERT_GE(mark.x(), 0) << "the edge cuts no letter";
        ExpectMarkMovedByScroll(mark, QPoint(-30, 0), "moved across the text");
    }
}

// Connectors whose pieces the view leaves to the move where the edge cuts them - solid
// curves and waves wider than a pixel, filled as their outlines - beside those it draws
// again: thin and dashed curves and waves (a wave stroke by stroke), jagged waves,
// straight and orthogonal pieces with each kind of end, at zoom 1 and 2. Every scroll step
// shows what a paint of the whole buffer shows, the work records (a wave's first peak
// among them) included.
TEST_F(ScrollCopyMovableTest, CurvesAndWavesCutByTheEdgeShowWhatAFullPaintShows)
{
    struct Case {
        const char* name;
        int nKind;
        int nLineStyle;
        int nWidth;
        int nLineCap;
        float zoom;
    };
    const Case cases[] = {
        {"curved and wide", ARC_CURVE2, LINE_SOLID, 3, LINECAP_FLAT, 2.0f},
        {"curved and thin", ARC_CURVE1, LINE_SOLID, 1, LINECAP_FLAT, 1.0f},
        {"curved and dashed", ARC_CURVE3, LINE_DASH, 2, LINECAP_ROUND, 2.0f},
        {"wavy and wide", ARC_WAVE, LINE_SOLID, 2, LINECAP_FLAT, 2.0f},
        {"wavy and thin", ARC_WAVE, LINE_SOLID, 1, LINECAP_FLAT, 1.0f},
        {"wavy and dashed", ARC_WAVE, LINE_DOT, 2, LINECAP_FLAT, 2.0f},
        {"jagged wave", ARC_JAGGED_WAVE, LINE_SOLID, 2, LINECAP_SQUARE, 2.0f},
        {"orthogonal, square ends", ARC_H2POINT, LINE_SOLID, 3, LINECAP_SQUARE, 1.0f},
        {"orthogonal, round ends", ARC_V2POINT, LINE_SOLID, 2, LINECAP_ROUND, 2.0f},
        {"orthogonal and thin", ARC_HPARALLEL, LINE_SOLID, 1, LINECAP_FLAT, 1.0f},
        {"orthogonal and dashed", ARC_V1POINT, LINE_DASHDOTDOT, 3, LINECAP_FLAT, 2.0f},
        {"straight, round ends", ARC_STRAIGHT, LINE_SOLID, 3, LINECAP_ROUND, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshCornerNodes();
        sample::MakeNode(3, SHAPE_STAR, 60, 420, 20, 20, RGB(250, 250, 200));
        sample::MakeArc(4, c.nKind, 0, 1, RGB(60, 60, 60), c.nWidth, true);
        sample::MakeArc(5, c.nKind, 2, 3, RGB(90, 30, 30), c.nWidth, true);
        sample::MakeArc(6, c.nKind, 0, 2, RGB(30, 90, 30), c.nWidth, false);
        for (int i = 4; i < 7; ++i) {
            Rec(i).nLineStyle = c.nLineStyle;
            Rec(i).nLineCap = c.nLineCap;
        }
        ShowSmall(7, c.zoom);
        m_view->horizontalScrollBar()->setValue(m_view->horizontalScrollBar()->maximum() / 3);
        m_view->verticalScrollBar()->setValue(m_view->verticalScrollBar()->maximum() / 4);
        Client();
        ScrollEveryWay();
    }
}

} // namespace
