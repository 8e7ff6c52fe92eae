// The property pane window: its creation, the page table (captions and groups in their
// order), the page the view asks for, the pane shown again when hidden, the grid's look
// ("Subject" colours, font, header, description area) and the row handles.
#include "PaneFixture.h"

#include "app/CommandIds.h"
#include "app/FrameCommands.h"
#include "edit/PropertyPage.h"
#include "platform/Profile.h"

#include <QImage>
#include <QLabel>
#include <QTreeWidget>

#include <vector>

namespace {

// A pane whose groups are stand-ins named after the group: which groups a page adds, in
// which order.
class RecordingPane : public CPropertiesWnd {
public:
    std::vector<PaneGroup> asked;

protected:
    // Records the requested group and adds an empty group named by GroupName(group) in its place,
    // so the order a page asks for shows both in asked and in the grid. Returning true reports the
    // group as added.
    bool AddGroup(PaneGroup group) override
    {
        asked.push_back(group);
        AddExpandedGroup(CGridProperty::MakeGroup(GroupName(group)));
        return true;
    }
};

using PropertiesWndTest = PaneFixture;

// Walks through the pages on a pane of its own. Number 7 lies past the last page and has to come
// out like page 0: the bare caption and no groups.
TEST_F(PropertiesWndTest, EveryPageHasItsCaptionAndItsGroupsInOrder)
{
    struct Case {
        int nPage;
        const char* caption;
        std::vector<const char*> groups;
    };
    const Case cases[] = {
        {0, "プロパティ", {}},
        {1, "プロパティ[ビュー]", {"ビュー"}},
        {2, "プロパティ[ノード]", {"オブジェクト", "角模様", "テキストと配置", "文字", "テキスト矩形"}},
        {3, "プロパティ[辺]", {"辺", "辺模様"}},
        {4, "プロパティ[アーク]", {"オブジェクト", "アーク模様", "テキストと配置", "文字", "テキスト矩形", "アーク終端"}},
        {5, "プロパティ[アーク終端]", {"オブジェクト", "アーク終端"}},
        {6, "プロパティ[装飾文字]", {"装飾文字", "装飾文字の外枠", "文字"}},
        {7, "プロパティ", {}}, // no such page: the empty one
    };
    RecordingPane pane;
    ASSERT_EQ(pane.OnCreate(), 0);
    for (const Case& c : cases) {
        pane.ShowProperties(c.nPage);
        EXPECT_EQ(pane.windowTitle(), QString::fromUtf8(c.caption)) << c.nPage;
        // The counts have to match before the names are compared, because the loop below indexes
        // the grid's groups by the expected list. A mismatch ends the test here.
        ASSERT_EQ(pane.Grid()->GetPropertyCount(), static_cast<int>(c.groups.size())) << c.nPage;
        for (size_t i = 0; i < c.groups.size(); ++i)
            EXPECT_EQ(pane.Grid()->GetProperty(static_cast<int>(i))->GetName(), QString::fromUtf8(c.groups[i])) << c.nPage;
    }
}

TEST_F(PropertiesWndTest, AGroupNotBuiltIsMissingAndTheCaptionStillNamesThePage)
{
    // No group builder is in yet: every page comes out empty under its caption.
    m_pane->ShowProperties(PAGE_ARC);
    EXPECT_EQ(Grid()->GetPropertyCount(), 0);
    EXPECT_EQ(m_pane->windowTitle(), QStringLiteral("プロパティ[アーク]"));
}

TEST_F(PropertiesWndTest, CreationShowsTheEmptyPageWithSwitchWordsAndPictureLists)
{
    EXPECT_EQ(m_pane->windowTitle(), QStringLiteral("プロパティ"));
    EXPECT_EQ(Grid()->TrueLabel(), QStringLiteral("する"));
    EXPECT_EQ(Grid()->FalseLabel(), QStringLiteral("しない"));
    struct Case {
        PanePictures which;
        int nCount;
        int nSize;
    };
    // The lists hold pictures 16 pixels square, except Light, whose 9 pictures are 24 pixels
    // square. The null check in the loop comes before the list is read.
    for (const Case& c : {Case{PanePictures::LineStyle, 40, 16}, Case{PanePictures::LineCap, 3, 16},
                          Case{PanePictures::LineJoin, 3, 16}, Case{PanePictures::ArcKind, 23, 16},
                          Case{PanePictures::NodeKind, 35, 16}, Case{PanePictures::Light, 9, 24},
                          Case{PanePictures::ArcEndKind, 4, 16}}) {
        const CImageList* list = m_pane->Pictures(c.which);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetImageCount(), c.nCount);
        EXPECT_EQ(list->GetSize(), QSize(c.nSize, c.nSize));
    }
    EXPECT_TRUE(Grid()->Tree()->isHeaderHidden());
    EXPECT_TRUE(Grid()->IsMarkModifiedProperties());
    EXPECT_FALSE(Grid()->DescriptionArea()->isHidden());
}

