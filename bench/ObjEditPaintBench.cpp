// The plus-object editor's canvas painted whole, as every redraw of a drag does: an
// 800 x 600 canvas over a 3000 x 2000 background picture, 26 blocks of two segments (234
// of the 240 points) with the last one selected (frame, handles and ring).
#include "BenchCanvas.h"

#include "plus/ObjEditFigure.h"

#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

void FillFigure(CObjEditFigure& f)
{
    constexpr int kBlocks = 26;
    for (int b = 0; b < kBlocks; ++b) {
        const int cx = 80 + (b % 6) * 160;
        const int cy = 100 + (b / 6) * 190;
        const POINT start{cx, cy - 60};
        const POINT pts[9] = {start, {cx + 60, cy - 60}, {cx + 60, cy + 60}, {cx, cy + 60},
                              {cx - 60, cy + 60}, {cx - 60, cy - 60}, start, start, start};
        for (const POINT& p : pts)
            f.m_ptPoints[f.m_nPoints++] = p;
        f.m_anBlockPalette[b] = b % 8;
    }
    for (int c = 0; c < 7; ++c)
        f.m_crPalette[c] = RGB(30 * c, 200 - 20 * c, 160);
    f.m_nSelBlock = kBlocks - 1;
    f.m_nMainPoint = f.m_nPoints - 9;
    f.m_abSelected[f.m_nMainPoint] = TRUE;
}

void BM_ObjEditPaint(benchmark::State& state)
{
    CObjEditFigure f;
    f.m_rcCanvas = QRect(10, 80, 800, 600);
    FillFigure(f);
    f.m_bkImage = QImage(3000, 2000, QImage::Format_RGB32);
    QPainter(&f.m_bkImage).fillRect(0, 0, 3000, 2000, QLinearGradient(0, 0, 3000, 2000));
    f.m_nBkWidth = 3000;
    f.m_nBkHeight = 2000;
    for (auto _ : state)
        benchmark::DoNotOptimize(f.PaintCanvas());
}
BENCHMARK(BM_ObjEditPaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
