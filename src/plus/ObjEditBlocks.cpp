// The plus-object editor's block commands: selecting, copying within the editor, pasting,
// deleting, reordering and filling whole blocks (reached through RunPointCommand).
#include "plus/ObjEditFigure.h"
#include "plus/ObjEditCommandSupport.h"

#include "platform/MessageBox.h"
#include "platform/WaitCursor.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// How long the wait cursor acknowledges a block copy, in milliseconds.
constexpr int COPY_CURSOR_MS = 100;

// One block lifted out of the figure with its fill.
struct LiftedBlock {
    std::vector<POINT> points;
    int nPalette = 0;
};

// The figure's blocks with their fills; fills exist for the first 30 blocks only.
std::vector<LiftedBlock> LiftBlocks(const CObjEditFigure& fig, const std::vector<PlusBlockSpan>& spans)
{
    std::vector<LiftedBlock> blocks;
    for (size_t k = 0; k < spans.size(); ++k) {
        const PlusBlockSpan& span = spans[k];
        blocks.push_back({std::vector<POINT>(fig.m_ptPoints + span.nStart, fig.m_ptPoints + span.nStart + span.nCount),
                          k < size_t(MAX_PLUS_BLOCKS) ? fig.m_anBlockPalette[k] : 0});
    }
    return blocks;
}

// Writes the blocks back in the given order ahead of the points that belong to no block
// (from index nTail on), each with its fill.
void PutBlocksBack(CObjEditFigure& fig, const std::vector<LiftedBlock>& blocks, int nTail)
{
    POINT rebuilt[MAX_PLUS_POINTS];
    int n = 0;
    for (size_t k = 0; k < blocks.size(); ++k) {
        std::copy(blocks[k].points.begin(), blocks[k].points.end(), rebuilt + n);
        n += int(blocks[k].points.size());
        if (k < size_t(MAX_PLUS_BLOCKS))
            fig.m_anBlockPalette[k] = blocks[k].nPalette;
    }
    for (size_t k = blocks.size(); k < size_t(MAX_PLUS_BLOCKS); ++k)
        fig.m_anBlockPalette[k] = 0;
    for (int i = nTail; i < fig.m_nPoints; ++i)
        rebuilt[n++] = fig.m_ptPoints[i];
    std::copy(rebuilt, rebuilt + n, fig.m_ptPoints);
    fig.m_nPoints = n;
}

// Index just past the last complete block.
int BlocksEnd(const std::vector<PlusBlockSpan>& spans)
{
    return spans.empty() ? 0 : spans.back().nStart + spans.back().nCount;
}

void ForgetSelection(CObjEditFigure& fig)
{
    std::fill(std::begin(fig.m_abSelected), std::end(fig.m_abSelected), FALSE);
    fig.m_nMainPoint = -1;
    fig.m_nSelBlock = -1;
}

} // namespace

void CObjEditFigure::DeleteSelectedBlock()
{
    const std::vector<PlusBlockSpan> spans = ListPlusBlocks(m_ptPoints, m_nPoints);
    if (spans.size() < 2 || !HasSelectedBlock(*this))
        return;
    PushUndo();
    std::vector<LiftedBlock> blocks = LiftBlocks(*this, spans);
    blocks.erase(blocks.begin() + m_nSelBlock);
    PutBlocksBack(*this, blocks, BlocksEnd(spans));
    ForgetSelection(*this);
    UpdatePointCount();
    UpdateSelectionInfo();
    RedrawCanvas();
}

void CObjEditFigure::MoveBlockToEnd(BOOL bTop)
{
    const std::vector<PlusBlockSpan> spans = ListPlusBlocks(m_ptPoints, m_nPoints);
    if (!HasSelectedBlock(*this))
        return;
    // A block already at that end keeps its place, and no undo step is made for it.
    if (m_nSelBlock != (bTop ? int(spans.size()) - 1 : 0)) {
        PushUndo();
        std::vector<LiftedBlock> blocks = LiftBlocks(*this, spans);
        LiftedBlock moved = blocks[size_t(m_nSelBlock)];
        blocks.erase(blocks.begin() + m_nSelBlock);
        blocks.insert(bTop ? blocks.end() : blocks.begin(), std::move(moved));
        PutBlocksBack(*this, blocks, BlocksEnd(spans));
    }
    ForgetSelection(*this);
    UpdatePointCount();
    UpdateSelectionInfo();
    RedrawCanvas();
}

