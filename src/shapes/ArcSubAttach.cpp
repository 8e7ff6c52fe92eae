// The shape side of arc editing: which arc ends hang where, the shape-handle hit test
// and drag, reshaping by arrow keys and by a dropped handle, straightening, the shape
// defaults of a kind, and recomputing all arcs with every arc after its targets.
#include "shapes/ArcSub.h"

#include "document/CanvasHost.h"
#include "graphics/CanvasClamps.h"
#include "shapes/ArcSubInternal.h"
#include "shapes/AttachedEndIndex.h"
#include "shapes/ConnectionPoint.h"

#include <cmath>
#include <cstdlib>
#include <utility>

using namespace arcsub;

namespace {

// Unlike IsCurveType, this counts ARC_CURVE1 as well. Both test ranges, so they depend on the
// numeric order of the arc kinds.
bool IsCurveKind(int kind)
{
    return (kind >= ARC_CURVE1 && kind <= ARC_CURVE3) || (kind >= ARC_TRAIN && kind <= ARC_WIDE_CURVE);
}

bool IsWaveKind(int kind)
{
    return kind >= ARC_MOUNTAIN && kind <= ARC_JAGGED_WAVE;
}

// The shape handles a curve kind has; each moves the parameter pair P[2h], P[2h + 1].
int CurveHandleCount(int kind)
{
    if (kind == ARC_CURVE1)
        return 1;
    if (kind == ARC_CURVE2)
        return 3;
    // The remaining curve kinds have five handles, which take up P[0] to P[9].
    return IsCurveKind(kind) ? 5 : 0;
}

// The shape handle selected by the sub-selection, or -1 when the sub-selection is an
// end or a handle the kind does not have (its parameter pair would be another
// parameter, or lie outside the parameters).
int ActiveCurveHandle(int kind)
{
    // Sub-selection 3 gives handle 2. The start (0) gives -1 and the end (9) gives 8, and both
    // fail the range test below.
    const int h = Doc().m_docHeader.nSubSel - 1;
    return (h >= 0 && h < CurveHandleCount(kind)) ? h : -1;
}

int Clamp(int v, int lo, int hi)
{
    return std::clamp(v, lo, hi);
}

// Document pixels from a zoomed-pixel offset: trunc(d / Z), except that a step of one
// pixel stays one pixel when the zoom would swallow it.
int KeyStep(int d)
{
    // At zoom 2 a step of 1 truncates to 0 and is put back to 1, while a step of 3 gives 1. Only
    // single-pixel steps are rescued: at zoom 3 a step of 2 stays 0.
    const int v = Unzoom(d);
    if (v == 0 && (d == 1 || d == -1))
        return d;
    return v;
}

int UnzoomLength(int length)
{
    return TruncToInt(static_cast<float>(length) / Zoom());
}

bool IsOffsetKind(int kind)
{
    switch (kind) {
    case ARC_VPARALLEL: case ARC_V2POINT: case ARC_V3POINT: case ARC_HPARALLEL: case ARC_H2POINT: case ARC_H3POINT:
        return true;
    default:
        return false;
    }
}

void ClampOffsets(ObjectRecord& o)
{
    // Other kinds use the first two parameters differently, a curve for a control point in
    // document pixels for instance, so the limit must not touch them.
    if (IsOffsetKind(o.nArcKind)) {
        o.anParam[0] = Clamp(o.anParam[0], -800, 800);
        o.anParam[1] = Clamp(o.anParam[1], -800, 800);
    }
}

// T(X) of the defaults: a control point 100 pixels beside the line from S through X.
POINT Beside(const POINT& s, const POINT& x)
{
    // q lies on the line, 100 pixels past X: with S (0, 0) and X (50, 0) it is (150, 0). The
    // quarter turn about X then swings it off the line.
    const POINT q = CMathSub::GetPointAtLength(CMathSub::GetLength(s, x) + 100, s, x);
    return CMathSub::RotatePoint(FALSE, x, q, kQuarterRight);
}

// S + trunc(f (E - S)) with a single-precision factor.
POINT Fraction(const POINT& s, const POINT& e, float f)
{
    // Truncation pulls the point towards S: from 10 to 40 with 0.333 the offset 9.99 becomes 9,
    // giving 19.
    return {s.x + TruncToInt(static_cast<float>(e.x - s.x) * f), s.y + TruncToInt(static_cast<float>(e.y - s.y) * f)};
}

void SetPair(int* P, int i, const POINT& p)
{
    P[i] = p.x;
    P[i + 1] = p.y;
}

} // namespace

