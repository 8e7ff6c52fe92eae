// Window blurs: exact window means (24/32 bits), the brightening 16-bit rule, the box
// blur's grid of exact values with halving in between, and the graded windows.
#include "FilterTestSupport.h"

#include "graphics/WindowQuotient.h"

namespace {

// The window mean of the rule, cell by cell, for grey 24-bit images.
int NaiveGreyMean(const DibBuffer& image, int x, int y, int n)
{
    const int h = (n - 1) / 2;
    int sum = 0, count = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const int cx = x - h + j, cy = y + i - h;
            if (cx < 0 || cy < 0 || cx >= image.Width() || cy >= image.Height())
                continue;
            sum += BlueOf(image.Pixel(cx, cy));
            ++count;
        }
    return sum / count;
}

TEST(WindowBlurTest, UniformImagesStayUniformAtTwentyFourAndThirtyTwoBits)
{
    for (int bpp : {24, 32}) {
        const uint32_t colour = 0x40C08020;
        const DibBuffer image = Filled(7, 6, bpp, colour);
        const DibBuffer graded = Painted(7, 6, bpp, [](int x, int) { return x < 3 ? 0xFFFFFFu : 0x0000FFu; });
        DibBuffer smooth, box, gradedOut;
        ASSERT_TRUE(CFilter::SmoothBlur(image, FALSE, nullptr, smooth, 5));
        ASSERT_TRUE(CFilter::BoxBlur(box, FALSE, image, nullptr, 9));
        ASSERT_TRUE(CFilter::GradedSmoothBlur(image, graded, gradedOut));
        EXPECT_TRUE(SameImage(smooth, image)) << bpp;
        EXPECT_TRUE(SameImage(box, image)) << bpp;
        EXPECT_TRUE(SameImage(gradedOut, image)) << bpp;
    }
}

TEST(WindowBlurTest, SixteenBitPassesBrightenByOneStep)
{
    struct Case {
        uint32_t in;
        uint32_t out;
    };
    const Case cases[] = {
        {Word565(10, 0, 0), Word565(11, 0, 0)},
        {Word565(10, 40, 3), Word565(11, 41, 4)},
        {0x0000, 0x0000},                          // black stays black
        {Word565(1, 1, 1), Word565(2, 2, 2)},       // stored 2, v = 3: not below 3
        {Word565(31, 63, 31), Word565(31, 63, 31)}, // the top stays the top
    };
    for (const Case& c : cases) {
        const DibBuffer image = Filled(6, 5, 16, c.in);
        DibBuffer smooth, box;
        ASSERT_TRUE(CFilter::SmoothBlur(image, FALSE, nullptr, smooth, 3));
        ASSERT_TRUE(CFilter::BoxBlur(box, FALSE, image, nullptr, 3));
        const uint32_t expected = c.out;
        EXPECT_TRUE(AllPixels(smooth, [&](int, int) { return expected; })) << std::hex << c.in;
        EXPECT_TRUE(AllPixels(box, [&](int, int) { return expected; })) << std::hex << c.in;
    }
}

TEST(WindowBlurTest, SingleBrightPixelSpreadsOverTheWindow)
{
    for (int n : {3, 5}) {
        const DibBuffer image = Painted(9, 9, 24, [](int x, int y) { return Grey24(x == 4 && y == 4 ? 225 : 0); });
        DibBuffer out;
        ASSERT_TRUE(CFilter::SmoothBlur(image, FALSE, nullptr, out, n));
        const int h = n / 2;
        EXPECT_TRUE(AllPixels(out, [&](int x, int y) {
            const bool near = std::abs(x - 4) <= h && std::abs(y - 4) <= h;
            return Grey24(near ? 225 / (n * n) : 0);
        })) << n;
    }
}

