// The selected block's frame handles and rotation ring: hit tests, the frames shown while
// dragging, the stretch and the turn applied at the release, and the drag feedback that
// the canvas paints over the figure.
#include "plus/ObjEditFigure.h"
#include "plus/ObjEditCommandSupport.h"

#include "graphics/MathSub.h"
#include "graphics/StyledLine.h"
#include "platform/FloatToInt.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kHandleMargin = 9;   // the frame lies 9 pixels outside the block rectangle
constexpr int kHandleReach = 5;    // a handle is hit closer than 5 pixels
constexpr int kRingRadius = 80;
constexpr int kRingReach = 6;      // on the ring: closer than 6 pixels to the radius
constexpr int kMinFrameSide = 20;  // a dragged side stays 20 pixels from the opposite one
constexpr double kFullTurn = 6.283185307;

// Which sides of the block rectangle handle n moves.
struct HandleSides {
    bool left, top, right, bottom;
};
constexpr HandleSides kHandleSides[8] = {
    {true, true, false, false},  {false, true, true, false}, {false, false, true, true},
    {true, false, false, true},  {false, true, false, false}, {false, false, true, false},
    {false, false, false, true}, {true, false, false, false},
};

// One coordinate stretched by ratio away from the side that stays (anchor).
int Stretch(int v, int anchor, float ratio)
{
    return anchor + TruncToInt(ratio * float(v - anchor));
}

// The bounding box of the points first..last (last excluded, at least one point): right
// and bottom are the largest coordinates.
RECT PointBox(const POINT* first, const POINT* last)
{
    RECT box = {first->x, first->y, first->x, first->y};
    for (const POINT* p = first; p != last; ++p) {
        box.left = std::min(box.left, p->x);
        box.top = std::min(box.top, p->y);
        box.right = std::max(box.right, p->x);
        box.bottom = std::max(box.bottom, p->y);
    }
    return box;
}

} // namespace

// ---- Hit tests ----------------------------------------------------------------------------

BOOL CObjEditFigure::GetSelectedBlockRect(RECT& rc) const
{
    PlusBlockSpan span;
    if (m_nSelBlock < 0 || m_rcCanvas.width() < 1 || m_rcCanvas.height() < 1
        || !GetPlusBlockSpan(m_ptPoints, m_nPoints, m_nSelBlock, span))
        return FALSE;
    const QRect r = GetBlockRect(m_nSelBlock);
    rc = {r.left(), r.top(), r.right(), r.bottom()};
    return TRUE;
}

BOOL CObjEditFigure::GetBlockHandles(QPoint aptHandles[8]) const
{
    RECT rc;
    if (!GetSelectedBlockRect(rc))
        return FALSE;
    const int l = rc.left - kHandleMargin + m_rcCanvas.left();
    const int t = rc.top - kHandleMargin + m_rcCanvas.top();
    const int r = rc.right + kHandleMargin + m_rcCanvas.left();
    const int b = rc.bottom + kHandleMargin + m_rcCanvas.top();
    const int cx = l + (r - l) / 2;
    const int cy = t + (b - t) / 2;
    const QPoint handles[8] = {{l, t}, {r, t}, {r, b}, {l, b}, {cx, t}, {r, cy}, {cx, b}, {l, cy}};
    std::copy(std::begin(handles), std::end(handles), aptHandles);
    return TRUE;
}

int CObjEditFigure::HitTestHandle(const QPoint& pt) const
{
    QPoint handles[8];
    if (!GetBlockHandles(handles))
        return -1;
    for (int n = 0; n < 8; ++n)
        if (CMathSub::GetLength(pt.x(), pt.y(), handles[n].x(), handles[n].y()) < kHandleReach)
            return n;
    return -1;
}

