// A full redraw of 1000 nodes of mixed types into a 1000 x 500 canvas at zoom 1: every
// outline recomputed (MakeNodePoints), then every node drawn (DrawNode), as the view does
// on every paint.
#include "app/CorvinApp.h"
#include "document/Records.h"
#include "platform/CrtRandom.h"
#include "platform/Picture.h"
#include "shapes/NodeSub.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// Fills plus-object slot 0, which a shape of exactly SHAPE_PLUS_BASE refers to. A block takes
// three points per side plus three that repeat its start: 15 for the square, 12 for the triangle,
// 27 in all.
void AddPlusObject()
{
    PlusObject& p = theApp.m_pPlusObjects[0];
    p = PlusObject{};
    // Two blocks: a square and a triangle inside it.
    const POINT pts[] = {{0, 0},     {0, 0},     {990, 0},   {990, 0},   {990, 0},   {990, 990}, {990, 990},
                         {990, 990}, {0, 990},   {0, 990},   {0, 990},   {0, 0},     {0, 0},     {0, 0},
                         {0, 0},     {500, 100}, {500, 100}, {900, 900}, {900, 900}, {900, 900}, {100, 900},
                         {100, 900}, {100, 900}, {500, 100}, {500, 100}, {500, 100}, {500, 100}};
    p.nPoints = static_cast<int>(std::size(pts));
    std::copy(std::begin(pts), std::end(pts), p.ptPoints);
    p.anBlockPalette[0] = 1;
    p.anBlockPalette[1] = 2;
    p.crPalette[0] = RGB(200, 230, 200);
    p.crPalette[1] = RGB(40, 120, 40);
    theApp.m_docHeader.nPlusObjectCount = 1;
}

// nMaxLineWidth 1 gives every node the default line width of new nodes.
void MakeDocument(int count, int nMaxLineWidth)
{
    theApp.AllocDocumentArrays();
    theApp.m_docHeader = DocHeader{};
    theApp.m_docHeader.fZoom = 1.0f;
    theApp.m_docHeader.nCanvasWidth = 1000;
    theApp.m_docHeader.nCanvasHeight = 500;
    theApp.m_docHeader.nMainSel = -1;
    // Has to follow the header reset, which would wipe the nPlusObjectCount set here.
    AddPlusObject();

    QImage picture(80, 60, QImage::Format_RGB32);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x)
            picture.setPixel(x, y, qRgb(x * 3, y * 4, 128));
    const uint32_t handle = theApp.m_pictures.Add(Picture::FromImage(picture));

    const int shapes[] = {SHAPE_RECT, SHAPE_ELLIPSE, SHAPE_POLYGON, SHAPE_STAR, SHAPE_IMAGE, SHAPE_PLUS_BASE};
    // The fixed seed gives every run the same nodes. An added or removed CrtRand call below shifts
    // the values of all later nodes.
    CrtSrand(2024);
    for (int i = 0; i < count; ++i) {
        ObjectRecord& o = theApp.m_pObjects[i];
        o = ObjectRecord{};
        o.nKind = OBJ_NODE;
        o.nId = i + 1;
        o.nShape = shapes[i % 6];
        // Centres keep 40 from each canvas edge, but half widths reach 54, so some outlines cross
        // the edge and are clipped.
        o.xCenter = 40 + CrtRand() % 920;
        o.yCenter = 40 + CrtRand() % 420;
        o.nHalfWidth = 15 + CrtRand() % 40;
        o.nHalfHeight = 15 + CrtRand() % 30;
        // Multiples of 3 fall on table entries 0 and 3, so only rectangles and stars are turned,
        // by 0 to 6.27 radians, just under a full turn.
        o.dAngle = (i % 3 == 0) ? (CrtRand() % 628) / 100.0 : 0.0;
        o.fillFace.nFillKind = (o.nShape == SHAPE_PLUS_BASE) ? FILL_PLUS_COLOURS : FILL_SOLID;
        o.fillFace.crFill = RGB(CrtRand() % 256, CrtRand() % 256, CrtRand() % 256);
        o.crLine = RGB(20, 20, 80);
        // nMaxLineWidth must not be 0. With 3, the width follows the shape: rectangles and stars
        // get 1, ellipses and images 2, polygons and plus objects 3.
        o.nLineWidth = 1 + i % nMaxLineWidth;
        o.nLineStyle = (i % 10 == 0) ? LINE_DOUBLE : LINE_SOLID;
        o.crShade = CLR_NONE_VALUE;
        o.crShadow = CLR_NONE_VALUE;
        o.nShadowSize = 100;
        // Picks every second image node (4, 16, 28). The key is the colour of the picture's top
        // left pixel, where x and y are both 0.
        o.crTransparent = (i % 12 == 4) ? RGB(0, 0, 128) : CLR_NONE_VALUE;
        for (EdgeRecord& e : o.aEdge)
            e.bDraw = TRUE;
        if (o.nShape == SHAPE_IMAGE)
            o.pPicture = handle;
        theApp.m_nodeSub.SetDefaultShapeParams(o.nShape == SHAPE_STAR ? 5 : 6, i, 1, FALSE);
        // Rectangles have i = 0, 6, 12, 18, so i % 4 is 0 or 2 and the parameter alternates
        // between 0 and 20.
        if (o.nShape == SHAPE_RECT)
            o.anParam[0] = (i % 4) * 10;
    }
    theApp.m_docHeader.nObjectCount = count;
}

