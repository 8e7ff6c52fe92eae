#include "ViewFixture.h"

#include "graphics/Colors.h"
#include "platform/CrtRandom.h"
#include "shapes/DocumentRenderer.h"

#include <QScrollBar>
#include <cmath>
#include <vector>

namespace {

// Lengths of the runs of colour c along column x from y0 to y1 (inclusive), alternating
// on and off, starting with an on run.
std::vector<int> RunsDown(const QImage& image, int x, int y0, int y1, COLORREF c)
{
    std::vector<int> runs;
    bool on = true;
    int length = 0;
    for (int y = y0; y <= y1; ++y) {
        const bool here = PixelAt(image, x, y) == c;
        if (here == on) {
            ++length;
        } else {
            runs.push_back(length);
            on = here;
            length = 1;
        }
    }
    runs.push_back(length);
    return runs;
}

} // namespace

TEST_F(ViewFixture, GridModeOneDrawsSolidDashedAndDottedLines)
{
    theApp.m_docHeader.nGrid = 1;
    const QImage& back = Back();
    const COLORREF major = 0x7F7F7F; // white background less 128
    const COLORREF minor = 0xBFBFBF; // white background less 64

    // x = 100, 200 ... 1000: solid over the whole height (columns where no dotted
    // horizontal line puts a dot).
    for (int x : {100, 400, 700}) {
        const std::vector<int> runs = RunsDown(back, x, 0, 499, major);
        ASSERT_EQ(runs.size(), 1u) << x;
        EXPECT_EQ(runs[0], 500) << x;
    }
    // x = 50, 150 ... 950: dashes of 18 on and 6 off (the horizontal lines crossing
    // x = 250 above y = 240 fall on its dashes).
    const std::vector<int> dashes = RunsDown(back, 250, 0, 239, major);
    ASSERT_EQ(dashes.size(), 20u);
    for (size_t k = 0; k < dashes.size(); ++k)
        EXPECT_EQ(dashes[k], k % 2 == 0 ? 18 : 6) << k;
    // All the others: dots of 3 on and 3 off, in the lighter colour.
    const std::vector<int> dots = RunsDown(back, 10, 0, 44, minor);
    ASSERT_EQ(dots.size(), 15u);
    for (int run : dots)
        EXPECT_EQ(run, 3);
    // Horizontal lines follow the same rule: y = 100 solid.
    EXPECT_EQ(PixelAt(back, 333, 100), major);
    EXPECT_EQ(PixelAt(back, 600, 250), major); // crossing of x = 600 and y = 250 (dashed) lines
    // Between the lines the canvas.
    EXPECT_EQ(PixelAt(back, 105, 105), 0xFFFFFFu);
    // The line at x = 1000 lies beyond the frame: the margin is white.
    EXPECT_EQ(PixelAt(back, 1000, 300), 0xFFFFFFu);
}

TEST_F(ViewFixture, GridStepStaysTenScreenPixelsWhenZoomed)
{
    theApp.m_docHeader.nGrid = 1;
    m_view->SetZoom(2.0f);
    const QImage& back = Back();
    const COLORREF major = 0x7F7F7F;
    // Line 10 (solid) lies at x = 100 on the screen, not 200.
    EXPECT_EQ(RunsDown(back, 100, 1, back.height() - 1, major).size(), 1u);
    EXPECT_NE(PixelAt(back, 200, 50), 0xFFFFFFu); // line 20, solid as well
    EXPECT_EQ(PixelAt(back, 105, 55), 0xFFFFFFu);
}

TEST_F(ViewFixture, HiddenGridAndCentreCross)
{
    theApp.m_docHeader.nGrid = -3;
    const QImage hidden = Back();
    for (int x = 1; x < 999; ++x)
        ASSERT_EQ(PixelAt(hidden, x, 250), 0xFFFFFFu) << x;

    // Mode 0 (only a damaged file holds it) would step by -20 pixels: no lines, and the
    // paint ends.
    theApp.m_docHeader.nGrid = 0;
    const QImage zero = Back();
    for (int x = 1; x < 999; ++x)
        ASSERT_EQ(PixelAt(zero, x, 250), 0xFFFFFFu) << x;

    theApp.m_docHeader.nGrid = 5;
    const QImage& cross = Back();
    EXPECT_EQ(PixelAt(cross, 500, 1), 0xBFBFBFu); // dotted vertical at Wz / 2
    EXPECT_EQ(PixelAt(cross, 1, 250), 0xBFBFBFu); // dotted horizontal at Hz / 2
    EXPECT_EQ(PixelAt(cross, 100, 100), 0xFFFFFFu);
}

