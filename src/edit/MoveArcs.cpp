// Moving arcs, arc ends and arc patterns (see MoveArcs.h).
#include "edit/MoveArcs.h"

#include "document/DocTables.h"
#include "edit/CanvasBounds.h"
#include "edit/MoveObjects.h"
#include "edit/Selection.h"
#include "graphics/CanvasClamps.h"
#include "graphics/Zoom.h"
#include "shapes/ArcSub.h"
#include "shapes/ConnectionPoint.h"
#include "shapes/ShapeObjects.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// How far the ends joined by Lock may lie from the dragged end, in canvas pixels.
constexpr int kLockReach = 4;

void Offset(POINT& p, int u, int v)
{
    p.x += u;
    p.y += v;
}

void Offset(RECT& rc, int u, int v)
{
    rc.left += u;
    rc.right += u;
    rc.top += v;
    rc.bottom += v;
}

// The text rectangle and, for the curve kinds 13..23, the five control points (stored
// as x, y pairs in ObjectRecord::anParam 0..9) follow the arc.
void MoveArcDecor(int a, int u, int v)
{
    ObjectRecord& o = Doc().m_pObjects[a];
    Offset(o.rcText, u, v);
    if (o.nArcKind < ARC_CURVE1 || o.nArcKind > ARC_WIDE_CURVE)
        return;
    for (int k = 0; k < 10; k += 2) {
        o.anParam[k] += u;
        o.anParam[k + 1] += v;
    }
}

// The arc ends hanging at one point of an object, with the buffers FindAttachedArcs fills.
struct HangingEnds {
    std::vector<int> anArc = std::vector<int>(MAX_ATTACHED_ENDS);
    std::vector<int> anEnd = std::vector<int>(MAX_ATTACHED_ENDS);
    int nCount = 0;

    // Searches by the object's id, not its index. Each call overwrites the buffers and nCount, so
    // the results must be used up before the next call.
    void Find(int t, int p)
    {
        Shapes().m_arcSub.FindAttachedArcs(Doc().m_pObjects[t].nId, p, nCount, anArc.data(), anEnd.data(),
                                           static_cast<int>(anArc.size()));
    }
};

// The end of arc b that hangs by its end e follows the move: its end end when that is
// the hanging end and the arc has more than one point, else its start. Returns the
// moved end's point, where the chain goes on.
int MoveHangingEnd(int b, int e, int u, int v)
{
    ObjectRecord& o = Doc().m_pObjects[b];
    // If an arc with five path points hangs by its end, aptEnd[1] moves and point 4 is returned;
    // if it hangs by its start, aptEnd[0] moves and point 0 is returned.
    const int moved = (e == 1 && o.nPointCount > 1) ? 1 : 0;
    Offset(o.aptEnd[moved], u, v);
    return ArcEndPoint(b, moved);
}

// One point still to be searched for hanging ends: nPoint of nArc, with nFrom the arc the chain
// came from.
struct ChainStep {
    int nFrom;
    int nArc;
    int nPoint;
};

} // namespace

int MoveReferenceArc()
{
    const CDocTables& doc = Doc();
    if (HasMainSelection(doc) && doc.m_pObjects[doc.m_docHeader.nMainSel].nKind == OBJ_ARC)
        return doc.m_docHeader.nMainSel;
    for (int i = 0, count = doc.ObjectCount(); i < count; ++i)
        if (IsSelected(doc, i) && doc.m_pObjects[i].nKind == OBJ_ARC)
            return i;
    return -1;
}

int ArcPointLimit(int a)
{
    const ObjectRecord& o = Doc().m_pObjects[a];
    const bool twoEnds = o.nArcKind >= ARC_LIGHTNING && o.nArcKind <= ARC_WIDE_CURVE;
    // A stored count of 7 on a two-ended kind reads as 2, and a negative count as 0, so loops up
    // to this limit do not run at all.
    return std::clamp(o.nPointCount, 0, twoEnds ? 2 : MAX_OUTLINE_POINTS);
}

int ArcEndPoint(int a, int e)
{
    // An arc without points gives 0 for both ends instead of -1.
    return e == 0 ? 0 : std::max(ArcPointLimit(a) - 1, 0);
}

bool IsArcEndEngaged(int a, int e)
{
    return Shapes().m_arcSub.IsPointConnected(a, ArcEndPoint(a, e)) != FALSE;
}

POINT AttachPointPosition(int t, int p)
{
    const ObjectRecord& o = Doc().m_pObjects[t];
    if (p == AUTO_END_POINT)
        return POINT{o.xCenter, o.yCenter};
    POINT pt{0, 0};
    GetConnectionPoint(t, p, pt, TRUE);
    return pt;
}

void AttachArcEnd(int a, int e, int t, int p)
{
    ObjectRecord& o = Doc().m_pObjects[a];
    o.anEndObjectId[e] = Doc().m_pObjects[t].nId;
    o.anEndPoint[e] = p;
    // Reads where t stands now, so t must already be in its final place when the end is attached.
    o.aptEnd[e] = AttachPointPosition(t, p);
}

