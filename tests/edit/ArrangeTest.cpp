// The arrangement commands over the document tables: stacking order, swapping, turning
// by fixed angles, mirroring, pulling stray objects onto the canvas, deleting, selecting
// by kind and applying the main selection's attributes to the other selected nodes.
#include "ArrangeFixture.h"

#include "edit/ApplyToNodes.h"
#include "edit/Arrange.h"
#include "edit/DeleteObjects.h"
#include "edit/Selection.h"
#include "platform/Picture.h"

#include <climits>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// The tests build a few objects, select some, run one command and then read the records back.
// Objects are addressed by their index in the tables, which a reordering or a deletion changes,
// while nId stays with its record; that is why order is checked through Ids().
class ArrangeTest : public ArrangeFixture {
protected:
    // BoxQuad takes the full width and height and the top left corner, so the default node is
    // drawn 40 x 20 around its centre. The box is not scaled by the zoom; a test that changes
    // fZoom has to place its own.
    static int Node(int x, int y, int halfW = 20, int halfH = 10)
    {
        const int i = AddBlankNode(SHAPE_RECT, x, y, halfW, halfH);
        PlaceOnBox(i, BoxQuad(2 * halfW, 2 * halfH, x - halfW, y - halfH));
        return i;
    }
    // The ids in table order. Objects are numbered from 1 as they are added, so three new ones
    // read {1, 2, 3}, and any other sequence shows how the records moved.
    static std::vector<int> Ids()
    {
        std::vector<int> ids;
        for (int i = 0; i < theApp.ObjectCount(); ++i)
            ids.push_back(Rec(i).nId);
        return ids;
    }
};

TEST_F(ArrangeTest, FrontAndBackKeepEachGroupsOrder)
{
    struct Case { bool bFront; std::vector<int> ids; int nMain; };
    // The object at index 1, with id 2, is the one moved. The front is the end of the table,
    // giving {1, 3, 2} with the main selection at 2; the back is its beginning, giving {2, 1, 3}
    // with the main selection at 0.
    const Case cases[] = {{true, {1, 3, 2}, 2}, {false, {2, 1, 3}, 0}};
    for (const Case& c : cases) {
        FreshDocument();
        for (int k = 0; k < 3; ++k)
            Node(100 + 100 * k, 100);
        Select({1}, 1);
        EXPECT_EQ(MoveSelectionToFrontBack(c.bFront), StackResult::Done);
        EXPECT_EQ(Ids(), c.ids) << c.bFront;
        EXPECT_EQ(theApp.m_docHeader.nMainSel, c.nMain);
        EXPECT_TRUE(Work(c.nMain).bSelected);   // the selected flag travels with its object
        EXPECT_EQ(CountSelected(theApp), 1);
    }
}

TEST_F(ArrangeTest, SwapNeedsExactlyTwoSelected)
{
    for (int k = 0; k < 3; ++k)
        Node(100 + 100 * k, 100);
    Select({0}, 0);
    EXPECT_FALSE(SwapSelectedPair());
    // Select adds to what is already selected, so this makes three; clearing the flag of object 1
    // further down leaves the pair 0 and 2.
    Select({0, 1, 2}, 0);
    EXPECT_FALSE(SwapSelectedPair());
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3}));
    Work(1).bSelected = FALSE;
    EXPECT_TRUE(SwapSelectedPair());
    EXPECT_EQ(Ids(), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(theApp.m_docHeader.nMainSel, 0); // the index stays: it names the other object now
}

