// Cell and displacement distortions: mosaic blocks, crystal cells from the reseeded
// generator, frosted glass from the shared generator, ripples and bulge/pinch.
#include "FilterTestSupport.h"

#include "graphics/MathSub.h"
#include "platform/CrtRandom.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

TEST(MosaicTest, BlocksTakeTheirMeanAndEdgeBlocksAreCut)
{
    // Block 4 on 10 x 10, grey 10 * x: columns 0..3 -> 15, 4..7 -> 55, 8..9 -> 85.
    const DibBuffer image = Painted(10, 10, 24, [](int x, int) { return Grey24(10 * x); });
    DibBuffer out;
    ASSERT_TRUE(CFilter::Mosaic(image, out, 4));
    EXPECT_TRUE(AllPixels(out, [](int x, int) { return Grey24(x < 4 ? 15 : (x < 8 ? 55 : 85)); }));

    // 16 bits pool the indices: rows 0..1 of red 0 and 3 -> 1, rows 2 alone -> its own.
    const DibBuffer image16 = Painted(1, 3, 16, [](int, int y) { return Word565(3 * y, 0, 0); });
    ASSERT_TRUE(CFilter::Mosaic(image16, out, 2));
    EXPECT_EQ(out.Pixel(0, 0), Word565(1, 0, 0));
    EXPECT_EQ(out.Pixel(0, 1), Word565(1, 0, 0));
    EXPECT_EQ(out.Pixel(0, 2), Word565(6, 0, 0));
}

TEST(MosaicTest, BlocksBelowOnePixelActAsOne)
{
    const DibBuffer image = Noise(5, 4, 32, 3);
    for (int size : {1, 0, -7}) {
        DibBuffer out;
        ASSERT_TRUE(CFilter::Mosaic(image, out, size));
        EXPECT_TRUE(SameImage(out, image)) << size;
    }
}

// The crystal rule seed by seed: every seed is looked at for every pixel.
DibBuffer NaiveCrystal(const DibBuffer& image, int size)
{
    const int a = size + 5;
    CrtSrand(static_cast<uint32_t>(a));
    std::vector<POINT> seeds;
    for (int r = 0; r <= image.Height() / a; ++r) {
        const int y = r * a + CrtRand() % a;
        for (int c = 0; c <= image.Width() / a; ++c)
            seeds.push_back({c * a + CrtRand() % a, y});
    }
    std::vector<int> cell(static_cast<size_t>(image.Width()) * image.Height());
    std::vector<long> sums(seeds.size() * 3, 0), counts(seeds.size(), 0);
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            int best = image.Width() + image.Height(), bestSeed = 0;
            for (size_t i = 0; i < seeds.size(); ++i) {
                const int d = std::abs(seeds[i].y - y) + std::abs(seeds[i].x - x);
                if (d < best) {
                    best = d;
                    bestSeed = static_cast<int>(i);
                }
            }
            cell[static_cast<size_t>(y) * image.Width() + x] = bestSeed;
            const uint32_t p = image.Pixel(x, y);
            sums[bestSeed * 3] += RedOf(p);
            sums[bestSeed * 3 + 1] += GreenOf(p);
            sums[bestSeed * 3 + 2] += BlueOf(p);
            ++counts[bestSeed];
        }
    return Painted(image.Width(), image.Height(), 24, [&](int x, int y) {
        const int s = cell[static_cast<size_t>(y) * image.Width() + x];
        return Rgb24(sums[s * 3] / counts[s], sums[s * 3 + 1] / counts[s], sums[s * 3 + 2] / counts[s]);
    });
}

TEST(CrystalTest, CellsFollowTheNearestSeedRule)
{
    const DibBuffer image = Noise(41, 29, 24, 77);
    for (int size : {0, 2, 9, 40}) {
        DibBuffer out;
        ASSERT_TRUE(CFilter::Crystal(size, image, out));
        EXPECT_TRUE(SameImage(out, NaiveCrystal(image, size))) << size;
    }
}