TEST_F(ViewFixture, GridColoursFollowTheBackground)
{
    DocHeader& h = theApp.m_docHeader;
    h.nGrid = 1;
    h.crBk = 0x202020;
    const QImage dark = Back();
    EXPECT_EQ(PixelAt(dark, 100, 50), 0u); // channels below 128 become 0
    EXPECT_EQ(PixelAt(dark, 10, 1), 0u);   // and below 64 as well

    h.crBk = 0;
    const QImage& black = Back();
    EXPECT_EQ(PixelAt(black, 100, 50), 0x808080u);
    EXPECT_EQ(PixelAt(black, 10, 1), 0x808080u);
}

TEST_F(ViewFixture, RandomBackgroundFollowsTheCanvasWidth)
{
    DocHeader& h = theApp.m_docHeader;
    h.nBkKind = 3;
    const COLORREF first = PixelAt(Back(), 400, 200);
    const COLORREF again = PixelAt(Back(), 400, 200);
    EXPECT_EQ(first, again);
    CrtSrand(1000);
    EXPECT_EQ(first, GetRandomColor(255));

    h.nCanvasWidth = 900;
    const COLORREF other = PixelAt(Back(), 400, 200);
    CrtSrand(900);
    EXPECT_EQ(other, GetRandomColor(255));

    h.nBkKind = 4;
    CrtSrand(900);
    EXPECT_EQ(PixelAt(Back(), 400, 200), GetRandomColor(0));
}

TEST_F(ViewFixture, NoFrameColourHidesTheFrame)
{
    DocHeader& h = theApp.m_docHeader;
    h.crBk = 0x336699;
    h.crFrame = CLR_NONE_VALUE;
    const QImage& back = Back();
    EXPECT_EQ(PixelAt(back, 0, 200), 0x336699u);
    EXPECT_EQ(PixelAt(back, 400, 200), 0x336699u);
    EXPECT_EQ(PixelAt(back, 1000, 200), 0xFFFFFFu);
}

TEST_F(ViewFixture, GridOverObjectsWhenForward)
{
    const int i = AddNode(SHAPE_RECT, 100, 100, 50, 50);
    Rec(i).fillFace.nFillKind = FILL_SOLID;
    Rec(i).fillFace.crFill = 0x00FF00;
    theApp.m_docHeader.nGrid = 1;

    theApp.m_bGridForward = FALSE;
    EXPECT_EQ(PixelAt(Back(), 100, 83), 0x00FF00u); // the fill covers the grid
    theApp.m_bGridForward = TRUE;
    EXPECT_EQ(PixelAt(Back(), 100, 83), 0x7F7F7Fu); // the solid line x = 100 crosses it
}

TEST_F(ViewFixture, EveryPaintStartsFromTheBackgroundAndGridAlone)
{
    // The background and grid are kept between paints; what the objects drew on the
    // last paint must not show through on the next one.
    DocHeader& h = theApp.m_docHeader;
    h.crBk = 0x336699;
    h.nGrid = 1;
    const QImage empty = Back();
    const int i = AddNode(SHAPE_RECT, 105, 105, 40, 40);
    Rec(i).fillFace.nFillKind = FILL_SOLID;
    Rec(i).fillFace.crFill = 0x00FF00;
    EXPECT_EQ(PixelAt(Back(), 105, 105), 0x00FF00u);
    Rec(i).xCenter = 605;
    const QImage moved = Back();
    EXPECT_EQ(PixelAt(moved, 605, 105), 0x00FF00u);
    for (int y = 70; y < 140; ++y)
        for (int x = 70; x < 140; ++x)
            ASSERT_EQ(moved.pixel(x, y), empty.pixel(x, y)) << x << ", " << y;

    // And a change of the grid or the colour shows at once.
    h.nGrid = -1;
    EXPECT_EQ(PixelAt(Back(), 100, 50), 0x336699u);
    h.crBk = 0x996633;
    EXPECT_EQ(PixelAt(Back(), 100, 50), 0x996633u);
}

