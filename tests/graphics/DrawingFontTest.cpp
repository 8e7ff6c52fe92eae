/*
 * Holds SelectNewFont against a 4 x 4 image set to 96 dpi, so the point-to-pixel results do not
 * depend on the screen. One test covers the sizes, the face used for an empty name, and the four
 * style flags.
 */
#include "TestSupport.h"

#include "graphics/DrawingFont.h"
#include "platform/FontNames.h"

#include <QImage>

TEST(DrawingFont, SelectNewFont)
{
    QImage device(4, 4, QImage::Format_RGB32);
    device.setDotsPerMeterY(3780); // 96 dpi
    // The expected pixel sizes below hold only at this resolution, so a different one stops the
    // test here.
    ASSERT_EQ(device.logicalDpiY(), 96);
    struct Case { int points; int pixels; };
    // points × 96 / 72, rounded; fewer than 2 points count as 2.
    const Case cases[] = {{12, 16}, {9, 12}, {10, 13}, {11, 15}, {2, 3}, {1, 3}, {-5, 3}, {72, 96}};
    // For example, 10 points give 13.33 and so 13 pixels, while -5 counts as 2, which gives 2.67
    // and so 3.
    for (const Case& c : cases) {
        const QFont font = SelectNewFont(&device, QString(), c.points, FALSE, FALSE, FALSE, FALSE);
        EXPECT_EQ(font.pixelSize(), c.pixels) << c.points;
    }
    const QFont plain = SelectNewFont(&device, QString(), 12, FALSE, FALSE, FALSE, FALSE);
    // The stored names are drawn with the installed Japanese face that stands for them.
    EXPECT_EQ(plain.family(), FontNames::ResolveFamily(QStringLiteral("Meiryo UI")));
    EXPECT_EQ(plain.weight(), QFont::Normal);
    EXPECT_FALSE(plain.italic() || plain.strikeOut() || plain.underline());

    const QFont styled = SelectNewFont(&device, QStringLiteral("ＭＳ ゴシック"), 12, TRUE, TRUE, TRUE, TRUE);
    EXPECT_EQ(styled.family(), FontNames::ResolveFamily(QStringLiteral("ＭＳ ゴシック")));
    EXPECT_EQ(styled.weight(), QFont::Bold);
    EXPECT_TRUE(styled.italic() && styled.strikeOut() && styled.underline());
}
