// The BMP writer: the eight types of the export by their header bytes and by what
// ImageMagick decodes from them, rows of odd widths, run-length data, and failures that
// leave the disk as it was.
#include "ImagingTestSupport.h"
#include "TestSupport.h"

#include "imaging/BmpEncode.h"
#include "imaging/ExportFilters.h"
#include "imaging/FileIO.h"

#include <QFile>
#include <QtEndian>

namespace {

uint32_t U32(const QByteArray& b, int at)
{
    return qFromLittleEndian<uint32_t>(b.constData() + at);
}

uint16_t U16(const QByteArray& b, int at)
{
    return qFromLittleEndian<uint16_t>(b.constData() + at);
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Stripes of colours every type holds exactly, of widths that change from row to row, so
// that the run-length types meet runs, single pixels and longer stretches of differing
// pixels. Black and white only for one bit per pixel.
QImage Pattern(int width, int height, bool bMono)
{
    const QRgb colours[] = {0xFF000000, 0xFFFFFFFF, 0xFFFF0000, 0xFF0000FF};
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int stripe = (x / (y % 3 + 1) + y) % (bMono ? 2 : 4);
            image.setPixel(x, y, colours[stripe]);
        }
    return image;
}

QByteArray RgbBytes(const QImage& image)
{
    QByteArray rgb;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            rgb.append(static_cast<char>(qRed(p)));
            rgb.append(static_cast<char>(qGreen(p)));
            rgb.append(static_cast<char>(qBlue(p)));
        }
    return rgb;
}

struct BmpType {
    int filter;
    int bitCount;
    int compression;
    int infoSize;
};

const BmpType TYPES[] = {{1, 1, 0, 48},  {2, 4, 0, 104},  {3, 4, 2, 104},  {4, 8, 0, 1064},
                         {5, 8, 1, 1064}, {6, 16, 3, 52}, {7, 24, 0, 40}, {8, 32, 3, 52}};

class BmpWriterTest : public IsolatedTest {};

} // namespace

TEST_F(BmpWriterTest, EveryTypeHasItsHeaderAndDecodesToThePicture)
{
    for (const BmpType& t : TYPES) {
        for (const QSize size : {QSize(1, 1), QSize(3, 2), QSize(7, 5), QSize(33, 4), QSize(300, 3)}) {
            SCOPED_TRACE(QStringLiteral("filter %1, %2 x %3").arg(t.filter).arg(size.width()).arg(size.height()).toStdString());
            const QImage image = Pattern(size.width(), size.height(), t.bitCount == 1);
            const QString path = TempPath(QStringLiteral("t%1.bmp").arg(t.filter));
            CFileIO io;
            ASSERT_TRUE(io.WriteBmpFile(path, t.compression, image, static_cast<WORD>(t.bitCount)));
            const QByteArray file = ReadAll(path);
            ASSERT_GE(file.size(), 14 + t.infoSize);
            EXPECT_EQ(file.left(2), QByteArray("BM"));
            EXPECT_EQ(U32(file, 2), static_cast<uint32_t>(file.size()));
            EXPECT_EQ(U32(file, 10), static_cast<uint32_t>(14 + t.infoSize));
            EXPECT_EQ(U32(file, 14), 40u);
            EXPECT_EQ(static_cast<int>(U32(file, 18)), size.width());
            EXPECT_EQ(static_cast<int>(U32(file, 22)), size.height());
            EXPECT_EQ(U16(file, 26), 1);
            EXPECT_EQ(U16(file, 28), t.bitCount);
            EXPECT_EQ(static_cast<int>(U32(file, 30)), t.compression);
            EXPECT_EQ(U32(file, 34), static_cast<uint32_t>(file.size() - 14 - t.infoSize));
            if (t.compression == 0 || t.compression == 3) {
                const int row = (t.bitCount * size.width() + 31) / 32 * 4;
                EXPECT_EQ(static_cast<int>(U32(file, 34)), row * size.height());
            }
            EXPECT_EQ(DecodedRgb(path), RgbBytes(image));
        }
    }
    EXPECT_EQ(m_messages.Count(), 0);
}

