// Inserting through the canvas view: the snapshot, the selection and the redraw around
// the tools' objects, the image tool with its file, the group inserts and the frame's
// ribbon drag and plus-object command.
#include "DocumentTest.h"
#include "HookSlots.h"

#include "app/CanvasViewLink.h"
#include "app/CommandIds.h"
#include "app/FrameCommands.h"
#include "document/InsertTools.h"
#include "platform/DocumentBase.h"
#include "view/CorvinView.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QSignalSpy>

#include <memory>

namespace {

// A view that counts its undo snapshots.
class SnapshotCountingView : public CCorvinView {
public:
    // Counts the request and stores nothing, since the base class is not called. Tests built on
    // this view can check how many snapshots an insert asks for, but cannot undo one.
    void PushUndo() override { ++m_nSnapshots; }
    int m_nSnapshots = 0;
};

class InsertViewTest : public DocumentTest {
protected:
    // The order matters. The view is created, connected and given its document before it is shown,
    // and Link comes last because it edits the insert link the view already holds. The ASSERT
    // leaves SetUp at once on failure; gtest then skips the test body but still runs TearDown.
    void SetUp() override
    {
        DocumentTest::SetUp();
        m_view = std::make_unique<SnapshotCountingView>();
        ASSERT_TRUE(m_view->PreCreateWindow());
        ConnectCanvasView(m_view.get());
        m_view->SetDocument(&m_document);
        m_view->resize(1200, 800);
        m_view->show();
        QCoreApplication::sendPostedEvents();
        m_view->ResetDocument();
        m_view->OnInitialUpdate();
        Link(QString());
    }
    void TearDown() override
    {
        // The view goes before the base fixture is torn down, because it still points at
        // m_document and works on the shared document state.
        m_view.reset();
        DocumentTest::TearDown();
    }
    // The editor's insert link, with the file the image tool's dialog "chooses" and the
    // decoration frame recorded.
    void Link(const QString& chosenFile)
    {
        // Starts from a copy of the view's present link, so that only the two functions below are
        // replaced. A test may call Link again to change the chosen file; m_nAsked then goes on
        // counting.
        CCorvinView::InsertLink link = m_view->GetInsertLink();
        StandIn(link.fnAskImageFile, [this, chosenFile] {
            ++m_nAsked;
            return chosenFile;
        }, "fnAskImageFile");
        // Records its arguments and reports success without making an object, so a test of the
        // frame tools sees just what the view passed on.
        StandIn(link.fnInsertDecoFrame, [this](int nFrame, int x1, int y1, int x2, int y2) {
            m_decoFrame = {nFrame, x1, y1, x2, y2};
            return TRUE;
        }, "fnInsertDecoFrame");
        m_view->SetInsertLink(std::move(link));
    }
    // InsertByMode reads the tool from theApp, so the tool is set for the one call and put back to
    // TOOL_EDIT whatever the result. Tests that insert at a single point leave the second corner
    // at -1.
    BOOL InsertWith(int nTool, int x1, int y1, int x2 = -1, int y2 = -1)
    {
        theApp.m_nInsertTool = nTool;
        const BOOL bMade = m_view->InsertByMode(x1, y1, x2, y2);
        theApp.m_nInsertTool = TOOL_EDIT;
        return bMade;
    }
    QString SavePicture(const QString& name, int w, int h)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const QString path = TempPath(name);
        // An EXPECT, because ASSERT cannot be used in a function that returns a value. The bytes
        // are PNG whatever extension the name has.
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
    // Adds the nodes directly and not through the view, so filling the table takes no snapshot and
    // does not mark the document modified.
    static void Fill(int nCount)
    {
        for (int i = 0; i < nCount; ++i)
            AddBlankNode(SHAPE_RECT, 10, 10, 5, 5);
    }
    static int MainSel() { return theApp.m_docHeader.nMainSel; }

