// Objects of sample documents, for the sample document, the scenes of the benchmarks and
// the tests' documents: blank records (document/RecordBuilders.h) with centred text in
// "Meiryo UI", written into the application's object table.
#pragma once

#include "app/CorvinApp.h"
#include "document/RecordBuilders.h"
#include "document/Records.h"
#include "shapes/ArcSub.h"
#include "shapes/NodeSub.h"

#include <cstring>

namespace sample {

// Centred text in 11-point "Meiryo UI", nearly black.
inline void SetSampleText(ObjectRecord& o)
{
    o.nFontSize = 11;
    o.nAlignH = 1;
    o.nAlignV = 1;
    o.crText = 0x202020;
    std::strcpy(o.szFontName, "Meiryo UI");
}

// Node i: the shape with its default parameters, filled (or not, with "none") and
// framed 2 pixels wide, every edge drawn.
inline void MakeNode(int i, int nShape, int x, int y, int halfW, int halfH, COLORREF crFill, int nVertices = 0)
{
    ObjectRecord& o = theApp.m_pObjects[i];
    MakeBlankNode(o, i + 1, nShape, x, y, halfW, halfH);
    SetSampleText(o);
    o.fillFace.nFillKind = (crFill == CLR_NONE_VALUE) ? FILL_NONE : FILL_SOLID;
    o.fillFace.crFill = crFill;
    o.crLine = RGB(40, 40, 90);
    o.nLineWidth = 2;
    for (EdgeRecord& e : o.aEdge)
        e.bDraw = TRUE;
    theApp.m_nodeSub.SetDefaultShapeParams(nVertices, i, 1, FALSE);
}

// Arc i from object `from` to object `to` (-1: the free point given), its ends placed
// on the objects' outlines, a solid line; with bArrow an arrow at its end.
inline void MakeArc(int i, int nKind, int from, int to, COLORREF crLine, int nWidth, bool bArrow,
                    POINT ptFreeStart = {0, 0}, POINT ptFreeEnd = {0, 0})
{
    ObjectRecord& o = theApp.m_pObjects[i];
    MakeFreeArc(o, i + 1, nKind, ptFreeStart, ptFreeEnd);
    SetSampleText(o);
    const int ends[2] = {from, to};
    for (int e = 0; e < 2; ++e) {
        const int t = ends[e];
        if (t < 0)
            continue;
        const ObjectRecord& target = theApp.m_pObjects[t];
        o.anEndObjectId[e] = target.nId;
        o.anEndPoint[e] = AUTO_END_POINT;
        // The stored end starts at the object's centre; the shape's defaults are made
        // from the stored ends.
        o.aptEnd[e] = POINT{target.xCenter, target.yCenter};
    }
    o.crLine = crLine;
    o.nLineWidth = nWidth;
    for (ArcEnd& end : o.aArcEnd)
        end = ArcEnd{ARCEND_NONE, 3, 2, CLR_NONE_VALUE, CLR_NONE_VALUE, 1, 0};
    if (bArrow)
        o.aArcEnd[1] = ArcEnd{ARCEND_ARROW, 3, 2, crLine, crLine, 1, 0};
    theApp.m_arcSub.SetDefaultShapeParams(i);
}

} // namespace sample