TEST_F(ArrangeTest, FixedTurnsOfNodesDecoratedTextsAndTextRectangles)
{
    const int node = Node(300, 200);
    const int text = AddBlankNode(SHAPE_RECT, 500, 200, 40, 20);
    Rec(text).nKind = OBJ_TEXT;
    Select({node, text}, node);
    // A node adds the angle to the one it has: 270 degrees twice is about 9.42478 radians, from
    // which 6.283185307 is taken. That constant is slightly short of a full turn, so the result is
    // not exactly pi, and the comparison below is close enough to notice a more precise one.
    RotateSelectionTo(false, true, 270);
    RotateSelectionTo(false, true, 270);
    // Two right turns: 270 degrees twice, brought back under a full turn.
    EXPECT_DOUBLE_EQ(Rec(node).dAngle, 3.1415926537693792);
    // A decorated text is set to the angle on each press.
    EXPECT_DOUBLE_EQ(Rec(text).dAngle, 270 * (4.0 * std::atan(1.0)) / 180.0);
    // "傾斜なし" sets 0 whatever the node had.
    RotateSelectionTo(false, true, 0);
    EXPECT_EQ(Rec(node).dAngle, 0.0);
    // In text-rectangle mode only the text angle turns.
    Rec(node).dTextAngle = 6.0;
    // 90 degrees added to 6.0 gives about 7.5708, over a full turn, so it is brought back to about
    // 1.2876. The angle of the node itself must stay 0.
    RotateSelectionTo(true, true, 90);
    EXPECT_NEAR(Rec(node).dTextAngle, 6.0 + 1.5707963267948966 - 6.283185307, 1e-12);
    EXPECT_EQ(Rec(node).dAngle, 0.0);
}

TEST_F(ArrangeTest, NoTiltLevelsAStraightArcUnlessItIsNearlyVertical)
{
    struct Case { POINT s, e; POINT expS, expE; };
    // Levelling gives both ends the mean of their heights and keeps their x. In the first case
    // (100 + 160) / 2 is 130; in the last (100 + 301) / 2 is 200.5, cut to 200.
    const Case cases[] = {
        {{100, 100}, {200, 160}, {100, 130}, {200, 130}}, // levelled through the midpoint
        {{100, 100}, {104, 300}, {100, 100}, {104, 300}}, // ends 4 pixels apart: left alone
        {{100, 100}, {105, 301}, {100, 200}, {105, 200}}, // 5 apart: levelled
    };
    for (const Case& c : cases) {
        FreshDocument();
        const int arc = Arc(ARC_STRAIGHT, c.s, c.e);
        Select({arc}, arc);
        RotateSelectionTo(false, true, 0);
        EXPECT_EQ(Rec(arc).aptEnd[0], c.expS) << c.e.x;
        EXPECT_EQ(Rec(arc).aptEnd[1], c.expE) << c.e.x;
    }
}

TEST_F(ArrangeTest, HalfTurnOfACurveTurnsItsEndsAndControlPointsAboutTheMidpoint)
{
    const int arc = Arc(ARC_CURVE3, {100, 100}, {300, 200});
    for (int k = 0; k < 5; ++k) {
        // The five control points stand at x 120, 150, 180, 210 and 240, all at y 90. A half turn
        // about (200, 150) takes x to 400 - x and y to 300 - y, so the first one lands at (280,
        // 210).
        Rec(arc).anParam[2 * k] = 120 + 30 * k;
        Rec(arc).anParam[2 * k + 1] = 90;
    }
    Select({arc}, arc);
    RotateSelectionTo(false, true, 180);
    // About M = (200, 150): each point lands opposite (truncating turn, a pixel at most off).
    EXPECT_NEAR(Rec(arc).aptEnd[0].x, 300, 1);
    EXPECT_NEAR(Rec(arc).aptEnd[0].y, 200, 1);
    EXPECT_NEAR(Rec(arc).aptEnd[1].x, 100, 1);
    EXPECT_NEAR(Rec(arc).aptEnd[1].y, 100, 1);
    for (int k = 0; k < 5; ++k) {
        EXPECT_NEAR(Rec(arc).anParam[2 * k], 400 - (120 + 30 * k), 1) << k;
        EXPECT_NEAR(Rec(arc).anParam[2 * k + 1], 210, 1) << k;
    }
}

