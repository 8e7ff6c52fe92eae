// What the status bar and the property pane repaint and lay out again after an action:
// a pane of the bar whose text changes within its width repaints alone; the panes a
// message hid come back where a layout of the bar puts them; a page of the shape shown
// asks the window for no layout.
#include "PaneFrameFixture.h"

#include "app/FrameCommands.h"
#include "app/StatusBarLayout.h"

#include <QLabel>
#include <QLayout>
#include <QStatusBar>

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
