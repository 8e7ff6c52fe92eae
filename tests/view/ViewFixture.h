// A canvas view on the document fixture's new document for the view tests: the view
// created, sized and shown on the offscreen platform.
#pragma once

#include "DocumentTest.h"
#include "app/CanvasViewLink.h"
#include "app/CorvinApp.h"
#include "app/CorvinDoc.h"
#include "document/Records.h"
#include "platform/Sjis.h"
#include "shapes/ArcSub.h"
#include "shapes/NodeSub.h"
#include "view/CorvinView.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

class ViewFixture : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        m_view = std::make_unique<CCorvinView>();
        ASSERT_TRUE(m_view->PreCreateWindow());
        ConnectCanvasView(m_view.get());
        Resize(1200, 800);
        m_view->ResetDocument();
        m_view->OnInitialUpdate();
    }

    void TearDown() override
    {
        m_view.reset();
        DocumentTest::TearDown();
    }

    // A left-button drag on the view's client area from one point to another.
    void Drag(QPoint from, QPoint to)
    {
        QTest::mousePress(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, from);
        SendMouseMove(m_view->viewport(), to);
        QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, to);
    }

    // The box of object i's outline (an arc's path) as last computed, in zoomed pixels.
    static QRect OutlineBox(int i)
    {
        QRect box;
        for (const POINT& p : Work(i).ptOutline) {
            if (p == POINT{-1, -1})
                break;
            box |= QRect(p.x, p.y, 1, 1);
        }
        return box;
    }

    // The client point of a document point at the document's zoom.
    QPoint ClientOf(int x, int y) const
    {
        const float z = theApp.m_docHeader.fZoom;
        const POINT c = m_view->CanvasToClient(POINT{static_cast<int>(x * z), static_cast<int>(y * z)});
        return QPoint(c.x, c.y);
    }

    // A 100 x 80 rectangle node centred on (x, y), as the insert tool makes it.
    static int NewNode(int x, int y)
    {
        const int i = AddNode(2, x, y, 50, 40);
        AsInserted(i);
        return i;
    }

    // Sizes and shows the view; its client area is the whole widget while no scroll bar
    // is needed.
    void Resize(int w, int h)
    {
        m_view->resize(w, h);
        m_view->show();
        QCoreApplication::sendPostedEvents();
    }

    // The whole client area as the paint event draws it.
    QImage Client()
    {
        QImage image(m_view->viewport()->size(), QImage::Format_RGB32);
        image.fill(qRgb(1, 2, 3));
        QPainter p(&image);
        m_view->OnDraw(&p);
        return image;
    }

    // The back buffer alone (no console, no overlay), drawn afresh.
    const QImage& Back()
    {
        m_view->RenderBackBuffer();
        return m_view->BackBuffer();
    }

    // Appends a blank node record (no fill, no line) over the given box, its text in
    // 12-point "Meiryo UI" at the top left.
    static int AddNode(int nShape, int x, int y, int halfW, int halfH)
    {
        const int i = AddBlankNode(nShape, x, y, halfW, halfH);
        ObjectRecord& o = Rec(i);
        o.nFontSize = 12;
        o.nAlignH = 0;
        o.nAlignV = 0;
        std::strcpy(o.szFontName, "Meiryo UI");
        return i;
    }

    // Appends a free arc of the kind with its default shape: a solid black line 1 pixel
    // wide, no end decorations.
    static int AddArc(int nKind, POINT ptStart, POINT ptEnd)
    {
        const int i = AddFreeArc(nKind, ptStart, ptEnd);
        theApp.m_arcSub.SetDefaultShapeParams(i);
        return i;
    }

    // Hangs an end of an arc on an object (point -1: placed on its outline).
    static void Attach(int nArc, int nEnd, int nTarget, int nPoint)
    {
        theApp.m_pObjects[nArc].anEndObjectId[nEnd] = theApp.m_pObjects[nTarget].nId;
        theApp.m_pObjects[nArc].anEndPoint[nEnd] = nPoint;
    }

    // Gives a node what an inserted node has beside its colours: the shape's parameters
    // and connection-point count, every edge drawn.
    static void AsInserted(int i)
    {
        for (EdgeRecord& e : theApp.m_pObjects[i].aEdge)
            e.bDraw = TRUE;
        theApp.m_nodeSub.SetDefaultShapeParams(0, i, 1, FALSE);
    }

    // Sets an object's text from Unicode (stored as Shift-JIS).
    static void SetText(int i, const QString& text)
    {
        Sjis::CopyToField(theApp.m_pObjects[i].szText, sizeof theApp.m_pObjects[i].szText, Sjis::FromUnicode(text));
        theApp.m_pObjectWork[i].nTextLines = 0;
    }

    std::unique_ptr<CCorvinView> m_view;
};
