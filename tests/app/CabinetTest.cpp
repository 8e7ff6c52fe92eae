// Packing one file into a cabinet and unpacking one member, checked against the
// independent `gcab` tool.
#include "DocFileSupport.h"

#include "app/CorvinApp.h"
#include "app/ShoriDlg.h"
#include "document/DocumentData.h"
#include "platform/PictureBudget.h"
#include "platform/Cabinet.h"
#include "platform/WorkFiles.h"

#include <QDir>
#include <QFile>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QtEndian>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace {

class CabinetTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        m_work = GetWorkFolder(QString());
        ASSERT_FALSE(m_work.isEmpty());
        ASSERT_TRUE(QDir().mkpath(TempPath("docs")));
    }
    int Pack(const QString& source, const QString& folder, const QString& name)
    {
        CShoriDlg dlg;
        dlg.m_strSourceFile = source;
        dlg.m_strCabinetFolder = folder + '/';
        dlg.m_strCabinetName = name;
        dlg.m_bCompress = TRUE;
        return dlg.DoModal();
    }
    int Unpack(const QString& cabinet, QString* unpacked = nullptr)
    {
        const QFileInfo info(cabinet);
        CShoriDlg dlg;
        dlg.m_strTargetFolder = m_work + '/';
        dlg.m_strOpenCabinetFolder = info.absolutePath() + '/';
        dlg.m_strOpenCabinetName = info.fileName();
        const int result = dlg.DoModal();
        if (unpacked)
            *unpacked = dlg.m_strUnpackedFile;
        return result;
    }
    // The refusal names the cabinet and says why, its cause beginning with the words given.
    void ExpectUnpackFailure(const QString& cabinet, const QString& cause)
    {
        m_messages.messages.clear();
        const QStringList before = FilesBelow(m_work);
        EXPECT_EQ(Unpack(cabinet), IDCANCEL);
        ASSERT_EQ(m_messages.Count(), 1);
        EXPECT_EQ(m_messages.messages[0].id, 30036);
        const QStringList lines = m_messages.messages[0].detail.split('\n');
        ASSERT_EQ(lines.size(), 4) << m_messages.messages[0].detail.toStdString();
        EXPECT_EQ(lines[0], "[File Copy]");
        EXPECT_EQ(lines[1], cabinet);
        EXPECT_TRUE(lines[2].startsWith(cause)) << lines[2].toStdString();
        EXPECT_EQ(m_messages.messages[0].flags, MB_ICONERROR);
        EXPECT_EQ(FilesBelow(m_work), before);
    }
    QString m_work;
};

QByteArray SomeBytes(int n)
{
    QByteArray bytes(n, Qt::Uninitialized);
    for (int i = 0; i < n; ++i)
        bytes[i] = static_cast<char>((i * 131) ^ (i >> 7));
    return bytes;
}

TEST_F(CabinetTest, PackedFileIsACabinetWithOneMemberNamedLikeIt)
{
    const QByteArray data = SomeBytes(100000);
    const QString source = TempPath("data.bin");
    ASSERT_TRUE(WriteFile(source, data));
    ASSERT_EQ(Pack(source, TempPath("docs"), "logo.tqz"), IDOK);
    EXPECT_EQ(m_messages.Count(), 0);

    const QString cabinet = TempPath("docs/logo.tqz");
    int code = -1;
    EXPECT_EQ(RunGcab({"-t", cabinet}, &code), "logo.tqz\n");
    EXPECT_EQ(code, 0);
    // Archive attribute set, as a file written on the desktop carries it.
    EXPECT_TRUE(RunGcab({"-l", cabinet}, &code).trimmed().endsWith("0x20"));
    ASSERT_TRUE(QDir().mkpath(TempPath("out")));
    RunGcab({"-x", "-C", TempPath("out"), cabinet}, &code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(ReadFile(TempPath("out/logo.tqz")), data);
    // Only the cabinet is left beside the target: no temporary file of the save.
    EXPECT_EQ(QDir(TempPath("docs")).entryList(QDir::Files | QDir::Hidden), QStringList{"logo.tqz"});

    QString unpacked;
    ASSERT_EQ(Unpack(cabinet, &unpacked), IDOK);
    EXPECT_EQ(ReadFile(unpacked), data);
    EXPECT_EQ(theApp.m_strCabMember, "logo.tqz");
    EXPECT_EQ(QFileInfo(unpacked).absolutePath(), m_work);
}

// The packing is tuned for speed only: a cabinet of the same file keeps every byte it had
// when the editor packed it before, twice in a row too (the member's time stamp, which
// follows the local time zone, left out).
TEST_F(CabinetTest, PackedBytesStayTheSameFromOnePackingToTheNext)
{
    const QString source = TempPath("data.bin");
    ASSERT_TRUE(WriteFile(source, SomeBytes(300000)));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(Pack(source, TempPath("docs"), "logo.tqz"), IDOK);
        QByteArray cabinet = ReadFile(TempPath("docs/logo.tqz"));
        ASSERT_EQ(cabinet.size(), 89117);
        // The member entry follows the 36-byte header and the 8-byte folder entry; its
        // date and time lie 10 bytes into it.
        cabinet.replace(54, 4, QByteArray(4, '\0'));
        EXPECT_EQ(QCryptographicHash::hash(cabinet, QCryptographicHash::Sha256).toHex(),
                  "a0443392690144e1c337dbdb2c2ac228845ebe86bd8d6d871fc949b37e358bcf");
    }
}

