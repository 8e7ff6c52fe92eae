/*
 * Turns printer metrics, margins and canvas size into the figures that the print job and the
 * preview work with. ComputePageGeometry comes first for the preview: PreviewInner,
 * PreviewBitmapFor and ClampMarginLine all read the PageGeometry it returns. PrintableRect,
 * FitIntoRect and TileOrigin serve the job and work in device or bitmap pixels. No state is kept
 * between calls. Sizes that would lead to a division by zero are caught beforehand and answered
 * with an empty rectangle, a single page or a default.
 */
#include "imaging/PageLayout.h"

#include "platform/FloatToInt.h"

#include <algorithm>

namespace {

// More pages than this across or down no printer job is meant for; the grid stops there
// so that the page total stays a small int.
constexpr int MAX_PAGES_ONE_WAY = 1000;

// The started page counts as a whole one: 508 mm of canvas on 175 mm of printable width is 2.9,
// truncated to 2, plus 1 gives 3. The negated tests also send a NaN to the single page.
int PagesFor(float canvasMm, float printableMm)
{
    if (!(printableMm > 0.0f) || !(canvasMm > 0.0f))
        return 1;
    return std::clamp(TruncToInt(canvasMm / printableMm) + 1, 1, MAX_PAGES_ONE_WAY);
}

// Millimetres as preview pixels at the preview scale.
int MmToPreview(int mm, int dpi, float scale)
{
    // The scale goes in before the one truncation, unlike the margins in ComputePageGeometry,
    // which truncate twice. 10 mm at 96 dpi and scale 0.8 gives 30 here and 29 there.
    return TruncToInt(static_cast<float>(mm) * static_cast<float>(dpi) / MM_PER_INCH * scale);
}

} // namespace

// 50 pixels at 300 dpi are 4.23 mm and come out as 4.
int DeviceToMm(int pixels, int dpi)
{
    if (dpi <= 0)
        return 0;
    return TruncToInt(static_cast<float>(pixels) / static_cast<float>(dpi) * MM_PER_INCH);
}

// 25 mm at 300 dpi are 295.3 pixels and come out as 295.
int MmToPixels(int mm, int dpi)
{
    return TruncToInt(static_cast<float>(mm) * static_cast<float>(dpi) / MM_PER_INCH);
}

// Tries the full width or height first and falls back to the other side when that would overflow.
// An area of 300 x 400 leaves 272 x 372; A4 at full width would be 384 high, so the height of 372
// decides and the width becomes 263. Centred, the paper starts 18 from the left and 14 from the
// top.
QRect PaperInPreview(const QRect& rcArea, float fPaperWmm, float fPaperHmm)
{
    if (!(fPaperWmm > 0.0f) || !(fPaperHmm > 0.0f))
        return QRect(rcArea.topLeft(), QSize(0, 0));
    // An area smaller than the border gives 0 instead of a negative size; the paper is then empty
    // and the preview scale 0.
    const int aw = std::max(rcArea.width() - 28, 0);
    const int ah = std::max(rcArea.height() - 28, 0);
    int pw = 0;
    int ph = 0;
    if (fPaperHmm > fPaperWmm) {
        const float r = fPaperHmm / fPaperWmm;
        if (static_cast<float>(aw) * r < static_cast<float>(ah)) {
            pw = aw;
            ph = TruncToInt(static_cast<float>(aw) * r);
        } else {
            pw = TruncToInt(static_cast<float>(ah) / r);
            ph = ah;
        }
    } else {
        // Landscape or square paper: the same choice with the sides exchanged, so the ratio is at
        // least 1 here as well.
        const float r = fPaperWmm / fPaperHmm;
        if (static_cast<float>(ah) * r < static_cast<float>(aw)) {
            pw = TruncToInt(static_cast<float>(ah) * r);
            ph = ah;
        } else {
            pw = aw;
            ph = TruncToInt(static_cast<float>(aw) / r);
        }
    }
    return QRect(rcArea.left() + (rcArea.width() - pw) / 2, rcArea.top() + (rcArea.height() - ph) / 2, pw, ph);
}

