#include "RibbonTestSupport.h"

#include "app/CommandPrompts.h"
#include "app/RibbonButton.h"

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

    ribbon.FindButton(1641)->click();
    EXPECT_TRUE(checked(1641));
    EXPECT_FALSE(checked(1610));
    EXPECT_FALSE(checked(1701));

    // The tool changed elsewhere (the view after an insertion): the next update follows it.
    theApp.m_nInsertTool = 101;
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
    m_cmds->SetInsertTool(0);
    EXPECT_EQ(m_cmds->arrowCursors, 0);
    m_cmds->SetInsertTool(12);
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
    EXPECT_EQ(theApp.m_nInsertTool, 31);
    EXPECT_TRUE(m_cmds->GetInformation().isEmpty());
    EXPECT_TRUE(m_status.currentMessage().isEmpty());
}

TEST_F(InsertToolTest, EveryToolButtonIsLabelledWithItsTitle)
{
    CMyRibbonBar& ribbon = Ribbon();
    for (int id = 1611; id <= 1740; ++id) {
        if (id > 1681 && id < 1701)
            continue;
        const std::vector<CRibbonButton*> buttons = ribbon.FindButtons(id);
        if (IsPromptEmptyLine(id) || id == 1615) {
            EXPECT_TRUE(buttons.empty()) << id;
            continue;
        }
        ASSERT_EQ(buttons.size(), 1u) << id;
        EXPECT_EQ(buttons[0]->GetLabel(), CommandTitle(id)) << id;
        EXPECT_FALSE(buttons[0]->GetLabel().isEmpty()) << id;
        EXPECT_NE(buttons[0]->toolTip().indexOf(CommandTitle(id)), -1) << id;
    }
}
