#include "TestSupport.h"

#include "app/CommandIds.h"
#include "app/CorvinApp.h"
#include "app/CorvinDoc.h"
#include "app/FrameCommands.h"
#include "app/MainFrame.h"
#include "app/RibbonBar.h"
#include "app/RibbonButton.h"
#include "app/RibbonCategory.h"
#include "app/RibbonIcons.h"
#include "app/RibbonPanel.h"
#include "app/RibbonTab.h"
#include <QApplication>
#include "app/Resource.h"
#include <cstdlib>

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include <functional>

namespace {

class RibbonInFrameTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        theApp.m_recentFileList.ReadList();
        ASSERT_TRUE(theApp.InitInstance(QStringList{QStringLiteral("tessaline")}));
        m_frame = theApp.m_pMainWnd;
        ASSERT_NE(m_frame, nullptr);
    }
    void TearDown() override
    {
        theApp.ExitInstance();
        IsolatedTest::TearDown();
    }
    CMainFrame* m_frame = nullptr;
};

} // namespace

TEST_F(RibbonInFrameTest, TheRibbonStandsAtTheTopAndRoutesItsCommands)
{
    CMyRibbonBar* ribbon = m_frame->GetRibbon();
    ASSERT_NE(ribbon, nullptr);
    EXPECT_EQ(m_frame->menuWidget(), ribbon);
    EXPECT_FALSE(m_messages.Has(30010));
    EXPECT_NE(ribbon->m_pGalleryDecoFrame, nullptr);

    // An insert tool, with its guide on the frame's status bar.
    ribbon->FindButton(1641)->click();
    EXPECT_EQ(theApp.m_nInsertTool, 31);
    EXPECT_EQ(m_frame->statusBar()->currentMessage(),
              QStringLiteral("ビューをドラッグ＆ドロップして挿入するオブジェクトの大きさを指定してください"));
    EXPECT_TRUE(ribbon->FindButton(1641)->isChecked());
    ribbon->FindButtons(1610).front()->click();
    EXPECT_EQ(theApp.m_nInsertTool, 0);

    // A grid command changes the document and refreshes the status bar.
    ASSERT_FALSE(theApp.GetDocument()->IsModified());
    theApp.m_pPaneCount->setText(QStringLiteral("-"));
    ribbon->FindAction(ID_GRID_70)->trigger();
    EXPECT_EQ(theApp.m_docHeader.nGrid, 3);
    EXPECT_TRUE(theApp.GetDocument()->IsModified());
    EXPECT_EQ(theApp.m_pPaneCount->text(), QStringLiteral("0"));
    theApp.GetDocument()->SetModifiedFlag(false);

    // The frame's own commands from the ribbon: a visual style.
    ribbon->FindAction(215)->trigger();
    EXPECT_EQ(theApp.m_nAppLook, 215);
    EXPECT_TRUE(ribbon->FindAction(215)->isChecked());

    // The property pane's switch acts on the frame's pane.
    ribbon->FindAction(ID_PROPERTIES)->trigger();
    EXPECT_TRUE(m_frame->GetPropertiesPane()->isHidden());
    ribbon->FindAction(ID_PROPERTIES)->trigger();
    EXPECT_FALSE(m_frame->GetPropertiesPane()->isHidden());
}

TEST_F(RibbonInFrameTest, FrameKeysReachTheHandlers)
{
    // F2 switches the guide; F10 the animation; Esc, and undo with nothing to undo, do nothing.
    ASSERT_TRUE(theApp.m_bDspGuide);
    m_frame->CommandAction(ID_GUIDE_ONOFF)->trigger();
    EXPECT_FALSE(theApp.m_bDspGuide);
    EXPECT_EQ(m_frame->statusBar()->currentMessage(),
              QStringLiteral("ステータスバーに操作ガイドを表示しないように設定しました"));
    const int anime = theApp.m_nPlayAnime;
    m_frame->CommandAction(ID_ANIME_ONOFF)->trigger();
    EXPECT_EQ(theApp.m_nPlayAnime, anime > 0 ? 0 : 3);
    m_frame->CommandAction(ID_CANCEL_MODE)->trigger();
    m_frame->CommandAction(ID_UNDO)->trigger();
    EXPECT_EQ(m_messages.Count(), 0);
}

