// The hit tests on the document fixture's tables with an editing state of their own (no
// view): objects placed by hand with the work points the outline and path computations
// would leave, so that each case says exactly where its points lie.
#pragma once

#include "DocumentTest.h"
#include "edit/HitTest.h"

#include <gtest/gtest.h>

#include <initializer_list>

class HitTestFixture : public DocumentTest {
protected:
    // A node on the box (left, top)-(right, bottom) with its box quad and an outline of
    // its four corners.
    static int Node(int nShape, int left, int top, int right, int bottom)
    {
        const int i = AddBlankNode(nShape, (left + right) / 2, (top + bottom) / 2, (right - left) / 2, (bottom - top) / 2);
        PlaceOnBox(i, Quad{POINT{left, top}, POINT{right, top}, POINT{right, bottom}, POINT{left, bottom}});
        SetOutline(i, {{left, top}, {right, top}, {right, bottom}, {left, bottom}});
        return i;
    }

    // Work points ended by (-1, -1).
    static void SetOutline(int i, std::initializer_list<POINT> points)
    {
        int k = 0;
        for (const POINT& p : points)
            Work(i).ptOutline[k++] = p;
        Work(i).ptOutline[k] = POINT{-1, -1};
    }

    static void Select(int i, bool bMain = false)
    {
        Work(i).bSelected = TRUE;
        if (bMain)
            theApp.m_docHeader.nMainSel = i;
    }

    CanvasEditState m_state;
};
