// The frame's command table as a whole: every row that shows enabled runs work that
// exists, the states of every command for a few documents, and the one dispatcher's
// rules (main selection first, then the undo snapshot, then the handler).
#include "CommandRows.h"
#include "RibbonTestSupport.h"

#include "view/CorvinView.h"

#include <cstring>
#include <set>
#include <string>

namespace {

using Row = CFrameCommands::CommandRow;

enum Document { NO_OBJECTS, SELECTED_NODE, SELECTED_ARC, DOCUMENT_COUNT };
const char* const DOCUMENT_NAMES[] = {"no objects", "one selected node", "one selected arc"};


// The visual styles: their commands are CMainFrame's, the table gives only the mark.
bool IsPassedOn(const Row& row)
{
    return !row.pfnRun && !(row.nFlags & CFrameCommands::OPENS_MENU);
}

// Commands whose work another subsystem connects (the canvas view, decorated texts, the
// plus-object library, export and printing): a frame without it shows them disabled.
const std::set<int> NOT_BUILT = {
    ID_UNDO,      ID_REDO,     ID_CANCEL_MODE, ID_ROUND_ZERO, ID_ROUND_90,    ID_ROUND_180,     ID_ROUND_270,
    ID_REVERSE_H, ID_REVERSE_V, ID_TEXT_LEFT_TOP, ID_TEXT_ONLY, ID_TEXT_CENTER, ID_MOST_TOP,   ID_MOST_BACK,
    ID_CHANGE_POS, ID_TO_LEFT, ID_TO_RIGHT,    ID_TO_TOP,     ID_TO_BOTTOM,   ID_TO_V_CEN,      ID_TO_H_CEN,
    ID_TO_H_KIN,  ID_TO_V_KIN, ID_SAME_W,      ID_SAME_H,     ID_SAME_WH,     ID_3D_TEXT_BTN,   ID_FLARE_BTN,
    ID_PLUS_BTN,  ID_FILE_IMAGE, ID_FILE_PRINT, ID_GAZOU_BTN, ID_STORE_OBJECT_DEFAULTS, ID_STORE_TEXT_DEFAULTS,
};

// Enabled and checked states with all work connected, one character per document
// (no objects, one selected node, one selected arc): '+' on, '-' off. The insert tools
// and the visual styles are checked by their own rules below.
struct Expected {
    int nID;
    const char* enabled;
    const char* checked;
};
const Expected STATES[] = {
    {ID_GUIDE_ONOFF, "+++", "+++"},   {ID_ANIME_ONOFF, "+++", "+++"},    {ID_LOCK, "+++", "+++"},
    {ID_DSP_ROUND, "+++", "+++"},     {ID_GRID_FORWARD, "+++", "---"},   {ID_OUT_MODE, "+++", "---"},
    {ID_OUT_DRAW, "+++", "---"},      {ID_RIBBON_MINIMIZE, "+++", "---"}, {ID_PROPERTIES, "+++", "---"},
    {ID_PROPERTIES_LEFT, "+++", "---"}, {ID_PROPERTIES_RIGHT, "+++", "---"},
    {ID_SORT_PROPERTIES, "+++", "---"}, {ID_EXPAND_ALL_PROPERTIES, "+++", "---"},
    {ID_GRID, "+++", "---"},          {ID_GRID_NONE, "+++", "+++"},      {ID_GRID_CROSS, "+++", "---"},
    {ID_GRID_10, "+++", "---"},       {ID_GRID_40, "+++", "---"},        {ID_GRID_70, "+++", "---"},
    {ID_GRID_100, "+++", "---"},
    {ID_UNDO, "---", "---"},          {ID_REDO, "---", "---"},           {ID_CANCEL_MODE, "+++", "---"},
    {ID_ROUND_ZERO, "-++", "---"},    {ID_ROUND_90, "-++", "---"},       {ID_ROUND_180, "-++", "---"},
    {ID_ROUND_270, "-++", "---"},     {ID_REVERSE_H, "-++", "---"},      {ID_REVERSE_V, "-++", "---"},
    {ID_TEXT_LEFT_TOP, "-++", "---"}, {ID_TEXT_ONLY, "-++", "---"},      {ID_TEXT_CENTER, "-++", "---"},
    {ID_MOST_TOP, "-++", "---"},      {ID_MOST_BACK, "-++", "---"},      {ID_CHANGE_POS, "---", "---"},
    {ID_STORE_OBJECT_DEFAULTS, "-++", "---"}, {ID_STORE_TEXT_DEFAULTS, "-++", "---"},
    {ID_TO_LEFT, "---", "---"},       {ID_TO_RIGHT, "---", "---"},       {ID_TO_TOP, "---", "---"},
    {ID_TO_BOTTOM, "---", "---"},     {ID_TO_V_CEN, "-++", "---"},       {ID_TO_H_CEN, "-++", "---"},
    {ID_TO_H_KIN, "---", "---"},      {ID_TO_V_KIN, "---", "---"},       {ID_SAME_W, "---", "---"},
    {ID_SAME_H, "---", "---"},        {ID_SAME_WH, "---", "---"},
    {ID_TEXT_SEPARATE, "-++", "---"}, {ID_FIX, "-++", "---"},
    {ID_SLIDER_R, "-++", "---"},      {ID_SLIDER_G, "-++", "---"},       {ID_SLIDER_B, "-++", "---"},
    {ID_SLIDER_BRIGHT, "-++", "---"}, {ID_COLOR_RESET, "-++", "---"},    {ID_BRIGHT_RESET, "-++", "---"},
    {ID_3D_TEXT_BTN, "+++", "---"},   {ID_FLARE_BTN, "+++", "---"},      {ID_DECO_FRAME_BTN, "+++", "---"},
    {ID_PLUS_BTN, "+++", "---"},      {ID_FILE_IMAGE, "+++", "---"},     {ID_FILE_PRINT, "+++", "---"},
    {ID_GAZOU_BTN, "---", "---"},
    {ID_PANEL_MENU, "+++", "---"},    {ID_ROTATE_MENU, "+++", "---"},    {ID_ALIGN_MENU, "+++", "---"},
    {ID_STYLE_MENU, "+++", "---"},    {ID_SAVE_AS_MENU, "+++", "---"},   {ID_SETTING_MENU, "+++", "---"},
};

class CommandTableTest : public RibbonTest {
protected:
    void SetUp() override
    {
        RibbonTest::SetUp();
        m_nSavedLook = theApp.m_nAppLook;
        theApp.m_nAppLook = ID_VIEW_APPLOOK_OFF_2007_BLACK;
    }

