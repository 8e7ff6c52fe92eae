// The page arithmetic of printing and its preview, without a window or a printer.
#include "imaging/PageLayout.h"

#include <gtest/gtest.h>

namespace {

// A4 portrait at 300 pixels per inch, printable to the paper's edges.
PrinterMetrics A4()
{
    PrinterMetrics m;
    m.paperWidth = 2480;
    m.paperHeight = 3508;
    return m;
}

const ScreenCanvas NEW_CANVAS{96, 96, 1000, 500};
const QRect AREA(100, 10, 400, 500);

} // namespace

TEST(PageLayoutTest, A4WithTheUsualMarginsTakesTwoPagesAcross)
{
    const PageGeometry g = ComputePageGeometry(A4(), PageMargins{}, AREA, NEW_CANVAS, false);
    EXPECT_NEAR(g.fPaperWmm, 210.0f, 0.1f);
    EXPECT_NEAR(g.fPaperHmm, 297.0f, 0.1f);
    EXPECT_EQ(g.nPagesAcross, 2);
    EXPECT_EQ(g.nPagesDown, 1);
    EXPECT_EQ(g.Total(), 2);
    // The paper is as high as the area allows (less 28) and centred.
    EXPECT_EQ(g.rcPaper.height(), 472);
    EXPECT_EQ(g.rcPaper.top(), 10 + (500 - 472) / 2);
    EXPECT_EQ(g.rcPaper.left(), 100 + (400 - g.rcPaper.width()) / 2);
    EXPECT_NEAR(static_cast<double>(g.rcPaper.width()) / g.rcPaper.height(), 210.0 / 297.0, 0.01);
    // Preview pixels per screen pixel: the paper's width in mm at screen size over its mm.
    EXPECT_NEAR(g.fPreviewScale, g.rcPaper.width() / 96.0 * 25.4 / 210.0, 0.001);
    EXPECT_EQ(g.nMarginLPx, static_cast<int>(static_cast<int>(25 * 96 / 25.4f) * g.fPreviewScale));
}

TEST(PageLayoutTest, PageGridCases)
{
    const struct {
        ScreenCanvas screen;
        PageMargins margins;
        bool allOne;
        int across;
        int down;
    } cases[] = {
        {NEW_CANVAS, {}, true, 1, 1},
        {{96, 96, 100, 100}, {}, false, 1, 1},
        {{96, 96, 2000, 2000}, {}, false, 4, 3},     // 529 mm over 175, 529 over 262
        {{96, 96, 1320, 990}, {}, false, 2, 1},      // 349 mm over 175, 261.9 over 262
        {{96, 96, 0, 500}, {}, false, 1, 1},          // no canvas width
        {{96, 96, -5, -5}, {}, false, 1, 1},
        {NEW_CANVAS, {120, 120, 25, 10}, false, 1, 1}, // no printable width: one page
        {NEW_CANVAS, {10, 10, 150, 150}, false, 2, 1},
    };
    for (const auto& c : cases) {
        const PageGeometry g = ComputePageGeometry(A4(), c.margins, AREA, c.screen, c.allOne);
        EXPECT_EQ(g.nPagesAcross, c.across) << c.screen.canvasWidth << " " << c.margins.left;
        EXPECT_EQ(g.nPagesDown, c.down) << c.screen.canvasHeight << " " << c.margins.top;
    }
}

TEST(PageLayoutTest, OffsetsAndLandscapePaper)
{
    PrinterMetrics m = A4();
    std::swap(m.paperWidth, m.paperHeight);
    m.offsetX = 60; // 5.08 mm
    m.offsetY = 71; // 6.01 mm
    const PageGeometry g = ComputePageGeometry(m, PageMargins{}, AREA, NEW_CANVAS, false);
    EXPECT_EQ(g.nOffsetXmm, 5);
    EXPECT_EQ(g.nOffsetYmm, 6);
    EXPECT_EQ(g.rcPaper.width(), 372); // the area's width less 28
    EXPECT_GT(g.rcPaper.width(), g.rcPaper.height());
    EXPECT_EQ(g.nPagesAcross, 2);      // 264.6 mm over 262
}

TEST(PageLayoutTest, PagesToPrint)
{
    const struct {
        PrintRange range;
        bool allOne;
        int current, from, to, total;
        int first, last;
    } cases[] = {
        {PrintRange::All, false, 2, 0, 0, 4, 1, 4},
        {PrintRange::Current, false, 3, 1, 4, 4, 3, 3},
        {PrintRange::Current, false, 9, 1, 4, 4, 4, 4},   // pages stay within the total
        {PrintRange::Pages, false, 1, 2, 3, 4, 2, 3},
        {PrintRange::Pages, false, 1, 0, 99, 4, 1, 4},
        {PrintRange::Pages, false, 1, 3, 2, 4, 3, 2},     // first above last: nothing
        {PrintRange::Pages, true, 1, 3, 2, 1, 1, 1},      // one page whatever the range
        {PrintRange::All, true, 1, 0, 0, 1, 1, 1},
    };
    for (const auto& c : cases) {
        const PageSpan span = PagesToPrint(c.range, c.allOne, c.current, c.from, c.to, c.total);
        EXPECT_EQ(span.first, c.first);
        EXPECT_EQ(span.last, c.last);
        EXPECT_EQ(span.Empty(), c.first > c.last);
    }
}

