// The group inserts over the document tables: every point, parameter and join of the
// comment, the brackets and the relation lines, and a group cut short by a full table.
#include "DocumentTest.h"

#include "document/InsertTools.h"
#include "edit/InsertGroups.h"
#include "platform/Sjis.h"

#include <functional>
#include <vector>

namespace {

// Runs the group inserts against the global theApp and reads the finished records back by index,
// so the order in which a group makes its parts is under test as well as their geometry. Brackets
// and relation lines are tables of expected records, each walked by one loop that starts every
// case with FreshDocument, because the expected indexes count from 0. ExpectAttached and
// ExpectFree check how the parts hang on each other. The last test fills the table first, so that
// a group runs out of room partway, and checks what remains.
class InsertGroupsTest : public DocumentTest {
protected:
    static void Fill(int nCount)
    {
        for (int i = 0; i < nCount; ++i)
            AddBlankNode(SHAPE_RECT, 10, 10, 5, 5);
    }
    // The arguments nArc and nTarget are table indexes, but a record stores the id of its partner,
    // so the target's id is looked up here. Comparing with the index itself would fail, since the
    // first object of a fresh document has index 0 and id 1.
    static void ExpectAttached(int nArc, int nEnd, int nTarget, int nPoint)
    {
        EXPECT_EQ(Rec(nArc).anEndObjectId[nEnd], Rec(nTarget).nId);
        EXPECT_EQ(Rec(nArc).anEndPoint[nEnd], nPoint);
    }
    // A free end holds the pair -1 for the object and -2 for the point. Both are checked, because
    // -2 can also stand beside a real id, as in the comment's box.
    static void ExpectFree(int nArc, int nEnd)
    {
        EXPECT_EQ(Rec(nArc).anEndObjectId[nEnd], -1);
        EXPECT_EQ(Rec(nArc).anEndPoint[nEnd], -2);
    }
    CanvasEditState m_edit;
};

TEST_F(InsertGroupsTest, CommentAtAPointHasItsCircleAboveRightAndItsBoxOnThePoint)
{
    // The last two arguments of -1 mean a click without a drag. The box is then 100 x 80 around
    // (300, 200), and the leader starts one whole box size to the right and up: 300 + 100 = 400
    // and 200 - 80 = 120. The leader is made first, yet nMain names the box at index 1.
    const GroupInsert g = InsertComment(theApp, m_edit, 300, 200, -1, -1);
    ASSERT_TRUE(g.bComplete);
    ASSERT_EQ(theApp.m_docHeader.nObjectCount, 2);
    EXPECT_EQ(g.nMain, 1);
    const ObjectRecord& leader = Rec(0);
    EXPECT_EQ(leader.nKind, OBJ_ARC);
    EXPECT_EQ(leader.nArcKind, ARC_STRAIGHT);
    EXPECT_EQ(leader.aptEnd[0], (POINT{400, 120}));
    EXPECT_EQ(leader.aptEnd[1], (POINT{300, 200}));
    EXPECT_EQ(leader.aArcEnd[0].nKind, ARCEND_CIRCLE);
    EXPECT_EQ(leader.aArcEnd[0].nLength, 1);
    EXPECT_EQ(leader.aArcEnd[0].nWidth, 1);
    EXPECT_EQ(leader.aArcEnd[1].nKind, ARCEND_NONE);
    ExpectFree(0, 0);
    ExpectAttached(0, 1, 1, -1);

    const ObjectRecord& box = Rec(1);
    EXPECT_EQ(box.nKind, OBJ_NODE);
    EXPECT_EQ(box.nShape, SHAPE_RECT);
    EXPECT_EQ((POINT{box.xCenter, box.yCenter}), (POINT{300, 200}));
    EXPECT_EQ(box.nHalfWidth, 50);
    EXPECT_EQ(box.nHalfHeight, 40);
    EXPECT_EQ(Sjis::ToUnicode(box.szText), QStringLiteral("新しい\r\nテキスト"));
    EXPECT_EQ(box.fillFace.crFill, RGB(255, 255, 255));
    EXPECT_EQ(box.fillFace.nFillKind, FILL_NONE);
    EXPECT_EQ(box.crLine, RGB(0, 0, 0));
    // The link is kept on both sides: the leader's end 1 names the box with point -1, and the box
    // names the leader in its own slot 0 with point -2. Changing one side alone breaks this pair.
    ExpectAttached(1, 0, 0, -2);
    EXPECT_TRUE(Work(0).bSelected);
    EXPECT_TRUE(Work(1).bSelected);
}

TEST_F(InsertGroupsTest, DraggedCommentRunsFromThePressToTheBoxAtTheRelease)
{
    InsertComment(theApp, m_edit, 500, 100, 200, 300);
    EXPECT_EQ(Rec(0).aptEnd[0], (POINT{500, 100}));
    EXPECT_EQ(Rec(0).aptEnd[1], (POINT{200, 300}));
    EXPECT_EQ((POINT{Rec(1).xCenter, Rec(1).yCenter}), (POINT{200, 300}));
}

struct BracketArc {
    POINT start, end;
    // Holds only the leading parameters that matter for the arc kind: three x, y pairs for a curly
    // arc and a single distance for a square one.
    std::vector<int> params;
};

struct BracketCase {
    const char* name;
    int nTool, x1, y1, x2, y2;
    int nArcKind;
    int w, h; // the size arguments the arcs keep as half sizes
    BracketArc a, b;
};

TEST_F(InsertGroupsTest, BracketsPointByPoint)
{
    // One stored size is the full span over both arms, the other twice the depth. The first case
    // spans 200 and is 40 deep, so it keeps 200 and 80; the vertical square drag is 40 deep and
    // spans 200, so it keeps 80 and 200. Both arcs start in the middle of the span, and their
    // parameters lie at half the depth, such as y = 120 between 100 and 140.
    const BracketCase cases[] = {
        {"horizontal curly, dragged", TOOL_BRACE_H, 100, 100, 300, 140, ARC_CURVE2, 200, 80,
         {{200, 100}, {100, 140}, {200, 120, 150, 120, 100, 120}},
         {{200, 100}, {300, 140}, {200, 120, 250, 120, 300, 120}}},
        {"vertical curly, at a point", TOOL_BRACE_V, 400, 300, -1, -1, ARC_CURVE2, 100, 80,
         {{400, 300}, {450, 260}, {425, 300, 425, 280, 425, 260}},
         {{400, 300}, {450, 340}, {425, 300, 425, 320, 425, 340}}},
        {"horizontal square, at a point", TOOL_BRACKET_H, 400, 300, -1, -1, ARC_V2POINT, 100, 80,
         {{400, 300}, {350, 340}, {20}}, {{400, 300}, {450, 340}, {20}}},
        {"vertical square, at a point", TOOL_BRACKET_V, 400, 300, -1, -1, ARC_H2POINT, 100, 80,
         {{400, 300}, {450, 260}, {25}}, {{400, 300}, {450, 340}, {25}}},
        {"vertical square, dragged", TOOL_BRACKET_V, 100, 100, 140, 300, ARC_H2POINT, 80, 200,
         {{100, 200}, {140, 100}, {20}}, {{100, 200}, {140, 300}, {20}}},
    };
    for (const BracketCase& c : cases) {
        SCOPED_TRACE(c.name);
        FreshDocument();
        const GroupInsert g = InsertBracket(theApp, m_edit, c.nTool, c.x1, c.y1, c.x2, c.y2);
        ASSERT_TRUE(g.bComplete);
        ASSERT_EQ(theApp.m_docHeader.nObjectCount, 2);
        EXPECT_EQ(g.nMain, 1);
        for (int k = 0; k < 2; ++k) {
            const BracketArc& e = k == 0 ? c.a : c.b;
            const ObjectRecord& o = Rec(k);
            EXPECT_EQ(o.nKind, OBJ_ARC);
            EXPECT_EQ(o.nArcKind, c.nArcKind);
            EXPECT_EQ(o.aptEnd[0], e.start) << "arc " << k;
            EXPECT_EQ(o.aptEnd[1], e.end) << "arc " << k;
            EXPECT_EQ(o.nHalfWidth, c.w);
            EXPECT_EQ(o.nHalfHeight, c.h);
            EXPECT_EQ(std::vector<int>(o.anParam, o.anParam + e.params.size()), e.params) << "arc " << k;
            EXPECT_TRUE(Work(k).bSelected);
            ExpectFree(k, 1);
        }
        ExpectFree(0, 0);
        // The second arc's start hangs on point 0 of the first, which joins the halves at the
        // bracket's tip. The other three ends must stay free.
        ExpectAttached(1, 0, 0, 0);
    }
}

struct RelationArc {
    int nArcKind;
    POINT start, end;
    int nParent; // index of the object the start hangs on, -1 free
    int nPoint;
};

struct RelationCase {
    const char* name;
    int nTool, x1, y1, x2, y2;
    std::vector<RelationArc> arcs; // the marriage line first
};

TEST_F(InsertGroupsTest, RelationLinesPointByPoint)
{
    // With three children the middle one drops from the marriage line's centre (200, 100), and the
    // others branch off halfway down, at y = 100 + 160 / 2 = 180. With four children to one side,
    // half the line's width is shared out: 100 / 4 = 25 between neighbours, in the direction of
    // the drag. There each later child hangs on the one before it, not on the marriage line.
    const RelationCase cases[] = {
        {"two parents, three children", TOOL_FAMILY_3, 100, 100, 300, 260,
         {{ARC_STRAIGHT, {100, 100}, {300, 100}, -1, -2},
          {ARC_STRAIGHT, {200, 100}, {200, 260}, 0, 1},
          {ARC_H1POINT, {200, 180}, {300, 260}, 1, 1},
          {ARC_H1POINT, {200, 180}, {100, 260}, 1, 1}}},
        {"four children to one side, dragged from right to left", TOOL_FAMILY_SIDE_4, 300, 100, 100, 260,
         {{ARC_STRAIGHT, {300, 100}, {100, 100}, -1, -2},
          {ARC_V2POINT, {200, 100}, {175, 260}, 0, 1},
          {ARC_H1POINT, {175, 180}, {150, 260}, 1, 2},
          {ARC_H1POINT, {150, 180}, {125, 260}, 2, 1},
          {ARC_H1POINT, {125, 180}, {100, 260}, 3, 1}}},
        {"four children to one side, dragged from left to right", TOOL_FAMILY_SIDE_4, 100, 100, 300, 260,
         {{ARC_STRAIGHT, {100, 100}, {300, 100}, -1, -2},
          {ARC_V2POINT, {200, 100}, {225, 260}, 0, 1},
          {ARC_H1POINT, {225, 180}, {250, 260}, 1, 2},
          {ARC_H1POINT, {250, 180}, {275, 260}, 2, 1},
          {ARC_H1POINT, {275, 180}, {300, 260}, 3, 1}}},
        {"one child, at a point", TOOL_FAMILY_1, 100, 100, -1, -1,
         {{ARC_STRAIGHT, {100, 100}, {200, 100}, -1, -2}, {ARC_STRAIGHT, {150, 100}, {150, 180}, 0, 1}}},
    };
    for (const RelationCase& c : cases) {
        SCOPED_TRACE(c.name);
        FreshDocument();
        const GroupInsert g = InsertRelationLines(theApp, m_edit, c.nTool, c.x1, c.y1, c.x2, c.y2);
        ASSERT_TRUE(g.bComplete);
        ASSERT_EQ(theApp.m_docHeader.nObjectCount, static_cast<int>(c.arcs.size()));
        EXPECT_EQ(g.nMain, 0);
        EXPECT_EQ(Rec(0).nLineStyle, LINE_DOUBLE);
        for (int k = 0; k < static_cast<int>(c.arcs.size()); ++k) {
            SCOPED_TRACE(k);
            const RelationArc& e = c.arcs[k];
            const ObjectRecord& o = Rec(k);
            EXPECT_EQ(o.nArcKind, e.nArcKind);
            EXPECT_EQ(o.aptEnd[0], e.start);
            EXPECT_EQ(o.aptEnd[1], e.end);
            if (e.nParent < 0) {
                ExpectFree(k, 0);
            } else {
                ExpectAttached(k, 0, e.nParent, e.nPoint);
            }
            ExpectFree(k, 1);
            // The bend lies at half the height, 160 / 2 = 80. The number is fixed here, so a new
            // case with an arc of this kind must also be 160 high.
            if (e.nArcKind == ARC_V2POINT) {
                EXPECT_EQ(o.anParam[0], 80);
            }
            EXPECT_TRUE(Work(k).bSelected);
        }
    }
}

TEST_F(InsertGroupsTest, AGroupCutShortByAFullTableKeepsWhatItMade)
{
    struct Case {
        const char* name;
        std::function<GroupInsert(CanvasEditState&)> insert;
        int nMade;
    };
    const Case cases[] = {
        {"comment", [](CanvasEditState& e) { return InsertComment(theApp, e, 300, 200, -1, -1); }, 1},
        {"bracket", [](CanvasEditState& e) { return InsertBracket(theApp, e, TOOL_BRACE_H, 300, 200, -1, -1); }, 1},
        {"relation lines, two short",
         [](CanvasEditState& e) { return InsertRelationLines(theApp, e, TOOL_FAMILY_SIDE_3, 300, 200, -1, -1); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshDocument();
        m_messages.messages.clear();
        // Leaves room for exactly nMade objects. The third tool would need four, a marriage line
        // and three children, so with two slots it stops after the first child.
        Fill(MAX_OBJECTS - c.nMade);
        const GroupInsert g = c.insert(m_edit);
        EXPECT_FALSE(g.bComplete);
        EXPECT_EQ(theApp.m_docHeader.nObjectCount, MAX_OBJECTS);
        EXPECT_TRUE(m_messages.Has(30163));
        EXPECT_EQ(m_messages.Count(), 1);
        // The chosen object when it was made (the marriage line comes first), else the last.
        EXPECT_EQ(g.nMain, MAX_OBJECTS - c.nMade);
        for (int i = MAX_OBJECTS - c.nMade; i < MAX_OBJECTS; ++i)
            EXPECT_TRUE(Work(i).bSelected);
    }
    // The comment's leader stays free at its end: its box was never made.
    FreshDocument();
    Fill(MAX_OBJECTS - 1);
    InsertComment(theApp, m_edit, 300, 200, -1, -1);
    ExpectFree(MAX_OBJECTS - 1, 1);
}

} // namespace
