// Documents that claim little and would take much: pictures whose samples decode wider
// than four bytes a pixel, a picture stream longer than any the editor writes. Each is
// opened in a child process, whose own peak memory tells what opening it took.
#include "../graphics/HostilePictures.h"
#include "DocTestUtil.h"
#include "DocumentTest.h"

#include "document/DocumentData.h"
#include "document/DocumentPictures.h"
#include "platform/MessageBox.h"
#include "platform/FileCause.h"
#include "platform/PictureBudget.h"

#include <QtEndian>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using doctest::PutBE;

namespace {

constexpr qint64 kMiB = 1024 * 1024;
// The budget the documents here are scaled to, and what opening one may take beyond it.
constexpr qint64 kBudget = 64 * kMiB;
constexpr qint64 kHeadroom = 32 * kMiB;

void AppendBE(QByteArray& out, uint32_t v)
{
    char be[4];
    qToBigEndian(v, be);
    out.append(be, 4);
}

// Deflates rows made one at a time, so that a large picture never lies whole in memory.
QByteArray DeflateRows(int rows, const std::function<QByteArray()>& row, int windowBits)
{
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    QByteArray out;
    const auto pump = [&](const QByteArray& in, int flush) {
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
        z.avail_in = static_cast<uInt>(in.size());
        do {
            char buffer[65536];
            z.next_out = reinterpret_cast<Bytef*>(buffer);
            z.avail_out = sizeof buffer;
            deflate(&z, flush);
            out.append(buffer, static_cast<qsizetype>(sizeof buffer - z.avail_out));
        } while (z.avail_out == 0);
    };
    const QByteArray one = row();
    for (int y = 0; y < rows; ++y)
        pump(one, Z_NO_FLUSH);
    pump(QByteArray(), Z_FINISH);
    deflateEnd(&z);
    return out;
}

QByteArray PngChunk(const char* kind, const QByteArray& data)
{
    QByteArray chunk;
    AppendBE(chunk, static_cast<uint32_t>(data.size()));
    chunk.append(kind, 4).append(data);
    AppendBE(chunk, static_cast<uint32_t>(crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(chunk.constData() + 4),
                                                 static_cast<uInt>(chunk.size() - 4))));
    return chunk;
}

// A solid picture of 16-bit RGBA samples: 8 bytes a pixel decoded.
QByteArray Png16(int side, quint16 red)
{
    QByteArray header;
    AppendBE(header, static_cast<uint32_t>(side));
    AppendBE(header, static_cast<uint32_t>(side));
    header.append("\x10\x06\x00\x00\x00", 5);
    const QByteArray idat = DeflateRows(side, [&] {
        QByteArray row(1 + 8 * side, '\0');
        for (int x = 0; x < side; ++x)
            qToBigEndian<quint16>(red, row.data() + 1 + 8 * x);
        return row;
    }, 15);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) + PngChunk("IDAT", idat)
        + PngChunk("IEND", {});
}

// A solid picture of 32-bit float RGBA samples in one deflated strip: 16 bytes a pixel.
QByteArray FloatTiff(int side, float red)
{
    const QByteArray strip = DeflateRows(side, [&] {
        QByteArray row;
        for (int x = 0; x < side; ++x)
            for (float v : {red, 0.5f, 0.25f, 1.0f})
                row.append(reinterpret_cast<const char*>(&v), 4);
        return row;
    }, 15);
    constexpr int kTags = 12;
    constexpr quint32 kBits = fixtures::TiffDataAt(kTags);
    const std::vector<fixtures::TiffTag> tags{
        {256, 4, 1, quint32(side)}, {257, 4, 1, quint32(side)}, {258, 3, 4, kBits},
        {259, 3, 1, 8},  {262, 3, 1, 2}, {273, 4, 1, kBits + 16}, {277, 3, 1, 4},
        {278, 4, 1, quint32(side)}, {279, 4, 1, quint32(strip.size())}, {284, 3, 1, 1},
        {338, 3, 1, 2}, {339, 3, 4, kBits + 8}};
    QByteArray data;
    for (quint16 v : {32, 32, 32, 32, 3, 3, 3, 3})
        fixtures::PutLe16(data, v);
    return fixtures::LittleTiff(tags, data + strip);
}

// Document data of one image node for each stream.
QByteArray Document(const std::vector<QByteArray>& streams)
{
    QByteArray data(DOCUMENT_DATA_HEADER, 10);
    data.append(QByteArray(sizeof(DocHeader), '\0'));
    AppendBE(data, static_cast<uint32_t>(streams.size()));
    for (size_t i = 0; i < streams.size(); ++i) {
        ObjectRecord rec{};
        rec.nKind = OBJ_NODE;
        rec.nId = static_cast<int>(i) + 1;
        rec.nShape = SHAPE_IMAGE;
        rec.pPicture = 1;
        data.append(reinterpret_cast<const char*>(&rec), sizeof rec);
    }
    for (const QByteArray& s : streams) {
        AppendBE(data, static_cast<uint32_t>(s.size()));
        data.append(s);
    }
    AppendBE(data, 0);
    return data;
}

