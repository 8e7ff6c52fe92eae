// The property pane in the running editor shows what is stored after every change: each
// command of the frame's table, each item of the canvas's context menus and each edit of
// a row (numbers typed outside their range, switches flipped, list entries chosen, colours
// picked) leaves every row of the pane with the value a page built afresh for the
// selection shows. The rows the page holds stay as built; with nothing selected the pane
// is empty or the view page.
#include "CommandRows.h"
#include "PaneDriver.h"
#include "PaneFrameFixture.h"

#include "app/CommandIds.h"
#include "app/FrameCommands.h"
#include "app/RibbonBar.h"
#include "app/RibbonGallery.h"
#include "edit/CanvasSettings.h"
#include "edit/PropertyPage.h"
#include "platform/DialogChooser.h"
#include "platform/Sjis.h"
#include "properties/MyGridCtrl.h"
#include "properties/PropertiesWnd.h"
#include "tables/OptionNames.h"
#include "view/CorvinView.h"
#include "view/TextDlg.h"

#include "scenes/SampleRecords.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>

#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace {

// Every modal window that opens while it lives is cancelled as soon as it shows.
class ModalCanceller {
public:
    ModalCanceller()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            ++m_nCancelled;
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        });
        m_timer.start();
    }
    int m_nCancelled = 0;

private:
    QTimer m_timer;
};

using PaneFollowsEveryChange = PaneFrameTest;

// What is selected before a step, and how: a click as the user makes it.
struct Selection {
    const char* name;
    std::function<void(PaneFollowsEveryChange&)> fnSelect;
};

TEST_F(PaneFollowsEveryChange, EveryCommandOfTheTableLeavesThePaneAsStored)
{
    const ModalCanceller canceller;
    m_messages.answer = IDYES;
    const Selection selections[] = {
        {"node", [](PaneFollowsEveryChange& t) { t.Click(t.ClientOf(NODE_AT)); }},
        {"decorated text", [](PaneFollowsEveryChange& t) { t.Click(t.DecoAt()); }},
        {"view page", [](PaneFollowsEveryChange& t) {
             QTest::mouseDClick(t.View()->viewport(), Qt::LeftButton, Qt::NoModifier, t.ClientOf(EMPTY_AT));
             Settle();
         }},
    };
    int steps = 0;
    for (const Selection& selection : selections) {
        for (const CFrameCommands::CommandRow& row : CFrameCommands::Table()) {
            // A drop-down opens its menu; the visual styles only restyle the frame.
            if ((row.nFlags & CFrameCommands::OPENS_MENU) || !row.pfnRun)
                continue;
            for (int nID : CommandsOf(row)) {
                ASSERT_NO_FATAL_FAILURE(Reopen());
                selection.fnSelect(*this);
                if (!m_frame->GetCommands()->IsEnabled(nID))
                    continue;
                m_frame->OnCommand(nID);
                ExpectAsStored(std::string(selection.name) + ", command " + std::to_string(nID));
                ++steps;
                // An insert tool left on would insert at the next click.
                theApp.m_nInsertTool = 0;
            }
        }
    }
    EXPECT_GT(steps, 100);
}

TEST_F(PaneFollowsEveryChange, EveryItemOfTheContextMenusLeavesThePaneAsStored)
{
    const ModalCanceller canceller;
    m_messages.answer = IDYES;
    const Selection targets[] = {
        {"node", [](PaneFollowsEveryChange& t) { t.Click(t.ClientOf(NODE_AT), Qt::RightButton); }},
        {"arc", [](PaneFollowsEveryChange& t) { t.Click(t.ClientOf(ARC_AT), Qt::RightButton); }},
        {"decorated text", [](PaneFollowsEveryChange& t) { t.Click(t.DecoAt(), Qt::RightButton); }},
        {"canvas", [](PaneFollowsEveryChange& t) { t.Click(t.ClientOf(EMPTY_AT), Qt::RightButton); }},
    };
    const auto openMenu = [](const Selection& target, PaneFollowsEveryChange& t) -> QMenu* {
        target.fnSelect(t);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    };
    std::set<std::string> reached;
    for (const Selection& target : targets) {
        ASSERT_NO_FATAL_FAILURE(Reopen());
        QMenu* menu = openMenu(target, *this);
        ASSERT_NE(menu, nullptr) << target.name;
        // The enabled items of the menu and its submenus.
        std::vector<int> items;
        std::function<void(QMenu*)> collect = [&](QMenu* m) {
            for (QAction* action : m->actions()) {
                if (action->menu())
                    collect(action->menu());
                else if (!action->isSeparator() && action->isEnabled())
                    items.push_back(action->data().toInt());
            }
        };
        collect(menu);
        menu->close();
        Settle();
        ASSERT_FALSE(items.empty()) << target.name;
        for (int nID : items) {
            ASSERT_NO_FATAL_FAILURE(Reopen());
            menu = openMenu(target, *this);
            ASSERT_NE(menu, nullptr) << target.name;
            QAction* chosen = nullptr;
            std::function<void(QMenu*)> find = [&](QMenu* m) {
                for (QAction* action : m->actions()) {
                    if (action->menu())
                        find(action->menu());
                    else if (action->data().toInt() == nID && action->isEnabled())
                        chosen = action;
                }
            };
            find(menu);
            ASSERT_NE(chosen, nullptr) << target.name << " " << nID;
            // A click on an item closes the menu, then runs the item.
            menu->close();
            chosen->trigger();
            ExpectAsStored(std::string(target.name) + ", menu item " + std::to_string(nID));
            reached.insert(target.name);
            theApp.m_nInsertTool = 0;
        }
    }
    EXPECT_EQ(reached.size(), std::size(targets));
}