void CObjEditFigure::OnSelectAll()
{
    const int n = std::clamp(m_nPoints, 0, MAX_PLUS_POINTS);
    if (n == 0)
        return;
    std::fill(m_abSelected, m_abSelected + n, TRUE);
    m_nMainPoint = 0;
    m_nSelBlock = CountBlocks() > 0 ? 0 : -1;
    UpdateSelectionInfo();
    RedrawCanvas();
}

void CObjEditFigure::SelectNextBlock(BOOL bForward)
{
    const int count = CountBlocks();
    if (m_nSelBlock < 0 || count < 2)
        return;
    const int next = ((m_nSelBlock + (bForward ? 1 : -1)) % count + count) % count;
    ClearSelection();
    PlusBlockSpan span;
    GetPlusBlockSpan(m_ptPoints, m_nPoints, next, span);
    std::fill(m_abSelected + span.nStart, m_abSelected + span.nStart + span.nCount, TRUE);
    m_nMainPoint = span.nStart;
    m_nSelBlock = next;
    UpdateSelectionInfo();
    RedrawCanvas();
}

void CObjEditFigure::OnCopyBlock()
{
    PlusBlockSpan span;
    if (!HasSelectedBlock(*this, &span))
        return;
    std::copy(m_ptPoints + span.nStart, m_ptPoints + span.nStart + span.nCount, m_ptCopy);
    m_nCopyCount = span.nCount;
    m_nCopyPalette = GetBlockFill(m_nSelBlock);
    // The wait cursor for a moment says that the block was taken.
    ShowWaitCursorFor(COPY_CURSOR_MS);
}

void CObjEditFigure::OnPasteBlock()
{
    if (m_nCopyCount <= 0)
        return;
    const std::vector<PlusBlockSpan> spans = ListPlusBlocks(m_ptPoints, m_nPoints);
    if (int(spans.size()) >= MAX_PLUS_BLOCKS) {
        ShowMessage(30326, m_pOwner, QString(), MB_ICONERROR);
        return;
    }
    const int total = m_nCopyCount + m_nPoints;
    if (total > MAX_PLUS_POINTS) {
        ShowMessage(30073, m_pOwner, QString::asprintf("%d >= %d(max)\n", total, MAX_PLUS_POINTS),
                    MB_ICONERROR);
        return;
    }
    ClearSelection();
    PushUndo();
    // The new block goes right after the last complete one, ahead of any points that
    // belong to no block, so that it is a block of its own.
    const int at = BlocksEnd(spans);
    std::copy_backward(m_ptPoints + at, m_ptPoints + m_nPoints, m_ptPoints + total);
    std::fill(std::begin(m_abSelected), std::end(m_abSelected), FALSE);
    for (int i = 0; i < m_nCopyCount; ++i) {
        m_ptPoints[at + i] = {int32_t(std::min<int64_t>(m_ptCopy[i].x + int64_t(3), 999)),
                              int32_t(std::min<int64_t>(m_ptCopy[i].y + int64_t(3), 999))};
        m_abSelected[at + i] = TRUE;
    }
    m_nPoints = total;
    m_nMainPoint = at;
    m_nSelBlock = int(spans.size());
    m_anBlockPalette[m_nSelBlock] = m_nCopyPalette;
    UpdatePointCount();
    UpdateSelectionInfo();
    RedrawCanvas();
}

void CObjEditFigure::SetSelectedBlockFill(int nPalette)
{
    if (!HasSelectedBlock(*this) || m_nSelBlock >= MAX_PLUS_BLOCKS)
        return;
    m_anBlockPalette[m_nSelBlock] = nPalette;
    UpdateSelectionInfo();
    RedrawCanvas();
}
