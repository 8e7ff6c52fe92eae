// What a picture's claim counts against the document's budget, held to what the decoder
// really allocates.
#include "platform/PictureBudget.h"

#include "TestSupport.h"
#include "platform/ImageEncoders.h"

#include <QBuffer>
#include <QImageWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray Encode(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    return writer.write(image) ? bytes : QByteArray();
}

// An odd width, so that rows padded to 32 bits count.
QImage Filled(QImage::Format format, int width = 61, int height = 7)
{
    QImage image(width, height, format);
    image.fill(QColor(200, 100, 50, 120));
    return image;
}

QImage Converted(QImage::Format format, Qt::ImageConversionFlags flags = Qt::AutoColor)
{
    return Filled(QImage::Format_RGB32).convertToFormat(format, flags);
}

} // namespace

// The claim is what the decoder makes of the stream: the bytes of the image it returns,
// for every depth and layout it decodes to (1 bit to 16 bytes a pixel).
TEST(PictureBudget, TheClaimIsWhatTheDecoderAllocates)
{
    struct Case {
        const char* name;
        QByteArray stream;
        QImage::Format decoded;
    };
    const Case cases[] = {
        {"PNG 8-bit RGB", Encode(Filled(QImage::Format_RGB32), "PNG"), QImage::Format_RGB32},
        {"PNG 8-bit RGBA", Encode(Filled(QImage::Format_ARGB32), "PNG"), QImage::Format_ARGB32},
        {"PNG 16-bit RGBA", Encode(Filled(QImage::Format_RGBA64), "PNG"), QImage::Format_RGBA64},
        {"PNG 16-bit RGB", Encode(Filled(QImage::Format_RGBX64), "PNG"), QImage::Format_RGBX64},
        {"PNG palette", Encode(Converted(QImage::Format_Indexed8), "PNG"), QImage::Format_Indexed8},
        {"PNG 1-bit", Encode(Converted(QImage::Format_Mono, Qt::MonoOnly), "PNG"), QImage::Format_Mono},
        {"PNG grey", Encode(Filled(QImage::Format_Grayscale8), "PNG"), QImage::Format_Grayscale8},
        {"PNG 16-bit grey", Encode(Filled(QImage::Format_Grayscale16), "PNG"), QImage::Format_Grayscale16},
        {"JPEG", Encode(Filled(QImage::Format_RGB32), "JPEG"), QImage::Format_RGB32},
        {"JPEG grey", Encode(Filled(QImage::Format_Grayscale8), "JPEG"), QImage::Format_Grayscale8},
        {"JPEG CMYK", ReadFixture("jpeg/cmyk-61x7.jpg"), QImage::Format_RGB32},
        {"TIFF 8-bit", Encode(Filled(QImage::Format_ARGB32), "TIFF"), QImage::Format_ARGB32_Premultiplied},
        {"TIFF 16-bit", Encode(Filled(QImage::Format_RGBA64), "TIFF"), QImage::Format_RGBA64},
        {"TIFF float", Encode(Filled(QImage::Format_RGBA32FPx4), "TIFF"), QImage::Format_RGBA32FPx4},
        {"TIFF half float", Encode(Filled(QImage::Format_RGBA16FPx4), "TIFF"), QImage::Format_RGBA16FPx4},
        {"BMP", Encode(Filled(QImage::Format_RGB32), "BMP"), QImage::Format_RGB32},
        {"BMP palette", Encode(Converted(QImage::Format_Indexed8), "BMP"), QImage::Format_Indexed8},
        {"GIF", EncodeGif(Filled(QImage::Format_RGB32)), QImage::Format_RGB32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.stream.isEmpty());
        const auto picture = Picture::FromStream(c.stream);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->Image().format(), c.decoded);
        EXPECT_EQ(ClaimedDecodedBytes(c.stream), picture->Image().sizeInBytes());
    }
}

// Large pictures count alike: 8 bytes a pixel for 16-bit samples, 16 for float ones,
// where four were counted before for any picture.
TEST(PictureBudget, WideSamplesClaimWhatTheyTake)
{
    EXPECT_EQ(ClaimedDecodedBytes(Encode(Filled(QImage::Format_RGBA64, 1000, 300), "PNG")), qint64{8} * 1000 * 300);
    EXPECT_EQ(ClaimedDecodedBytes(Encode(Filled(QImage::Format_RGBA32FPx4, 500, 300), "TIFF")),
              qint64{16} * 500 * 300);
    EXPECT_EQ(ClaimedDecodedBytes(QByteArray("\x89PNG\r\n\x1a\n", 8)), 0) << "no header, no claim";
}

// A picture inserted from a file is held as the file decodes or as a 32-bit picture, and
// stored as the file or as a 24-bit bitmap: its claim is at least what it can hold.
TEST(PictureBudget, AnInsertedFileClaimsTheMostItCanHold)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("wide.png");
    const QByteArray png = Encode(Filled(QImage::Format_RGBA64, 100, 50), "PNG");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(png);
    file.close();
    const qint64 bitmap = 54 + 300 * 50;
    EXPECT_EQ(ClaimedInsertedBytesOfFile(path), 8 * 100 * 50 + std::max<qint64>(png.size(), bitmap));
    EXPECT_EQ(ClaimedInsertedBytesOfFile(dir.filePath("missing.png")), 0);
}

// Once refused, the budget only counts what the rest would need.
TEST(PictureBudget, ARefusalGoesOnCountingWhatIsNeeded)
{
    struct Guard {
        ~Guard() { PictureBudget::s_nLimit = DOCUMENT_PICTURE_BUDGET; }
    } guard;
    PictureBudget::s_nLimit = 100;
    PictureBudget budget;
    EXPECT_TRUE(budget.Take(60));
    EXPECT_FALSE(budget.Take(50));
    EXPECT_TRUE(budget.Refused());
    EXPECT_FALSE(budget.Take(30));
    EXPECT_FALSE(budget.Take(-10));
    EXPECT_EQ(budget.Used(), 60);
    EXPECT_EQ(budget.Needed(), 130);
}

// No picture the editor can hold encodes to more than a sixteenth over its decoded bytes,
// even of pixels that do not compress: a stream within the decoder's limit is within
// LARGEST_PICTURE_STREAM.
TEST(PictureBudget, IncompressiblePicturesEncodeWithinTheLongestStream)
{
    QImage noise(256, 256, QImage::Format_RGBA64);
    quint64 state = 88172645463325252ull;
    for (int y = 0; y < noise.height(); ++y) {
        auto* row = reinterpret_cast<quint64*>(noise.scanLine(y));
        for (int x = 0; x < noise.width(); ++x) {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            row[x] = state;
        }
    }
    struct Case {
        const char* format;
        QImage image;
        int quality;
    };
    const Case cases[] = {
        {"PNG", noise.convertToFormat(QImage::Format_ARGB32), -1},
        {"PNG", noise, -1},
        {"JPEG", noise.convertToFormat(QImage::Format_RGB32), 100},
        {"BMP", noise.convertToFormat(QImage::Format_RGB32), -1},
        {"TIFF", noise.convertToFormat(QImage::Format_RGBA32FPx4), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, c.format);
        writer.setQuality(c.quality);
        ASSERT_TRUE(writer.write(c.image));
        EXPECT_LE(bytes.size(), c.image.sizeInBytes() * 17 / 16) << c.image.format();
    }
}