// Each row of each page edited as the user edits it: a number typed above and below its
// range, a switch flipped, the first, a middle and the last entry of a list chosen, a
// colour picked. The page is not built again by an edit: its rows stay.
TEST_F(PaneFollowsEveryChange, EveryEditOfEveryRowLeavesThePaneAsStored)
{
    const ModalCanceller canceller;
    m_messages.answer = IDYES;
    const Selection pages[] = {
        {"node", [](PaneFollowsEveryChange& t) { t.Click(t.ClientOf(NODE_AT)); }},
        {"arc", [](PaneFollowsEveryChange& t) { t.Click(t.ClientOf(ARC_AT)); }},
        {"arc end", [](PaneFollowsEveryChange& t) {
             t.Click(t.ClientOf(ARC_AT));
             t.View()->OnCommand(371); // 発ノード端を選択
             Settle();
         }},
        {"decorated text", [](PaneFollowsEveryChange& t) { t.Click(t.DecoAt()); }},
        {"view", [](PaneFollowsEveryChange& t) {
             QTest::mouseDClick(t.View()->viewport(), Qt::LeftButton, Qt::NoModifier, t.ClientOf(EMPTY_AT));
             Settle();
         }},
    };
    std::set<int> pagesSeen;
    int edits = 0;
    for (const Selection& page : pages) {
        ASSERT_NO_FATAL_FAILURE(Reopen());
        page.fnSelect(*this);
        const int nPage = m_pane->ShownPage();
        ASSERT_NE(nPage, PAGE_NONE) << page.name;
        pagesSeen.insert(nPage);
        ExpectAsStored(std::string(page.name) + " as selected");
        // The rows of the page as built: group, name, occurrence.
        struct RowRef {
            QString group;
            QString name;
            int nOccurrence;
        };
        std::vector<RowRef> rows;
        for (int g = 0; g < Grid()->GetPropertyCount(); ++g) {
            const CGridProperty* group = Grid()->GetProperty(g);
            std::map<QString, int> seen;
            for (int i = 0; i < group->GetSubItemsCount(); ++i)
                rows.push_back({group->GetName(), group->GetSubItem(i)->GetName(), seen[group->GetSubItem(i)->GetName()]++});
        }
        const auto built = Values(Grid());
        for (const RowRef& ref : rows) {
            const auto row = [&] { return FindPaneRow(Grid(), ref.group, ref.name, ref.nOccurrence); };
            if (!row() || !row()->IsVisible() || !row()->IsEditable())
                continue;
            const std::string what = std::string(page.name) + " " + ref.group.toStdString() + "/" + ref.name.toStdString();
            const auto check = [&](const std::string& edit) {
                ++edits;
                ExpectAsStored(what + " " + edit);
                // The rows stay those of the page as built.
                std::map<QString, QString> now = Values(Grid());
                EXPECT_EQ(now.size(), built.size()) << what << " " << edit;
                for (const auto& [key, value] : built)
                    EXPECT_TRUE(now.count(key)) << what << " " << edit << ": " << key.toStdString() << " is gone";
            };
            switch (row()->GetKind()) {
            case CGridProperty::NUMBER:
                if (!row()->HasSpin())
                    break;
                for (const int typed : {row()->SpinMax() + 55, row()->SpinMin() - 55}) {
                    ASSERT_TRUE(TypeIntoRow(Grid(), row(), QString::number(typed))) << what;
                    check("typed " + std::to_string(typed));
                }
                break;
            case CGridProperty::SWITCH:
                ASSERT_TRUE(ChooseInRow(Grid(), row(), row()->GetValue().toBool() ? U("しない") : U("する"))) << what;
                check("flipped");
                break;
            case CGridProperty::LIST: {
                const QStringList options = row()->Options();
                for (const qsizetype i : {qsizetype{0}, options.size() / 2, options.size() - 1}) {
                    if (i < 0 || i >= options.size())
                        continue;
                    ASSERT_TRUE(ChooseInRow(Grid(), row(), options[i])) << what << " " << options[i].toStdString();
                    check("chose " + options[i].toStdString());
                }
                break;
            }
            case CGridProperty::COLOR:
                ASSERT_TRUE(PressRowButton(Grid(), row(), U("その他..."))) << what;
                check("colour picked");
                break;
            default:
                break;
            }
        }
    }
    EXPECT_EQ(pagesSeen, (std::set<int>{PAGE_NODE, PAGE_ARC, PAGE_ARC_END, PAGE_TEXT, PAGE_VIEW}));
    EXPECT_GT(edits, 150);
}

