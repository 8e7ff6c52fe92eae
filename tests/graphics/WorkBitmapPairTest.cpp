/*
 * Builds small pictures in a WorkBitmapPair, turns them, and checks the pixels together with the
 * returned size, offset and corners. Create has to come before Rotate, because the turn reads the
 * bitmap the pair holds and leaves its result in that same pair; a test that still needs the
 * source pixels copies them first. The corners lie at the full width and height rather than one
 * less, so turned pictures carry a border of background. The last test writes parts of a turn
 * through the static window functions and compares them with the whole turn.
 */
#include "graphics/MathSub.h"
#include "graphics/WorkBitmapPair.h"

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <gtest/gtest.h>

namespace {

const double kPi = 3.14159265358979323846;
// Red and blue are equal, so the colour reads the same in COLORREF order and in QRgb order.
constexpr COLORREF kKey = 0xFFF7FF;
const QRgb kKeyRgb = qRgb(0xFF, 0xF7, 0xFF);

// A picture whose every pixel has its own colour, so a misplaced pixel shows.
QRgb Marker(int x, int y)
{
    // The steps of 40 and 60 are wide enough to stay distinct when a 16-bit format drops the low
    // bits. The largest position used here, (3, 2), gives red 128 and green 128, well away from
    // the background.
    return qRgb(40 * x + 8, 60 * y + 8, 100);
}

// Compares the alpha byte too, so it suits images whose pixels read back as opaque.
int CountKey(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == kKeyRgb;
    return n;
}

// The pair must already hold a bitmap of at least w by h. setPixel converts the marker to the
// bitmap's format, so a 16-bit bitmap reads back slightly different colours.
void PaintMarkers(WorkBitmapPair& pair, int w, int h)
{
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pair.Bitmap()->setPixel(x, y, Marker(x, y));
}

TEST(WorkBitmapPair, CreateFollowsTheDeviceFormat)
{
    WorkBitmapPair pair;
    EXPECT_EQ(pair.Bitmap(), nullptr);
    EXPECT_EQ(pair.DC(), nullptr);

    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_RGB888, QImage::Format_RGB16}) {
        QImage screen(10, 10, format);
        QPainter dc(&screen);
        // The same pair is created again on each pass without a Release, so Create also has to
        // replace a bitmap and painter already in use.
        ASSERT_TRUE(pair.Create(&dc, 30, 20));
        EXPECT_EQ(pair.Bitmap()->format(), format);
        EXPECT_EQ(pair.Bitmap()->size(), QSize(30, 20));
        ASSERT_NE(pair.DC(), nullptr);
        EXPECT_TRUE(pair.DC()->isActive());
        EXPECT_EQ(pair.DC()->device(), pair.Bitmap());
    }

    // A device that is not an image gets 32-bit pixels.
    QPicture picture;
    QPainter recorder(&picture);
    ASSERT_TRUE(pair.Create(&recorder, 5, 6));
    EXPECT_EQ(pair.Bitmap()->format(), QImage::Format_RGB32);
}

TEST(WorkBitmapPair, FailedCreationLeavesThePairEmpty)
{
    WorkBitmapPair pair;
    ASSERT_TRUE(pair.Create(QImage::Format_RGB32, 8, 8));
    // A zero width gives no image, and the earlier 8 x 8 bitmap must be gone as well rather than
    // survive the failed call.
    EXPECT_FALSE(pair.Create(QImage::Format_RGB32, 0, 8));
    EXPECT_EQ(pair.Bitmap(), nullptr);
    EXPECT_EQ(pair.DC(), nullptr);

    // Filled again so that the null pointers below come from the second kind of failure, not from
    // the first.
    ASSERT_TRUE(pair.Create(QImage::Format_RGB32, 8, 8));
    // No painter can be opened on an indexed bitmap.
    EXPECT_FALSE(pair.Create(QImage::Format_Indexed8, 8, 8));
    EXPECT_EQ(pair.Bitmap(), nullptr);
    EXPECT_EQ(pair.DC(), nullptr);

    ASSERT_TRUE(pair.Create(QImage::Format_RGB32, 8, 8));
    pair.Release();
    EXPECT_EQ(pair.Bitmap(), nullptr);
}

