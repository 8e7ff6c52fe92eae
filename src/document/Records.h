// The document's records. They are file formats: each is read and written byte for
// byte, so every offset and size is pinned below. No pointer lives inside a record; a
// picture is a handle into the application's picture table.
#pragma once

#include "document/ParamSlots.h"
#include "platform/WinTypes.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

// Limits
constexpr int MAX_OBJECTS = 1000;      // objects in use; the table has one slot more
constexpr int OBJECT_SLOTS = 1001;
constexpr int MAX_PLUS_OBJECTS = 100;
constexpr int PLUS_OBJECT_SLOTS = 101;
// The records below write their array lengths as plain numbers, so a changed limit reaches no
// array by itself: 240 is repeated in PlusObject::ptPoints, 30 in anBlockPalette and 241 in
// ptOutline. Changing such an array moves the offsets behind it, and files already written no
// longer match.
constexpr int MAX_PLUS_POINTS = 240;
constexpr int MAX_PLUS_BLOCKS = 30;
// Bytes, not characters: a double-byte character takes two, so 150 of them fill a text. szText has
// 301 bytes to leave one for the terminating zero.
constexpr int MAX_TEXT_BYTES = 300;
// One more than MAX_PLUS_POINTS, so an outline of 240 points still leaves an entry over.
constexpr int MAX_OUTLINE_POINTS = 241;
constexpr int MAX_TEXT_LINES = 100;
// One entry for each byte szText can hold, its terminator included: 300 + 1.
constexpr int MAX_DECO_CHARS = 301;

// Object kinds
constexpr int OBJ_NODE = 1;
// The kinds begin at 1, so a record that is zero throughout is of no kind until nKind is set.
constexpr int OBJ_ARC = 2;
constexpr int OBJ_TEXT = 3;

// Shape types
constexpr int SHAPE_IMAGE = 1;
// Shape numbers are stored in nShape of every written record, so a new shape needs an unused
// number; renumbering an old one would change what existing files show.
constexpr int SHAPE_RECT = 2;
constexpr int SHAPE_ELLIPSE = 3;
constexpr int SHAPE_POLYGON = 4;
constexpr int SHAPE_STAR = 5;
constexpr int SHAPE_MEMO = 6;
constexpr int SHAPE_ARROW = 7;
constexpr int SHAPE_DOUBLE_ARROW = 8;
constexpr int SHAPE_DASHED_ARROW = 9;
constexpr int SHAPE_CURVED_ARROW = 10;
constexpr int SHAPE_E_ARROW = 11;
constexpr int SHAPE_F_ARROW = 12;
constexpr int SHAPE_H_ARROW = 13;
constexpr int SHAPE_L_ARROW = 14;
constexpr int SHAPE_T_ARROW = 15;
constexpr int SHAPE_U_ARROW = 16;
constexpr int SHAPE_X_ARROW = 17;
constexpr int SHAPE_Z_ARROW = 18;
constexpr int SHAPE_BUTTON = 19;
constexpr int SHAPE_CUBE = 20;
constexpr int SHAPE_PROCESS = 21;
constexpr int SHAPE_LOOP = 22;
constexpr int SHAPE_DATABASE = 23;
constexpr int SHAPE_PARALLELOGRAM = 24;
constexpr int SHAPE_UPPER_HEMISPHERE = 25;
constexpr int SHAPE_LOWER_HEMISPHERE = 26;
constexpr int SHAPE_BRIDGE = 27;
constexpr int SHAPE_BALLOON = 28;
constexpr int SHAPE_CLOUD_BALLOON = 29;
constexpr int SHAPE_FACE_BALLOON = 30;
constexpr int SHAPE_PAPER = 31;
constexpr int SHAPE_SCALE = 32;
constexpr int SHAPE_CROSS = 33;
constexpr int SHAPE_CRANK = 34;
constexpr int SHAPE_CONVEX = 35;
constexpr int SHAPE_CONCAVE = 36;
// The numbers above end at 36, so 37..999 stay free below this base.
constexpr int SHAPE_PLUS_BASE = 1000;

