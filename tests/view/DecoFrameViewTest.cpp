// Decoration frames and flares inserted through the canvas: a dragged rectangle with a
// frame tool, a point (a ribbon button dropped on the canvas), the cut-out switches, a
// tool past the gallery; flares as the flare gallery's command inserts them.
#include "ViewFixture.h"

#include "app/CanvasViewLink.h"
#include "app/FrameCommands.h"
#include "decotext/DecoFrame.h"
#include "decotext/FlarePictures.h"
#include "document/InsertTools.h"
#include "platform/DocumentBase.h"
#include "platform/Profile.h"
#include "platform/Sjis.h"

namespace {

// The view is given a document of its own so that the tests can check whether an insertion marks
// it as modified.
class DecoFrameView : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        m_view->SetDocument(&m_document);
    }
    void TearDown() override
    {
        // The tool and the cut-out switches live in the global theApp and would otherwise carry
        // over into the next test.
        theApp.m_nInsertTool = TOOL_EDIT;
        theApp.m_bOutMode = FALSE;
        theApp.m_bOutDraw = FALSE;
        ViewFixture::TearDown();
    }
    // The record holds its text as Shift-JIS bytes, converted here so that it can be compared with
    // a QString.
    static QString TextOf(int n) { return Sjis::ToUnicode(Rec(n).szText); }
    CDocumentBase m_document;
};

TEST_F(DecoFrameView, ADraggedRectangleMakesTheFrameOfTheTool)
{
    // A frame tool is the base value plus the frame's index in the gallery.
    theApp.m_nInsertTool = TOOL_DECO_FRAME_BASE + 16;
    const int undoBefore = m_view->m_nUndoCount;
    Drag(ClientOf(100, 100), ClientOf(300, 260));
    ASSERT_EQ(theApp.m_docHeader.nObjectCount, 1);
    const ObjectRecord& o = Rec(0);
    EXPECT_EQ(o.nKind, OBJ_NODE);
    EXPECT_EQ(o.nShape, SHAPE_RECT);
    EXPECT_EQ(TextOf(0), QStringLiteral("装飾枠"));
    // The drag spans 200 x 160 from (100, 100), so the centre is (100 + 200 / 2, 100 + 160 / 2) =
    // (200, 180) and the half sizes are 100 and 80.
    EXPECT_EQ((POINT{o.xCenter, o.yCenter}), (POINT{200, 180}));
    EXPECT_EQ(o.nHalfWidth, 100);
    EXPECT_EQ(o.nHalfHeight, 80);
    EXPECT_EQ(o.aEdge[0].nPatternKind, CDecoFrame::FindPlusCode(QStringLiteral("C03")));
    // The object's own pattern is stored one higher than the code found, while the edge pattern
    // above is stored as it is.
    EXPECT_EQ(o.nPatternKind, CDecoFrame::FindPlusCode(QStringLiteral("C04")) + 1);
    EXPECT_EQ(o.bCutOut, 0);
    EXPECT_EQ(theApp.m_docHeader.nMainSel, 0);
    EXPECT_EQ(SelectedObjects(), std::vector<int>{0});
    EXPECT_EQ(m_view->m_nUndoCount, undoBefore + 1);
    // A frame tool serves for one insertion, then the edit tool is back.
    EXPECT_EQ(theApp.m_nInsertTool, TOOL_EDIT);
    EXPECT_TRUE(m_document.IsModified());
}

TEST_F(DecoFrameView, APointMakesAHundredByEightyFrameCentredOnIt)
{
    const int star = 19;
    theApp.m_nInsertTool = TOOL_DECO_FRAME_BASE + star;
    // The pair -1, -1 in place of a second corner means a point was given: the frame takes its
    // fixed size, with half sizes 50 and 40.
    EXPECT_TRUE(m_view->InsertByMode(400, 250, -1, -1));
    ASSERT_EQ(theApp.m_docHeader.nObjectCount, 1);
    EXPECT_EQ(Rec(0).nShape, SHAPE_STAR);
    EXPECT_EQ((POINT{Rec(0).xCenter, Rec(0).yCenter}), (POINT{400, 250}));
    EXPECT_EQ(Rec(0).nHalfWidth, 50);
    EXPECT_EQ(Rec(0).nHalfHeight, 40);
}

