// Building a decorated text's picture: the split of its text, its working colours, the
// clamped style parameters, the letter layouts and the styles.
#include "DecoTextSupport.h"

#include <QDir>
#include <QPainter>

namespace {

using DecoTextPictureTest = DecoTextTest;

TEST_F(DecoTextPictureTest, PlainLettersBuildAPictureOfTheirSize)
{
    const int n = AddDecoText(-1, QStringLiteral("AB"));
    Rec(n).anParam[0] = TEXTSTYLE_PLAIN;
    ASSERT_TRUE(DecoText().Make3DText(n));
    const QImage image = PictureOf(n);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(Rec(n).nHalfWidth, image.width() / 2);
    EXPECT_EQ(Rec(n).nHalfHeight, image.height() / 2);
    EXPECT_GT(InkPixels(image), 100);
    image.save(QDir::temp().filePath(QStringLiteral("deco-ab.png")));
}

} // namespace
