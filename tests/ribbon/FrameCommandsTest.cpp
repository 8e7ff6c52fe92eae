/*
 * Sends command numbers to the frame's command handler and checks the resulting state in theApp,
 * in the document header and objects, and in the records that m_cmds keeps of redraws, rebuilds,
 * inserts and dialogs. Some tests call OnCommand directly; others go through the ribbon with a
 * click, a slider move or TriggerCommand, so that the path from control to handler is covered too.
 * theApp is global and shared by the handler, the ribbon and the tests. Tests therefore put the
 * main selection, scroll position or stored profile value in place before the command that reads
 * it. Check marks and enabled states are asked for afterwards through IsChecked and IsEnabled.
 */
#include "RibbonTestSupport.h"

#include "app/RibbonButton.h"
#include "app/RibbonGallery.h"
#include "app/RibbonGalleryPalette.h"
#include "app/RibbonSlider.h"
#include "platform/DocumentBase.h"
#include "platform/Profile.h"

#include <QDockWidget>
#include <QLabel>
#include <QSlider>
#include <QToolButton>
#include <QMainWindow>

using FrameCommandsTest = RibbonTest;

namespace {

// Status-bar panes lent to the application for one test, so that a refresh has something
// to show; the application gets its own back however the test ends.
class LentStatusPanes {
public:
    // Each application pointer is saved before it is overwritten, slot by slot in the order of
    // PANES, so the destructor can put it back from the same index.
    LentStatusPanes()
    {
        for (std::size_t i = 0; i < std::size(PANES); ++i) {
            m_saved[i] = theApp.*PANES[i];
            theApp.*PANES[i] = &m_labels[i];
        }
    }
    // The destructor body runs before the member labels are destroyed, so theApp does not keep a
    // pointer to a dead label.
    ~LentStatusPanes()
    {
        for (std::size_t i = 0; i < std::size(PANES); ++i)
            theApp.*PANES[i] = m_saved[i];
    }
    // A copy would hold the same saved pointers and restore them a second time, while theApp still
    // pointed at the labels of the first object.
    LentStatusPanes(const LentStatusPanes&) = delete;
    LentStatusPanes& operator=(const LentStatusPanes&) = delete;

    // Index 3 is the position of m_pPaneCount in PANES; reordering that table means changing this
    // index too.
    const QLabel& Count() const { return m_labels[3]; }

private:
    // Pointers to members let one loop save, replace and restore the panes. The length of this
    // table also sizes m_labels and m_saved, so a further pane needs only an entry here.
    static constexpr QLabel* CCorvinApp::*PANES[] = {&CCorvinApp::m_pPaneObject, &CCorvinApp::m_pPanePos,
                                                     &CCorvinApp::m_pPaneSize, &CCorvinApp::m_pPaneCount};
    QLabel m_labels[std::size(PANES)];
    QLabel* m_saved[std::size(PANES)] = {};
};

} // namespace