// ---- Kind predicates ------------------------------------------------------------

BOOL CArcSub::IsCurveType(int n)
{
    const int kind = Doc().m_pObjects[n].nArcKind;
    return kind >= ARC_CURVE2 && kind <= ARC_WIDE_CURVE;
}

BOOL CArcSub::IsFreeShapeType(int n)
{
    const int kind = Doc().m_pObjects[n].nArcKind;
    return kind == ARC_CURVE2 || kind == ARC_CURVE3 || (kind >= ARC_TRAIN && kind <= ARC_WIDE_CURVE);
}

// ---- Attachment queries ------------------------------------------------------------

void CArcSub::FindAttachedArcs(int nId, int nPoint, int& nCount, int* anArc, int* anEnd, int nCapacity)
{
    nCount = 0;
    const int count = ObjectCount();
    for (int i = 0; i < count && nCount < nCapacity; ++i) {
        if (!IsArc(i))
            continue;
        const ObjectRecord& o = Doc().m_pObjects[i];
        // Both ends of one arc can hang on the same point and then fill two entries, so the
        // capacity is tested again for each end.
        for (int e = 0; e < 2 && nCount < nCapacity; ++e) {
            if (o.anEndObjectId[e] == nId && o.anEndPoint[e] == nPoint) {
                anArc[nCount] = i;
                anEnd[nCount] = e;
                ++nCount;
            }
        }
    }
}

// Judges the point number already stored in the arc's record, so anEndPoint[nEnd] must be set
// before asking. A node takes the end at whatever point is stored; an arc refuses it on its own
// first and last point. A target arc with 4 points refuses 0 and 3 and accepts 1 and 2.
BOOL CArcSub::CanAttachEnd(int n, int nEnd, int nTargetId)
{
    const int t = FindObjectIndex(nTargetId);
    if (t < 0)
        return FALSE;
    const ObjectRecord& target = Doc().m_pObjects[t];
    if (target.nKind == OBJ_NODE)
        return TRUE;
    const int p = Doc().m_pObjects[n].anEndPoint[nEnd];
    return (p != 0 && p + 1 != target.nPointCount) ? TRUE : FALSE;
}

// A point counts as connected in either direction: the arc's own end hangs on something there, or
// another arc's end hangs on it.
BOOL CArcSub::IsPointConnected(int n, int nPoint)
{
    const ObjectRecord& o = Doc().m_pObjects[n];
    if (nPoint == 0 && o.anEndObjectId[0] != -1)
        return TRUE;
    if (nPoint + 1 == o.nPointCount && o.anEndObjectId[1] != -1)
        return TRUE;
    int count = 0, arc = 0, end = 0;
    // One hit settles the question, so capacity 1 stops the search early and lets plain ints stand
    // in for the arrays.
    FindAttachedArcs(o.nId, nPoint, count, &arc, &end, 1);
    return count > 0 ? TRUE : FALSE;
}

// Asks for each point what IsPointConnected asks for one; a single connection in either direction
// makes the arc not free.
BOOL CArcSub::IsArcFree(int n)
{
    const ObjectRecord& o = Doc().m_pObjects[n];
    if (o.nKind != OBJ_ARC)
        return FALSE;
    const int points = std::min(o.nPointCount, MAX_OUTLINE_POINTS);
    for (int b = 0; b < points; ++b) {
        if (b == 0 && o.anEndObjectId[0] != -1)
            return FALSE;
        if (b == o.nPointCount - 1 && o.anEndObjectId[1] != -1)
            return FALSE;
        int count = 0, arc = 0, end = 0;
        FindAttachedArcs(o.nId, b, count, &arc, &end, 1);
        if (count > 0)
            return FALSE;
    }
    return TRUE;
}

