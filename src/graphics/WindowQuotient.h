// The mean of a blur window by multiplication: the window blurs divide millions of
// window sums by a handful of cell counts, and a product with a reciprocal is what a
// whole row of sums can be put through at once.
#pragma once

#include <cmath>
#include <cstdint>

namespace filter_support {

// A window holds at most 21 x 21 cells.
inline constexpr int kMaxWindowCells = 441;

// 1 / count in single precision, one step above the nearest float, so never below
// 1 / count: with u the step at fl(1 / count), fl(1 / count) lies within u / 2 of
// 1 / count, so r = fl(1 / count) + u lies in [1 / count + u / 2, 1 / count + 3u / 2],
// and u <= 2^-23 x fl(1 / count) keeps r below (1 / count) x (1 + 2^-21).
inline float WindowReciprocal(int count)
{
    return std::nextafter(1.0f / static_cast<float>(count), 2.0f);
}

// sum / count, truncated, for 1 <= count <= 441 and 0 <= sum <= 255 x count (the sums a
// window of bytes can reach; 5- and 6-bit indices stay lower still), as
// trunc(fl(sum x r)) with r = WindowReciprocal(count). sum < 2^24 converts exactly. With
// q = sum / count truncated, the exact product x = sum x r lies in
//   [sum / count, sum / count + 255 x 2^-21], so q <= x < q + 1 - 1 / count + 2^-13,
// and 1 / count >= 1 / 441 > 2^-9 gives x < q + 1 - 2^-10. Both q and q + 1 - 2^-10 are
// floats (18 significant bits), and rounding to the nearest float never crosses a float,
// so q <= fl(x) < q + 1 and the truncation is q. On int lanes the compiler converts,
// multiplies and truncates whole vectors of sums at once.
inline uint32_t WindowQuotient(uint32_t sum, float reciprocal)
{
    const float product = static_cast<float>(static_cast<int32_t>(sum)) * reciprocal;
    return static_cast<uint32_t>(static_cast<int32_t>(product));
}

} // namespace filter_support
