// The frame's command table and its one dispatcher: a row per command (or per run of
// command numbers), the rules for its enabled and checked states, and the lookups the
// ribbon's update pass and the dispatcher share.
#include "app/FrameCommands.h"

#include "app/CommandIds.h"
#include "app/CommandPrompts.h"
#include "app/CorvinApp.h"
#include "edit/Selection.h"
#include "view/CorvinView.h"

#include <algorithm>
#include <type_traits>

namespace {

using C = CFrameCommands;
using Row = CFrameCommands::CommandRow;
using W = CommandWork;

// --- Whether the work a row hands over is connected

template <auto... Slots>
bool Has(const CommandWork& work)
{
    return (static_cast<bool>(work.*Slots) && ...);
}

// --- Enabled when

bool MainSelected(const C&, const Row&, int)
{
    return C::HasMainSelection();
}

template <int N>
bool SelectedAtLeast(const C&, const Row&, int)
{
    return CountSelected(theApp) >= N;
}

bool TwoSelected(const C&, const Row&, int)
{
    return CountSelected(theApp) == 2;
}

bool MainObjectIs(bool (*pfnTest)(const ObjectRecord&))
{
    return C::HasMainSelection() && pfnTest(theApp.m_pObjects[theApp.m_docHeader.nMainSel]);
}

// The view keeps the text-rectangle mode; there is none without a view.
bool InTextRectMode()
{
    return theApp.m_pView && theApp.m_pView->m_bTextRectSelected;
}

bool MirrorAllowed(const C&, const Row&, int)
{
    return !InTextRectMode() && MainObjectIs([](const ObjectRecord& o) { return o.nShape != SHAPE_IMAGE; });
}

bool MainIsNodeOrArc(const C&, const Row&, int)
{
    return MainObjectIs([](const ObjectRecord& o) { return o.nKind == OBJ_NODE || o.nKind == OBJ_ARC; });
}

bool MainHasPicture(const C&, const Row&, int)
{
    return MainObjectIs([](const ObjectRecord& o) { return o.pPicture != 0; });
}

// The view counts its undo and redo snapshots.
bool UndoAvailable(const C&, const Row&, int)
{
    return theApp.m_pView && theApp.m_pView->m_nUndoCount > 0;
}

bool RedoAvailable(const C&, const Row&, int)
{
    return theApp.m_pView && theApp.m_pView->m_nRedoCount > 0;
}

// --- Checked when

bool ToolIsCurrent(const C&, const Row&, int nID)
{
    return theApp.m_nInsertTool == C::ToolOfCommand(nID);
}

bool GuideShown(const C&, const Row&, int)
{
    return theApp.m_bDspGuide;
}

bool AnimationOn(const C&, const Row&, int)
{
    return theApp.m_nPlayAnime > 0;
}

bool SwitchOn(const C&, const Row& row, int)
{
    return theApp.*row.pSwitch;
}

bool PaneShown(const C& cmds, const Row&, int)
{
    return cmds.IsPropertyPaneVisible();
}

bool PropertiesAlphabetic(const C& cmds, const Row&, int)
{
    return cmds.IsPropertyGridAlphabetic();
}

bool GridShown(const C&, const Row&, int)
{
    return theApp.m_docHeader.nGrid > 0;
}

bool GridHidden(const C&, const Row&, int)
{
    return theApp.m_docHeader.nGrid < 0;
}

bool GridModeIs(const C&, const Row& row, int)
{
    return theApp.m_docHeader.nGrid == row.nArg;
}

bool MainTextSeparated(const C&, const Row&, int)
{
    return MainObjectIs([](const ObjectRecord& o) { return o.bTextSeparate != 0; });
}

bool MainFixed(const C&, const Row&, int)
{
    return MainObjectIs([](const ObjectRecord& o) { return o.bFixed != 0; });
}

bool LookIsCurrent(const C&, const Row&, int nID)
{
    return theApp.m_nAppLook == nID;
}

// A command the frame answers for: it has a handler, or only opens its menu.
bool IsFramesCommand(const Row& row)
{
    return row.pfnRun || (row.nFlags & C::OPENS_MENU);
}

bool Covers(const Row& row, int nID)
{
    if (row.nLastID == 0)
        return nID == row.nID;
    if (nID < row.nID || nID > row.nLastID)
        return false;
    return !(row.nFlags & C::INSERT_TOOLS) || C::ToolOfCommand(nID) >= 0;
}

} // namespace