TEST(CrystalTest, SameSizeGivesTheSameCellsWhateverCameBefore)
{
    const DibBuffer image = Noise(20, 20, 32, 5);
    DibBuffer first, second;
    CrtSrand(1);
    ASSERT_TRUE(CFilter::Crystal(3, image, first));
    CrtSrand(999);
    CrtRand();
    ASSERT_TRUE(CFilter::Crystal(3, image, second));
    EXPECT_TRUE(SameImage(first, second));
    // A uniform picture stays uniform.
    ASSERT_TRUE(CFilter::Crystal(3, Filled(20, 20, 16, 0x7BEF), first));
    EXPECT_TRUE(AllPixels(first, [](int, int) { return 0x7BEFu; }));
}

TEST(CrystalTest, PitchBelowOneIsClampedToOne)
{
    // Pitch 1: a seed on every pixel, so every pixel is its own cell.
    const DibBuffer image = Noise(7, 5, 24, 6);
    for (int size : {-4, -5, -100}) {
        DibBuffer out;
        ASSERT_TRUE(CFilter::Crystal(size, image, out));
        EXPECT_TRUE(SameImage(out, image)) << size;
    }
}

// The expected frosted-glass result from the same draws: for each processed pixel, the
// row offset and then the column offset.
DibBuffer ExpectedGlass(const DibBuffer& image, uint32_t seed, const std::function<int(int, int)>& range,
                        bool forwardOnly = false)
{
    CrtSrand(seed);
    DibBuffer out = image;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const int a = range(x, y);
            if (a == 0)
                continue;
            const int dy = forwardOnly ? CrtRand() % a : CrtRand() % (2 * a) - a;
            const int dx = forwardOnly ? CrtRand() % a : CrtRand() % (2 * a) - a;
            if (x + dx >= 0 && y + dy >= 0 && x + dx < image.Width() && y + dy < image.Height())
                out.SetPixel(x, y, (image.Pixel(x + dx, y + dy) & 0x00FFFFFF) | (image.Pixel(x, y) & 0xFF000000));
        }
    return out;
}

TEST(FrostedGlassTest, PixelsComeFromRandomNeighbours)
{
    const DibBuffer image = Noise(8, 6, 32, 12);
    for (int range : {1, 3}) {
        CrtSrand(123);
        DibBuffer out;
        ASSERT_TRUE(CFilter::FrostedGlass(image, FALSE, nullptr, out, range));
        EXPECT_TRUE(SameImage(out, ExpectedGlass(image, 123, [&](int, int) { return range; }))) << range;
    }
    // Range 1 moves by -1 or 0 only: some pixels move, none from further away.
    CrtSrand(5);
    DibBuffer out;
    ASSERT_TRUE(CFilter::FrostedGlass(image, FALSE, nullptr, out, 1));
    int moved = 0;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            const uint32_t p = out.Pixel(x, y) & 0xFFFFFF;
            bool fromNeighbour = false;
            for (int dy = -1; dy <= 0; ++dy)
                for (int dx = -1; dx <= 0; ++dx)
                    if (x + dx >= 0 && y + dy >= 0 && (image.Pixel(x + dx, y + dy) & 0xFFFFFF) == p)
                        fromNeighbour = true;
            EXPECT_TRUE(fromNeighbour) << x << "," << y;
            moved += p != (image.Pixel(x, y) & 0xFFFFFF);
        }
    EXPECT_GT(moved, 0);
}

TEST(FrostedGlassTest, MaskedPixelsAloneDrawNumbers)
{
    const DibBuffer image = Noise(6, 6, 24, 13);
    const DibBuffer mask = SelectionMask(6, 6, 24, [](int x, int y) { return (x + y) % 3 == 0; });
    CrtSrand(77);
    DibBuffer out;
    ASSERT_TRUE(CFilter::FrostedGlass(image, TRUE, &mask, out, 2));
    EXPECT_TRUE(SameImage(out, ExpectedGlass(image, 77, [](int x, int y) { return (x + y) % 3 == 0 ? 2 : 0; })));
}

