// Arrow nodes painted through the built-in steps: face fills, drop shadows and cut-outs
// on real pixels. The arrows lie on the box (40, 40) - (340, 220): the plain arrow's shaft
// runs from x 40 to 197 between y 92 and 168, its head to the tip (340, 130); the dashed
// arrow's head piece spans x 40..190, its first dash x 206..241, the gap after it
// x 241..253.
#include "ArrowTestSupport.h"
#include "DocumentTest.h"

#include "graphics/Colors.h"
#include "app/CorvinApp.h"
#include "graphics/CutOutPainter.h"
#include "graphics/TextureCache.h"
#include "platform/CrtRandom.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

constexpr COLORREF kKey = 0x00FF00;    // the canvas: green, used by no arrow below
constexpr COLORREF kFace = 0xFF0000;   // blue
constexpr COLORREF kShadow = 0x404040; // dark grey
constexpr COLORREF kLine = 0x000000;

class ArrowPaintTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        theApp.m_docHeader.nObjectCount = 1;
        m_canvas = QImage(400, 300, QImage::Format_RGB32);
        m_canvas.fill(QColor(GetRValue(kKey), GetGValue(kKey), GetBValue(kKey)));
    }

    // Node 0 as an arrow of the tool on the box, filled in kFace, no shadow, no line.
    ObjectRecord& MakeArrow(int nTool)
    {
        ObjectRecord& rec = Rec(0);
        MakeBlankNode(rec, 1, ToolShape(nTool).nShape, 0, 0, 0, 0);
        Work(0) = ObjectWork{};
        PlaceOnBox(0, BoxQuad(300, 180, 40, 40));
        rec.nPointCount = ArrowCount(rec.nShape);
        const ParamSet p = ToolParams(nTool);
        std::copy(p.begin(), p.end(), rec.anParam);
        rec.fillFace.nFillKind = FILL_SOLID;
        rec.fillFace.crFill = kFace;
        rec.nCutOutMarginH = 10;
        rec.nCutOutMarginV = 10;
        for (EdgeRecord& e : rec.aEdge)
            e.bDraw = TRUE;
        return rec;
    }

    // Paints node 0 on the canvas, with the painter moved by minus the scroll position.
    void Paint(int xScroll = 0, int yScroll = 0)
    {
        QPainter painter(&m_canvas);
        painter.translate(-xScroll, -yScroll);
        const ObjectRecord& rec = theApp.m_pObjects[0];
        if (rec.nShape == SHAPE_DASHED_ARROW)
            ASSERT_TRUE(theApp.m_nodeSub.DrawDashedArrowNode(&painter, 0));
        else
            ASSERT_TRUE(theApp.m_nodeSub.DrawArrowNode(&painter, 0, TRUE));
    }

    COLORREF Pixel(int x, int y) const { return PixelAt(m_canvas, x, y); }

    int Count(COLORREF cr) const { return CountPixels(m_canvas, cr, m_canvas.rect()); }

    QImage m_canvas;
};

} // namespace

// ---- Face fills ----------------------------------------------------------------------------

TEST_F(ArrowPaintTest, SolidFillShowsInsideTheFigureOnly)
{
    MakeArrow(101);
    Paint();
    EXPECT_EQ(Pixel(100, 130), kFace) << "shaft";
    EXPECT_EQ(Pixel(300, 130), kFace) << "head";
    EXPECT_EQ(Pixel(100, 60), kKey) << "above the shaft";
    EXPECT_EQ(Pixel(330, 60), kKey) << "beside the head";
}

TEST_F(ArrowPaintTest, EveryPieceOfTheDashedArrowIsFilled)
{
    MakeArrow(103);
    Paint();
    EXPECT_EQ(Pixel(150, 130), kFace) << "head piece";
    EXPECT_EQ(Pixel(220, 130), kFace) << "first dash";
    EXPECT_EQ(Pixel(336, 130), kFace) << "last dash";
    EXPECT_EQ(Pixel(247, 130), kKey) << "gap after the first dash";
}

TEST_F(ArrowPaintTest, BezierArrowIsFilledAlongItsCurves)
{
    MakeArrow(140); // the X arrow: a bar from x 135 to 245 between y 110 and 149
    Paint();
    EXPECT_EQ(Pixel(190, 130), kFace);
    EXPECT_EQ(Pixel(190, 60), kFace) << "top head";
    EXPECT_EQ(Pixel(60, 60), kKey) << "between the heads";
}

