// Moving nodes and text rectangles by an offset (see MoveObjects.h).
#include "edit/MoveObjects.h"

#include "document/DocTables.h"
#include "edit/HitTest.h"
#include "edit/Selection.h"
#include "graphics/CanvasClamps.h"
#include "graphics/MathSub.h"
#include "shapes/ArcSub.h"
#include "shapes/AttachedEndIndex.h"
#include "shapes/NodeSub.h"
#include "shapes/ShapeObjects.h"

namespace {

void OffsetRect(RECT& rc, int u, int v)
{
    rc.left += u;
    rc.right += u;
    rc.top += v;
    rc.bottom += v;
}

// An id that no object has, such as the -1 of a free end, counts as not selected.
bool IsOnSelectedObject(int nId)
{
    const int n = FindObjectById(nId);
    return n >= 0 && IsSelected(Doc(), n);
}

// The arc ends on node j's body follow it by (u, v).
void MoveBodyArcEnds(int j, int u, int v, const AttachedEndIndex& ends)
{
    for (const AttachedEnd& a : ends.EndsOf(Doc().m_pObjects[j].nId)) {
        // Only ends on the body (-1) shift by the plain offset; ends on connection points are left
        // to UpdateAttachedArcEnds, which MoveSelectedNodes calls later.
        if (a.nPoint != -1)
            continue;
        ObjectRecord& arc = Doc().m_pObjects[a.nArc];
        arc.aptEnd[a.nEnd].x += u;
        arc.aptEnd[a.nEnd].y += v;
        // 1 - a.nEnd is the arc's other end. When that hangs on a selected object too, the text
        // rectangle is left alone here, so it is not shifted once for each end.
        if (!IsOnSelectedObject(arc.anEndObjectId[1 - a.nEnd]))
            OffsetRect(arc.rcText, u, v);
    }
}

// The shift that brings [lo, hi] inside [0, limit]; the far edge wins.
int ShiftInto(int lo, int hi, int limit)
{
    int shift = 0;
    if (lo < 0)
        shift = -lo;
    // Replaces a shift found above instead of adding to it. With a limit of 500, the span -20..80
    // gives 20 and 450..530 gives -30; -10..600, too long to fit, gives -100.
    if (hi > limit)
        shift = limit - hi;
    return shift;
}

} // namespace

int MoveReferenceNode()
{
    const CDocTables& doc = Doc();
    if (HasMainSelection(doc) && doc.m_pObjects[doc.m_docHeader.nMainSel].nKind == OBJ_NODE)
        return doc.m_docHeader.nMainSel;
    for (int i = 0, count = doc.ObjectCount(); i < count; ++i)
        if (IsSelected(doc, i) && doc.m_pObjects[i].nKind == OBJ_NODE)
            return i;
    return -1;
}

void MoveSelectedNodes(int u, int v)
{
    // Built once before the loop and used for every node, so the arcs need not be searched again
    // for each one.
    const AttachedEndIndex ends;
    ForEachSelected(Doc(), [&](int j) {
        ObjectRecord& o = Doc().m_pObjects[j];
        if (o.nKind != OBJ_NODE)
            return;
        o.xCenter += u;
        o.yCenter += v;
        ClampObjectToCanvas(j, TRUE, TRUE);
        OffsetRect(o.rcText, u, v);
        ClampTextRectToCanvas(j);
        MoveBodyArcEnds(j, u, v, ends);
        // The order matters: the node's points are made again from its clamped centre first, and
        // then the attached arc ends are brought up to date with them.
        Shapes().m_nodeSub.MakeNodePoints(j);
        Shapes().m_arcSub.UpdateAttachedArcEnds(j, ends);
    });
}

void MoveSelectedTextRects(int u, int v)
{
    ForEachSelected(Doc(), [&](int j) {
        if (!Doc().m_pObjects[j].bTextSeparate)
            return;
        OffsetRect(Doc().m_pObjects[j].rcText, u, v);
        ClampTextRectToCanvas(j);
    });
}

void ClampTextRectToCanvas(int n)
{
    ObjectRecord& o = Doc().m_pObjects[n];
    // A text that is not separate has no place of its own to keep on the canvas, and an empty one
    // shows nothing.
    if (o.szText[0] == '\0' || !o.bTextSeparate)
        return;
    const DocHeader& h = Doc().m_docHeader;
    const float z = h.fZoom;
    const RECT& t = o.rcText;
    const int l = static_cast<int>(t.left * z);
    const int tp = static_cast<int>(t.top * z);
    const int r = static_cast<int>(t.right * z);
    const int b = static_cast<int>(t.bottom * z);
    // The check uses the upright box around the turned rectangle, centred on the same point and
    // widened by the line on each side. Unturned at zoom 1, a span of -30..70 with a line of 2
    // becomes -32..72, so dx is 32.
    const SIZE sz = CMathSub::GetRotateSize(r - l, b - tp, o.dTextAngle);
    const int line = static_cast<int>(o.nTextRectLineWidth * z);
    const int cx = (l + r) / 2;
    const int cy = (tp + b) / 2;
    const int left = cx - sz.cx / 2 - line;
    const int right = cx + sz.cx / 2 + line;
    const int top = cy - sz.cy / 2 - line;
    const int bottom = cy + sz.cy / 2 + line;
    const int dx = ShiftInto(left, right, static_cast<int>(h.nCanvasWidth * z));
    const int dy = ShiftInto(top, bottom, static_cast<int>(h.nCanvasHeight * z));
    // The shift was found in zoomed pixels and the rectangle is stored in canvas pixels, so it is
    // divided by the zoom and truncated: 33 at zoom 2 moves it by 16.
    if (dx != 0 || dy != 0)
        OffsetRect(o.rcText, static_cast<int>(dx / z), static_cast<int>(dy / z));
}
