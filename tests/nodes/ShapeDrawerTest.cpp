// The drawers of the button, memo, solids, process box, hemispheres, bridge, balloons,
// paper, scale, cross and crank family: what MakeNodePoints stores for them, which faces
// they shade, and the gap a hidden side leaves.
#include "NodeFixture.h"

#include <vector>

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kFace = RGB(160, 200, 240);
// The shading colour derived from the face: each of red, green and blue lowered by 64.
const COLORREF kShade = RGB(96, 136, 176);

class ShapeDrawerTest : public NodeFixture {
protected:
    // Pixels of the colour in the span (x0..x1, y0..y1).
    static int Count(const QImage& image, COLORREF cr, int x0, int y0, int x1, int y1)
    {
        return CountPixels(image, cr, QRect(QPoint(x0, y0), QPoint(x1, y1)));
    }

    // A node over the box (200, 100) - (400, 200) with the shape's defaults, painted in
    // the face colour and drawn onto a white canvas.
    QImage DrawFilled(int nShape, int nShading = 1, int nFillKind = FILL_SOLID)
    {
        const int i = AddNode(nShape, 300, 150, 100, 50);
        Paint(i, kFace, kBlack);
        Rec(i).fillFace.nFillKind = nFillKind;
        Rec(i).anParam[25] = nShading;
        Compute(i);
        QImage canvas = Canvas();
        EXPECT_TRUE(Draw(canvas, i, TRUE)) << nShape;
        return canvas;
    }
};

TEST_F(ShapeDrawerTest, EveryShapeStoresItsConnectionPoints)
{
    struct Case {
        int shape;
        int count;
    } const cases[] = {
        {SHAPE_MEMO, 7},           {SHAPE_BUTTON, 8},       {SHAPE_CUBE, 7},
        {SHAPE_PROCESS, 8},        {SHAPE_LOOP, 6},         {SHAPE_DATABASE, 6},
        {SHAPE_PARALLELOGRAM, 4},  {SHAPE_UPPER_HEMISPHERE, 7}, {SHAPE_LOWER_HEMISPHERE, 4},
        {SHAPE_BRIDGE, 16},        {SHAPE_BALLOON, 34},     {SHAPE_CLOUD_BALLOON, 37},
        {SHAPE_FACE_BALLOON, 19},  {SHAPE_PAPER, 16},       {SHAPE_SCALE, 25},
        {SHAPE_CROSS, 8},          {SHAPE_CRANK, 49},       {SHAPE_CONVEX, 49},
        {SHAPE_CONCAVE, 49},
    };
    for (const auto& c : cases) {
        const int i = AddNode(c.shape, 300, 150, 100, 50);
        Compute(i);
        EXPECT_EQ(Rec(i).nPointCount, c.count) << c.shape;
        EXPECT_EQ(StoredPoints(i), c.count) << c.shape;
    }
}

TEST_F(ShapeDrawerTest, GeneratorsPickTheirConnectionPoints)
{
    struct Case {
        int shape;
        std::vector<POINT> points;
    } const cases[] = {
        // The bridge on a 100 x 100 box: along the outside clockwise, the middle of the gap
        // at the two bend lines.
        {SHAPE_BRIDGE,
         {{0, 0}, {20, 25}, {50, 25}, {80, 25}, {100, 0}, {100, 20}, {80, 50}, {100, 80},
          {100, 100}, {80, 75}, {50, 75}, {20, 75}, {0, 100}, {0, 80}, {20, 50}, {0, 20}}},
        // Box corners and side midpoints.
        {SHAPE_BUTTON, {{0, 0}, {50, 0}, {100, 0}, {100, 50}, {100, 100}, {50, 100}, {0, 100}, {0, 50}}},
        {SHAPE_PROCESS, {{0, 0}, {50, 0}, {100, 0}, {100, 50}, {100, 100}, {50, 100}, {0, 100}, {0, 50}}},
        // The curl cuts the bottom-right corner 15 up and 15 along (p = 30: x = 0.15).
        {SHAPE_MEMO, {{0, 0}, {50, 0}, {100, 0}, {100, 85}, {85, 100}, {0, 100}, {0, 50}}},
        // a = 49, c = 24: the rim's ends 24 down the sides.
        {SHAPE_LOWER_HEMISPHERE, {{50, 0}, {100, 23}, {50, 100}, {0, 23}}},
        {SHAPE_PARALLELOGRAM, {{31, 0}, {100, 0}, {69, 100}, {0, 100}}},
    };
    for (const auto& c : cases) {
        const int i = AddNode(c.shape, 50, 50, 50, 50);
        Compute(i);
        const std::vector<POINT> stored(Work(i).ptOutline, Work(i).ptOutline + c.points.size());
        EXPECT_EQ(stored, c.points) << c.shape;
    }
}

