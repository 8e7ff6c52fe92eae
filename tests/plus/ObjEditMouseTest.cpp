// The editor's mouse and keys on a bare figure: hit tests, selection, point drags, the
// rubber band, nudges and Tab. Handle and ring drags are in ObjEditBlockDragTest.cpp.
#include "ObjEditMouseSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace objedit_test;

constexpr auto kNone = Qt::NoModifier;

TEST(ObjEditMouse, AnotherPointWinsOverTheMainPointsMarker)
{
    FigureProbe f;
    AddBox(f, 100, 100, 400, 400);
    f.m_ptPoints[1] = {300, 300};  // control point 1 sits 4 units right of point 2
    f.m_ptPoints[2] = {296, 300};
    f.m_nMainPoint = 2;
    // Both markers hold (299, 300): point 1 wins although point 2 is the main point.
    EXPECT_EQ(f.HitTestPoint(FALSE, At(299, 300)), 1);
    // Only the main point's marker holds (291, 300); with bSkipMain it is never found.
    EXPECT_EQ(f.HitTestPoint(FALSE, At(291, 300)), 2);
    EXPECT_EQ(f.HitTestPoint(TRUE, At(291, 300)), -1);
    // Marker edges: left and top included, right and bottom excluded (radius 6).
    f.m_nMainPoint = -1;
    EXPECT_EQ(f.HitTestPoint(FALSE, At(94, 94)), 0);
    EXPECT_EQ(f.HitTestPoint(FALSE, At(106, 100)), -1);
    EXPECT_EQ(f.HitTestPoint(FALSE, At(100, 106)), -1);
    EXPECT_EQ(f.HitTestPoint(FALSE, At(93, 100)), -1);
    // The closing triple sits on point 0 but is never hit on its own.
    f.SetBlockClosing(0, 700, 700);
    f.m_ptPoints[0] = {700, 700};
    EXPECT_EQ(f.HitTestPoint(FALSE, At(700, 700)), 0);
}

