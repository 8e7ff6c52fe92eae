// A back buffer smaller than the canvas shows what a paint of every figure shows there,
// whatever the zoom and the scroll position: figures beyond the buffer may be left out,
// but no pixel changes, no work record differs from a paint of the whole canvas and the
// random sequence ends where such a paint leaves it.
#include "DecoViewFixture.h"

#include "scenes/CanvasScene.h"

#include "graphics/Colors.h"
#include "shapes/DocumentRenderer.h"

#include <QScrollBar>
#include <algorithm>
#include <cstring>
#include <vector>

namespace {

struct Paint {
    QImage image;
    std::vector<ObjectWork> works;
    int nextRandom = 0;
};

// A view whose back buffer is compared with a paint of every figure at the same place.
class BufferComparison : public DecoViewFixture {
protected:
    // One paint of the back buffer at the scroll position, the random sequence seeded
    // the same way before every paint.
    Paint PaintAt(int x, int y)
    {
        m_view->horizontalScrollBar()->setValue(x);
        m_view->verticalScrollBar()->setValue(y);
        CrtSrand(4711);
        Paint paint;
        paint.image = Back().copy();
        paint.nextRandom = CrtRand();
        const ObjectWork* works = theApp.m_pObjectWork;
        paint.works.assign(works, works + theApp.m_docHeader.nObjectCount);
        return paint;
    }

    // The same area painted with every figure near it drawn: what the buffer showed before
    // figures off it were left out. The figures are drawn on an image reaching well past
    // the buffer's on every side (the paint leaves out only those off that image), as the
    // buffer draws them: a line an image's edge cuts is drawn as it is drawn whole. The
    // background and a grid under the objects are drawn on the buffer's area first, as in
    // the buffer (a grid's dashes run from each line's start on the canvas).
    QImage EveryFigure(QSize size)
    {
        constexpr int kAround = 64;
        const POINT s = m_view->GetScrollPosition();
        RenderOptions options;
        options.bOutput = FALSE;
        CrtSrand(4711);
        QImage backdrop(size, QImage::Format_RGB32);
        QPainter b(&backdrop);
        b.translate(-s.x, -s.y);
        b.setBackgroundMode(Qt::TransparentMode);
        DrawDocumentBackdrop(&b, options, CanvasTextures());
        b.end();
        QImage image(size + QSize(2 * kAround, 2 * kAround), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.drawImage(kAround, kAround, backdrop);
        p.translate(kAround - s.x, kAround - s.y);
        p.setBackgroundMode(Qt::TransparentMode);
        DrawDocumentObjects(&p, options, CanvasTextures());
        DrawGridOverObjects(&p, options);
        // The view's margins beyond the canvas go over whatever reached into them.
        const QSize canvas = ZoomedCanvas();
        p.fillRect(QRect(canvas.width(), s.y, size.width(), size.height()), Qt::white);
        p.fillRect(QRect(s.x, canvas.height(), size.width(), size.height()), Qt::white);
        p.end();
        return image.copy(kAround, kAround, size.width(), size.height());
    }

    // The pixels in which two images of one size differ.
    static int Differing(const QImage& a, const QImage& b)
    {
        int differing = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x)
                differing += PixelAt(a, x, y) != PixelAt(b, x, y);
        }
        return differing;
    }
};

class PartialCanvasRedrawTest : public BufferComparison {
protected:
    void SetUp() override
    {
        BufferComparison::SetUp();
        bench_canvas::MakeDocument();
        // Random fills, light and dark, on nodes spread over the canvas: every paint
        // draws their colours from the one sequence, in table order.
        for (int i = 3; i < 1000; i += 37) {
            if (Rec(i).nKind == OBJ_NODE)
                Rec(i).fillFace.nFillKind = (i % 2) ? FILL_LIGHT_RANDOM : FILL_DARK_RANDOM;
        }
        bench_canvas::AddReachingDecorations();
    }

    // A scroll position whose buffer starts 4 pixels right of the outline (or path) of
    // object i, a little above its top: only what reaches beyond the outline shows.
    static QPoint JustRightOf(int i)
    {
        const QRect bound = OutlineBox(i);
        return {bound.right() + 4, std::max(0, bound.top() - 10)};
    }

