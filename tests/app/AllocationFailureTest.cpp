// A reader that cannot have the memory for what it reads refuses it with a message and
// the editor goes on: a document, an undo step, a paste of objects, a picture. Each case
// runs in a child process of this program whose allocator gives no block over 64 MiB
// (AddressSanitizer's limit, failing as a machine without the memory fails), so that
// what would end the process ends only the child.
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

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdio>

namespace {

// The case a child runs, and the folder of its input files.
constexpr char CHILD_CASE[] = "TESSALINE_ALLOCATION_CASE";
constexpr char CHILD_FOLDER[] = "TESSALINE_ALLOCATION_FOLDER";
// A picture stream longer than the child may allocate at once, within what a document's
// stream may be.
constexpr qint64 STREAM_LENGTH = 80 << 20;

void AppendBE(QByteArray& out, uint32_t v)
{
    char be[4];
    qToBigEndian(v, be);
    out.append(be, 4);
}

ObjectRecord ImageRecord()
{
    ObjectRecord rec{};
    rec.nKind = OBJ_NODE;
    rec.nId = 1;
    rec.nShape = SHAPE_IMAGE;
    rec.pPicture = 1;
    return rec;
}

// Writes head, then zeros up to size bytes (a hole: nothing is written for them).
bool WriteWithHole(const QString& path, const QByteArray& head, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(head) == head.size()
        && file.resize(size);
}

// Document data of one image node whose stream is a PNG signature and zeros.
bool WriteDocumentData(const QString& path)
{
    QByteArray data(DOCUMENT_DATA_HEADER, 10);
    data.append(QByteArray(sizeof(DocHeader), '\0'));
    AppendBE(data, 1);
    const ObjectRecord rec = ImageRecord();
    data.append(reinterpret_cast<const char*>(&rec), sizeof rec);
    AppendBE(data, static_cast<uint32_t>(STREAM_LENGTH));
    data.append("\x89PNG\r\n\x1a\n", 8);
    return WriteWithHole(path, data, data.size() - 8 + STREAM_LENGTH + 4);
}

// The clipboard's object file of one image node with such a stream.
bool WriteObjectFile(const QString& path)
{
    QByteArray data;
    AppendBE(data, 1);
    const ObjectRecord rec = ImageRecord();
    data.append(reinterpret_cast<const char*>(&rec), sizeof rec);
    AppendBE(data, static_cast<uint32_t>(STREAM_LENGTH));
    data.append("\x89PNG\r\n\x1a\n", 8);
    return WriteWithHole(path, data, data.size() - 8 + STREAM_LENGTH);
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
    // The document shown before: one object, which every refusal leaves as it was.
    AddBlankNode(SHAPE_RECT, 100, 100, 20, 20);
    int result = -1;
    if (which == "document") {
        FILE* fp = std::fopen(qPrintable(folder + "/data.dat"), "rb");
        ASSERT_NE(fp, nullptr);
        result = CCorvinDoc::ReadData(fp, "/docs/large.tqz");
        std::fclose(fp);
    } else if (which == "undo") {
        result = ReadSnapshotFile(theApp, folder + "/data.dat", TRUE);
    } else if (which == "paste") {
        ASSERT_TRUE(QFile::copy(folder + "/COPY.tmp", GetCopyTempPath(FALSE)));
        result = ReadObjectFile(theApp);
    } else if (which == "picture") {
        QFile file(folder + "/picture.png");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QString cause;
        result = !DecodeLimitedImage(file.readAll(), nullptr, &cause).isNull();
        EXPECT_FALSE(cause.isEmpty());
    }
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
    ASSERT_TRUE(WriteDocumentData(folder.filePath("data.dat")));
    ASSERT_TRUE(WriteObjectFile(folder.filePath("COPY.tmp")));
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
        {"undo", 0, 30001, nullptr},
        {"paste", 0, 30001, nullptr},
        {"picture", 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(CHILD_CASE, c.name);
        env.insert(CHILD_FOLDER, folder.path());
        env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":allocator_may_return_null=1:max_allocation_size_mb=64");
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
        if (c.detail)
            EXPECT_EQ(m.captured(5).trimmed(), QString::fromUtf8(c.detail));
        else
            EXPECT_FALSE(m.captured(5).trimmed().isEmpty());
    }
}
