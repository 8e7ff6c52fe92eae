// The colour meshes and the 17-stop gradations built on them.
#include "FillsTestSupport.h"

#include "graphics/Gradation.h"
#include "graphics/MathSub.h"
#include "platform/GradientFill.h"

#include <cstdlib>
#include <set>

namespace {

int Channel(COLORREF c, int k)
{
    return k == 0 ? GetRValue(c) : (k == 1 ? GetGValue(c) : GetBValue(c));
}

bool Near(COLORREF a, COLORREF b, int tolerance)
{
    for (int k = 0; k < 3; ++k)
        if (std::abs(Channel(a, k) - Channel(b, k)) > tolerance)
            return false;
    return true;
}

} // namespace

TEST(GradientFill, RectangleRunsFromFirstColourAndLeavesOutRightAndBottom)
{
    QImage img(20, 6, QImage::Format_RGB32);
    img.fill(Qt::green);
    QPainter dc(&img);
    const GradientVertex v[2] = {MakeGradientVertex(2, 1, 0x000000), MakeGradientVertex(12, 4, 0x0000FF)};
    const GradientRect rect{0, 1};
    ASSERT_TRUE(GradientFill(&dc, v, 2, &rect, 1, GRADIENT_RECT_H));
    dc.end();
    for (int x = 2; x < 12; ++x) {
        // red grows by 0xFF00 / 10 per column, truncated to 16 bits, then to 8
        const int expected = ((0xFF00 * (x - 2)) / 10) >> 8;
        EXPECT_EQ(qRed(img.pixel(x, 1)), expected) << x;
        EXPECT_EQ(img.pixel(x, 1), img.pixel(x, 3)) << "a column has one colour";
    }
    EXPECT_EQ(img.pixel(12, 2), QColor(Qt::green).rgb()) << "right edge left out";
    EXPECT_EQ(img.pixel(5, 4), QColor(Qt::green).rgb()) << "bottom edge left out";
    EXPECT_EQ(img.pixel(1, 2), QColor(Qt::green).rgb());
}

TEST(GradientFill, TrianglesSharingAnEdgeCoverEveryPixelOnce)
{
    // Two triangles split a 30 x 20 box along a diagonal; each pixel of the box must be
    // covered by exactly one of them.
    const GradientVertex v[4] = {MakeGradientVertex(3, 2, 0xFF0000), MakeGradientVertex(33, 2, 0x00FF00),
                                 MakeGradientVertex(33, 22, 0x0000FF), MakeGradientVertex(3, 22, 0xFFFFFF)};
    const GradientTriangle tris[2] = {{0, 1, 3}, {2, 1, 3}};
    QImage cover[2];
    for (int t = 0; t < 2; ++t) {
        cover[t] = QImage(40, 30, QImage::Format_ARGB32);
        cover[t].fill(Qt::transparent);
        QPainter dc(&cover[t]);
        ASSERT_TRUE(GradientFill(&dc, v, 4, &tris[t], 1, GRADIENT_TRIANGLE));
    }
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            const int n = (qAlpha(cover[0].pixel(x, y)) != 0) + (qAlpha(cover[1].pixel(x, y)) != 0);
            const bool inBox = x >= 3 && x < 33 && y >= 2 && y < 22;
            EXPECT_EQ(n, inBox ? 1 : 0) << x << "," << y;
        }
    }
}