// Which faces take the shading colour (the rule of each shape's drawer), probed at points
// well inside each face of a 200 x 100 box at (200, 100).
TEST_F(ShapeDrawerTest, ShadedFaces)
{
    struct Probe {
        int x, y;
        COLORREF colour;
    };
    struct Case {
        int shape;
        std::vector<Probe> probes;
    } const cases[] = {
        // The inner lines stand 21 in from the sides; the two outer bands are shaded.
        {SHAPE_PROCESS, {{210, 150, kShade}, {390, 150, kShade}, {300, 150, kFace}}},
        // The lower-right bevel (plate 21 in from the sides, 10 from top and bottom).
        {SHAPE_BUTTON, {{395, 150, kShade}, {300, 196, kShade}, {205, 150, kFace}, {300, 104, kFace},
                        {300, 150, kFace}}},
        // The curl (400, 185), (370, 200), (370, 185); the corner beyond it is cut away.
        {SHAPE_MEMO, {{380, 190, kShade}, {300, 150, kFace}, {398, 198, kWhite}}},
        // Front and side faces shaded, the top face not.
        {SHAPE_CUBE, {{240, 190, kShade}, {350, 144, kShade}, {310, 130, kFace}}},
        // The body shaded, the top ellipse in the face colour.
        {SHAPE_DATABASE, {{300, 124, kFace}, {300, 180, kShade}}},
        // The bowl shaded, the lid not.
        {SHAPE_LOWER_HEMISPHERE, {{300, 124, kFace}, {300, 160, kShade}}},
        // Above the base, below the curve from the dome's left end.
        {SHAPE_UPPER_HEMISPHERE, {{300, 185, kShade}, {260, 140, kFace}}},
        // The second and fourth of the four cells.
        {SHAPE_SCALE, {{225, 150, kFace}, {275, 150, kShade}, {325, 150, kFace}, {375, 150, kShade}}},
    };
    for (const auto& c : cases) {
        const QImage shaded = DrawFilled(c.shape);
        for (const Probe& p : c.probes)
            EXPECT_EQ(PixelAt(shaded, p.x, p.y), p.colour) << c.shape << " at " << p.x << ", " << p.y;
        // Without shading every face shows the face fill.
        const QImage plain = DrawFilled(c.shape, 0);
        for (const Probe& p : c.probes)
            EXPECT_EQ(PixelAt(plain, p.x, p.y), p.colour == kShade ? kFace : p.colour)
                << c.shape << " unshaded at " << p.x << ", " << p.y;
        // A face without fill has no shading colour: the shading draws nothing.
        const QImage empty = DrawFilled(c.shape, 1, FILL_NONE);
        for (const Probe& p : c.probes)
            EXPECT_EQ(PixelAt(empty, p.x, p.y), kWhite) << c.shape << " unfilled at " << p.x << ", " << p.y;
    }
}

// The cross shades one half of every arm, the halves turning like a pinwheel: the right
// half of the top arm, the lower half of the right arm, the left half of the bottom arm
// and the upper half of the left arm.
TEST_F(ShapeDrawerTest, CrossShadingTurnsLikeAPinwheel)
{
    // Box (300, 50) - (700, 450): tips (503, 50), (700, 253), (503, 450), (300, 253) (51
    // percent of 400 as a float falls short of 204), arms 84 wide.
    const int i = AddNode(SHAPE_CROSS, 500, 250, 200, 200);
    Paint(i, kFace, kBlack);
    Compute(i);
    ASSERT_EQ(Work(i).ptOutline[0], (POINT{503, 50}));
    ASSERT_EQ(Work(i).ptOutline[2], (POINT{700, 253}));
    QImage canvas = Canvas();
    ASSERT_TRUE(Draw(canvas, i, TRUE));
    struct Probe {
        int x, y;
        COLORREF colour;
    } const probes[] = {
        {517, 150, kShade}, {491, 150, kFace},  // top arm
        {620, 265, kShade}, {620, 243, kFace},  // right arm
        {492, 360, kShade}, {517, 360, kFace},  // bottom arm
        {380, 243, kShade}, {380, 265, kFace},  // left arm
        {350, 100, kWhite}, {650, 400, kWhite}, // between the arms
    };
    for (const Probe& p : probes)
        EXPECT_EQ(PixelAt(canvas, p.x, p.y), p.colour) << p.x << ", " << p.y;
    // The lines along both axes.
    EXPECT_GT(Count(canvas, kBlack, 501, 100, 505, 100), 0);
    EXPECT_GT(Count(canvas, kBlack, 400, 251, 400, 255), 0);
}