TEST(ObjEditMouse, TheLaterOfOverlappingBlocksIsHit)
{
    FigureProbe f;
    AddBox(f, 100, 100, 400, 400);
    AddBox(f, 300, 300, 600, 600);
    const struct {
        int x, y, block;
    } cases[] = {{350, 350, 1}, {150, 150, 0}, {550, 550, 1}, {700, 700, -1}, {50, 350, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(f.HitTestBlock(FALSE, At(c.x, c.y), kNone), c.block) << c.x << "," << c.y;
    // Outside the canvas nothing is hit, whatever the grid would say.
    EXPECT_EQ(f.HitTestBlock(FALSE, QPoint(5, 25), kNone), -1);
}

TEST(ObjEditMouse, ClickingABlockSelectsItAndCtrlAndShiftChangeTheSelection)
{
    FigureProbe f;
    AddBox(f, 100, 100, 400, 400);
    AddBox(f, 500, 100, 800, 400);
    f.OnLButtonDown(At(250, 250), kNone);
    EXPECT_EQ(f.m_nSelBlock, 0);
    EXPECT_EQ(f.m_nMainPoint, 0);
    EXPECT_EQ(SelectedPoints(f), Range(0, 15)); // closing triple included
    EXPECT_TRUE(f.m_bDragPoints);
    f.OnLButtonUp(At(250, 250), kNone);
    EXPECT_EQ(f.nFocusTaken, 1);

    // Ctrl adds the second block; its start becomes the main point.
    f.OnLButtonDown(At(650, 250), Qt::ControlModifier);
    f.OnLButtonUp(At(650, 250), kNone);
    EXPECT_EQ(f.m_nSelBlock, 1);
    EXPECT_EQ(f.m_nMainPoint, 15);
    EXPECT_EQ(SelectedPoints(f).size(), 30u);

    // Shift takes the second block's points away; the main point falls back to the first
    // selected point.
    f.OnLButtonDown(At(650, 250), Qt::ShiftModifier);
    f.OnLButtonUp(At(650, 250), kNone);
    EXPECT_EQ(SelectedPoints(f), Range(0, 15));
    EXPECT_EQ(f.m_nMainPoint, 0);

    // A plain click on the unselected second block replaces the selection.
    f.OnLButtonDown(At(650, 250), kNone);
    f.OnLButtonUp(At(650, 250), kNone);
    EXPECT_EQ(SelectedPoints(f), Range(15, 30));
}

TEST(ObjEditMouse, CtrlAndShiftClicksOnPoints)
{
    FigureProbe f;
    AddBox(f, 100, 100, 400, 400);
    f.OnLButtonDown(At(400, 100), kNone); // point 3
    f.OnLButtonUp(At(400, 100), kNone);
    EXPECT_EQ(SelectedPoints(f), std::vector<int>{3});
    EXPECT_EQ(f.m_nSelBlock, -1);

    f.OnLButtonDown(At(400, 400), Qt::ControlModifier); // point 6 joins and is the main point
    f.OnLButtonUp(At(400, 400), kNone);
    EXPECT_EQ(SelectedPoints(f), (std::vector<int>{3, 6}));
    EXPECT_EQ(f.m_nMainPoint, 6);

    f.OnLButtonDown(At(100, 400), Qt::ControlModifier); // point 9
    f.OnLButtonUp(At(100, 400), kNone);
    // Shift on the main point takes it away; the lowest selected point becomes main.
    f.OnLButtonDown(At(100, 400), Qt::ShiftModifier);
    EXPECT_FALSE(f.m_bDragPoints);
    f.OnLButtonUp(At(100, 400), kNone);
    EXPECT_EQ(SelectedPoints(f), (std::vector<int>{3, 6}));
    EXPECT_EQ(f.m_nMainPoint, 3);

    // A plain click on an unselected point starts afresh.
    f.OnLButtonDown(At(100, 100), kNone);
    f.OnLButtonUp(At(100, 100), kNone);
    EXPECT_EQ(SelectedPoints(f), std::vector<int>{0});
}

TEST(ObjEditMouse, RubberBandSelectsOnlyWhenWiderOrHigherThanTenPixels)
{
    // Each band starts beside point 0's marker, outside the block, and would cover the
    // point if it selected.
    const struct {
        int x0, y0, dx, dy;
        bool shown, selects;
    } cases[] = {{92, 99, 12, 3, true, true}, {92, 92, 10, 10, true, false},
                 {98, 90, 3, 12, true, true}, {92, 92, 9, 9, false, false}};
    for (const auto& c : cases) {
        FigureProbe f;
        AddBox(f, 100, 100, 400, 400);
        const int x0 = c.x0, y0 = c.y0;
        f.OnLButtonDown(At(x0, y0), kNone);
        ASSERT_TRUE(f.m_bRubberBand);
        f.OnMouseMove(At(x0 + c.dx, y0 + c.dy), kNone);
        EXPECT_EQ(f.m_nDragFeedback == CObjEditFigure::DRAG_FEEDBACK_BAND, c.shown) << c.dx;
        f.OnLButtonUp(At(x0 + c.dx, y0 + c.dy), kNone);
        EXPECT_FALSE(f.m_bRubberBand);
        EXPECT_EQ(f.m_nDragFeedback, CObjEditFigure::DRAG_FEEDBACK_NONE);
        EXPECT_EQ(f.m_nMainPoint, c.selects ? 0 : -1) << c.dx << " x " << c.dy;
        EXPECT_EQ(f.m_abSelected[0], c.selects ? TRUE : FALSE);
    }
}

TEST(ObjEditMouse, RubberBandEdgesAndTrimming)
{
    FigureProbe f;
    AddBox(f, 100, 100, 400, 400);
    // The band's right and bottom edges are left out: a point on them stays unselected.
    f.OnLButtonDown(At(60, 60), kNone);
    f.OnLButtonUp(At(100, 100), kNone);
    EXPECT_EQ(f.m_nMainPoint, -1);
    f.OnLButtonDown(At(60, 60), kNone);
    f.OnLButtonUp(At(101, 101), kNone);
    EXPECT_EQ(f.m_nMainPoint, 0);

    // With trimming armed, a small band leaves it armed; a large one trims and disarms.
    f.m_bTrimMode = TRUE;
    f.OnLButtonDown(At(600, 600), kNone);
    f.OnLButtonUp(At(605, 605), kNone);
    EXPECT_TRUE(f.m_bTrimMode);
    f.OnLButtonDown(At(600, 600), kNone);
    f.OnMouseMove(At(650, 640), kNone);
    f.OnLButtonUp(At(650, 640), kNone);
    EXPECT_FALSE(f.m_bTrimMode);
    EXPECT_EQ(f.m_nMainPoint, -1); // the band cleared the selection and selected nothing
}

TEST(ObjEditMouse, DraggingPointsMovesThemAtTheRelease)
{
    FigureProbe f;
    f.m_bGridSnap = FALSE;
    AddBox(f, 100, 100, 400, 400);
    f.OnLButtonDown(At(100, 100), kNone); // the start point
    f.OnMouseMove(At(150, 130), kNone);
    EXPECT_EQ(f.m_nDragFeedback, CObjEditFigure::DRAG_FEEDBACK_MOVE);
    EXPECT_EQ(f.m_ptPoints[0], (POINT{100, 100})); // only the frame moves meanwhile
    f.OnLButtonUp(At(150, 130), kNone);
    EXPECT_EQ(f.m_ptPoints[0], (POINT{150, 130}));
    for (int i : {12, 13, 14})
        EXPECT_EQ(f.m_ptPoints[i], (POINT{150, 130})) << i; // the block stays closed
    EXPECT_EQ(f.m_nUndoSteps, 1);
    EXPECT_EQ(f.m_nDragFeedback, CObjEditFigure::DRAG_FEEDBACK_NONE);

    // A click without a move takes no snapshot.
    f.OnLButtonDown(At(150, 130), kNone);
    f.OnLButtonUp(At(150, 130), kNone);
    EXPECT_EQ(f.m_nUndoSteps, 1);
    // A release that moves less than a grid unit takes none either.
    f.m_rcCanvas = QRect(kLeft, kTop, 1998, 1998);
    f.OnLButtonDown(QPoint(kLeft + 300, kTop + 260), kNone);
    f.OnLButtonUp(QPoint(kLeft + 301, kTop + 261), kNone);
    EXPECT_EQ(f.m_nUndoSteps, 1);
}

TEST(ObjEditMouse, AGroupDraggedPastTheEdgeStopsThereAndIsClampedPointByPoint)
{
    FigureProbe f;
    f.m_bGridSnap = FALSE;
    AddBox(f, 100, 100, 400, 400);
    f.OnLButtonDown(At(400, 100), kNone);                      // point 3
    f.OnLButtonUp(At(400, 100), kNone);
    f.OnLButtonDown(At(400, 400), Qt::ControlModifier);        // point 6
    f.OnMouseMove(At(400 + 700, 400), kNone);
    // The frame's right side stops on the canvas's right edge.
    EXPECT_EQ(f.m_aptDragFeedback[1].x, kLeft + 999);
    EXPECT_EQ(f.m_aptDragFeedback[0].x, kLeft + 999);
    f.OnLButtonUp(At(400 + 700, 400), kNone);
    EXPECT_EQ(f.m_ptPoints[3], (POINT{999, 100}));
    EXPECT_EQ(f.m_ptPoints[6], (POINT{999, 400}));
    EXPECT_EQ(f.m_ptPoints[0], (POINT{100, 100})); // unselected points stay
}

TEST(ObjEditMouse, TheMainPointReleasedOverAnotherMarkerLandsOnIt)
{
    FigureProbe f;
    f.m_bGridSnap = FALSE;
    AddBox(f, 100, 100, 400, 400);
    AddBox(f, 600, 600, 900, 900);
    f.OnLButtonDown(At(400, 100), kNone); // point 3
    f.OnLButtonUp(At(604, 597), kNone);   // within the marker of point 15 at (600, 600)
    EXPECT_EQ(f.m_ptPoints[3], (POINT{600, 600}));
}

TEST(ObjEditMouse, AMovedStartKeepsItsBlockClosedForTheMainPointsLanding)
{
    FigureProbe f;
    f.m_bGridSnap = FALSE;
    AddBox(f, 100, 100, 400, 400);
    AddBox(f, 600, 600, 900, 900);
    f.OnLButtonDown(At(100, 100), kNone);               // block 0's start
    f.OnLButtonUp(At(100, 100), kNone);
    f.OnLButtonDown(At(600, 600), Qt::ControlModifier); // block 1's start, the main point
    f.OnLButtonUp(At(403, 103), kNone);                 // over point 3 at (400, 100)
    EXPECT_EQ(f.m_ptPoints[0], (POINT{0, 0}));          // moved by (-197, -497), clamped
    EXPECT_EQ(f.m_ptPoints[14], (POINT{0, 0}));
    EXPECT_EQ(f.m_ptPoints[15], (POINT{400, 100}));
    EXPECT_EQ(f.m_ptPoints[29], (POINT{400, 100}));
    EXPECT_EQ(f.CountBlocks(), 2);
}

TEST(ObjEditMouse, AShiftClickMovesNothingAtItsRelease)
{
    FigureProbe f;
    f.m_bGridSnap = FALSE;
    AddBox(f, 100, 100, 400, 400);
    f.OnLButtonDown(At(400, 100), kNone);               // point 3, dragged before
    f.OnLButtonUp(At(400, 100), kNone);
    f.OnLButtonDown(At(400, 400), Qt::ControlModifier); // point 6 joins
    f.OnLButtonUp(At(400, 400), kNone);
    // Shift takes point 6 away and starts no drag: releasing elsewhere moves nothing.
    f.OnLButtonDown(At(400, 400), Qt::ShiftModifier);
    f.OnLButtonUp(At(700, 700), kNone);
    EXPECT_EQ(f.m_ptPoints[3], (POINT{400, 100}));
    EXPECT_EQ(f.m_nUndoSteps, 0);
}

TEST(ObjEditMouse, GridSnapStopsTheCursorAtCrossings)
{
    FigureProbe f;
    AddBox(f, 100, 100, 400, 400);
    const struct {
        int x, y;
        QPoint snapped;
    } cases[] = {{502, 298, At(500, 300)}, {596, 704, At(600, 700)}, {505, 300, At(505, 300)},
                 {500, 295, At(500, 295)}, {998, 3, At(999, 0)}};
    for (const auto& c : cases)
        EXPECT_EQ(f.SnapToGridCrossing(At(c.x, c.y)), c.snapped) << c.x << "," << c.y;
    // Outside the canvas nothing snaps.
    EXPECT_EQ(f.SnapToGridCrossing(QPoint(kLeft - 2, kTop + 100)), QPoint(kLeft - 2, kTop + 100));

    // During a point drag the cursor is moved there, and the release lands there too.
    f.OnLButtonDown(At(100, 100), kNone);
    f.OnMouseMove(At(502, 298), kNone);
    EXPECT_EQ(f.ptCursorMovedTo, At(500, 300));
    EXPECT_EQ(f.m_aptDragFeedback[0], (POINT{kLeft + 500, kTop + 300}));
    f.OnLButtonUp(At(502, 298), kNone);
    EXPECT_EQ(f.m_ptPoints[0], (POINT{500, 300}));
    // A click beside a point on a crossing, within its marker, moves nothing.
    const int steps = f.m_nUndoSteps;
    f.OnLButtonDown(At(502, 298), kNone);
    f.OnLButtonUp(At(502, 298), kNone);
    EXPECT_EQ(f.m_ptPoints[0], (POINT{500, 300}));
    EXPECT_EQ(f.m_nUndoSteps, steps);
    // Without the snap the point goes where the mouse was released.
    f.m_bGridSnap = FALSE;
    f.OnLButtonDown(At(500, 300), kNone);
    f.OnLButtonUp(At(502, 298), kNone);
    EXPECT_EQ(f.m_ptPoints[0], (POINT{502, 298}));
}

TEST(ObjEditMouse, HoverCursors)
{
    FigureProbe f;
    AddBox(f, 100, 100, 356, 228);
    f.m_nSelBlock = 0;
    // Frame handles sit 9 pixels outside the block rectangle (canvas 91..365, 91..237).
    const struct {
        QPoint at;
        int cursor;
    } cases[] = {
        {At(91, 91), 331},   {At(365, 237), 331}, {At(365, 91), 335}, {At(91, 237), 335},
        {At(228, 91), 333},  {At(228, 237), 333}, {At(365, 164), 337}, {At(91, 164), 337},
        {At(228 + 80, 164), CObjEditFigure::CURSOR_OVER_RING},
        {At(100, 100), CObjEditFigure::CURSOR_OVER_POINT},
        {At(200, 150), CObjEditFigure::CURSOR_OVER_BLOCK},
        {At(800, 800), CObjEditFigure::CURSOR_ARROW},
    };
    for (const auto& c : cases) {
        f.OnMouseMove(c.at, kNone);
        EXPECT_EQ(f.nCursor, c.cursor) << c.at.x() << "," << c.at.y();
    }
    f.m_bTrimMode = TRUE;
    f.OnMouseMove(At(150, 150), kNone);
    EXPECT_EQ(f.nCursor, CObjEditFigure::CURSOR_TRIM);
}

TEST(ObjEditMouse, RightClickSelectsABlockAndChoosesThePopup)
{
    FigureProbe f;
    AddBox(f, 100, 100, 400, 400);
    f.OnRButtonUp(At(200, 200), kNone);
    EXPECT_EQ(f.nMenu, 1);
    EXPECT_EQ(f.m_nSelBlock, 0);
    EXPECT_EQ(f.m_ptRButton, At(200, 200));
    EXPECT_EQ(f.ptMenu, At(200, 200));
    f.OnRButtonUp(At(700, 700), kNone);
    EXPECT_EQ(f.nMenu, 0);
    EXPECT_EQ(f.m_nSelBlock, 0); // a click beside the figure keeps the block
}

TEST(ObjEditMouse, ACanvasUnderOnePixelHitsNothing)
{
    FigureProbe f;
    AddBox(f, 0, 0, 400, 400);
    f.m_nSelBlock = 0;
    f.m_rcCanvas = QRect(kLeft, kTop, 0, 0);
    const QPoint corner(kLeft, kTop); // where every point would map
    EXPECT_EQ(f.HitTestPoint(FALSE, corner), -1);
    EXPECT_EQ(f.HitTestBlock(FALSE, corner, kNone), -1);
    EXPECT_EQ(f.HitTestHandle(corner + QPoint(-9, -9)), -1);
    EXPECT_FALSE(f.HitTestRotationRing(corner + QPoint(80, 0)));
    f.m_nMainPoint = -1;
    f.OnLButtonDown(corner, kNone);
    f.OnLButtonUp(corner + QPoint(50, 50), kNone);
    EXPECT_TRUE(SelectedPoints(f).empty());
    EXPECT_EQ(f.m_nUndoSteps, 0);
}

TEST(ObjEditMouse, NudgesMoveTheSelectionAndStayOnTheGrid)
{
    const struct {
        int id;
        Qt::KeyboardModifiers mods;
        POINT expected;
    } cases[] = {
        {452, kNone, {999, 500}},               // 995 + 10 stops at 999
        {452, Qt::ControlModifier, {996, 500}}, // Ctrl steps by 1
        {451, kNone, {985, 500}},
        {453, kNone, {995, 490}},
        {454, Qt::ControlModifier, {995, 501}},
    };
    for (const auto& c : cases) {
        FigureProbe f;
        AddBox(f, 500, 500, 900, 700);
        f.SetBlockClosing(0, 995, 500);
        f.m_ptPoints[0] = {995, 500};
        f.m_abSelected[0] = TRUE;
        f.m_nMainPoint = 0;
        f.keyMods = c.mods;
        ASSERT_TRUE(f.RunSelectionKeyCommand(c.id));
        EXPECT_EQ(f.m_ptPoints[0], c.expected) << c.id;
        EXPECT_EQ(f.m_ptPoints[14], c.expected) << "the closing triple follows the start";
        EXPECT_EQ(f.m_ptPoints[3], (POINT{900, 500})) << "unselected points stay";
        EXPECT_EQ(f.m_nUndoSteps, 0);
    }
    // Without a main point a nudge does nothing.
    FigureProbe f;
    AddBox(f, 100, 100, 400, 400);
    f.m_abSelected[3] = TRUE;
    EXPECT_TRUE(f.RunSelectionKeyCommand(452));
    EXPECT_EQ(f.m_ptPoints[3], (POINT{400, 100}));
    EXPECT_FALSE(f.RunSelectionKeyCommand(455));
}

TEST(ObjEditMouse, TabAndShiftTabWalkTheDrawablePointsAndWrap)
{
    FigureProbe f;
    AddBox(f, 100, 100, 400, 400); // drawable 0..11
    AddBox(f, 500, 500, 800, 800); // drawable 15..26
    const struct {
        int main, id, expected;
    } cases[] = {
        {-1, 584, 0}, {26, 584, 0}, {0, 585, 26}, {11, 584, 15}, {15, 585, 11}, {4, 584, 5},
    };
    for (const auto& c : cases) {
        std::fill(std::begin(f.m_abSelected), std::end(f.m_abSelected), FALSE);
        f.m_nMainPoint = c.main;
        if (c.main >= 0)
            f.m_abSelected[c.main] = TRUE;
        f.m_abSelected[7] = TRUE; // another selected point stays selected
        ASSERT_TRUE(f.RunSelectionKeyCommand(c.id));
        EXPECT_EQ(f.m_nMainPoint, c.expected) << c.main << " " << c.id;
        EXPECT_TRUE(f.m_abSelected[c.expected]);
        if (c.main >= 0) {
            EXPECT_FALSE(f.m_abSelected[c.main]);
        }
        EXPECT_TRUE(f.m_abSelected[7]);
    }
}

TEST(ObjEditMouse, TabFindsADrawablePointPastATailAndDoesNothingWithoutOne)
{
    FigureProbe f;
    AddBox(f, 100, 100, 400, 400);
    f.m_ptPoints[f.m_nPoints++] = {1, 1}; // two points after the last block
    f.m_ptPoints[f.m_nPoints++] = {2, 2};
    f.m_nMainPoint = 0;
    f.SelectNextPoint(FALSE);
    EXPECT_EQ(f.m_nMainPoint, 11); // not 13, a point of the closing triple
    f.SelectNextPoint(TRUE);
    EXPECT_EQ(f.m_nMainPoint, 0);

    // Three points make no block: Tab leaves the main point alone.
    FigureProbe g;
    g.m_nPoints = 3;
    EXPECT_FALSE(g.SelectNextPoint(TRUE));
    EXPECT_TRUE(g.RunSelectionKeyCommand(585));
    EXPECT_EQ(g.m_nMainPoint, -1);
    EXPECT_EQ(g.nRedraws, 0);
}

} // namespace
