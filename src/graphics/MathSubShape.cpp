// The point builders of the rectangle and the ellipse node shapes. Like the rest of
// CMathSub they hold no state: pure functions of the quad and the percentages.
#include "graphics/MathSub.h"

#include "graphics/ShapeMath.h"

namespace {

// a x b / 100 truncated; a parameter read from a damaged file cannot overflow the product.
int Percent(int a, int b)
{
    return ShapeMath::MulDiv(a, b, 100);
}

} // namespace

void CMathSub::MakeRoundRectPoints(const POINT aptQuad[4], int r, int d0, int d1, int d2, int d3,
                                   POINT aptOut[25])
{
    const POINT& q0 = aptQuad[0];
    const POINT& q1 = aptQuad[1];
    const POINT& q2 = aptQuad[2];
    const POINT& q3 = aptQuad[3];
    POINT* p = aptOut;

    const int ha = GetLength(q0, q1) / 2;
    const int hb = GetLength(q0, q3) / 2;
    int rx = Percent(ha, r);
    int ry = Percent(hb, r);
    if (r < 0) {
        rx = -rx;
        ry = -ry;
    }
    // A side's dent is a share of half the other dimension.
    const int e0 = Percent(hb, d0);
    const int e1 = Percent(ha, d1);
    const int e2 = Percent(hb, d2);
    const int e3 = Percent(ha, d3);

    p[1] = p[2] = q0;
    p[7] = p[8] = q1;
    p[13] = p[14] = q2;
    p[19] = p[20] = q3;

    p[3] = GetPointAtLength(rx, q0, q1);
    p[6] = GetPointAtLength(rx, q1, q0);
    p[9] = GetPointAtLength(ry, q1, q2);
    p[12] = GetPointAtLength(ry, q2, q1);
    p[15] = GetPointAtLength(rx, q2, q3);
    p[18] = GetPointAtLength(rx, q3, q2);
    p[21] = GetPointAtLength(ry, q3, q0);
    p[0] = GetPointAtLength(ry, q0, q3);
    p[24] = p[0];

    // Side control points pulled towards the opposite side (away from it when negative).
    p[4] = GetPointAtLength(e0, p[3], p[18]);
    p[5] = GetPointAtLength(e0, p[6], p[15]);
    p[10] = GetPointAtLength(e1, p[9], p[0]);
    p[11] = GetPointAtLength(e1, p[12], p[21]);
    p[16] = GetPointAtLength(e2, p[15], p[6]);
    p[17] = GetPointAtLength(e2, p[18], p[3]);
    p[22] = GetPointAtLength(e3, p[21], p[12]);
    p[23] = GetPointAtLength(e3, p[0], p[9]);

    if (r < 0) {
        // A concave corner pulls its arc towards the inside: the control points become
        // the corner mirrored through the middle of the arc's ends.
        const auto concave = [&](int corner, int after, int before) {
            const POINT c = p[corner];
            const POINT m = GetCenterPoint(p[after], p[before]);
            p[corner] = p[corner + 1] = GetPointAtLength(2 * GetLength(c, m), c, m);
        };
        concave(1, 3, 0);
        concave(7, 9, 6);
        concave(13, 15, 12);
        concave(19, 21, 18);
    }
}

void CMathSub::MakeEllipsePoints(const POINT aptQuad[4], int p, POINT* aptOut)
{
    const POINT& q0 = aptQuad[0];
    const POINT& q1 = aptQuad[1];
    const POINT& q2 = aptQuad[2];
    const POINT& q3 = aptQuad[3];
    POINT* e = aptOut;

    e[0] = GetCenterPoint(q0, q1);
    e[3] = GetCenterPoint(q1, q2);
    e[6] = GetCenterPoint(q2, q3);
    e[9] = GetCenterPoint(q3, q0);

    // p / 20: 0 puts the control points on the corners, 1 on the side midpoints.
    const float f = static_cast<float>(static_cast<float>(p * 5.0) / 100.0);
    e[1] = ShapeMath::MoveByFraction(q1, e[0], f);
    e[2] = ShapeMath::MoveByFraction(q1, e[3], f);
    e[4] = ShapeMath::MoveByFraction(q2, e[3], f);
    e[5] = ShapeMath::MoveByFraction(q2, e[6], f);
    e[7] = ShapeMath::MoveByFraction(q3, e[6], f);
    e[8] = ShapeMath::MoveByFraction(q3, e[9], f);
    e[10] = ShapeMath::MoveByFraction(q0, e[9], f);
    e[11] = ShapeMath::MoveByFraction(q0, e[0], f);
}
