// Dragging a large selection on the canvas view: the 1000 objects of the canvas document
// (200 of them arcs) all selected, at zoom 1, as a user drags after Ctrl+A.
// - BM_MoveFeedbackStep: one pointer move of a node drag: the outline looked up and
//   painted over the back buffer (the drawing stays as it is).
// - BM_NodeDrop: the drop of that drag: every node, arc end and text rectangle moved, and
//   the repaint it ends with. The undo snapshot it takes first is BM_DropSnapshot.
// - BM_RotateStep: one pointer move on a rotation circle: every object turned and the
//   repaint.
// A drag feels smooth while each step fits one 16 ms frame.
#include "BenchCanvas.h"

#include "edit/ClickSelection.h"
#include "view/CorvinView.h"

#include <memory>

namespace {

constexpr int kMain = 0; // the main selection, a node

// The view over the canvas document with everything selected, painted once.
std::unique_ptr<CCorvinView> SelectedCanvas()
{
    auto view = std::make_unique<CCorvinView>();
    ShowBenchView(*view);
    bench_canvas::MakeDocument();
    theApp.m_bDspRound = TRUE;
    view->OnInitialUpdate();
    view->SetZoom(1.0f);
    for (int i = 0; i < theApp.m_docHeader.nObjectCount; ++i)
        theApp.m_pObjectWork[i].bSelected = TRUE;
    theApp.m_docHeader.nMainSel = kMain;
    view->Redraw(FALSE);
    QCoreApplication::processEvents();
    return view;
}

QPoint MainCentre()
{
    const ObjectRecord& o = theApp.m_pObjects[kMain];
    return QPoint(o.xCenter, o.yCenter);
}

void Finish(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * theApp.m_docHeader.nObjectCount);
    theApp.m_docHeader.nObjectCount = 0;
}

void BM_MoveFeedbackStep(benchmark::State& state)
{
    auto view = SelectedCanvas();
    view->m_bNodeMove = TRUE;
    view->m_ptGrabOffset = POINT{0, 0};
    const QPoint a = MainCentre() + QPoint(30, 10);
    const QPoint b = MainCentre() + QPoint(60, 30);
    bool flip = false;
    for (auto _ : state) {
        view->OnMouseMove(MK_LBUTTON, flip ? a : b);
        QCoreApplication::processEvents(); // the outline painted
        flip = !flip;
    }
    if (view->m_rcSaveUnder == RECT{})
        state.SkipWithError("no outline was shown");
    view->m_bNodeMove = FALSE;
    Finish(state);
}
BENCHMARK(BM_MoveFeedbackStep)->Unit(benchmark::kMillisecond);

void BM_NodeDrop(benchmark::State& state)
{
    auto view = SelectedCanvas();
    int dx = 4;
    for (auto _ : state) {
        // MoveNode's work after its undo snapshot: the selected arcs, the nodes, the
        // repaint.
        view->MoveArc(0, 0, dx, dx, TRUE);
        view->MoveNode(0, 0, dx, dx, TRUE);
        view->Redraw(TRUE);
        dx = -dx;
    }
    Finish(state);
}
BENCHMARK(BM_NodeDrop)->Unit(benchmark::kMillisecond);

void BM_DropSnapshot(benchmark::State& state)
{
    auto view = SelectedCanvas();
    for (auto _ : state)
        view->PushUndo();
    Finish(state);
}
BENCHMARK(BM_DropSnapshot)->Unit(benchmark::kMillisecond);

void BM_RotateStep(benchmark::State& state)
{
    auto view = SelectedCanvas();
    const QPoint c = MainCentre();
    view->m_bNodeRotate = TRUE;
    view->m_ptRotateCenter = POINT{c.x(), c.y()};
    const QPoint a = c + QPoint(50, 0);
    const QPoint b = c + QPoint(50, 5);
    view->m_ptDrag = POINT{a.x(), a.y()};
    const double before = theApp.m_pObjects[kMain].dAngle;
    view->OnMouseMove(MK_LBUTTON, b);
    if (theApp.m_pObjects[kMain].dAngle == before)
        state.SkipWithError("the selection did not turn");
    bool flip = true;
    for (auto _ : state) {
        view->OnMouseMove(MK_LBUTTON, flip ? a : b);
        flip = !flip;
    }
    view->m_bNodeRotate = FALSE;
    Finish(state);
}
BENCHMARK(BM_RotateStep)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
