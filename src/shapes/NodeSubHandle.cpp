// Adjustment handles (corner rates, corner positions and side dents of rectangles and of
// crank, convex and concave nodes) and the tail tip of speech balloons: hit tests, the
// tail's rubber band, and the conversion of a drop point or an arrow key into the
// record's parameters.
//
// Points are drawing pixels (zoomed canvas coordinates); stored values are percentages
// or canvas pixels. The handles' drop geometry is measured on the node's own sides: the
// corners of ObjectWork::ptBox in list order, where a mirrored node's handles are drawn.
#include "shapes/NodeSub.h"

#include "document/CanvasHost.h"
#include "document/DocTables.h"
#include "graphics/CanvasClamps.h"
#include "graphics/MathSub.h"
#include "graphics/StyledLine.h"
#include "graphics/Zoom.h"
#include "platform/FloatToInt.h"
#include "graphics/ShapeMath.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

constexpr int kHandleTolerance = 5;
constexpr int kMaxHandles = 9;

enum Side { SIDE_TOP = 0, SIDE_RIGHT = 1, SIDE_BOTTOM = 2, SIDE_LEFT = 3 };

// After a handle changed a record: the canvas is drawn again at once and the document is
// marked modified; with bStatusBar the status bar shows the main selection again.
void ReportHandleChange(BOOL bStatusBar)
{
    CCanvasHost& host = Host();
    host.RedrawNow();
    host.SetModifiedFlag();
    if (bStatusBar)
        host.RefreshStatusBar();
}

bool IsBalloon(int nShape)
{
    return nShape == SHAPE_BALLOON || nShape == SHAPE_CLOUD_BALLOON || nShape == SHAPE_FACE_BALLOON;
}

bool IsCrankFamily(int nShape)
{
    return nShape == SHAPE_CRANK || nShape == SHAPE_CONVEX || nShape == SHAPE_CONCAVE;
}

// Outline indices of a balloon's tail tip and its two base points.
struct TailPoints {
    int tip;
    int base1;
    int base2;
};

TailPoints GetTailPoints(int nShape)
{
    switch (nShape) {
    case SHAPE_CLOUD_BALLOON:
        return {24, 21, 27};
    case SHAPE_FACE_BALLOON:
        return {12, 9, 15};
    default:
        return {21, 18, 24};
    }
}

// Clamped in a wider type: a damaged record's parameter plus a step cannot overflow.
int Clamp(int64_t v, int lo, int hi)
{
    return static_cast<int>(std::min<int64_t>(std::max<int64_t>(v, lo), hi));
}

// The main selection when it is a node; -1 otherwise.
int MainSelectedNode()
{
    const DocHeader& doc = Doc().m_docHeader;
    const int i = doc.nMainSel;
    if (Doc().m_pObjects == nullptr || i < 0 || i >= doc.nObjectCount || i >= OBJECT_SLOTS)
        return -1;
    return Doc().m_pObjects[i].nKind == OBJ_NODE ? i : -1;
}

// Stores a side's dent and carries it to the opposite side by the side's link.
void SetDent(ObjectRecord& obj, int nSide, int nDent)
{
    EdgeRecord& edge = obj.aEdge[nSide];
    edge.nDent = nDent;
    EdgeRecord& opposite = obj.aEdge[(nSide + 2) % 4];
    if (edge.nLink == EDGELINK_SAME)
        opposite.nDent = nDent;
    else if (edge.nLink == EDGELINK_REVERSE)
        opposite.nDent = -nDent;
}

// The drop point seen against the node's box: its distance from each side and whether
// it lies outside.
struct BoxView {
    POINT tl, tr, br, bl;
    int width;
    int height;
    int dist[4];
    bool outside;
    bool beyondTopLeft; // on the top side's line, past the top-left corner
};