TEST_F(ArrowPaintTest, GradationRunsAcrossTheFiguresBox)
{
    ObjectRecord& rec = MakeArrow(101);
    rec.fillFace.nFillKind = FILL_GRADATION;
    rec.fillFace.nGradePattern = 0; // left to right, stop 0 to stop 2
    rec.fillFace.crGrade[0] = 0x0000FF;
    rec.fillFace.crGrade[2] = 0xFF0000;
    Paint();

    std::set<COLORREF> colours;
    for (int x = 45; x < 330; ++x)
        colours.insert(Pixel(x, 130));
    EXPECT_GT(colours.size(), 100u) << "not one flat colour";
    EXPECT_EQ(colours.count(kKey), 0u);
    // Red at the box's left edge, blue towards its right edge.
    EXPECT_GT(GetRValue(Pixel(45, 130)), 240);
    EXPECT_LT(GetBValue(Pixel(45, 130)), 15);
    EXPECT_GT(GetBValue(Pixel(330, 130)), 230);
    EXPECT_LT(GetRValue(Pixel(330, 130)), 25);
    EXPECT_GT(GetRValue(Pixel(100, 130)), GetRValue(Pixel(190, 130)));
    EXPECT_EQ(Pixel(100, 60), kKey);
}

TEST_F(ArrowPaintTest, ScrolledGradationMovesWithTheFigure)
{
    // The tile is laid out for the box as the window shows it: scrolled by (37, 23), the
    // same gradation appears 37 pixels left and 23 up.
    ObjectRecord& rec = MakeArrow(101);
    rec.fillFace.nFillKind = FILL_GRADATION;
    rec.fillFace.nGradePattern = 11; // two triangles: changes across and down
    for (int k = 0; k < 17; ++k)
        rec.fillFace.crGrade[k] = RGB(k * 15, 255 - k * 15, (k * 40) % 256);
    Paint();
    const QImage unscrolled = m_canvas;
    m_canvas.fill(Qt::black);
    Paint(37, 23);
    for (const QPoint p : {QPoint(60, 100), QPoint(150, 160), QPoint(250, 130), QPoint(320, 131)})
        EXPECT_EQ(ToColorRef(m_canvas.pixel(p - QPoint(37, 23))), ToColorRef(unscrolled.pixel(p))) << p.x() << ", " << p.y();
}

TEST_F(ArrowPaintTest, TextureRepeatsFromTheDeviceOrigin)
{
    ObjectRecord& rec = MakeArrow(101);
    const int t = 17;
    rec.fillFace.nFillKind = 101 + t;
    TextureCache cache;
    ASSERT_TRUE(cache.Load());
    const QImage* tile = cache.Slot(2 * t);
    ASSERT_NE(tile, nullptr);
    Paint(5, 9);
    for (const QPoint p : {QPoint(60, 100), QPoint(100, 130), QPoint(150, 150), QPoint(290, 130)})
        EXPECT_EQ(Pixel(p.x(), p.y()), ToColorRef(tile->pixel(p.x() % 40, p.y() % 40))) << p.x() << ", " << p.y();
    EXPECT_EQ(Pixel(100, 40), kKey);
}

TEST_F(ArrowPaintTest, RandomFillKeepsTheObjectsColour)
{
    ObjectRecord& rec = MakeArrow(101);
    rec.nId = 7;
    rec.fillFace.nFillKind = FILL_LIGHT_RANDOM;
    CrtSrand(7);
    const COLORREF expected = GetRandomColor(255);
    CrtSrand(12345); // whatever the generator holds before the paint
    Paint();
    EXPECT_EQ(Pixel(100, 130), expected);
}

// ---- Drop shadows --------------------------------------------------------------------------

TEST_F(ArrowPaintTest, ShadowFallsAtTheOffsetUnderTheFace)
{
    ObjectRecord& rec = MakeArrow(101);
    rec.crShadow = kShadow;
    rec.nShadowDx = 10;
    rec.nShadowDy = 10;
    Paint();
    // The shadow's shaft runs from x 50 to 207 between y 102 and 178.
    EXPECT_EQ(Pixel(100, 173), kShadow) << "below the shaft";
    EXPECT_EQ(Pixel(342, 140), kShadow) << "beyond the tip";
    EXPECT_EQ(Pixel(100, 130), kFace) << "the face lies over its shadow";
    EXPECT_EQ(Pixel(45, 130), kFace);
    EXPECT_EQ(Pixel(100, 185), kKey) << "below the shadow";
    EXPECT_EQ(Pixel(100, 87), kKey) << "above the arrow";
}

TEST_F(ArrowPaintTest, NoShadowWithoutAFaceFillEvenWithALine)
{
    ObjectRecord& rec = MakeArrow(101);
    rec.fillFace.nFillKind = FILL_NONE;
    rec.crLine = kLine;
    rec.crShadow = kShadow;
    rec.nShadowDx = 10;
    rec.nShadowDy = 10;
    Paint();
    EXPECT_EQ(Count(kShadow), 0);
    EXPECT_EQ(Pixel(100, 92), kLine) << "the line is drawn";
    EXPECT_EQ(Pixel(100, 130), kKey) << "no face";
}