TEST_F(FrameCommandsTest, GridCommandsFollowTheirSequence)
{
    CDocumentBase doc;
    // The document is attached so that the modified flag can be checked at the end.
    m_cmds->SetDocument(&doc);
    const LentStatusPanes panes;
    // This one object is what the count pane shows as "1" after the refresh.
    AddObject(OBJ_NODE, false);
    ASSERT_EQ(theApp.m_docHeader.nGrid, -1); // a new document: 10-pixel grid, hidden

    // The size of nGrid selects the mode: 1 to 4 for spacings 10, 40, 70 and 100, and 5 for the
    // cross. Its sign tells whether the grid shows, so hiding it keeps the mode: 2 becomes -2 and
    // later 2 again.
    struct Step {
        int command;
        int grid;
        int checked; // the one grid mode that shows a check mark besides 678/679
    };
    // The steps form one chain, each starting from the value the step before it left. Moving or
    // removing a row changes what the later rows must expect.
    const Step steps[] = {
        {ID_GRID, 1, ID_GRID_10},        // shows the hidden grid
        {ID_GRID_40, 2, ID_GRID_40},
        {ID_GRID, -2, 0},                // hides it
        {ID_GRID, 2, ID_GRID_40},        // pressed twice: the former spacing again
        {ID_GRID_NONE, -2, 0},
        {ID_GRID_NONE, 2, ID_GRID_40},   // "none" on a hidden grid shows it again
        {ID_GRID_100, 4, ID_GRID_100},
        {ID_GRID_CROSS, 5, ID_GRID_CROSS},
        {ID_GRID_70, 3, ID_GRID_70},
        {ID_GRID_10, 1, ID_GRID_10},
    };
    int n = 0;
    for (const Step& s : steps) {
        // A refused command ends the test here, because the later steps build on its result.
        ASSERT_TRUE(m_cmds->OnCommand(s.command));
        ++n;
        EXPECT_EQ(theApp.m_docHeader.nGrid, s.grid) << "step " << n;
        EXPECT_EQ(m_cmds->IsChecked(ID_GRID), s.grid > 0) << "step " << n;
        EXPECT_EQ(m_cmds->IsChecked(ID_GRID_NONE), s.grid < 0) << "step " << n;
        // For a hidden grid s.checked is 0, which equals none of these ids, so all five modes must
        // then be unchecked.
        for (int id : {ID_GRID_CROSS, ID_GRID_10, ID_GRID_40, ID_GRID_70, ID_GRID_100})
            EXPECT_EQ(m_cmds->IsChecked(id), id == s.checked) << "step " << n << " id " << id;
    }
    // Each grid command redraws, marks the document modified and refreshes the status bar.
    EXPECT_EQ(m_cmds->redraws, n);
    // The grid setting is part of the document header, unlike the switches in the next test, which
    // leave the document unmodified.
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(panes.Count().text(), QStringLiteral("1"));
}

TEST_F(FrameCommandsTest, SwitchesToggleWithoutModifyingTheDocument)
{
    CDocumentBase doc;
    m_cmds->SetDocument(&doc);
    struct Switch {
        int command;
        BOOL* member;
    };
    const Switch switches[] = {
        {ID_LOCK, &theApp.m_bLock},          {ID_DSP_ROUND, &theApp.m_bDspRound},
        {ID_GRID_FORWARD, &theApp.m_bGridForward}, {ID_OUT_MODE, &theApp.m_bOutMode},
        {ID_OUT_DRAW, &theApp.m_bOutDraw},
    };
    for (const Switch& s : switches) {
        // The starting value is read rather than assumed, so the loop works for switches that
        // start on as well as off. The second press brings the value back.
        const BOOL before = *s.member;
        EXPECT_EQ(m_cmds->IsChecked(s.command), before != 0);
        m_cmds->OnCommand(s.command);
        EXPECT_EQ(*s.member != 0, before == 0) << s.command;
        EXPECT_EQ(m_cmds->IsChecked(s.command), before == 0) << s.command;
        m_cmds->OnCommand(s.command);
        EXPECT_EQ(*s.member != 0, before != 0) << s.command;
    }
    // Ten commands have run by now, two for each of the five switches.
    EXPECT_FALSE(doc.IsModified());
    // 705 always redraws; 550 only with a main selection.
    EXPECT_EQ(m_cmds->redraws, 2);
    // The loop ran without objects, hence without a main selection. With object 0 as the main
    // selection, a single press of ID_DSP_ROUND now adds the third redraw.
    AddObject(OBJ_NODE, true);
    theApp.m_docHeader.nMainSel = 0;
    m_cmds->OnCommand(ID_DSP_ROUND);
    EXPECT_EQ(m_cmds->redraws, 3);
}

