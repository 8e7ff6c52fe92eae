// The node dialog's preview of a 4000 x 3000 picture in a 600 x 500 frame: a repaint (the
// picture drawn at its own size once per picture, the frame once per size and colour),
// and a repaint after every resize of the frame (the frame composed again each time),
// with and without a key colour.
#include "BenchCanvas.h"

#include "view/NodeDlg.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// The view's document with one image node of a 4000 x 3000 picture; the dialog on it,
// its preview frame 600 x 500.
struct PreviewSetup {
    CCorvinView view;
    std::unique_ptr<CNodeDlg> dlg;
    QSize base;

    explicit PreviewSetup(bool bKeyed)
    {
        ShowBenchView(view);
        CCorvinDoc::ApplyNewDocumentHeader(theApp.m_docHeader);
        theApp.ReleasePictures();
        QImage image(4000, 3000, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                line[x] = qRgb(x & 255, y & 255, (x ^ y) & 255);
        }
        ObjectRecord& o = theApp.m_pObjects[0];
        o = ObjectRecord{};
        o.nKind = OBJ_NODE;
        o.nId = 1;
        o.nShape = SHAPE_IMAGE;
        o.xCenter = 500;
        o.yCenter = 250;
        o.nHalfWidth = 200;
        o.nHalfHeight = 150;
        o.crLine = RGB(0, 0, 0);
        o.crTransparent = bKeyed ? RGB(0, 0, 0) : static_cast<COLORREF>(-1);
        o.pPicture = theApp.m_pictures.Add(Picture::FromImage(image, Picture::Format::Jpeg, 90));
        theApp.m_docHeader.nObjectCount = 1;
        theApp.m_docHeader.nMainSel = 0;

        dlg = std::make_unique<CNodeDlg>(&view);
        dlg->m_nIndex = 0;
        dlg->OnInitDialog();
        const QRect frame = dlg->GetDlgItem(1008)->geometry();
        base = QSize(frame.left() + 602, frame.top() + 502);
        dlg->resize(base);
        dlg->show();
        QCoreApplication::processEvents();
        dlg->repaint();
    }
};

void BM_NodeDlgPreviewRepaint(benchmark::State& state)
{
    PreviewSetup setup(state.range(0) != 0);
    for (auto _ : state)
        setup.dlg->repaint();
    if (setup.dlg->GetDlgItem(1008)->size() != QSize(600, 500))
        state.SkipWithError("the preview frame is not 600 x 500");
}
BENCHMARK(BM_NodeDlgPreviewRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_NodeDlgPreviewResizeRepaint(benchmark::State& state)
{
    PreviewSetup setup(state.range(0) != 0);
    bool bWide = false;
    for (auto _ : state) {
        // 600 x 500 and 599 x 500 by turns: the frame is composed again every time.
        bWide = !bWide;
        setup.dlg->resize(setup.base.width() - (bWide ? 0 : 1), setup.base.height());
        setup.dlg->repaint();
    }
}
BENCHMARK(BM_NodeDlgPreviewResizeRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
