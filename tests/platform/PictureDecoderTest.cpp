// What a picture's decoder is given and what it holds beside the picture: no PNG chunk or
// JPEG marker the picture does not need reaches it, nor a format the editor does not
// store, and a claim counts the copies the GIF decoder and libtiff keep while they decode.
#include "platform/Picture.h"

#include "../graphics/HostilePictures.h"
#include "../graphics/PictureFixtures.h"
#include "platform/PictureBudget.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QImageWriter>
#include <QMimeData>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <utility>
#include <vector>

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
        const QByteArray jpeg = fixtures::Jpeg(image, progressive);
        ASSERT_FALSE(jpeg.isEmpty());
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

namespace {

QByteArray Written(const QImage& image, const char* format, const std::function<void(QImageWriter&)>& set = {})
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (set)
        set(writer);
    return writer.write(image) ? bytes : QByteArray();
}

// The image as the toolkit's reader decodes the whole bytes, as every picture was decoded
// before the editor chose what its decoder is given.
QImage ReadWhole(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(false);
    return reader.read();
}

// The same pixels: format, size, colour table and every row's bytes, whatever colour space
// each image is said to be in.
bool SamePixels(const QImage& a, const QImage& b)
{
    if (a.format() != b.format() || a.size() != b.size() || a.colorTable() != b.colorTable())
        return false;
    const auto row = static_cast<size_t>((qsizetype{a.width()} * a.depth() + 7) / 8);
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), row) != 0)
            return false;
    return true;
}

// A picture of colours that vary across it, so that a changed colour transform shows.
QImage Colours(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, (x + y) % 256));
    return image;
}

// A JPEG marker segment.
QByteArray Segment(int code, const QByteArray& payload)
{
    const int length = static_cast<int>(payload.size()) + 2;
    return Bytes({0xFF, code, length >> 8, length & 0xFF}) + payload;
}

// The JPEG with the segments given put before its frame (after its first segment), and
// before each scan but the first.
QByteArray WithSegments(QByteArray jpeg, const QByteArray& beforeFrame, const QByteArray& betweenScans = {})
{
    const qsizetype firstEnd = 4 + ((uchar(jpeg[4]) << 8) | uchar(jpeg[5]));
    jpeg.insert(firstEnd, beforeFrame);
    if (betweenScans.isEmpty())
        return jpeg;
    const QByteArray sos("\xFF\xDA", 2);
    qsizetype at = jpeg.indexOf(sos);
    while ((at = jpeg.indexOf(sos, at + 2)) > 0) {
        jpeg.insert(at, betweenScans);
        at += betweenScans.size();
    }
    return jpeg;
}

// Exif data telling that the picture is to be turned a quarter (orientation 6).
QByteArray TurnedExif()
{
    return QByteArray("Exif\0\0MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0\0\0\0\0", 32);
}

QByteArray IccSegmentPayload(const QByteArray& profile)
{
    return QByteArray("ICC_PROFILE\0\x01\x01", 14) + profile;
}

} // namespace

