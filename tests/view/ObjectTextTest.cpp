#include "ViewFixture.h"

#include "shapes/DocumentRenderer.h"
#include "graphics/DrawingFont.h"
#include "graphics/Zoom.h"
#include "platform/Sjis.h"
#include "shapes/ObjectText.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPrinter>
#include <QTemporaryDir>

#include <cstring>
#include <functional>
#include <vector>

namespace {

// The smallest rectangle holding every pixel that is not white.
QRect InkBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & 0xFFFFFF) != 0xFFFFFF)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

class ObjectTextTest : public ViewFixture {
protected:
    // A text node whose box is w x h at (x, y), no margins.
    int TextNode(const QString& text, int x, int y, int w, int h, BOOL bWrap = FALSE)
    {
        const int i = AddNode(SHAPE_RECT, x + w / 2, y + h / 2, w / 2, h / 2);
        Rec(i).bWordWrap = bWrap;
        SetText(i, text);
        return i;
    }

    void Measure(int i)
    {
        QPainter p(&m_image);
        ASSERT_TRUE(MeasureObjectText(&p, i));
    }

    // The text of object i as the screen draws it: the renderer's text, then the view's
    // marks over it.
    BOOL Draw(int i)
    {
        QPainter p(&m_image);
        if (Work(i).nTextLines == 0)
            MeasureObjectText(&p, i);
        const BOOL drawn = DrawTextRects(&p, i, m_view->ScreenOptions().paint.nEditIndex);
        m_view->DrawObjectMarks(&p, i, CanvasMarkStage::AfterText);
        return drawn;
    }

    int Width(int i, const QString& text)
    {
        QPainter p(&m_image);
        return QFontMetrics(ObjectTextFont(&p, i)).horizontalAdvance(text);
    }

    QImage m_image = [] {
        QImage image(1000, 500, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }();
};

} // namespace

// The font of an object's text is the one made from its record, the zoom and the device
// as they stand, after each change of them and after the application's font (which gives
// the fields the record does not set) changed: none is taken from an earlier paint.
TEST_F(ObjectTextTest, TheFontFollowsTheRecordTheZoomAndTheApplicationFont)
{
    const int i = TextNode(QStringLiteral("書体"), 100, 100, 200, 80);
    QPainter p(&m_image);
    const auto expected = [&] {
        const ObjectRecord& o = Rec(i);
        const QString face = Sjis::ToUnicode(QByteArray(o.szFontName, static_cast<qsizetype>(qstrnlen(o.szFontName, sizeof o.szFontName))));
        return SelectNewFont(p.device(), face, ZoomedValue(o.nFontSize, theApp.m_docHeader.fZoom), o.bBold, o.bItalic,
                             o.bStrikeOut, o.bUnderline);
    };
    const auto same = [&](const char* step) {
        SCOPED_TRACE(step);
        const QFont font = ObjectTextFont(&p, i);
        const QFont made = expected();
        EXPECT_TRUE(font == made) << font.toString().toStdString() << " / " << made.toString().toStdString();
        EXPECT_EQ(font.pixelSize(), made.pixelSize());
        EXPECT_EQ(font.family(), made.family());
    };
    struct Change {
        const char* step;
        std::function<void(ObjectRecord&)> apply;
    };
    const Change changes[] = {
        {"as made", [](ObjectRecord&) {}},
        {"another face", [](ObjectRecord& o) { std::strcpy(o.szFontName, "Meiryo UI"); }},
        {"a Japanese face", [](ObjectRecord& o) { std::strcpy(o.szFontName, "\x82\x6C\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4E"); }},
        {"larger", [](ObjectRecord& o) { o.nFontSize = 17; }},
        {"bold", [](ObjectRecord& o) { o.bBold = TRUE; }},
        {"italic", [](ObjectRecord& o) { o.bItalic = TRUE; }},
        {"struck out", [](ObjectRecord& o) { o.bStrikeOut = TRUE; }},
        {"underlined", [](ObjectRecord& o) { o.bUnderline = TRUE; }},
        {"plain again", [](ObjectRecord& o) { o.bBold = o.bItalic = o.bStrikeOut = o.bUnderline = FALSE; }},
    };
    for (const Change& change : changes) {
        change.apply(Rec(i));
        same(change.step);
    }
    const float zoom = theApp.m_docHeader.fZoom;
    theApp.m_docHeader.fZoom = 1.5f;
    same("zoomed");
    EXPECT_EQ(ObjectTextFont(&p, i).pixelSize(), SelectNewFont(p.device(), QString(), ZoomedValue(17, 1.5f), FALSE, FALSE, FALSE, FALSE).pixelSize());
    theApp.m_docHeader.fZoom = zoom;
    same("zoomed back");

    const QFont application = QGuiApplication::font();
    QFont spaced = application;
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    spaced.setStretch(QFont::SemiExpanded);
    QGuiApplication::setFont(spaced);
    same("the application's font spaced");
    EXPECT_EQ(ObjectTextFont(&p, i).letterSpacing(), 3);
    QGuiApplication::setFont(application);
    same("the application's font as it was");
    EXPECT_EQ(ObjectTextFont(&p, i).letterSpacing(), application.letterSpacing());
}

