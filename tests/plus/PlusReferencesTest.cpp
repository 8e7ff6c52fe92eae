// Which objects use a plus object, and removing one with every later reference lowered.

#include "PlusTestSupport.h"
#include "plus/PlusReferences.h"

#include <cstring>

// Checks that removing a plus object renumbers the references to it held by document objects, and
// that the search for a user reads the same fields. The fixture fills six plus records whose point
// count equals their index; the tests then append objects, set reference fields and call the
// removal or the search. The encodings differ by field: shape 1004 names plus object 4, arc
// patterns, side patterns and multi-draw entries hold the index itself, and a corner pattern holds
// the index plus one.
class PlusReferencesTest : public PlusLibraryTest {
protected:
    void SetUp() override
    {
        PlusLibraryTest::SetUp();
        for (int n = 0; n < 6; ++n) {
            Plus(n) = PlusObject{};
            Plus(n).nPoints = n; // tells the records apart after they move
            std::snprintf(Plus(n).szName, sizeof(Plus(n).szName), "plus%d", n);
        }
        theApp.m_docHeader.nPlusObjectCount = 6;
    }

    // Takes the next slot of the document's object array, so the first call in a test gives object
    // index 0. The reference points into that array, which lets a test see what RemovePlusObject
    // changed without looking the object up again.
    ObjectRecord& Add(int kind, int shape)
    {
        ObjectRecord& r = theApp.m_pObjects[theApp.m_docHeader.nObjectCount++];
        r = ObjectRecord{};
        r.nKind = kind;
        r.nShape = shape;
        return r;
    }

    ObjectRecord& AddPlusNode(int shape)
    {
        ObjectRecord& r = Add(OBJ_NODE, shape);
        // 0 is a valid plus index, so unused entries need -1; one left at 0 would name plus object
        // 0.
        for (int k = 0; k < 15; ++k)
            r.anParam[k] = -1;
        return r;
    }
};

TEST_F(PlusReferencesTest, RemovalLowersEveryLaterReference)
{
    ObjectRecord& node4 = AddPlusNode(1004);
    ObjectRecord& node1 = AddPlusNode(1001);
    ObjectRecord& multi = AddPlusNode(1000);
    multi.anParam[0] = 3;
    multi.anParam[1] = 1;
    multi.anParam[14] = 5;
    multi.anParam[15] = 9; // past the multi-draw entries: not a reference
    ObjectRecord& arcOn = Add(OBJ_ARC, 0);
    arcOn.bPattern = TRUE;
    arcOn.nPatternKind = 4;
    ObjectRecord& arcOff = Add(OBJ_ARC, 0);
    arcOff.nPatternKind = 4;
    // Corner kind 4 means plus object 3 and kind 2 means plus object 1, while 0 names none.
    // Removing index 2 must therefore turn 4 into 3 and leave 2 and 0 alone.
    ObjectRecord& cornerPlus3 = Add(OBJ_NODE, SHAPE_RECT);
    cornerPlus3.bPattern = TRUE;
    cornerPlus3.nPatternKind = 4;
    ObjectRecord& cornerHook = Add(OBJ_NODE, SHAPE_RECT);
    cornerHook.bPattern = TRUE;
    cornerHook.nPatternKind = 0;
    ObjectRecord& cornerPlus1 = Add(OBJ_NODE, SHAPE_RECT);
    cornerPlus1.bPattern = TRUE;
    cornerPlus1.nPatternKind = 2;
    ObjectRecord& sides = Add(OBJ_NODE, SHAPE_RECT);
    sides.aEdge[0].bPattern = TRUE;
    sides.aEdge[0].nPatternKind = 5;
    sides.aEdge[1].nPatternKind = 5; // flag off
    ObjectRecord& text = Add(OBJ_TEXT, 0);
    text.aEdge[3].bPattern = TRUE;
    text.aEdge[3].nPatternKind = 3;
    ObjectRecord& ellipse = Add(OBJ_NODE, SHAPE_ELLIPSE); // no side patterns on an ellipse
    ellipse.aEdge[0].bPattern = TRUE;
    ellipse.aEdge[0].nPatternKind = 5;
    ellipse.bPattern = TRUE;
    ellipse.nPatternKind = 6;
    ObjectRecord& plusCorner = AddPlusNode(1000); // a plus-object node's corner pattern is no reference
    plusCorner.bPattern = TRUE;
    plusCorner.nPatternKind = 5;

    // Confirms the setup first: nothing above refers to the index about to go. The text's side
    // pattern 3, for example, means plus object 3.
    ASSERT_EQ(FindPlusObjectUser(2), -1);
    RemovePlusObject(2);

    EXPECT_EQ(node4.nShape, 1003);
    EXPECT_EQ(node1.nShape, 1001);
    EXPECT_EQ(multi.anParam[0], 2);
    EXPECT_EQ(multi.anParam[1], 1);
    EXPECT_EQ(multi.anParam[2], -1);
    EXPECT_EQ(multi.anParam[14], 4);
    EXPECT_EQ(multi.anParam[15], 9);
    EXPECT_EQ(arcOn.nPatternKind, 3);
    EXPECT_EQ(arcOff.nPatternKind, 4);
    EXPECT_EQ(cornerPlus3.nPatternKind, 3);
    EXPECT_EQ(cornerHook.nPatternKind, 0);
    EXPECT_EQ(cornerPlus1.nPatternKind, 2);
    EXPECT_EQ(sides.aEdge[0].nPatternKind, 4);
    EXPECT_EQ(sides.aEdge[1].nPatternKind, 5);
    EXPECT_EQ(text.aEdge[3].nPatternKind, 2);
    EXPECT_EQ(ellipse.aEdge[0].nPatternKind, 5);
    EXPECT_EQ(ellipse.nPatternKind, 5);
    EXPECT_EQ(plusCorner.nPatternKind, 5);

    ASSERT_EQ(PlusCount(), 5);
    // Records 3 to 5 each move down one slot, so the point counts show the old indices with 2
    // missing.
    const int before[5] = {0, 1, 3, 4, 5};
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(Plus(n).nPoints, before[n]) << n;
}

