/*
 * Checks how an image file becomes a picture: which files load, which key colour they end up with,
 * which pixels are altered on the way, and what a failed load leaves alone. Most tests build the
 * file's bytes in memory, pass them through the fixture's Load, then look at the key, the stream's
 * leading bytes or format, and single pixels. The key is input as well as output, so each test
 * sets it before loading. Other tests call the pixel passes, the BMP key scan and the stream
 * loaders directly, which shows their rules apart from the rest. Width, height and the recorded
 * messages are shared through the fixture, so the order of calls within a test matters.
 */
#include "graphics/PictureLoad.h"

#include "platform/WorkFiles.h"

#include "graphics/GIFSub.h"
#include "graphics/PictureSave.h"
#include "platform/ImageEncoders.h"
#include "platform/ScreenDepth.h"

#include "PictureFixtures.h"
#include "PixelProbes.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <cstdio>

using namespace fixtures;

namespace {

// Passed in, it says that the caller has no key yet; coming back, it says that the picture has
// none.
constexpr COLORREF kNone = CLR_NONE_VALUE;
constexpr COLORREF kWhite = RGB(255, 255, 255);
// The start-of-image marker FF D8 and the FF that opens the next marker, enough to tell a JPEG
// stream from a BMP, which starts with "BM".
const QByteArray kJpegStart("\xFF\xD8\xFF", 3);

// Reads a pixel of the picture's decoded image; the leading :: sends the call to the global probe
// for images instead of this overload.
COLORREF PixelAt(const Picture& picture, int x, int y)
{
    return ::PixelAt(picture.Image(), x, y);
}

// Gives each test a way to load bytes under a file name. The format follows from that name and not
// from the content, so a test can give a file a name that does not fit it.
class PictureLoad : public IsolatedTest {
protected:
    void TearDown() override
    {
        // The depth override is set through a free function and would outlast the test object, so
        // it goes back to 0 before the base class cleans up. Without this, a later test in the
        // same process would load its pictures under the 16-bit rules.
        OverrideScreenColorDepth(0);
        IsolatedTest::TearDown();
    }

    // Writes the bytes under `name` and loads them with the format of the name.
    PicturePtr Load(const QString& name, const QByteArray& bytes, COLORREF& key)
    {
        const QString path = TempPath(name);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot
        // stand in a function that returns a picture.
        EXPECT_TRUE(WriteFile(path, bytes));
        // No image has a side of -1, so a test that still finds -1 after a failed load knows that
        // the loader never wrote the size.
        m_width = m_height = -1;
        return LoadImageFile(path, GetImageFormat(path), m_width, m_height, key);
    }

    QString WorkFile(const QString& name) const
    {
        return GetWorkFolder(QString()) + "/" + name;
    }

    int m_width = -1;
    int m_height = -1;
};

} // namespace

// The format comes from the text after the last dot of the file name, whatever its case:
// "a.tar.png" gives "png", while the dot in "dir.png/file" belongs to a folder and does not count.
// Both "jpg" and "tif" turn into the longer names the encoders use. An unknown, missing or empty
// extension gives an empty string.
TEST(PictureFormat, NamesFollowTheExtension)
{
    const std::pair<const char*, const char*> cases[] = {
        {"a.jpg", "jpeg"}, {"a.JPEG", "jpeg"}, {"a.Gif", "gif"}, {"a.bmp", "bmp"},
        {"a.png", "png"},  {"a.tif", "tiff"},  {"a.TIFF", "tiff"}, {"a.jpe", ""},
        {"noext", ""},     {"dir.png/file", ""}, {"a.tar.png", "png"}, {"a.", ""},
    };
    for (const auto& [path, format] : cases)
        EXPECT_EQ(GetImageFormat(path), QString(format)) << path;
}

