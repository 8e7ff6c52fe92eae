/*
 * Checks the way out: bitmaps and pictures are written as files, given an alpha channel, encoded
 * again, or taken from the clipboard, and the colours of a picture are counted and matched. The
 * file tests save to a temporary path and read the result back through Qt's reader or as raw
 * bytes, so the saving code is not its own judge. The recorded messages are part of what is
 * checked, since some failures are reported to the user and others only returned to the caller.
 * One test also hands a saved BMP to the loader's key scan, which ties the two directions
 * together.
 */
#include "graphics/PictureSave.h"

#include "platform/WorkFiles.h"

#include "graphics/PictureLoad.h"

#include "PictureFixtures.h"
#include "TestSupport.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>

using namespace fixtures;

namespace {

// As the key for SaveAlphaImage it means that alpha comes from a pixel's distance to black or
// white and not from a match with a colour.
constexpr COLORREF kNone = CLR_NONE_VALUE;

// Goes by the content alone, so a file with the wrong kind of bytes under a correct name is read
// as what it really is. A failed read gives a null image.
QImage ReadImage(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

QImage Filled(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

using PictureSave = IsolatedTest;

} // namespace

// The source is 200 x 100 and the asked size 100 x 50, so every save has to scale. The leading
// bytes prove the format, and "GIF" in capitals shows that the case of the format name does not
// matter.
TEST_F(PictureSave, EveryFormatIsWrittenAtTheAskedSize)
{
    const QImage image = Filled(200, 100, qRgb(30, 90, 150));
    struct Case {
        const char* format;
        QByteArray magic;
    };
    const Case cases[] = {{"bmp", "BM"}, {"jpeg", "\xFF\xD8\xFF"}, {"png", "\x89PNG"}, {"tiff", "II*"},
                          {"GIF", "GIF89a"}};
    for (const Case& c : cases) {
        const QString path = TempPath(QString("out.") + c.format);
        ASSERT_TRUE(SaveBitmapAsImage(path, image, 100, 50, c.format, 90, FALSE)) << c.format;
        EXPECT_TRUE(ReadFile(path).startsWith(c.magic)) << c.format;
        const QImage back = ReadImage(path);
        ASSERT_FALSE(back.isNull()) << c.format;
        EXPECT_EQ(back.size(), QSize(100, 50)) << c.format;
    }
    EXPECT_EQ(m_messages.Count(), 0);
}

TEST_F(PictureSave, FlipTurnsTheRowsUpsideDown)
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(1, 0, qRgb(255, 0, 0));
    image.setPixel(0, 1, qRgb(0, 0, 255));
    image.setPixel(1, 1, qRgb(0, 0, 255));
    const QString path = TempPath("flip.png");
    ASSERT_TRUE(SaveBitmapAsImage(path, image, 2, 2, "png", 100, TRUE));
    const QImage back = ReadImage(path);
    // Red was the top row and blue the bottom one, so after the flip blue is on top. The mask
    // drops the alpha byte and leaves only the colour to compare.
    EXPECT_EQ(back.pixel(0, 0) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(back.pixel(1, 1) & 0xFFFFFF, 0xFF0000u);
}

// Alpha 0 goes in and 255 comes out with the colour unchanged: the alpha of the bitmap is ignored,
// not blended. Saving with transparency is the work of SaveAlphaImage.
TEST_F(PictureSave, TheBitmapIsWrittenWithoutItsAlpha)
{
    QImage image(1, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(10, 20, 30, 0));
    const QString path = TempPath("opaque.png");
    ASSERT_TRUE(SaveBitmapAsImage(path, image, 1, 1, "png", 100, FALSE));
    EXPECT_EQ(ReadImage(path).pixel(0, 0), qRgba(10, 20, 30, 255));
}

// The format must be an encoder's name, and "jpeg" is one where "jpg" is not. GetImageFormat turns
// the extension into the right name, so callers should pass its result and not the extension
// itself.
TEST_F(PictureSave, FailuresReportOnlyWhatTheCallerCannotTell)
{
    const QImage image = Filled(4, 4, qRgb(1, 2, 3));
    // No encoder answers to "jpg": FALSE, no message, no file.
    EXPECT_FALSE(SaveBitmapAsImage(TempPath("a.jpg"), image, 4, 4, "jpg", 100, FALSE));
    EXPECT_FALSE(QFile::exists(TempPath("a.jpg")));
    // A folder that does not exist: nothing written, reported as failure.
    EXPECT_FALSE(SaveBitmapAsImage(TempPath("nowhere/a.png"), image, 4, 4, "png", 100, FALSE));
    // Checked before the next two calls, so that the count of 2 below belongs to them alone.
    EXPECT_EQ(m_messages.Count(), 0);
    // No image or no size to draw into: message 30001.
    EXPECT_FALSE(SaveBitmapAsImage(TempPath("b.png"), QImage(), 4, 4, "png", 100, FALSE));
    EXPECT_FALSE(SaveBitmapAsImage(TempPath("c.png"), image, 0, 4, "png", 100, FALSE));
    EXPECT_EQ(m_messages.Count(), 2);
    EXPECT_TRUE(m_messages.Has(30001));
}

TEST_F(PictureSave, AlphaFromDarknessOrLightness)
{
    QImage image(4, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(0, 0, 0));
    image.setPixel(1, 0, qRgb(255, 255, 255));
    image.setPixel(2, 0, qRgb(255, 0, 0));
    // Cyan is the opposite of red: its distance is 360.6 from black and 255 from white, so its two
    // alphas are those of red swapped, 208 and 147.
    image.setPixel(3, 0, qRgb(0, 255, 255));
    struct Case {
        BOOL black;
        int alpha[4];
    };
    // Red is 255 from black (255 x 255 / 441.673 = 147) and 360.6 from white (208).
    const Case cases[] = {{TRUE, {0, 255, 147, 208}}, {FALSE, {255, 0, 208, 147}}};
    for (const Case& c : cases) {
        const QString path = TempPath("alpha.png");
        ASSERT_TRUE(SaveAlphaImage(path, image, 4, 1, "PNG", kNone, c.black));
        // Brings whatever format the reader chose to one with plain, unmultiplied alpha, so that
        // the colours can be compared with the source even where alpha is 0.
        const QImage back = ReadImage(path).convertToFormat(QImage::Format_ARGB32);
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(qAlpha(back.pixel(x, 0)), c.alpha[x]) << "black mode " << c.black << " pixel " << x;
            EXPECT_EQ(back.pixel(x, 0) & 0xFFFFFF, image.pixel(x, 0) & 0xFFFFFF) << "colours stay";
        }
    }
}

TEST_F(PictureSave, AlphaFromAKeyColourRoundTripsAsA32BitBmp)
{
    QImage image(3, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(10, 20, 30));
    image.setPixel(1, 0, qRgb(255, 255, 255));
    // Differs from the key by one step of green. The match is exact, so this pixel stays opaque.
    image.setPixel(2, 0, qRgb(255, 254, 255));
    const QString png = TempPath("keyed.png");
    // With a key given, alpha is either 0 or 255: the dark first pixel is fully opaque and gets no
    // value in between from its distance to white.
    ASSERT_TRUE(SaveAlphaImage(png, image, 3, 1, "png", RGB(255, 255, 255), FALSE));
    const QImage back = ReadImage(png).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(back.pixel(0, 0)), 255);
    EXPECT_EQ(qAlpha(back.pixel(1, 0)), 0);
    EXPECT_EQ(qAlpha(back.pixel(2, 0)), 255);

