// Objects of sample documents, for the sample-document tool and the view benchmark:
// records with every optional colour "none" and centred text in "Meiryo UI", appended
// to the application's object table.
#pragma once

#include "app/CorvinApp.h"
#include "document/Records.h"
#include "shapes/ArcSub.h"
#include "shapes/NodeSub.h"

#include <cstring>

namespace sample {

inline void ResetRecord(ObjectRecord& o, int nKind, int nId)
{
    o = ObjectRecord{};
    o.nKind = nKind;
    o.nId = nId;
    o.fillFace.nGradePattern = -1;
    o.fillFace.crFill = CLR_NONE_VALUE;
    o.crShade = CLR_NONE_VALUE;
    o.crShadow = CLR_NONE_VALUE;
    o.nShadowSize = 100;
    o.crTransparent = CLR_NONE_VALUE;
    o.crTextBack = CLR_NONE_VALUE;
    o.crTextRectFill = CLR_NONE_VALUE;
    o.crTextRectLine = CLR_NONE_VALUE;
    o.crTextRectShadow = CLR_NONE_VALUE;
    o.nTextRectLight = 8;
    o.nLineSpacing = 5;
    o.nRoundRadius = 50;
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
    ResetRecord(o, OBJ_NODE, i + 1);
    o.nShape = nShape;
    o.xCenter = x;
    o.yCenter = y;
    o.nHalfWidth = halfW;
    o.nHalfHeight = halfH;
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
    ResetRecord(o, OBJ_ARC, i + 1);
    o.nArcKind = nKind;
    const int ends[2] = {from, to};
    const POINT freePoints[2] = {ptFreeStart, ptFreeEnd};
    for (int e = 0; e < 2; ++e) {
        const int t = ends[e];
        o.anEndObjectId[e] = (t >= 0) ? theApp.m_pObjects[t].nId : -1;
        o.anEndPoint[e] = (t >= 0) ? AUTO_END_POINT : FREE_END_POINT;
        // The stored end starts at the object's centre; the shape's defaults are made
        // from the stored ends.
        o.aptEnd[e] = (t >= 0) ? POINT{theApp.m_pObjects[t].xCenter, theApp.m_pObjects[t].yCenter} : freePoints[e];
    }
    o.crLine = crLine;
    o.nLineWidth = nWidth;
    o.nLineStyle = LINE_SOLID;
    o.nLineCap = LINECAP_FLAT;
    o.nLineJoin = LINEJOIN_MITER;
    for (ArcEnd& end : o.aArcEnd)
        end = ArcEnd{ARCEND_NONE, 3, 2, CLR_NONE_VALUE, CLR_NONE_VALUE, 1, 0};
    if (bArrow)
        o.aArcEnd[1] = ArcEnd{ARCEND_ARROW, 3, 2, crLine, crLine, 1, 0};
    theApp.m_arcSub.SetDefaultShapeParams(i);
}

} // namespace sample