// Arc kinds
constexpr int ARC_AUTO = 0;
// Stored in nArcKind, so the numbers are fixed by the file format like those of the shapes. A
// zeroed record reads as ARC_AUTO.
constexpr int ARC_STRAIGHT = 1;
constexpr int ARC_VPARALLEL = 2;
constexpr int ARC_V1POINT = 3;
constexpr int ARC_V2POINT = 4;
constexpr int ARC_V3POINT = 5;
constexpr int ARC_HPARALLEL = 6;
constexpr int ARC_H1POINT = 7;
constexpr int ARC_H2POINT = 8;
constexpr int ARC_H3POINT = 9;
constexpr int ARC_LIGHTNING = 10;
constexpr int ARC_OMISSION = 11;
constexpr int ARC_STRADDLE = 12;
constexpr int ARC_CURVE1 = 13;
constexpr int ARC_CURVE2 = 14;
constexpr int ARC_CURVE3 = 15;
constexpr int ARC_MOUNTAIN = 16;
constexpr int ARC_WAVE = 17;
constexpr int ARC_JAGGED_MOUNTAIN = 18;
constexpr int ARC_JAGGED_WAVE = 19;
constexpr int ARC_TRAIN = 20;
constexpr int ARC_JR_LINE = 21;
constexpr int ARC_BEADS = 22;
constexpr int ARC_WIDE_CURVE = 23;

// Arc end points
constexpr int AUTO_END_POINT = -1;
// Both special values are negative and so cannot be taken for an index into an array of points.
// MakeFreeArc stores this one for both ends, together with the object id -1.
constexpr int FREE_END_POINT = -2;

// Line styles
constexpr int LINE_SOLID = 0;
// Line styles are stored as numbers too; a zeroed style is solid.
constexpr int LINE_DASH = 1;
constexpr int LINE_DOT = 2;
constexpr int LINE_DASHDOT = 3;
constexpr int LINE_DASHDOTDOT = 4;
constexpr int LINE_DOUBLE = 5;
// The styles 5..9 repeat the order of 0..4, so a single style plus LINE_DOUBLE gives its double
// form: LINE_DOT 2 + 5 = 7, LINE_DOUBLE_DOT. Keep both runs in step.
constexpr int LINE_DOUBLE_DASH = 6;
constexpr int LINE_DOUBLE_DOT = 7;
constexpr int LINE_DOUBLE_DASHDOT = 8;
constexpr int LINE_DOUBLE_DASHDOTDOT = 9;
constexpr int LINE_DOUBLE_INNER_DASH = 10;
// This run has no solid member and so starts one step later: LINE_DASHDOT 3 goes with 10 + (3 - 1)
// = 12, LINE_DOUBLE_INNER_DASHDOT.
constexpr int LINE_DOUBLE_INNER_DOT = 11;
constexpr int LINE_DOUBLE_INNER_DASHDOT = 12;
constexpr int LINE_DOUBLE_INNER_DASHDOTDOT = 13;
constexpr int LINE_TRIPLE = 14;
// From LINE_TRIPLE to LINE_7FOLD the number of lines is the value less 11: 16 - 11 = 5 for
// LINE_5FOLD.
constexpr int LINE_4FOLD = 15;
constexpr int LINE_5FOLD = 16;
constexpr int LINE_6FOLD = 17;
constexpr int LINE_7FOLD = 18;
constexpr int LINE_FADE_OUT = 19;
constexpr int LINE_FADE_IN = 20;
constexpr int LINE_RAINBOW = 21;
constexpr int LINE_PALE_RAINBOW = 22;
constexpr int LINE_BAND_11911 = 23;
constexpr int LINE_BAND_12721 = 24;
constexpr int LINE_BAND_13531 = 25;
constexpr int LINE_BAND_14341 = 26;
constexpr int LINE_BAND_15151 = 27;
constexpr int LINE_BAND_21712 = 28;
constexpr int LINE_BAND_22522 = 29;
constexpr int LINE_BAND_23332 = 30;
constexpr int LINE_BAND_24142 = 31;
constexpr int LINE_BAND_31513 = 32;
constexpr int LINE_BAND_32323 = 33;
constexpr int LINE_BAND_33133 = 34;
constexpr int LINE_BAND_41314 = 35;
constexpr int LINE_BAND_42124 = 36;
constexpr int LINE_BAND_51115 = 37;
constexpr int LINE_DARK_RANDOM = 38;
constexpr int LINE_LIGHT_RANDOM = 39;
// One past the last style, so a valid style s has 0 <= s < 40. A style added at the end has to
// raise it.
constexpr int LINE_STYLE_COUNT = 40;

