// Drawing a decorated text's picture on the canvas: its box at each zoom, mirroring and
// the shadow of its letters.
#include "DecoTextSupport.h"

#include "ImageHash.h"
#include "app/CorvinApp.h"

#include <QPainter>

#include <cinttypes>
#include <cstdio>

namespace {

using DecoTextDrawTest = DecoTextTest;

constexpr COLORREF kNone = CLR_NONE_VALUE;

// A picture of w x h without white: red grows to the right, green downwards.
QImage Ramp(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x * 5 % 250, y * 10 % 250, 100));
    return image;
}

// Decorated text n given the picture, its box half sizes those of the picture.
void GivePicture(int n, const QImage& image)
{
    DecoRec(n).pPicture = theApp.m_pictures.Add(Picture::FromImage(image));
    DecoRec(n).nHalfWidth = image.width() / 2;
    DecoRec(n).nHalfHeight = image.height() / 2;
}

QImage Canvas()
{
    QImage canvas(1400, 700, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    return canvas;
}

// A picture of w x h in seeded random colours, white where `white` says.
template <typename White>
QImage Seeded(int w, int h, White white)
{
    QImage seeded(w, h, QImage::Format_RGB32);
    uint32_t state = 7;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            state = state * 1664525u + 1013904223u;
            seeded.setPixel(x, y, white(x, y) ? 0xFFFFFFFFu : 0xFF000000u | (state >> 9));
        }
    return seeded;
}

TEST_F(DecoTextDrawTest, WithoutAPictureNothingIsDrawn)
{
    const int n = AddDecoText(3, QStringLiteral("A"));
    Work(n).ptBox[0] = {7, 7};
    QImage canvas = Canvas();
    QPainter painter(&canvas);
    EXPECT_FALSE(DecoText().Draw3DText(&painter, n, TRUE));
    EXPECT_EQ(Work(n).ptBox[0].x, 7);
}

TEST_F(DecoTextDrawTest, TheBoxOfAnUnturnedTextAtZoomOneAndTwo)
{
    const int n = AddDecoText(3, QStringLiteral("A"));
    GivePicture(n, Ramp(200, 80));
    Rec(n).crShadow = kNone;
    struct Case {
        float zoom;
        POINT topLeft;
        POINT bottomRight;
    };
    // Zoom 1: box 400..600 x 210..290, W 200, H 80; the picture is drawn (W - 1) x (H - 1)
    // from the centre less half of that. Zoom 2: box 800..1200 x 420..580.
    const Case cases[] = {{1.0f, {401, 211}, {599, 289}}, {2.0f, {801, 421}, {1199, 579}}};
    for (const Case& c : cases) {
        theApp.m_docHeader.fZoom = c.zoom;
        QImage canvas = Canvas();
        QPainter painter(&canvas);
        ASSERT_TRUE(DecoText().Draw3DText(&painter, n, TRUE));
        painter.end();
        SCOPED_TRACE(c.zoom);
        EXPECT_EQ(Work(n).ptBox[0], c.topLeft);
        EXPECT_EQ(Work(n).ptBox[2], c.bottomRight);
        EXPECT_EQ(Work(n).ptBox[1], (POINT{c.bottomRight.x, c.topLeft.y}));
        EXPECT_EQ(PixelAt(canvas, c.topLeft.x, c.topLeft.y), RGB(0, 0, 100));
        EXPECT_EQ(PixelAt(canvas, c.topLeft.x - 1, c.topLeft.y), 0xFFFFFFu);
    }
}

TEST_F(DecoTextDrawTest, BothMirrorsShowThePictureTurnedByAHalfTurn)
{
    const int n = AddDecoText(3, QStringLiteral("A"));
    const QImage ramp = Ramp(40, 20);
    GivePicture(n, ramp);
    Rec(n).crShadow = kNone;
    Rec(n).bFlipH = Rec(n).bFlipV = 1;
    QImage canvas = Canvas();
    QPainter painter(&canvas);
    ASSERT_TRUE(DecoText().Draw3DText(&painter, n, TRUE));
    painter.end();
    const POINT o = Work(n).ptBox[0];
    const QImage turned = ramp.transformed(QTransform().rotate(180));
    EXPECT_EQ(canvas.copy(o.x, o.y, 39, 19), turned.copy(0, 0, 39, 19));
}

