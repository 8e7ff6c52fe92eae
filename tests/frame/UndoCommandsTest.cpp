// Undo, redo and the stored defaults in the running editor: Ctrl+Z and Ctrl+Y, the quick
// access buttons 336 and 337 greyed while their list is empty, new and opened documents,
// and the popup commands 368 and 460.
#include "FrameTestSupport.h"

#include "app/CommandIds.h"
#include "app/FrameCommands.h"
#include "app/RibbonBar.h"
#include "app/RibbonButton.h"
#include "document/CanvasHost.h"
#include "platform/FileCause.h"
#include "platform/Profile.h"
#include "platform/WorkFiles.h"
#include "view/CorvinView.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <functional>

namespace {

class UndoCommandsTest : public FrameTest {
protected:
    // The editor shown and active, so that its keys reach it; one node in the document.
    void StartEditor()
    {
        ASSERT_TRUE(Start());
        m_frame = theApp.m_pMainWnd;
        ASSERT_NO_FATAL_FAILURE(ShowActive());
        PutPlainNodes(1);
    }

    // An edit as the editing code makes it: the snapshot through the canvas host first.
    static void MoveNode(int x)
    {
        Host().PushUndo();
        theApp.m_pObjects[0].xCenter = x;
    }

    // Whether the quick-access button of the command is usable, as the ribbon's update
    // pass shows it.
    bool ButtonEnabled(int nID) const
    {
        CMyRibbonBar* ribbon = m_frame->GetRibbon();
        ribbon->UpdateCommandUI();
        const CRibbonButton* button = ribbon->FindButton(nID);
        return button && button->isEnabled();
    }

    static int SnapshotFileCount()
    {
        return static_cast<int>(QDir(GetWorkFolder(QString())).entryList({"TQZ*"}, QDir::Files).size());
    }

    void Key(Qt::Key key) { QTest::keyClick(m_frame, key, Qt::ControlModifier); }