    CDocumentBase m_document;
    std::unique_ptr<SnapshotCountingView> m_view;
    int m_nAsked = 0;
    // Starts at -1 throughout, so a frame insert that never came cannot match the expected values.
    std::array<int, 5> m_decoFrame{-1, -1, -1, -1, -1};
};

TEST_F(InsertViewTest, ATooledObjectIsSnapshottedSelectedAndShown)
{
    // Object 0 is selected first, so the test can see the old selection go as the new object, at
    // index 1, becomes the main one.
    AddBlankNode(SHAPE_RECT, 100, 100, 20, 20);
    Work(0).bSelected = TRUE;
    theApp.m_docHeader.nMainSel = 0;
    QSignalSpy cleared(m_view.get(), &CCorvinView::selectionCleared);
    QSignalSpy status(m_view.get(), &CCorvinView::statusChanged);

    EXPECT_TRUE(InsertWith(TOOL_RECT, 300, 200));
    EXPECT_EQ(m_view->m_nSnapshots, 1);
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_GE(status.count(), 1);
    EXPECT_FALSE(Work(0).bSelected);
    EXPECT_EQ(MainSel(), 1);
    EXPECT_TRUE(Work(1).bSelected);
    EXPECT_TRUE(m_document.IsModified());
    // The new rectangle is drawn: its fill shows at its centre.
    m_view->RenderBackBuffer();
    const QImage& back = m_view->BackBuffer();
    ASSERT_FALSE(back.isNull());
    // Two points are compared and no colour is named, so the check does not depend on which fill
    // the tool gives.
    EXPECT_NE(back.pixel(300, 200), back.pixel(600, 450));
}

TEST_F(InsertViewTest, EditModeMakesNothingAndTakesNoSnapshot)
{
    EXPECT_FALSE(InsertWith(TOOL_EDIT, 300, 200));
    // The decorated text tool is refused here like edit mode: InsertByMode returns before its
    // snapshot and makes nothing.
    EXPECT_FALSE(InsertWith(TOOL_DECO_TEXT, 300, 200));
    EXPECT_EQ(m_view->m_nSnapshots, 0);
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, 0);
    EXPECT_FALSE(m_document.IsModified());
}

TEST_F(InsertViewTest, ARefusedInsertStillClearsTheSelectionAfterItsSnapshot)
{
    // With the table full the tool can only refuse. The snapshot and the clearing of the selection
    // come before that refusal, so object 3 loses its selection although nothing was inserted.
    Fill(MAX_OBJECTS);
    Work(3).bSelected = TRUE;
    theApp.m_docHeader.nMainSel = 3;
    EXPECT_FALSE(InsertWith(TOOL_LINE, 300, 200));
    EXPECT_EQ(m_view->m_nSnapshots, 1);
    EXPECT_TRUE(m_messages.Has(30163));
    EXPECT_EQ(MainSel(), -1);
    EXPECT_FALSE(Work(3).bSelected);
    EXPECT_FALSE(m_document.IsModified());
}

TEST_F(InsertViewTest, AGroupInsertTakesOneSnapshotAndLeavesAllSelected)
{
    // One drag makes five objects. They share a single snapshot, and the main selection is the
    // first of them, index 0, not the last.
    EXPECT_TRUE(InsertWith(TOOL_FAMILY_SIDE_4, 100, 100, 300, 260));
    EXPECT_EQ(m_view->m_nSnapshots, 1);
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, 5);
    EXPECT_EQ(MainSel(), 0);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(Work(i).bSelected) << i;
    EXPECT_TRUE(m_document.IsModified());
}

TEST_F(InsertViewTest, ACommentWith999ObjectsMakesItsLeaderSelectedAndShown)
{
    // Leaves room for one object where the comment needs more. Its leader arc takes the last place
    // and the rest is refused, so the insert returns FALSE although the document has changed.
    // FALSE therefore does not mean that nothing was made.
    Fill(MAX_OBJECTS - 1);
    EXPECT_FALSE(InsertWith(TOOL_COMMENT, 300, 200));
    EXPECT_EQ(m_view->m_nSnapshots, 1);
    EXPECT_TRUE(m_messages.Has(30163));
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, MAX_OBJECTS);
    EXPECT_EQ(Rec(MAX_OBJECTS - 1).nKind, OBJ_ARC);
    EXPECT_EQ(MainSel(), MAX_OBJECTS - 1);
    EXPECT_TRUE(m_document.IsModified());
}

