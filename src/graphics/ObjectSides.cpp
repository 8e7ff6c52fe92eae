/*
 * Decides which objects have sides with attributes and works out where those sides run, starting
 * from plain corner-to-corner segments and replacing them for three shapes.
 */
#include "graphics/ObjectSides.h"

#include "graphics/MathSub.h"
#include "platform/FloatToInt.h"

#include <cstdint>

namespace {

// percent % of length, in integer arithmetic; a damaged percentage cannot overflow.
int PercentOf(int percent, int length)
{
    // The product is formed in 64 bits and the division drops the fraction: 33 percent of 50 is
    // 16.
    return SaturateToInt(static_cast<int64_t>(percent) * length / 100);
}

} // namespace

bool HasSideAttributes(const ObjectRecord& o)
{
    if (o.nKind == OBJ_TEXT)
        return true;
    if (o.nKind != OBJ_NODE)
        return false;
    return o.nShape == SHAPE_IMAGE || o.nShape == SHAPE_RECT || o.nShape == SHAPE_CRANK
           || o.nShape == SHAPE_CONVEX || o.nShape == SHAPE_CONCAVE;
}

void GetSideSegments(const ObjectRecord& o, const POINT quad[4], POINT seg[4][2])
{
    for (int k = 0; k < 4; ++k) {
        seg[k][0] = quad[k];
        seg[k][1] = quad[(k + 1) % 4];
    }
    // Relies on the crank, convex and concave values standing together in the enumeration; the
    // default case below takes whatever in this range is not crank or convex.
    if (o.nKind != OBJ_NODE || o.nShape < SHAPE_CRANK || o.nShape > SHAPE_CONCAVE)
        return;

    const POINT& p0 = quad[0];
    const POINT& p1 = quad[1];
    const POINT& p2 = quad[2];
    const POINT& p3 = quad[3];
    const int top = CMathSub::GetLength(p0, p1);
    const int left = CMathSub::GetLength(p0, p3);
    // The x corners are measured on the top side and the y corners on the left one, even where
    // they are applied to the bottom or right: 60 percent of a top of 200 is 120.
    const int x1 = PercentOf(o.anParam[PARAM_CORNER_X1], top);
    const int x2 = PercentOf(o.anParam[PARAM_CORNER_X2], top);
    const int y1 = PercentOf(o.anParam[PARAM_CORNER_Y1], left);
    const int y2 = PercentOf(o.anParam[PARAM_CORNER_Y2], left);
    const auto at = [](int d, const POINT& a, const POINT& b) { return CMathSub::GetPointAtLength(d, a, b); };
    switch (o.nShape) {
    case SHAPE_CRANK:
        seg[0][0] = p0; seg[0][1] = at(x1, p0, p1);
        seg[1][0] = at(y1, p1, p2); seg[1][1] = p2;
        seg[2][0] = p2; seg[2][1] = at(x2, p3, p2);
        seg[3][0] = at(y2, p0, p3); seg[3][1] = p0;
        break;
    case SHAPE_CONVEX:
        seg[0][0] = at(x2, p0, p1); seg[0][1] = at(x1, p0, p1);
        seg[1][0] = at(y1, p1, p2); seg[1][1] = p2;
        seg[2][0] = p2; seg[2][1] = p3;
        // The left segment runs downwards here and on the concave shape, but upwards on the crank
        // and on plain boxes.
        seg[3][0] = at(y2, p0, p3); seg[3][1] = p3;
        break;
    default: // concave
        seg[0][0] = p0; seg[0][1] = at(x1, p0, p1);
        seg[1][0] = at(y2, p1, p2); seg[1][1] = p2;
        seg[2][0] = p2; seg[2][1] = p3;
        seg[3][0] = p0; seg[3][1] = p3;
        break;
    }
}
