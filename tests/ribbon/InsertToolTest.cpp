/*
 * Checks the insert tools along their whole path: a command number becomes a tool number, the
 * setter stores it in theApp.m_nInsertTool and shows the guide text, and ToolShape tells which
 * kind and shape of object the tool creates. Ribbon buttons take their check marks from that
 * stored number, so they also follow changes made without a click, once UpdateCommandUI runs. The
 * last tests compare the ribbon with the command prompts and with ToolShape, so that a button, its
 * title and its tool cannot drift apart unnoticed.
 */
#include "RibbonTestSupport.h"

#include "app/CommandIds.h"
#include "app/CommandPrompts.h"
#include "app/RibbonButton.h"
#include "document/InsertTools.h"
#include "document/Records.h"

#include <set>

namespace {
const char* const GUIDE = "ビューをドラッグ＆ドロップして挿入するオブジェクトの大きさを指定してください";
}

using InsertToolTest = RibbonTest;

TEST_F(InsertToolTest, CommandsMapToToolNumbers)
{
    struct Case {
        int command;
        int tool;
    };
    // Commands 1610 to 1681 give the number less 1610, so 1641 is tool 31; arrow commands give the
    // number less 1600, so 1701 is tool 101. Numbers outside both ranges give -1, as do arrow
    // numbers without a handler, such as 1713.
    const Case cases[] = {
        {1610, 0},   {1611, 1},   {1615, 5},   {1616, 6},   {1641, 31},  {1681, 71},
        {1701, 101}, {1712, 112}, {1720, 120}, {1740, 140}, {1713, -1},  {1729, -1},
        {1739, -1},  {1609, -1},  {1682, -1},  {1700, -1},  {1741, -1},  {0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFrameCommands::ToolOfCommand(c.command), c.tool) << c.command;
    // Handlers: all 72 object commands, and the 22 arrow commands that have buttons.
    int arrows = 0;
    for (int id = 1701; id <= 1740; ++id)
        arrows += m_cmds->HasHandler(id) ? 1 : 0;
    // The arrow range spans 40 numbers, so 18 of them have no handler.
    EXPECT_EQ(arrows, 22);
    for (int id = 1610; id <= 1681; ++id)
        EXPECT_TRUE(m_cmds->HasHandler(id)) << id;
}

TEST_F(InsertToolTest, ClickingTheRectangleAndArrowButtonsSetsTheirTools)
{
    CMyRibbonBar& ribbon = Ribbon();
    CRibbonButton* rect = ribbon.FindButton(1641);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->GetLabel(), QStringLiteral("四角形"));
    // A real click is used, so the test covers the way from the button through the command to the
    // setter.
    rect->click();
    EXPECT_EQ(theApp.m_nInsertTool, 31);
    EXPECT_EQ(m_cmds->GetInformation(), QString::fromUtf8(GUIDE));
    EXPECT_EQ(m_status.currentMessage(), QString::fromUtf8(GUIDE));

    CRibbonButton* arrow = ribbon.FindButton(1701);
    ASSERT_NE(arrow, nullptr);
    arrow->click();
    EXPECT_EQ(theApp.m_nInsertTool, 101);
}

TEST_F(InsertToolTest, CheckMarksFollowTheTool)
{
    CMyRibbonBar& ribbon = Ribbon();
    // True only when all buttons of the command are checked, because a command can appear in
    // several categories. A false result therefore means that at least one of them is unchecked.
    auto checked = [&](int id) {
        const std::vector<CRibbonButton*> buttons = ribbon.FindButtons(id);
        EXPECT_FALSE(buttons.empty()) << id;
        for (CRibbonButton* b : buttons)
            if (!b->isChecked())
                return false;
        return true;
    };
    // Edit mode: every edit-mode button (one per insert category) is checked.
    ribbon.UpdateCommandUI();
    EXPECT_EQ(ribbon.FindButtons(1610).size(), 3u);
    EXPECT_TRUE(checked(1610));
    EXPECT_FALSE(checked(1641));

    // No update is requested after the click; the click itself has to bring the check marks of the
    // other buttons up to date.
    ribbon.FindButton(1641)->click();
    EXPECT_TRUE(checked(1641));
    EXPECT_FALSE(checked(1610));
    EXPECT_FALSE(checked(1701));

    // The tool changed elsewhere (the view after an insertion): the next update follows it.
    theApp.m_nInsertTool = 101;
    // Writing the tool number directly does not touch the buttons, so the marks change only with
    // this update.
    ribbon.UpdateCommandUI();
    EXPECT_TRUE(checked(1701));
    EXPECT_FALSE(checked(1641));

    // A second click on the checked button leaves it checked.
    ribbon.FindButton(1701)->click();
    EXPECT_TRUE(checked(1701));
    EXPECT_TRUE(ribbon.FindButton(1701)->isEnabled());

    ribbon.FindButton(1610)->click();
    EXPECT_EQ(theApp.m_nInsertTool, 0);
    EXPECT_TRUE(checked(1610));
    EXPECT_FALSE(checked(1701));
}

