// The image-processing dialog's job previews: each job and case computed from a
// 1024 x 768 work image with three selections and stretched into the preview, as a
// slider step or an option change recomputes it. The aim: every preview a slider step
// recomputes under 100 ms.
#include "app/CorvinApp.h"
#include "graphics/DibBuffer.h"
#include "imaging/GazouImages.h"
#include "imaging/GazouJobs.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>

namespace {

// The work image is 4:3, the same ratio as the 236 x 177 preview (236 * 3 / 4 = 177), so changing
// one size alone would distort the stretch.
constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// Built on the first call and then shared read-only by all cases; the fixed seed gives the same
// pixels in every run, so times stay comparable.
const DibBuffer& Photo()
{
    static const DibBuffer image = [] {
        DibBuffer b(kWidth, kHeight, 32);
        uint32_t state = 4711;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                // Unsigned arithmetic wraps at 32 bits, which the generator relies on; its low
                // bits repeat soonest, so the noise below is taken from bit 8 up.
                state = state * 1664525u + 1013904223u;
                const uint32_t r = static_cast<uint32_t>(x * 255 / kWidth), g = static_cast<uint32_t>(y * 255 / kHeight);
                // The XOR touches only the low four bits of each channel, so noise never carries
                // into the next one. At (512, 384) red and green are 127 and blue is 0, as 10 + 8
                // is even, before the noise.
                b.SetPixel(x, y, (r << 16 | g << 8 | ((x / 48 + y / 48) % 2) * 160) ^ ((state >> 8) & 0x0F0F0F));
            }
        return b;
    }();
    return image;
}

// The three rectangles lie inside the work image and do not overlap.
SelectionList ThreeSelections()
{
    SelectionList list;
    list.Add(RECT{100, 100, 400, 350}, SEL_RECTANGLE);
    list.Add(RECT{500, 200, 800, 600}, SEL_ELLIPSE);
    list.Add(RECT{200, 450, 450, 700}, SEL_STAR_BASE + 5);
    return list;
}

// Settings are filled once, outside the timed loop; the list and the result are made anew in each
// iteration, so nothing a job leaves in them reaches the next.
void RunPreview(benchmark::State& state, const std::function<void(GazouSettings&)>& set)
{
    theApp.m_docHeader.fZoom = 1.0f; // the selection outlines' pen width
    GazouSettings s;
    set(s);
    QTemporaryDir folder;
    for (auto _ : state) {
        SelectionList selections = ThreeSelections();
        DibBuffer result;
        const BOOL ok = RunGazouJob(Photo(), s, selections, CLR_NONE_VALUE, folder.path(), result);
        // When the job returns FALSE the unprocessed photo is stretched instead.
        const QImage preview = StretchImage(DibToImage(ok ? result : Photo()), QSize(236, 177), CLR_NONE_VALUE);
        benchmark::DoNotOptimize(preview.constBits());
    }
}

// The settings become the body of a captureless lambda, so statements are separated by semicolons;
// a comma outside parentheses would split the macro argument.
#define GAZOU_JOB(name, settings) \
    BENCHMARK_CAPTURE(RunPreview, name, [](GazouSettings& s) { settings; })->Unit(benchmark::kMillisecond)

// Fields a case does not set keep their GazouSettings defaults.
GAZOU_JOB(Trim, s.nJob = JOB_TRIM);
GAZOU_JOB(BlurSmooth, s.nJob = JOB_BLUR; s.nBokashiPow = 10);
GAZOU_JOB(BlurSmoothOutside, s.nJob = JOB_BLUR; s.nBokashiPow = 10; s.nBokashiHani = 1);
GAZOU_JOB(BlurFrosted, s.nJob = JOB_BLUR; s.nBokashiFil = 1; s.nBokashiPow = 10);
GAZOU_JOB(BlurMotion, s.nJob = JOB_BLUR; s.nBokashiFil = 2; s.nBokashiPow = 10);
GAZOU_JOB(BlurRadial, s.nJob = JOB_BLUR; s.nBokashiFil = 3; s.nBokashiLen = 100);
GAZOU_JOB(BlurGradedSmooth, s.nJob = JOB_BLUR; s.nBokashiGrade = 1);
GAZOU_JOB(BlurGradedFrosted, s.nJob = JOB_BLUR; s.nBokashiGrade = 1; s.nBokashiFil = 1);
GAZOU_JOB(BlurGradedMotion, s.nJob = JOB_BLUR; s.nBokashiGrade = 1; s.nBokashiFil = 2);
GAZOU_JOB(Reduce256, s.nJob = JOB_REDUCE);
GAZOU_JOB(Greyscale, s.nJob = JOB_REDUCE; s.nDelCol = 1; s.nGrayMin = 20);
GAZOU_JOB(Brightness, s.nJob = JOB_BRIGHTNESS; s.nBright = 40);
GAZOU_JOB(ColourCorrection, s.nJob = JOB_COLOR; s.nColorR = 30; s.nColorB = -20);
GAZOU_JOB(GradientMap, s.nJob = JOB_GRADIENT; s.nChangePos = 6);
GAZOU_JOB(EdgeOutline, s.nJob = JOB_EDGE; s.nEdgePow = 10);
GAZOU_JOB(EdgeHorizontal, s.nJob = JOB_EDGE; s.nEdge = 1; s.nEdgePow = 10);
GAZOU_JOB(Mosaic, s.nJob = JOB_PIXELATE; s.nPixelateSize = 2);
GAZOU_JOB(Crystal, s.nJob = JOB_PIXELATE; s.nPixelate = 1; s.nPixelateSize = 5);
GAZOU_JOB(Bulge, s.nJob = JOB_DISTORT; s.nTwistPow = 100);
GAZOU_JOB(Pinch, s.nJob = JOB_DISTORT; s.nTwist = 1; s.nTwistPow = 100);
GAZOU_JOB(Ripple, s.nJob = JOB_DISTORT; s.nTwist = 2; s.nTwistRange = 500);
GAZOU_JOB(ReplaceColour, s.nJob = JOB_REPLACE; s.nColChange = 0; s.crMae = 0);
GAZOU_JOB(ReplaceAllColours, s.nJob = JOB_REPLACE; s.crMae = 0; s.crEtc = 0x808080);

} // namespace

BENCHMARK_MAIN();
