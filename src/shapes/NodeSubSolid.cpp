// Cube, loop, database, process box, parallelogram, hemispheres and bridge nodes:
// outline generators and drawers.
#include "shapes/NodeSub.h"

#include "document/DocTables.h"
#include "graphics/MathSub.h"
#include "graphics/ShapeMath.h"
#include "graphics/StyledLine.h"
#include "shapes/NodePainters.h"

namespace {

// Computes outlines for solid-looking and flowchart shapes and paints them. Most generators and
// their drawers call the same CMathSub helper with the same parameters, the generator on the
// caller's quad and the drawer on the object's ptBox, so both depend on that helper's point
// numbering. Some generators pass the helper's points straight through, others pick and average
// them into a ring. The drawers paint from back to front, with shadow and fills before lines, and
// cut-out nodes take a separate path that skips the shading and inner lines.
POINT Mid(const POINT& a, const POINT& b)
{
    return CMathSub::GetCenterPoint(a, b);
}

} // namespace

// The helper writes straight into aptOut. DrawCubeNode reads seven points from the same helper,
// the last being the inner corner, so the buffer needs room for seven although the silhouette has
// six.
BOOL CNodeSub::MakeCubeOutline(int i, const POINT aptQuad[4], POINT* aptOut)
{
    const ObjectRecord& obj = Doc().m_pObjects[i];
    CMathSub::GetCubePoints(aptQuad, obj.anParam[PARAM_WIDTH_RATE], obj.anParam[PARAM_HEIGHT_RATE], aptOut);
    return TRUE;
}

BOOL CNodeSub::MakeLoopOutline(int i, const POINT aptQuad[4], POINT* aptOut)
{
    const ObjectRecord& obj = Doc().m_pObjects[i];
    CMathSub::GetLoopPoints(aptQuad, obj.anParam[PARAM_WIDTH_RATE], obj.anParam[PARAM_HEIGHT_RATE], aptOut);
    return TRUE;
}

// Reduces the ten cylinder points to six. The top and bottom entries are midpoints between the two
// control points of a curve, while the other four are curve ends taken as they are.
BOOL CNodeSub::MakeDatabaseOutline(int i, const POINT aptQuad[4], POINT* aptOut)
{
    const ObjectRecord& obj = Doc().m_pObjects[i];
    POINT d[10];
    CMathSub::GetCylinderPoints(aptQuad, obj.anParam[PARAM_WIDTH_RATE], obj.anParam[PARAM_HEIGHT_RATE], d);
    // Top, right at the ellipse, right below, bottom, left below, left at the ellipse.
    aptOut[0] = Mid(d[1], d[2]);
    aptOut[1] = d[3];
    aptOut[2] = d[6];
    aptOut[3] = Mid(d[8], d[7]);
    aptOut[4] = d[9];
    aptOut[5] = d[0];
    return TRUE;
}

// Needs only the quad, since the inset moves the inner lines and not the silhouette. Corners go to
// the even slots and side midpoints to the odd ones; at k = 3 the modulo pairs corner 3 with
// corner 0, which fills slot 7.
BOOL CNodeSub::MakeProcessOutline(int /*i*/, const POINT aptQuad[4], POINT* aptOut)
{
    for (int k = 0; k < 4; ++k) {
        aptOut[2 * k] = aptQuad[k];
        aptOut[2 * k + 1] = Mid(aptQuad[k], aptQuad[(k + 1) % 4]);
    }
    return TRUE;
}

BOOL CNodeSub::MakeUpperHemisphereOutline(int i, const POINT aptQuad[4], POINT* aptOut)
{
    const ObjectRecord& obj = Doc().m_pObjects[i];
    CMathSub::GetUpperHemispherePoints(aptQuad, obj.anParam[PARAM_DOME_BASE], aptOut);
    return TRUE;
}

