// The radius a rotation ring is drawn and hit with.
#pragma once

#include <algorithm>

// Dragging a ring keeps its radius in 40..140, but a radius read from a damaged file or
// the settings can be anything; the ring loops over its circumference, so a huge radius
// would stall every paint. The stored value is left as it is; only its use is bounded.
constexpr int kRingRadiusMin = 40;
constexpr int kRingRadiusMax = 140;

constexpr int UsableRingRadius(int nStored)
{
    return std::clamp(nStored, kRingRadiusMin, kRingRadiusMax);
}
