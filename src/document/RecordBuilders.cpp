/*
 * Fills in object records from scratch. MakeBlankRecord lays the common base and the other two put
 * a node's or a free arc's own fields on top of it, so it has to run first: it overwrites the
 * whole record.
 */
#include "document/RecordBuilders.h"

void MakeBlankRecord(ObjectRecord& o, int nKind, int nId)
{
    // The padding bytes are named members, so they are zeroed too and no stale bytes reach a file.
    o = ObjectRecord{};
    o.nKind = nKind;
    o.nId = nId;
    o.fillFace.nFillKind = FILL_NONE;
    o.fillFace.crFill = CLR_NONE_VALUE;
    o.fillFace.nGradePattern = -1;
    o.crLine = CLR_NONE_VALUE;
    o.nLineWidth = 1;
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
}

void MakeBlankNode(ObjectRecord& o, int nId, int nShape, int x, int y, int halfW, int halfH)
{
    MakeBlankRecord(o, OBJ_NODE, nId);
    o.nShape = nShape;
    o.xCenter = x;
    o.yCenter = y;
    o.nHalfWidth = halfW;
    o.nHalfHeight = halfH;
}

void MakeFreeArc(ObjectRecord& o, int nId, int nKind, POINT s, POINT e)
{
    MakeBlankRecord(o, OBJ_ARC, nId);
    o.nArcKind = nKind;
    o.aptEnd[0] = s;
    o.aptEnd[1] = e;
    o.anEndObjectId[0] = o.anEndObjectId[1] = -1;
    o.anEndPoint[0] = o.anEndPoint[1] = FREE_END_POINT;
    o.crLine = 0x000000;
    o.nLineStyle = LINE_SOLID;
    o.nLineCap = LINECAP_FLAT;
    o.nLineJoin = LINEJOIN_MITER;
    // The blank record leaves the end colours at 0, which is black, not "none".
    for (ArcEnd& end : o.aArcEnd) {
        end.nKind = ARCEND_NONE;
        end.crFill = CLR_NONE_VALUE;
        end.crLine = CLR_NONE_VALUE;
    }
}
