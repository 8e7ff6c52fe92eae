// Decorated texts inserted from the ribbon's gallery in the running editor: each preset
// centred on what the view shows, selected and drawn; one undo step per insertion; a
// full table refuses with its message.
#include "FrameTestSupport.h"

#include "app/CommandIds.h"
#include "app/RibbonBar.h"
#include "app/RibbonGallery.h"
#include "app/RibbonGalleryPalette.h"
#include "app/RibbonSlider.h"
#include "app/Resource.h"
#include "platform/Sjis.h"
#include "view/CorvinView.h"

#include <QScreen>
#include <QTest>

#include <functional>

namespace {

class DecoTextInsertTest : public FrameTest {
protected:
    void StartEditor()
    {
        ASSERT_TRUE(Start());
        theApp.m_pMainWnd->resize(1300, 850);
        theApp.m_pMainWnd->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(theApp.m_pMainWnd));
        m_gallery = theApp.m_pMainWnd->GetRibbon()->m_pGallery3DText;
        ASSERT_NE(m_gallery, nullptr);
    }
    // The gallery's item chosen and its command run, as a click on the item does.
    void InsertPreset(int nPreset)
    {
        m_gallery->SelectItem(nPreset);
        theApp.m_pMainWnd->OnCommand(ID_3D_TEXT_BTN);
        QCoreApplication::processEvents();
    }
    CRibbonGallery* m_gallery = nullptr;
};

TEST_F(DecoTextInsertTest, EachPresetIsInsertedCentredSelectedAndDrawn)
{
    ASSERT_NO_FATAL_FAILURE(StartEditor());
    struct Case {
        int preset;
        const char16_t* text;
        int style;
    };
    const Case cases[] = {{0, u"グラデーション文字", 0}, {1, u"テクスチャ文字", 0}, {2, u"くり抜き文字", 0},
                          {5, u"刺繍のような文字", 3}, {17, u"サーモグラフィー文字", 15}};
    int count = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        InsertPreset(c.preset);
        ASSERT_EQ(theApp.m_docHeader.nObjectCount, count + 1);
        const int n = count++;
        const ObjectRecord& o = theApp.m_pObjects[n];
        const ObjectWork& w = theApp.m_pObjectWork[n];
        EXPECT_EQ(o.nKind, OBJ_TEXT);
        EXPECT_EQ(o.nId, n + 1);
        EXPECT_EQ(Sjis::ToUnicode(o.szText), QString::fromUtf16(c.text));
        EXPECT_EQ(o.anParam[0], c.style);
        EXPECT_NE(theApp.GetPicture(o.pPicture), nullptr);
        // The canvas (1000 x 500) is smaller than the view: its middle.
        EXPECT_EQ(o.xCenter, 500);
        EXPECT_EQ(o.yCenter, 250);
        EXPECT_EQ(theApp.m_docHeader.nMainSel, n);
        EXPECT_TRUE(w.bSelected);
        for (int i = 0; i < n; ++i)
            EXPECT_FALSE(theApp.m_pObjectWork[i].bSelected);
        // Drawn: the paint wrote its box, the size of its picture.
        EXPECT_EQ(w.ptBox[2].x - w.ptBox[0].x, 2 * o.nHalfWidth - 2);
        EXPECT_EQ(w.ptBox[2].y - w.ptBox[0].y, 2 * o.nHalfHeight - 2);
    }
    EXPECT_TRUE(Doc()->IsModified());
}

TEST_F(DecoTextInsertTest, UndoTakesBackOneInsertionAndNothingBefore)
{
    ASSERT_NO_FATAL_FAILURE(StartEditor());
    PutPlainNodes(2);
    theApp.m_pView->PushUndo(); // an edit before the insertion
    theApp.m_pObjects[0].xCenter = 300;
    InsertPreset(3);
    ASSERT_EQ(theApp.m_docHeader.nObjectCount, 3);
    theApp.m_pMainWnd->OnCommand(ID_UNDO);
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, 2);
    EXPECT_EQ(theApp.m_pObjects[0].xCenter, 300);
}