TEST_F(ArrangeTest, ArcsTurnTheWayTheButtonsSayAsNodesDo)
{
    // 270 degrees counterclockwise is "右へ90度": the left end of a level arc goes up.
    struct Case { int nDegrees; POINT s, e; };
    // The arc turns about its midpoint (200, 100), with y growing downwards. At 270 the left end
    // (100, 100) comes to (200, 0), above the middle; at 90 it comes to (200, 200), below it. A
    // turn in the wrong direction would exchange the two cases.
    const Case cases[] = {{270, {200, 0}, {200, 200}}, {90, {200, 200}, {200, 0}}};
    for (const Case& c : cases) {
        FreshDocument();
        const int arc = Arc(ARC_STRAIGHT, {100, 100}, {300, 100});
        Select({arc}, arc);
        RotateSelectionTo(false, true, c.nDegrees);
        EXPECT_NEAR(Rec(arc).aptEnd[0].x, c.s.x, 1) << c.nDegrees;
        EXPECT_NEAR(Rec(arc).aptEnd[0].y, c.s.y, 1) << c.nDegrees;
        EXPECT_NEAR(Rec(arc).aptEnd[1].x, c.e.x, 1) << c.nDegrees;
        EXPECT_NEAR(Rec(arc).aptEnd[1].y, c.e.y, 1) << c.nDegrees;
    }
}

TEST_F(ArrangeTest, MirrorFlipsNodesMovesTheirPointEndsAndLeavesImagesAndAttachedArcs)
{
    const int node = Node(300, 200);
    const int image = Node(600, 200);
    // An object with the image shape is selected with the others but must not get the flip flag.
    Rec(image).nShape = SHAPE_IMAGE;
    const int onPoint = Arc(ARC_STRAIGHT, {280, 150}, {50, 50});
    Rec(onPoint).anEndObjectId[0] = Rec(node).nId;
    Rec(onPoint).anEndPoint[0] = 0;
    // Both ends lie at y 400, so that is the mirror axis: a control point at y 300 goes to 500.
    // The x values, 110 onwards, must not change in a vertical mirroring.
    const int curve = Arc(ARC_CURVE2, {100, 400}, {200, 400});
    for (int k = 0; k < 5; ++k) {
        Rec(curve).anParam[2 * k] = 110 + k;
        Rec(curve).anParam[2 * k + 1] = 300;
    }
    Select({node, image, curve, onPoint}, node);
    ReverseSelectedObjects(true);
    EXPECT_TRUE(Rec(node).bFlipV);
    EXPECT_FALSE(Rec(node).bFlipH);
    EXPECT_FALSE(Rec(image).bFlipV);
    // The end on the node's point was mirrored about its centre before the arc ends follow
    // the point again; the attached arc itself is not mirrored.
    EXPECT_EQ(Rec(onPoint).aptEnd[1], (POINT{50, 50}));
    // A curve of kind 14 mirrors three control points, no more.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(Rec(curve).anParam[2 * k + 1], 500) << k;
    for (int k = 3; k < 5; ++k)
        EXPECT_EQ(Rec(curve).anParam[2 * k + 1], 300) << k;
    EXPECT_EQ(Rec(curve).anParam[0], 110);
}

