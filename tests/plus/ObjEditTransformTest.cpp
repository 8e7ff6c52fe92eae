// Transformations of the plus-object editor on a bare figure: flips, turns, stretching,
// ratios, ten-percent steps and the circle, of the whole figure or the selected block.
#include "ObjEditCommandSupport.h"

#include <climits>

namespace {

// The first three points of block k (its start and one segment's controls), which is all
// of a one-segment block but its closing triple.
std::vector<POINT> FirstThree(const CommandFigure& g, int k)
{
    PlusBlockSpan span;
    if (!GetPlusBlockSpan(g.m_ptPoints, g.m_nPoints, k, span))
        return {};
    return Points(g.m_ptPoints + span.nStart, 3);
}

// Every block still closes on its start.
void ExpectClosed(const CommandFigure& g, int nBlocks)
{
    EXPECT_EQ(g.CountBlocks(), nBlocks);
}

struct TransformCase {
    const char* name;
    int nID;
    std::vector<POINT> expected; // FirstThree of the transformed block
};

void RunCases(const TransformCase* cases, size_t n, void (*make)(CommandFigure&), bool bSelectBlock)
{
    for (size_t i = 0; i < n; ++i) {
        const TransformCase& c = cases[i];
        SCOPED_TRACE(c.name);
        CommandFigure g;
        make(g);
        const int blocks = g.CountBlocks();
        if (bSelectBlock)
            g.SelectBlock(0);
        ASSERT_TRUE(g.RunTransformCommand(c.nID));
        EXPECT_EQ(FirstThree(g, 0), c.expected);
        EXPECT_EQ(g.m_nUndoSteps, 1);
        EXPECT_GE(g.selectionInfos, 1);
        EXPECT_GE(g.redraws, 1);
        ExpectClosed(g, blocks);
    }
}

TEST_F(ObjEditCommandTest, FlipsMirrorTheFigureOrTheBlock)
{
    const TransformCase whole[] = {
        {"whole, horizontally", 415, {{499, 500}, {399, 600}, {599, 600}}},
        {"whole, vertically", 416, {{500, 499}, {600, 399}, {400, 399}}},
    };
    RunCases(whole, std::size(whole), [](CommandFigure& g) { g.DefaultBlock(); }, false);

    // A block from x 100 to 301 flips about x 200.
    const TransformCase block[] = {
        {"block, horizontally", 415, {{300, 100}, {99, 100}, {99, 200}}},
        {"block, vertically", 416, {{100, 200}, {301, 200}, {301, 100}}},
    };
    RunCases(block, std::size(block), [](CommandFigure& g) { g.BoxBlock(100, 100, 301, 200); g.DefaultBlock(); }, true);

    // A block over the whole width would mirror one past the edge: it is kept on the grid.
    const TransformCase wide[] = {{"block over the width", 415, {{999, 10}, {0, 10}, {0, 60}}}};
    RunCases(wide, std::size(wide), [](CommandFigure& g) { g.BoxBlock(0, 10, 999, 60); }, true);
}

TEST_F(ObjEditCommandTest, TurnsOfTheWholeFigureStayOnTheGrid)
{
    const TransformCase cases[] = {
        {"right", 562, {{999, 0}, {999, 100}, {799, 100}}},
        {"half", 563, {{999, 999}, {899, 999}, {899, 799}}},
        {"left", 564, {{0, 999}, {0, 899}, {200, 899}}},
    };
    RunCases(cases, std::size(cases), [](CommandFigure& g) { g.BoxBlock(0, 0, 100, 200); }, false);

    f.DefaultBlock();
    f.BoxBlock(0, 0, 100, 200);
    const std::vector<POINT> before = f.All();
    for (int turn = 0; turn < 4; ++turn)
        f.RotateFigure(90);
    EXPECT_EQ(f.All(), before);
}

TEST_F(ObjEditCommandTest, TurnsOfABlockGoAboutItsMiddle)
{
    // x 100..301 and y 100..201: the middle is (200, 150).
    const TransformCase cases[] = {
        {"right", 562, {{250, 50}, {250, 251}, {149, 251}}},
        {"half", 563, {{300, 200}, {99, 200}, {99, 99}}},
        {"left", 564, {{150, 250}, {150, 49}, {251, 49}}},
    };
    RunCases(cases, std::size(cases), [](CommandFigure& g) { g.BoxBlock(100, 100, 301, 201); g.DefaultBlock(); }, true);

    // Turned right about (200, 50) the block would reach y -150: it shifts back whole.
    const TransformCase edge[] = {{"off the top", 562, {{250, 0}, {250, 400}, {150, 400}}}};
    RunCases(edge, std::size(edge), [](CommandFigure& g) { g.BoxBlock(0, 0, 400, 100); }, true);
}

TEST_F(ObjEditCommandTest, SelectAllThenTurnTurnsTheFirstBlockOnly)
{
    f.BoxBlock(100, 100, 301, 201);
    f.DefaultBlock();
    const std::vector<POINT> second = FirstThree(f, 1);
    f.RunPointCommand(347);
    f.RunTransformCommand(562);
    EXPECT_EQ(FirstThree(f, 0), (std::vector<POINT>{{250, 50}, {250, 251}, {149, 251}}));
    EXPECT_EQ(FirstThree(f, 1), second);
}

struct StretchCase {
    const char* name;
    int nID;
    std::vector<POINT> block;   // up to the closing end point
    std::vector<POINT> expected;
    int nUndoSteps;
};

TEST_F(ObjEditCommandTest, StretchingFillsTheGridOnEachAxisThatHasASpan)
{
    const std::vector<POINT> defaultBlock{{500, 500}, {600, 600}, {400, 600}, {500, 500}};
    const StretchCase cases[] = {
        // 999 / 200 and 999 / 100 in single precision fall a hair short of 999.
        {"both", 573, defaultBlock, {{499, 0}, {998, 998}, {0, 998}}, 1},
        {"width", 706, defaultBlock, {{499, 500}, {998, 600}, {0, 600}}, 1},
        {"height", 707, defaultBlock, {{500, 0}, {600, 998}, {400, 998}}, 1},
        {"already full", 573, {{0, 0}, {999, 0}, {999, 999}, {0, 0}}, {{0, 0}, {999, 0}, {999, 999}}, 0},
        // Every point on one vertical line: x has no span and stays.
        {"one x", 573, {{300, 100}, {300, 200}, {300, 300}, {300, 100}}, {{300, 0}, {300, 499}, {300, 998}}, 1},
        {"width of one x", 706, {{300, 100}, {300, 200}, {300, 300}, {300, 100}}, {{300, 100}, {300, 200}, {300, 300}}, 0},
    };
    for (const StretchCase& c : cases) {
        SCOPED_TRACE(c.name);
        CommandFigure g;
        g.Block(c.block);
        g.SelectBlock(0); // stretching always takes the whole figure
        ASSERT_TRUE(g.RunTransformCommand(c.nID));
        EXPECT_EQ(Points(g.m_ptPoints, 3), c.expected);
        EXPECT_EQ(g.m_nUndoSteps, c.nUndoSteps);
    }

    // All points on one spot: nothing, and no undo step.
    for (int i = 0; i < 6; ++i)
        f.m_ptPoints[i] = {300, 300};
    f.m_nPoints = 6;
    f.MaximizeFigure(0);
    EXPECT_EQ(f.m_ptPoints[1], (POINT{300, 300}));
    EXPECT_EQ(f.m_nUndoSteps, 0);
}

TEST_F(ObjEditCommandTest, RatiosScaleTheWholeFigureAboutItsMiddle)
{
    struct Case {
        const char* name;
        float h;
        float v;
        std::vector<POINT> block;
        std::vector<POINT> expected;
    };
    const Case cases[] = {
        {"half and double", 0.5f, 2.0f, {{400, 400}, {600, 400}, {600, 500}, {400, 400}},
         {{450, 350}, {550, 350}, {550, 550}}},
        // Doubled about x 800 the block reaches 1000: it shifts back by one.
        {"past the right edge", 2.0f, 1.0f, {{700, 100}, {900, 100}, {900, 400}, {700, 100}},
         {{599, 100}, {999, 100}, {999, 400}}},
        // Too wide for the grid: each point is limited.
        {"wider than the grid", 2.0f, 0.5f, {{100, 200}, {700, 200}, {700, 500}, {100, 200}},
         {{0, 275}, {999, 275}, {999, 425}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CommandFigure g;
        g.Block(c.block);
        g.scaleH = c.h;
        g.scaleV = c.v;
        ASSERT_TRUE(g.RunTransformCommand(671));
        EXPECT_EQ(g.scaleAsked, 1);
        EXPECT_EQ(Points(g.m_ptPoints, 3), c.expected);
        EXPECT_EQ(g.m_nUndoSteps, 1);
        ExpectClosed(g, 1);
    }

    // Cancelled, or 1 and 1: nothing, and no undo step.
    f.DefaultBlock();
    f.scaleH = 2.0f;
    f.scaleAccepted = false;
    f.RunTransformCommand(671);
    f.scaleAccepted = true;
    f.scaleH = 1.0f;
    f.RunTransformCommand(671);
    EXPECT_EQ(f.scaleAsked, 2);
    EXPECT_EQ(f.m_nUndoSteps, 0);
    EXPECT_EQ(f.m_ptPoints[1], (POINT{600, 600}));
}

TEST_F(ObjEditCommandTest, TenPercentStepsOfTheDefaultFigure)
{
    // The default block's box is x 400..600, y 500..600: its middle is (500, 550).
    const TransformCase cases[] = {
        {"expand", 666, {{500, 495}, {610, 605}, {390, 605}}},
        {"expand width", 708, {{500, 500}, {610, 600}, {390, 600}}},
        {"expand height", 709, {{500, 495}, {600, 605}, {400, 605}}},
        // 0.9 in single precision is a hair below 0.9: 100 becomes 89.
        {"narrow", 665, {{500, 506}, {589, 594}, {411, 594}}},
        {"narrow width", 710, {{500, 500}, {589, 600}, {411, 600}}},
        {"narrow height", 711, {{500, 506}, {600, 594}, {400, 594}}},
    };
    RunCases(cases, std::size(cases), [](CommandFigure& g) { g.DefaultBlock(); }, false);
}

TEST_F(ObjEditCommandTest, TenPercentStepsOfASelectedBlock)
{
    const TransformCase block[] = {{"expand", 666, {{90, 95}, {311, 95}, {311, 205}}}};
    RunCases(block, std::size(block), [](CommandFigure& g) { g.BoxBlock(100, 100, 301, 200); g.DefaultBlock(); }, true);

    // Points pushed past the edge stop at 999.
    const TransformCase edge[] = {{"at the edge", 708, {{896, 100}, {999, 100}, {999, 200}}}};
    RunCases(edge, std::size(edge), [](CommandFigure& g) { g.BoxBlock(900, 100, 999, 200); }, true);

    // The other block is left alone.
    f.BoxBlock(100, 100, 301, 200);
    f.DefaultBlock();
    f.SelectBlock(0);
    f.RunTransformCommand(665);
    EXPECT_EQ(FirstThree(f, 1), (std::vector<POINT>{{500, 500}, {600, 600}, {400, 600}}));
}

TEST_F(ObjEditCommandTest, TheButtonsStepOnTheAxesOfTheExpandMode)
{
    struct Case {
        int nMode;
        int nButton;
        std::vector<POINT> expected;
    };
    const Case cases[] = {
        {1, 1037, {{500, 500}, {610, 600}, {390, 600}}},
        {2, 1038, {{500, 506}, {600, 594}, {400, 594}}},
        {0, 1037, {{500, 495}, {610, 605}, {390, 605}}},
        {7, 1038, {{500, 506}, {589, 594}, {411, 594}}}, // a stored mode of another value: both
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nMode);
        CommandFigure g;
        g.DefaultBlock();
        g.m_nExpandMode = c.nMode;
        ASSERT_TRUE(g.RunTransformCommand(c.nButton));
        EXPECT_EQ(FirstThree(g, 0), c.expected);
        EXPECT_EQ(g.m_nUndoSteps, 1);
    }
}

TEST_F(ObjEditCommandTest, ArrangingOnACircleStartsAtTheTopAndTurnsClockwise)
{
    // A canvas of 999 pixels each way: grid units are canvas pixels.
    f.m_rcCanvas = QRect(10, 10, 999, 999);
    f.DefaultBlock();
    f.SelectBlock(0);
    ASSERT_TRUE(f.RunTransformCommand(712));
    // Middle (500, 550), radius 111 (to (600, 600)); 0, 120 and 240 degrees from the top.
    EXPECT_EQ(FirstThree(f, 0), (std::vector<POINT>{{500, 439}, {596, 605}, {404, 605}}));
    ExpectClosed(f, 1);
    EXPECT_EQ(f.m_ptPoints[5], (POINT{500, 439}));
    EXPECT_EQ(f.m_nUndoSteps, 1);
}

TEST_F(ObjEditCommandTest, ACirclePastTheTopShiftsBackOntoTheGrid)
{
    f.m_rcCanvas = QRect(0, 0, 999, 999);
    f.BoxBlock(100, 0, 300, 10); // radius 100 about (200, 5): the top would be at y -95
    f.SelectBlock(0);
    f.OnArrangeOnCircle();
    EXPECT_EQ(f.m_ptPoints[0], (POINT{200, 0}));
    for (int i = 0; i < 6; ++i) {
        EXPECT_GE(f.m_ptPoints[i].y, 0) << i;
        EXPECT_LE(f.m_ptPoints[i].y, 999) << i;
    }
    EXPECT_GT(f.m_ptPoints[1].y, 140); // the circle's shape is kept
    ExpectClosed(f, 1);
}

TEST_F(ObjEditCommandTest, TransformsWithoutWhatTheyNeedDoNothing)
{
    // The circle needs a selected block and a canvas to measure it on.
    f.DefaultBlock();
    f.SelectBlock(0);
    f.OnArrangeOnCircle();
    f.m_rcCanvas = QRect(0, 0, 500, 500);
    f.m_nSelBlock = -1;
    f.OnArrangeOnCircle();
    // A selected block that an undo took away.
    f.m_nSelBlock = 3;
    for (const int id : {415, 562, 666})
        f.RunTransformCommand(id);
    EXPECT_EQ(f.m_nUndoSteps, 0);
    EXPECT_EQ(f.redraws, 0);
    // An empty figure.
    CommandFigure g;
    for (const int id : {415, 562, 573, 666})
        g.RunTransformCommand(id);
    EXPECT_EQ(g.m_nUndoSteps, 0);

    for (const int id : {1006, 347, 655, 724, 451, 0})
        EXPECT_FALSE(g.RunTransformCommand(id)) << id;
}

// Points of a damaged document may hold any number: every command keeps its sums in
// range (the sanitizer stops the test at an overflow).
TEST_F(ObjEditCommandTest, EveryCommandTakesCoordinatesFromADamagedDocument)
{
    const int commands[] = {1006, 1009, 1007, 572, 657, 456, 455, 1036, 347, 668, 669, 656, 655, 558, 560, 661,
                            415, 416, 562, 563, 564, 573, 706, 707, 671, 666, 708, 709, 665, 710, 711, 712};
    for (const bool withBlock : {false, true}) {
        for (const int id : commands) {
            SCOPED_TRACE(id);
            CommandFigure g;
            g.m_rcCanvas = QRect(0, 0, 640, 480);
            g.Block({{INT_MIN, INT_MAX}, {INT_MAX, INT_MIN}, {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX},
                     {INT_MAX, -5}, {7, INT_MIN}, {INT_MIN, INT_MAX}});
            g.DefaultBlock();
            g.SelectBlock(0);
            g.OnCopyBlock();
            if (!withBlock)
                g.m_nSelBlock = -1;
            g.Select({1, 3, 4}, 3);
            g.scaleH = 9.5f;
            g.scaleV = 0.01f;
            EXPECT_TRUE(g.RunPointCommand(id) || g.RunTransformCommand(id));
            EXPECT_LE(g.m_nPoints, MAX_PLUS_POINTS);
        }
    }
}

} // namespace
