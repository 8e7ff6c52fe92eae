// The editor's tooltip: when it comes, how long it stays, how the next one follows, how
// wide it may grow and what it looks like; and a dialog's controls showing their texts
// through it in place of the toolkit's tooltip.
#include "platform/BalloonTip.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QStyleHints>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Timestamps of the tip's showing and hiding, taken as the events happen.
class ShowLog : public QObject {
public:
    explicit ShowLog(QWidget* pTip) { pTip->installEventFilter(this); m_clock.start(); }
    qint64 shownAt = -1;
    qint64 hiddenAt = -1;
    qint64 Now() const { return m_clock.elapsed(); }

protected:
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Show)
            shownAt = m_clock.elapsed();
        else if (pEvent->type() == QEvent::Hide && shownAt >= 0)
            hiddenAt = m_clock.elapsed();
        return false;
    }

private:
    QElapsedTimer m_clock;
};

class BalloonTipTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_owner = std::make_unique<QWidget>();
        m_owner->resize(300, 200);
        m_owner->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_owner.get()));
    }
    // The library's name tip.
    static TipStyle Library() { return TipStyle{100, 1000, 1000, QMargins(2, 1, 2, 1), 0xF9F3FD, 0x663300}; }
    std::unique_ptr<QWidget> m_owner;
};