    void TearDown() override
    {
        theApp.m_nAppLook = m_nSavedLook;
        RibbonTest::TearDown();
    }

    void MakeDocument(Document doc)
    {
        theApp.m_docHeader.nObjectCount = 0;
        theApp.m_docHeader.nMainSel = -1;
        if (doc == NO_OBJECTS)
            return;
        theApp.m_docHeader.nMainSel = AddObject(doc == SELECTED_NODE ? OBJ_NODE : OBJ_ARC, true);
    }

    // A frame as the running editor has it: no other subsystem's work connected.
    CFrameCommands m_plain;
    int m_nSavedLook = 0;
};

} // namespace

TEST_F(CommandTableTest, EveryEnabledRowRunsWorkThatExists)
{
    for (int doc = 0; doc < DOCUMENT_COUNT; ++doc) {
        MakeDocument(static_cast<Document>(doc));
        for (const Row& row : CFrameCommands::Table()) {
            for (int nID : CommandsOf(row)) {
                const bool bBuilt = m_plain.IsBuilt(row);
                EXPECT_EQ(bBuilt, !NOT_BUILT.count(nID)) << nID;
                if (!m_plain.IsEnabled(nID))
                    continue;
                SCOPED_TRACE(testing::Message() << nID << " with " << DOCUMENT_NAMES[doc]);
                EXPECT_TRUE(bBuilt);
                if (row.nFlags & CFrameCommands::OPENS_MENU)
                    EXPECT_EQ(row.pfnRun, nullptr); // the button's menu is its work
                else if (IsPassedOn(row))
                    EXPECT_FALSE(m_plain.HasHandler(nID)); // CMainFrame's handler runs
                else
                    EXPECT_NE(row.pfnRun, nullptr);
            }
        }
    }
}

