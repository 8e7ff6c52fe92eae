// A reader that cannot have the memory for what it reads refuses it with a message and
// the editor goes on: a document, an undo step, a paste of objects, a picture. Each case
// runs in a child process of this program that makes memory short itself, so that what
// would end the process ends only the child, in an optimised build as under the
// sanitizers: no block over 64 MiB (AddressSanitizer's own limit, asked for in the
// child's environment; elsewhere a limit the child puts on its address space), or, once
// the pictures of the data are in the table, no block of this program's operator new
// over 100 KiB (the plus objects' table that follows them takes 200 KiB).
#include "DocumentTest.h"

#include "app/CorvinApp.h"
#include "app/CorvinDoc.h"

#include "document/DocumentData.h"
#include "document/Records.h"
#include "edit/ObjectFile.h"
#include "edit/UndoStore.h"
#include "platform/MessageBox.h"
#include "platform/Picture.h"
#include "platform/WorkFiles.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <new>
#include <sys/resource.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define ALLOCATOR_OF_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ALLOCATOR_OF_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

// The largest block of operator new a child case allows, 0 for any: set in the child
// alone, once its data's pictures are to be read.
std::atomic<size_t> g_largestNewBlock{0};

} // namespace

// Every other block goes on to the allocator this program would have used without it (the
// C++ library's, or the sanitizer's with its checks), which also frees it.
void* operator new(std::size_t size)
{
    using New = void* (*)(std::size_t);
    static const New next = reinterpret_cast<New>(dlsym(RTLD_NEXT, "_Znwm"));
    const size_t largest = g_largestNewBlock.load(std::memory_order_relaxed);
    if ((largest != 0 && size > largest) || !next)
        throw std::bad_alloc();
    return next(size);
}

namespace {

// The case a child runs, and the folder of its input files.
constexpr char CHILD_CASE[] = "TESSALINE_ALLOCATION_CASE";
constexpr char CHILD_FOLDER[] = "TESSALINE_ALLOCATION_FOLDER";
// A picture stream longer than the child may allocate at once, within what a document's
// stream may be.
constexpr qint64 STREAM_LENGTH = 80 << 20;
constexpr qint64 LARGEST_BLOCK = 64 << 20;
constexpr size_t LARGEST_NEW_BLOCK = 100 << 10;

// How a case makes memory short.
enum class Shortage { LargeBlocks, AfterPictures };

void AppendBE(QByteArray& out, uint32_t v)
{
    char be[4];
    qToBigEndian(v, be);
    out.append(be, 4);
}

ObjectRecord ImageRecord(int nId)
{
    ObjectRecord rec{};
    rec.nKind = OBJ_NODE;
    rec.nId = nId;
    rec.nShape = SHAPE_IMAGE;
    rec.pPicture = 1;
    return rec;
}

// A picture that decodes: the data's first, which joins the table before memory runs out.
QByteArray SmallPicture()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// The records of the given number of image nodes, then the first one's picture stream:
// the head of what a document's data and a paste's object file hold.
QByteArray RecordsAndFirstPicture(uint32_t nImages)
{
    QByteArray data;
    AppendBE(data, nImages);
    for (uint32_t i = 0; i < nImages; ++i) {
        const ObjectRecord rec = ImageRecord(static_cast<int>(i) + 1);
        data.append(reinterpret_cast<const char*>(&rec), sizeof rec);
    }
    const QByteArray png = SmallPicture();
    AppendBE(data, static_cast<uint32_t>(png.size()));
    data.append(png);
    return data;
}

// Writes head, then zeros up to size bytes (a hole: nothing is written for them).
bool WriteWithHole(const QString& path, const QByteArray& head, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(head) == head.size()
        && file.resize(size);
}

// Data of two image nodes: a picture that decodes, then a stream of a PNG signature and
// zeros, longer than a block the child may have. Document data ends with no plus objects;
// the object file of a paste holds no more.
bool WriteLongStream(const QString& path, bool bDocument)
{
    QByteArray data = bDocument ? QByteArray(DOCUMENT_DATA_HEADER, 10) + QByteArray(sizeof(DocHeader), '\0')
                                : QByteArray();
    data += RecordsAndFirstPicture(2);
    AppendBE(data, static_cast<uint32_t>(STREAM_LENGTH));
    data.append("\x89PNG\r\n\x1a\n", 8);
    return WriteWithHole(path, data, data.size() - 8 + STREAM_LENGTH + (bDocument ? 4 : 0));
}

// Document data of one image node with a picture that decodes, then as many plus objects
// as a document may have.
bool WritePlusObjectsAfterPicture(const QString& path)
{
    QByteArray data = QByteArray(DOCUMENT_DATA_HEADER, 10) + QByteArray(sizeof(DocHeader), '\0');
    data += RecordsAndFirstPicture(1);
    AppendBE(data, MAX_PLUS_OBJECTS);
    return WriteWithHole(path, data, data.size() + qint64{MAX_PLUS_OBJECTS} * qint64{sizeof(PlusObject)});
}

// Makes memory short in this child from here on. Blocks over the limit: AddressSanitizer
// was given its own limit in the environment (its shadow memory spans terabytes of
// address space, which no limit on the address space would allow); anywhere else the
// address space may grow by no more than one such block.
void MakeMemoryShort(Shortage shortage)
{
    if (shortage == Shortage::AfterPictures) {
        g_largestNewBlock = LARGEST_NEW_BLOCK;
        return;
    }
#ifndef ALLOCATOR_OF_ADDRESS_SANITIZER
    long pages = 0;
    if (FILE* fp = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(fp, "%ld", &pages) != 1)
            pages = 0;
        std::fclose(fp);
    }
    ASSERT_GT(pages, 0);
    const rlim_t size = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
    const rlimit limit{size + LARGEST_BLOCK, size + LARGEST_BLOCK};
    ASSERT_EQ(setrlimit(RLIMIT_AS, &limit), 0);
#endif
}

