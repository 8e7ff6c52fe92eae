/*
 * Turns one click or drag into several linked objects. InsertGroup picks the insert by tool
 * number; each insert works out its geometry, adds its objects through AddObject, and then adjusts
 * the new records, since creation fills them with defaults first. Later objects refer to earlier
 * ones by index, so the order of creation is part of the design. When the table fills up part-way,
 * the insert returns early with bComplete still false, and the objects made so far stay in the
 * document.
 */
#include "edit/InsertGroups.h"

#include "document/InsertTools.h"
#include "edit/InsertObject.h"
#include "platform/Sjis.h"

#include <QString>

#include <algorithm>
#include <array>
#include <span>

namespace {

bool IsPointInsert(int x2, int y2)
{
    return x2 == -1 && y2 == -1;
}

// A free arc of the group from s to e (its start hung on nStartObject at nStartPoint
// when that is not -1); its index, or -1 when the table is full.
int AddGroupArc(CDocTables& doc, CanvasEditState& edit, int nTool, int nArcKind, POINT s, POINT e,
                int nStartObject, int nStartPoint, int nHalfWidth, int nHalfHeight)
{
    NewObject arc;
    arc.nKind = OBJ_ARC;
    arc.nShape = nArcKind;
    arc.nStartObject = nStartObject;
    // Without a start object the point number is forced to -2, whatever the caller passed.
    arc.nStartPoint = nStartObject < 0 ? -2 : nStartPoint;
    arc.nHalfWidth = nHalfWidth;
    arc.nHalfHeight = nHalfHeight;
    arc.pt1 = s;
    arc.pt2 = e;
    return AddObject(doc, edit, arc, nTool);
}

// ---- Brackets

struct BracketFrame {
    int x, y; // where both arcs start
    int w, h;
};

// The frame is twice as large as the drag in the direction the bracket points, because the arcs
// cover only half of it. A horizontal drag (0, 0)-(100, 40) gives start (50, 0), width 100 and
// height 80; BracketEnd then yields (0, 40) and (100, 40), back on the dragged rectangle.
BracketFrame BracketFrameOf(bool bHorizontal, int x1, int y1, int x2, int y2)
{
    if (IsPointInsert(x2, y2))
        return {x1, y1, 100, 80};
    if (bHorizontal)
        return {x1 + (x2 - x1) / 2, y1, x2 - x1, 2 * (y2 - y1)};
    return {x1, y1 + (y2 - y1) / 2, 2 * (x2 - x1), y2 - y1};
}

bool IsHorizontalBracket(int nTool)
{
    return nTool == TOOL_BRACE_H || nTool == TOOL_BRACKET_H;
}

// Where an arc of the bracket ends; s is -1 for the first arc (left or upper half), +1
// for the second.
POINT BracketEnd(int nTool, const BracketFrame& f, int s)
{
    const int hw = f.w / 2, hh = f.h / 2;
    return IsHorizontalBracket(nTool) ? POINT{f.x + s * hw, f.y + hh} : POINT{f.x + hw, f.y + s * hh};
}

// The shape parameters of an arc of the bracket, over the kind's defaults.
void ShapeBracketArc(ObjectRecord& o, int nTool, const BracketFrame& f, int s)
{
    // Braces store three absolute points, brackets a single distance from the start. For the frame
    // at (50, 0), 100 x 80, the left half of a horizontal brace gets (50, 20), (25, 20) and (0,
    // 20), while a horizontal bracket gets just 20, half of its drop of 40.
    const int hw = f.w / 2, hh = f.h / 2, qw = f.w / 4, qh = f.h / 4;
    int* P = o.anParam;
    switch (nTool) {
    case TOOL_BRACE_H: {
        const POINT apt[3] = {{f.x, f.y + qh}, {f.x + s * qw, f.y + qh}, {f.x + s * hw, f.y + qh}};
        for (int k = 0; k < 3; ++k) {
            P[2 * k] = apt[k].x;
            P[2 * k + 1] = apt[k].y;
        }
        break;
    }
    case TOOL_BRACE_V: {
        const POINT apt[3] = {{f.x + qw, f.y}, {f.x + qw, f.y + s * qh}, {f.x + qw, f.y + s * hh}};
        for (int k = 0; k < 3; ++k) {
            P[2 * k] = apt[k].x;
            P[2 * k + 1] = apt[k].y;
        }
        break;
    }
    case TOOL_BRACKET_H: P[0] = qh; break;
    default: P[0] = qw; break;
    }
}

int BracketArcKind(int nTool)
{
    switch (nTool) {
    case TOOL_BRACKET_H: return ARC_V2POINT;
    case TOOL_BRACKET_V: return ARC_H2POINT;
    default: return ARC_CURVE2;
    }
}

// ---- Relation lines

// The named points of the diagram's rectangle.
enum RelationPoint { P0, P1, P2, P3, P4, P5, P6, C, Q1, Q2, Q3, Q4, Q5, Q6, POINT_COUNT };

// nParent is an index into the lines already made, so a line's parent must stand earlier in its
// table. Entry 0 is the marriage line, which the tables leave out.
struct ChildLine {
    int nArcKind;
    RelationPoint from, to;
    int nParent; // 0 the marriage line, k the k-th child line
    int nPoint;  // the parent's point the line starts on
};

constexpr ChildLine FAMILY_1[] = {{ARC_STRAIGHT, P4, P6, 0, 1}};
constexpr ChildLine FAMILY_2[] = {{ARC_V2POINT, P4, P3, 0, 1}, {ARC_H1POINT, C, P2, 1, 1}};
constexpr ChildLine FAMILY_3[] = {
    {ARC_STRAIGHT, P4, P6, 0, 1}, {ARC_H1POINT, C, P2, 1, 1}, {ARC_H1POINT, C, P3, 1, 1}};
constexpr ChildLine FAMILY_SIDE_2[] = {{ARC_V2POINT, P4, Q2, 0, 1}, {ARC_H1POINT, Q1, P2, 1, 2}};
constexpr ChildLine FAMILY_SIDE_3[] = {
    {ARC_STRAIGHT, P4, P6, 0, 1}, {ARC_H1POINT, C, Q2, 1, 1}, {ARC_H1POINT, Q1, P2, 2, 1}};
// The four children end on the bottom side at Q5, Q2, Q6 and P2. Each line after the first hangs
// on the one before it, forming a chain.
constexpr ChildLine FAMILY_SIDE_4[] = {{ARC_V2POINT, P4, Q5, 0, 1},
                                       {ARC_H1POINT, Q3, Q2, 1, 2},
                                       {ARC_H1POINT, Q1, Q6, 2, 1},
                                       {ARC_H1POINT, Q4, P2, 3, 1}};

std::span<const ChildLine> ChildLines(int nTool)
{
    switch (nTool) {
    case TOOL_FAMILY_1: return FAMILY_1;
    case TOOL_FAMILY_2: return FAMILY_2;
    case TOOL_FAMILY_3: return FAMILY_3;
    case TOOL_FAMILY_SIDE_2: return FAMILY_SIDE_2;
    case TOOL_FAMILY_SIDE_3: return FAMILY_SIDE_3;
    case TOOL_FAMILY_SIDE_4: return FAMILY_SIDE_4;
    default: return {};
    }
}

// Halfway on each axis, from the smaller coordinate.
POINT Mid(POINT a, POINT b)
{
    return {std::min(a.x, b.x) + std::abs(a.x - b.x) / 2, std::min(a.y, b.y) + std::abs(a.y - b.y) / 2};
}

// For (0, 0)-(100, 80): P4 is (50, 0), C is (50, 40), Q1 is (75, 40), Q2 is (75, 80), and Q5 and
// Q6 are (62, 80) and (87, 80), the odd half pixels being dropped.
std::array<POINT, POINT_COUNT> RelationPoints(int x1, int y1, int x2, int y2)
{
    std::array<POINT, POINT_COUNT> p{};
    p[P0] = {x1, y1};
    p[P1] = {x2, y1};
    p[P2] = {x2, y2};
    p[P3] = {x1, y2};
    p[P4] = Mid(p[P0], p[P1]);
    p[P5] = Mid(p[P1], p[P2]);
    p[P6] = Mid(p[P2], p[P3]);
    p[C] = {(x1 + x2) / 2, (y1 + y2) / 2};
    p[Q1] = Mid(p[C], p[P5]);
    p[Q2] = Mid(p[P6], p[P2]);
    p[Q3] = Mid(p[C], p[Q1]);
    p[Q4] = Mid(p[Q1], p[P5]);
    p[Q5] = Mid(p[P6], p[Q2]);
    p[Q6] = Mid(p[Q2], p[P2]);
    return p;
}

} // namespace

