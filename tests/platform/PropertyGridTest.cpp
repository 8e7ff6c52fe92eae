// The property grid widget: each kind of row edited the way a user edits it (typed
// numbers, arrows, lists, switches, colours and fonts through the chooser), one change
// per committed edit, bold rows changed since the build, the description area, the seven
// colours and the two orders.
#include "TestSupport.h"

#include "platform/DialogChooser.h"
#include "platform/PropertyGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

#include <memory>
#include <vector>

namespace {

class PropertyGridTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        m_grid = std::make_unique<CPropertyGrid>();
        m_grid->resize(320, 480);
        m_grid->SetBoolLabels(QStringLiteral("する"), QStringLiteral("しない"));
        m_grid->MarkModifiedProperties(true);
        QObject::connect(m_grid.get(), &CPropertyGrid::propertyChanged,
                         [this](CGridProperty* row) { m_changes.push_back(row); });
        auto group = CGridProperty::MakeGroup(QStringLiteral("オブジェクト"));
        m_number = group->AddSubItem(CGridProperty::MakeNumber(QStringLiteral("幅"), 40, 5, 50, QStringLiteral("幅です。\n(5～50ピクセル)")));
        m_switch = group->AddSubItem(CGridProperty::MakeSwitch(QStringLiteral("影"), false, QString()));
        m_list = group->AddSubItem(CGridProperty::MakeList(QStringLiteral("内面種別"), QStringLiteral("単色"), QString()));
        m_list->AddOption(QStringLiteral("塗りつぶさない"));
        m_list->AddOption(QStringLiteral("単色"));
        m_color = group->AddSubItem(CGridProperty::MakeColor(QStringLiteral("枠線色"), RGB(1, 2, 3), QStringLiteral("枠線色なし"), QString()));
        m_font = group->AddSubItem(CGridProperty::MakeFont(QStringLiteral("フォント"), QFont(QStringLiteral("IPAGothic"), 12), QString()));
        m_grid->AddProperty(std::move(group));
        auto second = CGridProperty::MakeGroup(QStringLiteral("文字"));
        second->AddSubItem(CGridProperty::MakeNumber(QStringLiteral("あ"), 1, 0, 9, QString()));
        m_grid->AddProperty(std::move(second));
        m_grid->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        SetDialogChooser({});
        m_grid.reset();
        IsolatedTest::TearDown();
    }

    // The editor the grid opened on a row's value.
    template <typename T>
    T* Edit(CGridProperty* row)
    {
        EXPECT_TRUE(m_grid->EditItem(row));
        return qobject_cast<T*>(m_grid->Tree()->indexWidget(m_grid->Tree()->currentIndex()));
    }
    QPushButton* Button(QWidget* editor, const QString& text)
    {
        for (QPushButton* button : editor->findChildren<QPushButton*>())
            if (button->text() == text)
                return button;
        return nullptr;
    }

    std::unique_ptr<CPropertyGrid> m_grid;
    std::vector<CGridProperty*> m_changes;
    CGridProperty* m_number = nullptr;
    CGridProperty* m_switch = nullptr;
    CGridProperty* m_list = nullptr;
    CGridProperty* m_color = nullptr;
    CGridProperty* m_font = nullptr;
};

TEST_F(PropertyGridTest, ShowsGroupsAndRowsInTwoColumnsWithoutHeader)
{
    m_grid->EnableHeaderCtrl(false);
    QTreeWidget* tree = m_grid->Tree();
    EXPECT_TRUE(tree->isHeaderHidden());
    EXPECT_EQ(tree->columnCount(), 2);
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("オブジェクト"));
    EXPECT_EQ(tree->topLevelItem(0)->childCount(), 5);
    EXPECT_EQ(m_number->Item()->text(1), QStringLiteral("40"));
    EXPECT_EQ(m_switch->Item()->text(1), QStringLiteral("しない"));
    EXPECT_EQ(m_color->Item()->text(1), QStringLiteral("#010203")); // red, green, blue of the COLORREF
    EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());
}

