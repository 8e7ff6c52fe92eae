// The three speech balloons and their shared tail.
#include "ShapeBoxFixture.h"

#include "graphics/MathSub.h"
#include "shapes/NodeSub.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>
#include <vector>

namespace {

using P = POINT;

class BalloonTest : public ShapeNodeTest {
protected:
    // A balloon of the given type over a 200 x 100 box at (100, 100), with the defaults.
    ObjectRecord& MakeBalloon(int nShape, const Quad& box = BoxQuad(200, 100, 100, 100))
    {
        ObjectRecord& o = MakeNode(0, nShape, box);
        o.anParam[0] = nShape == SHAPE_CLOUD_BALLOON ? 80 : (nShape == SHAPE_FACE_BALLOON ? 30 : 40);
        o.anParam[2] = 60;
        o.anParam[4] = 20;
        o.anParam[5] = 50;
        o.anParam[12] = 50;
        o.anParam[13] = -100;
        o.anParam[14] = 100;
        return o;
    }
    std::vector<P> Outline(const Quad& box)
    {
        POINT out[241];
        for (POINT& p : out)
            p = POINT{-1, -1};
        EXPECT_TRUE(theApp.m_nodeSub.MakeBalloonOutline(0, box.data(), out));
        return Points(out, 241);
    }
    static int TipIndex(int nShape)
    {
        return nShape == SHAPE_CLOUD_BALLOON ? 24 : (nShape == SHAPE_FACE_BALLOON ? 12 : 21);
    }
};

TEST_F(BalloonTest, DefaultTipFollowsTheZoom)
{
    struct Case {
        float zoom;
        Quad box;
        P tip;
    } const cases[] = {
        {1.0f, BoxQuad(200, 100, 100, 100), {100, 300}}, // 100 left of the anchor (200, 200), 100 below
        {2.0f, BoxQuad(400, 200, 200, 200), {200, 600}}, // the zoomed box; 200 and 200 away from (400, 400)
    };
    for (int shape : {SHAPE_BALLOON, SHAPE_CLOUD_BALLOON, SHAPE_FACE_BALLOON}) {
        for (const auto& c : cases) {
            theApp.m_docHeader.fZoom = c.zoom;
            MakeBalloon(shape, c.box);
            EXPECT_EQ(Outline(c.box)[TipIndex(shape)], c.tip) << shape << " at zoom " << c.zoom;
        }
    }
}

TEST_F(BalloonTest, PointCountsAndClosedPaths)
{
    struct Case {
        int shape;
        int count;
    } const cases[] = {{SHAPE_BALLOON, 34}, {SHAPE_CLOUD_BALLOON, 37}, {SHAPE_FACE_BALLOON, 19}};
    const Quad box = BoxQuad(200, 100, 100, 100);
    for (const auto& c : cases) {
        MakeBalloon(c.shape);
        const std::vector<P> out = Outline(box);
        EXPECT_EQ(out[c.count - 1], out[0]) << c.shape;
        EXPECT_EQ(out[c.count], (P{-1, -1})) << c.shape;
    }
}

TEST_F(BalloonTest, BalloonCornersAndTailBase)
{
    const Quad box = BoxQuad(200, 100, 100, 100);
    MakeBalloon(SHAPE_BALLOON);
    const std::vector<P> out = Outline(box);
    // rH = 100 x 40 / 100 = 40 along the top and bottom, rV = 50 x 40 / 100 = 20 on the sides
    EXPECT_EQ(out[0], (P{100, 120}));
    EXPECT_EQ(out[1], (P{100, 100}));
    EXPECT_EQ(out[3], (P{140, 100}));
    EXPECT_EQ(out[6], (P{260, 100}));
    EXPECT_EQ(out[9], (P{300, 120}));
    // tail width 100 x 21 / 100 = 21, half 10, around the anchor at 100 along the bottom
    EXPECT_EQ(out[18], (P{210, 200}));
    EXPECT_EQ(out[24], (P{189, 200})); // 0.45 as a float truncates a pixel
    EXPECT_EQ(out[19], out[20]);
    EXPECT_EQ(out[22], out[19]);
}

TEST_F(BalloonTest, SharpCornersAtRateZero)
{
    const Quad box = BoxQuad(200, 100, 100, 100);
    ObjectRecord& o = MakeBalloon(SHAPE_BALLOON);
    o.anParam[0] = 0;
    const std::vector<P> out = Outline(box);
    for (int k : {0, 1, 2, 3, 33})
        EXPECT_EQ(out[k], box[0]) << k;
    for (int k : {6, 7, 8, 9})
        EXPECT_EQ(out[k], box[1]) << k;
}

TEST_F(BalloonTest, MirroredBalloonKeepsItsTailOutside)
{
    const Quad box = Mirrored(BoxQuad(200, 100, 100, 100), true, false);
    ObjectRecord& o = MakeBalloon(SHAPE_BALLOON, box);
    o.bFlipH = TRUE;
    EXPECT_EQ(Outline(box)[21], (P{300, 300}));

    const Quad flipped = Mirrored(BoxQuad(200, 100, 100, 100), false, true);
    o.bFlipH = FALSE;
    o.bFlipV = TRUE;
    const std::vector<P> out = Outline(flipped);
    EXPECT_LT(out[21].y, 100); // above the tail's side, which is on top now
}

// With no offset along the side the tip used to fall onto the anchor whatever its
// distance; it stays that distance out from the side.
TEST_F(BalloonTest, TipStraightBelowTheAnchorKeepsItsDistance)
{
    const Quad box = BoxQuad(200, 100, 100, 100);
    struct Case {
        int ty;
        P tip;
    } const cases[] = {{100, {200, 300}}, {-40, {200, 160}}, {0, {200, 200}}};
    for (int shape : {SHAPE_BALLOON, SHAPE_CLOUD_BALLOON, SHAPE_FACE_BALLOON}) {
        for (const auto& c : cases) {
            ObjectRecord& o = MakeBalloon(shape);
            o.anParam[13] = 0;
            o.anParam[14] = c.ty;
            EXPECT_EQ(Outline(box)[TipIndex(shape)], c.tip) << shape << " ty " << c.ty;
        }
    }
    // Mirrored vertically the tail's side is the top one, and the tip stands above it.
    const Quad flipped = Mirrored(BoxQuad(200, 100, 100, 100), false, true);
    ObjectRecord& o = MakeBalloon(SHAPE_BALLOON, flipped);
    o.bFlipV = TRUE;
    o.anParam[13] = 0;
    EXPECT_EQ(Outline(flipped)[21], (P{200, 0}));
}

TEST_F(BalloonTest, FullBendPutsTheControlsOnTheVerticalPoint)
{
    const Quad box = BoxQuad(200, 100, 100, 100);
    ObjectRecord& o = MakeBalloon(SHAPE_BALLOON);
    o.anParam[12] = 99;
    // V lies ty = 100 below the anchor (200, 200)
    const std::vector<P> out = Outline(box);
    for (int k : {19, 20, 22, 23})
        EXPECT_EQ(out[k], (P{200, 300})) << k;
}

TEST_F(BalloonTest, FullRoundnessLeavesNoStraightStretches)
{
    const Quad box = BoxQuad(200, 100, 100, 100);
    ObjectRecord& o = MakeBalloon(SHAPE_BALLOON);
    o.anParam[0] = 100;
    const std::vector<P> out = Outline(box);
    // rH = 100 and rV = 50: each straight stretch starts where it ends.
    EXPECT_EQ(out[3], (P{200, 100}));
    EXPECT_EQ(out[6], out[3]);
    EXPECT_EQ(out[9], (P{300, 150}));
    EXPECT_EQ(out[12], out[9]);
    EXPECT_EQ(out[30], (P{100, 150}));
    EXPECT_EQ(out[33], out[30]);
}

TEST_F(BalloonTest, AnchorAtTheCorner)
{
    const Quad box = BoxQuad(200, 100, 100, 100);
    ObjectRecord& o = MakeBalloon(SHAPE_BALLOON);
    o.anParam[5] = 0;
    const std::vector<P> out = Outline(box);
    EXPECT_EQ(out[24], (P{90, 200})); // half a tail width beyond the corner
    EXPECT_EQ(out[18], (P{110, 200}));
}

TEST_F(BalloonTest, CloudWithoutValleys)
{
    const Quad box = BoxQuad(600, 300);
    ObjectRecord& o = MakeBalloon(SHAPE_CLOUD_BALLOON, box);
    o.anParam[0] = 0;
    const std::vector<P> out = Outline(box);
    EXPECT_EQ(out[3], (P{200, 0}));   // VT2 on the top side
    EXPECT_EQ(out[9], (P{400, 0}));   // VT4
    EXPECT_EQ(out[12], (P{600, 100})); // VR2 on the right side
    EXPECT_EQ(out[30], (P{0, 200}));  // VL4 on the left side
    EXPECT_EQ(out[21].y, 300);        // the tail's base on the bottom itself
}

TEST_F(BalloonTest, FaceCheekPoints)
{
    const Quad box = BoxQuad(100, 100);
    MakeBalloon(SHAPE_FACE_BALLOON, box);
    const std::vector<P> out = Outline(box);
    EXPECT_EQ(out[0], (P{15, 60}));
    EXPECT_EQ(out[6], (P{85, 60}));
    EXPECT_EQ(out[3], (P{50, 0}));
    EXPECT_EQ(out[8], (P{100, 100}));
    EXPECT_EQ(out[16], (P{0, 100}));
}

// The tip stands out from the anchor only for a zero offset along the side. An offset
// too short to move K off the anchor (1 pixel on this 200-pixel side), or any offset from
// an anchor at the side's right end, leaves the tip on the anchor and no tail below the
// side; a real offset turns the tip below K. At the left end the side's own corner gives
// no direction out of it, so even a zero offset keeps the tip on the anchor. Drawn on white, the face colour shows where
// the tail hangs and nowhere else below the box.
TEST_F(BalloonTest, TailTipByAnchorAndOffsetDrawn)
{
    const Quad box = BoxQuad(200, 100, 100, 100); // bottom side y = 200, x 100 .. 300
    const COLORREF face = RGB(166, 202, 240);
    struct Case {
        int anchor;
        int tx;
        P tip;
        bool tail; // drawn below the side
    } const cases[] = {
        {0, -1, {100, 200}, false},  {0, 0, {100, 200}, false},  {0, 1, {100, 200}, false},
        {50, -1, {200, 200}, false}, {50, 0, {200, 300}, true},  {50, 1, {200, 200}, false},
        {100, -1, {300, 200}, false}, {100, 0, {300, 300}, true}, {100, 1, {300, 200}, false},
        {0, -50, {50, 300}, true},   {50, 50, {250, 300}, true}, {100, -50, {300, 200}, false},
    };
    for (const Case& c : cases) {
        ObjectRecord& o = MakeBalloon(SHAPE_BALLOON, box);
        o.crLine = CLR_NONE_VALUE;
        o.anParam[4] = 99;  // a base 100 wide
        o.anParam[5] = c.anchor;
        o.anParam[12] = 0;  // the controls midway between the anchor and V
        o.anParam[13] = c.tx;
        o.anParam[14] = 100;
        EXPECT_EQ(Outline(box)[21], c.tip) << c.anchor << "% " << c.tx;

        QImage image(400, 400, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            ASSERT_TRUE(theApp.m_nodeSub.DrawBalloonNode(&painter, 0));
        }
        const int anchorX = 100 + 2 * c.anchor;
        const int probeX = (anchorX + c.tip.x) / 2;
        EXPECT_EQ(PixelAt(image, 200, 150), face) << c.anchor << "% " << c.tx; // the body
        EXPECT_EQ(PixelAt(image, probeX, 230) == face, c.tail) << c.anchor << "% " << c.tx;
        EXPECT_NE(PixelAt(image, probeX - 60, 230), face) << c.anchor << "% " << c.tx;
        EXPECT_NE(PixelAt(image, probeX + 60, 230), face) << c.anchor << "% " << c.tx;
        EXPECT_EQ(CountPixels(image, face, QRect(0, 302, 400, 98)), 0) << c.anchor << "% " << c.tx;
        if (!c.tail) {
            EXPECT_EQ(CountPixels(image, face, QRect(0, 205, 400, 195)), 0) << c.anchor << "% " << c.tx;
        }
    }
}

} // namespace
