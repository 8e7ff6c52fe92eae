// The editor's canvas painting, probed pixel by pixel in its back buffer. The canvas is
// 999 pixels square, so that grid units and canvas pixels are the same numbers.
#include "PlusTestSupport.h"
#include "plus/ObjEditFigure.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kYellow = RGB(255, 242, 0);
constexpr COLORREF kDarkBlue = RGB(0, 0, 123);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kPink = RGB(255, 192, 255);
constexpr COLORREF kNumberGrey = RGB(128, 128, 128);
constexpr COLORREF kHandleFill = RGB(255, 247, 192);

class ObjEditPaintTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        f.m_rcCanvas = QRect(0, 0, 999, 999);
        for (int i = 0; i < 7; ++i)
            f.m_crPalette[i] = RGB(30 * i, 100, 200);
    }

    // Appends a closed block: the start point, then each segment's (control, control, end).
    void AddBlock(POINT start, std::initializer_list<POINT> segments)
    {
        f.m_ptPoints[f.m_nPoints++] = start;
        for (const POINT& p : segments)
            f.m_ptPoints[f.m_nPoints++] = p;
        f.m_ptPoints[f.m_nPoints++] = start;
        f.m_ptPoints[f.m_nPoints++] = start;
    }
    // A square of straight segments from (l, t) to (r, b), starting at its top-left corner.
    void AddSquare(int l, int t, int r, int b)
    {
        const int w = r - l;
        const int h = b - t;
        AddBlock({l, t}, {{l + w / 3, t}, {r - w / 3, t}, {r, t}, {r, t + h / 3}, {r, b - h / 3}, {r, b},
                          {r - w / 3, b}, {l + w / 3, b}, {l, b}, {l, b - h / 3}, {l, t + h / 3}, {l, t}});
    }
    COLORREF At(int x, int y) const { return PixelAt(f.m_bufImage, x, y); }

    CObjEditFigure f;
};

TEST_F(ObjEditPaintTest, FillsABlockWithItsPaletteColourAndOutlinesIt)
{
    AddSquare(200, 200, 800, 800);
    f.m_anBlockPalette[0] = 3;
    f.m_crLine = RGB(10, 20, 30);
    f.m_nLineWidth = 3;
    f.m_bPreview = TRUE; // the blocks alone
    ASSERT_TRUE(f.PaintCanvas());
    EXPECT_EQ(At(350, 350), f.m_crPalette[2]);
    EXPECT_EQ(At(500, 200), RGB(10, 20, 30));
    EXPECT_EQ(At(500, 201), RGB(10, 20, 30)); // three pixels wide
    EXPECT_EQ(At(150, 150), kWhite);
}

