// Shape defaults of new and changed nodes.
#include "NodeFixture.h"

#include "platform/Profile.h"

namespace {

// Compares all 28 parameters at once, so a value that should have stayed at its base fails the
// test as well as a wrong default.
class ShapeDefaultsTest : public NodeFixture {
protected:

    // Sets the parameters of shape type t with insert tool n and returns them.
    std::vector<int> Defaults(int t, int nTool, int nVertices = 4, BOOL bIrregular = FALSE)
    {
        // Created as a rectangle and then given the type directly in the record, so the parameters
        // of type t come from the call under test alone.
        const int i = AddNode(SHAPE_RECT, 300, 200, 100, 50);
        Rec(i).nShape = t;
        theApp.m_nodeSub.SetDefaultShapeParams(nVertices, i, nTool, bIrregular);
        // Copied out, so the result does not depend on the record.
        return std::vector<int>(Rec(i).anParam, Rec(i).anParam + 28);
    }

    // The 28 values: [15] = [16] = [25] = 1, the rest 0 unless given.
    static std::vector<int> Expect(std::initializer_list<std::pair<int, int>> values)
    {
        // The given pairs are written last and override the base values. A pair with value 0
        // changes nothing and only makes the zero visible in the table.
        std::vector<int> p(28, 0);
        p[15] = p[16] = p[25] = 1;
        for (const auto& [index, value] : values)
            p[index] = value;
        return p;
    }
};

// The insert tool can change the defaults within one type: the ellipse gets 7, 46 or 20 in [0],
// and the two loop tools swap which of [2] and [4] is 60. Type 40 shows that a type without
// defaults of its own gets just the base values.
TEST_F(ShapeDefaultsTest, TableByShapeTypeAndTool)
{
    struct Case {
        int shape, tool;
        std::vector<int> expected;
    } const cases[] = {
        {SHAPE_IMAGE, 1, Expect({})},
        {SHAPE_RECT, 1, Expect({})},
        {SHAPE_ELLIPSE, 1, Expect({{0, 7}})},
        {SHAPE_ELLIPSE, 66, Expect({{0, 46}})},
        {SHAPE_ELLIPSE, 67, Expect({{0, 20}})},
        {SHAPE_MEMO, 1, Expect({{0, 30}})},
        {SHAPE_ARROW, 1, Expect({{2, 40}, {3, 60}, {4, 40}, {5, 50}})},
        {SHAPE_ARROW, 102, Expect({{2, 40}, {3, 60}, {4, 0}, {5, 50}})},
        {SHAPE_CURVED_ARROW, 1, Expect({{2, 40}, {6, 40}, {7, 50}})},
        {SHAPE_CURVED_ARROW, 124, Expect({{2, 40}, {3, 40}, {4, 50}, {6, 40}, {7, 50}})},
        {SHAPE_E_ARROW, 130, Expect({{0, 40}, {2, 40}, {3, 40}, {4, 50}, {5, 40}, {6, 40}, {7, 50}, {8, 40}, {9, 50}})},
        {SHAPE_X_ARROW, 1, Expect({{2, 40}, {5, 50}, {12, 50}, {13, 40}, {14, 40}})},
        {SHAPE_X_ARROW, 140, Expect({{2, 40}, {3, 40}, {4, 40}, {5, 50}, {6, 40}, {7, 40}, {8, 40}, {9, 40},
                                     {12, 50}, {13, 40}, {14, 40}})},
        {SHAPE_LOOP, 40, Expect({{2, 0}, {4, 60}})},
        {SHAPE_LOOP, 41, Expect({{2, 60}, {4, 0}})},
        {SHAPE_FACE_BALLOON, 1, Expect({{0, 30}, {2, 60}, {4, 20}, {5, 50}, {12, 50}, {13, -100}, {14, 100}})},
        {SHAPE_CROSS, 71, Expect({{4, 15}, {5, 50}, {7, 15}, {12, 60}})},
        {SHAPE_CONCAVE, 1, Expect({{0, 30}, {3, 25}, {6, 75}, {8, 75}, {13, 0}})},
        {40, 1, Expect({})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Defaults(c.shape, c.tool), c.expected) << c.shape << " tool " << c.tool;
}

TEST_F(ShapeDefaultsTest, ShapeChangeResetsEverythingButTheBlurRange)
{
    const int i = AddNode(SHAPE_RECT, 300, 200, 100, 50);
    Rec(i).anParam[0] = 25;
    Rec(i).anParam[10] = 9;
    Rec(i).anParam[27] = 6;
    // A painted node is visible, so the reference colours stay out of this test.
    Paint(i, RGB(1, 2, 3));
    Rec(i).nShape = SHAPE_ELLIPSE;
    // Tool 0 stands for a shape change on an existing node; the caller sets nShape first.
    theApp.m_nodeSub.SetDefaultShapeParams(0, i, 0, FALSE);
    EXPECT_EQ(Rec(i).anParam[0], 7);
    EXPECT_EQ(Rec(i).anParam[10], 0);
    EXPECT_EQ(Rec(i).anParam[27], 6);
    EXPECT_EQ(Rec(i).nPointCount, 8);
}

// A star stores two points per vertex, so 5 gives 10 and 12 gives 24, while a polygon stores one.
// The irregular flag ends up in [9].
TEST_F(ShapeDefaultsTest, StarsFromTheStarAndBarrierTools)
{
    const int star = AddNode(SHAPE_STAR, 300, 200, 100, 100);
    theApp.m_nodeSub.SetDefaultShapeParams(5, star, 36, FALSE);
    EXPECT_EQ(Rec(star).anParam[7], 5);
    EXPECT_EQ(Rec(star).anParam[8], 50);
    EXPECT_EQ(Rec(star).anParam[9], 0);
    EXPECT_EQ(Rec(star).nPointCount, 10);

    const int barrier = AddNode(SHAPE_STAR, 300, 200, 100, 100);
    theApp.m_nodeSub.SetDefaultShapeParams(12, barrier, 35, TRUE);
    EXPECT_EQ(Rec(barrier).anParam[7], 12);
    EXPECT_EQ(Rec(barrier).anParam[9], 1);
    EXPECT_EQ(Rec(barrier).nPointCount, 24);

    const int triangle = AddNode(SHAPE_POLYGON, 300, 200, 100, 100);
    theApp.m_nodeSub.SetDefaultShapeParams(3, triangle, 33, FALSE);
    EXPECT_EQ(Rec(triangle).anParam[7], 3);
    EXPECT_EQ(Rec(triangle).nPointCount, 3);

    // Vertex count 0 means 5.
    theApp.m_nodeSub.SetDefaultShapeParams(0, triangle, 0, FALSE);
    // The node held 3 before, so 5 shows that a count of 0 does not keep the old number.
    EXPECT_EQ(Rec(triangle).anParam[7], 5);
    EXPECT_EQ(Rec(triangle).nPointCount, 5);
}

TEST_F(ShapeDefaultsTest, PlusObjectNodes)
{
    const int n = AddSquarePlusObject();
    const int i = AddNode(SHAPE_PLUS_BASE + n, 300, 200, 100, 50);
    // The unused list entries have to be -1, because 0 is a valid library index.
    for (int k = 0; k < 15; ++k)
        EXPECT_EQ(Rec(i).anParam[k], -1) << k;
    EXPECT_EQ(Rec(i).anParam[15], 1);
    EXPECT_EQ(Rec(i).anParam[16], 1);
    EXPECT_EQ(Rec(i).nPointCount, 15);

    // A plus object outside the library: parameters, but the old count and colours.
    Rec(i).nShape = SHAPE_PLUS_BASE + 5;
    // A count no shape here produces, so any recalculation would show.
    Rec(i).nPointCount = 77;
    // Without fill and line the node is invisible, which would otherwise make a shape change fetch
    // the reference colours.
    Paint(i, CLR_NONE_VALUE);
    theApp.m_nodeSub.SetDefaultShapeParams(0, i, 0, FALSE);
    EXPECT_EQ(Rec(i).anParam[3], -1);
    EXPECT_EQ(Rec(i).nPointCount, 77);
    EXPECT_EQ(Rec(i).fillFace.crFill, CLR_NONE_VALUE);
    EXPECT_EQ(Rec(i).crLine, CLR_NONE_VALUE);
}

TEST_F(ShapeDefaultsTest, InvisibleNodeTakesTheReferenceColoursOnAShapeChange)
{
    // AddNode leaves the node without fill and line colour, which is what makes it count as
    // invisible.
    const int i = AddNode(SHAPE_RECT, 300, 200, 100, 50);
    Rec(i).nShape = SHAPE_ELLIPSE;
    theApp.m_nodeSub.SetDefaultShapeParams(0, i, 0, FALSE);
    EXPECT_EQ(Rec(i).fillFace.crFill, RGB(166, 202, 240));
    // The same colour as the plain number a setting holds, with red in the lowest byte: 166 + 202
    // * 256 + 240 * 65536.
    EXPECT_EQ(Rec(i).fillFace.crFill, 15780518u);
    EXPECT_EQ(Rec(i).crLine, 0u);

    // Settings are decimal text: 255 is pure red, and -1 reads back as no colour.
    Profile::WriteString("NODE", "refMen", "255");
    Profile::WriteString("NODE", "refLine", "-1");
    // The call above gave the node colours; unless they are removed again, it counts as visible
    // and the new settings are not used.
    Paint(i, CLR_NONE_VALUE);
    theApp.m_nodeSub.SetDefaultShapeParams(0, i, 0, FALSE);
    EXPECT_EQ(Rec(i).fillFace.crFill, RGB(255, 0, 0));
    EXPECT_EQ(Rec(i).crLine, CLR_NONE_VALUE);
}

TEST_F(ShapeDefaultsTest, VisibleNodesAndInsertToolsKeepTheirColours)
{
    // Red as reference fill would show up at once if either node below took it.
    Profile::WriteString("NODE", "refMen", "255");
    const int lineOnly = AddNode(SHAPE_RECT, 300, 200, 100, 50);
    // One visible colour is enough: with only the line set, the missing fill is not filled in
    // either.
    Rec(lineOnly).crLine = RGB(0, 0, 9);
    theApp.m_nodeSub.SetDefaultShapeParams(0, lineOnly, 0, FALSE);
    EXPECT_EQ(Rec(lineOnly).fillFace.crFill, CLR_NONE_VALUE);
    EXPECT_EQ(Rec(lineOnly).crLine, RGB(0, 0, 9));

    // A tool never reads the settings.
    const int created = AddNode(SHAPE_RECT, 300, 200, 100, 50);
    // This node is invisible like the one in the test before, so the tool number 12 instead of 0
    // is what keeps its colours unset.
    theApp.m_nodeSub.SetDefaultShapeParams(4, created, 12, FALSE);
    EXPECT_EQ(Rec(created).fillFace.crFill, CLR_NONE_VALUE);
    EXPECT_EQ(Rec(created).crLine, CLR_NONE_VALUE);
}

} // namespace
