// A new decorated text's defaults: the gallery presets, the per-style defaults, the four
// working colours, the clamped style parameters and the split of its text.
#include "DecoTextSupport.h"

#include "app/CorvinApp.h"
#include "graphics/Filter.h"

#include <cstring>

namespace {

using DecoTextDefaultsTest = DecoTextTest;

QString TextOf(int n)
{
    return Sjis::ToUnicode(DecoRec(n).szText);
}

TEST_F(DecoTextDefaultsTest, GalleryPresets)
{
    // In a decorated text fillPattern fills the letters and fillFace the frame behind them, and
    // anParam[0] holds the style number.
    struct Case {
        int preset;
        const char16_t* text;
        int style;
        int letterKind;
        int frameKind;
        COLORREF crText;
    };
    // The last two rows, 18 and -1, expect the same result: style 1 with solid black letters and
    // no frame. Colours are COLORREFs with red in the lowest byte, so 0x0000FF is red and 0x800000
    // a dark blue.
    const Case cases[] = {
        {0, u"グラデーション文字", 0, FILL_GRADATION, FILL_NONE, 0},
        {1, u"テクスチャ文字", 0, 200, FILL_NONE, 0},
        {2, u"くり抜き文字", 0, FILL_NONE, 149, 0},
        {5, u"刺繍のような文字", 3, FILL_SOLID, FILL_NONE, 0x800000},
        {13, u"角ばった文字", 11, FILL_SOLID, FILL_NONE, 0x0000FF},
        {17, u"サーモグラフィー文字", 15, FILL_SOLID, FILL_SOLID, 0x800000},
        {18, u"装飾文字", 1, FILL_SOLID, FILL_NONE, 0},
        {-1, u"装飾文字", 1, FILL_SOLID, FILL_NONE, 0},
    };
    for (const Case& c : cases) {
        const int n = AddDecoText(c.preset);
        const ObjectRecord& o = Rec(n);
        SCOPED_TRACE(c.preset);
        EXPECT_EQ(TextOf(n), QString::fromUtf16(c.text));
        EXPECT_EQ(o.anParam[0], c.style);
        EXPECT_EQ(o.fillPattern.nFillKind, c.letterKind);
        EXPECT_EQ(o.fillFace.nFillKind, c.frameKind);
        EXPECT_EQ(o.crText, c.crText);
        // The common defaults every preset keeps.
        EXPECT_EQ(o.nFontSize, 100);
        EXPECT_EQ(o.bBold, 1);
        EXPECT_EQ(o.crShadow, 0xC6C6C6u);
        EXPECT_EQ(o.anMargin[0], 20);
        EXPECT_EQ(Sjis::ToUnicode(o.szFontName), QStringLiteral("メイリオ"));
        EXPECT_EQ(o.pPicture, 0u);
    }
    // Preset 0's gradation, preset 1's outline, preset 17's frame and spacing (which the
    // defaults of its style leave alone).
    const int grad = AddDecoText(0);
    // Stops 0, 8 and 16 are the first, middle and last of the 17: red, yellow and orange.
    EXPECT_EQ(Rec(grad).fillPattern.nGradePattern, 6);
    EXPECT_EQ(Rec(grad).fillPattern.crGrade[0], 0x0000FFu);
    EXPECT_EQ(Rec(grad).fillPattern.crGrade[8], 0x00FFFFu);
    EXPECT_EQ(Rec(grad).fillPattern.crGrade[16], 0x0082FFu);
    EXPECT_EQ(Rec(grad).anParam[5], -60);
    EXPECT_EQ(Rec(AddDecoText(1)).crTextRectLine, 0u);
    const int thermo = AddDecoText(17);
    EXPECT_EQ(Rec(thermo).fillFace.crFill, 0u);
    // anParam[5] is the letter spacing and anParam[3] the blur size, as ReadStyleParams reads
    // them. -100 is the tightest spacing that its clamp lets through.
    EXPECT_EQ(Rec(thermo).anParam[5], -100);
    EXPECT_EQ(Rec(thermo).anParam[3], 8);
}

TEST_F(DecoTextDefaultsTest, StyleDefaults)
{
    struct Case {
        int style;
        COLORREF crText;
        int index;
        int value;
    };
    // Each row checks the style's letter colour and one parameter that the style sets, as an index
    // into anParam and its value.
    const Case cases[] = {
        {1, 0x800000, 3, 5},   {2, 0x800000, 8, 1},    {3, 0x800000, 11, 60}, {4, 0xF0FBFF, 12, 2},
        {5, 0xA4A0A0, 3, 10},  {6, 0xFFFFA0, 12, 14},  {7, 0x008080, 15, 8},  {8, 0xF0CAA6, 2, 6},
        {9, 0xC0DCC0, 6, 14},  {10, 0x800000, 11, 180}, {11, 0x0000FF, 13, 6}, {12, 0x800000, 16, -7},
        {13, 0x800000, 17, 25}, {14, 0x800000, 3, 3},  {15, 0x800000, 10, 72},
    };
    for (const Case& c : cases) {
        // Preset 0 starts with gradation letters, so finding FILL_SOLID afterwards proves that the
        // style defaults replaced the fill.
        const int n = AddDecoText(0);
        // Marker colours, so that the checks below see both really being reset. Style 14 alone
        // ends with a white shade instead of none.
        Rec(n).crShade = 0x123456;
        Rec(n).crTextBack = 0x123456;
        DecoText().SetStyleDefaults(n, c.style);
        SCOPED_TRACE(c.style);
        EXPECT_EQ(Rec(n).crText, c.crText);
        EXPECT_EQ(Rec(n).anParam[c.index], c.value);
        EXPECT_EQ(Rec(n).fillPattern.nFillKind, FILL_SOLID);
        EXPECT_EQ(Rec(n).crTextBack, CLR_NONE_VALUE);
        EXPECT_EQ(Rec(n).crShade, c.style == 14 ? 0xFFFFFFu : CLR_NONE_VALUE);
    }
    // The edged style outlines its letters in their own colour; an unknown style sets the
    // colours alone.
    const int edged = AddDecoText(0);
    DecoText().SetStyleDefaults(edged, 14);
    EXPECT_EQ(Rec(edged).crTextRectLine, 0x800000u);
    const int other = AddDecoText(0);
    // A copy, not a reference, because the call below changes the record itself.
    const ObjectRecord before = Rec(other);
    // Style 16 lies past the last known style, 15: the letters still turn dark blue, but no entry
    // of anParam may change.
    DecoText().SetStyleDefaults(other, 16);
    EXPECT_EQ(Rec(other).crText, 0x800000u);
    EXPECT_EQ(std::memcmp(Rec(other).anParam, before.anParam, sizeof before.anParam), 0);
}

TEST_F(DecoTextDefaultsTest, WorkingColours)
{
    theApp.m_docHeader.crBk = 0x102030;
    struct Case {
        const char* what;
        int letterKind;
        COLORREF crText;
        int frameKind;
        COLORREF crFill;
        COLORREF crShade;
        COLORREF crTextBack;
        TextColors expected;
    };
    const COLORREF none = CLR_NONE_VALUE;
    // A text without a background colour of its own gets the document's, converted to the 16-bit
    // display colour.
    const COLORREF bk = CFilter::ToDisplayColor16(0x102030);
    // Two working colours are reserved. Letter colour 0 stands for letters without a solid fill,
    // so solid black letters become 0x240000, as does a black frame behind gradation letters.
    // Frame colour 0xFFFFFF stands for no frame, so a real white becomes 0xFFF7FF. The rim is the
    // shade if one is set, else the letter colour less 0x40 in each channel: 0x80C0FF gives
    // 0x4080BF. Black or unfilled letters get the grey 0x808080.
    const Case cases[] = {
        {"white letters stay visible", FILL_SOLID, 0xFFFFFF, FILL_NONE, 0, none, none, {0xFFF7FF, 0xFFFFFF, bk, 0xBFBFBF}},
        {"black letters keep black free", FILL_SOLID, 0, FILL_NONE, 0, none, none, {0x240000, 0xFFFFFF, bk, 0x808080}},
        {"the rim is the letter darkened", FILL_SOLID, 0x80C0FF, FILL_NONE, 0, none, 0xFFFFFF, {0x80C0FF, 0xFFFFFF, 0xFFF7FF, 0x4080BF}},
        {"a black frame behind gradation letters", FILL_GRADATION, 0x80C0FF, FILL_SOLID, 0, none, 0x00FF00, {0, 0x240000, 0x00FF00, 0x808080}},
        {"a black frame behind solid letters", FILL_SOLID, 0x00FF00, FILL_SOLID, 0, 0xFFFFFF, none, {0x00FF00, 0, bk, 0xFFF7FF}},
        {"a white frame is no hole", FILL_NONE, 0x00FF00, FILL_SOLID, 0xFFFFFF, 0x123456, none, {0, 0xFFF7FF, bk, 0x123456}},
    };
    for (const Case& c : cases) {
        // Which preset is used hardly matters here, as the fields that decide the colours are all
        // overwritten below.
        const int n = AddDecoText(3);
        ObjectRecord& o = Rec(n);
        o.fillPattern.nFillKind = c.letterKind;
        o.crText = c.crText;
        o.fillFace.nFillKind = c.frameKind;
        o.fillFace.crFill = c.crFill;
        o.crShade = c.crShade;
        o.crTextBack = c.crTextBack;
        TextColors got{};
        DecoText().GetTextColors(n, got.letter, got.frame, got.back, got.rim);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(got.letter, c.expected.letter);
        EXPECT_EQ(got.frame, c.expected.frame);
        EXPECT_EQ(got.back, c.expected.back);
        EXPECT_EQ(got.rim, c.expected.rim);
    }
}

TEST_F(DecoTextDefaultsTest, StyleParametersAreClampedInTheCopyOnly)
{
    const int n = AddDecoText(3);
    // Each value lies outside its range on one side, so each one must come back changed.
    int* a = Rec(n).anParam;
    a[1] = 7;
    a[2] = 99;
    a[3] = -5;
    a[4] = 500;
    a[5] = -300;
    a[10] = -3;
    a[13] = 12;
    a[17] = 80;
    a[23] = 400;
    a[25] = -999;
    a[27] = 3;
    StyleParams p{};
    C3DText::ReadStyleParams(Rec(n), p);
    EXPECT_EQ(p.nEmphBase, 2);
    EXPECT_EQ(p.nEmphRange, 21);
    EXPECT_EQ(p.nBlurSize, 1);
    EXPECT_EQ(p.nBrightness, 127);
    EXPECT_EQ(p.nSpacing, -100);
    EXPECT_EQ(p.nGradePoint1, 0);
    EXPECT_EQ(p.nShakeDir, 9);
    EXPECT_EQ(p.nRangeSize, 50);
    // Angles are clamped, not wrapped: 400 becomes 359, where wrapping would give 40.
    EXPECT_EQ(p.nLetterAngle, 359);
    EXPECT_EQ(p.nSlant, -200);
    // Here the lower limit is 7, so the 3 is raised to it.
    EXPECT_EQ(p.nShadowBlur, 7);
    // The record keeps the value as entered; only the StyleParams copy is limited.
    EXPECT_EQ(a[2], 99);
}

TEST_F(DecoTextDefaultsTest, TheSplitReadsWholeCharactersOfAtMost300Bytes)
{
    struct Case {
        const char* what;
        QByteArray bytes; // up to 301 bytes: the last field byte may be no terminator
        std::vector<int> codes;
        int count;
    };
    // 150 characters of two bytes fill the 300 bytes that are read exactly. Lead byte 0x82 and
    // trail byte 0xA0 join into the code 0x82A0.
    QByteArray fullA(150 * 2, '\0');
    for (int i = 0; i < 150; ++i) {
        fullA[2 * i] = '\x82';
        fullA[2 * i + 1] = '\xA0';
    }
    // The "B" of the mixed text is a literal of its own, since a hex escape would otherwise take
    // it in as a further digit. A lead byte at the end is dropped, so "AB" plus 0x82 counts 2, and
    // of 301 bytes without a terminator the last is not read.
    const Case cases[] = {
        {"150 double-byte characters", fullA, {0x82A0, 0x82A0}, 150},
        {"mixed", QByteArray("A\x82\xA0" "B"), {0x41, 0x82A0, 0x42}, 3},
        {"a lead byte without its trail", QByteArray("AB\x82"), {0x41, 0x42}, 2},
        {"a field without terminator", QByteArray(301, 'x'), {'x', 'x'}, 300},
    };
    for (const Case& c : cases) {
        const int n = AddDecoText(3);
        // Clears the preset's own text, so that a shorter one ends at a zero byte and nothing of
        // the old text follows it.
        std::memset(Rec(n).szText, 0, sizeof Rec(n).szText);
        std::memcpy(Rec(n).szText, c.bytes.constData(), static_cast<size_t>(c.bytes.size()));
        C3DText::SplitCharacters(Rec(n), Work(n));
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Work(n).nChars, c.count);
        // The codes listed are only the leading ones; for the long texts the count above covers
        // the rest.
        for (size_t k = 0; k < c.codes.size(); ++k)
            EXPECT_EQ(Work(n).aCharCode[k], c.codes[k]);
    }
}

} // namespace
