// Shared set-up of the shape tests: an unturned box quad at the origin, points printed
// readably, and a fresh document table holding one node.
#pragma once

#include "app/CorvinApp.h"
#include "document/Records.h"
#include "platform/WinTypes.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

inline void PrintTo(const POINT& p, std::ostream* os)
{
    *os << "(" << p.x << ", " << p.y << ")";
}

// Top-left, top-right, bottom-right, bottom-left of a w x h box at (x, y).
struct BoxQuad {
    POINT q[4];
    BoxQuad(int w, int h, int x = 0, int y = 0)
        : q{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}
    {
    }
    // The same box mirrored in place as the outline frame mirrors it.
    BoxQuad Mirrored(bool bH, bool bV) const
    {
        BoxQuad m = *this;
        const int cx = q[0].x + q[1].x; // twice the centre
        const int cy = q[0].y + q[3].y;
        for (POINT& p : m.q) {
            if (bH)
                p.x = cx - p.x;
            if (bV)
                p.y = cy - p.y;
        }
        return m;
    }
};

inline std::vector<POINT> Points(const POINT* apt, int n)
{
    return std::vector<POINT>(apt, apt + n);
}

// One node at index 0 of freshly allocated tables, zoom 1 on a 1000 x 500 canvas.
class ShapeNodeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_oldHeader = theApp.m_docHeader;
        ASSERT_TRUE(theApp.AllocDocumentArrays());
        DocHeader& doc = theApp.m_docHeader;
        doc.fZoom = 1.0f;
        doc.nCanvasWidth = 1000;
        doc.nCanvasHeight = 500;
        doc.nObjectCount = 1;
        doc.nMainSel = 0;
        doc.nActiveHandle = -1;
        for (int i = 0; i < OBJECT_SLOTS; ++i)
            ClearWork(i);
    }
    void TearDown() override
    {
        theApp.m_docHeader.nObjectCount = 0;
        theApp.FreeDocumentArrays();
        theApp.m_docHeader = m_oldHeader;
    }

    static void ClearWork(int i)
    {
        ObjectWork& work = theApp.m_pObjectWork[i];
        for (POINT& p : work.ptOutline)
            p = POINT{-1, -1};
        for (POINT& p : work.ptHandle)
            p = POINT{-1, -1};
    }

    // Node i of the given shape over box, with a solid face and a black line.
    ObjectRecord& MakeNode(int i, int nShape, const BoxQuad& box)
    {
        ObjectRecord& o = theApp.m_pObjects[i];
        o.nKind = OBJ_NODE;
        o.nId = i + 1;
        o.nShape = nShape;
        o.xCenter = (box.q[0].x + box.q[1].x) / 2;
        o.yCenter = (box.q[0].y + box.q[3].y) / 2;
        o.nHalfWidth = (box.q[1].x - box.q[0].x) / 2;
        o.nHalfHeight = (box.q[3].y - box.q[0].y) / 2;
        o.fillFace.nFillKind = FILL_SOLID;
        o.fillFace.crFill = RGB(166, 202, 240);
        o.crLine = 0;
        o.crShadow = static_cast<COLORREF>(-1);
        o.crShade = static_cast<COLORREF>(-1);
        o.nLineWidth = 1;
        for (EdgeRecord& e : o.aEdge)
            e.bDraw = TRUE;
        o.anParam[15] = 1;
        o.anParam[16] = 1;
        o.anParam[25] = 1;
        for (int k = 0; k < 4; ++k)
            theApp.m_pObjectWork[i].ptBox[k] = box.q[k];
        return o;
    }

    DocHeader m_oldHeader{};
};
