// Block commands of the plus-object editor on a bare figure: selecting, copying, pasting,
// deleting, reordering and filling blocks.
#include "ObjEditCommandSupport.h"

namespace {

// Blocks of one segment, block k spanning (100 k, 10)-(100 k + 50, 60), filled with
// palette entry k + 1.
void NumberedBlocks(CommandFigure& g, int count)
{
    for (int k = 0; k < count; ++k) {
        g.BoxBlock(100 * k, 10, 100 * k + 50, 60);
        g.m_anBlockPalette[k] = k + 1;
    }
}

// The left edges of the blocks in their order, naming each block by where it was made.
std::vector<int> BlockOrder(const CommandFigure& g)
{
    std::vector<int> order;
    for (const PlusBlockSpan& span : ListPlusBlocks(g.m_ptPoints, g.m_nPoints))
        order.push_back(g.m_ptPoints[span.nStart].x / 100);
    return order;
}

std::vector<int> Fills(const CommandFigure& g, int count)
{
    return std::vector<int>(g.m_anBlockPalette, g.m_anBlockPalette + count);
}

TEST_F(ObjEditCommandTest, DeletingTheSecondOfFourBlocksKeepsTheOthersFills)
{
    NumberedBlocks(f, 4);
    f.SelectBlock(1);
    ASSERT_TRUE(f.RunPointCommand(657));
    EXPECT_EQ(BlockOrder(f), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(Fills(f, 4), (std::vector<int>{1, 3, 4, 0}));
    EXPECT_EQ(f.m_nPoints, 18);
    EXPECT_EQ(f.m_nSelBlock, -1);
    EXPECT_EQ(f.m_nMainPoint, -1);
    EXPECT_EQ(CountSelected(f), 0);
    EXPECT_EQ(f.m_nUndoSteps, 1);
    EXPECT_EQ(f.pointCounts, 1);
}

TEST_F(ObjEditCommandTest, TheDeleteKeyTakesTheBlockOrThePoints)
{
    // With a selected block the key deletes the block, not its points.
    NumberedBlocks(f, 2);
    f.SelectBlock(0);
    f.RunPointCommand(572);
    EXPECT_EQ(BlockOrder(f), (std::vector<int>{1}));

    // The last block stays, by the key and by the menu alike.
    f.SelectBlock(0);
    f.RunPointCommand(572);
    f.RunPointCommand(657);
    EXPECT_EQ(f.m_nPoints, 6);
    EXPECT_EQ(f.m_nUndoSteps, 1);

    // Without a selected block the key deletes points.
    CommandFigure g;
    g.Block({{100, 100}, {200, 100}, {300, 100}, {300, 300}, {200, 400}, {100, 300}, {100, 100}});
    g.Select({3}, 3);
    g.RunPointCommand(572);
    EXPECT_EQ(g.m_nPoints, 6);
}

TEST_F(ObjEditCommandTest, ABlockGoesToTheFrontOrTheBackWithItsFill)
{
    struct Case {
        int nID;
        int nBlock;
        std::vector<int> order;
        int nUndoSteps;
    };
    // A block already at that end stays, without an undo step.
    const Case cases[] = {{558, 0, {1, 2, 0}, 1}, {560, 2, {2, 0, 1}, 1}, {558, 2, {0, 1, 2}, 0}, {560, 0, {0, 1, 2}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nID);
        CommandFigure g;
        NumberedBlocks(g, 3);
        g.m_ptPoints[g.m_nPoints++] = {7, 7}; // belongs to no block and stays last
        g.SelectBlock(c.nBlock);
        ASSERT_TRUE(g.RunPointCommand(c.nID));
        EXPECT_EQ(BlockOrder(g), c.order);
        EXPECT_EQ(Fills(g, 3), (std::vector<int>{c.order[0] + 1, c.order[1] + 1, c.order[2] + 1}));
        EXPECT_EQ(g.m_ptPoints[18], (POINT{7, 7}));
        EXPECT_EQ(g.m_nSelBlock, -1);
        EXPECT_EQ(CountSelected(g), 0);
        EXPECT_EQ(g.m_nUndoSteps, c.nUndoSteps);
    }
    // Nothing without a selected block.
    NumberedBlocks(f, 2);
    f.MoveBlockToEnd(TRUE);
    EXPECT_EQ(f.m_nUndoSteps, 0);
}

TEST_F(ObjEditCommandTest, SelectAllMakesTheFirstBlockTheSelectedOne)
{
    NumberedBlocks(f, 2);
    ASSERT_TRUE(f.RunPointCommand(347));
    EXPECT_EQ(CountSelected(f), 12);
    EXPECT_EQ(f.m_nMainPoint, 0);
    EXPECT_EQ(f.m_nSelBlock, 0);
    EXPECT_EQ(f.m_nUndoSteps, 0);

    CommandFigure empty;
    empty.OnSelectAll();
    EXPECT_EQ(empty.m_nMainPoint, -1);
    EXPECT_EQ(empty.redraws, 0);
}

TEST_F(ObjEditCommandTest, NextAndPreviousBlockWrapRound)
{
    NumberedBlocks(f, 3);
    f.SelectBlock(2);
    f.RunPointCommand(668);
    EXPECT_EQ(f.m_nSelBlock, 0);
    EXPECT_EQ(f.m_nMainPoint, 0);
    EXPECT_EQ(CountSelected(f), 6);
    f.RunPointCommand(669);
    EXPECT_EQ(f.m_nSelBlock, 2);
    EXPECT_EQ(f.m_nMainPoint, 12);
    for (int i = 12; i < 18; ++i)
        EXPECT_TRUE(f.m_abSelected[i]) << i;
    EXPECT_EQ(CountSelected(f), 6);

    // Without a selected block, or with one block only, nothing moves.
    CommandFigure g;
    NumberedBlocks(g, 1);
    g.SelectBlock(0);
    g.SelectNextBlock(TRUE);
    EXPECT_EQ(g.redraws, 0);
}

TEST_F(ObjEditCommandTest, APastedBlockLandsThreeFurtherOnTheGrid)
{
    f.Block({{998, 10}, {999, 10}, {999, 20}, {998, 10}});
    f.m_anBlockPalette[0] = 5;
    f.SelectBlock(0);
    ASSERT_TRUE(f.RunPointCommand(656));
    EXPECT_EQ(f.m_nCopyCount, 6);
    EXPECT_EQ(f.m_nUndoSteps, 0);
    ASSERT_TRUE(f.RunPointCommand(655));
    EXPECT_EQ(f.CountBlocks(), 2);
    const std::vector<POINT> pasted(f.m_ptPoints + 6, f.m_ptPoints + 12);
    EXPECT_EQ(pasted, (std::vector<POINT>{{999, 13}, {999, 13}, {999, 23}, {999, 13}, {999, 13}, {999, 13}}));
    EXPECT_EQ(f.m_anBlockPalette[1], 5);
    EXPECT_EQ(f.m_nSelBlock, 1);
    EXPECT_EQ(f.m_nMainPoint, 6);
    EXPECT_EQ(CountSelected(f), 6);
    EXPECT_TRUE(f.m_abSelected[11]);
    EXPECT_EQ(f.m_nUndoSteps, 1);
    EXPECT_EQ(f.pointCounts, 1);
}

TEST_F(ObjEditCommandTest, PastingGoesAheadOfPointsOutsideTheBlocks)
{
    f.DefaultBlock();
    f.m_ptPoints[f.m_nPoints++] = {7, 7};
    f.SelectBlock(0);
    f.OnCopyBlock();
    f.OnPasteBlock();
    EXPECT_EQ(f.CountBlocks(), 2);
    EXPECT_EQ(f.m_ptPoints[6], (POINT{503, 503}));
    EXPECT_EQ(f.m_ptPoints[12], (POINT{7, 7}));
    EXPECT_EQ(f.m_nPoints, 13);
}

TEST_F(ObjEditCommandTest, PastingIsRefusedAtThirtyBlocksOrPastTheLastPoint)
{
    for (const int blocks : {30, 31}) {
        SCOPED_TRACE(blocks);
        CommandFigure g;
        NumberedBlocks(g, std::min(blocks, 30));
        while (g.CountBlocks() < blocks)
            g.DefaultBlock();
        g.SelectBlock(0);
        g.OnCopyBlock();
        m_messages.messages.clear();
        g.OnPasteBlock();
        EXPECT_TRUE(m_messages.Has(30326));
        EXPECT_EQ(g.m_nPoints, 6 * blocks);
        EXPECT_EQ(g.m_nUndoSteps, 0);
        EXPECT_EQ(g.m_nSelBlock, 0); // the selection stays too
    }

    // One long block of 234 points and the default block: 6 more would make 246.
    CommandFigure g;
    for (int i = 0; i < 231; ++i)
        g.m_ptPoints[g.m_nPoints++] = i % 3 == 0 ? POINT{0, 0} : POINT{i, i};
    g.m_ptPoints[g.m_nPoints++] = {0, 0};
    g.m_ptPoints[g.m_nPoints++] = {0, 0};
    g.m_ptPoints[g.m_nPoints++] = {0, 0};
    g.DefaultBlock();
    ASSERT_EQ(g.CountBlocks(), 2);
    g.SelectBlock(1);
    g.OnCopyBlock();
    m_messages.messages.clear();
    g.OnPasteBlock();
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30073);
    EXPECT_EQ(m_messages.messages[0].detail, QStringLiteral("246 >= 240(max)\n"));
    EXPECT_EQ(g.m_nPoints, 240);
    EXPECT_EQ(g.m_nUndoSteps, 0);

    // Nothing copied: nothing to paste.
    CommandFigure h;
    h.DefaultBlock();
    h.OnPasteBlock();
    EXPECT_EQ(h.m_nPoints, 6);
}

TEST_F(ObjEditCommandTest, FillsChangeWithoutAnUndoStep)
{
    NumberedBlocks(f, 2);
    f.SelectBlock(1);
    for (int id = 658; id <= 664; ++id) {
        ASSERT_TRUE(f.RunPointCommand(id));
        EXPECT_EQ(f.m_anBlockPalette[1], id - 657);
    }
    f.RunPointCommand(670);
    EXPECT_EQ(f.m_anBlockPalette[1], 0);
    EXPECT_EQ(f.m_anBlockPalette[0], 1);
    EXPECT_EQ(f.m_nUndoSteps, 0);

    // Without a selected block nothing is filled.
    f.m_nSelBlock = -1;
    f.RunPointCommand(661);
    EXPECT_EQ(f.m_anBlockPalette[1], 0);
}

TEST_F(ObjEditCommandTest, OtherCommandsAreNotPointCommands)
{
    for (const int id : {415, 562, 671, 724, 725, 451, 336, 0})
        EXPECT_FALSE(f.RunPointCommand(id)) << id;
}

// Every command that changes the figure takes its snapshot before the change: one undo
// gives the figure and the fills back exactly.
TEST_F(ObjEditCommandTest, OneUndoTakesBackEachCommand)
{
    const int commands[] = {1006, 1009, 1007, 572, 657, 1035, 1034, 1036, 655, 558,
                            415, 416, 562, 563, 564, 573, 706, 707, 671, 666, 708, 709, 665, 710, 711, 712};
    for (const int id : commands) {
        SCOPED_TRACE(id);
        CommandFigure g;
        g.m_rcCanvas = QRect(0, 0, 600, 400);
        g.Block({{100, 100}, {200, 100}, {300, 150}, {300, 300}, {200, 400}, {100, 300}, {100, 100}});
        g.BoxBlock(500, 500, 700, 650);
        g.m_anBlockPalette[0] = 2;
        g.m_anBlockPalette[1] = 6;
        g.SelectBlock(0);
        g.OnCopyBlock();
        g.ClearSelection();
        g.Select({1, 3, 5}, 3);
        g.m_nSelBlock = 0;
        g.scaleH = 1.5f;
        const std::vector<POINT> before = g.All();
        const std::vector<int> fills(g.m_anBlockPalette, g.m_anBlockPalette + 3);
        ASSERT_TRUE(g.RunPointCommand(id) || g.RunTransformCommand(id));
        ASSERT_EQ(g.m_nUndoSteps, 1);
        EXPECT_NE(g.All(), before);
        ASSERT_TRUE(g.UndoRedo(TRUE));
        EXPECT_EQ(g.All(), before);
        EXPECT_EQ(std::vector<int>(g.m_anBlockPalette, g.m_anBlockPalette + 3), fills);
    }
}

} // namespace