TEST_F(CommandTableTest, CommandsThatAreNotBuiltShowDisabledAndRunNothing)
{
    for (int doc = 0; doc < DOCUMENT_COUNT; ++doc) {
        MakeDocument(static_cast<Document>(doc));
        for (int nID : NOT_BUILT)
            EXPECT_FALSE(m_plain.IsEnabled(nID)) << nID << " with " << DOCUMENT_NAMES[doc];
    }
    // Fired anyway (an accelerator): the command is the frame's and nothing happens.
    m_cmds->ConnectWork(CommandWork{});
    MakeDocument(SELECTED_NODE);
    AddObject(OBJ_NODE, true, "def");
    AddObject(OBJ_TEXT, true, "ghi");
    const ObjectRecord before = theApp.m_pObjects[0];
    for (int nID : NOT_BUILT)
        EXPECT_TRUE(m_cmds->OnCommand(nID)) << nID;
    EXPECT_EQ(std::memcmp(&before, &theApp.m_pObjects[0], sizeof before), 0);
    EXPECT_EQ(m_cmds->redraws, 0);
    EXPECT_EQ(m_cmds->undoSnapshots, 0);
    EXPECT_TRUE(m_cmds->steps.empty());
    // A drop from the ribbon on the canvas inserts nothing and leaves the tool alone.
    m_cmds->dropOnView = true;
    theApp.m_nInsertTool = 12;
    EXPECT_FALSE(m_cmds->InsertAtDropPoint(31, QPoint(10, 10)));
    EXPECT_EQ(theApp.m_nInsertTool, 12);
    EXPECT_TRUE(m_cmds->inserts.empty());
}

TEST_F(CommandTableTest, StatesOfEveryCommandForRepresentativeDocuments)
{
    // Every single command of the table has its expected states here.
    std::set<int> listed;
    for (const Expected& e : STATES)
        listed.insert(e.nID);
    for (const Row& row : CFrameCommands::Table()) {
        if (row.nLastID != 0)
            continue;
        EXPECT_TRUE(listed.count(row.nID)) << row.nID << " has no expected states";
    }

    for (int doc = 0; doc < DOCUMENT_COUNT; ++doc) {
        MakeDocument(static_cast<Document>(doc));
        for (const Expected& e : STATES) {
            SCOPED_TRACE(testing::Message() << e.nID << " with " << DOCUMENT_NAMES[doc]);
            const bool bEnabled = e.enabled[doc] == '+';
            const bool bChecked = e.checked[doc] == '+';
            EXPECT_EQ(m_cmds->IsEnabled(e.nID), bEnabled);
            EXPECT_EQ(m_cmds->IsChecked(e.nID), bChecked);
            // Without the other subsystems only what is not built changes: it is disabled.
            EXPECT_EQ(m_plain.IsEnabled(e.nID), bEnabled && !NOT_BUILT.count(e.nID));
            EXPECT_EQ(m_plain.IsChecked(e.nID), bChecked);
        }
        // The insert tools: edit mode (tool 0) is the current one.
        for (int nID = ID_ADD00_BTN; nID <= ID_YA40_BTN; ++nID) {
            if (CFrameCommands::ToolOfCommand(nID) < 0)
                continue;
            EXPECT_TRUE(m_plain.IsEnabled(nID)) << nID;
            EXPECT_EQ(m_plain.IsChecked(nID), nID == ID_ADD00_BTN) << nID;
        }
        // The visual styles: a mark on the current one.
        for (int nID = ID_VIEW_APPLOOK_FIRST; nID <= ID_VIEW_APPLOOK_LAST; ++nID) {
            EXPECT_TRUE(m_plain.IsEnabled(nID)) << nID;
            EXPECT_EQ(m_plain.IsChecked(nID), nID == ID_VIEW_APPLOOK_OFF_2007_BLACK) << nID;
        }
    }
}