class AllocationFailure : public DocumentTest {};

} // namespace

// Run by EachReaderPathGivesAMessage in a child process, never on its own.
TEST_F(AllocationFailure, ChildCase)
{
    const QByteArray which = qgetenv(CHILD_CASE);
    if (which.isEmpty())
        GTEST_SKIP() << "a child of AllocationFailure.EachReaderPathGivesAMessage";
    const QString folder = QString::fromLocal8Bit(qgetenv(CHILD_FOLDER));
    const bool bAfterPictures = which.endsWith("after its pictures");
    const QString data = folder + (bAfterPictures ? "/plus.dat" : "/data.dat");
    // The document shown before: one object, which every refusal leaves as it was.
    AddBlankNode(SHAPE_RECT, 100, 100, 20, 20);
    int result = -1;
    if (which.startsWith("paste")) {
        ASSERT_TRUE(QFile::copy(folder + "/COPY.tmp", GetCopyTempPath(FALSE)));
    }
    QByteArray picture;
    if (which == "picture") {
        QFile file(folder + "/picture.png");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        picture = file.readAll();
    }
    MakeMemoryShort(bAfterPictures ? Shortage::AfterPictures : Shortage::LargeBlocks);
    if (which.startsWith("document")) {
        FILE* fp = std::fopen(qPrintable(data), "rb");
        ASSERT_NE(fp, nullptr);
        result = CCorvinDoc::ReadData(fp, "/docs/large.tqz");
        std::fclose(fp);
    } else if (which.startsWith("undo")) {
        result = ReadSnapshotFile(theApp, data, TRUE);
    } else if (which.startsWith("paste")) {
        result = ReadObjectFile(theApp);
    } else if (which == "picture") {
        QString cause;
        result = !DecodeLimitedImage(picture, nullptr, &cause).isNull();
        EXPECT_FALSE(cause.isEmpty());
    }
    g_largestNewBlock = 0;
    const int message = m_messages.Count() ? m_messages.messages[0].id : 0;
    const QString detail = m_messages.Count() ? m_messages.messages[0].detail : QString();
    std::printf("allocation-case result=%d message=%d objects=%d pictures=%zu detail=%s\n", result, message,
                theApp.m_docHeader.nObjectCount, theApp.m_pictures.Count(),
                qPrintable(QString(detail).replace('\n', '|')));
}

TEST(AllocationFailureTest, EachReaderPathGivesAMessage)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(WriteLongStream(folder.filePath("data.dat"), true));
    ASSERT_TRUE(WritePlusObjectsAfterPicture(folder.filePath("plus.dat")));
    ASSERT_TRUE(WriteLongStream(folder.filePath("COPY.tmp"), false));
    // 5000 x 5000 pixels of 32 bits: 95 MiB decoded.
    QImage large(5000, 5000, QImage::Format_RGB32);
    large.fill(Qt::darkCyan);
    ASSERT_TRUE(large.save(folder.filePath("picture.png"), "PNG"));
    struct Case {
        const char* name;
        int result;
        int message;
        const char* detail;
    };
    const Case cases[] = {
        {"document", 0, 30001, "/docs/large.tqz|"},
        {"document after its pictures", 0, 30001, "/docs/large.tqz|"},
        {"undo", 0, 30001, "直前の編集をアンドゥできませんでした|"},
        {"undo after its pictures", 0, 30001, "直前の編集をアンドゥできませんでした|"},
        {"paste", 0, 30001, "クリップボードのオブジェクト|"},
        {"picture", 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(CHILD_CASE, c.name);
        env.insert(CHILD_FOLDER, folder.path());
        env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":allocator_may_return_null=1:max_allocation_size_mb="
                                       + QString::number(LARGEST_BLOCK >> 20));
        // A picture is decoded by a decoding process of the editor's, which runs out of
        // the memory it may have instead.
        if (qstrcmp(c.name, "picture") == 0)
            env.insert(QStringLiteral("TESSALINE_DECODER_FAULT"), QStringLiteral("memory"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=AllocationFailure.ChildCase"});
        ASSERT_TRUE(child.waitForFinished(300000));
        const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << out.toStdString();
        EXPECT_EQ(child.exitCode(), 0) << out.toStdString() << child.readAllStandardError().toStdString();
        const QRegularExpressionMatch m =
            QRegularExpression("allocation-case result=(-?\\d+) message=(\\d+) objects=(\\d+) pictures=(\\d+) detail=(.*)")
                .match(out);
        ASSERT_TRUE(m.hasMatch()) << out.toStdString();
        EXPECT_EQ(m.captured(1).toInt(), c.result);
        EXPECT_EQ(m.captured(2).toInt(), c.message);
        EXPECT_EQ(m.captured(3).toInt(), 1) << "the document shown stays as it was";
        EXPECT_EQ(m.captured(4).toInt(), 0) << "no picture of the refused data stays";
        EXPECT_EQ(m.captured(5).trimmed(), QString::fromUtf8(c.detail));
    }
}