TEST_F(ObjectTextTest, LinesWithoutWrapKeepTheirCarriageReturn)
{
    const int i = TextNode(QStringLiteral("AB\r\nC"), 100, 100, 400, 200);
    Measure(i);
    const ObjectWork& w = Work(i);
    ASSERT_EQ(w.nTextLines, 2);
    EXPECT_EQ(w.awLineSrcLen[0], 3);
    EXPECT_EQ(w.awLineLen[0], 3);
    EXPECT_EQ(w.awLineSrcLen[1], 1);
    EXPECT_EQ(w.awLineLen[1], 1);
    EXPECT_EQ(w.awLineWidth[0], Width(i, QStringLiteral("AB")));
    EXPECT_EQ(w.awLineWidth[1], Width(i, QStringLiteral("C")));
    QPainter p(&m_image);
    EXPECT_EQ(w.nLineHeight, QFontMetrics(ObjectTextFont(&p, i)).height());
}

TEST_F(ObjectTextTest, TabCountsAsFourBlanks)
{
    const int i = TextNode(QStringLiteral("\tX"), 100, 100, 400, 200);
    Measure(i);
    EXPECT_EQ(Work(i).awLineLen[0], 5);
    EXPECT_EQ(Work(i).awLineWidth[0], Width(i, QStringLiteral("    X")));
}

TEST_F(ObjectTextTest, AtMostOneHundredLines)
{
    QString text;
    for (int k = 0; k < 100; ++k)
        text += QStringLiteral("A\r\n"); // 300 bytes, 101 source lines
    const int i = TextNode(text, 10, 10, 400, 400);
    Measure(i);
    EXPECT_EQ(Work(i).nTextLines, 100);
    EXPECT_EQ(Work(i).awLineSrcLen[99], 2); // "A" and its carriage return
}

TEST_F(ObjectTextTest, WordWrapBreaksAtWholeCharacters)
{
    const int i = TextNode(QStringLiteral("あいうえおかきくけこ"), 100, 100, 10, 300, TRUE);
    // Three characters and a little: three to a line.
    const int three = Width(i, QStringLiteral("あいう"));
    Rec(i).nHalfWidth = (three + 4) / 2;
    Rec(i).xCenter = 100 + Rec(i).nHalfWidth;
    Measure(i);
    const ObjectWork& w = Work(i);
    ASSERT_EQ(w.nTextLines, 4);
    const int expected[4] = {6, 6, 6, 2};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(w.awLineLen[k], expected[k]) << k;
        EXPECT_EQ(w.awLineSrcLen[k], expected[k]) << k;
    }
    EXPECT_EQ(w.awLineWidth[0], three);
}

TEST_F(ObjectTextTest, EachZoomMeasuresTheLinesInItsOwnFont)
{
    // Widths are remembered between layouts: zooming in, out and in again lays the text out
    // with the widths of the font each zoom draws it in.
    const QString text = QStringLiteral("あいうえおかきくけこ");
    const int i = TextNode(text, 100, 100, 10, 300, TRUE);
    const int three = Width(i, QStringLiteral("あいう"));
    Rec(i).nHalfWidth = (three + 4) / 2;
    Rec(i).xCenter = 100 + Rec(i).nHalfWidth;
    for (const float zoom : {1.0f, 2.0f, 1.5f, 1.0f, 2.0f}) {
        SCOPED_TRACE(zoom);
        m_view->SetZoom(zoom);
        Work(i).nTextLines = 0;
        Measure(i);
        const ObjectWork& w = Work(i);
        qsizetype start = 0;
        for (int k = 0; k < w.nTextLines; ++k) {
            const QString line = text.mid(start, w.awLineLen[k] / 2);
            EXPECT_EQ(w.awLineWidth[k], Width(i, line)) << k;
            start += line.size();
        }
        EXPECT_EQ(start, text.size());
    }
}