TEST(WorkBitmapPair, PainterDrawsIntoTheBitmap)
{
    WorkBitmapPair pair;
    ASSERT_TRUE(pair.Create(QImage::Format_RGB32, 10, 10));
    // The painter stays open while the pixel is read, so drawing must reach the bitmap without an
    // end() call.
    pair.DC()->fillRect(0, 0, 10, 10, Qt::red);
    EXPECT_EQ(pair.Bitmap()->pixel(5, 5), qRgb(255, 0, 0));
}

TEST(WorkBitmapPair, RotationByZeroAddsABorderRightAndBelow)
{
    WorkBitmapPair pair;
    ASSERT_TRUE(pair.Create(QImage::Format_RGB32, 4, 3));
    PaintMarkers(pair, 4, 3);
    QImage screen(1, 1, QImage::Format_RGB32);
    QPainter dc(&screen);
    POINT corners[4] = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
    // Starts at a value the turn must overwrite, so an offset left untouched shows.
    POINT offset{-1, -1};
    int w = 0, h = 0;
    ASSERT_TRUE(pair.Rotate(&dc, 4, 3, w, h, corners, offset, kKey, 0.0));
    // Corners count as pixels: columns 0 to 4 make 5, and rows 0 to 3 make 4.
    EXPECT_EQ(w, 5);
    EXPECT_EQ(h, 4);
    EXPECT_EQ(offset, (POINT{0, 0}));
    const QImage& out = *pair.Bitmap();
    ASSERT_EQ(out.size(), QSize(5, 4));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(out.pixel(x, y), (x < 4 && y < 3) ? Marker(x, y) : kKeyRgb) << x << "," << y;
    EXPECT_TRUE(pair.DC()->isActive());
}

TEST(WorkBitmapPair, QuarterTurnOfASmallBitmap)
{
    // 4 x 2 turned by a quarter: 3 x 5, source column 3 on top. Destination (x, y) shows
    // source (4 - y, x); row 0 and column 2 keep the background.
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_RGB888, QImage::Format_RGB16}) {
        QImage screen(1, 1, format);
        QPainter dc(&screen);
        WorkBitmapPair pair;
        ASSERT_TRUE(pair.Create(&dc, 4, 2));
        PaintMarkers(pair, 4, 2);
        const QImage before = pair.Bitmap()->copy(); // the colours as this format holds them
        POINT corners[4] = {{0, 0}, {4, 0}, {4, 2}, {0, 2}};
        POINT offset{};
        int w = 0, h = 0;
        ASSERT_TRUE(pair.Rotate(&dc, 4, 2, w, h, corners, offset, kKey, kPi / 2));
        EXPECT_EQ(w, 3);
        EXPECT_EQ(h, 5);
        // The corner (4, 0) turns to (0, -4), so 4 is added to y to bring the top row to 0.
        EXPECT_EQ(offset, (POINT{0, 4}));
        const QImage& out = *pair.Bitmap();
        EXPECT_EQ(out.format(), format);
        QImage keyProbe(1, 1, format); // the background as this format holds it
        // Filling with a QColor converts it to the format, while a plain number would be stored as
        // the raw pixel value.
        keyProbe.fill(QColor(kKeyRgb));
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 3; ++x) {
                // Row 0 would need source column 4 and column 2 would need source row 2, both just
                // past the 4 x 2 picture. Row 1, column 0 shows source (3, 0).
                const bool inside = y >= 1 && x <= 1;
                const QRgb expected = inside ? before.pixel(4 - y, x) : keyProbe.pixel(0, 0);
                EXPECT_EQ(out.pixel(x, y), expected) << format << " at " << x << "," << y;
            }
    }
}

