/*
 * Computes the paths, colours and timing of comets that circle an object; it draws nothing itself.
 * PrepareHoverOrbits takes the object's area from HoverObjectArea, seeds the random generator,
 * sizes one ellipse per element and has MakeHoverOrbit turn each into a closed loop of points.
 * Once it has returned TRUE, NextHoverStep moves an element along its loop and HoverTrailIndex
 * picks the loop points shown with it, while HoverTrailColours supplies a fade of the same length.
 */
#include "edit/HoverAnimation.h"

#include "document/DocTables.h"
#include "graphics/MathSub.h"
#include "platform/CrtRandom.h"
#include "platform/FloatToInt.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr COLORREF kColours[HOVER_ELEMENTS] = {0xC0C0FF, 0xFFC0F7, 0xF7C07B, 0xA5A5FF, 0xC0C0F7,
                                               0xF7A580, 0x7B7BFF, 0x7BC0F7, 0xF7F380, 0xF3ADFF};
constexpr int kMaxArea = 100;
constexpr double kPi = 3.1415926535;

bool InArea(const RECT& a, POINT p)
{
    return p.x >= a.left && p.x < a.right && p.y >= a.top && p.y < a.bottom;
}

RECT Ordered(const RECT& r)
{
    return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right), std::max(r.top, r.bottom)};
}

} // namespace

int HoverInterval(int nSpeedAnime)
{
    return 10 * std::clamp(nSpeedAnime, 0, 4) + 5;
}

int HoverFrameInterval(int nStepMs, int nRefreshMs)
{
    const int step = std::max(nStepMs, 1);
    // Rounds up to whole steps: a step of 15 with a refresh of 16 gives 2 steps, so 30. Both are
    // raised to at least 1, which keeps the division valid.
    const int steps = std::max(1, (std::max(nRefreshMs, 1) + step - 1) / step);
    return step * steps;
}

COLORREF HoverColour(int e)
{
    return kColours[std::clamp(e, 0, HOVER_ELEMENTS - 1)];
}

std::array<COLORREF, HOVER_TRAIL> HoverTrailColours(COLORREF crElement)
{
    std::array<COLORREF, HOVER_TRAIL> out{};
    out[0] = crElement;
    for (int k = 1; k < HOVER_TRAIL; ++k) {
        const COLORREF c = out[k - 1];
        // A black or -1 predecessor gives mid grey; otherwise each channel drops by 8, stopping at
        // 0, so 0xC0C0FF is followed by 0xB8B8F7.
        if (c == static_cast<COLORREF>(-1) || c == 0) {
            out[k] = 0x808080;
            continue;
        }
        const auto darker = [](COLORREF v) { return v > 8 ? v - 8 : 0; };
        out[k] = RGB(darker(c & 0xFF), darker((c >> 8) & 0xFF), darker((c >> 16) & 0xFF));
    }
    return out;
}

std::array<int, HOVER_ELEMENTS> HoverStartAngles(int nFirst, int nCount)
{
    std::array<int, HOVER_ELEMENTS> out{};
    int j = nFirst;
    for (int e = 0; e < std::min(nCount, HOVER_ELEMENTS); ++e) {
        if (e > 0) {
            // The step grows with e: a first angle of 10 gives 10, 130, 10, 10, 130.
            j += 120 * e;
            if (j > 359)
                j -= 360;
        }
        out[e] = j;
    }
    return out;
}

BOOL MakeHoverOrbit(const RECT& rcEllipse, const RECT& rcArea, double dAngle, HoverOrbit& out)
{
    const double a = (static_cast<double>(rcEllipse.right) - rcEllipse.left) * 0.5;
    const double b = (static_cast<double>(rcEllipse.bottom) - rcEllipse.top) * 0.5;
    // Rules out the zero and negative half axes that the divisions by a and b below could not
    // take.
    if (a <= 1.0 || b <= 1.0)
        return FALSE;
    const POINT c{static_cast<int>((static_cast<int64_t>(rcEllipse.left) + rcEllipse.right) / 2),
                  static_cast<int>((static_cast<int64_t>(rcEllipse.top) + rcEllipse.bottom) / 2)};

    // The quarter ellipse by an incremental rotation in its normalised coordinates, each
    // step mirrored into the four quarters.
    POINT q[4][16];
    double x = 10.0 * a;
    double y = 0.0;
    int steps = 0;
    while (x >= 0.0 && steps < 16) {
        const int dx = TruncToInt(x / 10.0);
        const int dy = TruncToInt(y / 10.0);
        const POINT raw[4] = {{c.x - dx, c.y - dy}, {c.x + dx, c.y - dy}, {c.x - dx, c.y + dy}, {c.x + dx, c.y + dy}};
        for (int i = 0; i < 4; ++i) {
            const POINT p = CMathSub::RotatePoint(FALSE, c, raw[i], dAngle);
            // Points right of the centre are hidden inside the area, so the comet seems to go
            // behind the object there and across its front on the left.
            q[i][steps] = (p.x >= c.x && InArea(rcArea, p)) ? HOVER_HIDDEN : p;
        }
        ++steps;
        // About a tenth of a radian per step, so 16 points span a quarter turn. Using the new y
        // for x keeps the path from spiralling outwards.
        y += x * b / a / 10.0;
        x -= y * a / b / 10.0;
    }
    if (steps != 16)
        return FALSE;

    out.fill(HOVER_HIDDEN);
    // The quarters join into one loop, seen before turning: 0..15 and 15..30 over the top, 30..45
    // and 46..60 back below; 60 repeats the point of 0.
    for (int s = 0; s < 16; ++s)
        out[s] = q[0][s];
    for (int s = 0; s < 16; ++s)
        out[30 - s] = q[1][s];
    for (int s = 0; s < 15; ++s)
        out[60 - s] = q[2][s];
    for (int s = 0; s < 16; ++s)
        out[30 + s] = q[3][s];
    return TRUE;
}

