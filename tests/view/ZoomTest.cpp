#include "ViewFixture.h"
#include "WholePaintCheck.h"

#include "view/ViewCommandIds.h"

#include <QLabel>
#include <QScrollBar>
#include <QWheelEvent>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// The digits the console composite shows, read back by matching the strip's cells at
// the three digit places.
QString ConsoleDigits(const CCorvinView& view)
{
    const QImage& composite = view.ConsoleComposite();
    const QImage& strip = view.DigitStrip();
    const auto shows = [&](int d, int x) {
        int matched = 0;
        for (int y = 0; y < 50; ++y) {
            for (int k = 0; k < 32; ++k) {
                const QRgb s = strip.pixel(32 * d + k, y) | 0xFF000000;
                if (s == 0xFF008080)
                    continue;
                if ((composite.pixel(x + k, 40 + y) | 0xFF000000) != s)
                    return false;
                ++matched;
            }
        }
        return matched > 50;
    };
    const auto digitAt = [&](int x) {
        for (int d = 0; d < 10; ++d) {
            if (shows(d, x))
                return QString::number(d);
        }
        return QString();
    };
    // Three digits from x = 15, two from 31, one at 49.
    const QString three = digitAt(15) + digitAt(49) + digitAt(83);
    if (three.size() == 3)
        return three;
    const QString two = digitAt(31) + digitAt(65);
    if (two.size() == 2)
        return two;
    return digitAt(49);
}

} // namespace

