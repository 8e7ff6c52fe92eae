// The plus-object editor's point commands: adding points beside the main point, deleting
// the selected on-curve points, aligning and straightening the selected points. The block
// commands are in ObjEditBlocks.cpp; both are reached through RunPointCommand.
#include "plus/ObjEditFigure.h"
#include "plus/ObjEditCommandSupport.h"

#include "graphics/MathSub.h"
#include "platform/FloatToInt.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace {

// Room left for three more points: the figure holds at most 240.
constexpr int MAX_POINTS_BEFORE_ADDING = MAX_PLUS_POINTS - 3;

// The points of one block rebuilt without its selected on-curve points: each removed
// point's two segments become one, keeping the first control point of the earlier segment
// and the second of the later one. The first point kept becomes the block's start.
// aptOut gets the block, closing triple included; returns its count.
int RebuildBlockWithout(const POINT* apt, const BOOL* abSelected, const PlusBlockSpan& span,
                        POINT* aptOut)
{
    const int s = span.nStart;
    const int segments = (span.nCount - 3) / 3;
    std::vector<int> kept;
    for (int j = 0; j < segments; ++j)
        if (!abSelected[s + 3 * j])
            kept.push_back(j);
    int n = 0;
    for (size_t k = 0; k < kept.size(); ++k) {
        const int j = kept[k];
        const int next = kept[(k + 1) % kept.size()];
        // The segment that ends at the next kept point; the last one ends at the start.
        const int incoming = (next + segments - 1) % segments;
        aptOut[n++] = apt[s + 3 * j];
        aptOut[n++] = apt[s + 3 * j + 1];
        aptOut[n++] = apt[s + 3 * incoming + 2];
    }
    const POINT start = aptOut[0];
    for (int c = 0; c < 3; ++c)
        aptOut[n++] = start;
    return n;
}

// The on-curve points of the block, closing triple left out, that are not selected.
int CountUnselectedOnCurve(const BOOL* abSelected, const PlusBlockSpan& span)
{
    int count = 0;
    for (int i = span.nStart; i < span.nStart + span.nCount - 3; i += 3)
        count += abSelected[i] ? 0 : 1;
    return count;
}

} // namespace

BOOL CObjEditFigure::RunPointCommand(int nID)
{
    switch (nID) {
    case 1006: AddPoints(TRUE); return TRUE;
    case 1009: AddPoints(FALSE); return TRUE;
    case 1007: DeletePoints(); return TRUE;
    case 572:
        if (HasSelectedBlock(*this))
            DeleteSelectedBlock();
        else
            DeletePoints();
        return TRUE;
    case 657:
        if (HasSelectedBlock(*this))
            DeleteSelectedBlock();
        return TRUE;
    case 456: case 1035: AlignPoints(TRUE); return TRUE;
    case 455: case 1034: AlignPoints(FALSE); return TRUE;
    case 1036: OnStraighten(); return TRUE;
    case 347: OnSelectAll(); return TRUE;
    case 668: SelectNextBlock(TRUE); return TRUE;
    case 669: SelectNextBlock(FALSE); return TRUE;
    case 656: OnCopyBlock(); return TRUE;
    case 655: OnPasteBlock(); return TRUE;
    case 558: MoveBlockToEnd(TRUE); return TRUE;
    case 560: MoveBlockToEnd(FALSE); return TRUE;
    case 670: SetSelectedBlockFill(0); return TRUE;
    default:
        if (nID >= 658 && nID <= 664) {
            SetSelectedBlockFill(nID - 657);
            return TRUE;
        }
        return FALSE;
    }
}

void CObjEditFigure::AddPoints(BOOL bAfter)
{
    if (!HasMainPoint(*this)) {
        ShowMessage(30044, m_pOwner, QString(), MB_ICONERROR);
        return;
    }
    if (m_nPoints > MAX_POINTS_BEFORE_ADDING) {
        ShowMessage(30039, m_pOwner, QString(), MB_ICONERROR);
        return;
    }
    const int p = m_nMainPoint;
    const POINT P = m_ptPoints[p];
    if (bAfter) {
        // The last point has nothing after it to add towards.
        if (p + 1 >= m_nPoints)
            return;
        const POINT N = m_ptPoints[p + 1];
        PushUndo();
        for (int q = 1; q <= 3; ++q) {
            const double f = 0.25 * q;
            InsertPoint(p + q, AddTruncated(P.x, (double(N.x) - P.x) * f), AddTruncated(P.y, (double(N.y) - P.y) * f));
        }
    } else {
        const int block = GetBlockIndexOfStart(p);
        const int a = block >= 0 ? GetIncomingControl(block) : p - 1;
        if (a < 0)
            return;
        const POINT A = m_ptPoints[a];
        PushUndo();
        // Each goes in at the same index, so they end up as A, Q75, Q50, Q25, P.
        const int at = block >= 0 ? a + 1 : p;
        for (const float percent : {25.0f, 50.0f, 75.0f}) {
            const POINT q = CMathSub::GetRatioPoint(P, A, percent);
            InsertPoint(at, q.x, q.y);
        }
    }
    UpdatePointCount();
    UpdateSelectionInfo();
    RedrawCanvas();
}