TEST_F(ObjectTextTest, ObjectsWithTheSameTextAreEachLaidOutByTheirOwnBoxWrapAndFont)
{
    // Layouts are remembered between objects and paints: each object measured after another
    // with the same text still gets the lines of its own box, wrapping and font.
    const QString text = QStringLiteral("あいうえおかきくけこ");
    const int wide = TextNode(text, 100, 100, 600, 300, TRUE);
    const int narrow = TextNode(text, 100, 100, 10, 300, TRUE);
    const int three = Width(narrow, QStringLiteral("あいう"));
    Rec(narrow).nHalfWidth = (three + 4) / 2;
    Rec(narrow).xCenter = 100 + Rec(narrow).nHalfWidth;
    const int unwrapped = TextNode(text, 100, 100, 10, 300, FALSE);
    Rec(unwrapped).nHalfWidth = Rec(narrow).nHalfWidth;
    Rec(unwrapped).xCenter = Rec(narrow).xCenter;
    const int bold = TextNode(text, 100, 100, 600, 300, TRUE);
    Rec(bold).bBold = TRUE;
    const int large = TextNode(text, 100, 100, 600, 300, TRUE);
    Rec(large).nFontSize = 3 * Rec(wide).nFontSize;

    for (const int i : {wide, narrow, unwrapped, bold, large, wide})
        Measure(i);
    EXPECT_EQ(Work(wide).nTextLines, 1);
    EXPECT_EQ(Work(wide).awLineWidth[0], Width(wide, text));
    EXPECT_EQ(Work(narrow).nTextLines, 4);
    EXPECT_EQ(Work(narrow).awLineWidth[0], three);
    // Without wrap the line is cut at the last whole character that fits.
    EXPECT_EQ(Work(unwrapped).nTextLines, 1);
    EXPECT_EQ(Work(unwrapped).awLineSrcLen[0], 20);
    EXPECT_EQ(Work(unwrapped).awLineWidth[0], three);
    EXPECT_EQ(Work(bold).awLineWidth[0], Width(bold, text));
    EXPECT_EQ(Work(large).awLineWidth[0], Width(large, text));
    EXPECT_GT(Work(large).nLineHeight, Work(wide).nLineHeight);
    QPainter p(&m_image);
    EXPECT_EQ(Work(large).nLineHeight, QFontMetrics(ObjectTextFont(&p, large)).height());
    EXPECT_EQ(Work(wide).nLineHeight, QFontMetrics(ObjectTextFont(&p, wide)).height());
}

TEST_F(ObjectTextTest, WithoutWrapALongLineIsCutAtTheLastWholeCharacter)
{
    const int i = TextNode(QStringLiteral("あいうえお\r\nか"), 100, 100, 10, 300);
    const int twoAndAHalf = Width(i, QStringLiteral("あい")) + Width(i, QStringLiteral("う")) / 2;
    Rec(i).nHalfWidth = twoAndAHalf / 2;
    Rec(i).xCenter = 100 + Rec(i).nHalfWidth;
    Measure(i);
    const ObjectWork& w = Work(i);
    ASSERT_EQ(w.nTextLines, 2);
    EXPECT_EQ(w.awLineLen[0], 4);     // two whole characters
    EXPECT_EQ(w.awLineSrcLen[0], 11); // the whole source line with its carriage return
    EXPECT_EQ(w.awLineLen[1], 2);
}

TEST_F(ObjectTextTest, ACharacterWiderThanTheExtentEndsItsSourceLine)
{
    const int i = TextNode(QStringLiteral("あいう\r\nえお"), 100, 100, 6, 300, TRUE);
    Measure(i);
    const ObjectWork& w = Work(i);
    // The count still counts a line per character; the lines the breaking cannot fill
    // draw nothing.
    ASSERT_GT(w.nTextLines, 2);
    for (int k = 0; k < w.nTextLines; ++k)
        EXPECT_EQ(w.awLineLen[k], 0) << k;
    EXPECT_FALSE(Draw(i) == FALSE);
    EXPECT_EQ(InkBox(m_image), QRect());
}

TEST_F(ObjectTextTest, LineSpacingSetsTheLineStep)
{
    const int i = TextNode(QStringLiteral("A\r\nB"), 100, 100, 300, 300);
    Draw(i);
    const int h = Work(i).nLineHeight;
    const RECT normal = Work(i).rcTextDrawn;
    // Points move along the box's side by a float ratio: a pixel either way.
    EXPECT_NEAR(normal.bottom - normal.top, 2 * h, 1); // spacing 5: the step is the line height

    m_view->SetZoom(2.0f);
    Rec(i).nLineSpacing = 8;
    Work(i).nTextLines = 0;
    m_image = QImage(2000, 1000, QImage::Format_RGB32);
    m_image.fill(Qt::white);
    Draw(i);
    const int h2 = Work(i).nLineHeight;
    const RECT wide = Work(i).rcTextDrawn;
    EXPECT_NEAR(wide.bottom - wide.top, (h2 + 6) + h2, 1); // (5 - 8) x 2 = -6
}

TEST_F(ObjectTextTest, LinesThatDoNotFitAreNotDrawn)
{
    const int i = TextNode(QStringLiteral("A\r\nB\r\nC"), 100, 100, 300, 300);
    Measure(i);
    const int h = Work(i).nLineHeight;

    // Less than half a line: nothing.
    Rec(i).nHalfHeight = h / 4;
    Draw(i);
    EXPECT_EQ(InkBox(m_image), QRect());
    EXPECT_EQ(Work(i).rcTextDrawn, RECT{});

    // Between half and one line: the first line only; the end of the text was not drawn.
    Rec(i).nHalfHeight = (h * 3 / 4) / 2;
    Draw(i);
    EXPECT_FALSE(InkBox(m_image).isNull());
    EXPECT_EQ(Work(i).rcTextDrawn, RECT{});
}