// Neither file has a transparent pixel, so both take the route through an intermediate JPEG in the
// work folder, although PNG and GIF were lossless. The key goes in as none and must come out as
// none.
TEST_F(PictureLoad, OpaqueImagesBecomeJpegPicturesWithoutKey)
{
    QImage image(6, 3, QImage::Format_RGB32);
    image.fill(qRgb(20, 120, 220));
    QByteArray png;
    ASSERT_TRUE(ImageEncoderList()[4].encode(image, 100, png)); // image/png
    const QByteArray gif = EncodeGif(image);

    for (const auto& [name, bytes] : {std::pair{"opaque.png", png}, std::pair{"opaque.gif", gif}}) {
        COLORREF key = kNone;
        PicturePtr picture = Load(name, bytes, key);
        ASSERT_TRUE(picture) << name;
        EXPECT_EQ(key, kNone) << name;
        EXPECT_EQ(picture->Stream().left(3), kJpegStart) << name << ": the document keeps a JPEG";
        EXPECT_EQ(m_width, 6);
        EXPECT_EQ(m_height, 3);
        // The file the JPEG went through does not stay.
        EXPECT_FALSE(QFile::exists(WorkFile("temp.jpeg")));
    }
}

// The file has no background chunk, so the key falls back to white and not to the black stored in
// the transparent pixel. Every later expectation is a mix with that white.
TEST_F(PictureLoad, AlphaWithoutBackgroundGetsAWhiteKey)
{
    // transparent | opaque white | opaque red | black at alpha 65 | black at alpha 43
    const QByteArray png = MakeRgbaRow({{0, 0, 0, 0}, {255, 255, 255, 255}, {255, 0, 0, 255},
                                        {0, 0, 0, 65}, {0, 0, 0, 43}});
    COLORREF key = kNone;
    PicturePtr picture = Load("alpha.png", png, key);
    ASSERT_TRUE(picture);
    EXPECT_EQ(key, kWhite);
    EXPECT_EQ(picture->StreamFormat(), Picture::Format::Bmp) << "keyed pictures stay lossless";
    EXPECT_EQ(PixelAt(*picture, 0, 0), kWhite) << "transparent pixels take the key";
    // The key's green is 255, so an opaque pixel equal to the key moves down by 8 to green 247,
    // which is NEAR_WHITE. Left as it was, it could not be told from the transparent pixels.
    EXPECT_EQ(PixelAt(*picture, 1, 0), NEAR_WHITE) << "opaque white must not vanish";
    EXPECT_EQ(PixelAt(*picture, 2, 0), RGB(255, 0, 0));
    // Mixed with white in single precision: 255 x (1 - 65/255) gives 189 where double
    // precision gives 190, and 255 x (1 - 43/255) gives 212 where double gives 211.
    EXPECT_EQ(PixelAt(*picture, 3, 0), RGB(189, 189, 189));
    EXPECT_EQ(PixelAt(*picture, 4, 0), RGB(212, 212, 212));
}

