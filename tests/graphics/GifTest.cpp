/*
 * Checks how GIFs are written, given a transparent colour and read back. Files are patched in
 * place by SetTransparentIndex, and the tests then read the raw bytes at offsets worked out from
 * the header, because a decoded image alone would not show which byte changed. Other tests cover
 * files that must stay as they were, the conversion of a held picture through MakeTransparentGif,
 * the search for the nearest colour, and the encoder's palette.
 */
#include "graphics/GIFSub.h"

#include "platform/WorkFiles.h"

#include "graphics/PictureSave.h"
#include "platform/ImageEncoders.h"

#include "PictureFixtures.h"
#include "TestSupport.h"

#include <QFile>
#include <QImageReader>

using namespace fixtures;

namespace {

constexpr COLORREF kNone = CLR_NONE_VALUE;

int At(const QByteArray& b, int i)
{
    // Plain char may be signed, so without the cast a byte such as 0xF9 would come out negative
    // and fail the comparisons. The index must lie within the array.
    return static_cast<unsigned char>(b.at(i));
}

// The index of a colour in a GIF's global table; -1 when absent.
int GlobalIndexOf(const QByteArray& gif, QRgb colour)
{
    // The low three bits of byte 10 hold the table size as a power: 0 means 2 entries, 7 means
    // 256. The entries start at byte 13, three bytes each.
    const int entries = 1 << ((At(gif, 10) & 7) + 1);
    for (int i = 0; i < entries; ++i)
        if (qRgb(At(gif, 13 + 3 * i), At(gif, 14 + 3 * i), At(gif, 15 + 3 * i)) == colour)
            return i;
    return -1;
}

using Gif = IsolatedTest;

} // namespace

TEST_F(Gif, ATransparentGifIsWrittenAndReadBackWithItsIndex)
{
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(qRgb(255, 255, 255));
    image.setPixel(1, 0, qRgb(255, 0, 0));
    image.setPixel(2, 1, qRgb(0, 0, 255));
    const QString path = TempPath("logo.gif");
    ASSERT_TRUE(SaveBitmapAsImage(path, image, 4, 2, "gif", 100, FALSE));

    QByteArray bytes = ReadFile(path);
    ASSERT_TRUE(bytes.startsWith("GIF89a"));
    ASSERT_TRUE(At(bytes, 10) & 0x80) << "a global colour table";
    const int table = 3 * (1 << ((At(bytes, 10) & 7) + 1));
    // The control extension is expected directly after the table. With a size field of 1 the table
    // takes 3 * 4 = 12 bytes and the extension starts at 25.
    const int gce = 13 + table;
    ASSERT_EQ(At(bytes, gce), 0x21);
    ASSERT_EQ(At(bytes, gce + 1), 0xF9);
    EXPECT_EQ(At(bytes, gce + 3) & 1, 0) << "no transparent colour yet";

    // A near-white key picks the white entry.
    CGIFSub gif;
    // The key is deliberately not a palette colour, so an exact match would find nothing; the
    // nearest entry has to be chosen.
    gif.SetTransparentIndex(path, RGB(250, 250, 250));
    bytes = ReadFile(path);
    // The index is looked up in the patched file, since the encoder's palette order is not
    // assumed. Finding pure white also shows that the key did not replace the entry.
    const int white = GlobalIndexOf(bytes, qRgb(255, 255, 255));
    ASSERT_GE(white, 0);
    EXPECT_EQ(At(bytes, gce + 3) & 1, 1);
    EXPECT_EQ(At(bytes, gce + 6), white);

    const QImage back = QImageReader(path).read().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(back.size(), QSize(4, 2));
    EXPECT_EQ(qAlpha(back.pixel(0, 0)), 0) << "white is transparent";
    EXPECT_EQ(back.pixel(1, 0), qRgba(255, 0, 0, 255));
    EXPECT_EQ(back.pixel(2, 1), qRgba(0, 0, 255, 255));
}

