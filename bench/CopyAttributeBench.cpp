// A property edit carried to a full selection: 1000 objects selected (nodes, and every
// fifth an arc between two of them), the first the main selection, and the edit copied
// to the 999 others with its follow-ups, then the canvas drawn again as the view's redraw
// does. The undo snapshot the edit takes first is measured apart (UndoBench).
//   code 22:  the line width, a plain field
//   code 101: the shape type, which resets each node's shape parameters, rebuilds its
//             outline and moves the arc ends attached to it
#include "BenchCanvas.h"

#include "app/CorvinApp.h"
#include "app/CorvinDoc.h"
#include "document/Records.h"
#include "view/CorvinView.h"

#include "scenes/SampleRecords.h"

namespace {

void MakeSelectedDocument()
{
    CCorvinDoc::ApplyNewDocumentHeader(theApp.m_docHeader);
    const int count = 1000;
    for (int i = 0; i < count; ++i) {
        if (i % 5 == 4)
            sample::MakeArc(i, ARC_STRAIGHT, i - 1, i - 3, RGB(60, 60, 60), 1, true);
        else
            sample::MakeNode(i, SHAPE_RECT, 40 + (i * 37) % 920, 40 + (i * 53) % 420, 20, 15, RGB(200, 220, 240));
        theApp.m_pObjectWork[i].bSelected = TRUE;
    }
    theApp.m_docHeader.nObjectCount = count;
    theApp.m_docHeader.nMainSel = 0;
}

// One edit of the main selection per iteration, each a change: the value turns between two.
void BM_CopyAttribute(benchmark::State& state)
{
    CCorvinView view;
    ShowBenchView(view);
    MakeSelectedDocument();
    view.OnInitialUpdate();
    view.RenderBackBuffer(); // texts laid out once, as on the screen before the edit

    const int code = static_cast<int>(state.range(0));
    ObjectRecord& main = theApp.m_pObjects[0];
    bool bFlip = false;
    for (auto _ : state) {
        bFlip = !bFlip;
        if (code == 101) {
            main.nShape = bFlip ? SHAPE_ELLIPSE : SHAPE_RECT;
            theApp.m_nodeSub.SetDefaultShapeParams(0, 0, 0, FALSE);
        } else {
            main.nLineWidth = bFlip ? 3 : 1;
        }
        view.CopyAttributeToSelection(code);
        view.RenderBackBuffer();
        benchmark::DoNotOptimize(view.BackBuffer().constBits());
    }
    state.SetItemsProcessed(state.iterations() * 999);
    theApp.m_docHeader.nObjectCount = 0;
}
BENCHMARK(BM_CopyAttribute)->Unit(benchmark::kMillisecond)->Arg(22)->Arg(101);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