// Uses six of the eight helper points: the curve ends l[3] and l[0], and the middles of the
// control point pairs l[1], l[2] and l[7], l[6]. The lid's front edge, l[4] and l[5], lies inside
// the silhouette and is not needed.
BOOL CNodeSub::MakeLowerHemisphereOutline(int i, const POINT aptQuad[4], POINT* aptOut)
{
    const ObjectRecord& obj = Doc().m_pObjects[i];
    POINT l[8];
    CMathSub::GetLowerHemispherePoints(aptQuad, obj.anParam[PARAM_LID_DEPTH], l);
    aptOut[0] = Mid(l[1], l[2]);
    aptOut[1] = l[3];
    aptOut[2] = Mid(l[7], l[6]);
    aptOut[3] = l[0];
    return TRUE;
}

BOOL CNodeSub::MakeBridgeOutline(int i, const POINT aptQuad[4], POINT* aptOut)
{
    const ObjectRecord& obj = Doc().m_pObjects[i];
    // Points 0 to 7 belong to one band and 8 to 15 to the other. The ring below merges both: d[5],
    // d[10], d[6] and d[9] enter only through the two gap midpoints, so twelve corners and four
    // midpoints make sixteen entries.
    POINT d[16];
    CMathSub::GetBridgePoints(aptQuad, obj.anParam[PARAM_BRIDGE_GAP], obj.anParam[PARAM_BRIDGE_BAND],
                              obj.anParam[PARAM_BRIDGE_BEND], d);
    // Clockwise along the outside, with the middle of the gap at the two bend lines.
    const POINT list[16] = {d[0], d[1], Mid(d[1], d[2]), d[2], d[3], d[4], Mid(d[5], d[10]), d[11],
                            d[12], d[13], Mid(d[14], d[13]), d[14], d[15], d[8], Mid(d[6], d[9]), d[7]};
    for (int k = 0; k < 16; ++k)
        aptOut[k] = list[k];
    return TRUE;
}

// ---- Drawers ---------------------------------------------------------------------------

BOOL CNodeSub::DrawCubeNode(QPainter* pDC, int i)
{
    const ObjectRecord& obj = Doc().m_pObjects[i];
    POINT o[7];
    CMathSub::GetCubePoints(Doc().m_pObjectWork[i].ptBox, obj.anParam[PARAM_WIDTH_RATE],
                            obj.anParam[PARAM_HEIGHT_RATE], o);
    POINT hexagon[7] = {o[0], o[1], o[2], o[3], o[4], o[5], o[0]};

    if (!DrawFigureBody(pDC, i, hexagon, 6, FALSE, 6, 6)) {
        if (obj.anParam[PARAM_SHADING] > 0) {
            // The front and side faces together; the top face keeps the face fill.
            const POINT faces[7] = {o[0], o[6], o[2], o[3], o[4], o[5], o[0]};
            // With o[6] in place of o[1], the polygon leaves out the quad o[0], o[1], o[2], o[6],
            // which is the top face.
            FillFigure(pDC, i, faces, 7, FALSE, TRUE);
        }
        DrawFigureLine(pDC, i, hexagon, 6);
        // The three edges that meet at the inner corner are not part of the hexagon, so they are
        // drawn one by one.
        DrawFigureSegment(pDC, i, o[6], o[0]);
        DrawFigureSegment(pDC, i, o[6], o[2]);
        DrawFigureSegment(pDC, i, o[6], o[4]);
    }
    if (obj.nPatternApply != 2)
        DrawCornerPatternCycle(pDC, i, hexagon, 6);
    return TRUE;
}

