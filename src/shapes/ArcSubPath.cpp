// Arc paths: where the two ends lie (stored, on a connection point, or placed where
// the arc meets a node outline), the polyline or Bezier path of the kind, its shape
// handles, the mark segments of the omission and straddle kinds, and the drawn line
// ends that leave room for arrowheads.
#include "shapes/ArcSub.h"

#include "shapes/ArcSubInternal.h"
#include "shapes/ConnectionPoint.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace arcsub;

namespace {

// Index of the object end e hangs on, -1 when the end is free.
int EndTarget(const ObjectRecord& o, int e)
{
    if (o.anEndObjectId[e] == -1)
        return -1;
    return CArcSub::FindObjectIndex(o.anEndObjectId[e]);
}

// An attached end is placed automatically when it asks for it, and also when its point
// index names no connection point of its target (a stale index after the target
// changed shape, or a damaged file): reading such a point would read outside the
// target's points.
bool IsAutoEnd(const ObjectRecord& o, int e, int t)
{
    if (t < 0)
        return false;
    const int p = o.anEndPoint[e];
    return p == AUTO_END_POINT || !IsValidConnectionPoint(t, p);
}

// Where an end starts before any placement: a free end at its stored point, an end on
// a connection point there, an automatic end at its target's centre.
POINT StartingPoint(const ObjectRecord& o, int e, int t)
{
    if (t < 0)
        return ZoomedPoint(o.aptEnd[e]);
    if (IsAutoEnd(o, e, t)) {
        const ObjectRecord& target = Doc().m_pObjects[t];
        return ZoomedPoint(target.xCenter, target.yCenter);
    }
    POINT pt;
    GetConnectionPoint(t, o.anEndPoint[e], pt, FALSE);
    return pt;
}

int OutlineCount(int t)
{
    return std::clamp(Doc().m_pObjects[t].nPointCount, 0, MAX_OUTLINE_POINTS);
}

// The crossing of the line A-B with the closed outline of object t that has the lowest
// cost; a later crossing replaces the one chosen so far only when strictly cheaper.
// With bHaveStart, out already holds a candidate that crossings must beat. Returns
// whether out holds a point.
template <typename Cost>
bool BestCrossing(int t, const POINT& a, const POINT& b, BOOL bInfinite, Cost cost, POINT& out,
                  bool bHaveStart = false)
{
    const POINT* outline = Doc().m_pObjectWork[t].ptOutline;
    const int m = OutlineCount(t);
    bool found = bHaveStart;
    double best = bHaveStart ? cost(out) : 0.0;
    for (int k = 0; k < m; ++k) {
        POINT c;
        if (!CMathSub::GetCrossPoint(c, bInfinite, a, b, outline[k], outline[(k + 1) % m]))
            continue;
        const double s = cost(c);
        if (!found || s < best) {
            best = s;
            out = c;
            found = true;
        }
    }
    return found;
}

double Distance(const POINT& a, const POINT& b)
{
    return CMathSub::GetLength(a, b);
}

POINT Reflect(const POINT& centre, const POINT& p)
{
    return ReachPoint(2 * int64_t{centre.x} - p.x, 2 * int64_t{centre.y} - p.y);
}

// S + trunc((E - S) * percent / 100), the division in double precision. A damaged
// document's percentage can put the point anywhere: it stays within the drawing reach.
POINT PointAtPercent(const POINT& s, const POINT& e, int percent)
{
    const double f = percent / 100.0;
    return ReachPoint(s.x + int64_t{TruncToInt((static_cast<double>(e.x) - s.x) * f)},
                      s.y + int64_t{TruncToInt((static_cast<double>(e.y) - s.y) * f)});
}

// The Bezier control 0.8 of the way from X to Y (0.8 as the single-precision value).
POINT Control(const POINT& x, const POINT& y)
{
    constexpr double f = -0.800000011920929;
    return {x.x - TruncToInt((static_cast<double>(y.x) - x.x) * f),
            x.y - TruncToInt((static_cast<double>(y.y) - x.y) * f)};
}

// The direction from B back towards S, measured from straight up.
double TurnTowards(const POINT& s, const POINT& b, int length)
{
    return std::atan2(static_cast<double>(s.y) - b.y, static_cast<double>(s.x) - b.x) -
           std::atan2(static_cast<double>(-length), 0.0);
}

struct PathBuilder {
    POINT path[kMaxPathPoints];
    int count = 0;
    POINT handles[kMaxHandles];
    int handleCount = 0;
    int marks[2][4] = {};
    POINT startNeighbour{0, 0};
    POINT endNeighbour{0, 0};

