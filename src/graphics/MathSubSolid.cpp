// Point builders of the button, memo paper, cube, loop, database, process box,
// parallelogram, hemispheres and bridge. The pixel each point lands on is part of saved
// documents' look: the order of the integer operations and the single-precision ratios
// below are deliberate.
#include "graphics/MathSub.h"

#include "graphics/ShapeMath.h"

using ShapeMath::Len;
using ShapeMath::Mid;
using ShapeMath::MoveByFraction;
using ShapeMath::MulDiv;
using ShapeMath::Pal;

// The corners go to G[0..3] and an inner quad to G[4..7] in the same order, so G[4 + k] belongs to
// corner k.
void CMathSub::GetRoundQuadPoints(const POINT Q[4], int a, int b, POINT G[8])
{
    for (int k = 0; k < 4; ++k)
        G[k] = Q[k];
    // Widened before the + 1, so the largest int cannot overflow. With a = 49 and a top side of
    // 200, aa is 50; at a = 99 both ends meet in the middle.
    const int aa = MulDiv(int64_t{a} + 1, Len(Q[0], Q[1]) / 2, 100);
    const int bb = MulDiv(int64_t{b} + 1, Len(Q[1], Q[2]) / 2, 100);
    // The top and bottom sides shortened at both ends, then the plate's corners taken
    // down and up the shortened sides' ends.
    const POINT x0 = Pal(aa, Q[0], Q[1]);
    const POINT x1 = Pal(aa, Q[1], Q[0]);
    const POINT x2 = Pal(aa, Q[2], Q[3]);
    const POINT x3 = Pal(aa, Q[3], Q[2]);
    G[4] = Pal(bb, x0, x3);
    G[7] = Pal(bb, x3, x0);
    G[5] = Pal(bb, x1, x2);
    G[6] = Pal(bb, x2, x1);
}

void CMathSub::GetMemoPoints(const POINT Q[4], int p, POINT M[6])
{
    // p counts in half percents of a side: 20 gives 0.1, and 100 folds the corner back to the
    // middle of both sides.
    const float x = static_cast<float>(static_cast<float>(p * 0.5) / 100.0);
    M[0] = Q[0];
    M[1] = Q[1];
    M[4] = Q[3];
    M[2] = MoveByFraction(Q[2], Q[1], x);
    M[3] = MoveByFraction(Q[2], Q[3], x);
    const POINT left = MoveByFraction(Q[3], Q[0], x);
    // The fold's inner corner is taken on the line from M[2] across to the same height on the left
    // side, so on a rectangle it stands straight above M[3].
    M[5] = MoveByFraction(M[2], left, x);
}

// O[0] to O[5] run clockwise round the outline, starting on the left side, and O[6] is the inner
// corner where the three visible faces meet.
void CMathSub::GetCubePoints(const POINT Q[4], int wp, int hp, POINT O[7])
{
    const int w = Len(Q[0], Q[1]);
    const int h = Len(Q[0], Q[3]);
    // Dividing by 200 lets wp = 99 reach half the width; w = 200 with wp = 39 gives 40.
    const int dx = MulDiv(w, int64_t{wp} + 1, 200);
    const int dy = MulDiv(h, int64_t{hp} + 1, 200);
    O[0] = Pal(dy, Q[3], Q[0]);
    O[1] = Pal(dx, Q[1], Q[0]);
    O[2] = Q[1];
    O[3] = Pal(dy, Q[1], Q[2]);
    O[4] = Pal(dx, Q[3], Q[2]);
    O[5] = Q[3];
    // The perpendicular foot of a collapsed right side is its top corner, so a zero-size
    // box keeps every point finite.
    const POINT foot = GetPerpendicularFoot(O[0], Q[1], Q[2]);
    O[6] = Pal(dx, O[0], foot);
}

void CMathSub::GetLoopPoints(const POINT Q[4], int bp, int sp, POINT P[6])
{
    const int bottom = Len(Q[3], Q[2]);
    const int h = Len(Q[0], Q[3]);
    const int c = MulDiv(bottom, int64_t{bp} + 1, 100);
    const int v = MulDiv(h, int64_t{sp} + 1, 100);
    P[0] = Q[0];
    P[1] = Q[1];
    P[2] = Pal(v, Q[1], Q[2]);
    // c is the part of the bottom that stays, so the rest is cut evenly from both ends: 200 with
    // bp = 59 keeps 120 and cuts 40 at each.
    const int k = (bottom - c) / 2;
    P[3] = Pal(k, Q[2], Q[3]);
    P[4] = Pal(k, Q[3], Q[2]);
    P[5] = Pal(v, Q[0], Q[3]);
}

