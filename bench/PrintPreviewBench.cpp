// The print dialog's preview refresh, which every margin spin click and margin-line drag
// redoes: the layout, the canvas of 1000 objects rendered at the preview's scale and the
// preview painted, on a PDF printer.
#include "BenchCanvas.h"

#include "imaging/InsatuDlg.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

void RunRefresh(benchmark::State& state, bool bAllOne)
{
    theApp.AllocDocumentArrays();
    bench_canvas::MakeDocument();
    PrinterSetup setup;
    setup.pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    setup.pPrinter->setOutputFormat(QPrinter::PdfFormat);
    setup.pPrinter->setPageSize(QPageSize(QPageSize::A4));
    setup.bPdfPrinter = true;
    setup.dmPaperSize = 9;
    CInsatuDlg dlg(setup);
    dlg.resize(1000, 700);
    dlg.show();
    QCoreApplication::processEvents();
    dlg.m_bAllOne = bAllOne;
    for (auto _ : state) {
        dlg.RefreshPreview(FALSE);
        QCoreApplication::processEvents();
    }
}

void BM_PrintPreviewRefreshTiles(benchmark::State& state)
{
    RunRefresh(state, false);
}
BENCHMARK(BM_PrintPreviewRefreshTiles)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PrintPreviewRefreshOnePage(benchmark::State& state)
{
    RunRefresh(state, true);
}
BENCHMARK(BM_PrintPreviewRefreshOnePage)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    // The dialog keeps its place and margins in the settings: never the user's.
    QTemporaryDir home;
    qputenv("TESSALINE_CONFIG_DIR", home.filePath(QStringLiteral("config")).toLocal8Bit());
    return RunWidgetBenchmarks(argc, argv);
}