// A crank over the box (200, 100) - (800, 400): its right side is edge 3 from (800, 340) to
// (800, 385) between the corner arcs at (800, 325) and (800, 400); its top side edge 0 from
// (215, 100) to (485, 100); edge 1 an inner edge down from (500, 100).
class CrankLineTest : public ShapeDrawerTest {
protected:
    QImage DrawCrank(bool bTop, bool bRight, bool bBottom, bool bLeft)
    {
        const int i = AddNode(SHAPE_CRANK, 500, 250, 300, 150);
        Paint(i, CLR_NONE_VALUE, kBlack);
        const bool shown[4] = {bTop, bRight, bBottom, bLeft};
        for (int s = 0; s < 4; ++s)
            Rec(i).aEdge[s].bDraw = shown[s] ? TRUE : FALSE;
        Compute(i);
        QImage canvas = Canvas();
        EXPECT_TRUE(Draw(canvas, i, TRUE));
        return canvas;
    }
};

TEST_F(CrankLineTest, HiddenSideLeavesAGapAlongItsEdge)
{
    const QImage all = DrawCrank(true, true, true, true);
    EXPECT_GT(Count(all, kBlack, 797, 350, 803, 375), 0);

    const QImage gap = DrawCrank(true, false, true, true);
    EXPECT_EQ(Count(gap, kBlack, 797, 345, 803, 380), 0); // the right side's edge
    EXPECT_GT(Count(gap, kBlack, 790, 386, 803, 400), 0); // the corner arc below it stays
    EXPECT_GT(Count(gap, kBlack, 790, 310, 803, 338), 0); // and the one above it
    EXPECT_GT(Count(gap, kBlack, 300, 98, 400, 102), 0);  // the top side
    EXPECT_GT(Count(gap, kBlack, 197, 120, 203, 160), 0); // the left side

    // With every side hidden only the inner edges of the step are left.
    const QImage inner = DrawCrank(false, false, false, false);
    EXPECT_EQ(Count(inner, kBlack, 250, 97, 450, 103), 0);
    EXPECT_EQ(Count(inner, kBlack, 197, 115, 203, 155), 0);
    EXPECT_EQ(Count(inner, kBlack, 400, 397, 700, 403), 0);
    EXPECT_GT(Count(inner, kBlack, 497, 150, 503, 250), 0); // edge 1
    EXPECT_GT(Count(inner, kBlack, 600, 322, 700, 328), 0); // edge 2
}

TEST_F(CrankLineTest, HiddenSideKeepsItsFill)
{
    const int i = AddNode(SHAPE_CRANK, 500, 250, 300, 150);
    Paint(i, kFace, kBlack);
    Rec(i).aEdge[1].bDraw = FALSE;
    Compute(i);
    QImage canvas = Canvas();
    ASSERT_TRUE(Draw(canvas, i, TRUE));
    EXPECT_EQ(PixelAt(canvas, 790, 360), kFace);
    EXPECT_EQ(Count(canvas, kBlack, 797, 345, 803, 380), 0);
}

// The shapes with concave corners of their own get patterns there for "concave only" and
// at their other corners for "convex only"; a cut-out node keeps them.
TEST_F(ShapeDrawerTest, CornerPatternsAtConvexAndConcaveCorners)
{
    const COLORREF kBlue = RGB(0, 0, 255);
    struct Case {
        int shape;
        int x, y, halfW, halfH;
        std::vector<POINT> concave;
        std::vector<POINT> convex;
    } const cases[] = {
        // Box (200, 100) - (800, 400).
        {SHAPE_CRANK, 500, 250, 300, 150, {{500, 325}, {350, 175}},
         {{200, 100}, {500, 100}, {800, 325}, {800, 400}, {350, 400}, {200, 175}}},
        {SHAPE_CONVEX, 500, 250, 300, 150, {{650, 325}, {350, 325}},
         {{350, 100}, {650, 100}, {800, 325}, {800, 400}, {200, 400}, {200, 325}}},
        {SHAPE_CONCAVE, 500, 250, 300, 150, {{350, 325}, {650, 325}},
         {{200, 100}, {350, 100}, {650, 100}, {800, 100}, {800, 400}, {200, 400}}},
        // Box (300, 50) - (700, 450): the tips and the inner corners between the arms.
        {SHAPE_CROSS, 500, 250, 200, 200, {{546, 211}, {546, 296}, {462, 296}, {462, 211}},
         {{503, 50}, {700, 253}, {503, 450}, {300, 253}}},
    };
    for (const auto& c : cases) {
        for (int apply : {1, 2}) {
            const int i = AddNode(c.shape, c.x, c.y, c.halfW, c.halfH);
            Paint(i, kFace, kBlack);
            HookPattern(i, apply);
            Compute(i);
            QImage canvas = Canvas();
            ASSERT_TRUE(Draw(canvas, i, TRUE));
            const std::vector<POINT>& with = (apply == 1) ? c.convex : c.concave;
            const std::vector<POINT>& without = (apply == 1) ? c.concave : c.convex;
            for (const POINT& p : with)
                EXPECT_GT(Count(canvas, kBlue, p.x - 30, p.y - 30, p.x + 30, p.y + 30), 0)
                    << c.shape << " apply " << apply << " at " << p.x << ", " << p.y;
            for (const POINT& p : without)
                EXPECT_EQ(Count(canvas, kBlue, p.x - 6, p.y - 6, p.x + 6, p.y + 6), 0)
                    << c.shape << " apply " << apply << " at " << p.x << ", " << p.y;
        }
    }

    const int i = AddNode(SHAPE_CRANK, 500, 250, 300, 150);
    Paint(i, kFace, kBlack);
    HookPattern(i);
    Rec(i).bCutOut = TRUE;
    Compute(i);
    QImage canvas = Canvas();
    ASSERT_TRUE(Draw(canvas, i, TRUE));
    EXPECT_GT(Count(canvas, kBlue, 170, 70, 230, 130), 0);
    EXPECT_GT(Count(canvas, kBlue, 470, 295, 530, 355), 0);
}

