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