// Line caps and joins
constexpr int LINECAP_ROUND = 0;
// These are not the GDI pen flags and need translating before they go into a pen: PS_ENDCAP_FLAT
// is 0x200, LINECAP_FLAT is 2.
constexpr int LINECAP_SQUARE = 1;
constexpr int LINECAP_FLAT = 2;
constexpr int LINEJOIN_BEVEL = 0;
// The order differs from GDI as well, where the round join is the zero value. Here a zeroed record
// has bevelled joins and round caps, so MakeFreeArc has to set mitred joins and flat caps itself.
constexpr int LINEJOIN_ROUND = 1;
constexpr int LINEJOIN_MITER = 2;

// Arc-end kinds
constexpr int ARCEND_NONE = 0;
// Zero means no decoration, so zeroed ends draw none whatever their other fields hold.
constexpr int ARCEND_ARROW = 1;
constexpr int ARCEND_CIRCLE = 2;
constexpr int ARCEND_RECT = 3;

// Fill kinds
constexpr int FILL_NONE = 0;
constexpr int FILL_SOLID = 1;
constexpr int FILL_GRADATION = 2;
constexpr int FILL_LIGHT_RANDOM = 3;
constexpr int FILL_DARK_RANDOM = 4;
constexpr int FILL_PLUS_COLOURS = 5;
constexpr int FILL_TEXTURE = 101;       // 101..500 = texture index + 101
// Each texture run holds 400 indices, 0..399, and the two lie 400 apart: texture 7 is fill 108 in
// the first run and 508 in this one. More than 400 textures would make the runs overlap.
constexpr int FILL_TEXTURE_ROT90 = 501; // 501..900 = texture index + 501

// Decorated-text styles (parameter 0 of a decorated text)
constexpr int TEXTSTYLE_PLAIN = 0;
// Zeroed parameters give TEXTSTYLE_PLAIN.
constexpr int TEXTSTYLE_WHITE_TOP = 1;
constexpr int TEXTSTYLE_FLAT_TOP = 2;
constexpr int TEXTSTYLE_EMBROIDERY = 3;
constexpr int TEXTSTYLE_ICE = 4;
constexpr int TEXTSTYLE_METAL = 5;
constexpr int TEXTSTYLE_CRYSTAL = 6;
constexpr int TEXTSTYLE_SHINE = 7;
constexpr int TEXTSTYLE_PLASTIC = 8;
constexpr int TEXTSTYLE_SUNKEN = 9;
constexpr int TEXTSTYLE_DARK_TOP = 10;
constexpr int TEXTSTYLE_ANGULAR = 11;
constexpr int TEXTSTYLE_VOLUME = 12;
constexpr int TEXTSTYLE_BURNT = 13;
constexpr int TEXTSTYLE_EDGED = 14;
constexpr int TEXTSTYLE_THERMOGRAPHY = 15;

// Edge links
constexpr int EDGELINK_NONE = 0;
constexpr int EDGELINK_SAME = 1;
constexpr int EDGELINK_REVERSE = 2;

// Text directions
constexpr int TEXTDIR_HORIZONTAL = 0;
constexpr int TEXTDIR_VERTICAL = 1;
constexpr int TEXTDIR_VERTICAL_LEFT = 2;

// How an area is filled, used for an object's face, its pattern and each of its edges.
// MakeBlankRecord sets only the face fill to "none" in kind, colour and gradation pattern; the
// pattern and edge fills stay zeroed, which is kind FILL_NONE but colour black and pattern 0.
struct FillSpec {
    int32_t nGradePattern;
    BOOL bGradeRotate;
    // Seventeen colours of 4 bytes take 68, which puts nFillKind at 8 + 68 = 76. DocHeader keeps a
    // run of the same length for the background.
    COLORREF crGrade[17];
    int32_t nFillKind;
    COLORREF crFill;
};
static_assert(sizeof(FillSpec) == 84);
// Standard layout is what makes offsetof well defined here, and trivial copying is what allows a
// record to be read, written and copied as raw bytes. A virtual method, a QString or a std::vector
// as a member would break one or both.
static_assert(std::is_standard_layout_v<FillSpec> && std::is_trivially_copyable_v<FillSpec>);
static_assert(offsetof(FillSpec, nGradePattern) == 0);
static_assert(offsetof(FillSpec, bGradeRotate) == 4);
static_assert(offsetof(FillSpec, crGrade) == 8);
static_assert(offsetof(FillSpec, nFillKind) == 76);
static_assert(offsetof(FillSpec, crFill) == 80);