// The cabinet is written into the save's temporary file as it is compressed. A disk that
// fills up halfway through (here a file-size limit below the cabinet's 89117 bytes) fails
// the save with 30018 naming the file and the system's cause; the document already on disk keeps every byte and nothing else is
// left beside it.
TEST_F(CabinetTest, WriteFailingHalfwayKeepsTheSavedCabinet)
{
    const QString source = TempPath("data.bin");
    ASSERT_TRUE(WriteFile(source, SomeBytes(300000)));
    ASSERT_TRUE(WriteFile(TempPath("docs/logo.tqz"), "the document as saved before"));

    rlimit usual{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &usual), 0);
    rlimit small = usual;
    small.rlim_cur = 40000;
    ASSERT_LE(small.rlim_cur, small.rlim_max);
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int result = Pack(source, TempPath("docs"), "logo.tqz");
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_EQ(result, IDCANCEL);
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30018);
    EXPECT_EQ(m_messages.messages[0].detail,
              TempPath("docs/logo.tqz") + "\n" + QString::fromLocal8Bit(std::strerror(EFBIG)) + "\n");
    EXPECT_EQ(ReadFile(TempPath("docs/logo.tqz")), "the document as saved before");
    EXPECT_EQ(QDir(TempPath("docs")).entryList(QDir::Files | QDir::Hidden), QStringList{"logo.tqz"});
}

TEST_F(CabinetTest, NonAsciiNameIsStoredAsUtf8)
{
    const QString source = TempPath("data.bin");
    ASSERT_TRUE(WriteFile(source, "abc"));
    ASSERT_EQ(Pack(source, TempPath("docs"), QString::fromUtf8("ロゴ.tqz")), IDOK);
    int code = -1;
    EXPECT_EQ(QString::fromUtf8(RunGcab({"-t", TempPath("docs/ロゴ.tqz")}, &code)),
              QString::fromUtf8("ロゴ.tqz\n"));
    ASSERT_EQ(Unpack(TempPath("docs/ロゴ.tqz")), IDOK);
    EXPECT_EQ(theApp.m_strCabMember, QString::fromUtf8("ロゴ.tqz"));
}

TEST_F(CabinetTest, CabinetOfAnotherToolUnpacksOnlyItsLastMember)
{
    ASSERT_TRUE(QDir().mkpath(TempPath("in")));
    ASSERT_TRUE(WriteFile(TempPath("in/first.tqz"), "first member"));
    ASSERT_TRUE(WriteFile(TempPath("in/second.tqz"), SomeBytes(70000)));
    const QString cabinet = TempPath("docs/two.tqz");
    int code = -1;
    RunGcab({"-c", "-z", "-n", cabinet, TempPath("in/first.tqz"), TempPath("in/second.tqz")}, &code);
    ASSERT_EQ(code, 0);

    const QStringList before = FilesBelow(m_work);
    QString unpacked;
    ASSERT_EQ(Unpack(cabinet, &unpacked), IDOK);
    EXPECT_EQ(theApp.m_strCabMember, "second.tqz");
    EXPECT_EQ(ReadFile(unpacked), SomeBytes(70000));
    // Exactly one file more in the work folder, under a name of our own.
    QStringList after = FilesBelow(m_work);
    after.removeOne(QFileInfo(unpacked).fileName());
    EXPECT_EQ(after, before);
    EXPECT_TRUE(QFileInfo(unpacked).fileName().startsWith("TQZ"));
}

