// Crank, convex and concave nodes: outline generator, adjustment-handle placement and
// drawer.
#include "shapes/NodeSub.h"

#include "document/DocTables.h"
#include "graphics/MathSub.h"
#include "graphics/StyledLine.h"
#include "shapes/NodePainters.h"

#include <utility>

namespace {

void BuildCrank(const ObjectRecord& obj, const POINT aptQuad[4], POINT aptOut[49], POINT aptVertex[8])
{
    const int anDent[4] = {obj.aEdge[0].nDent, obj.aEdge[1].nDent, obj.aEdge[2].nDent, obj.aEdge[3].nDent};
    CMathSub::GetCrankPoints(obj.anParam[PARAM_CORNER_RATE], aptQuad, obj.nShape, aptOut, aptVertex,
                             obj.anParam[PARAM_CORNER_X1], obj.anParam[PARAM_CORNER_X2], obj.anParam[PARAM_CORNER_Y1],
                             obj.anParam[PARAM_CORNER_Y2], anDent);
}

// The inner corners of the step, the tab's foot and the notch.
bool IsConcaveVertex(int nShape, int k)
{
    if (nShape == SHAPE_CRANK)
        return k == 2 || k == 6;
    if (nShape == SHAPE_CONVEX)
        return k == 2 || k == 7;
    return k == 2 || k == 3;
}

} // namespace

BOOL CNodeSub::MakeCrankOutline(int i, const POINT aptQuad[4], POINT* aptOut)
{
    POINT outline[49];
    POINT vertex[8];
    BuildCrank(Doc().m_pObjects[i], aptQuad, outline, vertex);
    for (int k = 0; k < 49; ++k)
        aptOut[k] = outline[k];
    return TRUE;
}

void CNodeSub::MakeCrankHandles(int i, POINT L[49], POINT V[8])
{
    const ObjectRecord& obj = Doc().m_pObjects[i];
    ObjectWork& work = Doc().m_pObjectWork[i];
    BuildCrank(obj, work.ptBox, L, V);

    POINT* h = work.ptHandle;
    h[0] = L[10];
    h[1] = L[16];
    if (obj.nShape == SHAPE_CRANK) {
        h[2] = L[34];
        h[3] = L[40];
    } else if (obj.nShape == SHAPE_CONVEX) {
        h[2] = L[40];
        h[3] = L[46];
    } else {
        h[2] = L[22];
        h[3] = L[28];
    }
    // A dented corner's handle stands mirrored through the box's corner, outside the box.
    if (obj.anParam[PARAM_CORNER_RATE] > 0)
        h[4] = L[3];
    else
        h[4] = CMathSub::GetPointAtLength(2 * CMathSub::GetLength(L[3], work.ptBox[0]), L[3], work.ptBox[0]);
    int anEdge[4];
    CMathSub::GetCrankSideEdges(obj.nShape, anEdge);
    for (int s = 0; s < 4; ++s)
        h[5 + s] = CMathSub::GetCenterPoint(L[6 * anEdge[s] + 4], L[6 * anEdge[s] + 5]);
    h[9] = POINT{-1, -1};
}

BOOL CNodeSub::DrawCrankNode(QPainter* pDC, int i)
{
    const ObjectRecord& obj = Doc().m_pObjects[i];
    POINT l[49];
    POINT v[8];
    MakeCrankHandles(i, l, v);

    if (!DrawFigureBody(pDC, i, l, 49, TRUE, 49, -49) && obj.crLine != CLR_NONE_VALUE) {
        if (obj.aEdge[0].bDraw && obj.aEdge[1].bDraw && obj.aEdge[2].bDraw && obj.aEdge[3].bDraw) {
            DrawFigureLine(pDC, i, l, -49);
        } else {
            for (int k = 0; k < 8; ++k) {
                const int side = CMathSub::GetCrankSideOfEdge(obj.nShape, k);
                if (side >= 0 && !obj.aEdge[side].bDraw)
                    continue;
                // Corner k, edge k and corner k + 1: a hidden side leaves a gap exactly
                // along its edge.
                DrawOutlinePiece(pDC, i, l, 48, 6 * k);
            }
        }
    }

    NodePainters painters(*this, pDC);
    if (obj.bPattern) {
        // A node mirrored one way runs its outline the other way round.
        const bool bReversed = (obj.bFlipH != 0) != (obj.bFlipV != 0);
        for (int k = 0; k < 8; ++k) {
            const BOOL convex = !IsConcaveVertex(obj.nShape, k);
            const POINT nextEnd = l[6 * k + 6];          // the start of corner k + 1
            const POINT prevEnd = l[(6 * k + 45) % 48];  // the end of corner k - 1
            POINT next = convex ? nextEnd : prevEnd;
            POINT prev = convex ? prevEnd : nextEnd;
            if (bReversed)
                std::swap(next, prev);
            painters.corners.DrawCornerPattern(pDC, i, convex, v[k], l[6 * k + 1], next, prev);
        }
    }
    // Edge patterns belong to the box's sides: drawn for cut-out nodes and without corner
    // patterns too.
    for (int side = 0; side < 4; ++side) {
        if (obj.aEdge[side].bPattern)
            painters.edges.DrawEdgePattern(pDC, i, side);
    }
    return TRUE;
}
