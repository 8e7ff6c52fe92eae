#include "ViewFixture.h"

#include "shapes/ObjectText.h"
#include "edit/HitTest.h"
#include "graphics/ShapedText.h"
#include "view/SelectionMarks.h"

#include <functional>
#include <numbers>
#include <tuple>

namespace {

class MarksTest : public ViewFixture {
protected:
    // A node with its box quad set as the outline computation leaves it.
    int Boxed(int nShape, int left, int top, int right, int bottom)
    {
        const int i = AddNode(nShape, (left + right) / 2, (top + bottom) / 2, (right - left) / 2, (bottom - top) / 2);
        ObjectWork& w = Work(i);
        w.ptBox[0] = {left, top};
        w.ptBox[1] = {right, top};
        w.ptBox[2] = {right, bottom};
        w.ptBox[3] = {left, bottom};
        w.bSelected = TRUE;
        return i;
    }

    void Handles(int i, BOOL bObject = TRUE)
    {
        QPainter p(&m_image);
        DrawSelectionHandles(&p, i, m_view.get(), bObject);
    }

    QImage m_image = [] {
        QImage image(600, 400, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }();
};

} // namespace

TEST_F(MarksTest, SideHandlesOfFourSidedShapesSitAtFiftyFivePercent)
{
    const int rect = Boxed(SHAPE_RECT, 100, 100, 300, 200);
    const int oval = Boxed(SHAPE_ELLIPSE, 100, 250, 300, 350);
    Handles(rect);
    Handles(oval);
    EXPECT_EQ(Work(rect).ptBox[4], (POINT{210, 100})); // 100 + trunc(0.55 x 200)
    EXPECT_EQ(Work(rect).ptBox[5], (POINT{300, 155}));
    EXPECT_EQ(Work(rect).ptBox[6], (POINT{190, 200})); // from corner 2 towards corner 3
    EXPECT_EQ(Work(oval).ptBox[4], (POINT{200, 250}));
    EXPECT_EQ(Work(oval).ptBox[7], (POINT{100, 300}));
}

TEST_F(MarksTest, MainSelectionIsDarkBlueAndOthersRed)
{
    const int a = Boxed(SHAPE_ELLIPSE, 100, 100, 200, 200);
    const int b = Boxed(SHAPE_ELLIPSE, 300, 100, 400, 200);
    theApp.m_docHeader.nMainSel = a;
    Handles(a);
    Handles(b);
    // Corner handles: 11 x 11 circles, white inside, framed in the selection's colour.
    EXPECT_EQ(PixelAt(m_image, 100, 100), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(m_image, 100, 95), 0x7B0000u);
    EXPECT_EQ(PixelAt(m_image, 300, 95), 0x0000FFu);
    EXPECT_EQ(PixelAt(m_image, 95, 100), 0x7B0000u);
    EXPECT_EQ(PixelAt(m_image, 93, 100), 0xFFFFFFu); // outside the handle
    // Side handles: 7 x 7.
    EXPECT_EQ(PixelAt(m_image, 150, 97), 0x7B0000u);
}

TEST_F(MarksTest, TextRectangleHandlesAreFilledPaleYellow)
{
    const int i = Boxed(SHAPE_ELLIPSE, 100, 100, 200, 200);
    ObjectWork& w = Work(i);
    w.ptTextBox[0] = {300, 100};
    w.ptTextBox[1] = {500, 100};
    w.ptTextBox[2] = {500, 200};
    w.ptTextBox[3] = {300, 200};
    Handles(i, FALSE);
    EXPECT_EQ(w.ptTextBox[4], (POINT{400, 100}));
    EXPECT_EQ(PixelAt(m_image, 300, 100), 0xC0F7FFu);
    EXPECT_EQ(PixelAt(m_image, 150, 100), 0xFFFFFFu); // no object handles
}

TEST_F(MarksTest, FixedObjectShowsAFrameAndItsLabelInsteadOfHandles)
{
    const int i = Boxed(SHAPE_ELLIPSE, 100, 100, 300, 200);
    Rec(i).bFixed = TRUE;
    Work(i).ptBox[4] = {-7, -7};
    Handles(i);
    EXPECT_EQ(Work(i).ptBox[4], (POINT{-7, -7})); // no side handles
    EXPECT_EQ(PixelAt(m_image, 100, 95), 0xFFFFFFu);   // no corner handle
    int frame = 0;
    for (int y = 100; y <= 200; ++y)
        frame += PixelAt(m_image, 100, y) == 0x0000FFu;
    EXPECT_GT(frame, 30); // the dashed frame in the selection's colour
    int dark = 0;
    for (int y = 104; y < 130; ++y)
        for (int x = 104; x < 180; ++x)
            dark += GetRValue(PixelAt(m_image, x, y)) < 100 && GetGValue(PixelAt(m_image, x, y)) < 100;
    EXPECT_GT(dark, 10); // the label "固定中"
}

TEST_F(MarksTest, SideMarkersShowTheSelectedSide)
{
    const int i = Boxed(SHAPE_RECT, 100, 100, 300, 200);
    m_view->m_nSelEdge = 1;
    Handles(i);
    // Side 1 (right) is drawn in the selected colours, side 3 (left) in the others.
    bool selected = false, other = false;
    for (int y = 110; y < 190; ++y) {
        selected |= PixelAt(m_image, 300, y) == 0x241CEDu;
        other |= PixelAt(m_image, 100, y) == 0xC47D7Du;
    }
    EXPECT_TRUE(selected);
    EXPECT_TRUE(other);
}

TEST_F(MarksTest, RotationCircleDotsAndAngle)
{
    const int i = Boxed(SHAPE_RECT, 200, 100, 400, 300);
    theApp.m_docHeader.nMainSel = i;
    Rec(i).nRoundRadius = 50;
    {
        QPainter p(&m_image);
        DrawRotationCircle(i, &p, TRUE);
    }
    // Dot k = 1 at the angle 2 pi / 50 from (350, 200): RGB(3, 2, 255).
    const int x = 300 + static_cast<int>(50 * std::cos(2 * 3.14159265358979 / 50));
    const int y = 200 + static_cast<int>(50 * std::sin(2 * 3.14159265358979 / 50));
    EXPECT_EQ(PixelAt(m_image, x, y), RGB(3, 2, 255));
    // No dot at the angle 0 itself (k runs 1 .. r - 2), where the label is.
    int dots = 0;
    for (int yy = 150; yy < 250; ++yy)
        for (int xx = 240; xx < 360; ++xx)
            dots += GetBValue(PixelAt(m_image, xx, yy)) == 255 && GetRValue(PixelAt(m_image, xx, yy)) < 255;
    EXPECT_GT(dots, 48 * 5);

}

// A radius from a damaged file or the settings is drawn as the nearest one a drag could
// give (40 .. 140); the record keeps what it holds. An ordinary radius is drawn as stored.
TEST_F(MarksTest, DamagedRingRadiiDrawAsTheNearestUsableOne)
{
    const int i = Boxed(SHAPE_RECT, 200, 100, 400, 300); // centre (300, 200)
    theApp.m_docHeader.nMainSel = i;
    const auto ring = [&](int radius) {
        QImage image(600, 400, QImage::Format_RGB32);
        image.fill(Qt::white);
        Rec(i).nRoundRadius = radius;
        QPainter p(&image);
        DrawRotationCircle(i, &p, TRUE);
        return image;
    };
    struct Case {
        int stored;
        int drawn;
    } const cases[] = {{20000000, 140}, {141, 140}, {140, 140}, {60, 60}, {40, 40}, {39, 40}, {1, 40}, {0, 40},
                       {-5, 40}};
    for (const Case& c : cases) {
        const QImage image = ring(c.stored);
        EXPECT_EQ(Rec(i).nRoundRadius, c.stored);
        EXPECT_EQ(image, ring(c.drawn)) << c.stored;
        // Dot 1 of the drawn radius, RGB(3, 2, 255).
        const double a = 2 * 3.14159265358979 / c.drawn;
        const int x = 300 + static_cast<int>(c.drawn * std::cos(a));
        const int y = 200 + static_cast<int>(c.drawn * std::sin(a));
        EXPECT_EQ(PixelAt(image, x, y), RGB(3, 2, 255)) << c.stored;
    }
}

TEST_F(MarksTest, TextLinkRunsFromTheOutlineToTheTextRectangle)
{
    const int i = Boxed(SHAPE_RECT, 100, 100, 200, 200);
    ObjectRecord& o = Rec(i);
    o.bTextSeparate = TRUE;
    o.bTextLink = TRUE;
    o.rcText = {400, 100, 500, 200};
    o.nPointCount = 4;
    ObjectWork& w = Work(i);
    w.ptOutline[0] = {100, 100};
    w.ptOutline[1] = {200, 100};
    w.ptOutline[2] = {200, 200};
    w.ptOutline[3] = {100, 200};
    w.ptTextBox[0] = {400, 100};
    w.ptTextBox[1] = {500, 100};
    w.ptTextBox[2] = {500, 200};
    w.ptTextBox[3] = {400, 200};
    {
        QPainter p(&m_image);
        DrawTextLink(&p, i);
    }
    EXPECT_EQ(PixelAt(m_image, 300, 150), 0xBE9270u);
    EXPECT_EQ(PixelAt(m_image, 150, 150), 0xFFFFFFu); // not inside the object
    EXPECT_EQ(PixelAt(m_image, 450, 150), 0xFFFFFFu); // nor inside the text rectangle

    // An outline the line does not cross (here: none at all): it starts at the centre.
    o.nPointCount = 0;
    m_image.fill(Qt::white);
    {
        QPainter p(&m_image);
        DrawTextLink(&p, i);
    }
    EXPECT_EQ(PixelAt(m_image, 160, 150), 0xBE9270u);
    EXPECT_EQ(PixelAt(m_image, 140, 150), 0xFFFFFFu);
}

TEST_F(MarksTest, LookupsByIdImageAndShadow)
{
    const int a = Boxed(SHAPE_IMAGE, 100, 100, 300, 300);
    const int b = Boxed(SHAPE_IMAGE, 200, 200, 400, 350);
    Rec(a).pPicture = 1;
    Rec(b).pPicture = 2;
    Rec(b).nId = Rec(a).nId; // two objects of one id: the lower index is found
    EXPECT_EQ(FindObjectById(Rec(a).nId), a);
    EXPECT_EQ(FindObjectById(999), -1);

    EXPECT_EQ(FindImageObjectAt(Doc(), 250, 250), b); // the one drawn last
    EXPECT_EQ(FindImageObjectAt(Doc(), 150, 150), a);
    EXPECT_EQ(FindImageObjectAt(Doc(), 98, 150), a);  // a pixel or two outside still count
    EXPECT_EQ(FindImageObjectAt(Doc(), 90, 150), -1);
    Rec(b).pPicture = 0;
    EXPECT_EQ(FindImageObjectAt(Doc(), 250, 250), a); // only images

    ObjectRecord& o = Rec(a);
    o.rcText = {100, 100, 200, 160};
    o.nTextRectShadowDx = 5;
    o.nTextRectShadowDy = 5;
    const POINT quad[4] = {{100, 100}, {200, 100}, {200, 160}, {100, 160}};
    POINT moved[4];
    o.nTextRectLight = 4; // overhead: the shadow grows around the rectangle
    GetTextRectShadowPoints(a, 4, quad, moved);
    EXPECT_EQ(moved[0], (POINT{95, 95}));
    EXPECT_EQ(moved[2], (POINT{205, 165}));
    struct Case { int light; POINT offset; };
    const Case cases[] = {{0, {5, 5}}, {1, {0, 5}}, {2, {-5, 5}}, {3, {5, 0}}, {5, {-5, 0}},
                          {6, {5, -5}}, {7, {0, -5}}, {8, {-5, -5}}, {42, {-5, -5}}};
    for (const Case& c : cases) {
        o.nTextRectLight = c.light;
        GetTextRectShadowPoints(a, 4, quad, moved);
        EXPECT_EQ(moved[1], (POINT{200 + c.offset.x, 100 + c.offset.y})) << c.light;
    }
    m_view->SetZoom(2.0f);
    o.nTextRectLight = 0;
    GetTextRectShadowPoints(a, 4, quad, moved);
    EXPECT_EQ(moved[0], (POINT{110, 110}));
}

TEST_F(MarksTest, PickedColourComesFromTheBackBuffer)
{
    const int i = Boxed(SHAPE_IMAGE, 200, 200, 300, 300);
    Rec(i).pPicture = 1;
    theApp.m_docHeader.nMainSel = i;
    theApp.m_docHeader.nObjectCount = 1;
    m_view->SetOverlay([](QPainter* p) { p->fillRect(QRect(0, 0, 2000, 2000), Qt::red); }, {0, 0, 2000, 2000});
    Client();
    // Paint the back buffer's pixel as a known colour where the picture would be.
    const_cast<QImage&>(m_view->BackBuffer()).setPixel(250, 250, qRgb(10, 20, 30));
    int index = -1;
    COLORREF colour = 0;
    ASSERT_TRUE(m_view->PickImageColor(&index, &colour, 250, 250));
    EXPECT_EQ(index, i);
    EXPECT_EQ(colour, RGB(10, 20, 30)); // not the overlay's red on the window
    EXPECT_FALSE(m_view->PickImageColor(&index, &colour, 50, 50));
    theApp.m_docHeader.nMainSel = -1;
    EXPECT_FALSE(m_view->PickImageColor(&index, &colour, 250, 250));
}

TEST_F(MarksTest, HandleSizesAndPlaces)
{
    const int i = Boxed(SHAPE_ELLIPSE, 100, 100, 300, 200);
    theApp.m_docHeader.nMainSel = i;
    Handles(i);
    // Corner handles are 11 x 11 circles about the corner, side handles 7 x 7 about the
    // side's midpoint: their outermost pixels on the axes are 5 and 3 away.
    struct Probe {
        POINT centre;
        int reach;
    };
    for (const Probe& p : {Probe{{300, 200}, 5}, Probe{{100, 100}, 5}, Probe{{300, 150}, 3}, Probe{{200, 200}, 3}}) {
        SCOPED_TRACE(testing::Message() << p.centre.x << "," << p.centre.y);
        EXPECT_EQ(PixelAt(m_image, p.centre.x + p.reach, p.centre.y), 0x7B0000u);
        EXPECT_EQ(PixelAt(m_image, p.centre.x - p.reach, p.centre.y), 0x7B0000u);
        EXPECT_EQ(PixelAt(m_image, p.centre.x, p.centre.y + p.reach), 0x7B0000u);
        EXPECT_EQ(PixelAt(m_image, p.centre.x + p.reach + 1, p.centre.y), 0xFFFFFFu);
        EXPECT_EQ(PixelAt(m_image, p.centre.x, p.centre.y + p.reach + 1), 0xFFFFFFu);
        EXPECT_EQ(PixelAt(m_image, p.centre.x, p.centre.y), 0xFFFFFFu); // white inside
    }
}

TEST_F(MarksTest, CrankConvexAndConcaveMarkOnlyTheirOwnSides)
{
    // Box 200 x 100: t = 25 % and u = 75 % of the top side, v = w = 40 % of the left side.
    struct Case {
        int shape;
        int topFrom, topTo;   // x range of side 0's marker along y = 100
        bool leftMarked;      // side 3 reaches from y 140 up to the corner
    };
    const Case cases[] = {
        {SHAPE_CRANK, 100, 150, true},   // P0 to t
        {SHAPE_CONVEX, 150, 250, false}, // u to t, measured from P0 (the marker runs backwards)
        {SHAPE_CONCAVE, 100, 150, true}, // P0 to t
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        m_image.fill(Qt::white);
        const int i = Boxed(c.shape, 100, 100, 300, 200);
        Rec(i).anParam[3] = 25;
        Rec(i).anParam[6] = 75;
        Rec(i).anParam[8] = 40;
        Rec(i).anParam[13] = 40;
        const POINT quad[4] = {{100, 100}, {300, 100}, {300, 200}, {100, 200}};
        {
            QPainter p(&m_image);
            DrawEdgeMarkers(quad, m_view.get(), &p, i);
        }
        const auto marked = [&](int x, int y) {
            for (int d = -1; d <= 1; ++d) {
                const COLORREF px = PixelAt(m_image, x, y + d);
                if (px == 0xC47D7Du || px == 0xF0E6DDu)
                    return true;
            }
            return false;
        };
        int inside = 0, outside = 0;
        for (int x = 100; x <= 300; ++x) {
            const bool in = x >= std::min(c.topFrom, c.topTo) + 3 && x <= std::max(c.topFrom, c.topTo) - 3;
            const bool out = x < std::min(c.topFrom, c.topTo) - 3 || x > std::max(c.topFrom, c.topTo) + 3;
            if (in)
                inside += marked(x, 100);
            if (out)
                outside += marked(x, 100);
        }
        EXPECT_GT(inside, 15);   // dashed, but there
        EXPECT_EQ(outside, 0);
        // Convex marks side 3 from w down to P3, the others from w up to P0 (crank) or the
        // whole side (concave): the stretch just below the top corner tells them apart.
        int nearTop = 0;
        for (int y = 106; y < 135; ++y)
            nearTop += PixelAt(m_image, 100, y) == 0xC47D7Du || PixelAt(m_image, 100, y) == 0xF0E6DDu;
        EXPECT_EQ(nearTop > 0, c.leftMarked);
        theApp.m_docHeader.nObjectCount = i;
    }
}

TEST_F(MarksTest, RotationDotsSaturateAndTheLabelCountsBack)
{
    const int i = Boxed(SHAPE_RECT, 250, 150, 350, 250);
    theApp.m_docHeader.nMainSel = i;
    Rec(i).nRoundRadius = 140;
    m_image = QImage(800, 800, QImage::Format_RGB32);
    m_image.fill(qRgb(128, 128, 128));
    {
        QPainter p(&m_image);
        DrawRotationCircle(i, &p, TRUE);
    }
    const auto centre = [](int k) {
        const double a = 2 * 3.14159265358979 * k / 140;
        return QPoint(300 + static_cast<int>(140 * std::cos(a)), 200 + static_cast<int>(140 * std::sin(a)));
    };
    const auto dot = [&](int k) { return PixelAt(m_image, centre(k).x(), centre(k).y()); };
    EXPECT_EQ(dot(60), RGB(180, 120, 255));
    // A round 5-pixel dot: its sides reach 2 pixels out, its corners stay empty.
    const QPoint c60 = centre(60);
    EXPECT_EQ(PixelAt(m_image, c60.x() + 2, c60.y()), RGB(180, 120, 255));
    EXPECT_EQ(PixelAt(m_image, c60.x(), c60.y() - 2), RGB(180, 120, 255));
    EXPECT_EQ(PixelAt(m_image, c60.x() + 2, c60.y() + 2), RGB(128, 128, 128));
    EXPECT_EQ(PixelAt(m_image, c60.x() - 2, c60.y() - 2), RGB(128, 128, 128));
    EXPECT_EQ(dot(126), RGB(255, 252, 255));
    EXPECT_EQ(dot(127), RGB(255, 255, 255)); // b is 255 from dot 127 on
    EXPECT_EQ(dot(138), RGB(255, 255, 255)); // the last dot of the largest ring

    struct Case {
        double angle;
        const char* text;
    };
    const double pi = std::numbers::pi;
    for (const Case& c : {Case{0.0, "0"}, Case{pi / 2, "270"}, Case{pi, "180"}, Case{0.5 * pi / 180, "0"},
                          Case{3 * pi / 2, "90"}, Case{2 * pi - 0.5 * pi / 180, "1"}})
        EXPECT_EQ(RotationAngleText(c.angle), QString::fromLatin1(c.text)) << c.angle;
}

TEST_F(MarksTest, ConnectionPointSpritesAreKeyedOnBlack)
{
    for (int which = 0; which < 2; ++which) {
        SCOPED_TRACE(which);
        const QImage* sprite = m_view->GetHandleSprite(which);
        ASSERT_NE(sprite, nullptr);
        ASSERT_EQ(sprite->size(), QSize(20, 20));
        // Black all round the edge, so that only the dot shows; nothing inside the dot
        // is the key colour, so that the dot shows whole.
        for (int k = 0; k < 20; ++k) {
            EXPECT_EQ(PixelAt(*sprite, k, 0), 0u);
            EXPECT_EQ(PixelAt(*sprite, 0, k), 0u);
            EXPECT_EQ(PixelAt(*sprite, k, 19), 0u);
            EXPECT_EQ(PixelAt(*sprite, 19, k), 0u);
        }
        int opaque = 0;
        for (int y = 7; y <= 12; ++y)
            for (int x = 7; x <= 12; ++x)
                opaque += PixelAt(*sprite, x, y) != 0u;
        EXPECT_EQ(opaque, 36);
    }
    // The emphasised point is the larger and warmer one.
    EXPECT_GT(GetRValue(PixelAt(*m_view->GetHandleSprite(0), 10, 10)), GetRValue(PixelAt(*m_view->GetHandleSprite(1), 10, 10)));
}

namespace {

// The marks copied from their images (handles, side markers, rotation-circle dots) put
// down exactly the pixels drawing them does, wherever they stand, the painter shifted by
// a scroll position or not, on pictures with and without alpha, and through a clip (which
// the paint engine applies) as without one (the pixels written straight).
class MarkImages : public ::testing::TestWithParam<std::tuple<QImage::Format, bool>> {};

TEST_P(MarkImages, CopiedMarksMatchTheDrawnOnes)
{
    const QImage::Format format = std::get<0>(GetParam());
    const bool clipped = std::get<1>(GetParam());
    struct Case {
        POINT at;
        QPoint scroll;
    };
    const Case cases[] = {
        {{40, 40}, {0, 0}}, {{41, 63}, {0, 0}}, {{997, 503}, {800, 400}}, {{1999, 1001}, {1800, 850}}, {{3, 2}, {0, 0}},
    };
    const auto paint = [&](QPoint scroll, const std::function<void(QPainter&)>& draw) {
        QImage image(300, 200, format);
        image.fill(qRgb(250, 240, 230));
        QPainter p(&image);
        if (clipped)
            p.setClipRect(QRect(13, 7, 250, 150));
        p.translate(-scroll.x(), -scroll.y());
        draw(p);
        return image;
    };
    struct Handle {
        int r;
        COLORREF fill, line;
    };
    const Handle handles[] = {{5, 0xFFFFFF, 0x7B0000}, {3, 0xC0F7FF, 0x0000FF}, {4, 0x7B0000, 0x7B7B7B}};
    // Side markers widen with the zoom: one copied at zoom 1 is not the one for zoom 3.
    const float zoomBefore = theApp.m_docHeader.fZoom;
    for (const float zoom : {1.0f, 3.0f, 1.0f}) {
        theApp.m_docHeader.fZoom = zoom;
        const POINT a{40, 40};
        const POINT b{140, 40};
        const QImage drawn = paint(QPoint(0, 0), [&](QPainter& p) { PaintSideMarker(&p, a, b, false); });
        const QImage copied = paint(QPoint(0, 0), [&](QPainter& p) { DrawSideMarker(&p, a, b, false); });
        EXPECT_EQ(drawn, copied) << "side at zoom " << zoom;
    }
    theApp.m_docHeader.fZoom = 1.0f;
    for (const Case& c : cases) {
        for (const Handle& h : handles) {
            const QImage drawn = paint(c.scroll, [&](QPainter& p) { PaintHandle(&p, c.at, h.r, h.fill, h.line); });
            const QImage copied = paint(c.scroll, [&](QPainter& p) { DrawHandle(&p, c.at, h.r, h.fill, h.line); });
            EXPECT_EQ(drawn, copied) << "handle " << h.r << " at " << c.at.x << ", " << c.at.y;
        }
        for (const POINT d : {POINT{100, 0}, POINT{0, -80}, POINT{-37, 23}, POINT{60, 61}, POINT{0, 0}}) {
            for (const bool chosen : {true, false}) {
                const POINT b{c.at.x + d.x, c.at.y + d.y};
                const QImage drawn = paint(c.scroll, [&](QPainter& p) { PaintSideMarker(&p, c.at, b, chosen); });
                const QImage copied = paint(c.scroll, [&](QPainter& p) { DrawSideMarker(&p, c.at, b, chosen); });
                EXPECT_EQ(drawn, copied) << "side by " << d.x << ", " << d.y << " at " << c.at.x << ", " << c.at.y;
            }
        }
        for (const int r : {2, 40, 61, 140}) {
            for (const bool main : {true, false}) {
                const QImage drawn = paint(c.scroll, [&](QPainter& p) { PaintRingDots(&p, c.at, r, main); });
                const QImage copied = paint(c.scroll, [&](QPainter& p) { DrawRingDots(&p, c.at, r, main); });
                EXPECT_EQ(drawn, copied) << "ring " << r << " at " << c.at.x << ", " << c.at.y;
            }
        }
    }
    theApp.m_docHeader.fZoom = zoomBefore;
}

INSTANTIATE_TEST_SUITE_P(Pictures, MarkImages,
                         ::testing::Combine(::testing::Values(QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied),
                                            ::testing::Bool()));

} // namespace