TEST_F(InsertToolTest, SetterSkipsTheCurrentToolAndCommandsWithoutButtons)
{
    m_cmds->SetInsertTool(31);
    EXPECT_EQ(theApp.m_nInsertTool, 31);
    // The same tool again does not show the guide again.
    m_cmds->ShowInformation(QString());
    m_cmds->SetInsertTool(31);
    EXPECT_TRUE(m_cmds->GetInformation().isEmpty());

    // Tools whose command prompt is "\n" alone have no button and are refused.
    for (int tool : {6, 10, 26, 47, 56, 64, 65, 113, 125, 139})
        m_cmds->SetInsertTool(tool);
    EXPECT_EQ(theApp.m_nInsertTool, 31);

    // A missing prompt does not count as "\n": plus objects and frames pass.
    m_cmds->SetInsertTool(1003);
    EXPECT_EQ(theApp.m_nInsertTool, 1003);
    m_cmds->SetInsertTool(3021);
    EXPECT_EQ(theApp.m_nInsertTool, 3021);
}

TEST_F(InsertToolTest, EditModeResetsTheCursorOnlyWhenItChanges)
{
    // The tool is already 0, so the setter returns without touching the cursor.
    m_cmds->SetInsertTool(0);
    EXPECT_EQ(m_cmds->arrowCursors, 0);
    m_cmds->SetInsertTool(12);
    // The guide of tool 12 is cleared here, so that text found at the end could only come from
    // entering edit mode.
    m_cmds->ShowInformation(QString());
    m_cmds->SetInsertTool(0);
    EXPECT_EQ(theApp.m_nInsertTool, 0);
    EXPECT_EQ(m_cmds->arrowCursors, 1);
    // Edit mode shows no guide.
    EXPECT_TRUE(m_cmds->GetInformation().isEmpty());
}

TEST_F(InsertToolTest, WithTheGuideOffAToolShowsNoText)
{
    theApp.m_bDspGuide = FALSE;
    m_cmds->SetInsertTool(31);
    // Switching the guide off suppresses only the text; the tool itself must still be set.
    EXPECT_EQ(theApp.m_nInsertTool, 31);
    EXPECT_TRUE(m_cmds->GetInformation().isEmpty());
    EXPECT_TRUE(m_status.currentMessage().isEmpty());
}

TEST_F(InsertToolTest, EveryToolButtonIsLabelledWithItsTitle)
{
    CMyRibbonBar& ribbon = Ribbon();
    // The loop starts after 1610, since the edit-mode button appears three times and would fail
    // the check for a single button.
    for (int id = 1611; id <= 1740; ++id) {
        if (id > 1681 && id < 1701)
            continue;
        const std::vector<CRibbonButton*> buttons = ribbon.FindButtons(id);
        // These commands must have no button at all. 1615 is named separately because its prompt
        // is not the bare line break that marks the others.
        if (IsPromptEmptyLine(id) || id == 1615) {
            EXPECT_TRUE(buttons.empty()) << id;
            continue;
        }
        // Ends the test if the button is missing, because the lines below read the first entry.
        ASSERT_EQ(buttons.size(), 1u) << id;
        EXPECT_EQ(buttons[0]->GetLabel(), CommandTitle(id)) << id;
        EXPECT_FALSE(buttons[0]->GetLabel().isEmpty()) << id;
        // The tooltip may hold more than the title, so it only has to contain it.
        EXPECT_NE(buttons[0]->toolTip().indexOf(CommandTitle(id)), -1) << id;
    }
}

