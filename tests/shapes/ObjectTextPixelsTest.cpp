// Turned and vertical object texts, pixel for pixel: a scene of texts drawn after each
// kind of change that reshapes them, every picture held as the hash of a render from a
// fresh state. The scene is changed step after step in one process, so a layout or
// glyph run kept from an earlier step that is drawn again after the change shows as a
// changed hash.
#include "DocumentTest.h"
#include "ImageHash.h"

#include "document/Records.h"
#include "graphics/ShapedText.h"
#include "platform/Sjis.h"
#include "shapes/ObjectText.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <functional>

namespace {

constexpr double kPi = 3.14159265358979323846;

class ObjectTextPixelsTest : public DocumentTest {
protected:
    static void SetText(int i, const QString& text)
    {
        Sjis::CopyToField(Rec(i).szText, sizeof Rec(i).szText, Sjis::FromUnicode(text));
    }

    static void SetFace(int i, const QString& face)
    {
        Sjis::CopyToField(Rec(i).szFontName, sizeof Rec(i).szFontName, Sjis::FromUnicode(face));
    }

    // A node with no fill and no line whose text is the only ink: 12-point "Meiryo UI",
    // centred both ways, no wrap.
    static int TextNode(int x, int y, int halfW, int halfH, const QString& text)
    {
        const int i = AddBlankNode(SHAPE_RECT, x, y, halfW, halfH);
        ObjectRecord& o = Rec(i);
        o.nFontSize = 12;
        o.nAlignH = 1;
        o.nAlignV = 1;
        o.crText = 0x202020;
        SetFace(i, QStringLiteral("Meiryo UI"));
        SetText(i, text);
        return i;
    }

    // The scene: texts turned with their node (one flipped), columns right to left and
    // left to right (one of them turned), a turned text on its own background, a turned
    // text casting its letters' shadow, a turned separated text rectangle and one level
    // line for comparison.
    void MakeScene()
    {
        const int turned = TextNode(130, 110, 110, 60, QStringLiteral("Logo ロゴ\r\nSquare 四角"));
        Rec(turned).bTextRotate = TRUE;
        Rec(turned).dAngle = 0.5;

        const int columns = TextNode(330, 130, 70, 110, QStringLiteral("縦書き（かっこ）ー、。ゃ\r\nAB12～"));
        Rec(columns).nTextDirection = TEXTDIR_VERTICAL;

        const int leftToRight = TextNode(500, 130, 70, 110, QStringLiteral("左から「テスト」\r\nっ…ab"));
        Rec(leftToRight).nTextDirection = TEXTDIR_VERTICAL_LEFT;
        Rec(leftToRight).bTextRotate = TRUE;
        Rec(leftToRight).dAngle = 2.2;

        const int backed = TextNode(130, 330, 100, 50, QStringLiteral("背景 back"));
        Rec(backed).bTextRotate = TRUE;
        Rec(backed).dAngle = 4.0;
        Rec(backed).crTextBack = 0xC0E0FF;

        const int shadowed = TextNode(330, 330, 100, 50, QStringLiteral("影 Shadow"));
        SetFace(shadowed, QStringLiteral("ＭＳ ゴシック"));
        Rec(shadowed).bTextRotate = TRUE;
        Rec(shadowed).dAngle = 5.5;
        Rec(shadowed).bFlipH = TRUE;
        Rec(shadowed).crTextRectShadow = 0x00A000;
        Rec(shadowed).crTextRectFill = CLR_NONE_VALUE;
        Rec(shadowed).nTextRectLight = 0;
        Rec(shadowed).nTextRectShadowDx = 3;
        Rec(shadowed).nTextRectShadowDy = 2;

        const int separate = TextNode(520, 330, 30, 30, QStringLiteral("別枠 Label"));
        Rec(separate).bTextSeparate = TRUE;
        Rec(separate).rcText = {560, 300, 680, 360};
        Rec(separate).dTextAngle = 1.2;
        Rec(separate).crTextRectFill = CLR_NONE_VALUE;
        Rec(separate).crTextRectLine = CLR_NONE_VALUE;
        Rec(separate).crTextRectShadow = CLR_NONE_VALUE;

        TextNode(350, 460, 200, 20, QStringLiteral("水平 Level"));
    }

