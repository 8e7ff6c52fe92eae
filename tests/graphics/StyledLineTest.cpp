#include "DocumentTest.h"
#include "graphics/Colors.h"
#include "app/CorvinApp.h"
#include "document/Records.h"
#include "graphics/StyledLine.h"
#include "platform/CrtRandom.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kNone = CLR_NONE_VALUE;

// A white canvas with a painter on it, on the document fixture at a chosen zoom.
class StyledLineTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        m_image = QImage(200, 100, QImage::Format_RGB32);
        m_image.fill(Qt::white);
    }

    void SetZoom(float z) { theApp.m_docHeader.fZoom = z; }

    // A horizontal segment across the image at y = 50, flat caps.
    void DrawSegment(COLORREF crLine, int nStyle, int nWidth, COLORREF crFill = kNone)
    {
        POINT pts[2] = {{20, 50}, {180, 50}};
        QPainter p(&m_image);
        DrawStyledLine(&p, FIGURE_SEGMENT, pts, crFill, crLine, nStyle, LINECAP_FLAT, LINEJOIN_MITER,
                       nWidth, 0, 0);
    }

    void DrawRectangle(COLORREF crFill, COLORREF crLine, int nStyle, int nWidth, int nFigure = FIGURE_QUAD)
    {
        POINT pts[4] = {{40, 20}, {160, 20}, {160, 80}, {40, 80}};
        QPainter p(&m_image);
        DrawStyledLine(&p, nFigure, pts, crFill, crLine, nStyle, LINECAP_FLAT, LINEJOIN_MITER, nWidth, 0, 0);
    }

    COLORREF At(int x, int y) const { return PixelAt(m_image, x, y); }

    // Colours of column 100 from row y0 to y1 inclusive.
    std::vector<COLORREF> Column(int y0, int y1) const
    {
        std::vector<COLORREF> out;
        for (int y = y0; y <= y1; ++y)
            out.push_back(At(100, y));
        return out;
    }

    int CountInColumn(COLORREF colour) const
    {
        int n = 0;
        for (int y = 0; y < m_image.height(); ++y)
            n += At(100, y) == colour;
        return n;
    }

    QImage m_image;
};

TEST_F(StyledLineTest, SolidWidthIsZoomedOnceAndAtLeastOnePixel)
{
    struct Case {
        float zoom;
        int width;
        int rows;
    } const cases[] = {
        {1.0f, 1, 1}, {1.0f, 3, 3}, {2.0f, 5, 10}, {1.5f, 2, 3}, {0.5f, 3, 1}, {1.0f, 0, 1}, {0.25f, 2, 1},
    };
    for (const auto& c : cases) {
        m_image.fill(Qt::white);
        SetZoom(c.zoom);
        DrawSegment(kBlack, LINE_SOLID, c.width);
        EXPECT_EQ(CountInColumn(kBlack), c.rows) << "zoom " << c.zoom << " width " << c.width;
    }
}

TEST_F(StyledLineTest, DashedStyleLeavesGapsAlongTheLine)
{
    DrawSegment(kBlack, LINE_SOLID, 1);
    int white = 0;
    for (int x = 20; x < 180; ++x)
        white += At(x, 50) == kWhite;
    EXPECT_EQ(white, 0);

    for (int style : {LINE_DASH, LINE_DOT, LINE_DASHDOT, LINE_DASHDOTDOT}) {
        m_image.fill(Qt::white);
        DrawSegment(kBlack, style, 1);
        int black = 0;
        white = 0;
        for (int x = 20; x < 180; ++x) {
            black += At(x, 50) == kBlack;
            white += At(x, 50) == kWhite;
        }
        EXPECT_GT(black, 20) << style;
        EXPECT_GT(white, 20) << style;
    }
}

