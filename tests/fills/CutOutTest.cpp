// Cut-out drawing: the face fill covers the enlarged box and leaves the figure open.
#include "FillsTestSupport.h"

#include "PatternTestSupport.h"
#include "graphics/CutOutPainter.h"
#include "graphics/MathSub.h"

#include <vector>

namespace {

// Checks CutOutPainter by drawing one node on the test canvas and reading pixels back. The plate
// comes from the node's record, its box grown by the cut-out margins, while the holes come from
// the point lists handed to the draw calls, so the fixture keeps both on the same box from (100,
// 100) to (200, 180). A pixel in the margin must then show the face fill and a pixel inside the
// figure the untouched canvas colour. Later tests change the record between draws and clear the
// canvas first.
constexpr COLORREF kPlate = 0x0000FF;
constexpr COLORREF kLine = 0xFF0000;

class CutOutTest : public FillsTest {
protected:
    void SetUp() override
    {
        FillsTest::SetUp();
        m_node = AddNode(SHAPE_POLYGON, 100, 100, 200, 180, kPlate);
        ObjectRecord& rec = theApp.m_pObjects[m_node];
        rec.bCutOut = TRUE;
        rec.nCutOutMarginH = 10;
        rec.nCutOutMarginV = 10;
        // Must match the box given to AddNode; otherwise the hole and the plate would no longer
        // share a centre and the pixel positions below would not hold.
        m_outline = BoxQuad(100, 80, 100, 100);
    }
    void Draw()
    {
        FillPainter fills(m_context);
        CutOutPainter(fills).DrawNodeOutline(m_node, &m_dc, m_outline.data(), 4, FALSE);
    }
    int m_node = 0;
    Quad m_outline;
};

} // namespace

TEST_F(CutOutTest, FigureIsAHoleInTheEnlargedPlate)
{
    POINT plate[5];
    CutOutPainter::GetCutOutRect(m_node, plate);
    // The box grown by 10 each way (the vertical step lands a pixel short: 90 / 80 as a
    // float is just below 1.125), against the outline's sense and closed.
    const POINT expected[5] = {{90, 91}, {90, 189}, {210, 189}, {210, 91}, {90, 91}};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(plate[k], expected[k]) << k;

    Draw();
    EXPECT_EQ(Pixel(150, 140), kKey) << "the figure is cut out";
    EXPECT_EQ(Pixel(100, 100), kKey);
    EXPECT_EQ(Pixel(95, 95), kPlate);
    EXPECT_EQ(Pixel(205, 185), kPlate);
    EXPECT_EQ(Pixel(150, 90), kKey);
    EXPECT_EQ(Pixel(150, 185), kPlate);
    EXPECT_EQ(Pixel(85, 85), kKey);
    EXPECT_EQ(Pixel(210, 150), kKey);
    // The plate's corners give 210 - 90 = 120 columns and 189 - 91 = 98 rows; the 100 x 80 figure
    // is taken out, which leaves 3760 pixels.
    EXPECT_EQ(CountPixels(kPlate, QRect(0, 0, 400, 400)), 120 * 98 - 100 * 80);
}

TEST_F(CutOutTest, WithoutMarginsThePlateIsTheBox)
{
    theApp.m_pObjects[m_node].nCutOutMarginH = 0;
    theApp.m_pObjects[m_node].nCutOutMarginV = 0;
    Draw();
    EXPECT_EQ(CountPixels(kKey, QRect(0, 0, 400, 400)), 400 * 400) << "a plate that is all hole";
}

TEST_F(CutOutTest, GradationSpansThePlate)
{
    FillSpec& fill = theApp.m_pObjects[m_node].fillFace;
    fill.nFillKind = FILL_GRADATION;
    fill.nGradePattern = 0;
    // Clearing every stop first keeps the ramp independent of the colours the node was created
    // with.
    for (COLORREF& c : fill.crGrade)
        c = 0;
    fill.crGrade[2] = 0xFFFFFF;
    Draw();
    EXPECT_EQ(Pixel(90, 150), 0x000000u) << "stop 0 at the plate's left edge, not the figure's";
    // The last plate column is 119 of 120 steps along the ramp, about 252; the limit of 245 leaves
    // room for rounding.
    EXPECT_GT(GetRValue(Pixel(209, 150)), 245);
    EXPECT_EQ(Pixel(150, 140), kKey);
}

