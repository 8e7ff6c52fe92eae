// The record changes of the node and image popups: actual size with its question and
// canvas growth, the cleared transparent colour, the mask in front of an image,
// translucency and square corners.
#include "DocumentTest.h"
#include "document/CanvasEditState.h"
#include "edit/ImageCommands.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// The commands work on the selection in theApp, so the helper leaves each image node selected and
// main. ActualSize wraps the command with a canned answer and counts the questions in m_nAsked.
class ImageCommands : public DocumentTest {
protected:
    static int ImageNode(int x, int y, int w, int h)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(qRgb(10, 120, 30));
        // The box is 100 x 80 whatever the picture measures, so a change to actual size shows in
        // the half sizes.
        const int i = AddBlankNode(SHAPE_IMAGE, x, y, 50, 40);
        // The record holds the id that the picture table returns; the command has to find the
        // picture's size through it.
        Rec(i).pPicture = theApp.m_pictures.Add(Picture::FromImage(image));
        Work(i).bSelected = TRUE;
        theApp.m_docHeader.nMainSel = i;
        return i;
    }
    int ActualSize(bool bAnswer)
    {
        // The callback stands in for the question to the user. It is counted because the command
        // should ask only when a picture needs a larger canvas.
        return ImageActualSize(theApp, [this, bAnswer] {
            ++m_nAsked;
            return bAnswer;
        });
    }
    int m_nAsked = 0;
    CanvasEditState m_edit;
};

// The picture is 1200 wide on a canvas of 1000 x 500, so the width needs permission to grow; its
// height of 300 fits and the canvas height stays. The centre x of 300 would put the left edge at
// 300 - 600 = -300, while y 200 - 150 = 50 is already on the canvas.
TEST_F(ImageCommands, ActualSizeOfAWidePictureGrowsTheCanvasAfterYes)
{
    const int i = ImageNode(300, 200, 1200, 300);
    EXPECT_EQ(ActualSize(true), 1);
    EXPECT_EQ(m_nAsked, 1);
    EXPECT_EQ(theApp.m_docHeader.nCanvasWidth, 1200);
    EXPECT_EQ(theApp.m_docHeader.nCanvasHeight, 500);
    EXPECT_EQ(Rec(i).nHalfWidth, 600);
    EXPECT_EQ(Rec(i).nHalfHeight, 150);
    // Its left edge would lie off the canvas: the centre moves to the half width.
    EXPECT_EQ(Rec(i).xCenter, 600);
    EXPECT_EQ(Rec(i).yCenter, 200);
}

TEST_F(ImageCommands, ActualSizeAfterNoLeavesThatObjectAsItIs)
{
    const int big = ImageNode(300, 200, 1200, 300);
    const int small = ImageNode(700, 300, 81, 61);
    Work(big).bSelected = TRUE;
    // The result counts the objects changed: the refused one is left out, and the small one, which
    // fits the canvas, still counts.
    EXPECT_EQ(ActualSize(false), 1);
    EXPECT_EQ(theApp.m_docHeader.nCanvasWidth, 1000);
    EXPECT_EQ(Rec(big).nHalfWidth, 50);
    EXPECT_EQ(Rec(big).nHalfHeight, 40);
    // The next one goes on unasked; odd sizes halve downwards.
    EXPECT_EQ(m_nAsked, 1);
    EXPECT_EQ(Rec(small).nHalfWidth, 40);
    EXPECT_EQ(Rec(small).nHalfHeight, 30);
}

// The limit holds for the canvas alone. The node still takes half of 2500 x 2200, even though it
// then exceeds the canvas.
TEST_F(ImageCommands, ActualSizeGrowsTheCanvasNoFurtherThanACanvasMayBe)
{
    const int i = ImageNode(300, 200, 2500, 2200);
    EXPECT_EQ(ActualSize(true), 1);
    EXPECT_EQ(theApp.m_docHeader.nCanvasWidth, ACTUAL_SIZE_CANVAS_LIMIT);
    EXPECT_EQ(theApp.m_docHeader.nCanvasHeight, ACTUAL_SIZE_CANVAS_LIMIT);
    EXPECT_EQ(Rec(i).nHalfWidth, 1250);
    EXPECT_EQ(Rec(i).nHalfHeight, 1100);
}

TEST_F(ImageCommands, ActualSizeSkipsArcsAndObjectsWithoutPictures)
{
    const int n = AddBlankNode(SHAPE_RECT, 200, 200, 30, 30);
    const int a = AddFreeArc(ARC_STRAIGHT, {10, 10}, {100, 100});
    Rec(a).pPicture = 7; // a damaged arc record naming a picture
    Work(n).bSelected = Work(a).bSelected = TRUE;
    theApp.m_docHeader.nMainSel = n;
    // The answer would be yes, so a result of 0 means that both objects were passed over, not
    // refused. The arc must be excluded by its kind, since its picture id is nonzero.
    EXPECT_EQ(ActualSize(true), 0);
    EXPECT_EQ(Rec(n).nHalfWidth, 30);
}