    // The view large enough for the whole zoomed canvas: every object on the buffer.
    Paint WholeCanvas(float zoom)
    {
        m_view->SetZoom(zoom);
        Resize(static_cast<int>(1000 * zoom) + 40, static_cast<int>(500 * zoom) + 40);
        const Paint whole = PaintAt(0, 0);
        EXPECT_GE(whole.image.width(), static_cast<int>(1000 * zoom));
        EXPECT_GE(whole.image.height(), static_cast<int>(500 * zoom));
        return whole;
    }
};

TEST_F(PartialCanvasRedrawTest, SmallBufferShowsWhatEveryFigureShows)
{
    struct Case {
        float zoom;
        int x, y; // scroll position (the scroll bars clamp it); x < 0: just right of object -x
    };
    const Case cases[] = {
        {1.0f, 0, 0},     {1.0f, 333, 131}, {1.0f, 5000, 5000}, {1.0f, -1, 0},  {1.0f, -34, 0},
        {2.0f, 0, 0},     {2.0f, 777, 391}, {2.0f, 1210, 20},   {2.0f, 5000, 5000},
        {2.0f, -1, 0},    {2.0f, -34, 0}, // past node 1's shadow, arc 34's wide line and arrow
    };
    float zoom = 0.0f;
    Paint whole;
    for (const Case& c : cases) {
        if (c.zoom != zoom) {
            zoom = c.zoom;
            whole = WholeCanvas(zoom);
            Resize(320, 240);
        }
        const QPoint at = (c.x < 0) ? JustRightOf(-c.x) : QPoint(c.x, c.y);
        const Paint part = PaintAt(at.x(), at.y());
        const POINT s = m_view->GetScrollPosition();
        SCOPED_TRACE(testing::Message() << "zoom " << zoom << " at " << s.x << ", " << s.y);
        ASSERT_LT(part.image.width(), 320);
        const QImage expected = EveryFigure(part.image.size());
        EXPECT_EQ(Differing(part.image, expected), 0);
        EXPECT_EQ(part.nextRandom, whole.nextRandom);
        ASSERT_EQ(part.works.size(), whole.works.size());
        for (size_t i = 0; i < whole.works.size(); ++i)
            EXPECT_EQ(std::memcmp(&part.works[i], &whole.works[i], sizeof(ObjectWork)), 0) << "object " << i;
    }
}

// Figures that reach past their box, one at a time with a few neighbours, in a canvas
// large enough for a small buffer to sit on any side of them at every zoom.
class FigureNearBufferTest : public BufferComparison {
protected:
    void SetUp() override
    {
        BufferComparison::SetUp();
        theApp.m_docHeader.nCanvasWidth = 2000;
        theApp.m_docHeader.nCanvasHeight = 1200;
    }

    // A node with a solid face and a dark line of the width, centred on the canvas.
    static int Node(int nShape, int halfW, int halfH, int nLineWidth)
    {
        const int i = AddNode(nShape, kCx, kCy, halfW, halfH);
        AsInserted(i);
        Rec(i).fillFace.nFillKind = FILL_SOLID;
        Rec(i).fillFace.crFill = RGB(120, 200, 90);
        Rec(i).crLine = RGB(30, 30, 120);
        Rec(i).nLineWidth = nLineWidth;
        return i;
    }

    // A free straight arc across the canvas's centre with the line width and both ends.
    static int Arc(int nLineWidth, const ArcEnd& end)
    {
        const int i = AddArc(ARC_STRAIGHT, POINT{kCx - 60, kCy - 10}, POINT{kCx + 60, kCy + 10});
        Rec(i).crLine = RGB(30, 30, 120);
        Rec(i).nLineWidth = nLineWidth;
        Rec(i).aArcEnd[0] = end;
        Rec(i).aArcEnd[1] = end;
        return i;
    }

