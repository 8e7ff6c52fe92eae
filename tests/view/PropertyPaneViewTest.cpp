// The view's link to the property pane: the page it asks for by the selection, the
// "プロパティ(&P)" command, and showing an object named by its id.
#include "ViewFixture.h"

#include "edit/PropertyPage.h"
#include "view/ViewCommandIds.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

class PropertyPaneView : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        m_spy = std::make_unique<QSignalSpy>(m_view.get(), &CCorvinView::propertyPageRequested);
    }
    void TearDown() override
    {
        m_spy.reset();
        ViewFixture::TearDown();
    }

    // The page and object of the last request; (-9, -9) when there was none.
    std::pair<int, int> LastRequest() const
    {
        if (m_spy->isEmpty())
            return {-9, -9};
        const QList<QVariant>& args = m_spy->last();
        return {args.at(0).toInt(), args.at(1).toInt()};
    }

    std::unique_ptr<QSignalSpy> m_spy;
};

TEST_F(PropertyPaneView, PageByTheSelection)
{
    struct Case {
        const char* name;
        int nKind;      // of the main selection, 0: none
        int nSelEdge;
        int nSubSel;
        int nPage;
    };
    const Case cases[] = {
        {"nothing selected", 0, -1, -1, PAGE_VIEW},
        {"node", OBJ_NODE, -1, -1, PAGE_NODE},
        {"side of a node", OBJ_NODE, 2, -1, PAGE_EDGE},
        {"node, side out of range", OBJ_NODE, 4, -1, PAGE_NODE},
        {"arc", OBJ_ARC, -1, 5, PAGE_ARC},
        {"arc, start selected", OBJ_ARC, -1, 0, PAGE_ARC_END},
        {"arc, end selected", OBJ_ARC, -1, 9, PAGE_ARC_END},
        {"arc, a side left over", OBJ_ARC, 1, -1, PAGE_ARC},
        {"decorated text", OBJ_TEXT, -1, -1, PAGE_TEXT},
        {"side of a decorated text", OBJ_TEXT, 0, -1, PAGE_EDGE},
        {"unknown kind", 7, -1, -1, PAGE_NONE},
    };
    const int n = AddNode(SHAPE_RECT, 300, 200, 50, 40);
    for (const Case& c : cases) {
        Rec(n).nKind = c.nKind ? c.nKind : OBJ_NODE;
        theApp.m_docHeader.nMainSel = c.nKind ? n : -1;
        theApp.m_docHeader.nSubSel = c.nSubSel;
        m_view->m_nSelEdge = c.nSelEdge;
        m_spy->clear();
        m_view->UpdatePropertyPane(TRUE);
        ASSERT_EQ(m_spy->count(), 1) << c.name;
        const bool bShowsObject = c.nPage != PAGE_VIEW && c.nPage != PAGE_NONE;
        EXPECT_EQ(LastRequest(), std::make_pair(c.nPage, bShowsObject ? n : -1)) << c.name;

        // Emptied, whatever is selected; the pane is still made visible.
        m_view->UpdatePropertyPane(FALSE);
        EXPECT_EQ(LastRequest(), std::make_pair(int(PAGE_NONE), -1)) << c.name;
    }
}

TEST_F(PropertyPaneView, AMainSelectionPastTheObjectsShowsTheViewPage)
{
    AddNode(SHAPE_RECT, 300, 200, 50, 40);
    theApp.m_docHeader.nMainSel = 5;
    m_view->UpdatePropertyPane(TRUE);
    EXPECT_EQ(LastRequest(), std::make_pair(int(PAGE_VIEW), -1));
}

TEST_F(PropertyPaneView, ClickingAnObjectAsksForItsPageAndEmptyCanvasForTheEmptyOne)
{
    const int n = AddNode(SHAPE_RECT, 300, 200, 50, 40);
    AsInserted(n);
    Back();
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    EXPECT_EQ(LastRequest(), std::make_pair(int(PAGE_NODE), n));
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(700, 400));
    EXPECT_EQ(LastRequest(), std::make_pair(int(PAGE_NONE), -1));
}

TEST_F(PropertyPaneView, ASideClickedShowsTheSidePageAndAnEditGoesToThatSideOfTheSelection)
{
    const int a = AddNode(SHAPE_RECT, 200, 200, 50, 40);
    const int b = AddNode(SHAPE_RECT, 500, 200, 50, 40);
    const int ellipse = AddNode(SHAPE_ELLIPSE, 800, 200, 50, 40);
    for (int n : {a, b, ellipse})
        AsInserted(n);
    Back();
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(185, 160)); // a's top side
    ASSERT_EQ(m_view->m_nSelEdge, 0);
    EXPECT_EQ(LastRequest(), std::make_pair(int(PAGE_EDGE), a));

    // The pane writes the dent of the shown side, then hands the edit to the selection.
    Work(b).bSelected = TRUE;
    Work(ellipse).bSelected = TRUE;
    Rec(b).aEdge[0].nLink = EDGELINK_REVERSE;
    Rec(a).aEdge[0].nDent = 9;
    m_view->CopyAttributeToSelection(2788);
    EXPECT_EQ(Rec(b).aEdge[0].nDent, 9);
    EXPECT_EQ(Rec(b).aEdge[2].nDent, -9);
    EXPECT_EQ(Rec(b).aEdge[1].nDent, 0);
    EXPECT_EQ(Rec(ellipse).aEdge[0].nDent, 0);
}

