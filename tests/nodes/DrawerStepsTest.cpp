// The steps the drawers share: cut-out in place of shadow, fill and line; the shadow of
// filled nodes only; corner patterns at the figure's corners (or the box's, for shapes
// without corners of their own) and edge patterns on four-sided figures.
#include "NodeFixture.h"

#include "graphics/TextureCache.h"
#include "platform/Picture.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kBlack = RGB(0, 0, 0);

class DrawerStepsTest : public NodeFixture {
protected:
    // Pixels of the colour in the square of half size r about (x, y).
    static int CountNear(const QImage& image, COLORREF cr, int x, int y, int r)
    {
        return CountPixels(image, cr, QRect(QPoint(x - r, y - r), QPoint(x + r, y + r)) & image.rect());
    }
};

TEST_F(DrawerStepsTest, CutOutRectangleIsAHoleInItsPlate)
{
    const int i = AddNode(SHAPE_RECT, 300, 250, 100, 50); // box (200, 200) - (400, 300)
    Paint(i, kRed, kBlack);
    Rec(i).bCutOut = TRUE;
    Rec(i).nCutOutMarginH = 10;
    Rec(i).nCutOutMarginV = 10;
    Compute(i);
    QImage canvas = Canvas();
    ASSERT_TRUE(Draw(canvas, i));
    EXPECT_EQ(PixelAt(canvas, 300, 250), kWhite); // the figure is open
    EXPECT_EQ(PixelAt(canvas, 195, 250), kRed);   // the margin is the plate
    EXPECT_EQ(PixelAt(canvas, 300, 194), kRed);
    EXPECT_EQ(PixelAt(canvas, 185, 250), kWhite); // beyond the plate
}

TEST_F(DrawerStepsTest, CutOutPlusNode)
{
    const int n = AddSquarePlusObject();
    const int i = AddNode(SHAPE_PLUS_BASE + n, 300, 250, 100, 50);
    Paint(i, kRed);
    Rec(i).bCutOut = TRUE;
    Rec(i).nCutOutMarginH = 10;
    Rec(i).nCutOutMarginV = 10;
    Compute(i);
    QImage canvas = Canvas();
    ASSERT_TRUE(Draw(canvas, i));
    EXPECT_EQ(PixelAt(canvas, 300, 250), kWhite);
    EXPECT_EQ(PixelAt(canvas, 195, 250), kRed);
}

TEST_F(DrawerStepsTest, OnlyFilledNodesCastAShadow)
{
    const int i = AddNode(SHAPE_ELLIPSE, 300, 250, 100, 50);
    Paint(i, CLR_NONE_VALUE, kBlue);
    Rec(i).crShadow = kBlack;
    Rec(i).nShadowDx = 30;
    Rec(i).nShadowDy = 30;
    Compute(i);
    QImage lineOnly = Canvas();
    Draw(lineOnly, i);
    EXPECT_EQ(CountNear(lineOnly, kBlack, 330, 280, 20), 0);

    Paint(i, kRed, kBlue);
    QImage filled = Canvas();
    Draw(filled, i);
    EXPECT_EQ(PixelAt(filled, 300, 250), kRed);  // the node over its shadow
    EXPECT_EQ(PixelAt(filled, 390, 320), kBlack); // the shadow beyond the node
}

TEST_F(DrawerStepsTest, RectangleCornerPatternsFromItsOwnCorners)
{
    const int i = AddNode(SHAPE_RECT, 300, 250, 100, 50);
    HookPattern(i);
    Compute(i);
    QImage canvas = Canvas();
    Draw(canvas, i);
    for (const POINT& c : {POINT{200, 200}, POINT{400, 200}, POINT{400, 300}, POINT{200, 300}})
        EXPECT_GT(CountNear(canvas, kBlue, c.x, c.y, 30), 0) << c.x << "," << c.y;
    EXPECT_EQ(CountNear(canvas, kBlue, 300, 250, 20), 0);

    // Concave corners only: a rectangle has none.
    Rec(i).nPatternApply = 2;
    QImage none = Canvas();
    Draw(none, i);
    EXPECT_EQ(none, Canvas());
}