TEST_F(DecoTextDrawTest, TheLettersCastTheirShadowWhenTheFrameIsNotFilled)
{
    const int n = AddDecoText(3, QStringLiteral("A"));
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter(&picture).fillRect(10, 10, 20, 20, QColor(0, 0, 200));
    GivePicture(n, picture);
    Rec(n).crShadow = 0x00FF00;
    Rec(n).nShadowDx = 25;
    Rec(n).nShadowDy = 0;
    QImage canvas = Canvas();
    QPainter painter(&canvas);
    ASSERT_TRUE(DecoText().Draw3DText(&painter, n, TRUE));
    painter.end();
    const POINT o = Work(n).ptBox[0];
    EXPECT_EQ(PixelAt(canvas, o.x + 15, o.y + 15), RGB(0, 0, 200)); // the letter over its shadow
    EXPECT_EQ(PixelAt(canvas, o.x + 45, o.y + 15), 0x00FF00u);     // the shadow beside it
    EXPECT_EQ(PixelAt(canvas, o.x + 5, o.y + 5), 0xFFFFFFu);       // no shadow of the white key
}

// The soft shadow of a filled frame is made in work bitmaps the node painter's shadows
// share with the decorated text: the letters laid after it are still the text's own, turned
// or not, and the shadow shows beside them.
TEST_F(DecoTextDrawTest, TheLettersShowOverTheFramesSoftShadow)
{
    for (const double degrees : {0.0, 180.0}) {
        const int n = AddDecoText(3, QStringLiteral("A"));
        QImage picture(40, 40, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter(&picture).fillRect(10, 10, 20, 20, QColor(0, 0, 200));
        GivePicture(n, picture);
        Rec(n).fillFace.nFillKind = FILL_SOLID;
        Rec(n).crShadow = 0x00FF00;
        Rec(n).nShadowDx = 60;
        Rec(n).nShadowDy = 0;
        Rec(n).anParam[PARAM_SHADOW_BLUR] = 3;
        Rec(n).dAngle = degrees * 3.14159265358979 / 180.0;
        QImage canvas = Canvas();
        QPainter painter(&canvas);
        ASSERT_TRUE(DecoText().Draw3DText(&painter, n, TRUE)) << degrees;
        painter.end();
        const POINT a = Work(n).ptBox[0];
        const POINT c = Work(n).ptBox[2];
        const int x = (a.x + c.x) / 2;
        const int y = (a.y + c.y) / 2;
        EXPECT_EQ(PixelAt(canvas, x, y), RGB(0, 0, 200)) << degrees << " degrees: the letter";
        EXPECT_EQ(PixelAt(canvas, x + 60, y), 0x00FF00u) << degrees << " degrees: the shadow's middle";
    }
}

TEST_F(DecoTextDrawTest, DamagedPlacesAndSizesDrawNothingOutOfRange)
{
    struct Case {
        const char* what;
        void (*damage)(ObjectRecord&);
        bool drawn;
    };
    const Case cases[] = {
        {"a centre at the end of the range", [](ObjectRecord& o) { o.xCenter = INT32_MAX - 5; }, true},
        {"a shadow offset at the end of the range", [](ObjectRecord& o) { o.nShadowDx = INT32_MAX; }, true},
        {"a shadow size far too large", [](ObjectRecord& o) { o.nShadowSize = INT32_MAX; }, true},
        {"a box larger than any bitmap", [](ObjectRecord& o) { o.nHalfWidth = INT32_MAX / 2; }, false},
        {"a negative box", [](ObjectRecord& o) { o.nHalfHeight = -40; }, false},
    };
    for (const Case& c : cases) {
        const int n = AddDecoText(3, QStringLiteral("A"));
        GivePicture(n, Ramp(40, 20));
        c.damage(Rec(n));
        QImage canvas = Canvas();
        QPainter painter(&canvas);
        EXPECT_EQ(DecoText().Draw3DText(&painter, n, TRUE) != FALSE, c.drawn) << c.what;
    }
}

// The canvas after drawing a seeded picture turned, at zoom 1 and 2, with and without the
// letter shadow: held as hashes taken before the turn was made fast, so the fast form
// draws every pixel where the per-pixel one did.
TEST_F(DecoTextDrawTest, TurnedDrawsKeepEveryPixel)
{
    struct Case {
        float zoom;
        double degrees;
        bool shadow;
        uint64_t hash;
    };
    const Case cases[] = {
        {1.0f, 30.0, false, 0xc6d06b7a56655119},  {2.0f, 30.0, false, 0x984f97f0b0064ff4},
        {1.0f, 45.0, false, 0x3b46af3f86102641},  {2.0f, 45.0, false, 0x641e534ce35b5649},
        {1.0f, 90.0, false, 0x30f60929a88007aa},  {2.0f, 180.0, false, 0x310cf389acba91be},
        {1.0f, 270.0, false, 0xf9d756782c5ed44a}, {2.0f, 333.0, false, 0xee976793762f02bf},
        {1.0f, 30.0, true, 0x9f883b3b3cefc051},   {2.0f, 30.0, true, 0xfa7b5995f3592eb8},
    };
    const QImage seeded = Seeded(121, 47, [](int x, int y) { return (x + y) % 9 == 0; });
    for (const Case& c : cases) {
        const int n = AddDecoText(3, QStringLiteral("A"));
        GivePicture(n, seeded);
        Rec(n).crShadow = c.shadow ? 0x00FF00 : kNone;
        Rec(n).nShadowDx = 7;
        Rec(n).nShadowDy = 5;
        Rec(n).dAngle = c.degrees * 3.14159265358979 / 180.0;
        theApp.m_docHeader.fZoom = c.zoom;
        QImage canvas = Canvas();
        QPainter painter(&canvas);
        ASSERT_TRUE(DecoText().Draw3DText(&painter, n, TRUE));
        painter.end();
        char text[32];
        std::snprintf(text, sizeof text, "0x%016" PRIx64, ImageHash(canvas));
        EXPECT_EQ(ImageHash(canvas), c.hash) << "zoom " << c.zoom << ", " << c.degrees << " degrees"
                                             << (c.shadow ? ", shadow: " : ": ") << text;
    }
}

// The letters' shadow under the letters, the whole canvas held: sizes below, at and above
// the letters, with and without blur, in colours whose backdrop is white or black, near
// the canvas edges and through a shifted or a clipped painter. Held as hashes taken
// before the shadow was made cheaper.
TEST_F(DecoTextDrawTest, LetterShadowsKeepEveryPixel)
{
    struct Case {
        const char* what;
        float zoom;
        double degrees;
        int size, blur;
        COLORREF colour;
        POINT centre;
        QPoint shift;
        bool clipped;
        uint64_t hash;
    };
    const Case cases[] = {
        {"as large as the letters", 1.0f, 0.0, 100, 0, 0x808080, {500, 250}, {}, false, 0x6c9f7d57015f0baf},
        {"turned, zoom 2", 2.0f, 30.0, 100, 0, 0x808080, {300, 150}, {}, false, 0x32ccf18a317e2516},
        {"half the size", 1.0f, 45.0, 50, 0, 0x00A0FF, {500, 250}, {}, false, 0x169788f94d107b36},
        {"below half the size", 1.0f, 10.0, 20, 0, 0x00A0FF, {500, 250}, {}, false, 0x71a48fe5a3ab4110},
        {"larger", 2.0f, 200.0, 137, 0, 0x404000, {300, 150}, {}, false, 0x8156ea16af66ec17},
        {"white", 1.0f, 90.0, 100, 0, 0xFFFFFF, {500, 250}, {}, false, 0x51f5a8ee63078aa2},
        {"black", 1.0f, 0.0, 100, 0, 0x000000, {500, 250}, {}, false, 0x55d04d61c648f52f},
        {"with a black backdrop", 1.0f, 300.0, 100, 0, 0xF0B000, {500, 250}, {}, false, 0xc989a19d13c420b5},
        {"blurred", 1.0f, 30.0, 100, 3, 0x808080, {500, 250}, {}, false, 0x849a763935ac4e38},
        {"blurred and larger", 2.0f, 30.0, 120, 1, 0x2020C0, {300, 150}, {}, false, 0xf7af504351cc8c94},
        {"off the top left", 1.0f, 0.0, 100, 0, 0x808080, {20, 10}, {}, false, 0xe9b0e2060f95fd1b},
        {"off the bottom right", 2.0f, 60.0, 100, 0, 0x808080, {690, 345}, {}, false, 0xff5a6a0394c39089},
        {"through a shifted painter", 1.0f, 30.0, 100, 0, 0x808080, {500, 250}, {-37, 21}, false, 0x8c45f29328dbbc0c},
        {"through a clipped painter", 1.0f, 30.0, 100, 0, 0x808080, {500, 250}, {}, true, 0xc31e2b73e52129ec},
    };
    const QImage letters = Seeded(121, 47, [](int x, int y) { return (x / 7 + y / 5) % 3 == 0; });
    for (const Case& c : cases) {
        const int n = AddDecoText(3, QStringLiteral("A"));
        GivePicture(n, letters);
        Rec(n).xCenter = c.centre.x;
        Rec(n).yCenter = c.centre.y;
        Rec(n).crShadow = c.colour;
        Rec(n).nShadowSize = c.size;
        Rec(n).anParam[PARAM_SHADOW_BLUR] = c.blur;
        Rec(n).nShadowDx = -9;
        Rec(n).nShadowDy = 6;
        Rec(n).dAngle = c.degrees * 3.14159265358979 / 180.0;
        theApp.m_docHeader.fZoom = c.zoom;
        QImage canvas = Canvas();
        QPainter painter(&canvas);
        painter.translate(c.shift);
        if (c.clipped)
            painter.setClipRect(QRect(380, 180, 300, 120));
        ASSERT_TRUE(DecoText().Draw3DText(&painter, n, TRUE)) << c.what;
        painter.end();
        char text[32];
        std::snprintf(text, sizeof text, "0x%016" PRIx64, ImageHash(canvas));
        EXPECT_EQ(ImageHash(canvas), c.hash) << c.what << ": " << text;
    }
}

} // namespace