GroupInsert InsertComment(CDocTables& doc, CanvasEditState& edit, int x1, int y1, int x2, int y2)
{
    POINT a{x1, y1}, b{x2, y2};
    if (IsPointInsert(x2, y2)) {
        // A click places the box's centre at the clicked point and the leader's free end 100 to
        // the right and 80 above it. A drag instead starts the leader at the press point and
        // centres the box on the release point.
        a = {x1 + 100, y1 - 80};
        b = {x1, y1};
    }
    GroupInsert result;
    const int nLeader = AddGroupArc(doc, edit, TOOL_COMMENT, ARC_STRAIGHT, a, b, -1, -2, 50, 40);
    if (nLeader < 0)
        return result;
    result.nMain = nLeader;
    ArcEnd& circle = doc.m_pObjects[nLeader].aArcEnd[0];
    // Set on the finished record, because arc ends made by a tool start without a decoration at
    // the start.
    circle.nKind = ARCEND_CIRCLE;
    circle.nLength = 1;
    circle.nWidth = 1;

    NewObject box;
    box.text = Sjis::FromUnicode(QStringLiteral("新しい\r\nテキスト"));
    box.nStartObject = nLeader;
    box.nShape = SHAPE_RECT;
    box.nHalfWidth = 50;
    box.nHalfHeight = 40;
    box.pt1 = a;
    box.pt2 = b;
    box.ptCenter = b;
    const int nBox = AddObject(doc, edit, box, TOOL_COMMENT);
    if (nBox < 0)
        return result;
    ObjectRecord& o = doc.m_pObjects[nBox];
    o.fillFace.crFill = RGB(255, 255, 255);
    o.crLine = RGB(0, 0, 0);
    ObjectRecord& leader = doc.m_pObjects[nLeader];
    // This half of the link has to wait until the box exists. It holds the box's id, not its table
    // index, unlike nStartObject above.
    leader.anEndObjectId[1] = o.nId;
    leader.anEndPoint[1] = -1;
    return {true, nBox};
}