TEST(WindowBlurTest, WindowsShrinkAtTheEdges)
{
    // A bright corner: the corner's window holds 4 pixels, an edge pixel's 6, inner 9.
    const DibBuffer image = Painted(5, 5, 24, [](int x, int y) { return Grey24(x == 0 && y == 0 ? 200 : 0); });
    DibBuffer out;
    ASSERT_TRUE(CFilter::SmoothBlur(image, FALSE, nullptr, out, 3));
    EXPECT_EQ(out.Pixel(0, 0), Grey24(50));
    EXPECT_EQ(out.Pixel(1, 0), Grey24(33));
    EXPECT_EQ(out.Pixel(1, 1), Grey24(22));
    EXPECT_EQ(out.Pixel(2, 2), Grey24(0));

    // The right edge of an odd-width 24-bit image: the window stops at the last pixel.
    const DibBuffer odd = Painted(5, 3, 24, [](int x, int y) { return Grey24(x == 4 && y == 1 ? 180 : 0); });
    ASSERT_TRUE(CFilter::SmoothBlur(odd, FALSE, nullptr, out, 3));
    EXPECT_EQ(out.Pixel(4, 1), Grey24(30)); // 6 cells
    EXPECT_EQ(out.Pixel(3, 1), Grey24(20)); // 9 cells
    EXPECT_EQ(out.Pixel(0, 2), Grey24(0));
}

TEST(WindowBlurTest, SmoothingMatchesTheCellByCellMean)
{
    const DibBuffer image = Painted(13, 11, 24, [](int x, int y) { return Grey24((x * 37 + y * 91 + x * y * 7) % 256); });
    for (int n : {3, 4, 9, 21}) {
        DibBuffer out;
        ASSERT_TRUE(CFilter::SmoothBlur(image, FALSE, nullptr, out, n));
        EXPECT_TRUE(AllPixels(out, [&](int x, int y) { return Grey24(NaiveGreyMean(image, x, y, n)); })) << n;
    }
}

TEST(WindowBlurTest, SixteenBitSmoothingMatchesTheCellByCellRule)
{
    const DibBuffer image = Noise(9, 7, 16, 44);
    auto component = [](uint32_t word, int k) { return k == 0 ? Red565(word) : (k == 1 ? Green565(word) : Blue565(word)); };
    for (int n : {3, 5, 8}) {
        DibBuffer out;
        ASSERT_TRUE(CFilter::SmoothBlur(image, FALSE, nullptr, out, n));
        const int h = (n - 1) / 2;
        EXPECT_TRUE(AllPixels(out, [&](int x, int y) {
            int v[3];
            for (int k = 0; k < 3; ++k) {
                int sum = 0, count = 0;
                for (int cy = y - h; cy < y - h + n; ++cy)
                    for (int cx = x - h; cx < x - h + n; ++cx)
                        if (cx >= 0 && cy >= 0 && cx < 9 && cy < 7) {
                            sum += component(image.Pixel(cx, cy), k) + 1;
                            ++count;
                        }
                int stored = sum / count + 1;
                stored = stored < 3 ? 1 : std::min(stored, k == 1 ? 64 : 32);
                v[k] = stored - 1;
            }
            return Word565(v[0], v[1], v[2]);
        })) << n;
    }
}

TEST(WindowBlurTest, ThirtyTwoBitsBlurLikeTwentyFour)
{
    // The fourth byte never takes part: the same colours with any fourth bytes blur alike.
    const DibBuffer image32 = Noise(23, 17, 32, 45);
    const DibBuffer image24 = Painted(23, 17, 24, [&](int x, int y) { return image32.Pixel(x, y) & 0xFFFFFF; });
    const DibBuffer graded32 = Painted(23, 17, 32, [](int x, int y) { return (x + y) % 4 == 0 ? 0xFFFFFFu : ((x * y) % 3 == 0 ? 0xFF00FFu : 0u); });
    const DibBuffer graded24 = Painted(23, 17, 24, [&](int x, int y) { return graded32.Pixel(x, y); });
    for (int n : {3, 8, 9, 16, 21}) {
        DibBuffer a, b;
        ASSERT_TRUE(CFilter::SmoothBlur(image32, FALSE, nullptr, a, n));
        ASSERT_TRUE(CFilter::SmoothBlur(image24, FALSE, nullptr, b, n));
        EXPECT_TRUE(AllPixels(a, [&](int x, int y) { return b.Pixel(x, y); }, 0xFFFFFF)) << n;
        ASSERT_TRUE(CFilter::BoxBlur(a, FALSE, image32, nullptr, n));
        ASSERT_TRUE(CFilter::BoxBlur(b, FALSE, image24, nullptr, n));
        EXPECT_TRUE(AllPixels(a, [&](int x, int y) { return b.Pixel(x, y); }, 0xFFFFFF)) << n;
    }
    DibBuffer a, b;
    ASSERT_TRUE(CFilter::GradedSmoothBlur(image32, graded32, a));
    ASSERT_TRUE(CFilter::GradedSmoothBlur(image24, graded24, b));
    EXPECT_TRUE(AllPixels(a, [&](int x, int y) { return b.Pixel(x, y); }, 0xFFFFFF));
}

