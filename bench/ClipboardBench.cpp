// Copy and paste of 500 objects through the clipboard on the shown view: the first 500
// objects of the canvas document (nodes with texts and arcs among them), 20 of the
// nodes image nodes with 300 x 200 pictures. A copy writes the object file and renders
// the bitmap of the area; a paste reads the file back (pictures decoded), places the
// objects, takes its undo snapshot and redraws. Medians over repetitions.
#include "BenchCanvas.h"

#include "edit/Selection.h"
#include "view/ViewCommandIds.h"

#include <QImage>

namespace {

constexpr int kObjects = 500;

void MakeClipboardDocument()
{
    theApp.ReleasePictures();
    bench_canvas::MakeDocument();
    theApp.m_docHeader.nObjectCount = kObjects;
    for (int p = 0; p < 20; ++p) {
        QImage image(300, 200, QImage::Format_RGB32);
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 300; ++x)
                image.setPixel(x, y, qRgb((x + p * 10) & 255, y & 255, (x ^ y) & 255));
        // Every 25th object, never an arc (every fifth from the fifth is one).
        ObjectRecord& r = theApp.m_pObjects[p * 25];
        r.nShape = SHAPE_IMAGE;
        r.nHalfWidth = 60;
        r.nHalfHeight = 40;
        r.dAngle = 0.0;
        r.pPicture = theApp.m_pictures.Add(Picture::FromImage(image, Picture::Format::Jpeg, 90));
    }
    for (int i = 0; i < kObjects; ++i)
        theApp.m_pObjectWork[i].bSelected = TRUE;
    theApp.m_docHeader.nMainSel = kObjects - 1;
}

void BM_CopyObjects(benchmark::State& state)
{
    CCorvinView view;
    ShowBenchView(view);
    MakeClipboardDocument();
    view.OnInitialUpdate();
    view.RenderBackBuffer();
    for (auto _ : state) {
        if (!view.CopySelection())
            state.SkipWithError("copy failed");
    }
    theApp.ReleasePictures();
}
BENCHMARK(BM_CopyObjects)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PasteObjects(benchmark::State& state)
{
    CCorvinView view;
    ShowBenchView(view);
    MakeClipboardDocument();
    view.OnInitialUpdate();
    view.RenderBackBuffer();
    view.CopySelection();
    for (auto _ : state) {
        view.OnCommand(ID_VIEW_PASTE_KEY);
        state.PauseTiming();
        if (theApp.ObjectCount() != 2 * kObjects)
            state.SkipWithError("paste failed");
        // Back to the copied document: the pasted objects and their pictures dropped.
        for (int i = kObjects; i < 2 * kObjects; ++i) {
            theApp.m_pictures.Release(theApp.m_pObjects[i].pPicture);
            theApp.m_pObjects[i] = ObjectRecord{};
        }
        theApp.m_docHeader.nObjectCount = kObjects;
        view.ClearSelection();
        state.ResumeTiming();
    }
    theApp.ReleasePictures();
}
BENCHMARK(BM_PasteObjects)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
