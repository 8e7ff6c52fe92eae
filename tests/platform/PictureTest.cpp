#include "platform/Picture.h"

#include <QBuffer>
#include <QImageWriter>
#include <gtest/gtest.h>

namespace {
QByteArray Encode(const QImage& img, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter w(&buffer, format);
    if (!w.write(img))
        return {};
    return bytes;
}

QImage Sample()
{
    QImage img(8, 4, QImage::Format_RGB32);
    img.fill(QColor(10, 200, 30));
    img.setPixel(0, 0, qRgb(255, 0, 0));
    return img;
}
} // namespace

TEST(Picture, LoadsStreamsByTheirLeadingBytes)
{
    struct Case { const char* format; Picture::Format expected; };
    const Case cases[] = {{"BMP", Picture::Format::Bmp}, {"JPEG", Picture::Format::Jpeg},
                          {"PNG", Picture::Format::Png}, {"GIF", Picture::Format::Gif}};
    for (const auto& c : cases) {
        const QByteArray bytes = Encode(Sample(), c.format);
        if (bytes.isEmpty())
            continue; // a format Qt cannot write here (GIF) is checked with a handmade stream
        auto pic = Picture::FromStream(bytes);
        ASSERT_TRUE(pic) << c.format;
        EXPECT_EQ(pic->StreamFormat(), c.expected) << c.format;
        EXPECT_EQ(pic->Width(), 8);
        EXPECT_EQ(pic->Height(), 4);
        EXPECT_EQ(pic->Stream(), bytes) << "the stream saved is the stream loaded";
    }
}

TEST(Picture, LoadsAHandmadeGif)
{
    // 1 x 1 GIF89a, one white pixel.
    const unsigned char gif[] = {
        'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0,
        0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 0x01, 0, 0x3B};
    auto pic = Picture::FromStream(QByteArray(reinterpret_cast<const char*>(gif), sizeof gif));
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->StreamFormat(), Picture::Format::Gif);
    EXPECT_EQ(pic->Image().pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(Picture, RefusesUnknownOrBrokenStreams)
{
    EXPECT_FALSE(Picture::FromStream(QByteArray()));
    EXPECT_FALSE(Picture::FromStream(QByteArray("hello world")));
    QByteArray png = Encode(Sample(), "PNG");
    EXPECT_FALSE(Picture::FromStream(png.left(20))) << "a truncated PNG";
    EXPECT_FALSE(Picture::FromStream(QByteArray("BM\0\0", 4)));
}

TEST(Picture, FromImageEncodesAStream)
{
    auto bmp = Picture::FromImage(Sample());
    ASSERT_TRUE(bmp);
    EXPECT_TRUE(bmp->Stream().startsWith("BM"));
    auto jpg = Picture::FromImage(Sample(), Picture::Format::Jpeg, 90);
    ASSERT_TRUE(jpg);
    EXPECT_EQ(jpg->Stream().left(3), QByteArray("\xFF\xD8\xFF", 3));
    EXPECT_FALSE(Picture::FromImage(QImage()));
}

TEST(PictureTable, HandlesAreNonZeroAndReleasedOnce)
{
    PictureTable table;
    EXPECT_EQ(table.Add(nullptr), 0u);
    const uint32_t a = table.Add(Picture::FromImage(Sample()));
    const uint32_t b = table.Add(Picture::FromImage(Sample()));
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(table.Count(), 2u);
    table.Release(a);
    table.Release(a); // a second release of the same handle is harmless
    EXPECT_EQ(table.Get(a), nullptr);
    EXPECT_NE(table.Get(b), nullptr);
    EXPECT_EQ(table.Count(), 1u);
}
