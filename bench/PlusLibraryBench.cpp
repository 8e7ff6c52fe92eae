// The plus-object library painted whole: 100 plus objects of 240 points each (16 blocks
// of 15 points) as thumbnails, with a document of 1000 objects that the use test walks
// for every cell (a plus object used by the last object only, most by none).
#include "BenchCanvas.h"

#include "plus/PlusDlg.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

void FillLibrary()
{
    theApp.AllocDocumentArrays();
    CCorvinDoc::ApplyNewDocumentHeader(theApp.m_docHeader);
    for (int n = 0; n < MAX_PLUS_OBJECTS; ++n) {
        PlusObject& plus = theApp.m_pPlusObjects[n];
        plus = PlusObject{};
        std::snprintf(plus.szName, sizeof plus.szName, "plus %d", n);
        int i = 0;
        for (int b = 0; b < 16; ++b) {
            // A diamond of four segments, shifted per block and per plus object.
            const int cx = 100 + (b % 4) * 200 + n % 7;
            const int cy = 100 + (b / 4) * 200;
            const POINT start{cx, cy - 80};
            const POINT pts[15] = {start,        {cx + 40, cy - 80}, {cx + 80, cy - 40}, {cx + 80, cy},
                                   {cx + 80, cy + 40}, {cx + 40, cy + 80}, {cx, cy + 80},     {cx - 40, cy + 80},
                                   {cx - 80, cy + 40}, {cx - 80, cy},     {cx - 80, cy - 40}, {cx - 40, cy - 80},
                                   start,        start,               start};
            for (const POINT& p : pts)
                plus.ptPoints[i++] = p;
            plus.anBlockPalette[b] = 1 + b % 7;
        }
        plus.nPoints = i;
        for (int c = 0; c < 7; ++c)
            plus.crPalette[c] = RGB(30 * c, 200 - 20 * c, 120 + n % 100);
    }
    theApp.m_docHeader.nPlusObjectCount = MAX_PLUS_OBJECTS;
    for (int i = 0; i < 1000; ++i) {
        ObjectRecord& o = theApp.m_pObjects[i];
        o = ObjectRecord{};
        o.nKind = OBJ_NODE;
        o.nId = i + 1;
        o.nShape = i == 999 ? SHAPE_PLUS_BASE + 99 : SHAPE_RECT;
        o.xCenter = 50 + i % 900;
        o.yCenter = 50 + i % 400;
        o.nHalfWidth = 20;
        o.nHalfHeight = 20;
        for (int k = 0; k < 15; ++k)
            o.anParam[k] = -1;
    }
    theApp.m_docHeader.nObjectCount = 1000;
}

void BM_PlusLibraryPaint(benchmark::State& state)
{
    FillLibrary();
    CPlusDlg dlg;
    dlg.show();
    QCoreApplication::processEvents();
    for (auto _ : state)
        dlg.repaint();
    state.counters["cells"] = MAX_PLUS_OBJECTS;
}
BENCHMARK(BM_PlusLibraryPaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