// The angle from the first to the last path point, in radians, measured from straight up on the
// screen, where y grows downwards: up is 0, right 90 degrees, down 180, left 270. A path up and to
// the left comes out negative (-45 degrees), which callers must allow for. It reads the work
// record, so the path must have been computed.
double CArcSub::GetArcDirection(int n)
{
    const POINT* path = Doc().m_pObjectWork[n].ptOutline;
    const int c = PathLength(path);
    const POINT first = path[0];
    const POINT last = c > 0 ? path[c - 1] : path[0];
    return std::atan2(static_cast<double>(last.y) - first.y, static_cast<double>(last.x) - first.x) -
           std::atan2(-100.0, 0.0);
}

// ---- Shape handles ---------------------------------------------------------------

int CArcSub::HitTestArcPoint(int x, int y)
{
    // Expects scrolled, zoomed pixels, as the handles are stored. A hit has side effects: it sets
    // the hit handle, the sub-selection and the drag cursor, which BeginPointDrag and
    // DropShapeHandle rely on. The first hit in table order wins; a miss changes nothing.
    const int count = ObjectCount();
    for (int i = 0; i < count; ++i) {
        if (!IsArc(i) || !Doc().m_pObjectWork[i].bSelected)
            continue;
        const POINT* handles = Doc().m_pObjectWork[i].ptHandle;
        for (int j = 0; j < kMaxHandles - 1 && !(handles[j] == kEndMark); ++j) {
            const POINT h = handles[j];
            // The hit square is half open: a handle at x = 100 is hit from 95 to 104.
            if (x < h.x - 5 || x >= h.x + 5 || y < h.y - 5 || y >= h.y + 5)
                continue;

            CanvasEditState& drag = Host().EditState();
            drag.m_nHitHandle = j;
            // Sub-selection 0 is the arc's start, so handle numbers are shifted by one;
            // ActiveCurveHandle shifts them back.
            Doc().m_docHeader.nSubSel = j + 1;
            int cursor = 2;
            const ObjectRecord& o = Doc().m_pObjects[i];
            const auto directionDegrees = [&]() {
                int g = TruncToInt(CMathSub::RadianToDegree(GetArcDirection(i)));
                // The direction does not go below -90 degrees, so adding 360 once is enough.
                if (g < 0)
                    g += 360;
                return g;
            };
            // For the kinds with offsets, cursor 6 goes with handles that DropShapeHandle moves
            // along x and cursor 2 with those it moves along y. Keep the two switches in step.
            // Curve and wave handles keep the initial 2.
            switch (o.nArcKind) {
            case ARC_VPARALLEL: case ARC_H2POINT:
                if (j == 0)
                    cursor = 6;
                break;
            case ARC_V2POINT: case ARC_HPARALLEL:
                if (j == 0)
                    cursor = 2;
                break;
            case ARC_V3POINT:
                cursor = (j == 1) ? 6 : 2;
                break;
            case ARC_H3POINT:
                cursor = (j == 0) ? 6 : 2;
                break;
            case ARC_LIGHTNING:
                cursor = AngleToCursorKind(directionDegrees());
                break;
            case ARC_OMISSION:
                if (j <= 2) {
                    cursor = AngleToCursorKind(directionDegrees());
                } else {
                    // Handles past 2 set P[2], and their cursor follows the record's own angle
                    // plus a quarter turn instead of the arc's direction: 300 degrees gives 390,
                    // wrapped to 30.
                    int g = TruncToInt(CMathSub::RadianToDegree(o.dAngle)) + 90;
                    if (g < 0)
                        g += 360;
                    else if (g > 360)
                        g -= 360;
                    cursor = AngleToCursorKind(g);
                }
                break;
            case ARC_STRADDLE: {
                int g = directionDegrees();
                // Handle 3 gets the cursor for a quarter turn from the arc's direction: 315
                // degrees becomes 405 and then 45.
                if (j == 3) {
                    g += 90;
                    if (g > 360)
                        g -= 360;
                }
                cursor = AngleToCursorKind(g);
                break;
            }
            default:
                break;
            }
            drag.m_nHandleCursor = cursor;
            return i;
        }
    }
    return -1;
}