TEST(FrostedGlassTest, RangeBelowOneActsAsOne)
{
    const DibBuffer image = Noise(5, 5, 24, 14);
    DibBuffer zero, one;
    CrtSrand(9);
    ASSERT_TRUE(CFilter::FrostedGlass(image, FALSE, nullptr, zero, 0));
    CrtSrand(9);
    ASSERT_TRUE(CFilter::FrostedGlass(image, FALSE, nullptr, one, 1));
    EXPECT_TRUE(SameImage(zero, one));
}

TEST(GradedFrostedGlassTest, BandsSetTheRange)
{
    // White (band 0, range 1) and blue (band 2, range 3); other pixels draw nothing.
    const DibBuffer image = Noise(7, 7, 24, 15);
    const DibBuffer graded = Painted(7, 7, 24, [](int x, int) { return x < 2 ? 0xFFFFFFu : (x < 5 ? Rgb24(0, 0, 255) : 0x123456u); });
    CrtSrand(31);
    DibBuffer out;
    ASSERT_TRUE(CFilter::GradedFrostedGlass(out, image, graded));
    EXPECT_TRUE(SameImage(out, ExpectedGlass(image, 31, [](int x, int) { return x < 2 ? 1 : (x < 5 ? 3 : 0); })));
}

TEST(GradedFrostedGlassTest, SixteenBitsOnlyReachForward)
{
    // On the white band a 16-bit pixel never moves (offset rand() % 1) but still draws two
    // numbers; on the blue band it comes from 0..2 below and to the right.
    const DibBuffer image = Noise(6, 6, 16, 16);
    const DibBuffer white = Filled(6, 6, 16, 0xFFFF);
    CrtSrand(41);
    DibBuffer out;
    ASSERT_TRUE(CFilter::GradedFrostedGlass(out, image, white));
    EXPECT_TRUE(SameImage(out, image));
    CrtSrand(41);
    for (int i = 0; i < 72; ++i)
        CrtRand();
    const int next = CrtRand();
    CrtSrand(41);
    ASSERT_TRUE(CFilter::GradedFrostedGlass(out, image, white));
    EXPECT_EQ(CrtRand(), next);

    // Blue is the word 0x001F at 16 bits.
    const DibBuffer blue = Filled(6, 6, 16, 0x001F);
    CrtSrand(43);
    ASSERT_TRUE(CFilter::GradedFrostedGlass(out, image, blue));
    const DibBuffer expected = ExpectedGlass(image, 43, [](int, int) { return 3; }, true);
    EXPECT_TRUE(AllPixels(out, [&](int x, int y) { return expected.Pixel(x, y) & 0xFFFF; }));
}

TEST(RippleTest, SamplesMoveAlongTheRayAndAreShaded)
{
    // Centre (0,0), wavelength 4 (half 2), shading 100 %: k = 255 / 2 = 127.5.
    //  (1,0): r = 1, offset trunc(sin(pi) x 4) = 0, shade trunc(1 x 127.5) = 127.
    //  (2,0): r = 2, offset 4, sample (6,0), no shade.
    //  (3,0): r = 3, offset trunc(sin(pi/3) x 4) = 3, sample (6,0), shade 127.
    //  (4,0): r = 0 away from the centre: no sample, unchanged.
    //  (0,0): the centre samples itself with shade trunc(2 x 127.5) = 255.
    const DibBuffer image = Painted(8, 1, 24, [](int x, int) { return Grey24(x == 6 ? 250 : 200); });
    const POINT centre[1] = {{0, 0}};
    DibBuffer out;
    ASSERT_TRUE(CFilter::Ripple(out, image, 100, 4, 100, centre, 1));
    EXPECT_EQ(out.Pixel(0, 0), Grey24(0));
    EXPECT_EQ(out.Pixel(1, 0), Grey24(73));
    EXPECT_EQ(out.Pixel(2, 0), Grey24(250));
    EXPECT_EQ(out.Pixel(3, 0), Grey24(123));
    EXPECT_EQ(out.Pixel(4, 0), Grey24(200));

    // With a reach of 2 the pixels beyond it keep their colour.
    ASSERT_TRUE(CFilter::Ripple(out, image, 2, 4, 100, centre, 1));
    EXPECT_EQ(out.Pixel(2, 0), Grey24(250));
    EXPECT_EQ(out.Pixel(3, 0), Grey24(200));
}

