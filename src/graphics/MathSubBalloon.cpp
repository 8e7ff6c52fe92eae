// Point builders of the three speech balloons. Each is one closed cubic Bezier path from
// the box quad; all three share the tail that leaves the bottom side (Q3-Q2) and ends in
// a tip placed by its offsets along (tx) and out from (ty) that side.
#include "graphics/MathSub.h"

#include "graphics/ShapeMath.h"

using ShapeMath::Len;
using ShapeMath::Mid;
using ShapeMath::MoveByFraction;
using ShapeMath::MulDiv;
using ShapeMath::Pal;

namespace {

constexpr double kQuarterTurn = 1.57079632675;
constexpr double kThreeQuarterTurn = 4.71238898025;

struct Tail {
    int pos;    // the anchor's distance from the bottom-left end of the base line
    int half;   // half the tail's width at its base
    POINT tip;
    POINT mid;  // the shared control point of both tail segments
};

Tail MakeTail(const POINT Q[4], BOOL bFlipH, BOOL bFlipV, int p4, int p5, int p12, int tx, int ty)
{
    Tail tail;
    const int wb = Len(Q[3], Q[2]);
    const int tailWidth = MulDiv(wb / 2, int64_t{p4} + 1, 100);
    tail.half = tailWidth / 2;
    tail.pos = MulDiv(wb, p5, 100);

    const POINT c = Pal(tail.pos, Q[3], Q[2]);
    const POINT k = Pal(tx, c, Q[2]);
    const BOOL bRight = (tx >= 0) ? 1 : 0;
    const double angle = ((bRight ^ (bFlipH ? 1 : 0) ^ (bFlipV ? 1 : 0)) != 0) ? kQuarterTurn : kThreeQuarterTurn;
    const POINT a = bFlipH ? Q[2] : Q[3];
    const BOOL bFlag = ((ty >= 0) ? 1 : 0) ^ (bFlipV ? 1 : 0);
    const POINT v = CMathSub::GetVerticalPoint(ty, bFlag, a, c);

    if (tx == 0) {
        // With no offset along the side there is no line from the anchor to turn, and the
        // tip would fall onto the anchor whatever its distance. It stands ty out from the
        // side instead, where V lies for an outward tip (inside for a negative ty). Only a
        // zero offset is meant: an offset too short to move K off the anchor, or one from
        // an anchor at the side's end, keeps the tip on the anchor.
        tail.tip = (ty >= 0) ? v : Pal(ty, c, v);
    } else {
        const POINT p = Pal(Len(c, k) + ty, c, k);
        tail.tip = CMathSub::RotatePoint(FALSE, k, p, angle);
    }

    const float f = static_cast<float>((static_cast<double>(p12) + 1) / 100.0);
    const POINT m1 = MoveByFraction(c, v, f);
    const POINT m2 = MoveByFraction(tail.tip, v, f);
    tail.mid = Mid(m1, m2);
    return tail;
}

// The tail from its right base point to its left one, points 0..6 of out.
void WriteTail(POINT* out, const Tail& tail, const POINT& lineStart, const POINT& lineEnd)
{
    out[0] = Pal(tail.pos + tail.half, lineStart, lineEnd);
    out[1] = tail.mid;
    out[2] = tail.mid;
    out[3] = tail.tip;
    out[4] = tail.mid;
    out[5] = tail.mid;
    out[6] = Pal(tail.pos - tail.half, lineStart, lineEnd);
}

// The two bulges of a cloud side, seven points: from the dent a over the side points
// s1, s2 and s3 to the dent b, the controls pulled 80% of the way to s1 and s3.
void WriteScallops(POINT* out, const POINT& a, const POINT& s1, const POINT& s2, const POINT& s3, const POINT& b)
{
    out[0] = a;
    out[1] = MoveByFraction(a, s1, 0.8f);
    out[2] = MoveByFraction(s2, s1, 0.8f);
    out[3] = s2;
    out[4] = MoveByFraction(s2, s3, 0.8f);
    out[5] = MoveByFraction(b, s3, 0.8f);
    out[6] = b;
}

} // namespace

