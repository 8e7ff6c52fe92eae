/*
 * Checks the geometry behind selections: shape codes, outline points, the mapping between a
 * displayed image and its pixels, the list itself and the masks drawn from it. Coordinates are
 * worked out by hand, and masks are judged by counting pixels or sampling a few points. Rectangles
 * exclude their right and bottom edges throughout, which the pixel counts rely on.
 */
#include "GazouTestSupport.h"
#include "TestSupport.h"

#include "imaging/GazouSelections.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF RED = RGB(255, 0, 0);
constexpr COLORREF BLACK = RGB(0, 0, 0);

TEST(GazouSelections, CodesFollowShapeAndVertexCount)
{
    // Rectangle and ellipse ignore the vertex count. The other two shapes add it to a base, 200
    // for shape 2 and 300 for shape 3, so 5 vertices give 205. Drawable counts start at 3 and end
    // at 80, which is why 202 and 381 are refused.
    EXPECT_EQ(SelectionCode(0, 7), SEL_RECTANGLE);
    EXPECT_EQ(SelectionCode(1, 7), SEL_ELLIPSE);
    EXPECT_EQ(SelectionCode(2, 5), 205);
    EXPECT_EQ(SelectionCode(3, 80), 380);
    EXPECT_TRUE(IsDrawableCode(203));
    EXPECT_FALSE(IsDrawableCode(202));
    EXPECT_FALSE(IsDrawableCode(381));
    EXPECT_FALSE(IsDrawableCode(5));
}

TEST(GazouSelections, PentagonInAWideBoxHasTheHalfHeightAsRadiusAndAVertexUp)
{
    // The centre is 100, 30 and the radius 30, half the shorter side. Five vertices give six
    // points because the first is repeated to close the outline. The tolerance below allows for
    // rounding to whole pixels.
    const std::vector<POINT> p = MakePolygonPoints(5, 0, 0, 200, 60);
    ASSERT_EQ(p.size(), 6u);
    EXPECT_EQ(p[0], (POINT{100, 0}));
    EXPECT_EQ(p[5], p[0]);
    for (const POINT& v : p)
        EXPECT_NEAR(std::hypot(v.x - 100, v.y - 30), 30.0, 1.5);
}

TEST(GazouSelections, StarAlternatesOuterAndInnerPoints)
{
    // Four tips and four inner points, plus the closing repeat, make nine. Inner points lie at
    // half the outer radius, 20 against 40.
    const std::vector<POINT> p = MakeStarPoints(4, 0, 0, 80, 80);
    ASSERT_EQ(p.size(), 9u);
    EXPECT_EQ(p[0], (POINT{40, 0}));
    EXPECT_NEAR(std::hypot(p[1].x - 40, p[1].y - 40), 20.0, 1.5);
    EXPECT_EQ(p[8], p[0]);
}

