// Plus-object nodes: the multi-draw cell quad and the single, grid and perspective drawing.
#include "NodeFixture.h"

#include "platform/CrtRandom.h"

#include <array>

namespace {

using Quad = std::array<POINT, 4>;

// Corners run clockwise from the top left, and the returned cells keep that order, so corner k can
// be compared directly. The 1000 x 600 size splits evenly into 4 x 2 cells of 250 x 300 but leaves
// a remainder for three columns.
const POINT kBox[4] = {{0, 0}, {1000, 0}, {1000, 600}, {0, 600}};

// Puts the counts and the cell position first. The tested function takes overlapH ahead of the box
// and overlapV after the row, so the arguments are reordered here and must not be passed straight
// through.
Quad Cell(int nx, int ny, int column, int row, int overlapH = 0, int overlapV = 0, int staggerH = 0,
          int staggerV = 0)
{
    // Zeroed so that a call that writes nothing still leaves defined corners to compare.
    Quad q{};
    EXPECT_TRUE(CNodeSub::GetMultiDrawCellQuad(overlapH, kBox, q.data(), nx, ny, column, row, overlapV, staggerH,
                                               staggerV));
    return q;
}

// The stagger is half a cell: 300 / 2 moves y from 300 to 450, and 250 / 2 moves x from 250 to
// 375. An overlap of 20 about doubles the 250 width, while the outer edges of the first and last
// column stay at 0 and 1000. A third of 1000 is cut to 333, so three columns end at 999.
TEST(MultiDrawCellQuad, CellsOfAFlatGrid)
{
    // The cells are computed while the table is being built, so a failed call inside Cell is
    // reported before any row's text.
    struct Case {
        const char* what;
        Quad cell;
        Quad expected;
    } const cases[] = {
        {"4 x 2, column 1 row 1", Cell(4, 2, 1, 1), Quad{{{250, 300}, {500, 300}, {500, 600}, {250, 600}}}},
        {"horizontal stagger moves odd columns down half a cell", Cell(4, 2, 1, 1, 0, 0, 1, 0),
         Quad{{{250, 450}, {500, 450}, {500, 750}, {250, 750}}}},
        {"vertical stagger leaves row 0", Cell(4, 2, 1, 0, 0, 0, 0, 1),
         Quad{{{250, 0}, {500, 0}, {500, 300}, {250, 300}}}},
        {"vertical stagger moves odd rows right", Cell(4, 2, 1, 1, 0, 0, 0, 1),
         Quad{{{375, 300}, {625, 300}, {625, 600}, {375, 600}}}},
        {"overlap 20, first column", Cell(4, 2, 0, 0, 20), Quad{{{0, 0}, {501, 0}, {501, 300}, {0, 300}}}},
        {"overlap 20, last column", Cell(4, 2, 3, 0, 20), Quad{{{497, 0}, {1000, 0}, {1000, 300}, {497, 300}}}},
        {"one cell, overlap 99 both ways", Cell(1, 1, 0, 0, 99, 99),
         Quad{{{0, 0}, {6000, 0}, {6000, 3600}, {0, 3600}}}},
        {"three across, first", Cell(3, 1, 0, 0), Quad{{{0, 0}, {333, 0}, {333, 600}, {0, 600}}}},
        {"three across, second", Cell(3, 1, 1, 0), Quad{{{333, 0}, {666, 0}, {666, 600}, {333, 600}}}},
        {"three across, last leaves the last pixel column", Cell(3, 1, 2, 0),
         Quad{{{666, 0}, {999, 0}, {999, 600}, {666, 600}}}},
    };
    for (const Case& c : cases) {
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(c.cell[k], c.expected[k]) << c.what << " corner " << k;
    }
}

TEST(MultiDrawCellQuad, ZeroCountsActAsOne)
{
    // The reference comes from the same function, so this pins only that the counts are treated
    // alike, not the coordinates.
    const Quad one = Cell(1, 1, 0, 0);
    EXPECT_EQ(Cell(0, 0, 0, 0), one);
    EXPECT_EQ(Cell(-3, 1, 0, 0), one);
}

TEST(MultiDrawCellQuad, TurnedBoxKeepsItsOrientation)
{
    // The box turned a quarter: its top side runs downwards on the screen.
    const POINT turned[4] = {{600, 0}, {600, 1000}, {0, 1000}, {0, 0}};
    POINT q[4];
    // Column 1 of 2 is the second half of the 1000 long top side. That side runs down at x = 600,
    // so the cell starts at y = 500 and corner 0 is still the start of its top side.
    CNodeSub::GetMultiDrawCellQuad(0, turned, q, 2, 1, 1, 0, 0, 0, 0);
    EXPECT_EQ(q[0], (POINT{600, 500}));
    EXPECT_EQ(q[1], (POINT{600, 1000}));
    EXPECT_EQ(q[2], (POINT{0, 1000}));
    EXPECT_EQ(q[3], (POINT{0, 500}));
}

// A node names its plus object by library index: SHAPE_PLUS_BASE plus the index in nShape, and
// further objects as plain indices from anParam[0] on.
class PlusNodeTest : public NodeFixture {
protected:
    // Two one-block plus objects, filled with their palette colour 1: green and blue.
    void SetUp() override
    {
        // The override replaces the base fixture's setup, so it has to be called here, before
        // anything is added to the library.
        NodeFixture::SetUp();
        m_green = AddSquarePlusObject();
        m_blue = AddSquarePlusObject();
        theApp.m_pPlusObjects[m_blue].crPalette[0] = RGB(0, 0, 255);
    }