GroupInsert InsertBracket(CDocTables& doc, CanvasEditState& edit, int nTool, int x1, int y1, int x2, int y2)
{
    const BracketFrame f = BracketFrameOf(IsHorizontalBracket(nTool), x1, y1, x2, y2);
    const int nArcKind = BracketArcKind(nTool);
    GroupInsert result;
    int nFirst = -1;
    // The first arc is free, as nFirst is still -1; the second hangs on point 0 of the first,
    // where both begin. nMain follows the latest arc, so it is the second one when all goes well.
    for (int s : {-1, 1}) {
        const int n = AddGroupArc(doc, edit, nTool, nArcKind, {f.x, f.y}, BracketEnd(nTool, f, s), nFirst, 0,
                                  f.w, f.h);
        if (n < 0)
            return result;
        result.nMain = n;
        ShapeBracketArc(doc.m_pObjects[n], nTool, f, s);
        if (nFirst < 0)
            nFirst = n;
    }
    result.bComplete = true;
    return result;
}

GroupInsert InsertRelationLines(CDocTables& doc, CanvasEditState& edit, int nTool, int x1, int y1, int x2,
                                int y2)
{
    if (IsPointInsert(x2, y2)) {
        x2 = x1 + 100;
        y2 = y1 + 80;
    }
    const std::array<POINT, POINT_COUNT> p = RelationPoints(x1, y1, x2, y2);
    GroupInsert result;
    const int nMarriage = AddGroupArc(doc, edit, nTool, ARC_STRAIGHT, p[P0], p[P1], -1, -2, 0, 0);
    if (nMarriage < 0)
        return result;
    result.nMain = nMarriage;
    doc.m_pObjects[nMarriage].nLineStyle = LINE_DOUBLE;

    // Room for the marriage line and four children, the longest table. A longer table needs a
    // larger array.
    int anMade[5] = {nMarriage, -1, -1, -1, -1};
    int nMade = 1;
    for (const ChildLine& line : ChildLines(nTool)) {
        const int n = AddGroupArc(doc, edit, nTool, line.nArcKind, p[line.from], p[line.to],
                                  anMade[line.nParent], line.nPoint, 0, 0);
        if (n < 0)
            return result;
        // The bend lies halfway down, level with C, where the sibling lines branch off: 40 for a
        // height of 80. The value is signed, so a diagram dragged upwards bends upwards.
        if (line.nArcKind == ARC_V2POINT)
            doc.m_pObjects[n].anParam[0] = (y2 - y1) / 2;
        anMade[nMade++] = n;
    }
    result.bComplete = true;
    return result;
}

// The range tests rely on the tool numbers being consecutive, and must match those in InsertGroup,
// which returns an empty result for any other tool.
bool IsGroupTool(int nTool)
{
    return nTool == TOOL_COMMENT || (nTool >= TOOL_BRACE_H && nTool <= TOOL_BRACKET_V)
           || (nTool >= TOOL_FAMILY_1 && nTool <= TOOL_FAMILY_SIDE_4);
}

GroupInsert InsertGroup(CDocTables& doc, CanvasEditState& edit, int nTool, int x1, int y1, int x2, int y2)
{
    if (nTool == TOOL_COMMENT)
        return InsertComment(doc, edit, x1, y1, x2, y2);
    if (nTool >= TOOL_BRACE_H && nTool <= TOOL_BRACKET_V)
        return InsertBracket(doc, edit, nTool, x1, y1, x2, y2);
    if (nTool >= TOOL_FAMILY_1 && nTool <= TOOL_FAMILY_SIDE_4)
        return InsertRelationLines(doc, edit, nTool, x1, y1, x2, y2);
    return {};
}
