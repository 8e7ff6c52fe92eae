// The view's arrangement, selection and arc commands as the popups send them to
// CCorvinView::OnCommand: the question before a delete, the undo snapshots, the messages
// of the position adjustment, the copied arc attributes held by the view, and the
// modified flag of every change.
#include "ViewFixture.h"

#include "document/InsertTools.h"
#include "edit/Selection.h"
#include "platform/DocumentBase.h"
#include "view/ViewCommandIds.h"

namespace {

// Sends popup command ids straight to the view's OnCommand and checks what comes back. A test
// first builds a small document in the global theApp with Node and AddArc, then marks objects
// through Select, because the commands act on the selection flags and on nMainSel. Results are
// read from the records by index, from the recorded messages, from the view's undo count and from
// the modified flag of m_doc. Steps within a test build on each other, so reordering the commands
// changes the expected values.
class EditCommandsViewTest : public ViewFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the next line already uses m_view.
        ViewFixture::SetUp();
        m_view->SetDocument(&m_doc);
    }
    // Returns the index of the new node, which Rec and Work take; it is not the nId stored in the
    // record.
    int Node(int x, int y)
    {
        const int i = AddNode(SHAPE_RECT, x, y, 40, 20);
        AsInserted(i);
        return i;
    }
    // Only adds to the selection: flags set earlier stay set, and nMain is stored without checking
    // that it is among the objects.
    static void Select(std::initializer_list<int> objects, int nMain)
    {
        for (int i : objects)
            Work(i).bSelected = TRUE;
        theApp.m_docHeader.nMainSel = nMain;
    }
    // Carries just the modified flag here, while the objects live in theApp. Each test gets a
    // fresh one, as googletest builds a new fixture object per test.
    CDocumentBase m_doc;
};

TEST_F(EditCommandsViewTest, DeleteAsksFirstAndNoKeepsEverything)
{
    const int a = Node(200, 200);
    const int b = Node(400, 200);
    Select({a}, a);
    m_messages.answer = IDNO;
    EXPECT_TRUE(m_view->OnCommand(ID_VIEW_DELETE));
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30022);
    EXPECT_EQ(m_messages.messages[0].flags, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(theApp.ObjectCount(), 2);
    // Answering No must leave no snapshot behind, or the next undo would step back to an identical
    // document.
    EXPECT_EQ(m_view->m_nUndoCount, 0);
    EXPECT_FALSE(m_doc.IsModified());

    m_messages.answer = IDYES;
    // Node a is still selected after the No, so adding b makes this delete take both.
    Work(b).bSelected = TRUE;
    m_view->OnCommand(ID_VIEW_DELETE);
    EXPECT_EQ(theApp.ObjectCount(), 0);
    EXPECT_EQ(theApp.m_docHeader.nMainSel, -1);
    // One snapshot covers the whole selection, which is why a single undo is enough below.
    EXPECT_EQ(m_view->m_nUndoCount, 1);
    EXPECT_TRUE(m_doc.IsModified());
    // Undo brings both back.
    m_view->UndoRedo(TRUE);
    EXPECT_EQ(theApp.ObjectCount(), 2);
}

TEST_F(EditCommandsViewTest, DeleteInTextRectangleModeEmptiesTheTextWithoutAsking)
{
    const int a = Node(200, 200);
    SetText(a, QStringLiteral("テキスト"));
    Rec(a).bTextSeparate = TRUE;
    Select({a}, a);
    // With this mode on, the same command empties the text of the rectangle and keeps the object,
    // and it still takes a snapshot.
    m_view->m_bTextRectSelected = TRUE;
    m_view->OnCommand(ID_VIEW_DELETE);
    EXPECT_EQ(m_messages.Count(), 0);
    EXPECT_EQ(theApp.ObjectCount(), 1);
    EXPECT_STREQ(Rec(a).szText, "");
    EXPECT_EQ(m_view->m_nUndoCount, 1);
    // An open in-place editor keeps the key for itself.
    m_view->m_bTextRectSelected = FALSE;
    // Holds the index of the object being edited. Node a is still selected, so the unchanged
    // object count shows that the editor held the delete back.
    m_view->m_nEditObject = a;
    m_view->OnCommand(ID_VIEW_DELETE);
    EXPECT_EQ(theApp.ObjectCount(), 1);
    // No real editor was opened, so the index goes back to -1 before the fixture is torn down.
    m_view->m_nEditObject = -1;
}