TEST_F(InsertViewTest, TheImageToolInsertsTheChosenFileAtTheDraggedRectangle)
{
    Link(SavePicture(QStringLiteral("logo.PNG"), 40, 30));
    theApp.m_docHeader.fZoom = 2.0f;
    EXPECT_TRUE(InsertWith(TOOL_IMAGE, 100, 100, 201, 161));
    EXPECT_EQ(m_nAsked, 1);
    EXPECT_EQ(m_view->m_nSnapshots, 1);
    ASSERT_EQ(theApp.m_docHeader.nObjectCount, 1);
    const ObjectRecord& o = Rec(0);
    EXPECT_EQ(o.nShape, SHAPE_IMAGE);
    // The centre is the middle of the drag in whole numbers: (100 + 201) / 2 = 150 and (100 + 161)
    // / 2 = 130. The size comes from the 40 by 30 picture, halved to 20 and 15; neither the
    // dragged size nor the zoom of 2 alters it.
    EXPECT_EQ((POINT{o.xCenter, o.yCenter}), (POINT{150, 130}));
    EXPECT_EQ(o.nHalfWidth, 20);
    EXPECT_EQ(o.nHalfHeight, 15);
    EXPECT_NE(theApp.GetPicture(o.pPicture), nullptr);
    EXPECT_EQ(MainSel(), 0);
    EXPECT_EQ(m_view->m_ptInsert, (POINT{0, 0}));
}

TEST_F(InsertViewTest, ATallNarrowPictureIsShown250High)
{
    Link(SavePicture(QStringLiteral("pole.png"), 10, 3000));
    EXPECT_TRUE(InsertWith(TOOL_IMAGE, 500, 250));
    // The height of 3000 is brought down to 250, a twelfth, so the half height is 125. The width
    // shrinks alike, from 10 to less than 1, which is why the half width is only bounded.
    EXPECT_EQ(Rec(0).nHalfHeight, 125);
    EXPECT_LE(Rec(0).nHalfWidth, 1);
}