TEST_F(Gif, WithoutAGlobalTableTheLocalTableIsUsed)
{
    // Header, screen without table, control extension at 13, image descriptor at 21 with
    // a 2-entry local table at 31, image data, trailer.
    QByteArray gifBytes = QByteArray("GIF89a") + Bytes({1, 0, 1, 0, 0x00, 0, 0});
    gifBytes += Bytes({0x21, 0xF9, 4, 0x00, 0, 0, 0, 0});
    gifBytes += Bytes({0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0x80});
    gifBytes += Bytes({0, 0, 0, 250, 250, 250});
    gifBytes += Bytes({2, 2, 0x4C, 0x01, 0, 0x3B});
    const QString path = TempPath("local.gif");
    ASSERT_TRUE(WriteFile(path, gifBytes));
    CGIFSub gif;
    // Of the two local entries, black and (250, 250, 250), the second is nearer to white. The flag
    // byte at 13 + 3 = 16 therefore gets bit 0, and the index byte at 13 + 6 = 19 becomes 1.
    gif.SetTransparentIndex(path, RGB(255, 255, 255));
    const QByteArray bytes = ReadFile(path);
    EXPECT_EQ(At(bytes, 16), 0x01);
    EXPECT_EQ(At(bytes, 19), 1);
    QByteArray expected = gifBytes;
    expected[16] = 0x01;
    expected[19] = 0x01;
    EXPECT_EQ(bytes, expected) << "nothing else changes";
}

TEST_F(Gif, FilesWithoutAControlBlockOrTableAreLeftAlone)
{
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // A GIF87a: the image descriptor follows the table directly, where a blind patch at
    // fixed offsets would overwrite its position and size.
    const QByteArray gif87 = QByteArray("GIF87a") + Bytes({1, 0, 1, 0, 0x80, 0, 0, 0, 0, 0, 255, 255, 255})
        + Bytes({0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0}) + Bytes({2, 2, 0x4C, 0x01, 0, 0x3B});
    const QByteArray noTable = QByteArray("GIF89a") + Bytes({1, 0, 1, 0, 0x00, 0, 0})
        + Bytes({0x21, 0xF9, 4, 0, 0, 0, 0, 0}) + Bytes({0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0})
        + Bytes({2, 2, 0x4C, 0x01, 0, 0x3B});
    // The cuts fall inside structures: 15 bytes end two bytes into the table that starts at 13,
    // and 17 bytes end just after the flags at 16, before the index at 19.
    const Case cases[] = {
        {"GIF87a without control block", gif87},
        {"no colour table at all", noTable},
        {"cut inside the global table", gif87.left(15)},
        {"cut inside the control block", noTable.left(17)},
        {"not a GIF", QByteArray("\x89PNG\r\n\x1a\n0123456789", 18)},
        {"empty", QByteArray()},
    };
    for (const Case& c : cases) {
        const QString path = TempPath("left-alone.gif");
        ASSERT_TRUE(WriteFile(path, c.bytes));
        CGIFSub gif;
        gif.SetTransparentIndex(path, RGB(255, 255, 255));
        EXPECT_EQ(ReadFile(path), c.bytes) << c.name;
    }
    CGIFSub gif;
    // Patching a path with no file must not create one.
    gif.SetTransparentIndex(TempPath("missing.gif"), 0);
    EXPECT_FALSE(QFile::exists(TempPath("missing.gif")));
}

