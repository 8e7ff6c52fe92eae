// Shared set-up of the shape tests: the document fixture holding one node, selected, and
// every outline and handle point of the work records unset.
#pragma once

#include "DocumentTest.h"

class ShapeNodeTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        theApp.m_docHeader.nObjectCount = 1;
        theApp.m_docHeader.nMainSel = 0;
        for (int i = 0; i < OBJECT_SLOTS; ++i)
            ClearWork(i);
    }

    static void ClearWork(int i)
    {
        ObjectWork& work = Work(i);
        for (POINT& p : work.ptOutline)
            p = POINT{-1, -1};
        for (POINT& p : work.ptHandle)
            p = POINT{-1, -1};
    }

    // Node i of the given shape over box, with a solid face and a black line.
    static ObjectRecord& MakeNode(int i, int nShape, const Quad& box)
    {
        ObjectRecord& o = Rec(i);
        MakeBlankNode(o, i + 1, nShape, 0, 0, 0, 0);
        PlaceOnBox(i, box);
        o.fillFace.nFillKind = FILL_SOLID;
        o.fillFace.crFill = RGB(166, 202, 240);
        o.crLine = 0;
        for (EdgeRecord& e : o.aEdge)
            e.bDraw = TRUE;
        o.anParam[15] = 1;
        o.anParam[16] = 1;
        o.anParam[25] = 1;
        return o;
    }
};
