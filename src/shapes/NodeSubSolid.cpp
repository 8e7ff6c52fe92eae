// Cube, loop, database, process box, parallelogram, hemispheres and bridge nodes:
// outline generators and drawers.
#include "shapes/NodeSub.h"

#include "app/CorvinApp.h"
#include "graphics/MathSub.h"

namespace {

POINT Mid(const POINT& a, const POINT& b)
{
    return CMathSub::GetCenterPoint(a, b);
}

} // namespace

BOOL CNodeSub::MakeCubeOutline(int i, const POINT aptQuad[4], POINT* aptOut)
{
    const ObjectRecord& obj = theApp.m_pObjects[i];
    CMathSub::GetCubePoints(aptQuad, obj.anParam[4], obj.anParam[2], aptOut);
    return TRUE;
}

BOOL CNodeSub::MakeLoopOutline(int i, const POINT aptQuad[4], POINT* aptOut)
{
    const ObjectRecord& obj = theApp.m_pObjects[i];
    CMathSub::GetLoopPoints(aptQuad, obj.anParam[4], obj.anParam[2], aptOut);
    return TRUE;
}

BOOL CNodeSub::MakeDatabaseOutline(int i, const POINT aptQuad[4], POINT* aptOut)
{
    const ObjectRecord& obj = theApp.m_pObjects[i];
    POINT d[10];
    CMathSub::GetCylinderPoints(aptQuad, obj.anParam[4], obj.anParam[2], d);
    // Top, right at the ellipse, right below, bottom, left below, left at the ellipse.
    aptOut[0] = Mid(d[1], d[2]);
    aptOut[1] = d[3];
    aptOut[2] = d[6];
    aptOut[3] = Mid(d[8], d[7]);
    aptOut[4] = d[9];
    aptOut[5] = d[0];
    return TRUE;
}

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
    const ObjectRecord& obj = theApp.m_pObjects[i];
    CMathSub::GetUpperHemispherePoints(aptQuad, obj.anParam[12], aptOut);
    return TRUE;
}

BOOL CNodeSub::MakeLowerHemisphereOutline(int i, const POINT aptQuad[4], POINT* aptOut)
{
    const ObjectRecord& obj = theApp.m_pObjects[i];
    POINT l[8];
    CMathSub::GetLowerHemispherePoints(aptQuad, obj.anParam[2], l);
    aptOut[0] = Mid(l[1], l[2]);
    aptOut[1] = l[3];
    aptOut[2] = Mid(l[7], l[6]);
    aptOut[3] = l[0];
    return TRUE;
}

BOOL CNodeSub::MakeBridgeOutline(int i, const POINT aptQuad[4], POINT* aptOut)
{
    const ObjectRecord& obj = theApp.m_pObjects[i];
    POINT d[16];
    CMathSub::GetBridgePoints(aptQuad, obj.anParam[4], obj.anParam[2], obj.anParam[5], d);
    // Clockwise along the outside, with the middle of the gap at the two bend lines.
    const POINT list[16] = {d[0], d[1], Mid(d[1], d[2]), d[2], d[3], d[4], Mid(d[5], d[10]), d[11],
                            d[12], d[13], Mid(d[14], d[13]), d[14], d[15], d[8], Mid(d[6], d[9]), d[7]};
    for (int k = 0; k < 16; ++k)
        aptOut[k] = list[k];
    return TRUE;
}
