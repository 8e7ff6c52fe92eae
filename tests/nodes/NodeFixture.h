// The document fixture for node tests: nodes added with the colours a blank node has
// (none where the record means "none"), a white canvas image to paint on, and a
// stand-in for the view as the canvas host.
#pragma once

#include "DocumentTest.h"
#include "app/CorvinApp.h"
#include "document/CanvasHost.h"
#include "document/Records.h"
#include "graphics/TextureCache.h"
#include "shapes/DocumentRenderer.h"
#include "shapes/NodeSub.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

// Stands in for the view: records the position labels it is asked to draw and the nodes
// over whose figure a paint asks for its marks.
struct MarkRecorder : CCanvasHost, CanvasEditState {
    CanvasEditState& EditState() override { return *this; }
    void DrawPositionLabel(QPainter*, int x, int y) override { labels.push_back({x, y}); }
    void DrawObjectMarks(QPainter*, int nIndex, CanvasMarkStage stage) override
    {
        if (stage == CanvasMarkStage::AfterFigure)
            figures.push_back(nIndex);
    }
    std::vector<POINT> labels;
    std::vector<int> figures;
};

class NodeFixture : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        InstallCanvasHost(&m_host);
    }

    void TearDown() override
    {
        InstallCanvasHost(nullptr);
        DocumentTest::TearDown();
    }

    // Appends a node of the shape with the given centre and half sizes and the shape's
    // defaults; no fill, no line, no shadow, no key colour, every edge drawn.
    int AddNode(int nShape, int x, int y, int halfW, int halfH, int nVertices = 0, int nTool = 1)
    {
        const int i = AddBlankNode(nShape, x, y, halfW, halfH);
        for (EdgeRecord& e : Rec(i).aEdge)
            e.bDraw = TRUE;
        theApp.m_nodeSub.SetDefaultShapeParams(nVertices, i, nTool, FALSE);
        return i;
    }

    // A filled (and optionally stroked) node.
    static void Paint(int i, COLORREF crFill, COLORREF crLine = CLR_NONE_VALUE, int nLineWidth = 1)
    {
        ObjectRecord& o = theApp.m_pObjects[i];
        o.fillFace.nFillKind = (crFill == CLR_NONE_VALUE) ? FILL_NONE : FILL_SOLID;
        o.fillFace.crFill = crFill;
        o.crLine = crLine;
        o.nLineWidth = nLineWidth;
    }

    // Adds a plus object made of one square block over the whole grid.
    int AddSquarePlusObject()
    {
        const int n = theApp.m_docHeader.nPlusObjectCount++;
        PlusObject& p = theApp.m_pPlusObjects[n];
        p = PlusObject{};
        const POINT pts[] = {{0, 0},     {0, 0},     {990, 0},   {990, 0},   {990, 0},   {990, 990},
                             {990, 990}, {990, 990}, {0, 990},   {0, 990},   {0, 990},   {0, 0},
                             {0, 0},     {0, 0},     {0, 0}};
        p.nPoints = static_cast<int>(std::size(pts));
        std::copy(std::begin(pts), std::end(pts), p.ptPoints);
        p.anBlockPalette[0] = 1;
        p.crPalette[0] = RGB(0, 128, 0);
        return n;
    }

    // A blue hook at the corners (nApply 1: convex only, 2: concave only): bands a tenth
    // of the box diagonal wide.
    static void HookPattern(int i, int nApply = 0)
    {
        ObjectRecord& o = Rec(i);
        o.bPattern = TRUE;
        o.nPatternKind = 0;
        o.nPatternApply = nApply;
        o.nPatternWidth = 50;
        o.nPatternInner = 50;
        o.nPatternRound = 0;
        o.nPatternStartOuter = 50;
        o.nPatternHeight = 50;
        o.nPatternDistance = 20;
        o.nPatternLineWidth = 0;
        o.fillPattern.nFillKind = FILL_SOLID;
        o.fillPattern.crFill = RGB(0, 0, 255);
    }

    static void Compute(int i) { theApp.m_nodeSub.MakeNodePoints(i); }

    static int StoredPoints(int i)
    {
        const ObjectWork& w = Work(i);
        int n = 0;
        while (n < MAX_OUTLINE_POINTS && !(w.ptOutline[n] == POINT{-1, -1}))
            ++n;
        return n;
    }

    // A white 1000 x 500 canvas.
    static QImage Canvas(QRgb background = qRgb(255, 255, 255))
    {
        QImage image(1000, 500, QImage::Format_RGB32);
        image.fill(background);
        return image;
    }

    static BOOL Draw(QImage& canvas, int i, BOOL bExport = FALSE)
    {
        QPainter p(&canvas);
        return theApp.m_nodeSub.DrawNode(&p, i, bExport);
    }

    // The marks of the main selection that belong to node i's shape, over the canvas.
    static void DrawMarks(QImage& canvas, int i)
    {
        QPainter p(&canvas);
        theApp.m_nodeSub.DrawAdjustMarks(&p, i);
    }

    // The nodes over whose figure a paint of the document asks the view for its marks:
    // for the screen (bOutput FALSE) or an export.
    std::vector<int> FiguresMarked(BOOL bOutput = FALSE)
    {
        m_host.figures.clear();
        QImage canvas = Canvas();
        QPainter p(&canvas);
        RenderOptions options;
        options.bOutput = bOutput;
        DrawDocumentObjects(&p, options, TextureCache::Shared());
        return m_host.figures;
    }

    static COLORREF At(const QImage& image, int x, int y)
    {
        const QRgb c = image.pixel(x, y);
        return RGB(qRed(c), qGreen(c), qBlue(c));
    }

    MarkRecorder m_host;
};