TEST_F(ArrangeTest, PullInCountsAndMovesStrayNodesAndArcs)
{
    const int inside = Node(300, 200);
    // With a half width of 20 the box runs from -15 to 25, so the object counts as stray although
    // its centre is on the canvas.
    const int left = Node(5, 200);
    const int arc = Arc(ARC_STRAIGHT, {900, 450}, {1040, 530});
    const int arcInside = Arc(ARC_STRAIGHT, {10, 10}, {50, 50});
    const OutsideCount before = CountOutsideCanvas();
    EXPECT_EQ(before.nNodes, 1);
    EXPECT_EQ(before.nArcs, 1);
    // The arc is moved as a whole and keeps its shape: its far end (1040, 530) is 40 and 30 beyond
    // the 1000 x 500 canvas, so both ends move by (-40, -30). The returned counts are those of the
    // objects moved, equal to the count taken before.
    const OutsideCount n = PullObjectsIntoCanvas();
    EXPECT_EQ(n.nNodes, 1);
    EXPECT_EQ(n.nArcs, 1);
    EXPECT_EQ(Rec(inside).xCenter, 300);
    EXPECT_GT(Rec(left).xCenter, 5);
    EXPECT_EQ(Rec(arc).aptEnd[0], (POINT{860, 420}));
    EXPECT_EQ(Rec(arc).aptEnd[1], (POINT{1000, 500}));
    EXPECT_EQ(Rec(arcInside).aptEnd[0], (POINT{10, 10}));
    EXPECT_FALSE(CountOutsideCanvas().Any());
}