TEST_F(ViewFixture, ZoomCommandsSetTheZoomScrollAreaConsoleAndPane)
{
    auto pane = std::make_unique<QLabel>();
    theApp.m_pPaneZoom = pane.get();

    struct Case { int command; float zoom; QSize total; const char* digits; };
    const Case cases[] = {
        {ID_ZOOM_10, 0.1f, {105, 55}, "10"},
        {ID_ZOOM_25, 0.25f, {262, 137}, "25"},
        {ID_ZOOM_50, 0.5f, {525, 275}, "50"},
        {ID_ZOOM_200, 2.0f, {2100, 1100}, "200"},
        {ID_ZOOM_300, 2.0f, {2100, 1100}, "200"}, // 3000 pixels across: kept to 2000
        {ID_ZOOM_400, 2.0f, {2100, 1100}, "200"},
        {ID_ZOOM_100, 1.0f, {1050, 550}, "100"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(m_view->OnCommand(c.command));
        EXPECT_EQ(theApp.m_docHeader.fZoom, c.zoom) << c.command;
        EXPECT_EQ(m_view->GetTotalSize(), c.total) << c.command;
        EXPECT_EQ(ConsoleDigits(*m_view), QString::fromLatin1(c.digits)) << c.command;
        EXPECT_EQ(pane->text(), QString::fromLatin1(c.digits) + "%") << c.command;
    }
    EXPECT_FALSE(m_view->OnCommand(12345));

    // 400 percent of a 2000 x 2000 canvas would be 8000 pixels: 100 percent.
    theApp.m_docHeader.nCanvasWidth = 2000;
    theApp.m_docHeader.nCanvasHeight = 2000;
    ASSERT_TRUE(m_view->OnCommand(ID_ZOOM_400));
    EXPECT_EQ(theApp.m_docHeader.fZoom, 1.0f);
    EXPECT_EQ(m_view->GetTotalSize(), QSize(2050, 2050));
    EXPECT_EQ(pane->text(), QStringLiteral("100%"));
    theApp.m_pPaneZoom = nullptr;
}

TEST_F(ViewFixture, DamagedZoomOrCanvasOfAnOpenedDocumentGetsAUsableView)
{
    DocHeader& h = theApp.m_docHeader;
    struct Case { float stored; float shown; };
    const Case cases[] = {
        {std::numeric_limits<float>::quiet_NaN(), 1.0f},
        {1e30f, 2.0f}, // 4, then the 2000-pixel limit of the 1000-pixel canvas
        {-3.0f, 0.08f},
        {0.0f, 0.08f},
        {2.5f, 2.5f}, // a zoom in range is kept as saved
    };
    for (const Case& c : cases) {
        h.fZoom = c.stored;
        m_view->OnInitialUpdate();
        EXPECT_EQ(h.fZoom, c.shown) << c.stored;
    }

    // A canvas size at the int limit: the scroll area does not overflow and the grid
    // walks only the lines on screen.
    h.fZoom = 1.0f;
    h.nCanvasWidth = std::numeric_limits<int>::max();
    h.nCanvasHeight = std::numeric_limits<int>::max();
    h.nGrid = 1;
    m_view->OnInitialUpdate();
    EXPECT_GT(m_view->GetTotalSize().width(), 0);
    const QImage& back = Back();
    EXPECT_EQ(PixelAt(back, 100, 55), 0x7F7F7Fu); // the solid line x = 100
}

TEST_F(ViewFixture, ZoomIsClampedToItsRangeAndTo2000Pixels)
{
    DocHeader& h = theApp.m_docHeader;
    struct Case { int w, h; float in; float out; };
    const Case cases[] = {
        {400, 300, 4.0f, 4.0f},     // 1600 pixels: 400 percent allowed
        {2000, 2000, 4.0f, 1.0f},   // 8000 pixels: limited to 2000
        {2000, 500, 4.0f, 1.0f},    // the width alone limits it
        {500, 2000, 4.0f, 1.0f},    // the height alone limits it
        {1000, 500, 9.0f, 2.0f},    // 9000 > 2000: the width limit wins over 4
        {100, 100, 25.6f, 4.0f},    // never above 4
        {1000, 500, 0.01f, 0.08f},  // never below 0.08
        {1000, 500, 1.5f, 1.5f},
    };
    for (const Case& c : cases) {
        h.nCanvasWidth = c.w;
        h.nCanvasHeight = c.h;
        EXPECT_EQ(ClampZoom(c.in), c.out) << c.w << "x" << c.h << " " << c.in;
    }
}

TEST_F(ViewFixture, ZoomByStaysAtTheMinimumAndShowsEightPercent)
{
    m_view->SetZoom(0.08f);
    m_view->ZoomBy(-1);
    EXPECT_EQ(theApp.m_docHeader.fZoom, 0.08f);
    // 0.08 as a float is 7.99... percent: it stands for 8.
    EXPECT_EQ(ConsoleDigits(*m_view), QStringLiteral("8"));
    m_view->ZoomBy(+1);
    EXPECT_EQ(theApp.m_docHeader.fZoom, 0.09f) << "the float of 9 percent, not 0.08 + 0.01";
    EXPECT_EQ(ConsoleDigits(*m_view), QStringLiteral("9"));
}

TEST_F(ViewFixture, FitUsesTheSmallerRatioAndNeverExceedsTheLimits)
{
    theApp.m_docHeader.nCanvasWidth = 1000;
    theApp.m_docHeader.nCanvasHeight = 500;
    ASSERT_TRUE(m_view->OnCommand(ID_ZOOM_FIT));
    EXPECT_EQ(theApp.m_docHeader.fZoom, 1.2f); // 1200 / 1000 beside 800 / 500

    theApp.m_docHeader.nCanvasWidth = 100;
    theApp.m_docHeader.nCanvasHeight = 100;
    m_view->OnZoomFit();
    EXPECT_EQ(theApp.m_docHeader.fZoom, 4.0f); // 8, kept to 4

    theApp.m_docHeader.nCanvasWidth = 0; // a damaged header: nothing to fit
    m_view->OnZoomFit();
    EXPECT_EQ(theApp.m_docHeader.fZoom, 4.0f);
}

TEST_F(ViewFixture, ZoomInvalidatesTextLayoutsAndMarksNothingElse)
{
    const int i = AddNode(SHAPE_RECT, 100, 100, 50, 20);
    Work(i).nTextLines = 3;
    m_view->SetZoom(2.0f);
    EXPECT_EQ(Work(i).nTextLines, 0);
    EXPECT_TRUE(m_view->m_bEraseBkgnd);
    Client();
    EXPECT_FALSE(m_view->m_bEraseBkgnd); // cleared by the paint
}

// A notch in, a notch out, and a notch in and back out keep the background and grid they
// lay, and show what a background drawn afresh shows.
TEST_F(ViewFixture, ANotchKeepsTheBackdropItLaysAsDrawnAfresh)
{
    const int a = AddNode(SHAPE_ELLIPSE, 300, 200, 80, 40);
    AsInserted(a);
    SetText(a, QStringLiteral("見出し"));
    struct Background {
        const char* name;
        int kind;
        int grid;
    };
    const Background backgrounds[] = {{"one colour under a grid", 0, 1}, {"a gradation", 2, -1}};
    const std::vector<int> turns[] = {{120}, {-120}, {120, -120}};
    DocHeader& h = theApp.m_docHeader;
    for (const Background& b : backgrounds) {
        for (const std::vector<int>& notches : turns) {
            const std::string name = std::string(b.name) + ", " + std::to_string(notches.size()) + " notches from "
                                     + std::to_string(notches.front());
            h.fZoom = 1.0f;
            h.nBkKind = b.kind;
            h.nBkGradePattern = 1;
            for (int k = 0; k < 17; ++k)
                h.crBkGrade[k] = RGB(200, 10 * k, 255 - 10 * k);
            h.nGrid = b.grid;
            m_view->RenderBackBuffer();
            Client();
            for (const int delta : notches) {
                const float before = h.fZoom;
                QWheelEvent wheel(QPointF(300, 200), m_view->viewport()->mapToGlobal(QPointF(300, 200)), QPoint(),
                                  QPoint(0, delta), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
                QCoreApplication::sendEvent(m_view->viewport(), &wheel);
                SettleEvents();
                ASSERT_NE(h.fZoom, before) << name;
                Client();
            }
            const QImage shown = Client();
            const POINT scroll = m_view->GetScrollPosition();
            // A buffer of another size keeps no backdrop: at the size it had, the
            // background and grid are drawn afresh.
            const QSize size = m_view->size();
            Resize(size.width() - 40, size.height() - 40);
            Client();
            Resize(size.width(), size.height());
            ASSERT_TRUE(m_view->GetScrollPosition() == scroll) << name;
            EXPECT_TRUE(Client() == shown) << name;
        }
    }
}

TEST_F(ViewFixture, ConsoleIsKeptInsideTheClientArea)
{
    DocHeader& h = theApp.m_docHeader;
    m_view->m_bConsoleActive = TRUE; // with its ring
    h.xZoomConsole = 1200 - 70;
    h.yZoomConsole = 800 - 70;
    const QImage inside = Client();
    EXPECT_NE(inside, [&] {
        m_view->m_bConsoleShown = FALSE;
        const QImage none = Client();
        m_view->m_bConsoleShown = TRUE;
        return none;
    }());
    // Stored beyond the client area, the console shows at the nearest place inside it;
    // the paint leaves the stored place as it is.
    h.xZoomConsole = 5000;
    h.yZoomConsole = 5000;
    EXPECT_EQ(Client(), inside);
    EXPECT_EQ(h.xZoomConsole, 5000);
    EXPECT_EQ(h.yZoomConsole, 5000);
    m_view->m_bConsoleActive = FALSE;
    EXPECT_EQ(m_view->ClampConsolePosition(-40, 10), (POINT{70, 70}));
    EXPECT_EQ(m_view->ClampConsolePosition(300, 400), (POINT{300, 400}));

    ASSERT_TRUE(m_view->OnCommand(ID_ZOOM_CONSOLE_TOP_LEFT));
    EXPECT_EQ(h.xZoomConsole, 79);
    EXPECT_EQ(h.yZoomConsole, 79);
    EXPECT_TRUE(m_view->m_bConsoleShown);
}

// A console placed beyond the client area (in a larger window, or in a document saved
// from one) is pressed where it is drawn: its signs zoom, its face moves it from there.
TEST_F(ViewFixture, AConsoleDrawnNearerThanItsPlaceIsPressedWhereItIsDrawn)
{
    DocHeader& h = theApp.m_docHeader;
    h.xZoomConsole = 5000;
    h.yZoomConsole = 5000;
    Client();
    const POINT c = m_view->ConsoleCentre();
    ASSERT_LT(c.x, m_view->viewport()->width());
    ASSERT_LT(c.y, m_view->viewport()->height());
    const float zoom = h.fZoom;
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(c.x, c.y + 45)); // the minus
    EXPECT_LT(h.fZoom, zoom);
    EXPECT_EQ(h.nMainSel, -1);

    const QPoint face(c.x + 30, c.y);
    QTest::mousePress(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, face);
    SendMouseMove(m_view->viewport(), face - QPoint(100, 50));
    SendMouseMove(m_view->viewport(), face - QPoint(200, 100));
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, face - QPoint(200, 100));
    EXPECT_EQ(h.xZoomConsole, c.x - 200);
    EXPECT_EQ(h.yZoomConsole, c.y - 100);
}

