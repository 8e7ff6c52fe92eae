// Drawing at the zooms of the screen and of printing (which draws the canvas at 3.125):
// bold object texts stay bold, and a stepped arc meets a node on the side its last leg
// comes from, whatever the zoom's truncation does to the outline.
#include "PixelProbes.h"
#include "ViewFixture.h"

#include "imaging/CanvasRender.h"

#include <QPainter>

#include <functional>

namespace {

constexpr float kZooms[] = {1.0f, 3.0f, 3.125f, 4.0f};

// The text colour black as the text drawing puts it down.
constexpr COLORREF kTextInk = 0x000100;

class LargeZoomDrawing : public ViewFixture {
protected:
    // A new document on a canvas small enough for the view to zoom it to 4 (the zoomed
    // canvas stays within 2000 pixels), shown at zoom z.
    void NewDocumentAt(float z, const std::function<void()>& fnFill)
    {
        FreshDocument();
        theApp.m_docHeader.nCanvasWidth = 500;
        theApp.m_docHeader.nCanvasHeight = 400;
        m_view->ResetDocument();
        m_view->OnInitialUpdate();
        fnFill();
        m_view->SetZoom(z);
        ASSERT_EQ(theApp.m_docHeader.fZoom, z);
    }

    // A node without fill or line whose text "太字" is in the MS Gothic face, which has no
    // bold member of its own: its bold is thickened from the regular outlines.
    static int GothicTextNode(BOOL bBold)
    {
        const int i = AddNode(SHAPE_RECT, 100, 60, 60, 25);
        Sjis::CopyToField(Rec(i).szFontName, sizeof Rec(i).szFontName, Sjis::FromUnicode(QStringLiteral("ＭＳ ゴシック")));
        Rec(i).nFontSize = 16;
        Rec(i).nAlignH = 1;
        Rec(i).nAlignV = 1;
        Rec(i).crText = 0;
        Rec(i).bBold = bBold;
        SetText(i, QStringLiteral("太字"));
        return i;
    }

    // The canvas as printing draws it at zoom z, from canvas point (x, y) on.
    static QImage Printed(float z, int x, int y, int w, int h)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.translate(-static_cast<int>(x * z), -static_cast<int>(y * z));
        RenderCanvas(&p, z);
        return image;
    }

    // The text ink on the screen and in print at zoom z.
    std::pair<int, int> TextInk(BOOL bBold, float z)
    {
        NewDocumentAt(z, [bBold] { GothicTextNode(bBold); });
        const QImage& screen = Back();
        const int onScreen = CountPixels(screen, kTextInk, screen.rect());
        const QImage print = Printed(z, 0, 0, 700, 400);
        return {onScreen, CountPixels(print, kTextInk, print.rect())};
    }
};

TEST_F(LargeZoomDrawing, BoldTextIsBoldOnTheScreenAndInPrintAtEveryZoom)
{
    for (const float z : kZooms) {
        const auto [regularScreen, regularPrint] = TextInk(FALSE, z);
        const auto [boldScreen, boldPrint] = TextInk(TRUE, z);
        ASSERT_GT(regularScreen, 50) << z;
        ASSERT_GT(regularPrint, 50) << z;
        // Thickened strokes cover a good fifth more than the regular ones.
        EXPECT_GT(boldScreen * 5, regularScreen * 6) << "on the screen at zoom " << z;
        EXPECT_GT(boldPrint * 5, regularPrint * 6) << "in print at zoom " << z;
    }
}

TEST_F(LargeZoomDrawing, StepArcMeetsTheNodeOnTheSideItComesFromAtEveryZoom)
{
    constexpr COLORREF kArc = RGB(160, 40, 40);
    for (const float z : kZooms) {
        int a = -1;
        // Two nodes one above the other, centres in line: the arc leaves the upper one to
        // the right, steps down and comes back into the database shape from the right.
        NewDocumentAt(z, [&a] {
            const int top = AddNode(SHAPE_POLYGON, 390, 130, 45, 45);
            AsInserted(top);
            const int db = AddNode(SHAPE_DATABASE, 390, 260, 45, 45);
            AsInserted(db);
            a = AddArc(ARC_H2POINT, POINT{390, 130}, POINT{390, 260});
            Attach(a, 0, top, AUTO_END_POINT);
            Attach(a, 1, db, AUTO_END_POINT);
            Rec(a).crLine = kArc;
            Rec(a).nLineWidth = 2;
        });
        Back();
        const POINT end = Work(a).ptOutline[3];
        EXPECT_GT(end.x, static_cast<int>(390 * z) + static_cast<int>(40 * z)) << "meets the right side at " << z;

        // In print: nothing of the arc inside the shape, left of its centre.
        const QImage print = Printed(z, 300, 200, static_cast<int>(200 * z), static_cast<int>(120 * z));
        const int y = static_cast<int>(260 * z) - static_cast<int>(200 * z);
        const QRect inside(static_cast<int>(350 * z) - static_cast<int>(300 * z), y - 3,
                           static_cast<int>(80 * z), 7);
        EXPECT_EQ(CountPixels(print, kArc, inside), 0) << "in print at " << z;
        const QRect outside(static_cast<int>(440 * z) - static_cast<int>(300 * z), y - 3,
                            static_cast<int>(30 * z), 7);
        EXPECT_GT(CountPixels(print, kArc, outside), 0) << "the leg into the right side at " << z;
    }
}

} // namespace
