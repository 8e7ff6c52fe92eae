// Each filter on a 1024 x 1024 32-bit image (--side=N for another size from 100, e.g.
// 4096), the blurs' masks fully selected. "PlainPass" is the yardstick: one copy of the
// image and one visit of every pixel. Before it is timed, each case's output is checked for
// what the filter does to these pictures (the pixels it must change changed, the others
// kept, or a property of the result; the shares hold from 100 pixels a side); a case that
// fails it is reported as an error, and the program then ends with status 1.
#include "graphics/DibBuffer.h"
#include "graphics/Filter.h"
#include "platform/CrtRandom.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

int g_side = 1024;
bool g_checkFailed = false;

// A g_side x g_side picture whose pixel at (x, y) is made from the next number of a seeded
// generator.
template <typename PixelOf>
DibBuffer Seeded(uint32_t state, PixelOf pixelOf)
{
    DibBuffer b(g_side, g_side, 32);
    for (int y = 0; y < g_side; ++y)
        for (int x = 0; x < g_side; ++x) {
            state = state * 1664525u + 1013904223u;
            b.SetPixel(x, y, pixelOf(x, y, state));
        }
    return b;
}

// Smooth shapes with some noise, so colour tests and edges have work.
const DibBuffer& Picture()
{
    static const DibBuffer image = Seeded(12345, [](int x, int y, uint32_t state) {
        const uint32_t base = static_cast<uint32_t>(((x / 64 + y / 64) % 2) * 0x606060);
        return base + ((state >> 8) & 0x1F1F1F);
    });
    return image;
}

// Noise over the whole range, for the second image of the blend modes.
const DibBuffer& SecondPicture()
{
    static const DibBuffer image = Seeded(777, [](int, int, uint32_t state) { return state >> 8; });
    return image;
}

const DibBuffer& Filled(uint32_t value)
{
    static DibBuffer red, white;
    DibBuffer& b = value == 0xFF0000 ? red : white;
    if (b.IsNull()) {
        b = DibBuffer(g_side, g_side, 32);
        b.Fill(value);
    }
    return b;
}
const DibBuffer& FullMask() { return Filled(0xFF0000); }     // pure red everywhere
const DibBuffer& WhiteBand() { return Filled(0xFFFFFF); }    // graded band 0

// A disc in the middle selected (pure red), the rest not (black), as a trim keeps a round
// selection and fills around it.
bool InDisc(int x, int y)
{
    const int64_t dx = 2 * x + 1 - g_side, dy = 2 * y + 1 - g_side;
    return dx * dx + dy * dy < static_cast<int64_t>(g_side) * g_side * 4 / 9;
}
const DibBuffer& DiscMask()
{
    static const DibBuffer mask = Seeded(0, [](int x, int y, uint32_t) { return InDisc(x, y) ? 0xFF0000u : 0u; });
    return mask;
}

// The colour a pixel's bytes show (the fourth byte of 32 bits carries none).
uint32_t ColourAt(const DibBuffer& b, int x, int y) { return b.Pixel(x, y) & 0xFFFFFF; }
// The pixel value of a colour given as COLORREF (red in the low byte).
uint32_t PixelOf(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }
COLORREF ColorRefOf(uint32_t pixel) { return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF); }

// What is wrong with an output, or nothing.
using Check = std::function<std::string(const DibBuffer& out)>;

// The first pixel whose colour is not expected(x, y, colour in), or nothing.
template <typename Expected>
std::string EveryPixel(const DibBuffer& out, const DibBuffer& in, Expected expected)
{
    for (int y = 0; y < g_side; ++y)
        for (int x = 0; x < g_side; ++x)
            if (ColourAt(out, x, y) != expected(x, y, ColourAt(in, x, y)))
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is not what the filter makes";
    return {};
}

// On this noisy picture nearly every pixel changes under a filter that works on all of it;
// a filter that did nothing, or only part of its work, falls short of this share.
constexpr double MOST = 0.9;

// At least the given share of the pixels differs in colour from each reference picture (by
// default the picture filtered).
Check Changes(double share, std::vector<const DibBuffer*> references = {})
{
    return [share, references](const DibBuffer& out) -> std::string {
        const std::vector<const DibBuffer*> against = references.empty() ? std::vector{&Picture()} : references;
        for (const DibBuffer* reference : against) {
            int64_t changed = 0;
            for (int y = 0; y < g_side; ++y)
                for (int x = 0; x < g_side; ++x)
                    changed += ColourAt(out, x, y) != ColourAt(*reference, x, y);
            const double got = static_cast<double>(changed) / (static_cast<double>(g_side) * g_side);
            if (got < share)
                return "only " + std::to_string(got * 100) + " % of the pixels changed, not " +
                       std::to_string(share * 100) + " %";
        }
        return {};
    };
}