TEST_F(ImageCommands, ClearTransparentColorsOfSelectedNodes)
{
    const int i = ImageNode(300, 200, 40, 40);
    const int j = ImageNode(500, 200, 40, 40);
    Rec(i).crTransparent = 0xFFFFFF;
    Rec(j).crTransparent = 0x00FF00;
    // ImageNode selects every node it makes, so the one meant to stay untouched is deselected by
    // hand.
    Work(j).bSelected = FALSE;
    EXPECT_EQ(ClearTransparentColors(theApp), 1);
    EXPECT_EQ(Rec(i).crTransparent, CLR_NONE_VALUE);
    EXPECT_EQ(Rec(j).crTransparent, 0x00FF00u);
}

TEST_F(ImageCommands, TheMaskOfATurnedImageHasItsAngleSizeAndTheCanvasColour)
{
    theApp.m_docHeader.crBk = RGB(250, 240, 200);
    const int i = ImageNode(300, 200, 40, 40);
    Rec(i).dAngle = 0.5;
    // Differs from the 50 x 40 that ImageNode gives, so the mask's size must have been copied from
    // the image.
    Rec(i).nHalfWidth = 70;
    Rec(i).nHalfHeight = 45;
    const int m = SetMaskInFront(theApp, m_edit, 0);
    ASSERT_EQ(m, 1);
    const ObjectRecord& mask = Rec(m);
    EXPECT_EQ(mask.nKind, OBJ_NODE);
    EXPECT_EQ(mask.nShape, SHAPE_ELLIPSE);
    EXPECT_EQ(mask.pPicture, 0u);
    EXPECT_DOUBLE_EQ(mask.dAngle, 0.5);
    EXPECT_EQ(mask.nHalfWidth, 70);
    EXPECT_EQ(mask.nHalfHeight, 45);
    EXPECT_EQ(mask.xCenter, 300);
    EXPECT_EQ(mask.yCenter, 200);
    EXPECT_EQ(mask.bCutOut, 1);
    EXPECT_EQ(mask.bCutOutOutline, 0);
    EXPECT_EQ(mask.nCutOutMarginH, 0);
    EXPECT_EQ(mask.nCutOutMarginV, 0);
    EXPECT_EQ(mask.fillFace.nFillKind, FILL_SOLID);
    EXPECT_EQ(mask.fillFace.crFill, RGB(250, 240, 200));
    // Without a line colour only the fill in the canvas colour shows, so no outline gives the mask
    // away.
    EXPECT_EQ(mask.crLine, CLR_NONE_VALUE);
    EXPECT_EQ(theApp.m_docHeader.nMainSel, m);
    // The selection moves from the image to the mask, so a following command applies to the mask.
    EXPECT_EQ(SelectedObjects(), std::vector<int>{m});
}

TEST_F(ImageCommands, NoMaskWhenTheTableIsFull)
{
    ImageNode(300, 200, 40, 40);
    // Only the count is raised, which is enough to make the table look full. The refusal must
    // leave the image as the main selection.
    theApp.m_docHeader.nObjectCount = MAX_OBJECTS;
    EXPECT_EQ(SetMaskInFront(theApp, m_edit, 0), -1);
    EXPECT_EQ(theApp.m_docHeader.nMainSel, 0);
}

TEST_F(ImageCommands, TranslucencyTogglesBetweenOpaqueAndThree)
{
    const int i = ImageNode(300, 200, 40, 40);
    const int plain = AddBlankNode(SHAPE_RECT, 500, 200, 30, 30);
    Work(plain).bSelected = TRUE;
    struct Case {
        int nBefore, nAfter;
    };
    // Every nonzero level goes back to opaque, so 5 becomes 0 just as 3 does; only 0 becomes 3.
    // The selected node without a picture is neither changed nor counted.
    for (const Case c : {Case{0, 3}, Case{3, 0}, Case{5, 0}}) {
        Rec(i).nTranslucency = c.nBefore;
        EXPECT_EQ(ToggleTranslucency(theApp), 1);
        EXPECT_EQ(Rec(i).nTranslucency, c.nAfter);
    }
    EXPECT_EQ(Rec(plain).nTranslucency, 0);
}

TEST_F(ImageCommands, MakeRectangularSquaresRectanglesOnly)
{
    const int r = AddBlankNode(SHAPE_RECT, 200, 200, 30, 30);
    const int e = AddBlankNode(SHAPE_ELLIPSE, 400, 200, 30, 30);
    const int a = AddFreeArc(ARC_CURVE1, {10, 10}, {100, 100});
    // All three kinds get the same parameter value, so a command that ignored the kind would be
    // caught on the ellipse and the arc.
    for (int i : {r, e, a}) {
        Rec(i).anParam[0] = 33;
        Work(i).bSelected = TRUE;
    }
    // The corner parameter and the dents of all the edges have to go; clearing one without the
    // other would not leave a plain rectangle.
    for (EdgeRecord& edge : Rec(r).aEdge)
        edge.nDent = 12;
    Rec(e).aEdge[0].nDent = 12;
    theApp.m_docHeader.nMainSel = r;
    EXPECT_EQ(MakeRectangular(theApp), 1);
    EXPECT_EQ(Rec(r).anParam[0], 0);
    for (const EdgeRecord& edge : Rec(r).aEdge)
        EXPECT_EQ(edge.nDent, 0);
    EXPECT_EQ(Rec(e).anParam[0], 33);
    EXPECT_EQ(Rec(e).aEdge[0].nDent, 12);
    EXPECT_EQ(Rec(a).anParam[0], 33);
}

} // namespace
