// The hit tests of handles: the zoom console, the in-place editor's rectangle, the box
// handles of the selection, the rotation circles and their radius handles, and the arc
// patterns.
#include "edit/HitTest.h"

#include "document/RotationRing.h"
#include "edit/Selection.h"
#include "graphics/CanvasClamps.h"
#include "graphics/MathSub.h"
#include "graphics/Zoom.h"
#include "platform/FloatToInt.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// Handles are hit in the 10 x 10 square about their point: the left and top edges
// belong to it, the right and bottom ones do not. 64-bit, so that a point read from a
// damaged record cannot overflow.
bool InHandleSquare(POINT pt, int64_t hx, int64_t hy)
{
    // A handle at x = 100 takes pointer x from 95 to 104; 105 already misses.
    return hx - 5 <= pt.x && pt.x < hx + 5 && hy - 5 <= pt.y && pt.y < hy + 5;
}

bool InHandleSquare(POINT pt, POINT h)
{
    return InHandleSquare(pt, h.x, h.y);
}

// The point within the ring about c drawn with the object's stored radius (kept to the
// radius the ring is drawn with).
bool OnRing(POINT pt, POINT c, int nStoredRadius)
{
    const int64_t d = CMathSub::GetLength(pt, c);
    // The distance is in whole pixels, so below 6 means up to 5 either way: a ring drawn at radius
    // 40 is hit from 35 to 45.
    return std::llabs(d - UsableRingRadius(nStoredRadius)) < 6;
}

bool OnRadiusHandle(POINT pt, POINT c, int nStoredRadius)
{
    // The handle lies level with the centre, one drawn radius to its right; widening before the
    // addition keeps a huge stored centre from overflowing.
    return InHandleSquare(pt, static_cast<int64_t>(c.x) + UsableRingRadius(nStoredRadius), c.y);
}

// ---- The three kinds of rotation circle

struct CircleKind {
    bool (*owns)(const CanvasEditState& state, int i); // i shows this circle
    POINT (*centre)(int i);
    int nTarget;
};

// Needs the text rectangle to be the selected part, which ShowsNodeCircle rules out, so a node
// offers one of the two circles at a time.
bool ShowsTextRectCircle(const CanvasEditState& state, int i)
{
    return state.m_bTextRectSelected && Doc().m_pObjects[i].bTextSeparate;
}

bool ShowsNodeCircle(const CanvasEditState& state, int i)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    return !state.m_bTextRectSelected && o.nKind == OBJ_NODE && !o.bFixed;
}

// Looks neither at bFixed nor at the selected part, so a fixed arc still shows its circle, and an
// arc can answer for this one and its text rectangle's at once.
bool ShowsArcCircle(const CanvasEditState&, int i)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    return o.nKind == OBJ_ARC && (o.nArcKind == ARC_LIGHTNING || o.nArcKind == ARC_OMISSION);
}

POINT TextRectCentre(int i)
{
    const RECT& rc = Doc().m_pObjects[i].rcText;
    const float z = Doc().m_docHeader.fZoom;
    // The sum is 64-bit because two large coordinates could overflow an int. Halving comes before
    // zooming: 10 and 21 give 15, and only that is zoomed.
    const auto mid = [](int a, int b) { return static_cast<int>((static_cast<int64_t>(a) + b) / 2); };
    return {ZoomedValue(mid(rc.left, rc.right), z), ZoomedValue(mid(rc.top, rc.bottom), z)};
}

POINT NodeCentre(int i)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    const float z = Doc().m_docHeader.fZoom;
    return {ZoomedValue(o.xCenter, z), ZoomedValue(o.yCenter, z)};
}

POINT ArcCircleCentre(int i)
{
    // Taken as it stands with no zoom applied, unlike the other two centres, which start from
    // record coordinates.
    return Doc().m_pObjectWork[i].ptHandle[0];
}