TEST_F(ObjectTextTest, AlignmentPlacesTheLines)
{
    const int i = TextNode(QStringLiteral("X"), 100, 100, 300, 200);
    Rec(i).nAlignH = 2;
    Rec(i).nAlignV = 2;
    Draw(i);
    const ObjectWork& w = Work(i);
    // Right and bottom: the line ends at the box's right edge and sits on its bottom.
    // Points move along the box's sides by a float ratio: a pixel either way.
    EXPECT_NEAR(w.rcTextDrawn.right, 400, 1);
    EXPECT_NEAR(w.rcTextDrawn.bottom, 300, 1);

    Rec(i).nAlignH = 1;
    Rec(i).nAlignV = 1;
    Draw(i);
    const int width = w.awLineWidth[0];
    EXPECT_NEAR(w.rcTextDrawn.left, 100 + (300 - width) / 2, 1);
    EXPECT_NEAR(w.rcTextDrawn.top, 100 + (200 - w.nLineHeight) / 2, 1); // one line: its real height
}

TEST_F(ObjectTextTest, CentredLinesUseTheLineStepFromTwoLinesOn)
{
    // Spacing 8 at zoom 1: the step m is the line height + 3. The box is 300 high.
    struct Case {
        const char* text;
        int lines;
    };
    for (const Case& c : {Case{"A\r\nB", 2}, Case{"A\r\nB\r\nC", 3}, Case{"A\r\nB\r\nC\r\nD", 4}}) {
        SCOPED_TRACE(c.lines);
        const int i = TextNode(QString::fromLatin1(c.text), 100, 100, 300, 300);
        Rec(i).nAlignV = 1;
        Rec(i).nLineSpacing = 8;
        m_image.fill(Qt::white);
        Draw(i);
        const ObjectWork& w = Work(i);
        const int m = w.nLineHeight + 3;
        const int v = 300 / m;
        // Two lines: K = (S - 2 m) / 2 + j m; more: K = ((v - n) / 2 + j) m.
        const int top = c.lines == 2 ? (300 - 2 * m) / 2 : ((v - c.lines) / 2) * m;
        EXPECT_NEAR(w.rcTextDrawn.top, 100 + top, 1);
        EXPECT_NEAR(w.rcTextDrawn.bottom, 100 + top + (c.lines - 1) * m + w.nLineHeight, 1);
        theApp.m_docHeader.nObjectCount = i;
    }
}

TEST_F(ObjectTextTest, BlackTextIsDrawnOffTheMaskColour)
{
    const int i = TextNode(QStringLiteral("■"), 100, 100, 400, 200);
    Rec(i).nFontSize = 48;
    Rec(i).crText = 0;
    Draw(i);
    int nearBlack = 0, black = 0;
    for (int y = 100; y < 300; ++y) {
        for (int x = 100; x < 500; ++x) {
            const COLORREF c = PixelAt(m_image, x, y);
            nearBlack += c == 0x000100;
            black += c == 0;
        }
    }
    EXPECT_GT(nearBlack, 100);
    EXPECT_EQ(black, 0);

    Rec(i).crText = 0xFFF7FF; // the decorated texts' key colour is drawn black
    m_image.fill(Qt::white);
    Draw(i);
    EXPECT_EQ(PixelAt(m_image, InkBox(m_image).center().x(), InkBox(m_image).center().y()), 0u);
}

TEST_F(ObjectTextTest, TextTurnsWithItsObject)
{
    const int i = TextNode(QStringLiteral("WWWWWW"), 300, 100, 300, 300);
    Rec(i).nAlignH = 1;
    Rec(i).nAlignV = 1;
    Draw(i);
    const QRect flat = InkBox(m_image);
    EXPECT_GT(flat.width(), flat.height());

    Rec(i).bTextRotate = TRUE;
    Rec(i).dAngle = 3.14159265358979 / 2;
    m_image.fill(Qt::white);
    Draw(i);
    const QRect turned = InkBox(m_image);
    EXPECT_GT(turned.height(), turned.width());
    EXPECT_NEAR(turned.center().x(), 450, 20);
    EXPECT_NEAR(turned.center().y(), 250, 20);
}