    // The transparent BMP is a 32-bit file whose key the loader finds again.
    const QString bmp = TempPath("keyed.bmp");
    ASSERT_TRUE(SaveAlphaImage(bmp, image, 3, 1, "bmp", RGB(255, 255, 255), FALSE));
    const QByteArray bytes = ReadFile(bmp);
    // A 54-byte header and three pixels of four bytes. The byte at 28 is the low byte of the bit
    // depth, and 54 + 4 + 3 is the last byte of the second pixel, its alpha.
    ASSERT_GE(bytes.size(), 54 + 12);
    EXPECT_EQ(static_cast<unsigned char>(bytes[28]), 32);
    EXPECT_EQ(static_cast<unsigned char>(bytes[54 + 4 + 3]), 0) << "white's alpha byte";
    COLORREF key = kNone;
    // The scan passes the first pixel, whose alpha is 255, and stops at the second, whose alpha is
    // 0 and whose colour is the key used for saving.
    EXPECT_TRUE(ReadBmpKeyColor(bmp, key));
    EXPECT_EQ(key, RGB(255, 255, 255));
}

// An unknown format and a missing folder are silent in SaveBitmapAsImage, but here they are
// reported as well, all under 30001. A caller must not add a message of its own for them.
TEST_F(PictureSave, AlphaImagesReportEveryFailure)
{
    const QImage image = Filled(2, 2, qRgb(1, 1, 1));
    EXPECT_FALSE(SaveAlphaImage(TempPath("a.jpg"), image, 2, 2, "jpg", kNone, TRUE));
    EXPECT_FALSE(SaveAlphaImage(TempPath("none/a.png"), image, 2, 2, "png", kNone, TRUE));
    EXPECT_FALSE(SaveAlphaImage(TempPath("b.png"), QImage(), 2, 2, "png", kNone, TRUE));
    ASSERT_EQ(m_messages.Count(), 3);
    for (const auto& m : m_messages.messages)
        EXPECT_EQ(m.id, 30001);
}

