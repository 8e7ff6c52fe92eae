/*
 * Pins the ribbon's content and its reactions: the order of categories and panels, gallery items,
 * sliders, which commands have buttons, the context category, minimising, menu actions and the
 * dropping of labels. The tests take the bar from the fixture's Ribbon() and reach its parts by
 * category index, by command id or through its gallery and slider pointers. The indices follow the
 * table in the first test, and later tests use 0, 2 and 4 as plain numbers, so a new order must be
 * carried into them. The menu test checks theApp.m_docHeader in both directions: a command writes
 * it, and UpdateCommandUI reflects it.
 */
#include "RibbonTestSupport.h"

#include "app/CommandPrompts.h"
#include "app/RibbonButton.h"
#include "app/RibbonCategory.h"
#include "app/RibbonGallery.h"
#include "app/RibbonGalleryPalette.h"
#include "app/RibbonIcons.h"
#include "app/RibbonPanel.h"
#include "app/RibbonSlider.h"
#include "app/RibbonTab.h"

#include <QAction>
#include <QMenu>

using RibbonBarTest = RibbonTest;

TEST_F(RibbonBarTest, CategoriesAndPanelsStandInTheirOrder)
{
    CMyRibbonBar& ribbon = Ribbon();
    struct Expected {
        const char* name;
        std::vector<const char*> panels;
    };
    // Position in the table is the expected index. The comparison is exact, so the two spaces in
    // the first name count.
    const Expected expected[] = {
        {"ホーム  WClick", {"表示・設定", "操作", "装飾文字", "フレア"}},
        {"装飾枠", {"装飾枠"}},
        {"基本", {"基本", "線", "平面", "立体", "吹き出し", "その他"}},
        {"その他", {"矢印", "プラスオブジェクト"}},
        {"色", {"色補正", "明るさ"}},
    };
    // The loop below indexes both the ribbon and the table up to 5, so a wrong count has to end
    // the test here.
    ASSERT_EQ(ribbon.GetCategoryCount(), 5);
    for (int i = 0; i < 5; ++i) {
        CRibbonCategory* category = ribbon.GetCategory(i);
        EXPECT_EQ(category->GetName(), QString::fromUtf8(expected[i].name));
        // The inner loop runs to the ribbon's own panel count but also indexes the table with k;
        // an extra panel would read past the end of the expected vector.
        ASSERT_EQ(category->GetPanelCount(), static_cast<int>(expected[i].panels.size()));
        for (int k = 0; k < category->GetPanelCount(); ++k)
            EXPECT_EQ(category->GetPanel(k)->GetName(), QString::fromUtf8(expected[i].panels[k]));
    }
    EXPECT_EQ(ribbon.GetCategory(4)->GetContextID(), ID_CONTEXT1);
    EXPECT_EQ(ribbon.GetApplicationButton()->text(), QStringLiteral("ファイル"));
}

