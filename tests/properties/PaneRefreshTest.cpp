// A page shown again over a page of the same shape keeps the tree's items and only shows
// the new rows in them: it must look and behave exactly as a page built afresh.
#include "GroupFixture.h"

#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QStyledItemDelegate>
#include <QTreeWidgetItemIterator>

#include <algorithm>

namespace {

// The region of the paints a widget gets while it is recorded.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget* pWidget) : m_pWidget(pWidget) { pWidget->installEventFilter(this); }
    ~PaintRecorder() override { m_pWidget->removeEventFilter(this); }
    QRegion m_painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

private:
    QWidget* m_pWidget;
};

// A page shown over another: the one before, the one shown now.
struct PageChange {
    const char* name;
    int nPageBefore;
    int nBefore;
    int nPage;
    int n;
};

class PaneRefreshTest : public GroupFixture {
protected:
    void SetUp() override
    {
        GroupFixture::SetUp();
        m_a = AddNode(2, 200, 200, 40, 20);
        m_b = AddNode(2, 400, 200, 60, 30);
        Rec(m_a).nLineWidth = 1;
        Rec(m_b).crLine = RGB(200, 0, 0);
        Rec(m_b).nLineWidth = 5;
        Rec(m_b).crShadow = RGB(0, 0, 0); // the shadow rows shown for b only
        m_arc = AddArc(1, POINT{100, 400}, POINT{400, 400});
    }
    void Select(int nPage, int n)
    {
        theApp.m_docHeader.nMainSel = n;
        ShowPage(nPage, n);
    }
    // The page as the pane draws it.
    QImage Look()
    {
        QCoreApplication::processEvents();
        return m_pane->grab().toImage();
    }
    // The page for n built on an empty pane.
    QImage FreshLook(int nPage, int n)
    {
        ShowPage(PAGE_NONE, -1);
        Select(nPage, n);
        return Look();
    }
    int m_a = -1;
    int m_b = -1;
    int m_arc = -1;
};

TEST_F(PaneRefreshTest, APageShownOverOneOfItsShapeLooksAsBuiltAfresh)
{
    const PageChange cases[] = {
        {"another node", PAGE_NODE, m_a, PAGE_NODE, m_b},
        {"back to the first node", PAGE_NODE, m_b, PAGE_NODE, m_a},
        {"a node after an arc", PAGE_ARC, m_arc, PAGE_NODE, m_b},
        {"the view page again", PAGE_VIEW, -1, PAGE_VIEW, -1},
    };
    for (const PageChange& c : cases) {
        Select(c.nPageBefore, c.nBefore);
        // A row the user has scrolled to and picked, as between two clicks on the canvas.
        Grid()->Tree()->scrollToBottom();
        Grid()->SetCurFocus(Grid()->GetProperty(0)->GetSubItem(1));
        Select(c.nPage, c.n);
        const QImage shown = Look();
        const QImage fresh = FreshLook(c.nPage, c.n);
        EXPECT_EQ(shown, fresh) << c.name;
        if (shown != fresh) {
            shown.save(QStringLiteral("/tmp/pane-shown-%1.png").arg(&c - cases));
            fresh.save(QStringLiteral("/tmp/pane-fresh-%1.png").arg(&c - cases));
        }
        EXPECT_EQ(Grid()->GetCurSel(), nullptr) << c.name;
    }
}

// The tree repaints only what changes: every pixel of the rows that differs between the
// page shown before and the page shown now lies in what was painted, so the screen shows
// no stale value. Pages of another shape are built afresh and painted whole.
TEST_F(PaneRefreshTest, EveryPixelThatChangesIsRepainted)
{
    const PageChange cases[] = {
        {"a node of another fill, line and shadow", PAGE_NODE, m_a, PAGE_NODE, m_b},
        {"back to the first node", PAGE_NODE, m_b, PAGE_NODE, m_a},
        {"the same node after its line changed", PAGE_NODE, m_a, PAGE_NODE, m_a},
        {"a node after an arc", PAGE_ARC, m_arc, PAGE_NODE, m_b},
        {"an arc after a node", PAGE_NODE, m_b, PAGE_ARC, m_arc},
    };
    QWidget* viewport = Grid()->Tree()->viewport();
    for (const PageChange& c : cases) {
        Select(c.nPageBefore, c.nBefore);
        QCoreApplication::processEvents();
        const QImage before = viewport->grab().toImage();
        if (c.nBefore == c.n)
            Rec(m_a).nLineWidth = Rec(m_a).nLineWidth == 1 ? 3 : 1;
        QRegion painted;
        {
            PaintRecorder recorder(viewport);
            Select(c.nPage, c.n);
            QCoreApplication::processEvents();
            painted = recorder.m_painted;
        }
        const QImage after = viewport->grab().toImage();
        ASSERT_EQ(before.size(), after.size()) << c.name;
        int changed = 0;
        int stale = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (before.pixel(x, y) != after.pixel(x, y)) {
                    ++changed;
                    stale += painted.contains(QPoint(x, y)) ? 0 : 1;
                }
        EXPECT_GT(changed, 0) << c.name;
        EXPECT_EQ(stale, 0) << c.name;
    }
}