// One of an object's four edges. BOOL is a 4-byte int, so thirteen fields of 4 bytes come before
// the fill, 13 * 4 = 52, and 52 + 84 gives the 136 bytes. A BOOL read from a file can hold any
// int: test it for non-zero, not for equality with TRUE.
struct EdgeRecord {
    BOOL bDraw;
    int32_t nDent;
    int32_t nLink;
    BOOL bPattern;
    int32_t nPatternMirror;
    BOOL bPatternFlipH;
    BOOL bPatternFlipV;
    int32_t nPatternKind;
    int32_t nPatternWidth;
    int32_t nPatternHeight;
    int32_t nPatternPosH;
    int32_t nPatternPosV;
    int32_t nPatternLineWidth;
    FillSpec fill;
};
static_assert(sizeof(EdgeRecord) == 136);
static_assert(std::is_standard_layout_v<EdgeRecord> && std::is_trivially_copyable_v<EdgeRecord>);
static_assert(offsetof(EdgeRecord, bDraw) == 0);
static_assert(offsetof(EdgeRecord, nDent) == 4);
static_assert(offsetof(EdgeRecord, nLink) == 8);
static_assert(offsetof(EdgeRecord, bPattern) == 12);
static_assert(offsetof(EdgeRecord, nPatternMirror) == 16);
static_assert(offsetof(EdgeRecord, bPatternFlipH) == 20);
static_assert(offsetof(EdgeRecord, bPatternFlipV) == 24);
static_assert(offsetof(EdgeRecord, nPatternKind) == 28);
static_assert(offsetof(EdgeRecord, nPatternWidth) == 32);
static_assert(offsetof(EdgeRecord, nPatternHeight) == 36);
static_assert(offsetof(EdgeRecord, nPatternPosH) == 40);
static_assert(offsetof(EdgeRecord, nPatternPosV) == 44);
static_assert(offsetof(EdgeRecord, nPatternLineWidth) == 48);
static_assert(offsetof(EdgeRecord, fill) == 52);

// The decoration at one end of an arc. It has its own fill, line colour, width and style, separate
// from those of the arc's line.
struct ArcEnd {
    int32_t nKind;
    int32_t nLength;
    int32_t nWidth;
    COLORREF crFill;
    COLORREF crLine;
    int32_t nLineWidth;
    int32_t nLineStyle;
};
static_assert(sizeof(ArcEnd) == 28);
static_assert(std::is_standard_layout_v<ArcEnd> && std::is_trivially_copyable_v<ArcEnd>);
static_assert(offsetof(ArcEnd, nKind) == 0);
static_assert(offsetof(ArcEnd, nLength) == 4);
static_assert(offsetof(ArcEnd, nWidth) == 8);
static_assert(offsetof(ArcEnd, crFill) == 12);
static_assert(offsetof(ArcEnd, crLine) == 16);
static_assert(offsetof(ArcEnd, nLineWidth) == 20);
static_assert(offsetof(ArcEnd, nLineStyle) == 24);

