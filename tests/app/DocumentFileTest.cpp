// Opening, saving and the backup copy of document files, and the new document.
#include "DocFileSupport.h"

#include "app/CorvinApp.h"
#include "app/CorvinDoc.h"
#include "document/DocumentData.h"
#include "platform/FileCause.h"
#include "platform/Picture.h"
#include "platform/PictureBudget.h"
#include "platform/WorkFiles.h"
#include "platform/Profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>

namespace {

// Fixture for driving CCorvinDoc through real files. The document's content lives in theApp, not
// in the CCorvinDoc object: a CCorvinDoc adds the path, title and modified flag, so two of them in
// one test work on the same objects and header. Messages the code would show are gathered in
// m_messages, where a test checks their id, detail and flags.
class DocumentFileTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(TempPath("docs")));
    }
    // Everything the open document consists of, to compare before and after.
    struct Snapshot {
        // The data bytes include the picture handles, which WithoutPictureHandles strips
        // elsewhere, so equal snapshots also mean that the pictures kept their handles.
        QByteArray data;
        QString path, title;
        bool modified;
        bool operator==(const Snapshot&) const = default;
    };
    // Reads the content from theApp and the rest from m_doc; comparing two results with ==
    // therefore covers both places where a document's state is kept.
    Snapshot Take() const
    {
        return {CurrentDataBytes(), m_doc.GetPathName(), m_doc.GetTitle(), m_doc.IsModified()};
    }
    // A document file holding the given data bytes, as another cabinet tool made it.
    QString CabinetOf(const QString& name, const QByteArray& data, const QString& member = {})
    {
        // The member normally carries the file's own name; a test passes another one to see how
        // opening treats a foreign member name. The packing is checked with EXPECT because ASSERT
        // cannot be used in a function that returns a value.
        const QString path = TempPath("docs/" + name);
        EXPECT_TRUE(PackBytes(path, member.isEmpty() ? name : member, data));
        return path;
    }
    // What is left in the work folder. Tests expect an empty list after successful and after
    // refused operations alike, so an unpacked or half-written data file left behind shows up
    // here.
    QStringList WorkFiles() { return FilesBelow(GetWorkFolder(QString())); }
    CCorvinDoc m_doc;
};

TEST_F(DocumentFileTest, SavedFileIsACabinetOfTheDocumentData)
{
    FillDocument(5, 3, 2);
    theApp.m_docHeader.nMainSel = 2;
    // Taken before the save and compared with the unpacked member afterwards, so the save must
    // write this state unchanged, the selection of 2 included.
    const QByteArray data = CurrentDataBytes();
    ASSERT_TRUE(data.startsWith("TQZ00132  "));
    m_doc.SetModifiedFlag(true);

    const QString path = TempPath("docs/logo.tqz");
    ASSERT_TRUE(m_doc.OnSaveDocument(path));
    EXPECT_EQ(m_messages.Count(), 0);
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_EQ(m_doc.GetPathName(), path);
    EXPECT_EQ(m_doc.GetTitle(), "logo.tqz");
    EXPECT_EQ(Profile::GetString("Last", "FilePath"), path);

    // Starts at -1 so that a run which leaves the code unset is not taken for success.
    int code = -1;
    // The listing must be exactly one line: the cabinet has a single member, named like the file
    // itself.
    EXPECT_EQ(RunGcab({"-t", path}, &code), "logo.tqz\n");
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(QDir().mkpath(TempPath("out")));
    RunGcab({"-x", "-C", TempPath("out"), path}, &code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(ReadFile(TempPath("out/logo.tqz")), data);
    // The data file of the save is gone from the work folder.
    EXPECT_TRUE(WorkFiles().isEmpty());
    // Hidden files are listed too, so a temporary file with a dot name beside the document would
    // be found.
    EXPECT_EQ(QDir(TempPath("docs")).entryList(QDir::Files | QDir::Hidden), QStringList{"logo.tqz"});
}

TEST_F(DocumentFileTest, OpenReadsBackWhatWasSaved)
{
    // 12 objects, 4 plus objects and 3 pictures of side 16. The pictures go to the first objects,
    // which is why index 2 must have one after opening and index 3 must not.
    FillDocument(12, 4, 3, 16);
    const QByteArray data = CurrentDataBytes();
    const QString path = TempPath("docs/round.tqz");
    ASSERT_TRUE(m_doc.OnSaveDocument(path));

    CCorvinDoc other;
    // Empties the shared tables first; without this the comparison below would succeed on data
    // still in memory even if opening read nothing.
    ASSERT_TRUE(other.OnNewDocument());
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, 0);
    // Set on purpose, so that the unmodified state checked below is known to come from the open.
    other.SetModifiedFlag(true);
    ASSERT_TRUE(other.OnOpenDocument(path));
    EXPECT_EQ(m_messages.Count(), 0);
    // Handles are left out of the comparison because they identify pictures held in memory, and
    // the reloaded pictures need not get the old numbers.
    EXPECT_EQ(WithoutPictureHandles(CurrentDataBytes()), WithoutPictureHandles(data));
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, 12);
    EXPECT_EQ(theApp.m_docHeader.nPlusObjectCount, 4);
    ASSERT_NE(theApp.m_pObjects[2].pPicture, 0u);
    EXPECT_EQ(theApp.GetPicture(theApp.m_pObjects[2].pPicture)->Width(), 16);
    EXPECT_EQ(theApp.m_pObjects[3].pPicture, 0u);
    EXPECT_EQ(other.GetPathName(), path);
    EXPECT_EQ(other.GetTitle(), "round.tqz");
    EXPECT_FALSE(other.IsModified());
    EXPECT_EQ(theApp.m_strCabMember, "round.tqz");
    EXPECT_TRUE(WorkFiles().isEmpty());
}