TEST(WorkBitmapPair, QuarterTurnSizeMatchesTheBoundOfTheCorners)
{
    WorkBitmapPair pair;
    ASSERT_TRUE(pair.Create(QImage::Format_RGB32, 100, 50));
    pair.Bitmap()->fill(Qt::black);
    QImage screen(1, 1, QImage::Format_RGB32);
    QPainter dc(&screen);
    POINT corners[4] = {{0, 0}, {100, 0}, {100, 50}, {0, 50}};
    // A second set of the same corners, so the bound and the turn each work on their own array and
    // can be compared afterwards.
    POINT expectedCorners[4] = {{0, 0}, {100, 0}, {100, 50}, {0, 50}};
    POINT expectedOffset{};
    int ew = 0, eh = 0;
    CMathSub::RotateRectBound(expectedCorners, kPi / 2, expectedOffset, ew, eh);

    POINT offset{};
    int w = 0, h = 0;
    ASSERT_TRUE(pair.Rotate(&dc, 100, 50, w, h, corners, offset, kKey, kPi / 2));
    EXPECT_EQ(w, 51);
    EXPECT_EQ(h, 101);
    EXPECT_EQ(w, ew);
    EXPECT_EQ(h, eh);
    EXPECT_EQ(offset, expectedOffset);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(corners[i], expectedCorners[i]) << i;
    // Turned picture: 50 x 100 of black below a background row, with a background column
    // at the right.
    int black = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            black += pair.Bitmap()->pixel(x, y) == qRgb(0, 0, 0);
    // Of 51 * 101 = 5151 pixels, the top row and right column take 51 + 101 - 1 = 151, which
    // leaves 5000.
    EXPECT_EQ(black, 50 * 100);
}

TEST(WorkBitmapPair, OnlyThePictureAreaIsRead)
{
    QImage screen(1, 1, QImage::Format_RGB32);
    QPainter dc(&screen);

    // The picture is the 4 x 2 top-left corner of a larger bitmap: the rest never shows.
    WorkBitmapPair pair;
    ASSERT_TRUE(pair.Create(&dc, 10, 10));
    pair.Bitmap()->fill(Qt::green);
    PaintMarkers(pair, 4, 2);
    POINT corners[4] = {{0, 0}, {4, 0}, {4, 2}, {0, 2}};
    POINT offset{};
    int w = 0, h = 0;
    // The result is 5 x 3, and its last column and row fall on green pixels that the bitmap does
    // hold. They must still be background, so the limit is the given picture size, not the bitmap
    // size.
    ASSERT_TRUE(pair.Rotate(&dc, 4, 2, w, h, corners, offset, kKey, 0.0));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            EXPECT_NE(pair.Bitmap()->pixel(x, y), qRgb(0, 255, 0));

    // A caller claiming more than the bitmap holds gets background beyond it.
    ASSERT_TRUE(pair.Create(&dc, 4, 2));
    PaintMarkers(pair, 4, 2);
    POINT big[4] = {{0, 0}, {8, 0}, {8, 8}, {0, 8}};
    ASSERT_TRUE(pair.Rotate(&dc, 8, 8, w, h, big, offset, kKey, 0.0));
    EXPECT_EQ(w, 9);
    EXPECT_EQ(h, 9);
    // (3, 1) is the last pixel held; (4, 1) and (0, 2) are the first ones past the right and
    // bottom edges.
    EXPECT_EQ(pair.Bitmap()->pixel(3, 1), Marker(3, 1));
    EXPECT_EQ(pair.Bitmap()->pixel(4, 1), kKeyRgb);
    EXPECT_EQ(pair.Bitmap()->pixel(0, 2), kKeyRgb);
}

TEST(WorkBitmapPair, RotationRefusesEightBitsAndEmptyPairs)
{
    QImage grey(4, 4, QImage::Format_Grayscale8);
    QPainter greyDc(&grey);
    WorkBitmapPair pair;
    POINT corners[4] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    POINT offset{};
    int w = 0, h = 0;
    EXPECT_FALSE(pair.Rotate(&greyDc, 4, 4, w, h, corners, offset, kKey, 1.0)); // empty

    ASSERT_TRUE(pair.Create(&greyDc, 4, 4));
    EXPECT_EQ(pair.Bitmap()->depth(), 8);
    EXPECT_FALSE(pair.Rotate(&greyDc, 4, 4, w, h, corners, offset, kKey, 1.0));
    EXPECT_NE(pair.Bitmap(), nullptr); // the pair is left as it was

    // A 32-bit picture to be re-created for an 8-bit device fails as well.
    ASSERT_TRUE(pair.Create(QImage::Format_RGB32, 4, 4));
    // Unlike the refusal above, this failure empties the pair, so a caller can't count on the
    // source bitmap after a false return.
    EXPECT_FALSE(pair.Rotate(&greyDc, 4, 4, w, h, corners, offset, kKey, 1.0));
    EXPECT_EQ(pair.Bitmap(), nullptr);
}