TEST_F(StyledLineTest, DoubleIsLineGapLine)
{
    DrawSegment(kBlack, LINE_DOUBLE, 1); // outer pen 3, inner pen 1
    EXPECT_EQ(Column(48, 52), (std::vector<COLORREF>{kWhite, kBlack, kWhite, kBlack, kWhite}));

    // The gap is white even over a coloured background.
    m_image.fill(QColor(0, 0, 255));
    DrawSegment(kBlack, LINE_DOUBLE_DASH, 1);
    EXPECT_EQ(At(100, 50), kWhite);

    // Width 8: inner max(1, 2) = 2, outer 2 + 2 * 4 = 10: 4 rows, 2 rows, 4 rows.
    m_image.fill(Qt::white);
    DrawSegment(kBlack, LINE_DOUBLE, 8);
    const std::vector<COLORREF> expected = {kBlack, kBlack, kBlack, kBlack, kWhite,
                                            kWhite, kBlack, kBlack, kBlack, kBlack};
    EXPECT_EQ(Column(45, 54), expected);
}

TEST_F(StyledLineTest, WhiteDoubleLineTakesTheBackgroundAsItsGap)
{
    m_image.fill(QColor(255, 0, 0));
    DrawSegment(kWhite, LINE_DOUBLE, 1);
    EXPECT_EQ(Column(49, 51), (std::vector<COLORREF>{kWhite, kRed, kWhite}));
}

TEST_F(StyledLineTest, NFoldBandsAlternateFromTheOutside)
{
    // Width 4: K = 1, pens 5, 3, 1.
    DrawSegment(kBlack, LINE_TRIPLE, 4);
    EXPECT_EQ(Column(47, 53), (std::vector<COLORREF>{kWhite, kBlack, kWhite, kBlack, kWhite, kBlack, kWhite}));

    // Width 8: K = 2, two-pixel bands.
    m_image.fill(Qt::white);
    DrawSegment(kBlack, LINE_TRIPLE, 8);
    EXPECT_EQ(Column(45, 54), (std::vector<COLORREF>{kBlack, kBlack, kWhite, kWhite, kBlack, kBlack,
                                                     kWhite, kWhite, kBlack, kBlack}));

    // n-fold styles with width 1: 2n - 1 one-pixel rows, line colour outermost.
    for (int n = 3; n <= 7; ++n) {
        m_image.fill(Qt::white);
        DrawSegment(kBlue, LINE_TRIPLE + n - 3, 1);
        const int half = n - 1;
        for (int i = 0; i < n; ++i) {
            const COLORREF expected = (i % 2 == 0) ? kBlue : kWhite;
            EXPECT_EQ(At(100, 50 - half + i), expected) << n << "-fold band " << i;
            EXPECT_EQ(At(100, 50 + half - i), expected) << n << "-fold band " << i;
        }
        EXPECT_EQ(At(100, 50 - n), kWhite);
        EXPECT_EQ(At(100, 50 + n), kWhite);
    }
}

TEST_F(StyledLineTest, LastPassIsSkippedWhenItVanishesAtTheZoom)
{
    // Zoom 0.25, width 1, 7-fold: passes 3, 2, 2, 1, 1, 1 and the last (0) left out, so
    // the centre row keeps the gap of pass six.
    SetZoom(0.25f);
    DrawSegment(kBlack, LINE_7FOLD, 1);
    EXPECT_EQ(Column(48, 52), (std::vector<COLORREF>{kWhite, kBlack, kWhite, kBlack, kWhite}));
}

TEST_F(StyledLineTest, RainbowRowsFromTheOutsideIn)
{
    const COLORREF rainbow[7] = {0x0000FF, 0x0080FF, 0x80FFFF, 0x008000, 0xFF8000, 0x804000, 0xFF00FF};
    const COLORREF pale[7] = {0x90B0F5, 0xA1D7FC, 0xB1F9FF, 0xADD4A5, 0xE2BCA3, 0xCA9AA5, 0xCDA7CF};
    DrawSegment(kBlack, LINE_RAINBOW, 1); // 13 rows, 44..56
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(At(100, 44 + i), rainbow[i]) << i;
        EXPECT_EQ(At(100, 56 - i), rainbow[i]) << i;
    }
    EXPECT_EQ(At(100, 43), kWhite);
    EXPECT_EQ(At(100, 57), kWhite);

    m_image.fill(Qt::white);
    DrawSegment(kBlack, LINE_PALE_RAINBOW, 1);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(At(100, 44 + i), pale[i]) << i;
}