// Takes window coordinates and adds the scroll offset. On a hit the arc becomes the main
// selection, with the handle and sub-selection already set by HitTestArcPoint.
BOOL CArcSub::BeginPointDrag(int x, int y)
{
    CCanvasHost& host = Host();
    const POINT scroll = host.GetScrollPosition();
    const POINT p{x + scroll.x, y + scroll.y};
    const int n = HitTestArcPoint(p.x, p.y);
    if (n < 0)
        return FALSE;
    Doc().m_docHeader.nMainSel = n;
    host.RedrawNow();
    // DropShapeHandle measures the drag from this point, so it is kept in scrolled, zoomed pixels
    // like the drop position.
    host.EditState().m_ptDragStart = p;
    host.EditState().m_bShapeHandleDrag = TRUE;
    return TRUE;
}

// ---- Reshaping ---------------------------------------------------------------------

void CArcSub::ReshapeByKeys(int dx, int dy)
{
    // The main arc's kind picks the branch. A curve or wave changes alone, while the other kinds
    // change along with every selected arc, each by its own kind. No undo snapshot is taken here,
    // unlike in DropShapeHandle.
    const int main = Doc().m_docHeader.nMainSel;
    if (main < 0 || main >= ObjectCount())
        return;
    const int ddx = KeyStep(dx);
    const int ddy = KeyStep(dy);
    ObjectRecord& m = Doc().m_pObjects[main];
    const int mainKind = m.nArcKind;

    if (IsCurveKind(mainKind)) {
        const int h = ActiveCurveHandle(mainKind);
        if (h >= 0) {
            m.anParam[2 * h] += ddx;
            m.anParam[2 * h + 1] += ddy;
        }
    } else if (IsWaveKind(mainKind)) {
        int* P = m.anParam;
        // Sub-selection 1 is the first handle, which carries wavelength and amplitude; with
        // another sub-selection the keys change the flat length.
        if (Doc().m_docHeader.nSubSel == 1) {
            int& wavelength = P[PARAM_WAVELENGTH];
            // The sign follows the arc's direction. With the start on the right, a step of 4 to
            // the right takes a wavelength of 30 to 26.
            wavelength = Clamp(m.aptEnd[0].x < m.aptEnd[1].x ? wavelength + ddx : wavelength - ddx, 5, 100);
            // Screen y grows downwards, so a step up, being negative, raises the amplitude: 30
            // with a step of -3 gives 33.
            P[PARAM_AMPLITUDE] = Clamp(P[PARAM_AMPLITUDE] - ddy, 5, 100);
        } else {
            P[PARAM_FLAT_LENGTH] = Clamp(P[PARAM_FLAT_LENGTH] + ddx, 0, 20);
        }
    } else {
        // Selected curves and waves fall through to the default case here and keep their shape.
        const int count = ObjectCount();
        for (int i = 0; i < count; ++i) {
            if (!IsArc(i) || !Doc().m_pObjectWork[i].bSelected)
                continue;
            ObjectRecord& o = Doc().m_pObjects[i];
            int* P = o.anParam;
            const POINT* path = Doc().m_pObjectWork[i].ptOutline;
            switch (o.nArcKind) {
            case ARC_VPARALLEL: case ARC_H2POINT:
                if (dx != 0)
                    P[0] += ddx;
                break;
            case ARC_V2POINT: case ARC_HPARALLEL:
                if (dy != 0)
                    P[0] += ddy;
                break;
            case ARC_V3POINT:
                // One call moves one of the two offsets: a vertical step goes to P[0], and P[1]
                // moves only when dy is 0. ARC_H3POINT gives the horizontal step precedence
                // instead.
                if (dy != 0)
                    P[0] += ddy;
                else
                    P[1] += ddx;
                break;
            case ARC_H3POINT:
                if (dx != 0)
                    P[1] += ddx;
                else
                    P[0] += ddy;
                break;
            case ARC_LIGHTNING: case ARC_OMISSION: case ARC_STRADDLE:
                if (dy != 0) {
                    // P[0] is a percentage along the line from path[0] to path[3], so the sign
                    // depends on which end is lower. With the start at y = 200 and the end at 100,
                    // a step of 5 down takes 50 to 45, nearer the start.
                    P[0] = Clamp(path[0].y > path[3].y ? P[0] - ddy : P[0] + ddy, 0, 100);
                } else {
                    P[1] = Clamp(P[1] + ddx, o.nArcKind == ARC_OMISSION ? 3 : 10, 50);
                }
                break;
            default:
                break;
            }
            ClampOffsets(o);
        }
    }

    CCanvasHost& host = Host();
    host.RedrawNow();
    host.SetModifiedFlag();
}

