/*
 * Places an ornament on one side of a node's box and hands its points to the block painter.
 * DrawEdgePattern copies the node's working box, narrows the copy with GetEdgeSideBox and builds
 * one quad, or two for a mirrored pair. DrawEdgePatternQuad then flips each quad and maps the plus
 * object's points into it. Positions are derived from the box's corner points rather than from
 * screen axes, so the same steps serve a box that is not upright.
 */
#include "graphics/EdgePattern.h"

#include "document/DocTables.h"
#include "graphics/MathSub.h"
#include "graphics/PlusBlockPainter.h"
#include "graphics/ShapeMath.h"
#include "graphics/Zoom.h"
#include "platform/FloatToInt.h"

#include <algorithm>
#include <array>

namespace {

constexpr double kQuarter = 1.57079632675;
constexpr double kThreeQuarters = 4.71238898025;

POINT At(int d, const POINT& x, const POINT& y)
{
    return CMathSub::GetPointAtLength(d, x, y);
}

// The points half a pattern width to either side of X, across the axis from I.
void Across(const POINT& i, const POINT& x, int halfWidth, POINT& xa, POINT& xb)
{
    // The point lies halfWidth beyond X, so turning it about X a quarter turn each way gives two
    // points halfWidth from X. With a half width of 0 both fall on X.
    const POINT out = At(CMathSub::GetLength(i, x) + halfWidth, i, x);
    xa = CMathSub::RotatePoint(FALSE, x, out, kThreeQuarters);
    xb = CMathSub::RotatePoint(FALSE, x, out, kQuarter);
}

} // namespace

void EdgePattern::GetEdgeSideBox(POINT aptBox[4], int nIndex, int k)
{
    const ObjectRecord& rec = Doc().m_pObjects[nIndex];
    const int shape = rec.nShape;
    if (shape != SHAPE_CRANK && shape != SHAPE_CONVEX && shape != SHAPE_CONCAVE)
        return;
    // The narrowings read these untouched corners while they write aptBox, so none builds on a
    // corner already moved.
    const POINT q[4] = {aptBox[0], aptBox[1], aptBox[2], aptBox[3]};
    const int w = CMathSub::GetLength(q[0], q[1]), h = CMathSub::GetLength(q[0], q[3]);
    // The corner parameters are percentages: 25 on a width of 200 puts the cut 50 from corner 0
    // towards corner 1.
    const int ha = ShapeMath::MulDiv(rec.anParam[PARAM_CORNER_X1], w, 100);
    const int hb = ShapeMath::MulDiv(rec.anParam[PARAM_CORNER_X2], w, 100);
    const int va = ShapeMath::MulDiv(rec.anParam[PARAM_CORNER_Y1], h, 100);
    const int vb = ShapeMath::MulDiv(rec.anParam[PARAM_CORNER_Y2], h, 100);

    // The narrowings the table of sides uses, each from the whole box.
    auto topPart = [&] { aptBox[1] = At(ha, q[0], q[1]); aptBox[2] = At(ha, q[3], q[2]); };
    auto rightPart = [&] { aptBox[0] = At(va, q[0], q[3]); aptBox[1] = At(va, q[1], q[2]); };
    auto bottomPart = [&] { aptBox[0] = At(hb, q[0], q[1]); aptBox[3] = At(hb, q[3], q[2]); };
    auto leftPart = [&] { aptBox[2] = At(vb, q[1], q[2]); aptBox[3] = At(vb, q[0], q[3]); };
    auto lowerPart = [&] { aptBox[0] = At(vb, q[0], q[3]); aptBox[1] = At(vb, q[1], q[2]); };

    if (shape == SHAPE_CRANK) {
        if (k == 0)
            topPart();
        else if (k == 1)
            rightPart();
        else if (k == 2)
            bottomPart();
        else if (k == 3)
            leftPart();
    } else if (shape == SHAPE_CONVEX) {
        // The convex top lies between both cuts: with hb 50 and ha 150 it spans 50 to 150. Side 2
        // has no branch and keeps the whole box.
        if (k == 0) {
            aptBox[0] = At(hb, q[0], q[1]);
            aptBox[1] = At(ha, q[0], q[1]);
            aptBox[2] = At(ha, q[3], q[2]);
            aptBox[3] = At(hb, q[3], q[2]);
        } else if (k == 1) {
            rightPart();
        } else if (k == 3) {
            lowerPart();
        }
    } else { // concave
        if (k == 0)
            topPart();
        else if (k == 1)
            lowerPart();
    }
}