TEST_F(EditCommandsViewTest, PositionAdjustReportsWhatItMoved)
{
    // A node already inside the canvas gives the command nothing to move: it reports so with its
    // own message and takes no snapshot.
    Node(200, 200);
    m_view->OnCommand(ID_VIEW_PULL_INTO_CANVAS);
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30034);
    EXPECT_EQ(m_view->m_nUndoCount, 0);
    EXPECT_FALSE(m_doc.IsModified());

    Node(-30, 200);
    Node(990, 490);
    AddArc(ARC_STRAIGHT, {900, 10}, {1100, 10});
    m_view->OnCommand(ID_VIEW_PULL_INTO_CANVAS);
    ASSERT_EQ(m_messages.Count(), 2);
    EXPECT_EQ(m_messages.messages[1].id, 30037);
    // Three of the four objects are counted: the nodes at (-30, 200) and (990, 490) and the arc
    // running to x = 1100. The first node at (200, 200) was in place and is left out.
    EXPECT_EQ(m_messages.messages[1].detail, QStringLiteral("ノード 2個、アーク 1個の位置を"));
    EXPECT_EQ(m_messages.messages[1].flags, MB_OK | MB_ICONINFORMATION);
    EXPECT_EQ(m_view->m_nUndoCount, 1);
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(EditCommandsViewTest, SelectCommandsSetTheSelectionAndTextRectangleMode)
{
    const int a = Node(200, 200);
    const int arc = AddArc(ARC_STRAIGHT, {10, 10}, {100, 10});
    const int b = Node(400, 200);
    SetText(b, QStringLiteral("b"));
    // Only b has a separated text, so it alone answers to the text rectangle command.
    Rec(b).bTextSeparate = TRUE;
    struct Case { int nID; std::vector<int> selected; int nMain; BOOL bTextRect; };
    const Case cases[] = {
        {ID_VIEW_SELECT_TEXT_RECTS, {b}, b, TRUE},
        {ID_VIEW_SELECT_ALL, {a, arc, b}, b, FALSE},
        {ID_VIEW_SELECT_ARCS, {arc}, arc, FALSE},
        {ID_VIEW_SELECT_NODES, {a, b}, b, FALSE},
    };
    // The order matters: the first case turns text rectangle mode on, and select all must turn it
    // off again. The main selection is each time the selected object with the highest index.
    for (const Case& c : cases) {
        EXPECT_TRUE(m_view->OnCommand(c.nID));
        EXPECT_EQ(SelectedObjects(), c.selected) << c.nID;
        EXPECT_EQ(theApp.m_docHeader.nMainSel, c.nMain) << c.nID;
        EXPECT_EQ(m_view->m_bTextRectSelected, c.bTextRect) << c.nID;
    }
    EXPECT_FALSE(m_doc.IsModified()); // a selection is no change of the document
}

