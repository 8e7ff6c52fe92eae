#include "plus/ObjEditFigure.h"

#include <gtest/gtest.h>

namespace {

// Appends one closed block through the given on-curve and control points: each entry is
// one segment's (control, control, end); the start point is taken as given.
void AddBlock(CObjEditFigure& f, POINT start, std::initializer_list<POINT> segments)
{
    f.m_ptPoints[f.m_nPoints++] = start;
    for (const POINT& p : segments)
        f.m_ptPoints[f.m_nPoints++] = p;
    f.m_ptPoints[f.m_nPoints++] = start;
    f.m_ptPoints[f.m_nPoints++] = start;
}

// The default block the editor starts with: one segment, 6 points.
void AddDefaultBlock(CObjEditFigure& f)
{
    AddBlock(f, {500, 500}, {{600, 600}, {400, 600}, {500, 500}});
}

TEST(ObjEditFigure, BlockQueriesWalkTheLayout)
{
    CObjEditFigure f;
    AddDefaultBlock(f);                                                     // block 0: 0..5
    AddBlock(f, {100, 100}, {{200, 100}, {200, 200}, {300, 300},            // block 1: 6..14
                             {50, 300}, {50, 200}, {100, 100}});
    f.m_ptPoints[f.m_nPoints++] = {7, 7};                                   // belongs to no block

    EXPECT_EQ(f.CountBlocks(), 2);
    POINT pts[MAX_PLUS_POINTS];
    int start = -1;
    EXPECT_EQ(f.GetBlockPoints(1, pts, &start), 9);
    EXPECT_EQ(start, 6);
    EXPECT_EQ(f.GetBlockPoints(2, pts, &start), 0);
    EXPECT_EQ(f.GetBlockIndexOfStart(6), 1);
    EXPECT_EQ(f.GetBlockIndexOfStart(3), -1);
    EXPECT_EQ(f.GetIncomingControl(1), 11);
    EXPECT_EQ(f.GetIncomingControl(5), -1);
    EXPECT_TRUE(f.IsDrawablePoint(11));
    EXPECT_FALSE(f.IsDrawablePoint(12)); // the closing end point, first of the triple
    EXPECT_FALSE(f.IsDrawablePoint(15)); // after the last triple

    ASSERT_TRUE(f.SetBlockClosing(1, 9, 8));
    for (int i : {12, 13, 14})
        EXPECT_EQ(f.m_ptPoints[i], (POINT{9, 8}));
    EXPECT_FALSE(f.SetBlockClosing(2, 0, 0));
}

TEST(ObjEditFigure, DamagedCountsReadNothingOutside)
{
    CObjEditFigure f;
    AddDefaultBlock(f);
    for (int i = 6; i < MAX_PLUS_POINTS; ++i)
        f.m_ptPoints[i] = {i, 1};
    f.m_nPoints = 100000;
    EXPECT_EQ(f.CountBlocks(), 1);
    f.m_nPoints = -5;
    EXPECT_EQ(f.CountBlocks(), 0);
    f.m_anBlockPalette[0] = 9;
    EXPECT_EQ(f.GetBlockFill(0), 0);
    EXPECT_EQ(f.GetBlockFill(30), 0);
}

TEST(ObjEditFigure, InsertPointStopsAtAFullList)
{
    CObjEditFigure f;
    AddDefaultBlock(f);
    ASSERT_TRUE(f.InsertPoint(1, 1, 2));
    EXPECT_EQ(f.m_nPoints, 7);
    EXPECT_EQ(f.m_ptPoints[1], (POINT{1, 2}));
    EXPECT_EQ(f.m_ptPoints[2], (POINT{600, 600}));
    f.m_nPoints = MAX_PLUS_POINTS;
    EXPECT_FALSE(f.InsertPoint(0, 0, 0));
    EXPECT_EQ(f.m_nPoints, MAX_PLUS_POINTS);
}

TEST(ObjEditFigure, RepairMovesADegenerateStartsControlPoint)
{
    CObjEditFigure f;
    // Two blocks whose starts equal their first control points; the second at x 999.
    AddBlock(f, {10, 10}, {{10, 10}, {10, 10}, {20, 30}, {30, 30}, {40, 40}, {10, 10}});
    AddBlock(f, {999, 5}, {{999, 5}, {999, 5}, {900, 30}, {800, 30}, {800, 40}, {999, 5}});
    ASSERT_NE(f.CountBlocks(), 2); // the first closes at once and the walk goes astray
    f.RepairBlockStarts();
    EXPECT_EQ(f.m_ptPoints[1], (POINT{11, 10}));
    EXPECT_EQ(f.m_ptPoints[10], (POINT{998, 5}));
    EXPECT_EQ(f.CountBlocks(), 2);
}

TEST(ObjEditFigure, CanvasMappingTruncatesAndNeedsACanvas)
{
    CObjEditFigure f;
    f.m_rcCanvas = QRect(10, 20, 555, 400);
    EXPECT_EQ(f.GridToCanvas({999, 500}), QPoint(555, 200));
    EXPECT_EQ(f.GridToCanvas({1, 1}), QPoint(0, 0));
    EXPECT_EQ(f.ClientToGrid({10 + 555, 20 + 200}), (POINT{999, 499}));
    f.m_rcCanvas = QRect(10, 20, 0, 400);
    EXPECT_EQ(f.GridToCanvas({999, 999}), QPoint(0, 0));
    EXPECT_EQ(f.CanvasToGrid({300, 300}), (POINT{0, 0}));
}

TEST(ObjEditFigure, TwelveChangesLeaveNineUndos)
{
    CObjEditFigure f;
    AddDefaultBlock(f);
    for (int change = 1; change <= 12; ++change) {
        f.PushUndo();
        f.m_ptPoints[1].x = change;
    }
    int undone = 0;
    while (f.UndoRedo(TRUE))
        ++undone;
    EXPECT_EQ(undone, 9);
    EXPECT_EQ(f.m_ptPoints[1].x, 3); // the state before change 4
    EXPECT_EQ(f.m_nRedoSteps, 9);
    ASSERT_TRUE(f.UndoRedo(FALSE));
    EXPECT_EQ(f.m_ptPoints[1].x, 4);
    // A new change empties the redo stack.
    f.PushUndo();
    EXPECT_EQ(f.m_nRedoSteps, 0);
    EXPECT_FALSE(f.UndoRedo(FALSE));
}

TEST(ObjEditFigure, RecordRoundTripCutsTheNameOnACharacter)
{
    PlusObject plus{};
    CObjEditFigure f;
    AddDefaultBlock(f);
    f.m_strName = QString::fromUtf8("あいうえおかきくけこさ"); // 22 bytes in CP932
    f.m_anBlockPalette[0] = 3;
    f.m_crPalette[6] = 0x123456;
    f.StoreToPlusObject(plus);
    EXPECT_EQ(std::strlen(plus.szName), 20u);
    CObjEditFigure g;
    g.LoadFromPlusObject(plus);
    EXPECT_EQ(g.m_strName, QString::fromUtf8("あいうえおかきくけこ"));
    EXPECT_EQ(g.m_nPoints, 6);
    EXPECT_EQ(g.m_anBlockPalette[0], 3);
    EXPECT_EQ(g.m_crPalette[6], 0x123456u);
}

} // namespace