void FreeArcEnd(int a, int e)
{
    // Only the link is cleared. aptEnd keeps its value, so a freed end stays where it was.
    ObjectRecord& o = Doc().m_pObjects[a];
    o.anEndObjectId[e] = -1;
    o.anEndPoint[e] = FREE_END_POINT;
}

ObjectHit HitTestEndTarget(const CanvasEditState& state, POINT pt)
{
    // Skipping the main selection keeps an arc dragged as such from catching its own end. Other
    // selected objects can still be hit.
    const int main = HasMainSelection(Doc()) ? Doc().m_docHeader.nMainSel : -1;
    for (int i = Doc().ObjectCount() - 1; i >= 0; --i) {
        if (i == main)
            continue;
        const ObjectHit hit = HitTestObject(state, TRUE, i, pt);
        if (hit.nKind != HIT_NONE)
            return hit;
    }
    return {};
}

POINT LimitArcOffset(int a, int dx, int dy)
{
    const RECT rc = GetArcBoundRect(a);
    const DocHeader& h = Doc().m_docHeader;
    const int cx = (rc.left + rc.right) / 2;
    const int cy = (rc.top + rc.bottom) / 2;
    const int w = ZoomedValue(h.nCanvasWidth, h.fZoom);
    const int hgt = ZoomedValue(h.nCanvasHeight, h.fZoom);
    // On a canvas 800 zoomed pixels wide, a centre at 200 moved by 700 is stopped at 800, so 600
    // is returned. A centre already outside gets an offset that brings it back, even for a move of
    // 0. The max with 0 keeps the upper bound from falling below the lower one, which std::clamp
    // does not allow.
    return POINT{std::clamp(cx + dx, 0, std::max(w, 0)) - cx, std::clamp(cy + dy, 0, std::max(hgt, 0)) - cy};
}

bool IsDetachingOffset(POINT d)
{
    // Squared in 64 bits, since large offsets would overflow an int. The limit itself does not
    // detach: (60, 80) is exactly 100 long and gives false, (61, 80) gives true.
    const int64_t x = d.x;
    const int64_t y = d.y;
    return x * x + y * y > 100 * 100;
}

void MoveSelectedArcs(int u, int v)
{
    ForEachSelected(Doc(), [&](int i) {
        ObjectRecord& o = Doc().m_pObjects[i];
        if (o.nKind != OBJ_ARC)
            return;
        Offset(o.aptEnd[0], u, v);
        Offset(o.aptEnd[1], u, v);
        MoveArcDecor(i, u, v);
        ClampArcToCanvas(i, FALSE, TRUE);
    });
}

bool MoveLoneArc(int a, int u, int v, bool bDetaching)
{
    // Both states are read before anything moves, because DetachAndMoveArc clears the links they
    // depend on.
    const bool start = IsArcEndEngaged(a, 0);
    const bool end = IsArcEndEngaged(a, 1);
    if ((start || end) && bDetaching) {
        DetachAndMoveArc(a, u, v);
        // DetachAndMoveArc shifts only the two ends, so the text rectangle and control points are
        // moved here.
        MoveArcDecor(a, u, v);
        return true;
    }
    MoveArcsOnArc(a, u, v);
    ObjectRecord& o = Doc().m_pObjects[a];
    if (start && end)
        return false;
    // When the arc pivots, only the end that is not engaged moves; the text rectangle and control
    // points stay. They follow only when the whole arc moves.
    if (start) {
        Offset(o.aptEnd[1], u, v);
    } else if (end) {
        Offset(o.aptEnd[0], u, v);
    } else {
        Offset(o.aptEnd[0], u, v);
        Offset(o.aptEnd[1], u, v);
        MoveArcDecor(a, u, v);
    }
    return false;
}

void DetachAndMoveArc(int a, int u, int v)
{
    FreeArcEnd(a, 0);
    FreeArcEnd(a, 1);
    ObjectRecord& o = Doc().m_pObjects[a];
    Offset(o.aptEnd[0], u, v);
    Offset(o.aptEnd[1], u, v);
    HangingEnds ends;
    for (int p = 0, count = ArcPointLimit(a); p < count; ++p) {
        ends.Find(a, p);
        // Just the first end found at each point is let go; further ends there keep their link.
        // The released arc is not moved, so it stays behind while arc a goes.
        if (ends.nCount > 0)
            FreeArcEnd(ends.anArc[0], ends.anEnd[0]);
    }
}

void MoveArcsOnArc(int a, int u, int v)
{
    // One set of marks, all false at first, serves every point of a, so an arc met again from
    // another point is not moved twice. Marking a itself stops a circle of arcs from carrying it
    // along.
    const auto moved = std::make_unique<bool[]>(OBJECT_SLOTS);
    bool* bMoved = moved.get();
    bMoved[a] = true;
    // No arc is the "from" of the first steps (-1): every end hanging on a is carried.
    for (int p = 0, count = ArcPointLimit(a); p < count; ++p)
        MoveArcsOnArcPoint(-1, a, p, u, v, bMoved);
}

