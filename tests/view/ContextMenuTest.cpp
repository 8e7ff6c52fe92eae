// The view's context menus: the builder's ids, texts and states, and what a right click
// selects and opens on the real view.
#include "ViewFixture.h"

#include "view/ViewMenuTables.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>

#include <vector>

namespace {

// The tests read a menu through its command ids: Find looks up one action by id, and OpenPopup
// identifies the popup on screen by comparing all its ids with the tables.
class ContextMenu : public ViewFixture {
protected:
    // The open menu closed and the events its closing posts (the pointer entering the
    // widgets again) handled here, not in the next test.
    void TearDown() override
    {
        // CloseMenu dereferences m_view, so it is skipped when there is no view.
        if (m_view)
            CloseMenu();
        // This pass runs while the view still exists; the second one, after the base TearDown,
        // takes what that has posted.
        QCoreApplication::processEvents();
        ViewFixture::TearDown();
        QCoreApplication::processEvents();
    }

    // The action of command nID in the menu or its submenus; null when absent.
    static QAction* Find(QMenu* menu, int nID)
    {
        // Depth first, and the first match wins. An action that opens a submenu is never compared
        // itself, only its items are. An action without data reads as id 0, so 0 is no usable id
        // to look for.
        for (QAction* a : menu->actions()) {
            if (a->menu()) {
                if (QAction* sub = Find(a->menu(), nID))
                    return sub;
            } else if (a->data().toInt() == nID) {
                return a;
            }
        }
        return nullptr;
    }

    // A right click on what the view shows (painted first: the hit tests read outlines).
    void RightClick(QPoint client)
    {
        Client();
        QTest::mouseClick(m_view->viewport(), Qt::RightButton, Qt::NoModifier, client);
    }

    // A submenu's ids are put in at the place where the submenu stands, and separators are left
    // out. OpenPopup compares whole sequences, so this order has to agree with the order of the
    // MENU_ITEM rows in the table.
    static void CollectIds(QMenu* menu, std::vector<int>& ids)
    {
        for (QAction* a : menu->actions()) {
            if (a->menu())
                CollectIds(a->menu(), ids);
            else if (!a->isSeparator())
                ids.push_back(a->data().toInt());
        }
    }

    // The popup that opened, by its commands: -1 none, -2 one of no table.
    int OpenPopup() const
    {
        QMenu* menu = m_view->m_pContextMenu;
        if (!menu)
            return -1;
        std::vector<int> open;
        CollectIds(menu, open);
        // Walks the popup constants as one unbroken range, so a popup numbered outside it would
        // come back as -2. The ids must agree in number and order, and the first table that fits
        // is returned.
        for (int p = POPUP_VIEW; p <= POPUP_DECO_TEXT; ++p) {
            std::vector<int> ids;
            for (const MenuRow& row : ViewPopupRows(p))
                if (row.kind == MENU_ITEM)
                    ids.push_back(row.nID);
            if (ids == open)
                return p;
        }
        return -2;
    }

