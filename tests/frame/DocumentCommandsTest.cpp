/*
 * Drives the document commands as a user meets them: saving, opening from the command line or the
 * recent list, reopening the last document at start-up, and closing the window. A typical case
 * first writes a document in a complete run of the program, then starts it again and watches what
 * the second run opens, asks and shows. Settings and the recent list carry over between those
 * runs, so a setting must be written before the start that reads it. Answers to message boxes are
 * set in advance in m_messages, which also records the messages by number.
 */
#include "FrameTestSupport.h"

#include "app/Resource.h"
#include "platform/WorkFiles.h"
#include "platform/Profile.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QFileInfo>
#include <QLabel>

namespace {

// Puts n plain nodes into the document and marks it modified.
void MakeObjects(int n)
{
    // The nodes take the place of those already there: five put into an opened document of two
    // leave a count of 5, not 7.
    PutPlainNodes(n);
    theApp.GetDocument()->SetModifiedFlag(true);
}

} // namespace

class DocumentCommandsTest : public FrameTest {
protected:
    // Saves a document of n objects at name (in the test's folder) and returns its path.
    QString SaveDocument(const QString& name, int n)
    {
        // EXPECT rather than ASSERT, here and below: GoogleTest's ASSERT returns without a value,
        // which a function returning a QString cannot do.
        EXPECT_TRUE(Start());
        MakeObjects(n);
        const QString path = TempPath(name);
        EXPECT_TRUE(Template()->DoSave(path));
        // Ending the run here lets the test call Start again. The saved path stays first in the
        // recent list, so the order of SaveDocument calls decides which document counts as the
        // last one.
        theApp.ExitInstance();
        return path;
    }
};

TEST_F(DocumentCommandsTest, SaveGivesTheDocumentItsNameAndARecentEntry)
{
    ASSERT_TRUE(Start());
    MakeObjects(2);
    const QString path = TempPath("logo.tqz");
    ASSERT_TRUE(Template()->DoSave(path));
    EXPECT_TRUE(QFileInfo(path).isFile());
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(Doc()->GetPathName(), path);
    EXPECT_EQ(theApp.m_pMainWnd->windowTitle(), QStringLiteral("logo.tqz - Tessaline"));
    EXPECT_EQ(theApp.m_recentFileList[0], path);
    EXPECT_EQ(m_messages.Count(), 0);

    // Save goes to the same file.
    Doc()->SetModifiedFlag(true);
    theApp.m_pMainWnd->OnCommand(ID_FILE_SAVE);
    EXPECT_FALSE(Doc()->IsModified());
}

TEST_F(DocumentCommandsTest, CommandLineDocumentIsOpenedAtStartUp)
{
    const QString path = SaveDocument("shop.tqz", 3);
    // Already in force for the run inside the next SaveDocument, which may thus reopen shop.tqz;
    // that run saves under other.tqz, so shop.tqz must still hold its 3 objects below.
    Profile::WriteInt("SYS", "FirstOpen", 1);
    const QString other = SaveDocument("other.tqz", 1); // now the last document
    ASSERT_EQ(theApp.m_recentFileList[0], other);

    ASSERT_TRUE(Start({path}));
    EXPECT_EQ(m_messages.Count(), 0);
    EXPECT_EQ(Doc()->GetPathName(), path); // never the last document, whatever "FirstOpen" says
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, 3);
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(theApp.m_pMainWnd->windowTitle(), QStringLiteral("shop.tqz - Tessaline"));
    EXPECT_TRUE(theApp.m_pMainWnd->isVisible());
    EXPECT_EQ(theApp.m_pPaneCount->text(), QStringLiteral("3"));
    EXPECT_EQ(theApp.m_recentFileList[0], path);
}

TEST_F(DocumentCommandsTest, CommandLineDocumentThatCannotBeOpenedEndsTheStartUp)
{
    // A failed command-line document makes the start itself fail and leaves no main window, unlike
    // a failed "FirstOpen", after which the editor runs on with a new document.
    EXPECT_FALSE(Start({TempPath("missing.tqz")}));
    EXPECT_TRUE(m_messages.Has(30077));
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
}

