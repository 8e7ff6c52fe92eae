// Arcs as the view meets them on every paint: 100 nodes and 900 arcs of all 24 kinds on
// a 1000 x 500 canvas at zoom 1, a third of the arcs hanging on node points, a third
// placed automatically on node outlines, some hanging on inner points of other arcs.
// Measured: the path computation of every arc in table order, the full recalculation in
// dependency order, and the drawing of every arc.
#include "app/CorvinApp.h"
#include "document/Records.h"
#include "platform/CrtRandom.h"
#include "shapes/ArcSub.h"
#include "shapes/NodeSub.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// Times three stages of arc handling with Google Benchmark: path computation, full recalculation
// and drawing. Each benchmark builds the same document in the global theApp, loops over it and
// then clears it, so none depends on what another left behind. Nodes fill the table from index 0
// and arcs follow from kNodes, which is why the arc loops run from kNodes to kNodes + kArcs.
constexpr int kNodes = 100;
constexpr int kArcs = 900;

void MakeDocument()
{
    theApp.AllocDocumentArrays();
    theApp.m_docHeader = DocHeader{};
    theApp.m_docHeader.fZoom = 1.0f;
    theApp.m_docHeader.nCanvasWidth = 1000;
    theApp.m_docHeader.nCanvasHeight = 500;
    theApp.m_docHeader.nMainSel = -1;
    // The fixed seed gives every benchmark the same pseudo-random layout, so their times compare
    // between runs. Adding or reordering CrtRand calls below changes the whole layout.
    CrtSrand(2024);

    for (int i = 0; i < kNodes; ++i) {
        ObjectRecord& o = theApp.m_pObjects[i];
        o = ObjectRecord{};
        o.nKind = OBJ_NODE;
        // Ids are the table index plus one. Arc ends refer to ids, so an index must be raised by
        // one before it is stored there.
        o.nId = i + 1;
        o.nShape = (i % 2 == 0) ? SHAPE_RECT : SHAPE_ELLIPSE;
        o.xCenter = 40 + CrtRand() % 920;
        o.yCenter = 40 + CrtRand() % 420;
        o.nHalfWidth = 15 + CrtRand() % 40;
        o.nHalfHeight = 15 + CrtRand() % 30;
        o.fillFace.nFillKind = FILL_SOLID;
        o.fillFace.crFill = RGB(200, 220, 240);
        o.crLine = RGB(20, 20, 80);
        o.nLineWidth = 1;
        o.crShade = CLR_NONE_VALUE;
        o.crShadow = CLR_NONE_VALUE;
        theApp.m_nodeSub.SetDefaultShapeParams(4, i, 1, FALSE);
    }
    theApp.m_docHeader.nObjectCount = kNodes;
    for (int i = 0; i < kNodes; ++i)
        theApp.m_nodeSub.MakeNodePoints(i);

    for (int k = 0; k < kArcs; ++k) {
        const int i = kNodes + k;
        ObjectRecord& o = theApp.m_pObjects[i];
        o = ObjectRecord{};
        o.nKind = OBJ_ARC;
        o.nId = i + 1;
        o.nArcKind = 1 + k % 23;
        // Braced lists evaluate left to right, so x always takes its random number before y and
        // the layout stays reproducible.
        o.aptEnd[0] = {20 + CrtRand() % 960, 20 + CrtRand() % 460};
        o.aptEnd[1] = {20 + CrtRand() % 960, 20 + CrtRand() % 460};
        // Both ends start free; the switch below attaches some of them, and the default case keeps
        // the random positions.
        o.anEndObjectId[0] = o.anEndObjectId[1] = -1;
        o.anEndPoint[0] = o.anEndPoint[1] = FREE_END_POINT;
        o.crLine = RGB(80, 20, 20);
        o.nLineWidth = 1;
        o.nLineStyle = LINE_SOLID;
        o.nRoundRadius = 50;
        o.fillFace.crFill = RGB(240, 200, 120);
        for (ArcEnd& end : o.aArcEnd)
            end = ArcEnd{1 + k % 3, 3, 2, RGB(240, 200, 160), RGB(128, 0, 0), 1, 0};
        theApp.m_arcSub.SetDefaultShapeParams(i);
        switch (k % 6) {
        case 0: case 1: // on node points
            o.anEndObjectId[0] = 1 + CrtRand() % kNodes;
            o.anEndPoint[0] = CrtRand() % 4;
            o.anEndObjectId[1] = 1 + CrtRand() % kNodes;
            o.anEndPoint[1] = CrtRand() % 4;
            break;
        case 2: case 3: // placed on node outlines
            o.anEndObjectId[0] = 1 + CrtRand() % kNodes;
            o.anEndPoint[0] = AUTO_END_POINT;
            o.anEndObjectId[1] = 1 + CrtRand() % kNodes;
            o.anEndPoint[1] = AUTO_END_POINT;
            break;
        case 4: // on the first bend of a later relation line, when there is one
            if (k + 6 < kArcs) {
                // Arc k = 4 gets id 100 + 4 + 6 + 1 = 111, which is index 110, arc k = 10. That
                // arc hangs on k = 16 in turn, so these form one long chain, ending at k = 898,
                // which stays free.
                o.anEndObjectId[0] = kNodes + k + 6 + 1;
                o.anEndPoint[0] = 1;
            }
            break;
        default:
            break;
        }
    }
    theApp.m_docHeader.nObjectCount = kNodes + kArcs;
}

void FreeDocument()
{
    theApp.m_docHeader.nObjectCount = 0;
    theApp.FreeDocumentArrays();
}

void BM_CalcArcPoints(benchmark::State& state)
{
    MakeDocument();
    for (auto _ : state) {
        // Table order reaches a hanging arc before its carrier: index 104 comes before 110.
        for (int i = kNodes; i < kNodes + kArcs; ++i)
            theApp.m_arcSub.CalcArcPoints(nullptr, i);
        benchmark::DoNotOptimize(theApp.m_pObjectWork[kNodes].ptOutline[0]);
    }
    // Counts arcs, so the reported rate is arcs per second rather than passes over the table.
    state.SetItemsProcessed(state.iterations() * kArcs);
    FreeDocument();
}
BENCHMARK(BM_CalcArcPoints)->Unit(benchmark::kMicrosecond);

void BM_RecalcAllArcs(benchmark::State& state)
{
    MakeDocument();
    for (auto _ : state) {
        theApp.m_arcSub.RecalcAllArcs();
        benchmark::DoNotOptimize(theApp.m_pObjects[kNodes].aptEnd[0]);
    }
    state.SetItemsProcessed(state.iterations() * kArcs);
    FreeDocument();
}
BENCHMARK(BM_RecalcAllArcs)->Unit(benchmark::kMillisecond);

void BM_RedrawArcs(benchmark::State& state)
{
    MakeDocument();
    // Paths are computed once, outside the timed loop.
    for (int i = kNodes; i < kNodes + kArcs; ++i)
        theApp.m_arcSub.CalcArcPoints(nullptr, i);
    QImage canvas(1000, 500, QImage::Format_RGB32);
    for (auto _ : state) {
        // The white fill and the painter's set-up are timed along with the arcs.
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        for (int i = kNodes; i < kNodes + kArcs; ++i)
            theApp.m_arcSub.DrawArc(&painter, i, FALSE);
        painter.end();
        benchmark::DoNotOptimize(canvas.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kArcs);
    FreeDocument();
}
BENCHMARK(BM_RedrawArcs)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
