#include "ArcTestSupport.h"

#include <climits>

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

class ArcDrawTest : public ArcTest {
protected:
    void SetUp() override
    {
        ArcTest::SetUp();
        InstallCanvasHost(&m_view);
    }

    // A straight line from (100, 100) to (300, 100) with the same decoration at both
    // ends: filled green, no frame.
    int StraightWithEnds(int endKind)
    {
        const int a = AddArc(1, ARC_STRAIGHT, {100, 100}, {300, 100});
        for (ArcEnd& end : Rec(a).aArcEnd)
            end = ArcEnd{endKind, 3, 2, kGreen, CLR_NONE_VALUE, 1, 0};
        Arcs().CalcArcPoints(nullptr, a);
        return a;
    }

    void Draw(Canvas& canvas, int a, BOOL bExport = FALSE)
    {
        Arcs().DrawArc(canvas.dc(), a, bExport);
        canvas.Finish();
    }

    RecordingView m_view;
};

TEST_F(ArcDrawTest, EndDecorations)
{
    struct Probe {
        int x, y;
        COLORREF colour;
    };
    struct Case {
        int kind;
        std::vector<Probe> probes;
    } const cases[] = {
        // Arrows: the line starts at the base 14 pixels in; the triangle is filled.
        {ARCEND_ARROW, {{108, 100, kGreen}, {112, 95, kWhite}, {200, 100, kBlack}, {292, 100, kGreen}, {290, 101, kGreen}}},
        // Circles of 5 x 6 pixels about the end points, over the line that runs to the
        // end point itself.
        {ARCEND_CIRCLE, {{100, 100, kGreen}, {100, 103, kGreen}, {95, 94, kWhite}, {108, 100, kBlack}, {300, 100, kGreen}}},
        // Squares of the same box.
        {ARCEND_RECT, {{100, 100, kGreen}, {95, 94, kGreen}, {96, 95, kGreen}, {104, 105, kGreen}, {108, 100, kBlack}, {94, 100, kWhite}}},
        {ARCEND_NONE, {{100, 100, kBlack}, {108, 100, kBlack}, {100, 103, kWhite}, {96, 95, kWhite}}},
    };
    for (const Case& c : cases) {
        const int a = StraightWithEnds(c.kind);
        Canvas canvas(400, 200);
        Draw(canvas, a);
        for (const Probe& p : c.probes)
            EXPECT_EQ(canvas.At(p.x, p.y), p.colour) << "kind " << c.kind << " at " << p.x << "," << p.y;
        theApp.m_docHeader.nObjectCount = 0;
    }
}

TEST_F(ArcDrawTest, StraightKindIgnoresItsMiddlePoint)
{
    // Kind 1 draws one segment from its first to its third point; the middle point is
    // only a connection point.
    const int a = StraightWithEnds(ARCEND_NONE);
    Work(a).ptOutline[1] = {200, 150};
    Canvas canvas(400, 200);
    Draw(canvas, a);
    EXPECT_EQ(canvas.At(150, 100), kBlack);
    EXPECT_EQ(canvas.At(250, 100), kBlack);
    EXPECT_EQ(canvas.At(150, 125), kWhite);
    EXPECT_EQ(canvas.At(200, 150), kWhite);

    // A relation line draws every leg of its path.
    const int b = AddArc(2, ARC_V1POINT, {100, 100}, {300, 180});
    Arcs().CalcArcPoints(nullptr, b);
    Canvas legs(400, 200);
    Draw(legs, b);
    EXPECT_EQ(legs.At(100, 140), kBlack);
    EXPECT_EQ(legs.At(200, 180), kBlack);
    EXPECT_EQ(legs.At(200, 140), kWhite);
}

TEST_F(ArcDrawTest, EndFramesInTheirOwnColour)
{
    const int a = StraightWithEnds(ARCEND_ARROW);
    for (ArcEnd& end : Rec(a).aArcEnd)
        end.crLine = kBlue;
    Canvas canvas(400, 200);
    Draw(canvas, a);
    EXPECT_EQ(canvas.At(114, 99), kBlue); // the base of the start arrow
    EXPECT_EQ(canvas.At(108, 100), kGreen);

    // A frame alone: the square's inside shows the line under it.
    const int b = AddArc(2, ARC_STRAIGHT, {100, 150}, {300, 150});
    Rec(b).aArcEnd[0] = ArcEnd{ARCEND_RECT, 3, 2, CLR_NONE_VALUE, kBlue, 1, 0};
    Arcs().CalcArcPoints(nullptr, b);
    Canvas second(400, 200);
    Arcs().DrawArc(second.dc(), b, FALSE);
    second.Finish();
    EXPECT_EQ(second.At(95, 150), kBlue);
    EXPECT_EQ(second.At(100, 150), kBlack);
    EXPECT_EQ(second.At(100, 147), kWhite);
}

