// The object hit test: which object lies under the pointer and which part of it (a
// connection point, a side, the body, an arc's end or body, the separated text
// rectangle).
#include "edit/HitTest.h"

#include "edit/Selection.h"
#include "graphics/MathSub.h"
#include "graphics/ObjectSides.h"
#include "graphics/Zoom.h"
#include "platform/FloatToInt.h"
#include "shapes/ShapeObjects.h"

#include <algorithm>
#include <cstdint>

namespace {

// Points of a list ended by (-1, -1), at most nLimit of them.
int CountPoints(const POINT* apt, int nLimit)
{
    int c = 0;
    while (c < nLimit && !(apt[c].x == -1 && apt[c].y == -1))
        ++c;
    return c;
}

// The tolerance of the segment tests: the zoomed line width plus one (IsNearLine adds 3).
int LineTolerance(const ObjectRecord& o)
{
    return SaturateToInt(static_cast<int64_t>(ZoomedValue(o.nLineWidth, Doc().m_docHeader.fZoom)) + 1);
}

POINT Zoomed(const POINT& p)
{
    const float z = Doc().m_docHeader.fZoom;
    return {ZoomedValue(p.x, z), ZoomedValue(p.y, z)};
}

bool IsArcEndPointKind(int nArcKind)
{
    return nArcKind >= ARC_LIGHTNING && nArcKind <= ARC_WIDE_CURVE;
}

// The points of an arc that ends attach to: the two stored ends for the kinds 10..23,
// which keep no points between them, else as many as the path can hold, whatever a
// damaged record's count says.
int ArcPointCount(const ObjectRecord& o)
{
    return std::clamp(o.nPointCount, 0, IsArcEndPointKind(o.nArcKind) ? 2 : MAX_OUTLINE_POINTS);
}

POINT ArcPoint(int n, int j, int nCount)
{
    const ObjectRecord& o = Doc().m_pObjects[n];
    if (IsArcEndPointKind(o.nArcKind))
        return Zoomed(o.aptEnd[j]);
    if (j == 0)
        return Zoomed(o.aptEnd[0]);
    if (j == nCount - 1)
        return Zoomed(o.aptEnd[1]);
    return Doc().m_pObjectWork[n].ptOutline[j];
}

int PartOfPoint(int j, int nCount)
{
    if (j == 0)
        return ARC_PART_START;
    return j == nCount - 1 ? ARC_PART_END : ARC_PART_BODY;
}

ObjectHit Hit(int nKind, int n)
{
    ObjectHit hit;
    hit.nKind = nKind;
    hit.nObject = n;
    return hit;
}

// An arc end attached at point j of object n: the one of the main selection, else the
// first in table order. FALSE when none is.
bool FindAttachedEnd(int n, int j, int& nArc, int& nEnd)
{
    int anArc[MAX_ATTACHED_ENDS];
    int anEnd[MAX_ATTACHED_ENDS];
    int count = 0;
    Shapes().m_arcSub.FindAttachedArcs(Doc().m_pObjects[n].nId, j, count, anArc, anEnd);
    if (count == 0)
        return false;
    nArc = anArc[0];
    nEnd = anEnd[0];
    for (int k = 0; k < count; ++k) {
        if (anArc[k] == Doc().m_docHeader.nMainSel) {
            nArc = anArc[k];
            nEnd = anEnd[k];
            break;
        }
    }
    return true;
}

bool IsPointOccupied(int n, int j)
{
    int arc = 0, end = 0;
    return FindAttachedEnd(n, j, arc, end);
}

bool HasSideTest(const ObjectRecord& o)
{
    return o.nShape == SHAPE_IMAGE || o.nShape == SHAPE_RECT || o.nShape == SHAPE_CRANK || o.nShape == SHAPE_CONVEX
           || o.nShape == SHAPE_CONCAVE;
}

ObjectHit HitTestNode(const CanvasEditState& state, int n, POINT pt)
{
    const ObjectRecord& o = Doc().m_pObjects[n];
    const POINT* outline = Doc().m_pObjectWork[n].ptOutline;
    const int count = CountPoints(outline, MAX_OUTLINE_POINTS);
    const bool dragging = state.m_anHotObject[0] != -1 || state.m_anHotObject[1] != -1;
    for (int i = 0; i < count; ++i) {
        const int d = CMathSub::GetLength(pt, outline[i]);
        if (d > 9)
            continue;
        // While an arc end is dragged every point is offered, occupied or not.
        if (!dragging && IsPointOccupied(n, i))
            continue;
        ObjectHit hit = Hit(HIT_NODE, n);
        hit.nPoint = i;
        if (dragging && d == 9 && (n == state.m_anHotObject[0] || n == state.m_anHotObject[1])
            && Doc().m_docHeader.nSubSel != ARC_PART_BODY) {
            hit.bSnapPointer = TRUE;
            hit.ptSnap = outline[i];
        }
        return hit;
    }
    if (HasSideTest(o)) {
        const int side = HitTestSide(n, pt);
        if (side >= 0) {
            ObjectHit hit = Hit(HIT_NODE, n);
            hit.nSide = side;
            return hit;
        }
    }
    if (CMathSub::PtInPolygon(count, outline, pt.x, pt.y)) {
        ObjectHit hit = Hit(HIT_NODE, n);
        hit.nPoint = -1;
        return hit;
    }
    return {};
}

// Step 1 of the arc test: its connection points.
ObjectHit HitTestArcPoints(int n, POINT pt)
{
    const ObjectRecord& o = Doc().m_pObjects[n];
    const int count = ArcPointCount(o);
    for (int j = 0; j < count; ++j) {
        if (CMathSub::GetLength(pt, ArcPoint(n, j, count)) >= 8)
            continue;
        const int part = PartOfPoint(j, count);
        ObjectHit hit = Hit(HIT_ARC, n);
        hit.nArcPart = part;
        hit.nPoint = j;
        if (n == Doc().m_docHeader.nMainSel)
            return hit;
        int arc = 0, end = 0;
        if (FindAttachedEnd(n, j, arc, end)) {
            // The end hanging there is what the pointer takes.
            hit.nObject = arc;
            hit.nArcPart = end == 0 ? ARC_PART_START : ARC_PART_END;
            hit.nPoint = end == 0 ? 0 : std::max(ArcPointCount(Doc().m_pObjects[arc]) - 1, 0);
            return hit;
        }
        // An end on an object's body lies under that object: the search goes on.
        if ((part == ARC_PART_START && o.anEndPoint[0] == AUTO_END_POINT)
            || (part == ARC_PART_END && o.anEndPoint[1] == AUTO_END_POINT))
            continue;
        return hit;
    }
    return {};
}

ObjectHit HitTestArc(int n, POINT pt)
{
    ObjectHit hit = HitTestArcPoints(n, pt);
    if (hit.nKind != HIT_NONE)
        return hit;

    const ObjectRecord& o = Doc().m_pObjects[n];
    const ObjectWork& w = Doc().m_pObjectWork[n];
    const int count = CountPoints(w.ptOutline, MAX_OUTLINE_POINTS - 1);
    hit = Hit(HIT_ARC, n);
    for (int k = 0; k < count; ++k) {
        if (CMathSub::GetLength(pt, w.ptOutline[k]) >= 8)
            continue;
        hit.nArcPart = k == count - 1 ? ARC_PART_END : (k == 0 ? ARC_PART_START : ARC_PART_BODY);
        return hit;
    }

    hit.nArcPart = ARC_PART_BODY;
    const int tolerance = LineTolerance(o);
    if (o.nArcKind == ARC_OMISSION || o.nArcKind == ARC_STRADDLE) {
        for (const auto& m : w.aMarkSeg) {
            if (CMathSub::IsNearLine(tolerance, pt.x, pt.y, m[0], m[1], m[2], m[3]))
                return hit;
        }
    }
    for (int k = 0; k + 1 < count; ++k) {
        if (CMathSub::IsNearLine(tolerance, pt, w.ptOutline[k], w.ptOutline[k + 1]))
            return hit;
    }
    return {};
}

bool InTextRect(int n, POINT pt)
{
    const POINT* t = Doc().m_pObjectWork[n].ptTextBox;
    return CMathSub::IsBetweenLines(pt, t[0], t[1], t[2], t[3]) && CMathSub::IsBetweenLines(pt, t[1], t[2], t[3], t[0]);
}

} // namespace