TEST_F(DrawerStepsTest, ImageGetsTheBoxCornerPatterns)
{
    const int i = AddNode(SHAPE_IMAGE, 300, 250, 100, 50);
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(qRgb(255, 0, 0));
    Rec(i).pPicture = theApp.m_pictures.Add(Picture::FromImage(picture));
    HookPattern(i);
    Compute(i);
    QImage canvas = Canvas();
    ASSERT_TRUE(Draw(canvas, i));
    for (const POINT& c : {POINT{200, 200}, POINT{400, 200}, POINT{400, 300}, POINT{200, 300}})
        EXPECT_GT(CountNear(canvas, kBlue, c.x, c.y, 30), 0) << c.x << "," << c.y;
}

TEST_F(DrawerStepsTest, StarNotchesAreTheConcaveCorners)
{
    const int i = AddNode(SHAPE_STAR, 300, 250, 100, 100, 5);
    HookPattern(i, 2);
    Compute(i);
    const POINT tip = Work(i).ptOutline[0];
    const POINT notch = Work(i).ptOutline[1];
    QImage concave = Canvas();
    Draw(concave, i);
    EXPECT_GT(CountNear(concave, kBlue, notch.x, notch.y, 15), 0);
    EXPECT_EQ(CountNear(concave, kBlue, tip.x, tip.y, 8), 0);

    Rec(i).nPatternApply = 1;
    QImage convex = Canvas();
    Draw(convex, i);
    EXPECT_GT(CountNear(convex, kBlue, tip.x, tip.y, 15), 0);
    EXPECT_EQ(CountNear(convex, kBlue, notch.x, notch.y, 8), 0);
}

TEST_F(DrawerStepsTest, TexturesComeFromTheViewOrTheAtlas)
{
    const int i = AddNode(SHAPE_RECT, 300, 250, 100, 50);
    Rec(i).fillFace.nFillKind = FILL_TEXTURE; // texture 0
    Compute(i);

    // The view's tiles when it lends them.
    QImage atlas(800, 800, QImage::Format_RGB32);
    atlas.fill(qRgb(0, 160, 0));
    TextureCache tiles;
    ASSERT_TRUE(tiles.Load(atlas));
    theApp.m_nodeSub.m_viewState.pTextures = &tiles;
    QImage lent = Canvas();
    Draw(lent, i);
    EXPECT_EQ(PixelAt(lent, 300, 250), RGB(0, 160, 0));

    // Otherwise the built-in atlas: the face is no longer blank.
    theApp.m_nodeSub.m_viewState.pTextures = nullptr;
    QImage own = Canvas();
    Draw(own, i);
    EXPECT_LT(CountNear(own, kWhite, 300, 250, 40), 81 * 81);
    EXPECT_EQ(CountNear(own, RGB(0, 160, 0), 300, 250, 40), 0);
}

TEST_F(DrawerStepsTest, EdgePatternOnASide)
{
    const int n = AddSquarePlusObject();
    const int i = AddNode(SHAPE_RECT, 300, 250, 100, 50);
    EdgeRecord& top = Rec(i).aEdge[0];
    top.bPattern = TRUE;
    top.nPatternKind = n;
    top.nPatternWidth = 20;
    top.nPatternHeight = 40;
    top.nPatternMirror = -1;
    top.fill.nFillKind = FILL_SOLID;
    top.fill.crFill = kBlue;
    Compute(i);
    QImage canvas = Canvas();
    Draw(canvas, i);
    EXPECT_EQ(PixelAt(canvas, 300, 200), kBlue);  // centred on the top side
    EXPECT_EQ(CountNear(canvas, kBlue, 300, 300, 10), 0); // not on the bottom one
}

} // namespace
