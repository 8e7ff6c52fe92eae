// Decoration frames: the template codes, the looks of the rows field by field, the shapes
// and the cut-out switches.
#include "decotext/DecoFrame.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A node as the common creator leaves it, with marks that show what a row did not touch.
ObjectRecord Fresh()
{
    // The whole record is zeroed, not just the fields set below, because
    // RowsOutsideTheGalleryChangeNothing compares two of these byte by byte.
    ObjectRecord o;
    std::memset(&o, 0, sizeof o);
    o.nHalfWidth = 50;
    o.nHalfHeight = 40;
    o.crLine = 0x123456;
    o.nLineWidth = 2;
    o.nLineStyle = LINE_SOLID;
    o.nLineCap = LINECAP_ROUND;
    o.fillFace.nFillKind = FILL_NONE;
    o.fillFace.crFill = 0xABCDEF;
    // A marker: row 16 leaves the 66 standing, while row 2 sets 0 and row 21 sets 23.
    o.nPatternInner = 66;
    for (EdgeRecord& e : o.aEdge) {
        e.bDraw = 1;
        e.nLink = EDGELINK_REVERSE;
        // Markers again: row 0 turns the 77 into 9, and row 16 turns the 77 and the 88 of its top
        // side into -1.
        e.nPatternMirror = 77;
        e.nPatternPosV = 88;
    }
    std::strcpy(o.szText, "frame");
    return o;
}

ObjectRecord WithRow(int n)
{
    // A failed preset is reported with EXPECT, since gtest's ASSERT macros cannot be used in a
    // function that returns a value. The record is returned even then, and the caller's field
    // checks fail after it.
    ObjectRecord o = Fresh();
    EXPECT_TRUE(CDecoFrame::ApplyPreset(o, n));
    return o;
}

TEST(DecoFrameTest, TemplateCodesCountTheSeriesInOrder)
{
    // A code's index is the start of its series plus its number less one. P starts at 0, C at 28,
    // A at 37, F at 51 and S at 77, so F12 is 51 + 11 = 62. An unknown series and an empty code
    // both give -1.
    const std::pair<const char*, int> cases[] = {
        {"P01", 0}, {"P09", 8}, {"P28", 27}, {"C01", 28}, {"C04", 31}, {"A01", 37}, {"A02", 38},
        {"F01", 51}, {"F12", 62}, {"X04", 76}, {"S01", 77}, {"S04", 80}, {"Z01", -1}, {"", -1},
    };
    for (const auto& [code, index] : cases)
        EXPECT_EQ(CDecoFrame::FindPlusCode(QString::fromLatin1(code)), index) << code;
}

TEST(DecoFrameTest, ShapesOfTheRows)
{
    for (int n = 0; n < DECO_FRAME_COUNT; ++n) {
        // Four rows have a shape of their own (5, 8, 14 and 19); every other row is a rectangle.
        const int expected = n == 5 ? SHAPE_CONVEX : (n == 8 || n == 19) ? SHAPE_STAR : n == 14 ? SHAPE_ELLIPSE : SHAPE_RECT;
        EXPECT_EQ(CDecoFrame::FrameShape(n), expected) << n;
    }
}

TEST(DecoFrameTest, RowsOutsideTheGalleryChangeNothing)
{
    // One below the first row, one past the last, and one far beyond.
    for (const int n : {-1, DECO_FRAME_COUNT, 1000}) {
        ObjectRecord o = Fresh();
        EXPECT_FALSE(CDecoFrame::ApplyPreset(o, n));
        // A refused row must leave the record untouched, so it is compared with a second fresh one
        // over its full size instead of field by field.
        const ObjectRecord fresh = Fresh();
        EXPECT_EQ(std::memcmp(&o, &fresh, sizeof o), 0) << n;
    }
}

TEST(DecoFrameTest, Row0HidesEverySideAndLaysP09AlongTopAndBottom)
{
    const ObjectRecord o = WithRow(0);
    // Hiding a side's line does not hide its pattern: bDraw is 0 on all four sides, yet sides 0
    // and 2 carry one.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(o.aEdge[k].bDraw, 0) << k;
    for (const int k : {0, 2}) {
        const EdgeRecord& e = o.aEdge[k];
        EXPECT_EQ(e.bPattern, 1);
        // A side stores the template index as it is: P09 is index 8. The corners store it plus
        // one, see row 2.
        EXPECT_EQ(e.nPatternKind, 8);
        EXPECT_EQ(e.nPatternMirror, 9);
        EXPECT_EQ(e.nPatternWidth, 99);
        EXPECT_EQ(e.nPatternHeight, 29);
        EXPECT_EQ(e.fill.nFillKind, FILL_PLUS_COLOURS);
    }
    for (const int k : {1, 3})
        EXPECT_EQ(o.aEdge[k].bPattern, 0);
    // Face and line are the creator's.
    EXPECT_EQ(o.crLine, 0x123456u);
    EXPECT_EQ(o.nLineWidth, 2);
    EXPECT_EQ(o.fillFace.nFillKind, FILL_NONE);
    EXPECT_EQ(o.bPattern, 0);
}

