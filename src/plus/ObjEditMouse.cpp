// The editor's mouse and editing keys: hit tests of points and blocks, selection with
// Shift and Ctrl, point and block drags with the grid snap, the rubber band, the context
// menu, the arrow-key nudges and Tab. Handle and ring drags are in ObjEditBlockDrag.cpp.
#include "plus/ObjEditFigure.h"

#include "graphics/MathSub.h"

#include <QGuiApplication>

#include <algorithm>

namespace {

// The drawable points (block members outside the closing triples) in index order, which
// is the order of a walk through the blocks.
std::vector<int> DrawablePoints(const POINT* apt, int nPoints)
{
    std::vector<int> indices;
    for (const PlusBlockSpan& span : ListPlusBlocks(apt, nPoints))
        for (int i = span.nStart; i < span.nStart + span.nCount - 3; ++i)
            indices.push_back(i);
    return indices;
}

// The marker of a point: its position inflated by the marker radius, left and top edges
// included, right and bottom edges excluded.
bool MarkerHolds(const QPoint& ptMarker, int nRadius, const QPoint& pt)
{
    return pt.x() >= ptMarker.x() - nRadius && pt.x() < ptMarker.x() + nRadius
        && pt.y() >= ptMarker.y() - nRadius && pt.y() < ptMarker.y() + nRadius;
}

BOOL CanvasUsable(const QRect& rc)
{
    return rc.width() >= 1 && rc.height() >= 1;
}

// One grid coordinate moved by d and kept on the grid (in 64 bits: a damaged record can
// hold any number).
int StepOnGrid(int v, int d)
{
    return int(std::clamp<int64_t>(int64_t(v) + d, 0, 999));
}

// The commands of the selection keys (table 359).
constexpr int ID_KEY_LEFT = 451;
constexpr int ID_KEY_RIGHT = 452;
constexpr int ID_KEY_UP = 453;
constexpr int ID_KEY_DOWN = 454;
constexpr int ID_NEXT_POINT = 584;
constexpr int ID_PREV_POINT = 585;

} // namespace

// ---- Hit tests ----------------------------------------------------------------------------

int CObjEditFigure::HitTestPoint(BOOL bSkipMain, const QPoint& pt) const
{
    if (!CanvasUsable(m_rcCanvas))
        return -1;
    const QPoint ptCanvas = pt - m_rcCanvas.topLeft();
    int nFound = -1;
    for (int i : DrawablePoints(m_ptPoints, m_nPoints)) {
        if (!MarkerHolds(GridToCanvas(m_ptPoints[i]), m_nPointSize, ptCanvas))
            continue;
        if (i != m_nMainPoint)
            return i;
        if (!bSkipMain)
            nFound = i;
    }
    return nFound;
}

int CObjEditFigure::HitTestBlock(BOOL bSelect, const QPoint& pt, Qt::KeyboardModifiers mods)
{
    if (!CanvasUsable(m_rcCanvas) || !m_rcCanvas.contains(pt))
        return -1;
    const std::vector<PlusBlockSpan> blocks = ListPlusBlocks(m_ptPoints, m_nPoints);
    const POINT grid = ClientToGrid(pt);
    for (int k = int(blocks.size()) - 1; k >= 0; --k) {
        const PlusBlockSpan& span = blocks[size_t(k)];
        if (!CMathSub::PtInPolygon(span.nCount, m_ptPoints + span.nStart, grid.x, grid.y))
            continue;
        if (!bSelect)
            return k;
        if (mods & Qt::ShiftModifier) {
            std::fill(m_abSelected + span.nStart, m_abSelected + span.nStart + span.nCount, FALSE);
            if (m_nMainPoint >= span.nStart && m_nMainPoint < span.nStart + span.nCount)
                m_nMainPoint = FirstSelectedPoint();
        } else {
            if (!(mods & Qt::ControlModifier) && !m_abSelected[span.nStart])
                ClearSelection();
            std::fill(m_abSelected + span.nStart, m_abSelected + span.nStart + span.nCount, TRUE);
            m_nMainPoint = span.nStart;
        }
        return k;
    }
    return -1;
}

int CObjEditFigure::FirstSelectedPoint() const
{
    for (int i : DrawablePoints(m_ptPoints, m_nPoints))
        if (m_abSelected[i])
            return i;
    return -1;
}

// ---- Button down and release ------------------------------------------------------------

