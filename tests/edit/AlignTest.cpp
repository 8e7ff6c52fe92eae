// Aligning, centring, spacing and sizing the selected objects over the document tables:
// boxes in zoomed pixels, moves in canvas pixels, attached arcs left out.
#include "ArrangeFixture.h"

#include "edit/Align.h"
#include "edit/Selection.h"

#include <climits>
#include <cstring>
#include <initializer_list>

namespace {

class AlignTest : public ArrangeFixture {
protected:
    // A node whose box (as drawn) is its unturned rectangle at the current zoom.
    static int Node(int x, int y, int halfW, int halfH)
    {
        const int i = AddBlankNode(SHAPE_RECT, x, y, halfW, halfH);
        const float z = theApp.m_docHeader.fZoom;
        const auto zv = [z](int v) { return static_cast<int>(v * z); };
        PlaceOnBox(i, BoxQuad(zv(2 * halfW), zv(2 * halfH), zv(x - halfW), zv(y - halfH)));
        Rec(i).xCenter = x;
        Rec(i).yCenter = y;
        Rec(i).nHalfWidth = halfW;
        Rec(i).nHalfHeight = halfH;
        Rec(i).rcText = RECT{x - halfW, y - halfH, x + halfW, y + halfH};
        return i;
    }
    static int Left(int i) { return Rec(i).xCenter - Rec(i).nHalfWidth; }
    static int Right(int i) { return Rec(i).xCenter + Rec(i).nHalfWidth; }
    static int Top(int i) { return Rec(i).yCenter - Rec(i).nHalfHeight; }
    static int Bottom(int i) { return Rec(i).yCenter + Rec(i).nHalfHeight; }
};

TEST_F(AlignTest, EdgesMeetTheMainSelectionsEdge)
{
    struct Case { int nEdge; int (*edge)(int); };
    const Case cases[] = {{1, &Left}, {2, &Right}, {3, &Top}, {4, &Bottom}};
    for (const Case& c : cases) {
        FreshDocument();
        const int a = Node(200, 100, 30, 20);
        const int b = Node(500, 300, 50, 10);
        const int main = Node(400, 250, 40, 40);
        Select({a, b, main}, main);
        AlignSelectedEdges(c.nEdge, false);
        EXPECT_EQ(c.edge(a), c.edge(main)) << c.nEdge;
        EXPECT_EQ(c.edge(b), c.edge(main)) << c.nEdge;
        EXPECT_EQ(Rec(main).xCenter, 400);
        EXPECT_EQ(Rec(main).yCenter, 250);
        // The text rectangle goes with its node.
        EXPECT_EQ(Rec(a).rcText.left, Left(a)) << c.nEdge;
        EXPECT_EQ(Rec(a).rcText.top, Top(a)) << c.nEdge;
    }
}

TEST_F(AlignTest, AnArcWithAnAttachedEndStaysWhereItIs)
{
    const int main = Node(400, 250, 40, 40);
    const int free = Arc(ARC_STRAIGHT, {100, 100}, {200, 150});
    const int attached = Arc(ARC_STRAIGHT, {100, 300}, {200, 350});
    Rec(attached).anEndObjectId[1] = Rec(main).nId;
    Rec(attached).anEndPoint[1] = -1;
    Work(free).rcArc = RECT{100, 100, 200, 150};
    Select({main, free, attached}, main);
    RECT rc;
    EXPECT_FALSE(GetAlignBox(attached, false, rc));
    AlignSelectedEdges(1, false);
    EXPECT_EQ(Rec(attached).aptEnd[0], (POINT{100, 300}));
    CenterSelectionOnCanvas(true, false);
    DistributeSelection(false, false);
    MatchSelectionSize(true, true, false);
    EXPECT_EQ(Rec(attached).aptEnd[0], (POINT{100, 300}));
    EXPECT_EQ(Rec(attached).aptEnd[1], (POINT{200, 350}));
}

TEST_F(AlignTest, CentringPutsTheGroupInTheMiddleOfTheCanvasWhateverTheMain)
{
    for (float zoom : {1.0f, 2.0f, 0.5f}) {
        for (int nMain : {0, 1}) {
            FreshDocument();
            theApp.m_docHeader.fZoom = zoom;
            const int a = Node(100, 60, 20, 20);   // top 40
            const int b = Node(300, 160, 30, 40);  // bottom 200
            Select({a, b}, nMain);
            CenterSelectionOnCanvas(true, false);
            // Canvas 500 high, group 160 high: 170 above and below.
            EXPECT_EQ(Top(a), 170) << zoom << " " << nMain;
            EXPECT_EQ(500 - Bottom(b), 170) << zoom << " " << nMain;
            EXPECT_EQ(Rec(a).xCenter, 100);
        }
    }
}

TEST_F(AlignTest, SpacingEvenlyKeepsTheOuterObjectsAndEqualisesTheGaps)
{
    // Given out of order: the order is by left edge.
    const int c = Node(700, 100, 30, 10);   // 670 .. 730
    const int a = Node(100, 100, 20, 10);   // 80 .. 120
    const int d = Node(900, 100, 50, 10);   // 850 .. 950
    const int b = Node(200, 300, 40, 10);   // 160 .. 240
    Select({a, b, c, d}, a);
    ASSERT_TRUE(DistributeSelection(false, false));
    EXPECT_EQ(Left(a), 80);
    EXPECT_EQ(Right(d), 950);
    // Extents 40 + 80 + 60 + 100 = 280 in a span of 870: three gaps of 196 (truncated).
    EXPECT_EQ(Left(b) - Right(a), 196);
    EXPECT_EQ(Left(c) - Right(b), 196);
    EXPECT_EQ(Left(d) - Right(c), 870 - 280 - 2 * 196);
    EXPECT_EQ(Rec(b).yCenter, 300);
}

TEST_F(AlignTest, SpacingTakesTheLastObjectsEndFromItsBox)
{
    // The last object's drawn box is wider than twice its half width (a turned node): the
    // gaps still reach exactly to the end of its box.
    const int a = Node(100, 100, 20, 10);   // 80 .. 120
    const int b = Node(300, 100, 20, 10);   // 280 .. 320
    const int c = Node(500, 100, 20, 10);   // 480 .. 520
    const int d = Node(900, 100, 20, 10);
    PlaceOnBox(d, BoxQuad(100, 20, 850, 90)); // drawn 850 .. 950
    Rec(d).nHalfWidth = 20;
    Rec(d).xCenter = 900;
    Select({a, b, c, d}, a);
    ASSERT_TRUE(DistributeSelection(false, false));
    // Span 80 .. 950 = 870, extents 40 + 40 + 40 + 100 = 220: three gaps of 216.
    EXPECT_EQ(Left(b) - Right(a), 216);
    EXPECT_EQ(Left(c) - Right(b), 216);
    EXPECT_EQ(850 - Right(c), 216 + 2);
}

TEST_F(AlignTest, SpacingNeedsThreeObjectsWithABox)
{
    const int a = Node(100, 100, 20, 10);
    const int b = Node(300, 100, 20, 10);
    Select({a, b}, a);
    EXPECT_TRUE(DistributeSelection(false, false));
    EXPECT_EQ(Rec(b).xCenter, 300);
}

TEST_F(AlignTest, SizesMatchTheMainSelectionKeepingTheTopLeftCorner)
{
    struct Case { bool bWidth, bBoth; int w, h; POINT arcEnd; };
    const Case cases[] = {{true, false, 80, 20, {90, 25}}, {false, false, 40, 60, {30, 80}}, {true, true, 80, 60, {90, 80}}};
    for (const Case& c : cases) {
        FreshDocument();
        const int main = Node(400, 250, 40, 30);
        const int a = Node(100, 100, 20, 10);
        const int arc = Arc(ARC_STRAIGHT, {10, 20}, {30, 25});
        Select({main, a, arc}, main);
        MatchSelectionSize(c.bWidth, c.bBoth, false);
        EXPECT_EQ(Left(a), 80);
        EXPECT_EQ(Top(a), 90);
        EXPECT_EQ(2 * Rec(a).nHalfWidth, c.w);
        EXPECT_EQ(2 * Rec(a).nHalfHeight, c.h);
        EXPECT_EQ(Rec(arc).aptEnd[0], (POINT{10, 20}));
        EXPECT_EQ(Rec(arc).aptEnd[1], c.arcEnd);
    }
}

TEST_F(AlignTest, AReversedArcAsReferenceGivesNodesAndTextRectanglesItsMagnitude)
{
    const int main = Arc(ARC_STRAIGHT, {300, 200}, {240, 170});  // -60 x -30
    const int node = Node(100, 100, 20, 10);
    const int arc = Arc(ARC_STRAIGHT, {500, 400}, {520, 410});
    const int text = Node(700, 100, 20, 10);
    std::strcpy(Rec(text).szText, "t");
    Rec(text).bTextSeparate = TRUE;
    Rec(text).rcText = RECT{600, 50, 640, 70};
    Select({main, node, arc, text}, main);
    MatchSelectionSize(true, true, true);
    EXPECT_EQ(2 * Rec(node).nHalfWidth, 60);
    EXPECT_EQ(2 * Rec(node).nHalfHeight, 30);
    EXPECT_EQ(Left(node), 80);
    EXPECT_EQ(Rec(text).rcText, (RECT{600, 50, 660, 80}));
    EXPECT_EQ(Rec(text).xCenter, 700);   // only its text rectangle in text-rectangle mode
    // An arc keeps the sign: its end lands where the reference's does from its start.
    EXPECT_EQ(Rec(arc).aptEnd[1], (POINT{440, 370}));
}

TEST_F(AlignTest, TextRectangleModeMovesOnlyTheTextRectangle)
{
    const int main = Node(400, 250, 40, 30);
    const int a = Node(100, 100, 20, 10);
    std::strcpy(Rec(a).szText, "t");
    Rec(a).bTextSeparate = TRUE;
    Rec(a).rcText = RECT{150, 160, 190, 180};
    const POINT corners[4] = {{150, 160}, {190, 160}, {190, 180}, {150, 180}};
    std::copy(corners, corners + 4, Work(a).ptTextBox);
    Select({main, a}, main);
    AlignSelectedEdges(1, true);
    EXPECT_EQ(Rec(a).rcText, (RECT{360, 160, 400, 180}));
    EXPECT_EQ(Rec(a).xCenter, 100);
    // Its turned corners follow at once.
    EXPECT_EQ(Work(a).ptTextBox[0], (POINT{360, 160}));
}

} // namespace

