// A paint window leaves out the strokes and fills that land in none of its parts and
// writes kept fills only within them: the parts must come out as a paint without a window
// draws them, and the random sequence must stand where that paint leaves it. Figures of
// every course (segments, closed polygons, Bezier paths, circle arcs, ellipses) in wide,
// dashed and multi-pass pens are swept in small steps past two small parts, so that each
// of their sides, the closing side of a polygon among them, passes a part at every
// distance from inside it to well beyond its pen.
#include "DocumentTest.h"

#include "PixelProbes.h"
#include "app/CorvinApp.h"
#include "document/Records.h"
#include "graphics/KeptFills.h"
#include "graphics/PaintWindow.h"
#include "graphics/StyledLine.h"
#include "platform/CrtRandom.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr COLORREF kNone = CLR_NONE_VALUE;

// A figure drawn with DrawStyledLine, its points about the origin of the sweep.
struct Figure {
    const char* name;
    int figure;
    std::vector<POINT> points;
    COLORREF crFill;
    int style;
    int width;
    int radius = 0;
};

const Figure kFigures[] = {
    {"thin segment", FIGURE_SEGMENT, {{0, 0}, {70, 45}}, kNone, LINE_SOLID, 1},
    {"wide segment", FIGURE_SEGMENT, {{0, 40}, {80, 5}}, kNone, LINE_SOLID, 9},
    {"dashed segment", FIGURE_SEGMENT, {{-10, 10}, {75, 30}}, kNone, LINE_DASH, 7},
    {"double segment", FIGURE_SEGMENT, {{0, 0}, {60, 60}}, kNone, LINE_DOUBLE, 8},
    {"rainbow segment", FIGURE_SEGMENT, {{10, 50}, {70, 0}}, kNone, LINE_RAINBOW, 12},
    {"random segment", FIGURE_SEGMENT, {{0, 20}, {80, 25}}, kNone, LINE_DARK_RANDOM, 10},
    {"thin triangle", 3, {{-20, -20}, {100, -10}, {80, 90}}, kNone, LINE_SOLID, 1},
    {"wide triangle", 3, {{-20, -20}, {100, -10}, {80, 90}}, kNone, LINE_SOLID, 6},
    {"filled pentagon", 5, {{30, 0}, {60, 20}, {50, 55}, {10, 55}, {0, 20}}, RGB(200, 230, 120), LINE_DASH, 5},
    {"triple quad", FIGURE_QUAD, {{0, 0}, {50, 5}, {55, 45}, {5, 40}}, kNone, LINE_TRIPLE, 8},
    {"curve", -7, {{0, 0}, {30, -20}, {50, 40}, {80, 20}, {90, 0}, {70, 60}, {40, 50}}, kNone, LINE_SOLID, 3},
    {"dashed curve", -7, {{0, 40}, {20, -10}, {60, 70}, {80, 0}, {60, -20}, {30, 30}, {0, 0}}, kNone, LINE_DASHDOT, 11},
    {"filled curve", FIGURE_BEZIER13,
     {{0, 0}, {20, -10}, {40, -10}, {60, 0}, {70, 20}, {70, 40}, {60, 50}, {40, 60}, {20, 60}, {0, 50}, {-10, 30},
      {-10, 10}, {0, 0}},
     RGB(120, 160, 240), LINE_SOLID, 4},
    {"circle arc", FIGURE_ARC, {{30, 30}, {60, 30}, {30, 0}}, kNone, LINE_SOLID, 7, 30},
    {"filled circle arc", FIGURE_ARC, {{30, 30}, {0, 30}, {30, 60}}, RGB(250, 180, 90), LINE_DOUBLE, 6, 28},
    {"ellipse", FIGURE_ELLIPSE, {{0, 0}, {70, 45}}, kNone, LINE_DASH, 9},
    {"filled ellipse", FIGURE_ELLIPSE, {{0, 0}, {50, 60}}, RGB(90, 200, 200), LINE_SOLID, 3},
};

class PaintWindowTest : public DocumentTest {
protected:
    static constexpr int kWidth = 240;
    static constexpr int kHeight = 160;

    // The figure with its points moved by (dx, dy), drawn on a white image through a
    // painter moved as the canvas's paints are, within the window's parts when `parts`
    // is given. The random sequence starts from the same place each time; `after` is
    // where it stands afterwards.
    static QImage Draw(const Figure& f, int dx, int dy, const QRegion* parts, uint32_t& after)
    {
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        std::vector<POINT> points = f.points;
        for (POINT& p : points)
            p = POINT{p.x + dx + 30, p.y + dy + 20};
        CrtSrand(7);
        QPainter p(&image);
        p.translate(-30, -20);
        {
            const std::optional<PaintWindowScope> window = parts ? std::optional<PaintWindowScope>(std::in_place, &image, *parts)
                                                                 : std::nullopt;
            DrawStyledLine(&p, f.figure, points.data(), f.crFill, RGB(40, 60, 150), f.style, LINECAP_SQUARE,
                           LINEJOIN_MITER, f.width, f.radius, FALSE);
        }
        p.end();
        after = CrtState();
        return image;
    }