constexpr CircleKind kTextRectCircle{ShowsTextRectCircle, TextRectCentre, RADIUS_TEXT_RECT};
constexpr CircleKind kNodeCircle{ShowsNodeCircle, NodeCentre, RADIUS_NODE};
constexpr CircleKind kArcCircle{ShowsArcCircle, ArcCircleCentre, RADIUS_ARC};

// Circles show only on the selected objects while a main selection exists.
bool ShowsCircle(const CircleKind& kind, const CanvasEditState& state, int i)
{
    return IsSelected(Doc(), i) && kind.owns(state, i);
}

int HitTestRing(const CircleKind& kind, CanvasEditState& state, POINT pt)
{
    if (!HasMainSelection(Doc()))
        return -1;
    for (int i = Doc().ObjectCount() - 1; i >= 0; --i) {
        if (!ShowsCircle(kind, state, i))
            continue;
        const POINT c = kind.centre(i);
        if (OnRing(pt, c, Doc().m_pObjects[i].nRoundRadius)) {
            // Written on a hit only; after a miss the centre of an earlier hit stays.
            state.m_ptRotateCenter = c;
            return i;
        }
    }
    return -1;
}

int HitTestRadiusHandle(const CircleKind& kind, CanvasEditState& state, BOOL bSelect, POINT pt)
{
    if (!HasMainSelection(Doc()))
        return -1;
    // Runs upwards, against HitTestRing's downward search: where two handles overlap, the lower
    // index wins.
    for (int i = 0, count = Doc().ObjectCount(); i < count; ++i) {
        if (!ShowsCircle(kind, state, i))
            continue;
        const POINT c = kind.centre(i);
        if (!OnRadiusHandle(pt, c, Doc().m_pObjects[i].nRoundRadius))
            continue;
        state.m_ptRotateCenter = c;
        if (bSelect) {
            Doc().m_docHeader.nMainSel = i;
            state.m_nRadiusTarget = kind.nTarget;
        }
        return i;
    }
    return -1;
}

// The direction of box handle k in eighths of a turn clockwise from up.
constexpr int kHandleDirection[8] = {7, 1, 3, 5, 8, 2, 4, 6};

int BoxHandleCursorKind(int i, int k, BOOL bObjectBox)
{
    // The text angle is in radians, with 4 * atan(1) for pi; the fraction is cut, so 0.785 gives
    // 44 degrees, not 45.
    const int64_t degrees = bObjectBox ? GetScreenAngleDegrees(i)
                                       : TruncToInt(Doc().m_pObjects[i].dTextAngle * 180.0 / (4.0 * std::atan(1.0)));
    // Top-right handle 1 points at 45 degrees; an object angle of 90 makes that -45, wrapped to
    // 315, which is where the top-left handle points unturned.
    int64_t a = kHandleDirection[k] * 45 - degrees;
    if (a < 0)
        a += 360;
    return AngleToCursorKind(SaturateToInt(a));
}

} // namespace

int HitTestConsoleFace(BOOL bActivate, POINT client, POINT centre)
{
    if (CMathSub::GetLength(client, centre) > CONSOLE_FACE_RADIUS)
        return CONSOLE_OFF;
    if (!bActivate)
        return CONSOLE_FACE;
    // Console-local, 0 .. 130; the rectangles hold their left and top edges only.
    const int64_t qx = static_cast<int64_t>(client.x) - centre.x + CONSOLE_FACE_RADIUS;
    const int64_t qy = static_cast<int64_t>(client.y) - centre.y + CONSOLE_FACE_RADIUS;
    const auto in = [qx, qy](int l, int t, int r, int b) { return l <= qx && qx < r && t <= qy && qy < b; };
    // The plus is two crossing bars about (65, 20), the minus one bar about (65, 110), 45 pixels
    // above and below the centre: a client point 45 above the centre becomes (65, 20) and hits the
    // plus.
    if (in(59, 5, 71, 35) || in(50, 14, 80, 26))
        return CONSOLE_PLUS;
    if (in(50, 104, 80, 116))
        return CONSOLE_MINUS;
    return CONSOLE_FACE;
}

