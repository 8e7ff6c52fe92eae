// What the status bar and the property pane repaint and lay out again after an action:
// a pane of the bar whose text changes within its width repaints alone; the panes a
// message hid come back where a layout of the bar puts them; a page of the shape shown
// asks the window for no layout.
#include "PaneFrameFixture.h"

#include "app/FrameCommands.h"
#include "app/StatusBarLayout.h"
#include "graphics/ZoomPercent.h"

#include <QLabel>
#include <QLayout>
#include <QScrollBar>
#include <QStatusBar>
#include <QWheelEvent>

#include <functional>
#include <utility>
#include <vector>

namespace {

// Counts the events of one type a widget receives.
class EventCount : public QObject {
public:
    EventCount(QObject* pWatched, QEvent::Type type) : m_pWatched(pWatched), m_type(type)
    {
        m_pWatched->installEventFilter(this);
    }
    ~EventCount() override { m_pWatched->removeEventFilter(this); }
    int m_nCount = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_pWatched && event->type() == m_type)
            ++m_nCount;
        return false;
    }

private:
    QObject* m_pWatched;
    QEvent::Type m_type;
};

// What a widget showed each time it was painted, as `shown` reads it then.
class PaintedStates : public QObject {
public:
    PaintedStates(QWidget* pWatched, std::function<QString()> shown) : m_pWatched(pWatched), m_fnShown(std::move(shown))
    {
        m_pWatched->installEventFilter(this);
    }
    ~PaintedStates() override { m_pWatched->removeEventFilter(this); }
    std::vector<QString> m_states;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_pWatched && event->type() == QEvent::Paint)
            m_states.push_back(m_fnShown());
        return false;
    }

private:
    QWidget* m_pWatched;
    std::function<QString()> m_fnShown;
};

class StatusBarRepaint : public PaneFrameTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PaneFrameTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(Reopen());
        // The editor makes its pages ready while the user looks at the opened document.
        for (int i = 0; i < 50; ++i)
            QCoreApplication::processEvents();
    }
    static QStatusBar* Bar() { return theApp.m_wndStatusBar; }
    static std::vector<QLabel*> Panes()
    {
        return {theApp.m_pPaneObject, theApp.m_pPanePos,   theApp.m_pPaneSize,
                theApp.m_pPaneCursor, theApp.m_pPaneCount, theApp.m_pPaneZoom};
    }
    static std::vector<QRect> Places()
    {
        std::vector<QRect> places;
        for (const QLabel* pane : Panes())
            places.push_back(pane->geometry());
        return places;
    }
    // The places a layout of the bar worked out afresh gives the panes.
    static std::vector<QRect> PlacesLaidOutAfresh()
    {
        Bar()->layout()->invalidate();
        Bar()->layout()->activate();
        return Places();
    }
    static void ShowInformation(const QString& text)
    {
        theApp.m_pMainWnd->GetCommands()->ShowInformation(text);
        Settle();
    }
};

TEST_F(StatusBarRepaint, APaneWhoseTextChangesWithinItsWidthRepaintsAlone)
{
    theApp.m_pPanePos->setText(QStringLiteral("10, 20"));
    Settle();
    const std::vector<QRect> before = Places();
    EventCount zoom(theApp.m_pPaneZoom, QEvent::Paint);
    EventCount count(theApp.m_pPaneCount, QEvent::Paint);
    EventCount pos(theApp.m_pPanePos, QEvent::Paint);
    theApp.m_pPanePos->setText(QStringLiteral("30, 40"));
    Settle();
    EXPECT_GE(pos.m_nCount, 1);
    EXPECT_EQ(zoom.m_nCount, 0);
    EXPECT_EQ(count.m_nCount, 0);
    EXPECT_EQ(Places(), before);
    EXPECT_EQ(Places(), PlacesLaidOutAfresh());
}