// Without usable resolutions the defaults come back: one page, scale 1 and an empty paper.
// Otherwise the order matters, since the preview scale needs the placed paper and the preview
// margins need the scale.
PageGeometry ComputePageGeometry(const PrinterMetrics& printer, const PageMargins& margins, const QRect& rcArea,
                                 const ScreenCanvas& screen, bool bAllOne)
{
    PageGeometry g;
    if (printer.dpiX <= 0 || printer.dpiY <= 0 || screen.dpiX <= 0 || screen.dpiY <= 0)
        return g;
    g.nOffsetXmm = DeviceToMm(printer.offsetX, printer.dpiX);
    g.nOffsetYmm = DeviceToMm(printer.offsetY, printer.dpiY);
    g.fPaperWmm = static_cast<float>(printer.paperWidth) / static_cast<float>(printer.dpiX) * MM_PER_INCH;
    g.fPaperHmm = static_cast<float>(printer.paperHeight) / static_cast<float>(printer.dpiY) * MM_PER_INCH;
    g.rcPaper = PaperInPreview(rcArea, g.fPaperWmm, g.fPaperHmm);

    if (!bAllOne) {
        // The canvas is measured by the screen's resolution, the paper by the printer's, and both
        // meet in millimetres. 1920 pixels at 96 dpi are 508 mm.
        const float canvasWmm = static_cast<float>(screen.canvasWidth) / static_cast<float>(screen.dpiX) * MM_PER_INCH;
        const float canvasHmm = static_cast<float>(screen.canvasHeight) / static_cast<float>(screen.dpiY) * MM_PER_INCH;
        g.nPagesAcross = PagesFor(canvasWmm, g.fPaperWmm - static_cast<float>(margins.left) - static_cast<float>(margins.right));
        g.nPagesDown = PagesFor(canvasHmm, g.fPaperHmm - static_cast<float>(margins.top) - static_cast<float>(margins.bottom));
    }
    // Preview width over the paper's width in screen pixels. A4 at 96 dpi is about 794 pixels
    // wide, so a preview paper of 263 pixels gives 0.331. The width alone sets the scale for both
    // directions.
    if (g.fPaperWmm > 0.0f)
        g.fPreviewScale = static_cast<float>(g.rcPaper.width()) / static_cast<float>(screen.dpiX) * MM_PER_INCH / g.fPaperWmm;
    const auto preview = [&g](int mm, int dpi) { return TruncToInt(static_cast<float>(MmToPixels(mm, dpi)) * g.fPreviewScale); };
    g.nMarginLPx = preview(margins.left, screen.dpiX);
    g.nMarginRPx = preview(margins.right, screen.dpiX);
    g.nMarginTPx = preview(margins.top, screen.dpiY);
    g.nMarginBPx = preview(margins.bottom, screen.dpiY);
    return g;
}

// Both ends are clamped separately and their order is kept: of 10 pages, 0 to 99 becomes 1 to 10,
// while 5 to 3 stays as it is and counts as empty. A total below 1 is taken as 1, which keeps the
// clamp's bounds in order.
PageSpan PagesToPrint(PrintRange range, bool bAllOne, int nCurrent, int nFrom, int nTo, int nTotal)
{
    const int total = std::max(nTotal, 1);
    const auto page = [total](int p) { return std::clamp(p, 1, total); };
    if (bAllOne)
        return {1, 1};
    switch (range) {
    case PrintRange::Current:
        return {page(nCurrent), page(nCurrent)};
    case PrintRange::Pages:
        return {page(nFrom), page(nTo)};
    case PrintRange::All:
    default:
        return {1, total};
    }
}

// Margins count from the paper's edge but device coordinates start at the printable corner, so the
// offset is taken off. At 300 dpi a left margin of 25 mm is 295 pixels, and with an offset of 59
// the rectangle starts at 236. The size needs no offset, as it is paper less margins.
QRect PrintableRect(const PrinterMetrics& printer, const PageMargins& margins)
{
    const int left = MmToPixels(margins.left, printer.dpiX);
    const int right = MmToPixels(margins.right, printer.dpiX);
    const int top = MmToPixels(margins.top, printer.dpiY);
    const int bottom = MmToPixels(margins.bottom, printer.dpiY);
    return QRect(left - printer.offsetX, top - printer.offsetY, std::max(printer.paperWidth - left - right, 0),
                 std::max(printer.paperHeight - top - bottom, 0));
}

// The smaller of the two ratios decides, so neither side overflows. A bitmap of 1000 x 500 in 2000
// x 3000 has ratios 2 and 6: it becomes 2000 x 1000, moved down by 1000.
QRect FitIntoRect(const QRect& rc, const QSize& bitmap)
{
    if (bitmap.isEmpty() || rc.isEmpty())
        return QRect(rc.topLeft(), QSize(0, 0));
    const float rx = static_cast<float>(rc.width()) / static_cast<float>(bitmap.width());
    const float ry = static_cast<float>(rc.height()) / static_cast<float>(bitmap.height());
    QRect fitted = rc;
    if (ry < rx) {
        const int w = TruncToInt(static_cast<float>(bitmap.width()) * ry);
        // setLeft keeps the right edge and so changes the width; setWidth has to follow it. The
        // same holds for setTop and setHeight below.
        fitted.setLeft(rc.left() + (rc.width() - w) / 2);
        fitted.setWidth(w);
    } else {
        const int h = TruncToInt(static_cast<float>(bitmap.height()) * rx);
        fitted.setTop(rc.top() + (rc.height() - h) / 2);
        fitted.setHeight(h);
    }
    return fitted;
}