TEST_F(RibbonBarTest, GalleriesAndSlidersAreFoundWithTheirTooltips)
{
    CMyRibbonBar& ribbon = Ribbon();
    ASSERT_NE(ribbon.m_pGallery3DText, nullptr);
    ASSERT_NE(ribbon.m_pGalleryFlare, nullptr);
    ASSERT_NE(ribbon.m_pGalleryDecoFrame, nullptr);
    EXPECT_EQ(ribbon.m_pGallery3DText->GetCount(), 18);
    EXPECT_EQ(ribbon.m_pGalleryFlare->GetCount(), 27);
    EXPECT_EQ(ribbon.m_pGalleryDecoFrame->GetCount(), 22);
    EXPECT_EQ(ribbon.m_pGallery3DText->GetItemSize(), QSize(252, 48));
    EXPECT_EQ(ribbon.m_pGalleryFlare->GetItemSize(), QSize(48, 48));
    EXPECT_EQ(ribbon.m_pGalleryDecoFrame->GetItemSize(), QSize(86, 48));

    // Items count from 0 and their tooltips from 1, so item 17 reads 18. Dragging a frame depends
    // on this number: the tooltip ending in 22 becomes tool 3021.
    EXPECT_EQ(ribbon.m_pGallery3DText->GetItemToolTip(0), QStringLiteral("装飾文字1"));
    EXPECT_EQ(ribbon.m_pGallery3DText->GetItemToolTip(17), QStringLiteral("装飾文字18"));
    EXPECT_EQ(ribbon.m_pGalleryFlare->GetItemToolTip(26), QStringLiteral("フレア27"));
    EXPECT_EQ(ribbon.m_pGalleryDecoFrame->GetItemToolTip(21), QStringLiteral("装飾枠22"));
    // One past the last of the 22 frames: the answer is an empty string.
    EXPECT_TRUE(ribbon.m_pGalleryDecoFrame->GetItemToolTip(22).isEmpty());

    // The tooltips reach the items the user points at, in the palettes and in the strip.
    CRibbonGalleryPalette* palette = ribbon.m_pGallery3DText->GetPalette();
    ASSERT_EQ(palette->GetItems().size(), 18u);
    EXPECT_EQ(palette->GetItems()[17]->toolTip(), QStringLiteral("装飾文字18"));
    EXPECT_EQ(ribbon.m_pGalleryFlare->GetPalette()->GetItems()[8]->toolTip(), QStringLiteral("フレア9"));
    const auto& strip = ribbon.m_pGalleryDecoFrame->GetStripItems();
    ASSERT_FALSE(strip.empty());
    EXPECT_EQ(strip[0]->toolTip(), QStringLiteral("装飾枠1"));
    ribbon.m_pGalleryDecoFrame->ScrollStrip(1);
    // After a scroll, strip[0] stands for the first visible item, not for item 0. The expected
    // number is taken from GetFirstVisibleItem(), so the check holds however many items one scroll
    // step moves.
    EXPECT_EQ(strip[0]->toolTip(), QString("装飾枠%1").arg(ribbon.m_pGalleryDecoFrame->GetFirstVisibleItem() + 1));

    // Palettes: the decorated texts and flares open theirs, 3 and 9 to a row; the frames'
    // palette resizes vertically only.
    EXPECT_FALSE(ribbon.m_pGallery3DText->IsDefaultCommand());
    EXPECT_FALSE(ribbon.m_pGalleryFlare->IsDefaultCommand());
    EXPECT_EQ(ribbon.m_pGallery3DText->GetIconsInRow(), 3);
    EXPECT_EQ(ribbon.m_pGalleryFlare->GetIconsInRow(), 9);
    EXPECT_TRUE(ribbon.m_pGalleryDecoFrame->IsMenuResizeVertOnly());

    for (CRibbonSlider* slider :
         {ribbon.m_pSliderR, ribbon.m_pSliderG, ribbon.m_pSliderB, ribbon.m_pSliderBright}) {
        ASSERT_NE(slider, nullptr);
        EXPECT_EQ(slider->GetRangeMin(), -127);
        EXPECT_EQ(slider->GetRangeMax(), 127);
        EXPECT_EQ(slider->GetPos(), 0);
    }
    // The loop above treats the four sliders alike and would not notice two pointers exchanged;
    // their ids do.
    EXPECT_EQ(ribbon.m_pSliderR->GetID(), ID_SLIDER_R);
    EXPECT_EQ(ribbon.m_pSliderG->GetID(), ID_SLIDER_G);
    EXPECT_EQ(ribbon.m_pSliderB->GetID(), ID_SLIDER_B);
    EXPECT_EQ(ribbon.m_pSliderBright->GetID(), ID_SLIDER_BRIGHT);
    EXPECT_FALSE(m_messages.Has(30010));
}

// Gallery items are painted when first shown; a shown item looks as its picture painted
// at once would, enabled or not, in the strip after a scroll and in the palette.
TEST_F(RibbonBarTest, GalleryItemsShowTheirPicturesWhenPaintedLate)
{
    CMyRibbonBar& ribbon = Ribbon();
    // Compares rendered pixels, not icons. The direct picture is wrapped in a QIcon so that its
    // disabled look is derived too and can be held against the item's in both modes.
    const auto expectPicture = [](CRibbonGallery* gallery, QToolButton* item, int index) {
        const QSize size = gallery->GetItemSize();
        const QPixmap direct = GalleryItemPixmap(gallery->GetID(), index, size);
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
            EXPECT_EQ(item->icon().pixmap(size, mode).toImage(), QIcon(direct).pixmap(size, mode).toImage())
                << gallery->GetID() << " item " << index << " mode " << mode;
    };
    for (CRibbonGallery* gallery :
         {ribbon.m_pGallery3DText, ribbon.m_pGalleryFlare, ribbon.m_pGalleryDecoFrame}) {
        const auto& items = gallery->GetPalette()->GetItems();
        ASSERT_FALSE(items.empty());
        // The last item has index size - 1, for example 17 for the 18 decorated texts.
        expectPicture(gallery, items.back(), static_cast<int>(items.size()) - 1);
    }
    CRibbonGallery* frames = ribbon.m_pGalleryDecoFrame;
    const auto& strip = frames->GetStripItems();
    ASSERT_FALSE(strip.empty());
    expectPicture(frames, strip[0], 0);
    frames->ScrollStrip(1);
    // Without a real scroll the next line would only repeat the comparison of item 0.
    ASSERT_GT(frames->GetFirstVisibleItem(), 0);
    expectPicture(frames, strip[0], frames->GetFirstVisibleItem());
}

