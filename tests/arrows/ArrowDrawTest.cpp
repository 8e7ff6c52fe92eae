// Arrow nodes: the generator's contract and the drawers' steps, recorded through the
// painting steps, and the head numbers on real pixels.
#include "ArrowTestSupport.h"
#include "DocumentTest.h"

#include "app/CorvinApp.h"
#include "shapes/ArrowPaintSteps.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One painting step as the recorder saw it. The points are copied, so they stay readable after the
// drawer's own figure is gone. rcBox is filled for shadow steps only and stays all zero for the
// others.
struct StepCall {
    std::string step;
    int nCode = 0;
    std::vector<POINT> points; // the figure's count + 1 points
    RECT rcBox{};
};

// Records every step the drawers take instead of painting.
class RecordingSteps : public ArrowPaintSteps {
public:
    // Install swaps the active steps and hands back the former ones, which the destructor puts
    // back. A recorder must therefore outlive every draw it is to catch, and nested recorders have
    // to end in reverse order, which local variables do by themselves.
    RecordingSteps() { m_pPrevious = ArrowPaintSteps::Install(this); }
    ~RecordingSteps() override { ArrowPaintSteps::Install(m_pPrevious); }

    // Each figure gets its own entry, so one call with six figures shows up as six "cutout" steps.
    void CutOut(QPainter*, int, const ArrowFigure* aFigures, int nFigures) override
    {
        for (int k = 0; k < nFigures; ++k)
            calls.push_back(Make("cutout", aFigures[k]));
    }
    RECT ShadowBox(int) override
    {
        // The box is an arbitrary fixed value that a test can recognise when it comes back through
        // Shadow. The counter shows how often the drawer asked for it.
        ++nShadowBoxes;
        return RECT{1, 2, 30, 40};
    }
    void Shadow(QPainter*, int, const RECT& rcBox, const ArrowFigure& figure) override
    {
        StepCall call = Make("shadow", figure);
        call.rcBox = rcBox;
        calls.push_back(call);
    }
    void Fill(QPainter*, int, const ArrowFigure& figure) override { calls.push_back(Make("fill", figure)); }
    void Line(QPainter*, int, const ArrowFigure& figure) override { calls.push_back(Make("line", figure)); }
    void Numbers(QPainter*, const POINT aptNumber[4]) override
    {
        // All four slots are copied, unused ones included, so tests can also check how the drawer
        // marks a tip that does not exist.
        numbers.push_back(std::vector<POINT>(aptNumber, aptNumber + 4));
    }

    // The step names in order, e.g. "shadow:-28".
    std::vector<std::string> Sequence() const
    {
        std::vector<std::string> out;
        for (const StepCall& c : calls)
            out.push_back(c.step + ":" + std::to_string(c.nCode));
        return out;
    }

    std::vector<StepCall> calls;
    std::vector<std::vector<POINT>> numbers;
    int nShadowBoxes = 0;

private:
    // Reads one point beyond nCount: the figure must hold its closing point there. The code's size
    // is the point count; its sign separates polygons (positive) from Bezier paths (negative).
    static StepCall Make(const char* step, const ArrowFigure& figure)
    {
        StepCall c;
        c.step = step;
        c.nCode = figure.Code();
        c.points.assign(figure.apt, figure.apt + figure.nCount + 1);
        return c;
    }
    // Borrowed, not owned: kept only to be reinstalled.
    ArrowPaintSteps* m_pPrevious = nullptr;
};

class ArrowNodeTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        // Puts records 0 and 1 in use, the two that MakeArrow fills in these tests.
        theApp.m_docHeader.nObjectCount = 2;
    }

    // Node i as an arrow of the tool on the box quad, without fill, shadow or line.
    ObjectRecord& MakeArrow(int i, int nTool, const Quad& quad)
    {
        ObjectRecord& rec = Rec(i);
        // The four zeros give the record no geometry of its own. The arrow takes its place and
        // size from the quad copied into ptBox below, together with the tool's parameters.
        MakeBlankNode(rec, i + 1, ToolShape(nTool).nShape, 0, 0, 0, 0);
        rec.nPointCount = ArrowCount(rec.nShape);
        const ParamSet p = ToolParams(nTool);
        std::copy(p.begin(), p.end(), rec.anParam);
        std::copy(quad.begin(), quad.end(), Work(i).ptBox);
        return rec;
    }

    // Picks the drawer by shape, as the dashed arrow has its own, which takes no output flag;
    // bOutput is ignored for it. No painter is passed, so a RecordingSteps must be in place, which
    // never touches the painter.
    BOOL Draw(int i, BOOL bOutput = FALSE)
    {
        const ObjectRecord& rec = theApp.m_pObjects[i];
        if (rec.nShape == SHAPE_DASHED_ARROW)
            return theApp.m_nodeSub.DrawDashedArrowNode(nullptr, i);
        return theApp.m_nodeSub.DrawArrowNode(nullptr, i, bOutput);
    }
};

} // namespace

