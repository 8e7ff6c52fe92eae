// Building a decorated text's picture: the letter layouts and the styles.
#include "DecoTextSupport.h"

#include "app/CorvinApp.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using DecoTextPictureTest = DecoTextTest;

// The letter colour of PlainText.
constexpr COLORREF kInk = 0x800000;

// A plain text with solid letters of kInk and no frame.
int PlainText(const QString& text)
{
    const int n = AddDecoText(3, text);
    DecoRec(n).anParam[0] = TEXTSTYLE_PLAIN;
    return n;
}

// The common box of the measured glyphs of object n: its width and height.
void CommonBox(int n, int& totalW, int& totalH)
{
    const ObjectWork& w = DecoWork(n);
    int left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
    for (int i = 0; i < w.nChars; ++i) {
        left = std::min(left, w.aCharLeft[i]);
        top = std::min(top, w.aCharTop[i]);
        right = std::max(right, w.aCharLeft[i] + w.aCharWidth[i]);
        bottom = std::max(bottom, w.aCharTop[i] + w.aCharHeight[i]);
    }
    totalW = right - left;
    totalH = bottom - top;
}

// The first row with a letter pixel between the columns x0 and x1.
int TopInk(const QImage& image, int x0, int x1)
{
    for (int y = 0; y < image.height(); ++y)
        if (CountPixels(image, kInk, QRect(x0, y, x1 - x0, 1)) > 0)
            return y;
    return image.height();
}

TEST_F(DecoTextPictureTest, AStraightRowIsItsLettersCellsSpacingAndMargins)
{
    const int n = PlainText(QStringLiteral("AB"));
    Rec(n).anParam[5] = 40; // spacing: 40 x 100 / 200 = 20 pixels
    Rec(n).anMargin[0] = 7;
    Rec(n).anMargin[1] = 9;
    Rec(n).anMargin[2] = 11;
    Rec(n).anMargin[3] = 13;
    ASSERT_TRUE(DecoText().Make3DText(n));
    int totalW = 0, totalH = 0;
    CommonBox(n, totalW, totalH);
    const int W = Work(n).aCharWidth[0] + Work(n).aCharWidth[1] + 4 * 5 + 20 + 7 + 11;
    const int H = totalH + 2 * 5 + 9 + 13;
    EXPECT_EQ(PictureOf(n).width(), W);
    EXPECT_EQ(PictureOf(n).height(), H);
    EXPECT_EQ(Rec(n).nHalfWidth, W / 2);
    EXPECT_EQ(Rec(n).nHalfHeight, H / 2);
    EXPECT_GT(InkPixels(PictureOf(n)), 1000);
}

// The runs of columns of the image that hold a pixel other than white: [first, last].
std::vector<std::pair<int, int>> InkColumnRuns(const QImage& image)
{
    std::vector<std::pair<int, int>> runs;
    bool inside = false;
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        for (int y = 0; y < image.height() && !ink; ++y)
            ink = (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        if (ink && !inside)
            runs.emplace_back(x, x);
        if (ink)
            runs.back().second = x;
        inside = ink;
    }
    return runs;
}

// The last row with a letter pixel between the columns x0 and x1.
int BottomInk(const QImage& image, int x0, int x1)
{
    for (int y = image.height() - 1; y >= 0; --y)
        if (CountPixels(image, kInk, QRect(x0, y, x1 - x0 + 1, 1)) > 0)
            return y;
    return -1;
}