// Comments and the application segments that change no pixel never reach the JPEG
// decoder, wherever they stand: the toolkit would keep every comment as the picture's
// text (about six bytes of memory a byte while it reads them), and parse each colour
// profile. The pixels are those the whole stream decodes to, the JFIF and Adobe segments
// (which choose the colour transform) still reach the decoder, and no text stays with
// the picture.
TEST(PictureDecoder, JpegMarkersThePixelsDoNotNeedAreLeftOut)
{
    const QImage colours = Colours(64, 48);
    const QByteArray sequential = Written(colours, "jpeg", [](QImageWriter& w) { w.setQuality(90); });
    const QByteArray progressive = Written(colours, "jpeg", [](QImageWriter& w) { w.setProgressiveScanWrite(true); });
    // The writer's own comment, and its colour profile, as another program writes them.
    QImage described = colours;
    described.setText(QStringLiteral("Description"), QStringLiteral("a picture: with words"));
    described.setColorSpace(QColorSpace(QColorSpace::DisplayP3));
    const QByteArray written = Written(described, "jpeg");
    const QByteArray cmyk = ReadFixture("jpeg/cmyk-61x7.jpg");
    const QByteArray comment = Segment(0xFE, QByteArray(60000, 'c'));
    const QByteArray profile = Segment(0xE2, IccSegmentPayload(QColorSpace(QColorSpace::DisplayP3).iccProfile()));
    struct Case {
        const char* name;
        QByteArray jpeg;
        QByteArray plain; // the same picture with none of what is left out
    };
    const Case cases[] = {
        {"the writer's comment and colour profile", written, Written(colours, "jpeg")},
        {"60 comments of 60 KB", WithSegments(sequential, Repeated(comment, 60)), sequential},
        {"comments between the scans", WithSegments(progressive, comment, Repeated(comment, 3)), progressive},
        {"a turning Exif, a colour profile and other programs' segments",
         WithSegments(sequential, Segment(0xE1, TurnedExif()) + profile + Segment(0xED, QByteArray(300, 'p'))
                                      + Segment(0xEF, QByteArray(10, 'q'))),
         sequential},
        {"a CMYK picture with a comment", WithSegments(cmyk, comment), cmyk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.jpeg.isEmpty());
        const QImage whole = ReadWhole(c.jpeg);
        ASSERT_FALSE(whole.isNull());
        const QImage image = DecodeLimitedImage(c.jpeg);
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(SamePixels(image, whole)) << "the pixels are those of the whole stream";
        EXPECT_EQ(image.dotsPerMeterX(), whole.dotsPerMeterX());
        EXPECT_TRUE(image.textKeys().isEmpty()) << image.textKeys().join(',').toStdString();
        EXPECT_EQ(image.colorSpace(), DecodeLimitedImage(c.plain).colorSpace()) << "no profile reaches the decoder";
        const auto picture = Picture::FromStream(c.jpeg);
        ASSERT_TRUE(picture);
        EXPECT_TRUE(SamePixels(picture->Image(), whole));
        EXPECT_EQ(picture->Stream(), c.jpeg) << "the stream saved is the stream read, markers and all";
    }
}

