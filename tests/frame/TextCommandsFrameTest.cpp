// The ribbon's text buttons (left-top, text only, centring) reach the view's text
// commands through the main frame, and through the frame's own rows as well.
#include "FrameTestSupport.h"

#include "app/CommandIds.h"
#include "app/FrameCommands.h"
#include "app/MainFrame.h"
#include "view/CorvinView.h"

#include <cstring>

namespace {

// Runs the three text commands on two selected nodes whose text has its own rectangle, and checks
// the records and the undo count afterwards. SetUp gives both nodes values that the commands must
// change, so a command that does nothing fails. One test enters through the main window, the other
// calls its command object directly.
class TextCommandsFrameTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        ASSERT_TRUE(Start());
        PutPlainNodes(2);
        for (int i = 0; i < 2; ++i) {
            ObjectRecord& o = theApp.m_pObjects[i];
            std::strcpy(o.szText, "text");
            o.nAlignH = 2;
            o.nAlignV = 1;
            o.fillFace.nFillKind = FILL_SOLID;
            o.bTextSeparate = TRUE;
            // The middle starts at (10, 5), away from node 0's xCenter of 100, so centring has to
            // move it.
            o.rcText = RECT{0, 0, 20, 10};
            theApp.m_pObjectWork[i].bSelected = TRUE;
        }
        // Index 1 is the main selection, so changes to node 0 show that the other selected nodes
        // are handled too.
        theApp.m_docHeader.nMainSel = 1;
    }
    static const ObjectRecord& Rec(int i) { return theApp.m_pObjects[i]; }
};

TEST_F(TextCommandsFrameTest, RibbonTextButtonsChangeEverySelectedTextWithOneSnapshotEach)
{
    for (int nID : {ID_TEXT_LEFT_TOP, ID_TEXT_ONLY, ID_TEXT_CENTER})
        EXPECT_TRUE(theApp.m_pMainWnd->GetCommands()->IsEnabled(nID)) << nID;
    theApp.m_pMainWnd->OnCommand(ID_TEXT_LEFT_TOP);
    theApp.m_pMainWnd->OnCommand(ID_TEXT_ONLY);
    theApp.m_pMainWnd->OnCommand(ID_TEXT_CENTER);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Rec(i).nAlignH, 0) << i;
        EXPECT_EQ(Rec(i).nAlignV, 0) << i;
        EXPECT_EQ(Rec(i).crTextRectFill, CLR_NONE_VALUE) << i;
        EXPECT_EQ((Rec(i).rcText.left + Rec(i).rcText.right) / 2, Rec(i).xCenter) << i;
        EXPECT_EQ((Rec(i).rcText.top + Rec(i).rcText.bottom) / 2, Rec(i).yCenter) << i;
    }
    // Three commands on two nodes give 3, not 6: the snapshot is per command, not per object.
    EXPECT_EQ(theApp.m_pView->m_nUndoCount, 3);
    EXPECT_TRUE(Doc()->IsModified());
}

TEST_F(TextCommandsFrameTest, FrameRowsHandTheTextButtonsToTheView)
{
    theApp.m_pMainWnd->GetCommands()->OnCommand(ID_TEXT_LEFT_TOP);
    EXPECT_EQ(Rec(0).nAlignH, 0);
    theApp.m_pMainWnd->GetCommands()->OnCommand(ID_TEXT_ONLY);
    EXPECT_EQ(Rec(0).crTextRectLine, CLR_NONE_VALUE);
    theApp.m_pMainWnd->GetCommands()->OnCommand(ID_TEXT_CENTER);
    EXPECT_EQ((Rec(0).rcText.left + Rec(0).rcText.right) / 2, Rec(0).xCenter);
    EXPECT_EQ(theApp.m_pView->m_nUndoCount, 3);
}

} // namespace