TEST_F(PropertiesWndTest, TheViewsPageRequestRecordsTheObjectAndShowsAHiddenPane)
{
    SelectNodes(1);
    // Hidden first, so that the pane being shown afterwards is the work of the page request.
    // isHidden() looks at the explicit hide alone, so it works whatever state a parent window is
    // in.
    m_pane->hide();
    emit m_view->propertyPageRequested(PAGE_NODE, 0);
    EXPECT_FALSE(m_pane->isHidden());
    EXPECT_EQ(m_pane->m_nShownObject, 0);
    EXPECT_EQ(m_pane->windowTitle(), QStringLiteral("プロパティ[ノード]"));
    emit m_view->propertyPageRequested(PAGE_NONE, -1);
    EXPECT_EQ(m_pane->m_nShownObject, -1);
    EXPECT_EQ(m_pane->windowTitle(), QStringLiteral("プロパティ"));
}

TEST_F(PropertiesWndTest, SubjectCol5Of255DrawsTheDescriptionRedAndTheOthersKeepTheirDefaults)
{
    // Written before the page is shown, because ShowProperties is the step that has to pick the
    // colours up. A COLORREF keeps red in its lowest byte, so the text 255 means 0x0000FF, pure
    // red.
    Profile::WriteString(QStringLiteral("Subject"), QStringLiteral("Col5"), QStringLiteral("255"));
    m_pane->ShowProperties(PAGE_NODE);
    const auto& colors = Grid()->CustomColors();
    const COLORREF defaults[] = {0xFEF3E4, 0xA5462E, 0xD1ECC8, 0x316621, 0xD8E5FF, 255, 0x0000FF};
    for (int i = 0; i < CPropertyGrid::COLOR_COUNT; ++i)
        EXPECT_EQ(colors[static_cast<size_t>(i)], defaults[i]) << i;

    // The description's text is painted red on its own background.
    auto row = CGridProperty::MakeNumber(QStringLiteral("幅"), 1, 0, 9, QStringLiteral("■■■■"));
    // The rows are put into the vector inside a lambda because a vector of unique_ptr cannot be
    // filled from a braced list, which would copy. The move leaves row null, so the code after
    // this goes on with the pointer ShowGroup returns.
    CGridProperty* shown = ShowGroup(PAGE_NODE, -1, QStringLiteral("オブジェクト"), [&] {
        std::vector<std::unique_ptr<CGridProperty>> rows;
        rows.push_back(std::move(row));
        return rows;
    }());
    Grid()->SetCurFocus(shown);
    QLabel* area = Grid()->DescriptionArea();
    const QImage image = area->grab().toImage();
    int nRed = 0;
    int nBackground = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            // A comparison adds 0 or 1. The four solid blocks of the description give plenty of
            // pure red pixels, whereas thin letters could end up as blended shades alone.
            nRed += c == qRgb(255, 0, 0);
            nBackground += c == qRgb(0xFF, 0xE5, 0xD8); // 0xD8E5FF as red, green, blue
        }
    EXPECT_GT(nRed, 20);
    EXPECT_GT(nBackground, 100);
}

TEST_F(PropertiesWndTest, ARebuildClearsEveryHandle)
{
    auto row = CGridProperty::MakeNumber(QStringLiteral("アーク種別"), 1, 0, 9, QString());
    // The row belongs to the test and outlives the rebuild, so the null found afterwards comes
    // from the handle table being cleared and not from the row's destruction.
    m_pane->SetHandle(PaneHandle::ArcKind, row.get());
    m_pane->ShowProperties(PAGE_ARC);
    EXPECT_EQ(m_pane->Handle(PaneHandle::ArcKind), nullptr);
}

TEST_F(PropertiesWndTest, Commands151And154SwitchTheOrderAndExpandTheGroups)
{
    CFrameCommands commands;
    commands.SetPropertyPane(m_pane.get());
    ShowGroup(PAGE_NODE, -1, QStringLiteral("オブジェクト"), {});
    Grid()->AddProperty(CGridProperty::MakeGroup(QStringLiteral("文字")));
    EXPECT_FALSE(commands.IsChecked(ID_SORT_PROPERTIES));
    // The command is a switch: this call turns the alphabetic order on, the second one below turns
    // it off and brings the groups back.
    ASSERT_TRUE(commands.OnCommand(ID_SORT_PROPERTIES));
    EXPECT_TRUE(Grid()->IsAlphabeticMode());
    EXPECT_TRUE(commands.IsChecked(ID_SORT_PROPERTIES));
    ASSERT_TRUE(commands.OnCommand(ID_EXPAND_ALL_PROPERTIES)); // nothing in this order
    commands.OnCommand(ID_SORT_PROPERTIES);
    EXPECT_FALSE(Grid()->IsAlphabeticMode());
    // Collapsed by hand, so that the expanded state checked below can come from the command alone.
    Grid()->Tree()->topLevelItem(0)->setExpanded(false);
    commands.OnCommand(ID_EXPAND_ALL_PROPERTIES);
    EXPECT_TRUE(Grid()->Tree()->topLevelItem(0)->isExpanded());
}

} // namespace