// Both checks hold.
Check Both(Check first, Check second)
{
    return [first, second](const DibBuffer& out) {
        const std::string wrong = first(out);
        return wrong.empty() ? second(out) : wrong;
    };
}

template <typename Run>
void Measure(benchmark::State& state, Run run, const Check& check)
{
    DibBuffer out;
    // Two calls first: the destination and the filters' spare storage then hold outputs,
    // as in the dialogs that run a filter again and again. The second output is checked.
    std::string wrong;
    if (!run(out) || !run(out))
        wrong = "the filter refused the picture";
    else if (!out.SameShape(Picture()))
        wrong = "the output is not the size and depth of the picture";
    else
        wrong = check(out);
    if (!wrong.empty()) {
        g_checkFailed = true;
        state.SkipWithError(wrong.c_str());
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(run(out));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * g_side * g_side);
}

void PlainPass(benchmark::State& state)
{
    Measure(
        state,
        [](DibBuffer& out) {
            out = Picture();
            uint8_t* bits = out.Bits();
            for (size_t i = 0; i < out.ByteCount(); i += 4)
                bits[i] = static_cast<uint8_t>(255 - bits[i]);
            return TRUE;
        },
        [](const DibBuffer& out) {
            return EveryPixel(out, Picture(), [](int, int, uint32_t in) { return in ^ 0xFFu; });
        });
}

