// Node drawing: the basic shape drawers, the connection points DrawNode lays over a node
// and the marks of the main selection that belong to its shape.
#include "NodeFixture.h"

#include <cmath>

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kYellow = RGB(255, 255, 0);
const COLORREF kHandleGreen = RGB(0, 0x7B, 0);

class DrawNodeTest : public NodeFixture {
protected:
    // TRUE when some pixel of the span (x0..x1, y0..y1) has the colour.
    static bool Found(const QImage& image, COLORREF cr, int x0, int y0, int x1, int y1)
    {
        return CountPixels(image, cr, QRect(QPoint(x0, y0), QPoint(x1, y1))) > 0;
    }

    // Selects node i as the main selection; the view clears the handle list before a redraw.
    static void Select(int i)
    {
        Work(i).bSelected = TRUE;
        theApp.m_docHeader.nMainSel = i;
    }
};

TEST_F(DrawNodeTest, FilledStrokedTurnedEllipse)
{
    // 300 x 160 turned a quarter: it stands 300 high and 160 wide about (300, 250).
    const int i = AddNode(SHAPE_ELLIPSE, 300, 250, 150, 80);
    Rec(i).dAngle = 1.5707963267948966;
    Paint(i, kRed, kBlue, 3);
    Compute(i);
    QImage canvas = Canvas();
    ASSERT_TRUE(Draw(canvas, i));

    EXPECT_EQ(PixelAt(canvas, 300, 250), kRed);
    EXPECT_EQ(PixelAt(canvas, 300, 130), kRed);   // inside the standing ellipse only
    EXPECT_EQ(PixelAt(canvas, 420, 250), kWhite); // inside the lying one only
    EXPECT_EQ(PixelAt(canvas, 300, 90), kWhite);
    EXPECT_TRUE(Found(canvas, kBlue, 300, 95, 300, 105)); // the line at the top
    EXPECT_TRUE(Found(canvas, kBlue, 375, 250, 385, 250)); // and at the right side
    EXPECT_EQ(PixelAt(canvas, 390, 250), kWhite);
}

// A blank node (document/RecordBuilders.h) holds "none" in every colour: with its shape's
// defaults and every edge drawn it still leaves the canvas as it was.
TEST_F(DrawNodeTest, ABlankNodePaintsNothing)
{
    struct Case {
        int shape, vertices;
    } const cases[] = {{SHAPE_RECT, 0}, {SHAPE_ELLIPSE, 0}, {SHAPE_POLYGON, 6}, {SHAPE_STAR, 5}, {SHAPE_BALLOON, 0}};
    for (const Case& c : cases) {
        const int i = AddNode(c.shape, 300, 250, 150, 80, c.vertices);
        Compute(i);
        QImage canvas = Canvas();
        Draw(canvas, i);
        EXPECT_EQ(CountPixels(canvas, kWhite, canvas.rect()), 1000 * 500) << c.shape;
    }
}

TEST_F(DrawNodeTest, DiamondIsARhombusThroughTheSideMiddles)
{
    const int i = AddNode(SHAPE_ELLIPSE, 300, 250, 100, 100, 0, 67);
    ASSERT_EQ(Rec(i).anParam[0], 20);
    Paint(i, kRed);
    Compute(i);
    QImage canvas = Canvas();
    ASSERT_TRUE(Draw(canvas, i));
    EXPECT_EQ(PixelAt(canvas, 300, 250), kRed);
    EXPECT_EQ(PixelAt(canvas, 360, 300), kWhite); // beyond the straight side x + y = 650
    EXPECT_EQ(PixelAt(canvas, 340, 320), kWhite);
    EXPECT_EQ(PixelAt(canvas, 320, 310), kRed);   // inside it
}

TEST_F(DrawNodeTest, RectangleWithAHiddenSideDrawsTheOtherThree)
{
    const int i = AddNode(SHAPE_RECT, 300, 250, 100, 50);
    Paint(i, CLR_NONE_VALUE, kBlack);
    Rec(i).aEdge[1].bDraw = FALSE;
    Compute(i);
    QImage canvas = Canvas();
    ASSERT_TRUE(Draw(canvas, i));
    EXPECT_TRUE(Found(canvas, kBlack, 198, 250, 202, 250)); // left
    EXPECT_TRUE(Found(canvas, kBlack, 300, 198, 300, 202)); // top
    EXPECT_TRUE(Found(canvas, kBlack, 300, 298, 300, 302)); // bottom
    EXPECT_FALSE(Found(canvas, kBlack, 396, 240, 404, 260)); // right: hidden
}

