// Crank, convex and concave nodes: outline generator, adjustment-handle placement and
// drawer.
#include "shapes/NodeSub.h"

#include "app/CorvinApp.h"
#include "graphics/MathSub.h"

namespace {

void BuildCrank(const ObjectRecord& obj, const POINT aptQuad[4], POINT aptOut[49], POINT aptVertex[8])
{
    const int anDent[4] = {obj.aEdge[0].nDent, obj.aEdge[1].nDent, obj.aEdge[2].nDent, obj.aEdge[3].nDent};
    CMathSub::GetCrankPoints(obj.anParam[0], aptQuad, obj.nShape, aptOut, aptVertex, obj.anParam[3], obj.anParam[6],
                             obj.anParam[8], obj.anParam[13], anDent);
}

// The edge on each box side (top, right, bottom, left) for the shape type.
void GetSideEdges(int nShape, int anEdge[4])
{
    static const int kCrank[4] = {0, 3, 4, 7};
    static const int kConvex[4] = {0, 3, 4, 5};
    static const int kConcave[4] = {0, 5, 6, 7};
    const int* edges = (nShape == SHAPE_CRANK) ? kCrank : (nShape == SHAPE_CONVEX) ? kConvex : kConcave;
    for (int s = 0; s < 4; ++s)
        anEdge[s] = edges[s];
}

} // namespace

BOOL CNodeSub::MakeCrankOutline(int i, const POINT aptQuad[4], POINT* aptOut)
{
    POINT outline[49];
    POINT vertex[8];
    BuildCrank(theApp.m_pObjects[i], aptQuad, outline, vertex);
    for (int k = 0; k < 49; ++k)
        aptOut[k] = outline[k];
    return TRUE;
}

void CNodeSub::MakeCrankHandles(int i, POINT L[49], POINT V[8])
{
    const ObjectRecord& obj = theApp.m_pObjects[i];
    ObjectWork& work = theApp.m_pObjectWork[i];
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
    if (obj.anParam[0] > 0)
        h[4] = L[3];
    else
        h[4] = CMathSub::GetPointAtLength(2 * CMathSub::GetLength(L[3], work.ptBox[0]), L[3], work.ptBox[0]);
    int anEdge[4];
    GetSideEdges(obj.nShape, anEdge);
    for (int s = 0; s < 4; ++s)
        h[5 + s] = CMathSub::GetCenterPoint(L[6 * anEdge[s] + 4], L[6 * anEdge[s] + 5]);
    h[9] = POINT{-1, -1};
}
