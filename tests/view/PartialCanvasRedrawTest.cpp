// A back buffer smaller than the canvas shows what a paint of every figure shows there,
// whatever the zoom and the scroll position: figures beyond the buffer may be left out,
// but no pixel changes, no work record differs from a paint of the whole canvas and the
// random sequence ends where such a paint leaves it.
#include "ViewFixture.h"

#include "../../bench/CanvasScene.h"

#include "graphics/Colors.h"
#include "shapes/DocumentRenderer.h"

#include <QPixmap>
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

class PartialCanvasRedrawTest : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        bench_canvas::MakeDocument();
        // Random fills, light and dark, on nodes spread over the canvas: every paint
        // draws their colours from the one sequence, in table order.
        for (int i = 3; i < 1000; i += 37) {
            if (Rec(i).nKind == OBJ_NODE)
                Rec(i).fillFace.nFillKind = (i % 2) ? FILL_LIGHT_RANDOM : FILL_DARK_RANDOM;
        }
        // Shadows, wide lines and arrow ends reach past the outlines.
        for (int i = 1; i < 1000; i += 11) {
            ObjectRecord& o = Rec(i);
            if (o.nKind == OBJ_NODE) {
                o.crShadow = RGB(90, 90, 90);
                o.nShadowDx = 12;
                o.nShadowDy = 9;
            } else if (o.nKind == OBJ_ARC) {
                o.nLineWidth = 9;
                o.aArcEnd[0] = ArcEnd{ARCEND_ARROW, 20, 12, RGB(200, 0, 0), 0, 2, 0};
            }
        }
    }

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

    // A scroll position whose buffer starts 4 pixels right of the outline (or path) of
    // object i, a little above its top: only what reaches beyond the outline shows.
    static QPoint JustRightOf(int i)
    {
        QRect bound;
        for (const POINT& p : Work(i).ptOutline) {
            if (p == POINT{-1, -1})
                break;
            bound |= QRect(p.x, p.y, 1, 1);
        }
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

    // The same area painted on a pixmap, where every figure is drawn: what the buffer
    // showed before figures off it were left out.
    QImage EveryFigure(QSize size)
    {
        QPixmap pixmap(size);
        const POINT s = m_view->GetScrollPosition();
        QPainter p(&pixmap);
        p.translate(-s.x, -s.y);
        p.setBackgroundMode(Qt::TransparentMode);
        RenderOptions options;
        options.bOutput = FALSE;
        CrtSrand(4711);
        RenderDocument(&p, options, CanvasTextures());
        // The view's margins beyond the canvas go over whatever reached into them.
        const QSize canvas = ZoomedCanvas();
        p.fillRect(QRect(canvas.width(), s.y, size.width(), size.height()), Qt::white);
        p.fillRect(QRect(s.x, canvas.height(), size.width(), size.height()), Qt::white);
        p.end();
        return pixmap.toImage();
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
        int differing = 0;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x)
                differing += PixelAt(part.image, x, y) != PixelAt(expected, x, y);
        }
        EXPECT_EQ(differing, 0);
        EXPECT_EQ(part.nextRandom, whole.nextRandom);
        ASSERT_EQ(part.works.size(), whole.works.size());
        for (size_t i = 0; i < whole.works.size(); ++i)
            EXPECT_EQ(std::memcmp(&part.works[i], &whole.works[i], sizeof(ObjectWork)), 0) << "object " << i;
    }
}

} // namespace
