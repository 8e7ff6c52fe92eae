// The work done ahead of the user: nothing before its window is shown and painted, then a
// slice a turn of the event loop, in order, and none while the user's events keep coming.
#include "app/WorkAhead.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Runs the event loop until the work is through or a bound of turns is reached.
void RunUntilDone(const CWorkAhead& work)
{
    for (int turn = 0; turn < 1000 && work.IsWorking(); ++turn)
        QTest::qWait(5);
}

// Two steps of three and two slices, each slice noted as it runs.
std::vector<CWorkAhead::Step> NotingSteps(std::vector<int>& ran)
{
    std::vector<CWorkAhead::Step> steps;
    steps.emplace_back([&ran, left = 3]() mutable {
        ran.push_back(1);
        return --left > 0;
    });
    steps.emplace_back([&ran, left = 2]() mutable {
        ran.push_back(2);
        return --left > 0;
    });
    return steps;
}

TEST(WorkAheadTest, WaitsForTheWindowToBePaintedThenRunsEverySliceInOrder)
{
    QWidget window;
    window.resize(200, 100);
    CWorkAhead work(&window);
    std::vector<int> ran;
    work.Start(NotingSteps(ran));
    for (int k = 0; k < 5; ++k)
        QTest::qWait(5);
    EXPECT_TRUE(ran.empty()) << "a slice ran before the window was shown";
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    RunUntilDone(work);
    EXPECT_FALSE(work.IsWorking());
    EXPECT_EQ(ran, (std::vector<int>{1, 1, 1, 2, 2}));
}

TEST(WorkAheadTest, NoSliceRunsWhileTheUserActs)
{
    QWidget window;
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    CWorkAhead work(&window);
    std::vector<int> ran;
    work.Start(NotingSteps(ran));
    QTest::keyClick(&window, Qt::Key_A);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(ran.empty()) << "a slice ran right after a key";
    RunUntilDone(work);
    EXPECT_EQ(ran.size(), 5U) << "the work goes on once the user stops";
}

// Notes each key the window is handed in the list the slices note into, as a 0.
class KeyNoter : public QObject {
public:
    explicit KeyNoter(std::vector<int>& ran) : m_ran(ran) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            m_ran.push_back(0);
        return QObject::eventFilter(watched, event);
    }

private:
    std::vector<int>& m_ran;
};

// A key that comes while a slice runs waits in the queue: it is handled before the slice
// after it, never behind the rest of the work.
TEST(WorkAheadTest, AKeyArrivingDuringASliceIsHandledBeforeTheNextSlice)
{
    QWidget window;
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    std::vector<int> ran;
    KeyNoter noter(ran);
    window.installEventFilter(&noter);
    CWorkAhead work(&window);
    std::vector<CWorkAhead::Step> steps;
    steps.emplace_back([&ran, &window, left = 3]() mutable {
        ran.push_back(1);
        if (left == 3)
            QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier));
        return --left > 0;
    });
    work.Start(std::move(steps));
    RunUntilDone(work);
    window.removeEventFilter(&noter);
    EXPECT_EQ(ran, (std::vector<int>{1, 0, 1, 1}));
}

} // namespace