void MoveArcsOnArcPoint(int from, int a, int p, int u, int v, bool* bMoved)
{
    // A list of steps instead of recursion: a long chain cannot exhaust the stack, and
    // since an arc joins the list only when it moves, the list ends.
    std::vector<ChainStep> pending{ChainStep{from, a, p}};
    HangingEnds ends;
    while (!pending.empty()) {
        const ChainStep step = pending.back();
        pending.pop_back();
        ends.Find(step.nArc, step.nPoint);
        // If the first end found belongs to the arc the chain came from, the whole step is
        // dropped, including any other ends at that point.
        if (ends.nCount == 0 || ends.anArc[0] == step.nFrom)
            continue;
        for (int k = 0; k < ends.nCount; ++k) {
            const int b = ends.anArc[k];
            if (bMoved[b])
                continue;
            // Marked before its step is added, so an arc can enter the list only once.
            bMoved[b] = true;
            const int q = MoveHangingEnd(b, ends.anEnd[k], u, v);
            // The chain goes on only from the end that moved; what hangs on arc b's other points
            // is not followed. If B hangs on A by its start and C hangs on B's start, the step (A,
            // B, 0) is what finds C.
            pending.push_back(ChainStep{step.nArc, b, q});
        }
    }
}

void AttachArcEndsAt(const CanvasEditState& state, int a, const POINT aptEnd[2])
{
    const float z = Doc().m_docHeader.fZoom;
    for (int e = 0; e < 2; ++e) {
        // The ends come in canvas pixels, while the hit test works on zoomed view points.
        const POINT pt{ZoomedValue(aptEnd[e].x, z), ZoomedValue(aptEnd[e].y, z)};
        const ObjectHit hit = HitTestEndTarget(state, pt);
        // An end that meets no target is left as it is: an existing link is kept, not freed. The
        // last condition keeps the arc from hanging on itself.
        if (hit.nKind != HIT_NONE && hit.nPoint != FREE_END_POINT && hit.nObject != a)
            AttachArcEnd(a, e, hit.nObject, hit.nPoint);
    }
}

bool ArcEndLocked(int a, int e, bool bLockSetting, bool bCtrl)
{
    if (!bLockSetting || bCtrl || !IsArcEndEngaged(a, e))
        return false;
    return !Shapes().m_arcSub.CanAttachEnd(a, e, Doc().m_pObjects[a].anEndObjectId[e]);
}

void MoveArcEndBy(const CanvasEditState& state, int a, int e, int u, int v, bool bLocked)
{
    struct End {
        int nArc;
        int nEnd;
    };
    std::vector<End> moved;
    // A copy of the position before the move. The joined ends are collected against it first, and
    // nothing is shifted until the list is complete.
    const POINT ref = Doc().m_pObjects[a].aptEnd[e];
    for (int i = 0, count = Doc().ObjectCount(); bLocked && i < count; ++i) {
        if (i == a || Doc().m_pObjects[i].nKind != OBJ_ARC)
            continue;
        // The end is tried before the start, and the break allows one entry per arc, so an arc
        // with both ends in reach moves only its end.
        for (const int k : {1, 0}) {
            const POINT p = Doc().m_pObjects[i].aptEnd[k];
            // The reach is measured on each axis, giving a square: an end off by (4, 4) is joined,
            // one off by (5, 0) is not.
            if (std::abs(p.x - ref.x) <= kLockReach && std::abs(p.y - ref.y) <= kLockReach) {
                moved.push_back(End{i, k});
                break;
            }
        }
    }
    moved.push_back(End{a, e});

    const int hot = state.m_anHotObject[e];
    const int hotPoint = state.m_anHotPoint[e];
    // The hot target of the dragged end e serves all the moved ends, so joined ends land on the
    // same object and point together.
    const bool attach = hot >= 0 && hot < Doc().ObjectCount() && hotPoint != FREE_END_POINT;
    for (const End& m : moved) {
        if (!bLocked)
            FreeArcEnd(m.nArc, m.nEnd);
        ObjectRecord& o = Doc().m_pObjects[m.nArc];
        Offset(o.aptEnd[m.nEnd], u, v);
        Offset(o.rcText, u, v);
        ClampTextRectToCanvas(m.nArc);
        // Attaching puts the end at the target's point and so replaces the offset position from
        // above. A joined arc that is itself the target is only shifted.
        if (attach && hot != m.nArc)
            AttachArcEnd(m.nArc, m.nEnd, hot, hotPoint);
        ClampArcToCanvas(m.nArc, FALSE, TRUE);
    }
}

void MoveArcPatternBy(int a, int u, int v)
{
    ObjectRecord& o = Doc().m_pObjects[a];
    // Wide sums: a damaged document may hold any stored offset.
    o.nPatternDistance = static_cast<int>(std::clamp<int64_t>(int64_t{o.nPatternDistance} + u, -500, 500));
    o.nPatternInner = static_cast<int>(std::clamp<int64_t>(int64_t{o.nPatternInner} + v, -500, 500));
}

void ResetHotTargets(CanvasEditState& state)
{
    // With object -1, MoveArcEndBy sees no target and attaches nothing.
    state.m_anHotObject[0] = state.m_anHotObject[1] = -1;
    state.m_anHotPoint[0] = state.m_anHotPoint[1] = -2;
}