// The name has to match from start to end and in case: a prefix, a longer name and capitals all
// fail. Code that accepts format names in any case must lower them before it asks here.
TEST(PictureEncoders, AreFoundByTheirWholeMimeType)
{
    const ImageEncoder* encoder = nullptr;
    for (const char* mime : {"image/bmp", "image/jpeg", "image/gif", "image/tiff", "image/png"}) {
        EXPECT_TRUE(GetEncoderClsid(mime, &encoder)) << mime;
        EXPECT_STREQ(encoder->mimeType, mime);
    }
    for (const char* mime : {"image/jpg", "image/PNG", "image/", "image/pngx", ""})
        EXPECT_FALSE(GetEncoderClsid(mime, &encoder)) << mime;
}

TEST_F(PictureSave, ReencodingReplacesThePictureOnlyOnSuccess)
{
    std::shared_ptr<Picture> picture = Picture::FromImage(Filled(40, 20, qRgb(0, 128, 255)));
    ASSERT_TRUE(picture);
    // A second owner, which keeps the first picture alive for the check at the end, after
    // re-encoding has replaced it in `picture`.
    const std::shared_ptr<Picture> original = picture;

    // The picture is passed by reference: on success it is replaced by the result, which is
    // returned too. FALSE gives a JPEG, TRUE a BMP, so the second call below starts from the 20 x
    // 10 JPEG and not from the original.
    std::shared_ptr<Picture> jpeg = ReencodePicture(picture, FALSE, 20, 10);
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(picture, jpeg);
    EXPECT_EQ(jpeg->StreamFormat(), Picture::Format::Jpeg);
    EXPECT_EQ(jpeg->Width(), 20);
    EXPECT_EQ(jpeg->Height(), 10);
    // This work file stays after the call, unlike the loader's temp.jpeg, which is gone once the
    // picture is loaded.
    EXPECT_TRUE(QFile::exists(GetWorkFolder(QString()) + "/tmp.jpeg"));

    std::shared_ptr<Picture> bmp = ReencodePicture(picture, TRUE, 8, 4);
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->StreamFormat(), Picture::Format::Bmp);
    EXPECT_EQ(bmp->Width(), 8);

    const std::shared_ptr<Picture> before = picture;
    // A width of 0 cannot be drawn into. The call returns null and reports 30001, but `picture`
    // must still be the one from before, or the caller would lose it.
    EXPECT_FALSE(ReencodePicture(picture, TRUE, 0, 4));
    EXPECT_EQ(picture, before);
    EXPECT_TRUE(m_messages.Has(30001));

    std::shared_ptr<Picture> none;
    EXPECT_FALSE(ReencodePicture(none, TRUE, 4, 4));
    EXPECT_EQ(SavePictureToGlobal(nullptr), 0);
    EXPECT_EQ(SavePictureToGlobal(original.get()), original->Stream().size());
}

TEST_F(PictureSave, ClipboardImagesAreSavedAsFiles)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The clipboard belongs to the whole application, so it is emptied here and again after use;
    // an image left by other code would make the first paste succeed.
    clipboard->clear();
    const QString path = TempPath("clip.png");
    EXPECT_FALSE(PasteImageFromClipboard(path, "png", QString()));
    EXPECT_EQ(m_messages.Count(), 0) << "no image: no message";

    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(qRgba(200, 100, 50, 255));
    clipboard->setImage(image);
    ASSERT_TRUE(PasteImageFromClipboard(path, "png", QString()));
    const QImage back = ReadImage(path);
    EXPECT_EQ(back.size(), QSize(3, 2));
    // 0xC86432 is 200, 100, 50 in hexadecimal.
    EXPECT_EQ(back.pixel(2, 1) & 0xFFFFFF, 0xC86432u);

    // A missing folder is reported here, as 30027, although SaveBitmapAsImage says nothing about
    // it. An empty clipboard, as above, remains silent.
    EXPECT_FALSE(PasteImageFromClipboard(TempPath("missing/clip.png"), "png", QString()));
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30027);
    EXPECT_EQ(m_messages.messages[0].detail, QString::fromUtf8("セーブエラー\n"));
    clipboard->clear();

    int w = 0;
    int h = 0;
    const QImage dib = BitmapToDib32(image, w, h);
    EXPECT_EQ(dib.format(), QImage::Format_RGB32);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(dib.pixel(2, 1), qRgb(200, 100, 50));

    // Clear and half-clear pixels read as the white paper under them.
    image.setPixel(0, 0, qRgba(0, 0, 0, 0));
    image.setPixel(1, 0, qRgba(10, 20, 30, 0));
    image.setPixel(2, 0, qRgba(0, 0, 0, 128));
    const QImage over = BitmapToDib32(image, w, h);
    EXPECT_EQ(over.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(over.pixel(1, 0), qRgb(255, 255, 255));
    // Black at alpha 128 over white leaves 255 - 128 = 127; the margin of 1 allows for rounding in
    // the blend.
    EXPECT_NEAR(qRed(over.pixel(2, 0)), 127, 1);
    EXPECT_EQ(over.pixel(2, 1), qRgb(200, 100, 50));
}

