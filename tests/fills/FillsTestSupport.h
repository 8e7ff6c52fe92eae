// A canvas, a document with room for nodes and plus objects, and the work bitmaps and
// texture cache the fill painters take.
#pragma once

#include "TestSupport.h"

#include "app/CorvinApp.h"
#include "graphics/FillContext.h"
#include "graphics/FillPainter.h"
#include "graphics/TextureCache.h"
#include "graphics/WorkBitmapPair.h"

#include <QImage>
#include <QPainter>

constexpr COLORREF kKey = 0x00FF00; // the canvas background: green, used by no fill below

inline COLORREF ToColorRef(QRgb rgb)
{
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

class FillsTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        ASSERT_TRUE(theApp.AllocDocumentArrays());
        theApp.m_docHeader = DocHeader{};
        theApp.m_docHeader.fZoom = 1.0f;
        m_canvas = QImage(400, 400, QImage::Format_RGB32);
        ClearCanvas();
        m_dc.begin(&m_canvas);
        m_context = {&m_work1, &m_work2, &m_textures, {0, 0}};
    }
    void TearDown() override
    {
        if (m_dc.isActive())
            m_dc.end();
        IsolatedTest::TearDown();
    }

    void ClearCanvas(COLORREF cr = kKey) { m_canvas.fill(QColor(GetRValue(cr), GetGValue(cr), GetBValue(cr))); }

    COLORREF Pixel(int x, int y) const { return ToColorRef(m_canvas.pixel(x, y)); }

    int CountPixels(COLORREF cr, const QRect& area) const
    {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += Pixel(x, y) == cr;
        return n;
    }

    // A node with an axis-aligned box from (left, top) to (right, bottom), solid fill
    // colour cr, no line, no shadow.
    int AddNode(int shape, int left, int top, int right, int bottom, COLORREF cr = 0x0000FF)
    {
        const int i = theApp.m_docHeader.nObjectCount++;
        ObjectRecord& rec = theApp.m_pObjects[i];
        rec = ObjectRecord{};
        rec.nKind = OBJ_NODE;
        rec.nId = i + 1;
        rec.nShape = shape;
        rec.xCenter = (left + right) / 2;
        rec.yCenter = (top + bottom) / 2;
        rec.nHalfWidth = (right - left) / 2;
        rec.nHalfHeight = (bottom - top) / 2;
        rec.fillFace.nFillKind = FILL_SOLID;
        rec.fillFace.crFill = cr;
        rec.fillFace.nGradePattern = -1;
        rec.crShade = CLR_NONE_VALUE;
        rec.crShadow = CLR_NONE_VALUE;
        rec.crLine = CLR_NONE_VALUE;
        rec.nLineWidth = 1;
        rec.nShadowSize = 100;
        for (EdgeRecord& e : rec.aEdge) {
            e.bDraw = TRUE;
            e.nPatternMirror = -1;
        }
        ObjectWork& work = theApp.m_pObjectWork[i];
        work = ObjectWork{};
        work.ptBox[0] = {left, top};
        work.ptBox[1] = {right, top};
        work.ptBox[2] = {right, bottom};
        work.ptBox[3] = {left, bottom};
        return i;
    }

    static void RectPoints(POINT apt[4], int left, int top, int right, int bottom)
    {
        apt[0] = {left, top};
        apt[1] = {right, top};
        apt[2] = {right, bottom};
        apt[3] = {left, bottom};
    }

    QImage m_canvas;
    QPainter m_dc;
    WorkBitmapPair m_work1;
    WorkBitmapPair m_work2;
    TextureCache m_textures;
    FillContext m_context;
};
