// The rules of typing a text on the canvas, without a window: the editor's rectangle,
// its handles, the stored text and its 300-byte cut, the counter, colours and font size.
#include "DocumentTest.h"

#include "edit/InPlaceText.h"
#include "platform/Sjis.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// These rules need only the document and plain values, so the tests call them directly. What
// reaches the record is compared as bytes, because the 300 limit counts stored bytes and not
// characters.
class InPlaceText : public DocumentTest {
protected:
    // Reads up to the terminating zero, so a missing or misplaced terminator after the cut would
    // show as a wrong length.
    static QByteArray Stored(int i) { return QByteArray(Rec(i).szText); }
    static QByteArray Repeat(char c, int n) { return QByteArray(n, c); }
};

// Turns a rectangle into text so that a failed comparison prints its coordinates.
std::string Show(const RECT& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + " - " + std::to_string(r.right) + ","
           + std::to_string(r.bottom);
}

TEST_F(InPlaceText, LongTextIsCutAt300BytesWithoutSplittingACharacter)
{
    const QByteArray dbcs = Sjis::FromUnicode(QStringLiteral("あ"));
    // The cases below count on two bytes for this character: 299 + 2 = 301 is over the limit, 298
    // + 2 = 300 just fits. If it had another length they would test nothing useful.
    ASSERT_EQ(dbcs.size(), 2);
    struct Case {
        const char* name;
        QByteArray typed;
        QByteArray stored;
    };
    // In the third case a cut at byte 300 would keep only the lead byte of the character, so the
    // whole character goes and 299 bytes remain.
    const Case cases[] = {
        {"301 single bytes", Repeat('a', 301), Repeat('a', 300)},
        {"exactly 300", Repeat('b', 300), Repeat('b', 300)},
        {"299 and a double-byte character", Repeat('c', 299) + dbcs, Repeat('c', 299)},
        {"298 and a double-byte character", Repeat('d', 298) + dbcs, Repeat('d', 298) + dbcs},
    };
    const int n = AddBlankNode(2, 200, 200, 50, 40);
    for (const Case& c : cases) {
        // Starting from an empty text makes every case a real change, which the TRUE result
        // reports.
        Rec(n).szText[0] = '\0';
        EXPECT_TRUE(StoreInPlaceText(theApp, n, c.typed, RECT{0, 0, 100, 100})) << c.name;
        EXPECT_EQ(Stored(n), c.stored) << c.name;
    }
}

TEST_F(InPlaceText, TextTypedIntoAnArcWithoutTextIsSeparatedAtTheEditorsPlace)
{
    theApp.m_docHeader.fZoom = 2.0f;
    const int a = AddFreeArc(1, POINT{100, 100}, POINT{300, 100});
    // Given in zoomed canvas pixels, as the editor has it on the screen; the odd right and bottom
    // edges make the halving round.
    const RECT editor{150, 150, 351, 255};
    EXPECT_TRUE(StoreInPlaceText(theApp, a, QByteArray("label"), editor));
    EXPECT_EQ(Stored(a), QByteArray("label"));
    // The arc had no text before, so its first text takes the place where it was typed and is
    // marked as separate.
    EXPECT_TRUE(Rec(a).bTextSeparate);
    // Left and top halved, width (201 -> 100) and height (105 -> 52) halved and added.
    EXPECT_EQ(Show(Rec(a).rcText), Show(RECT{75, 75, 175, 127}));
}

// Only an arc's first text is placed by the editor. Here a text already exists, so the new one
// replaces it while the flag and the rectangle stay, whatever the editor's position was.
TEST_F(InPlaceText, ArcWithATextKeepsItsSeparationAsItWas)
{
    const int a = AddFreeArc(1, POINT{100, 100}, POINT{300, 100});
    std::strcpy(Rec(a).szText, "old");
    Rec(a).bTextSeparate = FALSE;
    Rec(a).rcText = RECT{1, 2, 3, 4};
    EXPECT_TRUE(StoreInPlaceText(theApp, a, QByteArray("new"), RECT{150, 150, 250, 255}));
    EXPECT_FALSE(Rec(a).bTextSeparate);
    EXPECT_EQ(Show(Rec(a).rcText), Show(RECT{1, 2, 3, 4}));
}

