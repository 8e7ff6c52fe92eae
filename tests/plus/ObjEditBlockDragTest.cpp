// The selected block's frame handles and rotation ring on a bare figure, and the drag
// feedback the canvas paints.
#include "ObjEditMouseSupport.h"

#include "PixelProbes.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace objedit_test;

constexpr auto kNone = Qt::NoModifier;

// The box 100..356 x 100..228, selected: its frame runs 91..365 x 91..237 and its
// rectangle's middle, the ring's centre, is (228, 164).
void SelectBox(FigureProbe& f)
{
    AddBox(f, 100, 100, 356, 228);
    f.m_nSelBlock = 0;
}

void Drag(FigureProbe& f, QPoint from, std::initializer_list<QPoint> moves)
{
    f.OnLButtonDown(from, kNone);
    QPoint last = from;
    for (const QPoint& p : moves) {
        f.OnMouseMove(p, kNone);
        last = p;
    }
    f.OnLButtonUp(last, kNone);
}

TEST(ObjEditBlockDrag, HandlesAreHitCloserThanFivePixels)
{
    FigureProbe f;
    SelectBox(f);
    const struct {
        QPoint at;
        int handle;
    } cases[] = {
        {At(91 + 4, 91), 0},     {At(91 + 5, 91), -1},    {At(91 + 3, 91 + 3), 0}, // 4.2
        {At(91 + 3, 91 + 4), -1},                                                   // 5.0
        {At(365, 237 - 4), 2},   {At(228, 91), 4},        {At(365 + 4, 164), 5},
        {At(365 + 5, 164), -1},  {At(228, 237), 6},       {At(91, 164), 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(f.HitTestHandle(c.at), c.handle) << c.at.x() << "," << c.at.y();
    QPoint handles[8];
    ASSERT_TRUE(f.GetBlockHandles(handles));
    EXPECT_EQ(handles[1], At(365, 91));
    EXPECT_EQ(handles[3], At(91, 237));
    // Without a selected block there are no handles.
    f.m_nSelBlock = -1;
    EXPECT_EQ(f.HitTestHandle(At(91, 91)), -1);
    EXPECT_FALSE(f.GetBlockHandles(handles));
}

TEST(ObjEditBlockDrag, TheRingIsHitFrom75To85Pixels)
{
    FigureProbe f;
    SelectBox(f);
    const struct {
        int dx, dy;
        bool hit;
    } cases[] = {{74, 0, false}, {75, 0, true}, {85, 0, true}, {86, 0, false},
                 {0, -80, true}, {-57, -57, true} /* 80.6 */,
                 {-60, -61, true} /* 85.6, a length truncated to 85 */, {-61, -61, false} /* 86.3 */};
    for (const auto& c : cases)
        EXPECT_EQ(f.HitTestRotationRing(At(228 + c.dx, 164 + c.dy)), c.hit ? TRUE : FALSE)
            << c.dx << "," << c.dy;
    f.m_nSelBlock = -1;
    EXPECT_FALSE(f.HitTestRotationRing(At(228 + 80, 164)));
}

TEST(ObjEditBlockDrag, DraggingTheBottomRightHandleStretchesTheBlock)
{
    FigureProbe f;
    SelectBox(f);
    // The handle sits at (365, 237); the new frame's corner is the mouse: 456 x 192
    // pixels from 256 x 128, ratios 1.78125 and 1.5 (exact in single precision).
    Drag(f, At(365, 237), {At(400, 300), At(556, 292)});
    EXPECT_FALSE(f.m_bDragHandle);
    EXPECT_EQ(f.m_nUndoSteps, 1);
    EXPECT_EQ(f.m_ptPoints[0], (POINT{100, 100}));  // the top-left corner stays
    EXPECT_EQ(f.m_ptPoints[6], (POINT{556, 292}));  // the bottom-right corner follows
    EXPECT_EQ(f.m_ptPoints[1], (POINT{100 + 151, 100})); // 85 * 1.78125 = 151.4
    EXPECT_EQ(f.m_ptPoints[4], (POINT{556, 100 + 63}));  // 42 * 1.5
    for (int i : {12, 13, 14})
        EXPECT_EQ(f.m_ptPoints[i], (POINT{100, 100}));
    EXPECT_EQ(f.m_nDragFeedback, CObjEditFigure::DRAG_FEEDBACK_NONE);
    EXPECT_FALSE(f.m_bDragResult);
}

TEST(ObjEditBlockDrag, AHandleKeepsTwentyPixelsFromTheSidesThatStay)
{
    FigureProbe f;
    SelectBox(f);
    f.OnLButtonDown(At(365, 237), kNone);
    f.OnMouseMove(At(20, 30), kNone);
    ASSERT_TRUE(f.m_bDragResult);
    EXPECT_EQ(f.m_rcDragResult, (RECT{kLeft + 100, kTop + 100, kLeft + 120, kTop + 120}));
    // The feedback outlines the new frame 9 pixels outside it.
    EXPECT_EQ(f.m_nDragFeedback, CObjEditFigure::DRAG_FEEDBACK_RESIZE);
    EXPECT_EQ(f.m_aptDragFeedback[0], (POINT{kLeft + 91, kTop + 91}));
    // Beyond the canvas the mouse counts as on its edge.
    f.OnMouseMove(At(2000, -50), kNone);
    EXPECT_EQ(f.m_rcDragResult, (RECT{kLeft + 100, kTop + 100, kLeft + 999, kTop + 120}));
    // The left middle handle moves the left side only.
    FigureProbe g;
    SelectBox(g);
    g.OnLButtonDown(At(91, 164), kNone);
    g.OnMouseMove(At(600, 10), kNone);
    EXPECT_EQ(g.m_rcDragResult, (RECT{kLeft + 336, kTop + 100, kLeft + 356, kTop + 228}));
}

TEST(ObjEditBlockDrag, OnePixelOnTheTopLeftHandleGrowsTheBlockByItsMargin)
{
    FigureProbe f;
    SelectBox(f);
    // The handle lies 9 pixels outside the block; a move of one pixel puts the frame's
    // corner on the mouse, 8 pixels left of and above the block: 264 / 256 and 136 / 128.
    Drag(f, At(91, 91), {At(92, 92)});
    EXPECT_EQ(f.m_ptPoints[0], (POINT{92, 92}));
    EXPECT_EQ(f.m_ptPoints[6], (POINT{356, 228}));    // the bottom-right corner stays
    EXPECT_EQ(f.m_ptPoints[3], (POINT{356, 92}));
    EXPECT_EQ(f.m_ptPoints[2], (POINT{356 - 88, 92})); // 86 * 1.03125 = 88.7 from 356
    EXPECT_EQ(f.m_ptPoints[14], (POINT{92, 92}));
}

TEST(ObjEditBlockDrag, AHandleReleasedWithoutMovingChangesNothing)
{
    FigureProbe f;
    SelectBox(f);
    POINT before[MAX_PLUS_POINTS];
    std::copy(std::begin(f.m_ptPoints), std::end(f.m_ptPoints), before);
    Drag(f, At(365, 237), {});
    EXPECT_TRUE(std::equal(std::begin(before), std::end(before), f.m_ptPoints));
    EXPECT_EQ(f.m_nUndoSteps, 0);
    EXPECT_FALSE(f.ApplyBlockResize());
}

TEST(ObjEditBlockDrag, ABlockWithNoWidthKeepsThatAxis)
{
    FigureProbe f;
    // A vertical sliver: every point at x 300, from y 100 to 400.
    const POINT sliver[] = {{300, 100}, {300, 200}, {300, 300}, {300, 400},
                            {300, 300}, {300, 200}, {300, 100}, {300, 100}, {300, 100}};
    for (const POINT& p : sliver)
        f.m_ptPoints[f.m_nPoints++] = p;
    f.m_nSelBlock = 0;
    // Bottom-right handle at (309, 409) dragged to (400, 550): 20+ pixels wide, 450 high.
    Drag(f, At(309, 409), {At(400, 550)});
    EXPECT_EQ(f.m_nUndoSteps, 1);
    for (int i = 0; i < f.m_nPoints; ++i)
        EXPECT_EQ(f.m_ptPoints[i].x, 300) << i;
    EXPECT_EQ(f.m_ptPoints[3].y, 550);
    EXPECT_EQ(f.m_ptPoints[1].y, 250);
    // The right middle handle of the sliver: nothing to stretch, nothing moves.
    Drag(f, At(309, 325), {At(500, 325)});
    for (int i = 0; i < f.m_nPoints; ++i)
        EXPECT_EQ(f.m_ptPoints[i].x, 300) << i;
}

TEST(ObjEditBlockDrag, AQuarterTurnOnTheRing)
{
    FigureProbe f;
    AddBox(f, 100, 100, 300, 300);
    f.m_nSelBlock = 0;
    POINT before[15];
    std::copy(f.m_ptPoints, f.m_ptPoints + 15, before);
    // From the ring's right (angle 0) to its bottom: a quarter turn clockwise.
    f.OnLButtonDown(At(280, 200), kNone);
    EXPECT_TRUE(f.m_bDragRing);
    EXPECT_EQ(f.m_nUndoSteps, 1); // taken at the button-down
    f.OnMouseMove(At(200, 280), kNone);
    EXPECT_EQ(f.m_nDragFeedback, CObjEditFigure::DRAG_FEEDBACK_TURN);
    EXPECT_EQ(f.nCursor, CObjEditFigure::CURSOR_RING_TURNING);
    // The frame shown is the block's box turned: its top-left corner is now top right.
    EXPECT_NEAR(f.m_aptDragFeedback[0].x, kLeft + 300, 1);
    EXPECT_NEAR(f.m_aptDragFeedback[0].y, kTop + 100, 1);
    f.OnMouseMove(At(200, 260), kNone);
    EXPECT_EQ(f.nCursor, CObjEditFigure::CURSOR_RING_OFF);
    EXPECT_EQ(f.m_ptPoints[0], before[0]); // nothing turns before the release
    f.OnLButtonUp(At(200, 290), kNone);
    EXPECT_FALSE(f.m_bDragRing);
    EXPECT_EQ(f.m_nDragFeedback, CObjEditFigure::DRAG_FEEDBACK_NONE);
    // (x, y) turns to (400 - y, x) about (200, 200), give or take the truncation.
    for (int i = 0; i < 15; ++i) {
        EXPECT_NEAR(f.m_ptPoints[i].x, 400 - before[i].y, 1) << i;
        EXPECT_NEAR(f.m_ptPoints[i].y, before[i].x, 1) << i;
    }
    EXPECT_EQ(f.CountBlocks(), 1);
    EXPECT_EQ(f.m_nUndoSteps, 1);
}

TEST(ObjEditBlockDrag, ARingDragEndingWhereItStartedChangesNothingButLeavesASnapshot)
{
    FigureProbe f;
    SelectBox(f);
    POINT before[MAX_PLUS_POINTS];
    std::copy(std::begin(f.m_ptPoints), std::end(f.m_ptPoints), before);
    Drag(f, At(228 + 80, 164), {At(228, 164 + 80), At(228 + 80, 164)});
    EXPECT_TRUE(std::equal(std::begin(before), std::end(before), f.m_ptPoints));
    EXPECT_EQ(f.m_nUndoSteps, 1);
}

TEST(ObjEditBlockDrag, ATurnOffTheGridShiftsTheBlockBackOrClampsIt)
{
    // A tall block at the right edge turned a quarter: 200 wide, it fits and shifts back.
    FigureProbe f;
    AddBox(f, 900, 100, 990, 300);
    f.m_nSelBlock = 0;
    f.RotateSelectedBlock(TRUE, 1.5707963);
    int minx = 999, maxx = 0;
    for (int i = 0; i < 15; ++i) {
        minx = std::min(minx, int(f.m_ptPoints[i].x));
        maxx = std::max(maxx, int(f.m_ptPoints[i].x));
        EXPECT_GE(f.m_ptPoints[i].y, 0);
    }
    EXPECT_EQ(maxx, 999);
    EXPECT_NEAR(maxx - minx, 200, 1); // the block keeps its shape
    EXPECT_EQ(f.CountBlocks(), 1);

    // The whole grid turned by 45 degrees cannot fit: each point is clamped.
    FigureProbe g;
    AddBox(g, 0, 0, 999, 999);
    g.m_nSelBlock = 0;
    g.RotateSelectedBlock(TRUE, 0.7853982);
    for (int i = 0; i < 15; ++i) {
        EXPECT_GE(g.m_ptPoints[i].x, 0);
        EXPECT_LE(g.m_ptPoints[i].x, 999);
        EXPECT_GE(g.m_ptPoints[i].y, 0);
        EXPECT_LE(g.m_ptPoints[i].y, 999);
    }
    EXPECT_EQ(g.m_ptPoints[0].x, 499); // the top-left corner turned to the top middle
    EXPECT_EQ(g.m_ptPoints[0].y, 0);
    EXPECT_EQ(g.CountBlocks(), 1);
}

TEST(ObjEditBlockDrag, TurnAnglesOutsideAFullTurnAreBroughtBack)
{
    const struct {
        double angle;
        bool turns;
    } cases[] = {{-1.5707963, true}, {6.283185307 + 1.5707963, true}, {0.005, false},
                 {6.2831, false}, {-0.001, false}};
    for (const auto& c : cases) {
        FigureProbe f;
        AddBox(f, 100, 100, 300, 300);
        f.m_nSelBlock = 0;
        f.RotateSelectedBlock(TRUE, c.angle);
        EXPECT_EQ(f.m_ptPoints[0] != (POINT{100, 100}), c.turns) << c.angle;
    }
}

TEST(ObjEditBlockDrag, FeedbackPixels)
{
    FigureProbe f;
    QImage image(1100, 1100, QImage::Format_RGB32);
    const auto paint = [&] {
        image.fill(Qt::white);
        QPainter dc(&image);
        f.DrawDragFeedback(dc);
    };
    paint(); // no drag: nothing
    EXPECT_EQ(CountPixels(image, RGB(255, 255, 255), image.rect()), 1100 * 1100);

    f.SetDragFeedback(CObjEditFigure::DRAG_FEEDBACK_RESIZE, QRect(QPoint(100, 200), QPoint(300, 260)));
    paint();
    EXPECT_EQ(image.pixel(100, 200), qRgb(100, 100, 180));
    EXPECT_EQ(image.pixel(300, 260), qRgb(100, 100, 180));
    EXPECT_EQ(image.pixel(200, 230), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(301, 260), qRgb(255, 255, 255));
    EXPECT_EQ(CountPixels(image, RGB(100, 100, 180), image.rect()), 2 * 201 + 2 * 59);

    f.SetDragFeedback(CObjEditFigure::DRAG_FEEDBACK_BAND, QRect(QPoint(100, 200), QPoint(300, 260)));
    paint();
    EXPECT_EQ(image.pixel(100, 200), qRgb(70, 70, 70));
    const int nBand = CountPixels(image, RGB(70, 70, 70), image.rect());
    EXPECT_GT(nBand, 100);                  // dotted: about one pixel in two or three
    EXPECT_LT(nBand, 2 * 201 + 2 * 59);

    f.SetDragFeedback(CObjEditFigure::DRAG_FEEDBACK_MOVE, QRect(QPoint(100, 200), QPoint(300, 260)));
    paint();
    EXPECT_GT(CountPixels(image, RGB(123, 123, 123), image.rect()), 100);
    EXPECT_EQ(image.pixel(200, 230), qRgb(255, 255, 255));

    f.SetDragFeedback(CObjEditFigure::DRAG_FEEDBACK_TURN, QRect(QPoint(100, 200), QPoint(300, 260)));
    paint();
    EXPECT_GT(CountPixels(image, RGB(128, 128, 128), image.rect()), 100);
}

} // namespace