    CMainFrame* m_frame = nullptr;
};

TEST_F(UndoCommandsTest, KeysAndButtonsStepThroughTheChangesAndAreGreyedWhenTheirListIsEmpty)
{
    ASSERT_NO_FATAL_FAILURE(StartEditor());
    ASSERT_NE(m_frame->GetRibbon()->FindButton(ID_UNDO), nullptr);
    EXPECT_FALSE(ButtonEnabled(ID_UNDO));
    EXPECT_FALSE(ButtonEnabled(ID_REDO));

    MoveNode(200);
    MoveNode(300);
    EXPECT_TRUE(ButtonEnabled(ID_UNDO));
    EXPECT_FALSE(ButtonEnabled(ID_REDO));
    Doc()->SetModifiedFlag(false);

    Key(Qt::Key_Z);
    EXPECT_EQ(theApp.m_pObjects[0].xCenter, 200);
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_TRUE(ButtonEnabled(ID_UNDO));
    EXPECT_TRUE(ButtonEnabled(ID_REDO));

    m_frame->GetRibbon()->FindButton(ID_UNDO)->click();
    EXPECT_EQ(theApp.m_pObjects[0].xCenter, 100);
    EXPECT_FALSE(ButtonEnabled(ID_UNDO));
    // A greyed command does nothing, from the keys either.
    Key(Qt::Key_Z);
    EXPECT_EQ(theApp.m_pObjects[0].xCenter, 100);

    Key(Qt::Key_Y);
    EXPECT_EQ(theApp.m_pObjects[0].xCenter, 200);
    m_frame->GetRibbon()->FindButton(ID_REDO)->click();
    EXPECT_EQ(theApp.m_pObjects[0].xCenter, 300);
    EXPECT_FALSE(ButtonEnabled(ID_REDO));
    EXPECT_TRUE(ButtonEnabled(ID_UNDO));
    EXPECT_EQ(SnapshotFileCount(), 2);
    EXPECT_EQ(m_messages.Count(), 0);
}

TEST_F(UndoCommandsTest, ACommandThatTakesASnapshotIsUndoneByCtrlZ)
{
    ASSERT_NO_FATAL_FAILURE(StartEditor());
    std::strcpy(theApp.m_pObjects[0].szText, "abc");
    theApp.m_pObjectWork[0].bSelected = TRUE;
    theApp.m_docHeader.nMainSel = 0;

    m_frame->OnCommand(ID_TEXT_SEPARATE);
    ASSERT_TRUE(theApp.m_pObjects[0].bTextSeparate);
    EXPECT_EQ(theApp.m_pView->m_nUndoCount, 1);

    Key(Qt::Key_Z);
    EXPECT_FALSE(theApp.m_pObjects[0].bTextSeparate);
    EXPECT_EQ(theApp.m_docHeader.nMainSel, -1);
    Key(Qt::Key_Y);
    EXPECT_TRUE(theApp.m_pObjects[0].bTextSeparate);
    EXPECT_EQ(m_messages.Count(), 0);
}

// An undo snapshot that has gone or was damaged in the work folder: Ctrl+Z tells that the
// step could not be made, with the file and the cause, and leaves the document as it is
// shown; the entry that can never be read goes, the steps before it and the redo step stay.
TEST_F(UndoCommandsTest, CtrlZOnAnUnusableSnapshotTellsWhyAndKeepsTheDocument)
{
    struct Case {
        const char* name;
        std::function<void(const QString& path)> damage;
        QString cause;
    };
    const Case cases[] = {
        {"removed", [](const QString& path) { ASSERT_TRUE(QFile::remove(path)); },
         QString::fromUtf8("編集の記録を開けません: ") + SystemCause(ENOENT)},
        {"damaged", [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             file.write("TQZ but nothing after it");
         },
         QString::fromUtf8("編集の記録が壊れています")},
    };
    ASSERT_NO_FATAL_FAILURE(StartEditor());
    m_messages.answer = IDNO; // the changes of the case before are dropped
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(theApp.OpenDocumentFile(QString()));
        PutPlainNodes(1);
        m_messages.messages.clear();
        MoveNode(200);
        MoveNode(300);
        MoveNode(400);
        Key(Qt::Key_Z);
        ASSERT_EQ(theApp.m_pObjects[0].xCenter, 300);
        theApp.m_pObjectWork[0].bSelected = TRUE;
        theApp.m_docHeader.nMainSel = 0;
        Doc()->SetModifiedFlag(false);
        CCorvinView* view = theApp.m_pView;
        ASSERT_EQ(view->m_nUndoCount, 2);
        const QString path = view->m_astrUndo[1];
        const QString redo = view->m_astrRedo[0];
        c.damage(path);

        Key(Qt::Key_Z);
        ASSERT_EQ(m_messages.Count(), 1);
        EXPECT_EQ(m_messages.messages[0].id, 30045);
        EXPECT_EQ(m_messages.messages[0].detail, QString::fromUtf8("直前の編集をアンドゥできませんでした\n") + c.cause + "\n");
        EXPECT_EQ(theApp.m_pObjects[0].xCenter, 300);
        EXPECT_EQ(theApp.m_docHeader.nMainSel, 0);
        EXPECT_TRUE(theApp.m_pObjectWork[0].bSelected);
        EXPECT_FALSE(Doc()->IsModified());
        EXPECT_EQ(view->m_nUndoCount, 1);
        EXPECT_EQ(view->m_nRedoCount, 1);
        EXPECT_EQ(view->m_astrRedo[0], redo);
        EXPECT_EQ(SnapshotFileCount(), 2);

        // The step before the lost one, and back.
        Key(Qt::Key_Z);
        EXPECT_EQ(theApp.m_pObjects[0].xCenter, 100);
        Key(Qt::Key_Y);
        EXPECT_EQ(theApp.m_pObjects[0].xCenter, 300);
        Key(Qt::Key_Y);
        EXPECT_EQ(theApp.m_pObjects[0].xCenter, 400);
        EXPECT_EQ(m_messages.Count(), 1);
    }
}

