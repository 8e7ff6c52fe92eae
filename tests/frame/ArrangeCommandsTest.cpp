// The ribbon's arrangement commands reach the view through the main frame: the frame's
// snapshot before alignment, the view's own before turning and mirroring, the reversal
// axis as the button names it, and the stacking order handled by the view first.
#include "FrameTestSupport.h"

#include "app/CommandIds.h"
#include "app/FrameCommands.h"
#include "app/MainFrame.h"
#include "shapes/NodeSub.h"
#include "view/CorvinView.h"

namespace {

class ArrangeCommandsTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        ASSERT_TRUE(Start());
        PutPlainNodes(3);
        for (int i = 0; i < 3; ++i) {
            theApp.m_pObjects[i].xCenter = 100 + 200 * i;
            theApp.m_pObjects[i].yCenter = 80 + 50 * i;
            theApp.m_nodeSub.MakeNodePoints(i);
            theApp.m_pObjectWork[i].bSelected = TRUE;
        }
        theApp.m_docHeader.nMainSel = 1;
    }
    static void Run(int nID) { theApp.m_pMainWnd->OnCommand(nID); }
    static const ObjectRecord& Rec(int i) { return theApp.m_pObjects[i]; }
};

TEST_F(ArrangeCommandsTest, AlignmentFromTheRibbonMovesTheSelectionWithOneSnapshot)
{
    ASSERT_TRUE(theApp.m_pMainWnd->GetCommands()->IsEnabled(ID_TO_LEFT));
    Run(ID_TO_LEFT);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Rec(i).xCenter, 300) << i;
    EXPECT_EQ(theApp.m_pView->m_nUndoCount, 1);
    EXPECT_TRUE(Doc()->IsModified());
    // The rows hand their arguments on: the heights match the main selection's.
    theApp.m_pObjects[1].nHalfHeight = 30;
    Run(ID_SAME_H);
    EXPECT_EQ(Rec(0).nHalfHeight, 30);
    EXPECT_EQ(Rec(2).nHalfHeight, 30);
    EXPECT_EQ(Rec(0).nHalfWidth, 20);
}

TEST_F(ArrangeCommandsTest, TurnsAndMirrorsFromTheRibbon)
{
    Run(ID_ROUND_90);
    Run(ID_ROUND_90);
    EXPECT_DOUBLE_EQ(Rec(1).dAngle, 3.1415926537693792);
    EXPECT_EQ(theApp.m_pView->m_nUndoCount, 2);
    // 415 is left-right: the flip about the vertical axis.
    Run(ID_REVERSE_H);
    EXPECT_TRUE(Rec(1).bFlipH);
    EXPECT_FALSE(Rec(1).bFlipV);
    Run(ID_REVERSE_V);
    EXPECT_TRUE(Rec(1).bFlipV);
}

TEST_F(ArrangeCommandsTest, FrontFromTheRibbonMovesTheSelectionAndTakesNoSnapshot)
{
    theApp.m_pObjectWork[0].bSelected = FALSE;
    theApp.m_pObjectWork[2].bSelected = FALSE;
    Run(ID_MOST_TOP);
    EXPECT_EQ(Rec(2).nId, 2);
    EXPECT_EQ(theApp.m_docHeader.nMainSel, 2);
    EXPECT_EQ(theApp.m_pView->m_nUndoCount, 0);
    // The frame's own row does the same when it is dispatched to directly.
    theApp.m_docHeader.nMainSel = 2;
    EXPECT_TRUE(theApp.m_pMainWnd->GetCommands()->OnCommand(ID_MOST_BACK));
    EXPECT_EQ(Rec(0).nId, 2);
}

} // namespace
