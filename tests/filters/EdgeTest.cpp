// Edge detection, emboss and the rank filter.
#include "FilterTestSupport.h"

#include <algorithm>

namespace {

TEST(EdgeKernelTest, SmallKernels)
{
    int k3[9];
    CFilter::MakeEdgeKernel(3, k3);
    const int e3[9] = {-1, 0, 1, -2, 0, 2, -1, 0, 1};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(k3[i], e3[i]) << i;
    int k5[25];
    CFilter::MakeEdgeKernel(5, k5);
    const int e5[25] = {-2, -1, 0, 1, 2, -3, -2, 0, 2, 3, -4, -3, 0, 3, 4, -3, -2, 0, 2, 3, -2, -1, 0, 1, 2};
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(k5[i], e5[i]) << i;
}

TEST(EdgeDetectTest, FlatAreasGiveMidGreyOrNothing)
{
    // Inside a flat 24-bit area the gradients are 0: 128 for a direction, 0 for outline.
    const DibBuffer flat = Filled(7, 7, 24, Grey24(90));
    DibBuffer out;
    ASSERT_TRUE(CFilter::EdgeDetect(flat, out, 3, 1));
    for (int y = 1; y < 6; ++y)
        for (int x = 1; x < 6; ++x)
            EXPECT_EQ(out.Pixel(x, y), Grey24(128));
    ASSERT_TRUE(CFilter::EdgeDetect(flat, out, 5, 0));
    for (int y = 2; y < 5; ++y)
        for (int x = 2; x < 5; ++x)
            EXPECT_EQ(out.Pixel(x, y), Grey24(0));
}

TEST(EdgeDetectTest, EveryPixelIsDefinedAtEveryDepth)
{
    // Black gives zero gradients even with clipped windows: the whole image, border
    // strip included, is level 128 (16 bits: indices 16, 32, 16).
    for (int bpp : {16, 24, 32}) {
        DibBuffer out;
        ASSERT_TRUE(CFilter::EdgeDetect(Filled(6, 5, bpp, 0), out, 5, 2));
        const uint32_t mid = bpp == 16 ? Word565(16, 32, 16) : Grey24(128);
        EXPECT_TRUE(AllPixels(out, [&](int, int) { return mid; }, bpp == 16 ? 0xFFFF : 0xFFFFFF)) << bpp;
    }
    // The border uses the cells inside: on a flat grey 90 image the left column has
    // gx = (1 + 2 + 1) x 90 inside rows, clamped to 255.
    DibBuffer out;
    ASSERT_TRUE(CFilter::EdgeDetect(Filled(5, 5, 24, Grey24(90)), out, 3, 1));
    EXPECT_EQ(out.Pixel(0, 2), Grey24(255));
    EXPECT_EQ(out.Pixel(4, 2), Grey24(0));
    // Top border row: only rows 0 and 1 of the window, gx = (2 + 1) x 90 - (2 + 1) x 90.
    EXPECT_EQ(out.Pixel(2, 0), Grey24(128));
}

TEST(EdgeDetectTest, VerticalEdge)
{
    // Columns 0..2 black, 3..5 level 100. Across the edge gx = 4 x 100 = 400; along it
    // the vertical gradient is 0.
    const DibBuffer image = Painted(6, 5, 24, [](int x, int) { return Grey24(x >= 3 ? 100 : 0); });
    struct Case {
        int direction;
        int atEdge;
        int away;
    };
    const Case cases[] = {{1, 255, 128}, {2, 128, 128}, {0, 200, 0}};
    for (const Case& c : cases) {
        DibBuffer out;
        ASSERT_TRUE(CFilter::EdgeDetect(image, out, 3, c.direction));
        EXPECT_EQ(out.Pixel(2, 2), Grey24(c.atEdge)) << c.direction;
        EXPECT_EQ(out.Pixel(3, 2), Grey24(c.atEdge)) << c.direction;
        EXPECT_EQ(out.Pixel(1, 2), Grey24(c.away)) << c.direction;
    }
    // A falling edge drives the horizontal gradient below 0: clamped to 0.
    const DibBuffer falling = Painted(6, 5, 24, [](int x, int) { return Grey24(x < 3 ? 100 : 0); });
    DibBuffer out;
    ASSERT_TRUE(CFilter::EdgeDetect(falling, out, 3, 1));
    EXPECT_EQ(out.Pixel(3, 2), Grey24(0));
}

TEST(EdgeDetectTest, KernelsBeyondTheLimitAreClamped)
{
    const DibBuffer image = Noise(25, 25, 24, 8);
    DibBuffer big, limit;
    ASSERT_TRUE(CFilter::EdgeDetect(image, big, 31, 0));
    ASSERT_TRUE(CFilter::EdgeDetect(image, limit, 21, 0));
    EXPECT_TRUE(SameImage(big, limit));
}

TEST(EmbossTest, FlatAreasAreMidGreyAndBordersTakeMid)
{
    // Depth 6: d = 1, k = 0.3. Sign 1 on level 100: inside 100 - 100 + 128 = 128; the
    // left pixel has no P1 (mid): 128 - 100 + 128 = 156 -> 156 + 46 = 202; the right
    // pixel has no P2: 100 + 128 + 128 = 356 -> clamped 255. Sign 0 mirrors it.
    const DibBuffer image = Filled(5, 1, 24, Grey24(100));
    DibBuffer out;
    ASSERT_TRUE(CFilter::Emboss(image, out, 6, 1, 1));
    const int sign1[5] = {202, 128, 128, 128, 255};
    EXPECT_TRUE(AllPixels(out, [&](int x, int) { return Grey24(sign1[x]); }));
    ASSERT_TRUE(CFilter::Emboss(image, out, 6, 1, 0));
    const int sign0[5] = {255, 128, 128, 128, 202};
    EXPECT_TRUE(AllPixels(out, [&](int x, int) { return Grey24(sign0[x]); }));
}

TEST(EmbossTest, StretchIsProportionalToTheValue)
{
    // P1 = 50, P2 = 100, sign 1: u = 50 - 100 + 128 = 78 -> 78 - trunc(0.3 x 78) = 55.
    // Depth 7 reaches 2 pixels: d = 7 / 7 + 1.
    const int values[5] = {50, 0, 0, 100, 0};
    const DibBuffer row = Painted(5, 1, 24, [&](int x, int) { return Grey24(values[x]); });
    DibBuffer out;
    ASSERT_TRUE(CFilter::Emboss(Painted(3, 1, 24, [](int x, int) { return Grey24(x == 0 ? 50 : 100); }), out, 6, 1, 1));
    EXPECT_EQ(out.Pixel(1, 0), Grey24(55));
    ASSERT_TRUE(CFilter::Emboss(row, out, 7, 1, 1));
    // (1,0): P1 (-1,0) outside -> mid; P2 (3,0) = 100: u = 128 - 100 + 128 = 156, k = 0.35.
    EXPECT_EQ(out.Pixel(1, 0), Grey24(156 + 54));
    // (2,0): P1 (0,0) = 50, P2 (4,0) = 0: u = 178 -> 178 + 62.
    EXPECT_EQ(out.Pixel(2, 0), Grey24(240));
}

TEST(EmbossTest, DirectionsAndSixteenBits)
{
    // Direction 2 samples above and below, any other the diagonal.
    const DibBuffer column = Painted(3, 3, 24, [](int x, int y) { return Grey24(y == 0 && x == 1 ? 60 : (x == 0 && y == 0 ? 30 : 0)); });
    DibBuffer out;
    ASSERT_TRUE(CFilter::Emboss(column, out, 1, 2, 1));
    EXPECT_EQ(out.Pixel(1, 1), Grey24(197)); // u = 60 - 0 + 128 = 188, k = 0.05 -> + 9
    ASSERT_TRUE(CFilter::Emboss(column, out, 1, 0, 1));
    EXPECT_EQ(out.Pixel(1, 1), Grey24(165)); // u = 30 + 128 = 158 -> + 7

    // 16 bits: mid 15 and 31 on the indices.
    ASSERT_TRUE(CFilter::Emboss(Filled(3, 3, 16, Word565(9, 40, 2)), out, 3, 1, 1));
    EXPECT_EQ(out.Pixel(1, 1), Word565(15, 31, 15));
}

TEST(EmbossTest, DepthZeroWritesNothing)
{
    DibBuffer out = Filled(1, 1, 16, 0x5555);
    EXPECT_TRUE(CFilter::Emboss(Noise(4, 4, 24, 2), out, 0, 1, 1));
    EXPECT_EQ(out.Pixel(0, 0), 0x5555u);
}

// The rank rule cell by cell on one channel (blue) of a 24-bit image.
int NaiveRank(const DibBuffer& image, int x, int y, int n, int mode)
{
    const int h = (n - 1) / 2;
    int lo = 256, hi = -1, sum = 0, count = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const int cx = x - h + j, cy = y - h + i;
            if (cx < 0 || cy < 0 || cx >= image.Width() || cy >= image.Height())
                continue;
            const int v = BlueOf(image.Pixel(cx, cy));
            lo = std::min(lo, v);
            hi = std::max(hi, v);
            sum += v;
            ++count;
        }
    return mode == 0 ? lo : (mode == 1 ? sum / count : hi);
}