// What came of opening document data in a child process.
struct Opened {
    bool read = false;
    int message = 0;        // the id of the message shown, 0 for none
    qint64 peakGrowth = -1; // how far the child's peak memory rose while reading
};

// Opens the data file in a child process under the scaled budget.
Opened OpenInChild(const std::function<FILE*()>& openData)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        PictureBudget::s_nLimit = kBudget;
        Opened opened;
        SetMessageSink([&opened](int id, const QString&, unsigned) {
            opened.message = id;
            return IDOK;
        });
        FILE* fp = openData();
        rusage before{};
        getrusage(RUSAGE_SELF, &before);
        opened.read = fp && CCorvinDoc::ReadData(fp, "/docs/hostile.tqz");
        rusage after{};
        getrusage(RUSAGE_SELF, &after);
        opened.peakGrowth = (after.ru_maxrss - before.ru_maxrss) * 1024;
        const bool sent = write(pipeFds[1], &opened, sizeof opened) == static_cast<ssize_t>(sizeof opened);
        _exit(sent ? 0 : 1);
    }
    close(pipeFds[1]);
    Opened opened;
    const bool got = read(pipeFds[0], &opened, sizeof opened) == static_cast<ssize_t>(sizeof opened);
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return got && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? opened : Opened{};
}

FILE* DataFile(const QByteArray& data)
{
    FILE* fp = std::tmpfile();
    if (fp) {
        std::fwrite(data.constData(), 1, static_cast<size_t>(data.size()), fp);
        std::rewind(fp);
    }
    return fp;
}

class HostileDocument : public DocumentTest {};

} // namespace

// Refused or opened, a document takes no more than the budget while it is read, whatever
// its pictures' samples; a document within the budget opens.
TEST_F(HostileDocument, OpeningPeaksBelowTheBudgetWithRoomToSpare)
{
    std::vector<QByteArray> png16(16);
    for (int i = 0; i < 16; ++i)
        png16[static_cast<size_t>(i)] = Png16(1000, static_cast<quint16>(i * 4000));
    std::vector<QByteArray> tiffs(40);
    for (int i = 0; i < 40; ++i)
        tiffs[static_cast<size_t>(i)] = FloatTiff(500, static_cast<float>(i) / 40);
    struct Case {
        const char* name;
        std::function<FILE*()> data;
        bool read;
        int message;
    };
    const Case cases[] = {
        // 16 x 8 MB decoded, twice what 4 bytes a pixel would claim.
        {"16-bit PNGs past the budget", [&] { return DataFile(Document(png16)); }, false, 30013},
        // 40 x 4 MB decoded, four times the 4-byte claim.
        {"float TIFFs past the budget", [&] { return DataFile(Document(tiffs)); }, false, 30013},
        {"16-bit PNGs within the budget",
         [&] { return DataFile(Document({png16.begin(), png16.begin() + 6})); }, true, 0},
        // A stream of 256 MiB of zeros, held in a file with a hole.
        {"a stream longer than any picture",
         [] {
             QByteArray head = Document({}).chopped(4);
             PutBE(head, 10 + sizeof(DocHeader), 1);
             ObjectRecord rec{};
             rec.nKind = OBJ_NODE;
             rec.nShape = SHAPE_IMAGE;
             rec.pPicture = 1;
             head.append(reinterpret_cast<const char*>(&rec), sizeof rec);
             AppendBE(head, 256u << 20);
             FILE* fp = DataFile(head);
             if (fp && ftruncate(fileno(fp), head.size() + (256 << 20) + 4) != 0)
                 return static_cast<FILE*>(nullptr);
             return fp;
         },
         false, 30013},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Opened opened = OpenInChild(c.data);
        ASSERT_GE(opened.peakGrowth, 0);
        EXPECT_EQ(opened.read, c.read);
        EXPECT_EQ(opened.message, c.message);
        EXPECT_LT(opened.peakGrowth, kBudget + kHeadroom) << opened.peakGrowth / kMiB << " MiB";
    }
}