TEST_F(CutOutTest, OutlineAndPlateFrame)
{
    ObjectRecord& rec = theApp.m_pObjects[m_node];
    rec.bCutOutOutline = TRUE;
    Draw(); // no line colour: neither outline nor frame
    EXPECT_EQ(CountPixels(kLine, QRect(0, 0, 400, 400)), 0);
    EXPECT_EQ(Pixel(90, 150), kPlate);

    ClearCanvas();
    rec.crLine = kLine;
    Draw();
    EXPECT_EQ(Pixel(90, 150), kLine) << "the plate's frame";
    EXPECT_EQ(Pixel(100, 150), kLine) << "the figure's outline";
    EXPECT_EQ(Pixel(150, 140), kKey);

    // With the flag off the plate's frame goes but the figure's outline stays: bCutOutOutline
    // governs the frame, and the line colour alone is enough for the figure.
    ClearCanvas();
    rec.bCutOutOutline = FALSE;
    Draw();
    EXPECT_EQ(Pixel(90, 150), kPlate);
    EXPECT_EQ(Pixel(100, 150), kLine);
}

TEST_F(CutOutTest, RectangleWithAHiddenSideStrokesTheOtherSides)
{
    // The 25-point outline of a rectangle with square corners: each corner repeated
    // where its arcs and control points would be.
    const POINT q0{100, 100}, q1{200, 100}, q2{200, 180}, q3{100, 180};
    // The runs of 5, 6, 6, 6 and 2 points put each change of corner in the middle of a curve.
    // Points 3 to 6 are q0, q0, q1, q1, the top side, and points 6 to 9 are all q1, a corner arc
    // of no size.
    std::vector<POINT> p;
    for (int i = 0; i < 5; ++i)
        p.push_back(q0);
    for (int i = 0; i < 6; ++i)
        p.push_back(q1);
    for (int i = 0; i < 6; ++i)
        p.push_back(q2);
    for (int i = 0; i < 6; ++i)
        p.push_back(q3);
    p.push_back(q0);
    p.push_back(q0);
    ASSERT_EQ(p.size(), 25u);
    ObjectRecord& rec = theApp.m_pObjects[m_node];
    rec.nShape = SHAPE_RECT;
    rec.crLine = kLine;
    // Side 1 runs from q1 to q2, the right edge at x = 200.
    rec.aEdge[1].bDraw = FALSE;
    FillPainter fills(m_context);
    CutOutPainter(fills).DrawNodeOutline(m_node, &m_dc, p.data(), 25, TRUE);
    EXPECT_EQ(Pixel(150, 100), kLine);
    EXPECT_EQ(Pixel(150, 180), kLine);
    EXPECT_EQ(Pixel(100, 140), kLine);
    EXPECT_NE(Pixel(200, 140), kLine) << "side 1 is hidden";
    EXPECT_EQ(Pixel(150, 140), kKey);
}

TEST_F(CutOutTest, PartsAndPlusObjectNodes)
{
    // Two figures punched out of one plate.
    Quad left, right;
    left = BoxQuad(40, 80, 100, 100);
    right = BoxQuad(40, 80, 160, 100);
    // The empty slot 1 must not end the list: the right-hand figure in slot 2 still has to become
    // a hole.
    const int counts[6] = {4, 0, 4, -1, 0, 0};
    const POINT* lists[6] = {left.data(), nullptr, right.data(), nullptr, nullptr, nullptr};
    FillPainter fills(m_context);
    CutOutPainter cutOut(fills);
    cutOut.DrawNodeOutlineParts(m_node, counts, &m_dc, lists, FALSE);
    EXPECT_EQ(Pixel(120, 140), kKey);
    EXPECT_EQ(Pixel(180, 140), kKey);
    EXPECT_EQ(Pixel(150, 140), kPlate);

    // A plus-object node: its blocks are the holes.
    ClearCanvas();
    MakeRectanglePlusObject(0, 0, 0, 990, 990);
    theApp.m_docHeader.nPlusObjectCount = 1;
    const PlusObject& plus = theApp.m_pPlusObjects[0];
    POINT mapped[MAX_PLUS_POINTS];
    const POINT quad[4] = {{100, 100}, {200, 100}, {200, 180}, {100, 180}};
    // The blocks are mapped onto the node's own box first, because DrawPlusNodeOutline is given
    // canvas points.
    CMathSub::MapPointsToQuad(plus.nPoints, quad, plus.ptPoints, mapped);
    theApp.m_pObjects[m_node].crLine = kLine;
    cutOut.DrawPlusNodeOutline(m_node, &m_dc, mapped, plus.nPoints);
    EXPECT_EQ(Pixel(150, 140), kKey);
    EXPECT_EQ(Pixel(95, 95), kPlate);
    EXPECT_EQ(Pixel(100, 140), kLine) << "each block stroked in the node's line";
}