    void Add(const POINT& p)
    {
        if (count < kMaxPathPoints)
            path[count++] = ReachPoint(p);
    }
    void AddHandle(const POINT& p)
    {
        if (handleCount < kMaxHandles)
            handles[handleCount++] = ReachPoint(p);
    }
    void Mark(int i, const POINT& a, const POINT& b)
    {
        marks[i][0] = a.x;
        marks[i][1] = a.y;
        marks[i][2] = b.x;
        marks[i][3] = b.y;
    }
};

} // namespace

POINT CArcSub::GetArrowBase(int n, int nEnd, const POINT& ptPrev, const POINT& ptTip)
{
    const ArcEnd& end = Doc().m_pObjects[n].aArcEnd[nEnd];
    const int m = ZvWide(2 * int64_t{end.nLength} + 8);
    const double dx = static_cast<double>(ptTip.x) - ptPrev.x;
    const double dy = static_cast<double>(ptTip.y) - ptPrev.y;
    const int l = TruncToInt(std::sqrt(dx * dx + dy * dy));
    if (l == 0)
        return ptTip; // no direction to set the line back along
    const long double r = static_cast<long double>(m) / l;
    const auto back = [r](int tip, int prev) {
        if (tip > prev)
            return TruncToInt(static_cast<double>(tip - std::trunc((static_cast<long double>(tip) - prev) * r)));
        return TruncToInt(static_cast<double>(tip + std::trunc((static_cast<long double>(prev) - tip) * r)));
    };
    return ReachPoint(back(ptTip.x, ptPrev.x), back(ptTip.y, ptPrev.y));
}

namespace {

// Where the leg of an orthogonal path at end e bends, along the line that end is scanned
// with: the start's first leg runs to it, the end's last leg comes from it. S is the
// start as placed so far and E the end's starting point. The kinds with one bend bend at
// the other end's line; the others at their own offsets from the start.
int BendAlongScan(const ObjectRecord& o, int e, const POINT& S, const POINT& E)
{
    const int* P = o.anParam;
    switch (o.nArcKind) {
    case ARC_V1POINT: return e == 0 ? E.y : S.x;
    case ARC_V2POINT: return S.y + Zv(P[0]);
    case ARC_V3POINT: return e == 0 ? S.y + Zv(P[0]) : S.x + Zv(P[1]);
    case ARC_H1POINT: return e == 0 ? E.x : S.y;
    case ARC_H2POINT: return S.x + Zv(P[0]);
    case ARC_H3POINT: return e == 0 ? S.x + Zv(P[1]) : S.y + Zv(P[0]);
    default: return e == 0 ? E.x : S.x;
    }
}

} // namespace

BOOL CArcSub::PlaceAutoEndsOrthogonal(int n, int nStart, int nEnd, POINT& ptStart, POINT& ptEnd,
                                      BOOL bStartVertical, BOOL bEndVertical)
{
    const ObjectRecord& o = Doc().m_pObjects[n];
    const POINT s0 = StartingPoint(o, 0, nStart);
    const POINT e0 = StartingPoint(o, 1, nEnd);
    ptStart = s0;
    ptEnd = e0;
    const int width = Zv(Doc().m_docHeader.nCanvasWidth);
    const int height = Zv(Doc().m_docHeader.nCanvasHeight);

    // Scans through `from` and keeps the crossing nearest the bend of the end's leg, so
    // that the leg meets the outline on the side it comes from and never runs through
    // the node. A bend level with the centre tells no side: then the crossing nearest
    // the other end is kept. Measured against the other end alone, two centres in line
    // tie, and the zoom's truncation picks the far side at one zoom and the near one at
    // another.
    const auto scan = [&](int t, int e, const POINT& from, const POINT& other, BOOL bVertical, POINT& out) {
        if (OutlineCount(t) <= 0)
            return false;
        const int centre = bVertical ? from.y : from.x;
        int bend = BendAlongScan(o, e, e == 0 ? s0 : ptStart, e0);
        if (bend == centre)
            bend = bVertical ? other.y : other.x;
        if (bVertical) {
            return BestCrossing(t, POINT{from.x, 0}, POINT{from.x, height}, FALSE,
                                [&](const POINT& c) { return std::abs(double(c.y) - bend); }, out);
        }
        return BestCrossing(t, POINT{0, from.y}, POINT{width, from.y}, FALSE,
                            [&](const POINT& c) { return std::abs(double(c.x) - bend); }, out);
    };

    if (IsAutoEnd(o, 0, nStart) && !scan(nStart, 0, s0, e0, bStartVertical, ptStart)) {
        ptStart = s0;
        ptEnd = e0;
        return TRUE;
    }
    if (IsAutoEnd(o, 1, nEnd) && !scan(nEnd, 1, e0, s0, bEndVertical, ptEnd)) {
        ptStart = s0;
        ptEnd = e0;
    }
    return TRUE;
}

