/*
 * Supplies the arrow tests with inputs and point counts and runs the shape builders on them.
 * ToolParams turns a tool number into a ParamSet, which a test can pass to BuildArrow with a shape
 * and a box quad. BuildArrow sizes its list by ArrowCount before it picks the builder, so the
 * count table and the switch have to cover the same twelve shapes.
 */
#include "ArrowTestSupport.h"

#include "document/Records.h"
#include "graphics/MathSub.h"

#include <stdexcept>

// Params leaves unlisted indexes at 0, so tool 101 gives 40, 60, 40, 50 at indexes 2 to 5 and 0
// elsewhere. A number without a case throws, so a mistyped tool can't pass as an all-zero set.
ParamSet ToolParams(int nTool)
{
    switch (nTool) {
    case 101: return Params({{2, 40}, {3, 60}, {4, 40}, {5, 50}});
    case 102: return Params({{2, 40}, {3, 60}, {4, 0}, {5, 50}});
    case 120: return Params({{2, 40}, {3, 40}, {6, 40}});
    case 103: return Params({{2, 40}, {3, 50}, {4, 40}, {5, 50}, {10, 30}, {0, 0}});
    case 112: return Params({{2, 40}, {3, 0}, {6, 40}, {4, 0}, {7, 50}});
    case 124: return Params({{2, 40}, {3, 40}, {6, 40}, {4, 50}, {7, 50}});
    case 104: return Params({{0, 40}, {2, 40}, {5, 40}, {6, 40}, {7, 50}});
    // Tool 130 is the set of 104 plus indexes 3, 4, 8 and 9. The order of the pairs has no effect,
    // so 131 yields the same array.
    case 130: return Params({{0, 40}, {2, 40}, {5, 40}, {6, 40}, {7, 50}, {3, 40}, {4, 50}, {8, 40}, {9, 50}});
    case 105: return Params({{0, 40}, {2, 40}, {5, 40}, {8, 40}, {9, 50}});
    case 131: return Params({{0, 40}, {2, 40}, {5, 40}, {8, 40}, {9, 50}, {3, 40}, {4, 50}, {6, 40}, {7, 50}});
    case 106: return Params({{0, 40}, {2, 40}, {5, 50}, {6, 40}, {7, 40}});
    case 132: return Params({{0, 40}, {2, 40}, {5, 50}, {6, 40}, {7, 40}, {3, 40}, {4, 40}, {8, 40}, {9, 40}});
    case 107: return Params({{0, 40}, {2, 40}, {3, 50}, {4, 50}});
    case 121: return Params({{0, 40}, {2, 40}, {3, 50}, {4, 50}, {6, 50}, {7, 50}});
    case 108: return Params({{0, 40}, {2, 40}, {5, 50}, {8, 40}, {9, 50}});
    case 133: return Params({{0, 40}, {2, 40}, {5, 50}, {8, 40}, {9, 50}, {3, 40}, {4, 50}, {6, 40}, {7, 50}});
    case 109: return Params({{0, 40}, {2, 50}, {3, 50}, {4, 70}});
    case 122: return Params({{0, 40}, {2, 50}, {3, 50}, {4, 70}, {6, 50}, {7, 50}});
    case 110: return Params({{2, 40}, {5, 50}, {12, 50}, {13, 40}, {14, 40}});
    case 140:
        return Params({{2, 40}, {5, 50}, {12, 50}, {13, 40}, {14, 40}, {3, 40}, {4, 40}, {6, 40}, {7, 40},
                       {8, 40}, {9, 40}});
    case 111: return Params({{0, 40}, {2, 40}, {5, 50}, {6, 40}, {7, 40}});
    case 123: return Params({{0, 40}, {2, 40}, {5, 50}, {6, 40}, {7, 40}, {3, 40}, {4, 40}});
    default: throw std::invalid_argument("no arrow tool");
    }
}

int ArrowCount(int nShape)
{
    // Indexed by the distance from SHAPE_ARROW, so the order must follow the shape constants:
    // SHAPE_ARROW itself gives 9, the constant two above it 153.
    static const int kCounts[12] = {9, 10, 153, 31, 82, 70, 70, 43, 58, 55, 85, 55};
    return kCounts[nShape - SHAPE_ARROW];
}

std::vector<POINT> BuildArrow(int nShape, const Quad& quad, const ParamSet& params)
{
    // The builders get a bare pointer and no length, so the list must already have room for every
    // point they write.
    std::vector<POINT> apt(static_cast<size_t>(ArrowCount(nShape)));
    const int32_t* p = params.data();
    switch (nShape) {
    case SHAPE_ARROW: CMathSub::GetArrowPoints(quad.data(), apt.data(), p); break;
    case SHAPE_DOUBLE_ARROW: CMathSub::GetDoubleArrowPoints(quad.data(), apt.data(), p); break;
    case SHAPE_DASHED_ARROW: CMathSub::MakeDashedArrowPoints(quad.data(), apt.data(), p); break;
    case SHAPE_CURVED_ARROW: CMathSub::MakeCurvedArrowPoints(quad.data(), apt.data(), p); break;
    case SHAPE_E_ARROW: CMathSub::MakeEArrowPoints(quad.data(), apt.data(), p); break;
    case SHAPE_F_ARROW: CMathSub::MakeFArrowPoints(quad.data(), apt.data(), p); break;
    case SHAPE_H_ARROW: CMathSub::MakeHArrowPoints(quad.data(), apt.data(), p); break;
    case SHAPE_L_ARROW: CMathSub::MakeLArrowPoints(quad.data(), apt.data(), p); break;
    case SHAPE_T_ARROW: CMathSub::MakeTArrowPoints(quad.data(), apt.data(), p); break;
    case SHAPE_U_ARROW: CMathSub::MakeUArrowPoints(quad.data(), apt.data(), p); break;
    case SHAPE_X_ARROW: CMathSub::MakeXArrowPoints(quad.data(), apt.data(), p); break;
    case SHAPE_Z_ARROW: CMathSub::MakeZArrowPoints(quad.data(), apt.data(), p); break;
    default: throw std::invalid_argument("no arrow type");
    }
    return apt;
}
