// Gradient map and two-image compositing.
#include "FilterTestSupport.h"

namespace {

TEST(GradientMapTest, RampsBetweenStopsByBrightness)
{
    // Positions 128, 128: darker greys ramp from black to red, lighter ones from blue to
    // white; grey 128 itself takes the first middle colour (equal positions).
    COLORREF colours[4] = {RGB(0, 0, 0), RGB(255, 0, 0), RGB(0, 0, 255), RGB(255, 255, 255)};
    const int positions[2] = {128, 128};
    const int greys[5] = {0, 64, 128, 200, 255};
    const DibBuffer image = Painted(5, 1, 24, [&](int x, int) { return Grey24(greys[x]); });
    DibBuffer out;
    ASSERT_TRUE(CFilter::GradientMap(out, image, colours, positions, 2));
    // 64: q = 12288 of 49152 -> red trunc(255 / 4) = 63.
    // 200: q = 120000 between 49152 and 195075 -> red and green 123, blue 255.
    const uint32_t expected[5] = {0, Rgb24(63, 0, 0), Rgb24(255, 0, 0), Rgb24(123, 123, 255), 0xFFFFFF};
    EXPECT_TRUE(AllPixels(out, [&](int x, int) { return expected[x]; }));
}

TEST(GradientMapTest, FallingColourTruncatesTowardTheSmallerValue)
{
    // Black maps to white and the one position 255 to black: grey 64 gives
    // 0 + trunc(255 x (195075 - 12288) / 195075) = 238 rather than 255 - 63 = 192.
    COLORREF colours[3] = {RGB(255, 255, 255), RGB(0, 0, 0), RGB(0, 0, 0)};
    const int positions[1] = {255};
    DibBuffer out;
    ASSERT_TRUE(CFilter::GradientMap(out, Filled(1, 1, 24, Grey24(64)), colours, positions, 1));
    EXPECT_EQ(out.Pixel(0, 0), Grey24(238));
}

TEST(GradientMapTest, CountsOutsideTheStopsAreRefused)
{
    COLORREF colours[9] = {};
    const int positions[7] = {10, 20, 30, 40, 50, 60, 70};
    DibBuffer out = Filled(1, 1, 16, 0x2222);
    EXPECT_FALSE(CFilter::GradientMap(out, Noise(3, 3, 24, 1), colours, positions, 7));
    EXPECT_FALSE(CFilter::GradientMap(out, Noise(3, 3, 24, 1), colours, positions, 0));
    EXPECT_FALSE(CFilter::GradientMap(out, Noise(3, 3, 24, 1), colours, positions, -2));
    EXPECT_EQ(out.Pixel(0, 0), 0x2222u);
}

TEST(GradientMapTest, AValueOnNoSegmentTakesTheNearestStop)
{
    // With one position no middle segment exists; a grey exactly at it takes its colour,
    // whatever pixel came before.
    COLORREF colours[3] = {RGB(0, 0, 0), RGB(10, 200, 30), RGB(255, 255, 255)};
    const int positions[1] = {100};
    for (uint32_t before : {Grey24(0), Grey24(255)}) {
        const DibBuffer image = Painted(2, 1, 24, [&](int x, int) { return x == 0 ? before : Grey24(100); });
        DibBuffer out;
        ASSERT_TRUE(CFilter::GradientMap(out, image, colours, positions, 1));
        EXPECT_EQ(out.Pixel(1, 0), Rgb24(10, 200, 30));
    }
}

TEST(GradientMapTest, SixteenBitsUseAndReturnDisplayColours)
{
    COLORREF colours[4] = {RGB(7, 7, 7), RGB(255, 0, 0), RGB(0, 0, 255), RGB(3, 3, 3)};
    const int positions[2] = {128, 128};
    DibBuffer out;
    ASSERT_TRUE(CFilter::GradientMap(out, Painted(2, 1, 16, [](int x, int) { return x == 0 ? 0u : 0xFFFFu; }), colours, positions, 2));
    EXPECT_EQ(colours[0], RGB(0, 4, 0));
    EXPECT_EQ(colours[3], RGB(8, 0, 8));
    EXPECT_EQ(out.Pixel(0, 0), Word565(0, 1, 0));
    EXPECT_EQ(out.Pixel(1, 0), Word565(1, 0, 1));

    // At 24 bits the caller's colours stay as they were.
    COLORREF kept[4] = {RGB(7, 7, 7), RGB(255, 0, 0), RGB(0, 0, 255), RGB(3, 3, 3)};
    ASSERT_TRUE(CFilter::GradientMap(out, Filled(1, 1, 24, 0), kept, positions, 2));
    EXPECT_EQ(kept[0], RGB(7, 7, 7));
    EXPECT_EQ(out.Pixel(0, 0), Grey24(7));
}

TEST(BlendMaskColorTest, StencilChoosesKeyImageOrABlend)
{
    // Key black, shape red 200: the stencil pixel red 100 lies halfway, so it takes
    // half the image pixel and half the key.
    const uint32_t stencilPixels[4] = {0x33000000, 0x44C80000, 0x55640000, 0x66010203};
    const DibBuffer stencil = Painted(4, 1, 32, [&](int x, int) { return stencilPixels[x]; });
    const DibBuffer image = Filled(4, 1, 32, 0x99503C28); // red 80, green 60, blue 40
    DibBuffer out;
    ASSERT_TRUE(CFilter::BlendMaskColor(stencil, image, out, RGB(0, 0, 0), RGB(200, 0, 0)));
    EXPECT_EQ(out.Pixel(0, 0), 0x33000000u); // key stays
    EXPECT_EQ(out.Pixel(1, 0), 0x44503C28u); // shape shows the image
    EXPECT_EQ(out.Pixel(2, 0), 0x55281E14u); // halfway: 40, 30, 20
    // (1, 2, 3) lies 199.03 from the shape: t = 0.0049, so almost the key colour.
    EXPECT_EQ(out.Pixel(3, 0), 0x66000000u);
}

TEST(BlendMaskColorTest, KeyEqualToShapeGivesTheKeyColour)
{
    const DibBuffer stencil = Painted(3, 1, 24, [](int x, int) { return Grey24(x * 100); });
    DibBuffer out;
    ASSERT_TRUE(CFilter::BlendMaskColor(stencil, Filled(3, 1, 24, 0x123456), out, RGB(9, 8, 7), RGB(9, 8, 7)));
    EXPECT_TRUE(AllPixels(out, [](int, int) { return Rgb24(9, 8, 7); }));
}

TEST(BlendMaskColorTest, SixteenBitsCompareIndicesWithoutTheDisplayStep)
{
    // Key white, shape black: words 0xFFFF and 0x0000. A stencil grey (indices 16, 32, 16:
    // levels 132, 130, 132) lies t = 1 - 227.5 / 441.7 = 0.485 towards the shape.
    const uint32_t stencilWords[3] = {0xFFFF, 0x0000, Word565(16, 32, 16)};
    const DibBuffer stencil = Painted(3, 1, 16, [&](int x, int) { return stencilWords[x]; });
    const DibBuffer image = Filled(3, 1, 16, 0x0000);
    DibBuffer out;
    ASSERT_TRUE(CFilter::BlendMaskColor(stencil, image, out, RGB(255, 255, 255), RGB(0, 0, 0)));
    EXPECT_EQ(out.Pixel(0, 0), 0xFFFFu);
    EXPECT_EQ(out.Pixel(1, 0), 0x0000u);
    // Each channel trunc((1 - t) x 255) = 131: red and blue index 15 (131 is within 2
    // below the entry 132), green index 33 (134 is 3 above).
    EXPECT_EQ(out.Pixel(2, 0), Word565(15, 33, 15));
}

TEST(MaskSimilarColorsTest, DarknessDecidesHowMuchBackgroundShows)
{
    struct Case {
        int translucency;
        int background;
        int result;
    };
    // Grey 128 is t = 0.50196 from black; translucency 1 takes t to the power 1/16.
    const Case cases[] = {{5, 0, 64}, {5, 200, 163}, {1, 0, 122}, {1, 200, 131}};
    for (const Case& c : cases) {
        DibBuffer out;
        ASSERT_TRUE(CFilter::MaskSimilarColors(out, Filled(1, 1, 24, Grey24(128)), Filled(1, 1, 24, Grey24(c.background)),
                                               RGB(1, 1, 1), c.translucency, TRUE));
        EXPECT_EQ(out.Pixel(0, 0), Grey24(c.result)) << c.translucency << " " << c.background;
    }
}

TEST(MaskSimilarColorsTest, BlackWhiteAndKeyPixels)
{
    const uint32_t pixels[4] = {0x00000000, 0x01FFFFFF, 0x02102030, 0x03000001};
    const DibBuffer image = Painted(4, 1, 32, [&](int x, int) { return pixels[x]; });
    const DibBuffer background = Filled(4, 1, 32, 0xEE445566);
    DibBuffer out;
    ASSERT_TRUE(CFilter::MaskSimilarColors(out, image, background, RGB(0x10, 0x20, 0x30), 3, TRUE));
    EXPECT_EQ(out.Pixel(0, 0), 0x00445566u); // black is transparent
    EXPECT_EQ(out.Pixel(1, 0), 0x01FFFFFFu); // white stays
    EXPECT_EQ(out.Pixel(2, 0), 0x02102030u); // the key stays
    ASSERT_TRUE(CFilter::MaskSimilarColors(out, image, background, RGB(0x10, 0x20, 0x30), 3, FALSE));
    EXPECT_EQ(out.Pixel(0, 0), 0x00000000u);
    EXPECT_EQ(out.Pixel(1, 0), 0x01445566u);
    // Blue 1 is nearly white-free: t near 1 from white, so the pixel mostly stays.
    EXPECT_EQ(BlueOf(out.Pixel(3, 0)), 1);
}

TEST(MaskSimilarColorsTest, SixteenBitsMixIndices)
{
    // Green index 32 (level 130) alone: t = 130 / 441.67 = 0.2943 from black; with
    // translucency 5 the green index becomes trunc(0.2943 x 32 + 0.7057 x 63) = 53.
    DibBuffer out;
    ASSERT_TRUE(CFilter::MaskSimilarColors(out, Filled(1, 1, 16, Word565(0, 32, 0)), Filled(1, 1, 16, Word565(31, 63, 31)),
                                           RGB(255, 0, 0), 5, TRUE));
    // Red and blue: trunc(0.2943 x 0 + 0.7057 x 31) = 21.
    EXPECT_EQ(out.Pixel(0, 0), Word565(21, 53, 21));
    // The key is compared by its indices: red 255 is the word 0xF800.
    ASSERT_TRUE(CFilter::MaskSimilarColors(out, Filled(1, 1, 16, 0xF800), Filled(1, 1, 16, 0x0000), RGB(255, 0, 0), 5, TRUE));
    EXPECT_EQ(out.Pixel(0, 0), 0xF800u);
}

} // namespace