// A cut-out process box is a hole in its plate without bands or inner lines; a cut-out
// bridge still has its corner patterns.
TEST_F(ShapeDrawerTest, CutOutFigures)
{
    const int i = AddNode(SHAPE_PROCESS, 300, 150, 100, 50);
    Paint(i, kFace, kBlack);
    Rec(i).bCutOut = TRUE;
    Rec(i).nCutOutMarginH = 10;
    Rec(i).nCutOutMarginV = 10;
    Compute(i);
    QImage canvas = Canvas();
    ASSERT_TRUE(Draw(canvas, i, TRUE));
    EXPECT_EQ(PixelAt(canvas, 195, 150), kFace);                   // the plate
    EXPECT_EQ(Count(canvas, kWhite, 205, 150, 395, 150), 191); // no band, no inner line

    const int j = AddNode(SHAPE_BRIDGE, 300, 250, 100, 100); // box (200, 150) - (400, 350)
    Paint(j, kFace, kBlack);
    HookPattern(j);
    Rec(j).bCutOut = TRUE;
    Compute(j);
    QImage bridge = Canvas();
    ASSERT_TRUE(Draw(bridge, j, TRUE));
    EXPECT_GT(Count(bridge, RGB(0, 0, 255), 200, 150, 230, 180), 0);
}

// Every drawer with every step on (shadow, corner patterns, edge patterns, shading), also
// cut out, mirrored and on a box shrunk to a point: under the sanitizers this reads and
// writes nothing outside its lists.
TEST_F(ShapeDrawerTest, EveryStepOfEveryDrawerStaysInsideItsLists)
{
    const int shapes[] = {SHAPE_MEMO, SHAPE_BUTTON, SHAPE_CUBE, SHAPE_PROCESS, SHAPE_LOOP, SHAPE_DATABASE,
                          SHAPE_PARALLELOGRAM, SHAPE_UPPER_HEMISPHERE, SHAPE_LOWER_HEMISPHERE, SHAPE_BRIDGE,
                          SHAPE_BALLOON, SHAPE_CLOUD_BALLOON, SHAPE_FACE_BALLOON, SHAPE_PAPER, SHAPE_SCALE,
                          SHAPE_CROSS, SHAPE_CRANK, SHAPE_CONVEX, SHAPE_CONCAVE};
    for (int shape : shapes) {
        for (int variant = 0; variant < 4; ++variant) {
            const int half = (variant == 3) ? 0 : 80;
            const int i = AddNode(shape, 300, 250, half, half / 2);
            Paint(i, kFace, kBlack, 3);
            ObjectRecord& o = Rec(i);
            o.crShadow = RGB(0, 0, 0);
            o.nShadowSize = 100;
            o.bPattern = TRUE;
            o.nPatternWidth = 50;
            o.nPatternInner = 50;
            o.bCutOut = (variant == 1) ? TRUE : FALSE;
            o.bFlipH = (variant == 2) ? TRUE : FALSE;
            for (EdgeRecord& e : o.aEdge)
                e.bPattern = TRUE;
            o.aEdge[2].bDraw = FALSE;
            Compute(i);
            QImage canvas = Canvas();
            EXPECT_TRUE(Draw(canvas, i)) << shape << " variant " << variant;
        }
    }
}

} // namespace