void CMathSub::GetBalloonPoints(const POINT Q[4], POINT* out, BOOL bFlipH, BOOL bFlipV, int p0, int p4, int p5,
                                int p12, int tx, int ty)
{
    const Tail tail = MakeTail(Q, bFlipH, bFlipV, p4, p5, p12, tx, ty);
    const int wb = Len(Q[3], Q[2]);
    const int hs = Len(Q[1], Q[2]);
    const int rh = MulDiv(wb / 2, p0, 100);
    const int rv = MulDiv(hs / 2, p0, 100);

    out[0] = out[33] = Pal(rv, Q[0], Q[3]);
    out[1] = out[2] = Q[0];
    out[3] = out[4] = out[5] = Pal(rh, Q[0], Q[1]);
    out[6] = Pal(rh, Q[1], Q[0]);
    out[7] = out[8] = Q[1];
    out[9] = out[10] = out[11] = Pal(rv, Q[1], Q[2]);
    out[12] = Pal(rv, Q[2], Q[1]);
    out[13] = out[14] = Q[2];
    out[15] = out[16] = out[17] = Pal(rh, Q[2], Q[3]);
    WriteTail(out + 18, tail, Q[3], Q[2]);
    out[25] = out[26] = out[24];
    out[27] = Pal(rh, Q[3], Q[2]);
    out[28] = out[29] = Q[3];
    out[30] = out[31] = out[32] = Pal(rv, Q[3], Q[0]);
}

void CMathSub::GetCloudBalloonPoints(const POINT Q[4], POINT* out, BOOL bFlipH, BOOL bFlipV, int p0, int p4,
                                     int p5, int p12, int tx, int ty)
{
    const Tail tail = MakeTail(Q, bFlipH, bFlipV, p4, p5, p12, tx, ty);
    const int wb = Len(Q[3], Q[2]);
    const int hr = Len(Q[1], Q[2]);
    const int g = wb / 6;
    const int h = hr / 6;
    const int bx = MulDiv(g, p0, 100);
    const int by = MulDiv(h, p0, 100);

    // The sixth of the bottom side serves the top as well, the sixth of the right side
    // the left side.
    POINT top[6], bottom[6], left[6], right[6];
    for (int k = 1; k <= 5; ++k) {
        top[k] = Pal(k * g, Q[0], Q[1]);
        bottom[k] = Pal(k * g, Q[3], Q[2]);
        left[k] = Pal(k * h, Q[0], Q[3]);
        right[k] = Pal(k * h, Q[1], Q[2]);
    }
    const POINT vt2 = Pal(by, top[2], bottom[2]);
    const POINT vt4 = Pal(by, top[4], bottom[4]);
    const POINT vr2 = Pal(bx, right[2], left[2]);
    const POINT vr4 = Pal(bx, right[4], left[4]);
    const POINT vl2 = Pal(bx, left[2], right[2]);
    const POINT vl4 = Pal(bx, left[4], right[4]);
    const POINT lb = Pal(by, Q[3], Q[0]);
    const POINT rb = Pal(by, Q[2], Q[1]);

    out[0] = vl2;
    out[1] = left[1];
    out[2] = top[1];
    WriteScallops(out + 3, vt2, top[2], top[3], top[4], vt4);
    out[10] = top[5];
    out[11] = right[1];
    WriteScallops(out + 12, vr2, right[2], right[3], right[4], vr4);
    out[19] = right[5];
    out[20] = bottom[5];
    WriteTail(out + 21, tail, lb, rb);
    out[28] = bottom[1];
    out[29] = left[5];
    WriteScallops(out + 30, vl4, left[4], left[3], left[2], vl2);
}

void CMathSub::GetFaceBalloonPoints(const POINT Q[4], POINT* out, BOOL bFlipH, BOOL bFlipV, int p0, int p2,
                                    int p4, int p5, int p12, int tx, int ty)
{
    const Tail tail = MakeTail(Q, bFlipH, bFlipV, p4, p5, p12, tx, ty);
    const int wb = Len(Q[3], Q[2]);
    const int hr = Len(Q[1], Q[2]);
    const int r = MulDiv(wb / 2, p0, 100);
    const int e = MulDiv(hr, p2, 100);
    const int far = wb / 4 + wb;

    const POINT el = Pal(e, Q[0], Q[3]);
    const POINT er = Pal(e, Q[1], Q[2]);
    const POINT p0pt = Pal(r, el, er);
    const POINT p6pt = Pal(r, er, el);
    const POINT u1 = Pal(far, Q[1], Q[0]);
    const POINT u2 = Pal(far, Q[0], Q[1]);
    const POINT v1 = Pal(far, Q[2], Q[3]);
    const POINT v2 = Pal(far, Q[3], Q[2]);
    const POINT mt = Mid(Q[0], Q[1]);

    out[0] = out[18] = p0pt;
    out[1] = Mid(p0pt, u1);
    out[2] = Mid(Q[0], mt);
    out[3] = mt;
    out[4] = Mid(Q[1], mt);
    out[5] = Mid(p6pt, u2);
    out[6] = p6pt;
    out[7] = Mid(p6pt, v2);
    out[8] = Q[2];
    WriteTail(out + 9, tail, Q[3], Q[2]);
    out[16] = Q[3];
    out[17] = Mid(p0pt, v1);
}