TEST(RankFilterTest, MinimumMeanAndMaximumOfTheWindow)
{
    const DibBuffer image = Painted(11, 9, 24, [](int x, int y) { return static_cast<uint32_t>((x * 73 + y * 151 + x * y * 11) % 256); });
    for (int mode : {0, 1, 2, 5})
        for (int n : {3, 4, 7}) {
            DibBuffer out;
            ASSERT_TRUE(CFilter::RankFilter(image, out, mode, n));
            EXPECT_TRUE(AllPixels(out, [&](int x, int y) { return static_cast<uint32_t>(NaiveRank(image, x, y, n, mode)); }))
                << mode << " " << n;
        }
}

TEST(RankFilterTest, SinglePixelVanishesOrGrows)
{
    const DibBuffer dot = Painted(5, 5, 24, [](int x, int y) { return x == 2 && y == 2 ? 0xFFFFFFu : 0u; });
    DibBuffer out;
    ASSERT_TRUE(CFilter::RankFilter(dot, out, 0, 3));
    EXPECT_TRUE(AllPixels(out, [](int, int) { return 0u; }));
    ASSERT_TRUE(CFilter::RankFilter(dot, out, 2, 3));
    EXPECT_TRUE(AllPixels(out, [](int x, int y) { return std::abs(x - 2) <= 1 && std::abs(y - 2) <= 1 ? 0xFFFFFFu : 0u; }));
}

TEST(RankFilterTest, ChannelsAreRankedOnTheirOwn)
{
    // A red pixel beside a blue one: the maximum combines both into magenta.
    const uint32_t words[2] = {Word565(31, 0, 0), Word565(0, 0, 31)};
    DibBuffer out;
    ASSERT_TRUE(CFilter::RankFilter(Painted(2, 1, 16, [&](int x, int) { return words[x]; }), out, 2, 3));
    EXPECT_EQ(out.Pixel(0, 0), Word565(31, 0, 31));
}

TEST(RankFilterTest, SmallWindowsWriteNothingAndLargeOnesAreClamped)
{
    DibBuffer out = Filled(1, 1, 16, 0x6666);
    EXPECT_TRUE(CFilter::RankFilter(Noise(4, 4, 24, 3), out, 0, 2));
    EXPECT_EQ(out.Pixel(0, 0), 0x6666u);
    const DibBuffer image = Noise(30, 30, 24, 4);
    DibBuffer big, limit;
    ASSERT_TRUE(CFilter::RankFilter(image, big, 1, 40));
    ASSERT_TRUE(CFilter::RankFilter(image, limit, 1, 21));
    EXPECT_TRUE(SameImage(big, limit));
}

} // namespace