TEST(WindowBlurTest, WindowsBeyondTheLimitAreClampedTo21)
{
    const DibBuffer image = Noise(30, 30, 32, 4);
    for (int n : {22, 45, 1000}) {
        DibBuffer big, limit, boxBig, boxLimit;
        ASSERT_TRUE(CFilter::SmoothBlur(image, FALSE, nullptr, big, n));
        ASSERT_TRUE(CFilter::SmoothBlur(image, FALSE, nullptr, limit, 21));
        EXPECT_TRUE(SameImage(big, limit)) << n;
        ASSERT_TRUE(CFilter::BoxBlur(boxBig, FALSE, image, nullptr, n));
        ASSERT_TRUE(CFilter::BoxBlur(boxLimit, FALSE, image, nullptr, 21));
        EXPECT_TRUE(SameImage(boxBig, boxLimit)) << n;
    }
    // A window below one cell is the pixel itself.
    DibBuffer zero;
    ASSERT_TRUE(CFilter::SmoothBlur(image, FALSE, nullptr, zero, 0));
    EXPECT_TRUE(SameImage(zero, image));
}

TEST(WindowBlurTest, MaskLimitsSmoothingToRedPixels)
{
    for (int bpp : {16, 24, 32}) {
        const DibBuffer image = Noise(6, 6, bpp, 9);
        const DibBuffer mask = SelectionMask(6, 6, bpp, [](int x, int y) { return x >= 2 && y < 3; });
        DibBuffer all, masked;
        ASSERT_TRUE(CFilter::SmoothBlur(image, FALSE, nullptr, all, 3));
        ASSERT_TRUE(CFilter::SmoothBlur(image, TRUE, &mask, masked, 3));
        EXPECT_TRUE(AllPixels(masked, [&](int x, int y) {
            return x >= 2 && y < 3 ? all.Pixel(x, y) : image.Pixel(x, y);
        })) << bpp;
    }
}

// The blurs divide window sums by multiplying, one window at a time with an integer
// multiplier and whole rows with a float reciprocal; every sum a window of bytes can
// reach, for every cell count a window can have, must give the quotient both ways.
TEST(WindowBlurTest, MultipliersGiveTheQuotientOfEveryWindowSum)
{
    using filter_support::WindowQuotient;
    for (int count = 1; count <= filter_support::kMaxWindowCells; ++count) {
        const uint32_t multiplier = filter_support::WindowMultiplier(count);
        const float reciprocal = filter_support::WindowReciprocal(count);
        const uint32_t top = 255u * static_cast<uint32_t>(count);
        uint32_t wrongByInteger = 0, wrongByFloat = 0;
        for (uint32_t sum = 0; sum <= top; ++sum) {
            const uint32_t quotient = sum / static_cast<uint32_t>(count);
            wrongByInteger += WindowQuotient(sum, multiplier) != quotient ? 1u : 0u;
            wrongByFloat += WindowQuotient(sum, reciprocal) != quotient ? 1u : 0u;
        }
        ASSERT_EQ(wrongByInteger, 0u) << "count " << count;
        ASSERT_EQ(wrongByFloat, 0u) << "count " << count;
    }
}

DibBuffer Corner3x3(int bpp)
{
    const int values[3][3] = {{0, 0, 0}, {0, 90, 0}, {0, 0, 180}};
    return Painted(3, 3, bpp, [&](int x, int y) { return Grey24(values[y][x]); });
}