void BM_RedrawNodes(benchmark::State& state)
{
    const int count = 1000;
    MakeDocument(count, static_cast<int>(state.range(0)));
    QImage canvas(1000, 500, QImage::Format_RGB32);
    for (auto _ : state) {
        // Clearing the canvas and opening and ending the painter are inside the timed loop;
        // building the document is not.
        canvas.fill(Qt::white);
        for (int i = 0; i < count; ++i)
            theApp.m_nodeSub.MakeNodePoints(i);
        QPainter painter(&canvas);
        for (int i = 0; i < count; ++i)
            theApp.m_nodeSub.DrawNode(&painter, i, FALSE);
        painter.end();
        benchmark::DoNotOptimize(canvas.constBits());
    }
    state.SetItemsProcessed(state.iterations() * count);
    // Zeroed before the arrays go, so that the header never counts freed records.
    theApp.m_docHeader.nObjectCount = 0;
    theApp.FreeDocumentArrays();
}
// Line width 1 (the default of new nodes), then widths 1 to 3 mixed.
BENCHMARK(BM_RedrawNodes)->Unit(benchmark::kMillisecond)->Arg(1)->Arg(3);

// The same drawing, one shape type at a time (1000 nodes of that type).
void BM_RedrawOneType(benchmark::State& state)
{
    const int count = 1000;
    MakeDocument(count, 1);
    const int shape = static_cast<int>(state.range(0));
    // Only nShape changes. Positions, sizes, angles and fills stay as seeded, so each type is
    // drawn over the same layout, with every third node turned.
    for (int i = 0; i < count; ++i)
        theApp.m_pObjects[i].nShape = shape;
    QImage canvas(1000, 500, QImage::Format_RGB32);
    for (auto _ : state) {
        canvas.fill(Qt::white);
        for (int i = 0; i < count; ++i)
            theApp.m_nodeSub.MakeNodePoints(i);
        QPainter painter(&canvas);
        for (int i = 0; i < count; ++i)
            theApp.m_nodeSub.DrawNode(&painter, i, FALSE);
        painter.end();
        benchmark::DoNotOptimize(canvas.constBits());
    }
    theApp.m_docHeader.nObjectCount = 0;
    theApp.FreeDocumentArrays();
}
BENCHMARK(BM_RedrawOneType)->Unit(benchmark::kMillisecond)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(5)->Arg(1000);

} // namespace

// This main creates no QApplication, so the drawing must keep to what Qt allows without one, such
// as shapes painted on a QImage.
BENCHMARK_MAIN();
