// What a picture's decoder is given and what it holds beside the picture: no PNG chunk the
// picture does not need reaches it, and a claim counts the copies the GIF decoder and
// libtiff keep while they decode.
#include "platform/Picture.h"

#include "../graphics/HostilePictures.h"
#include "platform/PictureBudget.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageWriter>
#include <gtest/gtest.h>

using namespace fixtures;

namespace {

// The image as the decoder makes it, and what it carries beside its pixels.
void ExpectSameDecoding(const QImage& image, const QImage& plain)
{
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.format(), plain.format());
    EXPECT_EQ(image, plain);
    EXPECT_EQ(image.dotsPerMeterX(), plain.dotsPerMeterX());
    EXPECT_EQ(image.colorSpace(), plain.colorSpace());
    EXPECT_TRUE(image.textKeys().isEmpty()) << image.textKeys().join(',').toStdString();
}

} // namespace

// Texts, times and chunks of no known kind are left out of what the reader is given,
// however many there are and wherever they stand: the PNG library would inflate every
// compressed text whenever a header is read (7.9 MB of text each from 7.7 KB of stream)
// and the toolkit copy it. What the picture needs (its palette, transparency, gamma and
// density) still reaches it.
TEST(PictureDecoder, NoPngChunkThePictureDoesNotNeedReachesTheDecoder)
{
    const QByteArray compressed = PngChunk("zTXt", CompressedText());
    const QByteArray international =
        PngChunk("iTXt", QByteArray("Comment\0\1\0\0\0", 12) + qCompress(QByteArray(TEXT_INFLATED, 'b'), 9).mid(4));
    const QByteArray plainText = PngChunk("tEXt", QByteArray("Comment\0", 8) + QByteArray(1 << 16, 'c'));
    const QByteArray unknown = PngChunk("prVt", qCompress(QByteArray(TEXT_INFLATED, 'd'), 9).mid(4));
    const QByteArray time = PngChunk("tIME", Bytes({7, 234, 12, 16, 12, 0, 0}));
    QByteArray gamma;
    PutBe32(gamma, 100000);
    struct Case {
        const char* name;
        PngPlaces places;
    };
    // The PNG library keeps at most 1000 texts and unknown chunks of one stream.
    const Case cases[] = {
        {"one compressed text", {compressed, {}, {}}},
        {"40 compressed texts", {Repeated(compressed, 40), {}, {}}},
        {"999 compressed texts", {Repeated(compressed, 999), {}, {}}},
        {"1000 compressed texts", {Repeated(compressed, 1000), {}, {}}},
        {"1000 compressed texts after the image data", {{}, {}, Repeated(compressed, 1000)}},
        {"40 compressed international texts", {Repeated(international, 40), {}, {}}},
        {"100 plain texts of 64 KiB", {Repeated(plainText, 100), {}, {}}},
        {"1000 chunks of no known kind", {Repeated(unknown, 1000), {}, Repeated(unknown, 1000)}},
        {"texts and times on both sides", {Repeated(compressed + time, 20), {}, Repeated(compressed + time, 20)}},
        // The decoder takes the first gamma; the others it would pass over.
        {"a second gamma", {PngChunk("gAMA", gamma), {}, {}}},
    };
    const QImage plain = DecodeLimitedImage(PalettePng());
    ASSERT_EQ(plain.size(), QSize(4, 2));
    ASSERT_EQ(plain.dotsPerMeterX(), 11811);
    ASSERT_TRUE(plain.colorSpace().isValid()) << "the gamma reaches the decoder";
    ASSERT_EQ(qAlpha(plain.pixel(1, 0)), 128) << "the transparency reaches the decoder";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray stream = PalettePng(c.places);
        const PictureClaim claim = ClaimPicture(stream);
        EXPECT_EQ(claim.size, QSize(4, 2));
        EXPECT_EQ(claim.damage, QString());
        ExpectSameDecoding(DecodeLimitedImage(stream), plain);
        const auto picture = Picture::FromStream(stream);
        ASSERT_TRUE(picture);
        ExpectSameDecoding(picture->Image(), plain);
        EXPECT_EQ(picture->Stream(), stream) << "the stream saved is the stream read, chunks and all";
    }
}

// Chunks between the image data's chunks end the image data for the decoder, as they
// always did: what follows them up to the end chunk is not image data.
TEST(PictureDecoder, ChunksBetweenTheImageDataEndIt)
{
    const QByteArray text = PngChunk("tEXt", QByteArray("Comment\0x", 9));
    for (const QByteArray& between : {text, Repeated(PngChunk("zTXt", CompressedText()), 40)}) {
        QString cause;
        EXPECT_TRUE(DecodeLimitedImage(PalettePng({{}, between, {}}), nullptr, &cause).isNull());
        EXPECT_FALSE(cause.isEmpty());
    }
}

