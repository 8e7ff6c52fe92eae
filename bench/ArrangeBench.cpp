// The view's selection and arrangement commands on a full table of 1000 objects (900
// nodes, 100 free straight arcs): select all, even spacing, left alignment and bringing
// the selection to the front. Only the record changes are timed; the undo snapshot and
// the redraw are not part of them. The document is laid out again before each run.
#include "BenchDocument.h"

#include "document/RecordBuilders.h"
#include "edit/Align.h"
#include "edit/Arrange.h"
#include "edit/Selection.h"
#include "shapes/ArcSub.h"

#include <vector>

namespace {

void MakeArrangeDocument()
{
    theApp.AllocDocumentArrays();
    CCorvinDoc::ApplyNewDocumentHeader(theApp.m_docHeader);
    for (int i = 0; i < 1000; ++i) {
        const int x = 30 + (i * 37) % 940;
        const int y = 30 + (i * 53) % 440;
        if (i % 10 == 9)
            MakeFreeArc(theApp.m_pObjects[i], i + 1, ARC_STRAIGHT, {x, y}, {x + 40, y + 25});
        else
            MakeBlankNode(theApp.m_pObjects[i], i + 1, SHAPE_RECT, x, y, 15 + i % 20, 10 + i % 15);
    }
    theApp.m_docHeader.nObjectCount = 1000;
    theApp.m_arcSub.RecalcAllArcs();
    BOOL bTextRect = FALSE;
    SelectByKind(theApp, SELECT_ALL, bTextRect);
    // Every other object selected for the stacking order, the last one the main.
    for (int i = 0; i < 1000; i += 2)
        theApp.m_pObjectWork[i].bSelected = FALSE;
}

// Runs fn on a fresh copy of the document each time.
template <typename Fn>
void Measure(benchmark::State& state, Fn fn)
{
    MakeArrangeDocument();
    const std::vector<ObjectRecord> records(theApp.m_pObjects, theApp.m_pObjects + 1000);
    const std::vector<ObjectWork> work(theApp.m_pObjectWork, theApp.m_pObjectWork + 1000);
    const DocHeader header = theApp.m_docHeader;
    for (auto _ : state) {
        state.PauseTiming();
        std::copy(records.begin(), records.end(), theApp.m_pObjects);
        std::copy(work.begin(), work.end(), theApp.m_pObjectWork);
        theApp.m_docHeader = header;
        state.ResumeTiming();
        fn();
    }
    theApp.m_docHeader.nObjectCount = 0;
}

void BM_SelectAll(benchmark::State& state)
{
    Measure(state, [] {
        BOOL bTextRect = FALSE;
        SelectByKind(theApp, SELECT_ALL, bTextRect);
    });
}
BENCHMARK(BM_SelectAll)->Unit(benchmark::kMillisecond);

void BM_DistributeEvenly(benchmark::State& state)
{
    Measure(state, [] { DistributeSelection(false, false); });
}
BENCHMARK(BM_DistributeEvenly)->Unit(benchmark::kMillisecond);

void BM_AlignLeft(benchmark::State& state)
{
    Measure(state, [] { AlignSelectedEdges(1, false); });
}
BENCHMARK(BM_AlignLeft)->Unit(benchmark::kMillisecond);

void BM_MoveToFront(benchmark::State& state)
{
    Measure(state, [] { MoveSelectionToFrontBack(true); });
}
BENCHMARK(BM_MoveToFront)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