TEST_F(PlusReferencesTest, RemovingTheLastAndOutOfRangeIndices)
{
    RemovePlusObject(5);
    EXPECT_EQ(PlusCount(), 5);
    EXPECT_EQ(Plus(4).nPoints, 4);
    // Five records remain, so index 5 is now one past the end and must be ignored, like -1 below.
    RemovePlusObject(5);
    RemovePlusObject(-1);
    EXPECT_EQ(PlusCount(), 5);
}

TEST_F(PlusReferencesTest, UseTestFollowsTheSameFields)
{
    ObjectRecord& offCorner = Add(OBJ_NODE, SHAPE_RECT);
    offCorner.bPattern = FALSE;
    offCorner.nPatternKind = 2; // plus object 1, switched off
    ObjectRecord& plusCorner = AddPlusNode(1005);
    plusCorner.bPattern = TRUE;
    plusCorner.nPatternKind = 2; // corner pattern of a plus-object node
    EXPECT_EQ(FindPlusObjectUser(1), -1);
    EXPECT_EQ(FindPlusObjectUser(5), 1);

    ObjectRecord& star = Add(OBJ_NODE, SHAPE_STAR);
    star.bPattern = TRUE;
    star.nPatternKind = 1; // plus object 0
    ObjectRecord& arc = Add(OBJ_ARC, 0);
    arc.bPattern = TRUE;
    arc.nPatternKind = 0;
    ObjectRecord& crank = Add(OBJ_NODE, SHAPE_CRANK);
    crank.aEdge[2].bPattern = TRUE;
    crank.aEdge[2].nPatternKind = 3;
    ObjectRecord& multi = AddPlusNode(1004);
    multi.anParam[7] = 3;
    EXPECT_EQ(FindPlusObjectUser(0), 2); // the lowest user comes first
    // The crank at object index 4 names plus object 3 by a side pattern, the node at 5 by a
    // multi-draw entry; the lower index is returned.
    EXPECT_EQ(FindPlusObjectUser(3), 4);
    EXPECT_EQ(FindPlusObjectUser(4), 5);
    EXPECT_EQ(FindPlusObjectUser(2), -1);

    // An arc's pattern kind is its plus object itself; a node's corner pattern is one higher.
    arc.nPatternKind = 2;
    EXPECT_EQ(FindPlusObjectUser(2), 3);
    // Objects past the count are not looked at.
    theApp.m_docHeader.nObjectCount = 3;
    // The arc still names plus object 2, but it sits at index 3 and a count of 3 covers 0 to 2.
    EXPECT_EQ(FindPlusObjectUser(2), -1);
}
