// Points in test output, and the unturned box quad the shape builders take.
#pragma once

#include "platform/WinTypes.h"

#include <array>
#include <ostream>
#include <vector>

// "(x, y)", in failure messages and wherever a test streams a point.
inline std::ostream& operator<<(std::ostream& os, const POINT& p)
{
    return os << "(" << p.x << ", " << p.y << ")";
}

// Four corners: top-left, top-right, bottom-right, bottom-left for an unturned box.
using Quad = std::array<POINT, 4>;

// The unturned box of w x h at (x, y).
inline Quad BoxQuad(int w, int h, int x = 0, int y = 0)
{
    return {POINT{x, y}, POINT{x + w, y}, POINT{x + w, y + h}, POINT{x, y + h}};
}

// The same box mirrored in place as the outline frame mirrors it: horizontally, vertically
// or both, about its centre.
inline Quad Mirrored(const Quad& box, bool bH, bool bV)
{
    Quad m = box;
    const int cx = box[0].x + box[1].x; // twice the centre
    const int cy = box[0].y + box[3].y;
    for (POINT& p : m) {
        if (bH)
            p.x = cx - p.x;
        if (bV)
            p.y = cy - p.y;
    }
    return m;
}

// The first n points of a list, to compare whole.
inline std::vector<POINT> Points(const POINT* apt, int n)
{
    return std::vector<POINT>(apt, apt + n);
}
