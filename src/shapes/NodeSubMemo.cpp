// Button and memo paper nodes: outline generators and drawers.
#include "shapes/NodeSub.h"

#include "app/CorvinApp.h"
#include "graphics/MathSub.h"

BOOL CNodeSub::MakeButtonOutline(int i, const POINT aptQuad[4], POINT* aptOut)
{
    const ObjectRecord& obj = theApp.m_pObjects[i];
    POINT g[8];
    CMathSub::GetRoundQuadPoints(aptQuad, obj.anParam[10], obj.anParam[11], g);
    // The box corners and the side midpoints, clockwise from the top-left.
    for (int k = 0; k < 4; ++k) {
        aptOut[2 * k] = g[k];
        aptOut[2 * k + 1] = CMathSub::GetCenterPoint(g[k], g[(k + 1) % 4]);
    }
    return TRUE;
}

BOOL CNodeSub::MakeMemoOutline(int i, const POINT aptQuad[4], POINT* aptOut)
{
    const ObjectRecord& obj = theApp.m_pObjects[i];
    POINT m[6];
    CMathSub::GetMemoPoints(aptQuad, obj.anParam[0], m);
    aptOut[0] = m[0];
    aptOut[1] = CMathSub::GetCenterPoint(m[0], m[1]);
    aptOut[2] = m[1];
    aptOut[3] = m[2];
    aptOut[4] = m[3];
    aptOut[5] = m[4];
    aptOut[6] = CMathSub::GetCenterPoint(m[4], m[0]);
    return TRUE;
}