// A row whose handler hands its argument (or nothing) straight to one piece of work.
template <auto Slot>
constexpr Row CFrameCommands::HandOverRow(int nID, int nArg, StateRule pfnEnabled, unsigned nFlags)
{
    return Row{.nID = nID,
               .pfnRun = &C::HandOver<Slot>,
               .pfnEnabled = pfnEnabled,
               .nFlags = nFlags,
               .pfnNeeds = &Has<Slot>,
               .nArg = nArg};
}

template <auto Slot>
void CFrameCommands::HandOver(const CommandRow& row, int)
{
    const auto& fnWork = m_work.*Slot;
    if constexpr (std::is_invocable_v<decltype(fnWork)>)
        fnWork();
    else
        fnWork(row.nArg);
}

namespace {

constexpr unsigned MAIN = C::NEEDS_MAIN_SEL;
constexpr unsigned CHANGES = C::CHANGES_OBJECTS;
constexpr unsigned MAIN_CHANGES = C::NEEDS_MAIN_SEL | C::CHANGES_OBJECTS;
constexpr unsigned MAIN_UNDO = C::NEEDS_MAIN_SEL | C::UNDO_SNAPSHOT | C::CHANGES_OBJECTS;

} // namespace

const Row CFrameCommands::s_table[] = {
    // Insert tools: the command number gives the tool.
    {.nID = ID_ADD00_BTN, .nLastID = ID_YA40_BTN, .pfnRun = &C::OnInsertTool, .pfnChecked = ToolIsCurrent,
     .nFlags = INSERT_TOOLS},

    // Settings and display switches: none of them marks the document modified.
    {.nID = ID_GUIDE_ONOFF, .pfnRun = &C::OnDspGuide, .pfnChecked = GuideShown},
    {.nID = ID_ANIME_ONOFF, .pfnRun = &C::OnPlayAnime, .pfnChecked = AnimationOn},
    {.nID = ID_LOCK, .pfnRun = &C::OnSwitch, .pfnChecked = SwitchOn, .nArg = REDRAW_NEVER,
     .pSwitch = &CCorvinApp::m_bLock},
    {.nID = ID_DSP_ROUND, .pfnRun = &C::OnSwitch, .pfnChecked = SwitchOn, .nArg = REDRAW_WITH_MAIN_SELECTION,
     .pSwitch = &CCorvinApp::m_bDspRound},
    {.nID = ID_GRID_FORWARD, .pfnRun = &C::OnSwitch, .pfnChecked = SwitchOn, .nArg = REDRAW_ALWAYS,
     .pSwitch = &CCorvinApp::m_bGridForward},
    {.nID = ID_OUT_MODE, .pfnRun = &C::OnSwitch, .pfnChecked = SwitchOn, .nArg = REDRAW_NEVER,
     .pSwitch = &CCorvinApp::m_bOutMode},
    {.nID = ID_OUT_DRAW, .pfnRun = &C::OnSwitch, .pfnChecked = SwitchOn, .nArg = REDRAW_NEVER,
     .pSwitch = &CCorvinApp::m_bOutDraw},
    {.nID = ID_RIBBON_MINIMIZE, .pfnRun = &C::OnRibbonMinimize},
    {.nID = ID_PROPERTIES, .pfnRun = &C::OnProperties, .pfnChecked = PaneShown},
    {.nID = ID_PROPERTIES_LEFT, .pfnRun = &C::OnPropertiesDock, .nArg = TRUE},
    {.nID = ID_PROPERTIES_RIGHT, .pfnRun = &C::OnPropertiesDock, .nArg = FALSE},
    {.nID = ID_SORT_PROPERTIES, .pfnRun = &C::OnSortProperties, .pfnChecked = PropertiesAlphabetic},
    {.nID = ID_EXPAND_ALL_PROPERTIES, .pfnRun = &C::OnExpandAllProperties},

    // The grid: 678 and 679 show or hide it, the others choose its mode.
    {.nID = ID_GRID, .pfnRun = &C::OnGrid, .pfnChecked = GridShown, .nArg = 0},
    {.nID = ID_GRID_NONE, .pfnRun = &C::OnGrid, .pfnChecked = GridHidden, .nArg = 0},
    {.nID = ID_GRID_CROSS, .pfnRun = &C::OnGrid, .pfnChecked = GridModeIs, .nArg = 5},
    {.nID = ID_GRID_10, .pfnRun = &C::OnGrid, .pfnChecked = GridModeIs, .nArg = 1},
    {.nID = ID_GRID_40, .pfnRun = &C::OnGrid, .pfnChecked = GridModeIs, .nArg = 2},
    {.nID = ID_GRID_70, .pfnRun = &C::OnGrid, .pfnChecked = GridModeIs, .nArg = 3},
    {.nID = ID_GRID_100, .pfnRun = &C::OnGrid, .pfnChecked = GridModeIs, .nArg = 4},

    // Editing commands carried out by the view. Undo, redo and Esc work without a
    // selection (the view's own checks apply); the others need a main selection.
    HandOverRow<&W::fnUndoRedo>(ID_UNDO, TRUE, UndoAvailable, 0),
    HandOverRow<&W::fnUndoRedo>(ID_REDO, FALSE, RedoAvailable, 0),
    HandOverRow<&W::fnCancelMode>(ID_CANCEL_MODE, 0, nullptr, 0),
    // The buttons name the turn clockwise.
    HandOverRow<&W::fnRotateSelection>(ID_ROUND_ZERO, 0, MainSelected, MAIN_CHANGES),
    HandOverRow<&W::fnRotateSelection>(ID_ROUND_90, 270, MainSelected, MAIN_CHANGES),
    HandOverRow<&W::fnRotateSelection>(ID_ROUND_180, 180, MainSelected, MAIN_CHANGES),
    HandOverRow<&W::fnRotateSelection>(ID_ROUND_270, 90, MainSelected, MAIN_CHANGES),
    HandOverRow<&W::fnReverseSelection>(ID_REVERSE_H, TRUE, MirrorAllowed, MAIN_CHANGES),
    HandOverRow<&W::fnReverseSelection>(ID_REVERSE_V, FALSE, MirrorAllowed, MAIN_CHANGES),
    HandOverRow<&W::fnAlignTextLeftTop>(ID_TEXT_LEFT_TOP, 0, MainSelected, MAIN_CHANGES),
    HandOverRow<&W::fnSetTextOnly>(ID_TEXT_ONLY, 0, MainSelected, MAIN_CHANGES),
    HandOverRow<&W::fnCenterTextRect>(ID_TEXT_CENTER, 0, MainSelected, MAIN_CHANGES),
    {.nID = ID_MOST_TOP, .pfnRun = &C::OnMoveToFrontBack, .pfnEnabled = MainSelected, .nFlags = MAIN_CHANGES,
     .pfnNeeds = Has<&W::fnMoveToFrontBack>, .nArg = TRUE},
    {.nID = ID_MOST_BACK, .pfnRun = &C::OnMoveToFrontBack, .pfnEnabled = MainSelected, .nFlags = MAIN_CHANGES,
     .pfnNeeds = Has<&W::fnMoveToFrontBack>, .nArg = FALSE},
    HandOverRow<&W::fnSwapPositions>(ID_CHANGE_POS, 0, TwoSelected, MAIN_CHANGES),
    // The look of a node or arc as the default of new objects: settings only, no snapshot.
    HandOverRow<&W::fnStoreObjectDefaults>(ID_STORE_OBJECT_DEFAULTS, 0, MainIsNodeOrArc, MAIN),
    HandOverRow<&W::fnStoreTextDefaults>(ID_STORE_TEXT_DEFAULTS, 0, MainIsNodeOrArc, MAIN),
    HandOverRow<&W::fnAlignEdges>(ID_TO_LEFT, 1, SelectedAtLeast<2>, MAIN_UNDO),
    HandOverRow<&W::fnAlignEdges>(ID_TO_RIGHT, 2, SelectedAtLeast<2>, MAIN_UNDO),
    HandOverRow<&W::fnAlignEdges>(ID_TO_TOP, 3, SelectedAtLeast<2>, MAIN_UNDO),
    HandOverRow<&W::fnAlignEdges>(ID_TO_BOTTOM, 4, SelectedAtLeast<2>, MAIN_UNDO),
    HandOverRow<&W::fnAlignCenters>(ID_TO_V_CEN, TRUE, SelectedAtLeast<1>, MAIN_UNDO),
    HandOverRow<&W::fnAlignCenters>(ID_TO_H_CEN, FALSE, SelectedAtLeast<1>, MAIN_UNDO),
    HandOverRow<&W::fnDistributeEvenly>(ID_TO_H_KIN, FALSE, SelectedAtLeast<3>, MAIN_UNDO),
    HandOverRow<&W::fnDistributeEvenly>(ID_TO_V_KIN, TRUE, SelectedAtLeast<3>, MAIN_UNDO),
    HandOverRow<&W::fnMatchSize>(ID_SAME_W, W::MATCH_WIDTH, SelectedAtLeast<2>, MAIN_UNDO),
    HandOverRow<&W::fnMatchSize>(ID_SAME_H, W::MATCH_HEIGHT, SelectedAtLeast<2>, MAIN_UNDO),
    HandOverRow<&W::fnMatchSize>(ID_SAME_WH, W::MATCH_WIDTH | W::MATCH_HEIGHT, SelectedAtLeast<2>, MAIN_UNDO),

    // Object switches.
    {.nID = ID_TEXT_SEPARATE, .pfnRun = &C::OnTextSeparate, .pfnEnabled = MainSelected,
     .pfnChecked = MainTextSeparated, .nFlags = MAIN_UNDO},
    {.nID = ID_FIX, .pfnRun = &C::OnFix, .pfnEnabled = MainSelected, .pfnChecked = MainFixed, .nFlags = MAIN_CHANGES},

    // Decorated-text colour sliders (argument: the parameter) and their resets.
    {.nID = ID_SLIDER_R, .pfnRun = &C::OnColorSlider, .pfnEnabled = MainSelected, .nFlags = MAIN_CHANGES, .nArg = PARAM_TEXT_RED},
    {.nID = ID_SLIDER_G, .pfnRun = &C::OnColorSlider, .pfnEnabled = MainSelected, .nFlags = MAIN_CHANGES, .nArg = PARAM_TEXT_GREEN},
    {.nID = ID_SLIDER_B, .pfnRun = &C::OnColorSlider, .pfnEnabled = MainSelected, .nFlags = MAIN_CHANGES, .nArg = PARAM_TEXT_BLUE},
    {.nID = ID_SLIDER_BRIGHT, .pfnRun = &C::OnColorSlider, .pfnEnabled = MainSelected, .nFlags = MAIN_CHANGES, .nArg = PARAM_TEXT_BRIGHTNESS},
    {.nID = ID_COLOR_RESET, .pfnRun = &C::OnColorReset, .pfnEnabled = MainSelected, .nFlags = MAIN_CHANGES, .nArg = TRUE},
    {.nID = ID_BRIGHT_RESET, .pfnRun = &C::OnColorReset, .pfnEnabled = MainSelected, .nFlags = MAIN_CHANGES, .nArg = FALSE},

    // Galleries and libraries.
    {.nID = ID_3D_TEXT_BTN, .pfnRun = &C::OnInsert3DText, .nFlags = CHANGES, .pfnNeeds = Has<&W::fnInsert3DText>},
    {.nID = ID_FLARE_BTN, .pfnRun = &C::OnInsertFlare, .nFlags = CHANGES, .pfnNeeds = Has<&W::fnInsertFlare>},
    {.nID = ID_DECO_FRAME_BTN, .pfnRun = &C::OnDecoFrame},
    {.nID = ID_PLUS_BTN, .pfnRun = &C::OnPlusObject, .nFlags = CHANGES, .pfnNeeds = Has<&W::fnRunPlusDialog, &W::fnInsertByMode>},

    // Image export, printing and image processing.
    HandOverRow<&W::fnSaveViewImage>(ID_FILE_IMAGE, 0, nullptr, 0),
    {.nID = ID_FILE_PRINT, .pfnRun = &C::OnPrint, .pfnNeeds = Has<&W::fnRunPrintDialog>},
    {.nID = ID_GAZOU_BTN, .pfnRun = &C::OnImageProcessing, .pfnEnabled = MainHasPicture, .nFlags = MAIN_CHANGES,
     .pfnNeeds = Has<&W::fnRunImageProcessing>},

    // Drop-down buttons that only open their menus.
    {.nID = ID_PANEL_MENU, .nFlags = OPENS_MENU},
    {.nID = ID_ROTATE_MENU, .nFlags = OPENS_MENU},
    {.nID = ID_ALIGN_MENU, .nFlags = OPENS_MENU},
    {.nID = ID_STYLE_MENU, .nFlags = OPENS_MENU},
    {.nID = ID_SAVE_AS_MENU, .nFlags = OPENS_MENU},
    {.nID = ID_SETTING_MENU, .nFlags = OPENS_MENU},

    // The visual styles are CMainFrame's; the row gives the current one its mark.
    {.nID = ID_VIEW_APPLOOK_FIRST, .nLastID = ID_VIEW_APPLOOK_LAST, .pfnChecked = LookIsCurrent},
};