// For an RGBA PNG the bKGD chunk holds three 16-bit samples, high byte first. The bytes 0, 255, 0,
// 0, 0, 0 therefore mean red 255, green 0, blue 0, and that colour wins over the white fallback.
TEST_F(PictureLoad, TheDeclaredBackgroundBecomesTheKey)
{
    // Transparent black, opaque pure red (the key itself), opaque blue.
    const QByteArray png = MakeRgbaRow({{0, 0, 0, 0}, {255, 0, 0, 255}, {0, 0, 255, 255}},
                                       {{"bKGD", Bytes({0, 255, 0, 0, 0, 0})}});
    COLORREF key = kNone;
    PicturePtr picture = Load("background.png", png, key);
    ASSERT_TRUE(picture);
    EXPECT_EQ(key, RGB(255, 0, 0));
    EXPECT_EQ(PixelAt(*picture, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(PixelAt(*picture, 1, 0), RGB(255, 8, 0)) << "key green below 8 moves up by 8";
    EXPECT_EQ(PixelAt(*picture, 2, 0), RGB(0, 0, 255));
}

TEST_F(PictureLoad, APaletteTransparencyGivesItsEntryAsKey)
{
    // Four palette entries of three bytes each, numbered from 0. The row 3, 2, 1 below thus shows
    // (40, 90, 160), then (0, 128, 0), then white; entry 0 is not used.
    const QByteArray palette = Bytes({0, 0, 0, 255, 255, 255, 0, 128, 0, 40, 90, 160});
    QByteArray row = Bytes({3, 2, 1});
    // The tRNS bytes are the alphas of entries 0 to 3, so only entry 3 is transparent and its
    // colour becomes the key. PNG requires PLTE before tRNS, and MakePng keeps the order given
    // here.
    const QByteArray png = MakePng(3, 1, 3, {row}, {{"PLTE", palette}, {"tRNS", Bytes({255, 255, 255, 0})}});
    COLORREF key = kNone;
    PicturePtr picture = Load("palette.png", png, key);
    ASSERT_TRUE(picture);
    EXPECT_EQ(key, RGB(40, 90, 160));
    EXPECT_EQ(PixelAt(*picture, 0, 0), RGB(40, 90, 160));
    EXPECT_EQ(PixelAt(*picture, 1, 0), RGB(0, 128, 0));
}

TEST_F(PictureLoad, ATransparentGifGetsAKey)
{
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(0, 0, 255));
    image.setPixel(1, 0, qRgb(200, 30, 40));
    const QString path = TempPath("transparent.gif");
    ASSERT_TRUE(SaveBitmapAsImage(path, image, 2, 1, "gif", 100, FALSE));
    CGIFSub gif;
    // Marks blue as transparent in the file already on disk, so it has to come after the save. The
    // load below calls LoadImageFile itself, since Load would write the file anew.
    gif.SetTransparentIndex(path, RGB(0, 0, 255));

    int w = 0;
    int h = 0;
    COLORREF key = kNone;
    PicturePtr picture = LoadImageFile(path, "gif", w, h, key);
    ASSERT_TRUE(picture);
    // Which colour the key takes is left open; the test asks only that there is one and that the
    // transparent pixel shows it.
    EXPECT_NE(key, kNone);
    EXPECT_EQ(picture->StreamFormat(), Picture::Format::Bmp);
    EXPECT_EQ(PixelAt(*picture, 0, 0), key) << "the transparent pixel shows the key";
    EXPECT_EQ(PixelAt(*picture, 1, 0), RGB(200, 30, 40));
}

// Only alpha 0 counts as transparent. Alpha 128 and even alpha 1 do not, so this PNG gets no key
// and ends as a JPEG like any opaque image.
TEST_F(PictureLoad, ImagesWithoutFullyTransparentPixelsCountAsOpaque)
{
    const QByteArray png = MakeRgbaRow({{10, 20, 30, 128}, {255, 255, 255, 1}});
    COLORREF key = kNone;
    PicturePtr picture = Load("translucent.png", png, key);
    ASSERT_TRUE(picture);
    EXPECT_EQ(key, kNone);
    EXPECT_EQ(picture->Stream().left(3), kJpegStart);
}

TEST_F(PictureLoad, ReloadingKeepsTheKeyItCameWith)
{
    // A keyed picture written by the editor comes back opaque: the key it had is passed
    // in and the pixels equal to it are moved off it.
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(0, 0, 255));
    image.setPixel(1, 0, qRgb(10, 10, 10));
    QByteArray png;
    ASSERT_TRUE(ImageEncoderList()[4].encode(image, 100, png));
    COLORREF key = RGB(0, 0, 255);
    PicturePtr picture = Load("reload.png", png, key);
    ASSERT_TRUE(picture);
    EXPECT_EQ(key, RGB(0, 0, 255));
    // The key's green is 0, below 8, so the pixel moves up to green 8. It was part of the drawing
    // and would otherwise become see-through.
    EXPECT_EQ(PixelAt(*picture, 0, 0), RGB(0, 8, 255));
    EXPECT_EQ(PixelAt(*picture, 1, 0), RGB(10, 10, 10));
}