TEST_F(DecoTextInsertTest, TheColourSlidersAndTheirResetsRebuildThePicture)
{
    ASSERT_NO_FATAL_FAILURE(StartEditor());
    InsertPreset(3);
    ASSERT_EQ(theApp.m_docHeader.nObjectCount, 1);
    const ObjectRecord& o = theApp.m_pObjects[0];
    const QImage before = theApp.GetPicture(o.pPicture)->Image();
    CMyRibbonBar* ribbon = theApp.m_pMainWnd->GetRibbon();
    struct Case {
        CRibbonSlider* slider;
        int param;
        int reset;
    };
    const Case cases[] = {{ribbon->m_pSliderR, PARAM_TEXT_RED, ID_COLOR_RESET},
                          {ribbon->m_pSliderBright, PARAM_TEXT_BRIGHTNESS, ID_BRIGHT_RESET}};
    for (const Case& c : cases) {
        ASSERT_NE(c.slider, nullptr);
        c.slider->SetPos(60, true);
        theApp.m_pMainWnd->OnCommand(c.slider->GetID());
        EXPECT_EQ(o.anParam[c.param], 60);
        EXPECT_NE(theApp.GetPicture(o.pPicture)->Image(), before);
        theApp.m_pMainWnd->OnCommand(c.reset);
        EXPECT_EQ(o.anParam[c.param], 0);
        EXPECT_EQ(theApp.GetPicture(o.pPicture)->Image(), before);
    }
}

// A press and a release at one point of the screen select a decorated text and leave it
// where it is, whatever the frame lays out between them: the ribbon keeps its height when
// the text's own tab appears, and a view moved under a still pointer moves nothing.
TEST_F(DecoTextInsertTest, AClickOnADecoratedTextMovesNothingAndTakesNoUndoStep)
{
    ASSERT_NO_FATAL_FAILURE(StartEditor());
    CMyRibbonBar* ribbon = theApp.m_pMainWnd->GetRibbon();
    CCorvinView* view = theApp.m_pView;
    InsertPreset(0);
    ASSERT_EQ(theApp.m_docHeader.nObjectCount, 1);
    const ObjectRecord& o = theApp.m_pObjects[0];
    const int xCenter = o.xCenter, yCenter = o.yCenter;
    const std::function<void()> between[] = {[] {}, [ribbon] { ribbon->SetMinimized(true); }};
    for (size_t i = 0; i < std::size(between); ++i) {
        SCOPED_TRACE(i);
        ribbon->SetMinimized(false);
        QTest::keyClick(view, Qt::Key_Escape);
        QCoreApplication::processEvents();
        ASSERT_FALSE(theApp.m_pObjectWork[0].bSelected);
        const int nRibbonHeight = ribbon->height();
        const int nUndo = view->m_nUndoCount;
        const POINT c = view->CanvasToClient(POINT{o.xCenter, o.yCenter});
        const QPoint screenPoint = view->viewport()->mapToGlobal(QPoint(c.x, c.y));
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, QPoint(c.x, c.y));
        between[i]();
        QCoreApplication::processEvents();
        if (i == 0) {
            EXPECT_EQ(ribbon->height(), nRibbonHeight);
        }
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, view->viewport()->mapFromGlobal(screenPoint));
        QCoreApplication::processEvents();
        EXPECT_TRUE(theApp.m_pObjectWork[0].bSelected);
        EXPECT_EQ(o.xCenter, xCenter);
        EXPECT_EQ(o.yCenter, yCenter);
        EXPECT_EQ(view->m_nUndoCount, nUndo);
    }
}

TEST_F(DecoTextInsertTest, ThePaletteOpensWithinTheEditorsWindow)
{
    ASSERT_NO_FATAL_FAILURE(StartEditor());
    QWidget* frame = theApp.m_pMainWnd;
    // The whole screen, then its lower part only: the palette is shortened to the room.
    const QRect screen = frame->screen()->availableGeometry();
    const QRect lower(screen.x(), screen.y() + screen.height() / 3, screen.width(), screen.height() * 2 / 3);
    for (const QRect& place : {screen, lower}) {
        frame->setGeometry(place);
        QCoreApplication::processEvents();
        m_gallery->ShowPalette();
        QWidget* palette = m_gallery->GetPalette();
        EXPECT_TRUE(palette->isVisible());
        const QRect bounds = frame->geometry().intersected(screen);
        EXPECT_TRUE(bounds.contains(palette->geometry()))
            << palette->x() << "," << palette->y() << " " << palette->width() << "x" << palette->height() << " in "
            << bounds.x() << "," << bounds.y() << " " << bounds.width() << "x" << bounds.height();
        palette->hide();
    }
}

TEST_F(DecoTextInsertTest, AFullTableRefusesWithItsMessageAndNoUndoStep)
{
    ASSERT_NO_FATAL_FAILURE(StartEditor());
    PutPlainNodes(MAX_OBJECTS);
    InsertPreset(4);
    EXPECT_TRUE(m_messages.Has(30163));
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, MAX_OBJECTS);
    theApp.m_pMainWnd->OnCommand(ID_UNDO); // nothing to undo: the nodes stay
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, MAX_OBJECTS);
}

} // namespace
