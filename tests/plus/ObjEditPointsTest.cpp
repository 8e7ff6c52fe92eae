// Point commands of the plus-object editor on a bare figure: adding and deleting points,
// aligning and straightening the selected points.
#include "ObjEditCommandSupport.h"

namespace {

struct AddCase {
    const char* name;
    BOOL bAfter;
    int nMain;
    std::vector<POINT> expected;
};

TEST_F(ObjEditCommandTest, AddPointsBesideTheMainPoint)
{
    const AddCase cases[] = {
        {"after the start", TRUE, 0,
         {{500, 500}, {525, 525}, {550, 550}, {575, 575}, {600, 600}, {400, 600}, {500, 500}, {500, 500}, {500, 500}}},
        // Before a start the points come from its incoming control point, ahead of the
        // block's closing end point.
        {"before the start", FALSE, 0,
         {{500, 500}, {600, 600}, {400, 600}, {425, 575}, {450, 550}, {475, 525}, {500, 500}, {500, 500}, {500, 500}}},
        {"before a control point", FALSE, 2,
         {{500, 500}, {600, 600}, {550, 600}, {500, 600}, {450, 600}, {400, 600}, {500, 500}, {500, 500}, {500, 500}}},
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.name);
        CommandFigure g;
        g.DefaultBlock();
        g.Select({c.nMain}, c.nMain);
        ASSERT_TRUE(g.RunPointCommand(c.bAfter ? 1006 : 1009));
        EXPECT_EQ(g.All(), c.expected);
        EXPECT_EQ(g.m_nMainPoint, c.nMain);
        EXPECT_EQ(g.m_nUndoSteps, 1);
        EXPECT_EQ(g.CountBlocks(), 1);
        EXPECT_EQ(g.pointCounts, 1);
        EXPECT_GE(g.redraws, 1);
    }
    EXPECT_EQ(m_messages.Count(), 0);
}

TEST_F(ObjEditCommandTest, AddingStopsAtTheLastRoomForThree)
{
    for (const int count : {237, 238}) {
        SCOPED_TRACE(count);
        CommandFigure g;
        g.DefaultBlock();
        for (int i = g.m_nPoints; i < count; ++i)
            g.m_ptPoints[i] = {i, 1}; // points that belong to no block
        g.m_nPoints = count;
        g.Select({0}, 0);
        m_messages.messages.clear();
        g.AddPoints(TRUE);
        EXPECT_EQ(g.m_nPoints, count == 237 ? MAX_PLUS_POINTS : 238);
        EXPECT_EQ(m_messages.Has(30039), count == 238);
        EXPECT_EQ(g.m_nUndoSteps, count == 237 ? 1 : 0);
    }
}

TEST_F(ObjEditCommandTest, AddingOrDeletingWithoutAMainPointSaysSo)
{
    f.DefaultBlock();
    f.BoxBlock(10, 10, 90, 90);
    for (const int id : {1006, 1009, 1007}) {
        m_messages.messages.clear();
        f.RunPointCommand(id);
        ASSERT_EQ(m_messages.Count(), 1);
        EXPECT_EQ(m_messages.messages[0].id, 30044);
        EXPECT_EQ(m_messages.messages[0].flags, MB_ICONERROR);
    }
    // An undo can leave the main point past the points in use: that is no main point.
    f.m_nMainPoint = 20;
    m_messages.messages.clear();
    f.AddPoints(TRUE);
    EXPECT_TRUE(m_messages.Has(30044));
    EXPECT_EQ(f.m_nPoints, 12);
    EXPECT_EQ(f.m_nUndoSteps, 0);
}

struct DeleteCase {
    const char* name;
    std::vector<int> selected;
    std::vector<POINT> expected;
};