TEST_F(DocumentFileTest, OpenClearsWhatTheTablesHeldBeyondTheNewDocument)
{
    FillDocument(2, 1, 0);
    const QString path = TempPath("docs/small.tqz");
    ASSERT_TRUE(m_doc.OnSaveDocument(path));
    // Fills the tables past the saved document, 6 objects over 2 and 5 plus objects over 1, so
    // that object 4 and plus object 3 would keep stale contents if opening overwrote just the
    // entries it reads.
    FillDocument(6, 5, 0);
    // Index 1 lies inside the opened document of two objects: the work table has to be reset there
    // as well, as the selection is not to pass from one document to the next.
    theApp.m_pObjectWork[1].bSelected = TRUE;
    ASSERT_TRUE(m_doc.OnOpenDocument(path));
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, 2);
    EXPECT_FALSE(theApp.m_pObjectWork[1].bSelected);
    EXPECT_EQ(theApp.m_pObjects[4].nId, 0);
    EXPECT_EQ(theApp.m_pPlusObjects[3].nPoints, 0);
}

TEST_F(DocumentFileTest, OpensTheFilesOfAnotherCabinetTool)
{
    FillDocument(3, 2, 1);
    const QByteArray data = CurrentDataBytes();
    ASSERT_TRUE(QDir().mkpath(TempPath("in")));
    ASSERT_TRUE(WriteFile(TempPath("in/made.tqz"), data));
    const QString path = TempPath("docs/made.tqz");
    int code = -1;
    // Creates the cabinet with gcab, compressed and without the folder part of the name, so the
    // member is called made.tqz.
    RunGcab({"-c", "-z", "-n", path, TempPath("in/made.tqz")}, &code);
    ASSERT_EQ(code, 0);
    FreshDocument();
    ASSERT_TRUE(m_doc.OnOpenDocument(path));
    EXPECT_EQ(WithoutPictureHandles(CurrentDataBytes()), WithoutPictureHandles(data));
}

TEST_F(DocumentFileTest, ExtensionIsCheckedOnItsLastThreeLettersInAnyCase)
{
    FillDocument(1, 0, 0);
    const QByteArray data = CurrentDataBytes();
    const QString upper = CabinetOf("LOGO.TQZ", data);
    const QString mixed = CabinetOf("logo.Tqz", data);
    const QString twoLetters = CabinetOf("logo.tz", data);
    FreshDocument();
    EXPECT_TRUE(m_doc.OnOpenDocument(upper));
    EXPECT_TRUE(m_doc.OnOpenDocument(mixed));
    EXPECT_EQ(m_messages.Count(), 0);

    // From here on the refusals are silent: the open returns false without a message and leaves
    // the document alone.
    const Snapshot before = Take();
    EXPECT_FALSE(m_doc.OnOpenDocument(twoLetters));
    // There is no such file, yet no message about a missing file comes, which shows that the
    // extension is checked before the file is looked for.
    EXPECT_FALSE(m_doc.OnOpenDocument(TempPath("docs/logo.tq")));
    EXPECT_EQ(m_messages.Count(), 0);
    EXPECT_EQ(Take(), before);
}

TEST_F(DocumentFileTest, MissingFileAndFolderAreRefusedWithTheirMessages)
{
    const QString missing = TempPath("docs/missing.tqz");
    EXPECT_FALSE(m_doc.OnOpenDocument(missing));
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30077);
    EXPECT_EQ(m_messages.messages[0].detail, missing + "\n");
    EXPECT_EQ(m_messages.messages[0].flags, MB_ICONERROR);

    ASSERT_TRUE(QDir().mkpath(TempPath("docs/folder.tqz")));
    // Messages add up over a test, so they are cleared before the next count of one.
    m_messages.messages.clear();
    EXPECT_FALSE(m_doc.OnOpenDocument(TempPath("docs/folder.tqz")));
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30066);
    EXPECT_TRUE(m_messages.messages[0].detail.isEmpty());
    EXPECT_EQ(m_messages.messages[0].flags, MB_ICONERROR);
}