void CObjEditFigure::OnLButtonDown(const QPoint& pt, Qt::KeyboardModifiers mods)
{
    TakeCanvasFocus();
    const int nHandle = HitTestHandle(pt);
    if (nHandle >= 0) {
        m_nResizeHandle = nHandle;
        m_bDragHandle = TRUE;
        m_bDragResult = FALSE;
        return;
    }
    const int p = HitTestPoint(FALSE, pt);
    if (p < 0) {
        if (HitTestRotationRing(pt)) {
            m_ptDragStart = pt;
            m_bDragRing = TRUE;
            PushUndo();
            return;
        }
        const int b = HitTestBlock(TRUE, pt, mods);
        if (b < 0) {
            ClearSelection();
            m_bRubberBand = TRUE;
            m_ptBandStart = pt;
            return;
        }
        m_bDragPoints = TRUE;
        m_ptDragStart = pt;
        m_nSelBlock = b;
    } else if (!(mods & Qt::ShiftModifier)) {
        if (!(mods & Qt::ControlModifier) && !m_abSelected[p])
            ClearSelection();
        m_abSelected[p] = TRUE;
        m_nMainPoint = p;
        m_bDragPoints = TRUE;
        m_ptDragStart = pt;
    } else if (m_abSelected[p]) {
        m_abSelected[p] = FALSE;
        if (p == m_nMainPoint)
            m_nMainPoint = FirstSelectedPoint();
    }
    UpdateSelectionInfo();
    RedrawCanvas();
}

void CObjEditFigure::OnLButtonUp(const QPoint& pt, Qt::KeyboardModifiers)
{
    // The feedback goes with every release; the canvas is redrawn to take it away.
    BOOL bRedraw = m_nDragFeedback != DRAG_FEEDBACK_NONE;
    m_nDragFeedback = DRAG_FEEDBACK_NONE;
    if (m_bRubberBand) {
        m_bRubberBand = FALSE;
        EndRubberBand(pt);
    } else if (m_bDragHandle) {
        m_bDragHandle = FALSE;
        bRedraw |= ApplyBlockResize();
    } else if (m_bDragRing) {
        m_bDragRing = FALSE;
        RotateBlockByDrag(TRUE, pt);
    } else if (m_bDragPoints) {
        m_bDragPoints = FALSE;
        // The release lands where a drag's moves stopped the cursor; a click without a
        // move never stopped it anywhere, and leaves its point where it was.
        MoveSelectedPoints(m_bGridSnap && pt != m_ptDragStart ? SnapToGridCrossing(pt) : pt);
    }
    if (bRedraw)
        RedrawCanvas();
}

void CObjEditFigure::EndRubberBand(const QPoint& pt)
{
    const QRect rcBand = QRect(m_ptBandStart, pt).normalized().adjusted(0, 0, -1, -1);
    // A band of 10 pixels or less either way was a click: it leaves a trim armed.
    if (rcBand.width() <= 10 && rcBand.height() <= 10)
        return;
    if (m_bTrimMode) {
        m_bTrimMode = FALSE;
        TrimBkImage(rcBand);
    } else if (m_nPoints > 0) {
        SelectPointsInRect(rcBand);
        UpdateSelectionInfo();
        RedrawCanvas();
    }
}

void CObjEditFigure::MoveSelectedPoints(const QPoint& ptRelease)
{
    if (m_nMainPoint < 0 || !CanvasUsable(m_rcCanvas))
        return;
    const int dx = int(qint64(ptRelease.x() - m_ptDragStart.x()) * 999 / m_rcCanvas.width());
    const int dy = int(qint64(ptRelease.y() - m_ptDragStart.y()) * 999 / m_rcCanvas.height());
    if (dx == 0 && dy == 0)
        return;
    PushUndo();
    ShiftSelectedPoints(dx, dy, &ptRelease);
    UpdateSelectionInfo();
    RedrawCanvas();
}