TEST_F(CommandTableTest, EditingCommandsHandTheirArgumentToTheViewAfterOneSnapshot)
{
    struct Case {
        int nID;
        const char* step;
        int arg;
        bool snapshot;
    };
    const Case cases[] = {
        {ID_UNDO, "UndoRedo", TRUE, false},
        {ID_REDO, "UndoRedo", FALSE, false},
        {ID_CANCEL_MODE, "CancelMode", 0, false},
        // The buttons name the turn clockwise; the view turns counterclockwise.
        {ID_ROUND_ZERO, "RotateSelection", 0, false},
        {ID_ROUND_90, "RotateSelection", 270, false},
        {ID_ROUND_180, "RotateSelection", 180, false},
        {ID_ROUND_270, "RotateSelection", 90, false},
        {ID_REVERSE_H, "ReverseSelection", TRUE, false},
        {ID_REVERSE_V, "ReverseSelection", FALSE, false},
        {ID_TEXT_LEFT_TOP, "AlignTextLeftTop", 0, false},
        {ID_TEXT_ONLY, "SetTextOnly", 0, false},
        {ID_TEXT_CENTER, "CenterTextRect", 0, false},
        {ID_MOST_TOP, "MoveToFrontBack", TRUE, false},
        {ID_MOST_BACK, "MoveToFrontBack", FALSE, false},
        {ID_CHANGE_POS, "SwapPositions", 0, false},
        // Settings only: no snapshot.
        {ID_STORE_OBJECT_DEFAULTS, "StoreObjectDefaults", 0, false},
        {ID_STORE_TEXT_DEFAULTS, "StoreTextDefaults", 0, false},
        {ID_TO_LEFT, "AlignEdges", 1, true},
        {ID_TO_RIGHT, "AlignEdges", 2, true},
        {ID_TO_TOP, "AlignEdges", 3, true},
        {ID_TO_BOTTOM, "AlignEdges", 4, true},
        {ID_TO_V_CEN, "AlignCenters", TRUE, true},
        {ID_TO_H_CEN, "AlignCenters", FALSE, true},
        {ID_TO_H_KIN, "DistributeEvenly", FALSE, true},
        {ID_TO_V_KIN, "DistributeEvenly", TRUE, true},
        {ID_SAME_W, "MatchSize", CommandWork::MATCH_WIDTH, true},
        {ID_SAME_H, "MatchSize", CommandWork::MATCH_HEIGHT, true},
        {ID_SAME_WH, "MatchSize", CommandWork::MATCH_WIDTH | CommandWork::MATCH_HEIGHT, true},
        {ID_FILE_IMAGE, "SaveViewImage", 0, false},
    };
    for (int i = 0; i < 3; ++i)
        AddObject(OBJ_NODE, true);
    for (const Case& c : cases) {
        m_cmds->steps.clear();
        theApp.m_docHeader.nMainSel = 1;
        EXPECT_TRUE(m_cmds->OnCommand(c.nID));
        std::vector<std::pair<std::string, int>> expected;
        if (c.snapshot)
            expected.emplace_back("PushUndo", 0);
        expected.emplace_back(c.step, c.arg);
        EXPECT_EQ(m_cmds->steps, expected) << c.nID;

        // Those that need a main selection do nothing without one, not even the snapshot.
        m_cmds->steps.clear();
        theApp.m_docHeader.nMainSel = -1;
        m_cmds->OnCommand(c.nID);
        const bool bNeedsMain = CFrameCommands::FindRow(c.nID)->nFlags & CFrameCommands::NEEDS_MAIN_SEL;
        EXPECT_EQ(m_cmds->steps.empty(), bNeedsMain) << c.nID;
    }
}

TEST_F(CommandTableTest, MovingInTheOrderRefreshesOnlyWhenTheOrderChanged)
{
    AddObject(OBJ_NODE, true);
    theApp.m_docHeader.nMainSel = 0;
    m_cmds->movedInOrder = false;
    m_cmds->OnCommand(ID_MOST_TOP);
    EXPECT_EQ(m_cmds->redraws, 0);
    m_cmds->movedInOrder = true;
    m_cmds->OnCommand(ID_MOST_BACK);
    EXPECT_EQ(m_cmds->redraws, 1);
}

TEST_F(CommandTableTest, ImageProcessingTakesTheMainSelection)
{
    AddObject(OBJ_NODE, false);
    theApp.m_docHeader.nMainSel = AddObject(OBJ_NODE, true);
    m_cmds->OnCommand(ID_GAZOU_BTN);
    EXPECT_EQ(m_cmds->steps, (std::vector<std::pair<std::string, int>>{{"ImageProcessing", 1}}));
}

TEST_F(CommandTableTest, TheViewsOwnStateDecidesUndoRedoAndMirroring)
{
    AddObject(OBJ_NODE, true);
    theApp.m_docHeader.nMainSel = 0;
    // The view takes itself out of the application when it goes, however the test ends.
    CCorvinView view;
    theApp.m_pView = &view;
    EXPECT_FALSE(m_cmds->IsEnabled(ID_UNDO));
    EXPECT_FALSE(m_cmds->IsEnabled(ID_REDO));
    view.m_nUndoCount = 2;
    EXPECT_TRUE(m_cmds->IsEnabled(ID_UNDO));
    EXPECT_FALSE(m_cmds->IsEnabled(ID_REDO));
    view.m_nRedoCount = 1;
    EXPECT_TRUE(m_cmds->IsEnabled(ID_REDO));
    EXPECT_FALSE(m_plain.IsEnabled(ID_UNDO)); // counted, but no undo is built

    EXPECT_TRUE(m_cmds->IsEnabled(ID_REVERSE_H));
    view.m_bTextRectSelected = TRUE;
    EXPECT_FALSE(m_cmds->IsEnabled(ID_REVERSE_H));
    EXPECT_FALSE(m_cmds->IsEnabled(ID_REVERSE_V));
    EXPECT_TRUE(m_cmds->IsEnabled(ID_ROUND_90));
}
