// Inserting in the running editor: a ribbon button dropped on the canvas makes its object,
// and clearing the selection puts the selection's ribbon controls back.
#include "FrameTestSupport.h"

#include "app/CommandIds.h"
#include "app/RibbonBar.h"
#include "app/RibbonSlider.h"
#include "document/InsertTools.h"
#include "view/CorvinView.h"

namespace {

using InsertInEditorTest = FrameTest;

TEST_F(InsertInEditorTest, ADroppedButtonInsertsAndClearingTheSelectionResetsTheSelectionControls)
{
    ASSERT_TRUE(Start());
    CMyRibbonBar* ribbon = theApp.m_pMainWnd->GetRibbon();
    CCorvinView* view = theApp.m_pView;
    ASSERT_NE(ribbon, nullptr);
    ASSERT_NE(view, nullptr);

    // The drop the ribbon's drag loop ends with.
    const QPoint pt = view->viewport()->mapToGlobal(QPoint(200, 150));
    ribbon->FinishInsertDrag(nullptr, TOOL_ELLIPSE, pt);
    ASSERT_EQ(theApp.m_docHeader.nObjectCount, 1);
    EXPECT_EQ(theApp.m_pObjects[0].nShape, SHAPE_ELLIPSE);
    EXPECT_EQ(theApp.m_docHeader.nMainSel, 0);
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(theApp.m_nInsertTool, TOOL_EDIT);

    // A decorated text's controls as its selection shows them.
    ribbon->ShowContextCategories(ID_CONTEXT1);
    for (CRibbonSlider* slider : {ribbon->m_pSliderR, ribbon->m_pSliderG, ribbon->m_pSliderB, ribbon->m_pSliderBright}) {
        ASSERT_NE(slider, nullptr);
        slider->SetPos(slider->GetRangeMax() / 2 + 1);
    }
    view->ClearSelection();
    EXPECT_EQ(theApp.m_docHeader.nMainSel, -1);
    EXPECT_FALSE(ribbon->IsContextCategoryVisible(ID_CONTEXT1));
    for (CRibbonSlider* slider : {ribbon->m_pSliderR, ribbon->m_pSliderG, ribbon->m_pSliderB, ribbon->m_pSliderBright})
        EXPECT_EQ(slider->GetPos(), 0);
}

} // namespace
