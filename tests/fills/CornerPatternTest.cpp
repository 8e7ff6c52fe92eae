// Corner patterns: the hook band and plus objects at corners.
#include "FillsTestSupport.h"

#include "PatternTestSupport.h"
#include "graphics/CornerPattern.h"
#include "graphics/PlusBlockPainter.h"

namespace {

constexpr COLORREF kBand = 0x0000FF;

class CornerPatternTest : public FillsTest {
protected:
    void SetUp() override
    {
        FillsTest::SetUp();
        // The box's diagonal is 282 pixels: the unit is 28, so 40 % is 11 pixels and 10 %
        // is 2; the start points lie 141 x 31 / 100 = 43 pixels from the corner.
        m_node = AddNode(SHAPE_RECT, 100, 100, 300, 300);
        ObjectRecord& rec = theApp.m_pObjects[m_node];
        rec.bPattern = TRUE;
        rec.nPatternKind = 0;
        rec.nPatternApply = 0;
        rec.nPatternWidth = 40;
        rec.nPatternInner = 10;
        rec.nPatternStartOuter = 40;
        rec.nPatternHeight = 10;
        rec.nPatternDistance = 30;
        rec.nPatternRound = 0;
        rec.nPatternLineWidth = 0;
        rec.fillPattern.nFillKind = FILL_SOLID;
        rec.fillPattern.crFill = kBand;
    }
    void DrawTopLeft(BOOL bConvex = TRUE)
    {
        FillPainter fills(m_context);
        PlusBlockPainter blocks(fills, nullptr);
        CornerPattern corners(fills, blocks);
        corners.DrawCornerPattern(&m_dc, m_node, bConvex, {100, 100}, {100, 100}, {300, 100}, {100, 300});
    }
    int m_node = 0;
};

} // namespace

TEST_F(CornerPatternTest, HookBandFollowsMirroring)
{
    // Unmirrored, the wide outer part of the band lies outside the box: from 11 above the
    // top edge to 2 below it, and as far left of the left edge.
    DrawTopLeft();
    EXPECT_EQ(Pixel(120, 92), kBand);
    EXPECT_EQ(Pixel(92, 120), kBand);
    EXPECT_EQ(Pixel(120, 108), kKey);
    EXPECT_EQ(Pixel(150, 95), kKey) << "the band ends at the start point";

    struct Case {
        BOOL flipH, flipV;
        bool outside;
    };
    const Case cases[] = {{TRUE, FALSE, false}, {FALSE, TRUE, false}, {TRUE, TRUE, true}, {FALSE, FALSE, true}};
    for (const Case& c : cases) {
        ClearCanvas();
        theApp.m_pObjects[m_node].bFlipH = c.flipH;
        theApp.m_pObjects[m_node].bFlipV = c.flipV;
        DrawTopLeft();
        // Mirrored in one direction the band turns to the other side of each edge.
        EXPECT_EQ(Pixel(120, 92), c.outside ? kBand : kKey) << c.flipH << c.flipV;
        EXPECT_EQ(Pixel(120, 108), c.outside ? kKey : kBand) << c.flipH << c.flipV;
        EXPECT_EQ(Pixel(108, 120), c.outside ? kKey : kBand) << c.flipH << c.flipV;
    }
}

TEST_F(CornerPatternTest, ConcaveCornersSwapInnerAndOuterWidths)
{
    DrawTopLeft(FALSE);
    EXPECT_EQ(Pixel(120, 99), kBand);
    EXPECT_EQ(Pixel(120, 92), kKey) << "the narrow inner width now lies outside";
    EXPECT_EQ(Pixel(120, 108), kBand);
}

TEST_F(CornerPatternTest, FrameLineOnlyWithAWidth)
{
    theApp.m_pObjects[m_node].nPatternLineWidth = 3;
    DrawTopLeft();
    EXPECT_EQ(Pixel(120, 89), RGB(191, 0, 0)) << "the frame is 64 darker than the band";
    ClearCanvas();
    theApp.m_pObjects[m_node].nPatternLineWidth = 0;
    DrawTopLeft();
    EXPECT_EQ(CountPixels(RGB(191, 0, 0), QRect(0, 0, 400, 400)), 0);
}

