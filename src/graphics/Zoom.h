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

// The canvas offset of a screen offset d at the zoom: truncated toward zero, except that
// a screen offset of exactly 1 or -1 still moves by 1 or -1, so that the fine arrow keys
// move at a high zoom too.
inline int CanvasOffset(int d, float fZoom)
{
    const int u = TruncToInt(static_cast<float>(d) / fZoom);
    if (u == 0 && (d == 1 || d == -1))
        return d;
    return u;
}