TEST_F(ObjectTextTest, VerticalTextRunsInColumnsFromTheAlignedSide)
{
    // One column of four characters in a 300 x 300 box at (100, 100).
    struct Case {
        const char* name;
        int direction, alignH;
        bool atRight;
    };
    const Case cases[] = {
        {"right to left, right (its start side)", TEXTDIR_VERTICAL, 2, true},
        {"right to left, left", TEXTDIR_VERTICAL, 0, false},
        {"left to right, left (its start side)", TEXTDIR_VERTICAL_LEFT, 0, false},
        {"left to right, right", TEXTDIR_VERTICAL_LEFT, 2, true},
    };
    const int i = TextNode(QStringLiteral("あいうえ"), 100, 100, 300, 300);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rec(i).nTextDirection = c.direction;
        Rec(i).nAlignH = c.alignH;
        m_image.fill(Qt::white);
        Draw(i);
        const QRect ink = InkBox(m_image);
        EXPECT_GT(ink.height(), 3 * ink.width()); // a column
        EXPECT_LT(ink.top(), 110);                // from the top
        EXPECT_GE(ink.left(), 100);
        EXPECT_LE(ink.right(), 400);
        if (c.atRight)
            EXPECT_GT(ink.left(), 300);
        else
            EXPECT_LT(ink.right(), 200);
    }
}

TEST_F(ObjectTextTest, SeparatedTextRectangleIsFilledFramedAndNamesItsCorners)
{
    const int i = AddNode(SHAPE_RECT, 100, 100, 40, 40);
    SetText(i, QStringLiteral("T"));
    ObjectRecord& o = Rec(i);
    o.bTextSeparate = TRUE;
    o.rcText = {300, 200, 500, 300};
    o.crTextRectFill = 0x00FFFF;
    o.crTextRectLine = 0xFF0000;
    o.nTextRectLineWidth = 1;
    Draw(i);
    const ObjectWork& w = Work(i);
    EXPECT_EQ(w.ptTextBox[0], (POINT{300, 200}));
    EXPECT_EQ(w.ptTextBox[2], (POINT{500, 300}));
    EXPECT_EQ(PixelAt(m_image, 450, 280), 0x00FFFFu); // the face
    EXPECT_EQ(PixelAt(m_image, 400, 200), 0xFF0000u); // the frame
}

TEST_F(ObjectTextTest, TextCastAsAShadowIsTheTextOfTheMovedNodeInTheShadowColour)
{
    struct Case {
        const char* what;
        int direction;
        double angle;
        float zoom;
        COLORREF shadow;
    };
    const Case cases[] = {
        {"level", TEXTDIR_HORIZONTAL, 0.0, 1.0f, 0x808080},
        {"a column", TEXTDIR_VERTICAL, 0.0, 1.0f, 0x808080},
        {"turned with the node", TEXTDIR_HORIZONTAL, 0.6, 1.0f, 0x808080},
        {"zoomed", TEXTDIR_HORIZONTAL, 0.0, 1.5f, 0x808080},
        {"black, off the mask colour", TEXTDIR_HORIZONTAL, 0.0, 1.0f, 0x000000},
    };
    const TextCast cast{0, 7, -5};
    for (const Case& c : cases) {
        theApp.m_docHeader.fZoom = c.zoom;
        const int i = TextNode(QStringLiteral("影の文字 Shadow"), 100, 100, 240, 120, TRUE);
        ObjectRecord& o = Rec(i);
        o.crText = 0x0000FF;
        o.nTextDirection = c.direction;
        o.dAngle = c.angle;
        o.bTextRotate = TRUE;
        TextCast shadow = cast;
        shadow.crText = c.shadow;

        m_image.fill(Qt::white);
        {
            QPainter p(&m_image);
            DrawObjectTextForShadow(&p, i, -1, shadow);
        }
        const QImage drawnAsCast = m_image;
        EXPECT_EQ(o.crText, 0x0000FFu) << c.what;
        EXPECT_EQ(o.xCenter, 220) << c.what;

        // The same text of a node moved by the offset and coloured as the shadow.
        o.crText = c.shadow;
        o.xCenter += cast.dx;
        o.yCenter += cast.dy;
        m_image.fill(Qt::white);
        Draw(i);
        EXPECT_EQ(m_image, drawnAsCast) << c.what;
        EXPECT_NE(InkBox(m_image), QRect()) << c.what;
        theApp.m_docHeader.nObjectCount = 0;
    }
    theApp.m_docHeader.fZoom = 1.0f;
}