TEST_F(CornerPatternTest, NoHookWithoutACornerOrWhenTheCornerDoesNotQualify)
{
    FillPainter fills(m_context);
    PlusBlockPainter blocks(fills, nullptr);
    CornerPattern corners(fills, blocks);
    // Parallel edges: a straight vertex has no corner.
    corners.DrawCornerPattern(&m_dc, m_node, TRUE, {200, 100}, {200, 100}, {300, 100}, {100, 100});
    EXPECT_EQ(CountPixels(kKey, QRect(0, 0, 400, 400)), 400 * 400);

    // Convex corners only: a concave corner draws nothing; concave only: the reverse.
    theApp.m_pObjects[m_node].nPatternApply = 1;
    DrawTopLeft(FALSE);
    EXPECT_EQ(CountPixels(kKey, QRect(0, 0, 400, 400)), 400 * 400);
    DrawTopLeft(TRUE);
    EXPECT_EQ(Pixel(120, 92), kBand);
    ClearCanvas();
    theApp.m_pObjects[m_node].nPatternApply = 2;
    DrawTopLeft(TRUE);
    EXPECT_EQ(CountPixels(kKey, QRect(0, 0, 400, 400)), 400 * 400);
    DrawTopLeft(FALSE);
    EXPECT_EQ(Pixel(120, 99), kBand);
}

TEST_F(CornerPatternTest, PlusObjectAtTheCornerAndPastTheLibrary)
{
    MakeRectanglePlusObject(0, 0, 0, 990, 990);
    ObjectRecord& rec = theApp.m_pObjects[m_node];
    rec.nPatternKind = 1; // plus object 0
    rec.nPatternRound = 1; // upright
    rec.nPatternWidth = 10;
    rec.nPatternHeight = 5; // 40 x 30, centred on the corner
    rec.nPatternInner = 0;
    theApp.m_docHeader.nPlusObjectCount = 1;
    DrawTopLeft();
    EXPECT_EQ(Pixel(100, 100), kBand);
    EXPECT_EQ(Pixel(82, 86), kBand);
    EXPECT_EQ(Pixel(77, 100), kKey);
    EXPECT_EQ(Pixel(100, 118), kKey);

    // The position moves it along its height, by canvas pixels at any zoom.
    ClearCanvas();
    rec.nPatternInner = 10;
    DrawTopLeft();
    EXPECT_EQ(Pixel(100, 76), kBand);
    EXPECT_EQ(Pixel(100, 110), kKey);

    ClearCanvas();
    rec.nPatternKind = 2; // plus object 1: past a library of one
    DrawTopLeft();
    EXPECT_EQ(CountPixels(kKey, QRect(0, 0, 400, 400)), 400 * 400);
}

TEST_F(CornerPatternTest, PlusObjectAlongTheBisectorPointsOutwards)
{
    // A block filling the plus object's top half: on a convex corner the top lies away
    // from the node, on a concave one towards it.
    MakeRectanglePlusObject(0, 0, 0, 990, 490);
    ObjectRecord& rec = theApp.m_pObjects[m_node];
    rec.nPatternKind = 1;
    rec.nPatternRound = 0;
    rec.nPatternWidth = 10;
    rec.nPatternHeight = 10;
    rec.nPatternInner = 0;
    theApp.m_docHeader.nPlusObjectCount = 1;
    DrawTopLeft(TRUE);
    EXPECT_EQ(Pixel(88, 88), kBand) << "the top half stands outside the corner";
    EXPECT_EQ(Pixel(112, 112), kKey);
    ClearCanvas();
    DrawTopLeft(FALSE);
    EXPECT_EQ(Pixel(112, 112), kBand);
    EXPECT_EQ(Pixel(88, 88), kKey);
    // The direction field 1 turns the choice round.
    ClearCanvas();
    rec.nPatternStartOuter = 1;
    DrawTopLeft(TRUE);
    EXPECT_EQ(Pixel(112, 112), kBand);
    EXPECT_EQ(Pixel(88, 88), kKey);
}
