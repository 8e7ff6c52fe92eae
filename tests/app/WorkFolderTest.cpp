// The work folder, the temporary names and the clean-up at shut-down.
#include "DocFileSupport.h"

#include "platform/WorkFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Works out the expected paths from the test's own temporary folders and the effective user id,
// not from the functions under test, so a wrong path cannot agree with itself. SnapshotName lets a
// test forge the files of other processes, live or ended, which the clean-up tests depend on.
class WorkFolderTest : public IsolatedTest {
protected:
    QString ExpectedFolder() const
    {
        return TempPath("tmp") + "/Tessaline-" + QString::number(geteuid());
    }
    QString CacheFolder() const
    {
        return TempPath("cache") + "/Tessaline-" + QString::number(geteuid());
    }
    // Uses lstat, so a link is measured as itself and not as what it points to. The mask drops the
    // file type but keeps the set-id and sticky bits along with the permissions. If lstat fails,
    // the zeroed struct gives 0, which matches neither 0700 nor 0600.
    static mode_t ModeOf(const QString& path)
    {
        struct stat st {};
        EXPECT_EQ(lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
        return st.st_mode & 07777;
    }
    // Eight upper-case hex digits of the process id, then four of a number telling one process's
    // files apart: process 4660 with unique 1 gives TQZ000012340001.tmp.
    static QString SnapshotName(long long pid, int unique)
    {
        return QString::asprintf("TQZ%08llX%04X.tmp", pid, unique);
    }
};

TEST_F(WorkFolderTest, IsAPrivateFolderOfThisUserAndLeavesTheCurrentDirectory)
{
    const QString before = QDir::currentPath();
    const QString folder = GetWorkFolder(QString());
    EXPECT_EQ(folder, ExpectedFolder());
    EXPECT_EQ(ModeOf(folder), 0700u);
    EXPECT_EQ(QFileInfo(folder).ownerId(), geteuid());
    EXPECT_EQ(QDir::currentPath(), before);

    const QString grade = GetWorkFolder("Grade");
    EXPECT_EQ(grade, folder + "/Grade");
    EXPECT_TRUE(QFileInfo(grade).isDir());
    EXPECT_EQ(ModeOf(grade), 0700u);
    EXPECT_EQ(QDir::currentPath(), before);
    // A second call finds what the first made.
    EXPECT_EQ(GetWorkFolder("Grade"), grade);
    EXPECT_EQ(m_messages.Count(), 0);
}

// Read access for others is repaired in place, while write access for others, in the next test,
// makes the folder unusable.
TEST_F(WorkFolderTest, ReadableExistingFolderIsMadePrivate)
{
    ASSERT_TRUE(QDir().mkpath(ExpectedFolder()));
    // The mode is set explicitly because what mkpath gives depends on the umask.
    ASSERT_EQ(chmod(QFile::encodeName(ExpectedFolder()).constData(), 0755), 0);
    EXPECT_EQ(GetWorkFolder(QString()), ExpectedFolder());
    EXPECT_EQ(ModeOf(ExpectedFolder()), 0700u);
}

TEST_F(WorkFolderTest, AnUnusableTemporaryFolderGivesWayToTheCacheFolder)
{
    struct Case {
        const char* what;
        std::function<bool(const QString&)> make;
    };
    // A real folder of this user, so that the link leading to it is the only thing wrong in the
    // second case.
    const QString elsewhere = TempPath("elsewhere");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    const std::vector<Case> cases = {
        {"writable by others", [](const QString& p) {
             return QDir().mkpath(p) && chmod(QFile::encodeName(p).constData(), 0777) == 0;
         }},
        {"a link to another folder", [&](const QString& p) {
             return symlink(QFile::encodeName(elsewhere).constData(), QFile::encodeName(p).constData()) == 0;
         }},
        {"a plain file", [](const QString& p) { return WriteFile(p, "x"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = ExpectedFolder();
        // Clears what the case before made. A file or link has to go first: removeRecursively
        // would follow a link and empty the folder behind it. A real folder is left by remove and
        // taken by the next line.
        QFile::remove(folder);
        QDir(folder).removeRecursively();
        ASSERT_TRUE(c.make(folder));
        // Cleared for each case, so the count below shows that this fallback was silent.
        m_messages.messages.clear();
        EXPECT_EQ(GetWorkFolder(QString()), CacheFolder());
        EXPECT_EQ(ModeOf(CacheFolder()), 0700u);
        EXPECT_EQ(m_messages.Count(), 0);
        // The file names have to follow the fallback too, not just the folder.
        EXPECT_EQ(QFileInfo(GetTempDocName()).absolutePath(), CacheFolder());
        EXPECT_EQ(GetCopyTempPath(FALSE), CacheFolder() + "/COPY.tmp");
    }
}

TEST_F(WorkFolderTest, WithNeitherFolderUsable30002NamesBothAndTheCause)
{
    // Parents that are files: nothing can be made below them, whoever runs the test.
    ASSERT_TRUE(WriteFile(TempPath("tmp-file"), "x"));
    ASSERT_TRUE(WriteFile(TempPath("cache-file"), "x"));
    qputenv("TMPDIR", TempPath("tmp-file").toLocal8Bit() + "/tmp");
    qputenv("XDG_CACHE_HOME", TempPath("cache-file").toLocal8Bit() + "/cache");
    EXPECT_TRUE(GetWorkFolder(QString()).isEmpty());
    // Both candidates fail, yet one message reports them together.
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30002);
    EXPECT_EQ(m_messages.messages[0].flags, MB_ICONERROR);
    const QString detail = m_messages.messages[0].detail;
    // The system's wording depends on the locale, so the expected text is built at run time from
    // the same error number.
    const QString cause = QString::fromUtf8("フォルダではありません (") + QString::fromLocal8Bit(std::strerror(ENOTDIR)) + ")";
    EXPECT_TRUE(detail.contains(TempPath("tmp-file") + "/tmp/Tessaline-" + QString::number(geteuid()) + ": " + cause))
        << detail.toStdString();
    EXPECT_TRUE(detail.contains(TempPath("cache-file") + "/cache/Tessaline-" + QString::number(geteuid()) + ": " + cause))
        << detail.toStdString();
    EXPECT_TRUE(GetTempDocName().isEmpty());
    EXPECT_TRUE(GetCopyTempPath(FALSE).isEmpty());
}

TEST_F(WorkFolderTest, FolderOwnedBySomeoneElseIsPassedOver)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to give a folder to another user";
    ASSERT_TRUE(QDir().mkpath(ExpectedFolder()));
    // With the mode already private, ownership is the only reason left to refuse the folder.
    ASSERT_EQ(chmod(QFile::encodeName(ExpectedFolder()).constData(), 0700), 0);
    ASSERT_EQ(chown(QFile::encodeName(ExpectedFolder()).constData(), 65534, 65534), 0);
    // The cache folder serves instead.
    EXPECT_EQ(GetWorkFolder(QString()), CacheFolder());
    EXPECT_FALSE(m_messages.Has(30002));
}

TEST_F(WorkFolderTest, TempDocNamesAreNewEmptyFilesCarryingTheProcessId)
{
    const QString first = GetTempDocName();
    const QString second = GetTempDocName();
    ASSERT_FALSE(first.isEmpty());
    EXPECT_NE(first, second);
    for (const QString& path : {first, second}) {
        const QFileInfo info(path);
        EXPECT_EQ(info.absolutePath(), ExpectedFolder());
        EXPECT_TRUE(info.isFile());
        EXPECT_EQ(info.size(), 0);
        EXPECT_EQ(ModeOf(path), 0600u);
        const auto match = QRegularExpression("^TQZ([0-9A-F]{8})[0-9A-F]{4}\\.tmp$").match(info.fileName());
        ASSERT_TRUE(match.hasMatch()) << info.fileName().toStdString();
        // The captured digits are read back in base 16 and must give this process's id, by which
        // the clean-ups tell whose file it is.
        EXPECT_EQ(match.captured(1).toLongLong(nullptr, 16), getpid());
    }
    // A name that is taken already is passed over.
    const QString free = MakeTempName(ExpectedFolder(), false);
    ASSERT_FALSE(free.isEmpty());
    // With false the name is only proposed and no file is made, so the test creates it itself to
    // see the next call choose another.
    EXPECT_FALSE(QFileInfo::exists(free));
    ASSERT_TRUE(WriteFile(free, "taken"));
    EXPECT_NE(MakeTempName(ExpectedFolder(), false), free);
}

TEST_F(WorkFolderTest, CopyTempPath)
{
    const QString path = ExpectedFolder() + "/COPY.tmp";
    EXPECT_EQ(GetCopyTempPath(FALSE), path);
    // TRUE asks for an exchange file that exists, and gives an empty path until there is one;
    // FALSE gives the path either way.
    EXPECT_TRUE(GetCopyTempPath(TRUE).isEmpty());
    ASSERT_TRUE(WriteFile(path, "[OBJ]"));
    EXPECT_EQ(GetCopyTempPath(TRUE), path);
}

TEST_F(WorkFolderTest, CleanUpKeepsOnlyWhatAnotherRunningEditorOwns)
{
    const QString folder = GetWorkFolder(QString());
    ASSERT_FALSE(folder.isEmpty());
    const QString own = GetTempDocName();
    // The parent process is certain to be another one and is still running while the test waits on
    // nothing else.
    const QString otherLive = folder + '/' + SnapshotName(getppid(), 1);
    const QString otherGone = folder + '/' + SnapshotName(0x7FFFFFF0LL, 2); // beyond any process id
    const QString lowerCase = folder + "/tqzleft.tmp";
    const QString plain = folder + "/notes.txt";
    const QString copy = folder + "/COPY.tmp";
    for (const QString& p : {otherLive, otherGone, lowerCase, plain, copy})
        ASSERT_TRUE(WriteFile(p, "x"));
    // Both the folder and the file in it match the prefix: the clean-up must neither remove such a
    // folder nor go down into it.
    ASSERT_TRUE(QDir().mkpath(folder + "/TQZfolder"));
    ASSERT_TRUE(WriteFile(folder + "/TQZfolder/TQZinside.tmp", "x"));

    // Another editor's copy on the clipboard keeps the exchange file, and only it.
    RemoveLeftoverWorkFiles(true);
    EXPECT_TRUE(QFileInfo::exists(copy));
    EXPECT_FALSE(QFileInfo::exists(own));
    // The second pass can only show that it spares this file if the first has left it.
    ASSERT_TRUE(QFileInfo::exists(otherLive));
    RemoveLeftoverWorkFiles(false);

    // This process still runs, but its own files go at shut-down; only those of another live
    // process stay.
    EXPECT_FALSE(QFileInfo::exists(own));
    EXPECT_FALSE(QFileInfo::exists(otherGone));
    EXPECT_FALSE(QFileInfo::exists(lowerCase));
    EXPECT_FALSE(QFileInfo::exists(copy));
    EXPECT_TRUE(QFileInfo::exists(otherLive));
    EXPECT_TRUE(QFileInfo::exists(plain));
    EXPECT_TRUE(QFileInfo::exists(folder + "/TQZfolder/TQZinside.tmp"));
    EXPECT_EQ(m_messages.Count(), 0);
}

TEST_F(WorkFolderTest, StartUpRemovesWhatEditorsThatEndedLeft)
{
    const QString folder = GetWorkFolder(QString());
    ASSERT_FALSE(folder.isEmpty());
    // An editor killed during a save: its data file stays behind.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const QString left = MakeTempName(folder, true);
        // _exit leaves without running the exit handlers and test code inherited from the parent;
        // the status tells the parent whether a file was made.
        _exit(left.isEmpty() ? 1 : 0);
    }
    int status = 0;
    // An ended child keeps its process id until it is waited for, so without this its file could
    // still seem to belong to a running editor.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The child's name is not passed back, so the file is found by the child's id, with the star
    // standing for the last four digits.
    const QStringList left = QDir(folder).entryList({QString::asprintf("TQZ%08X*.tmp", static_cast<unsigned>(child))});
    ASSERT_EQ(left.size(), 1);
    const QString killedSave = folder + '/' + left[0];

    const QString own = GetTempDocName();
    const QString ownDownload = MakeTempName(folder, true, "png");
    const QString otherLive = folder + '/' + SnapshotName(getppid(), 1);
    // The extension differs on purpose: the process id in the name decides, not the .tmp ending.
    const QString goneDownload = folder + QString::asprintf("/TQZ%08X0003.jpeg", 0x7FFFFFF0u);
    const QString lowerCase = folder + "/tqzleft.tmp";
    const QString plain = folder + "/notes.txt";
    const QString copy = folder + "/COPY.tmp";
    for (const QString& p : {otherLive, goneDownload, lowerCase, plain, copy})
        ASSERT_TRUE(WriteFile(p, "x"));

    RemoveOrphanWorkFiles();

    EXPECT_FALSE(QFileInfo::exists(killedSave));
    EXPECT_FALSE(QFileInfo::exists(goneDownload));
    // The lower-case file and COPY.tmp carry no process id, so nothing ties them to an ended
    // editor; the shut-down clean-up removes them, this one does not.
    for (const QString& p : {own, ownDownload, otherLive, lowerCase, plain, copy})
        EXPECT_TRUE(QFileInfo::exists(p)) << p.toStdString();
    EXPECT_EQ(m_messages.Count(), 0);
}

// A start-up looks at the whole folder: however many files of other kinds lie there, what
// editors that ended left goes, and nothing else.
TEST_F(WorkFolderTest, StartUpSeesTheWholeFolder)
{
    const QString folder = GetWorkFolder(QString());
    ASSERT_FALSE(folder.isEmpty());
    QStringList others;
    // Three times the hundred entries at which the shut-down clean-up stops, so a start-up under
    // the same bound could miss stale files.
    for (int i = 0; i < 300; ++i)
        others << folder + QString::asprintf("/other%03d.txt", i);
    QStringList stale;
    for (int i = 0; i < 20; ++i)
        stale << folder + '/' + SnapshotName(0x7FFFFFF0LL, i);
    for (const QString& p : others + stale)
        ASSERT_TRUE(WriteFile(p, "x"));

    RemoveOrphanWorkFiles();

    for (const QString& p : stale)
        EXPECT_FALSE(QFileInfo::exists(p)) << p.toStdString();
    // With the stale files gone, an equal count means that all 300 others are still there.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), others.size());
    EXPECT_EQ(m_messages.Count(), 0);
}

TEST_F(WorkFolderTest, CleanUpExaminesAtMostOneHundredEntries)
{
    const QString folder = GetWorkFolder(QString());
    // These names are too short to hold a process id, so no running editor can claim them and each
    // one examined is removed.
    for (int i = 0; i < 150; ++i)
        ASSERT_TRUE(WriteFile(folder + QString::asprintf("/TQZ%03d.tmp", i), "x"));
    RemoveLeftoverWorkFiles(false);
    // The listing's "." and ".." count among the hundred.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 52);
    RemoveLeftoverWorkFiles(false);
    // The 52 files and two dot entries make 54, within the bound, so a second pass finishes the
    // work.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 0);
}

} // namespace