TEST_F(FrameCommandsTest, GuideSwitchShowsItsNotice)
{
    // The first press switches the guide off, so the test relies on the fixture starting with it
    // on. The notice must appear even in that state, although a tool's guide text is then
    // suppressed.
    m_cmds->OnCommand(ID_GUIDE_ONOFF);
    EXPECT_FALSE(theApp.m_bDspGuide);
    EXPECT_FALSE(m_cmds->IsChecked(ID_GUIDE_ONOFF));
    EXPECT_EQ(m_status.currentMessage(), QStringLiteral("ステータスバーに操作ガイドを表示しないように設定しました"));
    m_cmds->OnCommand(ID_GUIDE_ONOFF);
    EXPECT_TRUE(theApp.m_bDspGuide);
    EXPECT_EQ(m_status.currentMessage(), QStringLiteral("ステータスバーに操作ガイドを表示するように設定しました"));
}

TEST_F(FrameCommandsTest, AnimationSwitchRestoresTheStoredCount)
{
    struct Case {
        int stored; // -1: nothing stored
        int expected;
    };
    // Only a stored count above 0 is taken over; nothing stored, 0 and -4 all give the default of
    // 3.
    const Case cases[] = {{-1, 3}, {7, 7}, {0, 3}, {-4, 3}};
    for (const Case& c : cases) {
        // Without this the count written for the case before would still be stored, and the
        // "nothing stored" case would depend on earlier contents of the profile.
        Profile::RemoveSection(QStringLiteral("SYS"));
        if (c.stored != -1)
            Profile::WriteInt(QStringLiteral("SYS"), QStringLiteral("PlayAnime"), c.stored);
        // No case expects 5, so a handler that brought back the count from before the switch,
        // instead of the stored one, would fail.
        theApp.m_nPlayAnime = 5;
        m_cmds->OnCommand(ID_ANIME_ONOFF);
        EXPECT_EQ(theApp.m_nPlayAnime, 0);
        EXPECT_FALSE(m_cmds->IsChecked(ID_ANIME_ONOFF));
        m_cmds->OnCommand(ID_ANIME_ONOFF);
        EXPECT_EQ(theApp.m_nPlayAnime, c.expected) << "stored " << c.stored;
        EXPECT_TRUE(m_cmds->IsChecked(ID_ANIME_ONOFF));
    }
}

