#include "platform/Picture.h"

#include "../graphics/PictureFixtures.h"
#include "TestSupport.h"
#include "platform/ImageEncoders.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QImageWriter>
#include <QMimeData>
#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

namespace {
// 1 x 1 GIF89a, one white pixel, on a logical screen of the given size.
QByteArray OnePixelGif(int screenWidth = 1, int screenHeight = 1)
{
    const unsigned char gif[] = {
        'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0,
        0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 0x01, 0, 0x3B};
    QByteArray bytes(reinterpret_cast<const char*>(gif), sizeof gif);
    bytes[6] = static_cast<char>(screenWidth & 0xFF);
    bytes[7] = static_cast<char>(screenWidth >> 8);
    bytes[8] = static_cast<char>(screenHeight & 0xFF);
    bytes[9] = static_cast<char>(screenHeight >> 8);
    return bytes;
}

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
    auto pic = Picture::FromStream(OnePixelGif());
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

TEST(Picture, DecodesNothingBeyondTheSideLimit)
{
    struct Case {
        int width, height;
        bool decoded;
    };
    const Case cases[] = {
        {MAX_PICTURE_SIDE, 1, true},
        {MAX_PICTURE_SIDE + 1, 1, false},
        {1, MAX_PICTURE_SIDE + 1, false},
    };
    for (const Case& c : cases) {
        const std::vector<QByteArray> rows(static_cast<size_t>(c.height), QByteArray(3 * c.width, '\0'));
        const QByteArray png = fixtures::MakePng(c.width, c.height, 2, rows);
        EXPECT_EQ(Picture::FromStream(png) != nullptr, c.decoded) << "PNG " << c.width << " x " << c.height;
        // A GIF decodes to its logical screen, whatever size its one image has.
        EXPECT_EQ(Picture::FromStream(OnePixelGif(c.width, c.height)) != nullptr, c.decoded)
            << "GIF screen " << c.width << " x " << c.height;
    }
}

namespace {
QStringList g_decoderMessages;
} // namespace

TEST(Picture, AChunkClaimingMoreThanTheStreamNeverReachesTheDecoder)
{
    // A text chunk whose header claims 1.7 GB in a stream of a few dozen bytes: the PNG
    // library sets aside what a chunk claims before it finds the stream cut.
    const QByteArray sane = fixtures::MakePng(1, 1, 2, {QByteArray(3, '\0')});
    QByteArray claim;
    fixtures::PutBe32(claim, 0x6A000000u);
    claim += "tEXtabc";
    const qsizetype ihdrEnd = 8 + 12 + 13;
    struct Case {
        const char* name;
        QByteArray stream;
        bool decoded;
    };
    const Case cases[] = {
        {"before the image data", sane.left(ihdrEnd) + claim + sane.mid(ihdrEnd), false},
        {"after the end chunk", sane + claim, true},
    };
    g_decoderMessages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { g_decoderMessages << text; });
    for (const Case& c : cases) {
        EXPECT_EQ(Picture::FromStream(c.stream) != nullptr, c.decoded) << c.name;
        // Nor the size asked before decoding, which the picture budget counts.
        QByteArray copy = c.stream;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        EXPECT_EQ(ClaimedPictureSize(buffer).isValid(), c.decoded) << c.name;
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(g_decoderMessages.isEmpty()) << g_decoderMessages.join('\n').toStdString();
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

// A GIF's image data bounds the pixels it can yield: an image declaring far more, or a
// large screen its images cannot paint, is refused as damaged before anything is
// allocated; every GIF that fills its images decodes as before.
TEST(Picture, AGifImageItsDataCannotFillIsRefusedAsDamaged)
{
    const QByteArray claim = ReadFixture("gif/frame-claims-10760x2299.gif");
    ASSERT_EQ(claim.size(), 65);
    const QString cause =
        QString::fromUtf8("GIF が壊れています: 10760 x 2299 ピクセルの画像に画像データが 32 バイトしかありません");
    // The same image behind a graphic control extension, with a colour table of its own,
    // and on a screen of no size, which the decoder makes the size of the image.
    QByteArray behindExtension = claim;
    behindExtension.insert(19, QByteArray("\x21\xF9\x04\x01\x00\x00\x00\x00", 8));
    QByteArray ownTable = claim;
    ownTable[28] = static_cast<char>(0x80);
    ownTable.insert(29, QByteArray("\0\0\0\xFF\xFF\xFF", 6));
    QByteArray noScreen = claim;
    noScreen.replace(6, 4, QByteArray(4, '\0'));
    // A solid picture is the most an encoder can pack into its data.
    QImage solid(2000, 1500, QImage::Format_RGB32);
    solid.fill(Qt::white);
    QImage stripes(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < stripes.height(); ++y)
        std::fill_n(reinterpret_cast<QRgb*>(stripes.scanLine(y)), stripes.width(),
                    y % 2 ? qRgb(200, 0, 0) : qRgb(0, 0, 200));
    const QByteArray striped = EncodeGif(stripes);
    struct Case {
        const char* name;
        QByteArray stream;
        QString cause;
    };
    const Case cases[] = {
        {"the 65-byte fixture", claim, cause},
        {"behind an extension", behindExtension, cause},
        {"with its own colour table", ownTable, cause},
        {"on a screen of no size", noScreen, cause},
        // A large screen, the picture's size, that its one image of one pixel cannot paint.
        {"a screen of 10760 x 2299 for one pixel", OnePixelGif(10760, 2299),
         QString::fromUtf8("GIF が壊れています: 10760 x 2299 ピクセルの画面に画像データが 2 バイトしかありません")},
        {"a screen of 2048 x 2048 for one pixel", OnePixelGif(2048, 2048), QString()},
        // A screen of no width takes the first image's: 11776 across, for an image of no rows.
        {"a screen of 0 x 2052 after an image 11776 wide", ReadFixture("fuzz/Download/gif-screen-from-an-empty-image.bin").mid(1),
         QString::fromUtf8("GIF が壊れています: 11776 x 2052 ピクセルの画面に画像データが 0 バイトしかありません")},
        // Codes wider than the decoder takes yield nothing, but it allocates the screen first.
        {"an image of no pixels with 59-bit codes", ReadFixture("fuzz/PictureStream/gif-empty-image-on-a-large-screen.gif"),
         QString::fromUtf8("GIF が壊れています: 10760 x 2303 ピクセルの画面に画像データが 0 バイトしかありません")},
        {"one pixel", OnePixelGif(), QString()},
        {"2000 x 1500 of one colour", EncodeGif(solid), QString()},
        {"stripes", striped, QString()},
        // Cut halfway, the rest of its data could still have filled it: decoded as before.
        {"stripes cut halfway", striped.left(striped.size() / 2), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.stream.isEmpty());
        EXPECT_EQ(DamagedStreamCause(c.stream), c.cause);
        EXPECT_EQ(Picture::FromStream(c.stream) != nullptr, c.cause.isEmpty());
    }
}

namespace {
// Six bytes in place of a GIF's signature, then the header of an 8000 x 8000 screen
// (256 MB decoded, over the reader's allocation limit) and one image of one pixel.
QByteArray BehindSignature(const char* signature)
{
    QByteArray bytes = OnePixelGif(8000, 8000);
    bytes.replace(0, 6, QByteArray(signature, 6));
    return bytes;
}

const QString SCREEN_CAUSE =
    QString::fromUtf8("GIF が壊れています: 8000 x 8000 ピクセルの画面に画像データが 2 バイトしかありません");

// What the decoders say: the reader warns when a decoder asks for more than its
// allocation limit, which is how a decoder reached shows.
class DecoderWarnings {
public:
    DecoderWarnings()
    {
        s_texts.clear();
        m_previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { s_texts << text; });
    }
    ~DecoderWarnings() { qInstallMessageHandler(m_previous); }
    QString Text() const { return s_texts.join('\n'); }

private:
    static inline QStringList s_texts;
    QtMessageHandler m_previous = nullptr;
};
} // namespace

// The image reader hands bytes to its GIF decoder when told the format "gif", whatever
// they hold, and by content for the GIF signatures; the decoder reads no signature.
// Whatever it would take passes the GIF checks before any size is asked of it, and no
// reader is ever given a file, whose suffix would choose the decoder.
TEST(Picture, WhateverTheReaderReadsAsAGifPassesTheGifChecks)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* format;
        QByteArray readAs;
        QString damage;
    };
    const Case cases[] = {
        {"GIF without GIF8, given as gif", BehindSignature("GIFxyz"), "gif", "gif", SCREEN_CAUSE},
        {"GIF without GIF8, given as GIF", BehindSignature("GIFxyz"), "GIF", "gif", SCREEN_CAUSE},
        {"no signature at all, given as gif", BehindSignature("\0\0\0\0\0\0"), "gif", "gif", SCREEN_CAUSE},
        {"GIF without GIF8, by content", BehindSignature("GIFxyz"), nullptr, "", QString()},
        // The editor's own signature of a GIF stream chooses the GIF decoder.
        {"GIF8 of no known version, by content", BehindSignature("GIF8xy"), nullptr, "gif", SCREEN_CAUSE},
        {"GIF87a, by content", BehindSignature("GIF87a"), nullptr, "gif", SCREEN_CAUSE},
        {"GIF89a, given as png", BehindSignature("GIF89a"), "png", "png", SCREEN_CAUSE},
        {"a sound GIF89a, by content", OnePixelGif(), nullptr, "gif", QString()},
        {"a sound GIF without GIF8, given as gif", [] {
             QByteArray b = OnePixelGif();
             return b.replace(0, 6, "GIFxyz");
         }(), "gif", "gif", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecoderWarnings warnings;
        const PictureClaim claim = ClaimPicture(c.bytes, c.format);
        EXPECT_EQ(claim.format, c.readAs);
        EXPECT_EQ(claim.damage, c.damage);
        EXPECT_EQ(DamagedStreamCause(c.bytes, c.format), c.damage);
        QString error;
        const QImage image = DecodeLimitedImage(c.bytes, c.format, &error);
        if (!c.damage.isEmpty()) {
            EXPECT_FALSE(claim.size.isValid());
            EXPECT_TRUE(image.isNull());
            EXPECT_EQ(error, c.damage);
        }
        EXPECT_EQ(warnings.Text(), QString());
    }
    // The sound ones decode, whatever their signature, as the decoder would have them.
    EXPECT_EQ(DecodeLimitedImage(cases[8].bytes, "gif").size(), QSize(1, 1));
}