TEST(BoxBlurTest, ExactOnTheGridAndHalvedBetween)
{
    // Step 2 for n = 3; grid points (0,0) (2,0) (0,2) (2,2) are window means (22, 22, 22,
    // 67); (1,0), (0,1) halve 22 and 22; (2,1), (1,2) halve 22 and 67; (1,1) halves its
    // row's ends 22 and 44. A plain smoothing would give 30 in the middle.
    const int expected[3][3] = {{22, 22, 22}, {22, 33, 44}, {22, 44, 67}};
    for (int bpp : {24, 32}) {
        DibBuffer out;
        ASSERT_TRUE(CFilter::BoxBlur(out, FALSE, Corner3x3(bpp), nullptr, 3));
        EXPECT_TRUE(AllPixels(out, [&](int x, int y) { return Grey24(expected[y][x]); }, 0xFFFFFF)) << bpp;
    }
}

TEST(BoxBlurTest, SelectedGridPointOverwritesItsWholeCell)
{
    // Only (2,2) selected: its cell is interpolated from the unselected copies at
    // (2,0) and (0,2) (both 0) and its own exact 67.
    const DibBuffer mask = SelectionMask(3, 3, 24, [](int x, int y) { return x == 2 && y == 2; });
    DibBuffer out;
    ASSERT_TRUE(CFilter::BoxBlur(out, TRUE, Corner3x3(24), &mask, 3));
    const int expected[3][3] = {{0, 0, 0}, {0, 16, 33}, {0, 33, 67}};
    EXPECT_TRUE(AllPixels(out, [&](int x, int y) { return Grey24(expected[y][x]); }));

    // A selection that misses every grid point changes nothing, even where it selects.
    const DibBuffer middle = SelectionMask(3, 3, 24, [](int x, int y) { return x == 1 && y == 1; });
    ASSERT_TRUE(CFilter::BoxBlur(out, TRUE, Corner3x3(24), &middle, 3));
    EXPECT_TRUE(SameImage(out, Corner3x3(24)));
}

TEST(BoxBlurTest, RowOfFiveHalvesBetweenGridColumns)
{
    // Height 1, step 2: columns 0, 2, 4 exact (45, 60, 172), columns 1 and 3 halved.
    const int values[5] = {0, 90, 0, 90, 255};
    const DibBuffer image = Painted(5, 1, 24, [&](int x, int) { return Grey24(values[x]); });
    DibBuffer out;
    ASSERT_TRUE(CFilter::BoxBlur(out, FALSE, image, nullptr, 3));
    const int expected[5] = {45, 52, 60, 116, 172};
    EXPECT_TRUE(AllPixels(out, [&](int x, int) { return Grey24(expected[x]); }));
}

TEST(BoxBlurTest, StripsBeyondTheLastGridLineAreExact)
{
    // n = 9 on 10 x 10: step 4, last grid column and row 8, so column and row 9 are
    // window means while the cells before them are interpolated.
    const DibBuffer image = Painted(10, 10, 24, [](int x, int y) { return Grey24((x * 29 + y * 53) % 200); });
    DibBuffer out;
    ASSERT_TRUE(CFilter::BoxBlur(out, FALSE, image, nullptr, 9));
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(out.Pixel(9, i), Grey24(NaiveGreyMean(image, 9, i, 9))) << i;
        EXPECT_EQ(out.Pixel(i, 9), Grey24(NaiveGreyMean(image, i, 9, 9))) << i;
    }
    for (int y : {0, 4, 8})
        for (int x : {0, 4, 8})
            EXPECT_EQ(out.Pixel(x, y), Grey24(NaiveGreyMean(image, x, y, 9)));
    // Row 0 between grid columns 0 and 4: halving of the two ends.
    const int a = BlueOf(out.Pixel(0, 0)), b = BlueOf(out.Pixel(4, 0));
    const int mid = (a + b) / 2;
    EXPECT_EQ(BlueOf(out.Pixel(2, 0)), mid);
    EXPECT_EQ(BlueOf(out.Pixel(1, 0)), (a + mid) / 2);
    EXPECT_EQ(BlueOf(out.Pixel(3, 0)), (mid + b) / 2);
}