TEST_F(DrawNodeTest, RectangleHandlesFollowTheCornerRate)
{
    const int i = AddNode(SHAPE_RECT, 300, 250, 100, 50); // box (200, 200) - (400, 300)
    Compute(i);
    QImage canvas = Canvas();
    Draw(canvas, i);
    const POINT* h = Work(i).ptHandle;
    EXPECT_EQ(h[0], (POINT{200, 200})); // square corners: the corner itself
    EXPECT_EQ(h[1], (POINT{300, 200}));
    EXPECT_EQ(h[2], (POINT{400, 250}));
    EXPECT_EQ(h[3], (POINT{300, 300}));
    EXPECT_EQ(h[4], (POINT{200, 250}));
    EXPECT_EQ(h[5], (POINT{-1, -1}));

    Rec(i).anParam[0] = 20; // rx = 20
    Draw(canvas, i);
    EXPECT_EQ(h[0], (POINT{220, 200}));

    Rec(i).anParam[0] = -50; // concave: rx = 50 beyond the corner on the top side's line
    Draw(canvas, i);
    EXPECT_EQ(h[0], (POINT{150, 200}));
}

TEST_F(DrawNodeTest, ConcaveCornersLeaveTheBoxCornersOpen)
{
    const int i = AddNode(SHAPE_RECT, 300, 250, 100, 50);
    Rec(i).anParam[0] = -50;
    Paint(i, kRed);
    Compute(i);
    QImage canvas = Canvas();
    Draw(canvas, i);
    EXPECT_EQ(PixelAt(canvas, 300, 250), kRed);
    EXPECT_EQ(PixelAt(canvas, 203, 203), kWhite);
    EXPECT_EQ(PixelAt(canvas, 396, 296), kWhite);
}

TEST_F(DrawNodeTest, UnknownShapeTypeIsDrawnAsARectangle)
{
    for (int t : {0, 40, -2}) {
        const int i = AddNode(t, 300, 250, 100, 50);
        Paint(i, kRed);
        Compute(i);
        QImage canvas = Canvas();
        ASSERT_TRUE(Draw(canvas, i)) << t;
        EXPECT_EQ(PixelAt(canvas, 202, 202), kRed) << t; // the square corner
        EXPECT_EQ(PixelAt(canvas, 397, 297), kRed) << t;
        EXPECT_EQ(PixelAt(canvas, 195, 250), kWhite) << t;
    }
}

TEST_F(DrawNodeTest, ArrowsAreDrawnByTheirOwnDrawers)
{
    for (int t : {SHAPE_ARROW, SHAPE_DASHED_ARROW}) {
        const int i = AddNode(t, 300, 250, 150, 50);
        Paint(i, kRed);
        Compute(i);
        QImage canvas = Canvas();
        ASSERT_TRUE(Draw(canvas, i)) << t;
        EXPECT_EQ(PixelAt(canvas, 400, 250), kRed) << t;  // the head
        EXPECT_EQ(PixelAt(canvas, 445, 205), kWhite) << t; // beside the tip: no rectangle
    }
}

TEST_F(DrawNodeTest, StarIsFilledBetweenItsPointsOnly)
{
    const int i = AddNode(SHAPE_STAR, 300, 250, 100, 100, 5);
    Paint(i, kRed);
    Compute(i);
    QImage canvas = Canvas();
    ASSERT_TRUE(Draw(canvas, i));
    EXPECT_EQ(PixelAt(canvas, 300, 250), kRed);
    EXPECT_EQ(PixelAt(canvas, 300, 160), kRed);   // in the top point
    EXPECT_EQ(PixelAt(canvas, 360, 180), kWhite); // between the top and the upper right point
}

TEST_F(DrawNodeTest, SelectionMarksOnlyOnTheScreenAndAfterTheNode)
{
    const int i = AddNode(SHAPE_RECT, 300, 250, 100, 50);
    Paint(i, kRed);
    Compute(i);
    Select(i);

    // The node's drawing carries no mark, for the screen or an export.
    QImage exported = Canvas();
    Draw(exported, i, TRUE);
    EXPECT_EQ(At(exported, 300, 200), kRed); // no handle at the top middle
    QImage screen = Canvas();
    Draw(screen, i);
    EXPECT_EQ(screen, exported);

    // A paint for the screen asks the view for the marks over the node, an export never.
    EXPECT_EQ(FiguresMarked(), std::vector<int>{i});
    EXPECT_TRUE(FiguresMarked(TRUE).empty());

    // The shape's own handles of the main selection.
    DrawMarks(screen, i);
    EXPECT_EQ(At(screen, 300, 200), kYellow); // the top dent handle
    EXPECT_EQ(At(screen, 200, 250), kYellow); // the left one
}

TEST_F(DrawNodeTest, ActiveHandleIsGreenWithItsPosition)
{
    const int i = AddNode(SHAPE_RECT, 300, 250, 100, 50);
    Paint(i, kRed);
    Compute(i);
    Select(i);
    theApp.m_docHeader.nActiveHandle = 1;
    QImage canvas = Canvas();
    Draw(canvas, i);
    DrawMarks(canvas, i);
    EXPECT_EQ(At(canvas, 300, 200), kHandleGreen);
    EXPECT_EQ(At(canvas, 400, 250), kYellow);
    const std::vector<POINT>& labels = m_host.labels;
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0], (POINT{300, 200}));
}