// A window's paint moves the painter by the scroll position over a device smaller than the
// mesh: what shows is what the same mesh leaves on a device as large as itself, and a fill
// after a larger one leaves uncovered pixels as they were.
TEST(GradientFill, MovedOverASmallerDeviceShowsThePartOfTheWholeMesh)
{
    const GradientVertex v[4] = {MakeGradientVertex(0, 0, 0xFF0000), MakeGradientVertex(300, 0, 0x00FF00),
                                 MakeGradientVertex(300, 200, 0x0000FF), MakeGradientVertex(0, 200, 0xFFFFFF)};
    const GradientRect rect{0, 2};
    const GradientTriangle tri{0, 1, 3};
    struct Case {
        const void* mesh;
        int mode;
    };
    for (const Case c : {Case{&rect, GRADIENT_RECT_H}, Case{&rect, GRADIENT_RECT_V}, Case{&tri, GRADIENT_TRIANGLE}}) {
        QImage whole(300, 200, QImage::Format_RGB32);
        whole.fill(Qt::green);
        {
            QPainter dc(&whole);
            ASSERT_TRUE(GradientFill(&dc, v, 4, c.mesh, 1, c.mode));
        }
        for (const QPoint scroll : {QPoint(0, 0), QPoint(70, 45), QPoint(250, 170)}) {
            QImage window(80, 60, QImage::Format_RGB32);
            window.fill(Qt::green);
            {
                QPainter dc(&window);
                dc.translate(-scroll.x(), -scroll.y());
                ASSERT_TRUE(GradientFill(&dc, v, 4, c.mesh, 1, c.mode));
            }
            QImage expected(80, 60, QImage::Format_RGB32);
            expected.fill(Qt::green);
            {
                QPainter dc(&expected);
                dc.drawImage(QPoint(0, 0), whole, QRect(scroll, QSize(80, 60)));
            }
            EXPECT_EQ(window, expected) << "mode " << c.mode << " at " << scroll.x() << "," << scroll.y();
        }
    }
}

TEST(GradientFill, RefusesBadMeshesWithoutDrawing)
{
    QImage img(10, 10, QImage::Format_RGB32);
    img.fill(Qt::green);
    QPainter dc(&img);
    const GradientVertex v[2] = {MakeGradientVertex(0, 0, 0), MakeGradientVertex(10, 10, 0)};
    const GradientRect bad{0, 2};
    EXPECT_FALSE(GradientFill(&dc, v, 2, &bad, 1, GRADIENT_RECT_H));
    const GradientRect good{0, 1};
    EXPECT_FALSE(GradientFill(&dc, v, 2, &good, 1, 7));
    dc.end();
    EXPECT_EQ(img.pixel(5, 5), QColor(Qt::green).rgb());
}

class GradationTest : public FillsTest {
protected:
    COLORREF m_stops[17];
    void SetUp() override
    {
        FillsTest::SetUp();
        for (int i = 0; i < 17; ++i)
            m_stops[i] = RGB(10 * i, 255 - 10 * i, 40 + (i * 37) % 200); // never the canvas key
    }
};

TEST_F(GradationTest, PatternsWithoutMeshDrawNothing)
{
    for (int pattern : {7, 8, 9, 17, 40, -1}) {
        ClearCanvas();
        EXPECT_TRUE(Gradation::FillGradation(m_stops, &m_dc, pattern, {50, 50, 250, 250}));
        EXPECT_EQ(CountPixels(kKey, QRect(0, 0, 400, 400)), 400 * 400) << "pattern " << pattern;
    }
}

