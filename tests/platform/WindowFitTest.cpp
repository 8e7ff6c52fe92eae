// Where a dialog opens on a screen: its size capped at the room and scaled evenly, its
// minimum kept where there is room, centred on its anchor or kept in place, never beyond
// the screen's available area.
#include "platform/WindowFit.h"

#include <gtest/gtest.h>

TEST(WindowFit, SizesAndPlacesWithinTheAvailableArea)
{
    const QMargins none;
    const QRect screen(0, 0, 1024, 768);
    const struct {
        const char* name;
        QSize wanted, minimum;
        QRect available, anchor;
        QMargins frame;
        WindowPlace place;
        QRect expected;
    } cases[] = {
        {"fits: centred on the anchor", {400, 300}, {0, 0}, screen, {100, 100, 600, 400}, none, WindowPlace::Centre,
         {199, 149, 400, 300}},
        {"too large: scaled evenly", {1068, 778}, {0, 0}, screen, screen, none, WindowPlace::Centre, {0, 11, 1024, 745}},
        {"the frame is allowed for", {1068, 778}, {0, 0}, screen, screen, {4, 30, 4, 4}, WindowPlace::Centre,
         {8, 30, 1007, 734}},
        {"the minimum stays where there is room", {2000, 400}, {600, 380}, screen, screen, none, WindowPlace::Centre,
         {0, 193, 1024, 380}},
        {"a minimum beyond the room is cut", {900, 900}, {900, 900}, {0, 0, 800, 600}, screen, none,
         WindowPlace::Centre, {0, 0, 800, 600}},
        {"kept in place", {300, 200}, {0, 0}, screen, {50, 60, 10, 10}, none, WindowPlace::Keep, {50, 60, 300, 200}},
        {"kept, but moved back inside", {300, 200}, {0, 0}, screen, {900, 700, 10, 10}, none, WindowPlace::Keep,
         {724, 568, 300, 200}},
        {"a second screen's area", {400, 300}, {0, 0}, {1024, 0, 800, 600}, {0, 0, 100, 100}, none,
         WindowPlace::Centre, {1024, 0, 400, 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect rc = FitWindowRect(c.wanted, c.minimum, c.available, c.anchor, c.frame, c.place);
        EXPECT_EQ(rc, c.expected);
        EXPECT_TRUE(c.available.contains(rc.marginsAdded(c.frame)));
    }
}
