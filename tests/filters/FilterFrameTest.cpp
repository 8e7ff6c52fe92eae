// What every filter shares: the pixel buffer, the 5-6-5 conversions, window offsets,
// the quarter turn, and the frame rules (fourth byte, padding, failures).
#include "FilterTestSupport.h"

#include "platform/CrtRandom.h"

#include <QImage>
#include <cmath>
#include <cstring>

namespace {

// The expected strides are the pixel bytes rounded up to a multiple of two, not four: three 16-bit
// pixels take 6 bytes and the stride stays 6. Code that hands rows to an interface with four-byte
// rows has to copy them row by row.
TEST(DibBufferTest, RowsArePaddedToWholeWords)
{
    EXPECT_EQ(DibBuffer::RowStride(4, 24), 12);
    EXPECT_EQ(DibBuffer::RowStride(5, 24), 16); // 15 bytes of pixels and one padding byte
    EXPECT_EQ(DibBuffer::RowStride(1, 24), 4);
    EXPECT_EQ(DibBuffer::RowStride(3, 16), 6);
    EXPECT_EQ(DibBuffer::RowStride(3, 32), 12);

    const DibBuffer image(5, 3, 24);
    EXPECT_EQ(image.Stride(), 16);
    EXPECT_EQ(image.ByteCount(), 48u);
    // A depth of 8 bits or a width of zero gives a null buffer that the caller finds through
    // IsNull.
    EXPECT_TRUE(DibBuffer(4, 4, 8).IsNull());
    EXPECT_TRUE(DibBuffer(0, 4, 32).IsNull());
}

TEST(DibBufferTest, PixelsReadAsLittleEndianNumbers)
{
    DibBuffer image(3, 2, 24);
    // Pixel 2 of a 24-bit row starts at byte 2 * 3 = 6, so bytes 6 to 8 hold 0x112233 with its
    // lowest byte first.
    image.SetPixel(2, 0, Rgb24(0x11, 0x22, 0x33));
    const uint8_t* row = image.ScanLine(0);
    EXPECT_EQ(row[6], 0x33); // blue first
    EXPECT_EQ(row[7], 0x22);
    EXPECT_EQ(row[8], 0x11);
    EXPECT_EQ(image.Pixel(2, 0), Rgb24(0x11, 0x22, 0x33));

    DibBuffer words(2, 1, 16);
    words.SetPixel(1, 0, 0xF800);
    EXPECT_EQ(words.ScanLine(0)[2], 0x00);
    EXPECT_EQ(words.ScanLine(0)[3], 0xF8);
}

TEST(DibBufferTest, ImageBridgeKeepsEveryByte)
{
    // QImage aligns its rows to four bytes, so a 16-bit row of five pixels is 10 bytes here and 12
    // there. The round trip holds only if the rows are copied one at a time.
    for (int bpp : {16, 24, 32}) {
        const DibBuffer original = Noise(5, 3, bpp, 7);
        const QImage image = original.ToImage();
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(SameImage(DibBuffer::FromImage(image, bpp), original)) << bpp;
    }
    QImage rgb(2, 1, QImage::Format_RGB32);
    rgb.setPixel(0, 0, qRgb(10, 20, 30));
    rgb.setPixel(1, 0, qRgb(40, 50, 60));
    const DibBuffer from = DibBuffer::FromImage(rgb, 24);
    EXPECT_EQ(from.Pixel(0, 0), Rgb24(10, 20, 30));
    EXPECT_EQ(from.Pixel(1, 0), Rgb24(40, 50, 60));
}

TEST(LevelTablesTest, EntriesAreRoundedLevels)
{
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(CFilter::Level5Table[i], std::lround(i * 255.0 / 31.0)) << i;
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(CFilter::Level6Table[i], std::lround(i * 255.0 / 63.0)) << i;
    // 3 * 255 / 31 is 24.68 and 11 * 255 / 63 is 44.52, so truncating instead of rounding would
    // give 24 and 44.
    EXPECT_EQ(CFilter::Level5Table[3], 25);
    EXPECT_EQ(CFilter::Level6Table[11], 45);
}

TEST(ToIndices565Test, LevelsJustBelowAnEntryMapDown)
{
    struct Case {
        int level;
        int red;   // by the 5-bit rule
        int green; // by the 6-bit rule
    };
    // The 5-bit entries begin 0, 8 and the 6-bit ones 0, 4, 8. Level 7 lies one below 8 and drops
    // to red index 0, while the lower level 2 goes up to 1, so the mapping does not rise steadily.
    // Level 256, one past the range, comes out as index 0.
    const Case cases[] = {
        {0, 0, 0}, {2, 1, 1}, {3, 1, 0}, {4, 1, 1}, {7, 0, 1}, {8, 1, 2},
        {250, 31, 61}, {251, 31, 62}, {254, 30, 62}, {255, 31, 63}, {256, 0, 0},
    };
    for (const Case& c : cases) {
        // ToIndices565 overwrites its arguments with the indices, so each case needs fresh copies
        // of the level.
        int r = c.level, g = c.level, b = c.level;
        CFilter::ToIndices565(r, g, b);
        EXPECT_EQ(r, c.red) << c.level;
        EXPECT_EQ(g, c.green) << c.level;
        EXPECT_EQ(b, c.red) << c.level;
    }
}

TEST(ToDisplayColor16Test, ShowsTheLevelsOfTheChosenIndices)
{
    EXPECT_EQ(CFilter::ToDisplayColor16(RGB(255, 255, 255)), RGB(255, 255, 255));
    EXPECT_EQ(CFilter::ToDisplayColor16(RGB(0, 0, 0)), RGB(0, 0, 0));
    EXPECT_EQ(CFilter::ToDisplayColor16(RGB(255, 0, 0)), RGB(255, 0, 0));
    // Level 7 gives red and blue index 0 but green index 1, and entry 1 of the 6-bit table is 4: a
    // dark grey turns green.
    EXPECT_EQ(CFilter::ToDisplayColor16(RGB(7, 7, 7)), RGB(0, 4, 0));
    // Level 3 goes the other way: red and blue index 1 show as 8, and green index 0 shows as 0.
    EXPECT_EQ(CFilter::ToDisplayColor16(RGB(3, 3, 3)), RGB(8, 0, 8));
}

TEST(GetWindowOffsetsTest, CellsOutsideTheImageAreMinusOne)
{
    // 4 x 3 image of 24 bits (stride 12), window of 3 at the top-left corner.
    int offsets[9];
    // The window is listed row by row with its own pixel in cell 4. At the corner the row above
    // and the column to the left are outside, which leaves offsets 0, 3, 12 and 15.
    CFilter::GetWindowOffsets(0, offsets, 0, 4, 12, 3, 3, 3);
    const int expected[9] = {-1, -1, -1, -1, 0, 3, -1, 12, 15};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(offsets[i], expected[i]) << i;

    // Column 2 of row 1 lies at 1 * 12 + 2 * 3 = 18, the middle cell. The first argument is the
    // column and the third the row.
    CFilter::GetWindowOffsets(2, offsets, 1, 4, 12, 3, 3, 3);
    const int middle[9] = {3, 6, 9, 15, 18, 21, 27, 30, 33};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(offsets[i], middle[i]) << i;
}

TEST(TransposeTest, SixteenBitTilesMirrorAndOthersTurn)
{
    // a b / c d
    const uint32_t a = 1, b = 2, c = 3, d = 4;
    // The last pixel gets no extra bits, so a fourth byte that stayed in its place instead of
    // moving with its pixel would show at 32 bits.
    auto tile = [&](int bpp, uint32_t extra) {
        DibBuffer t(2, 2, bpp);
        t.SetPixel(0, 0, a | extra);
        t.SetPixel(1, 0, b | extra);
        t.SetPixel(0, 1, c | extra);
        t.SetPixel(1, 1, d);
        return t;
    };
    DibBuffer out;
    // The same out buffer serves three depths in turn, so Transpose has to give it the format of
    // each new source.
    ASSERT_TRUE(CFilter::Transpose(tile(16, 0), out));
    EXPECT_EQ(out.Pixel(0, 0), a); // a c / b d
    EXPECT_EQ(out.Pixel(1, 0), c);
    EXPECT_EQ(out.Pixel(0, 1), b);
    EXPECT_EQ(out.Pixel(1, 1), d);

    // 32 bits turn a quarter, the fourth byte travelling with its pixel: b d / a c.
    ASSERT_TRUE(CFilter::Transpose(tile(32, 0x7F000000), out));
    EXPECT_EQ(out.Pixel(0, 0), b | 0x7F000000);
    EXPECT_EQ(out.Pixel(1, 0), d);
    EXPECT_EQ(out.Pixel(0, 1), a | 0x7F000000);
    EXPECT_EQ(out.Pixel(1, 1), c | 0x7F000000);

    ASSERT_TRUE(CFilter::Transpose(tile(24, 0), out));
    EXPECT_EQ(out.Pixel(0, 0), b);
    EXPECT_EQ(out.Pixel(0, 1), a);
}

TEST(TransposeTest, SixteenAndThirtyTwoBitsDifferByAVerticalFlip)
{
    const DibBuffer picture32 = Noise(5, 5, 32, 3);
    // The 16-bit picture holds the low half of each 32-bit pixel, which lets one result be checked
    // against the other by masking.
    const DibBuffer picture16 = Painted(5, 5, 16, [&](int x, int y) { return picture32.Pixel(x, y) & 0xFFFF; });
    DibBuffer turned32, turned16;
    ASSERT_TRUE(CFilter::Transpose(picture32, turned32));
    ASSERT_TRUE(CFilter::Transpose(picture16, turned16));
    // At 16 bits (x, y) takes source pixel (y, x); at 32 bits it takes (4 - y, x). Reading row 4 -
    // y of the 32-bit result therefore gives the same source pixel.
    EXPECT_TRUE(AllPixels(turned16, [&](int x, int y) { return turned32.Pixel(x, 4 - y) & 0xFFFF; }));
}

TEST(TransposeTest, RefusesTilesThatAreNotSquare)
{
    // The 1 x 1 buffer with value 5 is a marker: a refusal must leave both its size and its
    // content.
    DibBuffer out = Filled(1, 1, 32, 5);
    EXPECT_FALSE(CFilter::Transpose(Filled(3, 2, 32, 0), out));
    EXPECT_EQ(out.Width(), 1);
    EXPECT_EQ(out.Pixel(0, 0), 5u);
}

// One call of each filter family on an image and a matching second image or mask.
struct FilterCall {
    const char* name;
    // The second image is a mask for some filters and a blend partner for others; filters that
    // need neither ignore it.
    std::function<BOOL(const DibBuffer& source, const DibBuffer& other, DibBuffer& out)> run;
};

// The arrays below are captured by copy because the closures run after this function has returned.
// A reference to them would dangle.
std::vector<FilterCall> EveryFilter()
{
    // Two positions go with four colours: one colour for each stop and one for each end of the
    // scale.
    const COLORREF ramp[4] = {RGB(0, 0, 0), RGB(255, 0, 0), RGB(0, 0, 255), RGB(255, 255, 255)};
    const int positions[2] = {100, 160};
    const POINT centres[1] = {{2, 1}};
    return {
        {"SmoothBlur", [](auto& s, auto&, auto& o) { return CFilter::SmoothBlur(s, FALSE, nullptr, o, 3); }},
        {"BoxBlur", [](auto& s, auto&, auto& o) { return CFilter::BoxBlur(o, FALSE, s, nullptr, 5); }},
        {"GradedSmoothBlur", [](auto& s, auto& m, auto& o) { return CFilter::GradedSmoothBlur(s, m, o); }},
        {"MotionBlur", [](auto& s, auto&, auto& o) { return CFilter::MotionBlur(nullptr, o, FALSE, s, 1, 0); }},
        {"GradedMotionBlur", [](auto& s, auto& m, auto& o) { return CFilter::GradedMotionBlur(m, o, s); }},
        {"RadialBlur", [](auto& s, auto&, auto& o) { return CFilter::RadialBlur(s, FALSE, nullptr, o, 3, 1, 1); }},
        {"ReplaceAllColors", [](auto& s, auto&, auto& o) { return CFilter::ReplaceAllColors(s, o, 0, 0xFFFFFF, 0x123456); }},
        {"FillOutsideMask", [](auto& s, auto& m, auto& o) { return CFilter::FillOutsideMask(o, s, m, 0x00FF00); }},
        {"GrayScaleRange", [](auto& s, auto&, auto& o) { return CFilter::GrayScaleRange(s, o, 10, 240); }},
        {"AdjustBrightness", [](auto& s, auto&, auto& o) { return CFilter::AdjustBrightness(s, o, 40); }},
        {"CorrectColor", [](auto& s, auto&, auto& o) { return CFilter::CorrectColor(s, o, 10, -20, 30); }},
        {"GradientMap", [ramp, positions](auto& s, auto&, auto& o) {
             // The local array gives each run the same four colours, even if a filter were to
             // write to them.
             COLORREF colours[4] = {ramp[0], ramp[1], ramp[2], ramp[3]};
             return CFilter::GradientMap(o, s, colours, positions, 2);
         }},
        {"BlendMaskColor", [](auto& s, auto& m, auto& o) { return CFilter::BlendMaskColor(s, m, o, 0, 0xFFFFFF); }},
        {"MaskSimilarColors", [](auto& s, auto& m, auto& o) { return CFilter::MaskSimilarColors(o, s, m, 0x010203, 3, TRUE); }},
        {"Mosaic", [](auto& s, auto&, auto& o) { return CFilter::Mosaic(s, o, 2); }},
        {"Crystal", [](auto& s, auto&, auto& o) { return CFilter::Crystal(-3, s, o); }},
        {"FrostedGlass", [](auto& s, auto&, auto& o) { return CFilter::FrostedGlass(s, FALSE, nullptr, o, 2); }},
        {"GradedFrostedGlass", [](auto& s, auto& m, auto& o) { return CFilter::GradedFrostedGlass(o, s, m); }},
        {"Ripple", [centres](auto& s, auto&, auto& o) { return CFilter::Ripple(o, s, 500, 3, 20, centres, 1); }},
        {"BulgePinch", [](auto& s, auto&, auto& o) { return CFilter::BulgePinch(s, o, 0, 2, FALSE, 2, 1); }},
        {"EdgeDetect", [](auto& s, auto&, auto& o) { return CFilter::EdgeDetect(s, o, 3, 0); }},
        {"Emboss", [](auto& s, auto&, auto& o) { return CFilter::Emboss(s, o, 9, 0, 1); }},
        {"RankFilter", [](auto& s, auto&, auto& o) { return CFilter::RankFilter(s, o, 2, 3); }},
        {"BlendBitmaps", [](auto& s, auto& m, auto& o) { return CFilter::BlendBitmaps(o, s, m, 7); }},
        {"Transpose", [](auto& s, auto&, auto& o) { return CFilter::Transpose(s, o); }},
    };
}

TEST(FilterFrameTest, ThirtyTwoBitResultsKeepTheSourcesFourthByte)
{
    // Source and other come from different seeds, so a fourth byte taken from the wrong image
    // would not match.
    const DibBuffer source = Noise(5, 5, 32, 11);
    const DibBuffer other = Noise(5, 5, 32, 12);
    for (const FilterCall& call : EveryFilter()) {
        if (std::strcmp(call.name, "Transpose") == 0)
            continue; // the fourth byte travels with its pixel there
        DibBuffer out;
        ASSERT_TRUE(call.run(source, other, out)) << call.name;
        EXPECT_TRUE(AllPixels(out, [&](int x, int y) { return source.Pixel(x, y); }, 0xFF000000u))
            << call.name;
    }
}

TEST(FilterFrameTest, OddWidthRowsKeepTheirPaddingAndPixelOrder)
{
    // 24 bits, width 5: each row ends in a padding byte that must never be read as colour.
    DibBuffer source = Noise(5, 5, 24, 21);
    // Five pixels of three bytes fill bytes 0 to 14, so byte 15 is the padding of a row.
    for (int y = 0; y < 5; ++y)
        source.ScanLine(y)[15] = 0xAB;
    const DibBuffer other = Noise(5, 5, 24, 22);
    for (const FilterCall& call : EveryFilter()) {
        DibBuffer out;
        ASSERT_TRUE(call.run(source, other, out)) << call.name;
        ASSERT_EQ(out.Stride(), 16) << call.name;
        for (int y = 0; y < 5; ++y)
            EXPECT_EQ(out.ScanLine(y)[15], 0xAB) << call.name << " row " << y;
    }
    // A padding byte changes nothing: the same pixels with other padding filter alike.
    DibBuffer plain = source;
    for (int y = 0; y < 5; ++y)
        plain.ScanLine(y)[15] = 0x00;
    for (const FilterCall& call : EveryFilter()) {
        DibBuffer a, b;
        // The generator is seeded again before each run, so that random draws start from the same
        // point and a difference can come from the padding alone.
        CrtSrand(5);
        call.run(source, other, a);
        CrtSrand(5);
        call.run(plain, other, b);
        // The results keep their sources' padding, 0xAB in one and 0x00 in the other, so this
        // check needs SameImage to compare pixels and leave padding out.
        EXPECT_TRUE(SameImage(a, b)) << call.name;
    }
}

TEST(FilterFrameTest, OddWidthPixelsFilterLikeEvenWidthOnes)
{
    // The same picture at width 5 and with a sixth, black column: a 3 x 3 maximum sees
    // the same neighbours in the first five columns (black never wins a maximum), so the
    // row ends and the next row's first pixels must be addressed alike.
    for (int bpp : {16, 24, 32}) {
        // At 24 bits the rows are 16 and 18 bytes long, at 16 bits 10 and 12, so a slip in the row
        // step would show at both depths.
        const DibBuffer odd = Noise(5, 4, bpp, 31);
        const DibBuffer even = Painted(6, 4, bpp, [&](int x, int y) { return x < 5 ? odd.Pixel(x, y) : 0u; });
        DibBuffer outOdd, outEven;
        ASSERT_TRUE(CFilter::RankFilter(odd, outOdd, 2, 3));
        ASSERT_TRUE(CFilter::RankFilter(even, outEven, 2, 3));
        EXPECT_TRUE(AllPixels(outOdd, [&](int x, int y) { return outEven.Pixel(x, y); })) << bpp;
    }
}

TEST(FilterFrameTest, SourceAndDestinationMayBeTheSameImage)
{
    DibBuffer image = Painted(5, 1, 24, [](int x, int) { return Grey24(x == 2 ? 90 : 0); });
    // Pixels 1 to 3 each see the 90 once, and 90 / 3 = 30. If results were read back, pixel 2
    // would get (30 + 90 + 0) / 3 = 40.
    ASSERT_TRUE(CFilter::SmoothBlur(image, FALSE, nullptr, image, 3));
    // Every window reads the source, never a result of the same call.
    EXPECT_TRUE(AllPixels(image, [](int x, int) { return Grey24(x >= 1 && x <= 3 ? 30 : 0); }));
}

TEST(FilterFrameTest, UnusableImagesLeaveTheDestinationAlone)
{
    const DibBuffer source = Noise(4, 4, 24, 1);
    const DibBuffer smallMask = Filled(3, 4, 24, 0xFF0000);
    const DibBuffer otherDepth = Filled(4, 4, 32, 0xFF0000);
    // Size, depth and value all differ from what a successful call would leave, so any early write
    // to the destination shows below.
    DibBuffer out = Filled(1, 1, 16, 0x1234);
    EXPECT_FALSE(CFilter::SmoothBlur(DibBuffer(), FALSE, nullptr, out, 3));
    EXPECT_FALSE(CFilter::SmoothBlur(source, TRUE, &smallMask, out, 3));
    // A null mask is accepted when the flag is FALSE, but with TRUE the call has to fail.
    EXPECT_FALSE(CFilter::SmoothBlur(source, TRUE, nullptr, out, 3));
    EXPECT_FALSE(CFilter::FillOutsideMask(out, source, otherDepth, 0));
    EXPECT_FALSE(CFilter::BlendBitmaps(out, source, smallMask, 3));
    EXPECT_FALSE(CFilter::MaskSimilarColors(out, source, otherDepth, 0, 1, TRUE));
    EXPECT_FALSE(CFilter::GradedMotionBlur(smallMask, out, source));
    EXPECT_EQ(out.Width(), 1);
    EXPECT_EQ(out.BitsPerPixel(), 16);
    EXPECT_EQ(out.Pixel(0, 0), 0x1234u);
}

TEST(FilterFrameTest, OnlyPureRedSelects)
{
    // Near-red mask pixels are not selected; the two window blurs alone ignore green.
    struct Case {
        int bpp;
        uint32_t maskPixel;
        // FillOutsideMask compares the colour exactly and leaves only the fourth byte of a 32-bit
        // mask pixel out.
        bool selectedByFill;
        // SmoothBlur also takes 0xFF0100, whose green is 1, but at 16 bits the same small green in
        // 0xF820 is refused.
        bool selectedBySmoothing;
    };
    const Case cases[] = {
        {16, 0xF800, true, true},   {16, 0xF801, false, false}, {16, 0xF820, false, false},
        {24, 0xFF0000, true, true}, {24, 0xFF0001, false, false}, {24, 0xFF0100, false, true},
        {24, 0xFE0000, false, false}, {32, 0x55FF0000, true, true}, {32, 0xFF0100, false, true},
    };
    for (const Case& c : cases) {
        const uint32_t white = c.bpp == 16 ? 0xFFFF : 0xFFFFFF;
        // White beside two black pixels makes both outcomes visible: filling turns an unselected
        // black pixel white, and smoothing turns a selected one grey.
        const DibBuffer image = Painted(3, 1, c.bpp, [&](int x, int) { return x == 0 ? white : 0u; });
        const DibBuffer mask = Filled(3, 1, c.bpp, c.maskPixel);
        DibBuffer filled, smoothed;
        ASSERT_TRUE(CFilter::FillOutsideMask(filled, image, mask, RGB(255, 255, 255)));
        ASSERT_TRUE(CFilter::SmoothBlur(image, TRUE, &mask, smoothed, 3));
        // A selected pixel keeps its source value of 0. The fourth byte is 0 as well, so the whole
        // pixel can be compared.
        EXPECT_EQ(filled.Pixel(1, 0) == 0, c.selectedByFill) << std::hex << c.maskPixel;
        // Pixel 1 has the white pixel in its window, so 255 / 3 = 85 appears there when it is
        // selected. Pixel 2 sees black alone and stays 0 either way.
        EXPECT_EQ(smoothed.Pixel(2, 0) != 0 || smoothed.Pixel(1, 0) != 0, c.selectedBySmoothing)
            << std::hex << c.maskPixel;
    }
}

} // namespace
