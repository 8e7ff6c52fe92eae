// The texture dialog shown without a modal loop and driven by QTest: the texture framed
// on opening, clicks and arrow keys, the code applied, the live preview and its taking
// back, the smallest size, a missing atlas.
#include "DocumentTest.h"
#include "WindowFitCheck.h"

#include "graphics/TextureCache.h"
#include "platform/DialogChooser.h"
#include "platform/Profile.h"
#include "properties/PaneEdit.h"
#include "properties/PropertiesWnd.h"
#include "properties/TextureDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <functional>
#include <memory>

namespace {

constexpr COLORREF RED = RGB(255, 0, 0);
constexpr COLORREF YELLOW = RGB(255, 255, 0);

QPoint CellCentre(const CTextureDlg& dlg, int n)
{
    const RECT rc = dlg.CellRect(n);
    return QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
}

// Holds one dialog at a time, shown without exec() so that the test keeps control. Prepare makes
// it, Open also shows it, and the click helpers act on whichever dialog is current. The control
// numbers used are 1 for apply, 2 for cancel, 1001 for the turned textures, 1012 for the preview
// and 424 for the second check box.
class TextureDlgTest : public DocumentTest {
protected:
    void TearDown() override
    {
        // The dialog goes first, while the document its preview writes to is still in place.
        m_dlg.reset();
        DocumentTest::TearDown();
    }

    // A node with a solid inside and solid sides, the main selection.
    int AddSelectedNode()
    {
        const int n = AddBlankNode(2, 200, 200, 40, 30);
        Rec(n).fillFace.nFillKind = 1;
        Rec(n).fillPattern.nFillKind = 1;
        for (auto& edge : Rec(n).aEdge)
            edge.fill.nFillKind = 1;
        Work(n).bSelected = TRUE;
        theApp.m_docHeader.nMainSel = n;
        return n;
    }

    // Leaves the dialog unshown, so a test can still swap its cache or atlas path before it opens.
    // The new dialog replaces the one before, which is destroyed, so references returned earlier
    // must not be used after this call.
    CTextureDlg& Prepare(int nCode, int nTarget = 1, int nEdge = -1, bool bSecond = false, int nSecond = 0)
    {
        m_dlg = std::make_unique<CTextureDlg>();
        m_dlg->m_nCode = nCode;
        m_dlg->m_nTarget = nTarget;
        m_dlg->m_nEdge = nEdge;
        m_dlg->m_bShowSecondCheck = bSecond ? TRUE : FALSE;
        m_dlg->m_bSecondCheck = nSecond;
        return *m_dlg;
    }

    CTextureDlg& Open(int nCode, int nTarget = 1, int nEdge = -1, bool bSecond = false, int nSecond = 0)
    {
        Prepare(nCode, nTarget, nEdge, bSecond, nSecond);
        m_dlg->show();
        QCoreApplication::processEvents();
        return *m_dlg;
    }

