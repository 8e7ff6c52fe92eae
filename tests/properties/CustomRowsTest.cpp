// The two row classes of the pane: the list row with a picture per option and the row
// that shows an object's text with its button.
#include "PaneFixture.h"

#include "properties/ComboBoxExProp.h"
#include "properties/TextButtonsProp.h"
#include "view/TextDlg.h"

#include <QComboBox>
#include <QPushButton>
#include <QHeaderView>
#include <QTreeWidget>

namespace {

using CustomRowsTest = PaneFixture;

// The row is handed five as its starting name, so the drop-down must come up on entry 5 before the
// test picks another one.
TEST_F(CustomRowsTest, ALineTypeRowOpensWithEveryStyleAndItsPictureAndGivesTheChosenIndex)
{
    // The row edits a node that is the main selection, as on a page the view filled.
    SelectNodes(1);
    auto row = std::make_unique<CComboBoxExProp>(QStringLiteral("枠線種類"), OptionName(LineStyleNames, 5), QString(),
                                                 m_pane->Pictures(PanePictures::LineStyle));
    // The picture is set only for a name that was added, so a refused name would get none; the
    // count checked below then shows that no name was refused.
    for (int i = 0; i < LINE_STYLE_NAME_COUNT; ++i)
        if (row->AddOption(OptionName(LineStyleNames, i)))
            row->SetOptionImage(i);
    std::vector<std::unique_ptr<CGridProperty>> rows;
    rows.push_back(std::move(row));
    // The group takes ownership and the local pointer is empty after the move, so the row is
    // reached through the pointer ShowGroup returns. The cast holds because the row passed in is a
    // CComboBoxExProp.
    auto* shown = static_cast<CComboBoxExProp*>(ShowGroup(PAGE_NODE, 0, QStringLiteral("オブジェクト"), std::move(rows)));
    int nChanges = 0;
    QObject::connect(Grid(), &CPropertyGrid::propertyChanged, [&](CGridProperty*) { ++nChanges; });

    ASSERT_TRUE(Grid()->EditItem(shown));
    auto* combo = qobject_cast<QComboBox*>(Grid()->Tree()->indexWidget(Grid()->Tree()->currentIndex()));
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), LINE_STYLE_NAME_COUNT);
    for (int i = 0; i < combo->count(); ++i) {
        EXPECT_EQ(combo->itemText(i), OptionName(LineStyleNames, i)) << i;
        EXPECT_FALSE(combo->itemIcon(i).isNull()) << i;
    }
    EXPECT_EQ(combo->currentIndex(), 5);
    // The list may open 400 pixels high.
    EXPECT_GE(combo->maxVisibleItems() * 20, 380);
    // Setting the index from code does not make Qt emit activated, which stands for a choice by
    // the user, so it is emitted by hand. The two steps together must report one change, not two.
    combo->setCurrentIndex(7);
    emit combo->activated(7);
    EXPECT_EQ(shown->GetSelectedIndex(), 7);
    EXPECT_EQ(shown->GetValue().toString(), OptionName(LineStyleNames, 7));
    EXPECT_EQ(nChanges, 1);
}

TEST_F(CustomRowsTest, TheTextRowCannotBeTypedAndItsCancelledEditorChangesNothing)
{
    SelectNodes(1);
    SetText(0, QStringLiteral("ロゴ"));
    std::vector<std::unique_ptr<CGridProperty>> rows;
    rows.push_back(std::make_unique<CTextButtonsProp>(QStringLiteral("テキスト"), QStringLiteral("ロゴ"), m_pane.get()));
    CGridProperty* row = ShowGroup(PAGE_NODE, 0, QStringLiteral("テキストと配置"), std::move(rows));
    EXPECT_TRUE(row->HasButton());
    EXPECT_FALSE(row->IsEditable());
    EXPECT_TRUE(row->GetDescription().startsWith(QStringLiteral("このオブジェクトのテキストを表示しています。")));
    EXPECT_FALSE(Grid()->EditItem(row));

    // A click on the button runs the view's text editor; cancelled, nothing changes.
    const QRect cell = Grid()->Tree()->visualItemRect(row->Item());
    // The rectangle of the value cell is put together from the item's vertical extent and the
    // header's second section, because visualItemRect covers the name column.
    const QRect value(Grid()->Tree()->header()->sectionPosition(1), cell.top(), Grid()->Tree()->header()->sectionSize(1),
                      cell.height());
    const int nUndo = m_view->m_nUndoCount;
    bool bShown = false;
    // The runner stands in for the modal loop: it shows the dialog, clicks Cancel and hands back
    // the result, so the test cannot hang on the dialog.
    SetTextDlgRunner([&bShown](CTextDlg& dlg) {
        bShown = true;
        dlg.show();
        QTest::mouseClick(dlg.CancelButton(), Qt::LeftButton);
        return dlg.result();
    });
    // Mouse events of an item view arrive at its viewport, and the rectangles above are in
    // viewport coordinates.
    QTest::mouseClick(Grid()->Tree()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      row->AdjustButtonRect(value).center());
    // The runner captures a local variable by reference, so it has to be removed before the test
    // returns.
    SetTextDlgRunner(nullptr);
    EXPECT_TRUE(bShown);
    EXPECT_EQ(row->GetValue().toString(), QStringLiteral("ロゴ"));
    EXPECT_EQ(m_view->m_nUndoCount, nUndo);
    EXPECT_FALSE(m_document.IsModified());
}

} // namespace