BoxView MeasureAgainstBox(const ObjectWork& work, const POINT& p)
{
    BoxView v;
    v.tl = work.ptBox[0];
    v.tr = work.ptBox[1];
    v.br = work.ptBox[2];
    v.bl = work.ptBox[3];
    v.width = CMathSub::GetLength(v.tl, v.tr);
    v.height = CMathSub::GetLength(v.tl, v.bl);
    const POINT feet[4] = {CMathSub::GetPerpendicularFoot(p, v.tl, v.tr), CMathSub::GetPerpendicularFoot(p, v.tr, v.br),
                           CMathSub::GetPerpendicularFoot(p, v.bl, v.br), CMathSub::GetPerpendicularFoot(p, v.tl, v.bl)};
    for (int s = 0; s < 4; ++s)
        v.dist[s] = CMathSub::GetLength(p, feet[s]);
    v.outside = !CMathSub::PtInPolygon(4, work.ptBox, p.x, p.y);
    v.beyondTopLeft = CMathSub::IsOnExtension(v.tl, p, v.tr) != 0;
    return v;
}

// The divisor a handle's value is measured against; 0 means the box is too small to
// give the handle a value.
int HandleDivisor(int nShape, int nHandle, const BoxView& v)
{
    if (nShape == SHAPE_RECT) {
        switch (nHandle) {
        case 0:
        case 2:
        case 4:
            return v.width / 2;
        case 1:
        case 3:
            return v.height / 2;
        default:
            return -1;
        }
    }
    if (IsCrankFamily(nShape)) {
        if (nHandle >= 0 && nHandle <= 3) {
            // Handles that store a horizontal position are measured on the width.
            const bool bHorizontal = (nShape == SHAPE_CONVEX) ? (nHandle == 0 || nHandle == 3)
                                                              : (nHandle == 0 || nHandle == 2);
            return bHorizontal ? v.width : v.height;
        }
        if (nHandle == 4)
            return v.height / 6;
        if (nHandle >= 5 && nHandle <= 8)
            return ((nHandle - 5) % 2 == 0) ? v.height / 2 : v.width / 2;
    }
    return -1;
}

// A side dent from the distance of the drop point, negative (a bulge) outside the box.
int DentValue(const BoxView& v, int nSide, int nDivisor)
{
    const int dent = Clamp(v.dist[nSide] * 100 / nDivisor, -99, 99);
    return v.outside ? -dent : dent;
}

// A corner rate from the distance to the left side, negative past the top-left corner.
int CornerRateValue(const BoxView& v, int nDivisor)
{
    const int rate = Clamp(v.dist[SIDE_LEFT] * 100 / nDivisor, -99, 99);
    return v.beyondTopLeft ? -rate : rate;
}

// A key step in drawing pixels as canvas units; a single-pixel step stays one unit at any
// zoom.
// The slot an inner-corner handle (0..3) of a crank, convex or concave node sets.
int CornerHandleParam(int nShape, int nHandle)
{
    static const int kConvex[4] = {PARAM_CORNER_X1, PARAM_CORNER_Y1, PARAM_CORNER_Y2, PARAM_CORNER_X2};
    static const int kOther[4] = {PARAM_CORNER_X1, PARAM_CORNER_Y1, PARAM_CORNER_X2, PARAM_CORNER_Y2};
    return (nShape == SHAPE_CONVEX) ? kConvex[nHandle] : kOther[nHandle];
}

// A horizontal corner position follows the pointer across, a vertical one up and down.
bool IsHorizontalCornerParam(int nParam)
{
    return nParam == PARAM_CORNER_X1 || nParam == PARAM_CORNER_X2;
}

// The corner rate moved by a step across, -99..99.
void MoveCornerRate(ObjectRecord& obj, int dx)
{
    obj.anParam[PARAM_CORNER_RATE] = Clamp(static_cast<int64_t>(obj.anParam[PARAM_CORNER_RATE]) + dx, -99, 99);
}

int StepInCanvasUnits(int d, float zoom)
{
    const int units = TruncToInt(static_cast<float>(d) / zoom);
    if (std::abs(d) == 1 && units == 0)
        return d;
    return units;
}

// The balloon's tail geometry against a point: the foot on the tail's side (Fb) and on the
// opposite side (Ft), and the middle of the tail's base.
struct TailView {
    POINT base1;
    POINT base2;
    POINT bm;
    POINT fb;
    POINT ft;
};

