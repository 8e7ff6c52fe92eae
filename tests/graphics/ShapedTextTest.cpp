// Texts drawn through their kept shaping, pixel for pixel as drawText draws them, turned
// to more angles than the font engine keeps glyph images for.
#include "graphics/ShapedText.h"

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

} // namespace