TEST_F(ViewFixture, MirroredNodeNamesItsVisualCornersAfterThePaint)
{
    const int i = AddNode(SHAPE_RECT, 300, 200, 100, 50);
    Rec(i).bFlipH = TRUE;
    Back();
    const ObjectWork& w = Work(i);
    EXPECT_LT(w.ptBox[0].x, w.ptBox[1].x);
    EXPECT_LT(w.ptBox[0].y, w.ptBox[3].y);
    EXPECT_EQ(w.ptBox[0], (POINT{200, 150}));
}

TEST_F(ViewFixture, PaintEmptiesEveryHandleList)
{
    // A decorated text: nothing puts handles back into its list.
    const int i = AddNode(SHAPE_RECT, 300, 200, 100, 50);
    Rec(i).nKind = OBJ_TEXT;
    Work(i).ptHandle[0] = {5, 5};
    Back();
    EXPECT_EQ(Work(i).ptHandle[0], (POINT{-1, -1}));
}

TEST_F(ViewFixture, OverlayIsPaintedOverTheBackBufferAndErased)
{
    m_view->m_bConsoleShown = FALSE;
    m_view->SetOverlay([](QPainter* p) { p->fillRect(QRect(300, 300, 20, 20), Qt::red); }, {300, 300, 320, 320});
    EXPECT_EQ(PixelAt(Client(), 310, 310), 0x0000FFu);
    EXPECT_EQ(PixelAt(m_view->BackBuffer(), 310, 310), 0xFFFFFFu); // never in the back buffer
    m_view->RestoreSaveUnder();
    EXPECT_EQ(PixelAt(Client(), 310, 310), 0xFFFFFFu);
    EXPECT_EQ(m_view->m_rcSaveUnder, (RECT{300, 300, 320, 320})); // emptied by its owner

    m_view->SaveUnder({0, 0, 10, 10});
    EXPECT_EQ(PixelAt(m_view->m_saveUnder, 0, 5), 0x7B5A48u); // the frame, read from the buffer
}

TEST_F(ViewFixture, TextureBackgroundsTileFromTheWindowOrigin)
{
    DocHeader& h = theApp.m_docHeader;
    const TextureCache& cache = *m_view->GetTextureCache();
    ASSERT_NE(cache.Slot(0), nullptr);
    ASSERT_NE(cache.Slot(799), nullptr);

    h.nBkKind = 101; // texture 0, cache slot 0
    const QImage plain = Back();
    const QImage* tile = cache.Slot(0);
    for (const QPoint p : {QPoint(5, 5), QPoint(47, 13), QPoint(123, 401)})
        EXPECT_EQ(plain.pixel(p), tile->pixel(p.x() % 40, p.y() % 40)) << p.x() << "," << p.y();
    EXPECT_EQ(PixelAt(plain, 0, 200), 0x7B5A48u); // framed

    h.nBkKind = 900; // texture 399 turned, cache slot 799
    const QImage turned = Back();
    EXPECT_EQ(turned.pixel(81, 97), cache.Slot(799)->pixel(1, 17));

    // Scrolled, the pattern stays put on the window.
    h.nBkKind = 101;
    m_view->SetZoom(2.0f);
    m_view->horizontalScrollBar()->setValue(7);
    const QImage scrolled = Back();
    EXPECT_EQ(scrolled.pixel(5, 5), tile->pixel(5, 5));
}

TEST_F(ViewFixture, GradationBackgroundHasNoFrame)
{
    DocHeader& h = theApp.m_docHeader;
    h.nBkKind = 2;
    h.nBkGradePattern = 0;
    for (COLORREF& c : h.crBkGrade)
        c = 0x3366CC;
    const QImage& back = Back();
    EXPECT_EQ(PixelAt(back, 500, 250), 0x3366CCu);
    EXPECT_EQ(PixelAt(back, 0, 250), 0x3366CCu);

    h.nBkGradePattern = -1; // no pattern chosen: white, not the previous paint
    EXPECT_EQ(PixelAt(Back(), 500, 250), 0xFFFFFFu);
}

