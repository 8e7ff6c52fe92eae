// The zoom as the percentage the user chose. The zoom is a float (DocHeader::fZoom): the
// menu's 190 % is the float nearest to 1.9, a hair below it, and ten steps of 10 % from
// 100 % add up to a hair above 2.
#pragma once

#include "platform/FloatToInt.h"

#include <cmath>

// A zoom stands for a whole percentage when it lies within this much of it (in percent):
// far more than a float's error at the largest zoom (0.00005), far less than any step
// the editor zooms by.
constexpr double ZOOM_PERCENT_SLACK = 0.001;

// The percentage a zoom shows (the console, the status bar): the zoom times 100,
// truncated, where a zoom that stands for a whole percentage shows that percentage: the
// menu's 190 % shows 190, not 189.
inline int ZoomPercent(float fZoom)
{
    return TruncToInt(static_cast<double>(fZoom) * 100.0 + ZOOM_PERCENT_SLACK);
}

// A zoom reached by steps of whole percentages (the wheel's notches) lands on the value
// the menu sets for the same percentage: a hair above 2 would nudge by 4 canvas pixels
// where 2 nudges by 5, and would ask whether to export at the zoom when it shows 100 %.
// Any other zoom (fitted to the window) stays as it is.
inline float ZoomOnWholePercent(float fZoom)
{
    const double percent = static_cast<double>(fZoom) * 100.0;
    const double whole = std::nearbyint(percent);
    if (!(std::abs(percent - whole) < ZOOM_PERCENT_SLACK))
        return fZoom;
    return static_cast<float>(whole / 100.0);
}