TEST_F(ArcDrawTest, SelectionMarksOnScreenOnly)
{
    const int a = StraightWithEnds(ARCEND_NONE);
    Work(a).bSelected = TRUE;
    theApp.m_docHeader.nMainSel = a;
    {
        Canvas canvas(400, 200);
        Draw(canvas, a, TRUE);
        EXPECT_EQ(canvas.At(100, 98), kWhite);
        EXPECT_EQ(canvas.At(300, 98), kWhite);
    }
    {
        Canvas canvas(400, 200);
        Draw(canvas, a);
        // Round marks (free ends) in the main selection's colour with a grey frame.
        EXPECT_EQ(canvas.At(100, 98), 0x7B0000u);
        EXPECT_EQ(canvas.At(300, 98), 0x7B0000u);
        EXPECT_EQ(canvas.At(95, 95), kWhite);
        EXPECT_EQ(canvas.At(95, 99), 0x7B7B7Bu);
    }
    {
        // The active end is green with its position label; an attached end is square;
        // another selected arc is red.
        theApp.m_docHeader.nSubSel = 0;
        theApp.m_docHeader.nMainSel = -1;
        Rec(a).anEndObjectId[1] = 77;
        Canvas canvas(400, 200);
        Draw(canvas, a);
        EXPECT_EQ(canvas.At(100, 98), 0x007B00u);
        EXPECT_EQ(canvas.At(300, 98), 0x0000FFu);
        EXPECT_EQ(canvas.At(297, 97), 0x0000FFu);
        EXPECT_EQ(canvas.At(295, 95), 0x7B7B7Bu);
        EXPECT_EQ(canvas.At(95, 95), kWhite);
        EXPECT_EQ(m_view.labelCount, 1);
    }
    {
        m_view.m_bTextPartSelected = TRUE;
        Canvas canvas(400, 200);
        Draw(canvas, a);
        EXPECT_EQ(canvas.At(100, 98), kWhite);
    }
}

TEST_F(ArcDrawTest, ShapeHandleMarks)
{
    const int a = AddArc(1, ARC_V2POINT, {100, 100}, {300, 200}); // handle (200, 150)
    Arcs().CalcArcPoints(nullptr, a);
    Work(a).bSelected = TRUE;
    theApp.m_docHeader.nMainSel = a;
    {
        Canvas canvas(400, 300);
        Draw(canvas, a);
        EXPECT_EQ(canvas.At(200, 150), 0x00FFFFu);
        EXPECT_EQ(canvas.At(200, 145), kWhite); // radius 4
    }
    {
        theApp.m_docHeader.nSubSel = 1;
        Canvas canvas(400, 300);
        Draw(canvas, a);
        EXPECT_EQ(canvas.At(200, 150), 0x007B00u);
        EXPECT_EQ(canvas.At(200, 146), 0x007B00u); // radius 5
        EXPECT_EQ(m_view.labelCount, 1);
    }
}

TEST_F(ArcDrawTest, AttachMarkersFollowTheViewsSlots)
{
    QImage sprites[2];
    sprites[0] = QImage(20, 20, QImage::Format_RGB32);
    sprites[0].fill(Qt::black);
    sprites[1] = sprites[0];
    for (int y = 4; y < 16; ++y) {
        for (int x = 4; x < 16; ++x) {
            sprites[0].setPixel(x, y, qRgb(255, 0, 0));
            sprites[1].setPixel(x, y, qRgb(0, 0, 255));
        }
    }
    const int a = StraightWithEnds(ARCEND_NONE);
    NodeViewState& attach = theApp.m_nodeSub.m_viewState;
    attach.apSprite[0] = &sprites[0];
    attach.apSprite[1] = &sprites[1];
    attach.anAttachObject[1] = a;
    attach.anAttachPoint[1] = 1;

    Canvas canvas(400, 200);
    Draw(canvas, a, TRUE); // shown while attaching, even when exporting
    EXPECT_EQ(canvas.At(200, 95), kRed);    // the slot's own point, the middle
    EXPECT_EQ(canvas.At(100, 95), kBlue);   // the other points
    EXPECT_EQ(canvas.At(300, 95), kBlue);
    EXPECT_EQ(canvas.At(291, 91), kWhite);  // black sprite pixels are transparent
    EXPECT_EQ(canvas.At(250, 95), kWhite);
}

