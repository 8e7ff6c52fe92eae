// The pane shows the selection as it is after every change the view makes to it: the
// handle drags of a decorated text, a text typed on the canvas, undo and redo. "As it is"
// means: every row shows what a fresh build of the page for the selection shows.
#include "DecoPaneFixture.h"

#include "view/MyEdit.h"

#include <QSignalSpy>

#include <algorithm>

namespace {

class PaneFollowsView : public DecoPaneFixture {
protected:
    // Every row of the page: group, name, value as shown, and whether it is shown.
    QStringList Shown() const
    {
        QStringList rows{m_pane->windowTitle()};
        for (int g = 0; g < Grid()->GetPropertyCount(); ++g) {
            const CGridProperty* group = Grid()->GetProperty(g);
            for (int i = 0; i < group->GetSubItemsCount(); ++i) {
                const CGridProperty* row = group->GetSubItem(i);
                rows << QStringLiteral("%1/%2=%3%4")
                            .arg(group->GetName(), row->GetName(), row->FormatValue(),
                                 row->IsVisible() ? QString() : QStringLiteral(" (hidden)"));
            }
        }
        return rows;
    }
    // What the page shows now equals a fresh build for the selection.
    void ExpectFresh(const char* what)
    {
        const QStringList shown = Shown();
        m_pane->RebuildForSelection();
        const QStringList fresh = Shown();
        QStringList differ;
        for (qsizetype i = 0; i < std::max(shown.size(), fresh.size()); ++i)
            if (shown.value(i) != fresh.value(i))
                differ << shown.value(i) + QStringLiteral(" / fresh: ") + fresh.value(i);
        EXPECT_TRUE(differ.isEmpty()) << what << "\n" << differ.join(u'\n').toStdString();
    }
    void Press(QPoint p) { QTest::mousePress(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, p); }
    void Release(QPoint p) { QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, p); }
    void Click(QPoint p)
    {
        Press(p);
        Release(p);
    }
    QPoint Handle(int n, int k) const
    {
        const POINT p = Work(n).ptDecoHandle[k];
        return QPoint(p.x, p.y);
    }
    // A decorated text of the common defaults, selected by a click on its body, its
    // handles placed by a paint.
    int ClickedDecoText()
    {
        const int n = AddDecoText(-1, 300, 200);
        Back(); // the outlines the click is tested against
        Click(ClientOf(300, 200 - Rec(n).nHalfHeight / 2));
        EXPECT_EQ(theApp.m_docHeader.nMainSel, n);
        m_view->RenderBackBuffer();
        return n;
    }
};

TEST_F(PaneFollowsView, EveryDecoratedTextHandleDragShowsItsNewValue)
{
    struct Case {
        const char* name;
        int nHandle;
        // Where the handle goes, from the handles the paint placed.
        QPoint (*to)(const ObjectWork& w);
        int nParam; // the parameter the drag sets
    };
    const Case cases[] = {
        {"slant", 7,
         [](const ObjectWork& w) {
             return QPoint((w.ptDecoHandle[4].x + w.ptDecoHandle[6].x) / 2, w.ptDecoHandle[6].y + 40);
         },
         25},
        {"bend", 9, [](const ObjectWork& w) { return QPoint(w.ptDecoHandle[9].x, w.ptDecoHandle[9].y - 40); }, 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshDocument();
        const int n = ClickedDecoText();
        ASSERT_EQ(m_pane->windowTitle(), QString::fromUtf8(g_strPropertyCaptions[PAGE_TEXT]));
        const int before = Rec(n).anParam[c.nParam];
        const QPoint from = Handle(n, c.nHandle);
        const QPoint to = c.to(Work(n));
        Press(from);
        ASSERT_GE(DecoText().m_nDragPart, 2);
        SendMouseMove(m_view->viewport(), (from + to) / 2);
        SendMouseMove(m_view->viewport(), to);
        Release(to);
        ASSERT_NE(Rec(n).anParam[c.nParam], before) << "the drag changed the text";
        ExpectFresh(c.name);
    }
}

TEST_F(PaneFollowsView, AMarginDragShowsTheNewMargins)
{
    const int n = ClickedDecoText();
    const int before[4] = {Rec(n).anMargin[0], Rec(n).anMargin[1], Rec(n).anMargin[2], Rec(n).anMargin[3]};
    // The margin handle of the left side, pulled 20 pixels outwards.
    const QPoint from = Handle(n, 0);
    const QPoint to = from - QPoint(20, 0);
    Press(from);
    ASSERT_EQ(DecoText().m_nDragPart, 1);
    SendMouseMove(m_view->viewport(), from - QPoint(10, 0));
    SendMouseMove(m_view->viewport(), to);
    Release(to);
    ASSERT_FALSE(std::equal(std::begin(before), std::end(before), std::begin(Rec(n).anMargin)));
    ExpectFresh("margin");
}

TEST_F(PaneFollowsView, ATextTypedOnTheCanvasShowsInThePane)
{
    const int n = AddNode(2, 300, 200, 60, 30);
    Back();
    Click(ClientOf(300, 200));
    ASSERT_EQ(theApp.m_docHeader.nMainSel, n);
    QTest::mouseDClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, ClientOf(300, 200));
    auto* editor = m_view->findChild<CMyEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("Logo"));
    // A press elsewhere on the canvas stores the text; the node stays selected.
    m_view->CommitInPlaceEdit();
    ASSERT_STREQ(Rec(n).szText, "Logo");
    EXPECT_EQ(Row("オブジェクト", "テキスト")->FormatValue(), QStringLiteral("Logo"));
    ExpectFresh("text typed");
}

