// Directional blurs: corner and cross samples, line samples with the 24/32-bit edge
// rule, the graded corner distances and the radial blur along the ray to a centre.
#include "FilterTestSupport.h"

#include <cmath>

namespace {

TEST(MotionBlurTest, CornersOutsideTheImageGiveBlack)
{
    for (int bpp : {16, 24, 32}) {
        const DibBuffer image = Filled(5, 5, bpp, 0x00FFFFFF);
        DibBuffer out;
        ASSERT_TRUE(CFilter::MotionBlur(nullptr, out, FALSE, image, 6, 0));
        EXPECT_TRUE(AllPixels(out, [](int, int) { return 0u; }, bpp == 16 ? 0xFFFF : 0xFFFFFF)) << bpp;
    }
}

TEST(MotionBlurTest, CrossAveragesAtEveryDepth)
{
    // Pixel (2,2), distance 2: samples (0,2) (4,2) (2,0) (2,4), itself not counted.
    const int values[4] = {10, 20, 30, 1};
    auto value = [&](int x, int y) {
        if (y == 2 && x == 0) return values[0];
        if (y == 2 && x == 4) return values[1];
        if (x == 2 && y == 0) return values[2];
        if (x == 2 && y == 4) return values[3];
        return x == 2 && y == 2 ? 31 : 0;
    };
    DibBuffer out;
    ASSERT_TRUE(CFilter::MotionBlur(nullptr, out, FALSE, Painted(5, 5, 24, [&](int x, int y) { return Grey24(value(x, y)); }), 2, 1));
    EXPECT_EQ(out.Pixel(2, 2), Grey24(15)); // 61 / 4
    ASSERT_TRUE(CFilter::MotionBlur(nullptr, out, FALSE, Painted(5, 5, 16, [&](int x, int y) { return Word565(value(x, y), 0, value(x, y)); }), 2, 1));
    EXPECT_EQ(out.Pixel(2, 2), Word565(15, 0, 15));
    // A pixel whose four cross samples are all outside becomes black.
    ASSERT_TRUE(CFilter::MotionBlur(nullptr, out, FALSE, Filled(5, 5, 24, 0xFFFFFF), 3, 1));
    EXPECT_EQ(out.Pixel(2, 2), 0u);
    EXPECT_EQ(out.Pixel(0, 2), 0xFFFFFFu); // (3, 2) lies inside
}

TEST(MotionBlurTest, LineSamplesStopAtTheNearestEdgeAtTwentyFourBits)
{
    // Direction 4 ("左") at (3, 2), distance 6: samples run right, (3..8, 2). At 24 bits
    // only k = 0, 1, 2 are taken, as the pixel is 2 from the top; at 16 bits all six.
    DibBuffer out;
    ASSERT_TRUE(CFilter::MotionBlur(nullptr, out, FALSE, Painted(10, 10, 24, [](int x, int) { return Grey24(5 * x); }), 6, 4));
    EXPECT_EQ(out.Pixel(3, 2), Grey24(20)); // (15 + 20 + 25) / 3
    ASSERT_TRUE(CFilter::MotionBlur(nullptr, out, FALSE, Painted(10, 10, 16, [](int x, int) { return Word565(0, 5 * x, 0); }), 6, 4));
    EXPECT_EQ(out.Pixel(3, 2), Word565(0, 27, 0)); // (15 + ... + 40) / 6 = 165 / 6
}

TEST(MotionBlurTest, EachLineDirectionRunsItsOwnWay)
{
    // Distance 2 takes the pixel and one neighbour: the one the direction names.
    struct Case {
        int direction;
        int dx, dy;
    };
    const Case cases[] = {{2, 0, 1}, {3, 0, -1}, {4, 1, 0}, {5, -1, 0},
                          {6, 1, 1}, {7, -1, 1}, {8, -1, -1}, {9, 1, -1}};
    for (const Case& c : cases) {
        const DibBuffer image = Painted(5, 5, 24, [&](int x, int y) { return Grey24(x == 2 + c.dx && y == 2 + c.dy ? 200 : 0); });
        DibBuffer out;
        ASSERT_TRUE(CFilter::MotionBlur(nullptr, out, FALSE, image, 2, c.direction));
        EXPECT_EQ(out.Pixel(2, 2), Grey24(100)) << c.direction;
    }
}

TEST(MotionBlurTest, DistanceOneCopiesAndZeroDoesNothing)
{
    for (int bpp : {16, 24, 32}) {
        const DibBuffer image = Noise(6, 5, bpp, 17);
        for (int direction = 2; direction <= 9; ++direction) {
            DibBuffer out;
            ASSERT_TRUE(CFilter::MotionBlur(nullptr, out, FALSE, image, 1, direction));
            EXPECT_TRUE(SameImage(out, image)) << bpp << " " << direction;
        }
        DibBuffer untouched = Filled(1, 1, 16, 0x4321);
        EXPECT_TRUE(CFilter::MotionBlur(nullptr, untouched, FALSE, image, 0, 0));
        EXPECT_EQ(untouched.Pixel(0, 0), 0x4321u);
    }
}

TEST(MotionBlurTest, MaskLimitsTheBlur)
{
    const DibBuffer image = Noise(6, 6, 32, 5);
    const DibBuffer mask = SelectionMask(6, 6, 32, [](int x, int) { return x % 2 == 0; });
    DibBuffer all, masked;
    ASSERT_TRUE(CFilter::MotionBlur(nullptr, all, FALSE, image, 1, 0));
    ASSERT_TRUE(CFilter::MotionBlur(&mask, masked, TRUE, image, 1, 0));
    EXPECT_TRUE(AllPixels(masked, [&](int x, int y) { return x % 2 == 0 ? all.Pixel(x, y) : image.Pixel(x, y); }));
}

TEST(GradedMotionBlurTest, CornerDistanceFollowsTheBand)
{
    // Band 0 (white) takes the corners 1 away, band 3 (green) 5 away; other pixels stay.
    const DibBuffer image = Painted(11, 11, 24, [](int x, int y) {
        if ((x == 4 || x == 6) && (y == 4 || y == 6))
            return Grey24(40);
        if ((x == 0 || x == 10) && (y == 0 || y == 10))
            return Grey24(80);
        return Grey24(0);
    });
    const DibBuffer graded = Painted(11, 11, 24, [](int x, int y) {
        if (x == 5 && y == 5)
            return 0xFFFFFFu;
        if (x == 5 && y == 4)
            return Rgb24(0, 255, 0);
        return 0u;
    });
    DibBuffer out;
    ASSERT_TRUE(CFilter::GradedMotionBlur(graded, out, image));
    EXPECT_EQ(out.Pixel(5, 5), Grey24(40));
    // (5,4) with distance 5: (0,-1) and (10,-1) outside, (0,9) and (10,9) inside (0).
    EXPECT_EQ(out.Pixel(5, 4), Grey24(0));
    EXPECT_TRUE(AllPixels(out, [&](int x, int y) { return x == 5 && (y == 4 || y == 5) ? out.Pixel(x, y) : image.Pixel(x, y); }));
}

// The mean of the 3 x 3 block around (x, y), clipped, per byte of a grey 24-bit image.
uint32_t BlockMean(const DibBuffer& image, int x, int y)
{
    int sum = 0, count = 0;
    for (int by = y - 1; by <= y + 1; ++by)
        for (int bx = x - 1; bx <= x + 1; ++bx)
            if (bx >= 0 && by >= 0 && bx < image.Width() && by < image.Height()) {
                sum += BlueOf(image.Pixel(bx, by));
                ++count;
            }
    return Grey24(sum / count);
}

TEST(RadialBlurTest, LengthOneTakesTheOwnBlockAndTheCentreStays)
{
    const DibBuffer image = Painted(9, 7, 24, [](int x, int y) { return Grey24((x * 41 + y * 67) % 256); });
    DibBuffer out;
    ASSERT_TRUE(CFilter::RadialBlur(image, FALSE, nullptr, out, 1, 4, 3));
    EXPECT_TRUE(AllPixels(out, [&](int x, int y) { return x == 4 && y == 3 ? image.Pixel(x, y) : BlockMean(image, x, y); }));
}

TEST(RadialBlurTest, SamplesStepTowardsTheCentre)
{
    // Centre (0,0), pixel (4,0), length 2: blocks around (4,0) and around (3,0), the
    // point one pixel nearer. Grey 10 * x: (30+40+50) * 2 + (20+30+40) * 2 = 420 over 12.
    const DibBuffer image = Painted(6, 3, 24, [](int x, int) { return Grey24(10 * x); });
    DibBuffer out;
    ASSERT_TRUE(CFilter::RadialBlur(image, FALSE, nullptr, out, 2, 0, 0));
    EXPECT_EQ(out.Pixel(4, 0), Grey24(35));
    // (1,0) is 1 from the centre: only k = 0 is below the distance.
    EXPECT_EQ(out.Pixel(1, 0), BlockMean(image, 1, 0));
}

// A pixel of a grey 24-bit image after the radial blur, worked out point by point: the
// blocks around centre + trunc((pixel - centre) * f), f = (d - k) / d in single precision,
// their pixels inside the image counted; the centre keeps its colour.
uint32_t RadialReference(const DibBuffer& image, int length, int cx, int cy, int x, int y)
{
    const int d = static_cast<int>(std::sqrt(double(x - cx) * (x - cx) + double(y - cy) * (y - cy)));
    int sum = 0, count = 0;
    for (int k = 0; k < length && k < d; ++k) {
        const float f = static_cast<float>(d - k) / static_cast<float>(d);
        const int sx = cx + static_cast<int>((x - cx) * static_cast<double>(f));
        const int sy = cy + static_cast<int>((y - cy) * static_cast<double>(f));
        for (int by = sy - 1; by <= sy + 1; ++by)
            for (int bx = sx - 1; bx <= sx + 1; ++bx)
                if (bx >= 0 && by >= 0 && bx < image.Width() && by < image.Height()) {
                    sum += BlueOf(image.Pixel(bx, by));
                    ++count;
                }
    }
    return count == 0 ? image.Pixel(x, y) : Grey24(sum / count);
}

TEST(RadialBlurTest, CentreOffTheImageFollowsTheRule)
{
    // Samples run towards a centre left of and above the image; blocks of points just
    // outside still count their pixels inside.
    const DibBuffer image = Painted(12, 9, 24, [](int x, int y) { return Grey24((x * 53 + y * 29) % 256); });
    const int cx = -3, cy = -2, length = 5;
    DibBuffer out;
    ASSERT_TRUE(CFilter::RadialBlur(image, FALSE, nullptr, out, length, cx, cy));
    EXPECT_TRUE(AllPixels(out, [&](int x, int y) { return RadialReference(image, length, cx, cy, x, y); }));
}

// The blur shares the work of pixels mirrored about a centre inside the image and steps
// whole words of block sums: every centre in and around a small image, with lengths
// shorter and longer than its distances, gives the pixels worked out one by one.
TEST(RadialBlurTest, EveryCentreInAndAroundTheImageGivesThePointByPointMeans)
{
    const DibBuffer image = Painted(11, 8, 24, [](int x, int y) { return Grey24((x * 53 + y * 29 + x * y) % 256); });
    for (int cy = -3; cy <= 10; ++cy)
        for (int cx = -3; cx <= 13; ++cx)
            for (int length : {1, 3, 8, 40}) {
                DibBuffer out;
                ASSERT_TRUE(CFilter::RadialBlur(image, FALSE, nullptr, out, length, cx, cy));
                EXPECT_TRUE(AllPixels(out, [&](int x, int y) { return RadialReference(image, length, cx, cy, x, y); }))
                    << "centre " << cx << "," << cy << " length " << length;
            }
}

// Rays longer than the blocks one word of sums holds (113): white fills every sum to the
// top, a pattern shows a block lost or counted twice where the words meet.
TEST(RadialBlurTest, RaysOfMoreBlocksThanOneWordHoldsGiveThePointByPointMeans)
{
    const DibBuffer images[] = {Painted(150, 3, 24, [](int, int) { return Grey24(255); }),
                                Painted(150, 3, 24, [](int x, int y) { return Grey24((x * 53 + y * 29) % 256); })};
    for (const DibBuffer& image : images)
        for (const int cx : {0, 149, -2}) {
            DibBuffer out;
            ASSERT_TRUE(CFilter::RadialBlur(image, FALSE, nullptr, out, 130, cx, 1));
            EXPECT_TRUE(AllPixels(out, [&](int x, int y) { return RadialReference(image, 130, cx, 1, x, y); }))
                << "centre " << cx;
        }
}

// The radial blur follows distances along a row as integer square roots where the squares
// stay below 2^52, trusting that the truncated sqrt gives the same there; the roots just
// below a square are where rounding up would show.
TEST(RadialBlurTest, TruncatedSquareRootIsTheIntegerSquareRootBelowTwoToThe52)
{
    const auto truncatedRoot = [](int64_t s) { return static_cast<int64_t>(std::sqrt(static_cast<double>(s))); };
    constexpr int64_t kSpan = int64_t{1} << 20, kLast = int64_t{1} << 26;
    for (const int64_t first : {int64_t{1}, kLast - kSpan})
        for (int64_t m = first; m <= first + kSpan && m <= kLast; ++m) {
            ASSERT_EQ(truncatedRoot(m * m - 1), m - 1) << m;
            ASSERT_EQ(truncatedRoot(m * m), m) << m;
        }
}

TEST(RadialBlurTest, SixteenBitsAverageIndicesAndTheMaskLimits)
{
    const DibBuffer image = Painted(4, 4, 16, [](int x, int y) { return Word565(x * 8, y * 16, 31 - x); });
    const DibBuffer mask = SelectionMask(4, 4, 16, [](int x, int y) { return x == 3 && y == 3; });
    DibBuffer out;
    ASSERT_TRUE(CFilter::RadialBlur(image, TRUE, &mask, out, 1, 0, 0));
    // Block of (3,3): columns 2..3, rows 2..3.
    EXPECT_EQ(out.Pixel(3, 3), Word565((16 + 24) / 2, (32 + 48) / 2, (29 + 28) / 2));
    EXPECT_TRUE(AllPixels(out, [&](int x, int y) { return x == 3 && y == 3 ? out.Pixel(x, y) : image.Pixel(x, y); }));
}

} // namespace
