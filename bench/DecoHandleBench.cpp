// One pointer move of a decorated text's handle drags, as a user drags in a document of
// 200 objects (199 of the canvas document and a ten-character decorated text, selected):
// the value changed, the quick preview built and the canvas repainted without the
// shadow.
// - BM_SlantStep, BM_SpacingStep, BM_BendStep: a move of the slant, spacing or bend
//   handle.
// - BM_RingStep: a move along the letter ring.
// A drag feels smooth while each step fits one 16 ms frame: the median of the
// repetitions is the number to read.
#include "BenchCanvas.h"

#include "decotext/3DText.h"
#include "document/RecordBuilders.h"

#include <memory>

namespace {

constexpr int kObjects = 200;
constexpr int kText = kObjects - 1;

// The view over the document, the text selected and painted once (its handles placed).
std::unique_ptr<CCorvinView> TextCanvas()
{
    auto view = std::make_unique<CCorvinView>();
    ShowBenchView(*view);
    bench_canvas::MakeDocument();
    theApp.m_docHeader.nObjectCount = kObjects;
    ObjectRecord& o = theApp.m_pObjects[kText];
    MakeBlankRecord(o, OBJ_TEXT, kObjects);
    DecoText().ApplyPreset(kText, 3);
    bench_canvas::SetText(o, "春夏秋冬の花と風景画");
    o.xCenter = 500;
    o.yCenter = 250;
    DecoText().Make3DText(kText);
    if (const Picture* picture = theApp.GetPicture(o.pPicture)) {
        o.nHalfWidth = picture->Width() / 2;
        o.nHalfHeight = picture->Height() / 2;
    }
    theApp.m_bDspRound = TRUE;
    view->OnInitialUpdate();
    view->SetZoom(1.0f);
    view->SelectAsMain(kText);
    view->RedrawNow();
    QCoreApplication::processEvents();
    return view;
}

// A point d pixels off the baseline's middle at right angles (up for d > 0).
POINT OffMiddle(int along, int d)
{
    const ObjectWork& w = theApp.m_pObjectWork[kText];
    const POINT a = w.ptDecoHandle[4];
    const POINT b = w.ptDecoHandle[6];
    return POINT{(a.x + b.x) / 2 + along, (a.y + b.y) / 2 - d};
}

// Runs one handle's steps, the pointer going between two places given as offsets from
// the baseline's middle (along it, and up from it).
template <typename Step>
void RunSteps(benchmark::State& state, int nPart, QPoint pOffset, QPoint qOffset, Step step)
{
    auto view = TextCanvas();
    const POINT p = OffMiddle(pOffset.x(), pOffset.y());
    const POINT q = OffMiddle(qOffset.x(), qOffset.y());
    C3DText& deco = DecoText();
    deco.m_nDragPart = nPart;
    bool flip = false;
    for (auto _ : state) {
        const POINT at = flip ? p : q;
        step(deco, at.x, at.y);
        flip = !flip;
    }
    deco.m_nDragPart = -1;
    deco.m_nDragSlant = deco.m_nDragSpacing = deco.m_nDragBend = INT_MAX;
    theApp.m_docHeader.nObjectCount = 0;
}

void BM_SlantStep(benchmark::State& state)
{
    RunSteps(state, 2, QPoint(150, -20), QPoint(150, -40),
             [](C3DText& deco, int x, int y) { deco.DragSlantHandle(x, y); });
}
BENCHMARK(BM_SlantStep)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SpacingStep(benchmark::State& state)
{
    RunSteps(state, 3, QPoint(60, 0), QPoint(90, 0),
             [](C3DText& deco, int x, int y) { deco.DragSpacingHandle(x, y); });
}
BENCHMARK(BM_SpacingStep)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_BendStep(benchmark::State& state)
{
    RunSteps(state, 4, QPoint(0, 30), QPoint(0, 50),
             [](C3DText& deco, int x, int y) { deco.DragBendHandle(x, y); });
}
BENCHMARK(BM_BendStep)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RingStep(benchmark::State& state)
{
    auto view = TextCanvas();
    C3DText& deco = DecoText();
    const POINT c = theApp.m_pObjectWork[kText].ptDecoHandle[9];
    const int r = deco.m_nRoundR1;
    view->m_ptRotateCenter = c;
    view->m_ptDrag = POINT{c.x + r, c.y};
    view->m_nDecoRingDrag = 1;
    deco.BeginRingDrag();
    bool flip = false;
    for (auto _ : state) {
        deco.RotateByDrag(FALSE, c.x + r, flip ? c.y : c.y - 5);
        flip = !flip;
    }
    deco.RotateByDrag(TRUE, c.x + r, c.y);
    view->m_nDecoRingDrag = -1;
    theApp.m_docHeader.nObjectCount = 0;
}
BENCHMARK(BM_RingStep)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
