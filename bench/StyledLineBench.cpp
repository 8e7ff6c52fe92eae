// Drawing 10,000 styled segments of mixed styles, widths and caps into a 1000 x 500
// canvas: the cost every redraw pays for outlines.
#include "app/CorvinApp.h"
#include "document/Records.h"
#include "graphics/StyledLine.h"
#include "platform/CrtRandom.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

struct Segment {
    POINT pts[2];
    int style;
    int width;
    int cap;
};

// The fixed seed, and the left-to-right evaluation of braced initialisers, give the same segments
// on every run, so timings can be compared.
std::vector<Segment> MakeSegments(int count)
{
    CrtSrand(12345);
    std::vector<Segment> segments;
    segments.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        Segment s{};
        s.pts[0] = {CrtRand() % 1000, CrtRand() % 500};
        // The remainder 0 to 200 becomes an offset of -100 to 100, so a segment starting at x =
        // 990 can end at 1090, past the canvas edge.
        s.pts[1] = {s.pts[0].x + CrtRand() % 201 - 100, s.pts[0].y + CrtRand() % 201 - 100};
        // Style, width and cap cycle independently: segment 10 gets width 3 and cap 1, and a width
        // and cap pair returns after 24 segments.
        s.style = i % LINE_STYLE_COUNT;
        s.width = 1 + i % 8;
        s.cap = i % 3;
        segments.push_back(s);
    }
    return segments;
}

void BM_StyledSegments(benchmark::State& state)
{
    theApp.m_docHeader.fZoom = 1.0f;
    const std::vector<Segment> segments = MakeSegments(10000);
    QImage canvas(1000, 500, QImage::Format_RGB32);
    for (auto _ : state) {
        canvas.fill(Qt::white);
        // Restarts the random sequence each pass, so any numbers drawn while painting repeat.
        CrtSrand(1);
        QPainter painter(&canvas);
        for (const Segment& s : segments) {
            // A scratch copy keeps the const list unchanged for the next pass.
            POINT pts[2] = {s.pts[0], s.pts[1]};
            DrawStyledLine(&painter, 1, pts, CLR_NONE_VALUE, RGB(30, 60, 200), s.style, s.cap,
                           LINEJOIN_MITER, s.width, 0, 0);
        }
        painter.end();
        benchmark::DoNotOptimize(canvas.constBits());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(segments.size()));
}
BENCHMARK(BM_StyledSegments)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
