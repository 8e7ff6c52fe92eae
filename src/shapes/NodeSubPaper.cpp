// Paper, scale and cross nodes: outline generators and drawers.
#include "shapes/NodeSub.h"

#include "app/CorvinApp.h"
#include "graphics/MathSub.h"

BOOL CNodeSub::MakePaperOutline(int i, const POINT aptQuad[4], POINT* aptOut)
{
    CMathSub::GetPaperPoints(aptQuad, theApp.m_pObjects[i].anParam[12], aptOut);
    return TRUE;
}

BOOL CNodeSub::MakeScaleOutline(int i, const POINT aptQuad[4], POINT* aptOut)
{
    CMathSub::GetScalePoints(aptQuad, theApp.m_pObjects[i].anParam[3], aptOut);
    return TRUE;
}

BOOL CNodeSub::MakeCrossOutline(int i, const POINT aptQuad[4], POINT* aptOut)
{
    const ObjectRecord& obj = theApp.m_pObjects[i];
    CMathSub::GetCrossShapePoints(aptQuad, obj.anParam[4], obj.anParam[5], obj.anParam[7], obj.anParam[12], aptOut);
    return TRUE;
}