TailView MeasureTail(const ObjectRecord& obj, const ObjectWork& work, const POINT& p)
{
    const TailPoints idx = GetTailPoints(obj.nShape);
    TailView t;
    t.base1 = work.ptOutline[idx.base1];
    t.base2 = work.ptOutline[idx.base2];
    t.bm = CMathSub::GetCenterPoint(t.base1, t.base2);
    // The corners as they stand on the screen; the feet are taken on the screen's bottom and
    // top sides and exchanged for a vertical mirror, which keeps Fb on the tail's side.
    POINT r[4] = {work.ptBox[0], work.ptBox[1], work.ptBox[2], work.ptBox[3]};
    CMathSub::MirrorQuad(r, obj.bFlipH, obj.bFlipV);
    t.fb = CMathSub::GetPerpendicularFoot(p, r[2], r[3]);
    t.ft = CMathSub::GetPerpendicularFoot(p, r[1], r[0]);
    if (obj.bFlipV)
        std::swap(t.fb, t.ft);
    return t;
}

// The end of the tail's side from which the builder measures its perpendicular: the
// bottom-left corner of the node's own box, or the bottom-right one when mirrored
// horizontally (both on the tail's side whatever the mirroring).
POINT TailSideCorner(const ObjectRecord& obj, const ObjectWork& work)
{
    return obj.bFlipH ? work.ptBox[2] : work.ptBox[3];
}

POINT ClampToCanvas(int x, int y)
{
    const DocHeader& doc = Doc().m_docHeader;
    const int w = ZoomedValue(doc.nCanvasWidth, doc.fZoom);
    const int h = ZoomedValue(doc.nCanvasHeight, doc.fZoom);
    return POINT{Clamp(x, 0, std::max(w, 0)), Clamp(y, 0, std::max(h, 0))};
}

// The main selection when it is a balloon; -1 otherwise.
int MainSelectedBalloon()
{
    const int i = MainSelectedNode();
    return (i >= 0 && IsBalloon(Doc().m_pObjects[i].nShape)) ? i : -1;
}

} // namespace

int CNodeSub::HitBalloonTail(int x, int y)
{
    if (Doc().m_pObjects == nullptr)
        return -1;
    const int count = std::min(Doc().m_docHeader.nObjectCount, OBJECT_SLOTS);
    for (int i = 0; i < count; ++i) {
        const ObjectRecord& obj = Doc().m_pObjects[i];
        const ObjectWork& work = Doc().m_pObjectWork[i];
        if (obj.nKind != OBJ_NODE || !work.bSelected || !IsBalloon(obj.nShape))
            continue;
        const POINT tip = work.ptOutline[GetTailPoints(obj.nShape).tip];
        if (CMathSub::GetLength(x, y, tip.x, tip.y) < kHandleTolerance)
            return i;
    }
    return -1;
}

BOOL CNodeSub::DragBalloonTail(int x, int y, POINT aptPreview[7])
{
    const int i = MainSelectedBalloon();
    if (i < 0)
        return FALSE;
    const ObjectRecord& obj = Doc().m_pObjects[i];
    const ObjectWork& work = Doc().m_pObjectWork[i];
    const POINT p = ClampToCanvas(x, y);
    const TailView t = MeasureTail(obj, work, p);

    int d = CMathSub::GetLength(p, t.fb);
    if (!CMathSub::IsOnExtension(t.fb, t.ft, p))
        d = -d;
    const BOOL bFlag = (obj.bFlipV ? 0 : 1) ^ (d < 0 ? 1 : 0);
    const POINT e = CMathSub::GetVerticalPoint(d, bFlag, TailSideCorner(obj, work), t.bm);
    const float k = static_cast<float>((obj.anParam[PARAM_TAIL_BEND] + 1) / 100.0);
    const POINT m = CMathSub::GetCenterPoint(ShapeMath::MoveByFraction(t.bm, e, k), ShapeMath::MoveByFraction(p, e, k));

    aptPreview[0] = t.base1;
    aptPreview[1] = m;
    aptPreview[2] = m;
    aptPreview[3] = p;
    aptPreview[4] = m;
    aptPreview[5] = m;
    aptPreview[6] = t.base2;
    return TRUE;
}

