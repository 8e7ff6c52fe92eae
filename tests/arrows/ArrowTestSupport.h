// Helpers of the arrow tests: the parameters the insert tools give and the builders run
// on a box quad.
#pragma once

#include "document/InsertTools.h"
#include "PointSupport.h"
#include "platform/WinTypes.h"

#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

using ParamSet = std::array<int32_t, 28>;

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