// ToolShape needs nothing but the number, so this test runs without the ribbon fixture.
TEST(InsertToolShapeTest, ToolsMapToTheKindAndTypeTheyCreate)
{
    struct Case {
        int tool;
        int kind;
        int shape;
    };
    // Several tools can share one shape, as 33 and 34 do, so a shape does not lead back to its
    // tool. From 1000 on, a plus object uses the tool number itself as its shape. A kind of 0
    // means that ToolShape creates nothing for that number.
    const Case cases[] = {
        {0, 0, 0},                          {1, OBJ_NODE, SHAPE_IMAGE},
        {2, OBJ_NODE, SHAPE_RECT},          {4, OBJ_NODE, SHAPE_RECT},
        {31, OBJ_NODE, SHAPE_RECT},         {11, OBJ_ARC, ARC_STRAIGHT},
        {12, OBJ_ARC, ARC_STRAIGHT},        {13, OBJ_ARC, ARC_V3POINT},
        {14, OBJ_ARC, ARC_CURVE2},          {19, OBJ_ARC, ARC_WIDE_CURVE},
        {32, OBJ_NODE, SHAPE_ELLIPSE},      {66, OBJ_NODE, SHAPE_ELLIPSE},
        {67, OBJ_NODE, SHAPE_ELLIPSE},      {33, OBJ_NODE, SHAPE_POLYGON},
        {34, OBJ_NODE, SHAPE_POLYGON},      {35, OBJ_NODE, SHAPE_STAR},
        {36, OBJ_NODE, SHAPE_STAR},         {39, OBJ_NODE, SHAPE_LOOP},
        {40, OBJ_NODE, SHAPE_LOOP},         {41, OBJ_NODE, SHAPE_LOOP},
        {46, OBJ_NODE, SHAPE_CONCAVE},      {55, OBJ_NODE, SHAPE_LOWER_HEMISPHERE},
        {63, OBJ_NODE, SHAPE_FACE_BALLOON}, {68, OBJ_NODE, SHAPE_BRIDGE},
        {70, OBJ_NODE, SHAPE_CROSS},        {71, OBJ_NODE, SHAPE_CROSS},
        {101, OBJ_NODE, SHAPE_ARROW},       {102, OBJ_NODE, SHAPE_ARROW},
        {112, OBJ_NODE, SHAPE_CURVED_ARROW}, {124, OBJ_NODE, SHAPE_CURVED_ARROW},
        {120, OBJ_NODE, SHAPE_DOUBLE_ARROW}, {130, OBJ_NODE, SHAPE_E_ARROW},
        {140, OBJ_NODE, SHAPE_X_ARROW},     {123, OBJ_NODE, SHAPE_Z_ARROW},
        {1000, OBJ_NODE, 1000},             {1003, OBJ_NODE, 1003},
        // Inserts of their own, no button, and no tool at all
        {3, 0, 0}, {15, 0, 0}, {18, 0, 0}, {20, 0, 0}, {25, 0, 0}, {5, 0, 0}, {6, 0, 0},
        {72, 0, 0}, {100, 0, 0}, {113, 0, 0}, {141, 0, 0}, {3000, 0, 0}, {3021, 0, 0}, {-1, 0, 0},
    };
    for (const Case& c : cases) {
        const ToolObject made = ToolShape(c.tool);
        EXPECT_EQ(made.nKind, c.kind) << c.tool;
        EXPECT_EQ(made.nShape, c.shape) << c.tool;
    }
}

TEST_F(InsertToolTest, EveryToolButtonCreatesAnObjectOrHasAnInsertOfItsOwn)
{
    // The comment, the brackets and the relation lines build groups of objects.
    const std::set<int> ownInserts = {3, 15, 16, 17, 18, 20, 21, 22, 23, 24, 25};
    CMyRibbonBar& ribbon = Ribbon();
    // Starts one past the edit-mode command, which has buttons but creates nothing.
    for (int id = ID_ADD00_BTN + 1; id <= ID_YA40_BTN; ++id) {
        const int tool = CFrameCommands::ToolOfCommand(id);
        if (tool < 0)
            continue;
        const bool button = !ribbon.FindButtons(id).empty();
        const bool creates = ToolShape(tool).nKind != 0 || ownInserts.count(tool) != 0;
        // The comparison works both ways: a button whose tool creates nothing fails, and so does a
        // tool that creates something but has no button. Tool 5 passes because it has neither, and
        // tool 15 passes through the list above.
        EXPECT_EQ(creates, button) << tool;
    }
}