TEST_F(ArrangeTest, DeletingCompactsFreesEndsOnDroppedObjectsAndReleasesTheirPictures)
{
    const int a = Node(100, 100);
    const int b = Node(200, 100);
    const int arc = Arc(ARC_STRAIGHT, {100, 100}, {300, 300});
    Rec(arc).anEndObjectId[0] = Rec(b).nId;
    Rec(arc).anEndPoint[0] = 2;
    const int c = Node(300, 100);
    // The node holds the only entry in the picture table, so the count of 0 after the deletion
    // shows that the entry went with its owner.
    Rec(b).pPicture = theApp.m_pictures.Add(std::make_shared<Picture>());
    Select({b}, b);
    // A value in the work entry of an object that is kept: after the deletion it must be 0 again,
    // so callers cannot rely on earlier work data for the survivors either.
    Work(a).nTextLines = 3;
    EXPECT_TRUE(DeleteSelectedObjects(theApp));
    // The arc has moved from index 2 to 1, which is why its ends are read from record 1 below.
    EXPECT_EQ(Ids(), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(Rec(0).nId, 1);
    EXPECT_EQ(theApp.m_docHeader.nMainSel, -1);
    EXPECT_EQ(CountSelected(theApp), 0);
    EXPECT_EQ(Work(0).nTextLines, 0);
    EXPECT_EQ(theApp.m_pictures.Count(), 0u);
    // The end that hung on the dropped node is free where it stands.
    EXPECT_EQ(Rec(1).anEndObjectId[0], -1);
    // A free end has -1 as its object and -2 as its point. Both must be reset, or the arc would go
    // on naming an id that is no longer in the table.
    EXPECT_EQ(Rec(1).anEndPoint[0], -2);
    EXPECT_EQ(Rec(1).aptEnd[0], (POINT{100, 100}));
    (void)c;
    // Nothing selected: nothing happens.
    EXPECT_FALSE(DeleteSelectedObjects(theApp));
    EXPECT_EQ(theApp.ObjectCount(), 3);
}

TEST_F(ArrangeTest, DeleteTextEmptiesOnlySeparatedTexts)
{
    const int a = Node(100, 100);
    const int b = Node(200, 100);
    std::strcpy(Rec(a).szText, "abc");
    std::strcpy(Rec(b).szText, "def");
    Rec(a).bTextSeparate = TRUE;
    // Both texts are selected, but only the one of a is marked as separated. Emptying it also
    // clears the mark.
    Select({a, b}, a);
    EXPECT_TRUE(DeleteSeparatedTexts(theApp));
    EXPECT_STREQ(Rec(a).szText, "");
    EXPECT_FALSE(Rec(a).bTextSeparate);
    EXPECT_STREQ(Rec(b).szText, "def");
}

TEST_F(ArrangeTest, SelectByKindPicksTheLastMatchAsMain)
{
    const int node = Node(100, 100);
    const int arc = Arc(ARC_STRAIGHT, {10, 10}, {50, 50});
    const int text = AddBlankNode(SHAPE_RECT, 500, 200, 40, 20);
    // A decorated text is not a node here: SELECT_ALL takes it, SELECT_NODES does not.
    Rec(text).nKind = OBJ_TEXT;
    const int withText = Node(300, 100);
    std::strcpy(Rec(withText).szText, "x");
    Rec(withText).bTextSeparate = TRUE;
    struct Case { int nKind; std::vector<int> selected; int nMain; BOOL bTextRect; };
    const Case cases[] = {
        {SELECT_ALL, {node, arc, text, withText}, withText, FALSE},
        {SELECT_NODES, {node, withText}, withText, FALSE},
        {SELECT_ARCS, {arc}, arc, FALSE},
        {SELECT_TEXT_RECTS, {withText}, withText, TRUE},
    };
    // The document is not renewed between the cases, so each call also has to drop the selection
    // left by the one before.
    for (const Case& c : cases) {
        // Starting from the opposite of the expected mode makes sure the call really writes it.
        BOOL bTextRect = c.bTextRect ? FALSE : TRUE;
        EXPECT_TRUE(SelectByKind(theApp, c.nKind, bTextRect));
        EXPECT_EQ(SelectedObjects(), c.selected) << c.nKind;
        EXPECT_EQ(theApp.m_docHeader.nMainSel, c.nMain) << c.nKind;
        EXPECT_EQ(bTextRect, c.bTextRect) << c.nKind;
    }
    // No arcs left: the selection is cleared, the main selection and mode stay.
    FreshDocument();
    Node(100, 100);
    Select({0}, 0);
    BOOL bTextRect = TRUE;
    EXPECT_FALSE(SelectByKind(theApp, SELECT_ARCS, bTextRect));
    EXPECT_EQ(theApp.m_docHeader.nMainSel, 0);
    EXPECT_TRUE(bTextRect);
}

TEST_F(ArrangeTest, ApplyModesCopyTheirFieldsToTheOtherSelectedNodes)
{
    struct Case { int nMode; bool (*check)(const ObjectRecord&); };
    // Each check also looks at a field of another mode that must not have been copied. For
    // APPLY_SHAPE the ellipse has to arrive while the line colour stays different from 0x123456.
    const Case cases[] = {
        {APPLY_SHAPE, [](const ObjectRecord& o) { return o.nShape == SHAPE_ELLIPSE && o.crLine != 0x123456; }},
        {APPLY_FACE, [](const ObjectRecord& o) { return o.fillFace.crFill == 0x00FF00 && o.fillFace.nFillKind == 1 && o.nShape == SHAPE_RECT; }},
        {APPLY_LINE, [](const ObjectRecord& o) { return o.crLine == 0x123456 && o.nLineWidth == 7 && o.nLineStyle == 3 && o.fillFace.crFill != 0x00FF00; }},
        {APPLY_TEXT, [](const ObjectRecord& o) { return o.nFontSize == 30 && o.bBold && std::strcmp(o.szFontName, "IPAGothic") == 0 && o.crLine != 0x123456; }},
    };
    for (const Case& c : cases) {
        FreshDocument();
        const int main = Node(100, 100);
        const int target = Node(300, 100);
        const int arc = Arc(ARC_STRAIGHT, {10, 10}, {50, 50});
        ObjectRecord& m = Rec(main);
        m.nShape = SHAPE_ELLIPSE;
        m.fillFace.crFill = 0x00FF00;
        m.fillFace.nFillKind = 1;
        m.crLine = 0x123456;
        m.nLineWidth = 7;
        m.nLineStyle = 3;
        m.nFontSize = 30;
        m.bBold = TRUE;
        std::strcpy(m.szFontName, "IPAGothic");
        const ObjectRecord arcBefore = Rec(arc);
        Select({main, target, arc}, main);
        // The result tells whether any record changed, so the first call gives true and a second
        // one, with the values already equal, gives false.
        EXPECT_TRUE(ApplyToSelectedNodes(c.nMode)) << c.nMode;
        EXPECT_TRUE(c.check(Rec(target))) << c.nMode;
        EXPECT_EQ(std::memcmp(&arcBefore, &Rec(arc), sizeof arcBefore), 0) << c.nMode; // not a node
        // Applied again: nothing changes any more.
        EXPECT_FALSE(ApplyToSelectedNodes(c.nMode)) << c.nMode;
    }
}

TEST_F(ArrangeTest, AllButTextKeepsTheTargetsIdPlaceTextAndPicture)
{
    const int main = Node(100, 100, 30, 15);
    const int target = Node(300, 200);
    Rec(main).pPicture = theApp.m_pictures.Add(std::make_shared<Picture>());
    Rec(target).pPicture = theApp.m_pictures.Add(std::make_shared<Picture>());
    // The target has a picture handle of its own. Copying the whole record would replace it with
    // the handle of the main selection, leaving two records with one picture.
    const uint32_t own = Rec(target).pPicture;
    std::strcpy(Rec(main).szText, "main");
    std::strcpy(Rec(target).szText, "mine");
    Rec(main).crLine = 0xABCDEF;
    Rec(target).rcText = RECT{1, 2, 3, 4};
    Work(target).nTextLines = 4;
    Select({main, target}, main);
    EXPECT_TRUE(ApplyToSelectedNodes(APPLY_ALL_BUT_TEXT));
    const ObjectRecord& t = Rec(target);
    EXPECT_EQ(t.crLine, 0xABCDEFu);
    EXPECT_EQ(t.nHalfWidth, 30);
    // The id has to survive because arc ends name their object by it; with the id of the main
    // selection, two nodes would answer to the same one.
    EXPECT_EQ(t.nId, 2);
    EXPECT_EQ(t.xCenter, 300);
    EXPECT_EQ(t.yCenter, 200);
    EXPECT_EQ(t.rcText, (RECT{1, 2, 3, 4}));
    EXPECT_STREQ(t.szText, "mine");
    EXPECT_EQ(t.pPicture, own);
    // The work entry is reset along with the record: the 4 set above must be gone even though the
    // text itself was kept.
    EXPECT_EQ(Work(target).nTextLines, 0);
}

} // namespace