void CObjEditFigure::DeletePoints()
{
    if (!HasMainPoint(*this)) {
        ShowMessage(30044, m_pOwner, QString(), MB_ICONERROR);
        return;
    }
    if (m_nPoints <= 6)
        return;
    const std::vector<PlusBlockSpan> blocks = ListPlusBlocks(m_ptPoints, m_nPoints);
    int removed = 0;
    for (const PlusBlockSpan& span : blocks) {
        const int kept = CountUnselectedOnCurve(m_abSelected, span);
        if (kept == 0) {
            ShowMessage(30046, m_pOwner, QString(), MB_ICONERROR);
            return;
        }
        removed += (span.nCount - 3) / 3 - kept;
    }
    // No undo step for a deletion that removes nothing.
    if (removed == 0)
        return;
    PushUndo();
    POINT rebuilt[MAX_PLUS_POINTS];
    int n = 0;
    for (const PlusBlockSpan& span : blocks)
        n += RebuildBlockWithout(m_ptPoints, m_abSelected, span, rebuilt + n);
    // Points after the last complete block belong to no block; they stay behind the blocks.
    const int tail = blocks.empty() ? 0 : blocks.back().nStart + blocks.back().nCount;
    for (int i = tail; i < m_nPoints; ++i)
        rebuilt[n++] = m_ptPoints[i];
    std::copy(rebuilt, rebuilt + n, m_ptPoints);
    m_nPoints = n;
    ForgetSelectionPastEnd(*this);
    UpdatePointCount();
    UpdateSelectionInfo();
    RedrawCanvas();
}

void CObjEditFigure::AlignPoints(BOOL bVertical)
{
    if (!HasMainPoint(*this) || CountSelectedPoints(*this) < 2)
        return;
    PushUndo();
    const POINT main = m_ptPoints[m_nMainPoint];
    for (int i = 0; i < m_nPoints; ++i) {
        if (!m_abSelected[i] || i == m_nMainPoint || IsClosingPoint(*this, i))
            continue;
        POINT p = m_ptPoints[i];
        (bVertical ? p.x : p.y) = bVertical ? main.x : main.y;
        MovePointWithClosing(*this, i, p);
    }
    UpdateSelectionInfo();
    RedrawCanvas();
}

void CObjEditFigure::OnStraighten()
{
    const int n = std::clamp(m_nPoints, 0, MAX_PLUS_POINTS);
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    for (int i = 0; i < n; ++i) {
        if (!m_abSelected[i])
            continue;
        minX = std::min(minX, m_ptPoints[i].x);
        maxX = std::max(maxX, m_ptPoints[i].x);
        minY = std::min(minY, m_ptPoints[i].y);
        maxY = std::max(maxY, m_ptPoints[i].y);
    }
    if (minX > maxX)
        return;
    const bool alongX = int64_t(maxX) - minX > int64_t(maxY) - minY;
    const auto coord = [alongX](const POINT& p) { return alongX ? p.x : p.y; };
    // The ends of the line: the lowest and the highest coordinate on that axis, the lower
    // index winning ties; the highest must lie above 0.
    int l = -1;
    int u = -1;
    int uValue = 0;
    for (int i = 0; i < n; ++i) {
        if (!m_abSelected[i])
            continue;
        if (l < 0 || coord(m_ptPoints[i]) < coord(m_ptPoints[l]))
            l = i;
        if (coord(m_ptPoints[i]) > uValue) {
            u = i;
            uValue = coord(m_ptPoints[i]);
        }
    }
    if (u < 0)
        return;
    PushUndo();
    const POINT L = m_ptPoints[l];
    const POINT U = m_ptPoints[u];
    for (int i = 0; i < n; ++i) {
        if (!m_abSelected[i] || i == l || i == u || IsClosingPoint(*this, i))
            continue;
        const POINT P = m_ptPoints[i];
        const int dL = CMathSub::GetLength(P, L);
        const int dU = CMathSub::GetLength(P, U);
        // A point on both ends at once has no place between them: it stays.
        if (int64_t(dL) + dU == 0)
            continue;
        float t = float(int64_t(dL) * 100) / float(int64_t(dL) + dU);
        t = t / 100.0f;
        const POINT moved{AddTruncated(L.x, (double(U.x) - L.x) * double(t)),
                          AddTruncated(L.y, (double(U.y) - L.y) * double(t))};
        MovePointWithClosing(*this, i, moved);
    }
    UpdateSelectionInfo();
    RedrawCanvas();
}