TEST_F(RibbonInFrameTest, TheInsertGuideLeavesWithTheInsertTool)
{
    const QString guide =
        QStringLiteral("ビューをドラッグ＆ドロップして挿入するオブジェクトの大きさを指定してください");
    CMyRibbonBar* ribbon = m_frame->GetRibbon();
    ASSERT_NE(ribbon, nullptr);
    // Esc reaches the frame as a key of its window.
    m_frame->show();
    m_frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame));
    const auto pressEsc = [this] { QTest::keyClick(m_frame, Qt::Key_Escape); };

    struct Case {
        const char* name;
        std::function<void()> fnLeave;
        int nToolAfter;
        bool bGuideAfter;
    };
    const Case cases[] = {
        {"edit mode", [&] { ribbon->FindButtons(1610).front()->click(); }, 0, false},
        // Esc leaves the tool for edit mode, and the guide goes with it.
        {"Esc", pressEsc, 0, false},
        // Another insert tool shows its own guide.
        {"another tool", [&] { ribbon->FindButton(1611)->click(); }, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ribbon->FindButtons(1610).front()->click();
        ribbon->FindButton(1641)->click();
        ASSERT_EQ(theApp.m_nInsertTool, 31);
        ASSERT_EQ(m_frame->statusBar()->currentMessage(), guide);
        c.fnLeave();
        EXPECT_EQ(theApp.m_nInsertTool, c.nToolAfter);
        EXPECT_EQ(m_frame->statusBar()->currentMessage(), c.bGuideAfter ? guide : QString());
    }

    // Another notice on the status bar is not the guide: Esc and edit mode leave it.
    m_frame->statusBar()->showMessage(QStringLiteral("notice"));
    pressEsc();
    ribbon->FindButtons(1610).front()->click();
    EXPECT_EQ(m_frame->statusBar()->currentMessage(), QStringLiteral("notice"));
}

namespace {

// The dropped columns of a category, as (panel, column) pairs.
std::set<std::pair<int, int>> DroppedColumns(const CRibbonCategory* category)
{
    std::set<std::pair<int, int>> dropped;
    for (int k = 0; k < category->GetPanelCount(); ++k)
        for (int col = 0; col < category->GetPanel(k)->GetColumnCount(); ++col)
            if (category->GetPanel(k)->IsColumnCompact(col))
                dropped.emplace(k, col);
    return dropped;
}

// The leftmost dropped column of a panel (the last it gave up), -1 when none is dropped.
int LastDropped(const CRibbonPanel* panel)
{
    for (int col = 0; col < panel->GetColumnCount(); ++col)
        if (panel->IsColumnCompact(col))
            return col;
    return -1;
}

} // namespace