// The fixture lists pixels from the bottom row up, so the first two land at y = 1 and the last two
// at y = 0. The scan passes alpha 255, stops at the 237 pixel, and never gets to use the alpha 0
// one after it. That makes blue the key, not red.
TEST_F(PictureLoad, ThirtyTwoBitBmpTakesTheFirstPixelWithAlpha0Or237)
{
    // File order: bottom row first. The first qualifying pixel is the 237 one.
    const QByteArray bmp = MakeBmp32(2, 2, {{10, 10, 10, 255}, {0, 0, 255, 237}, {255, 0, 0, 0}, {5, 6, 7, 255}});
    COLORREF key = kNone;
    PicturePtr picture = Load("keyed.bmp", bmp, key);
    ASSERT_TRUE(picture);
    EXPECT_EQ(key, RGB(0, 0, 255));
    EXPECT_EQ(picture->StreamFormat(), Picture::Format::Bmp) << "no JPEG conversion";
    // No blend pass: every colour stays, the key-coloured pixel included.
    EXPECT_EQ(PixelAt(*picture, 0, 1), RGB(10, 10, 10));
    EXPECT_EQ(PixelAt(*picture, 1, 1), RGB(0, 0, 255));
    EXPECT_EQ(PixelAt(*picture, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(PixelAt(*picture, 1, 0), RGB(5, 6, 7));

    // Alpha 200 does not qualify, so the scan goes on to the second pixel. The colour comes back
    // in red, green, blue order although the file stores blue first.
    COLORREF alpha0 = 0;
    const QString path = TempPath("alpha0.bmp");
    ASSERT_TRUE(WriteFile(path, MakeBmp32(2, 1, {{1, 2, 3, 200}, {9, 8, 7, 0}})));
    EXPECT_TRUE(ReadBmpKeyColor(path, alpha0));
    EXPECT_EQ(alpha0, RGB(9, 8, 7));
}

// The header's size and offset fields are not to be relied on: neither may lead the scan outside
// the pixel data. Where the header says there are 0 bytes of pixels, or points past the end, the
// alpha 0 pixels are not found. With offset 4 the first four bytes read would all be 0 and look
// like a black pixel with alpha 0, yet the answer must still be no key.
TEST_F(PictureLoad, BmpKeyScanStaysInsideTheFile)
{
    struct Case {
        const char* name;
        QByteArray bmp;
    };
    const std::vector<Rgba> pixels = {{1, 2, 3, 255}, {4, 5, 6, 255}};
    const Case cases[] = {
        {"image size 0", MakeBmp32(2, 1, {{1, 2, 3, 0}, {4, 5, 6, 0}}, 0)},
        {"image size far beyond the file", MakeBmp32(2, 1, pixels, 0x7FFFFFF0)},
        {"pixel offset beyond the file", MakeBmp32(2, 1, {{1, 2, 3, 0}, {4, 5, 6, 0}}, -1, 0x7FFFFFF0)},
        {"pixel offset inside the header", MakeBmp32(2, 1, pixels, -1, 4)},
    };
    for (const Case& c : cases) {
        const QString path = TempPath("scan.bmp");
        ASSERT_TRUE(WriteFile(path, c.bmp));
        // Starts as black, a possible key, so that finding kNone afterwards proves the scan itself
        // wrote the marker.
        COLORREF key = 0;
        EXPECT_FALSE(ReadBmpKeyColor(path, key)) << c.name;
        EXPECT_EQ(key, kNone) << c.name;
    }
    // A bitmap without a key is a normal answer and raises no message, unlike a file that cannot
    // be read.
    EXPECT_EQ(m_messages.Count(), 0);

    // Without a key the BMP becomes a JPEG picture.
    COLORREF key = kNone;
    PicturePtr picture = Load("nokey.bmp", cases[0].bmp, key);
    ASSERT_TRUE(picture);
    EXPECT_EQ(key, kNone);
    EXPECT_EQ(picture->Stream().left(3), kJpegStart);
}

// Two different failures, told apart by the detail text: a file that does not open, and one that
// opens but is no bitmap. Messages pile up over the test, so the second failure is entry 1 and the
// count is 2.
TEST_F(PictureLoad, BmpReadFailuresAreReported)
{
    COLORREF key = 0;
    EXPECT_FALSE(ReadBmpKeyColor(TempPath("missing.bmp"), key));
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30011);
    EXPECT_EQ(m_messages.messages[0].detail, QString::fromUtf8("ファイルオープンエラー\n"));

    const QString path = TempPath("fake.bmp");
    ASSERT_TRUE(WriteFile(path, "PK not a bitmap"));
    EXPECT_FALSE(ReadBmpKeyColor(path, key));
    ASSERT_EQ(m_messages.Count(), 2);
    EXPECT_EQ(m_messages.messages[1].detail, QString::fromUtf8("形式判別エラー\n"));
}

// A load that fails must leave the caller's key and sizes as they were, so that the caller can go
// on with what it had.
TEST_F(PictureLoad, BrokenFilesGiveNoPictureAndChangeNothing)
{
    const QByteArray png = MakeRgbaRow({{0, 0, 0, 0}, {255, 255, 255, 255}, {1, 2, 3, 255}});
    const QByteArray bmp = MakeBmp32(2, 2, {{1, 2, 3, 0}, {4, 5, 6, 255}, {7, 8, 9, 255}, {1, 1, 1, 255}});
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // The cuts fall at different depths: 20 bytes of the PNG end just after the width field, while
    // 60 bytes of the BMP are its 54-byte header and one and a half pixels. The TIFF bytes need an
    // explicit length because a zero byte sits among them.
    const Case cases[] = {
        {"cut.png", png.left(png.size() / 2)},
        {"header.png", png.left(20)},
        {"cut.bmp", bmp.left(60)},
        {"header.bmp", bmp.left(20)},
        {"empty.jpg", QByteArray()},
        {"garbage.jpg", QByteArray("\xFF\xD8\xFF garbage", 12)},
        {"garbage.tiff", QByteArray("II*\0garbage", 11)},
    };
    for (const Case& c : cases) {
        COLORREF key = RGB(1, 2, 3);
        PicturePtr picture = Load(c.name, c.bytes, key);
        EXPECT_FALSE(picture) << c.name;
        EXPECT_EQ(key, RGB(1, 2, 3)) << c.name;
        EXPECT_EQ(m_width, -1) << c.name;
    }
    int w = 0;
    int h = 0;
    COLORREF key = kNone;
    // Goes round Load, which would create the file first.
    EXPECT_FALSE(LoadImageFile(TempPath("missing.png"), "png", w, h, key));
}

TEST_F(PictureLoad, FilesClaimingMoreThanTheEditorDecodesGiveNoPicture)
{
    // A header can claim any size: a BMP whose row size times its row count passes 64
    // bits, PNGs one pixel wider or higher than the editor decodes.
    const int over = MAX_PICTURE_SIDE + 1;
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // The BMP holds two pixels but claims 2^31 - 1 columns and 2^31 rows. At four bytes a pixel
    // that is 2^64 - 2^33 bytes, more than a signed 64-bit number holds. The two PNGs carry all
    // their rows, three bytes a pixel, so nothing but the side of MAX_PICTURE_SIDE + 1 can be the
    // reason they are refused.
    const Case cases[] = {
        {"rows-past-64-bits.bmp", MakeBmp32(0x7FFFFFFF, INT32_MIN, {{1, 2, 3, 255}, {4, 5, 6, 255}})},
        {"too-wide.png", MakePng(over, 1, 2, {QByteArray(3 * over, '\0')})},
        {"too-high.png", MakePng(1, over, 2, std::vector<QByteArray>(over, QByteArray(3, '\0')))},
    };
    for (const Case& c : cases) {
        COLORREF key = RGB(1, 2, 3);
        EXPECT_FALSE(Load(c.name, c.bytes, key)) << c.name;
        EXPECT_EQ(key, RGB(1, 2, 3)) << c.name;
        EXPECT_EQ(m_width, -1) << c.name;
    }
}

TEST_F(PictureLoad, AJpegTheJpegLoaderRefusesGoesTheOtherWay)
{
    // A PNG with transparency saved under a .jpg name: no PNG probe, but the alpha scan
    // still finds the key.
    const QByteArray png = MakeRgbaRow({{0, 200, 0, 0}, {1, 2, 3, 255}});
    COLORREF key = kNone;
    PicturePtr picture = Load("really-a-png.jpg", png, key);
    ASSERT_TRUE(picture);
    // Here the key is the colour stored in the fully transparent pixel. Under a .png name the same
    // kind of file, with no background chunk, would get white instead, as in
    // AlphaWithoutBackgroundGetsAWhiteKey.
    EXPECT_EQ(key, RGB(0, 200, 0));
    EXPECT_EQ(PixelAt(*picture, 1, 0), RGB(1, 2, 3));

    // A real JPEG file is taken as it stands, with its own bytes as the stream.
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(qRgb(50, 60, 70));
    QByteArray jpeg;
    ASSERT_TRUE(ImageEncoderList()[1].encode(image, 90, jpeg));
    // A colour no step would produce by itself. It stays because a JPEG has no transparency and
    // its route does not touch the key; the bytes are not encoded again either, so no quality is
    // lost.
    COLORREF untouched = RGB(9, 9, 9);
    PicturePtr photo = Load("photo.jpeg", jpeg, untouched);
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->Stream(), jpeg);
    EXPECT_EQ(untouched, RGB(9, 9, 9));
    EXPECT_EQ(m_width, 4);
}