// A file named .gif holding bytes without a GIF signature: the reader given the file asks
// the GIF decoder to decode it whole to find out whether it can read it, even for its size.
TEST(Picture, AFileNamedGifIsJudgedByWhatItHolds)
{
    QTemporaryDir folder;
    struct Case {
        const char* signature;
        QString damage;
    };
    const Case cases[] = {{"GIFxyz", QString()}, {"\0\0\0\0\0\0", QString()}, {"GIF8xy", SCREEN_CAUSE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signature);
        const QString path = folder.filePath("hostile.gif");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(BehindSignature(c.signature));
        file.close();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        DecoderWarnings warnings;
        EXPECT_FALSE(ClaimedPictureSize(file).isValid());
        EXPECT_EQ(DamagedStreamCause(file.readAll()), c.damage);
        EXPECT_EQ(warnings.Text(), QString());
    }
}

// Dropped or pasted data: the encoded image it holds passes the same checks as a file,
// under whichever image type it comes; an image given as one is taken as it is.
TEST(Picture, DroppedOrPastedImagesPassTheSameChecks)
{
    const QByteArray png = fixtures::MakePng(3, 2, 2, {QByteArray(9, '\0'), QByteArray(9, '\0')});
    struct Case {
        const char* name;
        QString type;
        QByteArray bytes;
        QImage given;
        QSize decoded;
    };
    QImage wide(MAX_PICTURE_SIDE + 1, 1, QImage::Format_Mono);
    wide.fill(0);
    const Case cases[] = {
        {"a GIF with a screen its data cannot paint, as PNG", "image/png", BehindSignature("GIF89a"), {}, QSize(0, 0)},
        {"the same as GIF", "image/gif", BehindSignature("GIF89a"), {}, QSize(0, 0)},
        {"a PNG", "image/png", png, {}, QSize(3, 2)},
        {"a PNG as BMP", "image/bmp", png, {}, QSize(3, 2)},
        {"an image given as one", {}, {}, Sample(), QSize(8, 4)},
        {"an image given as one, wider than the decoder", {}, {}, wide, QSize(0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QMimeData data;
        if (c.type.isEmpty())
            data.setImageData(c.given);
        else
            data.setData(c.type, c.bytes);
        DecoderWarnings warnings;
        EXPECT_EQ(DecodeMimeImage(data).size(), c.decoded);
        EXPECT_EQ(warnings.Text(), QString());
    }
}