// Every tab at 1600, 1280, 1024, 920 and 900 pixels: labels go only as the width needs,
// from a panel's right end, from the panel whose labels take the most width first (no
// panel keeps wider labels than another had when it gave up its last column), and a
// narrower window never shows a label a wider one hid.
TEST_F(RibbonInFrameTest, PanelsDropTheirLabelsOnlyWhenTheyLackTheRoomAndInTurn)
{
    CMyRibbonBar* ribbon = m_frame->GetRibbon();
    m_frame->show();
    ribbon->ShowContextCategories(ID_CONTEXT1);
    struct Case {
        int nWidth;
        bool bSomeDropped; // a narrow window must drop labels somewhere
    };
    const Case cases[] = {{1600, false}, {1280, false}, {1024, false}, {920, true}, {900, true}};
    std::map<int, std::set<std::pair<int, int>>> droppedBefore; // category -> at the wider width
    for (const Case& c : cases) {
        m_frame->resize(c.nWidth, 800);
        int dropping = 0;
        for (int i = 0; i < ribbon->GetCategoryCount(); ++i) {
            CRibbonCategory* category = ribbon->GetCategory(i);
            ASSERT_TRUE(ribbon->SetActiveCategory(category));
            QApplication::processEvents();
            const int width = category->width();
            SCOPED_TRACE(testing::Message() << "window " << c.nWidth << ", category " << i << ", width " << width);
            const std::set<std::pair<int, int>> dropped = DroppedColumns(category);
            bool anyLabelled = false;
            bool someDropNeeded = dropped.empty();
            for (int k = 0; k < category->GetPanelCount(); ++k) {
                CRibbonPanel* panel = category->GetPanel(k);
                anyLabelled = anyLabelled || panel->LabelledWidth() > 0;
                // Dropped from the panel's right end only.
                for (int col = 0; col <= panel->LastLabelledColumn(); ++col)
                    EXPECT_FALSE(panel->IsColumnCompact(col)) << "panel " << k << ", column " << col;
                const int last = LastDropped(panel);
                if (last < 0)
                    continue;
                // In turn: when this panel gave up its last column it had the widest labels.
                panel->SetColumnCompact(last, false);
                const int hadWidth = panel->LabelledWidth();
                someDropNeeded = someDropNeeded || category->RequiredWidth() > width;
                panel->SetColumnCompact(last, true);
                for (int q = 0; q < category->GetPanelCount(); ++q)
                    EXPECT_GE(hadWidth, category->GetPanel(q)->LabelledWidth()) << "panel " << k << " against " << q;
            }
            // The labels left fit, and none went that the width did not need.
            if (anyLabelled) {
                EXPECT_LE(category->RequiredWidth(), width);
            }
            EXPECT_TRUE(someDropNeeded);
            dropping += dropped.empty() ? 0 : 1;
            for (const auto& column : droppedBefore[i])
                EXPECT_TRUE(dropped.count(column)) << "panel " << column.first << ", column " << column.second;
            droppedBefore[i] = dropped;
        }
        if (c.bSomeDropped) {
            EXPECT_GT(dropping, 0) << c.nWidth;
        }
    }
    // A wider window again: every label back.
    m_frame->resize(3000, 800);
    for (int i = 0; i < ribbon->GetCategoryCount(); ++i) {
        ribbon->SetActiveCategory(ribbon->GetCategory(i));
        QApplication::processEvents();
        for (int k = 0; k < ribbon->GetCategory(i)->GetPanelCount(); ++k)
            EXPECT_FALSE(ribbon->GetCategory(i)->GetPanel(k)->IsCompact()) << i << " " << k;
    }
}

TEST_F(RibbonInFrameTest, TheRibbonTakesTheColoursOfTheVisualStyle)
{
    CMyRibbonBar* ribbon = m_frame->GetRibbon();
    auto* tabRow = ribbon->findChild<QWidget*>(QStringLiteral("RibbonTabRow"));
    ASSERT_NE(tabRow, nullptr);
    m_frame->resize(1280, 800);
    m_frame->show();
    const auto near = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8
            && std::abs(a.blue() - b.blue()) <= 8;
    };
    QColor previous;
    for (int nID : {ID_VIEW_APPLOOK_OFF_2007_BLACK, ID_VIEW_APPLOOK_OFF_2007_BLUE, ID_VIEW_APPLOOK_WIN_2000}) {
        SCOPED_TRACE(nID);
        m_frame->OnApplicationLook(nID);
        QApplication::processEvents();
        // The empty middle of the tab row, at its top: the style's bars start there, as
        // the status bar does.
        const QColor top = tabRow->grab().toImage().pixelColor(tabRow->width() * 3 / 5, 0);
        EXPECT_TRUE(near(top, m_frame->CurrentLook().chromeTop)) << top.name().toStdString();
        EXPECT_NE(top, previous);
        previous = top;
    }
}