TEST_F(PictureLoad, LowColourScreensMoveNearKeyColours)
{
    // Has to be set before the loads, which pick their pixel passes by it. TearDown puts it back.
    OverrideScreenColorDepth(16);

    // Red key (declared by the file): transparent pixels turn white and white becomes
    // the key; only pure white moves to near-white.
    COLORREF key = kNone;
    PicturePtr red = Load("red.png",
                          MakeRgbaRow({{255, 0, 0, 0}, {255, 255, 255, 255}, {250, 250, 250, 255}},
                                      {{"bKGD", Bytes({0, 255, 0, 0, 0, 0})}}),
                          key);
    ASSERT_TRUE(red);
    // The file declared red, but the key handed back is white. A caller must use the returned key
    // and not the one in the file.
    EXPECT_EQ(key, kWhite);
    EXPECT_EQ(PixelAt(*red, 0, 0), kWhite);
    EXPECT_EQ(PixelAt(*red, 1, 0), NEAR_WHITE);
    EXPECT_EQ(PixelAt(*red, 2, 0), RGB(250, 250, 250));

    // White key: near-white pixels move to the editor's near-white.
    key = kNone;
    // A pixel counts as near-white when each channel is 240 or more: (250, 240, 255) moves, while
    // (239, 255, 255) misses by one in red and stays.
    PicturePtr white = Load("white.png", MakeRgbaRow({{255, 255, 255, 0}, {250, 240, 255, 255}, {239, 255, 255, 255}}), key);
    ASSERT_TRUE(white);
    EXPECT_EQ(key, kWhite);
    EXPECT_EQ(PixelAt(*white, 1, 0), NEAR_WHITE);
    EXPECT_EQ(PixelAt(*white, 2, 0), RGB(239, 255, 255));

    // Black key: near-black pixels move to the editor's near-black.
    key = kNone;
    // The mirror of the white case, with 15 as the limit: (15, 3, 0) moves to near-black, while
    // (16, 0, 0) is one too bright in red and stays.
    PicturePtr black = Load("black.png",
                            MakeRgbaRow({{0, 0, 0, 0}, {15, 3, 0, 255}, {16, 0, 0, 255}},
                                        {{"bKGD", Bytes({0, 0, 0, 0, 0, 0})}}),
                            key);
    ASSERT_TRUE(black);
    EXPECT_EQ(key, RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(*black, 1, 0), NEAR_BLACK);
    EXPECT_EQ(PixelAt(*black, 2, 0), RGB(16, 0, 0));
}

