// Colour replacement and tone: exact colour matches (display words at 16 bits), the
// grey ramp from green, brightness through the integer HLS model and the gamma curves.
#include "FilterTestSupport.h"

namespace {

TEST(ReplaceColorTest, OnlyTheExactColourChanges)
{
    // Pixels 0 and 2 hold the searched colour under different fourth bytes, and pixel 1 misses it
    // by one step of blue. The match must therefore ignore the fourth byte yet tolerate no
    // difference in the colour bytes.
    const DibBuffer image = Painted(3, 1, 32, [](int x, int) {
        const uint32_t colours[3] = {0x11102030, 0x22102031, 0x33102030};
        return colours[x];
    });
    DibBuffer out;
    ASSERT_TRUE(CFilter::ReplaceColor(image, out, RGB(0x10, 0x20, 0x30), RGB(1, 2, 3)));
    EXPECT_EQ(out.Pixel(0, 0), 0x11010203u); // the fourth byte stays
    EXPECT_EQ(out.Pixel(1, 0), 0x22102031u);
    EXPECT_EQ(out.Pixel(2, 0), 0x33010203u);
}

TEST(ReplaceColorTest, SixteenBitsCompareDisplayWords)
{
    // Grey 10 shows as indices 2, 3, 2 (levels 16, 12, 16): pixels of that word match.
    const DibBuffer image = Painted(3, 1, 16, [](int x, int) { return x == 1 ? Word565(2, 3, 2) : Word565(2, 2, 2); });
    // RGB(10, 10, 10) becomes the word (2, 3, 2) because five bits keep 10 / 8 = 1.25 as index 1
    // only by truncation, while the display word rounds up; pixel 0 differs by a single green
    // index and must stay.
    DibBuffer out;
    ASSERT_TRUE(CFilter::ReplaceColor(image, out, RGB(10, 10, 10), RGB(255, 255, 255)));
    EXPECT_EQ(out.Pixel(0, 0), Word565(2, 2, 2));
    EXPECT_EQ(out.Pixel(1, 0), 0xFFFFu);
}

TEST(ReplaceAllColorsTest, SplitsIntoTwoColours)
{
    for (int bpp : {16, 24}) {
        const uint32_t white = bpp == 16 ? 0xFFFF : 0xFFFFFF;
        // The + 1 keeps the unmatched pixels away from 0 and the largest value is 4 x 100 + 2 + 1
        // = 403, far below white at either depth. Black in the output can thus only come from the
        // fill, not from an input pixel that was left alone.
        const DibBuffer image = Painted(5, 3, bpp, [&](int x, int y) { return (x + y) % 3 == 0 ? white : static_cast<uint32_t>(x * 100 + y + 1); });
        DibBuffer out;
        ASSERT_TRUE(CFilter::ReplaceAllColors(image, out, RGB(255, 255, 255), RGB(255, 255, 255), RGB(0, 0, 0)));
        EXPECT_TRUE(AllPixels(out, [&](int x, int y) { return (x + y) % 3 == 0 ? white : 0u; })) << bpp;
    }
}

TEST(FillOutsideMaskTest, KeepsTheSelectionAndFillsTheRest)
{
    const DibBuffer image = Noise(4, 3, 24, 8);
    // Only (0, 0), (1, 1) and (2, 2) are selected, so column 3 has to be filled from top to
    // bottom.
    const DibBuffer mask = SelectionMask(4, 3, 24, [](int x, int y) { return x == y; });
    DibBuffer out;
    ASSERT_TRUE(CFilter::FillOutsideMask(out, image, mask, RGB(1, 2, 3)));
    EXPECT_TRUE(AllPixels(out, [&](int x, int y) { return x == y ? image.Pixel(x, y) : Rgb24(1, 2, 3); }));

    // 16 bits fill with the display word: grey 7 shows as indices 0, 1, 0.
    const DibBuffer image16 = Filled(2, 1, 16, 0xFFFF);
    const DibBuffer mask16 = SelectionMask(2, 1, 16, [](int x, int) { return x == 0; });
    // The destination still holds the 4 x 3 picture at 24 bits from the call above, so this call
    // also has to give it the new size and depth.
    ASSERT_TRUE(CFilter::FillOutsideMask(out, image16, mask16, RGB(7, 7, 7)));
    EXPECT_EQ(out.Pixel(0, 0), 0xFFFFu);
    EXPECT_EQ(out.Pixel(1, 0), Word565(0, 1, 0));
}

TEST(GrayScaleRangeTest, GreenMapsIntoTheRange)
{
    struct Case {
        int green;
        int grey;
    };
    // trunc(200 x green / 255), at least 100.
    const Case cases[] = {{0, 100}, {128, 100}, {200, 156}, {255, 200}, {140, 109}};
    for (const Case& c : cases) {
        // Red 7 and blue 250 are there to be ignored: a grey taken from blue would be trunc(200 x
        // 250 / 255) = 196 in every case, which no case expects.
        const DibBuffer image = Filled(1, 1, 24, Rgb24(7, c.green, 250));
        DibBuffer out;
        ASSERT_TRUE(CFilter::GrayScaleRange(image, out, 100, 200));
        EXPECT_EQ(out.Pixel(0, 0), Grey24(c.grey)) << c.green;
    }
}

TEST(GrayScaleRangeTest, SixteenBitGreysHaveDoubleGreen)
{
    // Green index 63 is level 255 -> grey 200 -> blue index 25; green index 50.
    DibBuffer out;
    ASSERT_TRUE(CFilter::GrayScaleRange(Filled(1, 1, 16, Word565(0, 63, 0)), out, 100, 200));
    EXPECT_EQ(out.Pixel(0, 0), Word565(25, 50, 25));
    // Each green index from 0 to 63 appears once, while red rises and blue falls along the ramp,
    // so equal red and blue in the output cannot be carried over from the input.
    const DibBuffer ramp = Painted(64, 1, 16, [](int x, int) { return Word565(x / 2, x, 31 - x / 2); });
    ASSERT_TRUE(CFilter::GrayScaleRange(ramp, out, 0, 255));
    for (int x = 0; x < 64; ++x) {
        const uint32_t w = out.Pixel(x, 0);
        EXPECT_EQ(Red565(w), Blue565(w)) << x;
        // A red index is at most 31, so doubling gives at most 62: the brightest grey here has
        // green 62, not 63.
        EXPECT_EQ(Green565(w), std::min(2 * Red565(w), 63)) << x;
    }
}

TEST(HlsTest, IntegerModelRoundTrips)
{
    // Hue runs round a circle of 252 steps with red at 0, green at 84 and blue at 168; lightness
    // and saturation also reach 252.
    int h, l, s;
    CFilter::RgbToHls(255, 0, 0, h, l, s);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(l, 126);
    EXPECT_EQ(s, 252);
    CFilter::RgbToHls(128, 128, 128, h, l, s);
    // Greys report hue 168, the same as pure blue below, so only the saturation of 0 tells the two
    // apart.
    EXPECT_EQ(h, 168);
    EXPECT_EQ(s, 0);
    CFilter::RgbToHls(0, 255, 0, h, l, s);
    EXPECT_EQ(h, 84);
    CFilter::RgbToHls(0, 0, 255, h, l, s);
    EXPECT_EQ(h, 168);

    int r, g, b;
    EXPECT_TRUE(CFilter::HlsToRgb(0, 126, 252, r, g, b));
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 0);
    // Without saturation the result says whether the hue was the grey hue.
    EXPECT_TRUE(CFilter::HlsToRgb(168, 252, 0, r, g, b));
    EXPECT_EQ(r, 255);
    // The colour is still written when the result is FALSE: lightness 126 gives trunc(126 x 255 /
    // 252) = 127.
    EXPECT_FALSE(CFilter::HlsToRgb(10, 126, 0, r, g, b));
    EXPECT_EQ(g, 127);