TEST_F(StyledLineTest, FadingStylesStepSixteenPerBand)
{
    const COLORREF grey = RGB(128, 128, 128);
    DrawSegment(grey, LINE_FADE_OUT, 1);
    for (int i = 0; i < 7; ++i) {
        const int v = 128 - 16 * (i + 1); // the outermost band is already one step away
        EXPECT_EQ(At(100, 44 + i), RGB(v, v, v)) << i;
        EXPECT_EQ(At(100, 56 - i), RGB(v, v, v)) << i;
    }
    m_image.fill(Qt::white);
    DrawSegment(grey, LINE_FADE_IN, 1);
    for (int i = 0; i < 7; ++i) {
        const int v = 128 + 16 * (i + 1);
        EXPECT_EQ(At(100, 44 + i), RGB(v, v, v)) << i;
    }
}

TEST_F(StyledLineTest, BandStylesFollowTheirNames)
{
    // Style a-b-C-b-a: a rows of line, b rows of gap, C rows of line (13 rows, K = 1).
    const char* const names[15] = {"11911", "12721", "13531", "14341", "15151", "21712", "22522", "23332",
                                   "24142", "31513", "32323", "33133", "41314", "42124", "51115"};
    for (int s = 0; s < 15; ++s) {
        m_image.fill(Qt::white);
        DrawSegment(kBlue, LINE_BAND_11911 + s, 1);
        std::vector<COLORREF> expected;
        for (int digit = 0; digit < 5; ++digit) {
            const int run = names[s][digit] - '0';
            for (int r = 0; r < run; ++r)
                expected.push_back(digit % 2 == 0 ? kBlue : kWhite);
        }
        EXPECT_EQ(Column(44, 56), expected) << names[s];
    }
}

