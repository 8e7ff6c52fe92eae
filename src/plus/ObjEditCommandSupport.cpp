/*
 * Answers questions about a figure's main point, selection and blocks, moves points while keeping
 * blocks closed, and fits points onto the grid. Nothing is kept between calls; the figure or point
 * array passed in carries all the state. Block limits come from the GetPlusBlock functions, which
 * work from the points themselves, so moving a point can change what they find.
 */
#include "plus/ObjEditCommandSupport.h"

#include "platform/FloatToInt.h"

#include <algorithm>
#include <cstdint>

bool HasMainPoint(const CObjEditFigure& fig)
{
    return fig.m_nMainPoint >= 0 && fig.m_nMainPoint < std::clamp(fig.m_nPoints, 0, MAX_PLUS_POINTS);
}

bool HasSelectedBlock(const CObjEditFigure& fig, PlusBlockSpan* pSpan)
{
    PlusBlockSpan span;
    if (!GetPlusBlockSpan(fig.m_ptPoints, fig.m_nPoints, fig.m_nSelBlock, span))
        return false;
    if (pSpan)
        *pSpan = span;
    return true;
}

int CountSelectedPoints(const CObjEditFigure& fig)
{
    // The clamp keeps the scan inside m_abSelected even when m_nPoints is negative or too large.
    const int n = std::clamp(fig.m_nPoints, 0, MAX_PLUS_POINTS);
    return int(std::count_if(fig.m_abSelected, fig.m_abSelected + n, [](BOOL b) { return b != FALSE; }));
}

bool IsClosingPoint(const CObjEditFigure& fig, int i)
{
    return GetPlusBlockOfPoint(fig.m_ptPoints, fig.m_nPoints, i) >= 0 && !fig.IsDrawablePoint(i);
}

void MovePointWithClosing(CObjEditFigure& fig, int i, const POINT& pt)
{
    // The block is found before its start moves: the walk knows a block by its start.
    const int block = fig.GetBlockIndexOfStart(i);
    PlusBlockSpan span;
    const bool isStart = block >= 0 && GetPlusBlockSpan(fig.m_ptPoints, fig.m_nPoints, block, span);
    fig.m_ptPoints[i] = pt;
    // The last three points of the block are its closing triple: with nStart 6 and nCount 9,
    // points 12 to 14 take pt as well.
    if (isStart)
        std::fill(fig.m_ptPoints + span.nStart + span.nCount - 3, fig.m_ptPoints + span.nStart + span.nCount, pt);
}

void ForgetSelectionPastEnd(CObjEditFigure& fig)
{
    const int n = std::clamp(fig.m_nPoints, 0, MAX_PLUS_POINTS);
    std::fill(fig.m_abSelected + n, fig.m_abSelected + MAX_PLUS_POINTS, FALSE);
    if (fig.m_nMainPoint >= n)
        fig.m_nMainPoint = -1;
}

int32_t AddTruncated(int32_t base, double delta)
{
    // The sum is made in 64 bits and limited afterwards, since two int values can add up past the
    // int range.
    return SaturateToInt(int64_t(base) + int64_t(TruncToInt(delta)));
}

namespace {

// Shifts or limits one coordinate of every point (member selects x or y).
void FitAxis(POINT* apt, int n, int32_t POINT::*member)
{
    int32_t lo = apt[0].*member;
    int32_t hi = lo;
    for (int i = 1; i < n; ++i) {
        lo = std::min(lo, apt[i].*member);
        hi = std::max(hi, apt[i].*member);
    }
    if (lo >= 0 && hi <= 999)
        return;
    if (int64_t(hi) - lo <= 999) {
        // A span of at most 999 leaves at most one side off the grid: -20..500 shifts by 20 to
        // 0..520, and 300..1100 by -101 to 199..999.
        const int64_t shift = lo < 0 ? -int64_t(lo) : 999 - int64_t(hi);
        for (int i = 0; i < n; ++i)
            apt[i].*member = int32_t(apt[i].*member + shift);
        return;
    }
    for (int i = 0; i < n; ++i)
        apt[i].*member = std::clamp<int32_t>(apt[i].*member, 0, 999);
}

} // namespace

void FitPointsOnGrid(POINT* apt, int n)
{
    if (n <= 0)
        return;
    FitAxis(apt, n, &POINT::x);
    FitAxis(apt, n, &POINT::y);
}
