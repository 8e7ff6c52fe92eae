/*
 * Holds the editor's working copy of a plus object and the basic operations on it. A record is
 * loaded into fixed arrays, edited there and stored back; m_nPoints tells how many entries of
 * m_ptPoints count. Block queries pass those two on to the shared plus-block functions, and the
 * mapping methods convert between the 0..999 grid and the pixels of m_rcCanvas. Undo and redo swap
 * whole snapshots between two stacks, so the state has to be pushed before it is edited. The
 * refresh hooks run after the members have changed.
 */
#include "plus/ObjEditFigure.h"

#include "platform/Sjis.h"

#include <algorithm>
#include <cstring>

CObjEditFigure::CObjEditFigure() = default;
CObjEditFigure::~CObjEditFigure() = default;

void CObjEditFigure::LoadFromPlusObject(const PlusObject& plus)
{
    // The length is bounded by the field, so a name that fills it without a terminating zero is
    // not read past its end.
    m_strName = Sjis::ToUnicode(plus.szName, int(strnlen(plus.szName, sizeof(plus.szName))));
    std::copy(std::begin(plus.anBlockPalette), std::end(plus.anBlockPalette), m_anBlockPalette);
    // A count outside the array's range would send every loop over the points out of bounds; -5,
    // for example, becomes 0.
    m_nPoints = std::clamp(int(plus.nPoints), 0, MAX_PLUS_POINTS);
    std::copy(std::begin(plus.ptPoints), std::end(plus.ptPoints), m_ptPoints);
    std::copy(std::begin(plus.crPalette), std::end(plus.crPalette), m_crPalette);
}

void CObjEditFigure::StoreToPlusObject(PlusObject& plus) const
{
    // The cut comes after the conversion because the limit counts CP932 bytes, not characters: ten
    // two-byte characters already fill the 20 bytes.
    Sjis::CopyToField(plus.szName, sizeof(plus.szName),
                      Sjis::Cut(Sjis::FromUnicode(m_strName), OBJEDIT_MAX_NAME_BYTES));
    std::copy(std::begin(m_anBlockPalette), std::end(m_anBlockPalette), plus.anBlockPalette);
    plus.nPoints = std::clamp(m_nPoints, 0, MAX_PLUS_POINTS);
    std::copy(std::begin(m_ptPoints), std::end(m_ptPoints), plus.ptPoints);
    std::copy(std::begin(m_crPalette), std::end(m_crPalette), plus.crPalette);
}

int CObjEditFigure::CountBlocks() const
{
    return CountPlusBlocks(m_ptPoints, m_nPoints);
}

int CObjEditFigure::GetBlockPoints(int k, POINT* aptOut, int* pnStart) const
{
    return GetPlusBlockPoints(m_ptPoints, m_nPoints, k, aptOut, pnStart);
}

int CObjEditFigure::GetBlockIndexOfStart(int i) const
{
    return GetPlusBlockIndexOfStart(m_ptPoints, m_nPoints, i);
}

BOOL CObjEditFigure::SetBlockClosing(int k, int x, int y)
{
    return SetPlusBlockClosing(m_ptPoints, m_nPoints, k, x, y);
}

int CObjEditFigure::GetIncomingControl(int k) const
{
    return GetPlusIncomingControl(m_ptPoints, m_nPoints, k);
}

BOOL CObjEditFigure::IsDrawablePoint(int i) const
{
    return IsPlusDrawablePoint(m_ptPoints, m_nPoints, i);
}

BOOL CObjEditFigure::InsertPoint(int i, int x, int y)
{
    return InsertPlusPoint(m_ptPoints, m_nPoints, i, x, y);
}

int CObjEditFigure::GetBlockFill(int k) const
{
    // k may be -1, as BuildContextMenu passes m_nSelBlock on unchecked.
    if (k < 0 || k >= MAX_PLUS_BLOCKS)
        return 0;
    const int v = m_anBlockPalette[k];
    return v >= 1 && v <= 7 ? v : 0;
}

QPoint CObjEditFigure::GridToCanvas(const POINT& pt) const
{
    const int w = m_rcCanvas.width();
    const int h = m_rcCanvas.height();
    if (w < 1 || h < 1)
        return {};
    // The product is taken in 64 bits and divided last to keep precision. On a canvas 600 wide, x
    // = 500 gives 300000 / 999 = 300, and x = 999 gives 600, one past the last pixel.
    return {int(qint64(w) * pt.x / 999), int(qint64(h) * pt.y / 999)};
}

POINT CObjEditFigure::CanvasToGrid(const QPoint& ptCanvas) const
{
    const int w = m_rcCanvas.width();
    const int h = m_rcCanvas.height();
    if (w < 1 || h < 1)
        return {};
    // Not an exact inverse of GridToCanvas: at width 600, grid 500 maps to pixel 300, which comes
    // back as 299700 / 600 = 499. Nothing is clamped, so a point outside the canvas can give
    // values below 0 or above 999.
    return {int(qint64(ptCanvas.x()) * 999 / w), int(qint64(ptCanvas.y()) * 999 / h)};
}