    // The box of the record's centre and half sizes (an arc: of its two ends), zoomed.
    static QRect ZoomedBox(int i)
    {
        const ObjectRecord& o = Rec(i);
        const float z = theApp.m_docHeader.fZoom;
        QRect box = (o.nKind == OBJ_ARC)
                        ? QRect(QPoint(o.aptEnd[0].x, o.aptEnd[0].y), QPoint(o.aptEnd[1].x, o.aptEnd[1].y)).normalized()
                        : QRect(QPoint(o.xCenter - o.nHalfWidth, o.yCenter - o.nHalfHeight),
                                QPoint(o.xCenter + o.nHalfWidth, o.yCenter + o.nHalfHeight));
        return QRect(QPoint(static_cast<int>(box.left() * z), static_cast<int>(box.top() * z)),
                     QPoint(static_cast<int>(box.right() * z), static_cast<int>(box.bottom() * z)));
    }

    // The scroll position that puts a buffer of the size on one side of the box (0 right,
    // 1 left, 2 below, 3 above), gap pixels clear of it, across its middle.
    static QPoint BesideBox(const QRect& box, QSize buffer, int side, int gap)
    {
        const int midX = box.center().x() - buffer.width() / 2;
        const int midY = box.center().y() - buffer.height() / 2;
        switch (side) {
        case 0: return {box.right() + 1 + gap, midY};
        case 1: return {box.left() - gap - buffer.width(), midY};
        case 2: return {midX, box.bottom() + 1 + gap};
        default: return {midX, box.top() - gap - buffer.height()};
        }
    }

    static constexpr int kCx = 1000;
    static constexpr int kCy = 600;
};