TEST_F(ViewFixture, SelectedNodeShowsItsHandlesAndRotationCircle)
{
    const int i = AddNode(SHAPE_RECT, 300, 200, 100, 50);
    Rec(i).crLine = 0;
    Work(i).bSelected = TRUE;
    theApp.m_docHeader.nMainSel = i;
    const QImage back = Back();
    // Side handles of a rectangle at 55 percent of each side, written by the paint.
    EXPECT_EQ(Work(i).ptBox[4], (POINT{310, 150}));
    EXPECT_EQ(PixelAt(back, 200, 145), 0x7B0000u); // corner handle, main-selection colour
    // The rotation circle's first dot, at the angle 2 pi / 50 about the centre.
    const int x = 300 + static_cast<int>(50 * std::cos(2 * 3.14159265358979 / 50));
    const int y = 200 + static_cast<int>(50 * std::sin(2 * 3.14159265358979 / 50));
    EXPECT_EQ(PixelAt(back, x, y), RGB(3, 2, 255));

    // Not for the screen (export), no marks at all.
    QImage exported(1000, 500, QImage::Format_RGB32);
    exported.fill(Qt::white);
    QPainter p(&exported);
    DrawDocumentObjects(&p, RenderOptions{}, CanvasTextures());
    p.end();
    EXPECT_EQ(PixelAt(exported, 200, 145), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(exported, x, y), 0xFFFFFFu);

    // Hidden rotation circles and a fixed node: no circle.
    theApp.m_bDspRound = FALSE;
    EXPECT_NE(PixelAt(Back(), x, y), RGB(3, 2, 255));
}

TEST_F(ViewFixture, NodeMarksWaitWhileATextIsEditedOrTheTextRectangleIsSelected)
{
    constexpr COLORREF kFrame = 0x7B0000;   // the main selection's handles
    constexpr COLORREF kAdjust = 0x00FFFF;  // yellow: the top dent handle
    const int i = AddNode(SHAPE_RECT, 300, 200, 100, 50);
    AsInserted(i);
    Rec(i).fillFace.nFillKind = FILL_SOLID;
    Rec(i).fillFace.crFill = 0x0000FF;
    Work(i).bSelected = TRUE;
    theApp.m_docHeader.nMainSel = i;
    const auto marked = [&](const QImage& image) {
        return PixelAt(image, 200, 145) == kFrame && PixelAt(image, 300, 150) == kAdjust;
    };
    EXPECT_TRUE(marked(Back()));

    m_view->m_nEditObject = 5; // a text is edited in place
    EXPECT_FALSE(marked(Back()));
    m_view->m_nEditObject = -1;
    m_view->m_bTextRectSelected = TRUE;
    EXPECT_FALSE(marked(Back()));
    m_view->m_bTextRectSelected = FALSE;

    // A node that shows neither face nor line still shows its frame, but no handle of its
    // shape.
    Rec(i).fillFace.nFillKind = FILL_NONE;
    Rec(i).crLine = CLR_NONE_VALUE;
    const QImage bare = Back();
    EXPECT_EQ(PixelAt(bare, 200, 145), kFrame);
    EXPECT_EQ(PixelAt(bare, 300, 150), 0xF0E6DDu); // the side marker under where the handle was
}

namespace {

// The smallest rectangle holding every pixel of colour c.
QRect BoxOf(const QImage& image, COLORREF c)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (PixelAt(image, x, y) == c)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

} // namespace

// A rectangle, an arc hung on it and a text node: each is drawn where its record puts it,
// the arc from the rectangle's outline (placed there by the arc code) to its free end.
class SmallDocumentTest : public ViewFixture {
protected:
    static constexpr COLORREF kFill = 0x00C000;  // green
    static constexpr COLORREF kFrame = 0x000080; // dark red
    static constexpr COLORREF kArc = 0xFF0000;   // blue
    static constexpr COLORREF kText = 0x0000FF;  // red

    void SetUp() override
    {
        ViewFixture::SetUp();
        m_view->m_bConsoleShown = FALSE;
        m_rect = AddNode(SHAPE_RECT, 300, 200, 100, 50);
        AsInserted(m_rect);
        Rec(m_rect).fillFace.nFillKind = FILL_SOLID;
        Rec(m_rect).fillFace.crFill = kFill;
        Rec(m_rect).crLine = kFrame;

        m_arc = AddArc(ARC_STRAIGHT, {0, 0}, {700, 200});
        Rec(m_arc).crLine = kArc;
        Rec(m_arc).nLineWidth = 3;
        Attach(m_arc, 0, m_rect, AUTO_END_POINT);

        m_text = AddNode(SHAPE_RECT, 800, 400, 100, 40);
        SetText(m_text, QStringLiteral("■"));
        Rec(m_text).nFontSize = 28;
        Rec(m_text).crText = kText;
        Rec(m_text).nAlignH = 1;
        Rec(m_text).nAlignV = 1;
    }