// Pictures whose decoders hold as much again beside them while they decode (a GIF whose
// first image is to be restored, a one-strip TIFF) count what they hold: decoded side by
// side, they would pass the budget by that much. Compressed texts of PNGs, which the
// decoder would inflate to gigabytes whenever it reads a header, are never inflated.
TEST_F(HostileDocument, WhatDecodersHoldBesideThePictureIsCounted)
{
    // 20 MiB decoded each: three within the budget by their images alone.
    constexpr int kSide = 2304;
    std::vector<QByteArray> gifs;
    std::vector<QByteArray> tiffs;
    for (int i = 0; i < 3; ++i) {
        QByteArray gif = fixtures::DisposalGif(kSide, kSide, 0, 0, kSide, kSide, 3);
        gif[13] = static_cast<char>(i); // another colour, another stream
        gifs.push_back(gif);
        QByteArray tiff = fixtures::StripTiff(kSide, kSide, kSide, true);
        tiff.append(static_cast<char>(i));
        tiffs.push_back(tiff);
    }
    std::vector<QByteArray> texts;
    for (int i = 0; i < 8; ++i)
        texts.push_back(fixtures::PalettePng({fixtures::Repeated(
            fixtures::PngChunk("zTXt", fixtures::CompressedText(static_cast<char>('a' + i))), 40), {}, {}}));
    struct Case {
        const char* name;
        std::vector<QByteArray> streams;
        bool read;
        int message;
    };
    const Case cases[] = {
        {"GIFs to be restored", gifs, false, 30013},
        {"one-strip TIFFs", tiffs, false, 30013},
        {"one GIF to be restored", {gifs[0]}, true, 0},
        {"8 PNGs of 40 compressed texts", texts, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Opened opened = OpenInChild([&] { return DataFile(Document(c.streams)); });
        ASSERT_GE(opened.peakGrowth, 0);
        EXPECT_EQ(opened.read, c.read);
        EXPECT_EQ(opened.message, c.message);
        EXPECT_LT(opened.peakGrowth, kBudget + kHeadroom) << opened.peakGrowth / kMiB << " MiB";
    }
}

// The refusal tells what the whole document would need, its pictures decoded and their
// streams, not what it had counted when it stopped.
TEST_F(HostileDocument, TheRefusalGivesWhatTheWholeDocumentNeeds)
{
    struct Guard {
        ~Guard() { PictureBudget::s_nLimit = DOCUMENT_PICTURE_BUDGET; }
    } guard;
    PictureBudget::s_nLimit = kBudget;
    std::vector<QByteArray> png16(16);
    qint64 needed = 0;
    for (int i = 0; i < 16; ++i) {
        png16[static_cast<size_t>(i)] = Png16(1000, static_cast<quint16>(i * 4000));
        needed += 8 * 1000 * 1000 + png16[static_cast<size_t>(i)].size();
    }
    png16.push_back(png16.front()); // an equal stream counts once
    FILE* fp = DataFile(Document(png16));
    ASSERT_NE(fp, nullptr);
    EXPECT_FALSE(CCorvinDoc::ReadData(fp, "/docs/hostile.tqz"));
    std::fclose(fp);
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30013);
    EXPECT_EQ(m_messages.messages[0].detail,
              QString::fromUtf8("/docs/hostile.tqz\n画像を展開すると %1 になり、1 つの文書の上限 64 MB を超えます\n")
                  .arg(SizeAbove(needed)));
    EXPECT_EQ(theApp.m_pictures.Count(), 0u);
}

// A stream longer than any the editor writes is refused by its length, before memory is
// taken for it, naming the file and the cause.
TEST_F(HostileDocument, AStreamLongerThanAnyPictureIsRefusedByItsLength)
{
    QByteArray data = Document({QByteArray("BM")});
    const int lengthAt = 10 + sizeof(DocHeader) + 4 + sizeof(ObjectRecord);
    PutBE(data, lengthAt, static_cast<uint32_t>(LARGEST_PICTURE_STREAM + 1));
    FILE* fp = DataFile(data.left(lengthAt + 4));
    ASSERT_NE(fp, nullptr);
    ASSERT_EQ(ftruncate(fileno(fp), lengthAt + 4 + LARGEST_PICTURE_STREAM + 1 + 4), 0);
    EXPECT_FALSE(CCorvinDoc::ReadData(fp, "/docs/hostile.tqz"));
    std::fclose(fp);
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30013);
    EXPECT_EQ(m_messages.messages[0].detail,
              QString::fromUtf8("/docs/hostile.tqz\n画像のデータが 137 MB あり、1 つの画像の上限 136 MB を超えます\n"));
}

// A stream that shows no picture is kept as it is (a save writes it back), so it counts
// against the budget by its length, before it is read: one whose bytes alone pass the
// budget refuses the document, and nothing of it is held.
TEST_F(HostileDocument, AStreamPastTheBudgetIsRefusedBeforeItIsRead)
{
    const Opened opened = OpenInChild([] {
        QByteArray head = Document({QByteArray(16, 'x')});
        const int lengthAt = 10 + sizeof(DocHeader) + 4 + sizeof(ObjectRecord);
        PutBE(head, lengthAt, 128u << 20);
        head.truncate(lengthAt + 4 + 16);
        FILE* fp = DataFile(head);
        if (fp && ftruncate(fileno(fp), head.size() + (128 << 20) - 16 + 4) != 0)
            return static_cast<FILE*>(nullptr);
        return fp;
    });
    EXPECT_FALSE(opened.read);
    EXPECT_EQ(opened.message, 30013);
    EXPECT_LT(opened.peakGrowth, 16 * kMiB);
}