TEST_F(CabinetTest, MemberNamesNeverLeadOutOfTheWorkFolder)
{
    // A name unlikely to exist anywhere, so that a file made from it would be noticed.
    const QString stray = QString("tessaline-stray-%1").arg(getpid());
    const QStringList names = {"../" + stray, "/tmp/" + stray, "..\\" + stray,
                               "sub/../../" + stray, "sub/" + stray};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString cabinet = TempPath("docs/evil.tqz");
        ASSERT_TRUE(PackBytes(cabinet, name, "payload"));
        const QStringList before = FilesBelow(TempPath(""));
        QString unpacked;
        EXPECT_EQ(Unpack(cabinet, &unpacked), IDOK);
        EXPECT_EQ(ReadFile(unpacked), "payload");
        EXPECT_EQ(QFileInfo(unpacked).absolutePath(), m_work);
        QStringList after = FilesBelow(TempPath(""));
        after.removeOne(QDir(TempPath("")).relativeFilePath(unpacked));
        EXPECT_EQ(after, before);
        EXPECT_FALSE(QFileInfo::exists("/tmp/" + stray));
        EXPECT_FALSE(QFileInfo::exists(QDir::tempPath() + "/" + stray));
        QFile::remove(unpacked);
    }
}

TEST_F(CabinetTest, DamagedOrOversizedCabinetIsRefusedAtTheCopyStep)
{
    ASSERT_TRUE(WriteFile(TempPath("docs/plain.tqz"), "TQZ00132  not a cabinet"));
    const QString unreadable = QString::fromUtf8("キャビネットとして読めません: ");
    ExpectUnpackFailure(TempPath("docs/plain.tqz"), unreadable);
    ExpectUnpackFailure(TempPath("docs/missing.tqz"), unreadable);

    // A member that declares more than the limit is refused before anything is written.
    const QString cabinet = TempPath("docs/huge.tqz");
    ASSERT_TRUE(PackBytes(cabinet, "huge.tqz", SomeBytes(1000)));
    QByteArray bytes = ReadFile(cabinet);
    const quint32 firstFile = qFromLittleEndian<quint32>(bytes.constData() + 16);
    ASSERT_LT(firstFile + 4, static_cast<quint32>(bytes.size()));
    qToLittleEndian<quint32>(static_cast<quint32>(CShoriDlg::MAX_MEMBER_BYTES + 1),
                             bytes.data() + firstFile);
    ASSERT_TRUE(WriteFile(cabinet, bytes));
    ExpectUnpackFailure(cabinet, QString::fromUtf8("展開すると %1 MB になり、この文書のデータの上限 %2 MB を超えます")
                                     .arg((CShoriDlg::MAX_MEMBER_BYTES + 1 + (1 << 20) - 1) >> 20)
                                     .arg((CShoriDlg::MAX_MEMBER_BYTES + (1 << 20) - 1) >> 20));
}

// A member is held to what its own first bytes allow document data to hold: every object
// with a picture stream at its longest. The first bytes are read from the cabinet itself,
// across as many blocks as they take, so that a member of zeros is refused before any of
// it is written.
TEST_F(CabinetTest, AMemberIsHeldToWhatItsFirstBytesAllow)
{
    // One image node whose stream claims 200 MiB: zeros, in a file with a hole.
    QByteArray head(DOCUMENT_DATA_HEADER, 10);
    head.append(QByteArray(sizeof(DocHeader), '\0'));
    head.append(QByteArray("\0\0\0\1", 4));
    ObjectRecord rec{};
    rec.nKind = OBJ_NODE;
    rec.nShape = SHAPE_IMAGE;
    rec.pPicture = 1;
    head.append(reinterpret_cast<const char*>(&rec), sizeof rec);
    head.append(QByteArray("\x0c\x80\0\0", 4));
    const QString data = TempPath("zeros.dat");
    ASSERT_TRUE(WriteFile(data, head));
    const qint64 size = head.size() + (qint64{200} << 20) + 4;
    ASSERT_TRUE(QFile(data).resize(size));
    const QString cabinet = TempPath("docs/zeros.tqz");
    ASSERT_EQ(Pack(data, TempPath("docs"), "zeros.tqz"), IDOK);

    const uint64_t largest = LargestDocumentData(head.toStdString());
    EXPECT_EQ(largest, 10 + sizeof(DocHeader) + 4 + sizeof(ObjectRecord) + 4 + LARGEST_PICTURE_STREAM + 4
                           + MAX_PLUS_OBJECTS * sizeof(PlusObject));
    ExpectUnpackFailure(cabinet, QString::fromUtf8("展開すると 201 MB になり、この文書のデータの上限 %1 MB を超えます")
                                     .arg((largest + (1 << 20) - 1) >> 20));
}