TEST_F(StyledLineTest, RandomStylesContinueTheCallersSequence)
{
    CrtSrand(42);
    DrawSegment(kBlack, LINE_LIGHT_RANDOM, 1);
    CrtSrand(42);
    for (int i = 0; i < 7; ++i) {
        const COLORREF expected = GetRandomColor(255);
        EXPECT_EQ(At(100, 44 + i), expected) << i;
    }

    m_image.fill(Qt::white);
    CrtSrand(7);
    DrawSegment(kBlack, LINE_DARK_RANDOM, 1);
    CrtSrand(7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(At(100, 44 + i), GetRandomColor(0)) << i;
}

TEST_F(StyledLineTest, NoLineColourFillsWithoutOutline)
{
    for (int style : {LINE_SOLID, LINE_DOUBLE, LINE_7FOLD, LINE_RAINBOW, LINE_BAND_14341}) {
        m_image.fill(Qt::white);
        DrawRectangle(kBlue, kNone, style, 5);
        EXPECT_EQ(At(100, 50), kBlue) << style;
        int other = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                other += At(x, y) != kBlue && At(x, y) != kWhite;
        EXPECT_EQ(other, 0) << style;
    }
}

TEST_F(StyledLineTest, FillPerStyle)
{
    struct Case {
        int style;
        bool filled;
    } const cases[] = {
        {LINE_SOLID, true}, {LINE_DOUBLE, true}, {LINE_5FOLD, true}, {LINE_FADE_OUT, true},
        {LINE_RAINBOW, true}, {LINE_DARK_RANDOM, true},
        {LINE_BAND_11911, false}, {LINE_BAND_51115, false}, // bands never fill
    };
    for (const auto& c : cases) {
        m_image.fill(Qt::white);
        DrawRectangle(kBlue, kBlack, c.style, 1);
        EXPECT_EQ(At(100, 50) == kBlue, c.filled) << c.style;
    }
    // The fading styles fill with their innermost band only; when that band vanishes at
    // the zoom the figure is still filled.
    m_image.fill(Qt::white);
    SetZoom(0.25f);
    DrawRectangle(kBlue, kBlack, LINE_FADE_IN, 1);
    EXPECT_EQ(At(100, 50), kBlue);
}

TEST_F(StyledLineTest, PolygonClosesBezierStaysOpen)
{
    POINT curve[4] = {{20, 80}, {20, 20}, {180, 20}, {180, 80}};
    {
        QPainter p(&m_image);
        DrawStyledLine(&p, 4, curve, kNone, kBlack, LINE_SOLID, LINECAP_FLAT, LINEJOIN_MITER, 1, 0, 0);
    }
    EXPECT_EQ(At(100, 80), kBlack); // closing edge of the polygon
    m_image.fill(Qt::white);
    {
        QPainter p(&m_image);
        DrawStyledLine(&p, -4, curve, kNone, kBlack, LINE_SOLID, LINECAP_FLAT, LINEJOIN_MITER, 1, 0, 0);
    }
    EXPECT_EQ(At(100, 80), kWhite);
    int black = 0;
    for (int y = 0; y < 60; ++y)
        black += At(100, y) == kBlack;
    EXPECT_EQ(black, 1); // the curve's top, drawn once

    // With a fill, the Bezier region is filled (closed by its chord).
    m_image.fill(Qt::white);
    {
        QPainter p(&m_image);
        DrawStyledLine(&p, -4, curve, kBlue, kBlack, LINE_SOLID, LINECAP_FLAT, LINEJOIN_MITER, 1, 0, 0);
    }
    EXPECT_EQ(At(100, 60), kBlue);
}

TEST_F(StyledLineTest, ArcRunsCounterclockwiseFromPointTwoToPointOne)
{
    const auto anyBlackNear = [this](int cx, int cy) {
        for (int y = cy - 2; y <= cy + 2; ++y)
            for (int x = cx - 2; x <= cx + 2; ++x)
                if (At(x, y) == kBlack)
                    return true;
        return false;
    };
    // Centre (100, 50), radius 30; from north counterclockwise to east: three quarters.
    POINT pts[3] = {{100, 50}, {130, 50}, {100, 20}};
    {
        QPainter p(&m_image);
        DrawStyledLine(&p, FIGURE_ARC, pts, kNone, kBlack, LINE_SOLID, LINECAP_FLAT, LINEJOIN_MITER, 1, 30, 0);
    }
    EXPECT_TRUE(anyBlackNear(70, 50));   // west
    EXPECT_TRUE(anyBlackNear(100, 79));  // south
    EXPECT_FALSE(anyBlackNear(121, 29)); // north-east is left out
    EXPECT_EQ(pts[1], (POINT{130, 50}));

    // The direction flag exchanges points 1 and 2 in the caller's array: a quarter arc
    // from east to north, filled between arc and chord.
    m_image.fill(Qt::white);
    {
        QPainter p(&m_image);
        DrawStyledLine(&p, FIGURE_ARC, pts, kBlue, kBlack, LINE_SOLID, LINECAP_FLAT, LINEJOIN_MITER, 1, 30, 1);
    }
    EXPECT_EQ(pts[1], (POINT{100, 20}));
    EXPECT_EQ(pts[2], (POINT{130, 50}));
    EXPECT_TRUE(anyBlackNear(121, 29));
    EXPECT_FALSE(anyBlackNear(70, 50));
    EXPECT_EQ(At(118, 32), kBlue);  // between arc and chord
    EXPECT_EQ(At(110, 40), kWhite); // the centre's side of the chord
}

TEST_F(StyledLineTest, EllipseStaysInsideItsBox)
{
    POINT pts[2] = {{10, 10}, {50, 40}};
    {
        QPainter p(&m_image);
        DrawStyledLine(&p, FIGURE_ELLIPSE, pts, kBlue, kBlack, LINE_SOLID, LINECAP_FLAT, LINEJOIN_MITER, 1, 0, 0);
    }
    EXPECT_EQ(At(30, 25), kBlue);
    for (int y = 0; y < 100; ++y) {
        EXPECT_EQ(At(50, y), kWhite) << y; // the right edge is left out
        EXPECT_EQ(At(9, y), kWhite) << y;
    }
    for (int x = 0; x < 200; ++x)
        EXPECT_EQ(At(x, 40), kWhite) << x; // and the bottom edge
    EXPECT_EQ(At(10, 25), kBlack);
}

TEST_F(StyledLineTest, PainterStateIsRestored)
{
    QPainter p(&m_image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::green, 7));
    p.setBrush(Qt::yellow);
    POINT pts[4] = {{40, 20}, {160, 20}, {160, 80}, {40, 80}};
    DrawStyledLine(&p, FIGURE_QUAD, pts, kBlue, kBlack, LINE_RAINBOW, LINECAP_ROUND, LINEJOIN_ROUND, 2, 0, 0);
    EXPECT_TRUE(p.testRenderHint(QPainter::Antialiasing));
    EXPECT_EQ(p.pen().color(), QColor(Qt::green));
    EXPECT_EQ(p.pen().width(), 7);
    EXPECT_EQ(p.brush().color(), QColor(Qt::yellow));
}