TEST(BoxBlurTest, NarrowImageWithTheLargestStep)
{
    // n = 16: step 8. Width 7 has last grid column 0: columns 1..6 are exact, column 0
    // exact at rows 0 and 8 and halved between. Rows are grey 20 * y, so every window
    // reaching rows 0..8 means 80 and the one of row 8 (rows 1..8) means 90.
    const DibBuffer image = Painted(7, 9, 24, [](int, int y) { return Grey24(20 * y); });
    DibBuffer out;
    ASSERT_TRUE(CFilter::BoxBlur(out, FALSE, image, nullptr, 16));
    const int column0[9] = {80, 81, 82, 83, 85, 86, 87, 88, 90};
    EXPECT_TRUE(AllPixels(out, [&](int x, int y) { return Grey24(x == 0 ? column0[y] : (y == 8 ? 90 : 80)); }));
}

TEST(BoxBlurTest, SixteenBitsReadWhatTheyAlreadyWrote)
{
    // Red indices 0 0 20 4 in one row, step 2: column 3 lies beyond the last grid
    // column, and its window (columns 2..3) sees the exact value just written at
    // column 2 (stored 10) rather than the source (stored 21): mean 7, index 7.
    const int reds[4] = {0, 0, 20, 4};
    const DibBuffer image = Painted(4, 1, 16, [&](int x, int) { return Word565(reds[x], 0, 0); });
    DibBuffer out;
    ASSERT_TRUE(CFilter::BoxBlur(out, FALSE, image, nullptr, 3));
    const int expected[4] = {0, 4, 9, 7};
    EXPECT_TRUE(AllPixels(out, [&](int x, int) { return Word565(expected[x], 0, 0); }));

    // 24 bits read the source: column 3 is (20 + 4) / 2.
    const DibBuffer image24 = Painted(4, 1, 24, [&](int x, int) { return Rgb24(reds[x], 0, 0); });
    ASSERT_TRUE(CFilter::BoxBlur(out, FALSE, image24, nullptr, 3));
    const int expected24[4] = {0, 4, 8, 12};
    EXPECT_TRUE(AllPixels(out, [&](int x, int) { return Rgb24(expected24[x], 0, 0); }));
}

TEST(GradedSmoothBlurTest, WindowGrowsWithTheBand)
{
    // A bright pixel at (4,4); band 0 (white) smooths with 3 x 3, band 1 (red) with
    // 5 x 5; black and an off-key colour are no band and stay.
    const DibBuffer image = Painted(9, 9, 24, [](int x, int y) { return Grey24(x == 4 && y == 4 ? 225 : 0); });
    const DibBuffer graded = Painted(9, 9, 24, [](int, int y) {
        if (y == 3)
            return 0xFFFFFFu;             // white: band 0
        if (y == 2)
            return Rgb24(255, 0, 0);      // red: band 1
        if (y == 5)
            return Rgb24(254, 0, 0);      // not a key
        return 0u;
    });
    DibBuffer out;
    ASSERT_TRUE(CFilter::GradedSmoothBlur(image, graded, out));
    EXPECT_EQ(out.Pixel(4, 3), Grey24(25));
    EXPECT_EQ(out.Pixel(3, 3), Grey24(25));
    EXPECT_EQ(out.Pixel(2, 3), Grey24(0));
    EXPECT_EQ(out.Pixel(2, 2), Grey24(9));
    EXPECT_EQ(out.Pixel(4, 5), Grey24(0));
    EXPECT_EQ(out.Pixel(4, 4), Grey24(225));
}

TEST(GradedSmoothBlurTest, SixteenBitKeysAreTheirWords)
{
    // The red key is the word 0xF800 at 16 bits (band 1, window 5).
    const DibBuffer image = Painted(5, 5, 16, [](int x, int y) { return x == 0 && y == 0 ? Word565(31, 63, 31) : 0u; });
    const DibBuffer graded = Painted(5, 5, 16, [](int x, int y) { return x == 2 && y == 2 ? 0xF800u : 0u; });
    DibBuffer out;
    ASSERT_TRUE(CFilter::GradedSmoothBlur(image, graded, out));
    // Stored sums over the 25 cells: red 32 + 24 = 56 -> mean 2, v = 3 -> index 2;
    // green 64 + 24 = 88 -> mean 3, v = 4 -> index 3.
    EXPECT_EQ(out.Pixel(2, 2), Word565(2, 3, 2));
    EXPECT_EQ(out.Pixel(1, 1), 0u);
    EXPECT_EQ(out.Pixel(0, 0), Word565(31, 63, 31));
}

} // namespace
