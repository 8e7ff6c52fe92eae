// The group "ビュー" of the view page: its rows as built, the canvas size kept around
// the objects, the background kind with its dialogs, and the two colours on the canvas.
#include "GroupFixture.h"

#include "edit/CanvasBounds.h"
#include "edit/CanvasSettings.h"
#include "graphics/Filter.h"
#include "platform/ScreenDepth.h"

#include <QScrollBar>

namespace {

// These tests drive the rows of the view page and check what reaches the document header. A test
// first puts the header in a known state, then opens the page, then types, chooses or presses in a
// row, and finally compares the header, the row and often the modified flag. The order matters,
// because the rows show the header as it was when the page was opened. Table tests that change the
// document start a case with FreshDocument and SetCanvas, so that no case builds on the result of
// another.
class ViewGroupTest : public GroupFixture {
protected:
    void SetUp() override
    {
        // The base comes first, so that the header values a test starts from are those of
        // SetCanvas.
        GroupFixture::SetUp();
        SetCanvas();
    }
    // Writes header fields and nothing else: objects stay, and a view that is already laid out is
    // not told of the new size.
    void SetCanvas()
    {
        DocHeader& h = theApp.m_docHeader;
        h.nCanvasWidth = 800;
        h.nCanvasHeight = 600;
        h.fZoom = 1.0f;
        h.nBkKind = BK_SOLID;
        // Differs from the pattern 3 the answered gradation dialog gives, so a kept pattern can be
        // told from a chosen one.
        h.nBkGradePattern = 4;
        h.crBk = RGB(255, 255, 255);
        h.crFrame = RGB(0, 0, 0);
        h.nMainSel = -1;
    }
    void ShowViewPage() { ShowPage(PAGE_VIEW, -1); }
    const char* const V = "ビュー";
};

TEST_F(ViewGroupTest, TheViewPageShowsTheCanvasAsStored)
{
    theApp.m_docHeader.nCanvasWidth = 2345; // stored values show as they are
    ShowViewPage();
    EXPECT_EQ(RowNames(V), QStringList({"幅", "高さ", "背景種別", "背景色", "枠線色"}));
    CGridProperty* width = Row(V, "幅");
    // 2345 lies above the spin maximum of 2000, so building the row must not clamp. The limits act
    // on typed input.
    EXPECT_EQ(width->GetValue().toInt(), 2345);
    EXPECT_TRUE(width->HasSpin());
    EXPECT_EQ(width->SpinMin(), 100);
    EXPECT_EQ(width->SpinMax(), 2000);
    EXPECT_EQ(width->GetDescription(), QStringLiteral("ビューの幅を指定します。\n(100～2000ピクセル)"));
    EXPECT_EQ(Row(V, "高さ")->GetDescription(), QStringLiteral("ビューの高さを指定します。\n(100～2000ピクセル)"));
    EXPECT_EQ(Row(V, "背景色")->GetValue().toUInt(), RGB(255, 255, 255));
    // An empty text means the background offers no "none" choice. The frame row does, and its text
    // is also the button that removes the frame.
    EXPECT_TRUE(Row(V, "背景色")->NoneText().isEmpty());
    EXPECT_EQ(Row(V, "枠線色")->NoneText(), QStringLiteral("枠線なし"));
    EXPECT_EQ(Row(V, "枠線色")->GetDescription(), QStringLiteral("ビュー枠線色を指定します。"));
    EXPECT_TRUE(Row(V, "幅")->GetParent()->Item()->isExpanded());
}

// Gradation and texture have a dialog, so when one of them is current its entry becomes a "変更"
// entry that opens the dialog again. With kind 2 the row therefore shows a name that is not among
// its options. The random colours have no dialog and keep their plain entry.
TEST_F(ViewGroupTest, TheBackgroundKindShowsItsNameAndOffersTheChangeEntries)
{
    struct Case {
        int nKind;
        const char* shown;
        QStringList options;
    };
    const Case cases[] = {
        {1, "単色", {"単色", "グラデーション", "明るいランダム色", "暗いランダム色", "テクスチャ"}},
        {2, "グラデーション", {"単色", "グラデーション変更", "明るいランダム色", "暗いランダム色", "テクスチャ"}},
        {4, "暗いランダム色", {"単色", "グラデーション", "明るいランダム色", "暗いランダム色", "テクスチャ"}},
        {508, "テクスチャ", {"単色", "グラデーション", "明るいランダム色", "暗いランダム色", "テクスチャ変更"}},
        // Values no version writes show as a texture, never past the names.
        {0, "テクスチャ", {"単色", "グラデーション", "明るいランダム色", "暗いランダム色", "テクスチャ"}},
        {-7, "テクスチャ", {"単色", "グラデーション", "明るいランダム色", "暗いランダム色", "テクスチャ"}},
    };
    for (const Case& c : cases) {
        theApp.m_docHeader.nBkKind = c.nKind;
        ShowViewPage();
        CGridProperty* row = Row(V, "背景種別");
        EXPECT_EQ(row->GetValue().toString(), QString::fromUtf8(c.shown)) << c.nKind;
        EXPECT_EQ(row->Options(), c.options) << c.nKind;
        EXPECT_FALSE(row->IsAllowEdit());
    }
}

// A typed size is first brought into 100 to 2000 and must then still reach the right edge of the
// objects. With an object ending at 1500, a typed 1000 is stored as 1500, while 1700 is kept. The
// other dimension stays as it was.
TEST_F(ViewGroupTest, ATypedSizeIsClampedAndNeverCutsOffAnObject)
{
    struct Case {
        const char* name;
        const char* row;
        const char* typed;
        int nObjectRight; // 0: no object
        int nWidth;
        int nHeight;
    };
    const Case cases[] = {
        {"width below the smallest", "幅", "50", 0, 100, 600},
        {"height above the largest", "高さ", "5000", 0, 800, 2000},
        {"width inside the objects", "幅", "1000", 1500, 1500, 600},
        {"width past the objects", "幅", "1700", 1500, 1700, 600},
    };
    for (const Case& c : cases) {
        FreshDocument();
        SetCanvas();
        if (c.nObjectRight) {
            // A node whose drawing (its outline's reach included) ends at nObjectRight.
            const int n = AddNode(2, 0, 300, 100, 50);
            // With the node centred at x 0, the right edge of the bounds is its reach from the
            // centre. A reach of 52, for example, would give the centre 1448 and so an edge at
            // 1500.
            Rec(n).xCenter = c.nObjectRight - GetAllObjectsRect().right;
            // The centre was written straight into the record, so the points have to be made again
            // before the bounds are measured.
            theApp.m_nodeSub.MakeNodePoints(n);
            ASSERT_EQ(GetAllObjectsRect().right, c.nObjectRight) << c.name;
        }
        ShowViewPage();
        Type(V, c.row, c.typed);
        EXPECT_EQ(theApp.m_docHeader.nCanvasWidth, c.nWidth) << c.name;
        EXPECT_EQ(theApp.m_docHeader.nCanvasHeight, c.nHeight) << c.name;
        // The row shows what was stored.
        EXPECT_EQ(Row(V, c.row)->GetValue().toInt(), QStringLiteral("幅") == QString::fromUtf8(c.row) ? c.nWidth : c.nHeight)
            << c.name;
        // All four cases end on a size other than 800 by 600, so each one is a real change.
        EXPECT_TRUE(m_document.IsModified()) << c.name;
    }
}

TEST_F(ViewGroupTest, TheScrollRangeFollowsTheNewSizeAtTheZoomAndUndoTakesItBack)
{
    Resize(400, 300);
    theApp.m_docHeader.fZoom = 2.0f;
    ShowViewPage();
    Type(V, "幅", "1000");
    EXPECT_EQ(theApp.m_docHeader.nCanvasWidth, 1000);
    // Measured instead of taken from the 400 above, since scroll bars can take room from the
    // viewport.
    const int client = m_view->viewport()->width();
    // The range covers the canvas and a margin of 50, both scaled by the zoom: (1000 + 50) * 2 is
    // 2100, less the visible width.
    EXPECT_EQ(m_view->horizontalScrollBar()->maximum(), (1000 + 50) * 2 - client);
    // One step back must give the 800 of SetCanvas, so typing has to save the old state before it
    // writes the width.
    m_view->UndoRedo(TRUE);
    EXPECT_EQ(theApp.m_docHeader.nCanvasWidth, 800);
}

TEST_F(ViewGroupTest, TheSameSizeTypedAgainChangesNothing)
{
    ShowViewPage();
    // Cleared after the page is open, so that a set flag can come from the typing alone.
    m_document.SetModifiedFlag(false);
    Type(V, "高さ", "600");
    EXPECT_EQ(theApp.m_docHeader.nCanvasHeight, 600);
    EXPECT_FALSE(m_document.IsModified());
}

// Leaving solid or gradation for a random colour, a texture or solid resets the pattern to -1.
// Going from one texture to another, or choosing the current kind, leaves the stored 4 alone. A
// cancelled dialog counts as asked but changes neither kind nor pattern.
TEST_F(ViewGroupTest, EachBackgroundChoiceTakesItsSteps)
{
    struct Case {
        const char* name;
        int nKind;
        bool bConfirm;
        const char* chosen;
        int nStoredKind;
        int nStoredPattern;
        const char* shown;
        int nGradationAsked;
        int nTextureAsked;
        bool bModified;
    };
    const Case cases[] = {
        {"solid to light random", 1, true, "明るいランダム色", 3, -1, "明るいランダム色", 0, 0, true},
        {"solid to dark random", 1, true, "暗いランダム色", 4, -1, "暗いランダム色", 0, 0, true},
        {"gradation chosen", 1, true, "グラデーション", 2, 3, "グラデーション", 1, 0, true},
        {"gradation cancelled", 1, false, "グラデーション", 1, 4, "単色", 1, 0, false},
        {"gradation changed", 2, true, "グラデーション変更", 2, 3, "グラデーション", 1, 0, true},
        {"gradation change cancelled", 2, false, "グラデーション変更", 2, 4, "グラデーション", 1, 0, false},
        {"texture chosen", 1, true, "テクスチャ", 150, -1, "テクスチャ", 0, 1, true},
        // No texture came of the dialog: the gradation stays whole, pattern and all, and
        // the document is as it was.
        {"texture cancelled on a gradation", 2, false, "テクスチャ", 2, 4, "グラデーション", 0, 1, false},
        {"texture chosen on a gradation", 2, true, "テクスチャ", 150, -1, "テクスチャ", 0, 1, true},
        {"solid on a gradation", 2, true, "単色", 1, -1, "単色", 0, 0, true},
        {"texture changed", 508, true, "テクスチャ変更", 150, 4, "テクスチャ", 0, 1, true},
        {"same kind", 1, true, "単色", 1, 4, "単色", 0, 0, false},
    };
    for (const Case& c : cases) {
        FreshDocument();
        SetCanvas();
        theApp.m_docHeader.nBkKind = c.nKind;
        m_nGradationAsked = m_nTextureAsked = 0;
        // When confirmed, the dialogs answer with pattern 3 and texture kind 150. No case starts
        // with either, so finding them in the header proves the answer was taken.
        AnswerDialogs(c.bConfirm, 3, 150);
        ShowViewPage();
        m_document.SetModifiedFlag(false);
        Choose(V, "背景種別", c.chosen);
        EXPECT_EQ(theApp.m_docHeader.nBkKind, c.nStoredKind) << c.name;
        EXPECT_EQ(theApp.m_docHeader.nBkGradePattern, c.nStoredPattern) << c.name;
        // After a cancel the row must go back from the chosen entry to the name of the stored
        // kind.
        EXPECT_EQ(Row(V, "背景種別")->GetValue().toString(), QString::fromUtf8(c.shown)) << c.name;
        EXPECT_EQ(m_nGradationAsked, c.nGradationAsked) << c.name;
        EXPECT_EQ(m_nTextureAsked, c.nTextureAsked) << c.name;
        EXPECT_EQ(m_document.IsModified(), c.bModified) << c.name;
    }
}

// A background without a texture opens the dialog on code 101, while a texture opens it on its own
// kind, here 508.
TEST_F(ViewGroupTest, TheTextureDialogOpensOnTheBackgroundWithItsCode)
{
    struct Case {
        int nKind;
        const char* chosen;
        int nAskedCode;
    };
    const Case cases[] = {{1, "テクスチャ", 101}, {508, "テクスチャ変更", 508}};
    for (const Case& c : cases) {
        theApp.m_docHeader.nBkKind = c.nKind;
        // Cancelling is enough here, because the request is recorded when the dialog is asked for.
        AnswerDialogs(false);
        ShowViewPage();
        Choose(V, "背景種別", c.chosen);
        EXPECT_EQ(m_textureAsked.nCode, c.nAskedCode) << c.chosen;
        EXPECT_EQ(m_textureAsked.nTarget, 0) << c.chosen;
        EXPECT_EQ(m_textureAsked.nEdge, -1) << c.chosen;
        EXPECT_FALSE(m_textureAsked.bShowCheck) << c.chosen;
    }
}

// What counts is whether the colour changes, not the kind: white chosen over a stored white leaves
// texture 150 in place, although that colour is not what the canvas shows.
TEST_F(ViewGroupTest, ABackgroundColourMakesTheBackgroundSolid)
{
    struct Case {
        const char* name;
        int nKind;
        COLORREF crChosen;
        int nStoredKind;
        COLORREF crStored;
    };
    const Case cases[] = {
        {"texture to a new colour", 150, RGB(10, 200, 30), BK_SOLID, RGB(10, 200, 30)},
        {"gradation to a new colour", 2, RGB(1, 2, 3), BK_SOLID, RGB(1, 2, 3)},
        // The colour it has already: the texture stays.
        {"texture and the same colour", 150, RGB(255, 255, 255), 150, RGB(255, 255, 255)},
    };
    for (const Case& c : cases) {
        FreshDocument();
        SetCanvas();
        theApp.m_docHeader.nBkKind = c.nKind;
        AnswerColor(c.crChosen);
        ShowViewPage();
        Press(V, "背景色", "その他...");
        EXPECT_EQ(theApp.m_docHeader.nBkKind, c.nStoredKind) << c.name;
        EXPECT_EQ(theApp.m_docHeader.crBk, c.crStored) << c.name;
    }
}

TEST_F(ViewGroupTest, OnASixteenBitScreenTheBackgroundIsTheColourTheScreenShows)
{
    OverrideScreenColorDepth(16);
    const COLORREF cr = RGB(13, 77, 201);
    AnswerColor(cr);
    ShowViewPage();
    Press(V, "背景色", "その他...");
    // Put back before the checks, so that the forced depth does not reach into later tests.
    OverrideScreenColorDepth(0);
    EXPECT_EQ(theApp.m_docHeader.crBk, CFilter::ToDisplayColor16(cr));
    // Guards the check above: a colour that the conversion left alone would pass even if nothing
    // were converted.
    EXPECT_NE(theApp.m_docHeader.crBk, cr);
    // The row shows the colour stored, the one the screen shows.
    EXPECT_EQ(Row(V, "背景色")->GetValue().toUInt(), theApp.m_docHeader.crBk);
}

TEST_F(ViewGroupTest, TheFrameColourIsDrawnAroundTheCanvasAndNoneDrawsNone)
{
    Resize(600, 500);
    theApp.m_docHeader.nCanvasWidth = 300;
    theApp.m_docHeader.nCanvasHeight = 200;
    // The size was written straight into the header, so the view has to be told. At 300 by 200 and
    // zoom 1 the whole frame fits into the 600 by 500 window.
    m_view->UpdateScrollSizes();
    // Counts the pixels of one colour in the current back image, with the alpha byte masked out of
    // both sides.
    const auto count = [this](QRgb rgb) {
        const QImage& image = Back();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += (image.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF);
        return n;
    };
    AnswerColor(RGB(255, 0, 0));
    ShowViewPage();
    EXPECT_EQ(count(qRgb(255, 0, 0)), 0);
    Press(V, "枠線色", "その他...");
    EXPECT_EQ(theApp.m_docHeader.crFrame, RGB(255, 0, 0));
    // 2 * (300 + 200) - 4 is 996 pixels for a line one pixel wide. It is a lower bound, so a wider
    // frame passes too.
    EXPECT_GE(count(qRgb(255, 0, 0)), 2 * (300 + 200) - 4); // the corners are shared

    ShowViewPage();
    Press(V, "枠線色", "枠線なし");
    // "No frame" is a special value in the colour field itself, so code that draws with crFrame
    // must test for it first.
    EXPECT_EQ(theApp.m_docHeader.crFrame, CLR_NONE_VALUE);
    EXPECT_EQ(count(qRgb(255, 0, 0)), 0);
}

} // namespace
