/*
 * Finds where objects sit on screen and moves objects and arcs back when they leave the canvas.
 * The functions given an index look the record up in the shared document, so the caller must pass
 * a valid one. The object clamp takes its box from GetObjectRect, works in zoomed pixels and
 * divides by the zoom before it changes the record; the arc clamp stays in canvas pixels
 * throughout. Both get their shift from RangeCorrection, where zero on both axes means nothing has
 * to move.
 */
#include "graphics/CanvasClamps.h"

#include "document/DocTables.h"
#include "document/Records.h"
#include "graphics/MathSub.h"
#include "graphics/Zoom.h"
#include "platform/FloatToInt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

int RangeCorrection(int low, int high, int limit)
{
    // 64 bits, because negating the lowest int or subtracting a far negative end would overflow an
    // int.
    int64_t d = 0;
    if (low < 0)
        d = -int64_t{low};
    // Tested second, so it replaces the first correction: for -5 .. 120 and a limit of 100 the
    // result is -20, not 5.
    if (high > limit)
        d = int64_t{limit} - high;
    return SaturateToInt(d);
}

int AngleToCursorKind(int nDegrees)
{
    struct Range {
        int upTo; // inclusive upper end
        int kind;
    };
    static const Range ranges[] = {
        {10, 2},  {33, 3},  {55, 4},  {78, 5},  {100, 6}, {123, 7}, {145, 0}, {168, 1},
        {190, 2}, {213, 3}, {235, 4}, {258, 5}, {280, 6}, {303, 7}, {325, 0}, {348, 1},
    };
    // The first range that reaches the angle wins, so the table must stay ascending: 45 and 225
    // both give 4. Above 348 the circle closes and kind 2 applies again, as for 0 .. 10.
    for (const Range& r : ranges) {
        if (nDegrees <= r.upTo)
            return r.kind;
    }
    return 2;
}

int GetScreenAngleDegrees(int nIndex)
{
    const ObjectRecord& o = Doc().m_pObjects[nIndex];
    double a = std::isfinite(o.dAngle) ? o.dAngle : 0.0;
    // Both mirrors use the same reflection, so an object mirrored both ways keeps its own angle.
    if (o.bFlipH)
        a = 3.1415926535 - a;
    if (o.bFlipV)
        a = 3.1415926535 - a;
    if (a < 0.0)
        a += 6.283185307;
    if (a > 6.283185307)
        a -= 6.283185307;
    // A damaged angle more than a turn away: the same direction, so that the degrees
    // stay in 0 .. 360 and sums with them cannot overflow.
    if (a < 0.0 || a > 6.283185307) {
        a = std::fmod(a, 6.283185307);
        if (a < 0.0)
            a += 6.283185307;
    }
    return TruncToInt(a * 180.0 / (4.0 * std::atan(1.0)));
}

RECT GetObjectRect(int nIndex, BOOL bUnscaled, int dx, int dy)
{
    const ObjectRecord& o = Doc().m_pObjects[nIndex];
    // Every side within the drawing reach: the node builders start from this box.
    const int x = ClampToReach(static_cast<int64_t>(o.xCenter) + dx);
    const int y = ClampToReach(static_cast<int64_t>(o.yCenter) + dy);
    const int hw = ClampToReach(o.nHalfWidth);
    const int hh = ClampToReach(o.nHalfHeight);
    RECT rc{x - hw, y - hh, x + hw, y + hh};
    if (bUnscaled)
        return rc;
    const float z = Doc().m_docHeader.fZoom;
    const int left = ZoomedValue(rc.left, z);
    const int top = ZoomedValue(rc.top, z);
    // The width is zoomed by itself rather than taken from a zoomed right side, so the size does
    // not change with the position: at zoom 1.5, sides 1 and 4 become 1 and 5, though 4 alone
    // would give 6.
    const int width = ZoomedValue(SaturateToInt(static_cast<int64_t>(rc.right) - rc.left), z);
    const int height = ZoomedValue(SaturateToInt(static_cast<int64_t>(rc.bottom) - rc.top), z);
    return RECT{left, top, SaturateToInt(static_cast<int64_t>(left) + width), SaturateToInt(static_cast<int64_t>(top) + height)};
}