// The editor makes ready what the first actions need while it waits after a document is
// opened: the pane goes on showing what it showed, and the first selection of each kind of
// object shows the page a fresh build shows.
TEST_F(PaneFollowsEveryChange, TheFirstSelectionAfterOpeningShowsThePageAsBuiltAfresh)
{
    const Selection selections[] = {
        {"node", [](PaneFollowsEveryChange& t) { t.Click(t.ClientOf(NODE_AT)); }},
        {"arc", [](PaneFollowsEveryChange& t) { t.Click(t.ClientOf(ARC_AT)); }},
        {"decorated text", [](PaneFollowsEveryChange& t) { t.Click(t.DecoAt()); }},
    };
    for (const Selection& selection : selections) {
        SCOPED_TRACE(selection.name);
        Doc()->SetModifiedFlag(false);
        m_nOpened = 1 - m_nOpened;
        ASSERT_TRUE(theApp.OpenDocumentFile(m_paths[static_cast<size_t>(m_nOpened)]));
        const QString caption = m_pane->windowTitle();
        const int groups = Grid()->GetPropertyCount();
        const QImage shown = m_pane->grab().toImage();
        // The editor prepares a page a turn of the event loop; the user looks meanwhile.
        for (int i = 0; i < 50; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(m_pane->windowTitle(), caption);
        EXPECT_EQ(Grid()->GetPropertyCount(), groups);
        EXPECT_EQ(m_pane->grab().toImage(), shown);

        selection.fnSelect(*this);
        ASSERT_GE(theApp.m_docHeader.nMainSel, 0);
        ASSERT_NO_FATAL_FAILURE(ExpectAsStored(selection.name));
    }
}

// ---- The paths found showing what was no longer stored ----------------------------------

TEST_F(PaneFollowsEveryChange, EscClearingTheSelectionEmptiesThePane)
{
    ASSERT_NO_FATAL_FAILURE(Reopen());
    Click(ClientOf(NODE_AT));
    ASSERT_EQ(theApp.m_docHeader.nMainSel, 0);
    ASSERT_EQ(m_pane->ShownPage(), PAGE_NODE);
    const int nUndo = View()->m_nUndoCount;
    QTest::keyClick(View(), Qt::Key_Escape);
    Settle();
    ASSERT_EQ(theApp.m_docHeader.nMainSel, -1);
    EXPECT_EQ(m_pane->ShownPage(), PAGE_NONE);
    EXPECT_EQ(m_pane->windowTitle(), U(g_strPropertyCaptions[PAGE_NONE]));
    EXPECT_EQ(Grid()->GetPropertyCount(), 0);
    EXPECT_EQ(m_pane->m_nShownObject, -1);
    EXPECT_EQ(View()->m_nUndoCount, nUndo);
}

TEST_F(PaneFollowsEveryChange, AnEditOfAPageLeftOverStoresNothingAndTakesNoUndoStep)
{
    ASSERT_NO_FATAL_FAILURE(Reopen());
    Click(ClientOf(NODE_AT));
    ASSERT_EQ(m_pane->ShownPage(), PAGE_NODE);
    // The selection cleared behind the pane's back, as no command of the editor leaves it.
    theApp.m_pObjectWork[0].bSelected = FALSE;
    theApp.m_docHeader.nMainSel = -1;
    const int nUndo = View()->m_nUndoCount;
    const int nWidth = theApp.m_pObjects[0].nLineWidth;
    ASSERT_TRUE(TypeIntoRow(Grid(), FindPaneRow(Grid(), U("オブジェクト"), U("枠線太さ")), QStringLiteral("9")));
    Settle();
    EXPECT_EQ(theApp.m_pObjects[0].nLineWidth, nWidth);
    EXPECT_EQ(View()->m_nUndoCount, nUndo);
    EXPECT_EQ(m_pane->ShownPage(), PAGE_NONE);
}

TEST_F(PaneFollowsEveryChange, TextSeparationFromTheRibbonShowsInItsRow)
{
    ASSERT_NO_FATAL_FAILURE(Reopen());
    Click(ClientOf(NODE_AT));
    ASSERT_EQ(FindPaneRow(Grid(), U("オブジェクト"), U("テキスト分離"))->FormatValue(), U("しない"));
    emit m_frame->GetRibbon()->commandTriggered(ID_TEXT_SEPARATE);
    Settle();
    ASSERT_NE(theApp.m_pObjects[0].bTextSeparate, 0);
    EXPECT_EQ(FindPaneRow(Grid(), U("オブジェクト"), U("テキスト分離"))->FormatValue(), U("する"));
    ExpectAsStored("text separated");
}

TEST_F(PaneFollowsEveryChange, AGivenUpTextureOnAGradationBackgroundShowsTheGradation)
{
    ASSERT_NO_FATAL_FAILURE(Reopen());
    QTest::mouseDClick(View()->viewport(), Qt::LeftButton, Qt::NoModifier, ClientOf(EMPTY_AT));
    Settle();
    ASSERT_EQ(m_pane->ShownPage(), PAGE_VIEW);
    const auto kindRow = [this] { return FindPaneRow(Grid(), U("ビュー"), U("背景種別")); };
    ASSERT_EQ(kindRow()->FormatValue(), U("単色"));
    ASSERT_TRUE(ChooseInRow(Grid(), kindRow(), U("グラデーション"))); // the dialog confirms
    ASSERT_EQ(theApp.m_docHeader.nBkKind, BK_GRADATION);
    const int nUndo = View()->m_nUndoCount;
    ASSERT_TRUE(ChooseInRow(Grid(), kindRow(), U("テクスチャ"))); // the dialog is given up
    EXPECT_EQ(theApp.m_docHeader.nBkKind, BK_GRADATION);
    EXPECT_EQ(kindRow()->FormatValue(), U("グラデーション"));
    EXPECT_EQ(View()->m_nUndoCount, nUndo) << "nothing was stored";
    ExpectAsStored("texture given up");
}

TEST_F(PaneFollowsEveryChange, ATypedValueOutsideTheRangeShowsAsStored)
{
    struct Case {
        const char* page;
        const char* group;
        const char* row;
        int typed;
        int shown;
    };
    const Case cases[] = {
        {"deco", "装飾文字", "階調変化点1", 300, 255},
        {"deco", "装飾文字", "傾斜率", -300, -200},
        {"deco", "装飾文字", "影のぼかし範囲", 50, 10},
        {"deco", "装飾文字", "ぼかし範囲", 50, 10},
        {"node", "オブジェクト", "枠線太さ", 300, 20},
        {"view", "ビュー", "幅", 99999, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        ASSERT_NO_FATAL_FAILURE(Reopen());
        if (std::strcmp(c.page, "deco") == 0)
            Click(DecoAt());
        else if (std::strcmp(c.page, "node") == 0)
            Click(ClientOf(NODE_AT));
        else
            QTest::mouseDClick(View()->viewport(), Qt::LeftButton, Qt::NoModifier, ClientOf(EMPTY_AT));
        Settle();
        CGridProperty* row = FindPaneRow(Grid(), U(c.group), U(c.row));
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(row->IsVisible());
        ASSERT_TRUE(TypeIntoRow(Grid(), row, QString::number(c.typed)));
        Settle();
        row = FindPaneRow(Grid(), U(c.group), U(c.row));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->FormatValue(), QString::number(c.shown));
        ExpectAsStored(c.row);
    }
}

TEST_F(PaneFollowsEveryChange, TheTextEditedFromTheContextMenuShowsInItsRow)
{
    ASSERT_NO_FATAL_FAILURE(Reopen());
    Click(ClientOf(NODE_AT));
    ASSERT_EQ(FindPaneRow(Grid(), U("オブジェクト"), U("テキスト"))->FormatValue(), QStringLiteral("Logo"));
    Click(ClientOf(NODE_AT), Qt::RightButton);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* edit = nullptr;
    for (QAction* action : menu->actions())
        if (action->data().toInt() == 327)
            edit = action;
    ASSERT_NE(edit, nullptr);
    menu->close();
    edit->trigger();
    Settle();
    ASSERT_EQ(Sjis::ToUnicode(theApp.m_pObjects[0].szText), QStringLiteral("新しい文字"));
    EXPECT_EQ(FindPaneRow(Grid(), U("オブジェクト"), U("テキスト"))->FormatValue(), QStringLiteral("新しい文字"));
    ExpectAsStored("text edited");
}

} // namespace