TEST_F(ViewFixture, ScrollingHidesTheConsoleUntilTheScrollEnds)
{
    ASSERT_TRUE(m_view->m_bConsoleShown);
    m_view->OnVScroll(false);
    EXPECT_FALSE(m_view->m_bConsoleShown);
    EXPECT_TRUE(m_view->m_bConsoleHiddenByScroll);
    m_view->OnVScroll(false); // a further step while hidden changes nothing
    EXPECT_FALSE(m_view->m_bConsoleShown);
    m_view->OnVScroll(true);
    EXPECT_TRUE(m_view->m_bConsoleShown);
    EXPECT_FALSE(m_view->m_bConsoleHiddenByScroll);

    // Hidden, the console leaves the canvas visible under it.
    m_view->OnHScroll(false);
    EXPECT_EQ(PixelAt(Client(), 79, 79), 0xFFFFFFu);
}

// A double click on a scroll bar's arrow is a press, a release, a double click and a
// release: the console shows again after it, as after a single click.
TEST_F(ViewFixture, AScrollBarClickedTwiceShowsTheConsoleAgain)
{
    m_view->SetZoom(3.0f);
    ASSERT_TRUE(m_view->m_bConsoleShown);
    QScrollBar* bar = m_view->verticalScrollBar();
    ASSERT_GT(bar->maximum(), bar->minimum());
    const QPoint arrow(bar->width() / 2, bar->height() - 4);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, arrow);
    EXPECT_TRUE(m_view->m_bConsoleShown);
    // The toolkit's double click ends with the second press; the window's brings its
    // release after it.
    QTest::mouseDClick(bar, Qt::LeftButton, Qt::NoModifier, arrow);
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, arrow);
    EXPECT_TRUE(m_view->m_bConsoleShown);
    EXPECT_FALSE(m_view->m_bConsoleHiddenByScroll);
}

