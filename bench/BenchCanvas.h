// The canvas document of scenes/CanvasScene.h, the view shown on the offscreen platform,
// and the main function of a benchmark program with widgets.
#pragma once

#include "scenes/CanvasScene.h"

#include "view/CorvinView.h"

#include <QApplication>
#include <benchmark/benchmark.h>

// The view made, sized 1200 x 800 and shown, over freshly allocated document tables.
inline void ShowBenchView(CCorvinView& view)
{
    theApp.AllocDocumentArrays();
    view.PreCreateWindow();
    view.resize(1200, 800);
    view.show();
    QCoreApplication::processEvents();
}

inline int RunWidgetBenchmarks(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theApp.FreeDocumentArrays();
    return 0;
}
