// The plus-object editor's transformations of the whole figure or of the selected block:
// flips, quarter and half turns, stretching to the full grid, scaling by ratios, expanding
// or narrowing by ten percent and spreading a block's points on a circle.
#include "plus/ObjEditFigure.h"
#include "plus/ObjEditCommandSupport.h"
#include "plus/SizeChangeDlg.h"

#include "graphics/MathSub.h"
#include "platform/FloatToInt.h"

#include <algorithm>

namespace {

// The points a transformation works on: the selected block's, closing triple included, or
// every point in use when no block is selected.
struct PointRange {
    int nStart = 0;
    int nCount = 0;
    bool bBlock = false;
};

// FALSE when a block is selected that the figure no longer has (after an undo).
bool GetTransformRange(const CObjEditFigure& fig, PointRange& range)
{
    if (fig.m_nSelBlock < 0) {
        range = {0, std::clamp(fig.m_nPoints, 0, MAX_PLUS_POINTS), false};
        return true;
    }
    PlusBlockSpan span;
    if (!HasSelectedBlock(fig, &span))
        return false;
    range = {span.nStart, span.nCount, true};
    return true;
}

RECT BoundsOf(const CObjEditFigure& fig, const PointRange& range)
{
    RECT rc;
    CMathSub::GetBoundRect(rc, fig.m_ptPoints + range.nStart, range.nCount);
    return rc;
}

// Middle of a span with the half taken by integer division: lo + (hi - lo) / 2.
int64_t MiddleOf(int lo, int hi)
{
    return lo + (int64_t(hi) - lo) / 2;
}

// The middle of a block's box as its flips and turns take it: the sums halved.
int64_t HalfSum(int lo, int hi)
{
    return (int64_t(lo) + hi) / 2;
}

// Sides of the ten-percent steps: expanding and narrowing factors, in single precision.
constexpr float EXPAND_FACTOR = 1.1f;
constexpr float NARROW_FACTOR = 0.9f;

// The expand modes: both axes, width only, height only.
constexpr int MODE_WIDTH = 1;
constexpr int MODE_HEIGHT = 2;

} // namespace

BOOL CObjEditFigure::RunTransformCommand(int nID)
{
    switch (nID) {
    case 415: ReverseFigure(TRUE); return TRUE;
    case 416: ReverseFigure(FALSE); return TRUE;
    case 562: RotateFigure(90); return TRUE;
    case 563: RotateFigure(180); return TRUE;
    case 564: RotateFigure(270); return TRUE;
    case 573: MaximizeFigure(0); return TRUE;
    case 706: MaximizeFigure(MODE_WIDTH); return TRUE;
    case 707: MaximizeFigure(MODE_HEIGHT); return TRUE;
    case 671: OnScaleByRatio(); return TRUE;
    case 666: ScaleSlightly(TRUE, 0); return TRUE;
    case 708: ScaleSlightly(TRUE, MODE_WIDTH); return TRUE;
    case 709: ScaleSlightly(TRUE, MODE_HEIGHT); return TRUE;
    case 665: ScaleSlightly(FALSE, 0); return TRUE;
    case 710: ScaleSlightly(FALSE, MODE_WIDTH); return TRUE;
    case 711: ScaleSlightly(FALSE, MODE_HEIGHT); return TRUE;
    case 1037: ScaleSlightly(TRUE, m_nExpandMode); return TRUE;
    case 1038: ScaleSlightly(FALSE, m_nExpandMode); return TRUE;
    case 712: OnArrangeOnCircle(); return TRUE;
    default: return FALSE;
    }
}

void CObjEditFigure::ReverseFigure(BOOL bHorizontal)
{
    PointRange range;
    if (!GetTransformRange(*this, range) || range.nCount == 0)
        return;
    PushUndo();
    POINT* apt = m_ptPoints + range.nStart;
    // The whole figure mirrors about the grid's middle, a block about its own.
    int64_t mirror = 999;
    if (range.bBlock) {
        const RECT rc = BoundsOf(*this, range);
        mirror = 2 * (bHorizontal ? HalfSum(rc.left, rc.right) : HalfSum(rc.top, rc.bottom));
    }
    for (int i = 0; i < range.nCount; ++i) {
        int32_t& v = bHorizontal ? apt[i].x : apt[i].y;
        v = SaturateToInt(mirror - v);
    }
    if (range.bBlock) {
        // A block spanning the whole grid mirrors one past its edge.
        FitPointsOnGrid(apt, range.nCount);
    }
    UpdateSelectionInfo();
    RedrawCanvas();
}

void CObjEditFigure::RotateFigure(int nDegrees)
{
    PointRange range;
    if (!GetTransformRange(*this, range) || range.nCount == 0)
        return;
    PushUndo();
    POINT* apt = m_ptPoints + range.nStart;
    // A block turns about its middle; the whole figure about the grid's, (499.5, 499.5),
    // so that it stays on the grid. With the middles doubled both are one formula.
    int64_t cx2 = 999;
    int64_t cy2 = 999;
    if (range.bBlock) {
        const RECT rc = BoundsOf(*this, range);
        cx2 = 2 * HalfSum(rc.left, rc.right);
        cy2 = 2 * HalfSum(rc.top, rc.bottom);
    }
    for (int i = 0; i < range.nCount; ++i) {
        const int64_t x = apt[i].x;
        const int64_t y = apt[i].y;
        int64_t nx = cx2 - x;
        int64_t ny = cy2 - y;
        if (nDegrees == 90) {
            nx = (cx2 + cy2) / 2 - y;
            ny = (cy2 - cx2) / 2 + x;
        } else if (nDegrees == 270) {
            nx = (cx2 - cy2) / 2 + y;
            ny = (cx2 + cy2) / 2 - x;
        }
        apt[i] = {SaturateToInt(nx), SaturateToInt(ny)};
    }
    if (range.bBlock)
        FitPointsOnGrid(apt, range.nCount);
    UpdateSelectionInfo();
    RedrawCanvas();
}