void EdgePattern::DrawEdgePattern(QPainter* pDC, int nIndex, int k)
{
    if (k < 0 || k > 3)
        return;
    const ObjectRecord& rec = Doc().m_pObjects[nIndex];
    const EdgeRecord& edge = rec.aEdge[k];
    const ObjectWork& work = Doc().m_pObjectWork[nIndex];
    POINT q[4] = {work.ptBox[0], work.ptBox[1], work.ptBox[2], work.ptBox[3]};
    GetEdgeSideBox(q, nIndex, k);

    const float zoom = Doc().m_docHeader.fZoom;
    const int px = ZoomedValue(edge.nPatternPosH, zoom), py = ZoomedValue(edge.nPatternPosV, zoom);
    const bool across = (k == 0 || k == 2);
    if (px != 0) {
        if (across)
            CMathSub::OffsetQuadAlongEdges(q, px, 0);
        else
            CMathSub::OffsetQuadAlongEdges(q, 0, px);
    }

    // a is the length of side k and c the depth of the box behind it, so the edges measured swap
    // for sides 1 and 3. Both come from the narrowed box, which the pattern's percentages
    // therefore refer to.
    const int a = across ? CMathSub::GetLength(q[0], q[1]) : CMathSub::GetLength(q[0], q[3]);
    const int c = across ? CMathSub::GetLength(q[0], q[3]) : CMathSub::GetLength(q[0], q[1]);
    const POINT ma = across ? CMathSub::GetCenterPoint(q[0], q[1]) : CMathSub::GetCenterPoint(q[1], q[2]);
    const POINT mb = across ? CMathSub::GetCenterPoint(q[3], q[2]) : CMathSub::GetCenterPoint(q[0], q[3]);
    // A point beyond the opposite side: from it, the direction to the side is outward.
    const POINT inner = (k == 0 || k == 1) ? At(2 * c, ma, mb) : At(2 * c, mb, ma);

    const int pw = ShapeMath::MulDiv(edge.nPatternWidth, a, 100);
    const int ph = ShapeMath::MulDiv(edge.nPatternHeight, c, 100);
    const POINT ms = CMathSub::GetCenterPoint(q[k], q[(k + 1) % 4]);
    // The side's middle is 2c from inner, so anything above 2c lies outside the box. With c 100,
    // ph 20 and py 5, top is at 215 and bottom at 195: the pattern reaches 15 out and 5 in.
    const POINT top = At(2 * c + ph / 2 + py, inner, ms);
    const POINT bottom = At(2 * c + py - ph / 2, inner, ms);
    POINT ta, tb, ba, bb;
    Across(inner, top, pw / 2, ta, tb);
    Across(inner, bottom, pw / 2, ba, bb);

    if (edge.nPatternMirror == -1) {
        POINT quad[4];
        // Corners 0 and 1 take the outer end on the top and bottom sides, corners 1 and 2 on the
        // right and left. Sides 1 and 3 swap the a and b points because their outward directions
        // are opposite.
        if (across) {
            quad[0] = ta, quad[1] = tb, quad[2] = bb, quad[3] = ba;
        } else if (k == 1) {
            quad[0] = ba, quad[1] = ta, quad[2] = tb, quad[3] = bb;
        } else {
            quad[0] = bb, quad[1] = tb, quad[2] = ta, quad[3] = ba;
        }
        DrawEdgePatternQuad(pDC, quad, nIndex, k);
        return;
    }

    // A mirrored pair: two halves meeting on the axis, overlapping by mirror / 500 of a half.
    const float f = static_cast<float>(edge.nPatternMirror) / 500.0f + 1.0f;
    // With pw 100 and a mirror value of 250, f is 1.5 and each half becomes 75 wide, passing the
    // axis by 25.
    const int halfWidth = TruncToInt(static_cast<double>(pw / 2) * static_cast<double>(f));
    const POINT halves[2][4] = {{ta, top, bottom, ba}, {tb, top, bottom, bb}};
    for (const auto& half : halves) {
        POINT quad[4] = {half[0], half[1], half[2], half[3]};
        // Without a width, or with the corner already on the axis, there is no direction to extend
        // in, so the quad keeps its axis point.
        if (halfWidth != 0 && !(quad[0] == top))
            quad[1] = At(halfWidth, quad[0], top);
        if (halfWidth != 0 && !(quad[3] == bottom))
            quad[2] = At(halfWidth, quad[3], bottom);
        DrawEdgePatternQuad(pDC, quad, nIndex, k);
    }
}

void EdgePattern::DrawEdgePatternQuad(QPainter* pDC, const POINT aptQuad[4], int nIndex, int k)
{
    const ObjectRecord& rec = Doc().m_pObjects[nIndex];
    const EdgeRecord& edge = rec.aEdge[k];
    const int count = std::min(Doc().m_docHeader.nPlusObjectCount, MAX_PLUS_OBJECTS);
    if (edge.nPatternKind < 0 || edge.nPatternKind >= count)
        return;
    POINT quad[4] = {aptQuad[0], aptQuad[1], aptQuad[2], aptQuad[3]};
    // The flips act on a copy of the finished quad, so each half of a mirrored pair is flipped
    // within its own area.
    CMathSub::MirrorQuad(quad, edge.bPatternFlipH, edge.bPatternFlipV);
    const PlusObject& plus = Doc().m_pPlusObjects[edge.nPatternKind];
    // The stored count is clamped because mapped holds MAX_PLUS_POINTS entries and the mapping is
    // told to fill that many.
    const int points = std::clamp(plus.nPoints, 0, MAX_PLUS_POINTS);
    std::array<POINT, MAX_PLUS_POINTS> mapped{};
    CMathSub::MapPointsToQuad(points, quad, plus.ptPoints, mapped.data());
    m_blocks.DrawPlusObjectBlocks(pDC, edge.nPatternKind, nIndex, edge.fill.nFillKind, edge.nPatternLineWidth,
                                  edge.fill.nGradePattern, edge.fill.crGrade, edge.fill.crFill, points, mapped.data());
}
