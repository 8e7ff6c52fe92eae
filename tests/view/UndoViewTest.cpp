// Undo and redo as the view shows them: the snapshot the code below the view asks for,
// the restored zoom and canvas, the selection and scroll position after a step, and the
// lists of a new or opened document.
#include "ViewFixture.h"

#include "platform/DocumentBase.h"
#include "platform/WorkFiles.h"

#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QSignalSpy>

namespace {

// Drives PushUndo and UndoRedo on a document with one rectangle node and checks that the view's
// two counters, the snapshot files on disk and the records in theApp agree. Tests push a snapshot
// before the change they mean to undo, because a step restores what the snapshot held.
// UndoRedo(TRUE) goes back and UndoRedo(FALSE) forward, a successful step moving one entry from
// one list to the other. Where the modified flag matters it is cleared first, so its later value
// tells whether the step changed the document.
class UndoViewTest : public ViewFixture {
protected:
    void SetUp() override
    {
        // The base creates the view and resets the document, so the node can only be added after
        // it.
        ViewFixture::SetUp();
        m_view->SetDocument(&m_doc);
        m_node = AddNode(SHAPE_RECT, 300, 200, 100, 50);
        AsInserted(m_node);
    }

    static int SnapshotFileCount()
    {
        // Counts by file name, independently of the view's counters; the exact counts below need a
        // work folder without other TQZ* files.
        return static_cast<int>(QDir(GetWorkFolder(QString())).entryList({"TQZ*"}, QDir::Files).size());
    }

