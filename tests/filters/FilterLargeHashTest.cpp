// Every filter's exact output on 32-bit pictures 4096 pixels wide (256 rows; the cheapest
// filters also on 4096 x 4096), held as a hash of all its bytes. The values were taken
// from the filters as they stood before their output storage was kept from one call to
// the next. Each call writes into a destination that still holds the output of the call
// before it (of another filter, of another size, or of none), as the image-processing
// dialog's buffers do, and the first filter runs again at the end.
#include "FilterTestSupport.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kSide = 4096;
constexpr int kRows = 256;

// A seeded picture of kSide x rows: pixel(x, y, next number of the generator).
template <typename PixelOf>
DibBuffer Seeded(uint32_t state, PixelOf pixelOf, int rows = kRows)
{
    DibBuffer b(kSide, rows, 32);
    for (int y = 0; y < rows; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(b.ScanLine(y));
        for (int x = 0; x < kSide; ++x) {
            state = state * 1664525u + 1013904223u;
            row[x] = pixelOf(x, y, state);
        }
    }
    return b;
}

// Squares of 64 pixels in two tones with noise on top (the fourth byte too).
DibBuffer Scene(int rows)
{
    return Seeded(12345, [](int x, int y, uint32_t s) {
        const uint32_t base = static_cast<uint32_t>(((x / 64 + y / 64) % 2) * 0x606060);
        return base + ((s >> 8) & 0x1F1F1F) + (s & 0xFF000000u);
    }, rows);
}

// Noise over the whole range.
DibBuffer SecondScene(int rows)
{
    return Seeded(777, [](int, int, uint32_t s) { return s >> 3; }, rows);
}

struct Pictures {
    DibBuffer scene = Scene(kRows);
    DibBuffer second = SecondScene(kRows);
    // Pure red on a wide diagonal band and on scattered pixels: selected and unselected.
    DibBuffer selection = Seeded(1, [](int x, int y, uint32_t) {
        return (std::abs(x - y / 2 - 1000) < 900 || (x * 7 + y * 3) % 11 == 0) ? 0xFF0000u : 0u;
    });
    // Graded bands: white (band 0) on the left half, black (no band) on the right.
    DibBuffer bands = Seeded(1, [](int x, int, uint32_t) { return x < kSide / 2 ? 0xFFFFFFu : 0u; });
};

const Pictures& Inputs()
{
    static const Pictures pictures;
    return pictures;
}

struct SquarePictures {
    DibBuffer scene = Scene(kSide);
    DibBuffer second = SecondScene(kSide);
};

const SquarePictures& Square()
{
    static const SquarePictures pictures;
    return pictures;
}

// FNV-1a over the 64-bit words of the bits, with the size.
uint64_t HashOf(const DibBuffer& image)
{
    uint64_t h = 1469598103934665603ull;
    const auto* words = reinterpret_cast<const uint64_t*>(image.Bits());
    for (size_t i = 0; i < image.ByteCount() / 8; ++i) {
        h ^= words[i];
        h *= 1099511628211ull;
    }
    return h ^ (static_cast<uint64_t>(image.Width()) << 48) ^ (static_cast<uint64_t>(image.Height()) << 32);
}

struct Case {
    const char* name;
    std::function<BOOL(const Pictures&, DibBuffer&)> run;
    uint64_t hash;
};

using P = const Pictures&;
using O = DibBuffer&;

const POINT kCentre[1] = {{kSide / 2, kRows / 2}};
const POINT kCentres[3] = {{kSide / 2, kRows / 2}, {kSide / 5, kRows / 3}, {kSide * 4 / 5, kRows * 3 / 4}};