TEST(PageLayoutTest, PrintableRectStartsAtThePrintersOffset)
{
    PrinterMetrics m = A4();
    m.offsetX = 50;
    m.offsetY = 40;
    const QRect rc = PrintableRect(m, PageMargins{25, 10, 25, 10});
    EXPECT_EQ(rc, QRect(295 - 50, 295 - 40, 2480 - 295 - 118, 3508 - 295 - 118));
    m.paperWidth = 300; // narrower than its margins
    EXPECT_EQ(PrintableRect(m, PageMargins{}).width(), 0);
}

TEST(PageLayoutTest, FitCentresAcrossTheSideLeftOver)
{
    // A wide bitmap: the full width, centred vertically.
    EXPECT_EQ(FitIntoRect(QRect(10, 20, 200, 300), QSize(400, 100)), QRect(10, 20 + (300 - 50) / 2, 200, 50));
    // A tall one: the full height, centred across.
    EXPECT_EQ(FitIntoRect(QRect(10, 20, 200, 300), QSize(100, 600)), QRect(10 + (200 - 50) / 2, 20, 50, 300));
    // A small one is enlarged.
    EXPECT_EQ(FitIntoRect(QRect(0, 0, 200, 300), QSize(20, 10)), QRect(0, 100, 200, 100));
    EXPECT_TRUE(FitIntoRect(QRect(0, 0, 200, 300), QSize(0, 10)).isEmpty());
}

TEST(PageLayoutTest, TilesGoLeftToRightThenDown)
{
    const QSize tile(100, 50);
    EXPECT_EQ(TileOrigin(1, 3, tile), QPoint(0, 0));
    EXPECT_EQ(TileOrigin(3, 3, tile), QPoint(200, 0));
    EXPECT_EQ(TileOrigin(4, 3, tile), QPoint(0, 50));
    EXPECT_EQ(TileOrigin(6, 3, tile), QPoint(200, 50));
}

TEST(PageLayoutTest, PreviewBitmapOfOnePageFitsThePrintablePart)
{
    const PageGeometry g = ComputePageGeometry(A4(), PageMargins{}, AREA, NEW_CANVAS, true);
    const QRect inner = PreviewInner(g);
    const PreviewBitmap b = PreviewBitmapFor(g, NEW_CANVAS, true);
    EXPECT_EQ(b.size.width(), inner.width());
    EXPECT_EQ(b.size.height(), static_cast<int>(500 * (static_cast<float>(inner.width()) / 1000)));
    const PreviewBitmap tiles = PreviewBitmapFor(g, NEW_CANVAS, false);
    EXPECT_EQ(tiles.fScale, g.fPreviewScale);
    EXPECT_EQ(tiles.size, QSize(static_cast<int>(1000 * g.fPreviewScale), static_cast<int>(500 * g.fPreviewScale)));
    EXPECT_TRUE(PreviewBitmapFor(g, ScreenCanvas{96, 96, 0, 0}, true).size.isEmpty());
}

TEST(PageLayoutTest, MarginLineHitsWithinThreePixels)
{
    const QRect inner(100, 50, 200, 300);
    EXPECT_EQ(HitMarginLine(inner, QPoint(102, 200)), 0);
    EXPECT_EQ(HitMarginLine(inner, QPoint(103, 200)), -1);
    EXPECT_EQ(HitMarginLine(inner, QPoint(200, 48)), 1);
    EXPECT_EQ(HitMarginLine(inner, QPoint(298, 200)), 2);
    EXPECT_EQ(HitMarginLine(inner, QPoint(200, 351)), 3);
    EXPECT_EQ(HitMarginLine(inner, QPoint(200, 200)), -1);
}

TEST(PageLayoutTest, DraggedLineStaysBetweenTheOffsetAndFiftyMillimetres)
{
    PrinterMetrics m = A4();
    m.offsetX = 60;
    const PageGeometry g = ComputePageGeometry(m, PageMargins{}, AREA, NEW_CANVAS, false);
    int offset = 0;
    const int far = ClampMarginLine(0, g.rcPaper.left() + 1000, g, NEW_CANVAS, offset);
    EXPECT_EQ(offset, far - g.rcPaper.left());
    EXPECT_EQ(DraggedMarginMm(offset, g.fPreviewScale, 96), 50);
    // Dragged beyond the paper's edge it stops at the printer's offset of 5 mm (less what
    // the whole preview pixels lose).
    ClampMarginLine(0, g.rcPaper.left() - 50, g, NEW_CANVAS, offset);
    EXPECT_GT(offset, 0);
    EXPECT_GE(DraggedMarginMm(offset, g.fPreviewScale, 96), 4);
    EXPECT_LE(DraggedMarginMm(offset, g.fPreviewScale, 96), 5);
    const int right = ClampMarginLine(2, 0, g, NEW_CANVAS, offset);
    EXPECT_EQ(offset, g.rcPaper.left() + g.rcPaper.width() - right);
    EXPECT_EQ(DraggedMarginMm(offset, g.fPreviewScale, 96), 50);
}

TEST(PageLayoutTest, DroppedMarginOfFortyNineIsFifty)
{
    // At a preview scale of 1 and 254 pixels per inch one pixel is 0.1 mm.
    EXPECT_EQ(DraggedMarginMm(490, 1.0f, 254), 50);
    EXPECT_EQ(DraggedMarginMm(480, 1.0f, 254), 48);
    EXPECT_EQ(DraggedMarginMm(100, 0.5f, 254), 20);
    EXPECT_EQ(DraggedMarginMm(100, 0.0f, 254), 0);
}