TEST_F(EditCommandsViewTest, StackingOrderFromThePopupTakesNoSnapshot)
{
    const int a = Node(200, 200);
    Node(300, 200);
    Node(400, 200);
    Select({a}, a);
    // Stacking order is the order of the records, the last on top. Ids 1, 2, 3 become 2, 3, 1, and
    // nMainSel follows the moved node to index 2.
    m_view->OnCommand(ID_VIEW_MOST_TOP);
    EXPECT_EQ(Rec(2).nId, 1);
    EXPECT_EQ(theApp.m_docHeader.nMainSel, 2);
    m_view->OnCommand(ID_VIEW_MOST_BACK);
    EXPECT_EQ(Rec(0).nId, 1);
    EXPECT_EQ(theApp.m_docHeader.nMainSel, 0);
    // Exchanging places needs two objects: index 0 is still selected and main, and index 1 joins
    // it. Ids 1, 2, 3 become 2, 1, 3.
    Work(1).bSelected = TRUE;
    m_view->OnCommand(ID_VIEW_CHANGE_POS);
    EXPECT_EQ(Rec(0).nId, 2);
    EXPECT_EQ(m_view->m_nUndoCount, 0);
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(EditCommandsViewTest, ApplyToOtherNodesTakesOneSnapshot)
{
    const int main = Node(200, 200);
    const int other = Node(400, 200);
    Rec(main).crLine = 0x0000FF;
    Rec(main).nLineWidth = 5;
    // The main selection is the source of the attributes, and the other selected nodes receive
    // them.
    Select({main, other}, main);
    m_view->OnCommand(ID_VIEW_APPLY_LINE);
    EXPECT_EQ(Rec(other).crLine, 0x0000FFu);
    EXPECT_EQ(Rec(other).nLineWidth, 5);
    EXPECT_EQ(m_view->m_nUndoCount, 1);
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(EditCommandsViewTest, ACopiedArcPatternSurvivesAnInsertionAndAppliesOnce)
{
    const int from = AddArc(ARC_STRAIGHT, {100, 100}, {300, 100});
    Rec(from).bPattern = TRUE;
    Rec(from).nPatternKind = 4;
    Rec(from).aArcEnd[1].nKind = 1;
    Select({from}, from);
    m_view->OnCommand(ID_VIEW_COPY_ARC_PATTERN);
    m_view->OnCommand(ID_VIEW_COPY_ARC_ENDS);
    EXPECT_TRUE(m_view->m_bArcPatternCopied);
    EXPECT_TRUE(m_view->m_bArcEndCopied);
    // A line drawn with the insert tool takes the slot after the last object and comes
    // selected.
    theApp.m_nInsertTool = TOOL_LINE;
    ASSERT_TRUE(m_view->InsertByMode(100, 300, 300, 400));
    theApp.m_nInsertTool = TOOL_EDIT;
    // The checks from here on make sure the apply has a proper target: the new line is selected
    // alone and has no pattern yet, so a pattern found later must come from the copy.
    const int to = theApp.ObjectCount() - 1;
    ASSERT_EQ(to, from + 1);
    ASSERT_EQ(Rec(to).nKind, OBJ_ARC);
    ASSERT_FALSE(Rec(to).bPattern);
    ASSERT_EQ(SelectedObjects(), std::vector<int>{to});
    m_view->OnCommand(ID_VIEW_APPLY_ARC_PATTERN);
    m_view->OnCommand(ID_VIEW_APPLY_ARC_ENDS);
    EXPECT_TRUE(Rec(to).bPattern);
    EXPECT_EQ(Rec(to).nPatternKind, 4);
    EXPECT_EQ(Rec(to).aArcEnd[1].nKind, 1);
    // Applying uses the copy up, separately for the pattern and for the ends.
    EXPECT_FALSE(m_view->m_bArcPatternCopied);
    EXPECT_FALSE(m_view->m_bArcEndCopied);
    EXPECT_TRUE(m_doc.IsModified());
    // A second apply has nothing to apply.
    Rec(to).nPatternKind = 0;
    // The kind was set to 0 just before, so a copy still held would show up as 4 again.
    m_view->OnCommand(ID_VIEW_APPLY_ARC_PATTERN);
    EXPECT_EQ(Rec(to).nPatternKind, 0);
}

TEST_F(EditCommandsViewTest, EndAttributeSwapsAndCopiesMarkTheDocumentModified)
{
    const int arc = AddArc(ARC_STRAIGHT, {100, 100}, {300, 100});
    Rec(arc).aArcEnd[0].nKind = 2;
    Select({arc}, arc);
    struct Case { int nID; int nStart; int nEnd; };
    // Start end selected (nSubSel 0) throughout.
    const Case cases[] = {
        {ID_VIEW_SWAP_ALL_ENDS, 0, 2},
        {ID_VIEW_SWAP_ENDS, 2, 0},
        {ID_VIEW_END_TO_OTHER, 2, 2},
        {ID_VIEW_OTHER_TO_END, 3, 3},   // the end end made a 3 first
    };
    // The cases run on one arc, each starting from the ends the last one left: (2, 0) becomes (0,
    // 2), then (2, 0), then (2, 2).
    for (const Case& c : cases) {
        // Both ends are 2 by now, so copying one to the other would show nothing without a
        // different value at the end.
        if (c.nID == ID_VIEW_OTHER_TO_END)
            Rec(arc).aArcEnd[1].nKind = 3;
        // Cleared in every round, so that each command has to set the flag itself.
        m_doc.SetModifiedFlag(false);
        theApp.m_docHeader.nSubSel = 0;
        m_view->OnCommand(c.nID);
        EXPECT_EQ(Rec(arc).aArcEnd[0].nKind, c.nStart) << c.nID;
        EXPECT_EQ(Rec(arc).aArcEnd[1].nKind, c.nEnd) << c.nID;
        EXPECT_TRUE(m_doc.IsModified()) << c.nID;
    }
    EXPECT_EQ(m_view->m_nUndoCount, 0);
}

TEST_F(EditCommandsViewTest, EndSelectionAndDirectionReversal)
{
    const int node = Node(500, 300);
    const int arc = AddArc(ARC_CURVE2, {100, 100}, {300, 100});
    Attach(arc, 1, node, 0);
    Rec(arc).aArcEnd[1].nKind = 1; // an arrowhead at the end end
    Select({arc}, arc);
    m_view->OnCommand(ID_VIEW_SELECT_END_END);
    // nSubSel names the selected end of an arc: 0 is the start and 9 the end.
    EXPECT_EQ(theApp.m_docHeader.nSubSel, 9);
    m_view->OnCommand(ID_VIEW_SELECT_OTHER_END);
    EXPECT_EQ(theApp.m_docHeader.nSubSel, 0);
    m_view->OnCommand(ID_VIEW_SELECT_START_END);
    EXPECT_EQ(theApp.m_docHeader.nSubSel, 0);

    m_view->OnCommand(ID_VIEW_REVERSE_ARC);
    EXPECT_EQ(m_view->m_nUndoCount, 1);
    // The arc still hangs on the node, now by its start; the arrowhead record stays at
    // the end end, which is the free end now.
    EXPECT_EQ(Rec(arc).anEndObjectId[0], Rec(node).nId);
    // The connection point number moves along with the node's id from end 1 to end 0.
    EXPECT_EQ(Rec(arc).anEndPoint[0], 0);
    EXPECT_EQ(Rec(arc).aptEnd[1], (POINT{100, 100}));
    EXPECT_EQ(Rec(arc).aArcEnd[1].nKind, 1);
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(EditCommandsViewTest, StraightenPutsTheControlPointsOnTheLine)
{
    const int arc = AddArc(ARC_CURVE1, {100, 100}, {300, 200});
    Rec(arc).anParam[0] = 50;
    Rec(arc).anParam[1] = 400;
    Select({arc}, arc);
    m_view->OnCommand(ID_VIEW_STRAIGHTEN_ARC);
    // The two parameters are the control point's x and y. From (50, 400) it lands midway between
    // the ends: (100 + 300) / 2 = 200 and (100 + 200) / 2 = 150.
    EXPECT_EQ(Rec(arc).anParam[0], 200);
    EXPECT_EQ(Rec(arc).anParam[1], 150);
    EXPECT_EQ(m_view->m_nUndoCount, 1);
    EXPECT_TRUE(m_doc.IsModified());
}

} // namespace