// Pages run along a row first, then down. Page 5 of a grid 3 across has index 4, so column 1 and
// row 1. The origin may lie beyond the bitmap; the caller cuts the tile.
QPoint TileOrigin(int nPage, int nAcross, const QSize& tile)
{
    const int across = std::max(nAcross, 1);
    const int index = std::max(nPage, 1) - 1;
    return QPoint(index % across * tile.width(), index / across * tile.height());
}

// Margins wider than the paper make the size negative, which PreviewBitmapFor checks for before
// dividing.
QRect PreviewInner(const PageGeometry& g)
{
    return QRect(g.rcPaper.left() + g.nMarginLPx, g.rcPaper.top() + g.nMarginTPx,
                 g.rcPaper.width() - g.nMarginLPx - g.nMarginRPx, g.rcPaper.height() - g.nMarginTPx - g.nMarginBPx);
}

// With no canvas, or no room between the margins in one page mode, the size stays a default QSize,
// which is invalid, and the scale stays 1.
PreviewBitmap PreviewBitmapFor(const PageGeometry& g, const ScreenCanvas& screen, bool bAllOne)
{
    PreviewBitmap b;
    if (screen.canvasWidth < 1 || screen.canvasHeight < 1)
        return b;
    if (!bAllOne) {
        b.fScale = g.fPreviewScale;
        b.size = QSize(TruncToInt(static_cast<float>(screen.canvasWidth) * b.fScale),
                       TruncToInt(static_cast<float>(screen.canvasHeight) * b.fScale));
        return b;
    }
    const QRect inner = PreviewInner(g);
    if (inner.width() < 1 || inner.height() < 1)
        return b;
    const float rx = static_cast<float>(inner.width()) / static_cast<float>(screen.canvasWidth);
    const float ry = static_cast<float>(inner.height()) / static_cast<float>(screen.canvasHeight);
    if (ry < rx) {
        b.fScale = ry;
        // The side that limits the fit is copied from inner, so only the other one is subject to
        // truncation.
        b.size = QSize(TruncToInt(static_cast<float>(screen.canvasWidth) * ry), inner.height());
    } else {
        b.fScale = rx;
        b.size = QSize(inner.width(), TruncToInt(static_cast<float>(screen.canvasHeight) * rx));
    }
    return b;
}

// Only one coordinate is compared, so a line is hit along its whole extension, and near a corner
// the earlier test wins: left, top, right, bottom. Right and bottom lie at left plus width and top
// plus height, one past QRect's own right() and bottom().
int HitMarginLine(const QRect& rcInner, const QPoint& pt)
{
    const auto near = [](int a, int b) { return std::abs(a - b) < 3; };
    if (near(pt.x(), rcInner.left()))
        return 0;
    if (near(pt.y(), rcInner.top()))
        return 1;
    if (near(pt.x(), rcInner.left() + rcInner.width()))
        return 2;
    if (near(pt.y(), rcInner.top() + rcInner.height()))
        return 3;
    return -1;
}

int ClampMarginLine(int nLine, int nPos, const PageGeometry& g, const ScreenCanvas& screen, int& nOffset)
{
    const bool horizontal = nLine == 0 || nLine == 2;
    const int dpi = horizontal ? screen.dpiX : screen.dpiY;
    const int least = MmToPreview(horizontal ? g.nOffsetXmm : g.nOffsetYmm, dpi, g.fPreviewScale);
    // Never below least, because std::clamp needs its lower bound not to exceed the upper one.
    const int most = std::max(MmToPreview(50, dpi, g.fPreviewScale), least);
    const QRect& p = g.rcPaper;
    int pos = nPos;
    switch (nLine) {
    case 0:
        pos = std::clamp(nPos, p.left() + least, p.left() + most);
        nOffset = pos - p.left();
        break;
    case 1:
        pos = std::clamp(nPos, p.top() + least, p.top() + most);
        nOffset = pos - p.top();
        break;
    case 2:
        // Distances run inward from the right edge, so the greatest margin gives the lowest
        // position. Paper from 18 to 281 with least 5 and most 62 allows 219 to 276. The bottom
        // line works alike.
        pos = std::clamp(nPos, p.left() + p.width() - most, p.left() + p.width() - least);
        nOffset = p.left() + p.width() - pos;
        break;
    case 3:
        pos = std::clamp(nPos, p.top() + p.height() - most, p.top() + p.height() - least);
        nOffset = p.top() + p.height() - pos;
        break;
    default:
        nOffset = 0;
        break;
    }
    return pos;
}

// Turns the offset from ClampMarginLine back into millimetres. At scale 0.331 and 96 dpi the 50 mm
// limit is 62 pixels, which computes back as 49.5 and truncates to 49.
int DraggedMarginMm(int nOffset, float fPreviewScale, int dpi)
{
    if (!(fPreviewScale > 0.0f) || dpi <= 0)
        return 0;
    const int mm = TruncToInt(MM_PER_INCH / fPreviewScale / static_cast<float>(dpi) * static_cast<float>(nOffset));
    // A line dropped at the limit computes as 49 where 50 was meant.
    return mm == 49 ? 50 : mm;
}