void CMathSub::GetCylinderPoints(const POINT Q[4], int ep, int kp, POINT D[10])
{
    const int w = Len(Q[0], Q[1]);
    const int h = Len(Q[0], Q[3]);
    const int ew = MulDiv(w, int64_t{ep} + 1, 100);
    const int kh = MulDiv(h, int64_t{kp} + 1, 100);
    // A larger kp leaves a flatter ellipse: h = 100 with kp = 59 gives kh = 60 and e = 20.
    const int e = (h - kh) / 2;
    // A box of no width has no ellipse: its height stays 0 instead of 0 / 0.
    const float r = (w != 0) ? static_cast<float>(static_cast<double>(ew) / static_cast<double>(w)) : 0.0f;
    // The half height shrinks with the ellipse's width: e = 20 at half the box's width gives ry =
    // 10.
    const int ry = TruncToReach(static_cast<double>(e) * static_cast<double>(r));
    const POINT a = Pal(ry, Q[0], Q[3]);
    const POINT b = Pal(2 * ry, Q[0], Q[3]);
    const POINT c = Pal(ry, Q[1], Q[2]);
    const POINT eRight = Pal(2 * ry, Q[1], Q[2]);
    const int k = (w - ew) / 2;
    D[1] = Pal(k, Q[0], Q[1]);
    D[0] = Pal(k, a, c);
    D[5] = Pal(k, b, eRight);
    D[9] = Pal(ry, Q[3], Q[0]);
    D[8] = Q[3];
    D[2] = Pal(k, Q[1], Q[0]);
    D[3] = Pal(k, c, a);
    D[4] = Pal(k, eRight, b);
    D[6] = Pal(ry, Q[2], Q[1]);
    D[7] = Q[2];
}

void CMathSub::GetProcessPoints(const POINT Q[4], int p, POINT P[8])
{
    const int b = MulDiv(Len(Q[0], Q[1]), int64_t{p} + 1, 200);
    for (int k = 0; k < 4; ++k)
        P[k] = Q[k];
    // P[4] and P[7] are the ends of the left inner line, P[5] and P[6] those of the right one.
    P[4] = Pal(b, Q[0], Q[1]);
    P[5] = Pal(b, Q[1], Q[0]);
    P[6] = Pal(b, Q[2], Q[3]);
    P[7] = Pal(b, Q[3], Q[2]);
}

void CMathSub::GetParallelogramPoints(const POINT Q[4], int p, POINT P[4])
{
    // At p = 99 d is the whole top side, so on a rectangle P[0] meets Q[1], P[2] meets Q[3] and
    // only the diagonal is left.
    const int d = MulDiv(Len(Q[0], Q[1]), int64_t{p} + 1, 100);
    P[0] = Pal(d, Q[0], Q[1]);
    P[1] = Q[1];
    P[2] = Pal(d, Q[2], Q[3]);
    P[3] = Q[3];
}

void CMathSub::GetUpperHemispherePoints(const POINT Q[4], int p, POINT P[7])
{
    // Without a + 1, p = 0 leaves a and b on the bottom corners; a side of 100 with p = 40 raises
    // them by 20.
    const int d = MulDiv(Len(Q[1], Q[2]) / 2, p, 100);
    const POINT a = Pal(d, Q[3], Q[0]);
    const POINT b = Pal(d, Q[2], Q[1]);
    P[0] = a;
    P[1] = Q[0];
    P[2] = Q[1];
    P[3] = b;
    P[4] = Q[2];
    P[5] = Q[3];
    P[6] = a;
}

void CMathSub::GetLowerHemispherePoints(const POINT Q[4], int p, POINT l[8])
{
    const int side = Len(Q[0], Q[3]);
    // The percentage is what stays below the band: a side of 100 with p = 59 gives a = 40 and c =
    // 20.
    const int a = side - MulDiv(side, int64_t{p} + 1, 100);
    const int c = a / 2;
    l[0] = Pal(c, Q[0], Q[3]);
    l[1] = Q[0];
    l[2] = Q[1];
    l[3] = Pal(c, Q[1], Q[2]);
    l[4] = Pal(a, Q[1], Q[2]);
    l[5] = Pal(a, Q[0], Q[3]);
    l[6] = Q[2];
    l[7] = Q[3];
}

// d[0] to d[7] go round the upper band and d[8] to d[15] round the lower one, its mirror image.
void CMathSub::GetBridgePoints(const POINT Q[4], int pe, int pv, int pt, POINT d[16])
{
    const int h = Len(Q[1], Q[2]);
    const int w = Len(Q[0], Q[1]);
    const int e = MulDiv(h / 2, int64_t{pe} + 1, 100);
    const int v = MulDiv(h / 4, int64_t{pv} + 1, 100);
    const int t = MulDiv(w / 2, pt, 100);
    const POINT ta = Pal(t, Q[0], Q[1]);
    const POINT ba = Pal(t, Q[3], Q[2]);
    const POINT tb = Pal(t, Q[1], Q[0]);
    const POINT bb = Pal(t, Q[2], Q[3]);
    // For pe and pv up to 99, e is at most h / 2 and v at most h / 4, so u stays at 0 or above. h
    // = 100, e = 20 and v = 10 give u = 30 and f = 40: the band is v thick at its middle as at its
    // ends.
    const int u = (h - 2 * v - e) / 2;
    const int f = (h - e) / 2;
    d[0] = Q[0];
    d[1] = Pal(u, ta, ba);
    d[2] = Pal(u, tb, bb);
    d[3] = Q[1];
    d[4] = Pal(v, Q[1], Q[2]);
    d[5] = Pal(f, tb, bb);
    d[6] = Pal(f, ta, ba);
    d[7] = Pal(v, Q[0], Q[3]);
    d[8] = Pal(v, Q[3], Q[0]);
    d[9] = Pal(f, ba, ta);
    d[10] = Pal(f, bb, tb);
    d[11] = Pal(v, Q[2], Q[1]);
    d[12] = Q[2];
    d[13] = Pal(u, bb, tb);
    d[14] = Pal(u, ba, ta);
    d[15] = Q[3];
}