TEST(PicturePasses, ChangeOnlyThePixelsTheirRulesName)
{
    // This format does not multiply the colours by alpha, so a pixel of alpha 0 still has a colour
    // of its own, and the checks can see whether a pass changed it.
    QImage bits(4, 1, QImage::Format_ARGB32);
    bits.setPixel(0, 0, qRgba(1, 2, 3, 0));
    bits.setPixel(1, 0, qRgba(255, 255, 255, 255));
    bits.setPixel(2, 0, qRgba(255, 255, 255, 10));
    bits.setPixel(3, 0, qRgba(4, 5, 6, 255));

    // QImage copies share their pixels until one is written to. Each pass therefore starts from
    // the same four pixels, whatever the one before did.
    QImage filled = bits;
    FillTransparentPixels(filled, RGB(9, 8, 7));
    // The colour is replaced but alpha stays 0, so a later pass can still tell which pixels were
    // transparent.
    EXPECT_EQ(filled.pixel(0, 0), qRgba(9, 8, 7, 0));
    EXPECT_EQ(filled.pixel(1, 0), qRgba(255, 255, 255, 255));

    QImage whitened = bits;
    WhitenTransparentPixels(whitened);
    EXPECT_EQ(whitened.pixel(0, 0), qRgba(255, 255, 255, 0));
    EXPECT_EQ(whitened.pixel(1, 0), qRgba(255, 247, 255, 255));
    EXPECT_EQ(whitened.pixel(2, 0), qRgba(255, 247, 255, 10)) << "alpha stays";
    EXPECT_EQ(whitened.pixel(3, 0), qRgba(4, 5, 6, 255));

    // The shift ignores alpha and leaves the key colour itself alone.
    QImage shades(4, 1, QImage::Format_ARGB32);
    shades.setPixel(0, 0, qRgba(0, 0, 0, 255));
    shades.setPixel(1, 0, qRgba(15, 15, 15, 0));
    shades.setPixel(2, 0, qRgba(240, 240, 240, 255));
    shades.setPixel(3, 0, qRgba(255, 255, 255, 255));
    QImage dark = shades;
    ShiftNearKeyPixels(dark, TRUE);
    EXPECT_EQ(dark.pixel(0, 0), qRgba(0, 0, 0, 255));
    // All three channels are at most 15, so the pixel becomes (0, 8, 0), the near-black value.
    // With TRUE only the dark end moves; the 240 grey is left for the FALSE pass.
    EXPECT_EQ(dark.pixel(1, 0), qRgba(0, 8, 0, 0));
    EXPECT_EQ(dark.pixel(2, 0), qRgba(240, 240, 240, 255));
    QImage light = shades;
    ShiftNearKeyPixels(light, FALSE);
    EXPECT_EQ(light.pixel(2, 0), qRgba(255, 247, 255, 255));
    EXPECT_EQ(light.pixel(3, 0), qRgba(255, 255, 255, 255));
    EXPECT_EQ(light.pixel(1, 0), qRgba(15, 15, 15, 0));
}

