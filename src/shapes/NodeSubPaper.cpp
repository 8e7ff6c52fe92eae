// Paper, scale and cross nodes: outline generators and drawers.
#include "shapes/NodeSub.h"

#include "document/DocTables.h"
#include "graphics/MathSub.h"
#include "graphics/StyledLine.h"
#include "shapes/NodePainters.h"

BOOL CNodeSub::MakePaperOutline(int i, const POINT aptQuad[4], POINT* aptOut)
{
    CMathSub::GetPaperPoints(aptQuad, Doc().m_pObjects[i].anParam[PARAM_PAPER_WAVE], aptOut);
    return TRUE;
}

BOOL CNodeSub::MakeScaleOutline(int i, const POINT aptQuad[4], POINT* aptOut)
{
    CMathSub::GetScalePoints(aptQuad, Doc().m_pObjects[i].anParam[PARAM_SCALE_TICK], aptOut);
    return TRUE;
}

BOOL CNodeSub::MakeCrossOutline(int i, const POINT aptQuad[4], POINT* aptOut)
{
    const ObjectRecord& obj = Doc().m_pObjects[i];
    CMathSub::GetCrossShapePoints(aptQuad, obj.anParam[PARAM_CROSS_WIDTH], obj.anParam[PARAM_CROSS_CENTER_X],
                                  obj.anParam[PARAM_CROSS_THICKNESS], obj.anParam[PARAM_CROSS_CENTER_Y], aptOut);
    return TRUE;
}

BOOL CNodeSub::DrawPaperNode(QPainter* pDC, int i)
{
    const ObjectRecord& obj = Doc().m_pObjects[i];
    POINT p[16];
    CMathSub::GetPaperPoints(Doc().m_pObjectWork[i].ptBox, obj.anParam[PARAM_PAPER_WAVE], p);
    if (!DrawFigureBody(pDC, i, p, 16, TRUE, 16, -16))
        DrawFigureLine(pDC, i, p, -16);

    // The sheet's two top corners, both convex.
    if (obj.bPattern && obj.nPatternApply != 2) {
        NodePainters painters(*this, pDC);
        painters.corners.DrawCornerPattern(pDC, i, TRUE, p[6], p[6], p[9], p[3]);
        painters.corners.DrawCornerPattern(pDC, i, TRUE, p[9], p[9], p[12], p[6]);
    }
    return TRUE;
}

BOOL CNodeSub::DrawScaleNode(QPainter* pDC, int i)
{
    const ObjectRecord& obj = Doc().m_pObjects[i];
    POINT s[25];
    CMathSub::GetScalePoints(Doc().m_pObjectWork[i].ptBox, obj.anParam[PARAM_SCALE_TICK], s);
    // Along the top with the ticks, down the right side, straight back along the bottom
    // and up the left side to the left tick.
    POINT drawn[16];
    for (int k = 0; k < 14; ++k)
        drawn[k] = s[k];
    drawn[14] = s[23];
    drawn[15] = s[0];

    if (DrawFigureBody(pDC, i, drawn, 16, FALSE, 16, 16))
        return TRUE;
    if (obj.anParam[PARAM_SHADING] > 0) {
        const POINT second[5] = {s[4], s[5], s[19], s[20], s[4]};
        const POINT fourth[5] = {s[10], s[11], s[13], s[14], s[10]};
        FillFigure(pDC, i, second, 5, FALSE, TRUE);
        FillFigure(pDC, i, fourth, 5, FALSE, TRUE);
    }
    DrawFigureLine(pDC, i, drawn, 15);
    DrawFigureSegment(pDC, i, s[4], s[20]);
    DrawFigureSegment(pDC, i, s[7], s[17]);
    DrawFigureSegment(pDC, i, s[10], s[14]);
    return TRUE;
}

BOOL CNodeSub::DrawCrossNode(QPainter* pDC, int i)
{
    const ObjectRecord& obj = Doc().m_pObjects[i];
    const POINT* outline = Doc().m_pObjectWork[i].ptOutline;
    POINT x[9];
    for (int k = 0; k < 8; ++k)
        x[k] = outline[k];
    x[8] = x[0];

    if (obj.bCutOut) {
        NodePainters painters(*this, pDC);
        painters.cutOut.DrawNodeOutline(i, pDC, x, 9, FALSE);
    } else {
        DrawFigureShadow(pDC, i, x, 8, 8);
        if (obj.fillFace.nFillKind > FILL_NONE)
            FillFigure(pDC, i, x, 8, FALSE, FALSE);
        if (obj.anParam[PARAM_SHADING] > 0) {
            // Each polygon crosses itself at the centre and fills one half of two opposite
            // arms, so that the shaded halves turn like a pinwheel.
            const POINT vertical[5] = {x[0], x[4], x[5], x[1], x[0]};
            const POINT horizontal[5] = {x[2], x[6], x[7], x[3], x[2]};
            FillFigure(pDC, i, vertical, 5, FALSE, TRUE);
            FillFigure(pDC, i, horizontal, 5, FALSE, TRUE);
        }
        DrawFigureLine(pDC, i, x, 8);
        for (int k = 0; k < 4; ++k)
            DrawFigureSegment(pDC, i, x[k], x[k + 4]);
    }
    // Tips are convex corners, the inner corners between the arms concave.
    const BOOL convex[8] = {TRUE, FALSE, TRUE, FALSE, TRUE, FALSE, TRUE, FALSE};
    DrawCornerPatternCycle(pDC, i, x, 8, convex);
    return TRUE;
}
