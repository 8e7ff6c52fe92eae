// Button and memo paper nodes: outline generators and drawers.
#include "shapes/NodeSub.h"

#include "document/DocTables.h"
#include "graphics/MathSub.h"
#include "graphics/StyledLine.h"

// Builds the connection outlines and draws the pictures of two bevelled or curled shapes.
// Generator and drawer feed the same CMathSub helper the same parameters, one for the caller's
// quad and one for the stored ptBox, so a change to the point order must be made in both. The
// drawers let DrawFigureBody go first and add shading and lines only when it returns FALSE.
BOOL CNodeSub::MakeButtonOutline(int i, const POINT aptQuad[4], POINT* aptOut)
{
    const ObjectRecord& obj = Doc().m_pObjects[i];
    POINT g[8];
    CMathSub::GetRoundQuadPoints(aptQuad, obj.anParam[PARAM_BEVEL_ACROSS], obj.anParam[PARAM_BEVEL_DOWN], g);
    // The box corners and the side midpoints, clockwise from the top-left.
    for (int k = 0; k < 4; ++k) {
        aptOut[2 * k] = g[k];
        aptOut[2 * k + 1] = CMathSub::GetCenterPoint(g[k], g[(k + 1) % 4]);
    }
    return TRUE;
}

// Writes seven points: the five sheet corners m[0] to m[4] plus the midpoints of the sides
// m[0]-m[1] and m[4]-m[0]. The curl's inner point m[5] is left out because it lies off the sheet's
// ring.
BOOL CNodeSub::MakeMemoOutline(int i, const POINT aptQuad[4], POINT* aptOut)
{
    const ObjectRecord& obj = Doc().m_pObjects[i];
    POINT m[6];
    CMathSub::GetMemoPoints(aptQuad, obj.anParam[PARAM_MEMO_CURL], m);
    aptOut[0] = m[0];
    aptOut[1] = CMathSub::GetCenterPoint(m[0], m[1]);
    aptOut[2] = m[1];
    aptOut[3] = m[2];
    aptOut[4] = m[3];
    aptOut[5] = m[4];
    aptOut[6] = CMathSub::GetCenterPoint(m[4], m[0]);
    return TRUE;
}

BOOL CNodeSub::DrawButtonNode(QPainter* pDC, int i)
{
    const ObjectRecord& obj = Doc().m_pObjects[i];
    POINT g[8];
    CMathSub::GetRoundQuadPoints(Doc().m_pObjectWork[i].ptBox, obj.anParam[PARAM_BEVEL_ACROSS],
                                 obj.anParam[PARAM_BEVEL_DOWN], g);
    POINT outer[5] = {g[0], g[1], g[2], g[3], g[0]};
    POINT inner[5] = {g[4], g[5], g[6], g[7], g[4]};

    if (DrawFigureBody(pDC, i, outer, 5, FALSE, 4, 4))
        return TRUE;
    if (obj.anParam[PARAM_SHADING] > 0) {
        // The lower-right bevel, between the outer right and bottom sides and the plate's.
        const POINT bevel[7] = {g[1], g[2], g[3], g[7], g[6], g[5], g[1]};
        FillFigure(pDC, i, bevel, 7, FALSE, TRUE);
    }
    DrawFigureLine(pDC, i, outer, 4);
    DrawFigureLine(pDC, i, inner, 4);
    // Joins each outer corner to the plate corner with the same index, such as g[1] to g[5].
    for (int k = 0; k < 4; ++k)
        DrawFigureSegment(pDC, i, outer[k], inner[k]);
    return TRUE;
}

BOOL CNodeSub::DrawMemoNode(QPainter* pDC, int i)
{
    const ObjectRecord& obj = Doc().m_pObjects[i];
    POINT m[6];
    CMathSub::GetMemoPoints(Doc().m_pObjectWork[i].ptBox, obj.anParam[PARAM_MEMO_CURL], m);
    POINT sheet[6] = {m[0], m[1], m[2], m[3], m[4], m[0]};
    // The curl is the triangle m[2], m[3], m[5], sharing the edge m[2]-m[3] with the sheet.
    POINT curl[4] = {m[2], m[3], m[5], m[2]};

    if (!DrawFigureBody(pDC, i, sheet, 6, FALSE, 6, 6)) {
        if (obj.anParam[PARAM_SHADING] > 0)
            FillFigure(pDC, i, curl, 4, FALSE, TRUE);
        DrawFigureLine(pDC, i, curl, 3);
        DrawFigureLine(pDC, i, sheet, 5);
    }
    // The sheet's five corners are all convex.
    if (obj.nPatternApply != 2)
        DrawCornerPatternCycle(pDC, i, sheet, 5);
    return TRUE;
}