    // The texts as the canvas draws them on a device of the resolution: laid out where
    // they have no layout, then drawn.
    static QImage Render(int dpi)
    {
        QImage image(720, 500, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(dpi / 0.0254));
        image.setDotsPerMeterY(qRound(dpi / 0.0254));
        image.fill(Qt::white);
        QPainter painter(&image);
        for (int i = 0; i < theApp.m_docHeader.nObjectCount; ++i) {
            if (Work(i).nTextLines == 0 && !MeasureObjectText(&painter, i))
                continue;
            DrawTextRects(&painter, i);
        }
        return image;
    }
};

// Each step changes the scene as the one before left it; the texts are laid out again
// after it, as the editor does after an edit. The hashes were taken from the code that
// kept nothing of a turned or vertical text between paints.
TEST_F(ObjectTextPixelsTest, EveryChangeThatReshapesATextDrawsWhatAFreshStateDraws)
{
    MakeScene();
    int dpi = 96;
    struct Step {
        const char* what;
        std::function<void()> change;
        uint64_t hash;
    };
    const Step steps[] = {
        {"as made", [] {}, 0x8a901717fbeabaab},
        {"a character typed", [] { SetText(0, QStringLiteral("Logo ロゴ!\r\nSquare 四角")); }, 0xfc92cbfc9c052b97},
        {"a character typed in a column",
         [] { SetText(1, QStringLiteral("縦書き（かっこ）ー、。ゃ\r\nAB12～x")); },
         0xcb3e3abf8603986a},
        {"a character deleted", [] { SetText(0, QStringLiteral("Logo ロゴ\r\nSquare 四")); }, 0x68ef6ff18431e350},
        {"the font family",
         [] {
             SetFace(0, QStringLiteral("ＭＳ 明朝"));
             SetFace(1, QStringLiteral("ＭＳ Ｐゴシック"));
         },
         0xe6469c25e911072c},
        {"the size",
         [] {
             Rec(0).nFontSize = 16;
             Rec(2).nFontSize = 9;
         },
         0x5fe9348459fac082},
        {"bold",
         [] {
             Rec(0).bBold = TRUE;
             Rec(1).bBold = TRUE;
         },
         0xec173bf932fee72a},
        {"italic",
         [] {
             Rec(2).bItalic = TRUE;
             Rec(4).bItalic = TRUE;
         },
         0xa1905b36e6e89710},
        {"the direction",
         [] {
             Rec(0).nTextDirection = TEXTDIR_VERTICAL;
             Rec(1).nTextDirection = TEXTDIR_HORIZONTAL;
             Rec(2).nTextDirection = TEXTDIR_VERTICAL;
         },
         0x17ad64b83cd19ab4},
        {"the line spacing",
         [] {
             Rec(0).nLineSpacing = 12;
             Rec(2).nLineSpacing = -3;
         },
         0x87fe287b4e471b68},
        {"the angle",
         [] {
             Rec(0).dAngle = 1.0;
             Rec(5).dTextAngle = kPi / 2;
         },
         0x022451e74f459bd8},
        {"zoom 2", [] { theApp.m_docHeader.fZoom = 2.0f; }, 0x56a4f0d053efa01d},
        {"zoom 0.5", [] { theApp.m_docHeader.fZoom = 0.5f; }, 0x687544f12ce606a0},
        {"144 dpi", [&dpi] { theApp.m_docHeader.fZoom = 1.0f; dpi = 144; }, 0x8d4fe318580c1bb4},
        {"underline",
         [] {
             Rec(0).bUnderline = TRUE;
             Rec(2).bUnderline = TRUE;
         },
         0x379ba0f2e47b90c6},
        {"strike-out",
         [] {
             Rec(1).bStrikeOut = TRUE;
             Rec(3).bStrikeOut = TRUE;
         },
         0x736e327547809b65},
        {"underline and strike-out taken off",
         [] {
             for (int i = 0; i < 4; ++i) {
                 Rec(i).bUnderline = FALSE;
                 Rec(i).bStrikeOut = FALSE;
             }
         },
         0x8d4fe318580c1bb4},
    };
    for (const Step& step : steps) {
        step.change();
        InvalidateTextLayouts();
        const uint64_t hash = ImageHash(Render(dpi));
        char text[32];
        std::snprintf(text, sizeof text, "0x%016" PRIx64, hash);
        EXPECT_EQ(hash, step.hash) << step.what << ": " << text;
    }
}

// Back where it started after every kind of change: the first picture again.
TEST_F(ObjectTextPixelsTest, UndoingEveryChangeDrawsTheFirstPictureAgain)
{
    MakeScene();
    const uint64_t first = ImageHash(Render(96));
    const ObjectRecord saved[3] = {Rec(0), Rec(1), Rec(2)};
    SetText(0, QStringLiteral("Logo"));
    SetFace(1, QStringLiteral("ＭＳ 明朝"));
    Rec(2).bBold = TRUE;
    Rec(2).nTextDirection = TEXTDIR_VERTICAL;
    theApp.m_docHeader.fZoom = 2.0f;
    InvalidateTextLayouts();
    Render(96);
    Render(192);
    for (int i = 0; i < 3; ++i)
        Rec(i) = saved[i];
    theApp.m_docHeader.fZoom = 1.0f;
    InvalidateTextLayouts();
    EXPECT_EQ(ImageHash(Render(96)), first);
}

// A turned text typed into draws a new line on every keystroke, and a document can hold
// any number of texts: the shaped lines kept stay within their limit.
TEST_F(ObjectTextPixelsTest, KeptShapesStayWithinTheirLimitWhileTyping)
{
    const int i = TextNode(60, 40, 50, 30, QString());
    Rec(i).bTextRotate = TRUE;
    Rec(i).dAngle = 0.7;
    QImage image(120, 80, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int k = 0; k <= ShapedTextLimit() + 50; ++k) {
        SetText(i, QString::number(k));
        Work(i).nTextLines = 0;
        ASSERT_TRUE(MeasureObjectText(&painter, i));
        DrawTextRects(&painter, i);
    }
    EXPECT_GT(ShapedTextCount(), 0);
    EXPECT_LE(ShapedTextCount(), ShapedTextLimit());
}

} // namespace