TEST_F(ObjectTextTest, LetterShadowFallsAwayFromTheLight)
{
    const int i = TextNode(QStringLiteral("■"), 100, 100, 200, 200);
    Rec(i).nFontSize = 48;
    Rec(i).crText = 0x0000FF;
    Rec(i).crTextRectShadow = 0x00FF00;
    Rec(i).nTextRectShadowDx = 10;
    Rec(i).nTextRectShadowDy = 10;
    Rec(i).nTextRectLight = 0; // light from the top left
    Draw(i);
    int shadowRight = 0, shadowLeft = 1000;
    for (int y = 100; y < 300; ++y) {
        for (int x = 100; x < 300; ++x) {
            if (PixelAt(m_image, x, y) == 0x00FF00u) {
                shadowRight = std::max(shadowRight, x);
                shadowLeft = std::min(shadowLeft, x);
            }
        }
    }
    const QRect red = [&] {
        QRect box;
        for (int y = 100; y < 300; ++y)
            for (int x = 100; x < 300; ++x)
                if (PixelAt(m_image, x, y) == 0x0000FFu)
                    box |= QRect(x, y, 1, 1);
        return box;
    }();
    ASSERT_FALSE(red.isNull());
    EXPECT_GT(shadowRight, red.right()); // the shadow shows to the lower right
}

TEST_F(ObjectTextTest, ObjectEditedInPlaceShowsOnlyTheEditorFrame)
{
    const int i = TextNode(QStringLiteral("ABC"), 100, 100, 300, 100);
    m_view->m_nEditObject = i;
    m_view->m_rcEdit = {100, 100, 400, 200};
    EXPECT_FALSE(Draw(i));
    EXPECT_EQ(PixelAt(m_image, 250, 97), 0x7B0000u); // the dotted frame, 3 pixels out
    EXPECT_EQ(PixelAt(m_image, 97, 97), 0x7B0000u);  // a corner handle
    m_view->m_nEditObject = -1;
}

namespace {

// Line breaking measured in half-width cells: "ＭＳ ゴシック" resolves to a fixed-pitch
// face in which a double-byte character takes two cells.
class LayoutTableTest : public ObjectTextTest {
protected:
    void SetUp() override
    {
        ObjectTextTest::SetUp();
        m_probe = AddNode(SHAPE_RECT, 500, 300, 100, 100);
        UseFixedPitch(m_probe);
        m_cell = Width(m_probe, QStringLiteral("A"));
        ASSERT_GE(m_cell, 4);
        ASSERT_EQ(Width(m_probe, QStringLiteral("i")), m_cell);
        ASSERT_EQ(Width(m_probe, QStringLiteral("あ")), 2 * m_cell);
    }

    static void UseFixedPitch(int i)
    {
        Sjis::CopyToField(Rec(i).szFontName, sizeof Rec(i).szFontName, Sjis::FromUnicode(QStringLiteral("ＭＳ ゴシック")));
    }

    // An extent of n cells and a little, less than n + 1.
    int Extent(int cells) const { return cells * m_cell + m_cell / 2; }

    int m_probe = -1;
    int m_cell = 0;
};

struct LayoutCase {
    const char* name;
    QString text;
    BOOL bWrap;
    int nDirection;
    int cells;                 // line extent
    int lines;                 // expected ObjectWork::nTextLines
    std::vector<int> srcLen;   // expected awLineSrcLen of the first lines
    std::vector<int> len;      // expected awLineLen
    std::vector<int> width;    // expected awLineWidth, in cells
};

} // namespace