TEST_F(DocumentFileTest, FailedOpenKeepsTheDocumentThatWasOpen)
{
    FillDocument(4, 2, 1);
    const QString good = TempPath("docs/good.tqz");
    ASSERT_TRUE(m_doc.OnSaveDocument(good));
    // Differs from the file just saved, so a failed open that fell back to reloading good.tqz
    // would be noticed, and the last lines can tell which state was saved.
    theApp.m_pObjects[0].xCenter = 777; // an unsaved change
    m_doc.SetModifiedFlag(true);
    const Snapshot before = Take();
    const uint32_t picture = theApp.m_pObjects[0].pPicture;

    QByteArray version3 = CurrentDataBytes();
    // The three characters after TQZ are the version: TQZ00132 becomes TQZ00332, and the message
    // reports it as "ver 003".
    version3.replace(3, 3, "003");
    QByteArray tooMany = CurrentDataBytes();
    // Bytes 158 to 161 hold the object count, highest byte first: 0x000003E9 is 3 * 256 + 233 =
    // 1001, one above the limit of 1000 that the message names.
    tooMany[158] = 0;
    tooMany[159] = 0;
    tooMany[160] = 0x03;
    tooMany[161] = static_cast<char>(0xE9); // 1001 objects
    // Keeps the header but breaks off in the data after it, so the failure comes in the middle of
    // reading, when part of the document has already been taken in.
    const QByteArray truncated = CurrentDataBytes().left(500);
    ASSERT_TRUE(WriteFile(TempPath("docs/plain.tqz"), "not a cabinet"));

    // One way for an open to fail, with the message it must give. The cases fail at different
    // stages: unpacking, the version, the object count, and the end of the data.
    struct Case {
        QString path;
        int message;
        QString detail; // the whole detail, or how it begins when the system words the rest
        bool bWhole = true;
    };
    // Each detail names the document, then what is wrong with it.
    const QString many = CabinetOf("many.tqz", tooMany);
    const QString shortFile = CabinetOf("short.tqz", truncated);
    const QString empty = CabinetOf("empty.tqz", QByteArray());
    const QString v3 = CabinetOf("v3.tqz", version3);
    const std::vector<Case> cases = {
        {TempPath("docs/plain.tqz"), 30036,
         "[File Copy]\n" + TempPath("docs/plain.tqz") + QString::fromUtf8("\nキャビネットとして読めません ("), false},
        {v3, 30020, v3 + "\nver 003\n"},
        {many, 30043, many + "\n1001 > 1000\n"},
        {shortFile, 30045, shortFile + QString::fromUtf8("\nファイルが途中で終わっています\n")},
        {empty, 30045, empty + QString::fromUtf8("\nファイルが空です\n")},
    };
    // The snapshot is taken once before the loop, so damage done by one case is also seen in those
    // after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        m_messages.messages.clear();
        EXPECT_FALSE(m_doc.OnOpenDocument(c.path));
        ASSERT_EQ(m_messages.Count(), 1);
        EXPECT_EQ(m_messages.messages[0].id, c.message);
        if (c.bWhole)
            EXPECT_EQ(m_messages.messages[0].detail, c.detail);
        else
            EXPECT_TRUE(m_messages.messages[0].detail.startsWith(c.detail)) << m_messages.messages[0].detail.toStdString();
        EXPECT_EQ(Take(), before);
        EXPECT_EQ(theApp.m_pObjects[0].pPicture, picture);
        // The handle must still lead to a picture: equal bytes alone would not show that the
        // pictures of the open document had been released.
        EXPECT_NE(theApp.GetPicture(picture), nullptr);
        EXPECT_TRUE(WorkFiles().isEmpty());
    }
    // Saving now writes the document that stayed open, not an empty one.
    ASSERT_TRUE(m_doc.OnSaveDocument(good));
    // Clears memory so that the 777 below can come from nowhere but the file.
    FreshDocument();
    ASSERT_TRUE(m_doc.OnOpenDocument(good));
    EXPECT_EQ(theApp.m_pObjects[0].xCenter, 777);
}

TEST_F(DocumentFileTest, TraversalMemberOpensWithoutWritingOutsideTheWorkFolder)
{
    FillDocument(2, 1, 0);
    const QByteArray data = CurrentDataBytes();
    // The process number keeps the name apart from that of another run, as the checks look in
    // folders shared by the whole system.
    const QString stray = QString("tessaline-doc-stray-%1").arg(getpid());
    // Climbing by slash, an absolute name, and climbing by backslash, the separator used inside
    // cabinets.
    for (const QString& member : {"../" + stray, "/" + stray, "..\\..\\" + stray}) {
        SCOPED_TRACE(member.toStdString());
        const QString path = CabinetOf("evil.tqz", data, member);
        // Listed after the cabinet is made, so evil.tqz is in both lists and a difference can come
        // from the opening alone.
        const QStringList before = FilesBelow(TempPath(""));
        FreshDocument();
        // An odd member name is no reason to refuse the document; its data must still arrive
        // complete.
        ASSERT_TRUE(m_doc.OnOpenDocument(path));
        // The bytes can be compared directly, without stripping handles, because this document has
        // no pictures.
        EXPECT_EQ(CurrentDataBytes(), data);
        EXPECT_EQ(FilesBelow(TempPath("")), before);
        EXPECT_FALSE(QFileInfo::exists("/" + stray));
        EXPECT_FALSE(QFileInfo::exists("/tmp/" + stray));
    }
}