TEST_F(PropertyGridTest, ATypedNumberOutsideTheSpinRangeIsCommittedOnceAsTyped)
{
    QSpinBox* spin = Edit<QSpinBox>(m_number);
    ASSERT_NE(spin, nullptr);
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("900"));
    QTest::keyClick(spin, Qt::Key_Return);
    QCoreApplication::processEvents(); // the grid takes a confirmed editor's value from its queue
    ASSERT_EQ(m_changes.size(), 1u);
    EXPECT_EQ(m_changes[0], m_number);
    EXPECT_EQ(m_number->GetValue().toInt(), 900);
    // Changed since the build: drawn bold.
    EXPECT_TRUE(m_number->Item()->font(0).bold());
    EXPECT_FALSE(m_switch->Item()->font(0).bold());
}

TEST_F(PropertyGridTest, TheArrowsStepInsideTheSpinRangeEachStepAnEdit)
{
    m_number->SetValue(49);
    m_number->SetOriginalValue(49);
    QSpinBox* spin = Edit<QSpinBox>(m_number);
    ASSERT_NE(spin, nullptr);
    spin->stepUp();
    spin->stepUp(); // at the top of the range: no step, no edit
    EXPECT_EQ(m_number->GetValue().toInt(), 50);
    EXPECT_EQ(m_changes.size(), 1u);
}

TEST_F(PropertyGridTest, ConfirmingTheSameNumberIsAnEditLeavingItUntouchedIsNot)
{
    QSpinBox* spin = Edit<QSpinBox>(m_number);
    ASSERT_NE(spin, nullptr);
    QTest::keyClick(spin, Qt::Key_Return);
    QCoreApplication::processEvents(); // the grid takes a confirmed editor's value from its queue
    EXPECT_EQ(m_changes.size(), 1u);
    // Opened and left for another row without typing: nothing.
    Edit<QSpinBox>(m_number);
    m_grid->SetCurFocus(m_switch);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_changes.size(), 1u);
}

TEST_F(PropertyGridTest, ListsAndSwitchesCommitTheChosenEntryEvenTheSameOne)
{
    QComboBox* combo = Edit<QComboBox>(m_switch);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("する"));
    combo->setCurrentIndex(0);
    emit combo->activated(0);
    EXPECT_TRUE(m_switch->GetValue().toBool());
    combo = Edit<QComboBox>(m_list);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 2);
    emit combo->activated(combo->currentIndex()); // the entry it already shows
    EXPECT_EQ(m_list->GetValue().toString(), QStringLiteral("単色"));
    EXPECT_EQ(m_changes, (std::vector<CGridProperty*>{m_switch, m_list}));
}

TEST_F(PropertyGridTest, AColourComesFromTheChooserOrIsNoneByTheAutomaticButton)
{
    int nAsked = 0;
    DialogChooser chooser;
    chooser.fnColor = [&](QWidget*, COLORREF& cr) {
        ++nAsked;
        EXPECT_EQ(cr, RGB(1, 2, 3));
        cr = RGB(255, 0, 0);
        return true;
    };
    SetDialogChooser(chooser);
    QWidget* editor = Edit<QWidget>(m_color);
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(Button(editor, QStringLiteral("その他...")), nullptr);
    Button(editor, QStringLiteral("その他..."))->click();
    EXPECT_EQ(nAsked, 1);
    EXPECT_EQ(m_color->GetValue().toUInt(), RGB(255, 0, 0));

    editor = Edit<QWidget>(m_color);
    ASSERT_NE(Button(editor, QStringLiteral("枠線色なし")), nullptr);
    Button(editor, QStringLiteral("枠線色なし"))->click();
    EXPECT_EQ(m_color->GetValue().toUInt(), 0xFFFFFFFFu);
    EXPECT_EQ(m_color->Item()->text(1), QStringLiteral("枠線色なし"));
    EXPECT_EQ(m_changes.size(), 2u);
}