TEST_F(InPlaceText, EmptiedSeparatedTextIsNoLongerSeparate)
{
    const int n = AddBlankNode(2, 200, 200, 50, 40);
    std::strcpy(Rec(n).szText, "abc");
    Rec(n).bTextSeparate = TRUE;
    // A stale line count; it can only become 0 if storing the empty text lays the object out
    // again.
    Work(n).nTextLines = 3;
    EXPECT_TRUE(StoreInPlaceText(theApp, n, QByteArray(), RECT{10, 10, 60, 40}));
    EXPECT_EQ(Rec(n).szText[0], '\0');
    // With no text left there is nothing to place separately, so the flag is dropped together with
    // the text.
    EXPECT_FALSE(Rec(n).bTextSeparate);
    EXPECT_EQ(Work(n).nTextLines, 0) << "laid out again";
}

TEST_F(InPlaceText, UnchangedTextStillTakesTheEditorsRectangleWhenSeparate)
{
    theApp.m_docHeader.fZoom = 1.5f;
    const int n = AddBlankNode(2, 200, 200, 50, 40);
    std::strcpy(Rec(n).szText, "abc");
    Rec(n).bTextSeparate = TRUE;
    Rec(n).rcText = RECT{10, 10, 20, 20};
    EXPECT_FALSE(InPlaceTextDiffers(Rec(n), QByteArray("abc")));
    // The result says whether the text changed, not whether the record did: it is FALSE although
    // the rectangle moves. At zoom 1.5 the corner (30, 45) becomes (20, 30), and the 150 x 150
    // size becomes 100 x 100.
    EXPECT_FALSE(StoreInPlaceText(theApp, n, QByteArray("abc"), RECT{30, 45, 180, 195}));
    EXPECT_EQ(Show(Rec(n).rcText), Show(RECT{20, 30, 120, 130}));

    // A text inside its node keeps its stored rectangle.
    const int m = AddBlankNode(2, 400, 200, 50, 40);
    std::strcpy(Rec(m).szText, "abc");
    Rec(m).rcText = RECT{1, 2, 3, 4};
    EXPECT_FALSE(StoreInPlaceText(theApp, m, QByteArray("abc"), RECT{30, 45, 180, 195}));
    EXPECT_EQ(Show(Rec(m).rcText), Show(RECT{1, 2, 3, 4}));
}

// Covers the sources of the editor's place: a node's box, a separated text's own rectangle, and an
// arc's midpoint with the size of its text rectangle. The bottom gets 5 extra pixels in each case,
// added after zooming.
TEST_F(InPlaceText, EditorRectangleByTheKindOfText)
{
    theApp.m_docHeader.fZoom = 2.0f;
    const int node = AddBlankNode(2, 200, 150, 50, 40);
    const int separated = AddBlankNode(2, 500, 150, 50, 40);
    Rec(separated).bTextSeparate = TRUE;
    Rec(separated).rcText = RECT{10, 20, 40, 35};
    // The ends sum to 401, so the midpoint is truncated to 200 before zooming and gives 400, not
    // 401. The 20 x 10 text is only 40 x 20 zoomed, so the editor is widened to the minimum of 100
    // x 100.
    const int smallArc = AddFreeArc(1, POINT{100, 300}, POINT{301, 300});
    Rec(smallArc).rcText = RECT{0, 0, 20, 10};
    // Zoomed, the text is 160 x 140, above the minimum both ways, so its own size is used around
    // the midpoint.
    const int wideArc = AddFreeArc(1, POINT{100, 400}, POINT{300, 400});
    Rec(wideArc).rcText = RECT{0, 0, 80, 70};
    struct Case {
        int n;
        RECT expected;
    };
    const Case cases[] = {
        {node, RECT{300, 220, 500, 385}},      // the box at zoom 2, bottom + 5
        {separated, RECT{20, 40, 80, 75}},     // its text rectangle at zoom 2, bottom + 5
        {smallArc, RECT{350, 550, 450, 655}},  // 100 x 100 about the zoomed midpoint (400, 600)
        {wideArc, RECT{320, 730, 480, 875}},   // 160 x 140 about (400, 800)
    };
    for (const Case& c : cases)
        EXPECT_EQ(Show(InPlaceEditRect(c.n)), Show(c.expected)) << "object " << c.n;
}