TEST_F(FrameCommandsTest, UpdateHandlersCountTheSelection)
{
    struct Expect {
        int command;
        int minSelected; // enabled from this many selected objects; 0 = needs a main selection only
        int exactly;     // or exactly this many (0 = no such rule)
    };
    // With two objects selected, ID_TO_LEFT and ID_CHANGE_POS are enabled and ID_TO_H_KIN is not.
    // With three, ID_TO_H_KIN becomes enabled and ID_CHANGE_POS is disabled again.
    const Expect rules[] = {
        {ID_TO_LEFT, 2, 0}, {ID_TO_RIGHT, 2, 0}, {ID_TO_TOP, 2, 0}, {ID_TO_BOTTOM, 2, 0},
        {ID_SAME_W, 2, 0},  {ID_SAME_H, 2, 0},   {ID_SAME_WH, 2, 0}, {ID_TO_V_CEN, 1, 0},
        {ID_TO_H_CEN, 1, 0}, {ID_TO_H_KIN, 3, 0}, {ID_TO_V_KIN, 3, 0}, {ID_CHANGE_POS, 0, 2},
    };
    for (int selected = 0; selected <= 3; ++selected) {
        // Dropping the count to 0 lets the four objects of this round replace those of the last
        // one; otherwise earlier selected objects would be counted as well.
        theApp.m_docHeader.nObjectCount = 0;
        for (int i = 0; i < 4; ++i)
            AddObject(OBJ_NODE, i < selected);
        for (const Expect& r : rules) {
            // A nonzero exact count takes precedence over the minimum, so the 0 in the
            // ID_CHANGE_POS row has no effect.
            const bool expected = r.exactly ? selected == r.exactly : selected >= r.minSelected;
            EXPECT_EQ(m_cmds->IsEnabled(r.command), expected) << r.command << " with " << selected;
        }
    }
    // Commands that need a main selection.
    theApp.m_docHeader.nMainSel = -1;
    // Objects 0 to 2 are still selected from the last round, so this shows that a selection
    // without a main selection is not enough.
    for (int id : {ID_ROUND_ZERO, ID_ROUND_90, ID_TEXT_ONLY, ID_MOST_TOP, ID_TEXT_SEPARATE, ID_FIX,
                   ID_SLIDER_R, ID_SLIDER_BRIGHT, ID_COLOR_RESET, ID_REVERSE_H, ID_GAZOU_BTN})
        EXPECT_FALSE(m_cmds->IsEnabled(id)) << id;
    // ID_GAZOU_BTN is absent from the list below because it needs a picture in addition to the
    // main selection.
    theApp.m_docHeader.nMainSel = 1;
    for (int id : {ID_ROUND_ZERO, ID_ROUND_90, ID_TEXT_ONLY, ID_MOST_TOP, ID_TEXT_SEPARATE, ID_FIX,
                   ID_SLIDER_R, ID_SLIDER_BRIGHT, ID_COLOR_RESET, ID_REVERSE_H})
        EXPECT_TRUE(m_cmds->IsEnabled(id)) << id;
    // Mirroring: not for an image node, not in text-rectangle mode.
    theApp.m_pObjects[1].nShape = SHAPE_IMAGE;
    EXPECT_FALSE(m_cmds->IsEnabled(ID_REVERSE_V));
    theApp.m_pObjects[1].nShape = 2;
    // Had the node become separated, text-rectangle mode would be on and mirroring would be
    // disabled.
    m_cmds->OnCommand(ID_TEXT_SEPARATE); // the node has no text: nothing separates
    EXPECT_TRUE(m_cmds->IsEnabled(ID_REVERSE_V));
    // Image processing needs a picture; undo and redo need snapshots of the view.
    EXPECT_FALSE(m_cmds->IsEnabled(ID_GAZOU_BTN));
    // A nonzero pPicture counts as having a picture; the value is only compared here, so 7 need
    // not name a real one.
    theApp.m_pObjects[1].pPicture = 7;
    EXPECT_TRUE(m_cmds->IsEnabled(ID_GAZOU_BTN));
    theApp.m_pObjects[1].pPicture = 0;
    EXPECT_FALSE(m_cmds->IsEnabled(ID_UNDO));
    EXPECT_FALSE(m_cmds->IsEnabled(ID_REDO));
    // Insert tools, galleries and the plus-object library stay enabled.
    for (int id : {1610, 1641, 1740, ID_3D_TEXT_BTN, ID_DECO_FRAME_BTN, ID_PLUS_BTN, ID_FILE_PRINT})
        EXPECT_TRUE(m_cmds->IsEnabled(id)) << id;
}

TEST_F(FrameCommandsTest, AMainSelectionBeyondTheObjectsCountsAsNone)
{
    AddObject(OBJ_NODE, true);
    // The index is checked against the object count, which is 1 here, so 0 is the only valid
    // value. The commands below must ignore the index instead of using it to reach an object.
    theApp.m_docHeader.nMainSel = 5000; // from a damaged document
    EXPECT_FALSE(CFrameCommands::HasMainSelection());
    EXPECT_FALSE(m_cmds->IsEnabled(ID_FIX));
    EXPECT_FALSE(m_cmds->IsChecked(ID_FIX));
    m_cmds->OnCommand(ID_FIX);
    m_cmds->OnCommand(ID_GAZOU_BTN);
    m_cmds->OnCommand(ID_TEXT_SEPARATE);
    EXPECT_EQ(m_cmds->redraws, 0);
    theApp.m_docHeader.nMainSel = 1; // one past the last object
    EXPECT_FALSE(CFrameCommands::HasMainSelection());
}