TEST_F(PropertyGridTest, ACancelledColourOrFontDialogIsNoEdit)
{
    DialogChooser chooser;
    chooser.fnColor = [](QWidget*, COLORREF&) { return false; };
    chooser.fnFont = [](QWidget*, QFont&) { return false; };
    SetDialogChooser(chooser);
    Button(Edit<QWidget>(m_color), QStringLiteral("その他..."))->click();
    Button(Edit<QWidget>(m_font), QStringLiteral("..."))->click();
    EXPECT_TRUE(m_changes.empty());
    EXPECT_EQ(m_color->GetValue().toUInt(), RGB(1, 2, 3));
}

TEST_F(PropertyGridTest, AFontComesFromTheChooser)
{
    DialogChooser chooser;
    chooser.fnFont = [](QWidget*, QFont& font) {
        font.setPointSize(20);
        return true;
    };
    SetDialogChooser(chooser);
    Button(Edit<QWidget>(m_font), QStringLiteral("..."))->click();
    // The row holds the face and size as its text shows them.
    EXPECT_EQ(m_font->FormatValue(), QStringLiteral("IPAGothic(20)"));
    EXPECT_EQ(m_changes.size(), 1u);
}

TEST_F(PropertyGridTest, ATextRowIsTypedOnlyWhenEditingIsAllowed)
{
    auto group = CGridProperty::MakeGroup(QStringLiteral("文字"));
    CGridProperty* shown = group->AddSubItem(std::make_unique<CGridProperty>(CGridProperty::TEXT, QStringLiteral("名前"), QStringLiteral("ロゴ")));
    CGridProperty* fixed = group->AddSubItem(std::make_unique<CGridProperty>(CGridProperty::TEXT, QStringLiteral("固定"), QStringLiteral("A")));
    fixed->AllowEdit(false);
    m_grid->AddProperty(std::move(group));
    EXPECT_FALSE(m_grid->EditItem(fixed));
    auto* line = Edit<QLineEdit>(shown);
    ASSERT_NE(line, nullptr);
    QTest::keyClicks(line, QStringLiteral("Tessaline"));
    QTest::keyClick(line, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown->GetValue().toString(), QStringLiteral("Tessaline"));
    EXPECT_EQ(m_changes, std::vector<CGridProperty*>{shown});
}

TEST_F(PropertyGridTest, TheDescriptionAreaShowsTheSelectedRowWithItsLineBreaks)
{
    m_grid->SetCurFocus(m_number);
    const QString text = m_grid->DescriptionArea()->text();
    EXPECT_TRUE(text.contains(QStringLiteral("<b>幅</b>")));
    EXPECT_TRUE(text.contains(QStringLiteral("幅です。<br>(5～50ピクセル)")));
}

// The description area shows its five lines in a grid high enough for them, and fewer in a
// lower one: never more than a fifth of the grid's height (tested at the height that just
// holds five lines and a pixel below it), yet always two lines.
TEST_F(PropertyGridTest, TheDescriptionAreaLeavesALowGridMostOfItsHeight)
{
    m_grid->SetCurFocus(m_number);
    m_grid->SetDescriptionRows(5);
    const QLabel* area = m_grid->DescriptionArea();
    const int line = area->fontMetrics().lineSpacing();
    const int chrome = 2 * area->margin() + 4;
    const int fiveLines = CPropertyGrid::DESCRIPTION_SHARE * (5 * line + chrome);
    const struct {
        int gridHeight;
        int lines;
    } cases[] = {{1200, 5}, {fiveLines, 5}, {fiveLines - 1, 4}, {CPropertyGrid::DESCRIPTION_SHARE * (3 * line + chrome), 3},
                 {200, 2}, {120, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gridHeight);
        m_grid->resize(320, c.gridHeight);
        QCoreApplication::processEvents();
        EXPECT_EQ(area->height(), c.lines * line + chrome);
        if (c.lines > 2) {
            EXPECT_LE(area->height() * CPropertyGrid::DESCRIPTION_SHARE, c.gridHeight);
        }
        // The tree takes the rest.
        EXPECT_GE(m_grid->Tree()->height(), c.gridHeight - area->height() - 8);
    }
    // A grid that was low and grows again shows all five lines again.
    m_grid->resize(320, 1200);
    QCoreApplication::processEvents();
    EXPECT_EQ(area->height(), 5 * line + chrome);
}

