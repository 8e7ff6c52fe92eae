/*
 * Checks that brightness becomes alpha: the black mode makes black transparent and white opaque,
 * the white mode the reverse, and greys fall in between. Written files are read back by
 * ImageMagick, so the check does not rest on the code that wrote them. The view tests need no
 * file: they look at chosen pixels of the checkerboard and of an image laid over it.
 */
#include "GazouTestSupport.h"
#include "TestSupport.h"

#include "imaging/GazouTransparency.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

class GazouTransparencyTest : public IsolatedTest {
protected:
    // Black, white and mid grey side by side.
    static DibBuffer ThreeGreys()
    {
        DibBuffer dib(3, 1, 32);
        dib.SetPixel(0, 0, PixelOf(RGB(0, 0, 0)));
        dib.SetPixel(1, 0, PixelOf(RGB(255, 255, 255)));
        dib.SetPixel(2, 0, PixelOf(RGB(128, 128, 128)));
        return dib;
    }
    // The alpha of pixel x as ImageMagick reads the file, 0..255; -1 when it cannot.
    static int AlphaByImageMagick(const QString& path, int x)
    {
        const QString convert = QStandardPaths::findExecutable(QStringLiteral("convert"), {QStringLiteral("/usr/bin")});
        QProcess process;
        // The expression reads alpha as 0 to 1 at pixel (x, 0), and the added 0.5 makes int()
        // round: 128/255 comes out as 128. With info: the text goes to standard output and no
        // image is written.
        process.start(convert, {path, QStringLiteral("-format"),
                                QStringLiteral("%[fx:int(255*p{%1,0}.a+0.5)]").arg(x), QStringLiteral("info:")});
        // No case expects -1, so a program that fails or runs beyond 30 seconds fails the test.
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return -1;
        bool ok = false;
        const int alpha = QString::fromLatin1(process.readAllStandardOutput()).trimmed().toInt(&ok);
        return ok ? alpha : -1;
    }
};

TEST_F(GazouTransparencyTest, FilesCarryTheAlphaOfTheirModeForImageMagick)
{
    if (!QFileInfo::exists(QStringLiteral("/usr/bin/convert")))
        GTEST_SKIP() << "ImageMagick is not installed (scripts/setup.sh installs it)";
    struct Case {
        const char* name;
        int mode;
        int black, white;
    };
    const Case cases[] = {{"black.png", TRANSPARENT_BLACK, 0, 255}, {"white.png", TRANSPARENT_WHITE, 255, 0},
                          {"black.bmp", TRANSPARENT_BLACK, 0, 255}, {"white.tiff", TRANSPARENT_WHITE, 255, 0}};
    for (const Case& c : cases) {
        const QString path = TempPath(QString::fromLatin1(c.name));
        ASSERT_TRUE(WriteTransparencyFile(path, ThreeGreys(), c.mode)) << c.name;
        EXPECT_EQ(AlphaByImageMagick(path, 0), c.black) << c.name;
        EXPECT_EQ(AlphaByImageMagick(path, 1), c.white) << c.name;
        // Grey 128 keeps alpha 128 in the black mode and gets 255 - 128 = 127 in the white; one
        // step of rounding is allowed.
        EXPECT_NEAR(AlphaByImageMagick(path, 2), c.mode == TRANSPARENT_BLACK ? 128 : 127, 1) << c.name;
    }
}

TEST_F(GazouTransparencyTest, AFormatWithoutEncoderSaysSoAndWritesNothing)
{
    const QString path = TempPath(QStringLiteral("picture.jpg"));
    EXPECT_FALSE(WriteTransparencyFile(path, ThreeGreys(), TRANSPARENT_BLACK));
    EXPECT_TRUE(m_messages.Has(30001));
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(GazouTransparencyView, CheckerboardHasFivePixelSquares)
{
    const QImage board = Checkerboard();
    ASSERT_EQ(board.size(), QSize(40, 40));
    // A square is light (192) when x / 5 + y / 5 is even and dark (128) when odd: (5, 0) gives 1,
    // (5, 5) gives 2.
    EXPECT_EQ(qRed(board.pixel(0, 0)), 192);
    EXPECT_EQ(qRed(board.pixel(4, 4)), 192);
    EXPECT_EQ(qRed(board.pixel(5, 0)), 128);
    EXPECT_EQ(qRed(board.pixel(5, 5)), 192);
}

TEST(GazouTransparencyView, BlackAreasShowTheBoardInTheBlackViewAndWhiteInTheWhite)
{
    DibBuffer image(20, 10, 32);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            image.SetPixel(x, y, x < 10 ? 0 : 0xFFFFFF);
    const QImage black = TransparencyView(image, QSize(20, 10), QPoint(0, 0), TRANSPARENT_BLACK);
    const QImage white = TransparencyView(image, QSize(20, 10), QPoint(0, 0), TRANSPARENT_WHITE);
    ASSERT_FALSE(black.isNull());
    EXPECT_EQ(qRed(black.pixel(0, 0)), 192);   // the board shows through black
    EXPECT_EQ(qRed(black.pixel(15, 0)), 255);  // white stays
    EXPECT_EQ(qRed(white.pixel(0, 0)), 0);     // black stays
    // x 15 lies in square 3, an odd one, hence 128; five rows down the sum is 4, hence 192.
    EXPECT_EQ(qRed(white.pixel(15, 0)), 128);  // the board shows through white
    EXPECT_EQ(qRed(white.pixel(15, 5)), 192);
}

TEST(GazouTransparencyView, FiltersAreListedPngChosen)
{
    const QStringList filters = TransparencyFileFilters();
    ASSERT_EQ(filters.size(), 3);
    EXPECT_TRUE(filters[1].contains(QStringLiteral("*.png")));
    // An upper case extension gives the lower case format name.
    EXPECT_EQ(TransparencyFormat(QStringLiteral("/x/A.TIFF")), QStringLiteral("tiff"));
}

} // namespace
