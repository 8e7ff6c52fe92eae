// The document fixture of the arrangement and alignment tests: free arcs with their
// kind's points, and a selection set in one call.
#pragma once

#include "DocumentTest.h"

#include "shapes/ArcSub.h"

#include <initializer_list>

class ArrangeFixture : public DocumentTest {
protected:
    // A free arc with its kind's points and parameters.
    static int Arc(int nKind, POINT s, POINT e)
    {
        const int i = AddFreeArc(nKind, s, e);
        theApp.m_arcSub.SetDefaultShapeParams(i);
        return i;
    }
    // The objects selected (added to what is), one of them the main selection.
    static void Select(std::initializer_list<int> objects, int nMain)
    {
        for (int i : objects)
            Work(i).bSelected = TRUE;
        theApp.m_docHeader.nMainSel = nMain;
    }
};
