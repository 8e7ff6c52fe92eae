// Canvas pixels to zoomed device pixels. Records keep widths and positions in canvas
// pixels; the renderers multiply by the document's float zoom and truncate. The product
// is the float product of int and float, as the drawing code has always computed it,
// taken to the drawing reach.
#pragma once

#include "graphics/DrawingReach.h"

inline int ZoomedValue(int v, float zoom)
{
    const float product = static_cast<float>(v) * zoom;
    return ClampToReach(TruncToInt(product));
}
