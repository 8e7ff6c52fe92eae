// What the editor does ahead of the user after a document opens, in the running editor:
// the pages the document's objects would show are laid out and drawn out of sight, so that
// the first selection of each kind draws no cell the work did not; the pane and the
// document stay exactly as they were; a press that comes while the work goes on is handled
// at once; a document opened meanwhile, or the editor closed, drops what was prepared.
#include "PaneFrameFixture.h"

#include "platform/PropertyGridDelegate.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QTreeWidget>

#include <cstring>
#include <vector>

namespace {

class WorkAheadFrameTest : public PaneFrameTest {
protected:
    // Runs the event loop until the work done ahead is through (bounded).
    void RunUntilWorkDone()
    {
        for (int turn = 0; turn < 4000 && m_frame->IsWorkingAhead(); ++turn)
            QTest::qWait(5);
        ASSERT_FALSE(m_frame->IsWorkingAhead()) << "the work ahead did not end";
    }
    // The pane drawn now, as the window draws it.
    void PaintPane()
    {
        Grid()->Tree()->viewport()->repaint();
        Settle();
    }
    int KeptCellPictures() const { return Grid()->Delegate()->KeptCellPictures(); }
    // The document opened afresh, its pane painted and a few turns of the event loop run
    // (a slice a turn at most): the work ahead has begun and is far from through.
    void ReopenAndBegin(int nTurns)
    {
        ASSERT_NO_FATAL_FAILURE(Reopen());
        PaintPane();
        for (int turn = 0; turn < nTurns; ++turn)
            QCoreApplication::processEvents();
        ASSERT_TRUE(m_frame->IsWorkingAhead());
    }

    // What the pane shows and what the document holds, byte for byte.
    struct Snapshot {
        QString title;
        int page = 0;
        int shownObject = 0;
        std::map<QString, QString> values;
        int topLevelItems = 0;
        int scroll = 0;
        std::vector<unsigned char> objects;
        std::vector<unsigned char> work;
        std::vector<unsigned char> header;
        bool modified = false;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Take() const
    {
        Snapshot s;
        s.title = m_pane->windowTitle();
        s.page = m_pane->ShownPage();
        s.shownObject = m_pane->m_nShownObject;
        s.values = Values(Grid());
        s.topLevelItems = Grid()->Tree()->topLevelItemCount();
        s.scroll = Grid()->Tree()->verticalScrollBar()->value();
        const int n = theApp.ObjectCount();
        const auto* objects = reinterpret_cast<const unsigned char*>(theApp.m_pObjects);
        s.objects.assign(objects, objects + sizeof(ObjectRecord) * static_cast<size_t>(n));
        const auto* work = reinterpret_cast<const unsigned char*>(theApp.m_pObjectWork);
        s.work.assign(work, work + sizeof(theApp.m_pObjectWork[0]) * static_cast<size_t>(n));
        const auto* header = reinterpret_cast<const unsigned char*>(&theApp.m_docHeader);
        s.header.assign(header, header + sizeof(theApp.m_docHeader));
        s.modified = Doc()->IsModified();
        return s;
    }
};

TEST_F(WorkAheadFrameTest, LeavesThePaneAndTheDocumentExactlyAsTheyWere)
{
    // With the empty page, and with a node's page the user chose before the work ran.
    for (const bool selected : {false, true}) {
        ASSERT_NO_FATAL_FAILURE(Reopen());
        if (selected) {
            Click(ClientOf(NODE_AT));
            ASSERT_EQ(theApp.m_docHeader.nMainSel, 0);
        }
        PaintPane();
        ASSERT_TRUE(m_frame->IsWorkingAhead());
        const Snapshot before = Take();
        ASSERT_NO_FATAL_FAILURE(RunUntilWorkDone());
        EXPECT_TRUE(Take() == before) << "selected " << selected;
        ExpectAsStored(selected ? "a node's page" : "the empty page");
    }
}

// The pages of the node, the arc and the decorated text, laid out and drawn ahead: their
// first showing finds every name's picture kept.
TEST_F(WorkAheadFrameTest, TheFirstSelectionOfEachKindDrawsNoNameTheWorkDidNotDraw)
{
    ASSERT_NO_FATAL_FAILURE(Reopen());
    PaintPane();
    ASSERT_NO_FATAL_FAILURE(RunUntilWorkDone());
    const int kept = KeptCellPictures();
    EXPECT_GT(kept, 0);
    const std::vector<std::pair<const char*, QPoint>> presses = {
        {"node", ClientOf(NODE_AT)}, {"arc", ClientOf(ARC_AT)}, {"decorated text", DecoAt()}};
    int pages = 0;
    for (const auto& [what, at] : presses) {
        Click(at);
        ASSERT_GE(theApp.m_docHeader.nMainSel, 0) << what;
        PaintPane();
        EXPECT_EQ(KeptCellPictures(), kept) << "the " << what << "'s page drew names the work ahead had not";
        pages += m_pane->ShownPage() != PAGE_NONE ? 1 : 0;
        ExpectAsStored(what);
    }
    EXPECT_EQ(pages, 3);
}

// Notes the presses the canvas is handed.
class PressNoter : public QObject {
public:
    int m_nPresses = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            ++m_nPresses;
        return QObject::eventFilter(watched, event);
    }
};

TEST_F(WorkAheadFrameTest, APressArrivingMidWayIsHandledAtOnceAndTheWorkGoesOnAfterIt)
{
    ASSERT_NO_FATAL_FAILURE(ReopenAndBegin(5));
    PressNoter noter;
    View()->viewport()->installEventFilter(&noter);
    const QPoint at = ClientOf(NODE_AT);
    const QPoint global = View()->viewport()->mapToGlobal(at);
    QCoreApplication::postEvent(View()->viewport(), new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                                    Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(View()->viewport(), new QMouseEvent(QEvent::MouseButtonRelease, at, global,
                                                                    Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    // One turn of the event loop: the press is handled then, not behind the work left.
    QCoreApplication::processEvents();
    View()->viewport()->removeEventFilter(&noter);
    EXPECT_EQ(noter.m_nPresses, 1);
    EXPECT_EQ(theApp.m_docHeader.nMainSel, 0);
    EXPECT_EQ(m_pane->ShownPage(), PAGE_NODE);
    EXPECT_TRUE(m_frame->IsWorkingAhead()) << "the press waited for the whole work";
    const Snapshot after = Take();
    ASSERT_NO_FATAL_FAILURE(RunUntilWorkDone());
    EXPECT_TRUE(Take() == after);
    ExpectAsStored("the node pressed while the work went on");
}

// A document opened while the pages of the last one are being prepared starts the work
// afresh; the editor closed in the middle of it (the fixture's end) drops the hidden grid.
TEST_F(WorkAheadFrameTest, ADocumentOpenedOrTheEditorClosedMidWayDropsWhatWasPrepared)
{
    ASSERT_NO_FATAL_FAILURE(ReopenAndBegin(3));
    ASSERT_NO_FATAL_FAILURE(ReopenAndBegin(3));
    ExpectAsStored("the document opened again");
    EXPECT_TRUE(m_frame->IsWorkingAhead());
}

} // namespace