// A page shown again for the same node after one of its values changed repaints that row,
// not the whole tree.
TEST_F(PaneRefreshTest, TheSamePageAfterAnEditRepaintsOnlyWhatChanged)
{
    Select(PAGE_NODE, m_a);
    QCoreApplication::processEvents();
    QWidget* viewport = Grid()->Tree()->viewport();
    Rec(m_a).nLineWidth = 3;
    QRegion painted;
    {
        PaintRecorder recorder(viewport);
        Select(PAGE_NODE, m_a);
        QCoreApplication::processEvents();
        painted = recorder.m_painted;
    }
    const QRect row = Grid()->Tree()->visualItemRect(Row("オブジェクト", "枠線太さ")->Item());
    EXPECT_TRUE(painted.intersects(row));
    int64_t area = 0;
    for (const QRect& r : painted)
        area += int64_t{r.width()} * r.height();
    EXPECT_LT(area * 4, int64_t{viewport->width()} * viewport->height()) << "painted " << area << " pixels";
}

TEST_F(PaneRefreshTest, TheHandlesNameRowsOfThePageShown)
{
    Select(PAGE_NODE, m_a);
    CGridProperty* before = m_pane->Handle(PaneHandle::NodeKind);
    ASSERT_NE(before, nullptr);
    Select(PAGE_NODE, m_b);
    CGridProperty* handle = m_pane->Handle(PaneHandle::NodeKind);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle, Row("オブジェクト", "ノード種別"));
    EXPECT_EQ(Grid()->RowOf(handle->Item()), handle);
    // An edit of the row reaches the node now shown.
    Type("オブジェクト", "枠線太さ", "7");
    EXPECT_EQ(Rec(m_b).nLineWidth, 7);
    EXPECT_EQ(Rec(m_a).nLineWidth, 1);
}

TEST_F(PaneRefreshTest, APageShownWhileARowIsEditedIsBuiltAfresh)
{
    Select(PAGE_NODE, m_a);
    QWidget* editor = OpenEditor(Row("オブジェクト", "枠線太さ"));
    ASSERT_NE(editor, nullptr);
    Select(PAGE_NODE, m_b);
    EXPECT_EQ(Row("オブジェクト", "枠線太さ")->GetValue().toInt(), 5);
    EXPECT_EQ(Look(), FreshLook(PAGE_NODE, m_b));
}

// The rows' heights are remembered by what they follow from: every row of every page is
// as high as its own text and font make it, also after pages of other texts, a changed
// value shown bold and another font.
TEST_F(PaneRefreshTest, EveryRowIsAsHighAsItsOwnTextMakesIt)
{
    SetText(m_a, QStringLiteral("一行目\r\n二行目\r\n三行目"));
    SetText(m_b, QStringLiteral("一行"));
    QTreeWidget* tree = Grid()->Tree();
    const auto expectFresh = [&](const char* what) {
        QCoreApplication::processEvents();
        QStyledItemDelegate fresh;
        int rows = 0;
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            if ((*it)->isHidden())
                continue;
            const QModelIndex row = tree->indexFromItem(*it);
            int height = 0;
            for (int column = 0; column < 2; ++column) {
                QStyleOptionViewItem option;
                option.initFrom(tree);
                option.font = tree->font();
                option.fontMetrics = QFontMetrics(tree->font());
                option.widget = tree;
                const QSize size = fresh.sizeHint(option, row.siblingAtColumn(column));
                height = std::max({height, size.height(), option.fontMetrics.height() + 6});
            }
            EXPECT_EQ(tree->visualItemRect(*it).height(), height) << what << ": " << (*it)->text(0).toStdString();
            ++rows;
        }
        EXPECT_GT(rows, 10) << what;
    };
    Select(PAGE_NODE, m_a);
    expectFresh("three lines");
    Select(PAGE_NODE, m_b);
    expectFresh("one line");
    Select(PAGE_NODE, m_a);
    expectFresh("three lines again");
    Type("オブジェクト", "枠線太さ", "6");
    expectFresh("a value changed");
    QFont larger = Grid()->font();
    larger.setPointSize(larger.pointSize() + 5);
    Grid()->setFont(larger);
    Select(PAGE_NODE, m_b);
    expectFresh("a larger font");
}

} // namespace