TEST_F(RibbonBarTest, CommandsWithoutAPromptHaveNoButton)
{
    CMyRibbonBar& ribbon = Ribbon();
    for (int id = 1610; id <= 1740; ++id) {
        // This goes one way only: an id that has a prompt but no button passes here. Losing such a
        // button shows in the total below instead.
        if (IsPromptEmptyLine(id)) {
            EXPECT_EQ(ribbon.FindButton(id), nullptr) << id;
        }
    }
    // Counted: 4 basic, 15 lines, 16 flat, 5 solid, 3 balloons, 6 others, 22 arrows.
    int toolButtons = 0;
    // FindButtons returns each button of an id, so a command placed twice counts twice. The sum
    // starts after 1610, the edit-mode button, and must come to 71.
    for (int id = 1611; id <= 1740; ++id)
        toolButtons += static_cast<int>(ribbon.FindButtons(id).size());
    EXPECT_EQ(toolButtons, 4 + 15 + 16 + 5 + 3 + 6 + 22);
}

TEST_F(RibbonBarTest, ContextCategoryIsShownOnDemand)
{
    CMyRibbonBar& ribbon = Ribbon();
    CRibbonCategory* colour = ribbon.GetCategory(4);
    EXPECT_FALSE(ribbon.IsContextCategoryVisible(ID_CONTEXT1));
    // isHidden() reads the tab's own state, whereas isVisible() would also be false whenever a
    // parent is not on screen.
    EXPECT_TRUE(ribbon.GetTab(colour)->isHidden());
    // A context category that is not shown cannot be made active; the call refuses and returns
    // false. The same call succeeds below once its context is shown.
    EXPECT_FALSE(ribbon.SetActiveCategory(colour));

    ribbon.ShowContextCategories(ID_CONTEXT1);
    EXPECT_TRUE(ribbon.IsContextCategoryVisible(ID_CONTEXT1));
    EXPECT_FALSE(ribbon.GetTab(colour)->isHidden());
    EXPECT_TRUE(ribbon.SetActiveCategory(colour));
    EXPECT_EQ(ribbon.GetActiveCategory(), colour);

    // Hiding the active context category returns to the first category.
    ribbon.HideAllContextCategories();
    EXPECT_FALSE(ribbon.IsContextCategoryVisible(ID_CONTEXT1));
    EXPECT_TRUE(ribbon.GetTab(colour)->isHidden());
    EXPECT_EQ(ribbon.GetActiveCategory(), ribbon.GetCategory(0));
}

TEST_F(RibbonBarTest, MinimiseAndRestore)
{
    CMyRibbonBar& ribbon = Ribbon();
    ribbon.resize(1400, ribbon.sizeHint().height());
    ribbon.show();
    // Taken before minimising, as the size hint shrinks with it; the restored ribbon must come
    // back to exactly this height.
    const int fullHeight = ribbon.sizeHint().height();
    ribbon.SetMinimized(true);
    EXPECT_TRUE(ribbon.IsMinimized());
    EXPECT_LT(ribbon.sizeHint().height(), fullHeight / 2);
    // A double click on a tab restores it, as the category's name asks.
    CRibbonTab* tab = ribbon.GetTab(ribbon.GetCategory(0));
    // The signal is emitted directly, so this covers only the reaction to it, without mouse events
    // or the popup that a first click on a minimised ribbon opens.
    emit tab->doubleClicked();
    EXPECT_FALSE(ribbon.IsMinimized());
    EXPECT_EQ(ribbon.sizeHint().height(), fullHeight);
    ribbon.hide();
}