TEST_F(ObjEditCommandTest, DeletingJoinsTheSegmentsBesideEachPoint)
{
    // Two segments: start (100, 100), end point (300, 300) at index 3.
    const std::initializer_list<POINT> twoSegments = {{100, 100}, {200, 100}, {300, 100}, {300, 300},
                                                      {200, 400}, {100, 300}, {100, 100}};
    const DeleteCase cases[] = {
        // The joined segment keeps the earlier segment's first control point and the
        // later one's second.
        {"the end point", {3}, {{100, 100}, {200, 100}, {100, 300}, {100, 100}, {100, 100}, {100, 100}}},
        // The next on-curve point becomes the start, and the block stays closed.
        {"the start point", {0}, {{300, 300}, {200, 400}, {300, 100}, {300, 300}, {300, 300}, {300, 300}}},
        // Selected control points and closing points are not removed by themselves.
        {"an end point among control points", {1, 3, 5, 7},
         {{100, 100}, {200, 100}, {100, 300}, {100, 100}, {100, 100}, {100, 100}}},
    };
    for (const DeleteCase& c : cases) {
        SCOPED_TRACE(c.name);
        CommandFigure g;
        g.Block(twoSegments);
        for (int i : c.selected)
            g.m_abSelected[i] = TRUE;
        g.m_nMainPoint = c.selected.front();
        g.RunPointCommand(1007);
        EXPECT_EQ(g.All(), c.expected);
        EXPECT_EQ(g.m_nUndoSteps, 1);
        EXPECT_EQ(g.CountBlocks(), 1);
        EXPECT_EQ(g.pointCounts, 1);
    }
    EXPECT_EQ(m_messages.Count(), 0);
}

TEST_F(ObjEditCommandTest, DeletingTwoNeighboursInTheSecondBlockKeepsTheRest)
{
    f.DefaultBlock();
    // Three segments along a line from (0, 0); points 9 and 12 are its two middle ends.
    f.Block({{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}, {50, 0}, {60, 0}, {70, 0}, {80, 0}, {0, 0}});
    f.m_ptPoints[f.m_nPoints++] = {7, 7}; // belongs to no block
    f.Select({9, 12}, 12);
    f.DeletePoints();
    std::vector<POINT> expected = Points(f.m_ptPoints, 6); // the first block as it was
    for (const POINT& p : std::vector<POINT>{{0, 0}, {10, 0}, {80, 0}, {0, 0}, {0, 0}, {0, 0}, {7, 7}})
        expected.push_back(p);
    EXPECT_EQ(f.All(), expected);
    EXPECT_EQ(f.CountBlocks(), 2);
    // The main point and the flags stay where they were while they are points in use.
    EXPECT_EQ(f.m_nMainPoint, 12);
    EXPECT_TRUE(f.m_abSelected[12]);
}

TEST_F(ObjEditCommandTest, DeletingNeverEmptiesABlock)
{
    f.Block({{100, 100}, {200, 100}, {300, 100}, {300, 300}, {200, 400}, {100, 300}, {100, 100}});
    const std::vector<POINT> before = f.All();
    f.Select({0, 3}, 0);
    f.RunPointCommand(1007);
    EXPECT_TRUE(m_messages.Has(30046));
    EXPECT_EQ(f.All(), before);
    EXPECT_EQ(f.m_nUndoSteps, 0);

    // A figure of 6 points or fewer has nothing to spare: no message either.
    CommandFigure g;
    g.DefaultBlock();
    g.Select({0}, 0);
    m_messages.messages.clear();
    g.DeletePoints();
    EXPECT_EQ(g.m_nPoints, 6);
    EXPECT_EQ(m_messages.Count(), 0);
}

TEST_F(ObjEditCommandTest, DeletingPastTheEndForgetsTheSelectionThere)
{
    f.Block({{100, 100}, {200, 100}, {300, 100}, {300, 300}, {200, 400}, {100, 300}, {100, 100}});
    f.Select({3, 8}, 8);
    f.DeletePoints();
    EXPECT_EQ(f.m_nPoints, 6);
    EXPECT_EQ(f.m_nMainPoint, -1);
    EXPECT_FALSE(f.m_abSelected[8]);
}

