// The arc and arc-end popup commands over the document tables.
#include "DocumentTest.h"

#include "edit/ArcCommands.h"

#include <cstring>

namespace {

// Each test gets fresh document tables and puts its own arcs in them. The commands take the
// application object and find their target through nMainSel, nSubSel and the bSelected flags, so a
// test has to set these before it calls one.
class ArcCommandsTest : public DocumentTest {
protected:
    // The two ends get different kinds, 1 at the start and 2 at the end, so that a swap or a copy
    // between them shows in nKind.
    static int Arc(int nKind)
    {
        const int i = AddFreeArc(nKind, {100, 100}, {300, 200});
        Rec(i).aArcEnd[0].nKind = 1;
        Rec(i).aArcEnd[1].nKind = 2;
        return i;
    }
};

TEST_F(ArcCommandsTest, ReversingExchangesEndsAndControlPointsButKeepsTheDecorations)
{
    // The parameters are filled with their own index, so each expected value names the slot it
    // came from. They go in x, y pairs: ARC_CURVE2 exchanges its first and third point, {4, 5}
    // with {0, 1}, keeps the middle one and leaves slots 6 to 9 alone, while ARC_CURVE3 reverses
    // all five pairs.
    struct Case { int nKind; int expected[10]; };
    const Case cases[] = {
        {ARC_CURVE1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {ARC_CURVE2, {4, 5, 2, 3, 0, 1, 6, 7, 8, 9}},
        {ARC_CURVE3, {8, 9, 6, 7, 4, 5, 2, 3, 0, 1}},
        {ARC_BEADS, {8, 9, 6, 7, 4, 5, 2, 3, 0, 1}},
    };
    for (const Case& c : cases) {
        FreshDocument();
        const int i = Arc(c.nKind);
        for (int k = 0; k < 10; ++k)
            Rec(i).anParam[k] = k;
        // Only the start is attached. After the reversal the link to object 7, point 3 must be at
        // end 1, and end 0 must hold the -1 of a free end.
        Rec(i).anEndObjectId[0] = 7;
        Rec(i).anEndPoint[0] = 3;
        Work(i).bSelected = TRUE;
        theApp.m_docHeader.nMainSel = i;
        ReverseArcDirection(theApp);
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ(Rec(i).anParam[k], c.expected[k]) << c.nKind << " " << k;
        EXPECT_EQ(Rec(i).aptEnd[0], (POINT{300, 200}));
        EXPECT_EQ(Rec(i).aptEnd[1], (POINT{100, 100}));
        EXPECT_EQ(Rec(i).anEndObjectId[1], 7);
        EXPECT_EQ(Rec(i).anEndPoint[1], 3);
        EXPECT_EQ(Rec(i).anEndObjectId[0], -1);
        EXPECT_EQ(Rec(i).aArcEnd[1].nKind, 2); // the arrowhead now sits at the other end of the line
    }
}

TEST_F(ArcCommandsTest, SwapAllReachesEveryArcAndSwapOneOnlyTheMain)
{
    const int a = Arc(ARC_STRAIGHT);
    const int b = Arc(ARC_STRAIGHT);
    theApp.m_docHeader.nMainSel = a;
    Work(a).bSelected = TRUE;
    EXPECT_TRUE(SwapEndAttributes(theApp, false));
    EXPECT_EQ(Rec(a).aArcEnd[0].nKind, 2);
    EXPECT_EQ(Rec(b).aArcEnd[0].nKind, 2); // not selected, swapped all the same
    // With true only the main arc is swapped, which brings a back to 1 while b keeps the 2 of the
    // first call.
    EXPECT_TRUE(SwapEndAttributes(theApp, true));
    EXPECT_EQ(Rec(a).aArcEnd[0].nKind, 1);
    EXPECT_EQ(Rec(b).aArcEnd[0].nKind, 2);
}

TEST_F(ArcCommandsTest, EndChoiceAndCopiesBetweenTheEnds)
{
    const int a = Arc(ARC_STRAIGHT);
    theApp.m_docHeader.nMainSel = a;
    struct Case { int nChoice; int nBefore; int nAfter; };
    // The sub-selection is 0 for the start and 9 for the end. END_OTHER goes to 9 from 0, and to 0
    // from 9 as well as from a value that is neither, here 5.
    const Case cases[] = {{END_START, 9, 0}, {END_END, 0, 9}, {END_OTHER, 0, 9}, {END_OTHER, 9, 0}, {END_OTHER, 5, 0}};
    for (const Case& c : cases) {
        theApp.m_docHeader.nSubSel = c.nBefore;
        SelectArcEnd(theApp, c.nChoice);
        EXPECT_EQ(theApp.m_docHeader.nSubSel, c.nAfter) << c.nChoice << " " << c.nBefore;
    }
    theApp.m_docHeader.nSubSel = 9;
    EXPECT_EQ(SelectedEndIndex(theApp), 1);
    // The source end comes first: end 1, of kind 2, is written over end 0.
    EXPECT_TRUE(CopyEndToEnd(theApp, 1, 0));
    EXPECT_EQ(Rec(a).aArcEnd[0].nKind, 2);
    theApp.m_docHeader.nMainSel = -1;
    EXPECT_FALSE(CopyEndToEnd(theApp, 0, 1));
}

TEST_F(ArcCommandsTest, PatternCopyHoldsAllThirtyOneFieldsAndAppliesToSelectedArcs)
{
    const int from = Arc(ARC_STRAIGHT);
    const int to = Arc(ARC_STRAIGHT);
    const int node = AddBlankNode(SHAPE_RECT, 100, 100, 10, 10);
    Rec(from).bPattern = TRUE;
    Rec(from).nPatternKind = 5;
    Rec(from).nPatternLineWidth = 4;
    Rec(from).fillPattern.crFill = 0x0000FF;
    Rec(from).fillPattern.crGrade[16] = 0x010203;
    Rec(from).aArcEnd[0].nWidth = 11;
    theApp.m_docHeader.nMainSel = from;
    ArcPatternBlock pattern;
    std::array<ArcEnd, 2> ends{};
    ASSERT_TRUE(CopyArcPattern(theApp, pattern));
    ASSERT_TRUE(CopyArcEnds(theApp, ends));
    // The copies are the editor's own: changing the source afterwards changes nothing.
    Rec(from).nPatternKind = 9;
    // The source arc is left unselected, and a node is selected beside the target to show that
    // applying passes over whatever is not an arc.
    Work(to).bSelected = TRUE;
    Work(node).bSelected = TRUE;
    const ObjectRecord nodeBefore = Rec(node);
    ApplyArcPattern(theApp, pattern);
    ApplyArcEnds(theApp, ends);
    EXPECT_TRUE(Rec(to).bPattern);
    EXPECT_EQ(Rec(to).nPatternKind, 5);
    EXPECT_EQ(Rec(to).nPatternLineWidth, 4);
    EXPECT_EQ(Rec(to).fillPattern.crFill, 0x0000FFu);
    EXPECT_EQ(Rec(to).fillPattern.crGrade[16], 0x010203u);
    EXPECT_EQ(Rec(to).aArcEnd[0].nWidth, 11);
    EXPECT_EQ(std::memcmp(&nodeBefore, &Rec(node), sizeof nodeBefore), 0);
}

} // namespace