TEST_F(BalloonTipTest, ShowsAfterTheInitialDelayAndHidesAfterTheAutomaticHiding)
{
    CBalloonTip tip(m_owner.get(), Library());
    ShowLog log(&tip);
    const qint64 start = log.Now();
    tip.Activate(1, QStringLiteral("星形"), m_owner->mapToGlobal(QPoint(10, 10)));
    // The delays are bounded both ways by the timers that run them: no longer than the style's
    // either (the clock below bounds them only from below).
    EXPECT_EQ(tip.ShowDelayMs(), 100);
    EXPECT_EQ(tip.AutoHideMs(), -1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(tip.isVisible());
    EXPECT_EQ(tip.ActiveText(), QStringLiteral("星形"));
    QTRY_VERIFY_WITH_TIMEOUT(tip.isVisible(), 5000);
    EXPECT_GE(log.shownAt - start, 100);
    EXPECT_EQ(tip.Text(), QStringLiteral("星形"));
    EXPECT_EQ(tip.ShowDelayMs(), -1);
    EXPECT_EQ(tip.AutoHideMs(), 1000);
    QTRY_VERIFY_WITH_TIMEOUT(!tip.isVisible(), 5000);
    EXPECT_GE(log.hiddenAt - log.shownAt, 1000);
    EXPECT_EQ(tip.AutoHideMs(), -1);
    // Hidden by itself, it does not come back while the pointer stays on the same tool.
    tip.Activate(1, QStringLiteral("星形"), m_owner->mapToGlobal(QPoint(12, 10)));
    QTest::qWait(300);
    EXPECT_FALSE(tip.isVisible());
}

TEST_F(BalloonTipTest, TheNextToolsTipFollowsAfterTheReshowDelay)
{
    struct Case {
        int nInitialMs, nReshowMs;
    };
    // The library's and the canvas's delays.
    for (const Case c : {Case{100, 1000}, Case{100, 2000}}) {
        TipStyle style = Library();
        style.nInitialMs = c.nInitialMs;
        style.nReshowMs = c.nReshowMs;
        style.nAutoPopMs = 10000;
        CBalloonTip tip(m_owner.get(), style);
        tip.Activate(1, QStringLiteral("A"), m_owner->mapToGlobal(QPoint(10, 10)));
        QTRY_VERIFY_WITH_TIMEOUT(tip.isVisible(), 5000);
        ShowLog log(&tip);
        const qint64 moved = log.Now();
        tip.Activate(2, QStringLiteral("B"), m_owner->mapToGlobal(QPoint(60, 10)));
        EXPECT_FALSE(tip.isVisible()); // the first tip goes at once
        EXPECT_EQ(tip.ShowDelayMs(), c.nReshowMs);
        EXPECT_EQ(tip.AutoHideMs(), -1);
        QTRY_VERIFY_WITH_TIMEOUT(tip.isVisible(), 5000);
        EXPECT_GE(log.shownAt - moved, c.nReshowMs);
        EXPECT_EQ(tip.Text(), QStringLiteral("B"));
        EXPECT_EQ(tip.AutoHideMs(), 10000);
        // Leaving every tool and coming back waits the initial delay again.
        tip.Deactivate();
        EXPECT_FALSE(tip.isVisible());
        EXPECT_EQ(tip.ActiveText(), QString());
        const qint64 back = log.Now();
        tip.Activate(1, QStringLiteral("A"), m_owner->mapToGlobal(QPoint(10, 10)));
        EXPECT_EQ(tip.ShowDelayMs(), c.nInitialMs);
        QTRY_VERIFY_WITH_TIMEOUT(tip.isVisible(), 5000);
        EXPECT_GE(log.shownAt - back, c.nInitialMs);
        EXPECT_LT(log.shownAt - back, c.nReshowMs);
    }
}

// A tooltip control's delays when nothing sets them, from the desktop's double-click time.
TEST_F(BalloonTipTest, TheDefaultDelaysFollowTheDoubleClickTime)
{
    const int doubleClick = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    ASSERT_GT(doubleClick, 0);
    const TipStyle style = DefaultTipStyle();
    EXPECT_EQ(style.nInitialMs, doubleClick);
    EXPECT_EQ(style.nAutoPopMs, 10 * doubleClick);
    EXPECT_EQ(style.nReshowMs, doubleClick / 5);
    EXPECT_EQ(style.nMaxWidth, 512);
}

TEST_F(BalloonTipTest, AnEmptyTextOrAHiddenOwnerShowsNothing)
{
    CBalloonTip tip(m_owner.get(), Library());
    tip.Activate(1, QStringLiteral("A"), QPoint(10, 10));
    tip.Activate(1, QString(), QPoint(10, 10));
    EXPECT_EQ(tip.ActiveText(), QString());
    QTest::qWait(200);
    EXPECT_FALSE(tip.isVisible());

    tip.Activate(2, QStringLiteral("B"), QPoint(10, 10));
    QTRY_VERIFY_WITH_TIMEOUT(tip.isVisible(), 5000);
    m_owner->hide(); // a dialog closing takes its tip with it
    EXPECT_FALSE(tip.isVisible());
    EXPECT_EQ(tip.ActiveText(), QString());
}

TEST_F(BalloonTipTest, ALongTextWrapsWithinTheGreatestWidth)
{
    const QString words = QStringLiteral("チェックがあるときは ") .repeated(12);
    const QString unbroken = QStringLiteral("W").repeated(300);
    for (const QString& text : {words, unbroken, QStringLiteral("【アンドゥ】\n元に戻す\n(Ctrl+Z)")}) {
        CBalloonTip tip(m_owner.get(), Library());
        tip.Activate(1, text, m_owner->mapToGlobal(QPoint(5, 5)));
        QTRY_VERIFY_WITH_TIMEOUT(tip.isVisible(), 5000);
        EXPECT_LE(tip.width(), 512) << text.toStdString();
        EXPECT_GT(tip.height(), 2 * tip.fontMetrics().height()) << text.toStdString();
    }
    // A short text keeps its own width.
    CBalloonTip tip(m_owner.get(), Library());
    tip.Activate(1, QStringLiteral("星形"), m_owner->mapToGlobal(QPoint(5, 5)));
    QTRY_VERIFY_WITH_TIMEOUT(tip.isVisible(), 5000);
    EXPECT_LT(tip.width(), 200);
    EXPECT_LT(tip.height(), 2 * tip.fontMetrics().height());
}

TEST_F(BalloonTipTest, PaintsItsColoursWithinItsMargins)
{
    CBalloonTip tip(m_owner.get(), Library());
    tip.Activate(1, QStringLiteral("星形"), m_owner->mapToGlobal(QPoint(5, 5)));
    QTRY_VERIFY_WITH_TIMEOUT(tip.isVisible(), 5000);
    const QImage image = tip.grab().toImage();
    EXPECT_EQ(QColor(image.pixel(0, 0)), QColor(0x00, 0x33, 0x66));                // the frame
    EXPECT_EQ(QColor(image.pixel(2, image.height() / 2)), QColor(0xFD, 0xF3, 0xF9)); // the left margin
    bool bInk = false;
    for (int y = 0; y < image.height() && !bInk; ++y)
        for (int x = 3; x < image.width() - 3 && !bInk; ++x)
            bInk = QColor(image.pixel(x, y)) == QColor(0x00, 0x33, 0x66);
    EXPECT_TRUE(bInk);
}

TEST_F(BalloonTipTest, ADialogsControlsShowTheirTextsThroughIt)
{
    auto* layout = new QVBoxLayout(m_owner.get());
    auto* box = new QCheckBox(QStringLiteral("起動時に開く"));
    box->setToolTip(QStringLiteral("チェックがあるときは\n最後に編集していたドキュメントを"));
    layout->addWidget(box);
    auto* plain = new QCheckBox(QStringLiteral("なし"));
    layout->addWidget(plain);
    CBalloonTip* tip = AttachDialogTips(m_owner.get());
    QCoreApplication::processEvents();

    EXPECT_EQ(tip->Style().nInitialMs, DefaultTipStyle().nInitialMs);
    // The toolkit's own tooltip event is taken, so only this tip shows.
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
    EXPECT_TRUE(QCoreApplication::sendEvent(box, &help));

    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), box->mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(box, &enter);
    EXPECT_EQ(tip->ActiveText(), box->toolTip());
    EXPECT_EQ(tip->ShowDelayMs(), DefaultTipStyle().nInitialMs);
    QTRY_VERIFY_WITH_TIMEOUT(tip->isVisible(), 5000);
    EXPECT_EQ(tip->AutoHideMs(), DefaultTipStyle().nAutoPopMs);
    EXPECT_EQ(tip->Text(), box->toolTip());

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(box, &leave);
    EXPECT_FALSE(tip->isVisible());
    QEnterEvent enterPlain(QPointF(2, 2), QPointF(2, 2), plain->mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(plain, &enterPlain);
    EXPECT_EQ(tip->ActiveText(), QString());
}

} // namespace