POINT CObjEditFigure::ClientToGrid(const QPoint& ptClient) const
{
    return CanvasToGrid(ptClient - m_rcCanvas.topLeft());
}

QRect CObjEditFigure::GetBlockRect(int k) const
{
    PlusBlockSpan span;
    if (!GetPlusBlockSpan(m_ptPoints, m_nPoints, k, span))
        return {};
    QPoint lo = GridToCanvas(m_ptPoints[span.nStart]);
    QPoint hi = lo;
    // The last three points are the closing triple and are left out. A block of 9 points starting
    // at 6 takes 6 as the first corner, then runs over 7 to 11 and skips 12 to 14.
    for (int i = span.nStart + 1; i < span.nStart + span.nCount - 3; ++i) {
        const QPoint p = GridToCanvas(m_ptPoints[i]);
        lo = {std::min(lo.x(), p.x()), std::min(lo.y(), p.y())};
        hi = {std::max(hi.x(), p.x()), std::max(hi.y(), p.y())};
    }
    // QRect's right and bottom are inclusive: the largest coordinates themselves.
    return QRect(lo, hi);
}

void CObjEditFigure::RepairBlockStarts()
{
    RepairPlusBlockStarts(m_ptPoints, m_nPoints);
}

BOOL CObjEditFigure::ClearSelection()
{
    // The main point alone decides: without one, the flags and m_nSelBlock are left as they are
    // and no hook runs.
    if (m_nMainPoint < 0)
        return FALSE;
    std::fill(std::begin(m_abSelected), std::end(m_abSelected), FALSE);
    m_nMainPoint = -1;
    m_nSelBlock = -1;
    UpdateSelectionInfo();
    RedrawCanvas();
    return TRUE;
}

void CObjEditFigure::TakeSnapshot(ObjEditSnapshot& snap) const
{
    std::copy(std::begin(m_anBlockPalette), std::end(m_anBlockPalette), snap.anBlockPalette);
    snap.nPoints = std::clamp(m_nPoints, 0, MAX_PLUS_POINTS);
    // Only the points in use are copied. Later slots of a reused snapshot keep old data, which
    // RestoreSnapshot does not read because it stops at nPoints.
    std::copy(m_ptPoints, m_ptPoints + snap.nPoints, snap.ptPoints);
}

void CObjEditFigure::RestoreSnapshot(const ObjEditSnapshot& snap)
{
    std::copy(std::begin(snap.anBlockPalette), std::end(snap.anBlockPalette), m_anBlockPalette);
    // Needs no clamp, since TakeSnapshot already brought the count into range.
    m_nPoints = snap.nPoints;
    std::copy(snap.ptPoints, snap.ptPoints + snap.nPoints, m_ptPoints);
}

// Call this before changing the figure: the snapshot is the state an undo returns to. A new edit
// also empties the redo stack, whose steps led on from a state that is now being left.
void CObjEditFigure::PushUndo()
{
    TakeSnapshot(m_aUndo[m_nUndoSteps]);
    ++m_nUndoSteps;
    m_nRedoSteps = 0;
    // The count is at most 9 on entry, so the write above stays inside the array. A tenth push
    // fills slot 9 and makes the count 10; slots 1 to 9 then move down to 0 to 8 and the count
    // returns to 9.
    if (m_nUndoSteps >= OBJEDIT_UNDO_SLOTS) {
        // The oldest snapshot goes: at most nine steps can be undone.
        std::move(m_aUndo + 1, m_aUndo + OBJEDIT_UNDO_SLOTS, m_aUndo);
        m_nUndoSteps = OBJEDIT_UNDO_SLOTS - 1;
    }
    UpdateUndoButtons();
}

BOOL CObjEditFigure::UndoRedo(BOOL bUndo)
{
    ObjEditSnapshot* from = bUndo ? m_aUndo : m_aRedo;
    ObjEditSnapshot* to = bUndo ? m_aRedo : m_aUndo;
    // References, so the changes below reach the members themselves. With 3 undo steps and no redo
    // steps, one undo leaves 2 and 1.
    int& nFrom = bUndo ? m_nUndoSteps : m_nRedoSteps;
    int& nTo = bUndo ? m_nRedoSteps : m_nUndoSteps;
    if (nFrom <= 0)
        return FALSE;
    // Both stacks together never hold more than nine steps, so the target slot exists.
    TakeSnapshot(to[std::min(nTo, OBJEDIT_UNDO_SLOTS - 1)]);
    // The current state must already be on the other stack, because this overwrites it.
    RestoreSnapshot(from[nFrom - 1]);
    --nFrom;
    nTo = std::min(nTo + 1, OBJEDIT_UNDO_SLOTS - 1);
    UpdateUndoButtons();
    UpdatePointCount();
    UpdateSelectionInfo();
    RedrawCanvas();
    return TRUE;
}