// Unfilled blocks: palette 0, and what a damaged document may hold.
TEST_F(ObjEditPaintTest, UnfilledBlocksShowOnlyTheirOutline)
{
    struct Case {
        const char* what;
        int palette;
    } cases[] = {{"palette 0", 0}, {"palette 8", 8}, {"palette -1", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.m_nPoints = 0;
        AddSquare(200, 200, 800, 800);
        f.m_anBlockPalette[0] = c.palette;
        f.m_bPreview = TRUE;
        ASSERT_TRUE(f.PaintCanvas());
        EXPECT_EQ(At(350, 350), kWhite);
        EXPECT_EQ(At(500, 200), RGB(0, 0, 0));
    }
}

TEST_F(ObjEditPaintTest, BlocksPastTheThirtiethDrawUnfilled)
{
    // 31 small blocks of 6 points in rows; every palette entry says "palette 2".
    for (int k = 0; k < 31; ++k) {
        const int x = 40 + (k % 8) * 120;
        const int y = 40 + (k / 8) * 200;
        AddBlock({x, y}, {{x + 100, y}, {x + 100, y + 150}, {x, y}});
    }
    std::fill(std::begin(f.m_anBlockPalette), std::end(f.m_anBlockPalette), 2);
    ASSERT_EQ(f.CountBlocks(), 31);
    f.m_bPreview = TRUE;
    ASSERT_TRUE(f.PaintCanvas());
    // Inside each block, right of its start: (x + 60, y + 40).
    EXPECT_EQ(At(40 + 5 * 120 + 60, 40 + 3 * 200 + 40), f.m_crPalette[1]); // block 29
    EXPECT_EQ(At(40 + 6 * 120 + 60, 40 + 3 * 200 + 40), kWhite);           // block 30
}

TEST_F(ObjEditPaintTest, MarkersShowSelectionAndTheMainPointsControls)
{
    AddSquare(200, 200, 800, 800); // points 0..12 drawable, 13 and 14 close it
    f.m_abSelected[6] = TRUE;
    f.m_nMainPoint = 3; // the corner (800, 200), an on-curve point
    ASSERT_TRUE(f.PaintCanvas());
    // Probe up and left of each centre, clear of the number written below and right.
    auto marker = [&](int i) {
        const POINT p = f.m_ptPoints[i];
        return At(p.x - 2, p.y - 2);
    };
    EXPECT_EQ(marker(3), kDarkBlue);  // the main point
    EXPECT_EQ(marker(4), kGreen);     // its outgoing control point
    EXPECT_EQ(marker(2), kPink);      // its incoming control point
    EXPECT_EQ(marker(6), kRed);       // selected
    EXPECT_EQ(marker(9), kYellow);    // on-curve
    EXPECT_EQ(marker(7), kWhite);     // a control point
    EXPECT_EQ(marker(8), kWhite);

    // A block start as the main point: its incoming control is the last segment's second.
    f.m_nMainPoint = 0;
    ASSERT_TRUE(f.PaintCanvas());
    EXPECT_EQ(marker(0), kDarkBlue);
    EXPECT_EQ(marker(1), kGreen);
    EXPECT_EQ(marker(11), kPink);

    // A control point as the main point: no green or pink markers.
    f.m_nMainPoint = 7;
    ASSERT_TRUE(f.PaintCanvas());
    EXPECT_EQ(marker(7), kDarkBlue);
    EXPECT_EQ(marker(8), kWhite);
    EXPECT_EQ(marker(6), kRed);
}

TEST_F(ObjEditPaintTest, APointAfterTheLastBlockIsNotDrawn)
{
    AddSquare(200, 200, 800, 800);
    f.m_ptPoints[f.m_nPoints++] = {100, 900};
    f.m_ptPoints[f.m_nPoints++] = {150, 900};
    f.m_ptPoints[f.m_nPoints++] = {150, 950};
    f.m_ptPoints[f.m_nPoints++] = {100, 950};
    ASSERT_TRUE(f.PaintCanvas());
    EXPECT_EQ(At(98, 898), kWhite);
}

TEST_F(ObjEditPaintTest, RotationRingDotsRunFromBlueToPale)
{
    AddSquare(300, 300, 500, 500);
    f.m_nSelBlock = 0;
    ASSERT_TRUE(f.PaintCanvas());
    // Centre (400, 400); dot 0 to the right, dot 20 below, dot 40 to the left.
    EXPECT_EQ(At(480, 400), RGB(3, 2, 255));
    EXPECT_EQ(At(400, 480), RGB(63, 42, 255));
    EXPECT_EQ(At(320, 400), RGB(123, 82, 255));
    // Without a selected block there is no ring.
    f.m_nSelBlock = -1;
    ASSERT_TRUE(f.PaintCanvas());
    EXPECT_NE(At(480, 400), RGB(3, 2, 255));
}

TEST_F(ObjEditPaintTest, SelectedBlockFrameStoresItsHandlesInClientCoordinates)
{
    f.m_rcCanvas = QRect(10, 20, 999, 999);
    AddSquare(300, 300, 500, 500);
    f.m_nSelBlock = 0;
    ASSERT_TRUE(f.PaintCanvas());
    const QPoint expected[8] = {{291, 291}, {509, 291}, {509, 509}, {291, 509},
                                {400, 291}, {509, 400}, {400, 509}, {291, 400}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(f.m_ptHandles[i], expected[i] + QPoint(10, 20)) << "handle " << i;
        EXPECT_EQ(At(expected[i].x(), expected[i].y()), kHandleFill) << "handle " << i;
    }
    // The frame's dash-dot line runs between the corners.
    EXPECT_GT(CountPixels(f.m_bufImage, kDarkBlue, QRect(300, 291, 100, 1)), 30);
}

TEST_F(ObjEditPaintTest, BlockNumbersTakeTheirFillDarkened)
{
    AddSquare(100, 100, 400, 400);
    AddSquare(500, 100, 800, 400);
    AddSquare(100, 500, 400, 800);
    f.m_anBlockPalette[0] = 1;
    f.m_crPalette[0] = RGB(200, 100, 30);
    f.m_anBlockPalette[1] = 0;
    f.m_anBlockPalette[2] = 2;
    f.m_crPalette[1] = 0; // a black fill is numbered in grey
    EXPECT_EQ(f.GetBlockNumberColor(0), RGB(136, 36, 0));
    EXPECT_EQ(f.GetBlockNumberColor(1), kNumberGrey);
    EXPECT_EQ(f.GetBlockNumberColor(2), kNumberGrey);
    ASSERT_TRUE(f.PaintCanvas());
    // The numbers stand at the middles of the blocks.
    EXPECT_GT(CountPixels(f.m_bufImage, RGB(136, 36, 0), QRect(230, 220, 40, 60)), 20);
    EXPECT_GT(CountPixels(f.m_bufImage, kNumberGrey, QRect(630, 220, 40, 60)), 20);
    EXPECT_GT(CountPixels(f.m_bufImage, kNumberGrey, QRect(230, 620, 40, 60)), 20);
}

TEST_F(ObjEditPaintTest, ControlPolygonWidthFollowsTheDocumentZoom)
{
    // A curve whose control polygon runs along y = 100, well above the curve itself.
    AddBlock({200, 500}, {{200, 100}, {800, 100}, {800, 500}, {800, 900}, {200, 900}, {200, 500}});
    auto thickest = [&] {
        int most = 0;
        for (int x = 300; x <= 700; ++x)
            most = std::max(most, CountPixels(f.m_bufImage, kRed, QRect(x, 90, 1, 20)));
        return most;
    };
    struct Case {
        float zoom;
        int width;
    } cases[] = {{1.0f, 1}, {2.0f, 2}, {0.5f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        theApp.m_docHeader.fZoom = c.zoom;
        ASSERT_TRUE(f.PaintCanvas());
        EXPECT_EQ(thickest(), c.width);
    }
}

TEST_F(ObjEditPaintTest, PaintingRepairsABlockThatWouldCloseAtOnce)
{
    AddBlock({999, 5}, {{999, 5}, {999, 5}, {900, 30}, {800, 30}, {800, 40}, {999, 5}});
    ASSERT_TRUE(f.PaintCanvas());
    EXPECT_EQ(f.m_ptPoints[1], (POINT{998, 5}));
    EXPECT_EQ(f.CountBlocks(), 1);
}

TEST_F(ObjEditPaintTest, ImageCheckShowsOnlyTheBackground)
{
    AddSquare(200, 200, 800, 800);
    f.m_anBlockPalette[0] = 1;
    f.m_bImageCheck = TRUE;
    ASSERT_TRUE(f.PaintCanvas());
    EXPECT_EQ(At(350, 350), kWhite);
    f.m_bImageCheck = FALSE;
    ASSERT_TRUE(f.PaintCanvas());
    EXPECT_EQ(At(350, 350), f.m_crPalette[0]);
}

TEST_F(ObjEditPaintTest, BackgroundImageIsStretchedInvertedOrHiddenByThePreview)
{
    AddBlock({10, 10}, {{20, 10}, {20, 20}, {10, 10}});
    f.m_bkImage = QImage(4, 2, QImage::Format_RGB32);
    f.m_bkImage.fill(QColor(40, 80, 120));
    f.m_nBkWidth = 4;
    f.m_nBkHeight = 2;
    struct Case {
        BOOL invert, preview;
        COLORREF shown;
    } cases[] = {{FALSE, FALSE, RGB(40, 80, 120)},
                 {TRUE, FALSE, RGB(215, 175, 135)},
                 {FALSE, TRUE, kWhite},
                 {TRUE, TRUE, RGB(215, 175, 135)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.invert << c.preview);
        f.m_bBkInvert = c.invert;
        f.m_bPreview = c.preview;
        ASSERT_TRUE(f.PaintCanvas());
        EXPECT_EQ(At(650, 850), c.shown);
    }
}

TEST_F(ObjEditPaintTest, GridIsDrawnUnderOrOverTheFigure)
{
    AddSquare(200, 200, 800, 800);
    f.m_anBlockPalette[0] = 1;
    // The black centre line crosses the filled square at x 499.
    auto blackOnCentre = [&] { return CountPixels(f.m_bufImage, RGB(0, 0, 0), QRect(499, 300, 1, 100)); };
    ASSERT_TRUE(f.PaintCanvas());
    EXPECT_EQ(blackOnCentre(), 0);
    f.m_bGridFront = TRUE;
    ASSERT_TRUE(f.PaintCanvas());
    EXPECT_EQ(blackOnCentre(), 100);
    // The preview leaves the grid out.
    f.m_bPreview = TRUE;
    ASSERT_TRUE(f.PaintCanvas());
    EXPECT_EQ(blackOnCentre(), 0);
}

TEST_F(ObjEditPaintTest, NothingIsShownWithoutPointsOrWithoutACanvas)
{
    EXPECT_FALSE(f.PaintCanvas()); // no points
    AddSquare(200, 200, 800, 800);
    f.m_rcCanvas = QRect(0, 0, 0, 300);
    f.m_bufImage = QImage();
    EXPECT_FALSE(f.PaintCanvas());
    EXPECT_TRUE(f.m_bufImage.isNull());
}

TEST_F(ObjEditPaintTest, BackBufferHasTheCanvasSize)
{
    AddSquare(200, 200, 800, 800);
    f.m_rcCanvas = QRect(0, 0, 300, 200);
    ASSERT_TRUE(f.PaintCanvas());
    EXPECT_EQ(f.m_bufImage.size(), QSize(300, 200));
    // Smaller again: no pixel is kept that the canvas no longer shows.
    f.m_rcCanvas = QRect(0, 0, 555, 100);
    ASSERT_TRUE(f.PaintCanvas());
    EXPECT_EQ(f.m_bufImage.size(), QSize(555, 100));
    // The 555-pixel canvas: grid x 500 is pixel 277, y 500 pixel 50.
    EXPECT_EQ(f.GridToCanvas({500, 500}), QPoint(277, 50));
}

} // namespace