TEST_F(ArrowPaintTest, SoftShadowBlursOnlyItsEdge)
{
    ObjectRecord& rec = MakeArrow(101);
    rec.crShadow = kShadow;
    rec.nShadowDy = 40; // the shadow's shaft: y 132 .. 208
    rec.anParam[27] = 3;
    Paint();
    EXPECT_EQ(Pixel(100, 188), kShadow) << "well inside the shadow, away from its edge";
    EXPECT_EQ(Pixel(100, 130), kFace);
    EXPECT_EQ(Pixel(100, 240), kKey) << "well outside";
    int nMixed = 0;
    for (int y = 195; y < 222; ++y) {
        const COLORREF cr = Pixel(100, y);
        nMixed += cr != kShadow && cr != kKey;
    }
    EXPECT_GT(nMixed, 3) << "the bottom edge fades into the canvas";

    // A hard shadow has no such band.
    m_canvas.fill(Qt::green);
    rec.anParam[27] = 0;
    Paint();
    for (int y = 195; y < 222; ++y) {
        const COLORREF cr = Pixel(100, y);
        EXPECT_TRUE(cr == kShadow || cr == kKey) << y;
    }
}

TEST_F(ArrowPaintTest, EveryShadowOfTheDashedArrowLiesUnderEveryFill)
{
    // Moved 12 to the right, the head piece's shadow reaches into the first dash and each
    // dash's shadow into the next: the fills cover them all.
    ObjectRecord& rec = MakeArrow(103);
    rec.crShadow = kShadow;
    rec.nShadowDx = 12;
    Paint();
    EXPECT_EQ(Pixel(200, 130), kShadow) << "head piece's shadow in the first gap";
    EXPECT_EQ(Pixel(208, 130), kFace) << "first dash over the head piece's shadow";
    EXPECT_EQ(Pixel(250, 130), kShadow) << "first dash's shadow in the next gap";
    EXPECT_EQ(Pixel(255, 130), kFace) << "second dash over the first dash's shadow";
}

// ---- Cut-out -------------------------------------------------------------------------------

TEST_F(ArrowPaintTest, CutOutPunchesTheArrowOutOfThePlate)
{
    // The plate: the box grown by the margins of 10, (30, 30) - (350, 230).
    ObjectRecord& rec = MakeArrow(101);
    rec.bCutOut = TRUE;
    rec.crShadow = kShadow;
    rec.nShadowDx = 10;
    rec.nShadowDy = 10;
    Paint();
    EXPECT_EQ(Pixel(100, 130), kKey) << "the arrow is a hole";
    EXPECT_EQ(Pixel(300, 130), kKey) << "so is its head";
    EXPECT_EQ(Pixel(100, 60), kFace) << "the box around it is filled";
    EXPECT_EQ(Pixel(33, 33), kFace) << "and the margin";
    EXPECT_EQ(Pixel(345, 225), kFace);
    EXPECT_EQ(Pixel(25, 130), kKey) << "outside the plate";
    EXPECT_EQ(Pixel(100, 235), kKey);
    EXPECT_EQ(Count(kShadow), 0) << "cut-out drawing has no shadow";
}

TEST_F(ArrowPaintTest, CutOutStrokesTheFigureAndOnlyOnRequestThePlate)
{
    ObjectRecord& rec = MakeArrow(101);
    rec.bCutOut = TRUE;
    rec.crLine = kLine;
    POINT plate[5];
    CutOutPainter::GetCutOutRect(0, plate);
    const int left = plate[0].x, top = plate[0].y;
    ASSERT_LT(std::abs(left - 30), 2);
    ASSERT_LT(std::abs(top - 30), 2);
    Paint();
    EXPECT_EQ(Pixel(100, 92), kLine) << "the arrow's outline";
    EXPECT_EQ(Pixel(left, 130), kFace) << "no plate frame";
    EXPECT_EQ(Pixel(100, top), kFace);

    rec.bCutOutOutline = TRUE;
    Paint();
    EXPECT_EQ(Pixel(left, 130), kLine) << "the plate frame";
    EXPECT_EQ(Pixel(100, top), kLine);
}

TEST_F(ArrowPaintTest, DashedCutOutPunchesEachPiece)
{
    ObjectRecord& rec = MakeArrow(103);
    rec.bCutOut = TRUE;
    Paint();
    EXPECT_EQ(Pixel(150, 130), kKey) << "head piece";
    EXPECT_EQ(Pixel(220, 130), kKey) << "first dash";
    EXPECT_EQ(Pixel(336, 130), kKey) << "last dash";
    EXPECT_EQ(Pixel(247, 130), kFace) << "between the dashes the plate stays";
    EXPECT_EQ(Pixel(100, 60), kFace);
}