TEST_F(UndoCommandsTest, NewAndOpenedDocumentsStartWithNothingToUndo)
{
    // Document B on disk.
    ASSERT_NO_FATAL_FAILURE(StartEditor());
    PutPlainNodes(3);
    const QString pathB = TempPath("b.tqz");
    ASSERT_TRUE(Template()->DoSave(pathB));

    struct Case {
        const char* name;
        std::function<bool()> fnSwitch;
        int nObjectsAfter;
    };
    const Case cases[] = {
        {"opened", [&] { return theApp.OpenDocumentFile(pathB) != FALSE; }, 3},
        {"new", [&] { return theApp.OpenDocumentFile(QString()) != FALSE; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Document A, changed twice and stepped back once.
        ASSERT_TRUE(theApp.OpenDocumentFile(QString()));
        PutPlainNodes(1);
        MoveNode(200);
        MoveNode(300);
        Key(Qt::Key_Z);
        ASSERT_EQ(theApp.m_pView->m_nUndoCount, 1);
        ASSERT_EQ(theApp.m_pView->m_nRedoCount, 1);
        ASSERT_EQ(SnapshotFileCount(), 2);

        m_messages.answer = IDNO; // A's changes are dropped
        ASSERT_TRUE(c.fnSwitch());
        EXPECT_EQ(theApp.m_pView->m_nUndoCount, 0);
        EXPECT_EQ(theApp.m_pView->m_nRedoCount, 0);
        EXPECT_EQ(SnapshotFileCount(), 0);
        EXPECT_FALSE(ButtonEnabled(ID_UNDO));
        EXPECT_FALSE(ButtonEnabled(ID_REDO));

        // Nothing of A comes back under the new document's name.
        Key(Qt::Key_Z);
        Key(Qt::Key_Y);
        EXPECT_EQ(theApp.m_docHeader.nObjectCount, c.nObjectsAfter);
        EXPECT_FALSE(Doc()->IsModified());
    }
}

TEST_F(UndoCommandsTest, StoredDefaultsCommandsAskAndWriteTheSettings)
{
    ASSERT_NO_FATAL_FAILURE(StartEditor());
    CFrameCommands* cmds = m_frame->GetCommands();
    EXPECT_FALSE(cmds->IsEnabled(ID_STORE_OBJECT_DEFAULTS));
    EXPECT_FALSE(cmds->IsEnabled(ID_STORE_TEXT_DEFAULTS));

    ObjectRecord& o = theApp.m_pObjects[0];
    o.nRoundRadius = 33;
    o.nTextRectLineStyle = 4;
    theApp.m_docHeader.nMainSel = 0;
    EXPECT_TRUE(cmds->IsEnabled(ID_STORE_OBJECT_DEFAULTS));
    EXPECT_TRUE(cmds->IsEnabled(ID_STORE_TEXT_DEFAULTS));

    m_messages.answer = IDYES;
    m_frame->OnCommand(ID_STORE_OBJECT_DEFAULTS);
    m_frame->OnCommand(ID_STORE_TEXT_DEFAULTS);
    ASSERT_EQ(m_messages.Count(), 4);
    EXPECT_EQ(m_messages.messages[0].id, 30004);
    EXPECT_EQ(m_messages.messages[1].id, 30006);
    EXPECT_EQ(m_messages.messages[2].id, 30005);
    EXPECT_EQ(m_messages.messages[3].id, 30006);
    EXPECT_EQ(Profile::GetInt("NODE", "RoundR", 0), 33);
    EXPECT_EQ(Profile::GetInt("TEXT", "TLStyle", 0), 4);
    // Settings only: no snapshot, the document unchanged.
    EXPECT_EQ(theApp.m_pView->m_nUndoCount, 0);
    EXPECT_FALSE(Doc()->IsModified());

    // A decorated text has no look of a node or arc to store.
    o.nKind = OBJ_TEXT;
    EXPECT_FALSE(cmds->IsEnabled(ID_STORE_OBJECT_DEFAULTS));
    EXPECT_FALSE(cmds->IsEnabled(ID_STORE_TEXT_DEFAULTS));
}

} // namespace