void CObjEditFigure::MaximizeFigure(int nMode)
{
    const PointRange range{0, std::clamp(m_nPoints, 0, MAX_PLUS_POINTS), false};
    if (range.nCount == 0)
        return;
    const RECT rc = BoundsOf(*this, range);
    const int64_t spanX = int64_t(rc.right) - rc.left;
    const int64_t spanY = int64_t(rc.bottom) - rc.top;
    // An axis on which every point lies on one line has nothing to stretch: it stays.
    const bool stretchX = nMode != MODE_HEIGHT && spanX > 0;
    const bool stretchY = nMode != MODE_WIDTH && spanY > 0;
    const float fx = spanX > 0 ? float(999.0 / double(spanX)) : 1.0f;
    const float fy = spanY > 0 ? float(999.0 / double(spanY)) : 1.0f;
    if ((fx == 1.0f && fy == 1.0f) || (!stretchX && !stretchY))
        return;
    PushUndo();
    for (int i = 0; i < range.nCount; ++i) {
        POINT& p = m_ptPoints[i];
        if (stretchX)
            p.x = TruncToInt(double(fx) * double(int64_t(p.x) - rc.left));
        if (stretchY)
            p.y = TruncToInt(double(fy) * double(int64_t(p.y) - rc.top));
    }
    UpdateSelectionInfo();
    RedrawCanvas();
}

BOOL CObjEditFigure::AskScaleRatios(float& fRatioH, float& fRatioV)
{
    CSizeChangeDlg dlg(m_pOwner);
    if (dlg.exec() != QDialog::Accepted)
        return FALSE;
    fRatioH = dlg.m_fRatioH;
    fRatioV = dlg.m_fRatioV;
    return TRUE;
}

void CObjEditFigure::OnScaleByRatio()
{
    float fRatioH = 1.0f;
    float fRatioV = 1.0f;
    if (AskScaleRatios(fRatioH, fRatioV))
        ScaleByRatio(fRatioH, fRatioV);
}

void CObjEditFigure::ScaleByRatio(float fRatioH, float fRatioV)
{
    const PointRange range{0, std::clamp(m_nPoints, 0, MAX_PLUS_POINTS), false};
    if ((fRatioH == 1.0f && fRatioV == 1.0f) || range.nCount == 0)
        return;
    const RECT rc = BoundsOf(*this, range);
    const int64_t cx = MiddleOf(rc.left, rc.right);
    const int64_t cy = MiddleOf(rc.top, rc.bottom);
    PushUndo();
    for (int i = 0; i < range.nCount; ++i) {
        POINT& p = m_ptPoints[i];
        p.x = AddTruncated(int32_t(cx), double(fRatioH) * double(p.x - cx));
        p.y = AddTruncated(int32_t(cy), double(fRatioV) * double(p.y - cy));
    }
    FitPointsOnGrid(m_ptPoints, range.nCount);
    UpdateSelectionInfo();
    RedrawCanvas();
}

void CObjEditFigure::ScaleSlightly(BOOL bExpand, int nMode)
{
    PointRange range;
    if (!GetTransformRange(*this, range) || range.nCount == 0)
        return;
    const RECT rc = BoundsOf(*this, range);
    const int64_t cx = MiddleOf(rc.left, rc.right);
    const int64_t cy = MiddleOf(rc.top, rc.bottom);
    const float f = bExpand ? EXPAND_FACTOR : NARROW_FACTOR;
    PushUndo();
    POINT* apt = m_ptPoints + range.nStart;
    for (int i = 0; i < range.nCount; ++i) {
        if (nMode != MODE_HEIGHT)
            apt[i].x = std::clamp(AddTruncated(int32_t(cx), double(apt[i].x - cx) * double(f)), 0, 999);
        if (nMode != MODE_WIDTH)
            apt[i].y = std::clamp(AddTruncated(int32_t(cy), double(apt[i].y - cy) * double(f)), 0, 999);
    }
    UpdateSelectionInfo();
    RedrawCanvas();
}

void CObjEditFigure::OnArrangeOnCircle()
{
    PlusBlockSpan span;
    // The circle is measured in canvas pixels: without a canvas there is none.
    if (!HasSelectedBlock(*this, &span) || m_rcCanvas.width() < 1 || m_rcCanvas.height() < 1)
        return;
    const int n = span.nCount;
    const QRect rcBlock = GetBlockRect(m_nSelBlock);
    const POINT centre{int32_t(HalfSum(rcBlock.left(), rcBlock.right())),
                       int32_t(HalfSum(rcBlock.top(), rcBlock.bottom()))};
    int r = 0;
    for (int i = 0; i < n; ++i) {
        const QPoint p = GridToCanvas(m_ptPoints[span.nStart + i]);
        r = std::max(r, CMathSub::GetLength(centre, POINT{p.x(), p.y()}));
    }
    PushUndo();
    const float step = 6.2831855f / float(n - 3);
    const POINT top{centre.x, SaturateToInt(int64_t(centre.y) - r)};
    POINT* apt = m_ptPoints + span.nStart;
    for (int k = 0; k <= n - 4; ++k) {
        const POINT p = CMathSub::RotatePoint(FALSE, centre, top, double(float(k) * step));
        apt[k] = CanvasToGrid(QPoint(p.x, p.y));
    }
    // The closing triple follows the new start, then the block is kept on the grid.
    std::fill(apt + n - 3, apt + n, apt[0]);
    FitPointsOnGrid(apt, n);
    UpdateSelectionInfo();
    RedrawCanvas();
}