TEST(PictureBlend, MovesKeyColouredPixelsAndMixesTheRest)
{
    // Key green 200: an opaque key pixel moves down by 8, transparent pixels take the
    // key, and black at alpha 128 gives key x 127/255 per channel, truncated.
    QImage bits(3, 1, QImage::Format_ARGB32);
    bits.setPixel(0, 0, qRgba(10, 200, 30, 255));
    bits.setPixel(1, 0, qRgba(0, 0, 0, 128));
    bits.setPixel(2, 0, qRgba(77, 77, 77, 0));
    BlendWithKeyColor(bits, RGB(10, 200, 30));
    EXPECT_EQ(bits.pixel(0, 0), qRgba(10, 192, 30, 255));
    // Per channel: 10 x 127/255 = 4.98, 200 x 127/255 = 99.6 and 30 x 127/255 = 14.94, cut to 4,
    // 99 and 14. Rounding would give 5, 100 and 15.
    EXPECT_EQ(bits.pixel(1, 0), qRgba(4, 99, 14, 128));
    EXPECT_EQ(bits.pixel(2, 0), qRgba(10, 200, 30, 0));

    // Key green below 8 moves up instead.
    QImage dark(1, 1, QImage::Format_ARGB32);
    dark.setPixel(0, 0, qRgba(0, 3, 0, 255));
    BlendWithKeyColor(dark, RGB(0, 3, 0));
    // Moving down by 8 from green 3 would go below 0, hence the step up to 11.
    EXPECT_EQ(dark.pixel(0, 0), qRgba(0, 11, 0, 255));
}

