// The wait cursor's short pauses: one override cursor for as long as the pauses last, one
// after another adding up, the event loop running meanwhile.
#include "platform/WaitCursor.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

bool WaitCursorShown()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

TEST(WaitCursorPause, PausesInARowAddUpUnderOneCursor)
{
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    QElapsedTimer clock;
    clock.start();
    ShowWaitCursorFor(300);
    ShowWaitCursorFor(100);
    EXPECT_TRUE(WaitCursorShown());
    EXPECT_TRUE(WaitCursorPauseActive());
    EXPECT_EQ(WaitCursorPauseMs(), 400);
    // Timers and posted events run during the pause.
    bool bRan = false;
    QTimer::singleShot(10, [&] { bRan = true; });
    QTRY_VERIFY_WITH_TIMEOUT(bRan, 5000);
    EXPECT_TRUE(WaitCursorShown());
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::overrideCursor() == nullptr, 5000);
    EXPECT_GE(clock.elapsed(), 400);
    EXPECT_FALSE(WaitCursorPauseActive());
    EXPECT_EQ(WaitCursorPauseMs(), 0);
}

TEST(WaitCursorPause, APauseInsideAWorkingWaitCursorLeavesThatOne)
{
    {
        WaitCursor busy;
        ShowWaitCursorFor(50);
    }
    EXPECT_TRUE(WaitCursorShown());
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::overrideCursor() == nullptr, 5000);
}

} // namespace
