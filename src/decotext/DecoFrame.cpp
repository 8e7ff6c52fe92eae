// The 22 looks of decoration frames, one function per row, and what an insertion does
// with the cut-out switches.
#include "decotext/DecoFrame.h"

#include "plus/PlusTemplates.h"

#include <initializer_list>
#include <utility>

namespace {

// A side's pattern: plus object `code` laid along side k, mirrored with overlap m (-1 not
// mirrored), w x h, filled by kind.
void SidePattern(ObjectRecord& o, int k, const char* code, int m, int w, int h, int kind)
{
    EdgeRecord& e = o.aEdge[k];
    // The pattern switch is separate from bDraw, so a side that Hide has switched off can still
    // carry a pattern, in whichever order the two are called.
    e.bPattern = 1;
    e.nPatternKind = CDecoFrame::FindPlusCode(QString::fromLatin1(code));
    e.nPatternMirror = m;
    e.nPatternWidth = w;
    e.nPatternHeight = h;
    // Only the kind of fill is set. A row that wants a certain solid colour must write crFill
    // itself afterwards, as row 7 does.
    e.fill.nFillKind = kind;
}

// The pattern on the node's corners: plus object `code` (stored one up, 0 being the hook).
void CornerPattern(ObjectRecord& o, const char* code, int w, int h, int inner, int kind)
{
    o.bPattern = 1;
    // "P09" has index 8 and is stored as 9. A code of no series gives -1 and would be stored as 0,
    // which selects the hook.
    o.nPatternKind = CDecoFrame::FindPlusCode(QString::fromLatin1(code)) + 1;
    o.nPatternWidth = w;
    o.nPatternHeight = h;
    o.nPatternInner = inner;
    o.fillPattern.nFillKind = kind;
}

// Sets kind and colour together; FaceKind is for rows that leave the creator's colour in place.
void Face(ObjectRecord& o, int kind, COLORREF crFill)
{
    o.fillFace.nFillKind = kind;
    o.fillFace.crFill = crFill;
}

void FaceKind(ObjectRecord& o, int kind)
{
    o.fillFace.nFillKind = kind;
}

void Line(ObjectRecord& o, COLORREF cr, int width, int style)
{
    o.crLine = cr;
    o.nLineWidth = width;
    o.nLineStyle = style;
}

// A line of the default width.
void LineColourStyle(ObjectRecord& o, COLORREF cr, int style)
{
    o.crLine = cr;
    o.nLineStyle = style;
}

// Each pair is an index into anParam and its value. Slots not named keep the creator's values, and
// the indices are not checked. What a slot does depends on the node's shape, so the pairs must
// suit what FrameShape returns for that row.
void Params(ObjectRecord& o, std::initializer_list<std::pair<int, int>> values)
{
    for (const auto& [i, v] : values)
        o.anParam[i] = v;
}

// Clears only the drawing of the side; its link, dent and pattern stay in the record.
void Hide(ObjectRecord& o, std::initializer_list<int> sides)
{
    for (const int k : sides)
        o.aEdge[k].bDraw = 0;
}

void Link(ObjectRecord& o, std::initializer_list<int> sides, int nLink)
{
    for (const int k : sides)
        o.aEdge[k].nLink = nLink;
}

// Overwrites the dent of the named sides, so for a side named twice the later call counts.
void Dent(ObjectRecord& o, std::initializer_list<int> sides, int nDent)
{
    for (const int k : sides)
        o.aEdge[k].nDent = nDent;
}

// The array behind a list at namespace scope lives as long as the program, so passing the list by
// value to the helpers is fine.
constexpr std::initializer_list<int> ALL_SIDES = {0, 1, 2, 3};

void Row0(ObjectRecord& o)
{
    Hide(o, ALL_SIDES);
    SidePattern(o, 0, "P09", 9, 99, 29, FILL_PLUS_COLOURS);
    SidePattern(o, 2, "P09", 9, 99, 29, FILL_PLUS_COLOURS);
}

// Side 0 loses its line and carries the tall S01 strip instead; the other three keep their lines
// beneath F10 strips.
void Row1(ObjectRecord& o)
{
    Face(o, FILL_SOLID, 0xFCF5EF);
    Params(o, {{0, 45}});
    Line(o, 0xF9ECDF, 6, LINE_FADE_OUT);
    Hide(o, {0});
    Link(o, {0, 2}, EDGELINK_NONE);
    SidePattern(o, 0, "S01", 22, 99, 40, FILL_PLUS_COLOURS);
    SidePattern(o, 1, "F10", 17, 99, 20, FILL_PLUS_COLOURS);
    SidePattern(o, 3, "F10", 17, 99, 20, FILL_PLUS_COLOURS);
    SidePattern(o, 2, "F10", 17, 99, 33, FILL_PLUS_COLOURS);
}

void Row2(ObjectRecord& o)
{
    // No colour is given here, so crFill stays as the creator left it.
    FaceKind(o, FILL_LIGHT_RANDOM);
    Params(o, {{0, 27}});
    Line(o, 0xDFECF9, 1, LINE_RAINBOW);
    Link(o, ALL_SIDES, EDGELINK_SAME);
    Dent(o, {0, 2}, -27);
    Dent(o, {1, 3}, -36);
    CornerPattern(o, "A01", 5, 5, 0, FILL_PLUS_COLOURS);
}

void Row3(ObjectRecord& o)
{
    Face(o, FILL_SOLID, 0xFFE9FF);
    Params(o, {{0, 45}});
    Line(o, 0xFFA0FF, 1, LINE_BAND_14341);
    Link(o, ALL_SIDES, EDGELINK_NONE);
    Dent(o, {3}, -77);
    SidePattern(o, 0, "S03", 9, 99, 77, FILL_PLUS_COLOURS);
}

void Row4(ObjectRecord& o)
{
    Face(o, FILL_SOLID, 0xFFE9FF);
    Params(o, {{0, 31}});
    Line(o, 0xFFA0FF, 3, LINE_DASHDOTDOT);
    Link(o, {1, 3}, EDGELINK_NONE);
    SidePattern(o, 1, "F07", -1, 34, 20, FILL_PLUS_COLOURS);
}

void Row5(ObjectRecord& o)
{
    Face(o, FILL_LIGHT_RANDOM, 0xF0CAA6);
    // Row 5 is the one row with a convex shape, hence parameter slots that the rectangles do not
    // set.
    Params(o, {{0, 59}, {3, 75}, {6, 25}, {8, 36}, {13, 18}});
    Line(o, 0xFF8057, 1, LINE_7FOLD);
    Dent(o, {0}, -50);
    Dent(o, {1, 3}, -55);
    Link(o, {0, 2}, EDGELINK_NONE);
    SidePattern(o, 2, "P10", 25, 99, 60, FILL_PLUS_COLOURS);
}

void Row6(ObjectRecord& o)
{
    // The width is left to the creator; only colour, style and cap change.
    LineColourStyle(o, 0x008000, LINE_BAND_21712);
    o.nLineCap = LINECAP_FLAT;
    Hide(o, {1, 3});
}

void Row7(ObjectRecord& o)
{
    Face(o, FILL_LIGHT_RANDOM, 0xFCF5EF);
    Params(o, {{0, 69}});
    Line(o, 0x008080, 1, LINE_FADE_IN);
    for (const int k : {0, 2}) {
        SidePattern(o, k, "F10", 8, 92, 37, FILL_PLUS_COLOURS);
        // SidePattern does not write the position fields, so they can be set after it; sides left
        // out keep the creator's positions.
        o.aEdge[k].nPatternPosV = 4;
    }
    Dent(o, {1, 3}, -24);
    for (const int k : {1, 3}) {
        SidePattern(o, k, "F01", -1, 20, 18, FILL_SOLID);
        // A solid fill needs its colour: 0x7878FF is red 255, green 120, blue 120, a light red.
        o.aEdge[k].fill.crFill = 0x7878FF;
    }
}

// Rows 8 and 19: a star with patterns on its convex corners only.
void Star(ObjectRecord& o, COLORREF crLine, int nStyle)
{
    // Both rows must stay mapped to the star in FrameShape, because slots 7 and 8 are set for that
    // shape. The corner pattern itself is added by each row.
    FaceKind(o, FILL_LIGHT_RANDOM);
    Params(o, {{7, 9}, {8, 87}});
    Line(o, crLine, 1, nStyle);
    o.nPatternApply = 1;
}

void Row8(ObjectRecord& o)
{
    Star(o, 0xDFECF9, LINE_PALE_RAINBOW);
    CornerPattern(o, "F11", 2, 2, 0, FILL_LIGHT_RANDOM);
}

void Row9(ObjectRecord& o)
{
    Face(o, FILL_SOLID, 0xFCF7F3);
    Params(o, {{0, -19}});
    Line(o, 0x800080, 1, LINE_5FOLD);
    CornerPattern(o, "F08", 1, 1, 5, FILL_PLUS_COLOURS);
}

void Row10(ObjectRecord& o)
{
    Face(o, FILL_SOLID, 0xD5FFFF);
    Params(o, {{0, 80}});
    Line(o, 0x008080, 1, LINE_TRIPLE);
    Link(o, {1, 3}, EDGELINK_NONE);
    SidePattern(o, 1, "F12", -1, 20, 20, FILL_PLUS_COLOURS);
    o.aEdge[1].nPatternPosH = 50;
}

void Row11(ObjectRecord& o)
{
    Face(o, FILL_SOLID, 0xD5FFFF);
    Params(o, {{0, 52}});
    Line(o, 0x800080, 1, LINE_DOUBLE);
    Hide(o, ALL_SIDES);
    // One strip for each side, all with the same size and overlap, so the frame consists of
    // patterns alone.
    for (const int k : ALL_SIDES)
        SidePattern(o, k, "P10", 11, 99, 37, FILL_LIGHT_RANDOM);
}

void Row12(ObjectRecord& o)
{
    Hide(o, ALL_SIDES);
    SidePattern(o, 0, "P03", 9, 99, 20, FILL_PLUS_COLOURS);
    SidePattern(o, 2, "P03", 9, 99, 20, FILL_PLUS_COLOURS);
}

void Row13(ObjectRecord& o)
{
    Hide(o, ALL_SIDES);
    SidePattern(o, 0, "S02", 9, 99, 86, FILL_PLUS_COLOURS);
    SidePattern(o, 2, "S02", 9, 99, 86, FILL_PLUS_COLOURS);
}

void Row14(ObjectRecord& o)
{
    Face(o, FILL_LIGHT_RANDOM, 0xD5FFFF);
    Params(o, {{0, 7}});
    Line(o, 0x808080, 1, LINE_FADE_IN);
    CornerPattern(o, "F03", 1, 1, -12, FILL_LIGHT_RANDOM);
}

void Row15(ObjectRecord& o)
{
    FaceKind(o, FILL_LIGHT_RANDOM);
    Hide(o, ALL_SIDES);
    for (const int k : ALL_SIDES)
        SidePattern(o, k, "F09", 0, 99, 20, FILL_PLUS_COLOURS);
}

void Row16(ObjectRecord& o)
{
    Face(o, FILL_SOLID, 0xFFE9FF);
    Params(o, {{0, 45}});
    Line(o, 0xF9ECDF, 6, LINE_TRIPLE);
    o.nLineCap = LINECAP_FLAT;
    Hide(o, {0, 1, 3});
    Dent(o, {0}, 83);
    Link(o, {0, 2}, EDGELINK_NONE);
    SidePattern(o, 0, "C03", -1, 30, 30, FILL_PLUS_COLOURS);
    o.aEdge[0].nPatternPosV = -1;
    Dent(o, {1, 3}, -46);
    // Passing the node's own nPatternInner back keeps the creator's value, since CornerPattern
    // would otherwise overwrite it.
    CornerPattern(o, "C04", 2, 2, o.nPatternInner, FILL_LIGHT_RANDOM);
    o.nPatternRound = 1; // the corner pattern follows the vertical reference line
}

void Row17(ObjectRecord& o)
{
    LineColourStyle(o, 0x008000, LINE_BAND_33133);
    o.nLineCap = LINECAP_FLAT;
    Hide(o, {1, 3});
    Link(o, {0, 2}, EDGELINK_NONE);
    // An overlap of 0 still means a mirrored pattern; only -1 turns mirroring off.
    SidePattern(o, 0, "F09", 0, 50, 37, FILL_PLUS_COLOURS);
    o.aEdge[0].nPatternPosV = 1;
    SidePattern(o, 2, "F10", 0, 60, 26, FILL_PLUS_COLOURS);
    o.aEdge[2].bPatternFlipV = 1;
}

void Row18(ObjectRecord& o)
{
    Line(o, 0x008000, 4, LINE_DOUBLE_INNER_DASHDOT);
    Link(o, {0, 2}, EDGELINK_NONE);
    Dent(o, {2}, -50);
}

void Row19(ObjectRecord& o)
{
    Star(o, 0x008000, LINE_BAND_41314);
    CornerPattern(o, "F12", 7, 7, 0, FILL_PLUS_COLOURS);
}

void Row20(ObjectRecord& o)
{
    FaceKind(o, FILL_LIGHT_RANDOM);
    Params(o, {{0, 41}});
    Line(o, 0xC0C0C0, 1, LINE_BAND_14341);
    Link(o, {0, 2}, EDGELINK_NONE);
    Dent(o, {0}, -65);
    SidePattern(o, 0, "A02", -1, 30, 30, FILL_PLUS_COLOURS);
    o.aEdge[0].nPatternPosH = 50;
    o.aEdge[0].nPatternPosV = 14;
}

// The built-in hook pattern on the corners, filled by a gradation of white, black,
// yellow, orange and green stops.
void Row21(ObjectRecord& o)
{
    FaceKind(o, FILL_LIGHT_RANDOM);
    Line(o, 0x808080, 1, LINE_BAND_11911);
    // The fields are written directly because CornerPattern looks up a code and adds 1, while the
    // hook is kind 0 and has no code.
    o.bPattern = 1;
    o.nPatternKind = 0;
    o.nPatternWidth = 17;
    o.nPatternInner = 23;
    o.nPatternStartOuter = 17;
    o.nPatternHeight = 20;
    o.nPatternDistance = 29;
    FillSpec& f = o.fillPattern;
    f.nFillKind = FILL_GRADATION;
    f.nGradePattern = 11;
    // Red is the low byte of a COLORREF, so 0x00FFFF is yellow and 0x0082FF orange. The count of
    // 17 must match the loop below and fit crGrade.
    constexpr COLORREF stops[17] = {0xFFFFFF, 0,        0xFFFFFF, 0,        0x00FFFF, 0x00FFFF,
                                    0x00FFFF, 0x00FFFF, 0x00FFFF, 0x0082FF, 0x00FF00, 0x0082FF,
                                    0x00FF00, 0x00FF00, 0x0082FF, 0x00FF00, 0x0082FF};
    for (int i = 0; i < 17; ++i)
        f.crGrade[i] = stops[i];
}

using RowFn = void (*)(ObjectRecord&);
// The position in this table is the row number. A new row needs a higher DECO_FRAME_COUNT and an
// entry here; an entry left out would be a null pointer that ApplyPreset calls. Rows with a shape
// other than the rectangle also need a case in FrameShape.
constexpr RowFn ROWS[DECO_FRAME_COUNT] = {Row0,  Row1,  Row2,  Row3,  Row4,  Row5,  Row6,  Row7,
                                          Row8,  Row9,  Row10, Row11, Row12, Row13, Row14, Row15,
                                          Row16, Row17, Row18, Row19, Row20, Row21};

} // namespace

