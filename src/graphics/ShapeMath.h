// Small arithmetic shared by the shape point builders: percentages of side lengths and
// moves by a single-precision fraction, truncated the way saved outlines expect.
#pragma once

#include "graphics/DrawingReach.h"
#include "graphics/MathSub.h"
#include "platform/FloatToInt.h"

#include <cstdint>

namespace ShapeMath {

// a x b / c in integer arithmetic, truncating toward zero. Widened and taken to the
// drawing reach so that a damaged parameter cannot overflow here or in the sums made of
// the result; for every sane value this is the plain int expression.
inline int MulDiv(int a, int b, int c)
{
    return ClampToReach(static_cast<int64_t>(a) * b / c);
}

// base + trunc(f x (target - base)) per coordinate: the fraction is a float, the product
// is taken in double.
inline POINT MoveByFraction(const POINT& base, const POINT& target, float f)
{
    const double dx = static_cast<double>(target.x) - static_cast<double>(base.x);
    const double dy = static_cast<double>(target.y) - static_cast<double>(base.y);
    return POINT{TruncToReach(static_cast<double>(base.x) + TruncToInt(dx * static_cast<double>(f))),
                 TruncToReach(static_cast<double>(base.y) + TruncToInt(dy * static_cast<double>(f)))};
}

inline POINT Pal(int d, const POINT& a, const POINT& b)
{
    return CMathSub::GetPointAtLength(d, a, b);
}

inline POINT Mid(const POINT& a, const POINT& b)
{
    return CMathSub::GetCenterPoint(a, b);
}

inline int Len(const POINT& a, const POINT& b)
{
    return CMathSub::GetLength(a, b);
}

} // namespace ShapeMath
