/*
 * Splits a figure's point list into its closed blocks and answers questions about them. WalkBlocks
 * finds the block boundaries from the points alone, and the lookups use it directly or through
 * GetPlusBlockSpan; nothing is cached, so a block number holds only until the points change.
 * SetPlusBlockClosing, InsertPlusPoint and RepairPlusBlockStarts write to the caller's array, and
 * RepairPlusBlockStarts has its own loop because it changes points while walking.
 */
#include "plus/PlusBlocks.h"

#include <algorithm>

namespace {

int UsablePoints(int nPoints)
{
    return std::clamp(nPoints, 0, MAX_PLUS_POINTS);
}

// Reads three points from i on, so the caller must make sure that i + 2 lies within the list.
bool IsClosingAt(const POINT* apt, int i, const POINT& start)
{
    return apt[i] == start && apt[i + 1] == start && apt[i + 2] == start;
}

// Walks the blocks in order, calling fn(span) for each complete one; fn returns false to
// stop the walk.
template <typename Fn>
void WalkBlocks(const POINT* apt, int nPoints, Fn fn)
{
    const int n = UsablePoints(nPoints);
    int s = 0;
    // s is the start of the open block. With one segment the block is start, two controls, end and
    // two copies: the triple at i = 3 matches apt[0], giving the span {0, 6}, and the next block
    // starts at 6.
    for (int i = 0; i + 2 < n; i += 3) {
        if (IsClosingAt(apt, i, apt[s])) {
            if (!fn(PlusBlockSpan{s, i + 3 - s}))
                return;
            s = i + 3;
        }
    }
}

} // namespace

std::vector<PlusBlockSpan> ListPlusBlocks(const POINT* apt, int nPoints)
{
    std::vector<PlusBlockSpan> spans;
    WalkBlocks(apt, nPoints, [&](const PlusBlockSpan& span) {
        spans.push_back(span);
        return true;
    });
    return spans;
}

int CountPlusBlocks(const POINT* apt, int nPoints)
{
    int count = 0;
    WalkBlocks(apt, nPoints, [&](const PlusBlockSpan&) {
        ++count;
        return true;
    });
    return count;
}

BOOL GetPlusBlockSpan(const POINT* apt, int nPoints, int k, PlusBlockSpan& span)
{
    if (k < 0)
        return FALSE;
    int index = 0;
    BOOL found = FALSE;
    WalkBlocks(apt, nPoints, [&](const PlusBlockSpan& s) {
        if (index++ == k) {
            span = s;
            found = TRUE;
            return false;
        }
        return true;
    });
    return found;
}

int GetPlusBlockPoints(const POINT* apt, int nPoints, int k, POINT* aptOut, int* pnStart)
{
    PlusBlockSpan span;
    if (!GetPlusBlockSpan(apt, nPoints, k, span))
        return 0;
    std::copy(apt + span.nStart, apt + span.nStart + span.nCount, aptOut);
    if (pnStart)
        *pnStart = span.nStart;
    return span.nCount;
}

int GetPlusBlockIndexOfStart(const POINT* apt, int nPoints, int i)
{
    int index = 0;
    int found = -1;
    WalkBlocks(apt, nPoints, [&](const PlusBlockSpan& s) {
        if (s.nStart == i) {
            found = index;
            return false;
        }
        ++index;
        // Starts only grow, so once a block starts past i no later one can match.
        return s.nStart < i;
    });
    return found;
}

int GetPlusBlockOfPoint(const POINT* apt, int nPoints, int i)
{
    int index = 0;
    int found = -1;
    WalkBlocks(apt, nPoints, [&](const PlusBlockSpan& s) {
        if (i >= s.nStart && i < s.nStart + s.nCount) {
            found = index;
            return false;
        }
        ++index;
        return true;
    });
    return found;
}

BOOL SetPlusBlockClosing(POINT* apt, int nPoints, int k, int x, int y)
{
    PlusBlockSpan span;
    if (!GetPlusBlockSpan(apt, nPoints, k, span))
        return FALSE;
    // Blocks are recognised by comparing this triple with the start point, so the block stays
    // closed here only if its start holds (x, y) as well.
    for (int j = span.nStart + span.nCount - 3; j < span.nStart + span.nCount; ++j)
        apt[j] = POINT{x, y};
    return TRUE;
}

int GetPlusIncomingControl(const POINT* apt, int nPoints, int k)
{
    PlusBlockSpan span;
    if (!GetPlusBlockSpan(apt, nPoints, k, span))
        return -1;
    // For the span {0, 6} this is index 2, the second control point; the closing triple takes 3 to
    // 5.
    return span.nStart + span.nCount - 4;
}

BOOL IsPlusDrawablePoint(const POINT* apt, int nPoints, int i)
{
    const int k = GetPlusBlockOfPoint(apt, nPoints, i);
    if (k < 0)
        return FALSE;
    PlusBlockSpan span;
    GetPlusBlockSpan(apt, nPoints, k, span);
    return i < span.nStart + span.nCount - 3;
}

BOOL InsertPlusPoint(POINT* apt, int& nPoints, int i, int x, int y)
{
    const int n = UsablePoints(nPoints);
    if (n >= MAX_PLUS_POINTS || i < 0 || i > n)
        return FALSE;
    // Copied from the back because source and target overlap; the array needs room for one point
    // more than n.
    std::copy_backward(apt + i, apt + n, apt + n + 1);
    apt[i] = POINT{x, y};
    nPoints = n + 1;
    return TRUE;
}

BOOL RepairPlusBlockStarts(POINT* apt, int nPoints)
{
    const int n = UsablePoints(nPoints);
    BOOL repaired = FALSE;
    // Repaired during the walk: a degenerate start would otherwise end its block at once
    // and shift every block after it.
    int s = 0;
    for (int i = 0; i + 2 < n; i += 3) {
        if (i == s && apt[s + 1] == apt[s] && apt[s + 2] == apt[s]) {
            apt[s + 1].x += apt[s + 1].x >= 999 ? -1 : 1;
            repaired = TRUE;
        }
        if (IsClosingAt(apt, i, apt[s]))
            s = i + 3;
    }
    return repaired;
}