// A minimised ribbon: a click on a tab opens its category over the window, and a double
// click on a tab restores the ribbon, although the first click's popup is up when the
// second press comes. The presses go through the window, as the user's do, so that the
// popup sees them first.
TEST_F(RibbonInFrameTest, DoubleClickOnATabOfAMinimisedRibbonRestoresIt)
{
    m_frame->resize(1400, 800);
    m_frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame));
    CMyRibbonBar* ribbon = m_frame->GetRibbon();
    ribbon->SetMinimized(true);
    QApplication::processEvents();
    QWindow* window = m_frame->windowHandle();
    ASSERT_NE(window, nullptr);
    for (int category : {0, 2}) {
        SCOPED_TRACE(category);
        ASSERT_TRUE(ribbon->IsMinimized());
        CRibbonTab* tab = ribbon->GetTab(ribbon->GetCategory(category));
        const QPoint at = tab->mapTo(m_frame, tab->rect().center());

        // One click: the category opens over the window, the ribbon stays minimised.
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
        QApplication::processEvents();
        ASSERT_NE(QApplication::activePopupWidget(), nullptr);
        EXPECT_TRUE(ribbon->IsMinimized());
        QApplication::activePopupWidget()->close();
        QApplication::processEvents();
        QTest::qWait(QApplication::doubleClickInterval() + 50); // the next click starts anew

        QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, at);
        QApplication::processEvents();
        QTest::qWait(QApplication::doubleClickInterval() + 50); // nothing left that acts later
        EXPECT_FALSE(ribbon->IsMinimized());
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(ribbon->GetActiveCategory(), ribbon->GetCategory(category));
        EXPECT_EQ(ribbon->height(), ribbon->sizeHint().height());
        ribbon->SetMinimized(true);
        QApplication::processEvents();
    }
    // Restored, a double click on a tab minimises it again, as before.
    ribbon->SetMinimized(false);
    CRibbonTab* tab = ribbon->GetTab(ribbon->GetCategory(0));
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, tab->mapTo(m_frame, tab->rect().center()));
    QApplication::processEvents();
    EXPECT_TRUE(ribbon->IsMinimized());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// The pictures of the buttons made ahead, while the user looks at an opened document,
// change nothing the ribbon shows: each button keeps its state and its pixels, and an
// icon asked for afterwards in either state is the one the button shows.
TEST_F(RibbonInFrameTest, ButtonPicturesMadeAheadChangeNothingShown)
{
    m_frame->resize(1280, 800);
    m_frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame));
    QApplication::processEvents();
    CMyRibbonBar* ribbon = m_frame->GetRibbon();
    // The states the idle pass gives the buttons, set now: a pass falling within the
    // comparison below would change them whatever the pictures do.
    ribbon->UpdateCommandUI();
    QApplication::processEvents();
    const QList<CRibbonButton*> buttons = ribbon->findChildren<CRibbonButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    std::vector<bool> enabled;
    for (const CRibbonButton* button : buttons)
        enabled.push_back(button->isEnabled());
    const QImage before = ribbon->grab().toImage();
    ribbon->PrepareButtonPictures();
    QApplication::processEvents();
    EXPECT_EQ(ribbon->grab().toImage(), before);
    for (int k = 0; k < buttons.size(); ++k)
        EXPECT_EQ(buttons[k]->isEnabled(), enabled[static_cast<size_t>(k)]) << buttons[k]->GetID();
    for (const CRibbonButton* button : buttons) {
        if (!button->isVisible() || button->icon().isNull())
            continue;
        const QSize size = button->rect().size().boundedTo(button->iconSize());
        const QImage normal = button->icon().pixmap(size, button->devicePixelRatio(), QIcon::Normal).toImage();
        EXPECT_EQ(normal, RibbonIconPixmap(button->GetID(), std::min(size.width(), size.height())).toImage())
            << button->GetID();
    }
}
