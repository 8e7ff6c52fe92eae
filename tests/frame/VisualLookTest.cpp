/*
 * Checks that choosing a visual style changes the running application, the marked action and the
 * stored profile value together, and that a stored style is taken up at the next start. The frame
 * tests call Start first, then drive the frame by its actions or OnCommand and read the outcome
 * back from theApp, the frame and Profile. The last test needs no frame: it asks for the look of
 * each labelled id and compares the bar colours.
 */
#include "FrameTestSupport.h"

#include "app/Resource.h"
#include "app/VisualLook.h"
#include "platform/Profile.h"

#include <QAction>
#include <QApplication>
#include <QStatusBar>
#include <QStyle>

namespace {

int CheckedLook(CMainFrame* frame)
{
    // Stays 0 when no action is checked. Once a second one is found it is -1, which counts as
    // true, so a third cannot turn it back into an id.
    int checked = 0;
    for (int id = ID_VIEW_APPLOOK_FIRST; id <= ID_VIEW_APPLOOK_LAST; ++id) {
        if (frame->CommandAction(id)->isChecked())
            checked = checked ? -1 : id; // -1: more than one
    }
    return checked;
}

} // namespace

TEST_F(FrameTest, VisualStyleIsAppliedMarkedAndStored)
{
    ASSERT_TRUE(Start());
    CMainFrame* frame = theApp.m_pMainWnd;
    EXPECT_EQ(CheckedLook(frame), ID_VIEW_APPLOOK_OFF_2007_BLACK);

    frame->CommandAction(ID_VIEW_APPLOOK_WIN_2000)->trigger();
    EXPECT_EQ(theApp.m_nAppLook, ID_VIEW_APPLOOK_WIN_2000);
    EXPECT_EQ(QApplication::style()->name().toLower(), QStringLiteral("windows"));
    EXPECT_EQ(CheckedLook(frame), ID_VIEW_APPLOOK_WIN_2000);
    EXPECT_EQ(Profile::GetInt("Workspace", "ApplicationLook", 0), ID_VIEW_APPLOOK_WIN_2000);

    frame->OnCommand(ID_VIEW_APPLOOK_OFF_2007_SILVER);
    EXPECT_EQ(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
    EXPECT_EQ(CheckedLook(frame), ID_VIEW_APPLOOK_OFF_2007_SILVER);
    const VisualLook silver = frame->CurrentLook();
    EXPECT_TRUE(frame->statusBar()->styleSheet().contains(silver.chromeBottom.name()));

    // 212 has no entry: the Office 2007 look stays in the colours last chosen, no mark.
    frame->OnCommand(212);
    EXPECT_EQ(theApp.m_nAppLook, 212);
    EXPECT_EQ(CheckedLook(frame), 0);
    EXPECT_EQ(frame->CurrentLook().chromeBottom, silver.chromeBottom);

    frame->OnCommand(ID_VIEW_APPLOOK_WINDOWS_7);
    EXPECT_TRUE(frame->CurrentLook().bWindows7Look);
}

TEST_F(FrameTest, StoredLookIsAppliedAtStartUp)
{
    // Written before Start, since the stored number is read while the application starts.
    Profile::WriteInt("Workspace", "ApplicationLook", 212);
    ASSERT_TRUE(Start());
    EXPECT_EQ(theApp.m_nAppLook, 212);
    EXPECT_EQ(CheckedLook(theApp.m_pMainWnd), 0);

    theApp.ExitInstance();
    Profile::WriteInt("Workspace", "ApplicationLook", ID_VIEW_APPLOOK_VS_2008);
    ASSERT_TRUE(Start());
    EXPECT_EQ(CheckedLook(theApp.m_pMainWnd), ID_VIEW_APPLOOK_VS_2008);
}

TEST(VisualLook, EveryLabelledStyleHasDistinctBarColours)
{
    QSet<QString> seen;
    for (int id = ID_VIEW_APPLOOK_FIRST; id <= ID_VIEW_APPLOOK_LAST; ++id) {
        if (VisualLookLabel(id).isEmpty())
            continue;
        const VisualLook look = VisualLookFor(id);
        EXPECT_TRUE(look.bMenuEntry);
        EXPECT_TRUE(look.chromeTop.isValid() && look.chromeBottom.isValid() && look.chromeText.isValid()) << id;
        // Text on the bars must stay readable.
        EXPECT_GT(std::abs(look.chromeText.lightness() - look.chromeBottom.lightness()), 90) << id;
        // Two styles may share one of the two colours; only the same pair collapses in the set and
        // brings the count below 11.
        seen.insert(look.chromeTop.name() + look.chromeBottom.name());
    }
    EXPECT_EQ(seen.size(), 11);
    for (int id : {211, 212, 213, 214})
        EXPECT_TRUE(VisualLookLabel(id).isEmpty());
    ResetOffice2007Style();
}