TEST(GazouSelections, FittingShowsSmallImagesAtTheirSizeAndScalesOthers)
{
    struct Case {
        int w, h;
        QRect box, expected;
    };
    // In the last case the height limits the scale: 300 / 600 halves the width to 50, and centring
    // gives x = 10 + (400 - 50) / 2 = 185.
    const Case cases[] = {
        {200, 100, QRect(0, 0, 400, 300), QRect(100, 100, 200, 100)}, // smaller: own size, centred
        {400, 100, QRect(0, 0, 400, 300), QRect(0, 100, 400, 100)},    // exactly as wide: scaled (to itself)
        {100, 600, QRect(10, 10, 400, 300), QRect(185, 10, 50, 300)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitImageRect(c.w, c.h, c.box), c.expected) << c.w << "x" << c.h;
    // A very thin picture still has a displayed width.
    const QRect thin = FitImageRect(1, 5000, QRect(0, 0, 400, 300));
    // Scaling alone would give 300 / 5000 of a pixel, which rounds down to an empty rectangle.
    EXPECT_GE(thin.width(), 1);
    EXPECT_EQ(thin.height(), 300);
}

TEST(GazouSelections, DragMapsToWorkImagePixelsAndClipsToTheImage)
{
    // The display origin is subtracted first and the rest doubled: 110 - 100 gives 20, and 150 -
    // 100 gives 100.
    const QRect display(100, 50, 200, 100); // a 400 x 200 image shown at half size
    EXPECT_EQ(SelectionFromDrag(QPoint(110, 60), QPoint(150, 100), display, 400, 200), (RECT{20, 20, 100, 100}));
    // Released beyond the image: clipped to it.
    EXPECT_EQ(SelectionFromDrag(QPoint(250, 100), QPoint(900, 900), display, 400, 200), (RECT{300, 100, 400, 200}));
    // Back to the display: the same box.
    EXPECT_EQ(SelectionToDisplay(RECT{20, 20, 100, 100}, display, 400, 200), (RECT{110, 60, 150, 100}));
}

TEST(GazouSelections, ListCountsUpToAHundred)
{
    SelectionList list;
    for (int i = 0; i < 120; ++i)
        list.Add(RECT{0, 0, 1, 1}, 0);
    EXPECT_EQ(list.nCount, MAX_SELECTIONS);
    EXPECT_EQ(list.CountText(), QStringLiteral("(100/100)"));
    // Replaces the hundred entries instead of adding to them, so it works on a full list too.
    list.SelectAll(30, 20, SEL_ELLIPSE);
    EXPECT_EQ(list.nCount, 1);
    EXPECT_EQ(list.rects[0], (RECT{0, 0, 30, 20}));
    EXPECT_EQ(list.codes[0], SEL_ELLIPSE);
}

TEST(GazouSelections, TrimMaskIsTheUnionOfTheSelections)
{
    SelectionList list;
    list.Add(RECT{0, 0, 10, 10}, SEL_RECTANGLE);
    list.Add(RECT{5, 5, 15, 15}, SEL_RECTANGLE);
    const DibBuffer mask = MakeSelectionMask(list, 40, 30);
    // The 5 x 5 overlap counts once. With the black count below, the two add up to all 1200
    // pixels, so the mask holds no third colour.
    EXPECT_EQ(CountPixels(mask, RED), 100 + 100 - 25);
    EXPECT_EQ(CountPixels(mask, BLACK), 40 * 30 - 175);
}

TEST(GazouSelections, OutsideBlurMaskIsTheInverseAndRadialUsesTheFirstOnly)
{
    SelectionList list;
    list.Add(RECT{0, 0, 10, 10}, SEL_RECTANGLE);
    list.Add(RECT{20, 0, 30, 10}, SEL_RECTANGLE);
    // The first flag chooses inside or outside, the second limits the mask to the first selection.
    // Here both squares turn black, 2 * 100 pixels.
    EXPECT_EQ(CountPixels(MakeBlurMask(list, 40, 30, false, false), BLACK), 200);
    EXPECT_EQ(CountPixels(MakeBlurMask(list, 40, 30, true, true), RED), 100);
}

TEST(GazouSelections, EllipseAndPolygonMasksCoverAboutTheirArea)
{
    SelectionList list;
    list.Add(RECT{0, 0, 100, 100}, SEL_ELLIPSE);
    const int ellipse = CountPixels(MakeSelectionMask(list, 100, 100), RED);
    // The area of a circle of radius 50 is about 7854; the margin covers the pixels along its
    // edge.
    EXPECT_NEAR(ellipse, 7854, 300);
    list.codes[0] = SEL_POLYGON_BASE + 80; // an 80-gon is nearly the circle
    EXPECT_NEAR(CountPixels(MakeSelectionMask(list, 100, 100), RED), ellipse, 300);
    list.codes[0] = 999; // unknown codes mask nothing
    EXPECT_EQ(CountPixels(MakeSelectionMask(list, 100, 100), RED), 0);
}

TEST(GazouSelections, GradedInsideMaskIsWeakestAtTheEdgeAndStrongestInTheMiddle)
{
    SelectionList list; // none: the whole image, written into entry 0
    // The list is an output as well: entry 0 receives the rectangle used while nCount stays 0, so
    // callers can't tell from the count that it was written.
    const DibBuffer mask = MakeGradedMask(list, 200, 100, true);
    EXPECT_EQ(list.nCount, 0);
    EXPECT_EQ(list.rects[0], (RECT{0, 0, 200, 100}));
    EXPECT_EQ(mask.Pixel(0, 0) & 0xFFFFFF, PixelOf(GRADED_MASK_COLORS[0]));
    EXPECT_EQ(mask.Pixel(100, 50) & 0xFFFFFF, PixelOf(GRADED_MASK_COLORS[9]));
}

TEST(GazouSelections, GradedOutsideMaskLeavesTheCentreSquareSharp)
{
    SelectionList list;
    const DibBuffer mask = MakeGradedMask(list, 200, 100, false);
    // A 10 x 10 square around the centre 100, 50. Column 105 is the first one outside it and has
    // the weakest grade, while the far corner has the strongest.
    EXPECT_EQ(list.rects[0], (RECT{95, 45, 105, 55}));
    EXPECT_EQ(CountPixels(mask, BLACK), 100);
    EXPECT_EQ(mask.Pixel(0, 0) & 0xFFFFFF, PixelOf(GRADED_MASK_COLORS[9]));
    EXPECT_EQ(mask.Pixel(105, 50) & 0xFFFFFF, PixelOf(GRADED_MASK_COLORS[0]));
}

} // namespace