// A PNG's colour profile never reaches the decoder (the PNG library inflates it and the
// toolkit parses it at every reading, while the editor uses none): the pixels are those
// the whole stream decodes to, with no profile and no text.
TEST(PictureDecoder, APngColourProfileIsLeftOutWithThePixelsUnchanged)
{
    QImage described = Colours(40, 30).convertToFormat(QImage::Format_ARGB32);
    described.setPixel(3, 3, qRgba(10, 20, 30, 40));
    described.setText(QStringLiteral("Comment"), QStringLiteral("words"));
    described.setColorSpace(QColorSpace(QColorSpace::DisplayP3));
    const QByteArray written = Written(described, "png");
    ASSERT_TRUE(written.contains("iCCP"));
    QByteArray palette = PalettePng();
    const QByteArray profile = QByteArray("P3\0\0", 4) + qCompress(QColorSpace(QColorSpace::DisplayP3).iccProfile()).mid(4);
    palette.insert(8 + 25, PngChunk("iCCP", profile));
    struct Case {
        const char* name;
        QByteArray png;
        QByteArray plain; // the same picture without its profile
    };
    const Case cases[] = {
        {"the writer's profile and text", written, Written(Colours(40, 30).convertToFormat(QImage::Format_ARGB32), "png")},
        {"a profile before a palette", palette, PalettePng()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage whole = ReadWhole(c.png);
        ASSERT_FALSE(whole.isNull());
        ASSERT_EQ(whole.colorSpace(), QColorSpace(QColorSpace::DisplayP3)) << "the profile is one the toolkit reads";
        const QImage image = DecodeLimitedImage(c.png);
        EXPECT_TRUE(SamePixels(image, whole));
        EXPECT_TRUE(image.textKeys().isEmpty()) << image.textKeys().join(',').toStdString();
        EXPECT_EQ(image.colorSpace(), DecodeLimitedImage(c.plain).colorSpace()) << "no profile reaches the decoder";
    }
}

namespace {

// An Apple icon holding the PNG as its 128 x 128 entry.
QByteArray IcnsHolding(const QByteArray& png)
{
    QByteArray entry("ic07");
    PutBe32(entry, static_cast<uint32_t>(8 + png.size()));
    QByteArray icns("icns");
    PutBe32(icns, static_cast<uint32_t>(8 + entry.size() + png.size()));
    return icns + entry + png;
}

// A Windows icon holding the PNG as its one image.
QByteArray IcoHolding(const QByteArray& png, int side)
{
    QByteArray ico = Bytes({0, 0, 1, 0, 1, 0, side & 0xFF, side & 0xFF, 0, 0, 1, 0, 32, 0});
    PutLe32(ico, static_cast<uint32_t>(png.size()));
    PutLe32(ico, 22);
    return ico + png;
}

} // namespace

// Bytes reach a decoder only as a format the editor stores, named or shown by their
// signature, and only when their header tells the size they decode to: a picture in
// another format (an icon holding a PNG, whose decoder would hand the PNG to the PNG
// library past every view the editor has) or one whose size cannot be counted is refused
// with its cause.
TEST(PictureDecoder, OnlyAStoredFormatThatTellsItsSizeReachesADecoder)
{
    const QImage colours = Colours(128, 128);
    const QByteArray png = Written(colours, "png");
    QByteArray headless = png;
    headless.remove(8, 25); // no header chunk
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* format;
        QByteArray claimed; // the claim's format
        QString cause;
    };
    const Case cases[] = {
        {"an Apple icon holding a PNG", IcnsHolding(png), nullptr, {}, UnknownFormatCause()},
        {"the same named as one", IcnsHolding(png), "icns", "icns", UnknownSizeCause()},
        {"a Windows icon holding a PNG", IcoHolding(png, 128), nullptr, {}, UnknownFormatCause()},
        {"a web picture", Written(colours, "webp"), nullptr, {}, UnknownFormatCause()},
        {"a PNG with no header", headless, nullptr, "png", UnknownSizeCause()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.claimed != "png") {
            ASSERT_EQ(ReadWhole(c.bytes).size(), QSize(128, 128)) << "the toolkit itself decodes it";
        }
        const PictureClaim claim = ClaimPicture(c.bytes, c.format);
        EXPECT_EQ(claim.format, c.claimed);
        EXPECT_FALSE(claim.size.isValid());
        EXPECT_EQ(ClaimedDecodedBytes(claim), 0);
        QString cause;
        EXPECT_TRUE(DecodeLimitedImage(c.bytes, c.format, &cause).isNull());
        EXPECT_EQ(cause, c.cause);
        EXPECT_FALSE(Picture::FromStream(c.bytes));
    }
    EXPECT_EQ(DecodeLimitedImage(png), colours.convertToFormat(DecodeLimitedImage(png).format()));
}

// Dropped or pasted data gives only the types of picture the editor stores, decoded as the
// format their bytes show: another program's icon or web picture is not decoded, whether
// it comes under its own type or as a PNG; one of them beside a PNG leaves the PNG.
TEST(PictureDecoder, DroppedOrPastedDataGivesOnlyStoredTypesOfPicture)
{
    const QImage colours = Colours(128, 128);
    const QByteArray png = Written(colours, "png");
    const QByteArray webp = Written(colours, "webp");
    ASSERT_FALSE(webp.isEmpty());
    struct Case {
        const char* name;
        std::vector<std::pair<QString, QByteArray>> types;
        QSize decoded; // invalid: none
    };
    const Case cases[] = {
        {"an icon as a PNG", {{"image/png", IcnsHolding(png)}}, {}},
        {"an icon as an icon", {{"image/x-icns", IcnsHolding(png)}}, {}},
        {"a Windows icon", {{"image/vnd.microsoft.icon", IcoHolding(png, 128)}}, {}},
        {"a web picture", {{"image/webp", webp}}, {}},
        {"a web picture beside a PNG", {{"image/webp", webp}, {"image/png", png}}, QSize(128, 128)},
        {"a PNG as a JPEG", {{"image/jpeg", png}}, QSize(128, 128)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QMimeData data;
        for (const auto& [type, bytes] : c.types)
            data.setData(type, bytes);
        EXPECT_TRUE(HasMimeImage(data)) << "a picture the editor does not take is told, not passed over";
        EXPECT_EQ(ClaimedMimeImageSize(data), c.decoded);
        const QImage image = DecodeMimeImage(data);
        EXPECT_EQ(image.isNull() ? QSize() : image.size(), c.decoded);
    }
}