    // With limits 0 and 252 the channel climbs over the first 42 hue steps (252 x 21 / 42 = 126),
    // stays at the top until 126, falls back to the lower limit by 168 and rests there. Hue 147 is
    // halfway down the fall.
    EXPECT_EQ(CFilter::HueToRgb(0, 252, 21), 126);
    EXPECT_EQ(CFilter::HueToRgb(0, 252, 100), 252);
    EXPECT_EQ(CFilter::HueToRgb(0, 252, 147), 126);
    EXPECT_EQ(CFilter::HueToRgb(0, 252, 200), 0);
    EXPECT_EQ(CFilter::HueToRgb(0, 252, -231), 126); // 21 after wrapping
}

TEST(AdjustBrightnessTest, LightnessTableDividesBy255MinusDelta)
{
    struct Case {
        uint32_t in;
        int delta;
        uint32_t out;
    };
    // Lightness is multiplied by 252 / (255 - delta), so the neutral delta is 3, not 0: delta 0
    // darkens white slightly, since 252 x 252 / 255 = 249. Delta 127 nearly doubles lightness, 252
    // / 128, which takes pure red from 126 to 248. Black stays black because a factor cannot lift
    // 0.
    const Case cases[] = {
        {Grey24(255), 0, Grey24(251)},        // lightness 252 -> 249 -> 251
        {Grey24(255), 3, Grey24(255)},        // factor 1
        {Grey24(130), 127, Grey24(255)},      // lightness 128 -> 252
        {Rgb24(255, 0, 0), 127, Rgb24(255, 247, 247)},
        {Grey24(0), 50, Grey24(0)},
    };
    for (const Case& c : cases) {
        DibBuffer out;
        ASSERT_TRUE(CFilter::AdjustBrightness(Filled(1, 1, 24, c.in), out, c.delta));
        EXPECT_EQ(out.Pixel(0, 0), c.out) << std::hex << c.in << std::dec << " " << c.delta;
    }
    // Greys stay grey at every delta.
    const DibBuffer greys = Painted(256, 1, 24, [](int x, int) { return Grey24(x); });
    for (int delta : {-127, -40, 0, 60, 127}) {
        DibBuffer out;
        ASSERT_TRUE(CFilter::AdjustBrightness(greys, out, delta));
        for (int x = 0; x < 256; ++x) {
            const uint32_t p = out.Pixel(x, 0);
            EXPECT_TRUE(RedOf(p) == GreenOf(p) && GreenOf(p) == BlueOf(p)) << delta << " " << x;
        }
    }
}

