// Resizing by the handles of a node's box through the widget, and the box geometry of
// the handles on an unturned and a turned box.
#include "ViewFixture.h"

#include "edit/ResizeBox.h"

#include <QTest>

#include <cmath>

namespace {

// Drags the handles of a selected node through real mouse events and compares the node's centre,
// half sizes and undo count with worked values. SetUp leaves one painted and selected node of 100
// x 80 around (300, 200), and the tables call ResetBox before each case so that no drag builds on
// the last. Other tests select more objects or attach pictures to see how the main node's scale is
// passed on. The geometry tests at the end call ComputeResizedBox and ResizeOutline directly,
// without a view.
class ResizeDrag : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        theApp.m_bDspRound = FALSE; // the rotation circle would take the side handles' presses
        m_n = AddNode(2, 300, 200, 50, 40);
        AsInserted(m_n);
        m_view->SelectAsMain(m_n);
        Back();
    }

    // The node back at (300, 200), 100 x 80, as painted.
    void ResetBox()
    {
        Rec(m_n).xCenter = 300;
        Rec(m_n).yCenter = 200;
        Rec(m_n).nHalfWidth = 50;
        Rec(m_n).nHalfHeight = 40;
        // The record was written directly, so the node's points are made again from it before the
        // paint.
        theApp.m_nodeSub.MakeNodePoints(m_n);
        Back();
    }

    // A drag of a handle with the keys held; FALSE when the press took no handle.
    bool DragHandle(QPoint from, QPoint to, Qt::KeyboardModifiers keys)
    {
        QTest::mousePress(m_view->viewport(), Qt::LeftButton, keys, from);
        // No release is sent on this path, so callers assert the result and end the test there.
        if (!m_view->m_bNodeResize)
            return false;
        SendMouseMove(m_view->viewport(), to);
        QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, keys, to);
        return true;
    }

    int m_n = -1;
};

TEST_F(ResizeDrag, HandlesTable)
{
    struct Case {
        const char* name;
        QPoint from;
        QPoint to;
        int xCenter, yCenter, halfW, halfH;
    };
    // The side or corner opposite the handle stays put. In the first row left 250 and top 160 are
    // kept, so the box becomes 150 x 120 around (325, 220). A side handle ignores movement along
    // its side: in the third row the 30 pixels down leave the half height at 40. In the fourth row
    // the pointer ends 2 pixels beyond the left side, and the width is held at 10.
    const Case cases[] = {
        {"bottom-right corner out", {350, 240}, {400, 280}, 325, 220, 75, 60},
        {"top-left corner in", {250, 160}, {270, 170}, 310, 205, 40, 35},
        {"right side out", {350, 200}, {380, 230}, 315, 200, 65, 40},
        {"right side past the left one: no flip, 10", {350, 200}, {248, 200}, 251, 200, 5, 40},
        {"top side down", {300, 160}, {300, 180}, 300, 210, 50, 30},
    };
    for (const Case& c : cases) {
        ResetBox();
        const int undoBefore = m_view->m_nUndoCount;
        Drag(c.from, c.to);
        EXPECT_FALSE(m_view->m_bNodeResize) << c.name;
        EXPECT_EQ(Rec(m_n).xCenter, c.xCenter) << c.name;
        EXPECT_EQ(Rec(m_n).yCenter, c.yCenter) << c.name;
        EXPECT_EQ(Rec(m_n).nHalfWidth, c.halfW) << c.name;
        EXPECT_EQ(Rec(m_n).nHalfHeight, c.halfH) << c.name;
        EXPECT_EQ(m_view->m_nUndoCount, undoBefore + 1) << c.name;
    }
}

TEST_F(ResizeDrag, ReleaseNearTheHandleChangesNothing)
{
    const int undoBefore = m_view->m_nUndoCount;
    // 3 pixels right and 4 up: both are within the 4 pixels that still count as a click, so
    // neither a size nor an undo step results.
    Drag(QPoint(350, 240), QPoint(353, 236));
    EXPECT_EQ(Rec(m_n).nHalfWidth, 50);
    EXPECT_EQ(Rec(m_n).nHalfHeight, 40);
    EXPECT_EQ(m_view->m_nUndoCount, undoBefore);
}