TEST_F(InsertViewTest, TheImageToolChangesNothingWhenCancelledOrGivenABadFile)
{
    // The first half is the cancelled dialog: it was asked once, but no snapshot, message or
    // insert point is left behind.
    EXPECT_FALSE(InsertWith(TOOL_IMAGE, 300, 200));
    EXPECT_EQ(m_nAsked, 1);
    EXPECT_EQ(m_view->m_nSnapshots, 0);
    EXPECT_EQ(m_view->m_ptInsert, (POINT{0, 0}));
    EXPECT_EQ(m_messages.Count(), 0);

    const QString path = TempPath(QStringLiteral("broken.png"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    // Closed before the tool runs, so the text is on disk when it is read. The name ends in .png,
    // so the refusal has to come from the content.
    file.close();
    Link(path);
    EXPECT_FALSE(InsertWith(TOOL_IMAGE, 300, 200));
    EXPECT_TRUE(m_messages.Has(30029));
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, 0);
    EXPECT_FALSE(m_document.IsModified());
    EXPECT_EQ(m_view->m_ptInsert, (POINT{0, 0})); // a later paste must not land at the refused point
}

TEST_F(InsertViewTest, TheImageToolKeepsAJpegFilesOwnBytesWhateverItsExtension)
{
    QImage image(24, 16, QImage::Format_RGB32);
    image.fill(qRgb(30, 140, 220));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    // Encoded once in memory, so the same bytes serve each file and the comparison. JPEG is lossy:
    // decoding and encoding again on insert would in general give other bytes.
    ASSERT_TRUE(image.save(&buffer, "JPEG", 60));
    for (const char* name : {"photo.jpg", "photo.JPG", "photo.jpeg"}) {
        SCOPED_TRACE(name);
        QFile file(TempPath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        Link(file.fileName());
        ASSERT_TRUE(InsertWith(TOOL_IMAGE, 300, 200));
        // Objects pile up over the three passes, so the newest is found through the main selection
        // and not at index 0.
        const Picture* picture = theApp.GetPicture(theApp.m_pObjects[theApp.m_docHeader.nMainSel].pPicture);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->Stream(), bytes);
    }
}

TEST_F(InsertViewTest, DecorationFrameToolsGoToTheirOwnInsert)
{
    EXPECT_TRUE(InsertWith(TOOL_DECO_FRAME_BASE + 4, 10, 20, 110, 120));
    // The frame number is the tool's distance from TOOL_DECO_FRAME_BASE, here 4, and the corners
    // arrive unchanged. The view takes no snapshot of its own on this path.
    EXPECT_EQ(m_decoFrame, (std::array<int, 5>{4, 10, 20, 110, 120}));
    EXPECT_EQ(m_view->m_nSnapshots, 0);
}

// ---- The frame's ways in --------------------------------------------------------------

class FrameInsertTest : public InsertViewTest {
protected:
    // Adds the frame's commands, wired to the same view. The library dialog is replaced by one
    // that picks index 1 and confirms, so no dialog waits for a user.
    void SetUp() override
    {
        InsertViewTest::SetUp();
        m_cmds = std::make_unique<CFrameCommands>();
        CommandWork work = CanvasViewWork(m_view.get());
        StandIn(work.fnRunPlusDialog, [](int& nSelected) {
            nSelected = 1;
            return IDOK;
        }, "fnRunPlusDialog");
        m_cmds->ConnectWork(std::move(work));
    }
    void TearDown() override
    {
        // The commands were wired with a raw pointer to the view, so they are released before the
        // base TearDown destroys it.
        m_cmds.reset();
        InsertViewTest::TearDown();
    }
    std::unique_ptr<CFrameCommands> m_cmds;
};

TEST_F(FrameInsertTest, ARibbonButtonDroppedOnTheCanvasInsertsAtTheDropPoint)
{
    // The drop point is given in screen coordinates, as a drag from the ribbon would have it. It
    // is taken from the viewport, so it must come back as canvas point (300, 200).
    const QPoint pt = m_view->viewport()->mapToGlobal(QPoint(300, 200));
    EXPECT_TRUE(m_cmds->InsertAtDropPoint(TOOL_SCALE, pt));
    ASSERT_EQ(theApp.m_docHeader.nObjectCount, 1);
    EXPECT_EQ(Rec(0).nShape, SHAPE_SCALE);
    EXPECT_EQ((POINT{Rec(0).xCenter, Rec(0).yCenter}), (POINT{300, 200}));
    EXPECT_EQ(theApp.m_nInsertTool, TOOL_EDIT);
    // Outside the canvas nothing is made.
    EXPECT_FALSE(m_cmds->InsertAtDropPoint(TOOL_RECT, m_view->mapToGlobal(QPoint(-50, -50))));
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, 1);
}

TEST_F(FrameInsertTest, APlusObjectChosenInTheLibraryIsInsertedInTheMiddleOfTheView)
{
    // Three library objects make the command available and keep the dialog's index 1 in range. The
    // inserted shape is then SHAPE_PLUS_BASE + 1.
    theApp.m_docHeader.nPlusObjectCount = 3;
    EXPECT_TRUE(m_cmds->IsEnabled(ID_PLUS_BTN));
    m_cmds->OnCommand(ID_PLUS_BTN);
    ASSERT_EQ(theApp.m_docHeader.nObjectCount, 1);
    POINT center{};
    m_view->GetViewCenter(center);
    EXPECT_EQ(Rec(0).nShape, SHAPE_PLUS_BASE + 1);
    EXPECT_EQ((POINT{Rec(0).xCenter, Rec(0).yCenter}), center);
    EXPECT_EQ(Rec(0).nHalfWidth, 100);
    EXPECT_EQ(Rec(0).nHalfHeight, 80);
    EXPECT_EQ(theApp.m_nInsertTool, TOOL_EDIT);
}

} // namespace
