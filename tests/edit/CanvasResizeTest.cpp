// The canvas size a released edge gives, and the objects scaled with the canvas.
#include "DocumentTest.h"

#include "edit/CanvasResize.h"

namespace {

using CanvasResize = DocumentTest;

// The edge is divided by the zoom before the limits 100 and 2000 apply: 400 at zoom 2 gives 200.
// The floor set by the objects is divided too, 1000 / 2 = 500, and yields to the upper limit. A
// zoom of 0 gives the smallest size instead of a division.
TEST_F(CanvasResize, SizeForTheReleasedEdge)
{
    struct Case {
        const char* name;
        int c;
        float fZoom;
        int nFloor;
        int nSize;
    };
    const Case cases[] = {
        {"below the smallest", 50, 1.0f, 0, 100},
        {"objects keep it wider", 50, 1.0f, 700, 700},
        {"above the largest", 3000, 1.0f, 0, 2000},
        {"objects past the largest", 500, 1.0f, 2500, 2000},
        {"zoomed", 400, 2.0f, 0, 200},
        {"zoomed objects", 400, 2.0f, 1000, 500},
        {"tiny zoom", 7, 0.08f, 0, 100},
        {"no zoom", 1000, 0.0f, 0, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CanvasSizeForEdge(c.c, c.fZoom, c.nFloor), c.nSize) << c.name;
}

// The limits are scaled by the zoom here, because the edge stays in screen units: 2000 * 2 = 4000.
TEST_F(CanvasResize, EdgeFollowsThePointerBetweenTheLimits)
{
    EXPECT_EQ(ClampCanvasEdge(50, 1.0f), 100);
    EXPECT_EQ(ClampCanvasEdge(640, 1.0f), 640);
    EXPECT_EQ(ClampCanvasEdge(5000, 2.0f), 4000);
}

TEST_F(CanvasResize, ObjectsScaleAlongTheDraggedDirectionOnly)
{
    const int n = AddBlankNode(2, 600, 300, 50, 40);
    theApp.m_docHeader.nCanvasWidth = 500;
    // The header already holds the new size and the argument is the old one: 600 * 500 / 1000 =
    // 300.
    ScaleObjectsToCanvas(TRUE, 1000);
    EXPECT_EQ(Rec(n).xCenter, 300);
    EXPECT_EQ(Rec(n).nHalfWidth, 25);
    EXPECT_EQ(Rec(n).yCenter, 300);
    EXPECT_EQ(Rec(n).nHalfHeight, 40);
    theApp.m_docHeader.nCanvasHeight = 900;
    ScaleObjectsToCanvas(FALSE, 600);
    EXPECT_EQ(Rec(n).yCenter, 450);
    EXPECT_EQ(Rec(n).nHalfHeight, 60);
    // An old size of zero or less gives no usable ratio, so the objects stay put.
    for (int nOld : {0, -5}) {
        ScaleObjectsToCanvas(FALSE, nOld);
        EXPECT_EQ(Rec(n).yCenter, 450) << nOld;
    }
}

} // namespace