BOOL CNodeSub::DrawLoopNode(QPainter* pDC, int i)
{
    const ObjectRecord& obj = Doc().m_pObjects[i];
    POINT p[7];
    CMathSub::GetLoopPoints(Doc().m_pObjectWork[i].ptBox, obj.anParam[PARAM_WIDTH_RATE],
                            obj.anParam[PARAM_HEIGHT_RATE], p);
    // Repeats the first corner to close the ring. The counts passed below stay at 6, the number of
    // distinct corners.
    p[6] = p[0];
    if (!DrawFigureBody(pDC, i, p, 6, FALSE, 6, 6))
        DrawFigureLine(pDC, i, p, 6);
    if (obj.nPatternApply != 2)
        DrawCornerPatternCycle(pDC, i, p, 6);
    return TRUE;
}

BOOL CNodeSub::DrawDatabaseNode(QPainter* pDC, int i)
{
    const ObjectRecord& obj = Doc().m_pObjects[i];
    POINT d[10];
    CMathSub::GetCylinderPoints(Doc().m_pObjectWork[i].ptBox, obj.anParam[PARAM_WIDTH_RATE],
                                obj.anParam[PARAM_HEIGHT_RATE], d);
    // The body: the upper half of the top ellipse, the right side, the bottom curve and the
    // left side. The top face: the whole ellipse.
    POINT body[13] = {d[0], d[1], d[2], d[3], d[3], d[3], d[6], d[7], d[8], d[9], d[9], d[9], d[0]};
    // Two cubic pieces: d[0] to d[3] by way of d[1] and d[2], and back by way of d[4] and d[5]. In
    // the body above, a side such as d[3], d[3], d[3], d[6] is a cubic whose control points sit on
    // its start, which makes it a straight line.
    POINT top[7] = {d[0], d[1], d[2], d[3], d[4], d[5], d[0]};

    if (obj.bCutOut) {
        NodePainters painters(*this, pDC);
        painters.cutOut.DrawNodeOutline(i, pDC, body, 13, TRUE);
    } else {
        DrawFigureShadow(pDC, i, body, 13, -13);
        if (obj.fillFace.nFillKind > FILL_NONE) {
            // The body's area includes the whole top ellipse, so it must be filled first; the top
            // then covers its part with the plain face fill. In the other order the shading would
            // hide the top face.
            FillFigure(pDC, i, body, 13, TRUE, obj.anParam[PARAM_SHADING] > 0);
            FillFigure(pDC, i, top, 7, TRUE, FALSE);
        }
        // Curved outlines go to the line and shadow calls with a negated count, whereas FillFigure
        // is told by its TRUE flag.
        DrawFigureLine(pDC, i, body, -13);
        DrawFigureLine(pDC, i, top, -7);
    }
    if (obj.nPatternApply != 2) {
        const POINT corners[4] = {d[0], d[3], d[7], d[8]};
        DrawCornerPatternCycle(pDC, i, corners, 4);
    }
    return TRUE;
}

BOOL CNodeSub::DrawProcessNode(QPainter* pDC, int i)
{
    const ObjectRecord& obj = Doc().m_pObjects[i];
    POINT p[8];
    CMathSub::GetProcessPoints(Doc().m_pObjectWork[i].ptBox, obj.anParam[PARAM_PROCESS_INSET], p);

    // A cut-out process box shows neither its bands nor its inner lines.
    if (DrawFigureBody(pDC, i, p, 4, FALSE, 4, 4))
        return TRUE;
    if (obj.anParam[PARAM_SHADING] > 0) {
        // Each band lies between an outer side and an inner line: p[0]-p[3] with p[4]-p[7] on the
        // left, p[1]-p[2] with p[5]-p[6] on the right. Filling them before the lines keeps the
        // strokes visible.
        const POINT left[4] = {p[0], p[4], p[7], p[3]};
        const POINT right[4] = {p[1], p[2], p[6], p[5]};
        FillFigure(pDC, i, left, 4, FALSE, TRUE);
        FillFigure(pDC, i, right, 4, FALSE, TRUE);
    }
    DrawFigureLine(pDC, i, p, 4);
    DrawFigureSegment(pDC, i, p[4], p[7]);
    DrawFigureSegment(pDC, i, p[6], p[5]);
    return TRUE;
}