TEST_F(RibbonBarTest, MenusCarryTheirCommandsAndMarks)
{
    CMyRibbonBar& ribbon = Ribbon();
    QAction* grid40 = ribbon.FindAction(ID_GRID_40);
    ASSERT_NE(grid40, nullptr);
    EXPECT_EQ(grid40->text(), QStringLiteral("40ピクセル間隔(&4)"));
    grid40->trigger();
    // The header keeps a number for the grid choice, not the spacing in pixels: the 40 pixel entry
    // stores 2. The check marks below follow the trigger without a call to UpdateCommandUI here.
    EXPECT_EQ(theApp.m_docHeader.nGrid, 2);
    EXPECT_TRUE(grid40->isChecked());
    EXPECT_FALSE(ribbon.FindAction(ID_GRID_NONE)->isChecked());
    EXPECT_TRUE(ribbon.FindButton(ID_GRID)->isChecked());

    // Every entry of the application menu and the drop-downs has its command.
    for (int id : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_FILE_IMAGE, ID_FILE_PRINT,
                   ID_KANSET, ID_RECENT_MANAGE, ID_APP_ABOUT, ID_APP_EXIT, ID_PROPERTIES, ID_PROPERTIES_LEFT,
                   ID_PROPERTIES_RIGHT, ID_ROUND_ZERO, ID_ROUND_90, ID_ROUND_180, ID_ROUND_270, ID_REVERSE_H,
                   ID_REVERSE_V, ID_TO_LEFT, ID_SAME_WH, ID_GRID_FORWARD, ID_HELP_MANUAL, ID_HELP_DECO,
                   ID_HELP_PLUS, ID_HELP_PICT, 205, 219})
        EXPECT_NE(ribbon.FindAction(id), nullptr) << id;
    EXPECT_EQ(ribbon.FindAction(ID_FILE_IMAGE)->text(), QStringLiteral("イメージとして保存(&I)"));
    EXPECT_EQ(ribbon.FindAction(ID_KANSET)->text(), QStringLiteral("環境設定(&K)"));

    // Disabled entries follow the update query.
    EXPECT_FALSE(ribbon.FindAction(ID_ROUND_90)->isEnabled());
    AddObject(OBJ_NODE, true);
    // The object and the selection are set directly, not through a command, so the action's
    // enabled state is read only after UpdateCommandUI has run.
    theApp.m_docHeader.nMainSel = 0;
    ribbon.UpdateCommandUI();
    EXPECT_TRUE(ribbon.FindAction(ID_ROUND_90)->isEnabled());

    // The empty name in the middle gets no entry, which leaves two. Entries are numbered after
    // that: b.tqz is at index 2 of this list, yet it is the second entry and fires
    // ID_FILE_MRU_FILE1 + 1.
    ribbon.SetRecentFiles({QStringLiteral("/tmp/a/logo.tqz"), QString(), QStringLiteral("/tmp/b.tqz")});
    std::vector<int> fired;
    QObject::connect(&ribbon, &CMyRibbonBar::commandTriggered, [&](int id) { fired.push_back(id); });
    QMenu* app = ribbon.GetApplicationMenu();
    QMenu* recent = nullptr;
    for (QAction* a : app->actions())
        if (a->menu() && a->text() == QStringLiteral("最近使ったドキュメント"))
            recent = a->menu();
    ASSERT_NE(recent, nullptr);
    ASSERT_EQ(recent->actions().size(), 2);
    recent->actions()[1]->trigger();
    // Comparing the whole vector also proves that the entry fired once and that no other command
    // came with it.
    EXPECT_EQ(fired, std::vector<int>{ID_FILE_MRU_FILE1 + 1});
}

TEST_F(RibbonBarTest, NarrowWindowsDropLabelsBeforeSqueezingButtons)
{
    CMyRibbonBar& ribbon = Ribbon();
    CRibbonCategory* basic = ribbon.GetCategory(2);
    basic->AdaptToWidth(100000);
    // Measured while no panel is compact, so this is the width the category needs with its labels
    // showing.
    const int full = basic->RequiredWidth();
    for (int i = 0; i < basic->GetPanelCount(); ++i)
        EXPECT_FALSE(basic->GetPanel(i)->IsCompact());
    basic->AdaptToWidth(full - 50);
    EXPECT_LE(basic->RequiredWidth(), full - 50);
    int compact = 0;
    for (int i = 0; i < basic->GetPanelCount(); ++i)
        compact += basic->GetPanel(i)->IsCompact() ? 1 : 0;
    // Being 50 pixels short costs one panel its full labels, while the others keep theirs.
    EXPECT_EQ(compact, 1);
    // Compact buttons keep their tooltips and pictures.
    CRibbonButton* rect = ribbon.FindButton(1641);
    EXPECT_FALSE(rect->icon().isNull());
    EXPECT_NE(rect->toolTip().indexOf(QStringLiteral("四角形")), -1);
    // The limit is inclusive: at exactly the full width the labels return, so compacting is undone
    // as soon as there is room.
    basic->AdaptToWidth(full);
    for (int i = 0; i < basic->GetPanelCount(); ++i)
        EXPECT_FALSE(basic->GetPanel(i)->IsCompact());
}
