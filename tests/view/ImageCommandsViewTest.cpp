// The node and image popup commands on the view: their undo snapshots, the modified
// flag, the question of the actual size, and the hooks that save and process a picture.
#include "HookSlots.h"
#include "ViewFixture.h"

#include "document/DisplaySwitches.h"
#include "platform/DocumentBase.h"
#include "view/ViewCommandIds.h"

namespace {

// Sends popup commands through OnCommand to a selected picture node, then reads the object's
// record, the undo count and the document's modified flag. The document is attached after the base
// set-up, so a test can tell a command that changes it from one that flips a display or tool
// state. The two hook slots are static members of the view class, so they outlive a test; TearDown
// empties them before the base fixture is torn down.
class ImageCommandsView : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        m_view->SetDocument(&m_doc);
    }
    void TearDown() override
    {
        CCorvinView::s_fnSaveImageObject = nullptr;
        CCorvinView::s_fnRunImageProcessing = nullptr;
        ViewFixture::TearDown();
    }
    static int ImageNode(int x, int y, int w, int h)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(qRgb(200, 100, 0));
        const int i = AddBlankNode(SHAPE_IMAGE, x, y, 50, 40);
        Rec(i).pPicture = theApp.m_pictures.Add(Picture::FromImage(image));
        // Selected and main selection are set together: the hooks receive the main selection, and
        // the mask test checks that the old selection is dropped.
        Work(i).bSelected = TRUE;
        theApp.m_docHeader.nMainSel = i;
        return i;
    }
    CDocumentBase m_doc;
};

TEST_F(ImageCommandsView, ClearingTheTransparentColourTakesNoSnapshot)
{
    const int i = ImageNode(300, 200, 40, 40);
    // Written straight into the record, so it takes no undo step and the count of 1 below comes
    // from the translucency command alone.
    Rec(i).crTransparent = 0xFFFFFF;
    m_view->OnCommand(ID_VIEW_TRANSLUCENT);
    ASSERT_EQ(m_view->m_nUndoCount, 1);
    m_view->OnCommand(ID_VIEW_CLEAR_TRANSPARENT);
    EXPECT_EQ(Rec(i).crTransparent, CLR_NONE_VALUE);
    EXPECT_EQ(m_view->m_nUndoCount, 1);
    EXPECT_TRUE(m_doc.IsModified());
    // The next undo goes back to the snapshot before the translucency.
    m_view->UndoRedo(TRUE);
    EXPECT_EQ(Rec(i).nTranslucency, 0);
    EXPECT_EQ(Rec(i).crTransparent, 0xFFFFFFu);
}

TEST_F(ImageCommandsView, ActualSizeAsksAndGrowsTheScrollArea)
{
    const int i = ImageNode(300, 200, 1200, 300);
    // The answer is set first because the question is asked and answered inside OnCommand.
    m_messages.answer = IDYES;
    m_view->OnCommand(ID_VIEW_IMAGE_ACTUAL_SIZE);
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30075);
    EXPECT_EQ(m_messages.messages[0].flags, static_cast<unsigned>(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(theApp.m_docHeader.nCanvasWidth, 1200);
    // Half of the picture's 1200 pixels; the scroll area is 50 wider than the grown canvas, 1250.
    EXPECT_EQ(Rec(i).nHalfWidth, 600);
    EXPECT_EQ(m_view->GetTotalSize(), QSize(1250, 550));
    EXPECT_EQ(m_view->m_nUndoCount, 1);
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(ImageCommandsView, SaveAndProcessingGoToTheirHooksWithTheMainSelection)
{
    std::vector<int> saved;
    std::vector<std::pair<int, COLORREF>> processed;
    StandIn(CCorvinView::s_fnSaveImageObject, [&](int n) { saved.push_back(n); }, "s_fnSaveImageObject");
    StandIn(CCorvinView::s_fnRunImageProcessing, [&](int n, COLORREF cr) { processed.emplace_back(n, cr); },
            "s_fnRunImageProcessing");
    // Added before the picture, so the expected index is not that of the first object.
    const int plain = NewNode(100, 100);
    const int i = ImageNode(300, 200, 40, 40);
    Rec(i).crTransparent = RGB(1, 2, 3);
    m_view->OnCommand(ID_VIEW_SAVE_IMAGE);
    m_view->OnCommand(ID_VIEW_IMAGE_PROCESSING);
    EXPECT_EQ(saved, std::vector<int>{i});
    ASSERT_EQ(processed.size(), 1u);
    EXPECT_EQ(processed[0].first, i);
    EXPECT_EQ(processed[0].second, RGB(1, 2, 3));
    // A main selection without a picture has nothing to save.
    theApp.m_docHeader.nMainSel = plain;
    m_view->OnCommand(ID_VIEW_SAVE_IMAGE);
    EXPECT_EQ(saved.size(), 1u);
    // Without hooks the commands do nothing.
    CCorvinView::s_fnSaveImageObject = nullptr;
    CCorvinView::s_fnRunImageProcessing = nullptr;
    theApp.m_docHeader.nMainSel = i;
    // The commands still count as handled when their slot is empty.
    EXPECT_TRUE(m_view->OnCommand(ID_VIEW_SAVE_IMAGE));
    EXPECT_TRUE(m_view->OnCommand(ID_VIEW_IMAGE_PROCESSING));
}

TEST_F(ImageCommandsView, TheMaskIsOneUndoStepAndTheNewMainSelection)
{
    const int i = ImageNode(300, 200, 40, 40);
    m_view->OnCommand(ID_VIEW_MASK_IN_FRONT);
    ASSERT_EQ(theApp.ObjectCount(), 2);
    // The picture is object 0 and the mask is appended as object 1, which one undo removes again.
    EXPECT_EQ(theApp.m_docHeader.nMainSel, 1);
    EXPECT_FALSE(Work(i).bSelected);
    EXPECT_EQ(m_view->m_nUndoCount, 1);
    EXPECT_TRUE(m_doc.IsModified());
    m_view->UndoRedo(TRUE);
    EXPECT_EQ(theApp.ObjectCount(), 1);
}

TEST_F(ImageCommandsView, SwitchesThatLeaveTheDocumentAlone)
{
    ImageNode(300, 200, 40, 40);
    // Compared with its earlier value, so the test does not depend on how the switch starts.
    const BOOL bShown = DisplaySwitches().m_bDspRound;
    m_view->OnCommand(ID_VIEW_ROTATION_CIRCLES);
    EXPECT_NE(DisplaySwitches().m_bDspRound, bShown);
    m_view->OnCommand(ID_VIEW_PICK_TRANSPARENT);
    EXPECT_TRUE(m_view->m_bPickColor);
    // The same command ends the picking that it began.
    m_view->OnCommand(ID_VIEW_PICK_TRANSPARENT);
    EXPECT_FALSE(m_view->m_bPickColor);
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_EQ(m_view->m_nUndoCount, 0);
}

TEST_F(ImageCommandsView, MakeRectangularIsOneUndoStep)
{
    const int r = NewNode(300, 200);
    // A non-zero start value, set without a snapshot, gives the command something to reset.
    Rec(r).anParam[0] = 40;
    Work(r).bSelected = TRUE;
    theApp.m_docHeader.nMainSel = r;
    m_view->OnCommand(ID_VIEW_MAKE_RECTANGULAR);
    EXPECT_EQ(Rec(r).anParam[0], 0);
    EXPECT_EQ(m_view->m_nUndoCount, 1);
    EXPECT_TRUE(m_doc.IsModified());
}

} // namespace
