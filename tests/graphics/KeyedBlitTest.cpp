// The keyed copy and fill: what they write in place onto an image against what the
// painter's own image drawing gives, for blocks cut by the source and by the target.
#include "graphics/Blit.h"
#include "graphics/PaintWindow.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr COLORREF kKey = 0xFFFFFF;

// 30 x 20 pixels of their own colours, every third one the white key.
QImage Letters()
{
    QImage image(30, 20, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, (x + 2 * y) % 3 == 0 ? qRgb(255, 255, 255) : qRgb(8 * x, 12 * y, 90));
    return image;
}

QImage Canvas()
{
    QImage canvas(64, 48, QImage::Format_RGB32);
    canvas.fill(qRgb(200, 210, 220));
    return canvas;
}

// The letters with every pixel that is not the key made the colour.
QImage Recoloured(const QImage& letters, QRgb colour)
{
    QImage out = letters;
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            if ((out.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                out.setPixel(x, y, colour);
    return out;
}

struct Block {
    const char* what;
    int x, y, w, h, sx, sy;
    QPoint shift;
};

const Block kBlocks[] = {
    {"whole, inside", 10, 8, 30, 20, 0, 0, {}},
    {"a part", 5, 5, 12, 9, 7, 4, {}},
    {"wider than the source", 3, 2, 50, 40, -4, -3, {}},
    {"off the target's top left", -11, -6, 30, 20, 0, 0, {}},
    {"off the target's bottom right", 50, 40, 30, 20, 0, 0, {}},
    {"through a shifted painter", 10, 8, 30, 20, 2, 1, {-13, 9}},
    {"nothing of the source", 10, 8, 10, 10, 31, 0, {}},
};

// In place, the copy writes what the painter draws of the masked block where it cannot
// write in place (a clip over the whole canvas stops that).
TEST(KeyedBlit, CopyInPlaceDrawsWhatThePainterDraws)
{
    const QImage letters = Letters();
    for (const Block& b : kBlocks) {
        QImage inPlace = Canvas();
        QImage painted = Canvas();
        {
            QPainter p(&inPlace);
            p.translate(b.shift);
            KeyedCopy(&p, b.x, b.y, b.w, b.h, letters, b.sx, b.sy, kKey);
        }
        {
            QPainter p(&painted);
            p.translate(b.shift);
            p.setClipRect(QRect(-100, -100, 300, 300));
            KeyedCopy(&p, b.x, b.y, b.w, b.h, letters, b.sx, b.sy, kKey);
        }
        EXPECT_EQ(inPlace, painted) << b.what;
    }
}

// The fill draws what the copy draws of the letters once every one of their pixels that
// is not the key was made the fill colour; where it cannot write in place it draws nothing.
TEST(KeyedBlit, FillDrawsWhatTheCopyDrawsOfTheRecolouredBlock)
{
    const QImage letters = Letters();
    const QImage recoloured = Recoloured(letters, qRgb(0x30, 0x20, 0x10));
    for (const Block& b : kBlocks) {
        QImage filled = Canvas();
        QImage copied = Canvas();
        {
            QPainter p(&filled);
            p.translate(b.shift);
            EXPECT_TRUE(KeyedFill(&p, b.x, b.y, b.w, b.h, letters, b.sx, b.sy, kKey, 0x102030)) << b.what;
        }
        {
            QPainter p(&copied);
            p.translate(b.shift);
            KeyedCopy(&p, b.x, b.y, b.w, b.h, recoloured, b.sx, b.sy, kKey);
        }
        EXPECT_EQ(filled, copied) << b.what;
    }

    QImage canvas = Canvas();
    QPainter clipped(&canvas);
    clipped.setClipRect(QRect(0, 0, 64, 48));
    EXPECT_FALSE(KeyedFill(&clipped, 10, 8, 30, 20, letters, 0, 0, kKey, 0x102030));
    clipped.end();
    EXPECT_EQ(canvas, Canvas());
}

// Under a redraw's window the copy and the fill write the pixels of the window's parts as
// they write them without one, and leave every other pixel as it was: for each block, in
// place and through a shifted painter.
TEST(KeyedBlit, UnderAWindowOnlyItsPartsAreWritten)
{
    const QImage letters = Letters();
    QRegion parts(QRect(12, 10, 9, 7));
    parts += QRect(30, 4, 20, 30);
    parts += QRect(0, 40, 64, 8);
    const auto draw = [&](const Block& b, bool fill, const QRegion* window) {
        QImage canvas = Canvas();
        std::optional<PaintWindowScope> scope;
        if (window)
            scope.emplace(&canvas, *window);
        QPainter p(&canvas);
        p.translate(b.shift);
        if (fill)
            KeyedFill(&p, b.x, b.y, b.w, b.h, letters, b.sx, b.sy, kKey, 0x102030);
        else
            KeyedCopy(&p, b.x, b.y, b.w, b.h, letters, b.sx, b.sy, kKey);
        return canvas;
    };
    const QImage untouched = Canvas();
    for (const bool fill : {false, true}) {
        for (const Block& b : kBlocks) {
            const QImage whole = draw(b, fill, nullptr);
            const QImage windowed = draw(b, fill, &parts);
            for (int y = 0; y < whole.height(); ++y)
                for (int x = 0; x < whole.width(); ++x) {
                    const QRgb wanted = parts.contains(QPoint(x, y)) ? whole.pixel(x, y) : untouched.pixel(x, y);
                    ASSERT_EQ(windowed.pixel(x, y), wanted)
                        << b.what << (fill ? ", fill" : ", copy") << " at " << x << ", " << y;
                }
        }
    }
}

// A block read from the very image the painter writes is copied as it was before the
// copy began.
TEST(KeyedBlit, CopyOntoItsOwnSourceReadsTheSourceAsItWas)
{
    QImage canvas = Letters();
    const QImage before = canvas;
    QImage expected = Letters();
    {
        QPainter p(&expected);
        KeyedCopy(&p, 3, 2, 30, 20, before, 0, 0, kKey);
    }
    {
        QPainter p(&canvas);
        KeyedCopy(&p, 3, 2, 30, 20, canvas, 0, 0, kKey);
    }
    EXPECT_EQ(canvas, expected);
}

// An image of every alpha, laid over opaque and translucent pixels of every sort, gives the
// pixels a painter laying it there gives, and none beyond the rectangle it is kept to.
TEST(LayPremultiplied, LaysAnImageAsThePainterDoes)
{
    QImage straight(256, 12, QImage::Format_ARGB32);
    for (int y = 0; y < straight.height(); ++y) {
        for (int x = 0; x < straight.width(); ++x)
            straight.setPixel(x, y, qRgba((y * 97 + x * 13) & 255, (y * 41 + 200) & 255, (x * 7 + y * 29) & 255, x));
    }
    const QImage image = straight.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        SCOPED_TRACE(format);
        QImage under(300, 40, QImage::Format_ARGB32);
        for (int y = 0; y < under.height(); ++y) {
            for (int x = 0; x < under.width(); ++x)
                under.setPixel(x, y, qRgba((x * 31 + y) & 255, (x ^ y * 5) & 255, (y * 53) & 255, 255 - (x + y) % 70));
        }
        under = under.convertToFormat(format);
        const struct {
            QPoint at;
            QRect within;
        } cases[] = {{QPoint(20, 10), under.rect()}, {QPoint(-30, 25), QRect(5, 3, 200, 30)}};
        for (const auto& c : cases) {
            QImage expected = under;
            {
                QPainter p(&expected);
                p.setClipRect(c.within);
                p.drawImage(c.at, image);
            }
            QImage laid = under;
            LayPremultiplied(laid, c.at, image, c.within);
            EXPECT_EQ(laid, expected) << c.at.x();
        }
    }
}

} // namespace