TEST_F(PictureLoad, StreamsLoadFromTheCurrentPositionOfAFile)
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(qRgb(1, 2, 3));
    const QByteArray bmp = EncodeBmp32(image);
    const QString path = TempPath("blob.bin");
    ASSERT_TRUE(WriteFile(path, QByteArray("head") + bmp + QByteArray("tail")));
    FILE* fp = std::fopen(QFile::encodeName(path).constData(), "rb");
    ASSERT_TRUE(fp);
    // Skips the four bytes of "head". The loader has to start here and stop after the given size,
    // so that neither "head" nor "tail" gets into the stream.
    std::fseek(fp, 4, SEEK_SET);
    PicturePtr picture = LoadPictureFromFile(fp, bmp.size());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 3);
    EXPECT_EQ(picture->Stream(), bmp);
    // The load above moved the file position, so it is set back before the next try. Only the four
    // bytes of "tail" follow the bitmap, so a request for 100 more cannot be met.
    std::fseek(fp, 4, SEEK_SET);
    EXPECT_FALSE(LoadPictureFromFile(fp, bmp.size() + 100)) << "a short read";
    EXPECT_FALSE(LoadPictureFromFile(fp, 0));
    std::fclose(fp);

    // PNG is not a picture stream: the platform's picture loader reads JPEG, BMP and GIF.
    QByteArray png;
    ASSERT_TRUE(ImageEncoderList()[4].encode(image, 100, png));
    ASSERT_TRUE(WriteFile(path, png));
    fp = std::fopen(QFile::encodeName(path).constData(), "rb");
    ASSERT_TRUE(fp);
    EXPECT_FALSE(LoadPictureFromFile(fp, png.size()));
    std::fclose(fp);

    int w = 1;
    int h = 1;
    // Without a picture the size is 0 x 0. The variables start at 1 to show that the call writes
    // them.
    GetPictureSizePixels(nullptr, w, h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
}

TEST_F(PictureLoad, PictureFilesLoadWholeOrNotAtAll)
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(qRgb(1, 2, 3));
    const QByteArray bmp = EncodeBmp32(image);
    QByteArray png;
    ASSERT_TRUE(ImageEncoderList()[4].encode(image, 100, png));
    struct Case {
        const char* name;
        const QByteArray* bytes; // null: no file
        bool loads;
    };
    // An empty file and a missing file are separate cases, so the table holds pointers: null
    // writes nothing, while this array makes a file of 0 bytes.
    const QByteArray empty;
    const Case cases[] = {
        {"missing.bmp", nullptr, false},
        {"empty.bmp", &empty, false},
        {"picture.png", &png, false}, // not a stream the picture loader reads
        {"picture.bmp", &bmp, true},
    };
    for (const Case& c : cases) {
        const QString path = TempPath(c.name);
        if (c.bytes) {
            ASSERT_TRUE(WriteFile(path, *c.bytes)) << c.name;
        }
        const PicturePtr picture = LoadPictureFile(path);
        // Fatal on a mismatch, and it compares both ways: a picture that should not load is as
        // wrong as one that should and does not.
        ASSERT_EQ(picture != nullptr, c.loads) << c.name;
        if (picture) {
            EXPECT_EQ(picture->Stream(), bmp);
            EXPECT_EQ(picture->Width(), 3);
        }
    }
}

TEST_F(PictureLoad, WithoutAWorkFolderThereIsNoJpegPicture)
{
    // Something that is not this user's folder sits where the work folder goes.
    const QString folder = GetWorkFolder(QString());
    ASSERT_FALSE(folder.isEmpty());
    ASSERT_TRUE(QDir(folder).removeRecursively());
    // With a plain file under the folder's name, the folder cannot be created again.
    ASSERT_TRUE(WriteFile(folder, "a file"));
    // Nor can the cache folder serve in its place.
    qputenv("XDG_CACHE_HOME", (folder + "/cache").toLocal8Bit());
    m_messages.messages.clear();

    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    EXPECT_FALSE(BitmapToJpegPicture(image, 2, 2));
    EXPECT_TRUE(m_messages.Has(30002));

    // An opaque image cannot be loaded then either, and says nothing more.
    QByteArray png;
    ASSERT_TRUE(ImageEncoderList()[4].encode(image, 100, png));
    COLORREF key = kNone;
    m_messages.messages.clear();
    EXPECT_FALSE(Load("opaque.png", png, key));
    // The failed JPEG step has already reported 30002; the load around it must not add a message
    // of its own for the same cause.
    EXPECT_EQ(m_messages.Count(), 1);
    EXPECT_TRUE(m_messages.Has(30002));

    QFile::remove(folder);
    // Once the file is gone the same call succeeds, so the earlier failure was not remembered.
    EXPECT_TRUE(BitmapToJpegPicture(image, 2, 2));
}