TEST_F(FrameCommandsTest, FixingTogglesTheMainSelection)
{
    AddObject(OBJ_NODE, true);
    AddObject(OBJ_NODE, true);
    // Both objects are selected but only object 1 may change: fixing acts on the main selection
    // alone, unlike text separation, which acts on the selected objects that have text.
    theApp.m_docHeader.nMainSel = 1;
    m_cmds->OnCommand(ID_FIX);
    EXPECT_TRUE(theApp.m_pObjects[1].bFixed);
    EXPECT_FALSE(theApp.m_pObjects[0].bFixed);
    EXPECT_TRUE(m_cmds->IsChecked(ID_FIX));
    m_cmds->OnCommand(ID_FIX);
    EXPECT_FALSE(theApp.m_pObjects[1].bFixed);
    EXPECT_EQ(m_cmds->redraws, 2);
}

TEST_F(FrameCommandsTest, TextSeparationTogglesSelectedObjectsWithText)
{
    // The four objects cover the conditions one by one: selected with text, selected but empty,
    // not selected, and an arc, whose text rectangle is treated differently when text is joined
    // again.
    const int withText = AddObject(OBJ_NODE, true, "abc");
    const int empty = AddObject(OBJ_NODE, true, "");
    const int unselected = AddObject(OBJ_NODE, false, "xyz");
    const int arc = AddObject(OBJ_ARC, true, "arc");
    theApp.m_docHeader.nMainSel = withText;

    m_cmds->OnCommand(ID_TEXT_SEPARATE);
    // One snapshot covers the whole command although two objects changed, so a single undo step
    // holds them both.
    EXPECT_EQ(m_cmds->undoSnapshots, 1);
    EXPECT_TRUE(theApp.m_pObjects[withText].bTextSeparate);
    EXPECT_TRUE(theApp.m_pObjects[arc].bTextSeparate);
    EXPECT_FALSE(theApp.m_pObjects[empty].bTextSeparate);
    EXPECT_FALSE(theApp.m_pObjects[unselected].bTextSeparate);
    // The work records start at 7 lines, as the untouched objects below show; 0 is what the
    // command leaves on an object whose text it separated.
    EXPECT_EQ(theApp.m_pObjectWork[withText].nTextLines, 0);
    EXPECT_EQ(theApp.m_pObjectWork[empty].nTextLines, 7); // an empty text is left alone
    EXPECT_EQ(theApp.m_pObjectWork[unselected].nTextLines, 7);
    EXPECT_TRUE(m_cmds->textRectMode);
    EXPECT_TRUE(m_cmds->IsChecked(ID_TEXT_SEPARATE));

    // Joined again: a node's text rectangle becomes its box; an arc's is kept.
    theApp.m_pObjects[withText].rcText = RECT{1, 2, 3, 4};
    // Both rectangles get values unlike their objects' boxes, so that it shows which one the
    // command replaces.
    theApp.m_pObjects[arc].rcText = RECT{5, 6, 7, 8};
    // The mode is cleared by hand first, so that the check after the command shows that joining
    // does not switch it on.
    m_cmds->textRectMode = false;
    m_cmds->OnCommand(ID_TEXT_SEPARATE);
    EXPECT_FALSE(theApp.m_pObjects[withText].bTextSeparate);
    // This is the node's own box, 100 wide and 80 high, in place of the 1, 2, 3, 4 set above.
    EXPECT_EQ(theApp.m_pObjects[withText].rcText, (RECT{50, 40, 150, 120}));
    EXPECT_EQ(theApp.m_pObjects[arc].rcText, (RECT{5, 6, 7, 8}));
    EXPECT_FALSE(m_cmds->textRectMode); // nothing became separated
    EXPECT_EQ(m_cmds->redraws, 2);
}