TEST_F(ResizeDrag, OtherSelectedObjectsScaleWithTheMain)
{
    const int other = AddNode(2, 600, 300, 20, 30);
    AsInserted(other);
    Work(other).bSelected = TRUE;
    Back();
    Drag(QPoint(350, 240), QPoint(450, 240)); // width 100 -> 200, height kept
    // The main node's width doubles, so the half width goes from 20 to 40; its height factor is 1,
    // so 30 stays.
    EXPECT_EQ(Rec(other).nHalfWidth, 40);
    EXPECT_EQ(Rec(other).nHalfHeight, 30);
    EXPECT_EQ(Rec(other).xCenter, 600) << "only its size follows";
}

TEST_F(ResizeDrag, PictureCornerKeepsTheAspectUnlessCtrl)
{
    QImage picture(100, 50, QImage::Format_RGB32);
    picture.fill(Qt::red);
    Rec(m_n).pPicture = theApp.m_pictures.Add(Picture::FromImage(picture));
    struct Case {
        const char* name;
        Qt::KeyboardModifiers keys;
        int halfW, halfH;
    };
    // The pointer asks for 200 x 140. With the aspect kept, a width of 200 gives a height of 100,
    // so the half height is 50; with Ctrl the full 140 is taken, so it is 70.
    const Case cases[] = {
        {"Ctrl up: the picture's 2:1 kept", Qt::NoModifier, 100, 50},
        {"Ctrl down: stretched", Qt::ControlModifier, 100, 70},
    };
    for (const Case& c : cases) {
        ResetBox();
        ASSERT_TRUE(DragHandle(QPoint(350, 240), QPoint(450, 300), c.keys)) << c.name;
        EXPECT_EQ(Rec(m_n).nHalfWidth, c.halfW) << c.name;
        EXPECT_EQ(Rec(m_n).nHalfHeight, c.halfH) << c.name;
    }
}

TEST_F(ResizeDrag, OtherPicturesTakeTheMainPicturesScale)
{
    const auto addPicture = [](int n, int w, int h) {
        QImage picture(w, h, QImage::Format_RGB32);
        picture.fill(Qt::red);
        Rec(n).pPicture = theApp.m_pictures.Add(Picture::FromImage(picture));
    };
    addPicture(m_n, 100, 50);
    const int picture = AddNode(2, 600, 100, 10, 10);
    AsInserted(picture);
    addPicture(picture, 60, 40);
    const int plain = AddNode(2, 800, 400, 20, 30);
    AsInserted(plain);
    struct Case {
        const char* name;
        float zoom;
        Qt::KeyboardModifiers keys;
        int pictureW, pictureH, plainW, plainH;
    };
    // The main picture's corner goes from (350, 240) to (450, 300) on the canvas: 200 x
    // 140, shown at twice its 100 x 50 picture with its aspect kept.
    const Case cases[] = {
        {"Ctrl up: the other picture at the same scale", 1.0f, Qt::NoModifier, 60, 40, 40, 84},
        {"Ctrl up at zoom 2: the scale in canvas pixels", 2.0f, Qt::NoModifier, 60, 40, 40, 84},
        {"Ctrl down: every box follows the main's stretch", 1.0f, Qt::ControlModifier, 20, 17, 40, 52},
    };
    for (const Case& c : cases) {
        m_view->SetZoom(c.zoom);
        // ResetBox restores only the main node, so the sizes the previous case gave the other two
        // are set back here.
        Rec(picture).nHalfWidth = Rec(picture).nHalfHeight = 10;
        Rec(plain).nHalfWidth = 20;
        Rec(plain).nHalfHeight = 30;
        for (const int n : {m_n, picture, plain})
            Work(n).bSelected = TRUE;
        ResetBox();
        // Turns canvas points into client points: at zoom 2 the press at (350, 240) goes to (700,
        // 480). The expected sizes stay those of zoom 1, because records are in canvas pixels.
        const auto at = [&c](int x, int y) { return QPoint(static_cast<int>(x * c.zoom), static_cast<int>(y * c.zoom)); };
        ASSERT_TRUE(DragHandle(at(350, 240), at(450, 300), c.keys)) << c.name;
        EXPECT_EQ(Rec(picture).nHalfWidth, c.pictureW) << c.name;
        EXPECT_EQ(Rec(picture).nHalfHeight, c.pictureH) << c.name;
        EXPECT_EQ(Rec(plain).nHalfWidth, c.plainW) << c.name;
        EXPECT_EQ(Rec(plain).nHalfHeight, c.plainH) << c.name;
    }
}

