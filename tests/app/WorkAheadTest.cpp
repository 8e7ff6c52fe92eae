// The work done ahead of the user: nothing before its window is shown and painted, then a
// slice a turn of the event loop, in order, and none while the user's events keep coming.
#include "app/WorkAhead.h"

#include <QApplication>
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

} // namespace