    // Does nothing when no menu is open, so a test may call it between two clicks and TearDown may
    // call it again. The menu is deleted at once because OpenPopup takes any menu still held for
    // the one last opened.
    void CloseMenu()
    {
        if (m_view->m_pContextMenu) {
            m_view->m_pContextMenu->close();
            delete m_view->m_pContextMenu.data();
        }
    }
};

TEST_F(ContextMenu, TheViewPopupHasItsItemsTextsAndSubmenu)
{
    std::unique_ptr<QMenu> menu = m_view->BuildContextMenu(POPUP_VIEW);
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    // Only the top level is listed, so a submenu counts as one text. In a Qt menu text the & marks
    // the mnemonic and the part after the tab is shown as the shortcut.
    EXPECT_EQ(texts, (QStringList{"ズームコンソールを左上に表示(&Z)", "-", "貼り付け(&V)\tCtrl+V", "-", "オブジェクトの位置調整(&M)", "-",
                                  "すべて選択(&A)\tCtrl+A", "タイプを指定して選択(&S)", "-", "プロパティ(&P)\tWClick"}));
    // This id belongs to an item inside a submenu, whose text is not in the list above, so the
    // lookup also proves that the submenu was filled.
    QAction* nodes = Find(menu.get(), 32840);
    ASSERT_NE(nodes, nullptr);
    EXPECT_EQ(nodes->text(), QStringLiteral("すべてのノードを選択(&E)\tCtrl+E"));
    EXPECT_EQ(Find(menu.get(), 677)->text(), QStringLiteral("すべてのテキスト矩形を選択(&H)\tCtrl+H"));
}

TEST_F(ContextMenu, EveryPopupCarriesItsCommandsOnce)
{
    struct Case {
        int nPopup;
        std::vector<int> ids;
    };
    // The comparison is exact, so a missing, doubled or reordered command fails. Popups may share
    // a command: 327 and 620 are in both text popups.
    const Case cases[] = {
        {POPUP_END, {395, 396, 397, 399}},
        {POPUP_ZOOM, {419, 32938, 32939, 32940, 420, 421, 422, 423, 424}},
        {POPUP_TEXT, {675, 676, 631, 565, 620, 327, 556, 697, 460}},
        {POPUP_DECO_TEXT, {776, 907, 908, 909, 901, 910, 902, 904, 32792, 694, 32795, 558, 559, 560, 327, 911, 620}},
    };
    for (const Case& c : cases) {
        std::vector<int> ids;
        for (const MenuRow& row : ViewPopupRows(c.nPopup))
            if (row.kind == MENU_ITEM)
                ids.push_back(row.nID);
        EXPECT_EQ(ids, c.ids) << c.nPopup;
    }
}

TEST_F(ContextMenu, AnEmptyClipboardGreysPasteAndAnEmptyDocumentSelectAll)
{
    // The clipboard belongs to the whole application, so the test empties it first, whatever was
    // there, and again at its end.
    QGuiApplication::clipboard()->clear();
    std::unique_ptr<QMenu> menu = m_view->BuildContextMenu(POPUP_VIEW);
    EXPECT_FALSE(Find(menu.get(), 434)->isEnabled());
    EXPECT_FALSE(Find(menu.get(), 347)->isEnabled());
    EXPECT_FALSE(Find(menu.get(), 32840)->isEnabled());
    // Greyed here and still greyed after the text and the node are added, whereas 425 is enabled
    // even with nothing to work on.
    EXPECT_FALSE(Find(menu.get(), 346)->isEnabled());
    EXPECT_TRUE(Find(menu.get(), 425)->isEnabled());
    QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
    NewNode(200, 200);
    // Built again because the clipboard and the document have changed since the first menu was
    // made.
    menu = m_view->BuildContextMenu(POPUP_VIEW);
    EXPECT_TRUE(Find(menu.get(), 434)->isEnabled());
    EXPECT_TRUE(Find(menu.get(), 347)->isEnabled());
    EXPECT_TRUE(Find(menu.get(), 32840)->isEnabled());
    EXPECT_FALSE(Find(menu.get(), 346)->isEnabled());
    QGuiApplication::clipboard()->clear();
}

TEST_F(ContextMenu, ChoosingAnItemSendsItsCommandToTheView)
{
    theApp.m_docHeader.bZoomConsoleAlways = FALSE;
    std::unique_ptr<QMenu> menu = m_view->BuildContextMenu(POPUP_ZOOM);
    EXPECT_FALSE(Find(menu.get(), 419)->isChecked());
    // Triggering the action emits the same signal as a click, so the command reaches the view
    // without the menu being shown. A disabled action would ignore it.
    Find(menu.get(), 421)->trigger();
    EXPECT_FLOAT_EQ(theApp.m_docHeader.fZoom, 2.0f);
}

TEST_F(ContextMenu, ARightClickOnAnUnselectedNodeLeavesOnlyItSelected)
{
    const int a = NewNode(200, 200);
    const int b = NewNode(400, 200);
    const int c = NewNode(600, 400);
    // Selection is kept in two places, a flag on each object and the index of the main one. The
    // click has to bring both up to date.
    theApp.m_pObjectWork[a].bSelected = theApp.m_pObjectWork[b].bSelected = TRUE;
    theApp.m_docHeader.nMainSel = a;
    RightClick(ClientOf(600, 400));
    EXPECT_EQ(theApp.m_docHeader.nMainSel, c);
    EXPECT_FALSE(theApp.m_pObjectWork[a].bSelected);
    EXPECT_FALSE(theApp.m_pObjectWork[b].bSelected);
    ASSERT_EQ(OpenPopup(), POPUP_NODE);
    // One object is selected now, which is not enough for this command; the next test finds it
    // enabled with two.
    EXPECT_FALSE(Find(m_view->m_pContextMenu, 559)->isEnabled());
}

TEST_F(ContextMenu, ARightClickOnOneOfTwoSelectedKeepsBothAndEnablesTheSwap)
{
    const int a = NewNode(200, 200);
    const int b = NewNode(400, 200);
    theApp.m_pObjectWork[a].bSelected = theApp.m_pObjectWork[b].bSelected = TRUE;
    theApp.m_docHeader.nMainSel = a;
    // The click is on the selected node that is not the main one: b becomes the main selection and
    // a keeps its flag.
    RightClick(ClientOf(400, 200));
    EXPECT_EQ(theApp.m_docHeader.nMainSel, b);
    EXPECT_TRUE(theApp.m_pObjectWork[a].bSelected);
    ASSERT_EQ(OpenPopup(), POPUP_NODE);
    EXPECT_TRUE(Find(m_view->m_pContextMenu, 559)->isEnabled());
    EXPECT_TRUE(Find(m_view->m_pContextMenu, 464)->isEnabled()) << "two nodes selected";
}

TEST_F(ContextMenu, ARightClickOnTheEmptyCanvasOpensViewAndBeyondItNothing)
{
    const int a = NewNode(200, 200);
    theApp.m_pObjectWork[a].bSelected = TRUE;
    theApp.m_docHeader.nMainSel = a;
    RightClick(ClientOf(500, 500));
    // -1 stands for no main selection.
    EXPECT_EQ(theApp.m_docHeader.nMainSel, -1);
    EXPECT_EQ(OpenPopup(), POPUP_VIEW);
    // Without this the popup from the first click would still be found, and the check for -1 below
    // could not tell that the second click opened nothing.
    CloseMenu();
    const DocHeader& h = theApp.m_docHeader;
    // The widget is made larger than the canvas so that a point 100 pixels past the right edge can
    // still be clicked.
    Resize(h.nCanvasWidth + 300, h.nCanvasHeight + 300);
    RightClick(ClientOf(h.nCanvasWidth + 100, 100));
    EXPECT_EQ(OpenPopup(), -1);
}

TEST_F(ContextMenu, ARightClickOnAnArcsStartEndOpensEndAndOnItsBodyArc)
{
    const int a = AddArc(1, POINT{200, 300}, POINT{600, 300});
    // The arc's geometry is worked out before the painting that follows, since the hit tests read
    // the outlines which that leaves.
    theApp.m_arcSub.RecalcAllArcs();
    Client();
    RightClick(ClientOf(200, 300));
    EXPECT_EQ(theApp.m_docHeader.nMainSel, a);
    // Sub-selection 0 is the start end of the arc.
    EXPECT_EQ(theApp.m_docHeader.nSubSel, 0);
    EXPECT_EQ(OpenPopup(), POPUP_END);
    CloseMenu();
    // Halfway between the ends at x = 200 and x = 600, so well away from both.
    RightClick(ClientOf(400, 300));
    EXPECT_EQ(OpenPopup(), POPUP_ARC);
}

TEST_F(ContextMenu, ARightClickOnTheConsoleOpensZoomAndKeepsTheSelection)
{
    const int a = NewNode(600, 600);
    theApp.m_pObjectWork[a].bSelected = TRUE;
    theApp.m_docHeader.nMainSel = a;
    const DocHeader& h = theApp.m_docHeader;
    // The console's position is already in client pixels, so it does not go through ClientOf as
    // canvas points do.
    RightClick(QPoint(h.xZoomConsole, h.yZoomConsole));
    EXPECT_EQ(OpenPopup(), POPUP_ZOOM);
    EXPECT_EQ(theApp.m_docHeader.nMainSel, a);
}

} // namespace
