// Writes that tell why they failed: a disk that fills takes part of a write without an
// error, and the editor's messages must still say that the disk is full.
#include "TestSupport.h"

#include "platform/FileCause.h"
#include "platform/Explorer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// A device on a disk with `room` bytes left, as a file being written behaves there: a
// write that does not fit takes what fits and says nothing; the next one fails with the
// system's cause.
class FillingDisk : public QIODevice {
public:
    explicit FillingDisk(qint64 room) : m_room(room) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    QByteArray written;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        if (m_room == 0) {
            setErrorString(SystemCause(ENOSPC));
            return -1;
        }
        const qint64 n = std::min(size, m_room);
        written.append(data, n);
        m_room -= n;
        return n;
    }

private:
    qint64 m_room;
};

TEST(WriteWhole, AShortWriteIsFollowedUntilTheDeviceSaysWhy)
{
    const QByteArray bytes(1000, 'x');
    FillingDisk roomy(5000);
    EXPECT_TRUE(WriteWhole(roomy, bytes));
    EXPECT_EQ(roomy.written, bytes);

    FillingDisk full(300);
    EXPECT_FALSE(WriteWhole(full, bytes));
    EXPECT_EQ(full.written.size(), 300);
    EXPECT_EQ(full.errorString(), SystemCause(ENOSPC));

    EXPECT_TRUE(WriteWhole(full, QByteArray())); // nothing to write is written
}

TEST(WriteWhole, TheFullDeviceSaysTheDiskIsFull)
{
    QFile device(QStringLiteral("/dev/full"));
    if (!device.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        GTEST_SKIP() << "no /dev/full";
    EXPECT_FALSE(WriteWhole(device, QByteArray(4096, 'x')));
    EXPECT_EQ(device.errorString(), QString::fromLocal8Bit(std::strerror(ENOSPC)));
}

// A cause reads in the editor's words, the system's own after them as a detail.
TEST(SystemCause, TheEditorsWordsComeFirst)
{
    const struct {
        int error;
        const char* words;
    } cases[] = {
        {ENOSPC, "ディスクに空きがありません"},
        {EFBIG, "ファイルが大きすぎて書き込めません"},
        {EACCES, "アクセスが許可されていません"},
        {ENOENT, "ファイルまたはフォルダがありません"},
        {EPROTO, "ファイルを読み書きできません"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(SystemCause(c.error),
                  QString::fromUtf8(c.words) + " (" + QString::fromLocal8Bit(std::strerror(c.error)) + ")");
    }
    EXPECT_EQ(WithDetail(QString::fromUtf8("展開できません"), QString()), QString::fromUtf8("展開できません"));
}

// A size past its limit never reads as the limit: the size is rounded up, the limit down,
// and a limit below a megabyte or a kilobyte is given in kilobytes or bytes, not as 0.
TEST(SizeText, ASizePastItsLimitReadsLarger)
{
    constexpr qint64 KB = 1024;
    constexpr qint64 MB = KB * KB;
    const struct {
        qint64 size, limit;
        const char *above, *within;
    } cases[] = {
        {(qint64{1} << 31) - 1, 65535 * qint64{32768}, "2048 MB", "2047 MB"}, // a member past a cabinet folder
        {MB + 1, MB, "2 MB", "1 MB"},
        {MB, MB - 1, "1 MB", "1023 KB"},
        {2 * MB, MB, "2 MB", "1 MB"},
        {205 * KB + 7, 205 * KB + 6, "206 KB", "205 KB"},
        {KB, KB - 1, "1 KB", "1023 バイト"},
        {101, 100, "101 バイト", "100 バイト"},
        {0, 0, "0 バイト", "0 バイト"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(SizeAbove(c.size), QString::fromUtf8(c.above));
        EXPECT_EQ(SizeWithin(c.limit), QString::fromUtf8(c.within));
    }
}

// No handler and no program that opens folders: the message names the folder and why it
// was not shown.
class ExplorerFailure : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        m_path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(m_empty.path())); // no xdg-open is started
    }
    void TearDown() override
    {
        qputenv("PATH", m_path);
        IsolatedTest::TearDown();
    }
    QByteArray m_path;
    QTemporaryDir m_empty;
};

TEST_F(ExplorerFailure, TheMessageNamesTheFolderAndTheCause)
{
    const QString file = TempPath("docs") + "/logo.tqz";
    const QString gone = TempPath("gone");
    struct Case {
        QString path;
        QString detail;
    };
    ASSERT_TRUE(QDir().mkpath(TempPath("docs")));
    const Case cases[] = {
        {gone + "/logo.tqz", gone + "\n" + SystemCause(ENOENT) + "\n"},
        {file, TempPath("docs") + QString::fromUtf8("\nフォルダを開くプログラム (xdg-open) が見つかりません\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        m_messages.messages.clear();
        EXPECT_FALSE(OpenExplorer(c.path));
        ASSERT_EQ(m_messages.Count(), 1);
        EXPECT_EQ(m_messages.messages[0].id, 30048);
        EXPECT_EQ(m_messages.messages[0].detail, c.detail);
        EXPECT_EQ(m_messages.messages[0].flags, MB_ICONERROR);
    }
}

} // namespace
