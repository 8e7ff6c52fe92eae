/*
 * Maps an insert tool's number to the object kind and the shape or arc kind it creates. ToolShape
 * picks the number's range, working down from the highest base, and hands the fixed tools to one
 * of two switches. A default ToolObject, kind 0, is the answer for a number without an entry,
 * which tells a caller that the tool creates nothing by this route.
 */
#include "document/InsertTools.h"

#include "document/Records.h"

namespace {

constexpr ToolObject Node(int nShape)
{
    return {OBJ_NODE, nShape};
}

constexpr ToolObject Arc(int nArcKind)
{
    return {OBJ_ARC, nArcKind};
}

// Arrow tools that differ in their number of heads or in their tail share one shape type here:
// TOOL_L_ARROW (107) and TOOL_L_ARROW_2 (121) both give SHAPE_L_ARROW. The result does not carry
// the difference; only the tool number does.
ToolObject ArrowToolShape(int nTool)
{
    switch (nTool) {
    case TOOL_ARROW: case TOOL_THIN_TAIL_ARROW: return Node(SHAPE_ARROW);
    case TOOL_DASHED_ARROW: return Node(SHAPE_DASHED_ARROW);
    case TOOL_E_ARROW: case TOOL_E_ARROW_3: return Node(SHAPE_E_ARROW);
    case TOOL_F_ARROW: case TOOL_F_ARROW_3: return Node(SHAPE_F_ARROW);
    case TOOL_H_ARROW: case TOOL_H_ARROW_3: return Node(SHAPE_H_ARROW);
    case TOOL_L_ARROW: case TOOL_L_ARROW_2: return Node(SHAPE_L_ARROW);
    case TOOL_T_ARROW: case TOOL_T_ARROW_3: return Node(SHAPE_T_ARROW);
    case TOOL_U_ARROW: case TOOL_U_ARROW_2: return Node(SHAPE_U_ARROW);
    case TOOL_X_ARROW: case TOOL_X_ARROW_4: return Node(SHAPE_X_ARROW);
    case TOOL_Z_ARROW: case TOOL_Z_ARROW_2: return Node(SHAPE_Z_ARROW);
    case TOOL_CURVED_ARROW: case TOOL_CURVED_ARROW_2: return Node(SHAPE_CURVED_ARROW);
    case TOOL_DOUBLE_ARROW: return Node(SHAPE_DOUBLE_ARROW);
    default: return {};
    }
}

ToolObject ObjectToolShape(int nTool)
{
    switch (nTool) {
    case TOOL_IMAGE: return Node(SHAPE_IMAGE);
    case TOOL_TEXT: case TOOL_ANNOTATION: case TOOL_RECT: return Node(SHAPE_RECT);
    case TOOL_LINE: case TOOL_ARROW_LINE: return Arc(ARC_STRAIGHT);
    case TOOL_ELBOW_LINE: return Arc(ARC_V3POINT);
    case TOOL_CURVE: return Arc(ARC_CURVE2);
    case TOOL_WIDE_CURVE: return Arc(ARC_WIDE_CURVE);
    case TOOL_ELLIPSE: case TOOL_CLOVER: case TOOL_DIAMOND: return Node(SHAPE_ELLIPSE);
    case TOOL_TRIANGLE: case TOOL_PENTAGON: return Node(SHAPE_POLYGON);
    case TOOL_BARRIER: case TOOL_STAR: return Node(SHAPE_STAR);
    case TOOL_MEMO: return Node(SHAPE_MEMO);
    case TOOL_PROCESS: return Node(SHAPE_PROCESS);
    case TOOL_LOOP: case TOOL_TRAPEZOID: case TOOL_HOME_BASE: return Node(SHAPE_LOOP);
    case TOOL_PARALLELOGRAM: return Node(SHAPE_PARALLELOGRAM);
    case TOOL_PAPER: return Node(SHAPE_PAPER);
    case TOOL_CRANK: return Node(SHAPE_CRANK);
    case TOOL_CONVEX: return Node(SHAPE_CONVEX);
    case TOOL_CONCAVE: return Node(SHAPE_CONCAVE);
    case TOOL_BUTTON: return Node(SHAPE_BUTTON);
    case TOOL_CUBE: return Node(SHAPE_CUBE);
    case TOOL_DATABASE: return Node(SHAPE_DATABASE);
    case TOOL_UPPER_HEMISPHERE: return Node(SHAPE_UPPER_HEMISPHERE);
    case TOOL_LOWER_HEMISPHERE: return Node(SHAPE_LOWER_HEMISPHERE);
    case TOOL_BALLOON: return Node(SHAPE_BALLOON);
    case TOOL_CLOUD_BALLOON: return Node(SHAPE_CLOUD_BALLOON);
    case TOOL_FACE_BALLOON: return Node(SHAPE_FACE_BALLOON);
    case TOOL_BRIDGE: return Node(SHAPE_BRIDGE);
    case TOOL_SCALE: return Node(SHAPE_SCALE);
    case TOOL_CROSS: case TOOL_COMPASS: return Node(SHAPE_CROSS);
    // Comment, decorated-text, brace, bracket and family-tree tools end here with kind 0, as do
    // unused numbers such as 72 and negative ones.
    default: return {};
    }
}

} // namespace

ToolObject ToolShape(int nTool)
{
    // The tests must run from the highest base down, since each checks only a lower bound: 3002
    // would otherwise pass as plus object 2002.
    if (nTool >= TOOL_DECO_FRAME_BASE)
        return {};
    // Tool 1005 gives shape type SHAPE_PLUS_BASE + 5.
    if (nTool >= TOOL_PLUS_BASE)
        return Node(SHAPE_PLUS_BASE + (nTool - TOOL_PLUS_BASE));
    if (nTool >= TOOL_ARROW_FIRST)
        return ArrowToolShape(nTool);
    return ObjectToolShape(nTool);
}
