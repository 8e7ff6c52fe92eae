// Point builders of the paper, scale and cross shapes. The order of the integer
// operations and the single-precision ratios of GetPointAtLength are part of the result.
#include "graphics/MathSub.h"

#include "graphics/ShapeMath.h"

using ShapeMath::Len;
using ShapeMath::Mid;
using ShapeMath::MulDiv;
using ShapeMath::Pal;

// The bottom edge becomes a wave whose heights all derive from a. With an upright box, h = 200 and
// c = 20, a is 20, so the wave leaves the left side 10 up (m1), crosses the middle 20 up (m3) and
// meets the right side 30 up (m2).
void CMathSub::GetPaperPoints(const POINT P[4], int c, POINT out[16])
{
    const int h = Len(P[1], P[2]);
    const int a = MulDiv(h / 2, c, 100);
    const POINT x = Pal(2 * a, P[2], P[1]);
    const POINT z = Pal(a, P[2], P[1]);
    const POINT y = Pal(a, P[3], P[0]);
    const POINT m1 = Mid(P[3], y);
    const POINT m2 = Mid(x, z);
    const POINT m3 = Mid(m1, m2);
    const POINT q{TruncToInt(P[3].x + TruncToInt(0.25 * (static_cast<double>(P[2].x) - P[3].x))),
                  TruncToInt(P[3].y + TruncToInt(0.25 * (static_cast<double>(P[2].y) - P[3].y)))};
    const POINT t = Mid(P[0], P[1]);
    const POINT r = Pal(2 * a, q, t);
    // One start point, then five cubic segments of two controls and an end. Controls that repeat
    // an end point keep the left, top and right sides straight, and m3 at both ends closes the
    // path.
    const POINT list[16] = {m3, q, P[3], m1, m1, P[0], P[0], P[0],
                            P[1], P[1], P[1], m2, m2, x, Mid(r, x), m3};
    for (int k = 0; k < 16; ++k)
        out[k] = list[k];
}

void CMathSub::GetScalePoints(const POINT P[4], int p, POINT out[25])
{
    const int h = Len(P[1], P[2]);
    // Twice p percent of the height: h = 100 and p = 15 give d = 30, so the ticks rise 30, 10, 20,
    // 10 and 30 above the top side.
    const int d = MulDiv(h, p, 50);
    const POINT bm = Mid(P[3], P[2]);
    const POINT bq = Mid(P[3], bm);
    const POINT b3 = Mid(bm, P[2]);
    const POINT tm = Mid(P[0], P[1]);
    const POINT tq = Mid(P[0], tm);
    const POINT t3 = Mid(tm, P[1]);
    // Each tick tip is measured from the bottom point up through the top point above it.
    const POINT g = Pal(h + d, P[3], P[0]);
    const POINT k1 = Pal(h + d / 3, bq, tq);
    const POINT k2 = Pal(h + 2 * d / 3, bm, tm);
    const POINT k3 = Pal(h + d / 3, b3, t3);
    const POINT k4 = Pal(h + d, P[2], P[1]);
    // The order traces everything in one stroke, so each inner tick and upright is run out and
    // back through the same foot.
    const POINT list[25] = {g, P[0], tq, k1, tq, tm, k2, tm, t3, k3, t3, P[1], k4,
                            P[2], b3, t3, b3, bm, tm, bm, bq, tq, bq, P[3], g};
    for (int k = 0; k < 25; ++k)
        out[k] = list[k];
}

void CMathSub::GetCrossShapePoints(const POINT P[4], int w, int cx, int t, int cy, POINT X[8])
{
    const int width = Len(P[3], P[2]);
    const int height = Len(P[1], P[2]);
    // Every percentage counts from 1, so the default centre lies at 51 percent.
    const int a = MulDiv(int64_t{w} + 1, width, 100);
    const int b = MulDiv(int64_t{t} + 1, height, 100);
    const int c = MulDiv(int64_t{cx} + 1, width, 100);
    const int e = MulDiv(int64_t{cy} + 1, height, 100);
    // Even entries are the ends of the two centre lines, clockwise from the top; odd ones are the
    // corners where the arms cross.
    X[0] = Pal(c, P[0], P[1]);
    X[2] = Pal(e, P[1], P[2]);
    X[4] = Pal(c, P[3], P[2]);
    X[6] = Pal(e, P[0], P[3]);
    // Halving truncates, so an odd a of 41 gives an arm 40 wide.
    const int half = a / 2;
    const POINT u1 = Pal(half, X[0], P[0]);
    const POINT u2 = Pal(half, X[4], P[3]);
    const POINT u3 = Pal(half, X[0], P[1]);
    const POINT u4 = Pal(half, X[4], P[2]);
    const int g = b / 2;
    X[1] = Pal(e - g, u3, u4);
    X[3] = Pal(e + g, u3, u4);
    X[5] = Pal(e + g, u1, u2);
    X[7] = Pal(e - g, u1, u2);
}