BOOL CNodeSub::DrawParallelogramNode(QPainter* pDC, int i)
{
    const ObjectRecord& obj = Doc().m_pObjects[i];
    POINT p[5];
    CMathSub::GetParallelogramPoints(Doc().m_pObjectWork[i].ptBox, obj.anParam[PARAM_PARALLELOGRAM_SLANT], p);
    // The cut-out call takes all five points including this repeat; the other calls count only the
    // four corners.
    p[4] = p[0];
    if (obj.bCutOut) {
        NodePainters painters(*this, pDC);
        painters.cutOut.DrawNodeOutline(i, pDC, p, 5, FALSE);
    } else {
        DrawFigureShadow(pDC, i, p, 4, 4);
        if (obj.fillFace.nFillKind > FILL_NONE)
            FillFigure(pDC, i, p, 4, FALSE, FALSE);
        DrawFigureLine(pDC, i, p, 4);
    }
    // Stands after both branches, so it is also reached for cut-out nodes.
    DrawCornerPatternCycle(pDC, i, p, 4);
    return TRUE;
}

BOOL CNodeSub::DrawUpperHemisphereNode(QPainter* pDC, int i)
{
    const ObjectRecord& obj = Doc().m_pObjects[i];
    const POINT* q = Doc().m_pObjectWork[i].ptBox;
    POINT p[7];
    CMathSub::GetUpperHemispherePoints(q, obj.anParam[PARAM_DOME_BASE], p);

    if (DrawFigureBody(pDC, i, p, 7, TRUE, 7, -7))
        return TRUE;
    if (obj.anParam[PARAM_SHADING] > 0) {
        // The shaded part: from A a curve bowed towards B up to the point S of the dome
        // nearest to the line from the middle of A and the top-right corner, the rest of
        // the dome from S to B, and the base back to A.
        const POINT& a = p[0];
        const POINT& b = p[3];
        const POINT m = Mid(a, q[1]);
        // Starts at A so that s holds a valid point before the search receives it.
        POINT s = a;
        const int k = CMathSub::FindBezierPointNearSegment(s, a, q[0], q[1], b, m, q[1]);
        // The search result is a percentage of the dome curve's parameter, so 60 becomes 0.6.
        const float f = static_cast<float>(k / 100.0);
        // Splits the dome curve at f by repeated interpolation (de Casteljau); b123, a23 and B
        // then control the piece from S to B. With A (0,100), q[0] (0,0), q[1] (100,0), B
        // (100,100) and f = 0.5, a12 is (50,0), a23 is (100,50) and b123 is (75,25).
        const POINT a12 = ShapeMath::MoveByFraction(q[0], q[1], f);
        const POINT a23 = ShapeMath::MoveByFraction(q[1], b, f);
        const POINT b123 = ShapeMath::MoveByFraction(a12, a23, f);
        // Sets how far the shade's edge bows towards B. At 0 the control points fall on A and S
        // and the edge is straight; larger values pull both towards B by the same fraction.
        const float g = static_cast<float>(obj.anParam[PARAM_DOME_SHADE_BOW] / 100.0);
        const POINT x1 = ShapeMath::MoveByFraction(a, b, g);
        const POINT x2 = ShapeMath::MoveByFraction(s, b, g);
        // Ten points form three cubic pieces that share their ends: A to S, S to B, and B back to
        // A with q[2] and q[3] as control points. A change must keep the count at three per piece
        // plus one.
        const POINT region[10] = {a, x1, x2, s, b123, a23, b, q[2], q[3], a};
        FillFigure(pDC, i, region, 10, TRUE, TRUE);
    }
    DrawFigureLine(pDC, i, p, -7);
    return TRUE;
}

