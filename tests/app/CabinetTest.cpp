// Packing one file into a cabinet and unpacking one member, checked against the
// independent `gcab` tool.
#include "CabinetBytes.h"
#include "DocFileSupport.h"

#include "app/CorvinApp.h"
#include "app/ShoriDlg.h"
#include "document/DocumentData.h"
#include "platform/FileCause.h"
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
    EXPECT_EQ(m_messages.messages[0].detail, TempPath("docs/logo.tqz") + "\n" + QString::fromUtf8("ファイルが大きすぎて書き込めません (")
                                                 + QString::fromLocal8Bit(std::strerror(EFBIG)) + ")\n");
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
    // The editor's words first, the library's or the system's after them.
    ExpectUnpackFailure(TempPath("docs/plain.tqz"), QString::fromUtf8("キャビネットとして読めません ("));
    ExpectUnpackFailure(TempPath("docs/missing.tqz"),
                        QString::fromUtf8("キャビネットを開けません: ") + SystemCause(ENOENT));

    // A member that declares more than the limit is refused before anything is written.
    const QString cabinet = TempPath("docs/huge.tqz");
    ASSERT_TRUE(PackBytes(cabinet, "huge.tqz", SomeBytes(1000)));
    QByteArray bytes = ReadFile(cabinet);
    const quint32 firstFile = qFromLittleEndian<quint32>(bytes.constData() + 16);
    ASSERT_LT(firstFile + 4, static_cast<quint32>(bytes.size()));
    qToLittleEndian<quint32>(static_cast<quint32>(CShoriDlg::MAX_MEMBER_BYTES + 1),
                             bytes.data() + firstFile);
    ASSERT_TRUE(WriteFile(cabinet, bytes));
    ExpectUnpackFailure(cabinet, QString::fromUtf8("展開すると %1 になり、この文書のデータの上限 %2 を超えます")
                                     .arg(SizeAbove(static_cast<qint64>(CShoriDlg::MAX_MEMBER_BYTES + 1)))
                                     .arg(SizeWithin(static_cast<qint64>(CShoriDlg::MAX_MEMBER_BYTES))));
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
    ExpectUnpackFailure(cabinet, QString::fromUtf8("展開すると 201 MB になり、この文書のデータの上限 %1 を超えます")
                                     .arg(SizeWithin(static_cast<qint64>(largest))));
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
        ASSERT_EQ(Cabinet::ReadMemberHead(path, "second.tqz", 200000, n, head), Cabinet::UnpackStatus::Ok);
        EXPECT_EQ(QByteArray::fromStdString(head), SomeBytes(200000).left(static_cast<qsizetype>(n)));
        ASSERT_EQ(Cabinet::ReadMemberHead(path, "first.tqz", 50000, n, head), Cabinet::UnpackStatus::Ok);
        EXPECT_EQ(QByteArray::fromStdString(head), SomeBytes(50000).left(static_cast<qsizetype>(n)));
    }
    std::string head;
    EXPECT_EQ(Cabinet::ReadMemberHead(path, "second.tqz", 1, 10, head), Cabinet::UnpackStatus::NoMember)
        << "no member of that size";
    EXPECT_EQ(Cabinet::ReadMemberHead(TempPath("in/first.tqz").toStdString(), "first.tqz", 50000, 10, head),
              Cabinet::UnpackStatus::Unreadable);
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

// Document data whose records are image nodes with pictures: the head of a member whose
// bound is as large as its records allow.
QByteArray DocumentHead(uint32_t pictures)
{
    QByteArray head(DOCUMENT_DATA_HEADER, 10);
    head.append(QByteArray(sizeof(DocHeader), '\0'));
    char be[4];
    qToBigEndian(pictures, be);
    head.append(be, 4);
    for (uint32_t i = 0; i < pictures; ++i) {
        ObjectRecord rec{};
        rec.nKind = OBJ_NODE;
        rec.nShape = SHAPE_IMAGE;
        rec.pPicture = 1;
        head.append(reinterpret_cast<const char*>(&rec), sizeof rec);
    }
    return head;
}

