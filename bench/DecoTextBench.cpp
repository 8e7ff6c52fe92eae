// Decorated texts: a full build of "春夏秋冬の花と風景画" at 100 points bold in each style,
// one curved, one quick preview, and the draw of a built text at zoom 1 and 2 turned by
// 30 degrees, and the turn of its picture alone. Targets on an idle machine: a build under
// 50 ms, a preview under 8 ms, a draw under 2 ms.
#include "BenchDocument.h"

#include "decotext/3DText.h"
#include "document/RecordBuilders.h"
#include "graphics/WorkBitmapPair.h"
#include "platform/Sjis.h"

#include <QPainter>

namespace {

// Object 0 of a fresh document: the text in the style (defaults of the style applied).
void MakeText(int nStyle, int nBend)
{
    theApp.ReleasePictures();
    theApp.AllocDocumentArrays();
    CCorvinDoc::ApplyNewDocumentHeader(theApp.m_docHeader);
    theApp.m_docHeader.nObjectCount = 1;
    ObjectRecord& o = theApp.m_pObjects[0];
    MakeBlankRecord(o, OBJ_TEXT, 1);
    DecoText().ApplyPreset(0, 3);
    DecoText().SetStyleDefaults(0, nStyle);
    o.anParam[0] = nStyle;
    o.anParam[26] = nBend;
    o.xCenter = 500;
    o.yCenter = 250;
    Sjis::CopyToField(o.szText, sizeof o.szText, Sjis::FromUnicode(QStringLiteral("春夏秋冬の花と風景画")));
}

void BM_BuildStyle(benchmark::State& state)
{
    MakeText(static_cast<int>(state.range(0)), 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(DecoText().Make3DText(0));
}
BENCHMARK(BM_BuildStyle)->DenseRange(0, 15)->Unit(benchmark::kMillisecond);

void BM_BuildCurved(benchmark::State& state)
{
    MakeText(TEXTSTYLE_WHITE_TOP, 50);
    for (auto _ : state)
        benchmark::DoNotOptimize(DecoText().Make3DText(0));
}
BENCHMARK(BM_BuildCurved)->Unit(benchmark::kMillisecond);

void BM_BuildPreview(benchmark::State& state)
{
    MakeText(TEXTSTYLE_WHITE_TOP, 0);
    theApp.m_pObjects[0].crTextRectLine = 0x808080;
    theApp.m_pObjects[0].nTextRectLineWidth = 2;
    theApp.m_pObjects[0].nTextRectLineStyle = 2;
    DecoText().m_bPreview = TRUE;
    for (auto _ : state)
        benchmark::DoNotOptimize(DecoText().Make3DText(0));
    DecoText().m_bPreview = FALSE;
}
BENCHMARK(BM_BuildPreview)->Unit(benchmark::kMillisecond);

void BM_DrawTurned(benchmark::State& state)
{
    MakeText(TEXTSTYLE_WHITE_TOP, 0);
    DecoText().Make3DText(0);
    theApp.m_pObjects[0].dAngle = 30.0 * 3.14159265358979 / 180.0;
    theApp.m_docHeader.fZoom = static_cast<float>(state.range(0));
    QImage canvas(2200, 1200, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    for (auto _ : state)
        benchmark::DoNotOptimize(DecoText().Draw3DText(&painter, 0, TRUE));
    theApp.m_docHeader.fZoom = 1.0f;
}
BENCHMARK(BM_DrawTurned)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The turn alone, of a work bitmap the size of the text's box at zoom 1 and 2, by 30
// degrees: the part of the turned draw that is the per-pixel turn.
void BM_TurnPicture(benchmark::State& state)
{
    MakeText(TEXTSTYLE_WHITE_TOP, 0);
    DecoText().Make3DText(0);
    const ObjectRecord& o = theApp.m_pObjects[0];
    const int zoom = static_cast<int>(state.range(0));
    const int W = 2 * o.nHalfWidth * zoom;
    const int H = 2 * o.nHalfHeight * zoom;
    WorkBitmapPair pair;
    for (auto _ : state) {
        state.PauseTiming();
        pair.Create(QImage::Format_RGB32, W, H);
        pair.Bitmap()->fill(Qt::blue);
        POINT corners[4] = {{0, 0}, {W - 2, 0}, {W - 2, H - 2}, {0, H - 2}};
        POINT offset{};
        int tw = 0, th = 0;
        state.ResumeTiming();
        benchmark::DoNotOptimize(pair.Rotate(nullptr, W - 1, H - 1, tw, th, corners, offset, 0xFFFFFF,
                                             30.0 * 3.14159265358979 / 180.0));
    }
}
BENCHMARK(BM_TurnPicture)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