TEST_F(BmpWriterTest, RowSizesOfTheEdgeCases)
{
    BmpFileParts parts;
    // 100 x 50 at 24 bits: rows of 300 bytes, 15000 bytes of pixels, 15054 in all.
    ASSERT_TRUE(EncodeBmpFile(Pattern(100, 50, false), 24, BMP_RGB, parts));
    EXPECT_EQ(parts.pixels.size(), 15000);
    EXPECT_EQ(U32(parts.fileHeader, 2), 15054u);
    // Three pixels at one bit still take a row of four bytes.
    ASSERT_TRUE(EncodeBmpFile(Pattern(3, 2, true), 1, BMP_RGB, parts));
    EXPECT_EQ(parts.pixels.size(), 8);
    // A single pixel in RLE8: its run and the end of the bitmap.
    ASSERT_TRUE(EncodeBmpFile(Pattern(1, 1, false), 8, BMP_RLE8, parts));
    EXPECT_EQ(parts.pixels, QByteArray("\x01\x00\x00\x01", 4));
}

TEST_F(BmpWriterTest, RunLengthDataStaysWithinTheFormatLimits)
{
    // 600 equal pixels: runs of at most 255; 600 differing pixels: absolute stretches of at
    // most 255, padded to an even number of bytes.
    QImage flat(600, 1, QImage::Format_RGB32);
    flat.fill(0xFF0000FF);
    BmpFileParts parts;
    ASSERT_TRUE(EncodeBmpFile(flat, 8, BMP_RLE8, parts));
    EXPECT_EQ(parts.pixels.size(), 3 * 2 + 2);
    EXPECT_EQ(static_cast<uint8_t>(parts.pixels[0]), 255);
    const QImage varied = Pattern(600, 1, false);
    for (const auto& [bits, compression] : {std::pair{8, BMP_RLE8}, std::pair{4, BMP_RLE4}}) {
        const QString path = TempPath(QStringLiteral("varied%1.bmp").arg(bits));
        ASSERT_TRUE(CFileIO().WriteBmpFile(path, compression, varied, static_cast<WORD>(bits)));
        EXPECT_EQ(DecodedRgb(path), RgbBytes(varied));
    }
}

TEST_F(BmpWriterTest, ColoursOutsideTheTableTakeTheNearestEntry)
{
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(200, 40, 30)); // nearest VGA colour: red; nearest of two: black
    image.setPixel(1, 0, qRgb(250, 250, 200));
    const QString path = TempPath(QStringLiteral("n.bmp"));
    ASSERT_TRUE(CFileIO().WriteBmpFile(path, BMP_RGB, image, 4));
    EXPECT_EQ(DecodedRgb(path), QByteArray("\xFF\x00\x00\xFF\xFF\xFF", 6));
    ASSERT_TRUE(CFileIO().WriteBmpFile(path, BMP_RGB, image, 1));
    EXPECT_EQ(DecodedRgb(path), QByteArray("\x00\x00\x00\xFF\xFF\xFF", 6));
}

TEST_F(BmpWriterTest, MissingFolderSaysWhichStepFailedAndWritesNothing)
{
    const QString path = TempPath(QStringLiteral("no such folder/x.bmp"));
    EXPECT_FALSE(CFileIO().WriteBmpFile(path, BMP_RGB, Pattern(4, 4, false), 24));
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30025);
    EXPECT_EQ(m_messages.messages[0].detail, QString::fromUtf8("ファイルオープンエラー\n"));
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(BmpWriterTest, FailedWriteKeepsTheOlderFile)
{
    const QString path = TempPath(QStringLiteral("old.bmp"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("older file");
    }
    EXPECT_FALSE(CFileIO().WriteBmpFile(path, BMP_RGB, QImage(), 24));
    EXPECT_FALSE(CFileIO().WriteBmpFile(path, BMP_RLE8, Pattern(2, 2, false), 24)); // no such pair
    ASSERT_EQ(m_messages.Count(), 2);
    EXPECT_EQ(m_messages.messages[0].detail, QString::fromUtf8("BITMAPINFOHEADER取得エラー\n"));
    EXPECT_EQ(m_messages.messages[1].detail, QString::fromUtf8("配列確保用領域作成エラー\n"));
    EXPECT_EQ(ReadAll(path), QByteArray("older file"));
}

TEST_F(BmpWriterTest, FiltersMapToTheirBitCountsAndCompressions)
{
    for (const BmpType& t : TYPES) {
        int bits = 0;
        int compression = -1;
        ASSERT_TRUE(BmpFilterFormat(t.filter, bits, compression));
        EXPECT_EQ(bits, t.bitCount);
        EXPECT_EQ(compression, t.compression);
        EXPECT_EQ(BmpInfoBlockSize(bits), t.infoSize);
    }
    int bits = 0;
    int compression = 0;
    EXPECT_FALSE(BmpFilterFormat(9, bits, compression));
    EXPECT_FALSE(BmpFilterFormat(0, bits, compression));
}
