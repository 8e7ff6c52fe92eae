// Each filter on a 1024 x 1024 32-bit image (--side=N for another size, e.g. 4096), masks
// fully selected. "PlainPass" is the yardstick: one copy of the image and one visit of
// every pixel.
#include "graphics/DibBuffer.h"
#include "graphics/Filter.h"
#include "platform/CrtRandom.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

int g_side = 1024;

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

template <typename Run>
void Measure(benchmark::State& state, Run run)
{
    DibBuffer out;
    // Two calls first: the destination and the filters' spare storage then hold outputs,
    // as in the dialogs that run a filter again and again.
    run(out);
    run(out);
    for (auto _ : state) {
        benchmark::DoNotOptimize(run(out));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * g_side * g_side);
}

void PlainPass(benchmark::State& state)
{
    Measure(state, [](DibBuffer& out) {
        out = Picture();
        uint8_t* bits = out.Bits();
        for (size_t i = 0; i < out.ByteCount(); i += 4)
            bits[i] = static_cast<uint8_t>(255 - bits[i]);
        return TRUE;
    });
}

void SmoothBlur(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Measure(state, [&](DibBuffer& out) { return CFilter::SmoothBlur(Picture(), TRUE, &FullMask(), out, n); });
}
void BoxBlur(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Measure(state, [&](DibBuffer& out) { return CFilter::BoxBlur(out, TRUE, Picture(), &FullMask(), n); });
}
void GradedSmoothBlur(benchmark::State& state)
{
    Measure(state, [](DibBuffer& out) { return CFilter::GradedSmoothBlur(Picture(), WhiteBand(), out); });
}
void MotionBlur(benchmark::State& state)
{
    const int direction = static_cast<int>(state.range(0));
    Measure(state, [&](DibBuffer& out) { return CFilter::MotionBlur(&FullMask(), out, TRUE, Picture(), 7, direction); });
}
void GradedMotionBlur(benchmark::State& state)
{
    Measure(state, [](DibBuffer& out) { return CFilter::GradedMotionBlur(WhiteBand(), out, Picture()); });
}
void RadialBlur(benchmark::State& state)
{
    Measure(state, [](DibBuffer& out) { return CFilter::RadialBlur(Picture(), TRUE, &FullMask(), out, 10, g_side / 2, g_side / 2); });
}
void ReplaceColor(benchmark::State& state)
{
    Measure(state, [](DibBuffer& out) { return CFilter::ReplaceColor(Picture(), out, RGB(1, 2, 3), RGB(9, 9, 9)); });
}
void ReplaceAllColors(benchmark::State& state)
{
    Measure(state, [](DibBuffer& out) { return CFilter::ReplaceAllColors(Picture(), out, RGB(1, 2, 3), 0, 0xFFFFFF); });
}
void FillOutsideMask(benchmark::State& state)
{
    Measure(state, [](DibBuffer& out) { return CFilter::FillOutsideMask(out, Picture(), FullMask(), 0xFFFFFF); });
}
void GrayScaleRange(benchmark::State& state)
{
    Measure(state, [](DibBuffer& out) { return CFilter::GrayScaleRange(Picture(), out, 0, 255); });
}
void AdjustBrightness(benchmark::State& state)
{
    Measure(state, [](DibBuffer& out) { return CFilter::AdjustBrightness(Picture(), out, 30); });
}
void CorrectColor(benchmark::State& state)
{
    Measure(state, [](DibBuffer& out) { return CFilter::CorrectColor(Picture(), out, 20, -10, 5); });
}
void GradientMap(benchmark::State& state)
{
    const int positions[6] = {128, 128, 128, 128, 128, 128};
    Measure(state, [&](DibBuffer& out) {
        COLORREF colours[8] = {0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFFFFFF};
        return CFilter::GradientMap(out, Picture(), colours, positions, 6);
    });
}
void BlendMaskColor(benchmark::State& state)
{
    Measure(state, [](DibBuffer& out) { return CFilter::BlendMaskColor(Picture(), WhiteBand(), out, 0, 0x606060); });
}
void MaskSimilarColors(benchmark::State& state)
{
    const int translucency = static_cast<int>(state.range(0));
    const BOOL blackTransparent = state.range(1) != 0;
    Measure(state, [&](DibBuffer& out) {
        return CFilter::MaskSimilarColors(out, Picture(), WhiteBand(), 0x010101, translucency, blackTransparent);
    });
}
void Mosaic(benchmark::State& state)
{
    Measure(state, [](DibBuffer& out) { return CFilter::Mosaic(Picture(), out, 7); });
}
void Crystal(benchmark::State& state)
{
    Measure(state, [](DibBuffer& out) { return CFilter::Crystal(7, Picture(), out); });
}
void FrostedGlass(benchmark::State& state)
{
    Measure(state, [](DibBuffer& out) { return CFilter::FrostedGlass(Picture(), TRUE, &FullMask(), out, 7); });
}
void GradedFrostedGlass(benchmark::State& state)
{
    Measure(state, [](DibBuffer& out) { return CFilter::GradedFrostedGlass(out, Picture(), WhiteBand()); });
}
void Ripple(benchmark::State& state)
{
    const POINT centre[1] = {{g_side / 2, g_side / 2}};
    Measure(state, [&](DibBuffer& out) { return CFilter::Ripple(out, Picture(), 500, 7, 10, centre, 1); });
}
// Three centres, as a ripple dialog with several drops sets them, all across the picture.
void RippleThreeCentres(benchmark::State& state)
{
    const POINT centres[3] = {{g_side / 2, g_side / 2}, {g_side / 5, g_side / 3}, {g_side * 4 / 5, g_side * 3 / 4}};
    Measure(state, [&](DibBuffer& out) { return CFilter::Ripple(out, Picture(), 500, 7, 10, centres, 3); });
}
void BulgePinch(benchmark::State& state)
{
    Measure(state, [](DibBuffer& out) { return CFilter::BulgePinch(Picture(), out, 0, 7, TRUE, g_side / 2, g_side / 2); });
}
void EdgeDetect(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Measure(state, [&](DibBuffer& out) { return CFilter::EdgeDetect(Picture(), out, n, 0); });
}
void Emboss(benchmark::State& state)
{
    Measure(state, [](DibBuffer& out) { return CFilter::Emboss(Picture(), out, 10, 0, 1); });
}
void RankFilter(benchmark::State& state)
{
    const int mode = static_cast<int>(state.range(0));
    Measure(state, [&](DibBuffer& out) { return CFilter::RankFilter(Picture(), out, mode, 5); });
}
void BlendBitmaps(benchmark::State& state)
{
    const int mode = static_cast<int>(state.range(0));
    Measure(state, [&](DibBuffer& out) { return CFilter::BlendBitmaps(out, Picture(), SecondPicture(), mode); });
}
void Transpose(benchmark::State& state)
{
    Measure(state, [](DibBuffer& out) { return CFilter::Transpose(Picture(), out); });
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
            g_side = std::max(16, std::atoi(argv[i] + 7));
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
