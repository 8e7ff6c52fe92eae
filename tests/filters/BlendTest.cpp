// Blend modes: the second image is the picture, the first the layer over it.
#include "FilterTestSupport.h"

namespace {

struct BlendCase {
    int mode;
    int p; // first image
    int q; // second image
    int result;
};

uint32_t BlendGrey(int mode, int p, int q)
{
    DibBuffer out;
    EXPECT_TRUE(CFilter::BlendBitmaps(out, Filled(1, 1, 24, Grey24(p)), Filled(1, 1, 24, Grey24(q)), mode));
    return out.Pixel(0, 0);
}

TEST(BlendBitmapsTest, EveryModeAtTwentyFourBits)
{
    const BlendCase cases[] = {
        {0, 200, 100, 156},  // overlay, dark picture: 2 x 100 x 200 / 255
        {0, 200, 200, 232},  // overlay, light picture: 255 - 2 x 55 x 55 / 255
        {0, 0, 255, 255},
        {1, 200, 100, 156},  // hard light, P above 128: 2 x 100 x 200 / 256
        {1, 50, 100, 160},   // 255 - trunc((255 + 2 x 155 x 78) / 256)
        {1, 128, 0, 255},    // P = 128 takes the second formula
        {2, 0, 100, 39},     // soft light: layer 0 squares the picture
        {2, 255, 100, 159},  // layer 255 takes its square root
        {2, 255, 50, 113},   // dark picture under a light layer: the cubic branch
        {3, 200, 100, 255},
        {3, 20, 100, 120},
        {4, 20, 100, 80},
        {4, 200, 100, 0},
        {5, 200, 100, 78},
        {6, 0, 100, 255},    // 256 x 100 / 1, clamped
        {6, 0, 0, 0},
        {6, 99, 100, 255},   // 256 x 100 / 100, clamped
        {6, 200, 100, 127},  // 256 x 100 / 201
        {7, 200, 100, 222},
        {8, 255, 100, 255},  // dodge divides by 1
        {8, 255, 0, 0},
        {8, 100, 100, 164},  // 256 x 100 / 156
        {9, 200, 100, 58},
        {9, 0, 254, 0},      // 255 - 256 x 1 / 1, clamped
        {10, 100, 100, 128},
        {10, 200, 50, 0},
        {11, 100, 100, 72},
        {11, 200, 250, 255},
        {12, 30, 100, 70},
        {12, 100, 30, 70},
        {13, 30, 100, 30},
        {14, 30, 100, 100},
    };
    for (const BlendCase& c : cases)
        EXPECT_EQ(BlendGrey(c.mode, c.p, c.q), Grey24(c.result)) << "mode " << c.mode << " p " << c.p << " q " << c.q;
}

TEST(BlendBitmapsTest, SameImageOnBothSides)
{
    const DibBuffer image = Noise(6, 4, 32, 9);
    struct Case {
        int mode;
        std::function<uint32_t(uint32_t)> expected;
    };
    const Case cases[] = {
        {4, [](uint32_t p) { return p & 0xFF000000; }},
        {12, [](uint32_t p) { return p & 0xFF000000; }},
        {13, [](uint32_t p) { return p; }},
        {14, [](uint32_t p) { return p; }},
        {10, [](uint32_t p) { return (p & 0xFF000000) | Grey24(128); }},
    };
    for (const Case& c : cases) {
        DibBuffer out;
        ASSERT_TRUE(CFilter::BlendBitmaps(out, image, image, c.mode));
        EXPECT_TRUE(AllPixels(out, [&](int x, int y) { return c.expected(image.Pixel(x, y)); })) << c.mode;
    }
}

TEST(BlendBitmapsTest, SixteenBitsUseTheirOwnTopAndMiddle)
{
    const DibBuffer image = Noise(5, 3, 16, 10);
    DibBuffer out;
    ASSERT_TRUE(CFilter::BlendBitmaps(out, image, image, 10));
    EXPECT_TRUE(AllPixels(out, [](int, int) { return Word565(15, 31, 15); }));

    struct Case {
        int mode;
        uint32_t p, q, result;
    };
    const Case cases[] = {
        {5, Word565(31, 63, 0), Word565(10, 20, 31), Word565(10, 20, 0)},
        {3, Word565(20, 40, 1), Word565(20, 40, 1), Word565(31, 63, 2)},
        {6, Word565(0, 0, 0), Word565(1, 1, 0), Word565(31, 63, 0)},     // 32 x 1 and 64 x 1, clamped
        {1, Word565(15, 31, 15), Word565(0, 0, 0), 0xFFFF}, // P = D: C - trunc(C / R) = C
        {8, Word565(31, 63, 31), Word565(1, 1, 0), Word565(31, 63, 0)},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(CFilter::BlendBitmaps(out, Filled(1, 1, 16, c.p), Filled(1, 1, 16, c.q), c.mode));
        EXPECT_EQ(out.Pixel(0, 0), c.result) << c.mode;
    }
}

TEST(BlendBitmapsTest, ModesOutsideTheTableAreRefused)
{
    DibBuffer out = Filled(1, 1, 16, 0x7777);
    const DibBuffer image = Noise(2, 2, 24, 1);
    EXPECT_FALSE(CFilter::BlendBitmaps(out, image, image, 15));
    EXPECT_FALSE(CFilter::BlendBitmaps(out, image, image, -1));
    EXPECT_EQ(out.Pixel(0, 0), 0x7777u);
}

} // namespace
