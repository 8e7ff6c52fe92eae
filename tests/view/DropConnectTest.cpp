// Dropping dragged nodes on another node through the widget: the questions asked, the
// arcs that join them, and the drops that simply move.
#include "ViewFixture.h"

#include "edit/ConnectByDrop.h"

#include <QTest>

#include <vector>

namespace {

class DropConnect : public ViewFixture {
protected:
    int NewNode(int x, int y)
    {
        const int i = AddNode(2, x, y, 50, 40);
        AsInserted(i);
        return i;
    }

    // Three selected nodes, the last the main selection, and an unselected fourth on the
    // right.
    void SetUp() override
    {
        ViewFixture::SetUp();
        theApp.m_bDspRound = FALSE; // the rotation circles would take presses near the nodes
        Build();
    }

    // The scene afresh, for each case of a table.
    void Build()
    {
        FreshDocument();
        m_messages.messages.clear();
        m_moved = {NewNode(150, 150), NewNode(150, 350), NewNode(350, 250)};
        m_target = NewNode(700, 250);
        for (const int n : m_moved)
            Work(n).bSelected = TRUE;
        m_view->SelectAsMain(m_moved[2]);
        Back();
    }

    // The main node dragged by its centre onto the target's centre.
    void DropOnTarget() { Drag(QPoint(350, 250), QPoint(700, 250)); }

public:
    std::vector<int> m_moved;
    int m_target = -1;
};

TEST_F(DropConnect, YesJoinsEveryDroppedNodeByAStraightArc)
{
    struct Case {
        const char* name;
        int ends; // the answer to the arrow question
        int startEnd, endEnd;
    };
    const Case cases[] = {
        {"Yes: an arrow at the target only", IDYES, ARCEND_ARROW, ARCEND_NONE},
        {"No: arrows at both ends", IDNO, ARCEND_ARROW, ARCEND_ARROW},
        {"Cancel: no arrows", IDCANCEL, ARCEND_NONE, ARCEND_NONE},
    };
    for (const Case& c : cases) {
        Build();
        m_messages.answerFor = {{30103, IDYES}, {30105, c.ends}};
        const int undoBefore = m_view->m_nUndoCount;
        DropOnTarget();
        ASSERT_EQ(theApp.m_docHeader.nObjectCount, 7) << c.name;
        ASSERT_EQ(m_messages.Count(), 2) << c.name;
        EXPECT_EQ(m_messages.messages[0].id, 30103) << c.name;
        EXPECT_EQ(m_messages.messages[1].id, 30105) << c.name;
        EXPECT_EQ(m_view->m_nUndoCount, undoBefore + 1) << c.name;
        for (int k = 0; k < 3; ++k) {
            const ObjectRecord& arc = Rec(4 + k);
            EXPECT_EQ(arc.nKind, OBJ_ARC) << c.name;
            EXPECT_EQ(arc.nArcKind, ARC_STRAIGHT) << c.name;
            EXPECT_EQ(arc.anEndObjectId[0], Rec(m_target).nId) << c.name << " arc " << k;
            EXPECT_EQ(arc.anEndObjectId[1], Rec(m_moved[k]).nId) << c.name << " arc " << k;
            EXPECT_EQ(arc.anEndPoint[0], -1) << c.name;
            EXPECT_EQ(arc.anEndPoint[1], -1) << c.name;
            EXPECT_EQ(arc.aArcEnd[0].nKind, c.startEnd) << c.name;
            EXPECT_EQ(arc.aArcEnd[1].nKind, c.endEnd) << c.name;
            EXPECT_EQ(arc.szText[0], '\0') << c.name;
            EXPECT_EQ(Work(4 + k).bSelected, k == 2) << c.name << ": only the last arc is selected";
        }
        EXPECT_EQ(theApp.m_docHeader.nMainSel, 6) << c.name;
        for (const int n : m_moved)
            EXPECT_FALSE(Work(n).bSelected) << c.name;
        EXPECT_EQ(Rec(m_moved[2]).xCenter, 350) << c.name << ": the nodes stay";
        EXPECT_EQ(Rec(m_moved[0]).yCenter, 150) << c.name;
    }
}

TEST_F(DropConnect, CancelLeavesEverythingAsItWas)
{
    m_messages.answer = IDCANCEL;
    const int undoBefore = m_view->m_nUndoCount;
    DropOnTarget();
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, 4);
    EXPECT_EQ(m_messages.Count(), 1) << "the arrow question is not asked";
    EXPECT_EQ(Rec(m_moved[2]).xCenter, 350);
    EXPECT_EQ(m_view->m_nUndoCount, undoBefore);
    EXPECT_EQ(theApp.m_docHeader.nMainSel, m_moved[2]);
    for (const int n : m_moved)
        EXPECT_TRUE(Work(n).bSelected);
}