// Puts the control points back on the straight line between the ends, in document pixels. It
// neither redraws nor sets the modified flag.
void CArcSub::Straighten()
{
    const int main = Doc().m_docHeader.nMainSel;
    if (main < 0 || main >= ObjectCount())
        return;
    ObjectRecord& o = Doc().m_pObjects[main];
    const POINT S = o.aptEnd[0];
    const POINT E = o.aptEnd[1];
    const POINT M = MidPoint(S, E);
    Host().PushUndo();
    int* P = o.anParam;
    switch (o.nArcKind) {
    case ARC_CURVE1:
        SetPair(P, 0, M);
        break;
    case ARC_CURVE2:
        SetPair(P, 0, MidPoint(S, M));
        SetPair(P, 2, M);
        SetPair(P, 4, MidPoint(M, E));
        break;
    case ARC_CURVE3: case ARC_TRAIN: case ARC_JR_LINE: case ARC_BEADS: case ARC_WIDE_CURVE:
        // The last two points are measured from E, which keeps the row symmetrical: over 100
        // pixels they stand at 17, 33, 50, 67 and 83.
        SetPair(P, 0, CMathSub::GetRatioPoint(S, E, 17));
        SetPair(P, 2, CMathSub::GetRatioPoint(S, E, 33));
        SetPair(P, 4, M);
        SetPair(P, 6, CMathSub::GetRatioPoint(E, S, 33));
        SetPair(P, 8, CMathSub::GetRatioPoint(E, S, 17));
        break;
    default:
        break;
    }
}