TEST_F(LayoutTableTest, LineCountsAndByteCuts)
{
    const QString hundredA = QString(300, QLatin1Char('A'));
    QString hundredLines;
    for (int k = 0; k < 100; ++k)
        hundredLines += QStringLiteral("A\r\n"); // 101 source lines in 300 bytes
    const LayoutCase cases[] = {
        {"wrap at the width", QStringLiteral("ABCDEFGH"), TRUE, 0, 3, 3, {3, 3, 2}, {3, 3, 2}, {3, 3, 2}},
        {"forced break keeps its carriage return", QStringLiteral("AB\r\nC"), FALSE, 0, 10, 2, {3, 1}, {3, 1}, {2, 1}},
        {"forced break under wrap", QStringLiteral("ABCD\r\nE"), TRUE, 0, 3, 3, {3, 2, 1}, {3, 2, 1}, {3, 1, 1}},
        {"empty line", QStringLiteral("A\r\n\r\nB"), FALSE, 0, 10, 3, {2, 1, 1}, {2, 1, 1}, {1, 0, 1}},
        {"tab is four blanks", QStringLiteral("\tX"), FALSE, 0, 10, 1, {5}, {5}, {5}},
        {"tab wraps as blanks", QStringLiteral("\tX"), TRUE, 0, 3, 2, {3, 2}, {3, 2}, {3, 2}},
        {"double-byte never split", QStringLiteral("あいうえお"), TRUE, 0, 5, 3, {4, 4, 2}, {4, 4, 2}, {4, 4, 2}},
        {"double-byte at an odd byte", QStringLiteral("Aあいう"), TRUE, 0, 4, 2, {3, 4}, {3, 4}, {3, 4}},
        {"no wrap cuts at a whole character", QStringLiteral("あいうえお\r\nか"), FALSE, 0, 5, 2, {11, 2}, {4, 2},
         {4, 2}},
        // The line that meets "あ" consumes "あB\r": the next source line starts at its own
        // first byte (drawing-text offset 5 is "C").
        {"too wide a character drops the rest", QStringLiteral("AあB\r\nCD"), TRUE, 0, 1, 5, {1, 4, 1, 1, 0},
         {1, 0, 1, 1, 0}, {1, 0, 1, 1, 0}},
        {"100 lines under wrap", hundredA, TRUE, 0, 1, 100, {1, 1}, {1, 1}, {1, 1}},
        {"100 of 101 source lines", hundredLines, FALSE, 0, 10, 100, {2, 2}, {2, 2}, {1, 1}},
        {"vertical wraps at the height", QStringLiteral("あいうえお"), TRUE, TEXTDIR_VERTICAL, 5, 3, {4, 4, 2},
         {4, 4, 2}, {4, 4, 2}},
        {"vertical left to right cuts", QStringLiteral("あいうえお"), FALSE, TEXTDIR_VERTICAL_LEFT, 5, 1, {10}, {4},
         {4}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        const bool vertical = c.nDirection != TEXTDIR_HORIZONTAL;
        const int extent = Extent(c.cells);
        // The line extent across the box (or down it for columns); the other way is roomy.
        const int w = vertical ? 400 : extent;
        const int h = vertical ? extent : 400;
        const int i = AddNode(SHAPE_RECT, 300, 300, 0, 0);
        Rec(i).nHalfWidth = w / 2;
        Rec(i).nHalfHeight = h / 2;
        Rec(i).xCenter = 100 + w / 2;
        Rec(i).yCenter = 50 + h / 2;
        Rec(i).bWordWrap = c.bWrap;
        Rec(i).nTextDirection = c.nDirection;
        UseFixedPitch(i);
        SetText(i, c.text);
        Measure(i);
        const ObjectWork& work = Work(i);
        ASSERT_EQ(work.nTextLines, c.lines);
        for (size_t k = 0; k < c.srcLen.size(); ++k) {
            EXPECT_EQ(work.awLineSrcLen[k], c.srcLen[k]) << "line " << k;
            EXPECT_EQ(work.awLineLen[k], c.len[k]) << "line " << k;
            EXPECT_EQ(work.awLineWidth[k], c.width[k] * m_cell) << "line " << k;
        }
        if (c.lines == 100) {
            EXPECT_EQ(work.awLineLen[99], c.len[0]);
        }
        // Every line draws whole characters: in the drawing text (tabs as blanks, no line
        // feeds) each piece starts and ends between characters.
        const QByteArray drawing = [&] {
            QByteArray t = ExpandTabs(QByteArray(Rec(i).szText));
            t.replace("\n", "");
            return t;
        }();
        const auto onBoundary = [&](int pos) {
            return Sjis::CutLength(drawing.constData(), static_cast<int>(drawing.size()), pos) == pos;
        };
        int start = 0;
        for (int k = 0; k < work.nTextLines; ++k) {
            EXPECT_TRUE(onBoundary(start)) << "line " << k;
            EXPECT_TRUE(onBoundary(start + work.awLineLen[k])) << "line " << k;
            start += work.awLineSrcLen[k];
        }
        theApp.m_docHeader.nObjectCount = i; // the next case takes this slot again
    }
}

TEST_F(ObjectTextTest, TextWithoutTerminatorStopsAtThreeHundredBytes)
{
    const int i = TextNode(QStringLiteral("x"), 100, 100, 800, 200);
    std::memset(Rec(i).szText, 'W', sizeof Rec(i).szText); // a damaged record: no NUL in the field
    Rec(i).nFontSize = 2;
    Measure(i);
    EXPECT_EQ(Work(i).nTextLines, 1);
    EXPECT_EQ(Work(i).awLineSrcLen[0], 300);
    EXPECT_LE(Work(i).awLineLen[0], 300);
    Draw(i);
}

TEST_F(ObjectTextTest, LineStepStaysPositiveWhateverTheSpacing)
{
    const int i = TextNode(QStringLiteral("A\r\nB\r\nC"), 100, 100, 300, 300);
    Measure(i);
    // A spacing that takes the whole line height away: lines one pixel apart, not a
    // division by zero nor lines stacked upwards.
    for (const int spacing : {5 - Work(i).nLineHeight, 5 - Work(i).nLineHeight - 3, -32768}) {
        SCOPED_TRACE(spacing);
        Rec(i).nLineSpacing = spacing;
        m_image.fill(Qt::white);
        EXPECT_TRUE(Draw(i));
        const QRect ink = InkBox(m_image);
        ASSERT_FALSE(ink.isNull());
        EXPECT_GE(ink.top(), 100);
        EXPECT_LT(ink.bottom(), 100 + Work(i).nLineHeight + 2);
    }
}

TEST_F(ObjectTextTest, EmptyOrInvertedBoxesDrawNothing)
{
    struct Case {
        const char* name;
        int halfWidth, halfHeight, margin;
        BOOL bWrap;
    };
    const Case cases[] = {
        {"zero size", 0, 0, 0, FALSE},
        {"zero size, wrapped", 0, 0, 0, TRUE},
        {"zero height", 100, 0, 0, TRUE},
        {"margins wider than the box", 20, 20, 50, TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int i = AddNode(SHAPE_RECT, 300, 200, c.halfWidth, c.halfHeight);
        Rec(i).bWordWrap = c.bWrap;
        for (int& m : Rec(i).anMargin)
            m = c.margin;
        Rec(i).nAlignH = 1;
        Rec(i).nAlignV = 1;
        SetText(i, QStringLiteral("あいう\r\nABC"));
        Measure(i);
        EXPECT_GE(Work(i).nTextLines, 1);
        EXPECT_LE(Work(i).nTextLines, MAX_TEXT_LINES);
        m_image.fill(Qt::white);
        Draw(i);
        EXPECT_EQ(InkBox(m_image), QRect());
        EXPECT_EQ(Work(i).rcTextDrawn, RECT{});
        theApp.m_docHeader.nObjectCount = i;
    }

    // A separated text rectangle of no size, filled, framed and rounded.
    const int i = AddNode(SHAPE_RECT, 100, 100, 40, 40);
    SetText(i, QStringLiteral("T"));
    Rec(i).bTextSeparate = TRUE;
    Rec(i).rcText = {300, 200, 300, 200};
    Rec(i).crTextRectFill = 0x00FFFF;
    Rec(i).crTextRectLine = 0xFF0000;
    Rec(i).nTextRectRound = 50;
    Rec(i).nTextRectLineWidth = 1;
    m_image.fill(Qt::white);
    Draw(i);
    EXPECT_EQ(Work(i).rcTextDrawn, RECT{});
    EXPECT_EQ(Work(i).ptTextBox[0], (POINT{300, 200}));
}

TEST_F(ObjectTextTest, PrinterLaysOutWithTheStoredFontSize)
{
    const int i = TextNode(QStringLiteral("印刷"), 100, 100, 400, 200);
    Rec(i).nFontSize = 12;
    m_view->SetZoom(2.0f);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("text.pdf")));
    printer.setResolution(96);
    QPainter p;
    ASSERT_TRUE(p.begin(&printer));
    EXPECT_EQ(ObjectTextFont(&p, i).pixelSize(), 16); // 12 points at 96 dpi, not 24
    ASSERT_TRUE(MeasureObjectText(&p, i));
    EXPECT_EQ(Work(i).nLineHeight, QFontMetrics(ObjectTextFont(&p, i)).height());
    p.end();

    QPainter screen(&m_image);
    EXPECT_EQ(ObjectTextFont(&screen, i).pixelSize(), 32); // the screen zooms it
}