TEST_F(Gif, MakeTransparentGifMovesTheKeyOntoThePalette)
{
    QImage image(3, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(1, 0, qRgb(0, 200, 0));
    image.setPixel(2, 0, qRgb(255, 255, 255));
    std::shared_ptr<Picture> picture = Picture::FromImage(image);
    // Holding the first picture keeps its address in use, so the pointer comparison below cannot
    // be fooled by a new object placed there.
    const std::shared_ptr<Picture> original = picture;

    CGIFSub gif;
    COLORREF key = RGB(250, 10, 0);
    // Both arguments are in and out: the picture is replaced by its GIF form, and the key (250,
    // 10, 0) becomes the nearest palette colour, (255, 0, 0).
    ASSERT_TRUE(gif.MakeTransparentGif(picture, key));
    EXPECT_NE(picture, original);
    EXPECT_EQ(picture->StreamFormat(), Picture::Format::Gif);
    EXPECT_TRUE(picture->Stream().startsWith("GIF89a"));
    EXPECT_EQ(key, RGB(255, 0, 0));
    EXPECT_TRUE(QFile::exists(GetWorkFolder(QString()) + "/temp.gif"));

    COLORREF none = kNone;
    // Without a key the conversion still succeeds, and the key stays "none" instead of being moved
    // to a palette colour.
    ASSERT_TRUE(gif.MakeTransparentGif(picture, none));
    EXPECT_EQ(none, kNone);

    std::shared_ptr<Picture> empty;
    COLORREF k = RGB(1, 2, 3);
    // A null picture is refused and the caller's key is left untouched.
    EXPECT_FALSE(gif.MakeTransparentGif(empty, k));
    EXPECT_EQ(k, RGB(1, 2, 3));
}

TEST(GifNearest, FindsTheFirstNearestEntry)
{
    const COLORREF list[] = {RGB(10, 0, 0), RGB(0, 10, 0), RGB(0, 0, 10), RGB(0, 10, 0)};
    CGIFSub gif;
    EXPECT_EQ(gif.FindNearestColor(RGB(0, 10, 0), list, 4), RGB(0, 10, 0));
    // (5, 5, 0) differs by 5 in red and 5 in green from both of the first two entries, so only the
    // order decides.
    EXPECT_EQ(gif.FindNearestColor(RGB(5, 5, 0), list, 4), RGB(10, 0, 0)) << "a tie: the first";
    EXPECT_EQ(gif.FindNearestColor(RGB(0, 2, 9), list, 4), RGB(0, 0, 10));
    // With a count of 0 the list is not searched and the result is the "no colour" value.
    EXPECT_EQ(gif.FindNearestColor(RGB(0, 2, 9), list, 0), kNone);
}

TEST(GifEncoder, BringsManyColoursDownToOnePalette)
{
    QImage image(64, 64, QImage::Format_RGB32);
    // Each of the 4096 pixels gets its own colour, as x * 4 and y * 4 stay at 252 or below and
    // never wrap, so the encoder has to reduce them.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 4, (x + y) * 2));
    const QByteArray gif = EncodeGif(image);
    ASSERT_TRUE(gif.startsWith("GIF89a"));
    EXPECT_EQ(At(gif, 10) & 0x87, 0x87) << "a global table of 256 entries";
    const QImage back = QImage::fromData(gif, "GIF");
    ASSERT_EQ(back.size(), QSize(64, 64));
    EXPECT_LE(back.colorCount(), 256);

    // Few colours are kept exactly.
    QImage few(3, 3, QImage::Format_RGB32);
    few.fill(qRgb(12, 34, 56));
    few.setPixel(1, 1, qRgb(201, 202, 203));
    const QImage exact = QImage::fromData(EncodeGif(few), "GIF").convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(exact.pixel(0, 0), qRgb(12, 34, 56));
    EXPECT_EQ(exact.pixel(1, 1), qRgb(201, 202, 203));

    // Pictures can be held as GIF streams as well.
    auto picture = Picture::FromImage(few, Picture::Format::Gif);
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->Stream().startsWith("GIF89a"));
    auto reread = Picture::FromStream(picture->Stream());
    ASSERT_TRUE(reread);
    // The mask drops the alpha byte; 201, 202, 203 is C9, CA, CB in hexadecimal.
    EXPECT_EQ(reread->Image().pixel(1, 1) & 0xFFFFFF, 0xC9CACBu);
}