// Handles 0 to 3 are the corners clockwise from the top left, 4 to 7 the sides from the top
// clockwise. A side handle moves one edge and ignores the other coordinate, which is why those
// cases pass values such as 999 or -5 there.
TEST_F(InPlaceText, HandleDragsKeepTheRectangleOnTheCanvasAndAtLeastTenPixels)
{
    const RECT rc{100, 100, 300, 200};
    struct Case {
        const char* name;
        int k;
        POINT P;
        RECT expected;
    };
    // When a handle is dragged past the opposite edge, that edge stays put and the dragged one
    // stops 10 pixels short: left ends at 300 - 10 = 290. Otherwise the pointer is limited to the
    // canvas, here 500 x 400.
    const Case cases[] = {
        {"top-left", 0, POINT{50, 60}, RECT{50, 60, 300, 200}},
        {"top-right", 1, POINT{350, 60}, RECT{100, 60, 350, 200}},
        {"bottom-right", 2, POINT{350, 260}, RECT{100, 100, 350, 260}},
        {"bottom-left", 3, POINT{50, 260}, RECT{50, 100, 300, 260}},
        {"top", 4, POINT{999, 80}, RECT{100, 80, 300, 200}},
        {"right", 5, POINT{250, 999}, RECT{100, 100, 250, 200}},
        {"bottom", 6, POINT{-5, 150}, RECT{100, 100, 300, 150}},
        {"left", 7, POINT{120, -5}, RECT{120, 100, 300, 200}},
        {"top-left past the bottom-right", 0, POINT{500, 400}, RECT{290, 190, 300, 200}},
        {"bottom-right past the top-left", 2, POINT{0, 0}, RECT{100, 100, 110, 110}},
        {"off the canvas's top-left", 0, POINT{-40, -30}, RECT{0, 0, 300, 200}},
        {"off the canvas's bottom-right", 2, POINT{900, 900}, RECT{100, 100, 500, 400}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Show(DragEditRect(rc, c.k, c.P, 500, 400)), Show(c.expected)) << c.name;
}

TEST_F(InPlaceText, LineBreaksBetweenTheEditorAndTheRecord)
{
    const int n = AddBlankNode(2, 200, 200, 50, 40);
    struct Case {
        const char* stored;
        const char* shown;
        const char* storedBack;
    };
    // CR LF, a lone LF and a lone CR each show as one line break in the editor, and every break is
    // stored as CR LF. A record with a lone LF or CR therefore does not return to the same bytes.
    // Trailing breaks must survive as well.
    const Case cases[] = {
        {"a\r\nb", "a\nb", "a\r\nb"},
        {"a\nb", "a\nb", "a\r\nb"},
        {"a\rb", "a\nb", "a\r\nb"},
        {"a\r\n\r\n", "a\n\n", "a\r\n\r\n"},
    };
    for (const Case& c : cases) {
        std::strcpy(Rec(n).szText, c.stored);
        EXPECT_EQ(EditorTextOf(Rec(n)), QString::fromLatin1(c.shown)) << c.stored;
        EXPECT_EQ(StoredTextOf(EditorTextOf(Rec(n))), QByteArray(c.storedBack)) << c.stored;
    }
    // Qt separates paragraphs with this character in a text document's raw text, so it has to
    // count as a line break too.
    EXPECT_EQ(StoredTextOf(QStringLiteral("x") + QChar(QChar::ParagraphSeparator) + QStringLiteral("y")),
              QByteArray("x\r\ny"));
    EXPECT_EQ(StoredTextOf(QStringLiteral("日本")), Sjis::FromUnicode(QStringLiteral("日本")));
}

TEST_F(InPlaceText, CounterShowsBytesAndMarksTheExcess)
{
    EXPECT_EQ(InputCountText(0), QString::fromUtf8("入力文字数 : 0 / 300"));
    EXPECT_EQ(InputCountText(300), QString::fromUtf8("入力文字数 : 300 / 300"));
    // The mark appears only above the limit; exactly 300 bytes is still allowed and shows none.
    EXPECT_EQ(InputCountText(302), QString::fromUtf8("入力文字数 : 302 / 300 ≪文字数超過≫"));
}

TEST_F(InPlaceText, BackgroundFromTheTextRectangleTheFaceOrTheCanvas)
{
    const int n = AddBlankNode(2, 200, 200, 50, 40);
    theApp.m_docHeader.crBk = 0x102030;
    // A separated text looks at its own rectangle's fill and then at the canvas, never at the
    // face: the second case has a filled face and still gets the canvas colour. A text inside the
    // object uses the face, if it is filled and has a colour, and otherwise the canvas. The
    // rectangle's fill is set in those cases to show that it is ignored.
    struct Case {
        const char* name;
        BOOL bSeparate;
        COLORREF crTextRectFill;
        int nFillKind;
        COLORREF crFill;
        COLORREF crBk;
        COLORREF expected;
    };
    const Case cases[] = {
        {"separated with a fill", TRUE, 0x0000FF, 1, 0x00FF00, 0x102030, 0x0000FF},
        {"separated without a fill", TRUE, CLR_NONE_VALUE, 1, 0x00FF00, 0x102030, 0x102030},
        {"in a filled face", FALSE, 0x0000FF, 1, 0x00FF00, 0x102030, 0x00FF00},
        {"face colour none", FALSE, 0x0000FF, 1, CLR_NONE_VALUE, 0x102030, 0x102030},
        {"face not filled", FALSE, 0x0000FF, FILL_NONE, 0x00FF00, 0x102030, 0x102030},
        {"nothing anywhere", FALSE, 0x0000FF, FILL_NONE, 0x00FF00, CLR_NONE_VALUE, CLR_NONE_VALUE},
    };
    // One node serves all the cases, so every field that the rule reads is set again each time.
    for (const Case& c : cases) {
        Rec(n).bTextSeparate = c.bSeparate;
        Rec(n).crTextRectFill = c.crTextRectFill;
        Rec(n).fillFace.nFillKind = c.nFillKind;
        Rec(n).fillFace.crFill = c.crFill;
        theApp.m_docHeader.crBk = c.crBk;
        EXPECT_EQ(InPlaceEditBackground(theApp, n), c.expected) << c.name;
    }
}

// The zoomed point size is truncated to whole points first, then converted with dpi / 72 and
// rounded: 10 points at 96 dpi are 13.33, so 13 pixels. Truncating first matters at 5 points and
// zoom 0.5, where 2.5 points unrounded would give 3.33 pixels instead of 2.67, though both round
// to 3.
TEST_F(InPlaceText, FontHeightIsTheZoomedSizeAtTheScreensResolution)
{
    struct Case {
        int points;
        float zoom;
        int dpi;
        int pixels;
    };
    const Case cases[] = {
        {12, 1.0f, 96, 16}, {10, 1.0f, 96, 13}, {7, 1.0f, 96, 9},
        {5, 0.5f, 96, 3},   // 2.5 points truncated to 2, 2.67 pixels rounded up
        {3, 1.0f, 84, 4},   // 3.5 pixels: half away from zero
        {12, 2.0f, 72, 24}, {0, 1.0f, 96, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InPlaceEditFontPixels(c.points, c.zoom, c.dpi), c.pixels)
            << c.points << " pt at " << c.zoom << ", " << c.dpi << " dpi";
}

} // namespace