BOOL CObjEditFigure::HitTestRotationRing(const QPoint& pt) const
{
    RECT rc;
    if (!GetSelectedBlockRect(rc))
        return FALSE;
    const int d = CMathSub::GetLength(pt.x() - m_rcCanvas.left(), pt.y() - m_rcCanvas.top(),
                                      (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    return std::abs(d - kRingRadius) < kRingReach;
}

// ---- Handle drag ------------------------------------------------------------------------

void CObjEditFigure::DrawResizeFrame(const QPoint& pt)
{
    RECT rc;
    if (m_nResizeHandle < 0 || m_nResizeHandle > 7 || !GetSelectedBlockRect(rc))
        return;
    const QPoint offset = m_rcCanvas.topLeft();
    const RECT R = {rc.left + offset.x(), rc.top + offset.y(), rc.right + offset.x(),
                    rc.bottom + offset.y()};
    int x = std::clamp(pt.x(), m_rcCanvas.left(), m_rcCanvas.left() + m_rcCanvas.width());
    int y = std::clamp(pt.y(), m_rcCanvas.top(), m_rcCanvas.top() + m_rcCanvas.height());
    const HandleSides& sides = kHandleSides[m_nResizeHandle];
    RECT N = R;
    if (sides.left)
        N.left = x = std::min(x, int(R.right) - kMinFrameSide);
    if (sides.right)
        N.right = x = std::max(x, int(R.left) + kMinFrameSide);
    if (sides.top)
        N.top = y = std::min(y, int(R.bottom) - kMinFrameSide);
    if (sides.bottom)
        N.bottom = y = std::max(y, int(R.top) + kMinFrameSide);
    m_rcDragResult = N;
    m_bDragResult = TRUE;
    // The feedback is the frame the block will get, outlined 9 pixels outside it.
    SetDragFeedback(DRAG_FEEDBACK_RESIZE,
                    QRect(QPoint(N.left - kHandleMargin, N.top - kHandleMargin),
                          QPoint(N.right + kHandleMargin - 1, N.bottom + kHandleMargin - 1)));
}

BOOL CObjEditFigure::ApplyBlockResize()
{
    RECT R;
    PlusBlockSpan span;
    if (!m_bDragResult || m_nResizeHandle < 0 || m_nResizeHandle > 7 || !GetSelectedBlockRect(R)
        || !GetPlusBlockSpan(m_ptPoints, m_nPoints, m_nSelBlock, span)) {
        m_bDragResult = FALSE;
        return FALSE;
    }
    PushUndo();
    m_bDragResult = FALSE;
    const RECT N = {m_rcDragResult.left - m_rcCanvas.left(), m_rcDragResult.top - m_rcCanvas.top(),
                    m_rcDragResult.right - m_rcCanvas.left(),
                    m_rcDragResult.bottom - m_rcCanvas.top()};
    // A block with no width (or height) has no ratio on that axis: the axis is kept.
    const bool bStretchX = R.right > R.left;
    const bool bStretchY = R.bottom > R.top;
    const float sx = bStretchX ? float(N.right - N.left) / float(R.right - R.left) : 1.0f;
    const float sy = bStretchY ? float(N.bottom - N.top) / float(R.bottom - R.top) : 1.0f;

    POINT* const first = m_ptPoints + span.nStart;
    POINT* const last = first + span.nCount - 3; // the closing triple follows the start
    const RECT box = PointBox(first, last);
    const HandleSides& sides = kHandleSides[m_nResizeHandle];
    for (POINT* p = first; p != last; ++p) {
        if (bStretchX && (sides.left || sides.right))
            p->x = Stretch(p->x, sides.left ? box.right : box.left, sx);
        if (bStretchY && (sides.top || sides.bottom))
            p->y = Stretch(p->y, sides.top ? box.bottom : box.top, sy);
    }
    // The closing triple takes the new start (set directly: with the start moved, the
    // block no longer closes for a walk of the layout).
    std::fill(last, last + 3, *first);
    KeepBlockOnGrid(m_nSelBlock);
    UpdateSelectionInfo();
    return TRUE;
}

// ---- Ring drag ----------------------------------------------------------------------------

void CObjEditFigure::RotateBlockByDrag(BOOL bApply, const QPoint& pt)
{
    RECT rc;
    if (!GetSelectedBlockRect(rc))
        return;
    const double cx = (rc.left + rc.right) / 2;
    const double cy = (rc.top + rc.bottom) / 2;
    const QPoint to = pt - m_rcCanvas.topLeft();
    const QPoint from = m_ptDragStart - m_rcCanvas.topLeft();
    // y points down, so a positive angle turns clockwise on the screen.
    const double dAngle = std::atan2(to.y() - cy, to.x() - cx) - std::atan2(from.y() - cy, from.x() - cx);
    RotateSelectedBlock(bApply, dAngle);
}

void CObjEditFigure::RotateSelectedBlock(BOOL bApply, double dAngle)
{
    if (dAngle < 0)
        dAngle += kFullTurn;
    else if (dAngle > kFullTurn)
        dAngle -= kFullTurn;
    if (dAngle > 6.28 || dAngle < 0.01)
        dAngle = 0;
    RECT R;
    PlusBlockSpan span;
    if (!GetSelectedBlockRect(R) || !GetPlusBlockSpan(m_ptPoints, m_nPoints, m_nSelBlock, span))
        return;
    POINT* const first = m_ptPoints + span.nStart;
    POINT* const last = first + span.nCount;
    const int W = m_rcCanvas.width();
    const int H = m_rcCanvas.height();
    if (bApply) {
        const POINT centre = {(R.left + R.right) / 2 * 999 / W, (R.top + R.bottom) / 2 * 999 / H};
        for (POINT* p = first; p != last; ++p)
            *p = CMathSub::RotatePoint(FALSE, centre, *p, dAngle);
        KeepBlockOnGrid(m_nSelBlock);
        UpdateSelectionInfo();
        RedrawCanvas();
        return;
    }
    const RECT box = PointBox(first, last);
    const QPoint offset = m_rcCanvas.topLeft();
    const POINT mid = {(R.left + R.right) / 2 + offset.x(), (R.top + R.bottom) / 2 + offset.y()};
    const POINT boxCorners[4] = {{box.left, box.top}, {box.right, box.top},
                                 {box.right, box.bottom}, {box.left, box.bottom}};
    POINT corners[4];
    for (int n = 0; n < 4; ++n) {
        const QPoint c = GridToCanvas(boxCorners[n]) + offset;
        corners[n] = CMathSub::RotatePoint(FALSE, mid, POINT{c.x(), c.y()}, dAngle);
    }
    SetDragFeedback(DRAG_FEEDBACK_TURN, corners);
}

void CObjEditFigure::KeepBlockOnGrid(int k)
{
    PlusBlockSpan span;
    if (!GetPlusBlockSpan(m_ptPoints, m_nPoints, k, span))
        return;
    // The closing triple gets the same treatment as the start point: the block stays closed.
    FitPointsOnGrid(m_ptPoints + span.nStart, span.nCount);
}

// ---- Feedback -----------------------------------------------------------------------------

void CObjEditFigure::SetDragFeedback(int nKind, const POINT aptCorners[4])
{
    m_nDragFeedback = nKind;
    std::copy(aptCorners, aptCorners + 4, m_aptDragFeedback);
    RedrawCanvas();
}

void CObjEditFigure::SetDragFeedback(int nKind, const QRect& rc)
{
    const POINT corners[4] = {{rc.left(), rc.top()}, {rc.right(), rc.top()},
                              {rc.right(), rc.bottom()}, {rc.left(), rc.bottom()}};
    SetDragFeedback(nKind, corners);
}

void CObjEditFigure::DrawDragFeedback(QPainter& dc) const
{
    if (m_nDragFeedback == DRAG_FEEDBACK_NONE)
        return;
    POINT corners[4];
    std::copy(std::begin(m_aptDragFeedback), std::end(m_aptDragFeedback), corners);
    dc.save();
    dc.setRenderHint(QPainter::Antialiasing, false);
    switch (m_nDragFeedback) {
    case DRAG_FEEDBACK_BAND: {
        QPen pen(QColor(70, 70, 70), 1, Qt::DotLine);
        dc.setPen(pen);
        dc.setBrush(Qt::NoBrush);
        const QPoint polygon[4] = {{corners[0].x, corners[0].y}, {corners[1].x, corners[1].y},
                                   {corners[2].x, corners[2].y}, {corners[3].x, corners[3].y}};
        dc.drawPolygon(polygon, 4);
        break;
    }
    case DRAG_FEEDBACK_RESIZE: {
        // A one-pixel outline whose last row and column are the corners themselves.
        const QColor colour(100, 100, 180);
        const int l = corners[0].x, t = corners[0].y, r = corners[2].x, b = corners[2].y;
        dc.fillRect(QRect(QPoint(l, t), QPoint(r, t)), colour);
        dc.fillRect(QRect(QPoint(l, b), QPoint(r, b)), colour);
        dc.fillRect(QRect(QPoint(l, t), QPoint(l, b)), colour);
        dc.fillRect(QRect(QPoint(r, t), QPoint(r, b)), colour);
        break;
    }
    default: {
        const COLORREF crLine = m_nDragFeedback == DRAG_FEEDBACK_MOVE ? RGB(123, 123, 123)
                                                                      : RGB(128, 128, 128);
        DrawStyledLine(&dc, 4, corners, CLR_NONE_VALUE, crLine, LINE_DASH, LINECAP_ROUND,
                       LINEJOIN_ROUND, 1, 0, FALSE);
        break;
    }
    }
    dc.restore();
}