    // TearDown destroys the view before this member goes, so the document outlives the view that
    // was given its address.
    CDocumentBase m_doc;
    int m_node = -1;
};

TEST_F(UndoViewTest, TheCodeBelowTheViewTakesItsSnapshotsThroughTheCanvasHost)
{
    ASSERT_EQ(&Host(), static_cast<CCanvasHost*>(m_view.get()));
    Host().PushUndo();
    Host().PushUndo();
    EXPECT_EQ(m_view->m_nUndoCount, 2);
    EXPECT_EQ(m_view->m_nRedoCount, 0);
    EXPECT_EQ(SnapshotFileCount(), 2);
    EXPECT_EQ(m_messages.Count(), 0);
}

TEST_F(UndoViewTest, AStepShowsTheRestoredZoomAndCanvasWithNothingSelected)
{
    m_view->PushUndo();
    m_view->SetZoom(2.0f);
    theApp.m_docHeader.nCanvasWidth = 1500;
    m_view->UpdateScrollSizes();
    theApp.m_docHeader.nMainSel = m_node;
    Work(m_node).bSelected = TRUE;
    m_view->m_nSelEdge = 2;
    m_view->m_bTextRectSelected = TRUE;
    m_doc.SetModifiedFlag(false);

    QSignalSpy zoom(m_view.get(), &CCorvinView::zoomChanged);
    QSignalSpy status(m_view.get(), &CCorvinView::statusChanged);
    m_view->UndoRedo(TRUE);
    EXPECT_EQ(theApp.m_docHeader.fZoom, 1.0f);
    ASSERT_EQ(zoom.count(), 1);
    // The signal carries the zoom in percent: 1.0 gives 100.
    EXPECT_EQ(zoom.at(0).at(0).toInt(), 100);
    EXPECT_GE(status.count(), 1);
    EXPECT_EQ(m_view->GetTotalSize(), QSize(1050, 550));
    EXPECT_EQ(theApp.m_docHeader.nMainSel, -1);
    EXPECT_FALSE(Work(m_node).bSelected);
    EXPECT_EQ(m_view->m_nSelEdge, -1);
    EXPECT_FALSE(m_view->m_bTextRectSelected);
    EXPECT_TRUE(m_doc.IsModified());

    // The canvas shows the restored document: the node's box at zoom 1.
    EXPECT_EQ(Work(m_node).ptBox[0].x, 200);
    // The corner is the centre less the half sizes: 300 - 100 = 200 and 200 - 50 = 150.
    EXPECT_EQ(Work(m_node).ptBox[0].y, 150);

    // Redo brings the zoom and canvas of the change back.
    m_view->UndoRedo(FALSE);
    EXPECT_EQ(theApp.m_docHeader.fZoom, 2.0f);
    // Both sizes fit (canvas + 50) x zoom: (1500 + 50) x 2 = 3100 across, and the height doubles
    // from 550 to 1100.
    EXPECT_EQ(m_view->GetTotalSize(), QSize(3100, 1100));
    EXPECT_EQ(zoom.count(), 2);
}

TEST_F(UndoViewTest, TheScrollPositionInUseIsKept)
{
    // Wider than the 1200-pixel view, so the horizontal bar has a range to move in.
    theApp.m_docHeader.nCanvasWidth = 3000;
    theApp.m_docHeader.xScroll = 0;
    m_view->UpdateScrollSizes();
    m_view->horizontalScrollBar()->setValue(40);
    m_view->PushUndo();
    Rec(m_node).xCenter = 900;
    // The snapshot was taken at 40; the step must bring the node back yet leave the bar at 120.
    m_view->horizontalScrollBar()->setValue(120);

    m_view->UndoRedo(TRUE);
    EXPECT_EQ(Rec(m_node).xCenter, 300);
    EXPECT_EQ(m_view->GetScrollPosition().x, 120);
}

TEST_F(UndoViewTest, NoStepWhileATextIsEditedInPlace)
{
    m_view->PushUndo();
    Rec(m_node).xCenter = 900;
    m_view->PushUndo();
    m_view->UndoRedo(TRUE);
    // One entry in each list means that both directions have a step to take, so only the edit in
    // progress can hold them back.
    ASSERT_EQ(m_view->m_nRedoCount, 1);
    m_doc.SetModifiedFlag(false);

    m_view->m_nEditObject = m_node;
    for (BOOL bUndo : {TRUE, FALSE}) {
        m_view->UndoRedo(bUndo);
        EXPECT_EQ(Rec(m_node).xCenter, 900);
        EXPECT_EQ(m_view->m_nUndoCount, 1);
        EXPECT_EQ(m_view->m_nRedoCount, 1);
    }
    EXPECT_FALSE(m_doc.IsModified());

    m_view->m_nEditObject = -1;
    m_view->UndoRedo(TRUE);
    EXPECT_EQ(Rec(m_node).xCenter, 300);
}

TEST_F(UndoViewTest, AMissingSnapshotLeavesTheDocumentAsItIsShown)
{
    m_view->PushUndo();
    Rec(m_node).xCenter = 900;
    theApp.m_docHeader.nMainSel = m_node;
    m_doc.SetModifiedFlag(false);
    ASSERT_TRUE(QFile::remove(m_view->m_astrUndo[0]));

    m_view->UndoRedo(TRUE);
    // The failed step reports a message and drops the entry, and it adds nothing to the redo list.
    EXPECT_TRUE(m_messages.Has(30045));
    EXPECT_EQ(Rec(m_node).xCenter, 900);
    EXPECT_EQ(theApp.m_docHeader.nMainSel, m_node);
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_EQ(m_view->m_nUndoCount, 0);
    EXPECT_EQ(m_view->m_nRedoCount, 0);
    EXPECT_EQ(SnapshotFileCount(), 0);
}

TEST_F(UndoViewTest, ANewOrOpenedDocumentStartsWithBothListsEmptyAndTheirFilesGone)
{
    // What the frame does for a new document and for an opened one: the document is
    // read or reset, then shown by the view afresh.
    const std::function<void()> shows[] = {
        [this] {
            m_view->ResetDocument();
            m_view->OnInitialUpdate();
        },
        [this] {
            // No ResetDocument here, so the lists must be emptied by these two calls alone.
            m_doc.SetPathName(TempPath("opened.tqz"));
            m_view->OnInitialUpdate();
        },
    };
    for (const auto& show : shows) {
        m_view->PushUndo();
        m_view->PushUndo();
        m_view->UndoRedo(TRUE);
        ASSERT_EQ(m_view->m_nUndoCount, 1);
        ASSERT_EQ(m_view->m_nRedoCount, 1);
        // Two pushes and one undo leave one file per list. The second round also relies on the
        // first having emptied both.
        ASSERT_EQ(SnapshotFileCount(), 2);

        show();
        EXPECT_EQ(m_view->m_nUndoCount, 0);
        EXPECT_EQ(m_view->m_nRedoCount, 0);
        EXPECT_EQ(SnapshotFileCount(), 0);
        EXPECT_TRUE(m_view->m_astrUndo[0].isEmpty());
        EXPECT_TRUE(m_view->m_astrRedo[0].isEmpty());
    }
}

TEST_F(UndoViewTest, TheViewTakesItsSnapshotsAlongWhenItGoes)
{
    m_view->PushUndo();
    m_view->PushUndo();
    m_view->UndoRedo(TRUE);
    ASSERT_EQ(SnapshotFileCount(), 2);
    // TearDown resets the pointer again, which does nothing once it is empty.
    m_view.reset();
    EXPECT_EQ(SnapshotFileCount(), 0);
}

} // namespace