// The most document data the editor writes: every object with a picture, the streams
// within the picture budget. A member declaring that passes every bound (this one holds
// far less than it declares and fails in the unpacking); one byte more is refused before
// anything is written.
TEST_F(CabinetTest, EveryMemberTheWriterCanPackPassesTheSizeLimit)
{
    const QByteArray head = DocumentHead(MAX_OBJECTS);
    EXPECT_EQ(LargestDocumentData(head.toStdString()), CShoriDlg::MAX_MEMBER_BYTES);
    EXPECT_LT(CShoriDlg::MAX_MEMBER_BYTES, Cabinet::MAX_FOLDER_BYTES);
    const QString cabinet = TempPath("docs/big.tqz");
    ASSERT_TRUE(PackBytes(cabinet, "big.tqz", head + SomeBytes(1000)));
    const QByteArray packed = ReadFile(cabinet);
    const quint32 firstFile = qFromLittleEndian<quint32>(packed.constData() + 16);
    struct Case {
        uint64_t declared;
        Cabinet::UnpackStatus status;
    };
    const Case cases[] = {
        {CShoriDlg::MAX_MEMBER_BYTES, Cabinet::UnpackStatus::Failed},
        {CShoriDlg::MAX_MEMBER_BYTES + 1, Cabinet::UnpackStatus::TooLarge},
    };
    for (const Case& c : cases) {
        QByteArray bytes = packed;
        qToLittleEndian<quint32>(static_cast<quint32>(c.declared), bytes.data() + firstFile);
        ASSERT_TRUE(WriteFile(cabinet, bytes));
        EXPECT_EQ(Cabinet::UnpackLastMember(QFile::encodeName(cabinet).toStdString(),
                                            QFile::encodeName(m_work).toStdString(), "member.dat",
                                            CShoriDlg::MAX_MEMBER_BYTES, DocumentDataBound()),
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

// The table is read whole before anything is unpacked: a name the format does not allow,
// anywhere in it, or an entry that does not tell which member is unpacked, refuses the
// document with nothing written. Names of up to 256 bytes are the format's own.
TEST_F(CabinetTest, TheTableIsReadWholeToItsEdges)
{
    const QByteArray data = SomeBytes(3000);
    const QByteArray name256 = QByteArray(252, 'n') + ".tqz";
    const QByteArray name257 = QByteArray(253, 'n') + ".tqz";
    const QString badTable = QString::fromUtf8("キャビネットのファイルの一覧を読めません");
    struct Case {
        const char* what;
        std::vector<CabinetMember> members;
        int folders;
        QString cause; // empty: unpacked
    };
    const std::vector<Case> cases = {
        {"a name of 256 bytes", {{name256, data}}, 1, {}},
        {"a name in the code page of the desktop", {{QByteArray("\x83\x8d\x83\x53.tqz"), data}}, 1, {}},
        {"a name of 257 bytes", {{name257, data}}, 1, badTable},
        {"an empty member named with 256 bytes before", {{name256, {}}, {"logo.tqz", data}}, 1, {}},
        {"an empty member named with 257 bytes before", {{name257, {}}, {"logo.tqz", data}}, 1, badTable},
        {"one name and size in two folders", {{"logo.tqz", data, 1}, {"logo.tqz", SomeBytes(3000), 0}}, 2, badTable},
        {"one name and size in one folder", {{"logo.tqz", data}, {"logo.tqz", data}}, 1,
         QString::fromUtf8("キャビネットとして読めません")},
        {"one name, two sizes in two folders", {{"logo.tqz", data, 1}, {"logo.tqz", SomeBytes(2000), 0}}, 2, {}},
        {"an entry of no folder before", {{"other.tqz", {}, 5}, {"logo.tqz", data}}, 1,
         QString::fromUtf8("キャビネットとして読めません")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString cabinet = TempPath("docs/table.tqz");
        ASSERT_TRUE(WriteFile(cabinet, LaidOutCabinet(c.members, c.folders)));
        if (!c.cause.isEmpty()) {
            ExpectUnpackFailure(cabinet, c.cause);
            continue;
        }
        QString unpacked;
        ASSERT_EQ(Unpack(cabinet, &unpacked), IDOK);
        EXPECT_EQ(ReadFile(unpacked), data);
        QFile::remove(unpacked);
    }
}

// The member judged by its first bytes is the member unpacked, wherever the table lists
// it: the last folder's, judged by its own head, never by another entry's of its name.
TEST_F(CabinetTest, TheHeadJudgedIsTheMemberUnpacked)
{
    // Zeros past what data that is no document may hold, and a document's head that
    // allows them.
    const uint64_t noDocument = LargestDocumentData("");
    const QByteArray zeros(static_cast<qsizetype>(noDocument) + 1000, '\0');
    QByteArray document = DocumentHead(2);
    document.append(QByteArray(zeros.size() - document.size(), '\0'));
    ASSERT_GE(LargestDocumentData(document.toStdString()), static_cast<uint64_t>(document.size()));

    // The zeros in the folder unpacked, listed first; the document's head in another
    // folder, listed after them, under the same name.
    const QString cabinet = TempPath("docs/judged.tqz");
    ASSERT_TRUE(WriteFile(cabinet, LaidOutCabinet({{"logo.tqz", zeros + "x", 1}, {"logo.tqz", document, 0}}, 2)));
    ExpectUnpackFailure(cabinet, QString::fromUtf8("展開すると %1 になり、この文書のデータの上限 %2 を超えます")
                                     .arg(SizeAbove(zeros.size() + 1))
                                     .arg(SizeWithin(static_cast<qint64>(noDocument))));
    Cabinet::MemberInfo member;
    EXPECT_EQ(Cabinet::UnpackLastMember(QFile::encodeName(cabinet).toStdString(), QFile::encodeName(m_work).toStdString(),
                                        "member.dat", CShoriDlg::MAX_MEMBER_BYTES, DocumentDataBound(), &member),
              Cabinet::UnpackStatus::TooLarge);
    EXPECT_EQ(member.size, static_cast<uint32_t>(zeros.size() + 1));
    EXPECT_EQ(member.limit, noDocument);

    // The other way round the document is unpacked.
    ASSERT_TRUE(WriteFile(cabinet, LaidOutCabinet({{"logo.tqz", document, 1}, {"logo.tqz", zeros + "x", 0}}, 2)));
    QString unpacked;
    ASSERT_EQ(Unpack(cabinet, &unpacked), IDOK);
    EXPECT_EQ(ReadFile(unpacked), document);
}

// The whole member is held to its records and the picture budget: the streams of every
// picture together take no more than the budget, which every stream the editor keeps
// counts against. At the bound the member is unpacked, one byte past it nothing is
// written.
TEST_F(CabinetTest, AMemberIsHeldToItsRecordsAndThePictureBudget)
{
    struct Guard {
        ~Guard() { PictureBudget::s_nLimit = DOCUMENT_PICTURE_BUDGET; }
    } guard;
    PictureBudget::s_nLimit = 1 << 20;
    const QByteArray head = DocumentHead(3);
    const uint64_t largest = LargestDocumentData(head.toStdString());
    EXPECT_EQ(largest, LargestDocumentData("") + 3 * (sizeof(ObjectRecord) + 4) + (1 << 20));
    const QString cabinet = TempPath("docs/budget.tqz");
    for (const uint64_t size : {largest, largest + 1}) {
        SCOPED_TRACE(size);
        const QByteArray data = head + QByteArray(static_cast<qsizetype>(size) - head.size(), '\0');
        ASSERT_TRUE(WriteFile(cabinet, LaidOutCabinet({{"budget.tqz", data}}, 1, true)));
        if (size > largest) {
            ExpectUnpackFailure(cabinet, QString::fromUtf8("展開すると 2 MB になり、この文書のデータの上限 1 MB を超えます"));
            continue;
        }
        QString unpacked;
        ASSERT_EQ(Unpack(cabinet, &unpacked), IDOK);
        EXPECT_EQ(QFileInfo(unpacked).size(), static_cast<qint64>(size));
        QFile::remove(unpacked);
    }
}

// A member whose first bytes cannot be read from the cabinet before it is unpacked (here
// a compression the head reader does not read) is refused, not left to the library.
TEST_F(CabinetTest, AMemberWhoseHeadCannotBeReadIsRefused)
{
    QByteArray bytes = LaidOutCabinet({{"logo.tqz", SomeBytes(3000)}});
    qToLittleEndian<quint16>(2, bytes.data() + 36 + 6); // Quantum
    const QString cabinet = TempPath("docs/quantum.tqz");
    ASSERT_TRUE(WriteFile(cabinet, bytes));
    ExpectUnpackFailure(cabinet, QString::fromUtf8("展開する前に中のデータを確かめられません"));
}

} // namespace