    void Click(int nID)
    {
        auto* button = qobject_cast<QAbstractButton*>(m_dlg->GetDlgItem(nID));
        ASSERT_NE(button, nullptr) << nID;
        ASSERT_TRUE(button->isVisible()) << nID;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // The cells are painted and not widgets, so the click goes to the dialog itself at the middle
    // of the cell.
    void ClickCell(int n) { QTest::mouseClick(m_dlg.get(), Qt::LeftButton, Qt::NoModifier, CellCentre(*m_dlg, n)); }

    QImage Picture() const { return m_dlg->grab().toImage(); }

    std::unique_ptr<CTextureDlg> m_dlg;
};

TEST_F(TextureDlgTest, OpeningFramesTheTextureOfTheCode)
{
    // A plain code is 101 plus the cell, a turned one 501 plus the cell: 150 gives 49, 508 gives
    // 7. A code below the base in use gives cell 3, as for 1, and for 150 while the setting is 1.
    // 650 would give 549 and is held to 399.
    const struct {
        int nCode;
        int nTexture90;
        int nSel;
    } cases[] = {
        {150, 0, 49},  // row 2, column 9
        {101, 0, 0},   {500, 0, 399},
        {1, 0, 3},     // a solid fill: the fourth texture
        {650, 0, 399}, // the turned base is not taken off while the setting is 0
        {508, 1, 7},   {150, 1, 3},
    };
    for (const auto& c : cases) {
        Profile::WriteInt(QStringLiteral("Last"), QStringLiteral("Texture90"), c.nTexture90);
        CTextureDlg& dlg = Open(c.nCode);
        EXPECT_EQ(dlg.m_nSel, c.nSel) << c.nCode;
        EXPECT_EQ(dlg.m_chkRotate90->isChecked(), c.nTexture90 != 0) << c.nCode;
        const QImage picture = Picture();
        const RECT rc = dlg.CellRect(c.nSel);
        // The frame is three nested outlines, red, yellow and red from the outside in. A RECT ends
        // before its right and bottom values, so the last pixel is at right - 1.
        EXPECT_EQ(PixelAt(picture, rc.left, rc.top), RED) << c.nCode;
        EXPECT_EQ(PixelAt(picture, rc.left + 1, rc.top + 1), YELLOW) << c.nCode;
        EXPECT_EQ(PixelAt(picture, rc.left + 2, rc.top + 2), RED) << c.nCode;
        EXPECT_EQ(PixelAt(picture, rc.right - 1, rc.bottom - 1), RED) << c.nCode;
    }
}

TEST_F(TextureDlgTest, TheAtlasLiesBelowTheButtonsWithTheSampleInTheLowestSeventh)
{
    CTextureDlg& dlg = Open(101);
    const int b = dlg.GetDlgItem(1)->geometry().bottom() + 1;
    const int y = dlg.height() - 2;
    EXPECT_EQ(dlg.m_rcAtlas.top, b + 2);
    EXPECT_EQ(dlg.m_rcAtlas.left, 2);
    EXPECT_EQ(dlg.m_rcAtlas.right, dlg.width() - 2);
    // The integer division leaves the remainder to the atlas: with b = 50 and y = 410 the area is
    // 358 high, the sample gets 51 rows and the atlas 307.
    EXPECT_EQ(dlg.m_rcAtlas.bottom, y - (y - b - 2) / 7);
    EXPECT_EQ(dlg.m_rcPreview.top, dlg.m_rcAtlas.bottom);
    EXPECT_EQ(dlg.m_rcPreview.bottom, y);
    EXPECT_EQ(dlg.m_rcAll.top, dlg.m_rcAtlas.top);
    EXPECT_EQ(dlg.m_rcAll.bottom, y);
    // The controls sit above the atlas.
    for (int id : {1, 2, 1001, 1012})
        EXPECT_LE(dlg.GetDlgItem(id)->geometry().bottom(), dlg.m_rcAtlas.top) << id;
}

TEST_F(TextureDlgTest, AClickChoosesTheCellUnderThePointer)
{
    CTextureDlg& dlg = Open(101);
    // The cells include both sides of a row's end (19 and 20) and the last one. 7 comes last
    // because the click outside the atlas below has to leave it chosen.
    for (int n : {0, 19, 20, 210, 399, 7}) {
        ClickCell(n);
        EXPECT_EQ(dlg.m_nSel, n);
        EXPECT_EQ(PixelAt(Picture(), dlg.CellRect(n).left + 1, dlg.CellRect(n).top + 1), YELLOW) << n;
    }
    // Outside the atlas nothing changes.
    QTest::mouseClick(&dlg, Qt::LeftButton, Qt::NoModifier, QPoint(dlg.m_rcPreview.left + 5, dlg.m_rcPreview.top + 5));
    EXPECT_EQ(dlg.m_nSel, 7);
}

TEST_F(TextureDlgTest, CellFromPointDividesTheAtlasIntoTwentyByTwenty)
{
    CTextureDlg& dlg = Open(101);
    // Set by hand to 400 x 400 pixels, which makes a cell 20 x 20. Column and row come from the
    // distance to the corner: (29, 69) is 19 pixels in both ways and still cell 0, (30, 50) starts
    // cell 1, (10, 70) starts cell 20. The left and top edges belong to the atlas, 410 and 450 do
    // not.
    dlg.m_rcAtlas = RECT{10, 50, 410, 450};
    const struct {
        POINT pt;
        int n;
    } cases[] = {
        {{10, 50}, 0},   {{29, 69}, 0},    {{30, 50}, 1},     {{409, 50}, 19}, {{10, 70}, 20},
        {{409, 449}, 399}, {{9, 50}, -1},  {{410, 60}, -1},   {{20, 49}, -1},  {{20, 450}, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dlg.CellFromPoint(c.pt), c.n) << c.pt.x << "," << c.pt.y;
}

TEST_F(TextureDlgTest, AnAtlasAreaWithoutWidthOrHeightHasNoCellsAndNoFrame)
{
    CTextureDlg& dlg = Open(101);
    for (const RECT& area : {RECT{10, 50, 10, 450}, RECT{10, 50, 410, 50}}) {
        dlg.m_rcAtlas = area;
        EXPECT_EQ(dlg.CellFromPoint(POINT{10, 50}), -1);
        EXPECT_EQ(dlg.CellFromPoint(POINT{200, 50}), -1);
        const RECT cell = dlg.CellRect(0);
        // Holds for the second area as well, which is 400 wide but has no height: one missing
        // measure empties the cell.
        EXPECT_EQ(cell.right - cell.left, 0);
        // Painting such an area draws no frame anywhere above the sample.
        const QImage picture = Picture();
        EXPECT_EQ(CountPixels(picture, YELLOW, QRect(0, 0, picture.width(), dlg.m_rcPreview.top)), 0);
    }
}

TEST_F(TextureDlgTest, ArrowKeysMoveWithoutWrappingAtTheEnds)
{
    // Left and Right step by 1 and cross row ends, so 20 goes to 19. Up and Down step by 20. A
    // step that would leave 0 to 399 is dropped whole: from 390 down would be 410, so the cell
    // stays 390 and does not move to 399.
    const struct {
        int nFrom;
        Qt::Key key;
        int nTo;
    } cases[] = {
        {399, Qt::Key_Right, 399}, {5, Qt::Key_Up, 5},       {0, Qt::Key_Left, 0},    {390, Qt::Key_Down, 390},
        {20, Qt::Key_Left, 19},    {19, Qt::Key_Right, 20},  {25, Qt::Key_Down, 45},  {25, Qt::Key_Up, 5},
        {380, Qt::Key_Down, 380},  {398, Qt::Key_Right, 399},
    };
    for (const auto& c : cases) {
        CTextureDlg& dlg = Open(101 + c.nFrom);
        ASSERT_EQ(dlg.m_nSel, c.nFrom);
        QTest::keyClick(&dlg, c.key);
        EXPECT_EQ(dlg.m_nSel, c.nTo) << c.nFrom << " " << c.key;
        EXPECT_EQ(PixelAt(Picture(), dlg.CellRect(c.nTo).left + 1, dlg.CellRect(c.nTo).top + 1), YELLOW);
    }
}

TEST_F(TextureDlgTest, TheTurnedSeventhTextureIsApplied508AndTheBoxIsRemembered)
{
    CTextureDlg& dlg = Open(101);
    Click(1001);
    // The default passed is the opposite of the value expected, 0 here and 1 further down, so the
    // answer has to come from the store.
    EXPECT_EQ(Profile::GetInt(QStringLiteral("Last"), QStringLiteral("Texture90"), 0), 1);
    ClickCell(7);
    Click(1);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.m_nCode, 508);

    CTextureDlg& again = Open(508);
    EXPECT_TRUE(again.m_chkRotate90->isChecked());
    EXPECT_EQ(again.m_nSel, 7);
    Click(1001);
    EXPECT_EQ(Profile::GetInt(QStringLiteral("Last"), QStringLiteral("Texture90"), 1), 0);
    Click(1);
    EXPECT_EQ(again.m_nCode, 108);
}

TEST_F(TextureDlgTest, TheSecondCheckBoxIsShownOnlyWhenAskedAndReturnedOnApply)
{
    CTextureDlg& plain = Open(101);
    EXPECT_FALSE(plain.GetDlgItem(424)->isVisible());
    Click(1);
    EXPECT_EQ(plain.m_bSecondCheck, 0);

    CTextureDlg& dlg = Open(101, 5, -1, true, 1);
    EXPECT_TRUE(dlg.GetDlgItem(424)->isVisible());
    EXPECT_TRUE(dlg.m_chkWithText->isChecked());
    Click(424);
    Click(1);
    EXPECT_EQ(dlg.m_bSecondCheck, 0);
}

TEST_F(TextureDlgTest, TheSampleShowsTheTileOrRedWhenTheCacheHasNone)
{
    const TextureCache empty;
    // Prepare and not Open, because the cache has to be in place before the first painting. Cell
    // 12 is the tile the sample shows.
    CTextureDlg& dlg = Prepare(101 + 12);
    dlg.m_pTextures = &empty;
    dlg.show();
    QCoreApplication::processEvents();
    // The sample less its right end, where the size grip lies over it.
    const QRect sample(dlg.m_rcPreview.left, dlg.m_rcPreview.top, dlg.m_rcPreview.right - dlg.m_rcPreview.left - 30,
                       dlg.m_rcPreview.bottom - dlg.m_rcPreview.top);
    EXPECT_EQ(CountPixels(Picture(), RED, sample), sample.width() * sample.height());

    TextureCache cache;
    // 20 x 20 tiles of 40 pixels. One flat colour makes the count exact wherever the tile begins
    // in the sample.
    QImage atlas(800, 800, QImage::Format_RGB32);
    atlas.fill(QColor(10, 200, 30));
    ASSERT_TRUE(cache.Load(atlas));
    dlg.m_pTextures = &cache;
    dlg.repaint();
    EXPECT_EQ(CountPixels(Picture(), RGB(10, 200, 30), sample), sample.width() * sample.height());
    // Choosing in the dialog with an empty cache still gives the code.
    Click(1);
    EXPECT_EQ(dlg.m_nCode, 113);
}

// Where a target's preview writes, on a node that is the main selection.
int32_t& TargetKind(int n, int nTarget, int nEdge)
{
    ObjectRecord& o = theApp.m_pObjects[n];
    // nEdge is used for target 2 alone and has to lie in 0 to 3 there; the other targets pass -1.
    // Targets without a case of their own, 1 among them, lead to the face fill.
    switch (nTarget) {
    case 2:
        return o.aEdge[nEdge].fill.nFillKind;
    case 3:
        return o.fillPattern.nFillKind;
    default:
        return o.fillFace.nFillKind;
    }
}

TEST_F(TextureDlgTest, PreviewWritesTheTargetAndCancelTakesItBack)
{
    const struct {
        int nTarget;
        int nEdge;
    } cases[] = {{1, -1}, {2, 0}, {2, 3}, {3, -1}};
    for (const auto& c : cases) {
        FreshDocument();
        const int n = AddSelectedNode();
        CTextureDlg& dlg = Open(101, c.nTarget, c.nEdge);
        ClickCell(30); // no preview yet
        EXPECT_EQ(TargetKind(n, c.nTarget, c.nEdge), 1);
        // Ticking the box writes the current cell at once: 101 + 30 = 131. From then on clicks,
        // keys and the turn box write too: cell 44 and one step right give 146, the turned base
        // 501 + 45 = 546.
        Click(1012);
        EXPECT_EQ(TargetKind(n, c.nTarget, c.nEdge), 131) << c.nTarget;
        ClickCell(44);
        QTest::keyClick(&dlg, Qt::Key_Right);
        EXPECT_EQ(TargetKind(n, c.nTarget, c.nEdge), 146) << c.nTarget;
        Click(1001);
        EXPECT_EQ(TargetKind(n, c.nTarget, c.nEdge), 546) << c.nTarget;
        Click(2);
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
        EXPECT_EQ(TargetKind(n, c.nTarget, c.nEdge), 1) << c.nTarget;
        // The click on 1001 left the setting at 1, and the next case counts its codes from 101
        // again.
        Profile::WriteInt(QStringLiteral("Last"), QStringLiteral("Texture90"), 0);
    }
}

TEST_F(TextureDlgTest, EscapeClosingAndUntickingThePreviewTakeItBackAndApplyKeepsIt)
{
    const int n = AddSelectedNode();
    // Ticks the box of a newly opened dialog, so it is called once per dialog; a second call would
    // untick it and end the preview.
    const auto preview = [&](int nCell) {
        Click(1012);
        ClickCell(nCell);
        ASSERT_EQ(Rec(n).fillFace.nFillKind, 101 + nCell);
    };
    CTextureDlg& byEsc = Open(1);
    preview(9);
    QTest::keyClick(&byEsc, Qt::Key_Escape);
    EXPECT_EQ(Rec(n).fillFace.nFillKind, 1);

    CTextureDlg& byClose = Open(1);
    preview(10);
    byClose.close();
    EXPECT_EQ(Rec(n).fillFace.nFillKind, 1);

    CTextureDlg& byBox = Open(1);
    preview(11);
    Click(1012);
    EXPECT_EQ(Rec(n).fillFace.nFillKind, 1);
    Click(1);
    EXPECT_EQ(byBox.m_nCode, 112);
    EXPECT_EQ(Rec(n).fillFace.nFillKind, 1); // the caller stores the code

    Open(1);
    preview(12);
    // Applied with the preview on, the previewed 113 stays in the record, whereas the apply above,
    // after unticking, had left the 1 there.
    Click(1);
    EXPECT_EQ(Rec(n).fillFace.nFillKind, 113);
}

TEST_F(TextureDlgTest, ADecoratedTextsPreviewIsTakenBackWithItsTurnSwitch)
{
    const int n = AddSelectedNode();
    // Targets 4 and 5 write just to a decorated text, so the node is turned into one.
    Rec(n).nKind = OBJ_TEXT;
    Rec(n).fillPattern.bGradeRotate = 0;

    CTextureDlg& letters = Open(1, 5, -1, true, 0);
    Click(1012);
    ClickCell(3);
    EXPECT_EQ(Rec(n).fillPattern.nFillKind, 104);
    EXPECT_EQ(Rec(n).fillPattern.bGradeRotate, 0);
    // Target 5 previews into the pattern fill and carries the second check box along as
    // bGradeRotate. Both have to return on Escape, so the box is ticked here to change the switch
    // from its 0.
    Click(424);
    ClickCell(4);
    EXPECT_EQ(Rec(n).fillPattern.bGradeRotate, 1);
    EXPECT_EQ(Rec(n).fillFace.nFillKind, 1);
    QTest::keyClick(&letters, Qt::Key_Escape);
    EXPECT_EQ(Rec(n).fillPattern.nFillKind, 1);
    EXPECT_EQ(Rec(n).fillPattern.bGradeRotate, 0);

    CTextureDlg& frame = Open(1, 4);
    Click(1012);
    ClickCell(6);
    EXPECT_EQ(Rec(n).fillFace.nFillKind, 107);
    EXPECT_EQ(Rec(n).fillPattern.nFillKind, 1);
    QTest::keyClick(&frame, Qt::Key_Escape);
    EXPECT_EQ(Rec(n).fillFace.nFillKind, 1);
}

TEST_F(TextureDlgTest, TheBackgroundPreviewNeedsNoSelection)
{
    theApp.m_docHeader.nBkKind = 2;
    CTextureDlg& dlg = Open(2, 0);
    Click(1012);
    ClickCell(5);
    EXPECT_EQ(theApp.m_docHeader.nBkKind, 106);
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_EQ(theApp.m_docHeader.nBkKind, 2);
}

TEST_F(TextureDlgTest, APreviewWithoutItsFillWritesNothing)
{
    // No main selection; a side index outside 0..3; a decorated-text target on a node.
    const struct {
        bool bSelect;
        int nTarget;
        int nEdge;
    } cases[] = {{false, 1, -1}, {false, 3, -1}, {true, 2, -1}, {true, 2, 4}, {true, 4, -1}, {true, 5, -1}};
    for (const auto& c : cases) {
        FreshDocument();
        const int n = AddSelectedNode();
        if (!c.bSelect)
            theApp.m_docHeader.nMainSel = -1;
        // The whole record is compared, so a write to any of its fields would show. The background
        // kind is checked as well, in case a target without its fill ended up there.
        const ObjectRecord before = Rec(n);
        const int nBkKind = theApp.m_docHeader.nBkKind;
        CTextureDlg& dlg = Open(1, c.nTarget, c.nEdge);
        Click(1012);
        ClickCell(20);
        QTest::keyClick(&dlg, Qt::Key_Escape);
        EXPECT_EQ(std::memcmp(&before, &Rec(n), sizeof(ObjectRecord)), 0) << c.nTarget << " " << c.nEdge;
        EXPECT_EQ(theApp.m_docHeader.nBkKind, nBkKind);
    }
}

TEST_F(TextureDlgTest, TheWindowCannotBeMadeSmallerThanItOpened)
{
    CTextureDlg& dlg = Open(101);
    const QSize opened = dlg.size();
    EXPECT_EQ(dlg.m_rcInitial.right - dlg.m_rcInitial.left, opened.width());
    dlg.resize(100, 80);
    EXPECT_GE(dlg.width(), opened.width());
    EXPECT_GE(dlg.height(), opened.height());
    // Larger works, and the atlas follows.
    dlg.resize(opened.width() + 200, opened.height() + 100);
    QCoreApplication::processEvents();
    EXPECT_EQ(dlg.m_rcAtlas.right, opened.width() + 200 - 2);
}

// Fitted into a small screen, the dialog keeps every row of textures and the sample in
// view and the last row can be chosen by a click.
TEST_F(TextureDlgTest, OnASmallScreenEveryRowOfTexturesIsInView)
{
    CTextureDlg& dlg = Open(101);
    for (const QRect& screen : SMALL_SCREENS) {
        SCOPED_TRACE(testing::Message() << screen.width() << " x " << screen.height());
        EXPECT_TRUE(FitsWithEveryControl(&dlg, screen));
        const QRect window = dlg.rect();
        const RECT last = dlg.CellRect(CTextureDlg::TEXTURE_COUNT - 1);
        // QRect takes its lower right point as inside, a RECT does not, hence the 1 taken off on
        // both axes.
        EXPECT_TRUE(window.contains(QRect(QPoint(dlg.m_rcAtlas.left, dlg.m_rcAtlas.top),
                                          QPoint(last.right - 1, last.bottom - 1))));
        EXPECT_GE(last.bottom - last.top, 16);
        EXPECT_GE(last.right - last.left, 16);
        EXPECT_GT(dlg.m_rcPreview.bottom - dlg.m_rcPreview.top, 16);
        EXPECT_LE(dlg.m_rcPreview.bottom, window.bottom() + 1);
        for (int n : {380, CTextureDlg::TEXTURE_COUNT - 1}) {
            ClickCell(n);
            EXPECT_EQ(dlg.m_nSel, n);
        }
    }
}

TEST_F(TextureDlgTest, ThePointerOverACellIsTheViewsBlockCursor)
{
    CTextureDlg& dlg = Open(101);
    SendMouseMove(&dlg, CellCentre(dlg, 50));
    EXPECT_EQ(dlg.cursor().shape(), Qt::BitmapCursor);
    // The pointer comes from a cell, so the dialog has to set the arrow back and not merely leave
    // the cursor alone.
    SendMouseMove(&dlg, QPoint(dlg.m_rcPreview.left + 4, dlg.m_rcPreview.top + 4));
    EXPECT_EQ(dlg.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(TextureDlgTest, AMissingAtlasSaysSoAndEndsAsCancelled)
{
    const int n = AddSelectedNode();
    CTextureDlg& dlg = Prepare(150, 1);
    dlg.m_strAtlasPath = TempPath(QStringLiteral("none.png"));
    dlg.show();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_TRUE(m_messages.Has(30001));
    EXPECT_EQ(m_messages.messages.back().flags & MB_ICONERROR, MB_ICONERROR);
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(Rec(n).fillFace.nFillKind, 1);
}

// Runs fn on the modal window as soon as it shows.
void WhenModalShows(std::function<void(QWidget*)> fn)
{
    // exec() blocks the caller, so the timer is started beforehand and fires once the dialog's own
    // event loop runs. fn has to close the dialog, or the call that opened it does not return.
    QTimer::singleShot(0, qApp, [fn] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        fn(modal);
    });
}

TEST_F(TextureDlgTest, ThePaneRunsTheDialogForChooseTexture)
{
    CPropertiesWnd pane;
    ASSERT_EQ(pane.OnCreate(), 0);
    SetDialogChooser({});
    const int n = AddSelectedNode();
    Profile::WriteInt(QStringLiteral("Last"), QStringLiteral("Texture90"), 0);

    WhenModalShows([](QWidget* modal) {
        auto* dlg = qobject_cast<CTextureDlg*>(modal);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("テクスチャ選択"));
        EXPECT_EQ(dlg->m_nSel, 49);
        // One row down, 49 to 69, which is code 101 + 69 = 170.
        QTest::keyClick(dlg, Qt::Key_Down);
        QTest::mouseClick(qobject_cast<QAbstractButton*>(dlg->GetDlgItem(1)), Qt::LeftButton);
    });
    int nCode = 150;
    int nCheck = 0;
    EXPECT_TRUE(ChooseTexture(&nCode, &nCheck, FALSE, 1, -1));
    EXPECT_EQ(nCode, 170);

    WhenModalShows([n](QWidget* modal) {
        auto* dlg = qobject_cast<CTextureDlg*>(modal);
        ASSERT_NE(dlg, nullptr);
        QTest::mouseClick(qobject_cast<QAbstractButton*>(dlg->GetDlgItem(1012)), Qt::LeftButton);
        // The dialog opens at cell 69 for code 170, so one step right previews 101 + 70 = 171. The
        // cancel that follows has to leave both nCode and the record as they were.
        QTest::keyClick(dlg, Qt::Key_Right);
        EXPECT_EQ(Rec(n).fillFace.nFillKind, 171);
        QTest::mouseClick(qobject_cast<QAbstractButton*>(dlg->GetDlgItem(2)), Qt::LeftButton);
    });
    nCode = 170;
    EXPECT_FALSE(ChooseTexture(&nCode, &nCheck, FALSE, 1, -1));
    EXPECT_EQ(nCode, 170);
    EXPECT_EQ(Rec(n).fillFace.nFillKind, 1);
}

} // namespace