    // Takes the centre and half sizes: (300, 200, 100, 50) covers x 200 to 400 and y 150 to 250.
    // The caller sets further parameters on the returned index and then runs Compute before Draw.
    int AddPlusNode(int x, int y, int halfW, int halfH)
    {
        const int i = AddNode(SHAPE_PLUS_BASE + m_green, x, y, halfW, halfH);
        // With the palette colours as fill, a pixel tells which of the two objects was drawn
        // there.
        Rec(i).fillFace.nFillKind = FILL_PLUS_COLOURS;
        return i;
    }

    int m_green = 0;
    int m_blue = 0;
};

// The colour AddSquarePlusObject leaves in the palette; only the second object's entry is changed
// in SetUp.
const COLORREF kGreen = RGB(0, 128, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kWhite = RGB(255, 255, 255);

TEST_F(PlusNodeTest, SingleDrawingFillsTheBlock)
{
    const int i = AddPlusNode(300, 200, 100, 50);
    Compute(i);
    QImage canvas = Canvas();
    EXPECT_TRUE(Draw(canvas, i));
    EXPECT_EQ(PixelAt(canvas, 300, 200), kGreen);
    // Ten above the box, whose top side is at y = 150.
    EXPECT_EQ(PixelAt(canvas, 300, 140), kWhite);
}

TEST_F(PlusNodeTest, PlusObjectPastTheLibraryDrawsNothing)
{
    const int i = AddPlusNode(300, 200, 100, 50);
    // Computed while the object still exists, so that only the index met by Draw is out of range.
    Compute(i);
    Rec(i).nShape = SHAPE_PLUS_BASE + 2; // past the two plus objects
    // Selected and made the main selection, so that the check for marked figures below has
    // something to catch.
    Work(i).bSelected = TRUE;
    theApp.m_docHeader.nMainSel = i;
    QImage canvas = Canvas();
    const QImage before = canvas;
    EXPECT_FALSE(Draw(canvas, i));
    EXPECT_EQ(canvas, before);
    EXPECT_TRUE(FiguresMarked().empty());

    Rec(i).nShape = SHAPE_PLUS_BASE - 1 + 1000000; // far past it
    EXPECT_FALSE(Draw(canvas, i));
    EXPECT_EQ(canvas, before);
}

TEST_F(PlusNodeTest, GridColumnsTakeTheListInTurn)
{
    // Box 300 x 200 at (100, 100): 3 x 2 cells of 100 x 100.
    const int i = AddPlusNode(250, 200, 150, 100);
    // The list is now the node's own object followed by this one. Column mod 2 gives green, blue,
    // green, and each row starts again with green.
    Rec(i).anParam[0] = m_blue;
    Rec(i).anParam[15] = 3;
    Rec(i).anParam[16] = 2;
    Compute(i);
    QImage canvas = Canvas();
    EXPECT_TRUE(Draw(canvas, i));
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(PixelAt(canvas, 150, 150 + 100 * row), kGreen) << row;
        EXPECT_EQ(PixelAt(canvas, 250, 150 + 100 * row), kBlue) << row;
        EXPECT_EQ(PixelAt(canvas, 350, 150 + 100 * row), kGreen) << row;
    }
}

TEST_F(PlusNodeTest, OneCellWithFurtherObjectsIsDrawnAsAGrid)
{
    // The column and row counts keep their default of 1; only the extra object in the list calls
    // for the grid.
    const int i = AddPlusNode(300, 200, 100, 50);
    Rec(i).anParam[0] = m_blue;
    Compute(i);
    QImage canvas = Canvas();
    EXPECT_TRUE(Draw(canvas, i));
    EXPECT_EQ(PixelAt(canvas, 300, 200), kGreen); // column 0 mod 2: the node's own object
}

TEST_F(PlusNodeTest, RandomChoicesFollowTheGridNotTheId)
{
    const auto draw = [&](int id) {
        // Empties the object list so that both runs start alike and differ only in the id.
        theApp.m_docHeader.nObjectCount = 0;
        const int i = AddPlusNode(300, 150, 200, 50); // four cells of 100 x 100
        Rec(i).nId = id;
        Rec(i).anParam[0] = m_blue;
        Rec(i).anParam[15] = 4;
        // The number of random draws per cell; a positive value replaces the choice by column.
        Rec(i).anParam[24] = 2;
        Compute(i);
        QImage canvas = Canvas();
        Draw(canvas, i);
        return canvas;
    };
    const QImage first = draw(1);
    EXPECT_EQ(draw(50), first);

    // Seeded with 4 x 1; per cell two draws, the last one choosing.
    CrtSrand(4);
    // Repeats the drawer's sequence: the first value of each cell is thrown away and the second,
    // mod the list length 2, picks the object. Skipping the extra call would shift every later
    // column.
    for (int column = 0; column < 4; ++column) {
        CrtRand();
        const int choice = CrtRand() % 2;
        EXPECT_EQ(PixelAt(first, 150 + 100 * column, 150), choice == 0 ? kGreen : kBlue) << column;
    }
}

TEST_F(PlusNodeTest, RandomPlacementFromADamagedFileKeepsTheLastDrawOfEachCell)
{
    // 2^31 - 1 draws per cell, as a damaged file can ask. Seeded with 4 x 1, the
    // generator's 2^31 - 1st, 2 x (2^31 - 1)th ... results are 2109, 1286, 23860 and
    // 26362: odd, even, even, even.
    const int i = AddPlusNode(300, 150, 200, 50);
    Rec(i).anParam[0] = m_blue;
    Rec(i).anParam[15] = 4;
    // Taken one by one, the draws for four cells would be about 8.6 billion generator steps.
    Rec(i).anParam[24] = 0x7FFFFFFF;
    Compute(i);
    QImage canvas = Canvas();
    EXPECT_TRUE(Draw(canvas, i));
    // An odd result mod 2 is 1, the blue object; an even one is 0, the node's own green object.
    const COLORREF expected[] = {kBlue, kGreen, kGreen, kGreen};
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(PixelAt(canvas, 150 + 100 * column, 150), expected[column]) << column;

    // A negative count draws nothing and takes the first object of the list.
    Rec(i).anParam[24] = -5;
    // Compute is not repeated, so the new count has to be read when drawing.
    canvas = Canvas();
    EXPECT_TRUE(Draw(canvas, i));
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(PixelAt(canvas, 150 + 100 * column, 150), kGreen) << column;
}

TEST_F(PlusNodeTest, BlankDegreeHundredLeavesEveryCellEmpty)
{
    const int i = AddPlusNode(300, 150, 200, 50);
    Rec(i).anParam[15] = 4;
    // At 100 no cell is drawn, yet Draw still reports success, unlike the case of a plus object
    // missing from the library.
    Rec(i).anParam[21] = 100;
    Compute(i);
    QImage canvas = Canvas();
    const QImage before = canvas;
    EXPECT_TRUE(Draw(canvas, i));
    EXPECT_EQ(canvas, before);
}

TEST_F(PlusNodeTest, ZeroGridCountsFromAFileDrawOnce)
{
    const int i = AddPlusNode(300, 200, 100, 50);
    // Set after AddNode, which has already stored the default counts of 1.
    Rec(i).anParam[15] = 0;
    Rec(i).anParam[16] = -2;
    Compute(i);
    // The same 15 points that a new plus node with counts of 1 has.
    EXPECT_EQ(StoredPoints(i), 15); // counted as a single drawing
    QImage canvas = Canvas();
    EXPECT_TRUE(Draw(canvas, i));
    EXPECT_EQ(PixelAt(canvas, 300, 200), kGreen);
}

TEST_F(PlusNodeTest, PerspectiveRowsRecedeTowardsTheVanishingPoint)
{
    // The box is (200, 50) - (800, 450), so the probes at y = 440 lie ten above its bottom side
    // and ten in from its left and right sides.
    const int i = AddPlusNode(500, 250, 300, 200);
    Rec(i).anParam[15] = 5;
    Rec(i).anParam[16] = 4;
    Rec(i).anParam[22] = 50;
    Rec(i).anParam[23] = -50;
    Compute(i);
    QImage canvas = Canvas();
    EXPECT_TRUE(Draw(canvas, i));
    int green = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            green += PixelAt(canvas, x, y) == kGreen;
    // A loose lower bound against a box of 600 x 400, so small changes in the projection do not
    // break it; the probes below check the placing.
    EXPECT_GT(green, 1000);
    // The nearest row stands on the box's bottom side across its width; the rows behind
    // it shrink towards the vanishing point up to the left.
    EXPECT_EQ(PixelAt(canvas, 210, 440), kGreen);
    EXPECT_EQ(PixelAt(canvas, 790, 440), kGreen);
    EXPECT_EQ(PixelAt(canvas, 790, 100), kWhite);
    EXPECT_EQ(PixelAt(canvas, 600, 100), kWhite);
}

} // namespace