TEST_F(StyledLineTest, EveryStyleDrawsAliased)
{
    // Whatever the style, only the colours the style names reach the image: no blended
    // edge pixels.
    for (int style = 0; style < LINE_STYLE_COUNT; ++style) {
        if (style == LINE_FADE_OUT || style == LINE_FADE_IN || style == LINE_RAINBOW
            || style == LINE_PALE_RAINBOW || style >= LINE_DARK_RANDOM)
            continue;
        m_image.fill(Qt::white);
        POINT pts[4] = {{40, 20}, {160, 30}, {150, 80}, {30, 70}};
        {
            QPainter p(&m_image);
            DrawStyledLine(&p, FIGURE_QUAD, pts, kBlue, kBlack, style, LINECAP_ROUND, LINEJOIN_ROUND, 4, 0, 0);
        }
        int other = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x) {
                const COLORREF c = At(x, y);
                other += c != kBlack && c != kWhite && c != kBlue;
            }
        EXPECT_EQ(other, 0) << "style " << style;
    }
}

// The figure drawn by the painter itself with the pen and brush: a segment, a Bezier path
// (filled, then stroked) or a polygon.
void DrawAsThePainter(QPainter& p, int nFigure, const std::vector<POINT>& points, const QPen& pen, const QBrush& brush)
{
    const int n = static_cast<int>(points.size());
    if (nFigure == FIGURE_SEGMENT) {
        p.setPen(pen);
        p.drawLine(QPointF(points[0].x, points[0].y), QPointF(points[1].x, points[1].y));
    } else if (nFigure < 0 && nFigure != FIGURE_QUAD) {
        QPainterPath path;
        path.moveTo(points[0].x, points[0].y);
        for (int i = 1; i + 2 < n; i += 3)
            path.cubicTo(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, points[i + 2].x, points[i + 2].y);
        path.setFillRule(Qt::OddEvenFill);
        if (brush.style() != Qt::NoBrush)
            p.fillPath(path, brush);
        p.strokePath(path, pen);
    } else {
        QPolygonF polygon;
        for (const POINT& pt : points)
            polygon << QPointF(pt.x, pt.y);
        p.setPen(pen);
        p.setBrush(brush);
        p.drawPolygon(polygon, Qt::OddEvenFill);
    }
}

// A figure the stroke tests draw both ways.
struct Figure {
    const char* name;
    int nFigure;
    std::vector<POINT> points;
};

