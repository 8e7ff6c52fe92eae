// A small document for the arc tests: nodes and arcs appended to the document fixture's
// tables, and a view stand-in that records what the arc code asks of the view.
#pragma once

#include "DocumentTest.h"
#include "app/CorvinApp.h"
#include "document/CanvasHost.h"
#include "document/Records.h"
#include "shapes/ArcSub.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <memory>

struct RecordingView : CCanvasHost, CanvasEditState {
    int undoCount = 0;
    int redrawCount = 0;
    int modifiedCount = 0;
    int labelCount = 0;
    POINT scroll{0, 0};

    CanvasEditState& EditState() override { return *this; }
    POINT GetScrollPosition() const override { return scroll; }
    void PushUndo() override { ++undoCount; }
    void RedrawNow() override { ++redrawCount; }
    void SetModifiedFlag() override { ++modifiedCount; }
    void DrawPositionLabel(QPainter*, int, int) override { ++labelCount; }
};

class ArcTest : public DocumentTest {
protected:
    static CArcSub& Arcs() { return theApp.m_arcSub; }

    // An image node: its connection points are the four box corners, which the test
    // writes into the outline as the outline computation makes them.
    int AddNode(int id, int cx, int cy, int halfW, int halfH)
    {
        const int i = AppendObject();
        ObjectRecord& o = Rec(i);
        o.nKind = OBJ_NODE;
        o.nId = id;
        o.nShape = SHAPE_IMAGE;
        o.anParam[15] = 1;
        o.anParam[16] = 1;
        o.nPointCount = 4;
        PlaceNode(i, cx, cy, halfW, halfH);
        return i;
    }

    static void PlaceNode(int i, int cx, int cy, int halfW, int halfH)
    {
        ObjectRecord& o = Rec(i);
        o.xCenter = cx;
        o.yCenter = cy;
        o.nHalfWidth = halfW;
        o.nHalfHeight = halfH;
        const float z = theApp.m_docHeader.fZoom;
        const auto zv = [z](int v) { return static_cast<int>(static_cast<float>(v) * z); };
        ObjectWork& w = Work(i);
        for (POINT& p : w.ptOutline)
            p = {-1, -1};
        const int l = zv(cx - halfW), t = zv(cy - halfH), r = zv(cx + halfW), b = zv(cy + halfH);
        w.ptOutline[0] = {l, t};
        w.ptOutline[1] = {r, t};
        w.ptOutline[2] = {r, b};
        w.ptOutline[3] = {l, b};
        for (int k = 0; k < 4; ++k)
            w.ptBox[k] = w.ptOutline[k];
    }

    // A free arc of the kind with the kind's default shape and no end decorations.
    int AddArc(int id, int kind, POINT s, POINT e)
    {
        const int i = AppendObject();
        MakeFreeArc(Rec(i), id, kind, s, e);
        Arcs().SetDefaultShapeParams(i);
        return i;
    }

    // The defaults of a new arc end: an arrow of length 3 and width 2, filled 0xF0CAA6
    // and framed 0x800000 with a 1-pixel solid line.
    static void SetDefaultEnds(int i)
    {
        for (ArcEnd& end : Rec(i).aArcEnd)
            end = ArcEnd{ARCEND_ARROW, 3, 2, 15780518u, 8388608u, 1, 0};
    }

    static void Attach(int arc, int end, int targetId, int point)
    {
        Rec(arc).anEndObjectId[end] = targetId;
        Rec(arc).anEndPoint[end] = point;
    }

    static POINT Path(int i, int k) { return Work(i).ptOutline[k]; }
    static POINT Handle(int i, int k) { return Work(i).ptHandle[k]; }
};

// A white image to draw on, without antialiasing.
struct Canvas {
    QImage image;
    std::unique_ptr<QPainter> painter;

    explicit Canvas(int w = 1000, int h = 500) : image(w, h, QImage::Format_RGB32)
    {
        image.fill(Qt::white);
        painter = std::make_unique<QPainter>(&image);
    }
    QPainter* dc() { return painter.get(); }
    void Finish() { painter.reset(); }
    COLORREF At(int x, int y) const { return PixelAt(image, x, y); }
};