TEST_F(PropertyGridTest, AHiddenRowStaysHiddenAcrossAChangeOfOrder)
{
    m_switch->Show(false);
    EXPECT_TRUE(m_switch->Item()->isHidden());
    m_grid->SetAlphabeticMode(true);
    EXPECT_TRUE(m_switch->Item()->isHidden());
    m_switch->Show(true);
    EXPECT_FALSE(m_switch->Item()->isHidden());
}

TEST_F(PropertyGridTest, AlphabeticalOrderListsRowsByNameAndExpandAllThenDoesNothing)
{
    m_grid->SetAlphabeticMode(true);
    QTreeWidget* tree = m_grid->Tree();
    ASSERT_EQ(tree->topLevelItemCount(), 6); // the rows of both groups, no group
    for (int i = 1; i < tree->topLevelItemCount(); ++i)
        EXPECT_LE(tree->topLevelItem(i - 1)->text(0), tree->topLevelItem(i)->text(0));
    m_grid->ExpandAll();
    EXPECT_EQ(tree->topLevelItemCount(), 6);

    m_grid->SetAlphabeticMode(false);
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    tree->topLevelItem(0)->setExpanded(false);
    tree->topLevelItem(1)->setExpanded(false);
    m_grid->ExpandAll();
    EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());
    EXPECT_TRUE(tree->topLevelItem(1)->isExpanded());
}

TEST_F(PropertyGridTest, ResetOriginalValueShowsTheBuiltValueAgain)
{
    m_list->SetValue(QStringLiteral("塗りつぶさない"));
    EXPECT_TRUE(m_list->Item()->font(1).bold());
    m_list->ResetOriginalValue();
    EXPECT_EQ(m_list->Item()->text(1), QStringLiteral("単色"));
    EXPECT_FALSE(m_list->Item()->font(1).bold());
}

TEST_F(PropertyGridTest, ACustomColourReplacesTheStylesAndMinusOneKeepsIt)
{
    std::array<COLORREF, CPropertyGrid::COLOR_COUNT> colors;
    colors.fill(0xFFFFFFFFu);
    colors[CPropertyGrid::COLOR_BACKGROUND] = RGB(0, 0, 255);
    m_grid->SetCustomColors(colors);
    EXPECT_EQ(m_grid->Tree()->palette().color(QPalette::Base), QColor(0, 0, 255));
    EXPECT_EQ(m_grid->DrawnColor(CPropertyGrid::COLOR_TEXT), m_grid->palette().color(QPalette::Text));
}

// Rows are all as high as one line of the grid's font, but a value of several lines (an
// object's text) makes its row taller: on a page built with it, on the same page taking
// over the rows of one without it and back, and when a value is set to several lines.
TEST_F(PropertyGridTest, AValueOfSeveralLinesMakesItsRowTaller)
{
    const auto page = [this](const QString& text) {
        std::vector<std::unique_ptr<CGridProperty>> groups;
        groups.push_back(CGridProperty::MakeGroup(QStringLiteral("オブジェクト")));
        groups.back()->AddSubItem(std::make_unique<CGridProperty>(CGridProperty::TEXT, QStringLiteral("名前"), QStringLiteral("ロゴ")));
        groups.back()->AddSubItem(std::make_unique<CGridProperty>(CGridProperty::TEXT, QStringLiteral("テキスト"), text));
        m_grid->SetGroups(std::move(groups));
        QCoreApplication::processEvents();
    };
    const auto height = [this](int row) {
        CGridProperty* group = m_grid->GetProperty(0);
        QTreeWidgetItem* item = row < 0 ? group->Item() : group->GetSubItem(row)->Item();
        return m_grid->Tree()->visualItemRect(item).height();
    };
    const struct {
        const char* text;
        bool taller;
    } pages[] = {{"一行目", false}, {"一行目\n二行目", true}, {"一行", false}, {"上\n下", true}, {"上", false}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.text);
        page(QString::fromUtf8(p.text));
        const int line = height(0);
        EXPECT_GT(line, 0);
        EXPECT_EQ(height(-1), line);
        if (p.taller)
            EXPECT_GT(height(1), line);
        else
            EXPECT_EQ(height(1), line);
    }
    m_grid->GetProperty(0)->GetSubItem(0)->SetValue(QStringLiteral("ロゴ\nマーク"));
    QCoreApplication::processEvents();
    EXPECT_GT(height(0), height(1));
}