void CObjEditFigure::ShiftSelectedPoints(int dx, int dy, const QPoint* pptRelease)
{
    for (const PlusBlockSpan& span : ListPlusBlocks(m_ptPoints, m_nPoints)) {
        const int nTriple = span.nStart + span.nCount - 3;
        for (int i = span.nStart; i < nTriple; ++i) {
            if (!m_abSelected[i])
                continue;
            // The main point released over another point's marker lands exactly on it;
            // the selected points of lower index have moved already.
            const int nOnto = pptRelease && i == m_nMainPoint ? HitTestPoint(TRUE, *pptRelease) : -1;
            if (nOnto >= 0)
                m_ptPoints[i] = m_ptPoints[nOnto];
            else
                m_ptPoints[i] = {StepOnGrid(m_ptPoints[i].x, dx), StepOnGrid(m_ptPoints[i].y, dy)};
            // A moved start takes the closing triple along at once, so that the blocks
            // still walk for the hit test of a later main point.
            if (i == span.nStart)
                std::fill(m_ptPoints + nTriple, m_ptPoints + nTriple + 3, m_ptPoints[i]);
        }
    }
}

void CObjEditFigure::SelectPointsInRect(const QRect& rc)
{
    m_nMainPoint = -1;
    if (!CanvasUsable(m_rcCanvas))
        return;
    const QRect rcCanvas = rc.translated(-m_rcCanvas.topLeft());
    for (int i : DrawablePoints(m_ptPoints, m_nPoints)) {
        if (!rcCanvas.contains(GridToCanvas(m_ptPoints[i])))
            continue;
        m_abSelected[i] = TRUE;
        if (m_nMainPoint < 0)
            m_nMainPoint = i;
    }
}

void CObjEditFigure::OnRButtonUp(const QPoint& pt, Qt::KeyboardModifiers mods)
{
    m_ptRButton = pt;
    const int b = HitTestBlock(TRUE, pt, mods);
    if (b >= 0) {
        m_nSelBlock = b;
        UpdateSelectionInfo();
        RedrawCanvas();
    }
    ShowContextMenu(b >= 0 ? 1 : 0, pt);
}

// ---- Mouse moves --------------------------------------------------------------------------

void CObjEditFigure::OnMouseMove(const QPoint& pt, Qt::KeyboardModifiers)
{
    if (m_bRubberBand) {
        DrawRubberBand(pt);
    } else if (m_bTrimMode) {
        SetCanvasCursor(CURSOR_TRIM);
    } else if (m_bDragHandle) {
        DrawResizeFrame(pt);
    } else if (m_bDragPoints) {
        QPoint ptAt = pt;
        if (m_bGridSnap) {
            ptAt = SnapToGridCrossing(pt);
            if (ptAt != pt)
                SetCursorPos(ptAt);
        }
        DrawMoveFrame(ptAt);
    } else if (m_bDragRing) {
        RotateBlockByDrag(FALSE, pt);
        SetCanvasCursor(HitTestRotationRing(pt) ? CURSOR_RING_TURNING : CURSOR_RING_OFF);
    } else {
        SetCanvasCursor(HoverCursor(pt));
    }
}

int CObjEditFigure::HoverCursor(const QPoint& pt)
{
    // Handles 0 and 2, 1 and 3, 4 and 6, 5 and 7 share the cursor of their direction.
    static constexpr int kHandleCursors[4] = {331, 335, 333, 337};
    const int nHandle = HitTestHandle(pt);
    if (nHandle >= 0)
        return kHandleCursors[(nHandle / 4) * 2 + nHandle % 2];
    if (HitTestRotationRing(pt))
        return CURSOR_OVER_RING;
    if (HitTestPoint(FALSE, pt) >= 0)
        return CURSOR_OVER_POINT;
    if (HitTestBlock(FALSE, pt, {}) >= 0)
        return CURSOR_OVER_BLOCK;
    return CURSOR_ARROW;
}

void CObjEditFigure::DrawRubberBand(const QPoint& pt)
{
    const QRect rc = QRect(m_ptBandStart, pt).normalized();
    // A band under 10 pixels both ways is not shown; the last one shown stays.
    if (rc.width() - 1 < 10 && rc.height() - 1 < 10)
        return;
    SetDragFeedback(DRAG_FEEDBACK_BAND, rc);
}

QPoint CObjEditFigure::SnapToGridCrossing(const QPoint& pt) const
{
    if (!CanvasUsable(m_rcCanvas) || !m_rcCanvas.contains(pt))
        return pt;
    const POINT grid = ClientToGrid(pt);
    const auto nearCrossing = [](int v) { return v % 100 <= 4 || v % 100 >= 96; };
    if (!nearCrossing(grid.x) || !nearCrossing(grid.y))
        return pt;
    const auto crossing = [](int v) { return std::min((v + 5) / 100 * 100, 999); };
    return GridToCanvas({crossing(grid.x), crossing(grid.y)}) + m_rcCanvas.topLeft();
}

