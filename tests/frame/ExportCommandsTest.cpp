// The frame's image export and print commands reach their dialogs.
#include "FrameTestSupport.h"

#include "app/CommandIds.h"
#include "app/Resource.h"

#include <QAction>

TEST_F(FrameTest, PrintKeyAndImageCommandOpenTheirDialogs)
{
    ASSERT_TRUE(Start());
    PutPlainNodes(2);
    theApp.m_pObjectWork[0].nTextLines = 2;
    CMainFrame* frame = theApp.m_pMainWnd;

    frame->CommandAction(ID_FILE_PRINT)->trigger();
    EXPECT_EQ(m_nPrintDialogs, 1);
    // The preview lays texts out at its own scale: the view lays them out anew.
    EXPECT_EQ(theApp.m_pObjectWork[0].nTextLines, 0);

    frame->OnCommand(ID_FILE_IMAGE);
    EXPECT_EQ(m_nExportDialogs, 1);
    EXPECT_EQ(m_messages.Count(), 0);
}
