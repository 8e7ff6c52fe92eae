// How far a drawing coordinate, width or offset reaches either way. A canvas is at most
// 2000 pixels a side and the zoom at most 4, so no sane document comes near it; a damaged
// one can hold any number. The values drawing starts from (zoomed positions and sizes,
// the points the geometry helpers make, percentages of lengths) are taken to this reach,
// so that the sums and differences the shape builders form of a few of them stay inside
// the int range.
#pragma once

#include "platform/FloatToInt.h"

#include <algorithm>
#include <cstdint>

constexpr int kDrawingReach = 1 << 24;

inline int ClampToReach(int64_t v)
{
    return static_cast<int>(std::clamp<int64_t>(v, -kDrawingReach, kDrawingReach));
}

// Truncated toward zero, NaN as 0, then taken to the reach.
inline int TruncToReach(double v)
{
    return ClampToReach(TruncToInt(v));
}
