/*
 * Checks that the frame's geometry and the side and width of the properties pane survive a restart
 * through the profile. Closing the frame writes them, and the following Start with a shown frame
 * brings them back. Each restart therefore runs in the order close, ExitInstance, Start,
 * ShownFrame.
 */
#include "FrameTestSupport.h"

#include "app/CommandIds.h"
#include "app/Resource.h"
#include "platform/Profile.h"

#include <QApplication>
#include <QDockWidget>

namespace {

// Shows the frame and lets its layout settle.
CMainFrame* ShownFrame()
{
    CMainFrame* frame = theApp.m_pMainWnd;
    frame->show();
    QApplication::processEvents();
    return frame;
}

} // namespace

TEST_F(FrameTest, FramePlaceAndPropertyPaneComeBackOnTheNextStart)
{
    ASSERT_TRUE(Start());
    CMainFrame* frame = ShownFrame();
    const QRect placed(60, 70, 1000, 700);
    frame->setGeometry(placed);
    frame->CommandAction(ID_PROPERTIES_LEFT)->trigger();
    frame->resizeDocks({frame->GetPropertiesPane()}, {330}, Qt::Horizontal);
    QApplication::processEvents();
    // The layout may settle a pixel or two off the requested 330, so the width really reached is
    // what the profile must hold.
    const int nPaneWidth = frame->GetPropertiesPane()->width();
    ASSERT_NEAR(nPaneWidth, 330, 2); // not the first-start width of 240
    EXPECT_FALSE(Profile::Contains("Window", "FrameGeometry")); // not before the window goes

    ASSERT_TRUE(frame->close());
    Profile::Reset(); // read back from the file
    EXPECT_EQ(Profile::GetString("Window", "PropertiesSide"), QStringLiteral("left"));
    EXPECT_EQ(Profile::GetInt("Window", "PropertiesWidth", -1), nPaneWidth);

    theApp.ExitInstance();
    ASSERT_TRUE(Start());
    // Fetched again because the earlier pointer belongs to the run that ExitInstance ended.
    frame = ShownFrame();
    EXPECT_EQ(frame->geometry(), placed);
    EXPECT_EQ(frame->dockWidgetArea(frame->GetPropertiesPane()), Qt::LeftDockWidgetArea);
    EXPECT_NEAR(frame->GetPropertiesPane()->width(), nPaneWidth, 2);
}

TEST_F(FrameTest, WithoutASavedPlaceThePaneStandsOnTheRight)
{
    // A profile from earlier versions has no "Window" section.
    ASSERT_TRUE(Start());
    CMainFrame* frame = ShownFrame();
    EXPECT_EQ(frame->dockWidgetArea(frame->GetPropertiesPane()), Qt::RightDockWidgetArea);
}

TEST_F(FrameTest, ADamagedPaneWidthLeavesTheCanvasItsRoom)
{
    ASSERT_TRUE(Start());
    CMainFrame* frame = ShownFrame();
    frame->setGeometry(QRect(60, 70, 1000, 700));
    ASSERT_TRUE(frame->close());
    // Far too large, negative, and merely too wide: 600 of a 1000 pixel frame would leave the
    // canvas no more than 400.
    for (const char* stored : {"2147483647", "-5", "600"}) {
        SCOPED_TRACE(stored);
        theApp.ExitInstance();
        // Closing stores the pane's width, so the damaged value goes in only after the close, or
        // it would be overwritten.
        Profile::WriteString("Window", "PropertiesWidth", stored);
        ASSERT_TRUE(Start());
        frame = ShownFrame();
        EXPECT_EQ(frame->width(), 1000);
        EXPECT_LE(frame->GetPropertiesPane()->width(), 500);
        EXPECT_GE(frame->centralWidget()->width(), 400);
        ASSERT_TRUE(frame->close());
    }
}