void SmoothBlur(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Measure(state, [&](DibBuffer& out) { return CFilter::SmoothBlur(Picture(), TRUE, &FullMask(), out, n); },
            Changes(MOST));
}
void BoxBlur(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Measure(state, [&](DibBuffer& out) { return CFilter::BoxBlur(out, TRUE, Picture(), &FullMask(), n); },
            Changes(MOST));
}
void GradedSmoothBlur(benchmark::State& state)
{
    Measure(state, [](DibBuffer& out) { return CFilter::GradedSmoothBlur(Picture(), WhiteBand(), out); },
            Changes(MOST));
}
void MotionBlur(benchmark::State& state)
{
    const int direction = static_cast<int>(state.range(0));
    Measure(state, [&](DibBuffer& out) { return CFilter::MotionBlur(&FullMask(), out, TRUE, Picture(), 7, direction); },
            Changes(MOST));
}
void GradedMotionBlur(benchmark::State& state)
{
    Measure(state, [](DibBuffer& out) { return CFilter::GradedMotionBlur(WhiteBand(), out, Picture()); },
            Changes(MOST));
}
void RadialBlur(benchmark::State& state)
{
    Measure(state, [](DibBuffer& out) { return CFilter::RadialBlur(Picture(), TRUE, &FullMask(), out, 10, g_side / 2, g_side / 2); },
            Changes(MOST));
}
// The colour of a pixel of the picture, as a dropper picks the colour to replace.
COLORREF PickedColour() { return ColorRefOf(ColourAt(Picture(), g_side / 3, g_side / 3)); }
// Pixels of the picked colour become `to`, the others `other` (or stay, without one).
Check Replaced(COLORREF to, const COLORREF* other = nullptr)
{
    const uint32_t from = PixelOf(PickedColour());
    const uint32_t toPixel = PixelOf(to);
    const bool replacesOthers = other != nullptr;
    const uint32_t otherPixel = replacesOthers ? PixelOf(*other) : 0;
    return [=](const DibBuffer& out) {
        const std::string wrong = EveryPixel(out, Picture(), [&](int, int, uint32_t in) {
            return in == from ? toPixel : (replacesOthers ? otherPixel : in);
        });
        // The picked pixel itself is one that must change.
        if (wrong.empty() && ColourAt(out, g_side / 3, g_side / 3) != toPixel)
            return std::string("the picked colour was not replaced");
        return wrong;
    };
}
void ReplaceColor(benchmark::State& state)
{
    Measure(state, [](DibBuffer& out) { return CFilter::ReplaceColor(Picture(), out, PickedColour(), RGB(9, 9, 9)); },
            Replaced(RGB(9, 9, 9)));
}
void ReplaceAllColors(benchmark::State& state)
{
    static const COLORREF other = 0xFFFFFF;
    Measure(state, [](DibBuffer& out) { return CFilter::ReplaceAllColors(Picture(), out, PickedColour(), 0, other); },
            Replaced(0, &other));
}
void FillOutsideMask(benchmark::State& state)
{
    Measure(state, [](DibBuffer& out) { return CFilter::FillOutsideMask(out, Picture(), DiscMask(), 0xFFFFFF); },
            [](const DibBuffer& out) {
                return EveryPixel(out, Picture(), [](int x, int y, uint32_t in) { return InDisc(x, y) ? in : 0xFFFFFFu; });
            });
}
void GrayScaleRange(benchmark::State& state)
{
    const Check grey = [](const DibBuffer& out) {
        return EveryPixel(out, out, [](int, int, uint32_t c) { return (c & 0xFF) * 0x010101u; });
    };
    Measure(state, [](DibBuffer& out) { return CFilter::GrayScaleRange(Picture(), out, 0, 255); },
            Both(grey, Changes(MOST)));
}
void AdjustBrightness(benchmark::State& state)
{
    Measure(state, [](DibBuffer& out) { return CFilter::AdjustBrightness(Picture(), out, 30); },
            Changes(MOST));
}
void CorrectColor(benchmark::State& state)
{
    Measure(state, [](DibBuffer& out) { return CFilter::CorrectColor(Picture(), out, 20, -10, 5); },
            Changes(MOST));
}
void GradientMap(benchmark::State& state)
{
    const int positions[6] = {128, 128, 128, 128, 128, 128};
    Measure(
        state,
        [&](DibBuffer& out) {
            COLORREF colours[8] = {0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFFFFFF};
            return CFilter::GradientMap(out, Picture(), colours, positions, 6);
        },
        Changes(MOST));
}
void BlendMaskColor(benchmark::State& state)
{
    Measure(state, [](DibBuffer& out) { return CFilter::BlendMaskColor(Picture(), WhiteBand(), out, 0, 0x606060); },
            Changes(MOST));
}
void MaskSimilarColors(benchmark::State& state)
{
    const int translucency = static_cast<int>(state.range(0));
    const BOOL blackTransparent = state.range(1) != 0;
    Measure(
        state,
        [&](DibBuffer& out) {
            return CFilter::MaskSimilarColors(out, Picture(), WhiteBand(), 0x010101, translucency, blackTransparent);
        },
        Changes(MOST));
}
void Mosaic(benchmark::State& state)
{
    // Every 7 x 7 block one colour.
    const Check blocks = [](const DibBuffer& out) {
        return EveryPixel(out, out, [&](int x, int y, uint32_t) { return ColourAt(out, x - x % 7, y - y % 7); });
    };
    Measure(state, [](DibBuffer& out) { return CFilter::Mosaic(Picture(), out, 7); },
            Both(blocks, Changes(MOST)));
}
void Crystal(benchmark::State& state)
{
    Measure(state, [](DibBuffer& out) { return CFilter::Crystal(7, Picture(), out); }, Changes(MOST));
}
void FrostedGlass(benchmark::State& state)
{
    Measure(state, [](DibBuffer& out) { return CFilter::FrostedGlass(Picture(), TRUE, &FullMask(), out, 7); },
            Changes(MOST));
}
void GradedFrostedGlass(benchmark::State& state)
{
    // Band 0 scatters by one pixel, which often lands on the same colour.
    Measure(state, [](DibBuffer& out) { return CFilter::GradedFrostedGlass(out, Picture(), WhiteBand()); },
            Changes(0.7));
}
void Ripple(benchmark::State& state)
{
    const POINT centre[1] = {{g_side / 2, g_side / 2}};
    // Where the wave's slope is nearly flat a pixel keeps its own colour.
    Measure(state, [&](DibBuffer& out) { return CFilter::Ripple(out, Picture(), 500, 7, 10, centre, 1); },
            Changes(0.6));
}
// Three centres, as a ripple dialog with several drops sets them, all across the picture.
void RippleThreeCentres(benchmark::State& state)
{
    const POINT centres[3] = {{g_side / 2, g_side / 2}, {g_side / 5, g_side / 3}, {g_side * 4 / 5, g_side * 3 / 4}};
    Measure(state, [&](DibBuffer& out) { return CFilter::Ripple(out, Picture(), 500, 7, 10, centres, 3); },
            Changes(MOST));
}
void BulgePinch(benchmark::State& state)
{
    Measure(state, [](DibBuffer& out) { return CFilter::BulgePinch(Picture(), out, 0, 7, TRUE, g_side / 2, g_side / 2); },
            Changes(MOST));
}
void EdgeDetect(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Measure(state, [&](DibBuffer& out) { return CFilter::EdgeDetect(Picture(), out, n, 0); }, Changes(MOST));
}
void Emboss(benchmark::State& state)
{
    Measure(state, [](DibBuffer& out) { return CFilter::Emboss(Picture(), out, 10, 0, 1); }, Changes(MOST));
}
void RankFilter(benchmark::State& state)
{
    const int mode = static_cast<int>(state.range(0));
    Measure(state, [&](DibBuffer& out) { return CFilter::RankFilter(Picture(), out, mode, 5); }, Changes(MOST));
}
void BlendBitmaps(benchmark::State& state)
{
    const int mode = static_cast<int>(state.range(0));
    // Neither picture passed through; a mode that takes the darker or lighter of the two
    // keeps about half of one.
    Measure(state, [&](DibBuffer& out) { return CFilter::BlendBitmaps(out, Picture(), SecondPicture(), mode); },
            Changes(0.4, {&Picture(), &SecondPicture()}));
}
void Transpose(benchmark::State& state)
{
    Measure(state, [](DibBuffer& out) { return CFilter::Transpose(Picture(), out); }, Changes(MOST));
}

} // namespace