TEST_F(CabinetTest, TheHeadOfAMemberIsReadAcrossBlocksAndMembers)
{
    ASSERT_TRUE(QDir().mkpath(TempPath("in")));
    ASSERT_TRUE(WriteFile(TempPath("in/first.tqz"), SomeBytes(50000)));
    ASSERT_TRUE(WriteFile(TempPath("in/second.tqz"), SomeBytes(200000)));
    const QString cabinet = TempPath("docs/two.tqz");
    int code = -1;
    RunGcab({"-c", "-z", "-n", cabinet, TempPath("in/first.tqz"), TempPath("in/second.tqz")}, &code);
    ASSERT_EQ(code, 0);
    const std::string path = QFile::encodeName(cabinet).toStdString();
    for (size_t n : {size_t{0}, size_t{10}, size_t{40000}, size_t{150000}, size_t{300000}}) {
        SCOPED_TRACE(n);
        std::string head;
        ASSERT_TRUE(Cabinet::ReadMemberHead(path, "second.tqz", 200000, n, head));
        EXPECT_EQ(QByteArray::fromStdString(head), SomeBytes(200000).left(static_cast<qsizetype>(n)));
        ASSERT_TRUE(Cabinet::ReadMemberHead(path, "first.tqz", 50000, n, head));
        EXPECT_EQ(QByteArray::fromStdString(head), SomeBytes(50000).left(static_cast<qsizetype>(n)));
    }
    std::string head;
    EXPECT_FALSE(Cabinet::ReadMemberHead(path, "second.tqz", 1, 10, head)) << "no member of that size";
    EXPECT_FALSE(Cabinet::ReadMemberHead(TempPath("in/first.tqz").toStdString(), "first.tqz", 50000, 10, head));
}

// Data the reader refuses by its first bytes may be no longer than an empty document's, so
// that its own message (not the unpacking's) tells what is wrong with it.
TEST_F(CabinetTest, DataRefusedByItsHeadIsHeldToAnEmptyDocument)
{
    const uint64_t empty = 10 + sizeof(DocHeader) + 4 + 4 + MAX_PLUS_OBJECTS * sizeof(PlusObject);
    EXPECT_EQ(LargestDocumentData(""), empty);
    EXPECT_EQ(LargestDocumentData(std::string(500, 'x')), empty);
    std::string tooMany = std::string(DOCUMENT_DATA_HEADER) + std::string(sizeof(DocHeader), '\0') + "\0\0\x03\xe9";
    EXPECT_EQ(LargestDocumentData(tooMany), empty);
    // Records beyond the head count as having pictures; records without pictures do not.
    std::string two = std::string(DOCUMENT_DATA_HEADER) + std::string(sizeof(DocHeader), '\0') + std::string("\0\0\0\2", 4);
    two += std::string(sizeof(ObjectRecord), '\0');
    EXPECT_EQ(LargestDocumentData(two), empty + 2 * sizeof(ObjectRecord) + 4 + LARGEST_PICTURE_STREAM);
}