// Takes scrolled, zoomed pixels, the same space as m_ptDragStart and the work records; what goes
// into the record is converted to document pixels.
void CArcSub::DropShapeHandle(int x, int y)
{
    const int main = Doc().m_docHeader.nMainSel;
    if (main < 0 || main >= ObjectCount())
        return;
    CCanvasHost& host = Host();
    // The inner maximum keeps the upper bound from falling below 0, since std::clamp needs its
    // bounds in order.
    x = Clamp(x, 0, std::max(0, Zv(Doc().m_docHeader.nCanvasWidth)));
    y = Clamp(y, 0, std::max(0, Zv(Doc().m_docHeader.nCanvasHeight)));
    // A movement under 3 pixels on both axes counts as a click: (2, 2) is ignored, (3, 0) is a
    // drag. The test comes before PushUndo so that a click leaves no undo step.
    if (std::abs(x - host.EditState().m_ptDragStart.x) < 3 && std::abs(y - host.EditState().m_ptDragStart.y) < 3)
        return;
    host.PushUndo();

    ObjectRecord& m = Doc().m_pObjects[main];
    const int mainKind = m.nArcKind;
    const POINT drop{x, y};

    if (IsCurveKind(mainKind)) {
        const int h = ActiveCurveHandle(mainKind);
        if (h >= 0) {
            // Curve parameters are absolute document positions, so the drop goes in directly; the
            // kinds with offsets subtract their start first.
            m.anParam[2 * h] = Unzoom(x);
            m.anParam[2 * h + 1] = Unzoom(y);
        }
    } else if (IsWaveKind(mainKind)) {
        const ObjectWork& w = Doc().m_pObjectWork[main];
        const POINT A{w.rcArc.left, w.rcArc.top};
        const POINT B{w.rcArc.right, w.rcArc.bottom};
        // The foot F splits the drop into a distance along the wave's base line (A to F) and one
        // across it (F to the drop).
        const POINT F = CMathSub::GetPerpendicularFoot(drop, A, B);
        int* P = m.anParam;
        if (Doc().m_docHeader.nSubSel == 1) {
            // The distance along the line counts as a half or a third of a wavelength: 20 pixels
            // at zoom 1 give 40 for a wave and 60 for a jagged wave.
            const int c = (mainKind == ARC_MOUNTAIN || mainKind == ARC_WAVE) ? 2 : 3;
            P[PARAM_WAVELENGTH] = Clamp(TruncToInt(static_cast<float>(CMathSub::GetLength(A, F) * c) / Zoom()), 5, 100);
            P[PARAM_AMPLITUDE] = Clamp(UnzoomLength(CMathSub::GetLength(drop, F)), 5, 100);
        } else {
            const int s = UnzoomLength(CMathSub::GetLength(A, w.ptHandle[1]) / 2);
            // A flat-run handle closer to the start than a document pixel gives no unit
            // to count flat runs in; the flat length stays.
            if (s != 0)
                P[PARAM_FLAT_LENGTH] = Clamp(CMathSub::GetLength(A, F) / s, 0, 20);
        }
    } else {
        // The handle picked on one arc is applied to every selected arc. Offsets are taken from
        // each arc's own start, so arcs of one kind line up on the drop position, subject to the
        // limits of ClampOffsets.
        const int h = host.EditState().m_nHitHandle;
        const int count = ObjectCount();
        for (int i = 0; i < count; ++i) {
            if (!IsArc(i) || !Doc().m_pObjectWork[i].bSelected)
                continue;
            ObjectRecord& o = Doc().m_pObjects[i];
            const ObjectWork& w = Doc().m_pObjectWork[i];
            int* P = o.anParam;
            const POINT S = w.ptOutline[0];
            switch (o.nArcKind) {
            case ARC_VPARALLEL: case ARC_HPARALLEL: {
                const bool vertical = o.nArcKind == ARC_HPARALLEL;
                const auto along = [vertical](const POINT& p) { return vertical ? p.y : p.x; };
                P[0] = Unzoom(along(drop) - along(S));
                const int s = along(S);
                const int mid = along(w.ptOutline[1]);
                const int e = along(w.ptOutline[3]);
                const int to = along(drop);
                // The ends change places together with their connection points, so
                // each end stays on a point of its new object.
                const auto exchange = [&o]() {
                    std::swap(o.anEndObjectId[0], o.anEndObjectId[1]);
                    std::swap(o.anEndPoint[0], o.anEndPoint[1]);
                };
                // Both tests read the path as it stood before the drop. If both hold, the second
                // exchange undoes the first: with start 0, middle 40 and end 100, a drop at -10
                // leaves the ends as they were.
                if ((s < mid && mid < e) || (s > mid && mid > e))
                    exchange();
                if ((s < mid && to < s) || (s >= mid && to > s))
                    exchange();
                break;
            }
            case ARC_V2POINT: case ARC_V3POINT:
                if (h == 0)
                    P[0] = Unzoom(y - S.y);
                else
                    P[1] = Unzoom(x - S.x);
                break;
            case ARC_H2POINT:
                if (h == 0)
                    P[0] = Unzoom(x - S.x);
                break;
            case ARC_H3POINT:
                // The handle numbers run opposite to the parameters here: handle 0 sets P[1], the
                // horizontal offset, and the other sets P[0].
                if (h == 0)
                    P[1] = Unzoom(x - S.x);
                else
                    P[0] = Unzoom(y - S.y);
                break;
            case ARC_LIGHTNING: case ARC_OMISSION: case ARC_STRADDLE: {
                // Handle 0 marks the centre of the figure, so the other sizes are distances from
                // it in document pixels.
                const int fromCentre = UnzoomLength(CMathSub::GetLength(drop, w.ptHandle[0]));
                if (h == 0) {
                    P[0] = std::min<int>(CMathSub::GetRatioOnLine(w.ptOutline[0], w.ptOutline[3], drop), 100);
                } else if (o.nArcKind == ARC_LIGHTNING) {
                    P[1] = Clamp(fromCentre, 10, 50);
                } else if (h == 1 || h == 2) {
                    P[1] = Clamp(fromCentre, o.nArcKind == ARC_OMISSION ? 3 : 10, 50);
                } else if (o.nArcKind == ARC_OMISSION) {
                    P[2] = Clamp(fromCentre, 10, 150);
                } else if (h == 3) {
                    POINT cross;
                    // Dropping the handle across the arc's line flips P[2] within an even and odd
                    // pair, 70 to 69 and 69 back to 70, so its parity tells the side while the
                    // size hardly changes.
                    if (CMathSub::GetCrossPoint(cross, FALSE, w.ptHandle[3], drop, w.ptOutline[0], w.ptOutline[3]))
                        P[2] = (P[2] % 2 == 1) ? P[2] + 1 : P[2] - 1;
                }
                break;
            }
            default:
                break;
            }
            ClampOffsets(o);
        }
        // End connections may have been exchanged and other arcs may hang on the reshaped ones, so
        // the paths are computed again before the redraw.
        RecalcAllArcs();
    }

    host.RedrawNow();
    host.SetModifiedFlag();
}