// One flat record serves nodes, arcs and texts, and nKind tells which fields count: nodes and
// texts are placed by centre and half sizes, arcs by aptEnd. Fields of the other kinds are still
// stored. New data can only go where the pinned offsets leave room, so an inserted member fails
// the assertions below.
struct ObjectRecord {
    int32_t nKind;
    int32_t nId;
    // -1 stands for no object at that end, as MakeFreeArc stores it.
    int32_t anEndObjectId[2];
    int32_t anEndPoint[2];
    // The order of the ends is the arc's direction; the second may lie left of or above the first,
    // so their differences can be negative.
    POINT aptEnd[2];
    int32_t nRoundRadius;
    int32_t nPointCount;
    BOOL bFlipH;
    BOOL bFlipV;
    int32_t nArcKind;
    int32_t nShape;
    int32_t xCenter;
    int32_t yCenter;
    // The box runs from centre minus half to centre plus half, so its size is even: a width of 101
    // is stored as a half of 50 and comes back as 100.
    int32_t nHalfWidth;
    int32_t nHalfHeight;
    FillSpec fillFace;
    COLORREF crShade;
    COLORREF crShadow;
    int32_t nShadowDx;
    int32_t nShadowDy;
    // In percent of the object's size; a blank record holds 100, not 0.
    int32_t nShadowSize;
    COLORREF crLine;
    int32_t nLineWidth;
    int32_t nLineStyle;
    int32_t nLineCap;
    int32_t nLineJoin;
    // The fields before end at 204, and a double aligned to 8 bytes can start no earlier than 208.
    // Naming the gap keeps that offset even with a compiler that aligns doubles to 4, and lets
    // ObjectRecord{} clear the bytes.
    BYTE _pad204[4];
    double dAngle;
    // Counts only together with a text: the alignment commands treat an object with this flag and
    // an empty szText as having no text rectangle of its own.
    BOOL bTextSeparate;
    BOOL bTextRotate;
    BOOL bTextLink;
    BOOL bFixed;
    BOOL bPattern;
    int32_t nPatternKind;
    int32_t nPatternApply;
    int32_t nPatternWidth;
    int32_t nPatternInner;
    int32_t nPatternRound;
    int32_t nPatternStartOuter;
    int32_t nPatternHeight;
    int32_t nPatternDistance;
    int32_t nPatternLineWidth;
    FillSpec fillPattern;
    // Four edges of 136 bytes take 544, from 356 up to anParam at 900.
    EdgeRecord aEdge[4];
    // The offsets pin PARAM_COUNT at (1012 - 900) / 4 = 28. Another slot would push every later
    // field along and fail the assertion on anReserved.
    int32_t anParam[PARAM_COUNT]; // slots in document/ParamSlots.h
    int32_t anReserved[2];
    char szText[301];
    // Fills the text's odd length up to a multiple of 4: 1020 + 301 = 1321, and the next int32_t
    // starts at 1324.
    BYTE _pad1321[3];
    int32_t anMargin[4];
    int32_t nAlignH;
    int32_t nAlignV;
    int32_t nLineSpacing;
    BOOL bWordWrap;
    int32_t nTextDirection;
    // Unlike the optional colours, this one is left at 0 by MakeBlankRecord, so a new text is
    // black.
    COLORREF crText;
    COLORREF crTextBack;
    // As long as a GDI face name, LF_FACESIZE, with the terminating zero among the 32 bytes.
    char szFontName[32];
    int32_t nFontSize;
    BOOL bBold;
    BOOL bItalic;
    BOOL bStrikeOut;
    BOOL bUnderline;
    // In unzoomed canvas pixels and absolute, not relative to the centre, so whatever moves an
    // object has to move this rectangle too.
    RECT rcText;
    COLORREF crTextRectFill;
    COLORREF crTextRectLine;
    int32_t nTextRectLineWidth;
    int32_t nTextRectLineStyle;
    int32_t nTextRectRound;
    // Falls on a multiple of 8 by itself, 1456 = 182 * 8, so no padding is needed before it.
    double dTextAngle;
    COLORREF crTextRectShadow;
    int32_t nTextRectShadowDx;
    int32_t nTextRectShadowDy;
    int32_t nTextRectLight;
    ArcEnd aArcEnd[2];
    // A 32-bit handle in spite of its prefix. A real pointer would be 8 bytes in a 64-bit build
    // and would change the record's size.
    uint32_t pPicture;
    COLORREF crTransparent;
    int32_t nTranslucency;
    BOOL bCutOut;
    BOOL bCutOutOutline;
    int32_t nCutOutMarginH;
    int32_t nCutOutMarginV;
    // Ends at 1568 = 196 * 8, so the compiler adds no unnamed tail bytes for the doubles'
    // alignment.
    BOOL bBlackTransparent;
};
static_assert(sizeof(ObjectRecord) == 1568);
static_assert(std::is_standard_layout_v<ObjectRecord> && std::is_trivially_copyable_v<ObjectRecord>);
static_assert(offsetof(ObjectRecord, nKind) == 0);
static_assert(offsetof(ObjectRecord, nId) == 4);
static_assert(offsetof(ObjectRecord, anEndObjectId) == 8);
static_assert(offsetof(ObjectRecord, anEndPoint) == 16);
static_assert(offsetof(ObjectRecord, aptEnd) == 24);
static_assert(offsetof(ObjectRecord, nRoundRadius) == 40);
static_assert(offsetof(ObjectRecord, nPointCount) == 44);
static_assert(offsetof(ObjectRecord, bFlipH) == 48);
static_assert(offsetof(ObjectRecord, bFlipV) == 52);
static_assert(offsetof(ObjectRecord, nArcKind) == 56);
static_assert(offsetof(ObjectRecord, nShape) == 60);
static_assert(offsetof(ObjectRecord, xCenter) == 64);
static_assert(offsetof(ObjectRecord, yCenter) == 68);
static_assert(offsetof(ObjectRecord, nHalfWidth) == 72);
static_assert(offsetof(ObjectRecord, nHalfHeight) == 76);
static_assert(offsetof(ObjectRecord, fillFace) == 80);
static_assert(offsetof(ObjectRecord, crShade) == 164);
static_assert(offsetof(ObjectRecord, crShadow) == 168);
static_assert(offsetof(ObjectRecord, nShadowDx) == 172);
static_assert(offsetof(ObjectRecord, nShadowDy) == 176);
static_assert(offsetof(ObjectRecord, nShadowSize) == 180);
static_assert(offsetof(ObjectRecord, crLine) == 184);
static_assert(offsetof(ObjectRecord, nLineWidth) == 188);
static_assert(offsetof(ObjectRecord, nLineStyle) == 192);
static_assert(offsetof(ObjectRecord, nLineCap) == 196);
static_assert(offsetof(ObjectRecord, nLineJoin) == 200);
static_assert(offsetof(ObjectRecord, _pad204) == 204);
static_assert(offsetof(ObjectRecord, dAngle) == 208);
static_assert(offsetof(ObjectRecord, bTextSeparate) == 216);
static_assert(offsetof(ObjectRecord, bTextRotate) == 220);
static_assert(offsetof(ObjectRecord, bTextLink) == 224);
static_assert(offsetof(ObjectRecord, bFixed) == 228);
static_assert(offsetof(ObjectRecord, bPattern) == 232);
static_assert(offsetof(ObjectRecord, nPatternKind) == 236);
static_assert(offsetof(ObjectRecord, nPatternApply) == 240);
static_assert(offsetof(ObjectRecord, nPatternWidth) == 244);
static_assert(offsetof(ObjectRecord, nPatternInner) == 248);
static_assert(offsetof(ObjectRecord, nPatternRound) == 252);
static_assert(offsetof(ObjectRecord, nPatternStartOuter) == 256);
static_assert(offsetof(ObjectRecord, nPatternHeight) == 260);
static_assert(offsetof(ObjectRecord, nPatternDistance) == 264);
static_assert(offsetof(ObjectRecord, nPatternLineWidth) == 268);
static_assert(offsetof(ObjectRecord, fillPattern) == 272);
static_assert(offsetof(ObjectRecord, aEdge) == 356);
static_assert(offsetof(ObjectRecord, anParam) == 900);
static_assert(offsetof(ObjectRecord, anReserved) == 1012);
static_assert(offsetof(ObjectRecord, szText) == 1020);
static_assert(offsetof(ObjectRecord, _pad1321) == 1321);
static_assert(offsetof(ObjectRecord, anMargin) == 1324);
static_assert(offsetof(ObjectRecord, nAlignH) == 1340);
static_assert(offsetof(ObjectRecord, nAlignV) == 1344);
static_assert(offsetof(ObjectRecord, nLineSpacing) == 1348);
static_assert(offsetof(ObjectRecord, bWordWrap) == 1352);
static_assert(offsetof(ObjectRecord, nTextDirection) == 1356);
static_assert(offsetof(ObjectRecord, crText) == 1360);
static_assert(offsetof(ObjectRecord, crTextBack) == 1364);
static_assert(offsetof(ObjectRecord, szFontName) == 1368);
static_assert(offsetof(ObjectRecord, nFontSize) == 1400);
static_assert(offsetof(ObjectRecord, bBold) == 1404);
static_assert(offsetof(ObjectRecord, bItalic) == 1408);
static_assert(offsetof(ObjectRecord, bStrikeOut) == 1412);
static_assert(offsetof(ObjectRecord, bUnderline) == 1416);
static_assert(offsetof(ObjectRecord, rcText) == 1420);
static_assert(offsetof(ObjectRecord, crTextRectFill) == 1436);
static_assert(offsetof(ObjectRecord, crTextRectLine) == 1440);
static_assert(offsetof(ObjectRecord, nTextRectLineWidth) == 1444);
static_assert(offsetof(ObjectRecord, nTextRectLineStyle) == 1448);
static_assert(offsetof(ObjectRecord, nTextRectRound) == 1452);
static_assert(offsetof(ObjectRecord, dTextAngle) == 1456);
static_assert(offsetof(ObjectRecord, crTextRectShadow) == 1464);
static_assert(offsetof(ObjectRecord, nTextRectShadowDx) == 1468);
static_assert(offsetof(ObjectRecord, nTextRectShadowDy) == 1472);
static_assert(offsetof(ObjectRecord, nTextRectLight) == 1476);
static_assert(offsetof(ObjectRecord, aArcEnd) == 1480);
static_assert(offsetof(ObjectRecord, pPicture) == 1536);
static_assert(offsetof(ObjectRecord, crTransparent) == 1540);
static_assert(offsetof(ObjectRecord, nTranslucency) == 1544);
static_assert(offsetof(ObjectRecord, bCutOut) == 1548);
static_assert(offsetof(ObjectRecord, bCutOutOutline) == 1552);
static_assert(offsetof(ObjectRecord, nCutOutMarginH) == 1556);
static_assert(offsetof(ObjectRecord, nCutOutMarginV) == 1560);
static_assert(offsetof(ObjectRecord, bBlackTransparent) == 1564);