TEST_F(DropConnect, NoMovesTheNodesToTheDrop)
{
    m_messages.answer = IDNO;
    const int undoBefore = m_view->m_nUndoCount;
    DropOnTarget();
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, 4);
    EXPECT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(Rec(m_moved[2]).xCenter, 700);
    EXPECT_EQ(Rec(m_moved[0]).xCenter, 500) << "the others move by the same offset";
    EXPECT_EQ(m_view->m_nUndoCount, undoBefore + 1);
}

TEST_F(DropConnect, DropsThatOnlyMove)
{
    struct Case {
        const char* name;
        void (*prepare)(DropConnect&);
    };
    const Case cases[] = {
        {"target already joined to the main node",
         [](DropConnect& t) {
             const int a = AddArc(ARC_STRAIGHT, POINT{700, 250}, POINT{350, 250});
             Attach(a, 0, t.m_moved[2], -1);
             Attach(a, 1, t.m_target, -1);
         }},
        {"target fixed", [](DropConnect& t) { Rec(t.m_target).bFixed = TRUE; }},
        {"target selected", [](DropConnect& t) { Work(t.m_target).bSelected = TRUE; }},
    };
    for (const Case& c : cases) {
        Build();
        m_messages.answer = IDYES;
        c.prepare(*this);
        const int count = theApp.m_docHeader.nObjectCount;
        Back();
        DropOnTarget();
        EXPECT_EQ(m_messages.Count(), 0) << c.name;
        EXPECT_EQ(theApp.m_docHeader.nObjectCount, count) << c.name;
        EXPECT_EQ(Rec(m_moved[2]).xCenter, 700) << c.name;
    }
}

TEST_F(DropConnect, FullTableKeepsTheArcsMadeAndMoves)
{
    // Room for two of the three arcs.
    for (int i = theApp.m_docHeader.nObjectCount; i < 998; ++i) {
        const int n = AddNode(2, 900, 450, 5, 5);
        Rec(n).bFixed = TRUE;
    }
    Back();
    m_messages.answerFor = {{30103, IDYES}, {30105, IDYES}};
    DropOnTarget();
    EXPECT_TRUE(m_messages.Has(30163));
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, 1000);
    EXPECT_EQ(Rec(998).nKind, OBJ_ARC);
    EXPECT_EQ(Rec(999).nKind, OBJ_ARC);
    EXPECT_FALSE(Work(998).bSelected) << "the selection is the user's";
    EXPECT_EQ(theApp.m_docHeader.nMainSel, m_moved[2]);
    EXPECT_EQ(Rec(m_moved[2]).xCenter, 700) << "the nodes are moved instead";
}

TEST_F(DropConnect, LinkedEitherWayRound)
{
    const int a = AddArc(ARC_STRAIGHT, POINT{0, 0}, POINT{10, 10});
    EXPECT_FALSE(AreObjectsLinked(theApp, m_target, m_moved[0]));
    Attach(a, 0, m_moved[0], -1);
    Attach(a, 1, m_target, 2);
    EXPECT_TRUE(AreObjectsLinked(theApp, m_target, m_moved[0]));
    EXPECT_TRUE(AreObjectsLinked(theApp, m_moved[0], m_target));
    EXPECT_FALSE(AreObjectsLinked(theApp, m_target, m_moved[1]));
}

} // namespace
