// A plain PNG or JPEG header is read by the editor itself, and must tell exactly what the
// decoding process's reader tells of it: the claim's size and pixel format count against
// the picture budget and set the decoding's memory limit. Any header it does not read
// plainly is left to the process.
#include "platform/PictureHeaders.h"

#include "platform/DecodingProcess.h"

#include "../graphics/PictureFixtures.h"

#include <QBuffer>
#include <QImageWriter>
#include <gtest/gtest.h>

namespace {

struct PngCase {
    int colorType;
    int depth;
    int paletteEntries; // 0: none
    int transparency;   // bytes of tRNS; 0: none
    bool soundHeader = true;
    bool answered = true; // whether the editor reads the header itself
};

// A PNG of 5 x 3 pixels of the colour type and depth, its image data all zero.
QByteArray Png(const PngCase& c)
{
    QByteArray ihdr;
    fixtures::PutBe32(ihdr, 5);
    fixtures::PutBe32(ihdr, 3);
    ihdr += fixtures::Bytes({c.depth, c.colorType, 0, 0, 0});
    const int channels = c.colorType == 0 || c.colorType == 3 ? 1 : c.colorType == 4 ? 2 : c.colorType == 2 ? 3 : 4;
    const int rowBytes = (5 * channels * c.depth + 7) / 8;
    QByteArray rows;
    for (int y = 0; y < 3; ++y)
        rows += QByteArray(1 + rowBytes, 0);
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    png += fixtures::PngChunk("IHDR", ihdr);
    if (!c.soundHeader)
        png[png.size() - 1] = static_cast<char>(png[png.size() - 1] ^ 1); // its CRC
    if (c.paletteEntries)
        png += fixtures::PngChunk("PLTE", QByteArray(3 * c.paletteEntries, '\x40'));
    if (c.transparency)
        png += fixtures::PngChunk("tRNS", QByteArray(c.transparency, '\x00'));
    png += fixtures::PngChunk("IDAT", qCompress(rows).mid(4));
    png += fixtures::PngChunk("IEND", {});
    return png;
}

QByteArray Jpeg(const QImage& image, bool progressive)
{
    QByteArray bytes = fixtures::Jpeg(image, progressive);
    EXPECT_FALSE(bytes.isEmpty());
    return bytes;
}

// The JPEG with its frame marker made another one.
QByteArray WithFrame(QByteArray jpeg, uchar frame)
{
    for (qsizetype i = 2; i + 1 < jpeg.size(); ++i) {
        const auto marker = static_cast<uchar>(jpeg[i + 1]);
        if (static_cast<uchar>(jpeg[i]) == 0xFF && (marker == 0xC0 || marker == 0xC2)) {
            jpeg[i + 1] = static_cast<char>(frame);
            return jpeg;
        }
    }
    ADD_FAILURE() << "no frame";
    return jpeg;
}

// What the decoding process's reader tells, asked as a claim asks it.
PictureHeader ProcessHeader(const QByteArray& bytes, const char* format)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    DecodingReader reader(buffer, format);
    return {reader.format(), reader.size(), reader.size().isValid() ? reader.imageFormat() : QImage::Format_Invalid};
}

void ExpectSameHeader(const QByteArray& bytes, const char* format, bool answered)
{
    const std::optional<PictureHeader> own = ReadOwnHeader(bytes, format);
    EXPECT_EQ(own.has_value(), answered);
    if (!own)
        return;
    const PictureHeader process = ProcessHeader(bytes, format);
    EXPECT_EQ(own->format, process.format);
    EXPECT_EQ(own->size, process.size);
    EXPECT_EQ(own->imageFormat, process.imageFormat);
}

} // namespace

TEST(PictureHeadersTest, APngHeaderTellsWhatTheDecodersReaderTells)
{
    const PngCase cases[] = {
        // Every colour type and depth, with and without transparency.
        {0, 1, 0, 0},  {0, 2, 0, 0},  {0, 4, 0, 0},  {0, 8, 0, 0},  {0, 16, 0, 0}, {0, 1, 0, 2},
        {0, 4, 0, 2},  {0, 8, 0, 2},  {0, 16, 0, 2}, {2, 8, 0, 0},  {2, 16, 0, 0}, {2, 8, 0, 6},
        {2, 16, 0, 6}, {3, 1, 2, 0},  {3, 2, 4, 0},  {3, 4, 16, 0}, {3, 8, 256, 0}, {3, 8, 200, 100},
        {3, 1, 2, 1},  {4, 8, 0, 0},  {4, 16, 0, 0}, {6, 8, 0, 0},  {6, 16, 0, 0}, {2, 8, 256, 0},
        // Headers the process is left to tell: damaged, out of place, unknown.
        {0, 8, 0, 0, false, false}, {3, 8, 0, 0, true, false},    {3, 2, 5, 0, true, false},
        {0, 8, 4, 0, true, false},  {6, 8, 0, 4, true, false},    {2, 8, 0, 2, true, false},
        {2, 12, 0, 0, true, false}, {7, 8, 0, 0, true, false},
    };
    for (const PngCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "colour type " << c.colorType << ", depth " << c.depth << ", palette "
                                        << c.paletteEntries << ", tRNS " << c.transparency);
        ExpectSameHeader(Png(c), "png", c.answered);
        ExpectSameHeader(Png(c), "PNG", c.answered);
    }
}

TEST(PictureHeadersTest, AJpegHeaderTellsWhatTheDecodersReaderTells)
{
    QImage colour(37, 21, QImage::Format_RGB32);
    colour.fill(qRgb(200, 120, 40));
    const QImage grey = colour.convertToFormat(QImage::Format_Grayscale8);
    ExpectSameHeader(Jpeg(colour, false), "JPEG", true);
    ExpectSameHeader(Jpeg(colour, true), "jpeg", true);
    ExpectSameHeader(Jpeg(grey, false), "jpg", true);
    ExpectSameHeader(Jpeg(grey, true), "JPEG", true);
    // Extended sequential is read as baseline; lossless and arithmetic coding are left to
    // the process, as is a JPEG read as a PNG.
    ExpectSameHeader(WithFrame(Jpeg(colour, false), 0xC1), "JPEG", true);
    ExpectSameHeader(WithFrame(Jpeg(colour, false), 0xC3), "JPEG", false);
    ExpectSameHeader(WithFrame(Jpeg(colour, false), 0xC9), "JPEG", false);
    ExpectSameHeader(Jpeg(colour, false), "png", false);
    // Cut before its first scan.
    const QByteArray whole = Jpeg(colour, false);
    ExpectSameHeader(whole.left(whole.indexOf(QByteArray("\xFF\xDA", 2)) + 3), "JPEG", false);
}