TEST_F(GradationTest, RectangleMeshesStartWithTheirUpperLeftStop)
{
    // Each rectangle of a pattern starts, at its upper-left pixel, with its first stop,
    // and the patterns cover the whole box.
    struct Case {
        int pattern;
        std::vector<std::pair<int, int>> rects;
    };
    const Case cases[] = {
        {0, {{0, 2}}},
        {1, {{0, 2}}},
        {2, {{0, 6}, {4, 2}}},
        {3, {{0, 5}, {7, 2}}},
        {4, {{0, 8}, {4, 5}, {7, 6}, {8, 2}}},
        {5, {{0, 14}, {9, 6}, {4, 13}, {10, 2}}},
        {6, {{0, 11}, {16, 5}, {7, 12}, {15, 2}}},
    };
    const RECT box{40, 60, 240, 220};
    POINT anchor[17];
    CMathSub::SetGradationPoints(anchor, box.left, box.top, box.right, box.bottom);
    for (const Case& c : cases) {
        ClearCanvas();
        Gradation::FillGradation(m_stops, &m_dc, c.pattern, box);
        EXPECT_EQ(CountPixels(kKey, QRect(box.left, box.top, 200, 160)), 0) << "pattern " << c.pattern;
        EXPECT_EQ(Pixel(box.right, box.top), kKey);
        EXPECT_EQ(Pixel(box.left, box.bottom), kKey);
        for (auto [ul, lr] : c.rects) {
            EXPECT_EQ(Pixel(anchor[ul].x, anchor[ul].y), m_stops[ul]) << "pattern " << c.pattern << " stop " << ul;
            // the last pixel before the lower-right anchor is close to that anchor's stop
            EXPECT_TRUE(Near(Pixel(anchor[lr].x - 1, anchor[lr].y - 1), m_stops[lr], 8))
                << "pattern " << c.pattern << " stop " << lr;
        }
    }
}

TEST_F(GradationTest, Pattern16DrawsSixteenTrianglesMeetingAtTheCentreStop)
{
    // The boundary stops in fan order get red 0, 16, 32, ...; the centre is black with
    // full blue. Near the middle of each outer edge a triangle shows the mean of its two
    // boundary stops, so sixteen triangles give sixteen different reds.
    const int ring[16] = {0, 9, 4, 10, 1, 11, 5, 12, 2, 13, 6, 14, 3, 15, 7, 16};
    COLORREF stops[17];
    for (int i = 0; i < 16; ++i)
        stops[ring[i]] = RGB(16 * i, 0, 0);
    stops[8] = RGB(0, 0, 255);
    const RECT box{0, 0, 320, 320};
    Gradation::FillGradation(stops, &m_dc, 16, box);
    POINT anchor[17];
    CMathSub::SetGradationPoints(anchor, 0, 0, 320, 320);

    EXPECT_TRUE(Near(Pixel(160, 160), stops[8], 3)) << "the fan meets at the centre stop";
    std::set<int> reds;
    for (int i = 0; i < 16; ++i) {
        const POINT a = anchor[ring[i]], b = anchor[ring[(i + 1) % 16]];
        // the middle of the outer edge, moved 2 pixels towards the centre
        int x = (a.x + b.x) / 2, y = (a.y + b.y) / 2;
        x += x < 160 ? 2 : (x > 160 ? -3 : 0);
        y += y < 160 ? 2 : (y > 160 ? -3 : 0);
        const int expected = i == 15 ? 120 : 16 * i + 8; // the last triangle closes on red 0
        const COLORREF c = Pixel(x, y);
        EXPECT_NEAR(GetRValue(c), expected, 6) << "triangle " << i;
        EXPECT_LT(GetBValue(c), 16) << "triangle " << i << " is far from the centre";
        reds.insert(GetRValue(c));
    }
    EXPECT_EQ(reds.size(), 16u);
}

TEST_F(GradationTest, DiagonalSplitsTakeTheirCornerStops)
{
    COLORREF stops[17] = {};
    stops[0] = 0x0000FF;
    stops[1] = 0x00FF00 + 0x010000; // distinct from the canvas key
    stops[2] = 0xFF0000;
    stops[3] = 0xFFFFFF;
    Gradation::FillGradation(stops, &m_dc, 10, {0, 0, 200, 200});
    EXPECT_TRUE(Near(Pixel(1, 1), stops[0], 6));
    EXPECT_TRUE(Near(Pixel(198, 198), stops[2], 6));
    ClearCanvas();
    Gradation::FillGradation(stops, &m_dc, 11, {0, 0, 200, 200});
    EXPECT_TRUE(Near(Pixel(198, 1), stops[1], 6));
    EXPECT_TRUE(Near(Pixel(1, 198), stops[3], 6));
}