TEST_F(ViewFixture, ActiveConsoleShowsItsRing)
{
    m_view->m_bConsoleActive = TRUE;
    const QImage client = Client();
    // The dot of k = 68 lies just above the start of the ring at angle 0: light yellow.
    int yellow = 0;
    for (int y = 60; y < 100; ++y) {
        for (int x = 140; x < 155; ++x) {
            const COLORREF c = PixelAt(client, x, y);
            if (GetBValue(c) == 0 && GetRValue(c) > 150 && GetRValue(c) == GetGValue(c))
                ++yellow;
        }
    }
    EXPECT_GT(yellow, 10);
}

// The console's "always shown" switch is part of the document: toggled, it shows or hides the
// console at once and marks the document modified.
TEST_F(ViewFixture, AlwaysShownConsoleIsToggledWithItsShownState)
{
    CDocumentBase document;
    m_view->SetDocument(&document);
    const BOOL always = theApp.m_docHeader.bZoomConsoleAlways;
    ASSERT_TRUE(m_view->OnCommand(ID_ZOOM_CONSOLE_ALWAYS));
    EXPECT_EQ(theApp.m_docHeader.bZoomConsoleAlways, !always);
    EXPECT_EQ(m_view->m_bConsoleShown, !always);
    EXPECT_TRUE(document.IsModified());
    ASSERT_TRUE(m_view->OnCommand(ID_ZOOM_CONSOLE_ALWAYS));
    EXPECT_EQ(theApp.m_docHeader.bZoomConsoleAlways, always);
    EXPECT_EQ(m_view->m_bConsoleShown, always);
    m_view->SetDocument(theApp.GetDocument());
}