TEST_F(DocumentCommandsTest, FirstOpenReopensTheLastDocument)
{
    const QString first = SaveDocument("first.tqz", 2);
    const QString last = SaveDocument("last.tqz", 4);

    ASSERT_TRUE(Start()); // "FirstOpen" is 0 by default
    EXPECT_TRUE(Doc()->GetPathName().isEmpty());
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, 0);
    theApp.ExitInstance();

    Profile::WriteInt("SYS", "FirstOpen", 1);
    ASSERT_TRUE(Start());
    EXPECT_EQ(Doc()->GetPathName(), last);
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, 4);
    EXPECT_EQ(theApp.m_pMainWnd->windowTitle(), QStringLiteral("last.tqz - Tessaline"));
    EXPECT_EQ(m_messages.Count(), 0);
    (void)first;
}

TEST_F(DocumentCommandsTest, FirstOpenOfAVanishedDocumentKeepsTheNewOne)
{
    const QString last = SaveDocument("gone.tqz", 2);
    // Only the file goes; the recent list still names it, so the next start tries to open it and
    // fails.
    QFile::remove(last);
    Profile::WriteInt("SYS", "FirstOpen", 1);
    ASSERT_TRUE(Start());
    EXPECT_TRUE(m_messages.Has(30077));
    EXPECT_TRUE(Doc()->GetPathName().isEmpty());
    EXPECT_EQ(theApp.m_pMainWnd->windowTitle(), QStringLiteral("無題 - Tessaline"));
}

TEST_F(DocumentCommandsTest, FailedOpenKeepsTheCurrentDocument)
{
    const QString path = SaveDocument("keep.tqz", 2);
    ASSERT_TRUE(Start({path}));
    MakeObjects(5); // unsaved changes
    const QString broken = TempPath("broken.tqz");
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a cabinet at all");
    }
    // Set before the open, because the question is asked while OpenDocumentFile runs.
    m_messages.answer = IDNO; // drop the changes when asked ...
    EXPECT_FALSE(theApp.OpenDocumentFile(broken));
    EXPECT_TRUE(m_messages.Has(30113));
    EXPECT_GE(m_messages.Count(), 2); // ... and the open's own message
    // ... but the open failed: the document, its name and its changes are still there.
    EXPECT_EQ(Doc()->GetPathName(), path);
    EXPECT_EQ(theApp.m_pMainWnd->windowTitle(), QStringLiteral("keep.tqz - Tessaline"));
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, 5);
}

TEST_F(DocumentCommandsTest, QuestionBeforeUnsavedChangesAreDropped)
{
    const QString path = SaveDocument("a.tqz", 1);
    ASSERT_TRUE(Start());
    MakeObjects(3);

    m_messages.answer = IDCANCEL; // stay
    EXPECT_FALSE(theApp.OpenDocumentFile(path));
    EXPECT_TRUE(Template()->LastOpenCancelled());
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, 3);
    EXPECT_TRUE(Doc()->IsModified());
    theApp.m_pMainWnd->OnCommand(ID_FILE_NEW);
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, 3);
    // One question from the refused open and one from the refused New; index 1 is the latter,
    // whose detail names the still untitled document.
    ASSERT_EQ(m_messages.Count(), 2);
    EXPECT_EQ(m_messages.messages[1].id, 30113);
    EXPECT_EQ(m_messages.messages[1].detail, QStringLiteral("無題\n"));

    m_messages.answer = IDNO; // drop them
    theApp.m_pMainWnd->OnCommand(ID_FILE_NEW);
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, 0);
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(theApp.m_pMainWnd->windowTitle(), QStringLiteral("無題 - Tessaline"));

    // Without changes nothing is asked.
    m_messages.messages.clear();
    EXPECT_TRUE(theApp.OpenDocumentFile(path));
    EXPECT_EQ(m_messages.Count(), 0);

    // Yes saves first.
    MakeObjects(6);
    m_messages.answer = IDYES;
    theApp.m_pMainWnd->OnCommand(ID_FILE_NEW);
    // New must come between the save and the open: opening the document already open reads
    // nothing, so the 6 below would not prove that the file, written with 1 object, had been saved
    // again.
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, 0);
    EXPECT_TRUE(theApp.OpenDocumentFile(path));
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, 6);
}