void CNodeSub::DrawBalloonTailPreview(QPainter* pDC, const POINT aptPreview[7])
{
    const int i = MainSelectedBalloon();
    if (i < 0)
        return;
    const ObjectRecord& obj = Doc().m_pObjects[i];
    POINT apt[7];
    std::copy(aptPreview, aptPreview + 7, apt);
    DrawStyledLine(pDC, -7, apt, static_cast<COLORREF>(-1), 0x808080, LINE_SOLID, obj.nLineCap, obj.nLineJoin, 1, 0, 0);
}

BOOL CNodeSub::DropBalloonTail(int x, int y)
{
    const int i = MainSelectedBalloon();
    if (i < 0)
        return FALSE;
    ObjectRecord& obj = Doc().m_pObjects[i];
    const ObjectWork& work = Doc().m_pObjectWork[i];
    const POINT p = ClampToCanvas(x, y);
    Host().PushUndo();
    const TailView t = MeasureTail(obj, work, p);
    const float zoom = Doc().m_docHeader.fZoom;

    // Along the side: positive towards the builder's end of the side (the bottom-right
    // corner of the node's own box).
    int m = CMathSub::GetLength(t.bm, t.fb);
    // The base middle can sit a pixel off the anchor (the base points are truncated), so a
    // drop straight below the base would store an offset of 1, which leaves K on the anchor
    // and folds the tip onto the side. Such a drop is taken as no offset along the side.
    if (m <= 1)
        m = 0;
    if (!CMathSub::IsOnExtension(t.bm, TailSideCorner(obj, work), t.fb))
        m = -m;
    if (obj.bFlipH)
        m = -m;
    obj.anParam[PARAM_TAIL_TIP_ALONG] = TruncToInt(static_cast<float>(m) / zoom);

    int n = CMathSub::GetLength(p, t.fb);
    if (!CMathSub::IsOnExtension(t.fb, t.ft, p))
        n = -n;
    obj.anParam[PARAM_TAIL_TIP_OUT] = TruncToInt(static_cast<float>(n) / zoom);

    ReportHandleChange(TRUE);
    return TRUE;
}

BOOL CNodeSub::HitAdjustHandle(int i, POINT pt)
{
    if (Doc().m_pObjects == nullptr || i < 0 || i >= OBJECT_SLOTS)
        return FALSE;
    const ObjectRecord& obj = Doc().m_pObjects[i];
    const ObjectWork& work = Doc().m_pObjectWork[i];
    if (obj.fillFace.nFillKind == FILL_NONE && obj.crLine == static_cast<COLORREF>(-1))
        return FALSE;

    int hit = -1;
    for (int j = 0; j < kMaxHandles; ++j) {
        const POINT h = work.ptHandle[j];
        if (h.x == -1 && h.y == -1)
            break;
        if (h.x - kHandleTolerance <= pt.x && pt.x < h.x + kHandleTolerance && h.y - kHandleTolerance <= pt.y &&
            pt.y < h.y + kHandleTolerance) {
            hit = j;
            break;
        }
    }
    if (hit < 0)
        return FALSE;
    Doc().m_docHeader.nActiveHandle = hit;

    // The cursor follows the handle's direction on the screen: turned with the node and
    // reflected by its mirrors.
    const int degrees = GetScreenAngleDegrees(i);
    int direction = 0;
    if ((obj.nShape == SHAPE_RECT || obj.nShape == SHAPE_CRANK || obj.nShape == SHAPE_CONCAVE) && hit % 2 == 0)
        direction = 90;
    if (obj.nShape == SHAPE_CONVEX && (hit == 0 || hit == 3 || hit == 4 || hit == 6 || hit == 8))
        direction = 90;
    int cursorAngle = direction - degrees;
    if (cursorAngle < 0)
        cursorAngle += 360;
    Host().EditState().m_nHandleCursor = AngleToCursorKind(cursorAngle);
    return TRUE;
}