TEST_F(DecoTextPictureTest, EachLetterOfARowStartsWhereThePenIsAndTheBaselinesLineUp)
{
    // Letters whose ink starts at different distances from their pen position.
    const int n = PlainText(QStringLiteral("Hldgo"));
    ASSERT_TRUE(DecoText().Make3DText(n));
    const QImage image = PictureOf(n);
    const std::vector<std::pair<int, int>> runs = InkColumnRuns(image);
    ASSERT_EQ(runs.size(), 5u);
    const int sp = Rec(n).anParam[5] * Rec(n).nFontSize / 200;
    int pen = Rec(n).anMargin[0];
    for (int i = 0; i < 5; ++i) {
        // Each letter's ink begins one cell border past the pen and spans its own box.
        EXPECT_NEAR(runs[static_cast<size_t>(i)].first, pen + 5, 1) << i;
        EXPECT_NEAR(runs[static_cast<size_t>(i)].second - runs[static_cast<size_t>(i)].first + 1, Work(n).aCharWidth[i], 1) << i;
        pen += Work(n).aCharWidth[i] + 2 * 5 + sp;
    }
    // Across the row each letter keeps its height in the common box: its ink ends where
    // its own box ends below the common top, so the baselines line up (and g reaches
    // below them).
    int commonTop = INT32_MAX;
    for (int i = 0; i < 5; ++i)
        commonTop = std::min(commonTop, Work(n).aCharTop[i]);
    for (int i = 0; i < 5; ++i) {
        const int bottom = Rec(n).anMargin[1] + 5 + Work(n).aCharTop[i] + Work(n).aCharHeight[i] - commonTop;
        const auto& run = runs[static_cast<size_t>(i)];
        EXPECT_NEAR(BottomInk(image, run.first, run.second), bottom, 1) << i;
    }
    EXPECT_GT(BottomInk(image, runs[3].first, runs[3].second), BottomInk(image, runs[0].first, runs[0].second) + 5);
}

TEST_F(DecoTextPictureTest, ASlantGrowsTheRowByItsStepsAndLowersTheLastLetter)
{
    const int n = PlainText(QStringLiteral("HHH"));
    ASSERT_TRUE(DecoText().Make3DText(n));
    const QImage flat = PictureOf(n);
    Rec(n).anParam[25] = 30;
    ASSERT_TRUE(DecoText().Make3DText(n));
    const QImage slanted = PictureOf(n);
    const int step = (flat.width() - 40) * 30 / 100 / 3; // the row without its margins
    EXPECT_EQ(slanted.width(), flat.width());
    EXPECT_EQ(slanted.height(), flat.height() + 2 * step);
    // The last letter lies lower than the first by the two steps.
    EXPECT_EQ(TopInk(slanted, slanted.width() - 80, slanted.width() - 20) - TopInk(slanted, 20, 80), 2 * step);
}

TEST_F(DecoTextPictureTest, DrawingFromTheEndMovesNoLetter)
{
    const int n = PlainText(QStringLiteral("AWB"));
    ASSERT_TRUE(DecoText().Make3DText(n));
    const QImage forward = PictureOf(n);
    Rec(n).anParam[19] = 1;
    ASSERT_TRUE(DecoText().Make3DText(n));
    EXPECT_EQ(PictureOf(n), forward);
}

TEST_F(DecoTextPictureTest, OneLetterIsLaidOutStraight)
{
    const int n = PlainText(QStringLiteral("A"));
    Rec(n).anParam[25] = 40;
    Rec(n).anParam[26] = 50;
    ASSERT_TRUE(DecoText().Make3DText(n));
    EXPECT_EQ(Rec(n).anParam[25], 0);
    EXPECT_EQ(Rec(n).anParam[26], 0);
}

TEST_F(DecoTextPictureTest, ABendArchesTheRowAndAddsItsDepth)
{
    const int n = PlainText(QStringLiteral("ABCDE"));
    ASSERT_TRUE(DecoText().Make3DText(n));
    int totalW = 0, totalH = 0;
    CommonBox(n, totalW, totalH);
    Rec(n).anParam[26] = 50;
    ASSERT_TRUE(DecoText().Make3DText(n));
    const QImage arched = PictureOf(n);
    int along = 0;
    for (int i = 0; i < 5; ++i)
        along += Work(n).aCharWidth[i] + 10;
    const int depth = static_cast<int>(static_cast<float>(0.5f * static_cast<float>(along)) / 2.7f);
    EXPECT_EQ(arched.width(), along + 40);
    EXPECT_EQ(arched.height(), depth + totalH + 10 + 40);
    // Arched upward: the middle letter's top lies higher than the first letter's.
    EXPECT_LT(TopInk(arched, arched.width() / 2 - 10, arched.width() / 2 + 10), TopInk(arched, 20, 60));
}