// ---- Defaults ----------------------------------------------------------------------

void CArcSub::SetDefaultShapeParams(int n)
{
    // The kind and both ends must be set beforehand: the curve defaults are positions worked out
    // from aptEnd. Existing parameters and the point count are overwritten.
    ObjectRecord& o = Doc().m_pObjects[n];
    int* P = o.anParam;
    for (int i = 0; i < PARAM_COUNT; ++i)
        P[i] = 0;
    P[0] = 50;
    P[1] = 21;
    P[2] = 50;
    P[3] = 50;
    P[4] = 80;
    P[5] = 91;
    P[6] = 10;
    P[11] = 20;
    // Kinds that set no count below keep 2, leaving just the two ends as points.
    o.nPointCount = 2;

    const POINT S = o.aptEnd[0];
    const POINT E = o.aptEnd[1];
    const POINT M = MidPoint(S, E);
    switch (o.nArcKind) {
    case ARC_STRAIGHT: case ARC_V1POINT: case ARC_H1POINT:
        o.nPointCount = 3;
        break;
    case ARC_VPARALLEL: case ARC_V2POINT: case ARC_HPARALLEL: case ARC_H2POINT:
        o.nPointCount = 4;
        break;
    case ARC_V3POINT: case ARC_H3POINT:
        o.nPointCount = 5;
        break;
    case ARC_LIGHTNING:
        P[0] = 50;
        P[1] = 15;
        // 4 atan(1) is pi, so this stores 160 degrees in radians.
        o.dAngle = 160 * (4.0 * std::atan(1.0)) / 180.0;
        break;
    case ARC_OMISSION:
        P[0] = 50;
        P[1] = 5;
        P[2] = 70;
        break;
    case ARC_STRADDLE:
        P[0] = 50;
        P[1] = 20;
        P[2] = 70;
        break;
    case ARC_CURVE1:
        SetPair(P, 0, Beside(S, M));
        break;
    case ARC_CURVE2: {
        const POINT B = MidPoint(E, M);
        SetPair(P, 0, Beside(S, MidPoint(S, M)));
        SetPair(P, 2, M);
        // Measured from E backwards, the same right turn lands on the other side of the line from
        // the first control point, which gives the curve an S shape.
        const POINT q = CMathSub::GetPointAtLength(CMathSub::GetLength(E, B) + 100, E, B);
        SetPair(P, 4, CMathSub::RotatePoint(FALSE, B, q, kQuarterRight));
        break;
    }
    case ARC_CURVE3: case ARC_TRAIN: case ARC_JR_LINE: case ARC_BEADS: case ARC_WIDE_CURVE: {
        // The handles start from about 1/6, 1/3, 1/2, 2/3 and 5/6 of the line: over 300 pixels 50,
        // 99, 150, 201 and 249. The first and last go to one side, the middle one to the other,
        // and the second and fourth stay on the line.
        SetPair(P, 0, Beside(S, Fraction(S, E, 0.167f)));
        SetPair(P, 2, Fraction(S, E, 0.333f));
        const POINT q = CMathSub::GetPointAtLength(CMathSub::GetLength(S, M) + 100, S, M);
        SetPair(P, 4, CMathSub::RotatePoint(FALSE, M, q, kQuarterLeft));
        SetPair(P, 6, Fraction(E, S, 0.333f));
        SetPair(P, 8, Beside(S, Fraction(S, E, 0.833f)));
        // The figure size and density of the train, JR line and beads, the end widths of the
        // curve with a width.
        P[PARAM_FIGURE_SIZE] = 5;
        P[PARAM_FIGURE_DENSITY] = 20;
        if (o.nArcKind == ARC_WIDE_CURVE) {
            for (int k = 0; k < 3; ++k)
                P[PARAM_CONTROL_RATE + k] = 80;
            P[PARAM_START_ANGLE] = 90;
            P[PARAM_END_ANGLE] = 270;
        }
        break;
    }
    case ARC_MOUNTAIN: case ARC_WAVE: case ARC_JAGGED_MOUNTAIN: case ARC_JAGGED_WAVE:
        // These lie inside the limits that keys and drags enforce: 5 to 100 for the first two, 0
        // to 20 for the flat length.
        P[PARAM_WAVELENGTH] = 30;
        P[PARAM_AMPLITUDE] = 30;
        P[PARAM_FLAT_LENGTH] = 3;
        break;
    default:
        break;
    }
}