TEST_F(DocumentFileTest, BackupCopyIsNamedFromTheFileNameOnly)
{
    struct Case {
        const char* path;
        const char* backup;
    };
    // The name is cut at its last dot and gets "(back).TQZ": logo.v2.tqz gives logo.v2(back).TQZ.
    // A dot in a folder name does not count, so /home/a.b/logo has no backup name and the result
    // is empty.
    const Case cases[] = {
        {"/home/a/logo.tqz", "/home/a/logo(back).TQZ"},
        {"/home/a.b/logo.tqz", "/home/a.b/logo(back).TQZ"},
        {"/home/a/logo.v2.tqz", "/home/a/logo.v2(back).TQZ"},
        {"/home/a.b/logo", ""},
        {"/home/a/logo", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CCorvinDoc::BackupPathFor(c.path), QString(c.backup)) << c.path;
}

TEST_F(DocumentFileTest, SavingOverAFileKeepsTheOldOneAsBackup)
{
    ASSERT_TRUE(QDir().mkpath(TempPath("docs/v1.0")));
    // The second path has a dot in its folder as well, which must not shift the place where the
    // backup name is cut.
    for (const QString& path : {TempPath("docs/logo.tqz"), TempPath("docs/v1.0/logo.tqz")}) {
        SCOPED_TRACE(path.toStdString());
        const QString backup = QFileInfo(path).absolutePath() + "/logo(back).TQZ";
        FillDocument(1, 0, 0);
        ASSERT_TRUE(m_doc.OnSaveDocument(path));
        const QByteArray first = ReadFile(path);
        // The first save finds no older file, so there is nothing to back up.
        EXPECT_FALSE(QFileInfo::exists(backup));

        FillDocument(3, 0, 0);
        ASSERT_TRUE(m_doc.OnSaveDocument(path));
        EXPECT_EQ(ReadFile(backup), first);
        const QByteArray second = ReadFile(path);
        // Makes sure the two saves can be told apart; otherwise the check after the third save
        // could not show that the backup was renewed.
        EXPECT_NE(second, first);

        // A third save replaces the older backup.
        ASSERT_TRUE(m_doc.OnSaveDocument(path));
        EXPECT_EQ(ReadFile(backup), second);
    }
    EXPECT_EQ(m_messages.Count(), 0);

    // Backups switched off.
    Profile::WriteInt("SYS", "MakeBackup", 0);
    const QString path = TempPath("docs/nobackup.tqz");
    ASSERT_TRUE(m_doc.OnSaveDocument(path));
    ASSERT_TRUE(m_doc.OnSaveDocument(path));
    // The second save did replace an existing file, so the missing backup is due to the setting.
    EXPECT_FALSE(QFileInfo::exists(TempPath("docs/nobackup(back).TQZ")));
}

// In a folder others may write to, someone else's link at the backup's name must not make
// the save write the old document over the file the link points to, nor make a file where
// a link to nowhere points: the link itself is replaced by a real backup.
TEST_F(DocumentFileTest, ALinkPlacedAtTheBackupsNameIsReplacedNotWrittenThrough)
{
    ASSERT_TRUE(QDir().mkpath(TempPath("elsewhere")));
    const QString path = TempPath("docs/logo.tqz");
    const QString backup = TempPath("docs/logo(back).TQZ");
    struct Case {
        const char* target;
        bool exists;
    };
    // The link leads first to an existing file, then to nothing. The two need separate cases,
    // because writing through the link would change a file in one and create one in the other.
    for (const Case c : {Case{"elsewhere/own.txt", true}, Case{"elsewhere/none.txt", false}}) {
        SCOPED_TRACE(c.target);
        const QString target = TempPath(c.target);
        if (c.exists) {
            ASSERT_TRUE(WriteFile(target, "the user's own file"));
        }
        FillDocument(1, 0, 0);
        ASSERT_TRUE(m_doc.OnSaveDocument(path));
        const QByteArray old = ReadFile(path);
        // In the second round the save above has just made a backup of the first round's file; it
        // has to go, since a link cannot be created where a file already exists.
        QFile::remove(backup);
        ASSERT_TRUE(QFile::link(target, backup));
        FillDocument(2, 0, 0);
        ASSERT_TRUE(m_doc.OnSaveDocument(path));

        EXPECT_EQ(m_messages.Count(), 0);
        if (c.exists) {
            EXPECT_EQ(ReadFile(target), "the user's own file");
        } else {
            EXPECT_FALSE(QFileInfo::exists(target));
        }
        // Looks at the entry itself. Reading the backup's contents would follow a link and could
        // not tell a link from a real file.
        EXPECT_FALSE(QFileInfo(backup).isSymLink());
        EXPECT_EQ(ReadFile(backup), old);
        // The whole folder is compared, so a temporary file used for the replacement must be gone
        // too. The extra parentheses keep the comma in the list from splitting the macro's
        // arguments.
        EXPECT_EQ(QDir(TempPath("docs")).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{"logo(back).TQZ", "logo.tqz"}));
    }
}

