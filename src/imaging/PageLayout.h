// The page arithmetic of printing and its preview, as free functions over plain numbers:
// the paper and its printable part in millimetres, the grid of pages a canvas printed at
// its screen size needs, where the paper and the margins lie in the preview, which part
// of the canvas each page shows, the canvas fitted onto one page, and the dragging of
// the margin lines. Millimetres use 25.4 as a float and every conversion to an integer
// truncates toward zero.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

inline constexpr float MM_PER_INCH = 25.4f;

// What the printer reports, in its device pixels: resolution, the offset of its
// printable area from the paper's top-left corner, and the paper's size (which follows
// the orientation).
struct PrinterMetrics {
    int dpiX = 300;
    int dpiY = 300;
    int offsetX = 0;
    int offsetY = 0;
    int paperWidth = 0;
    int paperHeight = 0;
};

// Margins in whole millimetres.
struct PageMargins {
    int left = 25;
    int right = 10;
    int top = 25;
    int bottom = 10;
};

// Everything the layout computation fills for the dialog and its preview.
struct PageGeometry {
    int nOffsetXmm = 0; // smallest allowed left and right margin
    int nOffsetYmm = 0; // smallest allowed top and bottom margin
    float fPaperWmm = 0;
    float fPaperHmm = 0;
    QRect rcPaper;        // the paper in the preview
    float fPreviewScale = 1.0f; // preview pixels per screen pixel of the canvas
    int nMarginLPx = 0;   // margins in preview pixels
    int nMarginRPx = 0;
    int nMarginTPx = 0;
    int nMarginBPx = 0;
    int nPagesAcross = 1;
    int nPagesDown = 1;
    int Total() const { return nPagesAcross * nPagesDown; }
};

// The screen and the canvas the layout is made for.
struct ScreenCanvas {
    int dpiX = 96;
    int dpiY = 96;
    int canvasWidth = 0;
    int canvasHeight = 0;
};

// An offset in device pixels as whole millimetres.
int DeviceToMm(int pixels, int dpi);
// Millimetres as whole pixels of a resolution.
int MmToPixels(int mm, int dpi);

// The layout of the paper, margins and pages (bAllOne: the canvas on one page). A paper
// without printable size, or a canvas without size, gets one page.
PageGeometry ComputePageGeometry(const PrinterMetrics& printer, const PageMargins& margins, const QRect& rcArea,
                                 const ScreenCanvas& screen, bool bAllOne);

// The paper of W x H mm fitted into the area less 28 pixels each way, centred.
QRect PaperInPreview(const QRect& rcArea, float fPaperWmm, float fPaperHmm);

// The pages printed, first and last; first > last when there are none to print.
enum class PrintRange { All = 1, Current = 2, Pages = 3 };
struct PageSpan {
    int first = 1;
    int last = 0;
    bool Empty() const { return first > last; }
};
// One page mode always prints one page. Page numbers are brought into 1..total.
PageSpan PagesToPrint(PrintRange range, bool bAllOne, int nCurrent, int nFrom, int nTo, int nTotal);

// The printable rectangle in device coordinates (which start at the printer's offset).
QRect PrintableRect(const PrinterMetrics& printer, const PageMargins& margins);

// A bitmap of size fitted into the rectangle keeping its proportions, centred across the
// side that is left over (halves truncated toward zero). Empty for an empty bitmap.
QRect FitIntoRect(const QRect& rc, const QSize& bitmap);

// The top-left corner in the canvas bitmap of page p (1-based) of a grid with nAcross
// columns, tiles of tile size.
QPoint TileOrigin(int nPage, int nAcross, const QSize& tile);

// The preview bitmap's size and the zoom it is drawn at: fitted into the printable part
// of the preview paper for one page, else the canvas at the preview scale.
struct PreviewBitmap {
    QSize size;
    float fScale = 1.0f;
};
PreviewBitmap PreviewBitmapFor(const PageGeometry& g, const ScreenCanvas& screen, bool bAllOne);

// The printable part of the paper in the preview.
QRect PreviewInner(const PageGeometry& g);

// Margin lines of the preview: 0 left, 1 top, 2 right, 3 bottom, -1 none; a line is hit
// within less than 3 pixels.
int HitMarginLine(const QRect& rcInner, const QPoint& pt);

// A dragged margin line's place, kept between the least margin and 50 mm from its
// paper edge; nOffset gets its distance from that edge in preview pixels.
int ClampMarginLine(int nLine, int nPos, const PageGeometry& g, const ScreenCanvas& screen, int& nOffset);

// The margin in mm of a line dnOffset preview pixels from its edge (49 becomes 50).
int DraggedMarginMm(int nOffset, float fPreviewScale, int dpi);