void CObjEditFigure::DrawMoveFrame(const QPoint& pt)
{
    const QPoint delta = pt - m_ptDragStart;
    QRect rcBox;
    for (int i : DrawablePoints(m_ptPoints, m_nPoints)) {
        if (!m_abSelected[i])
            continue;
        const QPoint p = GridToCanvas(m_ptPoints[i]) + m_rcCanvas.topLeft() + delta;
        rcBox = rcBox.isNull() ? QRect(p, p) : rcBox.united(QRect(p, p));
    }
    if (rcBox.isNull())
        return;
    // The frame stops at the canvas's edges (its right and bottom sides included: grid
    // 999 lies on them); the points themselves are kept on the grid at the release.
    const int nRight = m_rcCanvas.left() + m_rcCanvas.width();
    const int nBottom = m_rcCanvas.top() + m_rcCanvas.height();
    int sx = 0;
    if (rcBox.left() < m_rcCanvas.left())
        sx = m_rcCanvas.left() - rcBox.left();
    if (rcBox.right() > nRight)
        sx = nRight - rcBox.right();
    int sy = 0;
    if (rcBox.bottom() > nBottom)
        sy = nBottom - rcBox.bottom();
    else if (rcBox.top() < m_rcCanvas.top())
        sy = m_rcCanvas.top() - rcBox.top();
    SetDragFeedback(DRAG_FEEDBACK_MOVE, rcBox.translated(sx, sy));
}

// ---- Keys -------------------------------------------------------------------------------

Qt::KeyboardModifiers CObjEditFigure::KeyModifiers() const
{
    return QGuiApplication::keyboardModifiers();
}

BOOL CObjEditFigure::RunSelectionKeyCommand(int nID)
{
    const int nStep = (KeyModifiers() & Qt::ControlModifier) ? 1 : 10;
    switch (nID) {
    case ID_KEY_LEFT: NudgeSelectedPoints(-nStep, 0); return TRUE;
    case ID_KEY_RIGHT: NudgeSelectedPoints(nStep, 0); return TRUE;
    case ID_KEY_UP: NudgeSelectedPoints(0, -nStep); return TRUE;
    case ID_KEY_DOWN: NudgeSelectedPoints(0, nStep); return TRUE;
    case ID_NEXT_POINT: SelectNextPoint(TRUE); return TRUE;
    case ID_PREV_POINT: SelectNextPoint(FALSE); return TRUE;
    default: return FALSE;
    }
}

void CObjEditFigure::NudgeSelectedPoints(int dx, int dy)
{
    if (m_nMainPoint < 0)
        return;
    // A nudge takes no undo snapshot: it is undone by the opposite key.
    ShiftSelectedPoints(dx, dy, nullptr);
    UpdateSelectionInfo();
    RedrawCanvas();
}

BOOL CObjEditFigure::SelectNextPoint(BOOL bForward)
{
    const std::vector<int> drawable = DrawablePoints(m_ptPoints, m_nPoints);
    if (drawable.empty())
        return FALSE;
    int nNext = drawable.front();
    if (m_nMainPoint >= 0) {
        m_abSelected[m_nMainPoint] = FALSE;
        const int nStep = bForward ? 1 : -1;
        nNext = m_nMainPoint + nStep;
        for (int n = 0; n < 3 && !IsDrawablePoint(nNext); ++n)
            nNext += nStep;
        if (bForward && nNext >= m_nPoints - 3)
            nNext = 0;
        else if (!bForward && nNext < 0)
            nNext = m_nPoints - 4;
        // Points after the last block, or a damaged layout, can leave the step on a point
        // that is not drawn: the next drawable one that way takes its place.
        if (!IsDrawablePoint(nNext)) {
            if (bForward) {
                const auto after = std::upper_bound(drawable.begin(), drawable.end(), nNext);
                nNext = after == drawable.end() ? drawable.front() : *after;
            } else {
                const auto before = std::lower_bound(drawable.begin(), drawable.end(), nNext);
                nNext = before == drawable.begin() ? drawable.back() : *std::prev(before);
            }
        }
    }
    m_abSelected[nNext] = TRUE;
    m_nMainPoint = nNext;
    UpdateSelectionInfo();
    RedrawCanvas();
    return TRUE;
}
