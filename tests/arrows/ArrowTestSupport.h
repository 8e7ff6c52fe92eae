// Helpers of the arrow tests: box quads, the parameters the insert tools give, and
// readable point output.
#pragma once

#include "document/InsertTools.h"
#include "platform/WinTypes.h"

#include <array>
#include <initializer_list>
#include <ostream>
#include <utility>
#include <vector>

inline std::ostream& operator<<(std::ostream& os, const POINT& p)
{
    return os << "(" << p.x << ", " << p.y << ")";
}

using Quad = std::array<POINT, 4>;
using ParamSet = std::array<int32_t, 28>;

// An unturned box of w x h at (x, y): top-left, top-right, bottom-right, bottom-left.
inline Quad BoxQuad(int w, int h, int x = 0, int y = 0)
{
    return {POINT{x, y}, POINT{x + w, y}, POINT{x + w, y + h}, POINT{x, y + h}};
}

// Parameters from (index, value) pairs, all others 0.
inline ParamSet Params(std::initializer_list<std::pair<int, int>> values)
{
    ParamSet p{};
    for (const auto& [k, v] : values)
        p[k] = v;
    return p;
}

// The defaults the insert tools give the arrows.
ParamSet ToolParams(int nTool);

// Runs the builder of the type on the quad; the list holds exactly the type's count.
std::vector<POINT> BuildArrow(int nShape, const Quad& quad, const ParamSet& params);

// The connection-point count of an arrow type.
int ArrowCount(int nShape);