TEST(RippleTest, SamplesOutsideTheImageLeaveThePixel)
{
    // Width 5: the sample (6,0) of pixels 2 and 3 lies outside.
    const DibBuffer image = Painted(5, 1, 24, [](int x, int) { return Grey24(10 * x); });
    const POINT centre[1] = {{0, 0}};
    DibBuffer out;
    ASSERT_TRUE(CFilter::Ripple(out, image, 500, 4, 0, centre, 1));
    EXPECT_EQ(out.Pixel(2, 0), Grey24(20));
    EXPECT_EQ(out.Pixel(3, 0), Grey24(30));
}

TEST(RippleTest, OverlappingCentresAverageTheirSamples)
{
    // Centres (0,0) and (4,0) both reach (2,0) at distance 2 (r = 2, offset 4): samples
    // (6,0) and (-2,0); the second lies outside, so the pixel is (6,0) alone. (3,0) has
    // r = 3 from the first centre (sample (6,0)) and r = 1 from the second (sample
    // itself): mean of 250 and 30.
    const DibBuffer image = Painted(8, 1, 24, [](int x, int) { return Grey24(x == 6 ? 250 : 10 * x); });
    const POINT centres[2] = {{0, 0}, {4, 0}};
    DibBuffer out;
    ASSERT_TRUE(CFilter::Ripple(out, image, 500, 4, 0, centres, 2));
    EXPECT_EQ(out.Pixel(2, 0), Grey24(250));
    EXPECT_EQ(out.Pixel(3, 0), Grey24(140));
}

TEST(RippleTest, ZeroReachOrWavelengthRefusedAndWavelengthOneActsAsTwo)
{
    const DibBuffer image = Noise(9, 9, 32, 18);
    const POINT centre[1] = {{4, 4}};
    DibBuffer out = Filled(1, 1, 16, 0x3333);
    EXPECT_FALSE(CFilter::Ripple(out, image, 0, 7, 10, centre, 1));
    EXPECT_FALSE(CFilter::Ripple(out, image, 100, 0, 10, centre, 1));
    EXPECT_EQ(out.Pixel(0, 0), 0x3333u);

    DibBuffer one, two;
    ASSERT_TRUE(CFilter::Ripple(one, image, 100, 1, 10, centre, 1));
    ASSERT_TRUE(CFilter::Ripple(two, image, 100, 2, 10, centre, 1));
    EXPECT_TRUE(SameImage(one, two));
}

TEST(RippleTest, SixteenBitsShadeEachChannelByItsTop)
{
    // Pixel (1,0): sample itself, shade trunc(1 x A x M / 100 / half) with A = 100,
    // half = 2: red and blue trunc(15.5) = 15, green trunc(31.5) = 31.
    const DibBuffer image = Filled(3, 1, 16, Word565(20, 40, 10));
    const POINT centre[1] = {{0, 0}};
    DibBuffer out;
    ASSERT_TRUE(CFilter::Ripple(out, image, 500, 4, 100, centre, 1));
    EXPECT_EQ(out.Pixel(1, 0), Word565(5, 9, 0));
}