int HitTestSide(int n, POINT pt)
{
    const ObjectRecord& o = Doc().m_pObjects[n];
    if (!HasSideAttributes(o))
        return -1;
    POINT seg[4][2];
    GetSideSegments(o, Doc().m_pObjectWork[n].ptBox, seg);
    const int tolerance = LineTolerance(o);
    for (int k = 0; k < 4; ++k) {
        if (CMathSub::IsNearLine(tolerance, pt, seg[k][0], seg[k][1]))
            return k;
    }
    return -1;
}

ObjectHit HitTestObject(const CanvasEditState& state, BOOL bNoTextRect, int n, POINT pt)
{
    const ObjectRecord& o = Doc().m_pObjects[n];
    if (o.nKind == OBJ_TEXT) {
        const int side = HitTestSide(n, pt);
        if (side >= 0 || CMathSub::PtInPolygon(4, Doc().m_pObjectWork[n].ptBox, pt.x, pt.y)) {
            ObjectHit hit = Hit(HIT_DECO_TEXT, n);
            hit.nSide = side;
            return hit;
        }
    }
    if (!bNoTextRect && o.bTextSeparate && o.nKind >= OBJ_NODE && o.nKind <= OBJ_TEXT && InTextRect(n, pt)) {
        ObjectHit hit = Hit(o.nKind, n);
        hit.bTextRect = TRUE;
        return hit;
    }
    if (o.nKind == OBJ_NODE)
        return HitTestNode(state, n, pt);
    if (o.nKind == OBJ_ARC)
        return HitTestArc(n, pt);
    return {};
}

ObjectHit HitTestObjects(const CanvasEditState& state, BOOL bSkipMain, POINT pt)
{
    const int main = HasMainSelection(Doc()) ? Doc().m_docHeader.nMainSel : -1;
    // An unfixed main selection wins over the objects above it.
    const bool mainFirst = !bSkipMain && main >= 0 && !Doc().m_pObjects[main].bFixed;
    if (mainFirst) {
        const ObjectHit hit = HitTestObject(state, FALSE, main, pt);
        if (hit.nKind != HIT_NONE)
            return hit;
    }
    for (int i = Doc().ObjectCount() - 1; i >= 0; --i) {
        if (i == main && (bSkipMain || mainFirst))
            continue;
        const ObjectHit hit = HitTestObject(state, FALSE, i, pt);
        if (hit.nKind != HIT_NONE)
            return hit;
    }
    return {};
}
