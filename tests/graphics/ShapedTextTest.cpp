// Texts drawn through their kept shaping, pixel for pixel as drawText draws them, turned
// to more angles than the font engine keeps glyph images for.
#include "graphics/ShapedText.h"

#include "graphics/DrawingFont.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <functional>

namespace {

QImage Drawn(const QFont& font, double angle, const std::function<void(QPainter&)>& draw)
{
    QImage image(120, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(QColor(0x20, 0x30, 0x40));
    p.translate(60, 60);
    p.rotate(angle);
    draw(p);
    return image;
}

TEST(ShapedTextTest, TextsTurnedToManyAnglesDrawAsDrawTextDraws)
{
    QFont font(QStringLiteral("Noto Sans CJK JP"));
    font.setPixelSize(17);
    QFont bold = font;
    bold.setBold(true);
    const QString texts[] = {QStringLiteral("Logo ロゴ"), QStringLiteral("Wave 波")};
    // Two rounds: the first draws from fresh glyph caches, the second from kept ones,
    // after every angle was drawn once more than the engine keeps.
    for (int round = 0; round < 2; ++round) {
        for (int k = 0; k < 200; ++k) {
            const double angle = k * 1.7 + 0.3;
            const QFont& f = k % 3 == 0 ? bold : font;
            const QString& text = texts[k % 2];
            const QImage expected = Drawn(f, angle, [&](QPainter& p) { p.drawText(QPointF(-40, 5), text); });
            const QImage shaped = Drawn(f, angle, [&](QPainter& p) { DrawShapedText(&p, QPointF(-40, 5), text); });
            ASSERT_TRUE(shaped == expected) << "round " << round << ", angle " << angle;
        }
    }
}

// Short labels centred in boxes as the selection's rings draw their angles: at whole and
// odd places, through a painter moved by a scroll, in the marks' small font and a larger
// one, each pixel as drawText draws it; a label that does not fit its box is cut by it.
TEST(ShapedTextTest, TextsCentredInBoxesDrawAsDrawTextDraws)
{
    QImage image(160, 120, QImage::Format_RGB32);
    const QFont small = SelectNewFont(&image, QStringLiteral("Meiryo UI"), 8, FALSE, FALSE, FALSE, FALSE);
    const QFont large = SelectNewFont(&image, QStringLiteral("Meiryo UI"), 15, TRUE, FALSE, FALSE, FALSE);
    const QPoint scrolls[] = {{0, 0}, {-37, 11}, {5, -3}};
    const auto drawn = [&](const QFont& font, QPoint scroll, const std::function<void(QPainter&)>& draw) {
        QImage out(160, 120, QImage::Format_RGB32);
        out.fill(QColor(0xE0, 0xF0, 0xC8));
        QPainter p(&out);
        p.fillRect(20, 20, 60, 40, QColor(0x30, 0x60, 0x90));
        p.translate(scroll);
        p.setFont(font);
        p.setPen(QColor(0x70, 0x92, 0xBE));
        draw(p);
        return out;
    };
    const int keptBefore = ShapedTextCount();
    for (int angle = 0; angle <= 360; angle += 7) {
        const QString text = QString::number(angle);
        for (const QPoint scroll : scrolls) {
            for (int k = 0; k < 4; ++k) {
                const QFont& font = k % 2 ? large : small;
                const QRect box(17 + 13 * k + angle % 5, 9 + 11 * k + angle % 3, 40 - 2 * (k / 2), 40 - (k / 2));
                const QImage expected = drawn(font, scroll, [&](QPainter& p) {
                    p.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, text);
                });
                const QImage shaped = drawn(font, scroll, [&](QPainter& p) { DrawShapedTextCentred(&p, box, text); });
                ASSERT_TRUE(shaped == expected) << angle << " in " << box.x() << ", " << box.y();
            }
        }
    }
    const QRect narrow(30, 30, 12, 9);
    const QImage expected = drawn(large, {}, [&](QPainter& p) {
        p.drawText(narrow, Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("360"));
    });
    EXPECT_TRUE(drawn(large, {}, [&](QPainter& p) { DrawShapedTextCentred(&p, narrow, QStringLiteral("360")); }) == expected);
    // The labels that fit were drawn from kept shapings.
    EXPECT_GT(ShapedTextCount(), keptBefore);
}

} // namespace
