// Undo snapshots of a full document (1000 records, 20 pictures of 500 x 500 or 2000 x 2000,
// 100 plus objects) in the work folder: the snapshot every edit takes first, and one undo
// or redo step (the current state written, a snapshot read back with its pictures, every
// node outline and arc path computed again).
#include "BenchDocument.h"

#include "edit/UndoStore.h"


namespace {

void BM_PushUndo(benchmark::State& state)
{
    BuildFullDocument(static_cast<int>(state.range(0)));
    UndoLists lists;
    for (auto _ : state) {
        if (!PushSnapshot(lists, theApp))
            state.SkipWithError("snapshot failed");
    }
    ClearUndoLists(lists);
}
BENCHMARK(BM_PushUndo)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

// Steps back and forward in turn over one change.
void BM_UndoRedoStep(benchmark::State& state)
{
    BuildFullDocument(static_cast<int>(state.range(0)));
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
BENCHMARK(BM_UndoRedoStep)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

// Steps back and forward in turn over the deletion of every image node: each undo brings
// back 20 pictures the document no longer holds.
void BM_UndoRedoDeletedPictures(benchmark::State& state)
{
    BuildFullDocument(static_cast<int>(state.range(0)));
    UndoLists lists;
    PushSnapshot(lists, theApp);
    for (int i = 0; i < theApp.m_docHeader.nObjectCount; ++i) {
        ObjectRecord& r = theApp.m_pObjects[i];
        if (r.pPicture != 0) {
            theApp.m_pictures.Release(r.pPicture);
            r.pPicture = 0;
            r.nShape = SHAPE_RECT;
        }
    }
    BOOL bUndo = TRUE;
    for (auto _ : state) {
        if (RestoreSnapshot(lists, theApp, bUndo) != UndoStep::Restored)
            state.SkipWithError("step failed");
        bUndo = !bUndo;
    }
    ClearUndoLists(lists);
}
BENCHMARK(BM_UndoRedoDeletedPictures)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