BOOL GetRotatedRectCorners(POINT apt[5], RECT& rcBound, double dAngle, const RECT& rc)
{
    // Negative angles end here too, unturned; a turn has to be passed as a positive angle.
    if (dAngle < 0.015) {
        CMathSub::SetRectPoints(5, apt, rc.left, rc.top, rc.right, rc.bottom);
        rcBound = rc;
        return TRUE;
    }
    // A rectangle from a damaged record is taken to the drawing reach first.
    const int left = ClampToReach(rc.left), top = ClampToReach(rc.top);
    const int right = ClampToReach(rc.right), bottom = ClampToReach(rc.bottom);
    const int cx = (left + right) / 2;
    const int cy = (top + bottom) / 2;
    // One less than the size, so that the turned corners lie on the rectangle's last pixels.
    const int w = right - left - 1;
    const int h = bottom - top - 1;
    POINT corners[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    POINT offset{};
    int width = 0, height = 0;
    CMathSub::RotateRectBound(corners, dAngle, offset, width, height);
    // The right side is the left plus the width, so an odd width loses nothing to the halving: 7
    // gives cx - 3 .. cx + 4. The corners below take the same shift and stay aligned with the
    // bound.
    rcBound = {cx - width / 2, cy - height / 2, cx - width / 2 + width, cy - height / 2 + height};
    for (int i = 0; i < 4; ++i)
        apt[i] = {corners[i].x + cx + offset.x - width / 2, corners[i].y + cy + offset.y - height / 2};
    apt[4] = apt[0];
    return TRUE;
}

BOOL ClampObjectToCanvas(int nIndex, BOOL bByCentre, BOOL bApply)
{
    ObjectRecord& o = Doc().m_pObjects[nIndex];
    const float z = Doc().m_docHeader.fZoom;
    const RECT box = GetObjectRect(nIndex, FALSE);
    const int w = box.right - box.left;
    const int h = box.bottom - box.top;
    const int cx = (box.left + box.right) / 2;
    const int cy = (box.top + box.bottom) / 2;
    const int canvasWidth = ZoomedValue(Doc().m_docHeader.nCanvasWidth, z);
    const int canvasHeight = ZoomedValue(Doc().m_docHeader.nCanvasHeight, z);

    int dx, dy;
    if (bByCentre) {
        dx = RangeCorrection(cx, cx, canvasWidth);
        dy = RangeCorrection(cy, cy, canvasHeight);
    } else {
        const double s = std::sin(o.dAngle);
        const double c = std::cos(o.dAngle);
        // The upright box around the turned one, rounded to the nearest pixel: 100 x 40 turned by
        // 90 degrees is 40 wide and 100 high.
        const int turnedW = TruncToInt(std::fabs(h * s) + std::fabs(w * c) + 0.5);
        const int turnedH = TruncToInt(std::fabs(w * s) + std::fabs(h * c) + 0.5);
        const int line = ZoomedValue(o.nLineWidth, z);
        dx = RangeCorrection(cx - turnedW / 2 - line, cx + turnedW / 2 + line, canvasWidth);
        dy = RangeCorrection(cy - turnedH / 2 - line, cy + turnedH / 2 + line, canvasHeight);
    }
    if (dx == 0 && dy == 0)
        return FALSE;
    // Without bApply this is a pure test. The correction is in zoomed pixels and the centre is
    // not: -30 at zoom 1.5 moves it by -20.
    if (bApply) {
        o.xCenter += TruncToInt(static_cast<float>(dx) / z);
        o.yCenter += TruncToInt(static_cast<float>(dy) / z);
    }
    return TRUE;
}

BOOL ClampArcToCanvas(int nIndex, BOOL bByCentre, BOOL bApply)
{
    ObjectRecord& o = Doc().m_pObjects[nIndex];
    const int left = std::min(o.aptEnd[0].x, o.aptEnd[1].x);
    const int right = std::max(o.aptEnd[0].x, o.aptEnd[1].x);
    const int top = std::min(o.aptEnd[0].y, o.aptEnd[1].y);
    const int bottom = std::max(o.aptEnd[0].y, o.aptEnd[1].y);
    const int canvasWidth = Doc().m_docHeader.nCanvasWidth;
    const int canvasHeight = Doc().m_docHeader.nCanvasHeight;

    int dx, dy;
    if (bByCentre) {
        const int cx = (left + right) / 2;
        const int cy = (top + bottom) / 2;
        dx = RangeCorrection(cx, cx, canvasWidth);
        dy = RangeCorrection(cy, cy, canvasHeight);
    } else {
        dx = RangeCorrection(left, right, canvasWidth);
        dy = RangeCorrection(top, bottom, canvasHeight);
    }
    if (dx == 0 && dy == 0)
        return FALSE;
    if (bApply) {
        // Both ends take the same shift, so their distance and direction stay as they were.
        for (POINT& p : o.aptEnd) {
            p.x += dx;
            p.y += dy;
        }
    }
    return TRUE;
}

BOOL IsShapeWithOwnCorners(int nIndex)
{
    const ObjectRecord& o = Doc().m_pObjects[nIndex];
    // The shape counts for nodes alone, so the kind is tested first.
    if (o.nKind != OBJ_NODE)
        return FALSE;
    switch (o.nShape) {
    case SHAPE_ELLIPSE: case SHAPE_POLYGON: case SHAPE_STAR: case SHAPE_MEMO:
    case SHAPE_CUBE: case SHAPE_LOOP: case SHAPE_DATABASE: case SHAPE_PARALLELOGRAM:
    case SHAPE_BRIDGE: case SHAPE_PAPER: case SHAPE_CROSS: case SHAPE_CRANK:
    case SHAPE_CONVEX: case SHAPE_CONCAVE:
        return TRUE;
    default:
        return FALSE;
    }
}

// Not the opposite of IsShapeWithOwnCorners: crank, convex and concave nodes satisfy both.
BOOL IsTextOrBoxShape(int nIndex)
{
    const ObjectRecord& o = Doc().m_pObjects[nIndex];
    if (o.nKind == OBJ_TEXT)
        return TRUE;
    if (o.nKind != OBJ_NODE)
        return FALSE;
    switch (o.nShape) {
    case SHAPE_IMAGE: case SHAPE_RECT: case SHAPE_CRANK: case SHAPE_CONVEX: case SHAPE_CONCAVE:
        return TRUE;
    default:
        return FALSE;
    }
}
