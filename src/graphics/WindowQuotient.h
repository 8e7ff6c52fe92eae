// The mean of a blur window by multiplication: the window blurs divide millions of
// window sums by a handful of cell counts. Both forms below are exact for every sum a
// window can reach.
#pragma once

#include <cmath>
#include <cstdint>

namespace filter_support {

// A window holds at most 21 x 21 cells.
inline constexpr int kMaxWindowCells = 441;

// ceil(2^31 / count) = floor((2^31 - 1) / count) + 1; at most 2^31, so it fits 32 bits
// for every count from 1 on.
constexpr uint32_t WindowMultiplier(int count)
{
    return 0x7FFFFFFFu / static_cast<uint32_t>(count) + 1u;
}

// sum / count, truncated, for the same range as below, one window at a time: a 32 x 32
// -> 64 bit product is cheaper there than converting to floating point and back. With
// m = ceil(2^31 / count) = (2^31 + d) / count, 0 <= d < count:
//   sum x m / 2^31 = sum / count + sum x d / (count x 2^31).
// sum / count lies at least 1 / count below the next integer, and the excess stays below
// 1 / count because sum x d < 255 x count x count <= 255 x 441 x 441 < 2^26 < 2^31. So
// the product, cut at bit 31, is the truncated quotient.
constexpr uint32_t WindowQuotient(uint32_t sum, uint32_t multiplier)
{
    return static_cast<uint32_t>((static_cast<uint64_t>(sum) * multiplier) >> 31);
}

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
// so q <= fl(x) < q + 1 and the truncation is q. This is the form for whole rows of sums:
// on int lanes the compiler converts, multiplies and truncates whole vectors at once.
inline uint32_t WindowQuotient(uint32_t sum, float reciprocal)
{
    const float product = static_cast<float>(static_cast<int32_t>(sum)) * reciprocal;
    return static_cast<uint32_t>(static_cast<int32_t>(product));
}

} // namespace filter_support