// The backup is no more open to others than the document it copies.
TEST_F(DocumentFileTest, TheBackupKeepsTheDocumentsPermissions)
{
    const QString path = TempPath("docs/private.tqz");
    FillDocument(1, 0, 0);
    ASSERT_TRUE(m_doc.OnSaveDocument(path));
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0600), 0);
    // This save copies the file as it is now, with mode 0600, so the backup must not end up with
    // the wider default permissions.
    ASSERT_TRUE(m_doc.OnSaveDocument(path));
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(TempPath("docs/private(back).TQZ")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(DocumentFileTest, SavingOverAFileWhoseNameHasNoDotFailsWith30047)
{
    ASSERT_TRUE(QDir().mkpath(TempPath("docs/v1.0")));
    // The only dot is in the folder name v1.0, so no backup name can be formed and the save must
    // stop before it touches the old file.
    const QString path = TempPath("docs/v1.0/logo");
    ASSERT_TRUE(WriteFile(path, "old file"));
    FillDocument(2, 0, 0);
    m_doc.SetModifiedFlag(true);
    EXPECT_FALSE(m_doc.OnSaveDocument(path));
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30047);
    // No backup name can be made from it: the file is named.
    EXPECT_EQ(m_messages.messages[0].detail, path + "\n");
    EXPECT_EQ(m_messages.messages[0].flags, MB_ICONERROR);
    EXPECT_EQ(ReadFile(path), "old file");
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_EQ(QDir(TempPath("docs")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"v1.0"});
    EXPECT_EQ(QDir(TempPath("docs/v1.0")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"logo"});
    EXPECT_TRUE(WorkFiles().isEmpty());
    // A new file without "." needs no backup and is saved.
    m_messages.messages.clear();
    EXPECT_TRUE(m_doc.OnSaveDocument(TempPath("docs/plain")));
    EXPECT_EQ(m_messages.Count(), 0);
}

TEST_F(DocumentFileTest, FailedSaveLeavesThePreviousFileAndTheDocumentModified)
{
    // With backups off, the failures below come from writing the document itself and not from the
    // backup step, which would report 30047.
    Profile::WriteInt("SYS", "MakeBackup", 0);
    ASSERT_TRUE(QDir().mkpath(TempPath("docs/folder.tqz")));
    ASSERT_TRUE(WriteFile(TempPath("docs/file"), "a file"));
    FillDocument(2, 0, 0);
    m_doc.SetPathName(TempPath("docs/before.tqz"));
    m_doc.SetTitle("before.tqz");
    // A folder that does not exist, a plain file where a folder is needed, and a folder where the
    // file should go.
    for (const QString& path : {TempPath("missing/logo.tqz"), TempPath("docs/file/logo.tqz"),
                                TempPath("docs/folder.tqz")}) {
        SCOPED_TRACE(path.toStdString());
        m_messages.messages.clear();
        m_doc.SetModifiedFlag(true);
        EXPECT_FALSE(m_doc.OnSaveDocument(path));
        ASSERT_EQ(m_messages.Count(), 1);
        // A missing folder or a folder in the way is no question of access rights.
        EXPECT_EQ(m_messages.messages[0].id, 30018);
        EXPECT_EQ(m_messages.messages[0].flags, MB_ICONERROR);
        EXPECT_TRUE(m_messages.messages[0].detail.startsWith(path + "\n"));
        EXPECT_TRUE(m_doc.IsModified());
        // Path and title are to change with a successful save; after a failed one the document
        // still belongs to its former file.
        EXPECT_EQ(m_doc.GetPathName(), TempPath("docs/before.tqz"));
        EXPECT_TRUE(WorkFiles().isEmpty());
    }
    EXPECT_TRUE(QFileInfo(TempPath("docs/folder.tqz")).isDir());
    EXPECT_EQ(ReadFile(TempPath("docs/file")), "a file");
    // Saving must not create missing folders on the way.
    EXPECT_FALSE(QFileInfo::exists(TempPath("missing")));
    EXPECT_FALSE(Profile::Contains("Last", "FilePath"));
}