TEST(DecoFrameTest, Row2DentsTheSidesAndPutsA01OnTheCorners)
{
    const ObjectRecord o = WithRow(2);
    EXPECT_EQ(o.fillFace.nFillKind, FILL_LIGHT_RANDOM);
    // The row names only the kind of fill, so the colour is still the one Fresh() set.
    EXPECT_EQ(o.fillFace.crFill, 0xABCDEFu);
    EXPECT_EQ(o.anParam[0], 27);
    EXPECT_EQ(o.crLine, 0xDFECF9u);
    EXPECT_EQ(o.nLineWidth, 1);
    EXPECT_EQ(o.nLineStyle, LINE_RAINBOW);
    // Opposite sides share a dent: -27 for sides 0 and 2, -36 for sides 1 and 3.
    const int dents[4] = {-27, -36, -27, -36};
    for (int k = 0; k < 4; ++k) {
        // The row replaces the EDGELINK_REVERSE that Fresh() gave each side.
        EXPECT_EQ(o.aEdge[k].nLink, EDGELINK_SAME) << k;
        EXPECT_EQ(o.aEdge[k].nDent, dents[k]) << k;
        EXPECT_EQ(o.aEdge[k].bDraw, 1) << k;
        EXPECT_EQ(o.aEdge[k].bPattern, 0) << k;
    }
    EXPECT_EQ(o.bPattern, 1);
    // The corner pattern is stored as the template index plus one: A01 is index 37, so 38. That
    // keeps 0 free for the hook of row 21, which is no template.
    EXPECT_EQ(o.nPatternKind, 37 + 1);
    EXPECT_EQ(o.nPatternWidth, 5);
    EXPECT_EQ(o.nPatternHeight, 5);
    EXPECT_EQ(o.nPatternInner, 0);
    EXPECT_EQ(o.fillPattern.nFillKind, FILL_PLUS_COLOURS);
}

TEST(DecoFrameTest, Row16HasADentedTopWithC03AndC04OnTheCorners)
{
    const ObjectRecord o = WithRow(16);
    EXPECT_EQ(o.fillFace.nFillKind, FILL_SOLID);
    EXPECT_EQ(o.fillFace.crFill, 0xFFE9FFu);
    EXPECT_EQ(o.anParam[0], 45);
    EXPECT_EQ(o.crLine, 0xF9ECDFu);
    EXPECT_EQ(o.nLineWidth, 6);
    EXPECT_EQ(o.nLineStyle, LINE_TRIPLE);
    EXPECT_EQ(o.nLineCap, LINECAP_FLAT);

    // Side 0 is the top and side 2 the bottom; 1 and 3 are the two upright ones. Only the bottom
    // keeps its line in this row.
    const EdgeRecord& top = o.aEdge[0];
    EXPECT_EQ(top.bDraw, 0);
    EXPECT_EQ(top.nDent, 83);
    EXPECT_EQ(top.nLink, EDGELINK_NONE);
    EXPECT_EQ(top.bPattern, 1);
    // C03 on a side is its plain index, 28 + 2 = 30, while C04 on the corners below is 31 + 1.
    EXPECT_EQ(top.nPatternKind, 30);
    EXPECT_EQ(top.nPatternMirror, -1);
    EXPECT_EQ(top.nPatternWidth, 30);
    EXPECT_EQ(top.nPatternHeight, 30);
    EXPECT_EQ(top.nPatternPosV, -1);
    EXPECT_EQ(top.fill.nFillKind, FILL_PLUS_COLOURS);
    for (const int k : {1, 3}) {
        EXPECT_EQ(o.aEdge[k].bDraw, 0) << k;
        EXPECT_EQ(o.aEdge[k].nDent, -46) << k;
        // The same value as in Fresh(), unlike the top and the bottom, whose link the row sets to
        // EDGELINK_NONE.
        EXPECT_EQ(o.aEdge[k].nLink, EDGELINK_REVERSE) << k;
    }
    const EdgeRecord& bottom = o.aEdge[2];
    EXPECT_EQ(bottom.bDraw, 1);
    EXPECT_EQ(bottom.nLink, EDGELINK_NONE);
    EXPECT_EQ(bottom.bPattern, 0);
    EXPECT_EQ(bottom.nDent, 0);

    EXPECT_EQ(o.bPattern, 1);
    EXPECT_EQ(o.nPatternKind, 31 + 1);
    EXPECT_EQ(o.nPatternWidth, 2);
    EXPECT_EQ(o.nPatternHeight, 2);
    EXPECT_EQ(o.nPatternRound, 1);
    EXPECT_EQ(o.nPatternInner, 66); // not named by the row
    EXPECT_EQ(o.fillPattern.nFillKind, FILL_LIGHT_RANDOM);
}

