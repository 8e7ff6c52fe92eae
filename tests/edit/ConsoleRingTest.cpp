// The zoom step of a move along the console's ring.
#include "edit/ConsoleRing.h"

#include <gtest/gtest.h>

namespace {

TEST(ConsoleRing, StepIsTheSweptAngleInHundredths)
{
    struct Case {
        const char* name;
        POINT prev;
        POINT now;
        int n;
    };
    const Case cases[] = {
        {"quarter turn clockwise on the screen", {100, 0}, {0, 100}, 157},
        {"quarter turn back", {0, 100}, {100, 0}, -157},
        {"no move", {100, 0}, {100, 0}, 0},
        {"over the left side downwards", {-100, -1}, {-100, 1}, -1},
        {"over the left side upwards", {-100, 1}, {-100, -1}, 1},
        {"half turn less a little", {100, 0}, {-100, 1}, 313},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConsoleRingStep(POINT{0, 0}, c.prev, c.now), c.n) << c.name;
    // The same quarter turn about another centre gives the same step.
    EXPECT_EQ(ConsoleRingStep(POINT{300, 300}, POINT{400, 300}, POINT{300, 400}), 157);
}

} // namespace
