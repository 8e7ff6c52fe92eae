// What the pointer resting on the canvas shows in the frame: the operation guide in the
// status bar's information text (only with guides on) and the "CURSOR" pane, through the
// real view and its mouse moves.
#include "FrameTestSupport.h"

#include "document/RecordBuilders.h"
#include "view/CorvinView.h"

#include <QLabel>
#include <QStatusBar>
#include <QTest>

namespace {

class HoverGuideTest : public FrameTest {
protected:
    // Two selected rectangles side by side, their outlines computed by a paint.
    CCorvinView* StartWithTwoSelectedNodes()
    {
        if (!Start())
            return nullptr;
        CCorvinView* view = theApp.m_pView;
        for (int i = 0; i < 2; ++i) {
            MakeBlankNode(theApp.m_pObjects[i], i + 1, SHAPE_RECT, 150 + 200 * i, 150, 50, 50);
            theApp.m_pObjectWork[i].bSelected = TRUE;
        }
        theApp.m_docHeader.nObjectCount = 2;
        theApp.m_docHeader.nMainSel = 0;
        view->RenderBackBuffer();
        return view;
    }

    static void MoveTo(CCorvinView* view, QPoint client)
    {
        SendMouseMove(view->viewport(), client);
        QCoreApplication::processEvents();
    }

    static QString Guide() { return theApp.m_wndStatusBar->currentMessage(); }
};

TEST_F(HoverGuideTest, GuidesAlternateByObjectIndexAndStayOffWhenSwitchedOff)
{
    CCorvinView* view = StartWithTwoSelectedNodes();
    ASSERT_NE(view, nullptr);
    theApp.m_nPlayAnime = 0;
    theApp.m_bDspGuide = TRUE;

    MoveTo(view, QPoint(160, 170));
    EXPECT_EQ(Guide(), QString::fromUtf8("ESCキーを押すと選択を解除できます"));
    MoveTo(view, QPoint(360, 170));
    EXPECT_EQ(Guide(), QString::fromUtf8("方向キーで10ピクセルずつ移動します。Ctrlキーを押しながらのときは微移動します"));
    // Nothing under the pointer: the panes again.
    MoveTo(view, QPoint(250, 260));
    EXPECT_EQ(Guide(), QString());

    // Switched off, the guides leave the information text alone.
    theApp.m_bDspGuide = FALSE;
    MoveTo(view, QPoint(160, 170));
    EXPECT_EQ(Guide(), QString());
    MoveTo(view, QPoint(360, 170));
    EXPECT_EQ(Guide(), QString());
}

TEST_F(HoverGuideTest, CursorPaneShowsTheDocumentPositionAtZoom2)
{
    ASSERT_TRUE(Start());
    CCorvinView* view = theApp.m_pView;
    view->SetZoom(2.0f);
    ASSERT_EQ(view->GetScrollPosition().x, 0);
    MoveTo(view, QPoint(301, 151));
    EXPECT_EQ(theApp.m_pPaneCursor->text(), QStringLiteral("150, 75"));
    MoveTo(view, QPoint(41, 21));
    EXPECT_EQ(theApp.m_pPaneCursor->text(), QStringLiteral("20, 10"));
}

} // namespace