// The ripple rule pixel by pixel: per centre the pixel's length d and its remainder r by
// the wavelength, the point `along` from the centre on the ray through the pixel, and the
// shade of r per channel; the mean of the shaded samples that fall on the picture.
uint32_t NaiveRipplePixel(const DibBuffer& image, int x, int y, int reach, int wavelength, int shading,
                          const std::vector<POINT>& centres)
{
    const bool is16 = image.BitsPerPixel() == 16;
    const int tops[3] = {is16 ? 31 : 255, is16 ? 63 : 255, is16 ? 31 : 255};
    const int period = std::abs(wavelength), half = wavelength / 2;
    int64_t sums[3] = {0, 0, 0};
    int samples = 0;
    for (const POINT c : centres) {
        const int d = CMathSub::GetLength(c.x, c.y, x, y);
        const int r = d % period;
        if ((reach < 500 && d > reach) || (r == 0 && d != 0))
            continue;
        const int along = r == 0 ? 0 : d + static_cast<int>(std::sin(3.1415926535 / r) * wavelength);
        const POINT p = along == 0 ? c : CMathSub::GetPointAtKnownLength(along, d, c.x, c.y, x, y);
        if (p.x < 0 || p.x >= image.Width() || p.y < 0 || p.y >= image.Height())
            continue;
        const uint32_t v = image.Pixel(p.x, p.y);
        const int channels[3] = {is16 ? Blue565(v) : BlueOf(v), is16 ? Green565(v) : GreenOf(v),
                                 is16 ? Red565(v) : RedOf(v)};
        for (int k = 0; k < 3; ++k) {
            const double factor = static_cast<double>(shading) * tops[k] / 100.0 / half;
            const int shade = static_cast<int>(std::abs(r - half) * factor);
            sums[k] += std::clamp(channels[k] - shade, 0, tops[k]);
        }
        ++samples;
    }
    const uint32_t own = image.Pixel(x, y);
    if (samples == 0)
        return own;
    int mean[3];
    for (int k = 0; k < 3; ++k)
        mean[k] = static_cast<int>(sums[k] / samples);
    return is16 ? Word565(mean[2], mean[1], mean[0]) : (own & 0xFF000000u) | Rgb24(mean[2], mean[1], mean[0]);
}

TEST(RippleTest, EveryDepthFollowsTheRuleForShadesCentresAndReaches)
{
    // Shades of either sign and past a whole byte, centres on the picture, off each side
    // of it and on its edge, reaches that leave pixels out (a negative one even the
    // centre itself), and up to five samples per pixel; an odd width, so that the last
    // pixel of a row and of the picture is met on its own.
    const std::vector<POINT> centres = {{13, 9}, {-6, 4}, {40, 30}, {0, 22}, {30, -2}};
    for (int bits : {16, 24, 32}) {
        const DibBuffer image = Noise(31, 23, bits, 7);
        for (int shading : {0, 35, -35, 400, -400})
            for (int wavelength : {7, -6})
                for (int reach : {500, 9, -1}) {
                    DibBuffer out;
                    ASSERT_TRUE(CFilter::Ripple(out, image, reach, wavelength, shading, centres.data(),
                                                static_cast<int>(centres.size())));
                    EXPECT_TRUE(AllPixels(out, [&](int x, int y) {
                        return NaiveRipplePixel(image, x, y, reach, wavelength, shading, centres);
                    })) << bits << " bits, shading " << shading << ", wavelength " << wavelength << ", reach " << reach;
                }
    }
}

TEST(RippleTest, MoreSamplesThanTheMultiplicationsCoverTakeTheQuotient)
{
    // Past 4096 samples a pixel's mean is a division; a few centres, each given many
    // times, so that some pixels have more samples than that and others fewer.
    std::vector<POINT> centres;
    for (int i = 0; i < 4100; ++i)
        centres.push_back(i % 3 == 0 ? POINT{4, 3} : (i % 3 == 1 ? POINT{0, 0} : POINT{8, 6}));
    for (int bits : {16, 24, 32}) {
        const DibBuffer image = Noise(9, 7, bits, 11);
        DibBuffer out;
        ASSERT_TRUE(CFilter::Ripple(out, image, 500, 5, -20, centres.data(), static_cast<int>(centres.size())));
        EXPECT_TRUE(AllPixels(out, [&](int x, int y) { return NaiveRipplePixel(image, x, y, 500, 5, -20, centres); }))
            << bits << " bits";
    }
}

