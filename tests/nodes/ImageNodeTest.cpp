// Image nodes: the picture stretched over the box, keyed, turned and made translucent.
#include "NodeFixture.h"

#include "platform/Picture.h"

#include <cmath>
#include <iterator>
#include <vector>

namespace {

const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlack = RGB(0, 0, 0);

class ImageNodeTest : public NodeFixture {
protected:
    // A 100 x 60 image node at (200, 200): box (150, 170) - (250, 230). The picture is
    // drawn (W - 1) x (H - 1) about the box centre, so its pixel (x, y) lands on
    // (151 + x, 171 + y).
    int AddImageNode(const QImage& picture)
    {
        const int i = AddNode(SHAPE_IMAGE, 200, 200, 50, 30);
        Rec(i).pPicture = theApp.m_pictures.Add(Picture::FromImage(picture, Picture::Format::Bmp));
        return i;
    }

    static QImage Solid(QRgb colour)
    {
        QImage image(100, 60, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }

    static QPoint OnCanvas(int x, int y) { return {151 + x, 171 + y}; }
    static COLORREF AtPicture(const QImage& canvas, int x, int y)
    {
        const QPoint p = OnCanvas(x, y);
        return PixelAt(canvas, p.x(), p.y());
    }
};

TEST_F(ImageNodeTest, PlainPictureIsCopiedAboutTheBoxCentre)
{
    QImage picture = Solid(qRgb(90, 90, 90));
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(98, 58, qRgb(0, 255, 0));
    const int i = AddImageNode(picture);
    Compute(i);
    QImage canvas = Canvas(qRgb(0, 0, 255));
    ASSERT_TRUE(Draw(canvas, i));
    EXPECT_EQ(AtPicture(canvas, 0, 0), kRed);
    EXPECT_EQ(AtPicture(canvas, 98, 58), RGB(0, 255, 0));
    EXPECT_EQ(AtPicture(canvas, 50, 30), RGB(90, 90, 90));
    EXPECT_EQ(AtPicture(canvas, 99, 30), kBlue); // the last column is not drawn
    EXPECT_EQ(PixelAt(canvas, 150, 200), kBlue);
}

TEST_F(ImageNodeTest, KeyColourAndTranslucency)
{
    // Quarters: mid grey, the key colour, pure white and pure black.
    QImage picture = Solid(qRgb(128, 128, 128));
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x) {
            if (y < 30 && x >= 50)
                picture.setPixel(x, y, qRgb(0, 255, 0));
            else if (y >= 30 && x < 50)
                picture.setPixel(x, y, qRgb(255, 255, 255));
            else if (y >= 30)
                picture.setPixel(x, y, qRgb(0, 0, 0));
        }
    const int i = AddImageNode(picture);
    Rec(i).crTransparent = RGB(0, 255, 0);
    Compute(i);

    // Without translucency: only the key colour is left out.
    QImage keyed = Canvas(qRgb(0, 0, 255));
    ASSERT_TRUE(Draw(keyed, i));
    EXPECT_EQ(AtPicture(keyed, 10, 10), RGB(128, 128, 128));
    EXPECT_EQ(AtPicture(keyed, 80, 10), kBlue);
    EXPECT_EQ(AtPicture(keyed, 10, 50), RGB(255, 255, 255));
    EXPECT_EQ(AtPicture(keyed, 80, 50), kBlack);

    // Translucency 5, light pixels letting the background through: the grey mixes by its
    // distance from white, white vanishes, black stays, the key stays left out.
    Rec(i).nTranslucency = 5;
    QImage translucent = Canvas(qRgb(0, 0, 255));
    ASSERT_TRUE(Draw(translucent, i));
    const float t = static_cast<float>(std::sqrt(3.0 * 127 * 127) / std::sqrt(3.0 * 255 * 255));
    const int grey = static_cast<int>(t * 128.0f);
    const int blue = static_cast<int>(t * 128.0f + (1.0f - t) * 255.0f);
    EXPECT_EQ(AtPicture(translucent, 10, 10), RGB(grey, grey, blue));
    EXPECT_NEAR(grey, 64, 1);
    EXPECT_EQ(AtPicture(translucent, 80, 10), kBlue);
    EXPECT_EQ(AtPicture(translucent, 10, 50), kBlue);
    EXPECT_EQ(AtPicture(translucent, 80, 50), kBlack);