// A claim made once serves the decoding: it is not asked again, so what it says holds.
TEST(PictureDecoder, AClaimMadeOnceServesTheDecoding)
{
    const QByteArray stream = PalettePng();
    const PictureClaim claim = ClaimPicture(stream);
    ASSERT_EQ(claim.size, QSize(4, 2));
    EXPECT_EQ(claim.imageFormat, QImage::Format_Indexed8);
    EXPECT_EQ(DecodeClaimedImage(stream, claim).size(), QSize(4, 2));
    PictureClaim beyond = claim;
    beyond.size = QSize(MAX_PICTURE_SIDE + 1, 2);
    EXPECT_TRUE(DecodeClaimedImage(stream, beyond).isNull());
    EXPECT_FALSE(Picture::FromStream(stream, &beyond));
    PictureClaim damaged = claim;
    damaged.damage = QStringLiteral("x");
    QString cause;
    EXPECT_TRUE(DecodeClaimedImage(stream, damaged, nullptr, &cause).isNull());
    EXPECT_EQ(cause, QStringLiteral("x"));
}

// The GIF decoder keeps a 32-bit copy of the first image's area of the screen when the
// image is to be restored to what was before it (disposal 3); no copy for the others. The
// copy is the image's rectangle held to the screen.
TEST(PictureDecoder, AGifToBeRestoredClaimsTheCopyItsDecoderKeeps)
{
    struct Case {
        const char* name;
        QByteArray gif;
        qint64 beside;
    };
    const Case cases[] = {
        {"none", DisposalGif(300, 200, 0, 0, 300, 200, 0), 0},
        {"left in place", DisposalGif(300, 200, 0, 0, 300, 200, 1), 0},
        {"restored to the background", DisposalGif(300, 200, 0, 0, 300, 200, 2), 0},
        {"restored to what was before", DisposalGif(300, 200, 0, 0, 300, 200, 3), 4 * 300 * 200},
        {"part of the screen", DisposalGif(300, 200, 100, 50, 60, 40, 3), 4 * 60 * 40},
        {"past the screen's edges", DisposalGif(300, 200, 250, 150, 100, 100, 3), 4 * 50 * 50},
        {"wider than the screen", DisposalGif(300, 200, 0, 0, 400, 100, 3), 4 * 300 * 100},
        {"on a screen of no size", DisposalGif(0, 0, 0, 0, 300, 200, 3), 4 * 300 * 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PictureClaim claim = ClaimPicture(c.gif);
        ASSERT_EQ(claim.damage, QString());
        EXPECT_EQ(claim.heldBeside, c.beside);
        EXPECT_EQ(ClaimedDecodedBytes(c.gif), 4 * qint64{claim.size.width()} * claim.size.height() + c.beside);
        EXPECT_TRUE(Picture::FromStream(c.gif)) << "it decodes as before";
    }
}

// libtiff holds one whole decoded strip beside the image, and the strip's compressed
// bytes, when the toolkit decodes a compressed TIFF to 32-bit pixels; an uncompressed
// one is read straight into the image.
TEST(PictureDecoder, ACompressedTiffClaimsTheStripLibtiffHolds)
{
    // A strip of the solid picture as StripTiff makes it: decoded, and deflated.
    const auto held = [](int rows, int samples) {
        const QByteArray raw = QByteArray("\xC8\x1E\x3C\xFF", 4).left(samples).repeated(300 * rows);
        return raw.size() + qCompress(raw, 9).size() - 4;
    };
    struct Case {
        const char* name;
        QByteArray tiff;
        qint64 beside;
    };
    const Case cases[] = {
        {"one strip", StripTiff(300, 200, 200, true), held(200, 3)},
        {"one strip of four samples", StripTiff(300, 200, 200, true, 4), held(200, 4)},
        {"strips of 16 rows", StripTiff(300, 200, 16, true), held(16, 3)},
        {"strips of one row", StripTiff(300, 200, 1, true), held(1, 3)},
        // The strip holds no more rows than the image.
        {"more rows a strip than the image has", StripTiff(300, 200, 1000, true), held(200, 3)},
        {"one strip uncompressed", StripTiff(300, 200, 200, false), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PictureClaim claim = ClaimPicture(c.tiff);
        ASSERT_EQ(claim.size, QSize(300, 200));
        EXPECT_EQ(claim.heldBeside, c.beside);
        const auto picture = Picture::FromStream(c.tiff);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->Image().pixel(299, 199) & 0xFFFFFF, 0xC81E3Cu);
    }
}

// libjpeg holds the coefficients of a whole progressive JPEG beside the image (64 of 2
// bytes a block of each component, blocks rounded up to whole units of its sampling); a
// sequential one is decoded a band at a time.
TEST(PictureDecoder, AProgressiveJpegClaimsTheCoefficientsLibjpegHolds)
{
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 60));
    for (const bool progressive : {false, true}) {
        SCOPED_TRACE(progressive ? "progressive" : "sequential");
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setProgressiveScanWrite(progressive);
        ASSERT_TRUE(writer.write(image));
        // The writer samples the colour at half the resolution each way: the luminance's
        // blocks, 38 x 25 rounded up to 38 x 26, and 19 x 13 of each colour component.
        const qint64 coefficients = 128 * (38 * 26 + 2 * 19 * 13);
        const PictureClaim claim = ClaimPicture(jpeg);
        ASSERT_EQ(claim.size, QSize(300, 200));
        EXPECT_EQ(claim.heldBeside, progressive ? coefficients : 0);
        EXPECT_EQ(ClaimedDecodedBytes(jpeg), 4 * 300 * 200 + claim.heldBeside);
        EXPECT_TRUE(Picture::FromStream(jpeg));
    }
}