    // The count of pixels of the parts that differ between the two images.
    static int DifferingInParts(const QImage& a, const QImage& b, const QRegion& parts)
    {
        int differing = 0;
        for (const QRect& part : parts)
            for (int y = part.top(); y <= part.bottom(); ++y)
                for (int x = part.left(); x <= part.right(); ++x)
                    differing += PixelAt(a, x, y) != PixelAt(b, x, y) ? 1 : 0;
        return differing;
    }
};

// Each figure of the table in turn.
class PaintWindowSweep : public PaintWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(PaintWindowSweep, StepsThatReachAPartAreDrawnThere)
{
    const Figure& f = kFigures[GetParam()];
    SCOPED_TRACE(f.name);
    theApp.m_docHeader.fZoom = 1.0f;
    const QRegion parts = QRegion(QRect(100, 60, 23, 17)) + QRegion(QRect(150, 40, 9, 31));
    int leftOut = 0;
    for (int dy = -20; dy <= 70; dy += 3) {
        for (int dx = -30; dx <= 120; dx += 3) {
            // A first paint, a second that takes the fills' rows, a third that writes them.
            ForgetKeptFills();
            uint32_t wholeAfter = 0;
            uint32_t windowAfter = 0;
            const QImage whole = Draw(f, dx, dy, nullptr, wholeAfter);
            for (int paint = 0; paint < 2; ++paint) {
                StartKeptFillsPaint();
                const QImage windowed = Draw(f, dx, dy, &parts, windowAfter);
                ASSERT_EQ(DifferingInParts(whole, windowed, parts), 0) << "moved by " << dx << ", " << dy << ", paint " << paint;
                ASSERT_EQ(windowAfter, wholeAfter) << "moved by " << dx << ", " << dy;
                leftOut += windowed != whole ? 1 : 0;
            }
        }
    }
    ForgetKeptFills();
    // The sweep did leave out what lay beyond the parts.
    EXPECT_GT(leftOut, 0);
}

INSTANTIATE_TEST_SUITE_P(Figures, PaintWindowSweep, ::testing::Range(0, static_cast<int>(std::size(kFigures))));

// Outside a window, and on another image than the window's, everything is drawn.
TEST_F(PaintWindowTest, PaintsOnOtherImagesDrawEverything)
{
    theApp.m_docHeader.fZoom = 1.0f;
    QImage other(kWidth, kHeight, QImage::Format_RGB32);
    const QRegion parts(QRect(0, 0, 4, 4));
    const PaintWindowScope window(&other, parts);
    const Figure& f = kFigures[1];
    uint32_t after = 0;
    const QImage drawn = Draw(f, 60, 40, nullptr, after);
    QImage blank(kWidth, kHeight, QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_NE(drawn, blank);
}

// The parts a region hands for an area are those a walk through all of them finds: for
// regions of a few and of hundreds of parts (cells along a slanted line, scattered
// boxes), and areas above, across, within and below them.
TEST(PaintWindowParts, ThePartsMetAreThoseAWalkThroughAllFinds)
{
    QRegion cells;
    for (int k = 0; k < 60; ++k)
        cells += QRect(8 * k, 5 * k, 8, 8);
    QRegion scattered;
    CrtSrand(11);
    for (int k = 0; k < 200; ++k)
        scattered += QRect(CrtRand() % 400, CrtRand() % 300, 1 + CrtRand() % 30, 1 + CrtRand() % 30);
    const QRegion regions[] = {QRegion(QRect(10, 10, 50, 40)), QRegion(QRect(0, 0, 9, 300)) + QRect(200, 100, 40, 5), cells,
                               scattered};
    const QRect areas[] = {{0, 0, 500, 400}, {-20, -20, 10, 10}, {100, 60, 7, 7}, {0, 150, 500, 1},
                           {250, 0, 3, 400}, {30, 290, 300, 200}, {399, 299, 1, 1}, {}};
    const auto key = [](const QRect& r) { return std::make_tuple(r.top(), r.left(), r.bottom(), r.right()); };
    for (const QRegion& region : regions) {
        for (const QRect& area : areas) {
            std::vector<std::tuple<int, int, int, int>> found, wanted;
            ForEachPartMeeting(region, area, [&](const QRect& part) { found.push_back(key(part)); });
            for (const QRect& part : region)
                if (!(part & area).isEmpty())
                    wanted.push_back(key(part & area));
            std::sort(found.begin(), found.end());
            std::sort(wanted.begin(), wanted.end());
            EXPECT_EQ(found, wanted) << region.rectCount() << " parts, area " << area.x() << ", " << area.y() << " "
                                     << area.width() << " x " << area.height();
        }
    }
}

} // namespace