// ---- The generator -----------------------------------------------------------------

TEST_F(ArrowNodeTest, GeneratorWritesTheTypesCountAndNothingMore)
{
    const int tools[] = {101, 120, 103, 124, 130, 131, 132, 121, 133, 122, 140, 123};
    const Quad quad = BoxQuad(1000, 600, 10, 20);
    for (int nTool : tools) {
        MakeArrow(0, nTool, quad);
        const int nShape = ToolShape(nTool).nShape;
        const int n = ArrowCount(nShape);
        SCOPED_TRACE("type " + std::to_string(nShape));
        // Filled with a mark so that a write past the count shows. For tool 120 the outline has 10
        // points: entries 0 to 9 must match and entry 10 must still be (-1, -1).
        std::vector<POINT> out(241, POINT{-1, -1});
        ASSERT_TRUE(theApp.m_nodeSub.MakeArrowOutline(0, quad.data(), out.data()));
        const auto expected = BuildArrow(nShape, quad, ToolParams(nTool));
        EXPECT_EQ(std::vector<POINT>(out.begin(), out.begin() + n), expected);
        EXPECT_EQ(out[n], (POINT{-1, -1}));
    }
}

TEST_F(ArrowNodeTest, GeneratorAndDrawerRefuseOtherShapes)
{
    // Starts from a valid arrow and changes the shape alone, so box and parameters cannot be the
    // cause of a refusal.
    ObjectRecord& rec = MakeArrow(0, 101, BoxQuad(100, 80));
    for (int nShape : {0, SHAPE_MEMO, SHAPE_BUTTON, SHAPE_PLUS_BASE}) {
        rec.nShape = nShape;
        std::vector<POINT> out(241, POINT{-1, -1});
        EXPECT_FALSE(theApp.m_nodeSub.MakeArrowOutline(0, theApp.m_pObjectWork[0].ptBox, out.data()));
        // A refused shape must leave the caller's buffer as it was.
        EXPECT_EQ(out[0], (POINT{-1, -1}));
        EXPECT_FALSE(theApp.m_nodeSub.DrawArrowNode(nullptr, 0, FALSE));
    }
}

// ---- The steps of the drawers ----------------------------------------------------------

TEST_F(ArrowNodeTest, PolygonArrowsAreShadowedFilledAndStrokedAsClosedPolygons)
{
    RecordingSteps rec;
    const Quad quad = BoxQuad(1000, 600);
    ObjectRecord& node = MakeArrow(0, 120, quad);
    node.fillFace.nFillKind = 1;
    node.crShadow = 0x808080;
    // 0 is black, a real colour, so the line is drawn. CLR_NONE_VALUE is what stands for no line.
    node.crLine = 0;
    ASSERT_TRUE(Draw(0));
    EXPECT_EQ(rec.Sequence(), (std::vector<std::string>{"shadow:10", "fill:10", "line:10"}));
    auto expected = BuildArrow(SHAPE_DOUBLE_ARROW, quad, ToolParams(120));
    // The drawer closes the polygon itself: the generator's 10 points become 11, and all three
    // steps get the same 11.
    expected.push_back(expected[0]);
    for (const StepCall& c : rec.calls)
        EXPECT_EQ(c.points, expected) << c.step;
    // The rectangle from ShadowBox has to reach Shadow unchanged.
    EXPECT_EQ(rec.calls[0].rcBox, (RECT{1, 2, 30, 40}));
}

TEST_F(ArrowNodeTest, OtherArrowsAreBezierPathsOfTheirCount)
{
    const int tools[] = {101, 124, 130, 131, 132, 121, 133, 122, 140, 123};
    for (int nTool : tools) {
        // A new recorder for each tool keeps the sequence to this one draw. MakeArrow sets no fill
        // and no shadow, so a single line step is expected.
        RecordingSteps rec;
        ObjectRecord& node = MakeArrow(0, nTool, BoxQuad(400, 300));
        node.crLine = 0xFF;
        ASSERT_TRUE(Draw(0));
        const int n = ArrowCount(node.nShape);
        // Tool 101 is the one polygon in this list and gives a positive code; the rest give the
        // negated count, for example -82 for tool 130.
        const int nCode = node.nShape == SHAPE_ARROW ? n : -n;
        EXPECT_EQ(rec.Sequence(), (std::vector<std::string>{"line:" + std::to_string(nCode)})) << nTool;
    }
}