// A shape given by its points, its blocks and up to seven palette colours. The name's 21 bytes are
// padded to 24; then 30 ints, the count, 240 points of 8 bytes and 7 colours make 24 + 120 + 4 +
// 1920 + 28 = 2096.
struct PlusObject {
    char szName[21];
    BYTE _pad21[3];
    int32_t anBlockPalette[30];
    // ptPoints has room for 240 whatever this says, so a count above MAX_PLUS_POINTS would run
    // into crPalette.
    int32_t nPoints;
    POINT ptPoints[240];
    COLORREF crPalette[7];
};
static_assert(sizeof(PlusObject) == 2096);
static_assert(std::is_standard_layout_v<PlusObject> && std::is_trivially_copyable_v<PlusObject>);
static_assert(offsetof(PlusObject, szName) == 0);
static_assert(offsetof(PlusObject, _pad21) == 21);
static_assert(offsetof(PlusObject, anBlockPalette) == 24);
static_assert(offsetof(PlusObject, nPoints) == 144);
static_assert(offsetof(PlusObject, ptPoints) == 148);
static_assert(offsetof(PlusObject, crPalette) == 2068);

// The document's own settings. Its 37 fields are 4 bytes each, the float included, so 37 * 4 = 148
// and no padding arises.
struct DocHeader {
    int32_t nObjectCount;
    // An index into the object table. It may stand for no object, so callers ask HasMainSelection
    // before they use it.
    int32_t nMainSel;
    int32_t nSubSel;
    int32_t nActiveHandle;
    int32_t xScroll;
    int32_t yScroll;
    // Zoomed pixels per canvas pixel: at 1.5 a canvas position of 100 lies at 150. It is used as a
    // divisor on the way back and so must not be 0.
    float fZoom;
    int32_t xZoomConsole;
    int32_t yZoomConsole;
    BOOL bZoomConsoleAlways;
    // Unzoomed; multiply by fZoom before comparing with the boxes in ObjectWork.
    int32_t nCanvasWidth;
    int32_t nCanvasHeight;
    int32_t nBkGradePattern;
    COLORREF crBkGrade[17];
    COLORREF crBk;
    COLORREF crFrame;
    int32_t nGrid;
    int32_t nPlusObjectCount;
    int32_t nBkKind;
    int32_t nReserved1;
    int32_t nReserved2;
};
static_assert(sizeof(DocHeader) == 148);
static_assert(std::is_standard_layout_v<DocHeader> && std::is_trivially_copyable_v<DocHeader>);
static_assert(offsetof(DocHeader, nObjectCount) == 0);
static_assert(offsetof(DocHeader, nMainSel) == 4);
static_assert(offsetof(DocHeader, nSubSel) == 8);
static_assert(offsetof(DocHeader, nActiveHandle) == 12);
static_assert(offsetof(DocHeader, xScroll) == 16);
static_assert(offsetof(DocHeader, yScroll) == 20);
static_assert(offsetof(DocHeader, fZoom) == 24);
static_assert(offsetof(DocHeader, xZoomConsole) == 28);
static_assert(offsetof(DocHeader, yZoomConsole) == 32);
static_assert(offsetof(DocHeader, bZoomConsoleAlways) == 36);
static_assert(offsetof(DocHeader, nCanvasWidth) == 40);
static_assert(offsetof(DocHeader, nCanvasHeight) == 44);
static_assert(offsetof(DocHeader, nBkGradePattern) == 48);
static_assert(offsetof(DocHeader, crBkGrade) == 52);
static_assert(offsetof(DocHeader, crBk) == 120);
static_assert(offsetof(DocHeader, crFrame) == 124);
static_assert(offsetof(DocHeader, nGrid) == 128);
static_assert(offsetof(DocHeader, nPlusObjectCount) == 132);
static_assert(offsetof(DocHeader, nBkKind) == 136);
static_assert(offsetof(DocHeader, nReserved1) == 140);
static_assert(offsetof(DocHeader, nReserved2) == 144);