// Does not check the range: a number outside the table also gives a rectangle, and ApplyPreset is
// what refuses it.
int CDecoFrame::FrameShape(int n)
{
    switch (n) {
    case 5: return SHAPE_CONVEX;
    case 8:
    case 19: return SHAPE_STAR;
    case 14: return SHAPE_ELLIPSE;
    default: return SHAPE_RECT;
    }
}

int CDecoFrame::FindPlusCode(const QString& strCode)
{
    // The leading :: picks the global function; without it the member would call itself.
    return ::FindPlusCode(strCode);
}

// The range is checked before the table is read, so a refused number leaves the node unchanged.
// The shape is not set here: it has to come from FrameShape.
BOOL CDecoFrame::ApplyPreset(ObjectRecord& o, int n)
{
    if (n < 0 || n >= DECO_FRAME_COUNT)
        return FALSE;
    ROWS[n](o);
    return TRUE;
}

// Belongs after ApplyPreset and after the node has its size, because it reads the line colour and
// the half sizes.
void CDecoFrame::ApplyCutOut(ObjectRecord& o, const DecoFrameSwitches& sw, COLORREF crRefLine)
{
    // The outline switch has no effect on its own.
    if (!sw.bOutMode)
        return;
    o.bCutOut = 1;
    o.bCutOutOutline = sw.bOutDraw;
    // Whole-number division: the default half size of 50 x 40 gives margins of 25 and 20, and an
    // odd 51 also gives 25.
    o.nCutOutMarginH = o.nHalfWidth / 2;
    o.nCutOutMarginV = o.nHalfHeight / 2;
    o.szText[0] = '\0';
    // A line colour set by the row or the creator wins; the reference colour only fills in for
    // "none".
    if (sw.bOutDraw && o.crLine == CLR_NONE_VALUE)
        o.crLine = crRefLine == CLR_NONE_VALUE ? 0 : crRefLine;
}
