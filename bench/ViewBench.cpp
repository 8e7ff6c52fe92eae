// A full redraw of the canvas view with 1000 mixed objects: every node outline and arc
// path recomputed, then the background, every object with its text and the margins
// painted into the back buffer, as every paint of the view does. Texts are laid out
// once (the layout is kept between paints); the redraw places and draws them.
// At zoom 1 the whole 1000 x 500 canvas shows; at zoom 2 the view shows part of the
// 2000 x 1000 canvas and draws the objects that reach it. A second scene turns every text.
// A scroll step: the view scrolled 40 pixels down or back up and painted, as a scroll
// bar or the wheel moves it; argument 1: the document as above (its grid and dotted
// lines are drawn afresh on every scroll), 0: with the grid hidden and every line solid
// (the view moves the pixels that stay on screen).
#include "BenchCanvas.h"

#include "view/CorvinView.h"

#include <QImage>
#include <QPainter>
#include <QScrollBar>

namespace {

// Redraws the benchmark document, changed by `prepare`, at the zoom of the argument.
void RunRedraw(benchmark::State& state, void (*prepare)())
{
    CCorvinView view;
    ShowBenchView(view);
    bench_canvas::MakeDocument();
    prepare();
    view.OnInitialUpdate();
    view.SetZoom(static_cast<float>(state.range(0)));
    view.RenderBackBuffer(); // lays the texts out once
    for (auto _ : state) {
        view.RenderBackBuffer();
        benchmark::DoNotOptimize(view.BackBuffer().constBits());
    }
    state.SetItemsProcessed(state.iterations() * theApp.m_docHeader.nObjectCount);
    theApp.m_docHeader.nObjectCount = 0;
}

void BM_ViewRedraw(benchmark::State& state)
{
    RunRedraw(state, [] {});
}
BENCHMARK(BM_ViewRedraw)->Unit(benchmark::kMillisecond)->Arg(1)->Arg(2);

void BM_ViewScrollStep(benchmark::State& state)
{
    CCorvinView view;
    ShowBenchView(view);
    bench_canvas::MakeDocument();
    if (state.range(1) == 0) {
        theApp.m_docHeader.nGrid = 0;
        for (int i = 0; i < theApp.m_docHeader.nObjectCount; ++i)
            theApp.m_pObjects[i].nLineStyle = LINE_SOLID;
    }
    view.OnInitialUpdate();
    view.SetZoom(static_cast<float>(state.range(0)));
    QImage client(view.viewport()->size(), QImage::Format_RGB32);
    QPainter painter(&client);
    view.OnDraw(&painter); // lays the texts out once
    QScrollBar* bar = view.verticalScrollBar();
    int step = 40;
    for (auto _ : state) {
        bar->setValue(bar->value() + step);
        view.OnDraw(&painter);
        step = -step;
        benchmark::DoNotOptimize(client.constBits());
    }
    theApp.m_docHeader.nObjectCount = 0;
}
BENCHMARK(BM_ViewScrollStep)->Unit(benchmark::kMillisecond)->ArgsProduct({{2, 4}, {0, 1}});

// Every text turned with its node, one in nine of them in vertical columns: what a paint
// spends on turned and vertical texts.
void BM_ViewRedrawTurnedTexts(benchmark::State& state)
{
    RunRedraw(state, [] {
        for (int i = 0; i < theApp.m_docHeader.nObjectCount; ++i) {
            ObjectRecord& o = theApp.m_pObjects[i];
            if (o.nKind != OBJ_NODE || o.szText[0] == '\0')
                continue;
            o.bTextRotate = TRUE;
            o.dAngle = (i * 37 % 628) / 100.0;
            if (i % 9 == 0)
                o.nTextDirection = (i % 18 == 0) ? TEXTDIR_VERTICAL : TEXTDIR_VERTICAL_LEFT;
        }
    });
}
BENCHMARK(BM_ViewRedrawTurnedTexts)->Unit(benchmark::kMillisecond)->Arg(1)->Arg(2);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