// A Ctrl+wheel notch over the canvas: before the event loop runs again the zoom pane has
// been painted with the new zoom and each scroll bar at its new range, as the canvas is.
TEST_F(StatusBarRepaint, ACtrlWheelNotchPaintsTheZoomPaneAndScrollBarsWithTheCanvas)
{
    CCorvinView* view = View();
    const auto range = [](const QScrollBar* bar) {
        return QStringLiteral("%1 %2 %3").arg(bar->maximum()).arg(bar->pageStep()).arg(bar->value());
    };
    // Zoomed in far enough that both scroll bars show.
    view->SetZoom(1.5f);
    Settle();
    QScrollBar* bars[] = {view->horizontalScrollBar(), view->verticalScrollBar()};
    for (const QScrollBar* bar : bars)
        ASSERT_TRUE(bar->isVisible() && bar->maximum() > 0);
    for (const int delta : {120, -120}) {
        const float before = theApp.m_docHeader.fZoom;
        PaintedStates pane(theApp.m_pPaneZoom, [] { return theApp.m_pPaneZoom->text(); });
        PaintedStates across(bars[0], [&] { return range(bars[0]); });
        PaintedStates down(bars[1], [&] { return range(bars[1]); });
        PaintedStates canvas(view->viewport(), [] { return QString::number(theApp.m_docHeader.fZoom); });
        const QPoint at(300, 200);
        QWheelEvent wheel(at, view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view->viewport(), &wheel);
        ASSERT_NE(theApp.m_docHeader.fZoom, before) << delta;
        const QString percent = QStringLiteral("%1%").arg(ZoomPercent(theApp.m_docHeader.fZoom));
        EXPECT_EQ(theApp.m_pPaneZoom->text(), percent) << delta;
        EXPECT_EQ(pane.m_states, std::vector<QString>{percent}) << delta;
        EXPECT_EQ(across.m_states, std::vector<QString>{range(bars[0])}) << delta;
        EXPECT_EQ(down.m_states, std::vector<QString>{range(bars[1])}) << delta;
        EXPECT_EQ(canvas.m_states, std::vector<QString>{QString::number(theApp.m_docHeader.fZoom)}) << delta;
        // Paints after the notch, if any, show the same.
        Settle();
        for (const QString& state : pane.m_states)
            EXPECT_EQ(state, percent) << delta;
        for (const QString& state : across.m_states)
            EXPECT_EQ(state, range(bars[0])) << delta;
        for (const QString& state : down.m_states)
            EXPECT_EQ(state, range(bars[1])) << delta;
    }
}

TEST_F(StatusBarRepaint, APaneWhoseTextOutgrowsItsWidthMovesTheOthers)
{
    const std::vector<QRect> before = Places();
    theApp.m_pPanePos->setText(QStringLiteral("1234567890, 1234567890, 1234567890"));
    Settle();
    const std::vector<QRect> after = Places();
    EXPECT_GT(after[1].width(), before[1].width());
    EXPECT_GT(after[2].left(), before[2].left());
    EXPECT_EQ(after, PlacesLaidOutAfresh());
}

TEST_F(StatusBarRepaint, ThePanesAMessageHidComeBackWhereALayoutPutsThem)
{
    struct Case {
        const char* name;
        QString strWhileShown; // the position pane's text set while the message shows
    };
    const Case cases[] = {
        {"same texts", QString()},
        {"a text of the same width", QStringLiteral("5, 6")},
        {"a text wider than the pane", QStringLiteral("1234567890, 1234567890, 1234567890")},
    };
    for (const Case& c : cases) {
        theApp.m_pPanePos->setText(QStringLiteral("1, 2"));
        Settle();
        const std::vector<QRect> before = Places();
        ShowInformation(QStringLiteral("案内"));
        EXPECT_FALSE(theApp.m_pPaneObject->isVisible()) << c.name;
        EXPECT_TRUE(theApp.m_pPaneZoom->isVisible()) << c.name;
        if (!c.strWhileShown.isNull())
            theApp.m_pPanePos->setText(c.strWhileShown);
        ShowInformation(QString());
        EXPECT_TRUE(Bar()->currentMessage().isEmpty()) << c.name;
        for (const QLabel* pane : Panes())
            EXPECT_TRUE(pane->isVisible()) << c.name << ' ' << pane->objectName().toStdString();
        const std::vector<QRect> places = Places();
        EXPECT_EQ(places, PlacesLaidOutAfresh()) << c.name;
        if (c.strWhileShown.isNull()) {
            EXPECT_EQ(places, before) << c.name;
        }
    }
}

TEST_F(StatusBarRepaint, APaneHiddenOnPurposeStaysHiddenAfterAMessage)
{
    theApp.m_pPaneCursor->hide();
    Settle();
    ShowInformation(QStringLiteral("案内"));
    ShowInformation(QString());
    EXPECT_FALSE(theApp.m_pPaneCursor->isVisible());
    EXPECT_TRUE(theApp.m_pPaneObject->isVisible());
    EXPECT_EQ(Places(), PlacesLaidOutAfresh());
    // Cleared when nothing shows, the bar stays as it is.
    const std::vector<QRect> before = Places();
    ClearStatusMessage(Bar());
    EXPECT_EQ(Places(), before);
}

TEST_F(StatusBarRepaint, APageOfTheShapeShownAsksTheDockForNoLayout)
{
    Click(ClientOf(NODE_AT));
    ASSERT_EQ(theApp.m_docHeader.nMainSel, 0);
    EventCount layouts(m_pane, QEvent::LayoutRequest);
    Click(ClientOf(OTHER_NODE_AT));
    ASSERT_EQ(theApp.m_docHeader.nMainSel, 1);
    EXPECT_EQ(layouts.m_nCount, 0);
    ExpectAsStored("the other node");
}

} // namespace