// What is computed from the object record at the same index: outlines, boxes, text lines and
// letters. Kept copies of it leave out the bytes from aCharCode up to ptDecoHandle (see
// WorkBytes.h), so the place of a new field matters: put between those two, it would be neither
// compared nor restored.
struct ObjectWork {
    BOOL bSelected;
    BOOL bDone;
    RECT rcPattern;
    POINT ptOutline[241];
    POINT ptHandle[10];
    int32_t aMarkSeg[2][4];
    RECT rcArc;
    // The first four points are the corners the object's bounding box is taken from, in zoomed
    // pixels.
    POINT ptBox[8];
    // Its first four points are the turned corners of rcText, in zoomed pixels; they have to be
    // computed again whenever that rectangle moves, turns or changes size.
    POINT ptTextBox[8];
    // Set to 0 when an object with a text is resized, so that the line count of the old size does
    // not stay.
    int32_t nTextLines;
    int32_t nLineHeight;
    WORD awLineSrcLen[100];
    WORD awLineLen[100];
    WORD awLineWidth[100];
    RECT rcTextDrawn;
    int32_t nChars;
    // The left-out run begins here, at offset 2836: five arrays of 301 ints, 5 * 301 * 4 = 6020
    // bytes, which leaves 8984 - 6020 = 2964 to keep.
    int32_t aCharCode[301];
    int32_t aCharWidth[301];
    int32_t aCharHeight[301];
    int32_t aCharLeft[301];
    int32_t aCharTop[301];
    // The kept bytes resume here and run to the end of the record.
    POINT ptDecoHandle[14];
    // Where the lines of the text went when it was last drawn, whether or not its end was
    // drawn (rcTextDrawn holds only a text drawn to its end): a redraw of the part of the
    // canvas that changed needs to know what the text covered.
    RECT rcTextLines;
};
// The members add up to exactly this size. That matters because kept copies are compared with
// memcmp, and padding bytes could differ between equal records. The three WORD arrays take 600
// bytes together, a multiple of 4, so no gap follows them.
static_assert(sizeof(ObjectWork) == 8984);
static_assert(std::is_standard_layout_v<ObjectWork> && std::is_trivially_copyable_v<ObjectWork>);