TEST_F(DecoTextPictureTest, BlanksOnlyMakeAnEmptyPictureOfTheirAdvances)
{
    const int n = PlainText(QStringLiteral("  "));
    ASSERT_TRUE(DecoText().Make3DText(n));
    EXPECT_EQ(InkPixels(PictureOf(n)), 0);
    EXPECT_EQ(PictureOf(n).height(), 10 + 40);
    EXPECT_GT(PictureOf(n).width(), 4 * 5 + 40);
}

TEST_F(DecoTextPictureTest, EveryStyleBuildsAndAStyleBeyondThemDrawsNoLetter)
{
    for (int style = 0; style <= 16; ++style) {
        const int n = AddDecoText(-1, QStringLiteral("Aあ"));
        DecoText().SetStyleDefaults(n, style);
        Rec(n).anParam[0] = style;
        SCOPED_TRACE(style);
        ASSERT_TRUE(DecoText().Make3DText(n));
        if (style <= 15)
            EXPECT_GT(InkPixels(PictureOf(n)), 500);
        else
            EXPECT_EQ(InkPixels(PictureOf(n)), 0);
    }
}

TEST_F(DecoTextPictureTest, ThePictureIsTheSameAtEveryZoom)
{
    const int n = AddDecoText(3, QStringLiteral("AB"));
    Rec(n).crTextRectLine = 0x00FF00;
    Rec(n).nTextRectLineWidth = 3;
    ASSERT_TRUE(DecoText().Make3DText(n));
    const QImage atOne = PictureOf(n);
    theApp.m_docHeader.fZoom = 2.0f;
    ASSERT_TRUE(DecoText().Make3DText(n));
    EXPECT_EQ(PictureOf(n), atOne);
    EXPECT_EQ(theApp.m_docHeader.fZoom, 2.0f);
}

TEST_F(DecoTextPictureTest, AFailedBuildKeepsTheOldPicture)
{
    const int n = PlainText(QStringLiteral("AB"));
    ASSERT_TRUE(DecoText().Make3DText(n));
    const uint32_t picture = Rec(n).pPicture;
    struct Case {
        const char* what;
        void (*damage)(ObjectRecord&);
    };
    const Case cases[] = {
        {"empty text", [](ObjectRecord& o) { o.szText[0] = '\0'; }},
        {"margins beyond any bitmap", [](ObjectRecord& o) { o.anMargin[2] = 2000000000; }},
        {"negative margins eating the picture", [](ObjectRecord& o) { o.anMargin[0] = -100000; }},
    };
    for (const Case& c : cases) {
        const ObjectRecord kept = Rec(n);
        c.damage(Rec(n));
        EXPECT_FALSE(DecoText().Make3DText(n)) << c.what;
        EXPECT_EQ(Rec(n).pPicture, picture) << c.what;
        Rec(n) = kept;
    }
    // A font size out of range is taken to the nearer limit.
    Rec(n).nFontSize = -5;
    EXPECT_TRUE(DecoText().Make3DText(n));
}

TEST_F(DecoTextPictureTest, HollowLettersOnATextureAreHolesInIt)
{
    const int n = AddDecoText(2, QStringLiteral("I"));
    Rec(n).nFontSize = 200;
    ASSERT_TRUE(DecoText().Make3DText(n));
    const QImage image = PictureOf(n);
    // The frame's texture covers the corner; the letter's stem in the middle is white.
    EXPECT_NE(PixelAt(image, 2, 2), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(image, image.width() / 2, image.height() / 2), 0xFFFFFFu);
}

} // namespace