BOOL CArcSub::PlaceAutoEndsParallel(int n, int nStart, int nEnd, POINT& ptStart, POINT& ptEnd, BOOL bVertical)
{
    const ObjectRecord& o = Doc().m_pObjects[n];
    const POINT s0 = StartingPoint(o, 0, nStart);
    const POINT e0 = StartingPoint(o, 1, nEnd);
    ptStart = s0;
    ptEnd = e0;
    const int width = Zv(Doc().m_docHeader.nCanvasWidth);
    const int height = Zv(Doc().m_docHeader.nCanvasHeight);
    const bool forward = o.anParam[0] >= 0;

    // The crossing farthest from the centre on the side of the middle segment.
    const auto place = [&](int t, const POINT& from, POINT& out) {
        out = from;
        if (bVertical) {
            BestCrossing(t, POINT{from.x, 0}, POINT{from.x, height}, FALSE,
                         [&](const POINT& c) { return forward ? -double(c.y) : double(c.y); }, out, true);
        } else {
            BestCrossing(t, POINT{0, from.y}, POINT{width, from.y}, FALSE,
                         [&](const POINT& c) { return forward ? -double(c.x) : double(c.x); }, out, true);
        }
        return !(out == from);
    };

    if (IsAutoEnd(o, 0, nStart) && !place(nStart, s0, ptStart)) {
        ptStart = s0;
        ptEnd = e0;
        return TRUE;
    }
    if (IsAutoEnd(o, 1, nEnd) && !place(nEnd, e0, ptEnd)) {
        ptStart = s0;
        ptEnd = e0;
    }
    return TRUE;
}

BOOL CArcSub::PlaceAutoEndsDirect(int n, int nStart, int nEnd, POINT& ptStart, POINT& ptEnd)
{
    const ObjectRecord& o = Doc().m_pObjects[n];
    const POINT s0 = StartingPoint(o, 0, nStart);
    const POINT e0 = StartingPoint(o, 1, nEnd);
    ptStart = s0;
    ptEnd = e0;

    bool ok = true;
    if (IsAutoEnd(o, 0, nStart)) {
        ok = BestCrossing(nStart, s0, e0, FALSE, [&](const POINT& c) { return Distance(c, e0); }, ptStart);
    }
    if (ok && IsAutoEnd(o, 1, nEnd)) {
        ok = BestCrossing(nEnd, s0, e0, FALSE, [&](const POINT& c) { return Distance(c, s0); }, ptEnd);
    }
    if (!ok) {
        ptStart = s0;
        ptEnd = e0;
    }
    return TRUE;
}

BOOL CArcSub::PlaceAutoEndsCurve(int n, int nStart, int nEnd, POINT& ptStart, POINT& ptEnd)
{
    const ObjectRecord& o = Doc().m_pObjects[n];
    const int* P = o.anParam;
    const POINT s0 = StartingPoint(o, 0, nStart);
    const POINT e0 = StartingPoint(o, 1, nEnd);
    ptStart = s0;
    ptEnd = e0;

    const POINT aimStart = ZoomedPoint(P[0], P[1]);
    POINT aimEnd = aimStart;
    if (o.nArcKind == ARC_CURVE2)
        aimEnd = ZoomedPoint(P[2], P[3]);
    else if (o.nArcKind != ARC_CURVE1)
        aimEnd = ZoomedPoint(P[4], P[5]);

    // The crossing of the way to the aim point nearest the aim point; the infinite line
    // through the two points when the segment finds none.
    const auto place = [&](int t, const POINT& a, const POINT& b, const POINT& aim, POINT& out) {
        const auto cost = [&](const POINT& c) { return Distance(c, aim); };
        if (!BestCrossing(t, a, b, FALSE, cost, out))
            BestCrossing(t, a, b, TRUE, cost, out);
    };
    if (IsAutoEnd(o, 0, nStart))
        place(nStart, s0, aimStart, aimStart, ptStart);
    if (IsAutoEnd(o, 1, nEnd))
        place(nEnd, aimEnd, e0, aimEnd, ptEnd);
    return TRUE;
}