TEST_F(DrawNodeTest, NodeWithoutFaceOrLineShowsNoAdjustmentHandles)
{
    const int i = AddNode(SHAPE_RECT, 300, 250, 100, 50);
    Compute(i);
    Select(i);
    QImage canvas = Canvas();
    Draw(canvas, i);
    DrawMarks(canvas, i);
    EXPECT_EQ(FiguresMarked(), std::vector<int>{i}); // the frame still
    EXPECT_EQ(At(canvas, 300, 200), kWhite);
}

TEST_F(DrawNodeTest, OtherSelectedNodesShowNoAdjustmentHandles)
{
    const int i = AddNode(SHAPE_RECT, 300, 250, 100, 50);
    Paint(i, kRed);
    Compute(i);
    Work(i).bSelected = TRUE;
    theApp.m_docHeader.nMainSel = 7;
    QImage canvas = Canvas();
    Draw(canvas, i);
    DrawMarks(canvas, i);
    EXPECT_EQ(At(canvas, 300, 200), kRed);
}

TEST_F(DrawNodeTest, HandleListEndsAtTheFirstClearedSlot)
{
    const int i = AddNode(SHAPE_ELLIPSE, 300, 250, 100, 50);
    Paint(i, kRed);
    Compute(i);
    Select(i);
    Work(i).ptHandle[0] = {310, 250};
    Work(i).ptHandle[1] = {-1, -1};
    Work(i).ptHandle[2] = {330, 250};
    QImage canvas = Canvas();
    Draw(canvas, i);
    DrawMarks(canvas, i);
    EXPECT_EQ(At(canvas, 310, 250), kYellow);
    EXPECT_EQ(At(canvas, 330, 250), kRed);
}

TEST_F(DrawNodeTest, ConnectionPointsWhileAnArcEndIsDragged)
{
    // Sprites: black (see-through) with a red or blue middle.
    QImage emphasised(20, 20, QImage::Format_RGB32);
    emphasised.fill(Qt::black);
    QImage normal = emphasised;
    for (int y = 6; y < 14; ++y)
        for (int x = 6; x < 14; ++x) {
            emphasised.setPixel(x, y, qRgb(255, 0, 0));
            normal.setPixel(x, y, qRgb(0, 0, 255));
        }

    const int i = AddNode(SHAPE_RECT, 300, 250, 100, 50); // no face, no line
    Compute(i);
    NodeViewState& view = theApp.m_nodeSub.m_viewState;

    // No sprites given: nothing.
    view.anAttachObject[0] = i;
    QImage canvas = Canvas();
    Draw(canvas, i);
    EXPECT_EQ(canvas, Canvas());

    view.apSprite[0] = &emphasised;
    view.apSprite[1] = &normal;
    view.anAttachPoint[0] = AUTO_END_POINT;
    Draw(canvas, i, TRUE);
    EXPECT_EQ(PixelAt(canvas, 300, 200), kRed); // every point emphasised
    EXPECT_EQ(PixelAt(canvas, 400, 250), kRed);
    EXPECT_EQ(PixelAt(canvas, 292, 192), kWhite); // black stays see-through

    // One highlighted point; slot 1 on the same node without a point is skipped.
    view.anAttachPoint[0] = 2; // the top middle
    view.anAttachObject[1] = i;
    view.anAttachPoint[1] = FREE_END_POINT;
    canvas = Canvas();
    Draw(canvas, i);
    EXPECT_EQ(PixelAt(canvas, 300, 200), kRed);
    EXPECT_EQ(PixelAt(canvas, 400, 250), kBlue);

    // A point count beyond the outline list, as a damaged file may hold, stops at its end.
    Rec(i).nPointCount = 100000;
    canvas = Canvas();
    Draw(canvas, i);
    EXPECT_EQ(PixelAt(canvas, 400, 250), kBlue);

    // Another node in the slots: none on this one.
    view.anAttachObject[0] = view.anAttachObject[1] = i + 1;
    canvas = Canvas();
    Draw(canvas, i);
    EXPECT_EQ(canvas, Canvas());
}

TEST_F(DrawNodeTest, BalloonTipMarkForTheMainSelection)
{
    const int i = AddNode(SHAPE_BALLOON, 300, 250, 100, 50);
    Paint(i, kRed);
    Compute(i);
    Select(i);
    Work(i).ptHandle[0] = {-1, -1};
    Work(i).ptOutline[21] = {500, 400};
    QImage canvas = Canvas();
    Draw(canvas, i);
    DrawMarks(canvas, i);
    EXPECT_EQ(At(canvas, 500, 400), kYellow);
}

} // namespace