TEST_F(FrameCommandsTest, SlidersWriteEverySelectedDecoratedText)
{
    CMyRibbonBar& ribbon = Ribbon();
    ASSERT_NE(ribbon.m_pSliderBright, nullptr);
    // The selected node and the unselected text stand between the decorated texts, so a handler
    // that stopped at the first object it must skip would miss b or d.
    const int a = AddObject(OBJ_TEXT, true);
    const int node = AddObject(OBJ_NODE, true);
    const int b = AddObject(OBJ_TEXT, true);
    const int c = AddObject(OBJ_TEXT, false);
    const int d = AddObject(OBJ_TEXT, true);
    theApp.m_docHeader.nMainSel = a;

    // SetPos moves the slider without firing its command. If it fired, the explicit command below
    // would rebuild a, b and d a second time and the list would not match.
    ribbon.m_pSliderBright->SetPos(-40);
    ASSERT_TRUE(m_cmds->OnCommand(ID_SLIDER_BRIGHT));
    EXPECT_EQ(m_cmds->rebuilt, (std::vector<int>{a, b, d})); // each once
    for (int i : {a, b, d})
        EXPECT_EQ(theApp.m_pObjects[i].anParam[4], -40);
    EXPECT_EQ(theApp.m_pObjects[c].anParam[4], 0);
    // The node is selected, but only decorated text takes the slider values.
    EXPECT_EQ(theApp.m_pObjects[node].anParam[4], 0);

    // Moving a slider as the user does fires its command.
    m_cmds->rebuilt.clear();
    ribbon.m_pSliderR->GetSlider()->setValue(127);
    // One click lowers the value by one step, from 0 to -1.
    ribbon.m_pSliderG->GetZoomOutButton()->click();
    ribbon.m_pSliderB->GetSlider()->setValue(-127);
    for (int i : {a, b, d}) {
        EXPECT_EQ(theApp.m_pObjects[i].anParam[20], 127);
        EXPECT_EQ(theApp.m_pObjects[i].anParam[21], -1);
        EXPECT_EQ(theApp.m_pObjects[i].anParam[22], -127);
    }
    // Three slider moves rebuild three objects each, which makes 9.
    EXPECT_EQ(m_cmds->rebuilt.size(), 9u);
    // The slider's range ends the values.
    ribbon.m_pSliderR->GetSlider()->setValue(500);
    // The slider stops at its maximum of 127, so the request for 500 leaves the stored value as it
    // was.
    EXPECT_EQ(theApp.m_pObjects[a].anParam[20], 127);

    // Reset: parameters and sliders back to 0.
    m_cmds->rebuilt.clear();
    // Colour and brightness have separate resets: this one clears parameters 20 to 22 and must
    // leave parameter 4 at -40.
    m_cmds->OnCommand(ID_COLOR_RESET);
    for (int i : {a, b, d})
        EXPECT_EQ(theApp.m_pObjects[i].anParam[20] | theApp.m_pObjects[i].anParam[21]
                      | theApp.m_pObjects[i].anParam[22],
                  0);
    // The sliders must follow the parameters, or the next small move would start from the old
    // position.
    EXPECT_EQ(ribbon.m_pSliderR->GetPos(), 0);
    EXPECT_EQ(ribbon.m_pSliderG->GetPos(), 0);
    EXPECT_EQ(ribbon.m_pSliderB->GetPos(), 0);
    EXPECT_EQ(ribbon.m_pSliderBright->GetPos(), -40);
    EXPECT_EQ(theApp.m_pObjects[a].anParam[4], -40);
    m_cmds->OnCommand(ID_BRIGHT_RESET);
    EXPECT_EQ(ribbon.m_pSliderBright->GetPos(), 0);
    EXPECT_EQ(theApp.m_pObjects[a].anParam[4], 0);
    // Each of the two resets rebuilds three objects once. Moving the sliders back must not fire
    // their commands, which would add further rebuilds.
    EXPECT_EQ(m_cmds->rebuilt.size(), 6u);

    // Without a main selection the sliders change nothing.
    theApp.m_docHeader.nMainSel = -1;
    // The texts are still selected; the missing main selection alone must stop the command.
    ribbon.m_pSliderBright->SetPos(10);
    m_cmds->OnCommand(ID_SLIDER_BRIGHT);
    EXPECT_EQ(theApp.m_pObjects[a].anParam[4], 0);
}

