// The width of the pane and of its name column: at the width the pane starts with, every
// row name of every page shows whole; a width the user sets is kept, the name column
// taking no more than its share of it.
#include "DecoPaneFixture.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTreeWidget>

namespace {

class PaneWidthTest : public DecoPaneFixture {
protected:
    // The visible rows whose name does not fit the cell the tree gives it.
    QStringList CutNames() const
    {
        QTreeWidget* tree = Grid()->Tree();
        QFont bold = tree->font();
        bold.setBold(true); // a changed row is drawn bold
        const QFontMetrics metrics(bold);
        QStringList cut;
        for (int g = 0; g < Grid()->GetPropertyCount(); ++g) {
            const CGridProperty* group = Grid()->GetProperty(g);
            for (int i = 0; i < group->GetSubItemsCount(); ++i) {
                const CGridProperty* row = group->GetSubItem(i);
                if (!row->IsVisible() || !row->Item())
                    continue;
                const int nameRight = tree->header()->sectionViewportPosition(0) + tree->header()->sectionSize(0);
                const QRect name = tree->visualRect(tree->model()->index(i, 0, tree->model()->index(g, 0)));
                const int room = nameRight - name.left() - 6; // the focus margins
                if (metrics.horizontalAdvance(row->GetName()) > room)
                    cut << row->GetName();
            }
        }
        return cut;
    }
};

TEST_F(PaneWidthTest, AtTheStartingWidthNoNameOfAnyPageIsCut)
{
    m_pane->resize(m_pane->DefaultWidth(), 700);
    QCoreApplication::processEvents();
    // A node with a shadow and cut-out rows, an arc, a decorated text with a shadow.
    const int node = AddNode(2, 200, 200, 40, 20);
    Rec(node).crShadow = RGB(0, 0, 0);
    Rec(node).bCutOut = TRUE;
    const int arc = AddArc(1, POINT{100, 400}, POINT{400, 400});
    const int text = AddDecoText(-1, 500, 300);
    for (const PageCase& c : EveryPage(node, arc, text)) {
        theApp.m_docHeader.nMainSel = c.nObject;
        ShowPage(c.nPage, c.nObject);
        EXPECT_TRUE(CutNames().isEmpty()) << c.name << ": " << CutNames().join(u',').toStdString();
        // The values keep the larger part of the pane.
        EXPECT_LE(Grid()->Tree()->header()->sectionSize(0), Grid()->Tree()->viewport()->width() * 55 / 100 + 110)
            << c.name;
    }
}

TEST_F(PaneWidthTest, TheNameColumnKeepsItsShareOfANarrowPane)
{
    const int node = AddNode(2, 200, 200, 40, 20);
    Rec(node).crShadow = RGB(0, 0, 0);
    theApp.m_docHeader.nMainSel = node;
    m_pane->resize(m_pane->DefaultWidth(), 700);
    ShowPage(PAGE_NODE, node);
    QTreeWidget* tree = Grid()->Tree();
    const int wide = tree->header()->sectionSize(0);

    m_pane->resize(200, 700);
    QCoreApplication::processEvents();
    EXPECT_LE(tree->header()->sectionSize(0), std::max(110, tree->viewport()->width() * 55 / 100));
    EXPECT_GE(tree->header()->sectionSize(0), 110);

    m_pane->resize(m_pane->DefaultWidth(), 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(tree->header()->sectionSize(0), wide) << "widened again, the names show whole again";
}

} // namespace