void CArcSub::CalcArcPoints(QPainter* pDC, int n)
{
    if (n < 0 || n >= ObjectCount() || m_abComputing[n])
        return;
    m_abComputing[n] = true;

    ObjectRecord& o = Doc().m_pObjects[n];
    const int* P = o.anParam;

    // End resolution, start end first.
    POINT ends[2];
    int targets[2];
    bool anyAuto = false;
    for (int e = 0; e < 2; ++e) {
        const int t = EndTarget(o, e);
        targets[e] = t;
        if (t < 0) {
            ends[e] = ZoomedPoint(o.aptEnd[e]);
            continue;
        }
        if (IsAutoEnd(o, e, t)) {
            ends[e] = {0, 0};
            anyAuto = true;
            continue;
        }
        GetConnectionPoint(t, o.anEndPoint[e], ends[e], FALSE);
        if (ends[e] == POINT{0, 0}) {
            // Not computed yet: compute the target first. An arc already being computed
            // further up (arcs hanging on each other) is read as it stands.
            const ObjectRecord& target = Doc().m_pObjects[t];
            if (target.nKind == OBJ_NODE)
                m_nodes.MakeNodePoints(t);
            else if (target.nKind == OBJ_ARC && !m_abComputing[t])
                CalcArcPoints(pDC, t);
            GetConnectionPoint(t, o.anEndPoint[e], ends[e], FALSE);
        }
    }

    const int kind = o.nArcKind;
    if (anyAuto) {
        switch (kind) {
        case ARC_V1POINT: PlaceAutoEndsOrthogonal(n, targets[0], targets[1], ends[0], ends[1], TRUE, FALSE); break;
        case ARC_V2POINT: PlaceAutoEndsOrthogonal(n, targets[0], targets[1], ends[0], ends[1], TRUE, TRUE); break;
        case ARC_V3POINT: PlaceAutoEndsOrthogonal(n, targets[0], targets[1], ends[0], ends[1], TRUE, FALSE); break;
        case ARC_H1POINT: PlaceAutoEndsOrthogonal(n, targets[0], targets[1], ends[0], ends[1], FALSE, TRUE); break;
        case ARC_H2POINT: PlaceAutoEndsOrthogonal(n, targets[0], targets[1], ends[0], ends[1], FALSE, FALSE); break;
        case ARC_H3POINT: PlaceAutoEndsOrthogonal(n, targets[0], targets[1], ends[0], ends[1], FALSE, TRUE); break;
        case ARC_VPARALLEL: PlaceAutoEndsParallel(n, targets[0], targets[1], ends[0], ends[1], FALSE); break;
        case ARC_HPARALLEL: PlaceAutoEndsParallel(n, targets[0], targets[1], ends[0], ends[1], TRUE); break;
        case ARC_CURVE1: case ARC_CURVE2: case ARC_CURVE3: case ARC_TRAIN: case ARC_JR_LINE:
        case ARC_BEADS: case ARC_WIDE_CURVE:
            PlaceAutoEndsCurve(n, targets[0], targets[1], ends[0], ends[1]);
            break;
        default: PlaceAutoEndsDirect(n, targets[0], targets[1], ends[0], ends[1]); break;
        }
    }

    // An end on another arc's path or a node's outline is taken to the drawing reach like
    // every point of the path built from it.
    const POINT S = ReachPoint(ends[0]);
    const POINT E = ReachPoint(ends[1]);
    PathBuilder b;
    switch (kind) {
    case ARC_STRAIGHT: case ARC_MOUNTAIN: case ARC_WAVE: case ARC_JAGGED_MOUNTAIN: case ARC_JAGGED_WAVE:
        b.Add(S);
        b.Add(MidPoint(S, E));
        b.Add(E);
        b.startNeighbour = E;
        b.endNeighbour = S;
        break;
    case ARC_VPARALLEL: {
        const int m = std::clamp(S.x + Zv(P[0]), 0, std::max(0, Zv(Doc().m_docHeader.nCanvasWidth)));
        b.Add(S);
        b.Add({m, S.y});
        b.Add({m, E.y});
        b.Add(E);
        b.AddHandle({m, Mid(S.y, E.y)});
        break;
    }
    case ARC_V1POINT:
        b.Add(S);
        b.Add({S.x, E.y});
        b.Add(E);
        break;
    case ARC_V2POINT: {
        const int v = S.y + Zv(P[0]);
        b.Add(S);
        b.Add({S.x, v});
        b.Add({E.x, v});
        b.Add(E);
        b.AddHandle({Mid(S.x, E.x), v});
        break;
    }
    case ARC_V3POINT: {
        const int t = S.y + Zv(P[0]);
        const int off = S.x + Zv(P[1]);
        b.Add(S);
        b.Add({S.x, t});
        b.Add({off, t});
        b.Add({off, E.y});
        b.Add(E);
        b.AddHandle({Mid(S.x, off), t});
        b.AddHandle({off, Mid(t, E.y)});
        break;
    }
    case ARC_HPARALLEL: {
        const int m = std::clamp(S.y + Zv(P[0]), 0, std::max(0, Zv(Doc().m_docHeader.nCanvasHeight)));
        b.Add(S);
        b.Add({S.x, m});
        b.Add({E.x, m});
        b.Add(E);
        b.AddHandle({Mid(S.x, E.x), m});
        break;
    }
    case ARC_H1POINT:
        b.Add(S);
        b.Add({E.x, S.y});
        b.Add(E);
        break;
    case ARC_H2POINT: {
        const int p = S.x + Zv(P[0]);
        b.Add(S);
        b.Add({p, S.y});
        b.Add({p, E.y});
        b.Add(E);
        b.AddHandle({p, Mid(S.y, E.y)});
        break;
    }
    case ARC_H3POINT: {
        const int t = S.y + Zv(P[0]);
        const int m = S.x + Zv(P[1]);
        b.Add(S);
        b.Add({m, S.y});
        b.Add({m, t});
        b.Add({E.x, t});
        b.Add(E);
        b.AddHandle({m, Mid(S.y, t)});
        b.AddHandle({Mid(E.x, m), t});
        break;
    }
    case ARC_LIGHTNING: {
        const POINT B = PointAtPercent(S, E, P[0]);
        const int L = Zv(P[1]);
        const double a = TurnTowards(S, B, L);
        const POINT Q = CMathSub::RotatePoint(TRUE, B, POINT{B.x, B.y - L}, a);
        const POINT Z1 = CMathSub::RotatePoint(TRUE, B, Q, o.dAngle);
        const POINT Z2 = Reflect(B, Z1);
        b.Add(S);
        b.Add(Z2);
        b.Add(Z1);
        b.Add(E);
        b.AddHandle(B);
        b.AddHandle(Z2);
        b.AddHandle(Z1);
        b.startNeighbour = Z2;
        b.endNeighbour = Z1;
        break;
    }
    case ARC_OMISSION: {
        const POINT C = PointAtPercent(S, E, P[0]);
        const int W = 2 * Zv(P[1]);
        const int H = ZvWide(2 * int64_t{P[2]});
        POINT K[4] = {{0, 0}, {W - 1, 0}, {W - 1, H - 1}, {0, H - 1}};
        POINT offset;
        int bw = 0, bh = 0;
        CMathSub::RotateRectBound(K, o.dAngle, offset, bw, bh);
        const int dx = C.x + offset.x - bw / 2;
        const int dy = C.y + offset.y - bh / 2;
        for (POINT& k : K) {
            k.x += dx;
            k.y += dy;
        }
        POINT A, B2;
        if (!CMathSub::GetCrossPoint(A, FALSE, S, E, K[0], K[3]))
            A = MidPoint(K[0], K[1]);
        if (!CMathSub::GetCrossPoint(B2, FALSE, E, S, K[2], K[1]))
            B2 = MidPoint(K[2], K[3]);
        const POINT Ps = CMathSub::GetLength(A, S) < CMathSub::GetLength(B2, S) ? A : B2;
        const POINT Pe = CMathSub::GetLength(A, E) < CMathSub::GetLength(B2, E) ? A : B2;
        b.Add(S);
        b.Add(Ps);
        b.Add(Pe);
        b.Add(E);
        b.AddHandle(C);
        b.AddHandle(Ps);
        b.AddHandle(Pe);
        b.AddHandle(MidPoint(K[0], K[1]));
        b.AddHandle(MidPoint(K[2], K[3]));
        b.Mark(0, K[0], K[3]);
        b.Mark(1, K[2], K[1]);
        b.startNeighbour = Ps;
        b.endNeighbour = Pe;
        break;
    }
    case ARC_STRADDLE: {
        const POINT B = PointAtPercent(S, E, P[0]);
        const int L = Zv(P[PARAM_HUMP_RADIUS]);
        const double a = TurnTowards(S, B, L);
        const POINT A = CMathSub::RotatePoint(FALSE, B, POINT{B.x, B.y - L}, a);
        const double theta = (P[PARAM_HUMP_SIDE] % 2 == 1) ? 1.57079632675 : -1.57079632675;
        const POINT H = CMathSub::RotatePoint(FALSE, B, A, theta);
        const POINT C = Reflect(B, A);
        b.Add(S);
        b.Add(A);
        b.Add(C);
        b.Add(E);
        b.AddHandle(B);
        b.AddHandle(A);
        b.AddHandle(C);
        b.AddHandle(H);
        b.Mark(0, C, H);
        b.Mark(1, H, A);
        b.startNeighbour = A;
        b.endNeighbour = C;
        break;
    }
    case ARC_CURVE1: case ARC_CURVE2: case ARC_CURVE3: case ARC_TRAIN: case ARC_JR_LINE: case ARC_BEADS:
    case ARC_WIDE_CURVE: {
        // Control points K and middle points M alternate in the parameters (K1, M1, K2,
        // M2, K3); one control for a single segment, whose aim is the end.
        const int segments = kind == ARC_CURVE1 ? 1 : kind == ARC_CURVE2 ? 2 : 3;
        POINT from = S;
        b.Add(S);
        for (int k = 0; k < segments; ++k) {
            const POINT K = ZoomedPoint(P[4 * k], P[4 * k + 1]);
            const POINT to = k + 1 < segments ? ZoomedPoint(P[4 * k + 2], P[4 * k + 3]) : E;
            b.Add(Control(from, K));
            b.Add(Control(to, K));
            b.Add(to);
            b.AddHandle(K);
            if (k + 1 < segments)
                b.AddHandle(to);
            from = to;
        }
        b.startNeighbour = b.handles[0];
        b.endNeighbour = b.handles[b.handleCount - 1];
        break;
    }
    default: // ARC_AUTO and kinds no version has defined: no path
        break;
    }
    if (kind >= ARC_VPARALLEL && kind <= ARC_H3POINT) {
        b.startNeighbour = b.path[1];
        b.endNeighbour = b.path[b.count - 2];
    }

    ObjectWork& w = Doc().m_pObjectWork[n];
    for (POINT& p : w.ptOutline)
        p = kEndMark;
    for (int i = 0; i < b.count; ++i)
        w.ptOutline[i] = b.path[i];
    for (int i = 0; i < kMaxHandles; ++i)
        w.ptHandle[i] = i < b.handleCount ? b.handles[i] : kEndMark;
    std::memcpy(w.aMarkSeg, b.marks, sizeof(w.aMarkSeg));

    if (b.count == 0) {
        w.rcArc = {0, 0, 0, 0};
    } else {
        POINT drawnStart = S;
        POINT drawnEnd = E;
        if (o.aArcEnd[0].nKind == ARCEND_ARROW)
            drawnStart = GetArrowBase(n, 0, b.startNeighbour, S);
        if (o.aArcEnd[1].nKind == ARCEND_ARROW)
            drawnEnd = GetArrowBase(n, 1, b.endNeighbour, E);
        w.rcArc = {drawnStart.x, drawnStart.y, drawnEnd.x, drawnEnd.y};
    }

    m_abComputing[n] = false;
}
