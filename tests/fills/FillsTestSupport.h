// A canvas, the document fixture with nodes on axis-aligned boxes, and the work bitmaps and
// texture cache the fill painters take.
#pragma once

#include "DocumentTest.h"

#include "app/CorvinApp.h"
#include "graphics/FillContext.h"
#include "graphics/FillPainter.h"
#include "graphics/TextureCache.h"
#include "graphics/WorkBitmapPair.h"

#include <QImage>
#include <QPainter>

constexpr COLORREF kKey = 0x00FF00; // the canvas background: green, used by no fill below

class FillsTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        m_canvas = QImage(400, 400, QImage::Format_RGB32);
        ClearCanvas();
        m_dc.begin(&m_canvas);
        m_context = {&m_work1, &m_work2, &m_textures, {0, 0}};
    }
    void TearDown() override
    {
        if (m_dc.isActive())
            m_dc.end();
        DocumentTest::TearDown();
    }

    void ClearCanvas(COLORREF cr = kKey) { m_canvas.fill(QColor(GetRValue(cr), GetGValue(cr), GetBValue(cr))); }

    COLORREF Pixel(int x, int y) const { return PixelAt(m_canvas, x, y); }

    int CountPixels(COLORREF cr, const QRect& area) const { return ::CountPixels(m_canvas, cr, area); }

    // A node with an axis-aligned box from (left, top) to (right, bottom), solid fill
    // colour cr, no line, no shadow, every edge drawn.
    static int AddNode(int shape, int left, int top, int right, int bottom, COLORREF cr = 0x0000FF)
    {
        const int i = AddBlankNode(shape, 0, 0, 0, 0);
        PlaceOnBox(i, BoxQuad(right - left, bottom - top, left, top));
        ObjectRecord& rec = Rec(i);
        rec.fillFace.nFillKind = FILL_SOLID;
        rec.fillFace.crFill = cr;
        for (EdgeRecord& e : rec.aEdge) {
            e.bDraw = TRUE;
            e.nPatternMirror = -1;
        }
        return i;
    }

    QImage m_canvas;
    QPainter m_dc;
    WorkBitmapPair m_work1;
    WorkBitmapPair m_work2;
    TextureCache m_textures;
    FillContext m_context;
};