namespace {

TEST_F(ArrangeTest, DamagedArcEndsAreMirroredAndPulledInWithoutOverflow)
{
    const int arc = Arc(ARC_CURVE3, {100, 100}, {200, 200});
    Rec(arc).aptEnd[0] = POINT{INT_MIN, INT_MAX};
    Rec(arc).aptEnd[1] = POINT{INT_MAX, INT_MIN};
    // Even slots are x and get INT_MAX, odd slots are y and get INT_MIN, so the control points lie
    // at the limits as well as the ends.
    for (int k = 0; k < 10; ++k)
        Rec(arc).anParam[k] = (k % 2) ? INT_MIN : INT_MAX;
    Select({arc}, arc);
    ReverseSelectedObjects(true);
    // About the midpoint -1: INT_MAX would land one below INT_MIN and stops there.
    EXPECT_EQ(Rec(arc).aptEnd[0].y, INT_MIN);
    // The other end fits: -2 - INT_MIN is 2147483646, one below INT_MAX, so it is not clamped.
    EXPECT_EQ(Rec(arc).aptEnd[1].y, INT_MAX - 1);
    ReverseSelectedObjects(false);
    EXPECT_EQ(CountOutsideCanvas().nArcs, 1);
    PullObjectsIntoCanvas();
    RotateSelectionTo(false, true, 90);
    // The turn has no exact result to check; what counts is that the whole run of commands ends
    // without an overflow and leaves the arc in the table.
    EXPECT_EQ(theApp.ObjectCount(), 1);
}

} // namespace