TEST_F(PaneFollowsView, UndoAndRedoShowTheRestoredState)
{
    const int n = ClickedDecoText();
    // The text bent by its middle handle.
    const int before = Rec(n).anParam[26];
    const QPoint from = Handle(n, 9);
    const QPoint to = from - QPoint(0, 40);
    Press(from);
    SendMouseMove(m_view->viewport(), from - QPoint(0, 20));
    SendMouseMove(m_view->viewport(), to);
    Release(to);
    const int after = Rec(n).anParam[26];
    ASSERT_NE(after, before);

    m_view->UndoRedo(TRUE);
    EXPECT_EQ(Rec(n).anParam[26], before);
    ExpectFresh("undo");
    m_view->UndoRedo(FALSE);
    EXPECT_EQ(Rec(n).anParam[26], after);
    ExpectFresh("redo");
}

// A page of the shown page's shape keeps the tree's items and shows only the new rows:
// clicks, Tab, a band and an undo through the real view each leave every row as a fresh
// build of the page shows it.
TEST_F(PaneFollowsView, SelectionsOfTheSamePageKindShowTheirOwnRows)
{
    const int a = AddNode(2, 200, 200, 40, 30);
    const int b = AddNode(1, 400, 200, 60, 40);
    const int c = AddNode(2, 600, 200, 30, 30);
    Rec(a).fillFace = FillSpec{}; Rec(a).fillFace.nFillKind = FILL_SOLID; Rec(a).fillFace.crFill = RGB(10, 200, 10);
    Rec(a).nLineWidth = 1;
    Rec(b).fillFace.nFillKind = FILL_GRADATION;
    Rec(b).crLine = RGB(0, 0, 200);
    Rec(b).nLineWidth = 6;
    Rec(b).crShadow = RGB(60, 60, 60);
    Rec(c).fillFace.nFillKind = FILL_NONE;
    Back();
    Click(ClientOf(200, 200));
    ASSERT_EQ(theApp.m_docHeader.nMainSel, a);
    ExpectFresh("node a");
    Click(ClientOf(400, 200));
    ASSERT_EQ(theApp.m_docHeader.nMainSel, b);
    ExpectFresh("node b of another fill, line and shadow");
    // Tab shows the page of the object it selects, built once: the key's end asks the
    // pane for no second look.
    QSignalSpy looks(m_view.get(), &CCorvinView::userActionEnded);
    QTest::keyClick(m_view.get(), Qt::Key_Tab);
    ASSERT_EQ(theApp.m_docHeader.nMainSel, c);
    EXPECT_EQ(looks.count(), 0);
    ExpectFresh("node c by Tab");
    // A band over all three: the main selection's page, the others selected with it,
    // built once: the release's end asks the pane for no second look.
    Drag(ClientOf(120, 300), ClientOf(700, 150));
    ASSERT_TRUE(Work(a).bSelected && Work(b).bSelected && Work(c).bSelected);
    EXPECT_EQ(looks.count(), 0);
    ExpectFresh("a band of three");
}

TEST_F(PaneFollowsView, ARowEditThenUndoShowsTheValueBefore)
{
    const int n = AddNode(2, 300, 200, 60, 30);
    Rec(n).nLineWidth = 2;
    Back();
    Click(ClientOf(300, 200));
    ASSERT_EQ(theApp.m_docHeader.nMainSel, n);
    Type("オブジェクト", "枠線太さ", "9");
    ASSERT_EQ(Rec(n).nLineWidth, 9);
    ExpectFresh("edit");
    m_view->UndoRedo(TRUE);
    ASSERT_EQ(Rec(n).nLineWidth, 2);
    if (const CGridProperty* row = Row("オブジェクト", "枠線太さ")) {
        EXPECT_EQ(row->FormatValue(), QStringLiteral("2"));
    }
    ExpectFresh("undo");
    m_view->UndoRedo(FALSE);
    ASSERT_EQ(Rec(n).nLineWidth, 9);
    ExpectFresh("redo");
}

// A node dragged and dropped on nothing, onto another node with the question whether to
// join them cancelled, and onto it without joining them: the pane shows where it went (or
// stayed).
TEST_F(PaneFollowsView, ANodeDroppedShowsWhereItWent)
{
    const int a = AddNode(2, 200, 200, 40, 30);
    const int b = AddNode(1, 450, 220, 60, 40);
    Back();
    Click(ClientOf(200, 200));
    ASSERT_EQ(theApp.m_docHeader.nMainSel, a);
    const auto dropAt = [&](QPoint to) {
        const QPoint from = ClientOf(Rec(a).xCenter, Rec(a).yCenter);
        Press(from);
        SendMouseMove(m_view->viewport(), (from + to) / 2);
        SendMouseMove(m_view->viewport(), to);
        Release(to);
    };
    // A drop that moved the node shows the pane anew as it ends, and asks for no second
    // look; one that left the document as it was asks for one.
    QSignalSpy looks(m_view.get(), &CCorvinView::userActionEnded);
    dropAt(ClientOf(260, 330));
    ASSERT_EQ(Rec(a).xCenter, 260);
    EXPECT_EQ(looks.count(), 0);
    ExpectFresh("dropped on nothing");
    m_messages.answerFor = {{30103, IDCANCEL}};
    dropAt(ClientOf(Rec(b).xCenter, Rec(b).yCenter));
    ASSERT_EQ(Rec(a).xCenter, 260) << "the question cancelled: the node stays";
    EXPECT_EQ(looks.count(), 1);
    ExpectFresh("the question cancelled");
    m_messages.answerFor = {{30103, IDNO}};
    dropAt(ClientOf(Rec(b).xCenter, Rec(b).yCenter));
    ASSERT_EQ(Rec(a).xCenter, Rec(b).xCenter) << "moved onto the other node";
    EXPECT_EQ(looks.count(), 1);
    ExpectFresh("dropped onto a node, not joined");
}

} // namespace