BOOL CNodeSub::DrawLowerHemisphereNode(QPainter* pDC, int i)
{
    const ObjectRecord& obj = Doc().m_pObjects[i];
    POINT l[8];
    CMathSub::GetLowerHemispherePoints(Doc().m_pObjectWork[i].ptBox, obj.anParam[PARAM_LID_DEPTH], l);
    POINT lid[7] = {l[0], l[1], l[2], l[3], l[4], l[5], l[0]};
    // Lid and body share the curve from l[0] to l[3] and differ only in the way back, l[4], l[5]
    // for the lid and l[6], l[7] for the body. The body therefore reaches under the lid, and the
    // lid has to be filled after it.
    POINT body[7] = {l[0], l[1], l[2], l[3], l[6], l[7], l[0]};

    if (obj.bCutOut) {
        NodePainters painters(*this, pDC);
        painters.cutOut.DrawNodeOutline(i, pDC, body, 7, TRUE);
        return TRUE;
    }
    DrawFigureShadow(pDC, i, body, 7, -7);
    if (obj.fillFace.nFillKind > FILL_NONE) {
        // With shading the bowl shows in the shading colour and the lid in the face fill.
        FillFigure(pDC, i, body, 7, TRUE, obj.anParam[PARAM_SHADING] > 0);
        FillFigure(pDC, i, lid, 7, TRUE, FALSE);
    }
    DrawFigureLine(pDC, i, body, -7);
    DrawFigureLine(pDC, i, lid, -7);
    return TRUE;
}

BOOL CNodeSub::DrawBridgeNode(QPainter* pDC, int i)
{
    const ObjectRecord& obj = Doc().m_pObjects[i];
    POINT d[16];
    CMathSub::GetBridgePoints(Doc().m_pObjectWork[i].ptBox, obj.anParam[PARAM_BRIDGE_GAP],
                              obj.anParam[PARAM_BRIDGE_BAND], obj.anParam[PARAM_BRIDGE_BEND], d);
    POINT upper[9];
    POINT lower[9];
    // Splits the helper's points into the two bands; the ninth slot of each then repeats its first
    // point to close it.
    for (int k = 0; k < 8; ++k) {
        upper[k] = d[k];
        lower[k] = d[8 + k];
    }
    upper[8] = upper[0];
    lower[8] = lower[0];

    if (obj.bCutOut) {
        NodePainters painters(*this, pDC);
        // Both bands go to the cut-out painter in a single call; the four unused slots have a
        // count of 0 and a null pointer.
        const int counts[6] = {8, 8, 0, 0, 0, 0};
        const POINT* const parts[6] = {upper, lower, nullptr, nullptr, nullptr, nullptr};
        painters.cutOut.DrawNodeOutlineParts(i, counts, pDC, parts, FALSE);
    } else {
        // Both shadows come before either fill, so the lower band's shadow cannot darken the face
        // of the upper band.
        DrawFigureShadow(pDC, i, upper, 8, 8);
        DrawFigureShadow(pDC, i, lower, 8, 8);
        if (obj.fillFace.nFillKind > FILL_NONE) {
            FillFigure(pDC, i, upper, 8, FALSE, FALSE);
            FillFigure(pDC, i, lower, 8, FALSE, FALSE);
        }
        DrawFigureLine(pDC, i, upper, 8);
        DrawFigureLine(pDC, i, lower, 8);
    }
    // Where a band's outer edge bends inwards its corners are concave: the upper band's
    // vertices 1 and 2, the lower band's 5 and 6.
    const BOOL upperConvex[8] = {TRUE, FALSE, FALSE, TRUE, TRUE, TRUE, TRUE, TRUE};
    // Entry k describes vertex k of the band, so these flags must change together with the
    // helper's point order.
    const BOOL lowerConvex[8] = {TRUE, TRUE, TRUE, TRUE, TRUE, FALSE, FALSE, TRUE};
    DrawCornerPatternCycle(pDC, i, upper, 8, upperConvex);
    DrawCornerPatternCycle(pDC, i, lower, 8, lowerConvex);
    return TRUE;
}