TEST(PictureColours, CountStopsAt256)
{
    // Makes a picture with exactly this many colours. Red runs from 0 to 255 and green goes up by
    // one at each wrap, so column 256 is (0, 1, 7) and not a repeat of column 0. The second row
    // adds only repeats.
    const auto pictureOf = [](int colours) {
        QImage image(colours, 2, QImage::Format_RGB32);
        for (int x = 0; x < colours; ++x) {
            image.setPixel(x, 0, qRgb(x % 256, x / 256, 7));
            image.setPixel(x, 1, qRgb(0, 0, 7)); // repeats the first colour
        }
        return Picture::FromImage(image);
    };
    struct Case {
        int colours;
        int count;
        BOOL overflow;
    };
    // The overflow flag is set as soon as the list is full: exactly 256 colours already give TRUE,
    // although none was left out, and 300 stop at 256 as well.
    for (const Case& c : {Case{3, 3, FALSE}, Case{255, 255, FALSE}, Case{256, 256, TRUE}, Case{300, 256, TRUE}}) {
        auto picture = pictureOf(c.colours);
        COLORREF list[256] = {};
        int count = 0;
        // Neither TRUE nor FALSE, so the comparison fails unless the call sets the flag even when
        // nothing overflows.
        BOOL overflow = -1;
        SIZE size{};
        ASSERT_TRUE(CountPictureColors(picture.get(), list, count, overflow, size));
        EXPECT_EQ(count, c.count) << c.colours;
        EXPECT_EQ(overflow, c.overflow) << c.colours;
        EXPECT_EQ(size.cx, c.colours);
        EXPECT_EQ(size.cy, 2);
        EXPECT_EQ(list[0], RGB(0, 0, 7));
        EXPECT_EQ(list[2], RGB(2, 0, 7)) << "row by row, left to right";
    }

    // The count goes on from where the caller left it, without repeating colours.
    auto picture = pictureOf(3);
    // The list already holds the colour of column 1. The count adds column 0 and column 2 behind
    // it and skips column 1, which lets a caller gather the colours of several pictures in one
    // list.
    COLORREF list[256] = {RGB(1, 0, 7)};
    int count = 1;
    BOOL overflow = FALSE;
    SIZE size{};
    ASSERT_TRUE(CountPictureColors(picture.get(), list, count, overflow, size));
    EXPECT_EQ(count, 3);
    EXPECT_EQ(list[1], RGB(0, 0, 7));
    EXPECT_EQ(list[2], RGB(2, 0, 7));
    EXPECT_FALSE(CountPictureColors(nullptr, list, count, overflow, size));
}

TEST(PictureColours, NearestColourOfAPicture)
{
    QImage image(3, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(100, 0, 0));
    image.setPixel(1, 0, qRgb(0, 100, 0));
    image.setPixel(2, 0, qRgb(0, 0, 90));
    auto picture = Picture::FromImage(image);
    struct Case {
        COLORREF asked;
        COLORREF found;
    };
    // In squared distance (90, 10, 0) is 200 from the first pixel and 16200 from the second. For
    // (50, 50, 0) both are 5000 away, so a later pixel has to be strictly nearer to replace an
    // earlier one.
    const Case cases[] = {
        {RGB(0, 100, 0), RGB(0, 100, 0)},  // present: unchanged
        {RGB(90, 10, 0), RGB(100, 0, 0)},
        {RGB(50, 50, 0), RGB(100, 0, 0)},  // a tie: the first pixel wins
        {RGB(0, 0, 255), RGB(0, 0, 90)},
    };
    for (const Case& c : cases) {
        COLORREF colour = c.asked;
        EXPECT_TRUE(FindNearestPictureColor(picture.get(), colour));
        EXPECT_EQ(colour, c.found);
    }
    COLORREF colour = RGB(1, 2, 3);
    // Without a picture the call fails and the colour asked for stays as it was.
    EXPECT_FALSE(FindNearestPictureColor(nullptr, colour));
    EXPECT_EQ(colour, RGB(1, 2, 3));
}