namespace {

// A damaged document can hold any number: the commands run to the end over it, their
// sums stopping at the ends of the int range (the sanitizers stop the test otherwise).
TEST_F(AlignTest, DamagedRecordsAtTheEndsOfTheIntRangeAreMovedWithoutOverflow)
{
    const int big = Node(100, 100, 20, 10);
    Rec(big).xCenter = INT_MAX - 5;
    Rec(big).nHalfWidth = INT_MAX;
    Rec(big).rcText = RECT{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    PlaceOnBox(big, BoxQuad(1 << 24, 20, -(1 << 24), 90));
    Rec(big).xCenter = INT_MAX - 5;
    Rec(big).nHalfWidth = INT_MAX;
    const int arc = Arc(ARC_STRAIGHT, {0, 0}, {10, 10});
    Rec(arc).aptEnd[0] = POINT{INT_MIN, 0};
    Rec(arc).aptEnd[1] = POINT{INT_MAX, 10};
    const int a = Node(300, 100, 20, 10);
    const int b = Node(500, 100, 20, 10);
    Select({big, arc, a, b}, big);
    for (bool bText : {false, true}) {
        AlignSelectedEdges(2, bText);
        CenterSelectionOnCanvas(false, bText);
        EXPECT_TRUE(DistributeSelection(false, bText));
        MatchSelectionSize(true, true, bText);
    }
    theApp.m_docHeader.nMainSel = arc;
    MatchSelectionSize(true, true, false);
    EXPECT_LE(Rec(a).xCenter, INT_MAX);
}

} // namespace