TEST_F(PropertyPaneView, ThePropertyCommandShowsTheSelectionsPage)
{
    const int n = AddNode(SHAPE_RECT, 300, 200, 50, 40);
    Work(n).bSelected = TRUE;
    theApp.m_docHeader.nMainSel = n;
    EXPECT_TRUE(m_view->OnCommand(ID_PROPERTIES));
    EXPECT_EQ(m_spy->count(), 1);
    EXPECT_EQ(LastRequest(), std::make_pair(int(PAGE_NODE), n));
}

TEST_F(PropertyPaneView, SelectObjectByIdMakesItTheOnlyAndMainSelection)
{
    const int a = AddNode(SHAPE_RECT, 100, 100, 20, 20);
    const int b = AddNode(SHAPE_RECT, 300, 100, 20, 20);
    const int c = AddNode(SHAPE_RECT, 500, 100, 20, 20);
    Rec(c).nId = Rec(b).nId; // a damaged document: the first with the id is taken
    Work(a).bSelected = TRUE;
    Work(c).bSelected = TRUE;
    theApp.m_docHeader.nMainSel = a;
    m_view->SelectObjectById(Rec(b).nId);
    EXPECT_EQ(SelectedObjects(), std::vector<int>{b});
    EXPECT_EQ(theApp.m_docHeader.nMainSel, b);
    EXPECT_EQ(m_spy->count(), 0) << "the pane is not refreshed here";

    // No such id, or -1: nothing changes.
    for (int nId : {-1, 999}) {
        m_view->SelectObjectById(nId);
        EXPECT_EQ(SelectedObjects(), std::vector<int>{b}) << nId;
        EXPECT_EQ(theApp.m_docHeader.nMainSel, b) << nId;
    }
}

TEST_F(PropertyPaneView, SelectObjectByIdScrollsTheObjectToTheMiddle)
{
    struct Case { float fZoom; POINT centre; QPoint scroll; };
    // The client area is 1200 x 800 less the scroll bars that show.
    const Case cases[] = {
        {1.0f, {900, 400}, {0, 0}},       // the whole canvas shows: no scroll
        {2.0f, {700, 300}, {-1, -1}},     // both directions scroll: the centre in the middle
        {4.0f, {980, 480}, {-2, -2}},     // near the far corner: as far as the scroll goes
    };
    const int n = AddNode(SHAPE_RECT, 100, 100, 20, 20);
    for (const Case& c : cases) {
        m_view->SetZoom(c.fZoom);
        m_view->ScrollToShow(0, 0);
        Rec(n).xCenter = c.centre.x;
        Rec(n).yCenter = c.centre.y;
        m_view->SelectObjectById(Rec(n).nId);
        QScrollBar* h = m_view->horizontalScrollBar();
        QScrollBar* v = m_view->verticalScrollBar();
        const QSize client = m_view->viewport()->size();
        const auto expected = [&](int want, int centre, int half, QScrollBar* bar) {
            if (want == 0)
                return 0;
            if (want == -2)
                return bar->maximum();
            return std::clamp(static_cast<int>(centre * c.fZoom) - half, 0, bar->maximum());
        };
        EXPECT_EQ(h->value(), expected(c.scroll.x(), c.centre.x, client.width() / 2, h)) << c.fZoom;
        EXPECT_EQ(v->value(), expected(c.scroll.y(), c.centre.y, client.height() / 2, v)) << c.fZoom;
        if (c.scroll.x() == -1) {
            EXPECT_GT(h->value(), 0);
            EXPECT_LT(h->value(), h->maximum());
        }
    }
}

TEST_F(PropertyPaneView, OnlyTheDirectionWithAScrollBarScrolls)
{
    // A wide, low canvas at zoom 1: only the horizontal scroll bar shows.
    theApp.m_docHeader.nCanvasWidth = 3000;
    theApp.m_docHeader.nCanvasHeight = 300;
    m_view->UpdateScrollSizes();
    QCoreApplication::sendPostedEvents();
    ASSERT_GT(m_view->horizontalScrollBar()->maximum(), 0);
    ASSERT_EQ(m_view->verticalScrollBar()->maximum(), 0);
    m_view->ScrollToShow(2000, 250);
    EXPECT_EQ(m_view->horizontalScrollBar()->value(), 2000 - m_view->viewport()->width() / 2);
    EXPECT_EQ(m_view->verticalScrollBar()->value(), 0);
}

} // namespace

// What an insertion makes is the new main selection: the pane shows its page; an undo
// leaves nothing selected, and the pane shows the view's page again.
TEST_F(PropertyPaneView, InsertionAndUndoShowTheirSelectionsPage)
{
    theApp.m_nInsertTool = TOOL_LINE;
    ASSERT_TRUE(m_view->InsertByMode(100, 300, 300, 400));
    theApp.m_nInsertTool = TOOL_EDIT;
    const int n = theApp.ObjectCount() - 1;
    EXPECT_EQ(LastRequest(), std::make_pair(int(PAGE_ARC), n));
    m_view->UndoRedo(TRUE);
    EXPECT_EQ(LastRequest(), std::make_pair(int(PAGE_VIEW), -1));
}