TEST_F(ArcDrawTest, PatternRectangleAndGrabOutline)
{
    const int a = StraightWithEnds(ARCEND_NONE);
    ObjectRecord& o = Rec(a);
    o.bPattern = TRUE;
    o.nPatternKind = 0;
    o.nPatternWidth = 40;
    o.nPatternHeight = 20;
    o.nPatternDistance = 10;
    o.nPatternInner = -30;
    o.fillPattern.nFillKind = FILL_SOLID;
    o.fillPattern.crFill = kGreen;
    // One square block over the whole grid, then the block end.
    PlusObject& plus = theApp.m_pPlusObjects[0];
    const POINT square[] = {{0, 0}, {0, 0}, {990, 0}, {990, 0}, {990, 0}, {990, 990}, {990, 990}, {990, 990},
                            {0, 990}, {0, 990}, {0, 990}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
    plus.nPoints = 15;
    std::copy(std::begin(square), std::end(square), plus.ptPoints);
    theApp.m_docHeader.nPlusObjectCount = 1;
    {
        // Beside the middle (200, 100): 10 across and 30 up, 40 x 20: 190..230, 60..80.
        Canvas canvas(400, 200);
        Draw(canvas, a);
        EXPECT_EQ(canvas.At(210, 70), kGreen);
        EXPECT_EQ(canvas.At(191, 61), kGreen);
        EXPECT_EQ(canvas.At(228, 78), kGreen);
        EXPECT_EQ(canvas.At(210, 85), kWhite);
        EXPECT_EQ(canvas.At(232, 70), kWhite);
        EXPECT_EQ(canvas.At(188, 70), kWhite);
    }
    for (int direction = 0; direction < 5; ++direction) {
        o.nPatternStartOuter = direction;
        Work(a).rcPattern = {};
        Canvas canvas(400, 200);
        Draw(canvas, a);
        EXPECT_EQ(Work(a).rcPattern, (RECT{190, 60, 230, 80})) << direction;
    }

    m_view.m_nPatternDrag = a;
    Canvas canvas(400, 200);
    Draw(canvas, a);
    int grey = 0;
    for (int x = 190; x <= 230; ++x)
        grey += canvas.At(x, 60) == 0x7B7B7Bu;
    EXPECT_GT(grey, 5);
    EXPECT_LT(grey, 41); // dotted

    // A pattern index outside the library draws nothing and keeps the rectangle.
    o.nPatternKind = 1;
    Work(a).rcPattern = {1, 2, 3, 4};
    Canvas none(400, 200);
    Draw(none, a);
    EXPECT_EQ(Work(a).rcPattern, (RECT{1, 2, 3, 4}));
}

TEST_F(ArcDrawTest, MountainHandlesAndFlatRuns)
{
    // Plain mountain: wavelength 30, so peaks every 15 pixels of the 200.
    const int m = AddArc(1, ARC_MOUNTAIN, {100, 100}, {300, 100});
    Arcs().CalcArcPoints(nullptr, m);
    Canvas first(400, 200);
    Draw(first, m);
    EXPECT_EQ(Handle(m, 0).x, 115);
    EXPECT_NEAR(Handle(m, 0).y, 70, 1);
    EXPECT_EQ(Handle(m, 1), (POINT{-1, -1}));
    int ink = 0;
    for (int y = 60; y < 100; ++y)
        ink += first.At(115, y) == kBlack;
    EXPECT_GT(ink, 0);

    // Jagged: a step of 10, and the first flat run of 3 steps ends at 60 pixels.
    Rec(m).nArcKind = ARC_JAGGED_MOUNTAIN;
    Arcs().CalcArcPoints(nullptr, m);
    Canvas second(400, 200);
    Draw(second, m);
    EXPECT_EQ(Handle(m, 0).x, 110);
    EXPECT_EQ(Handle(m, 1), (POINT{160, 100}));
    EXPECT_EQ(second.At(150, 100), kBlack);

    // Waves set the same handles.
    Rec(m).nArcKind = ARC_JAGGED_WAVE;
    Arcs().CalcArcPoints(nullptr, m);
    Canvas third(400, 200);
    Draw(third, m);
    EXPECT_EQ(Handle(m, 0).x, 110);
    EXPECT_EQ(Handle(m, 1), (POINT{160, 100}));

    // A wavelength of 1 steps pixel by pixel and still ends.
    Rec(m).anParam[10] = 1;
    Rec(m).nArcKind = ARC_WAVE;
    Arcs().CalcArcPoints(nullptr, m);
    Canvas fourth(400, 200);
    Draw(fourth, m);
    EXPECT_EQ(Handle(m, 0).x, 101);
}

TEST_F(ArcDrawTest, OmissionAndStraddleLines)
{
    const int a = AddArc(1, ARC_OMISSION, {100, 250}, {300, 250});
    Arcs().CalcArcPoints(nullptr, a);
    Canvas canvas(400, 400);
    Draw(canvas, a);
    EXPECT_EQ(canvas.At(150, 250), kBlack);
    EXPECT_EQ(canvas.At(200, 250), kWhite); // the gap between the strokes
    EXPECT_EQ(canvas.At(195, 200), kBlack); // the strokes
    EXPECT_EQ(canvas.At(204, 300), kBlack);

    const int s = AddArc(2, ARC_STRADDLE, {100, 200}, {300, 200});
    Arcs().CalcArcPoints(nullptr, s);
    for (int parity : {70, 71}) {
        Rec(s).anParam[2] = parity;
        Canvas hump(400, 400);
        Draw(hump, s);
        EXPECT_EQ(hump.At(200, 200), kWhite) << parity;
        int below = 0, above = 0;
        for (int d = 16; d <= 21; ++d) {
            below += hump.At(200, 200 + d) == kBlack;
            above += hump.At(200, 200 - d) == kBlack;
        }
        EXPECT_EQ(below > 0, parity == 70) << parity;
        EXPECT_EQ(above > 0, parity == 71) << parity;
    }
}

TEST_F(ArcDrawTest, RotationRingDots)
{
    const int a = AddArc(1, ARC_LIGHTNING, {100, 250}, {500, 250});
    Rec(a).nRoundRadius = 40;
    Arcs().CalcArcPoints(nullptr, a);
    ASSERT_EQ(Handle(a, 0), (POINT{300, 250}));
    Work(a).bSelected = TRUE;
    theApp.m_docHeader.nMainSel = a;
    {
        Canvas canvas(600, 400);
        Draw(canvas, a);
        // The dot of step 14 at the point of step 13, 23 pixels left and 32 down.
        EXPECT_EQ(canvas.At(277, 282), RGB(71, 115, 66));
    }
    {
        Canvas canvas(600, 400);
        Draw(canvas, a, TRUE);
        EXPECT_NE(canvas.At(277, 282), RGB(71, 115, 66));
    }
}

// A radius from a damaged file or the settings is drawn as the nearest one a drag could
// give (40 .. 140); the record keeps what it holds. Below 2 a ring used to show no dots,
// and a radius of millions took seconds a paint.
TEST_F(ArcDrawTest, DamagedRingRadiiDrawAsTheNearestUsableOne)
{
    const int a = AddArc(1, ARC_LIGHTNING, {100, 250}, {500, 250});
    Arcs().CalcArcPoints(nullptr, a);
    Work(a).bSelected = TRUE;
    theApp.m_docHeader.nMainSel = a;
    const auto ring = [&](int radius) {
        Rec(a).nRoundRadius = radius;
        Canvas canvas(600, 500);
        Draw(canvas, a);
        canvas.Finish();
        return canvas.image;
    };
    struct Case {
        int stored;
        int drawn;
    } const cases[] = {{20000000, 140}, {141, 140}, {60, 60}, {39, 40}, {3, 40}, {1, 40}, {0, 40}, {-5, 40}};
    for (const Case& c : cases) {
        const QImage image = ring(c.stored);
        EXPECT_EQ(Rec(a).nRoundRadius, c.stored);
        EXPECT_EQ(image, ring(c.drawn)) << c.stored;
        // The dot of step 1, RGB(51, 95, 46), at the point of the first step of the drawn radius.
        const double angle = 2 * 3.14159265358979 / c.drawn;
        const int x = 300 + static_cast<int>(std::cos(angle) * c.drawn);
        const int y = 250 + static_cast<int>(std::sin(angle) * c.drawn);
        EXPECT_EQ(PixelAt(image, x, y), RGB(51, 95, 46)) << c.stored;
    }
}

// ---- Rail, bead and wide-curve strokes ------------------------------------------

class ArcStrokeTest : public ArcDrawTest {
protected:
    // A three-segment curve straightened along y = 200 from x = 100 to 700.
    int StraightCurve(int kind)
    {
        const int a = AddArc(1, kind, {100, 200}, {700, 200});
        Work(a).bSelected = TRUE;
        theApp.m_docHeader.nMainSel = a;
        Arcs().Straighten();
        Work(a).bSelected = FALSE;
        theApp.m_docHeader.nMainSel = -1;
        Rec(a).fillFace.crFill = kGreen;
        Arcs().CalcArcPoints(nullptr, a);
        return a;
    }
};

TEST_F(ArcStrokeTest, TrainTies)
{
    const int a = StraightCurve(ARC_TRAIN);
    Rec(a).anParam[10] = 10;
    Rec(a).anParam[12] = 0;
    Rec(a).anParam[11] = 0;
    {
        Canvas canvas;
        Draw(canvas, a);
        EXPECT_EQ(canvas.At(400, 200), kBlack);
        EXPECT_EQ(canvas.At(100, 195), kWhite);
    }
    Rec(a).anParam[11] = 4;
    {
        Canvas canvas;
        Draw(canvas, a);
        EXPECT_EQ(canvas.At(100, 195), kBlack); // a tie across the start
        EXPECT_EQ(canvas.At(100, 205), kBlack);
    }
    Rec(a).anParam[12] = 3; // alternating, the right side first
    {
        Canvas canvas;
        Draw(canvas, a);
        EXPECT_EQ(canvas.At(100, 205), kBlack);
        EXPECT_EQ(canvas.At(100, 195), kWhite);
    }
}

TEST_F(ArcStrokeTest, TiesKeepTheirSideOnALongLeg)
{
    // The first control lies 640 pixels ahead of the start: the tie at the start stays
    // on the left (above) for a line running right.
    const int a = AddArc(1, ARC_TRAIN, {50, 200}, {990, 200});
    const int params[] = {850, 200, 950, 200, 960, 200, 970, 200, 980, 200};
    std::copy(std::begin(params), std::end(params), Rec(a).anParam);
    Rec(a).anParam[10] = 10;
    Rec(a).anParam[11] = 4;
    Rec(a).anParam[12] = 1;
    Arcs().CalcArcPoints(nullptr, a);
    ASSERT_EQ(Path(a, 1), (POINT{690, 200}));
    Canvas canvas;
    Draw(canvas, a);
    EXPECT_EQ(canvas.At(50, 195), kBlack);
    EXPECT_EQ(canvas.At(50, 205), kWhite);
}

TEST_F(ArcStrokeTest, SampleCountIsBounded)
{
    for (int kind : {ARC_TRAIN, ARC_JR_LINE, ARC_BEADS}) {
        const int a = StraightCurve(kind);
        Rec(a).anParam[10] = 3;
        Rec(a).anParam[11] = INT_MAX;
        Canvas canvas(800, 300);
        Draw(canvas, a);
        EXPECT_NE(canvas.At(400, 200), kWhite) << kind;
        Rec(a).anParam[11] = -5; // no samples at all
        Canvas empty(800, 300);
        Draw(empty, a);
        theApp.m_docHeader.nObjectCount = 0;
    }
}

TEST_F(ArcStrokeTest, JrLineStartsInTheLineColour)
{
    const int a = StraightCurve(ARC_JR_LINE);
    Rec(a).crLine = kRed;
    Rec(a).anParam[10] = 10;
    Rec(a).anParam[11] = 4;
    Canvas canvas;
    Draw(canvas, a);
    EXPECT_EQ(canvas.At(125, 195), kRed);   // first band, from the start to the first sample
    EXPECT_EQ(canvas.At(177, 195), kGreen); // second band
    EXPECT_EQ(canvas.At(177, 185), kWhite); // outside the half width
}

TEST_F(ArcStrokeTest, JrLineClosingBandTakesTheNextColour)
{
    // Four samples per segment, the first skipped: eleven bands alternate from the line
    // colour, so the eleventh (from the sample at x = 598 to the one at 644) is red and
    // the closing band from 644 to the end at 700 is green.
    const int a = StraightCurve(ARC_JR_LINE);
    Rec(a).crLine = kRed;
    Rec(a).anParam[10] = 10;
    Rec(a).anParam[11] = 4;
    ASSERT_EQ(Path(a, 6), (POINT{502, 200}));
    ASSERT_EQ(Path(a, 7), (POINT{578, 200}));
    ASSERT_EQ(Path(a, 8), (POINT{619, 200}));
    Canvas canvas;
    Draw(canvas, a);
    EXPECT_EQ(canvas.At(620, 195), kRed);
    EXPECT_EQ(canvas.At(680, 195), kGreen);
    EXPECT_EQ(canvas.At(680, 205), kGreen);
    EXPECT_EQ(canvas.At(705, 195), kWhite);

    // Without samples there is no opening edge: no band at all.
    Rec(a).anParam[11] = 0;
    Canvas none;
    Draw(none, a);
    EXPECT_EQ(none.At(400, 195), kWhite);
    EXPECT_EQ(none.At(680, 195), kWhite);
}

TEST_F(ArcStrokeTest, BeadsAtTheEnd)
{
    const int a = StraightCurve(ARC_BEADS);
    Rec(a).anParam[10] = 10;
    Rec(a).anParam[11] = 0;
    Rec(a).anParam[12] = 0;
    Canvas canvas;
    Draw(canvas, a);
    EXPECT_EQ(canvas.At(700, 194), kGreen); // the bead at the end
    EXPECT_EQ(canvas.At(400, 194), kWhite);
    EXPECT_EQ(canvas.At(400, 200), kBlack);
}

// A bead whose circle holds all the canvas shows covers it the same at any larger size:
// on a 200 x 150 canvas, beads between x = 80 and 120 are at most 142 pixels from a
// corner, so a bead of radius 144 already covers it, and one of ten million draws the
// same, on each side setting.
TEST_F(ArcStrokeTest, BeadsBeyondTheViewDrawAsTheSmallestBeadCoveringIt)
{
    for (int side = 0; side <= 4; ++side) {
        SCOPED_TRACE(side);
        const int a = AddArc(1, ARC_BEADS, {80, 75}, {120, 75});
        Work(a).bSelected = TRUE;
        theApp.m_docHeader.nMainSel = a;
        Arcs().Straighten();
        Work(a).bSelected = FALSE;
        theApp.m_docHeader.nMainSel = -1;
        Rec(a).fillFace.crFill = kGreen;
        Rec(a).anParam[11] = 2;
        Rec(a).anParam[12] = side;
        const auto draw = [&](int size) {
            Rec(a).anParam[10] = size;
            Arcs().CalcArcPoints(nullptr, a);
            Canvas canvas(200, 150);
            Draw(canvas, a);
            canvas.Finish();
            return canvas.image;
        };
        EXPECT_EQ(draw(10000000), draw(144));
        EXPECT_EQ(draw(-10000000), draw(-144));
        theApp.m_docHeader.nObjectCount = 0;
    }
}

TEST_F(ArcStrokeTest, WideCurveBandIsNotTwisted)
{
    const int a = StraightCurve(ARC_WIDE_CURVE);
    Rec(a).anParam[10] = 20;
    Rec(a).anParam[11] = 20;
    Canvas canvas;
    Draw(canvas, a);
    int filled = 0;
    for (int x = 105; x <= 695; ++x)
        filled += canvas.At(x, 200) == kGreen;
    EXPECT_EQ(filled, 591);
    EXPECT_EQ(canvas.At(298, 185), kGreen);
    EXPECT_EQ(canvas.At(298, 215), kGreen);
    EXPECT_EQ(canvas.At(298, 225), kWhite);
    EXPECT_EQ(canvas.At(400, 175), kWhite);
}

TEST_F(ArcStrokeTest, WideCurveOfCoincidentPointsDrawsNothingOutside)
{
    const int a = AddArc(1, ARC_WIDE_CURVE, {300, 200}, {300, 200});
    for (int k = 0; k < 10; k += 2) {
        Rec(a).anParam[k] = 300;
        Rec(a).anParam[k + 1] = 200;
    }
    Rec(a).fillFace.crFill = kGreen;
    Arcs().CalcArcPoints(nullptr, a);
    Canvas canvas(600, 400);
    Draw(canvas, a);
    EXPECT_EQ(canvas.At(300, 150), kWhite);
    EXPECT_EQ(canvas.At(300, 250), kWhite);
}

} // namespace