TEST_F(DocumentCommandsTest, RecentEntryThatFailsToOpenLeavesTheList)
{
    const QString kept = SaveDocument("kept.tqz", 1);
    const QString gone = SaveDocument("gone.tqz", 1);
    QFile::remove(gone);
    ASSERT_TRUE(Start());
    ASSERT_EQ(theApp.m_recentFileList[0], gone);
    // The first recent command stands for entry 0, the removed file. Once it drops out, kept.tqz
    // moves up from entry 1, and the same command then means that one.
    theApp.m_pMainWnd->OnCommand(ID_FILE_MRU_FILE1);
    EXPECT_TRUE(m_messages.Has(30077));
    EXPECT_EQ(theApp.m_recentFileList[0], kept);
    EXPECT_EQ(theApp.m_recentFileList.Count(), 1);

    // Declining to leave a changed document keeps the entry.
    MakeObjects(1);
    m_messages.answer = IDCANCEL;
    theApp.m_pMainWnd->OnCommand(ID_FILE_MRU_FILE1);
    EXPECT_EQ(theApp.m_recentFileList.Count(), 1);

    m_messages.answer = IDNO;
    theApp.m_pMainWnd->OnCommand(ID_FILE_MRU_FILE1);
    EXPECT_EQ(Doc()->GetPathName(), kept);
}

TEST_F(DocumentCommandsTest, OpeningTheOpenDocumentAgainReadsNothing)
{
    const QString path = SaveDocument("same.tqz", 2);
    ASSERT_TRUE(Start({path}));
    // 7 against the 2 in the file tells the two apart: a second reading would bring the count back
    // to 2.
    MakeObjects(7);
    EXPECT_TRUE(theApp.OpenDocumentFile(path));
    EXPECT_EQ(m_messages.Count(), 0);
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, 7);
    EXPECT_TRUE(Doc()->IsModified());
}

TEST_F(DocumentCommandsTest, ClosingTheWindowClearsTheWorkFolder)
{
    ASSERT_TRUE(Start());
    const QString snapshot = GetTempDocName();
    ASSERT_FALSE(snapshot.isEmpty());
    // Creates an empty file at the exchange path, so that its absence after closing shows a
    // removal. The inner block closes the file before the window is closed.
    const QString copy = GetCopyTempPath(FALSE);
    {
        QFile f(copy);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // A file in the same folder under a name of its own: closing removes the editor's own files,
    // not the whole folder's contents.
    const QString other = GetWorkFolder(QString()) + QStringLiteral("/keep.txt");
    {
        QFile f(other);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(theApp.m_pMainWnd->close());
    EXPECT_FALSE(QFileInfo::exists(snapshot));
    EXPECT_FALSE(QFileInfo::exists(copy));
    EXPECT_TRUE(QFileInfo::exists(other));
}

TEST_F(DocumentCommandsTest, ClosingTheWindowLeavesAnotherEditorsCopyForItsPaste)
{
    ASSERT_TRUE(Start());
    const QString snapshot = GetTempDocName();
    const QString copy = GetCopyTempPath(FALSE);
    {
        QFile f(copy);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The clipboard's "[OBJ]" was put there by another program: another editor, whose
    // copy the exchange file holds.
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("[OBJ]"));
    // The test set the text itself, so this holds only where the platform's clipboard does not
    // report the setter as owner. Elsewhere the test stops here, as the copy would count as the
    // editor's own.
    ASSERT_FALSE(clipboard->ownsClipboard());
    ASSERT_TRUE(theApp.m_pMainWnd->close());
    EXPECT_FALSE(QFileInfo::exists(snapshot));
    EXPECT_TRUE(QFileInfo::exists(copy));
    // The clipboard belongs to the application object and outlives this test; text left on it
    // could change what later tests find.
    clipboard->clear();
}

TEST_F(DocumentCommandsTest, StartUpReadsTheRotationCircleRadii)
{
    // Only the first radius is stored, so the 50 below is what start-up gives the second without a
    // setting.
    Profile::WriteInt("Last", "RoundR1", 70);
    ASSERT_TRUE(Start());
    EXPECT_EQ(theApp.m_3dText.m_nRoundR1, 70);
    EXPECT_EQ(theApp.m_3dText.m_nRoundR2, 50);
}