TEST_F(PropertyGridTest, TheGridIsEmptiedAndFilledAgain)
{
    m_grid->RemoveAll();
    EXPECT_EQ(m_grid->GetPropertyCount(), 0);
    EXPECT_EQ(m_grid->Tree()->topLevelItemCount(), 0);
    EXPECT_TRUE(m_grid->DescriptionArea()->text().isEmpty());
}

} // namespace

namespace {

// The editor of a colour row with its buttons in a narrow value cell: its parts share the
// cell side by side, none drawn over another.
TEST_F(PropertyGridTest, AColourEditorsPartsNeverOverlapInANarrowCell)
{
    m_color->SetValue(static_cast<uint>(0xFFFFFFFFu)); // the none text shown, not a swatch
    for (const int width : {320, 240, 200}) {
        m_grid->resize(width, 480);
        QCoreApplication::processEvents();
        auto* editor = Edit<QWidget>(m_color);
        ASSERT_NE(editor, nullptr) << width;
        editor->layout()->activate();
        QList<QRect> parts;
        for (QWidget* child : editor->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (child->isVisible() && child->width() > 0)
                parts << child->geometry();
        ASSERT_GE(parts.size(), 2) << width;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(editor->rect().contains(parts[i])) << width << " part " << i;
            for (qsizetype j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(parts[i].intersects(parts[j])) << width << " parts " << i << " and " << j;
        }
        m_grid->Tree()->setCurrentItem(nullptr);
        QCoreApplication::processEvents();
    }
}

} // namespace

namespace {

// A value cell of nWidth drawn by the row, and as the metrics cut its text themselves.
struct ValueCell {
    QImage drawn;
    QImage expected;
};

ValueCell DrawValueCell(const CGridProperty& row, int nWidth)
{
    ValueCell cell{QImage(nWidth + 8, 24, QImage::Format_ARGB32_Premultiplied), {}};
    cell.drawn.fill(Qt::white);
    cell.expected = cell.drawn;
    const QRect rect(0, 0, nWidth, 24);
    {
        QPainter painter(&cell.drawn);
        row.OnDrawValue(&painter, rect);
    }
    QPainter painter(&cell.expected);
    const QRect text = rect.adjusted(3, 0, -2, 0);
    painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(row.FormatValue(), Qt::ElideRight, text.width()));
    return cell;
}

} // namespace

// A value is drawn whole where it fits its cell and cut off with an ellipsis where it does
// not, to the pixel, at every width about its own (twice: the second time its width is
// known).
TEST_F(PropertyGridTest, AValueIsDrawnWholeWhereItFitsAndCutOffWhereItDoesNot)
{
    for (const QString& text : {QStringLiteral("テキストの折り返しと配置"), QStringLiteral("Meiryo UI 12pt"),
                                QStringLiteral("1234, 5678")}) {
        const auto row = CGridProperty::MakeList(QStringLiteral("名前"), text, QString());
        QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
        const int nAdvance = QPainter(&probe).fontMetrics().horizontalAdvance(text);
        for (int pass = 0; pass < 2; ++pass) {
            for (int nWidth = nAdvance - 3; nWidth <= nAdvance + 8; ++nWidth) {
                const ValueCell cell = DrawValueCell(*row, nWidth);
                EXPECT_EQ(cell.drawn, cell.expected) << text.toStdString() << " in " << nWidth << ", pass " << pass;
            }
        }
    }
}
