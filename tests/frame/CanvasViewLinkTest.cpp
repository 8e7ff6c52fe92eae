// The main frame's view is hooked up to the application: its zoom, status refreshes and
// modified flag reach the panes and the document, the document's save and new-document
// steps reach the view, and everything is let go with the frame.
#include "FrameTestSupport.h"

#include "document/CanvasHost.h"
#include "document/RecordBuilders.h"
#include "view/CorvinView.h"

#include <QLabel>
#include <QScrollBar>

TEST_F(FrameTest, CanvasViewIsHookedUpToTheApplicationWhileTheFrameLasts)
{
    ASSERT_TRUE(Start());
    CCorvinView* view = theApp.m_pView;
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(theApp.m_pMainWnd->GetViewWidget(), static_cast<QWidget*>(view));
    const CCanvasHost* host = view;
    EXPECT_EQ(&Host(), host);

    // The zoom shows in the zoom pane, and the view's change marks the document modified.
    ASSERT_FALSE(Doc()->IsModified());
    view->SetZoom(0.5f);
    EXPECT_EQ(theApp.m_pPaneZoom->text(), QStringLiteral("50%"));
    EXPECT_TRUE(Doc()->IsModified());

    // A refresh asked of the view (a handle drop, for one) reaches the status bar.
    MakeBlankNode(theApp.m_pObjects[0], 7, SHAPE_RECT, 150, 90, 40, 25);
    theApp.m_docHeader.nObjectCount = 1;
    theApp.m_docHeader.nMainSel = 0;
    Host().RefreshStatusBar();
    EXPECT_EQ(theApp.m_pPaneObject->text(), QStringLiteral("Node 7"));
    EXPECT_EQ(theApp.m_pPaneCount->text(), QStringLiteral("1"));

    // A save stores the view's scroll position first; a new document resets the view.
    view->SetZoom(1.0f);
    theApp.m_docHeader.nCanvasWidth = 3000;
    view->UpdateScrollSizes();
    view->horizontalScrollBar()->setValue(40);
    ASSERT_EQ(view->GetScrollPosition().x, 40);
    theApp.m_docHeader.xScroll = 0;
    ASSERT_TRUE(Template()->DoSave(TempPath("hooked.tqz")));
    EXPECT_EQ(theApp.m_docHeader.xScroll, 40);
    view->m_bConsoleShown = FALSE;
    ASSERT_TRUE(Doc()->OnNewDocument());
    EXPECT_EQ(view->GetScrollPosition().x, 0);
    EXPECT_TRUE(view->m_bConsoleShown);

    // With the frame go the view and every hook to it.
    Template()->DestroyFrame();
    EXPECT_EQ(theApp.m_pView, nullptr);
    EXPECT_NE(&Host(), host);
    EXPECT_FALSE(CCorvinDoc::s_fnResetView);
    EXPECT_FALSE(CCorvinDoc::s_fnStoreScrollPosition);
}