std::vector<Case> Cases()
{
    return {
        {"SmoothBlur 7", [](P i, O o) { return CFilter::SmoothBlur(i.scene, TRUE, &i.selection, o, 7); }, 0x009872570dc85e74ull},
        {"BoxBlur 21", [](P i, O o) { return CFilter::BoxBlur(o, TRUE, i.scene, &i.selection, 21); }, 0xb9de8ea94468fb1dull},
        {"GradedSmoothBlur", [](P i, O o) { return CFilter::GradedSmoothBlur(i.scene, i.bands, o); }, 0xa96864a248af255full},
        {"MotionBlur 2", [](P i, O o) { return CFilter::MotionBlur(&i.selection, o, TRUE, i.scene, 7, 2); }, 0xc81083a00f0529a5ull},
        {"MotionBlur 6", [](P i, O o) { return CFilter::MotionBlur(&i.selection, o, TRUE, i.scene, 7, 6); }, 0x623b60ce9720f443ull},
        {"GradedMotionBlur", [](P i, O o) { return CFilter::GradedMotionBlur(i.bands, o, i.scene); }, 0x459ad75965702663ull},
        {"RadialBlur", [](P i, O o) { return CFilter::RadialBlur(i.scene, TRUE, &i.selection, o, 10, kSide / 2, kRows / 3); }, 0x6c6c2e54360044a2ull},
        {"ReplaceColor", [](P i, O o) { return CFilter::ReplaceColor(i.scene, o, RGB(1, 2, 3), RGB(9, 9, 9)); }, 0xd2af1f9f504ba0dbull},
        {"ReplaceAllColors", [](P i, O o) { return CFilter::ReplaceAllColors(i.scene, o, RGB(1, 2, 3), 0, 0xFFFFFF); }, 0xae533a69a880086bull},
        {"FillOutsideMask", [](P i, O o) { return CFilter::FillOutsideMask(o, i.scene, i.selection, 0xFFFFFF); }, 0x38a923763039fc42ull},
        {"GrayScaleRange", [](P i, O o) { return CFilter::GrayScaleRange(i.scene, o, 40, 200); }, 0xe4120a04fef15ff2ull},
        {"AdjustBrightness", [](P i, O o) { return CFilter::AdjustBrightness(i.scene, o, 30); }, 0x256ebe02e3a0277dull},
        {"CorrectColor", [](P i, O o) { return CFilter::CorrectColor(i.scene, o, 20, -10, 5); }, 0x8874738cad804183ull},
        {"GradientMap", [](P i, O o) {
             const int positions[6] = {30, 60, 90, 128, 160, 200};
             COLORREF colours[8] = {0, 0xFF, 0xFF00, 0xFF0000, 0xFFFF, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
             return CFilter::GradientMap(o, i.scene, colours, positions, 6);
         }, 0x45b73fc0bfa8bb72ull},
        {"BlendMaskColor", [](P i, O o) { return CFilter::BlendMaskColor(i.scene, i.bands, o, 0, 0x606060); }, 0x0c28fd7e9ca42192ull},
        {"MaskSimilarColors", [](P i, O o) { return CFilter::MaskSimilarColors(o, i.scene, i.bands, 0x010101, 3, TRUE); }, 0x446daa5da283591full},
        {"Mosaic", [](P i, O o) { return CFilter::Mosaic(i.scene, o, 7); }, 0x89cbc39fc2d8d3aeull},
        {"Crystal", [](P i, O o) { return CFilter::Crystal(7, i.scene, o); }, 0x5adb0ab701d8f9aaull},
        {"FrostedGlass", [](P i, O o) { return CFilter::FrostedGlass(i.scene, TRUE, &i.selection, o, 7); }, 0xdbbd167ee17655e3ull},
        {"GradedFrostedGlass", [](P i, O o) { return CFilter::GradedFrostedGlass(o, i.scene, i.bands); }, 0xb0c03b69fd601793ull},
        {"Ripple", [](P i, O o) { return CFilter::Ripple(o, i.scene, 500, 7, 10, kCentre, 1); }, 0xf453c34792e3e67dull},
        {"Ripple three centres", [](P i, O o) { return CFilter::Ripple(o, i.scene, 500, 7, 10, kCentres, 3); }, 0x406deedce5fd53e4ull},
        {"BulgePinch", [](P i, O o) { return CFilter::BulgePinch(i.scene, o, 0, 7, TRUE, kSide / 2, kRows / 2); }, 0xd612d014d68b6850ull},
        {"EdgeDetect 3", [](P i, O o) { return CFilter::EdgeDetect(i.scene, o, 3, 0); }, 0xe7703c6cb5abde28ull},
        {"Emboss", [](P i, O o) { return CFilter::Emboss(i.scene, o, 10, 0, 1); }, 0x4c2b5e82f20e7b93ull},
        {"RankFilter", [](P i, O o) { return CFilter::RankFilter(i.scene, o, 2, 5); }, 0x7a1a424acfa0c641ull},
        {"BlendBitmaps 3", [](P i, O o) { return CFilter::BlendBitmaps(o, i.scene, i.second, 3); }, 0x42b41e0a210ffb03ull},
        {"BlendBitmaps 11", [](P i, O o) { return CFilter::BlendBitmaps(o, i.scene, i.second, 11); }, 0x4666f67afb0dfa83ull},
        // The whole 4096 x 4096.
        {"AdjustBrightness square", [](P, O o) { return CFilter::AdjustBrightness(Square().scene, o, -45); }, 0x7e6923e1bf3202eeull},
        {"BlendBitmaps square", [](P, O o) { return CFilter::BlendBitmaps(o, Square().scene, Square().second, 5); }, 0x96c70ad394c79b83ull},
        {"Transpose square", [](P, O o) { return CFilter::Transpose(Square().second, o); }, 0xfc85ad3a4a772383ull},
    };
}

TEST(FilterLargeHashTest, EveryFilterKeepsItsExactOutputAt4096IntoAReusedDestination)
{
    const bool print = std::getenv("TESSALINE_PRINT_FILTER_HASHES") != nullptr;
    std::vector<Case> cases = Cases();
    DibBuffer out;
    for (const Case& c : cases) {
        ASSERT_TRUE(c.run(Inputs(), out)) << c.name;
        const uint64_t h = HashOf(out);
        if (print)
            std::printf("    %s 0x%016llxull\n", c.name, static_cast<unsigned long long>(h));
        else
            EXPECT_EQ(h, c.hash) << c.name;
    }
    // Again into the last output, and into a fresh destination.
    ASSERT_TRUE(cases.front().run(Inputs(), out));
    DibBuffer fresh;
    ASSERT_TRUE(cases.front().run(Inputs(), fresh));
    if (!print) {
        EXPECT_EQ(HashOf(out), cases.front().hash);
        EXPECT_EQ(HashOf(fresh), cases.front().hash);
    }
}

// The result written over one of its own inputs, as the 3-D text styles do.
TEST(FilterLargeHashTest, ABlendOverItsOwnInputKeepsItsExactOutputAt4096)
{
    DibBuffer expected;
    ASSERT_TRUE(CFilter::BlendBitmaps(expected, Square().scene, Square().second, 5));
    DibBuffer overFirst = Square().scene;
    ASSERT_TRUE(CFilter::BlendBitmaps(overFirst, overFirst, Square().second, 5));
    EXPECT_EQ(HashOf(overFirst), HashOf(expected));
    DibBuffer overSecond = Square().second;
    ASSERT_TRUE(CFilter::BlendBitmaps(overSecond, Square().scene, overSecond, 5));
    EXPECT_EQ(HashOf(overSecond), HashOf(expected));
}

} // namespace