TEST_F(FrameCommandsTest, GalleryCommandsUseTheSelectedItem)
{
    CMyRibbonBar& ribbon = Ribbon();
    // Nothing chosen yet: nothing happens.
    m_cmds->OnCommand(ID_3D_TEXT_BTN);
    m_cmds->OnCommand(ID_FLARE_BTN);
    m_cmds->OnCommand(ID_DECO_FRAME_BTN);
    EXPECT_TRUE(m_cmds->decoTexts.empty());
    EXPECT_TRUE(m_cmds->flares.empty());
    EXPECT_EQ(theApp.m_nInsertTool, 0);

    // Pressing an item selects it and fires the gallery's command.
    CRibbonGallery* deco = ribbon.m_pGallery3DText;
    CRibbonGalleryPalette* palette = deco->GetPalette();
    // The size is checked before item 17, the last one, is reached by its index.
    ASSERT_EQ(palette->GetItems().size(), 18u);
    palette->GetItems()[17]->click();
    EXPECT_EQ(deco->GetSelectedItem(), 17);
    EXPECT_EQ(m_cmds->decoTexts, std::vector<int>{17});

    theApp.m_docHeader.xScroll = 100;
    theApp.m_docHeader.yScroll = 33;
    theApp.m_docHeader.fZoom = 0.75f;
    // Selecting an item in code only records the choice. The command that follows uses it, so
    // exactly one flare results.
    ribbon.m_pGalleryFlare->SelectItem(26);
    ribbon.TriggerCommand(ID_FLARE_BTN);
    ASSERT_EQ(m_cmds->flares.size(), 1u);
    // (100 + 200) / 0.75 = 400, (33 + 100) / 0.75 = 177.33 -> 177, given as both corners
    EXPECT_EQ(m_cmds->flares[0], (std::vector<int>{26, 400, 177, 400, 177}));

    ribbon.m_pGalleryDecoFrame->SelectItem(21);
    ribbon.TriggerCommand(ID_DECO_FRAME_BTN);
    // A frame's tool number is 3000 plus its gallery index, here 3000 + 21.
    EXPECT_EQ(theApp.m_nInsertTool, 3021);
    EXPECT_EQ(m_status.currentMessage(),
              QStringLiteral("ビューをドラッグ＆ドロップして挿入するオブジェクトの大きさを指定してください"));
}

TEST_F(FrameCommandsTest, PlusObjectLibraryInsertsAtTheViewCentre)
{
    // Four library entries make 0 to 3 the valid selections.
    theApp.m_docHeader.nPlusObjectCount = 4;
    m_cmds->hasView = true;
    m_cmds->viewCenter = POINT{320, 240};
    theApp.m_nInsertTool = 31;

    // Cancelled, or an index outside the library: nothing, and the tool stays.
    m_cmds->plusAnswer = IDCANCEL;
    // A valid selection is set here, so only the cancelled answer can prevent the insertion.
    m_cmds->plusSelection = 2;
    m_cmds->OnCommand(ID_PLUS_BTN);
    m_cmds->plusAnswer = IDOK;
    // Index 4 is the first one past the end of the library.
    m_cmds->plusSelection = 4;
    m_cmds->OnCommand(ID_PLUS_BTN);
    m_cmds->plusSelection = -1;
    m_cmds->OnCommand(ID_PLUS_BTN);
    EXPECT_TRUE(m_cmds->inserts.empty());
    EXPECT_EQ(theApp.m_nInsertTool, 31);

    m_cmds->plusSelection = 3;
    m_cmds->OnCommand(ID_PLUS_BTN);
    ASSERT_EQ(m_cmds->inserts.size(), 1u);
    // A plus object's number is 1000 plus its index, here 1000 + 3, followed by the view centre.
    EXPECT_EQ(m_cmds->inserts[0], (std::vector<int>{1003, 320, 240, -1, -1}));
    // A completed insertion returns to edit mode, tool 0, whereas the refused attempts above left
    // tool 31 in place.
    EXPECT_EQ(theApp.m_nInsertTool, 0);
}