// Root may write into any folder; for this thread the right to pass over permission bits
// is taken away while the save runs (kept in the permitted set, so it can be restored).
class WithoutPermissionOverride {
public:
    WithoutPermissionOverride()
    {
        // The process number 0 in the header means the calling thread, so other threads keep their
        // rights. Version 3 of the interface splits the sets over two structures, hence the arrays
        // of two.
        m_ok = syscall(SYS_capget, &m_header, m_saved) == 0;
        if (!m_ok)
            return;
        __user_cap_data_struct reduced[2];
        std::memcpy(reduced, m_saved, sizeof(reduced));
        // Clears the bit in the effective set alone. The permitted set stays as it was, and that
        // is what allows the destructor to raise the right again.
        reduced[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        m_ok = syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~WithoutPermissionOverride()
    {
        // If either call failed, nothing was changed and there is nothing to restore.
        if (m_ok)
            syscall(SYS_capset, &m_header, m_saved);
    }
    bool ok() const { return m_ok; }

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_ok = false;
};

TEST_F(DocumentFileTest, SaveIntoAFolderThatCannotBeWrittenKeepsTheOldFile)
{
    const QString path = TempPath("docs/logo.tqz");
    FillDocument(1, 0, 0);
    ASSERT_TRUE(m_doc.OnSaveDocument(path));
    const QByteArray old = ReadFile(path);
    FillDocument(3, 0, 0);
    const QByteArray folder = QFile::encodeName(TempPath("docs"));

    struct Case {
        int backup;
        int message;
        unsigned flags;
    };
    // With backups on, the backup is the first file that cannot be created, giving error 30047.
    // With backups off, the document itself is refused, giving 30035, which is shown as
    // information and not as an error.
    for (const Case c : {Case{1, 30047, MB_ICONERROR}, Case{0, 30035, MB_ICONINFORMATION}}) {
        SCOPED_TRACE(c.backup);
        Profile::WriteInt("SYS", "MakeBackup", c.backup);
        m_messages.messages.clear();
        m_doc.SetModifiedFlag(true);
        // The folder can be read and entered, but no file can be created, renamed or removed in
        // it.
        ASSERT_EQ(chmod(folder.constData(), 0555), 0);
        // Starts as TRUE so that the check for a failed save cannot pass without the save having
        // run.
        BOOL saved = TRUE;
        {
            // The block limits the loss of the right to the save; the steps after it run with the
            // full rights again.
            WithoutPermissionOverride guard;
            ASSERT_TRUE(guard.ok());
            saved = m_doc.OnSaveDocument(path);
        }
        // Made writable before the results are checked, so that a failing check does not leave a
        // folder that cannot be cleaned up.
        ASSERT_EQ(chmod(folder.constData(), 0755), 0);
        EXPECT_FALSE(saved);
        ASSERT_EQ(m_messages.Count(), 1);
        EXPECT_EQ(m_messages.messages[0].id, c.message);
        EXPECT_EQ(m_messages.messages[0].flags, c.flags);
        // The file that could not be written, and the system's cause.
        const QString written = c.backup ? TempPath("docs/logo(back).TQZ") : path;
        EXPECT_TRUE(m_messages.messages[0].detail.startsWith(written + "\n")) << m_messages.messages[0].detail.toStdString();
        EXPECT_TRUE(m_messages.messages[0].detail.endsWith("\n" + SystemCause(EACCES) + "\n"))
            << m_messages.messages[0].detail.toStdString();
        EXPECT_EQ(ReadFile(path), old);
        EXPECT_TRUE(m_doc.IsModified());
        EXPECT_EQ(QDir(TempPath("docs")).entryList(QDir::Files | QDir::Hidden), QStringList{"logo.tqz"});
        EXPECT_TRUE(WorkFiles().isEmpty());
    }
}

TEST_F(DocumentFileTest, NewDocumentResetsTablesHeaderAndCallsTheViewHook)
{
    FillDocument(5, 3, 2);
    theApp.m_docHeader.fZoom = 2.0f;
    theApp.m_docHeader.nMainSel = 1;
    m_doc.SetPathName("/x/old.tqz");
    m_doc.SetTitle("old.tqz");
    m_doc.SetModifiedFlag(true);
    int calls = 0;
    int countSeenByHook = -1;
    // The hook is static and refers to local variables of this test. It is reset right after the
    // call and before any ASSERT, since an early return would otherwise leave it pointing at
    // variables that are gone.
    CCorvinDoc::s_fnResetView = [&] {
        ++calls;
        // Records what the view would see: the old five objects must already be gone when it is
        // told to reset.
        countSeenByHook = theApp.m_docHeader.nObjectCount;
    };
    const BOOL ok = m_doc.OnNewDocument();
    CCorvinDoc::s_fnResetView = nullptr;

    ASSERT_TRUE(ok);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(countSeenByHook, 0);
    // Applies the defaults to a copy of the current header. If that changes nothing, the header
    // already held them. The plus object count is taken over from the real header and checked by
    // itself below.
    DocHeader expected = theApp.m_docHeader;
    CCorvinDoc::ApplyNewDocumentHeader(expected);
    expected.nPlusObjectCount = theApp.m_docHeader.nPlusObjectCount; // the built-in templates
    EXPECT_EQ(std::memcmp(&expected, &theApp.m_docHeader, sizeof(DocHeader)), 0);
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, 0);
    EXPECT_EQ(theApp.m_docHeader.nPlusObjectCount, 81);
    EXPECT_EQ(theApp.m_docHeader.nMainSel, -1);
    EXPECT_EQ(theApp.m_docHeader.fZoom, 1.0f);
    EXPECT_EQ(theApp.m_pictures.Count(), 0u);
    EXPECT_EQ(theApp.m_pObjects[0].nId, 0);
    EXPECT_TRUE(m_doc.GetPathName().isEmpty());
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(DocumentFileTest, SaveAsksTheViewForItsScrollPositionFirst)
{
    FillDocument(1, 0, 0);
    // Stands in for the view. The values can reach the file only if the save calls the hook before
    // it collects the header.
    CCorvinDoc::s_fnStoreScrollPosition = [] {
        theApp.m_docHeader.xScroll = 120;
        theApp.m_docHeader.yScroll = 45;
    };
    const BOOL ok = m_doc.OnSaveDocument(TempPath("docs/scroll.tqz"));
    CCorvinDoc::s_fnStoreScrollPosition = nullptr;
    ASSERT_TRUE(ok);
    // Drops the 120 and 45 that the hook left in memory, so that the values checked are those from
    // the file.
    FreshDocument();
    ASSERT_TRUE(m_doc.OnOpenDocument(TempPath("docs/scroll.tqz")));
    EXPECT_EQ(theApp.m_docHeader.xScroll, 120);
    EXPECT_EQ(theApp.m_docHeader.yScroll, 45);
}

} // namespace

namespace {

// A memory disk of `bytes` mounted on folder for the time of a test (mounting needs the
// administrator's rights; ok() says whether it is there).
class SmallDisk {
public:
    SmallDisk(const QString& folder, int bytes) : m_folder(QFile::encodeName(folder))
    {
        const QByteArray options = "size=" + QByteArray::number(bytes);
        // The folder must exist before it can serve as a mount point, and a failed mkpath skips
        // the mount.
        m_ok = QDir().mkpath(folder) && mount("tmpfs", m_folder.constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallDisk()
    {
        // Detaches the disk at once, even if something on it is still in use. As a local variable
        // of the test it is gone before the fixture is torn down.
        if (m_ok)
            umount2(m_folder.constData(), MNT_DETACH);
    }
    bool ok() const { return m_ok; }

private:
    QByteArray m_folder;
    bool m_ok = false;
};

} // namespace

// The disk fills while the backup is written: the message names the backup and gives the
// cause in the editor's words, the system's after them, as for the document itself; and
// neither the old file nor a piece of a backup is left changed.
TEST_F(DocumentFileTest, ABackupOnAFullDiskSaysTheDiskIsFull)
{
    const QString folder = TempPath("disk");
    // 64 KiB holds the old file of 40 KiB but not a second copy: 24 KiB are left, so the backup
    // fails part of the way through.
    SmallDisk disk(folder, 64 * 1024);
    if (!disk.ok())
        GTEST_SKIP() << "no memory disk can be mounted here";
    const QString path = folder + "/logo.tqz";
    QByteArray old(40 * 1024, '\0');
    for (qsizetype i = 0; i < old.size(); ++i)
        old[i] = static_cast<char>((i * 7919) >> 3);
    ASSERT_TRUE(WriteFile(path, old));
    Profile::WriteInt("SYS", "MakeBackup", 1);
    FillDocument(1, 0, 0);
    m_doc.SetModifiedFlag(true);
    EXPECT_FALSE(m_doc.OnSaveDocument(path));
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30047);
    EXPECT_EQ(m_messages.messages[0].flags, MB_ICONERROR);
    EXPECT_EQ(m_messages.messages[0].detail, folder + "/logo(back).TQZ\n" + SystemCause(ENOSPC) + "\n");
    EXPECT_TRUE(m_messages.messages[0].detail.contains(QString::fromUtf8("ディスクに空きがありません")));
    EXPECT_EQ(ReadFile(path), old);
    // The part of the backup written before the disk was full must have been removed.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"logo.tqz"});
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_TRUE(WorkFiles().isEmpty());
}

namespace {

// A picture of noise, so that its stream does not pack small.
std::shared_ptr<Picture> NoisePicture(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    // A fixed start value gives the same picture in every run, so sizes derived from its stream do
    // not vary.
    uint32_t v = 12345;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // A linear congruential step that relies on unsigned arithmetic wrapping at 32 bits.
            // The shift below drops the lowest bits, which repeat soonest in such a sequence, and
            // leaves 24 bits for the colour.
            v = v * 1103515245u + 12345u;
            image.setPixel(x, y, v >> 8);
        }
    return Picture::FromImage(image);
}

} // namespace

// The disk fills while the document itself is packed: the cause reads in the editor's
// words, the system's after them, as for every other file.
TEST_F(DocumentFileTest, ADocumentOnAFullDiskSaysTheDiskIsFullInTheEditorsWords)
{
    const QString folder = TempPath("disk");
    SmallDisk disk(folder, 64 * 1024);
    if (!disk.ok())
        GTEST_SKIP() << "no memory disk can be mounted here";
    Profile::WriteInt("SYS", "MakeBackup", 0);
    const int node = AddBlankNode(SHAPE_IMAGE, 200, 200, 100, 100);
    // 200 * 200 pixels of 3 random bytes are about 120000 bytes, which hardly compress and so
    // cannot fit on the disk of 65536.
    Rec(node).pPicture = theApp.m_pictures.Add(NoisePicture(200));
    const QString path = folder + "/logo.tqz";
    EXPECT_FALSE(m_doc.OnSaveDocument(path));
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30018);
    EXPECT_EQ(m_messages.messages[0].detail, path + "\n" + SystemCause(ENOSPC) + "\n");
    EXPECT_TRUE(m_messages.messages[0].detail.contains(QString::fromUtf8("ディスクに空きがありません")));
    EXPECT_FALSE(QFileInfo::exists(path));
}

