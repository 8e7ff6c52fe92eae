// Edge patterns: plus objects on the sides of box-like nodes, single and mirrored.
#include "FillsTestSupport.h"

#include "PatternTestSupport.h"
#include "graphics/EdgePattern.h"
#include "graphics/PlusBlockPainter.h"

namespace {

constexpr COLORREF kOrnament = 0xC08000;

class EdgePatternTest : public FillsTest {
protected:
    void SetUp() override
    {
        FillsTest::SetUp();
        // A plus object whose only block is its top-left quarter shows every flip.
        MakeRectanglePlusObject(0, 0, 0, 490, 490);
        theApp.m_docHeader.nPlusObjectCount = 1;
        m_node = AddNode(SHAPE_RECT, 100, 100, 300, 200);
        // Top side: 50 % of 200 wide and 40 % of 100 high: a 100 x 40 pattern from
        // (150, 80) to (250, 120), centred on the side.
        EdgeRecord& e = Edge(0);
        e.bPattern = TRUE;
        e.nPatternKind = 0;
        e.nPatternWidth = 50;
        e.nPatternHeight = 40;
        e.nPatternMirror = -1;
        e.fill.nFillKind = FILL_SOLID;
        e.fill.crFill = kOrnament;
    }
    EdgeRecord& Edge(int k) { return theApp.m_pObjects[m_node].aEdge[k]; }
    void Draw(int k)
    {
        FillPainter fills(m_context);
        PlusBlockPainter blocks(fills, nullptr);
        EdgePattern(blocks).DrawEdgePattern(&m_dc, m_node, k);
    }
    int m_node = 0;
};

} // namespace

TEST_F(EdgePatternTest, SinglePatternStandsOnTheSideAndFlips)
{
    Draw(0);
    EXPECT_EQ(Pixel(160, 85), kOrnament) << "the top-left quarter of the pattern";
    EXPECT_EQ(Pixel(240, 85), kKey);
    EXPECT_EQ(Pixel(160, 115), kKey);
    EXPECT_EQ(Pixel(145, 85), kKey);

    ClearCanvas();
    Edge(0).bPatternFlipH = TRUE;
    Draw(0);
    EXPECT_EQ(Pixel(240, 85), kOrnament);
    EXPECT_EQ(Pixel(160, 85), kKey);

    // Both flips turn it half a turn within its quad.
    ClearCanvas();
    Edge(0).bPatternFlipV = TRUE;
    Draw(0);
    EXPECT_EQ(Pixel(240, 115), kOrnament);
    EXPECT_EQ(Pixel(160, 85), kKey);
    EXPECT_EQ(Pixel(240, 85), kKey);
}

TEST_F(EdgePatternTest, PositionsMoveAlongAndAwayFromTheSide)
{
    Edge(0).nPatternPosV = 10; // outwards
    Draw(0);
    EXPECT_EQ(Pixel(160, 72), kOrnament);
    EXPECT_EQ(Pixel(160, 95), kKey);

    ClearCanvas();
    Edge(0).nPatternPosV = 0;
    Edge(0).nPatternPosH = 30; // along the side: to the left
    Draw(0);
    EXPECT_EQ(Pixel(125, 85), kOrnament);
    EXPECT_EQ(Pixel(175, 85), kKey);
}

TEST_F(EdgePatternTest, OtherSidesTurnThePatternOutwards)
{
    // Bottom side: turned half a turn, so the quarter lands at the bottom right.
    Edge(2) = Edge(0);
    Draw(2);
    EXPECT_EQ(Pixel(240, 215), kOrnament);
    EXPECT_EQ(Pixel(160, 185), kKey);
}

TEST_F(EdgePatternTest, MirroredPairs)
{
    // Overlap 0: two halves meeting on the axis, the second the mirror of the first.
    Edge(0).nPatternMirror = 0;
    Draw(0);
    EXPECT_EQ(Pixel(160, 85), kOrnament);
    EXPECT_EQ(Pixel(240, 85), kOrnament);
    EXPECT_EQ(Pixel(190, 85), kKey) << "each half's quarter takes half of that half";
    EXPECT_EQ(Pixel(210, 85), kKey);

    // Overlap 500: each half as wide as the whole single pattern.
    ClearCanvas();
    Edge(0).nPatternMirror = 500;
    Draw(0);
    EXPECT_EQ(Pixel(190, 85), kOrnament);
    EXPECT_EQ(Pixel(210, 85), kOrnament);
    EXPECT_EQ(Pixel(160, 115), kKey);
}

TEST_F(EdgePatternTest, PatternPastTheLibraryDrawsNothing)
{
    Edge(0).nPatternKind = 1;
    Draw(0);
    Edge(0).nPatternKind = -1;
    Draw(0);
    EXPECT_EQ(CountPixels(kKey, QRect(0, 0, 400, 400)), 400 * 400);
}

TEST_F(EdgePatternTest, CrankSidesUseTheirPartOfTheBox)
{
    ObjectRecord& rec = theApp.m_pObjects[m_node];
    rec.nShape = SHAPE_CRANK;
    rec.anParam[3] = 50;  // the top side runs over the left half
    rec.anParam[6] = 25;
    rec.anParam[8] = 40;
    rec.anParam[13] = 60;
    struct Case {
        int side;
        POINT expected[4];
    };
    const Case cases[] = {
        {0, {{100, 100}, {200, 100}, {200, 200}, {100, 200}}},
        {1, {{100, 140}, {300, 140}, {300, 200}, {100, 200}}},
        {2, {{150, 100}, {300, 100}, {300, 200}, {150, 200}}},
        {3, {{100, 100}, {300, 100}, {300, 160}, {100, 160}}},
    };
    for (const Case& c : cases) {
        POINT box[4] = {{100, 100}, {300, 100}, {300, 200}, {100, 200}};
        EdgePattern::GetEdgeSideBox(box, m_node, c.side);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(box[k], c.expected[k]) << "side " << c.side << " corner " << k;
    }
    // Other shapes keep the whole box.
    rec.nShape = SHAPE_RECT;
    POINT box[4] = {{100, 100}, {300, 100}, {300, 200}, {100, 200}};
    EdgePattern::GetEdgeSideBox(box, m_node, 0);
    EXPECT_EQ(box[1], (POINT{300, 100}));

    // The crank's top pattern is centred on the top side's part.
    rec.nShape = SHAPE_CRANK;
    Edge(0).bPatternFlipH = FALSE;
    Draw(0);
    EXPECT_EQ(Pixel(130, 85), kOrnament);
    EXPECT_EQ(Pixel(160, 85), kKey);
}