// The figure on a white image of 130 x 100, the painter moved by `offset`, stroked in black
// by Qt's own stroker with the pen the editor's width, dash, cap and join stand for, and
// filled in the fill colour unless it is none.
QImage StrokedByThePainter(const Figure& f, int width, int dash, int cap, int join, COLORREF fill, QPoint offset)
{
    // Drawn on an image the figure lies within and cut out: the editor draws a line the
    // image's edge cuts as it is drawn whole, the same wherever the image lies.
    constexpr int kAround = 40;
    QImage image(130 + 2 * kAround, 100 + 2 * kAround, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.translate(offset + QPoint(kAround, kAround));
    const QPen pen(QBrush(QColor(Qt::black)), width,
                   dash == DASH_SOLID ? Qt::SolidLine
                   : dash == DASH_DASH ? Qt::DashLine
                   : dash == DASH_DOT  ? Qt::DotLine
                                       : Qt::DashDotDotLine,
                   cap == LINECAP_ROUND    ? Qt::RoundCap
                   : cap == LINECAP_SQUARE ? Qt::SquareCap
                                           : Qt::FlatCap,
                   join == LINEJOIN_BEVEL  ? Qt::BevelJoin
                   : join == LINEJOIN_ROUND ? Qt::RoundJoin
                                            : Qt::MiterJoin);
    DrawAsThePainter(p, f.nFigure, f.points, pen, fill == kNone ? QBrush(Qt::NoBrush) : QBrush(QColor(Qt::blue)));
    p.end();
    return image.copy(kAround, kAround, 130, 100);
}

// The same figure drawn by the editor's own pass.
QImage StrokedByThePass(const Figure& f, int width, int dash, int cap, int join, COLORREF fill, QPoint offset)
{
    QImage image(130, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.translate(offset);
    DrawFigurePass(width, &p, f.points.data(), f.nFigure, fill, kBlack, dash, cap, join, RECT{});
    return image;
}

// Wide lines are drawn by filling an outline that is kept between paints; every pixel
// must be the one Qt's own stroke of the same figure gives, on the first paint and on
// the ones after it, for every cap, join, dash and width, fully on the device or not.
TEST(StyledLineOutlineTest, KeptOutlinesDrawWhatTheEngineStrokes)
{
    const float oldZoom = theApp.m_docHeader.fZoom;
    theApp.m_docHeader.fZoom = 1.0f;
    const std::vector<Figure> figures = {
        {"concave star", 10, {{60, 10}, {70, 40}, {100, 40}, {75, 55}, {85, 90}, {60, 65}, {35, 90}, {45, 55}, {20, 40}, {50, 40}}},
        {"sharp wedge", 4, {{10, 10}, {110, 14}, {10, 18}, {12, 14}}},
        {"quad with a repeated corner", FIGURE_QUAD, {{20, 20}, {100, 20}, {100, 20}, {20, 70}}},
        {"tight Bezier", -7, {{20, 80}, {120, -10}, {-20, -10}, {80, 80}, {90, 85}, {95, 60}, {30, 40}}},
        {"closed Bezier", -4, {{30, 50}, {90, 0}, {90, 100}, {30, 50}}},
        {"off the device", 4, {{-30, 10}, {90, 30}, {150, 90}, {10, 60}}},
    };
    const int caps[] = {LINECAP_FLAT, LINECAP_SQUARE, LINECAP_ROUND};
    const int joins[] = {LINEJOIN_MITER, LINEJOIN_BEVEL, LINEJOIN_ROUND};
    const int dashes[] = {DASH_SOLID, DASH_DASH, DASH_DOT, DASH_DASHDOTDOT};
    const QPoint offsets[] = {{0, 0}, {7, 3}};
    for (const Figure& f : figures)
        for (const int width : {2, 3, 6})
            for (const int cap : caps)
                for (const int join : joins)
                    for (const int dash : dashes)
                        for (const QPoint& offset : offsets)
                            for (const COLORREF fill : {kNone, kBlue}) {
                                const QImage expected = StrokedByThePainter(f, width, dash, cap, join, fill, offset);
                                for (int paint = 0; paint < 2; ++paint)
                                    ASSERT_EQ(StrokedByThePass(f, width, dash, cap, join, fill, offset), expected)
                                        << f.name << ", width " << width << ", cap " << cap << ", join " << join
                                        << ", dash " << dash << ", offset " << offset.x() << ", fill " << (fill != kNone)
                                        << ", paint " << paint;
                            }
    theApp.m_docHeader.fZoom = oldZoom;
}

// Lines of one pixel are kept as the pixels the engine's stroker covers, wherever the
// figure lies wholly on the image: every pixel must be the stroker's own, on the first
// paint and those after it, for segments of every slope, polygons and Bezier paths, filled
// or not, the painter moved by whole pixels, on the image, at its edges and beyond them.
TEST(StyledLineOutlineTest, KeptThinLinesDrawWhatTheEngineStrokes)
{
    const std::vector<Figure> figures = {
        {"shallow segment", FIGURE_SEGMENT, {{12, 20}, {117, 43}}},
        {"steep segment", FIGURE_SEGMENT, {{90, 8}, {71, 93}}},
        {"diagonal segment backwards", FIGURE_SEGMENT, {{100, 80}, {30, 10}}},
        {"level segment", FIGURE_SEGMENT, {{5, 50}, {125, 50}}},
        {"upright segment", FIGURE_SEGMENT, {{64, 2}, {64, 97}}},
        {"segment of no length", FIGURE_SEGMENT, {{40, 40}, {40, 40}}},
        {"segment at the edge", FIGURE_SEGMENT, {{0, 0}, {129, 99}}},
        {"segment off the device", FIGURE_SEGMENT, {{-20, 30}, {150, 70}}},
        {"concave star", 10, {{60, 10}, {70, 40}, {100, 40}, {75, 55}, {85, 90}, {60, 65}, {35, 90}, {45, 55}, {20, 40}, {50, 40}}},
        {"arrow triangle", 4, {{30, 30}, {80, 52}, {30, 74}, {30, 30}}},
        {"quad", FIGURE_QUAD, {{20, 20}, {100, 25}, {95, 80}, {25, 70}}},
        {"quad at the edge", FIGURE_QUAD, {{1, 1}, {128, 1}, {128, 98}, {1, 98}}},
        {"tight Bezier", -7, {{20, 80}, {120, -10}, {-20, -10}, {80, 80}, {90, 85}, {95, 60}, {30, 40}}},
        {"wave piece", -4, {{10, 60}, {30, 20}, {60, 20}, {80, 60}}},
        {"closed Bezier", -4, {{30, 50}, {90, 0}, {90, 100}, {30, 50}}},
        {"ellipse of thirteen points", FIGURE_BEZIER13,
         {{65, 15}, {90, 15}, {110, 30}, {110, 50}, {110, 70}, {90, 85}, {65, 85}, {40, 85}, {20, 70}, {20, 50},
          {20, 30}, {40, 15}, {65, 15}}},
    };
    const int caps[] = {LINECAP_FLAT, LINECAP_SQUARE, LINECAP_ROUND};
    const int joins[] = {LINEJOIN_MITER, LINEJOIN_ROUND};
    const QPoint offsets[] = {{0, 0}, {7, 3}, {-5, 11}};
    for (const Figure& f : figures)
        for (const int cap : caps)
            for (const int join : joins)
                for (const QPoint& offset : offsets)
                    for (const COLORREF fill : {kNone, kBlue}) {
                        const QImage expected = StrokedByThePainter(f, 1, DASH_SOLID, cap, join, fill, offset);
                        for (int paint = 0; paint < 3; ++paint)
                            ASSERT_EQ(StrokedByThePass(f, 1, DASH_SOLID, cap, join, fill, offset), expected)
                                << f.name << ", cap " << cap << ", join " << join << ", offset " << offset.x()
                                << ", fill " << (fill != kNone) << ", paint " << paint;
                    }
}

// A dashed line the image's edge cuts is drawn as it is drawn whole, its dashes running
// from its start wherever the edge cuts it; one that lies on the image is the engine's own.
TEST(StyledLineOutlineTest, DashedLinesCutByTheEdgeDrawAsDrawnWhole)
{
    const float oldZoom = theApp.m_docHeader.fZoom;
    theApp.m_docHeader.fZoom = 1.0f;
    const std::vector<Figure> figures = {
        {"segment on the image", FIGURE_SEGMENT, {{12, 20}, {117, 43}}},
        {"segment off the device", FIGURE_SEGMENT, {{-20, 30}, {150, 70}}},
        {"level segment across", FIGURE_SEGMENT, {{-29, 50}, {160, 50}}},
        {"quad at the edge", FIGURE_QUAD, {{1, 1}, {128, 1}, {128, 98}, {1, 98}}},
        {"arrow triangle across", 4, {{-30, 30}, {80, 52}, {-30, 74}, {-30, 30}}},
        {"tight Bezier", -7, {{20, 80}, {120, -10}, {-20, -10}, {80, 80}, {90, 85}, {95, 60}, {30, 40}}},
    };
    const QPoint offsets[] = {{0, 0}, {7, 3}, {-5, 11}};
    for (const Figure& f : figures)
        for (const int width : {1, 2, 3})
            for (const int dash : {DASH_DASH, DASH_DOT, DASH_DASHDOTDOT})
                for (const QPoint& offset : offsets)
                    for (const COLORREF fill : {kNone, kBlue}) {
                        const QImage expected = StrokedByThePainter(f, width, dash, LINECAP_FLAT, LINEJOIN_MITER, fill, offset);
                        for (int paint = 0; paint < 2; ++paint)
                            ASSERT_EQ(StrokedByThePass(f, width, dash, LINECAP_FLAT, LINEJOIN_MITER, fill, offset), expected)
                                << f.name << ", width " << width << ", dash " << dash << ", offset " << offset.x()
                                << ", fill " << (fill != kNone) << ", paint " << paint;
                    }
    theApp.m_docHeader.fZoom = oldZoom;
}

// Wide straight segments are kept as the pixels the engine's line rasterizer covers,
// wherever the segment lies wholly on the image: every pixel must be the engine's own, on
// the first paint and those after it, for every slope, width and cap, the painter moved by
// whole pixels, on the image, at its edges and beyond them.
TEST(StyledLineOutlineTest, KeptWideSegmentsDrawWhatTheEngineStrokes)
{
    const float oldZoom = theApp.m_docHeader.fZoom;
    theApp.m_docHeader.fZoom = 1.0f;
    const std::vector<Figure> figures = {
        {"shallow segment", FIGURE_SEGMENT, {{12, 20}, {117, 43}}},
        {"steep segment", FIGURE_SEGMENT, {{90, 8}, {71, 93}}},
        {"diagonal segment backwards", FIGURE_SEGMENT, {{100, 80}, {30, 10}}},
        {"nearly level segment", FIGURE_SEGMENT, {{10, 50}, {120, 51}}},
        {"level segment", FIGURE_SEGMENT, {{5, 50}, {125, 50}}},
        {"upright segment", FIGURE_SEGMENT, {{64, 6}, {64, 93}}},
        {"short segment", FIGURE_SEGMENT, {{60, 60}, {62, 61}}},
        {"segment of no length", FIGURE_SEGMENT, {{40, 40}, {40, 40}}},
        {"segment near the edge", FIGURE_SEGMENT, {{3, 4}, {126, 95}}},
        {"segment at the edge", FIGURE_SEGMENT, {{0, 0}, {129, 99}}},
        {"segment off the device", FIGURE_SEGMENT, {{-20, 30}, {150, 70}}},
    };
    const int caps[] = {LINECAP_FLAT, LINECAP_SQUARE, LINECAP_ROUND};
    const QPoint offsets[] = {{0, 0}, {7, 3}, {-5, 11}};
    for (const Figure& f : figures)
        for (const int width : {2, 3, 5, 9})
            for (const int cap : caps)
                for (const QPoint& offset : offsets) {
                    const QImage expected = StrokedByThePainter(f, width, DASH_SOLID, cap, LINEJOIN_MITER, kNone, offset);
                    for (int paint = 0; paint < 3; ++paint)
                        ASSERT_EQ(StrokedByThePass(f, width, DASH_SOLID, cap, LINEJOIN_MITER, kNone, offset), expected)
                            << f.name << ", width " << width << ", cap " << cap << ", offset " << offset.x() << ", paint "
                            << paint;
                }
    theApp.m_docHeader.fZoom = oldZoom;
}

} // namespace