// A picture shared by many objects is written once for each, so a document within the
// picture budget in memory can pass on disk what opening allows. It is not saved: at the
// edge the document saves and opens again, one object more and the save is refused with
// the file on disk as it was.
TEST_F(DocumentFileTest, WhatIsSavedOpensAgain)
{
    // The limit is shared by the whole process; the destructor puts it back even when an ASSERT
    // leaves the test early.
    struct Guard {
        ~Guard() { PictureBudget::s_nLimit = DOCUMENT_PICTURE_BUDGET; }
    } guard;
    Profile::WriteInt("SYS", "MakeBackup", 0);
    const std::shared_ptr<Picture> picture = NoisePicture(64);
    const qint64 stream = picture->Stream().size();
    // Room for exactly one such picture, which is enough in memory however many objects share it.
    PictureBudget::s_nLimit = PictureBytes(picture.get());
    // Each object adds its record, its stream and the stream's length; opening allows its
    // record, the length and, for all streams together, the budget beside what the data
    // of an empty document may hold.
    FreshDocument();
    const qint64 empty = CurrentDataBytes().size();
    // The number of streams that fit, rounded down: with room for 1000 bytes and a stream of 300
    // it would be 3, as 900 fits and 1200 does not.
    const int edge = static_cast<int>((static_cast<qint64>(LargestDocumentData("")) - empty + PictureBudget::s_nLimit) / stream);
    // With fewer than two copies no picture would be shared and the test would show nothing.
    ASSERT_GE(edge, 2);
    const QString path = TempPath("docs/shared.tqz");
    ASSERT_TRUE(WriteFile(path, "the document as saved before"));
    // The first refusal must spare the plain file written above, the edge case then replaces it
    // with a real document, and the second refusal must spare that one.
    for (int copies : {edge + 1, edge, edge + 1}) {
        SCOPED_TRACE(copies);
        FreshDocument();
        m_messages.messages.clear();
        const QByteArray before = ReadFile(path);
        // The same picture object is added for each node, so the copies cost next to nothing in
        // memory and multiply only when the data is written.
        for (int i = 0; i < copies; ++i)
            Rec(AddBlankNode(SHAPE_IMAGE, 100 + i, 100, 32, 32)).pPicture = theApp.m_pictures.Add(picture);
        if (copies > edge) {
            EXPECT_FALSE(m_doc.OnSaveDocument(path));
            ASSERT_EQ(m_messages.Count(), 1);
            EXPECT_EQ(m_messages.messages[0].id, 30018);
            EXPECT_TRUE(m_messages.messages[0].detail.startsWith(path + QString::fromUtf8("\n保存すると "))
                        && m_messages.messages[0].detail.contains(
                            QString::fromUtf8(" になり、開くことのできる文書のデータの上限 ")))
                << m_messages.messages[0].detail.toStdString();
            EXPECT_EQ(ReadFile(path), before);
            EXPECT_TRUE(WorkFiles().isEmpty());
            continue;
        }
        ASSERT_TRUE(m_doc.OnSaveDocument(path));
        // Empties the document so that the object count below is the one read from the file.
        FreshDocument();
        ASSERT_TRUE(m_doc.OnOpenDocument(path));
        EXPECT_EQ(theApp.ObjectCount(), copies);
        EXPECT_EQ(m_messages.Count(), 0);
    }
}
