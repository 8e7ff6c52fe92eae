// The keyboard and wheel rules without a window: wheel steps by the key state, Tab's
// next object and side, and the font-size step of the selected texts.
#include "DocumentTest.h"
#include "app/CorvinApp.h"
#include "edit/KeyInput.h"

#include <gtest/gtest.h>

#include <cstring>

// Feeds fixed numbers to the key and wheel functions and compares what they return. The wheel, Tab
// and side tests need no document. The font test fills three records and their work entries, steps
// the sizes twice and relies on the first step's result in the second.
TEST(KeyInput, WheelStepComparesTheKeyStateAsAWhole)
{
    struct Case {
        unsigned keys;
        double expected;
    };
    // An extra button cancels a match: Ctrl alone picks the fine step 1, but Ctrl with the left
    // button falls back to 10, which a test of single bits would miss.
    const Case cases[] = {
        {0, 10},
        {MK_WHEEL_CONTROL, 1},
        {MK_WHEEL_CONTROL | MK_WHEEL_SHIFT, -1},
        {MK_WHEEL_RBUTTON, -10},
        {MK_WHEEL_SHIFT, 10},
        {MK_WHEEL_CONTROL | MK_WHEEL_LBUTTON, 10},
        {MK_WHEEL_RBUTTON | MK_WHEEL_SHIFT, 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WheelKeyStep(10, 1, c.keys), c.expected) << c.keys;
    // EXPECT_EQ compares doubles exactly, so a fine step rounded differently fails.
    EXPECT_EQ(WheelKeyStep(WHEEL_ROTATION_STEP, WHEEL_ROTATION_FINE_STEP, MK_WHEEL_CONTROL), 0.01745329238474369);
    EXPECT_EQ(WheelSignedStep(10, true), 10);
    EXPECT_EQ(WheelSignedStep(10, false), -10);
}

TEST(KeyInput, WheelScrollsAcrossOnlyWithExactlyShiftCtrlShiftOrTheRightButton)
{
    EXPECT_TRUE(WheelScrollsAcross(MK_WHEEL_SHIFT));
    EXPECT_TRUE(WheelScrollsAcross(MK_WHEEL_SHIFT | MK_WHEEL_CONTROL));
    EXPECT_TRUE(WheelScrollsAcross(MK_WHEEL_RBUTTON));
    EXPECT_FALSE(WheelScrollsAcross(0));
    EXPECT_FALSE(WheelScrollsAcross(MK_WHEEL_CONTROL));
    EXPECT_FALSE(WheelScrollsAcross(MK_WHEEL_SHIFT | MK_WHEEL_LBUTTON));
}

TEST(KeyInput, TabWrapsAtBothEndsAndNeedsTwoObjects)
{
    struct Case {
        int main, count;
        bool back;
        int expected;
    };
    // Stepping back from 0 of 3 gives 2, while a main index outside the table, -1 or 3 here, gives
    // -1 and is not wrapped.
    const Case cases[] = {
        {0, 3, false, 1}, {2, 3, false, 0}, {0, 3, true, 2}, {1, 3, true, 0},
        {0, 1, false, -1}, {-1, 3, false, -1}, {3, 3, false, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextTabObject(c.main, c.count, c.back), c.expected) << c.main << " of " << c.count;
}

TEST(KeyInput, SidesCycleZeroToThreeBothWays)
{
    EXPECT_EQ(NextSelEdge(0, false), 1);
    EXPECT_EQ(NextSelEdge(3, false), 0);
    // A plain (0 - 1) % 4 is -1 in C++, so stepping back needs its own care at 0.
    EXPECT_EQ(NextSelEdge(0, true), 3);
    EXPECT_EQ(NextSelEdge(2, true), 1);
}

// A separate fixture name, since GoogleTest does not let TEST and TEST_F share the suite KeyInput.
class FontStepTest : public DocumentTest {};

TEST_F(FontStepTest, EverySelectedTextStepsAndNoneGoesBelowOne)
{
    const int a = AddBlankNode(2, 100, 100, 20, 20);
    const int b = AddBlankNode(2, 300, 100, 20, 20);
    const int c = AddBlankNode(2, 500, 100, 20, 20);
    std::strcpy(Rec(a).szText, "a");
    std::strcpy(Rec(b).szText, "b");
    Rec(a).nFontSize = 12;
    Rec(b).nFontSize = 1;
    Rec(c).nFontSize = 9; // no text: its size stays
    // The 3 is a marker: a text whose size changes has its line count set to 0, while b, held at
    // size 1, keeps it.
    for (int i : {a, b, c}) {
        theApp.m_pObjectWork[i].bSelected = TRUE;
        theApp.m_pObjectWork[i].nTextLines = 3;
    }
    theApp.m_docHeader.nMainSel = a;
    EXPECT_TRUE(StepSelectedFontSizes(theApp, -1));
    EXPECT_EQ(Rec(a).nFontSize, 11);
    EXPECT_EQ(Rec(b).nFontSize, 1);
    EXPECT_EQ(Rec(c).nFontSize, 9);
    EXPECT_EQ(theApp.m_pObjectWork[a].nTextLines, 0);
    EXPECT_EQ(theApp.m_pObjectWork[b].nTextLines, 3);
    EXPECT_TRUE(StepSelectedFontSizes(theApp, 1));
    EXPECT_EQ(Rec(b).nFontSize, 2);
    // All three are still selected, yet without a main selection nothing steps: a stays at the 12
    // it got back from 11.
    theApp.m_docHeader.nMainSel = -1;
    EXPECT_FALSE(StepSelectedFontSizes(theApp, 1));
    EXPECT_EQ(Rec(a).nFontSize, 12);
}