TEST(BulgePinchTest, BulgeCoreTakesTheCentreColour)
{
    // Centre (12,0), strength 5, grey 10 * x. Within 4 of the centre d - 5 < 0: the
    // centre colour 120. At distance 5 the sample is the centre. At (4,0), d = 8: the
    // point 3 from the centre towards it, (9,0). At (0,0), d = 12: the ratio 7/12 is kept
    // in single precision (0.58333331), so 12 times it truncates to 6: the sample (6,0).
    const DibBuffer image = Painted(25, 1, 24, [](int x, int) { return Grey24(10 * x); });
    DibBuffer out;
    ASSERT_TRUE(CFilter::BulgePinch(image, out, 0, 5, FALSE, 12, 0));
    for (int x = 8; x <= 16; ++x)
        EXPECT_EQ(out.Pixel(x, 0), Grey24(120)) << x;
    EXPECT_EQ(out.Pixel(7, 0), Grey24(120));
    EXPECT_EQ(out.Pixel(4, 0), Grey24(90));
    EXPECT_EQ(out.Pixel(0, 0), Grey24(60));

    // With the source kept, the core keeps its own pixels.
    ASSERT_TRUE(CFilter::BulgePinch(image, out, 0, 5, TRUE, 12, 0));
    for (int x = 8; x <= 16; ++x)
        EXPECT_EQ(out.Pixel(x, 0), Grey24(10 * x)) << x;
    EXPECT_EQ(out.Pixel(4, 0), Grey24(90));
}

TEST(BulgePinchTest, PinchKeepsPixelsWhoseSampleFallsOutside)
{
    // Pinch, strength 5: (19,0) samples 12 from the centre, (24,0); (20,0) samples
    // (25,0), outside, and keeps its own colour, with or without keepSource.
    const DibBuffer image = Painted(25, 1, 24, [](int x, int) { return Grey24(10 * x); });
    for (BOOL keep : {TRUE, FALSE}) {
        DibBuffer out;
        ASSERT_TRUE(CFilter::BulgePinch(image, out, 1, 5, keep, 12, 0));
        EXPECT_EQ(out.Pixel(19, 0), Grey24(240)) << keep;
        EXPECT_EQ(out.Pixel(12, 0), Grey24(120)) << keep; // the centre samples itself
        for (int x = 20; x < 25; ++x)
            EXPECT_EQ(out.Pixel(x, 0), Grey24(10 * x)) << keep << " " << x;
        for (int x = 0; x <= 4; ++x)
            EXPECT_EQ(out.Pixel(x, 0), Grey24(10 * x)) << keep << " " << x;
    }
}

TEST(BulgePinchTest, CentreOffTheImageLeavesTheCoreAlone)
{
    // The centre (-2, 0) has no colour: core pixels keep their own.
    const DibBuffer image = Painted(6, 1, 24, [](int x, int) { return Grey24(10 * x + 5); });
    DibBuffer out;
    ASSERT_TRUE(CFilter::BulgePinch(image, out, 0, 5, FALSE, -2, 0));
    EXPECT_EQ(out.Pixel(0, 0), Grey24(5));
    EXPECT_EQ(out.Pixel(2, 0), Grey24(25));
    // (3,0), d = 5: the sample is the centre itself, off the image: unchanged too.
    EXPECT_EQ(out.Pixel(3, 0), Grey24(35));
    // (5,0), d = 7: two from the centre, (0,0).
    EXPECT_EQ(out.Pixel(5, 0), Grey24(5));
}

} // namespace