// One combination of fill kind and colours with the steps it must give. The fill kind is tested in
// two ways: the fill needs a kind above 0, while the shadow needs any kind but 0 and a shadow
// colour. The line depends on its own colour alone.
struct FillCase {
    const char* name;
    int nFillKind;
    COLORREF crShadow;
    COLORREF crLine;
    std::vector<std::string> expected;
};

class ArrowFillStepsTest : public ArrowNodeTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ArrowFillStepsTest, ShadowOnlyUnderAFace)
{
    const FillCase& c = GetParam();
    RecordingSteps rec;
    ObjectRecord& node = MakeArrow(0, 130, BoxQuad(300, 200));
    node.fillFace.nFillKind = c.nFillKind;
    node.crShadow = c.crShadow;
    node.crLine = c.crLine;
    ASSERT_TRUE(Draw(0));
    EXPECT_EQ(rec.Sequence(), c.expected);
}

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArrowFillStepsTest,
    ::testing::Values(
        FillCase{"NoFillNoShadow", 0, 0x404040, 0, {"line:-82"}},
        FillCase{"FillAndShadow", 2, 0x404040, 0, {"shadow:-82", "fill:-82", "line:-82"}},
        // A negative fill kind has no face to fill, but it is not 0: the shadow stays.
        FillCase{"NegativeKindShadowOnly", -1, 0x404040, CLR_NONE_VALUE, {"shadow:-82"}},
        FillCase{"NoShadowColour", 1, CLR_NONE_VALUE, CLR_NONE_VALUE, {"fill:-82"}},
        FillCase{"Nothing", 0, CLR_NONE_VALUE, CLR_NONE_VALUE, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArrowNodeTest, CutOutReplacesShadowFillAndLine)
{
    RecordingSteps rec;
    ObjectRecord& node = MakeArrow(0, 140, BoxQuad(300, 200));
    node.bCutOut = TRUE;
    node.fillFace.nFillKind = 1;
    node.crShadow = 0x404040;
    node.crLine = 0;
    // Makes the node the main selection; without this no head numbers would be due and the last
    // check would fail.
    theApp.m_docHeader.nMainSel = 0;
    ASSERT_TRUE(Draw(0));
    EXPECT_EQ(rec.Sequence(), (std::vector<std::string>{"cutout:-85"}));
    // The head numbers are marks of the view, not part of the figure: they stay.
    EXPECT_EQ(rec.numbers.size(), 1u);
}

TEST_F(ArrowNodeTest, DashedArrowPaintsSixPiecesLayerByLayer)
{
    RecordingSteps rec;
    const Quad quad = BoxQuad(1000, 600);
    ObjectRecord& node = MakeArrow(0, 103, quad);
    node.fillFace.nFillKind = 1;
    node.crShadow = 0x404040;
    node.crLine = 0;
    ASSERT_TRUE(Draw(0));

    // Expects all shadows, then all fills, then all lines, so that no piece's shadow lands on the
    // face of another. Within a layer the 28-point head comes before the five 25-point dashes.
    std::vector<std::string> expected;
    for (const char* step : {"shadow", "fill", "line"}) {
        expected.push_back(std::string(step) + ":-28");
        for (int k = 0; k < 5; ++k)
            expected.push_back(std::string(step) + ":-25");
    }
    EXPECT_EQ(rec.Sequence(), expected);
    // One shadow box for all six shadows.
    EXPECT_EQ(rec.nShadowBoxes, 1);

    // The pieces in list order, each closed by a copy of its first point.
    const auto apt = BuildArrow(SHAPE_DASHED_ARROW, quad, ToolParams(103));
    // Offsets of the pieces in the common outline: the head takes 0 to 27, then each dash takes 25
    // points, so the last one runs from 128 to 152.
    const int starts[6] = {0, 28, 53, 78, 103, 128};
    for (int k = 0; k < 6; ++k) {
        // Calls 0 to 5 are the shadows, 6 to 11 the fills and 12 to 17 the lines, so 12 + k is the
        // line of piece k. Below, 13 is thus the first dash and 17 the last.
        const StepCall& c = rec.calls[static_cast<size_t>(12 + k)];
        const int n = -c.nCode;
        std::vector<POINT> piece(apt.begin() + starts[k], apt.begin() + starts[k] + n);
        piece.push_back(piece[0]);
        EXPECT_EQ(c.points, piece) << "piece " << k;
    }
    // The dashes' extent, head side first.
    EXPECT_EQ(rec.calls[13].points[1], (POINT{551, 176}));
    EXPECT_EQ(rec.calls[17].points[6], (POINT{1000, 176}));
}

TEST_F(ArrowNodeTest, DashedArrowCutOutTakesTheSixPiecesTogether)
{
    RecordingSteps rec;
    ObjectRecord& node = MakeArrow(0, 103, BoxQuad(1000, 600));
    node.bCutOut = TRUE;
    node.fillFace.nFillKind = 1;
    node.crShadow = 0x404040;
    node.crLine = 0;
    ASSERT_TRUE(Draw(0));
    EXPECT_EQ(rec.Sequence(), (std::vector<std::string>{"cutout:-28", "cutout:-25", "cutout:-25", "cutout:-25",
                                                         "cutout:-25", "cutout:-25"}));
}

// ---- Head numbers ----------------------------------------------------------------------

struct NumberCase {
    const char* name;
    int nTool;
    std::vector<int> indices; // outline index of number 1, 2, ...; none for no numbers
};

class ArrowNumberTest : public ArrowNodeTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(ArrowNumberTest, NumbersSitAtTheTipsOfTheMainSelection)
{
    const NumberCase& c = GetParam();
    RecordingSteps rec;
    const Quad quad = BoxQuad(600, 400, 50, 50);
    MakeArrow(0, c.nTool, quad);
    theApp.m_docHeader.nMainSel = 0;
    ASSERT_TRUE(Draw(0));
    if (c.indices.empty()) {
        // Arrows without numbers must skip the step altogether, not call it with four empty slots.
        EXPECT_TRUE(rec.numbers.empty());
        return;
    }
    ASSERT_EQ(rec.numbers.size(), 1u);
    const auto apt = BuildArrow(ToolShape(c.nTool).nShape, quad, ToolParams(c.nTool));
    // Slots without a tip hold (-1, -1). For the two-way arrow, slot 0 takes outline point 9, slot
    // 1 takes point 4, and the last two keep the mark.
    std::vector<POINT> expected(4, POINT{-1, -1});
    for (size_t k = 0; k < c.indices.size(); ++k)
        expected[k] = apt[static_cast<size_t>(c.indices[k])];
    EXPECT_EQ(rec.numbers[0], expected);
}

// The indices count along the outline as BuildArrow lists it, so a change to the order of a type's
// points must be carried over here. The X arrow is the only case that fills all four slots.
INSTANTIATE_TEST_SUITE_P(
    Types, ArrowNumberTest,
    ::testing::Values(NumberCase{"Arrow", 101, {}}, NumberCase{"Dashed", 103, {}},
                      // Number 1 at the left tip, the head "矢1の長さ" sets.
                      NumberCase{"TwoWay", 120, {9, 4}}, NumberCase{"Curved", 124, {0, 15}},
                      NumberCase{"E", 130, {12, 39, 66}}, NumberCase{"F", 131, {12, 39, 60}},
                      NumberCase{"H", 132, {0, 27, 42}}, NumberCase{"L", 121, {12, 33}},
                      NumberCase{"T", 133, {0, 15, 36}}, NumberCase{"U", 122, {12, 39}},
                      NumberCase{"X", 140, {0, 21, 42, 63}}, NumberCase{"Z", 123, {0, 27}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArrowNodeTest, TwoWayNumbersOneAtTheLeftTip)
{
    RecordingSteps rec;
    MakeArrow(0, 120, BoxQuad(1000, 600));
    theApp.m_docHeader.nMainSel = 0;
    ASSERT_TRUE(Draw(0));
    ASSERT_EQ(rec.numbers.size(), 1u);
    // Checked against plain coordinates instead of BuildArrow: both tips lie at half the box
    // height, 300 of 600.
    EXPECT_EQ(rec.numbers[0][0], (POINT{0, 300}));
    EXPECT_EQ(rec.numbers[0][1], (POINT{1000, 300}));
}

TEST_F(ArrowNodeTest, NoNumbersInExportsOrOnOtherSelectedArrows)
{
    RecordingSteps rec;
    MakeArrow(0, 140, BoxQuad(300, 200));
    MakeArrow(1, 140, BoxQuad(300, 200, 400, 0));
    // Both arrows are selected, so selection alone cannot explain which of them gets numbers.
    theApp.m_pObjectWork[0].bSelected = TRUE;
    theApp.m_pObjectWork[1].bSelected = TRUE;
    theApp.m_docHeader.nMainSel = 1;
    ASSERT_TRUE(Draw(1, TRUE)); // export or printout
    ASSERT_TRUE(Draw(0));       // selected, but not the main selection
    EXPECT_TRUE(rec.numbers.empty());
    // The same arrow drawn for the screen does give numbers, which shows that the empty list above
    // was no failure to record.
    ASSERT_TRUE(Draw(1));
    EXPECT_EQ(rec.numbers.size(), 1u);
}

// ---- Real pixels through the built-in steps ----------------------------------------------

namespace {

// Alpha is 0xFF because an RGB32 image reads back as opaque. The match is exact, so pixels blended
// with the background do not count, and tests can only ask for more than none.
constexpr QRgb kNumberPixel = 0xFF7092BE; // red 112, green 146, blue 190

int CountNumberPixels(const QImage& image, int x0, int y0, int w, int h)
{
    int n = 0;
    // The area is clipped to the image, since pixel() needs coordinates inside it. The right and
    // lower bounds are exclusive.
    for (int y = std::max(0, y0); y < std::min(image.height(), y0 + h); ++y) {
        for (int x = std::max(0, x0); x < std::min(image.width(), x0 + w); ++x) {
            if (image.pixel(x, y) == kNumberPixel)
                ++n;
        }
    }
    return n;
}

} // namespace

TEST_F(ArrowNodeTest, HeadNumbersArePaintedBesideEachTip)
{
    // The offset leaves 40 pixels free to the left of the box and above it, room for the 20-pixel
    // areas searched there.
    const Quad quad = BoxQuad(300, 200, 40, 40);
    MakeArrow(0, 140, quad);
    theApp.m_docHeader.nMainSel = 0;
    const auto apt = BuildArrow(SHAPE_X_ARROW, quad, ToolParams(140));

    QImage screen(420, 300, QImage::Format_RGB32);
    screen.fill(Qt::white);
    {
        // The inner block ends the painter before the image is read. No recorder is installed, so
        // the built-in steps paint.
        QPainter painter(&screen);
        ASSERT_TRUE(theApp.m_nodeSub.DrawArrowNode(&painter, 0, FALSE));
    }
    // Each number lies below and right of its tip (its top-left corner on the tip).
    for (int index : {0, 21, 42, 63}) {
        EXPECT_GT(CountNumberPixels(screen, apt[index].x, apt[index].y, 20, 24), 0) << "tip " << index;
        // This area ends just before the tip's own row and column, so a number centred on the tip
        // would be caught here.
        EXPECT_EQ(CountNumberPixels(screen, apt[index].x - 20, apt[index].y - 20, 20, 20), 0) << "tip " << index;
    }

    QImage exported(420, 300, QImage::Format_RGB32);
    exported.fill(Qt::white);
    {
        QPainter painter(&exported);
        ASSERT_TRUE(theApp.m_nodeSub.DrawArrowNode(&painter, 0, TRUE));
    }
    EXPECT_EQ(CountNumberPixels(exported, 0, 0, exported.width(), exported.height()), 0);
}

TEST_F(ArrowNodeTest, LineOfThePolygonArrowIsClosed)
{
    // The tail end (0, 176) .. (0, 424) is the closing edge of the polygon.
    ObjectRecord& node = MakeArrow(0, 101, BoxQuad(1000, 600));
    // A COLORREF keeps red in its low byte, while the image's pixels keep it in the high colour
    // byte: 0x0000FF here is read back as 0xFFFF0000.
    node.crLine = 0x0000FF;
    // One pixel larger than the box each way, because coordinates 1000 and 600 belong to the
    // outline.
    QImage image(1001, 601, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        ASSERT_TRUE(theApp.m_nodeSub.DrawArrowNode(&painter, 0, FALSE));
    }
    EXPECT_EQ(image.pixel(0, 300), 0xFFFF0000u);
    // Just inside the tail, still white: the arrow has no fill, so the red at x = 0 comes from the
    // line.
    EXPECT_EQ(image.pixel(10, 300), 0xFFFFFFFFu);
    EXPECT_EQ(image.pixel(250, 176), 0xFFFF0000u);
}