BOOL IsOnConsoleRing(POINT client, POINT centre)
{
    const int d = CMathSub::GetLength(client, centre);
    // Both ends count: at exactly 65 pixels the face test succeeds too, so the order of asking
    // decides.
    return d >= CONSOLE_FACE_RADIUS && d <= CONSOLE_RING_OUTER;
}

int HitTestEditHandles(const CanvasEditState& state, POINT pt)
{
    if (state.m_nEditObject < 0)
        return -1;
    const RECT& e = state.m_rcEdit;
    POINT points[8];
    const auto grown = [](int v, int by) { return SaturateToInt(static_cast<int64_t>(v) + by); };
    // A left edge of 100 moves out to 98, so its handles are hit from 93 to 102.
    CMathSub::SetRectPoints(8, points, grown(e.left, -2), grown(e.top, -2), grown(e.right, 2), grown(e.bottom, 2));
    for (int k = 0; k < 8; ++k) {
        // Corners come first, so in a tiny rectangle whose squares overlap a corner wins over a
        // midpoint.
        if (InHandleSquare(pt, points[k]))
            return k;
    }
    return -1;
}

int HitTestBoxHandles(CanvasEditState& state, BOOL* pObjectBox, POINT pt)
{
    const BOOL bObjectBox = state.m_bTextRectSelected ? FALSE : TRUE;
    for (int i = 0, count = Doc().ObjectCount(); i < count; ++i) {
        if (!IsSelected(Doc(), i))
            continue;
        const ObjectRecord& o = Doc().m_pObjects[i];
        // With the text rectangle selected this test is skipped, so arcs and fixed objects offer
        // their text box handles too.
        if (bObjectBox && (o.nKind != OBJ_NODE || o.bFixed))
            continue;
        const POINT* points = bObjectBox ? Doc().m_pObjectWork[i].ptBox : Doc().m_pObjectWork[i].ptTextBox;
        for (int k = 0; k < 8; ++k) {
            if (!InHandleSquare(pt, points[k]))
                continue;
            // State changes on a hit only; after -1 the old handle and cursor remain, so go by the
            // return value.
            state.m_nResizeHandle = k;
            state.m_nHandleCursor = BoxHandleCursorKind(i, k, bObjectBox);
            if (pObjectBox)
                *pObjectBox = bObjectBox;
            return i;
        }
    }
    return -1;
}

int HitTestTextRectRing(CanvasEditState& state, POINT pt)
{
    return HitTestRing(kTextRectCircle, state, pt);
}

int HitTestNodeRing(CanvasEditState& state, POINT pt)
{
    return HitTestRing(kNodeCircle, state, pt);
}

int HitTestArcRing(CanvasEditState& state, POINT pt)
{
    return HitTestRing(kArcCircle, state, pt);
}

int HitTestTextRectRadiusHandle(CanvasEditState& state, BOOL bSelect, POINT pt)
{
    return HitTestRadiusHandle(kTextRectCircle, state, bSelect, pt);
}

int HitTestNodeRadiusHandle(CanvasEditState& state, BOOL bSelect, POINT pt)
{
    return HitTestRadiusHandle(kNodeCircle, state, bSelect, pt);
}

int HitTestArcRadiusHandle(CanvasEditState& state, BOOL bSelect, POINT pt)
{
    return HitTestRadiusHandle(kArcCircle, state, bSelect, pt);
}

int HitTestArcPattern(POINT pt)
{
    for (int i = Doc().ObjectCount() - 1; i >= 0; --i) {
        const ObjectRecord& o = Doc().m_pObjects[i];
        // Selection plays no part here: an unselected arc's pattern is hit as well.
        if (o.nKind != OBJ_ARC || !o.bPattern)
            continue;
        const RECT& rc = Doc().m_pObjectWork[i].rcPattern;
        if (rc.left <= pt.x && pt.x < rc.right && rc.top <= pt.y && pt.y < rc.bottom)
            return i;
    }
    return -1;
}