TEST(DecoFrameTest, Row21PutsTheGradedHookOnTheCorners)
{
    const ObjectRecord o = WithRow(21);
    EXPECT_EQ(o.fillFace.nFillKind, FILL_LIGHT_RANDOM);
    EXPECT_EQ(o.crLine, 0x808080u);
    EXPECT_EQ(o.nLineWidth, 1);
    EXPECT_EQ(o.nLineStyle, LINE_BAND_11911);
    EXPECT_EQ(o.bPattern, 1);
    // Kind 0 together with bPattern set means the hook, not an absent pattern.
    EXPECT_EQ(o.nPatternKind, 0);
    EXPECT_EQ(o.nPatternWidth, 17);
    EXPECT_EQ(o.nPatternInner, 23);
    EXPECT_EQ(o.nPatternStartOuter, 17);
    EXPECT_EQ(o.nPatternHeight, 20);
    EXPECT_EQ(o.nPatternDistance, 29);
    EXPECT_EQ(o.fillPattern.nFillKind, FILL_GRADATION);
    EXPECT_EQ(o.fillPattern.nGradePattern, 11);
    // All 17 stops of the gradation are compared. A COLORREF holds red in its lowest byte, so
    // 0x00FFFF is yellow, 0x0082FF orange and 0x00FF00 green.
    const COLORREF stops[17] = {0xFFFFFF, 0,        0xFFFFFF, 0,        0x00FFFF, 0x00FFFF, 0x00FFFF, 0x00FFFF, 0x00FFFF,
                                0x0082FF, 0x00FF00, 0x0082FF, 0x00FF00, 0x00FF00, 0x0082FF, 0x00FF00, 0x0082FF};
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(o.fillPattern.crGrade[i], stops[i]) << i;
    for (const EdgeRecord& e : o.aEdge) {
        EXPECT_EQ(e.bDraw, 1);
        EXPECT_EQ(e.bPattern, 0);
    }
}

TEST(DecoFrameTest, RowsThatHideAllSidesStillPatternEachOfThem)
{
    // Each pair is a row and the template index on its sides: P10 is 0 + 9, F09 is 51 + 8 = 59.
    const std::pair<int, int> cases[] = {{11, 9}, {15, 59}}; // P10, F09
    for (const auto& [n, kind] : cases) {
        const ObjectRecord o = WithRow(n);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(o.aEdge[k].bDraw, 0) << n << " side " << k;
            EXPECT_EQ(o.aEdge[k].bPattern, 1) << n << " side " << k;
            EXPECT_EQ(o.aEdge[k].nPatternKind, kind) << n << " side " << k;
        }
    }
}

TEST(DecoFrameTest, CutOut)
{
    struct Case {
        DecoFrameSwitches sw;
        COLORREF crOwnLine;
        COLORREF crRefLine;
        BOOL bCutOut;
        BOOL bOutline;
        COLORREF crLine;
        const char* text;
    };
    // The first switch cuts out, the second asks for an outline and counts only when the first is
    // on. The outline takes the record's own line colour if it has one, else the reference colour,
    // else black (0). Without an outline the line colour stays as it was.
    const Case cases[] = {
        {{FALSE, TRUE}, CLR_NONE_VALUE, 0x00FF00, 0, 0, CLR_NONE_VALUE, "frame"},
        {{TRUE, FALSE}, CLR_NONE_VALUE, 0x00FF00, 1, 0, CLR_NONE_VALUE, ""},
        {{TRUE, TRUE}, CLR_NONE_VALUE, 0x00FF00, 1, 1, 0x00FF00, ""},
        {{TRUE, TRUE}, CLR_NONE_VALUE, CLR_NONE_VALUE, 1, 1, 0, ""},
        {{TRUE, TRUE}, 0x0000FF, 0x00FF00, 1, 1, 0x0000FF, ""},
    };
    for (const Case& c : cases) {
        ObjectRecord o = Fresh();
        // Odd sizes show the rounding: the cut-out margins become 61 / 2 = 30 and 41 / 2 = 20. The
        // 10s set below remain only when nothing is cut out.
        o.nHalfWidth = 61;
        o.nHalfHeight = 41;
        o.nCutOutMarginH = 10;
        o.nCutOutMarginV = 10;
        o.crLine = c.crOwnLine;
        CDecoFrame::ApplyCutOut(o, c.sw, c.crRefLine);
        EXPECT_EQ(o.bCutOut, c.bCutOut);
        EXPECT_EQ(o.bCutOutOutline, c.bOutline);
        EXPECT_EQ(o.crLine, c.crLine);
        // Cutting out also empties the text; with the switch off it stays "frame".
        EXPECT_STREQ(o.szText, c.text);
        EXPECT_EQ(o.nCutOutMarginH, c.bCutOut ? 30 : 10);
        EXPECT_EQ(o.nCutOutMarginV, c.bCutOut ? 20 : 10);
    }
}

} // namespace
