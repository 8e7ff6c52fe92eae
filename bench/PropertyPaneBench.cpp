// Building the property pane's arc page: what every selection of an arc costs before
// the pane shows it.
#include "BenchCanvas.h"

#include "properties/PropertiesWnd.h"
#include "tables/OptionNames.h"

namespace {

void BM_ShowArcPage(benchmark::State& state)
{
    CPropertiesWnd pane;
    if (pane.OnCreate() != 0) {
        state.SkipWithError("the pane could not be made");
        return;
    }
    pane.resize(300, 700);
    pane.show();
    for (auto _ : state) {
        pane.ShowProperties(PAGE_ARC);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_ShowArcPage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