TEST_F(FrameCommandsTest, PrintMarksTextLayoutsBeforeAndAfter)
{
    AddObject(OBJ_NODE, false, "a");
    AddObject(OBJ_NODE, false, "b");
    // Neither object is selected, so the marking cannot depend on the selection. A line count of 0
    // is expected while printing and again afterwards.
    m_cmds->OnCommand(ID_FILE_PRINT);
    EXPECT_EQ(m_cmds->printDialogs, 1);
    EXPECT_EQ(m_cmds->textLinesSeenInPrint, 0);
    EXPECT_EQ(theApp.m_pObjectWork[1].nTextLines, 0);
}

TEST_F(FrameCommandsTest, PropertyPaneCommandsShowHideAndDock)
{
    QMainWindow frame;
    // The frame is the pane's Qt parent and deletes it, so the test must not.
    auto* pane = new QDockWidget(QStringLiteral("プロパティ"), &frame);
    frame.addDockWidget(Qt::RightDockWidgetArea, pane);
    m_cmds->SetMainWindow(&frame);
    m_cmds->SetPropertyPane(pane);
    // The frame is never shown, so isVisible() would be false for the pane. The check mark has to
    // follow whether the pane itself was hidden.
    EXPECT_TRUE(m_cmds->IsChecked(ID_PROPERTIES));
    m_cmds->OnCommand(ID_PROPERTIES);
    EXPECT_FALSE(m_cmds->IsChecked(ID_PROPERTIES));
    m_cmds->OnCommand(ID_PROPERTIES);
    EXPECT_TRUE(m_cmds->IsChecked(ID_PROPERTIES));
    // Docking left and then right again shows that the pane really moves, since it began on the
    // right.
    m_cmds->OnCommand(ID_PROPERTIES_LEFT);
    EXPECT_EQ(frame.dockWidgetArea(pane), Qt::LeftDockWidgetArea);
    m_cmds->OnCommand(ID_PROPERTIES_RIGHT);
    EXPECT_EQ(frame.dockWidgetArea(pane), Qt::RightDockWidgetArea);
}

TEST_F(FrameCommandsTest, RibbonCommandsWithoutAFrameHandlerArePassedOn)
{
    CMyRibbonBar& ribbon = Ribbon();
    std::vector<int> passed;
    QObject::connect(m_cmds.get(), &CFrameCommands::unhandledCommand, [&](int id) { passed.push_back(id); });
    ribbon.TriggerCommand(ID_FILE_OPEN);
    ribbon.TriggerCommand(216);
    ribbon.TriggerCommand(ID_GRID_40);
    ribbon.TriggerCommand(ID_PANEL_MENU);
    // ID_GRID_40 and ID_PANEL_MENU are missing from the list because they are not passed on; the
    // other two arrive in the order they were triggered.
    EXPECT_EQ(passed, (std::vector<int>{ID_FILE_OPEN, 216}));
    // The visual styles show a radio mark on the current one.
    theApp.m_nAppLook = 216;
    // m_nAppLook holds the command number of the current style itself, so the mark is a plain
    // match of the two numbers.
    EXPECT_TRUE(m_cmds->IsChecked(216));
    EXPECT_FALSE(m_cmds->IsChecked(215));
}

TEST_F(FrameCommandsTest, MinimiseCommandTogglesTheRibbon)
{
    CMyRibbonBar& ribbon = Ribbon();
    EXPECT_FALSE(ribbon.IsMinimized());
    // The second trigger shows that the command flips the state rather than just setting it, and
    // it leaves the ribbon open.
    ribbon.TriggerCommand(ID_RIBBON_MINIMIZE);
    EXPECT_TRUE(ribbon.IsMinimized());
    ribbon.TriggerCommand(ID_RIBBON_MINIMIZE);
    EXPECT_FALSE(ribbon.IsMinimized());
}