TEST_F(DecoFrameView, CutOutFramesWithoutALineTakeTheReferenceLineOrBlack)
{
    theApp.m_bOutMode = TRUE;
    theApp.m_bOutDraw = TRUE;
    struct Case {
        const char* refLine; // nullptr: the setting is absent
        COLORREF crLine;
    };
    // The absent case has to come first, because a value once written stays in the profile for the
    // cases after it. As a COLORREF, 255 is pure red; -1 gives black, just as no setting does.
    const Case cases[] = {{nullptr, 0}, {"255", 255}, {"-1", 0}};
    for (const Case& c : cases) {
        if (c.refLine)
            Profile::WriteString(QStringLiteral("NODE"), QStringLiteral("refLine"), QString::fromLatin1(c.refLine));
        // Objects from earlier cases stay in the document, so the count before the insertion is
        // the index of the new one.
        const int n = theApp.m_docHeader.nObjectCount;
        // Set again in each pass, since a successful insertion puts the edit tool back.
        theApp.m_nInsertTool = TOOL_DECO_FRAME_BASE + 12;
        ASSERT_TRUE(m_view->InsertByMode(100, 100, 200, 180));
        const ObjectRecord& o = Rec(n);
        EXPECT_EQ(o.bCutOut, 1);
        EXPECT_EQ(o.bCutOutOutline, 1);
        // The rectangle is 100 x 80, and the margins of 25 and 20 are a quarter of its width and
        // height.
        EXPECT_EQ(o.nCutOutMarginH, 25);
        EXPECT_EQ(o.nCutOutMarginV, 20);
        EXPECT_EQ(TextOf(n), QString());
        EXPECT_EQ(o.crLine, c.crLine) << (c.refLine ? c.refLine : "absent");
    }
}

TEST_F(DecoFrameView, AToolPastTheGalleryMakesNothingAndTakesNoSnapshot)
{
    // Indices run from 0 to DECO_FRAME_COUNT - 1, so this is the first one without a frame.
    theApp.m_nInsertTool = TOOL_DECO_FRAME_BASE + DECO_FRAME_COUNT;
    const int undoBefore = m_view->m_nUndoCount;
    EXPECT_FALSE(m_view->InsertByMode(100, 100, 200, 180));
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, 0);
    // The tool has to be refused before the undo snapshot is taken, or the user would get an undo
    // step that changes nothing.
    EXPECT_EQ(m_view->m_nUndoCount, undoBefore);
    EXPECT_FALSE(m_document.IsModified());
}

TEST_F(DecoFrameView, FlaresAtZoomTwoAreIndependentTranslucentImageNodes)
{
    theApp.m_docHeader.fZoom = 2.0f;
    const CommandWork work = CanvasViewWork(m_view.get());
    const int undoBefore = m_view->m_nUndoCount;
    // The gallery's command gives (scroll + 200) / zoom, (scroll + 100) / zoom twice.
    work.fnInsertFlare(4, 150, 75, 150, 75);
    // With the view scrolled by (100, 50) the formula gives (100 + 200) / 2 = 150 and (50 + 100) /
    // 2 = 75. Both corners are the same point, so the flare is centred there at its picture's
    // size, which the zoom does not alter.
    work.fnInsertFlare(4, 150, 75, 150, 75);
    ASSERT_EQ(theApp.m_docHeader.nObjectCount, 2);
    EXPECT_EQ(m_view->m_nUndoCount, undoBefore + 2);
    for (int n = 0; n < 2; ++n) {
        const ObjectRecord& o = Rec(n);
        EXPECT_EQ(o.nKind, OBJ_NODE);
        EXPECT_EQ(o.nShape, SHAPE_IMAGE);
        EXPECT_EQ((POINT{o.xCenter, o.yCenter}), (POINT{150, 75}));
        EXPECT_EQ(o.nHalfWidth, FLARE_SIDE / 2);
        EXPECT_EQ(o.nHalfHeight, FLARE_SIDE / 2);
        EXPECT_EQ(o.nTranslucency, 3);
        EXPECT_EQ(o.crTransparent, CLR_NONE_VALUE);
        const Picture* pPicture = theApp.GetPicture(o.pPicture);
        ASSERT_NE(pPicture, nullptr);
        EXPECT_EQ(pPicture->Width(), FLARE_SIDE);
        EXPECT_EQ(pPicture->Height(), FLARE_SIDE);
        // The flare's own pixels: dark corner, bright middle.
        EXPECT_EQ(qRed(pPicture->Image().pixel(0, 0)), 0);
        EXPECT_GT(qRed(pPicture->Image().pixel(56, 56)), 200);
    }
    // The same flare inserted twice gets two pictures, so neither node depends on the other's.
    EXPECT_NE(Rec(0).pPicture, Rec(1).pPicture);
    // Each insertion replaces the selection, so only the second flare is left selected.
    EXPECT_EQ(SelectedObjects(), std::vector<int>{1});
    EXPECT_EQ(theApp.m_docHeader.nMainSel, 1);
    EXPECT_TRUE(m_document.IsModified());
}

TEST_F(DecoFrameView, AFlarePastTheGalleryTellsTheUserAndChangesNothing)
{
    const int undoBefore = m_view->m_nUndoCount;
    // FLARE_COUNT is the first index past the last flare. The refusal shows in the return value
    // and in message 30102, with no object, undo step or modified mark left behind.
    EXPECT_FALSE(m_view->InsertFlare(FLARE_COUNT, 100, 100, 100, 100));
    EXPECT_TRUE(m_messages.Has(30102));
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, 0);
    EXPECT_EQ(m_view->m_nUndoCount, undoBefore);
    EXPECT_FALSE(m_document.IsModified());
}

} // namespace