    // Darkness-based: black lets the background through and white stays.
    Rec(i).bBlackTransparent = TRUE;
    QImage dark = Canvas(qRgb(0, 0, 255));
    ASSERT_TRUE(Draw(dark, i));
    EXPECT_EQ(AtPicture(dark, 10, 50), RGB(255, 255, 255));
    EXPECT_EQ(AtPicture(dark, 80, 50), kBlue);
}

TEST_F(ImageNodeTest, TurnedPictureLeavesItsCornersAndTheNearWhiteKeyOpen)
{
    QImage picture = Solid(qRgb(255, 0, 0));
    for (int y = 20; y < 40; ++y)
        for (int x = 40; x < 60; ++x)
            picture.setPixel(x, y, qRgb(255, 247, 255));
    const int i = AddImageNode(picture);
    Rec(i).dAngle = 0.5235987755982988; // 30 degrees
    Compute(i);
    QImage canvas = Canvas(qRgb(0, 0, 255));
    ASSERT_TRUE(Draw(canvas, i));
    EXPECT_EQ(PixelAt(canvas, 200, 200), kBlue); // the near-white patch
    EXPECT_EQ(PixelAt(canvas, 225, 200), kRed);
    EXPECT_EQ(PixelAt(canvas, 175, 200), kRed);
    EXPECT_EQ(PixelAt(canvas, 145, 152), kBlue); // a corner of the turned picture's bounds
    EXPECT_EQ(PixelAt(canvas, 255, 248), kBlue);
}

TEST_F(ImageNodeTest, ShadowDoesNotChangeTheDocument)
{
    const int i = AddImageNode(Solid(qRgb(255, 0, 0)));
    Rec(i).crShadow = RGB(0, 0, 0);
    Rec(i).nShadowDx = 20;
    Compute(i);
    QImage canvas = Canvas(qRgb(0, 0, 255));
    ASSERT_TRUE(Draw(canvas, i));
    EXPECT_EQ(Rec(i).fillFace.nFillKind, FILL_NONE);
    EXPECT_EQ(PixelAt(canvas, 260, 200), kBlack); // the shadow, 20 to the right, filled
    EXPECT_EQ(AtPicture(canvas, 50, 30), kRed);
    EXPECT_EQ(PixelAt(canvas, 140, 200), kBlue);
}

TEST_F(ImageNodeTest, LineFramesTheBox)
{
    const int i = AddImageNode(Solid(qRgb(255, 0, 0)));
    Rec(i).crLine = RGB(0, 255, 0);
    Compute(i);
    QImage canvas = Canvas(qRgb(0, 0, 255));
    ASSERT_TRUE(Draw(canvas, i));
    bool found = false;
    for (int x = 148; x <= 151; ++x)
        found = found || PixelAt(canvas, x, 200) == RGB(0, 255, 0);
    EXPECT_TRUE(found);
}

// A picture is stretched to its box once and shown from then on as stretched: each way of
// stretching it (its size, smooth or not, the picture itself) must show its own pixels
// when drawn again after the others.
TEST_F(ImageNodeTest, DrawnAgainAPictureShowsItsOwnStretch)
{
    const auto stripes = [](QRgb a, QRgb b) {
        QImage picture(100, 60, QImage::Format_RGB32);
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 100; ++x)
                picture.setPixel(x, y, (x / 3 + y / 4) % 2 ? a : b);
        return picture;
    };
    const uint32_t first = theApp.m_pictures.Add(Picture::FromImage(stripes(qRgb(255, 0, 0), qRgb(0, 0, 255))));
    const uint32_t second = theApp.m_pictures.Add(Picture::FromImage(stripes(qRgb(0, 160, 0), qRgb(250, 250, 0))));
    struct Way {
        const char* name;
        int halfWidth;
        COLORREF key;
        uint32_t picture;
    };
    const Way ways[] = {
        {"smooth", 40, CLR_NONE_VALUE, first},
        {"keyed, not smooth", 40, RGB(1, 2, 3), first},
        {"wider", 45, CLR_NONE_VALUE, first},
        {"another picture", 40, CLR_NONE_VALUE, second},
    };
    const int i = AddNode(SHAPE_IMAGE, 200, 200, 40, 30);
    const auto draw = [&](const Way& way) {
        Rec(i).nHalfWidth = way.halfWidth;
        Rec(i).crTransparent = way.key;
        Rec(i).pPicture = way.picture;
        Compute(i);
        QImage canvas = Canvas(qRgb(0, 0, 0));
        EXPECT_TRUE(Draw(canvas, i));
        // The picture reaches the last column it is drawn to (no stripe is black).
        EXPECT_NE(PixelAt(canvas, 199 + way.halfWidth, 200), RGB(0, 0, 0));
        return canvas;
    };
    std::vector<QImage> drawn;
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        drawn.push_back(draw(way));
        for (size_t k = 0; k + 1 < drawn.size(); ++k)
            EXPECT_NE(drawn.back(), drawn[k]) << "like " << ways[k].name;
    }
    for (size_t k = 0; k < std::size(ways); ++k) {
        SCOPED_TRACE(ways[k].name);
        EXPECT_EQ(draw(ways[k]), drawn[k]);
    }
}

TEST_F(ImageNodeTest, WithoutAPictureNothingAndNoMarks)
{
    const int i = AddNode(SHAPE_IMAGE, 200, 200, 50, 30);
    Rec(i).crLine = RGB(0, 255, 0);
    Compute(i);
    Work(i).bSelected = TRUE;
    theApp.m_docHeader.nMainSel = i;
    QImage canvas = Canvas();
    EXPECT_FALSE(Draw(canvas, i));
    EXPECT_EQ(canvas, Canvas());
    EXPECT_TRUE(FiguresMarked().empty());
}

} // namespace