// Every figure whose box lies just outside a small buffer shows there what a paint of
// every figure shows, at each zoom, on each side and at several distances; the random
// sequence and the work records end as after that paint.
TEST_F(FigureNearBufferTest, ReachPastTheBoxShowsAsInAPaintOfEveryFigure)
{
    struct Case {
        const char* name;
        int (*make)(); // the figure whose box the buffer keeps clear of
    };
    const Case cases[] = {
        {"thick line", [] { return Node(SHAPE_RECT, 40, 30, 40); }},
        {"thick mitred star", [] {
             const int i = Node(SHAPE_STAR, 40, 40, 24);
             Rec(i).nLineJoin = LINEJOIN_MITER;
             return i;
         }},
        {"thick mitred arrow", [] {
             const int i = Node(SHAPE_ARROW, 50, 20, 20);
             Rec(i).nLineJoin = LINEJOIN_MITER;
             return i;
         }},
        {"thick double line", [] {
             const int i = Node(SHAPE_ELLIPSE, 40, 30, 30);
             Rec(i).nLineStyle = LINE_TRIPLE;
             return i;
         }},
        {"shadow far right and down", [] {
             const int i = Node(SHAPE_ELLIPSE, 30, 20, 2);
             Rec(i).crShadow = RGB(60, 60, 60);
             Rec(i).nShadowDx = 45;
             Rec(i).nShadowDy = 35;
             Rec(i).nShadowSize = 8;
             return i;
         }},
        {"shadow far left and up", [] {
             const int i = Node(SHAPE_POLYGON, 30, 20, 2);
             Rec(i).crShadow = RGB(60, 60, 60);
             Rec(i).nShadowDx = -40;
             Rec(i).nShadowDy = -30;
             Rec(i).nShadowSize = 0;
             return i;
         }},
        {"arrow heads", [] { return Arc(6, ArcEnd{ARCEND_ARROW, 30, 24, RGB(200, 0, 0), RGB(0, 0, 90), 4, 0}); }},
        {"circle ends", [] { return Arc(3, ArcEnd{ARCEND_CIRCLE, 28, 28, RGB(0, 160, 0), RGB(0, 0, 90), 6, 0}); }},
        {"square ends on a thick arc", [] {
             return Arc(25, ArcEnd{ARCEND_RECT, 20, 20, RGB(0, 160, 0), RGB(0, 0, 90), 8, 0});
         }},
        {"curved arc", [] {
             const int i = AddArc(ARC_CURVE1, POINT{kCx - 60, kCy}, POINT{kCx + 60, kCy + 2});
             Rec(i).nLineWidth = 12;
             return i;
         }},
        {"turned figure", [] {
             const int i = Node(SHAPE_RECT, 60, 6, 4);
             Rec(i).dAngle = 0.7;
             return i;
         }},
        {"turned shadowed double arrow", [] {
             const int i = Node(SHAPE_DOUBLE_ARROW, 60, 15, 6);
             Rec(i).dAngle = 2.2;
             Rec(i).crShadow = RGB(60, 60, 60);
             Rec(i).nShadowDx = 20;
             Rec(i).nShadowDy = -20;
             Rec(i).nShadowSize = 4;
             return i;
         }},
        {"text wider than its box", [] {
             const int i = Node(SHAPE_RECT, 10, 8, 1);
             SetText(i, QStringLiteral("とても長いテキストが箱からはみ出す"));
             Rec(i).bWordWrap = FALSE;
             Rec(i).nFontSize = 20;
             return i;
         }},
        {"turned text", [] {
             const int i = Node(SHAPE_ELLIPSE, 15, 10, 1);
             SetText(i, QStringLiteral("回転したテキスト"));
             Rec(i).bWordWrap = FALSE;
             Rec(i).bTextRotate = TRUE;
             Rec(i).dAngle = 1.1;
             return i;
         }},
        {"decorated text", [] { return AddDecoText(kCx, kCy, QStringLiteral("AB")); }},
        {"image with a frame", [] {
             QImage image(60, 40, QImage::Format_RGB32);
             image.fill(qRgb(200, 100, 0));
             const int i = AddBlankNode(SHAPE_IMAGE, kCx, kCy, 30, 20);
             Rec(i).pPicture = theApp.m_pictures.Add(Picture::FromImage(image));
             Rec(i).crLine = RGB(0, 0, 120);
             Rec(i).nLineWidth = 30;
             Rec(i).crShadow = RGB(60, 60, 60);
             Rec(i).nShadowDx = 25;
             Rec(i).nShadowDy = 25;
             return i;
         }},
        {"random line colours before and after", [] {
             // The figure off the buffer draws its line's colours from the sequence; a
             // wide ring over every buffer beside it draws its own after it.
             const int i = Node(SHAPE_RECT, 40, 30, 3);
             Rec(i).nLineStyle = LINE_LIGHT_RANDOM;
             const int ring = Node(SHAPE_ELLIPSE, 200, 150, 300);
             Rec(ring).fillFace.nFillKind = FILL_NONE;
             Rec(ring).nLineStyle = LINE_DARK_RANDOM;
             return i;
         }},
        {"random arc line", [] {
             const int i = Arc(4, ArcEnd{ARCEND_ARROW, 10, 8, RGB(200, 0, 0), RGB(0, 0, 90), 1, 0});
             Rec(i).nLineStyle = LINE_LIGHT_RANDOM;
             const int ring = Node(SHAPE_ELLIPSE, 200, 150, 300);
             Rec(ring).fillFace.nFillKind = FILL_NONE;
             Rec(ring).nLineStyle = LINE_DARK_RANDOM;
             return i;
         }},
    };
    const float zooms[] = {0.5f, 1.0f, 2.0f, 4.0f};
    const int gaps[] = {1, 5, 11, 23, 47, 95};
    for (const Case& c : cases) {
        FreshDocument();
        theApp.m_docHeader.nCanvasWidth = 2000;
        theApp.m_docHeader.nCanvasHeight = 1200;
        const int probed = c.make();
        for (const float zoom : zooms) {
            m_view->SetZoom(zoom);
            Resize(150, 130);
            const QSize buffer = Back().size();
            const QRect box = ZoomedBox(probed);
            for (int side = 0; side < 4; ++side) {
                for (const int gap : gaps) {
                    const QPoint at = BesideBox(box, buffer, side, gap);
                    const Paint part = PaintAt(at.x(), at.y());
                    SCOPED_TRACE(testing::Message() << c.name << ", zoom " << zoom << ", side " << side << ", gap "
                                                    << gap);
                    const POINT s = m_view->GetScrollPosition();
                    ASSERT_EQ(QPoint(s.x, s.y), at); // not held back by the scroll range
                    const QImage expected = EveryFigure(buffer);
                    const int nextRandom = CrtRand();
                    EXPECT_EQ(Differing(part.image, expected), 0);
                    EXPECT_EQ(part.nextRandom, nextRandom);
                    for (size_t i = 0; i < part.works.size(); ++i)
                        EXPECT_EQ(std::memcmp(&part.works[i], &theApp.m_pObjectWork[i], sizeof(ObjectWork)), 0)
                            << "object " << i;
                }
            }
        }
    }
}

} // namespace