BOOL CNodeSub::DropAdjustHandle(int x, int y)
{
    const int i = MainSelectedNode();
    const int handle = Doc().m_docHeader.nActiveHandle;
    if (i < 0 || handle < 0)
        return FALSE;
    ObjectRecord& obj = Doc().m_pObjects[i];
    const ObjectWork& work = Doc().m_pObjectWork[i];
    const POINT p{x, y};
    const BoxView v = MeasureAgainstBox(work, p);
    const int divisor = HandleDivisor(obj.nShape, handle, v);
    // A box too small to measure against (a few pixels, or any node at the smallest zoom)
    // leaves the parameter as it is.
    if (divisor == 0)
        return FALSE;

    Host().PushUndo();

    BOOL bChanged = FALSE;
    if (obj.nShape == SHAPE_RECT && handle <= 4) {
        if (handle == 0)
            obj.anParam[PARAM_CORNER_RATE] = CornerRateValue(v, divisor);
        else
            SetDent(obj, handle - 1, DentValue(v, handle - 1, divisor));
        bChanged = TRUE;
    } else if (IsCrankFamily(obj.nShape) && handle <= 8) {
        if (handle <= 3) {
            // A horizontal position is the distance from the left side in percent of the
            // width, a vertical one the distance from the top in percent of the height.
            const int param = CornerHandleParam(obj.nShape, handle);
            const int dist = IsHorizontalCornerParam(param) ? v.dist[SIDE_LEFT] : v.dist[SIDE_TOP];
            obj.anParam[param] = Clamp(dist * 100 / divisor, 0, 99);
        } else if (handle == 4) {
            obj.anParam[PARAM_CORNER_RATE] = CornerRateValue(v, divisor);
        } else {
            SetDent(obj, handle - 5, DentValue(v, handle - 5, divisor));
        }
        bChanged = TRUE;
    }

    ReportHandleChange(FALSE);
    return bChanged;
}

BOOL CNodeSub::MoveAdjustHandle(int dx, int dy)
{
    const int i = MainSelectedNode();
    const int handle = Doc().m_docHeader.nActiveHandle;
    if (i < 0 || handle < 0)
        return FALSE;
    ObjectRecord& obj = Doc().m_pObjects[i];
    const float zoom = Doc().m_docHeader.fZoom;
    dx = StepInCanvasUnits(dx, zoom);
    dy = StepInCanvasUnits(dy, zoom);
    if (obj.bFlipH)
        dx = -dx;
    if (obj.bFlipV)
        dy = -dy;

    const auto moveDent = [&obj](int side, int step) {
        SetDent(obj, side, Clamp(static_cast<int64_t>(obj.aEdge[side].nDent) + step, -99, 99));
    };
    const auto moveSide = [&](int side) {
        switch (side) {
        case SIDE_TOP:
            moveDent(SIDE_TOP, dy);
            break;
        case SIDE_RIGHT:
            moveDent(SIDE_RIGHT, -dx);
            break;
        case SIDE_BOTTOM:
            moveDent(SIDE_BOTTOM, -dy);
            break;
        default:
            moveDent(SIDE_LEFT, dx);
            break;
        }
    };

    BOOL bChanged = FALSE;
    if (obj.nShape == SHAPE_RECT && handle <= 4) {
        if (handle == 0)
            MoveCornerRate(obj, dx);
        else
            moveSide(handle - 1);
        bChanged = TRUE;
    } else if (IsCrankFamily(obj.nShape) && handle <= 8) {
        if (handle == 4) {
            MoveCornerRate(obj, dx);
        } else if (handle >= 5) {
            moveSide(handle - 5);
        } else {
            const int param = CornerHandleParam(obj.nShape, handle);
            AddParamClamped(i, param, IsHorizontalCornerParam(param) ? dx : dy);
        }
        bChanged = TRUE;
    }

    ReportHandleChange(FALSE);
    return bChanged;
}

void CNodeSub::AddParamClamped(int i, int nParam, int nStep)
{
    int& value = Doc().m_pObjects[i].anParam[nParam];
    value = Clamp(static_cast<int64_t>(value) + nStep, 0, 99);
}
