// Speech balloon nodes (balloon, cloud and face): outline generator and drawer.
#include "shapes/NodeSub.h"

#include "document/DocTables.h"
#include "graphics/MathSub.h"
#include "graphics/Zoom.h"

namespace {

// Points of each balloon's path (its connection-point count).
int BalloonPointCount(int nShape)
{
    // These cases must match the switch in MakeBalloonPoints, where any other type also falls to
    // the plain balloon. Each count is one start point plus three per Bezier curve: 34 = 1 + 3 *
    // 11.
    switch (nShape) {
    case SHAPE_CLOUD_BALLOON:
        return 37;
    case SHAPE_FACE_BALLOON:
        return 19;
    default:
        return 34;
    }
}

// The largest count above; a new balloon type with more points must raise it, since it sizes the
// stack arrays below.
constexpr int kMaxBalloonPoints = 37;

} // namespace

void CNodeSub::MakeBalloonPoints(int i, const POINT aptQuad[4], POINT* aptOut)
{
    const ObjectRecord& obj = Doc().m_pObjects[i];
    const float zoom = Doc().m_docHeader.fZoom;
    // The tail tip is stored unzoomed, so it is scaled here to match the zoomed quad; the other
    // parameters are passed on as stored.
    const int tx = ZoomedValue(obj.anParam[PARAM_TAIL_TIP_ALONG], zoom);
    const int ty = ZoomedValue(obj.anParam[PARAM_TAIL_TIP_OUT], zoom);
    const int* p = obj.anParam;
    const int width = p[PARAM_TAIL_WIDTH];
    const int anchor = p[PARAM_TAIL_ANCHOR];
    const int bend = p[PARAM_TAIL_BEND];
    switch (obj.nShape) {
    case SHAPE_CLOUD_BALLOON:
        CMathSub::GetCloudBalloonPoints(aptQuad, aptOut, obj.bFlipH, obj.bFlipV, p[0], width, anchor, bend, tx, ty);
        break;
    case SHAPE_FACE_BALLOON:
        CMathSub::GetFaceBalloonPoints(aptQuad, aptOut, obj.bFlipH, obj.bFlipV, p[0], p[2], width, anchor, bend, tx,
                                       ty);
        break;
    default:
        CMathSub::GetBalloonPoints(aptQuad, aptOut, obj.bFlipH, obj.bFlipV, p[0], width, anchor, bend, tx, ty);
        break;
    }
}

BOOL CNodeSub::MakeBalloonOutline(int i, const POINT aptQuad[4], POINT* aptOut)
{
    const int n = BalloonPointCount(Doc().m_pObjects[i].nShape);
    // The builder needs count + 1 slots, so it writes to scratch and the caller's array receives
    // only n points.
    POINT scratch[kMaxBalloonPoints + 1] = {};
    MakeBalloonPoints(i, aptQuad, scratch);
    for (int k = 0; k < n; ++k)
        aptOut[k] = scratch[k];
    return TRUE;
}

BOOL CNodeSub::DrawBalloonNode(QPainter* pDC, int i)
{
    const int n = BalloonPointCount(Doc().m_pObjects[i].nShape);
    POINT figure[kMaxBalloonPoints + 1] = {};
    // Rebuilt from the current box instead of being read from ptOutline.
    MakeBalloonPoints(i, Doc().m_pObjectWork[i].ptBox, figure);
    // A cut-out figure returns TRUE and gets no line.
    if (!DrawFigureBody(pDC, i, figure, n, TRUE, n, -n))
        DrawFigureLine(pDC, i, figure, -n);
    return TRUE;
}
