// Glyph outlines from the installed fonts: contours of the letters, blanks without one,
// and the filled outline of a CFF face against FreeType's own raster of the glyph.
#include "DecoTextSupport.h"

#include "platform/GlyphSource.h"
#include "plus/GlyphSegments.h"

#include <QPainter>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace {

using DecoTextGlyphsTest = DecoTextTest;

GlyphSource::GlyphFont Font(const char* face)
{
    GlyphSource::GlyphFont font;
    font.strFace = QString::fromUtf8(face);
    font.nPoints = 100;
    return font;
}

// Fills the outline of the letter into a white image, its origin at (ox, oy).
QImage FilledLetter(int ox, int oy, int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DecoText().FillGlyph(&painter, 0, ox, oy);
    return image;
}

TEST_F(DecoTextGlyphsTest, TheLetterOHasTwoContoursAndAnEmptyCounter)
{
    const QByteArray records = GlyphSource::NativeOutline(Font("IPAGothic"), 'O');
    ASSERT_FALSE(records.isEmpty());
    C3DText& deco = DecoText();
    ASSERT_TRUE(deco.ConvertNativeOutline(static_cast<int>(records.size()),
                                          reinterpret_cast<const uint8_t*>(records.constData())));
    EXPECT_EQ(deco.m_nGlyphContours, 2);
    EXPECT_EQ(m_messages.Count(), 0);
    int left = 0, top = 0, w = 0, h = 0;
    ASSERT_TRUE(deco.GlyphBox(left, top, w, h));
    EXPECT_LT(top, 0); // above the baseline: y points down
    const QImage image = FilledLetter(-left + 5, -top + 5, w + 10, h + 10);
    EXPECT_EQ(PixelAt(image, 5 + w / 2, 5 + h / 2), 0xFFFFFFu); // the counter
    EXPECT_EQ(PixelAt(image, 5 + 3, 5 + h / 2), 0u);            // the ring
}

TEST_F(DecoTextGlyphsTest, BlanksHaveNoOutlineButAnAdvance)
{
    for (const int code : {0x20, 0x8140}) { // a space and the ideographic space U+3000
        EXPECT_TRUE(GlyphSource::NativeOutline(Font("IPAGothic"), code).isEmpty()) << code;
        EXPECT_GT(GlyphSource::Advance(Font("IPAGothic"), code, false), 0) << code;
    }
}

// The box of the letter's converted outline: width and height.
QSize LetterSize(const GlyphSource::GlyphFont& font, int code)
{
    const QByteArray records = GlyphSource::NativeOutline(font, code);
    C3DText& deco = DecoText();
    deco.ConvertNativeOutline(static_cast<int>(records.size()), reinterpret_cast<const uint8_t*>(records.constData()));
    int left = 0, top = 0, w = 0, h = 0;
    deco.GlyphBox(left, top, w, h);
    return {w, h};
}

TEST_F(DecoTextGlyphsTest, TheVerticalFaceStandsDoubleByteLettersUprightAndTurnsSingleByteOnes)
{
    GlyphSource::GlyphFont row = Font("IPAGothic");
    GlyphSource::GlyphFont column = Font("@IPAGothic");
    column.dAngle = 270.0;
    // The long vowel mark is a horizontal bar in a row and a vertical one in a column.
    const QSize barInRow = LetterSize(row, 0x815B);
    const QSize barInColumn = LetterSize(column, 0x815B);
    EXPECT_GT(barInRow.width(), 3 * barInRow.height());
    EXPECT_GT(barInColumn.height(), 3 * barInColumn.width());
    // "I" lies on its side in a column.
    const QSize upright = LetterSize(row, 'I');
    const QSize turned = LetterSize(column, 'I');
    EXPECT_GT(upright.height(), 2 * upright.width());
    EXPECT_GT(turned.width(), 2 * turned.height());
}

TEST_F(DecoTextGlyphsTest, ACffLetterFilledByItsContoursMatchesFreeTypesRaster)
{
    const GlyphSource::GlyphFont font = Font("Noto Sans CJK JP");
    int index = 0;
    const QString file = GlyphSource::ResolvedFontFile(font.strFace, false, false, &index);
    ASSERT_TRUE(file.contains(QStringLiteral("NotoSansCJK"))) << file.toStdString();
    const QByteArray records = GlyphSource::NativeOutline(font, 0x82A0); // あ
    ASSERT_FALSE(records.isEmpty());
    C3DText& deco = DecoText();
    deco.ConvertNativeOutline(static_cast<int>(records.size()), reinterpret_cast<const uint8_t*>(records.constData()));
    ASSERT_GT(deco.m_nGlyphContours, 1);

    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    FT_Face face = nullptr;
    ASSERT_EQ(FT_New_Face(library, file.toLocal8Bit().constData(), index, &face), 0);
    FT_Set_Pixel_Sizes(face, 0, 133); // 100 points at 96 dpi
    ASSERT_EQ(FT_Load_Char(face, 0x3042, FT_LOAD_NO_HINTING | FT_LOAD_RENDER | FT_LOAD_TARGET_MONO), 0);
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const int bx = face->glyph->bitmap_left, by = face->glyph->bitmap_top;

    // The raster's pixel (i, j) lies at (bx + i, -by + j) of the glyph; ours at the same
    // place with the origin moved to (ox, oy).
    const int ox = 20 - bx, oy = 20 + by;
    const QImage ours = FilledLetter(ox, oy, static_cast<int>(bitmap.width) + 40, static_cast<int>(bitmap.rows) + 40);
    int same = 0, total = 0;
    for (unsigned j = 0; j < bitmap.rows; ++j)
        for (unsigned i = 0; i < bitmap.width; ++i) {
            const bool theirs = (bitmap.buffer[j * bitmap.pitch + i / 8] >> (7 - i % 8)) & 1;
            const bool mine = PixelAt(ours, 20 + static_cast<int>(i), 20 + static_cast<int>(j)) == 0;
            same += theirs == mine;
            ++total;
        }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    ASSERT_GT(total, 5000);
    EXPECT_GE(same * 100, total * 98) << same << " of " << total;
}

} // namespace
