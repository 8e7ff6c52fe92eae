// The texture dialog's repaint after an arrow key at 1000 x 900: the atlas scaled once per
// size of its area, then only drawn, framed and sampled.
#include "BenchCanvas.h"

#include "properties/TextureDlg.h"

#include <QApplication>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

namespace {

void BM_TextureDlgArrowRepaint(benchmark::State& state)
{
    CTextureDlg dlg;
    dlg.m_nCode = 101;
    dlg.resize(1000, 900);
    dlg.show();
    QCoreApplication::processEvents();
    if (dlg.result() == QDialog::Rejected && !dlg.isVisible()) {
        state.SkipWithError("the atlas could not be read");
        return;
    }
    bool bRight = true;
    for (auto _ : state) {
        // Back and forth along the first row, so every step moves the frame.
        if (dlg.m_nSel == 19)
            bRight = false;
        else if (dlg.m_nSel == 0)
            bRight = true;
        QKeyEvent press(QEvent::KeyPress, bRight ? Qt::Key_Right : Qt::Key_Left, Qt::NoModifier);
        QCoreApplication::sendEvent(&dlg, &press);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_TextureDlgArrowRepaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