RECT HoverObjectArea(int n, POINT ptScroll)
{
    const ObjectWork& w = Doc().m_pObjectWork[n];
    RECT a{};
    if (Doc().m_pObjects[n].nKind == OBJ_ARC) {
        a = Ordered(w.rcArc);
    } else {
        a = {w.ptBox[0].x, w.ptBox[0].y, w.ptBox[0].x, w.ptBox[0].y};
        for (int i = 1; i < 4; ++i) {
            a.left = std::min(a.left, w.ptBox[i].x);
            a.top = std::min(a.top, w.ptBox[i].y);
            a.right = std::max(a.right, w.ptBox[i].x);
            a.bottom = std::max(a.bottom, w.ptBox[i].y);
        }
    }
    a = {a.left - ptScroll.x, a.top - ptScroll.y, a.right - ptScroll.x, a.bottom - ptScroll.y};
    // Both sides must exceed 100: 300 x 80 stays, 300 x 200 becomes the middle 100 x 100.
    if (a.right - a.left > kMaxArea && a.bottom - a.top > kMaxArea) {
        const int cx = static_cast<int>((static_cast<int64_t>(a.left) + a.right) / 2);
        const int cy = static_cast<int>((static_cast<int64_t>(a.top) + a.bottom) / 2);
        a = {cx - kMaxArea / 2, cy - kMaxArea / 2, cx + kMaxArea / 2, cy + kMaxArea / 2};
    }
    return a;
}

BOOL PrepareHoverOrbits(int n, POINT ptPointer, POINT ptScroll, int nElements, uint32_t nSeed, HoverOrbits& out)
{
    if (n < 0 || n >= OBJECT_SLOTS || nElements <= 0)
        return FALSE;
    nElements = std::min(nElements, HOVER_ELEMENTS);
    const float zoom = Doc().m_docHeader.fZoom;
    const ObjectRecord& o = Doc().m_pObjects[n];
    const RECT area = HoverObjectArea(n, ptScroll);
    // The comets circle at the pointer's x, for a node at the object's middle height.
    const POINT anchor = o.nKind == OBJ_ARC ? POINT{ptPointer.x - ptScroll.x, ptPointer.y - ptScroll.y}
                                            : POINT{ptPointer.x - ptScroll.x, TruncToInt(o.yCenter * zoom) - ptScroll.y};

    // The same seed gives the same orbits as long as the draws keep their order: first angle, then
    // h and v per element.
    CrtSrand(nSeed);
    const int r0 = std::min(area.right - area.left, area.bottom - area.top) / 2;
    const int first = CrtRand() % 359;
    const int f = TruncToInt(zoom * 10.0f);
    const int g = TruncToInt(zoom * 50.0f);
    // A zoom below 0.1 makes f 0, and the remainders below would divide by zero.
    if (f <= 0 || g <= 0)
        return FALSE;

    const std::array<int, HOVER_ELEMENTS> angles = HoverStartAngles(first, nElements);
    for (int e = 0; e < nElements; ++e) {
        // At zoom 1 an area of 100 x 60 gives r0 = 30, so h is 30..39 and v 30..79.
        const int h = CrtRand() % f + r0;
        const int v = CrtRand() % g + r0;
        const RECT ellipse{anchor.x - h, anchor.y - v, anchor.x + h, anchor.y + v};
        if (!MakeHoverOrbit(ellipse, area, angles[e] * kPi / 180.0, out.apt[e]))
            return FALSE;
    }

    bool any = false;
    RECT cover{};
    for (int e = 0; e < nElements; ++e) {
        for (int i = 0; i < HOVER_LOOP; ++i) {
            const POINT p = out.apt[e][i];
            if (p == HOVER_HIDDEN)
                continue;
            if (!any)
                cover = {p.x, p.y, p.x, p.y};
            any = true;
            cover = {std::min(cover.left, p.x), std::min(cover.top, p.y), std::max(cover.right, p.x),
                     std::max(cover.bottom, p.y)};
        }
    }
    const int pad = TruncToInt(zoom * 4.0f);
    out.rcArea = {cover.left - pad, cover.top - pad, cover.right + pad, cover.bottom + pad};
    out.nElements = nElements;
    return TRUE;
}

int HoverTrailIndex(int nStep, int k)
{
    // The last k is nStep itself and k = 0 the furthest below it; indexes under 0 wrap to the end
    // of the loop.
    const int i = nStep + k - (HOVER_TRAIL - 1);
    return i < 0 ? i + HOVER_LOOP : i;
}

int NextHoverStep(int e, int nStep)
{
    // Even elements run forward, odd ones backward, so neighbours circle in opposite directions;
    // both wrap.
    if (e % 2 == 0)
        return nStep + 1 >= HOVER_LOOP ? 0 : nStep + 1;
    return nStep - 1 < 0 ? HOVER_LOOP - 1 : nStep - 1;
}
