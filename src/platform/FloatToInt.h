// Float-to-int conversion with a defined result everywhere: truncation toward zero,
// NaN gives 0, values beyond the int range saturate. A plain cast is undefined there.
#pragma once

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

// A 64-bit sum or product taken back into the int range, saturating at its ends.
inline int32_t SaturateToInt(int64_t v)
{
    if (v > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}