TEST_F(ResizeDrag, OutlineFollowsThePointer)
{
    QTest::mousePress(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(350, 240));
    ASSERT_TRUE(m_view->m_bNodeResize);
    SendMouseMove(m_view->viewport(), QPoint(420, 300));
    EXPECT_EQ(m_view->m_ptResizeLast.x, 420);
    EXPECT_EQ(m_view->m_ptResizeLast.y, 300);
    // The old box ended at x = 350 and its top stays at 160, so the outline reaches (380, 160)
    // only once it has followed the pointer to x = 420.
    EXPECT_EQ(Client().pixelColor(380, 160), QColor(215, 223, 234)) << "the new top side";
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(420, 300));
}

// A box turned by 90 degrees: its top side runs down the screen.
TEST(ResizeBoxGeometry, TurnedBoxKeepsItsOrientation)
{
    // 100 wide, 80 high, turned a quarter: corners tl, tr, br, bl, then side midpoints.
    const POINT box[8] = {{340, 150}, {340, 250}, {260, 250}, {260, 150},
                          {340, 200}, {300, 250}, {260, 200}, {300, 150}};
    ResizedBox r;
    // The right side's handle (bottom of the screen) dragged 50 further down.
    ASSERT_TRUE(ComputeResizedBox(box, 5, POINT{300, 300}, r));
    // Width is measured along the box's own top side, here down the screen: from the fixed
    // midpoint (300, 150) to the pointer at y = 300 is 150, with the centre halfway at 225. The
    // height across it stays 340 - 260 = 80.
    EXPECT_DOUBLE_EQ(r.w, 150);
    EXPECT_DOUBLE_EQ(r.h, 80);
    EXPECT_DOUBLE_EQ(r.cx, 300);
    EXPECT_DOUBLE_EQ(r.cy, 225);
    std::array<POINT, 4> out{};
    // Corner 2 moves and corner 0 is fixed. The two corners between them take one coordinate from
    // each: (340, 270) and (250, 150), still in the turned order.
    ASSERT_TRUE(ResizeOutline(box, 2, POINT{250, 270}, out));
    EXPECT_EQ(out[0].x, 340);
    EXPECT_EQ(out[0].y, 150) << "the opposite corner stays";
    EXPECT_EQ(out[1].x, 340);
    EXPECT_EQ(out[1].y, 270);
    EXPECT_EQ(out[3].x, 250);
    EXPECT_EQ(out[3].y, 150);
}

TEST(ResizeBoxGeometry, DegenerateBoxesChangeNothing)
{
    const POINT flat[8] = {{300, 200}, {300, 200}, {300, 200}, {300, 200},
                           {300, 200}, {300, 200}, {300, 200}, {300, 200}};
    ResizedBox r;
    std::array<POINT, 4> out{};
    // With all eight points equal the sides have no length and so no direction, and both functions
    // must refuse every handle.
    for (int k = 0; k < 8; ++k) {
        EXPECT_FALSE(ComputeResizedBox(flat, k, POINT{400, 300}, r)) << k;
        EXPECT_FALSE(ResizeOutline(flat, k, POINT{400, 300}, out)) << k;
    }
    // The pointer on the fixed side's midpoint: no line to cross the moving side.
    const POINT box[8] = {{250, 160}, {350, 160}, {350, 240}, {250, 240},
                          {300, 160}, {350, 200}, {300, 240}, {250, 200}};
    // The fixed midpoint for handle 5 is point 7, (250, 200). The new side is found where the line
    // from there through the pointer meets the moving side's line, so a pointer on that point
    // gives no line at all.
    EXPECT_FALSE(ComputeResizedBox(box, 5, POINT{250, 200}, r));
    // Dragged along the moving side's own line: parallel lines.
    EXPECT_FALSE(ComputeResizedBox(box, 5, POINT{250, 100}, r));
}

} // namespace