struct AlignCase {
    int nID;
    POINT control;  // point 1 afterwards
    POINT start;    // point 0 and its closing triple afterwards
};

TEST_F(ObjEditCommandTest, AligningTakesTheMainPointsCoordinate)
{
    const AlignCase cases[] = {
        {1035, {300, 100}, {300, 100}}, // the main point's x
        {456, {300, 100}, {300, 100}},
        {1034, {200, 300}, {100, 300}}, // the main point's y
        {455, {200, 300}, {100, 300}},
    };
    for (const AlignCase& c : cases) {
        SCOPED_TRACE(c.nID);
        CommandFigure g;
        g.Block({{100, 100}, {200, 100}, {300, 100}, {300, 300}, {200, 400}, {100, 300}, {100, 100}});
        g.Select({0, 1, 3}, 3);
        ASSERT_TRUE(g.RunPointCommand(c.nID));
        EXPECT_EQ(g.m_ptPoints[1], c.control);
        for (int i : {0, 6, 7, 8})
            EXPECT_EQ(g.m_ptPoints[i], c.start) << i;
        EXPECT_EQ(g.m_ptPoints[3], (POINT{300, 300}));
        EXPECT_EQ(g.m_ptPoints[2], (POINT{300, 100})); // not selected
        EXPECT_EQ(g.m_nUndoSteps, 1);
        EXPECT_EQ(g.CountBlocks(), 1);
    }
    // One selected point has nothing to align with.
    f.DefaultBlock();
    f.Select({1}, 1);
    f.AlignPoints(TRUE);
    EXPECT_EQ(f.m_nUndoSteps, 0);
}

struct StraightenCase {
    const char* name;
    std::vector<POINT> block; // up to the closing end point
    std::vector<int> selected;
    POINT start;              // point 0 afterwards
    int nUndoSteps;
};

TEST_F(ObjEditCommandTest, StraighteningPutsPointsOnTheLineOfTheEnds)
{
    const StraightenCase cases[] = {
        // Wider than high: the ends are the lowest and highest x, (100, 100) and (500, 300).
        // The start is 206 from one and 320 from the other: 39.16 % of the way.
        {"along x", {{300, 50}, {100, 100}, {500, 300}, {300, 50}}, {0, 1, 2}, {256, 178}, 1},
        {"along y", {{50, 300}, {100, 100}, {300, 500}, {50, 300}}, {0, 1, 2}, {178, 256}, 1},
        // No point above 0 on the axis: there is no line.
        {"nothing above 0", {{0, 0}, {100, 50}, {50, 100}, {0, 0}}, {0, 3}, {0, 0}, 0},
        {"nothing selected", {{300, 50}, {100, 100}, {500, 300}, {300, 50}}, {}, {300, 50}, 0},
        // A point lying on both ends stays where it is.
        {"a point on both ends", {{100, 100}, {200, 200}, {100, 100}, {100, 100}}, {0, 2}, {100, 100}, 1},
    };
    for (const StraightenCase& c : cases) {
        SCOPED_TRACE(c.name);
        CommandFigure g;
        g.Block(c.block);
        for (int i : c.selected)
            g.m_abSelected[i] = TRUE;
        g.m_nMainPoint = c.selected.empty() ? -1 : c.selected.front();
        const std::vector<POINT> before = g.All();
        ASSERT_TRUE(g.RunPointCommand(1036));
        EXPECT_EQ(g.m_ptPoints[0], c.start);
        for (int i : {3, 4, 5})
            EXPECT_EQ(g.m_ptPoints[i], c.start) << i;
        for (int i : {1, 2})
            EXPECT_EQ(g.m_ptPoints[i], before[size_t(i)]) << i;
        EXPECT_EQ(g.m_nUndoSteps, c.nUndoSteps);
    }
}

} // namespace