std::span<const Row> CFrameCommands::Table()
{
    return s_table;
}

const Row* CFrameCommands::FindRow(int nID)
{
    const auto it = std::find_if(std::begin(s_table), std::end(s_table),
                                 [nID](const Row& row) { return Covers(row, nID); });
    return it == std::end(s_table) ? nullptr : &*it;
}

bool CFrameCommands::HasHandler(int nID) const
{
    const Row* row = FindRow(nID);
    return row && IsFramesCommand(*row);
}

bool CFrameCommands::EndTextEditFor(int nID)
{
    const Row* row = FindRow(nID);
    if (!row || !(row->nFlags & CHANGES_OBJECTS) || !m_work.fnEndTextEdit)
        return true;
    return m_work.fnEndTextEdit();
}

bool CFrameCommands::IsBuilt(const CommandRow& row) const
{
    return !row.pfnNeeds || row.pfnNeeds(m_work);
}

bool CFrameCommands::OnCommand(int nID)
{
    const Row* row = FindRow(nID);
    if (!row || !IsFramesCommand(*row))
        return false;
    // Esc takes the insert guide away even while the view's own cancel is not connected.
    if (nID == ID_CANCEL_MODE)
        ClearInsertGuide();
    // A drop-down opens its menu by itself; work that is not built does nothing.
    if (!row->pfnRun || !IsBuilt(*row))
        return true;
    if (!EndTextEditFor(nID))
        return true;
    if ((row->nFlags & NEEDS_MAIN_SEL) && !HasMainSelection())
        return true;
    // The snapshot comes first when undo is connected; the command does not wait for undo.
    if ((row->nFlags & UNDO_SNAPSHOT) && m_work.fnPushUndo)
        m_work.fnPushUndo();
    (this->*row->pfnRun)(*row, nID);
    return true;
}

RibbonCommandState CFrameCommands::QueryState(int nID) const
{
    RibbonCommandState state;
    if (const Row* row = FindRow(nID)) {
        state.bEnabled = IsBuilt(*row) && (!row->pfnEnabled || row->pfnEnabled(*this, *row, nID));
        state.bChecked = row->pfnChecked && row->pfnChecked(*this, *row, nID);
    }
    return state;
}

bool CFrameCommands::IsEnabled(int nID) const
{
    return QueryState(nID).bEnabled;
}

bool CFrameCommands::IsChecked(int nID) const
{
    return QueryState(nID).bChecked;
}

bool CFrameCommands::HasMainSelection()
{
    return ::HasMainSelection(theApp);
}

int CFrameCommands::ToolOfCommand(int nID)
{
    if (nID >= ID_ADD00_BTN && nID <= ID_ADD71_BTN)
        return nID - ID_TOOL_BASE;
    if (nID >= ID_YA01_BTN && nID <= ID_YA40_BTN && !IsPromptEmptyLine(nID))
        return nID - ID_ARROW_TOOL_BASE;
    return -1;
}