TEST(AdjustBrightnessTest, DeltasBeyondTheSliderAreClamped)
{
    // 255 - delta would reach zero at delta 255; the slider's end (127) is used instead.
    const DibBuffer image = Noise(4, 4, 24, 2);
    DibBuffer beyond, end;
    ASSERT_TRUE(CFilter::AdjustBrightness(image, beyond, 255));
    ASSERT_TRUE(CFilter::AdjustBrightness(image, end, 127));
    EXPECT_TRUE(SameImage(beyond, end));
}

TEST(AdjustBrightnessTest, SixteenBitsGoThroughLevels)
{
    // White (levels 255) with delta 0 becomes grey 251: indices 31, 62, 31.
    DibBuffer out;
    // Grey 251 packs as 251 / 8 = 31 and 251 / 4 = 62, so only green shows the darkening at this
    // depth.
    ASSERT_TRUE(CFilter::AdjustBrightness(Filled(1, 1, 16, 0xFFFF), out, 0));
    EXPECT_EQ(out.Pixel(0, 0), Word565(31, 62, 31));
}

TEST(CorrectColorTest, GammaPerChannel)
{
    // Delta 0 gives the exponent 0.6: 64 -> trunc(255 x (64/255)^0.6) = 111.
    // Delta -100 leaves its channel alone; pure white never changes.
    const DibBuffer image = Painted(2, 1, 32, [](int x, int) { return x == 0 ? 0x5A404040u : 0xA5FFFFFFu; });
    DibBuffer out;
    // The deltas come in the order red, green, blue. Red keeps 0x40 while green and blue go to 111
    // = 0x6F, and the fourth byte passes through.
    ASSERT_TRUE(CFilter::CorrectColor(image, out, -100, 0, 0));
    EXPECT_EQ(out.Pixel(0, 0), 0x5A406F6Fu);
    EXPECT_EQ(out.Pixel(1, 0), 0xA5FFFFFFu);

    struct Case {
        int level;
        int result;
    };
    // The ends 0 and 255 are fixed points of the curve and dark levels gain the most: level 1
    // becomes trunc(255 x (1 / 255)^0.6) = 9, whereas 254 stays 254 after truncation.
    const Case cases[] = {{0, 0}, {1, 9}, {128, 168}, {200, 220}, {254, 254}};
    for (const Case& c : cases) {
        // Green and blue get -127 because three zero deltas would turn the call into a no-op;
        // red's own delta of 0 still applies the exponent 0.6.
        ASSERT_TRUE(CFilter::CorrectColor(Filled(1, 1, 24, Rgb24(c.level, 0, 0)), out, 0, -127, -127));
        EXPECT_EQ(out.Pixel(0, 0), Rgb24(c.result, 0, 0)) << c.level;
    }
}

TEST(CorrectColorTest, AllDeltasZeroWritesNothing)
{
    // The destination differs from the source in size, depth and content, so any write would show.
    // The call still reports success, and a caller gets no copy of the source in this case.
    DibBuffer out = Filled(1, 1, 16, 0x1111);
    EXPECT_TRUE(CFilter::CorrectColor(Noise(3, 3, 24, 1), out, 0, 0, 0));
    EXPECT_EQ(out.BitsPerPixel(), 16);
    EXPECT_EQ(out.Pixel(0, 0), 0x1111u);
}

TEST(CorrectColorTest, SixteenBitExponentsComeFromIndices)
{
    // Delta 0: e = 100 is red index 13 and green index 24; exponents
    // 0.6^(13 / 12.156863) and 0.6^(24 / 24.705883). Blue's delta of 1 only makes the
    // call do something; its index 0 stays 0.
    DibBuffer out;
    ASSERT_TRUE(CFilter::CorrectColor(Filled(1, 1, 16, Word565(16, 32, 0)), out, 0, 0, 1));
    // Red is 31 x (16 / 31)^0.579 = 21.1, and green 63 x (32 / 63)^0.609 = 41.7; both are
    // truncated.
    EXPECT_EQ(Red565(out.Pixel(0, 0)), 21);
    EXPECT_EQ(Green565(out.Pixel(0, 0)), 41);
    EXPECT_EQ(Blue565(out.Pixel(0, 0)), 0);
    // Full indices give a ratio of 1, which stays 1 under any exponent, so white survives whatever
    // the deltas are.
    ASSERT_TRUE(CFilter::CorrectColor(Filled(1, 1, 16, 0xFFFF), out, 10, 10, 10));
    EXPECT_EQ(out.Pixel(0, 0), 0xFFFFu);
}

} // namespace
