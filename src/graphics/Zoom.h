// Canvas pixels to zoomed device pixels. Records keep widths and positions in canvas
// pixels; the renderers multiply by the document's float zoom and truncate. The product
// is the float product of int and float, as the drawing code has always computed it.
#pragma once

#include "platform/FloatToInt.h"

#include <algorithm>
#include <cstdint>

// How far a drawing coordinate, width or offset reaches either way. A canvas is at most
// 2000 pixels a side and the zoom at most 4, so no sane document comes near it; a damaged
// one can hold any number, and its values are taken to this reach where drawing starts
// from them, so that the sums and differences the shape builders form of a few of them
// stay inside the int range.
constexpr int kDrawingReach = 1 << 24;

inline int ClampToReach(int64_t v)
{
    return static_cast<int>(std::clamp<int64_t>(v, -kDrawingReach, kDrawingReach));
}

inline int ZoomedValue(int v, float zoom)
{
    const float product = static_cast<float>(v) * zoom;
    return ClampToReach(TruncToInt(product));
}