// A window of a turn, written from just the picture's pixels that land in it, is that
// part of the whole turn; the rest of its target is left alone.
TEST(WorkBitmapPair, AWindowOfATurnIsThatPartOfTheWholeTurn)
{
    QImage screen(1, 1, QImage::Format_RGB32);
    QPainter dc(&screen);
    const int pw = 37, ph = 23;
    for (double angle : {0.0, 0.3, kPi / 2 + 0.2, 2.5, -1.1, kPi}) {
        SCOPED_TRACE(angle);
        WorkBitmapPair pair;
        ASSERT_TRUE(pair.Create(&dc, pw, ph));
        // 6 * 36 = 216 and 11 * 22 = 242 both fit in a byte, so no two pixels share a colour.
        for (int y = 0; y < ph; ++y)
            for (int x = 0; x < pw; ++x)
                pair.Bitmap()->setPixel(x, y, qRgb(6 * x, 11 * y, 100));
        const QImage picture = pair.Bitmap()->copy();
        // The corners lie one pixel outside the picture on every side, so at angle 0 the turn
        // measures 39 x 25.
        POINT corners[4] = {{-1, -1}, {pw, -1}, {pw, ph}, {-1, ph}};
        POINT same[4] = {{-1, -1}, {pw, -1}, {pw, ph}, {-1, ph}};
        const CMathSub::TurnedBound bound = CMathSub::TurnRectCorners(same, angle);
        POINT offset{};
        int w = 0, h = 0;
        ASSERT_TRUE(pair.Rotate(&dc, pw, ph, w, h, corners, offset, kKey, angle));
        const QImage whole = pair.Bitmap()->copy();

        // The whole turn, an inner part, the right edge, a single row, a single pixel and a corner
        // that may hold background alone.
        for (const QRect window : {QRect(0, 0, w, h), QRect(3, 5, 10, 7), QRect(w - 4, 0, 4, h), QRect(0, h / 2, w, 1),
                                   QRect(w / 2, h / 2, 1, 1), QRect(0, 0, 2, 2)}) {
            SCOPED_TRACE(testing::Message() << window.x() << "," << window.y() << " " << window.width() << "x"
                                            << window.height());
            const QRect source = WorkBitmapPair::TurnWindowSource(window, QSize(pw, ph), bound.minX, bound.minY, angle);
            // A window that meets no picture pixel has an empty source, and copying a null
            // rectangle would return the whole picture. The one-pixel image is left unfilled, so
            // none of it may show.
            const QImage part = source.isEmpty() ? QImage(1, 1, picture.format()) : picture.copy(source);
            // With the window placed at (2, 3), this leaves margins of 2 left, 3 right, 3 above
            // and 1 below to catch stray writes.
            QImage target(window.width() + 5, window.height() + 4, whole.format());
            target.fill(kKeyRgb);
            const QRect into(2, 3, window.width(), window.height());
            // The part starts at its own (0, 0), so its place in the picture is passed along,
            // while the bound's minimum ties window positions to the turned plane.
            ASSERT_TRUE(WorkBitmapPair::TurnWindow(target, into, window.topLeft(), part, source.topLeft(),
                                                   QSize(pw, ph), bound.minX, bound.minY, angle));
            EXPECT_EQ(target.copy(into), whole.copy(window));
            QImage outside = target;
            // Painting the window over with background leaves stray writes in the margins as the
            // only possible difference. The temporary painter closes at the end of this statement,
            // before the count.
            QPainter(&outside).fillRect(into, kKeyRgb);
            EXPECT_EQ(CountKey(outside), outside.width() * outside.height()) << "only the window is written";
        }
    }
}

} // namespace
