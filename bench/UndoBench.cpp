// Undo snapshots of a full document (1000 records, 20 pictures of 500 x 500, 100 plus
// objects) in the work folder: the snapshot every edit takes first, and one undo or redo
// step (the current state written, a snapshot read back with its pictures decoded, every
// node outline and arc path computed again).
#include "BenchDocument.h"

#include "edit/UndoStore.h"


namespace {

void BM_PushUndo(benchmark::State& state)
{
    BuildFullDocument();
    UndoLists lists;
    for (auto _ : state) {
        if (!PushSnapshot(lists, theApp))
            state.SkipWithError("snapshot failed");
    }
    ClearUndoLists(lists);
}
BENCHMARK(BM_PushUndo)->Unit(benchmark::kMillisecond);

// Steps back and forward in turn over one change.
void BM_UndoRedoStep(benchmark::State& state)
{
    BuildFullDocument();
    UndoLists lists;
    PushSnapshot(lists, theApp);
    theApp.m_pObjects[0].xCenter += 10;
    BOOL bUndo = TRUE;
    for (auto _ : state) {
        if (RestoreSnapshot(lists, theApp, bUndo) != UndoStep::Restored)
            state.SkipWithError("step failed");
        bUndo = !bUndo;
    }
    ClearUndoLists(lists);
}
BENCHMARK(BM_UndoRedoStep)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