BENCHMARK(PlainPass)->Unit(benchmark::kMillisecond);
// Window 3 is the drop shadow's smallest and the dialog's default smoothing; 21 the largest.
BENCHMARK(SmoothBlur)->Arg(3)->Arg(7)->Arg(21)->Unit(benchmark::kMillisecond);
BENCHMARK(BoxBlur)->Arg(3)->Arg(7)->Arg(21)->Unit(benchmark::kMillisecond);
BENCHMARK(GradedSmoothBlur)->Unit(benchmark::kMillisecond);
// Directions: 0 corners, 1 cross, 2 a column line, 4 a row line, 6 a diagonal line.
BENCHMARK(MotionBlur)->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(GradedMotionBlur)->Unit(benchmark::kMillisecond);
BENCHMARK(RadialBlur)->Unit(benchmark::kMillisecond);
BENCHMARK(ReplaceColor)->Unit(benchmark::kMillisecond);
BENCHMARK(ReplaceAllColors)->Unit(benchmark::kMillisecond);
BENCHMARK(FillOutsideMask)->Unit(benchmark::kMillisecond);
BENCHMARK(GrayScaleRange)->Unit(benchmark::kMillisecond);
BENCHMARK(AdjustBrightness)->Unit(benchmark::kMillisecond);
BENCHMARK(CorrectColor)->Unit(benchmark::kMillisecond);
BENCHMARK(GradientMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BlendMaskColor)->Unit(benchmark::kMillisecond);
// Translucency and whether black is the transparent end.
BENCHMARK(MaskSimilarColors)->Args({3, 1})->Args({3, 0})->Args({1, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(Mosaic)->Unit(benchmark::kMillisecond);
BENCHMARK(Crystal)->Unit(benchmark::kMillisecond);
BENCHMARK(FrostedGlass)->Unit(benchmark::kMillisecond);
BENCHMARK(GradedFrostedGlass)->Unit(benchmark::kMillisecond);
BENCHMARK(Ripple)->Unit(benchmark::kMillisecond);
BENCHMARK(RippleThreeCentres)->Unit(benchmark::kMillisecond);
BENCHMARK(BulgePinch)->Unit(benchmark::kMillisecond);
BENCHMARK(EdgeDetect)->Arg(3)->Arg(7)->Unit(benchmark::kMillisecond);
BENCHMARK(Emboss)->Unit(benchmark::kMillisecond);
BENCHMARK(RankFilter)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BlendBitmaps)->DenseRange(0, 14)->Unit(benchmark::kMillisecond);
BENCHMARK(Transpose)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // --side=N is this program's own; the rest goes to the benchmark library.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--side=", 7) == 0)
            g_side = std::max(100, std::atoi(argv[i] + 7));
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return g_checkFailed ? 1 : 0;
}