// The documents the editor writes open: the sample document, and one whose pictures are
// large.
TEST_F(CabinetTest, DocumentsTheEditorWritesStayWithinTheirBound)
{
    FillDocument(5, 2, 3, 1500);
    const QByteArray data = CurrentDataBytes();
    EXPECT_LE(static_cast<uint64_t>(data.size()), LargestDocumentData(data.left(DOCUMENT_DATA_HEAD).toStdString()));
    const QString source = TempPath("large.dat");
    ASSERT_TRUE(WriteFile(source, data));
    ASSERT_EQ(Pack(source, TempPath("docs"), "large.tqz"), IDOK);
    QString unpacked;
    ASSERT_EQ(Unpack(TempPath("docs/large.tqz"), &unpacked), IDOK);
    EXPECT_EQ(ReadFile(unpacked), data);
    EXPECT_EQ(m_messages.Count(), 0);
}

TEST_F(CabinetTest, EveryMemberTheWriterCanPackPassesTheSizeLimit)
{
    // Pictures can take a document past a gigabyte; the writer packs up to a whole cabinet
    // folder, so a member declaring up to that is not refused for its size. (This member
    // holds far less than it declares and fails in the unpacking.)
    const QString cabinet = TempPath("docs/big.tqz");
    ASSERT_TRUE(PackBytes(cabinet, "big.tqz", SomeBytes(1000)));
    const QByteArray packed = ReadFile(cabinet);
    const quint32 firstFile = qFromLittleEndian<quint32>(packed.constData() + 16);
    struct Case {
        uint64_t declared;
        Cabinet::UnpackStatus status;
    };
    const Case cases[] = {
        {(uint64_t{1} << 30) + 1, Cabinet::UnpackStatus::Failed},
        {Cabinet::MAX_FOLDER_BYTES, Cabinet::UnpackStatus::Failed},
        {Cabinet::MAX_FOLDER_BYTES + 1, Cabinet::UnpackStatus::TooLarge},
    };
    for (const Case& c : cases) {
        QByteArray bytes = packed;
        qToLittleEndian<quint32>(static_cast<quint32>(c.declared), bytes.data() + firstFile);
        ASSERT_TRUE(WriteFile(cabinet, bytes));
        EXPECT_EQ(Cabinet::UnpackLastMember(QFile::encodeName(cabinet).toStdString(),
                                            QFile::encodeName(m_work).toStdString(), "member.dat",
                                            CShoriDlg::MAX_MEMBER_BYTES),
                  c.status)
            << c.declared;
        EXPECT_FALSE(QFileInfo::exists(m_work + "/member.dat"));
    }
}

TEST_F(CabinetTest, FailedPackingNamesTheFileAndTheCauseAndLeavesNoFile)
{
    const QString source = TempPath("data.bin");
    ASSERT_TRUE(WriteFile(source, "abc"));
    ASSERT_TRUE(QDir().mkpath(TempPath("docs/folder.tqz")));
    ASSERT_TRUE(WriteFile(TempPath("docs/file"), "a file, not a folder"));
    struct Case {
        QString folder, name;
    };
    const std::vector<Case> cases = {
        {TempPath("missing"), "logo.tqz"},       // no such folder
        {TempPath("docs/file"), "logo.tqz"},     // the folder is a file
        {TempPath("docs"), "folder.tqz"},        // the target is a folder
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.toStdString() + " " + c.name.toStdString());
        m_messages.messages.clear();
        EXPECT_EQ(Pack(source, c.folder, c.name), IDCANCEL);
        ASSERT_EQ(m_messages.Count(), 1);
        // No access question: none of these is a refused access.
        EXPECT_EQ(m_messages.messages[0].id, 30018);
        const QStringList lines = m_messages.messages[0].detail.split('\n');
        ASSERT_EQ(lines.size(), 3);
        EXPECT_EQ(lines[0], c.folder + "/" + c.name);
        EXPECT_FALSE(lines[1].isEmpty());
        EXPECT_EQ(m_messages.messages[0].flags, MB_ICONERROR);
    }
    EXPECT_TRUE(QFileInfo(TempPath("docs/folder.tqz")).isDir());
    EXPECT_EQ(ReadFile(TempPath("docs/file")), "a file, not a folder");
    EXPECT_EQ(QDir(TempPath("docs")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"file", "folder.tqz"}));

    // A source that cannot be read.
    m_messages.messages.clear();
    EXPECT_EQ(Pack(TempPath("no-such-source"), TempPath("docs"), "logo.tqz"), IDCANCEL);
    EXPECT_TRUE(m_messages.Has(30018));
    EXPECT_FALSE(QFileInfo::exists(TempPath("docs/logo.tqz")));
}

} // namespace