    int m_rect = -1;
    int m_arc = -1;
    int m_text = -1;
};

TEST_F(SmallDocumentTest, RectangleArcAndTextAreDrawnWhereTheRecordsSay)
{
    const QImage back = Back();

    // The rectangle: box 200..400 x 150..250, framed, filled inside.
    EXPECT_EQ(PixelAt(back, 300, 170), kFill);
    EXPECT_EQ(PixelAt(back, 250, 230), kFill);
    EXPECT_EQ(PixelAt(back, 200, 170), kFrame);
    EXPECT_EQ(PixelAt(back, 300, 150), kFrame);
    EXPECT_EQ(PixelAt(back, 300, 145), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(back, 195, 200), 0xFFFFFFu);

    // The arc: from the rectangle's right side to (700, 200), 3 pixels wide; its start
    // on the outline, not at the centre the end points at.
    const QRect arc = BoxOf(back, kArc);
    EXPECT_NEAR(arc.left(), 400, 2);
    EXPECT_NEAR(arc.right(), 700, 2);
    EXPECT_NEAR(arc.center().y(), 200, 1);
    EXPECT_EQ(arc.height(), 3);
    EXPECT_EQ(PixelAt(back, 350, 200), kFill);
    EXPECT_EQ(Work(m_arc).ptOutline[0].x, Work(m_rect).ptBox[1].x); // placed on the outline

    // The text: inside its node's box, centred on it.
    const QRect text = BoxOf(back, kText);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(QRect(700, 360, 200, 80).contains(text)) << text.x() << "," << text.y();
    EXPECT_NEAR(text.center().x(), 800, 3);
    EXPECT_NEAR(text.center().y(), 400, 6);

    // Moving the records moves the drawing: the rectangle to the right drags the arc's
    // start with it.
    Rec(m_rect).xCenter = 450;
    const QImage moved = Back();
    EXPECT_EQ(PixelAt(moved, 450, 200), kFill);
    EXPECT_NEAR(BoxOf(moved, kArc).left(), 550, 2);
}

TEST_F(SmallDocumentTest, ZoomTwoDoublesEveryPosition)
{
    m_view->SetZoom(2.0f);
    const QImage back = Back(); // the client shows zoomed canvas 0..1199 x 0..799
    EXPECT_EQ(PixelAt(back, 600, 340), kFill);
    EXPECT_EQ(PixelAt(back, 400, 340), kFrame);
    const QRect arc = BoxOf(back, kArc);
    EXPECT_NEAR(arc.left(), 800, 3);
    EXPECT_EQ(arc.right(), back.width() - 1); // runs on beyond the client's right edge
    EXPECT_NEAR(arc.center().y(), 400, 1);
    EXPECT_EQ(arc.height(), 6); // the line widens with the zoom
}

TEST_F(SmallDocumentTest, ExportDrawsTheSameObjectsWithoutMarks)
{
    Work(m_arc).bSelected = TRUE;
    theApp.m_docHeader.nMainSel = m_arc;
    const QImage screen = Back();

    QImage exported(1000, 500, QImage::Format_RGB32);
    exported.fill(Qt::white);
    QPainter p(&exported);
    DrawDocumentObjects(&p, RenderOptions{}, CanvasTextures());
    p.end();
    // The export's line is the whole arc; between its ends the screen shows the same.
    EXPECT_EQ(BoxOf(exported, kArc), QRect(400, 199, 300, 3));
    for (int x = 420; x <= 680; x += 20) {
        for (int y = 195; y <= 205; ++y)
            ASSERT_EQ(PixelAt(exported, x, y), PixelAt(screen, x, y)) << x << "," << y;
    }
    // The screen shows the selected arc's end marks, the export none.
    int marked = 0;
    for (int x = 690; x <= 710; ++x) {
        for (int y = 190; y <= 210; ++y)
            marked += PixelAt(screen, x, y) != PixelAt(exported, x, y);
    }
    EXPECT_GT(marked, 0);
}
