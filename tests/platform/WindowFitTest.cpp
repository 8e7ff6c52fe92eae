// Where a dialog opens on a screen: each side of its size capped at the room on its own, its
// minimum kept where there is room, centred on its anchor or kept in place, never beyond
// the screen's available area.
#include "platform/WindowFit.h"

#include <QCoreApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A window that fits itself into an area when it is shown, as the editor's dialogs do.
class SelfFittingWindow : public QWidget {
public:
    QRect m_area;

protected:
    void showEvent(QShowEvent* event) override
    {
        FitWindowToArea(this, m_area, WindowPlace::Centre);
        QWidget::showEvent(event);
    }
};

} // namespace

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
        WindowShrink shrink = WindowShrink::EachSide;
    } cases[] = {
        {"fits: centred on the anchor", {400, 300}, {0, 0}, screen, {100, 100, 600, 400}, none, WindowPlace::Centre,
         {199, 149, 400, 300}},
        {"too large both ways: cut to the room", {1068, 778}, {0, 0}, screen, screen, none, WindowPlace::Centre,
         {0, 0, 1024, 768}},
        {"too wide only: the height is kept", {1400, 700}, {0, 0}, screen, screen, none, WindowPlace::Centre,
         {0, 33, 1024, 700}},
        {"too low only: the width is kept", {600, 900}, {0, 0}, screen, screen, none, WindowPlace::Centre,
         {211, 0, 600, 768}},
        {"the frame is allowed for", {1068, 778}, {0, 0}, screen, screen, {4, 30, 4, 4}, WindowPlace::Centre,
         {4, 30, 1016, 734}},
        {"the minimum stays where there is room", {2000, 300}, {600, 380}, screen, screen, none, WindowPlace::Centre,
         {0, 193, 1024, 380}},
        {"a minimum beyond the room is cut", {900, 900}, {900, 900}, {0, 0, 800, 600}, screen, none,
         WindowPlace::Centre, {0, 0, 800, 600}},
        {"kept in place", {300, 200}, {0, 0}, screen, {50, 60, 10, 10}, none, WindowPlace::Keep, {50, 60, 300, 200}},
        {"kept, but moved back inside", {300, 200}, {0, 0}, screen, {900, 700, 10, 10}, none, WindowPlace::Keep,
         {724, 568, 300, 200}},
        {"a second screen's area", {400, 300}, {0, 0}, {1024, 0, 800, 600}, {0, 0, 100, 100}, none,
         WindowPlace::Centre, {1024, 0, 400, 300}},
        // A window whose whole layout shrinks by one factor keeps its proportions, but its
        // minimum as far as the room allows.
        {"evenly: too large", {1068, 778}, {0, 0}, screen, screen, none, WindowPlace::Centre, {0, 11, 1024, 745},
         WindowShrink::Evenly},
        {"evenly: the frame is allowed for", {1068, 778}, {0, 0}, screen, screen, {4, 30, 4, 4},
         WindowPlace::Centre, {8, 30, 1007, 734}, WindowShrink::Evenly},
        {"evenly: the minimum stays where there is room", {2000, 400}, {600, 380}, screen, screen, none,
         WindowPlace::Centre, {0, 193, 1024, 380}, WindowShrink::Evenly},
        {"evenly: a window that fits is as it is", {400, 300}, {0, 0}, screen, screen, none, WindowPlace::Centre,
         {311, 233, 400, 300}, WindowShrink::Evenly},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect rc = FitWindowRect(c.wanted, c.minimum, c.available, c.anchor, c.frame, c.place, c.shrink);
        EXPECT_EQ(rc, c.expected);
        EXPECT_TRUE(c.available.contains(rc.marginsAdded(c.frame)));
    }
}

// A window fitted into a smaller area shrinks as it asked: evenly, or each side alone.
TEST(WindowFit, AWindowShrinksAsItAsked)
{
    // Fitting the window itself follows what it asked for.
    QWidget window;
    ShrinkEvenlyWhenFitted(&window);
    window.resize(1068, 778);
    FitWindowToArea(&window, QRect(0, 0, 800, 600), WindowPlace::Centre);
    EXPECT_NEAR(static_cast<double>(window.width()) / window.height(), 1068.0 / 778.0, 0.01);
    EXPECT_LE(window.height(), 600 - DEFAULT_WINDOW_FRAME.top() - DEFAULT_WINDOW_FRAME.bottom());
    QWidget plain;
    plain.resize(1068, 500);
    FitWindowToArea(&plain, QRect(0, 0, 800, 600), WindowPlace::Centre);
    EXPECT_EQ(plain.size(), QSize(800 - DEFAULT_WINDOW_FRAME.left() - DEFAULT_WINDOW_FRAME.right(), 500));
}

// While it is being shown the window manager has not framed the window yet: the usual
// frame is allowed for, so that the frame does not push the window's foot off the screen.
TEST(WindowFit, AWindowBeingShownAllowsForTheUsualFrame)
{
    SelfFittingWindow window;
    window.m_area = QRect(0, 0, 800, 600);
    window.resize(1000, 900);
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.height(), 600 - DEFAULT_WINDOW_FRAME.top() - DEFAULT_WINDOW_FRAME.bottom());
    EXPECT_EQ(window.y(), 0);
}
