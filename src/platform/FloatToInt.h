// Conversions to int with a defined result everywhere: truncation toward zero, NaN gives
// 0, values beyond the int range saturate. A plain cast is undefined there (or, from a
// wider integer, silently wraps).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

inline int32_t TruncToInt(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= 2147483647.0)
        return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

// A sum or product of stored numbers taken in 64 bits, back into the int range: a damaged
// document can hold any number, and the drawing then stays at the edge of what it can
// reach instead of wrapping round to the other side.
inline int32_t SaturateToInt(int64_t v)
{
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}