TEST_F(ObjectTextTest, ExportDrawsEveryTextAndNoMarks)
{
    const int i = AddNode(SHAPE_RECT, 100, 100, 40, 40);
    SetText(i, QStringLiteral("■■"));
    Rec(i).nFontSize = 24;
    Rec(i).crText = 0x0000FF;
    Rec(i).bTextSeparate = TRUE;
    Rec(i).rcText = {300, 200, 500, 300};
    Work(i).bSelected = TRUE;
    theApp.m_docHeader.nMainSel = i;
    m_view->m_bTextRectSelected = TRUE;
    m_view->m_nEditObject = i;
    m_view->m_rcEdit = {300, 200, 500, 300};

    const auto count = [&](COLORREF colour) {
        int n = 0;
        for (int y = 150; y < 350; ++y)
            for (int x = 250; x < 550; ++x)
                n += PixelAt(m_image, x, y) == colour;
        return n;
    };
    {
        QPainter p(&m_image);
        DrawDocumentObjects(&p, RenderOptions{}, CanvasTextures());
    }
    EXPECT_GT(count(0x0000FF), 100);    // the text, though it is being edited on the screen
    EXPECT_EQ(count(0x7B0000), 0);      // no editor frame
    EXPECT_EQ(count(0xC0F7FF), 0);      // no handles of the text rectangle

    // On the screen: the editor's frame in place of the text.
    m_image.fill(Qt::white);
    {
        QPainter p(&m_image);
        m_view->DrawObjects(&p);
    }
    EXPECT_EQ(count(0x0000FF), 0);
    EXPECT_GT(count(0x7B0000), 20);
    // Not edited: the text rectangle's handles.
    m_view->m_nEditObject = -1;
    m_image.fill(Qt::white);
    {
        QPainter p(&m_image);
        m_view->DrawObjects(&p);
    }
    EXPECT_GT(count(0x0000FF), 100);
    EXPECT_GT(count(0xC0F7FF), 20);
    m_view->m_bTextRectSelected = FALSE;
}