// ---- Attached ends and recalculation -----------------------------------------------

void CArcSub::UpdateAttachedArcEnds(int n)
{
    UpdateAttachedArcEnds(n, AttachedEndIndex());
}

void CArcSub::UpdateAttachedArcEnds(int n, const AttachedEndIndex& ends)
{
    const ObjectRecord& o = Doc().m_pObjects[n];
    // Point -1 stands for a node's body; an arc has no such point, so its range starts at 0.
    const int first = (o.nKind == OBJ_NODE) ? -1 : 0;
    const int last = std::clamp(o.nPointCount, 0, MAX_OUTLINE_POINTS) - 1;
    // The ends come by connection point: each point is read once for all its ends.
    int nPoint = first - 1;
    POINT pt{0, 0};
    for (const AttachedEnd& a : ends.EndsOf(o.nId)) {
        if (a.nPoint < first || a.nPoint > last)
            continue;
        // A point count beyond the points the object has (a damaged record) would hand
        // the ends hanging there the (0, 0) of a missing point; those ends are placed
        // automatically and keep their stored point.
        if (a.nPoint >= 0 && !IsValidConnectionPoint(n, a.nPoint))
            continue;
        // nPoint starts one below the lowest accepted number (-2 for a node), so the first end
        // accepted always reads its point.
        if (a.nPoint != nPoint) {
            nPoint = a.nPoint;
            GetConnectionPoint(n, nPoint, pt, TRUE);
        }
        // Only the stored end moves. The hanging arc's path stays as it was until CalcArcPoints
        // runs for it.
        Doc().m_pObjects[a.nArc].aptEnd[a.nEnd] = pt;
    }
}

void CArcSub::RecalcAllArcs()
{
    // The done flags of the whole table are cleared before any arc is computed, because
    // pendingArcTarget takes a set flag to mean computed in this pass.
    const int count = ObjectCount();
    for (int i = 0; i < count; ++i)
        Doc().m_pObjectWork[i].bDone = FALSE;
    // Node outlines come first, since the arcs attach to them.
    for (int i = 0; i < count; ++i) {
        if (Doc().m_pObjects[i].nKind == OBJ_NODE)
            m_nodes.MakeNodePoints(i);
    }

    // A later arc that an arc hangs on is computed first; the bound ends chains that
    // would not settle.
    const auto pendingArcTarget = [](int id, int from) {
        if (id == -1)
            return -1;
        // A missing target gives -1, which is below from, so it is rejected before it can be used
        // as an index.
        const int t = FindObjectIndex(id);
        if (t < from || !IsArc(t) || Doc().m_pObjectWork[t].bDone)
            return -1;
        return t;
    };
    const AttachedEndIndex ends;
    for (int k = 0; k < count; ++k) {
        if (!IsArc(k))
            continue;
        const ObjectRecord& o = Doc().m_pObjects[k];
        // Each round computes one arc and the loop ends once k itself is done. If arc 2 hangs on
        // arcs 5 and 7, the rounds compute 7, then 5, then 2.
        const int rounds = std::clamp(o.nPointCount, 0, MAX_OUTLINE_POINTS) + 2;
        for (int r = 0; r < rounds; ++r) {
            int b = k;
            const int start = pendingArcTarget(o.anEndObjectId[0], k);
            if (start >= 0)
                b = start;
            // The search starts from b, so an end target before the start target waits for a later
            // round, when the start target is done.
            const int end = pendingArcTarget(o.anEndObjectId[1], b);
            if (end >= 0)
                b = end;
            CalcArcPoints(nullptr, b);
            Doc().m_pObjectWork[b].bDone = TRUE;
            if (b == k)
                break;
        }
        // Passes the fresh points of k on to the ends hanging on it, so arcs later in the table
        // are computed from current positions.
        UpdateAttachedArcEnds(k, ends);
    }
}
