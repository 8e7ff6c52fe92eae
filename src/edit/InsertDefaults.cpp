/*
 * Writes the starting values of a new object's record, group by group, mixing fixed values with
 * stored settings that each have a fallback and, for numbers, a permitted range. The helpers do
 * not create the record and partly depend on what is already in it: the line colour looks at the
 * picture, and the text rectangle at the half sizes. InitLineAndTextDefaults runs the line, text
 * and text-rectangle steps in the order they need, while fill, pattern, edges and arc ends are
 * separate calls. Tool-specific looks are decided here too, by comparing nTool.
 */
#include "edit/InsertDefaults.h"

#include "document/InsertTools.h"
#include "platform/Profile.h"
#include "platform/Sjis.h"

#include <algorithm>
#include <iterator>

namespace {

const QString NODE = QStringLiteral("NODE");
const QString ARC = QStringLiteral("ARC");
const QString TEXT = QStringLiteral("TEXT");

// The last fill kind a stored default can name: the last texture turned by 90 degrees.
constexpr int kLastFillKind = FILL_TEXTURE_ROT90 + 399;

// The font of a new text when none is stored, or when the stored name would not fit the
// record's 32 bytes.
constexpr char DEFAULT_FONT[] = "Meiryo UI";

// The gradation stops and the solid colour are separate arguments because a fill carries both at
// once, and nFillKind selects between them. All stops get the same colour, so a fresh gradation
// starts from one base colour.
void InitFill(FillSpec& fill, COLORREF crStops, int nFillKind, COLORREF crFill)
{
    fill.nGradePattern = -1;
    fill.bGradeRotate = 1;
    std::fill(std::begin(fill.crGrade), std::end(fill.crGrade), crStops);
    fill.nFillKind = nFillKind;
    fill.crFill = crFill;
}

// The stored font name as the record's bytes; the default when it is missing or too long.
QByteArray DefaultFontName()
{
    const QByteArray name = Sjis::FromUnicode(Profile::GetString(TEXT, "FontName", DEFAULT_FONT));
    // The comparison is >= because the field also needs room for the terminating zero: in 32 bytes
    // a name of 31 still fits, and one of 32 falls back to the default.
    if (name.size() >= static_cast<int>(sizeof ObjectRecord{}.szFontName))
        return DEFAULT_FONT;
    return name;
}

// The order of the tests decides the result. An annotation is red even though it may carry a text;
// a node with a text has no line unless it is a scale or compass; and any object with a picture,
// those two included, has none. Only what is left reads the stored colour. The kind and the
// picture must therefore be in the record before this call.
COLORREF DefaultLineColor(const ObjectRecord& o, const QString& section, bool bHasText, int nTool)
{
    if (nTool == TOOL_ANNOTATION)
        return RGB(255, 0, 0);
    if (o.nKind == OBJ_NODE && bHasText && nTool != TOOL_SCALE && nTool != TOOL_COMPASS)
        return CLR_NONE_VALUE;
    if (o.pPicture != 0)
        return CLR_NONE_VALUE;
    return Profile::GetColor(section, "refLine", 0);
}

void InitTextFormat(ObjectRecord& o)
{
    for (int k = 0; k < 4; ++k)
        o.anMargin[k] = Profile::GetIntIn(TEXT, QStringLiteral("Margin%1").arg(k), 5, 0, 200);
    o.nAlignH = Profile::GetIntIn(TEXT, "AlignH", 1, 0, 2);
    o.nAlignV = Profile::GetIntIn(TEXT, "AlignV", 1, 0, 2);
    o.nLineSpacing = Profile::GetIntIn(TEXT, "LineMa", 5, -20, 20);
    // The range lets -1 through as well as 1, so code reading this or the font flags below should
    // test for nonzero and not compare with 1.
    o.bWordWrap = Profile::GetIntIn(TEXT, "WordWrap", 1, -1, 1);
    o.nTextDirection = Profile::GetIntIn(TEXT, "Tate", 0, 0, 2);
    o.crText = Profile::GetColor(TEXT, "refText", 0);
    o.crTextBack = Profile::GetColor(TEXT, "refTextBk", CLR_NONE_VALUE);
    Sjis::CopyToField(o.szFontName, sizeof o.szFontName, DefaultFontName());
    o.nFontSize = Profile::GetIntIn(TEXT, "FontSize", 12, 8, 500);
    o.bBold = Profile::GetIntIn(TEXT, "FontBold", 0, -1, 1);
    o.bItalic = Profile::GetIntIn(TEXT, "FontItalic", 0, -1, 1);
    o.bStrikeOut = Profile::GetIntIn(TEXT, "FontDel", 0, -1, 1);
    o.bUnderline = Profile::GetIntIn(TEXT, "FontUnder", 0, -1, 1);
}

void InitTextRect(ObjectRecord& o, bool bHasText, int nTool)
{
    // An object created with a text gets a bare text rectangle whatever colours are stored, apart
    // from the annotation's own fill. The stored fill and line colours serve objects that start
    // empty.
    if (bHasText) {
        o.crTextRectFill = nTool == TOOL_ANNOTATION ? RGB(0xD7, 0xE7, 0xF8) : CLR_NONE_VALUE;
        o.crTextRectLine = CLR_NONE_VALUE;
    } else {
        o.crTextRectFill = Profile::GetColor(TEXT, "refTextMen", 16777215);
        o.crTextRectLine = Profile::GetColor(TEXT, "refTextLine", 8421504);
    }
    o.nTextRectLineWidth = Profile::GetIntIn(TEXT, "TLFutosa", 1, 1, 20);
    o.nTextRectLineStyle = Profile::GetIntIn(TEXT, "TLStyle", 0, 0, LINE_STYLE_COUNT - 1);
    o.nTextRectRound = Profile::GetIntIn(TEXT, "TextMarumi", 0, 0, 99);
    o.dTextAngle = 0.0;
    o.crTextRectShadow = Profile::GetColor(TEXT, "refTextKage", CLR_NONE_VALUE);
    o.nTextRectShadowDx = Profile::GetIntIn(TEXT, "TextKageX", 5, -200, 200);
    o.nTextRectShadowDy = Profile::GetIntIn(TEXT, "TextKageY", 5, -200, 200);
    o.nTextRectLight = Profile::GetIntIn(TEXT, "TextLight", 0, 0, 8);
}

} // namespace

// The text rectangle: a tool's own place for its separated text, else the object's box
// for the text tool and a 100 x 80 rectangle about the centre for every other object.
RECT DefaultTextRect(const ObjectRecord& o, int cx, int cy, int nTool)
{
    // Examples for an object centred at (200, 100) with half sizes 50 and 40: the annotation's
    // text goes to (300, 100)-(400, 180), beside the object and lower; the scale's to (175,
    // 0)-(275, 80); the compass's to (175, 30)-(225, 70), above the centre.
    const int h = o.nHalfWidth;
    const int v = o.nHalfHeight;
    int x = cx, y = cy, hw = 50, hh = 40;
    switch (nTool) {
    case TOOL_TEXT: hw = h; hh = v; break;
    case TOOL_ANNOTATION: x = cx + h + 100; y = cy + v; break;
    case TOOL_SCALE: x = cx + h - 25; y = cy - v - 20; break;
    case TOOL_COMPASS: y = cy - v - 10; hw = 25; hh = 20; break;
    default: break;
    }
    return RECT{x - hw, y - hh, x + hw, y + hh};
}

// For a node with a text the stored fill kind is not even read, but the colours are still filled
// in, so they are ready when a fill is switched on later.
void InitFillAndShadow(ObjectRecord& o, bool bNodeWithText)
{
    // One key, two defaults: with nothing stored the gradation stops and the solid
    // colour differ.
    InitFill(o.fillFace, Profile::GetColor(NODE, "refMen", 16773100),
             bNodeWithText ? FILL_NONE : Profile::GetIntIn(NODE, "MenType", FILL_LIGHT_RANDOM, 0, kLastFillKind),
             Profile::GetColor(NODE, "refMen", 15780518));
    o.crShade = CLR_NONE_VALUE;
    o.crShadow = Profile::GetColor(NODE, "refKage", CLR_NONE_VALUE);
    o.nShadowDx = Profile::GetIntIn(NODE, "KageX", 5, -200, 200);
    o.nShadowDy = Profile::GetIntIn(NODE, "KageY", 5, -200, 200);
    o.nShadowSize = Profile::GetIntIn(NODE, "KageZoom", 100, 50, 150);
}

void InitPatternDefaults(ObjectRecord& o)
{
    o.bPattern = 0;
    o.nPatternKind = 0;
    o.nPatternApply = 0;
    o.nPatternWidth = 20;
    o.nPatternInner = 0;
    o.nPatternRound = 0;
    o.nPatternStartOuter = 0;
    o.nPatternHeight = 20;
    o.nPatternDistance = 20;
    o.nPatternLineWidth = 1;
    // One colour serves both stops and solid fill here, with a single fallback, unlike the face
    // fill.
    const COLORREF crPattern = Profile::GetColor(NODE, "refMen", 16773100);
    InitFill(o.fillPattern, crPattern, FILL_LIGHT_RANDOM, crPattern);
}

void InitEdgeRecords(CDocTables& doc, int n)
{
    for (EdgeRecord& e : doc.m_pObjects[n].aEdge) {
        e.bDraw = 1;
        e.nDent = 0;
        e.nLink = EDGELINK_SAME;
        e.bPattern = 0;
        e.nPatternMirror = 0;
        e.bPatternFlipH = 0;
        e.bPatternFlipV = 0;
        e.nPatternKind = 0;
        e.nPatternWidth = 50;
        e.nPatternHeight = 20;
        e.nPatternPosH = 0;
        e.nPatternPosV = 0;
        e.nPatternLineWidth = 1;
        InitFill(e.fill, RGB(255, 255, 255), FILL_LIGHT_RANDOM, RGB(255, 255, 255));
    }
}

// The setting keys count the ends from 1 while the array counts from 0: aArcEnd[0] reads EndStyle1
// and aArcEnd[1] reads EndStyle2.
void InitArcEnds(ObjectRecord& o, int nTool)
{
    for (int k = 0; k < 2; ++k) {
        ArcEnd& end = o.aArcEnd[k];
        const QString digit = QString::number(k + 1);
        end.nKind = Profile::GetIntIn(ARC, "EndStyle" + digit, ARCEND_ARROW, ARCEND_NONE, ARCEND_RECT);
        end.nLength = Profile::GetIntIn(ARC, "EndLen" + digit, 3, 1, 100);
        end.nWidth = Profile::GetIntIn(ARC, "EndSize" + digit, 2, 1, 100);
        end.crFill = Profile::GetColor(ARC, "refEnd" + digit, 15780518);
        end.crLine = Profile::GetColor(ARC, "refEndLine" + digit, 8388608);
        end.nLineWidth = Profile::GetIntIn(ARC, "EndFutosa" + digit, 1, 1, 20);
        end.nLineStyle = Profile::GetIntIn(ARC, "EndLineStyle" + digit, 0, 0, LINE_STYLE_COUNT - 1);
    }
    // The stored end kinds are for lines made by commands; a tool decides its own.
    if (nTool > TOOL_EDIT) {
        // Only the kinds are replaced. Length, width, colours and line keep their stored values,
        // so an end decoration turned on later already has its look.
        o.aArcEnd[0].nKind = ARCEND_NONE;
        o.aArcEnd[1].nKind = nTool == TOOL_ARROW_LINE ? ARCEND_ARROW : ARCEND_NONE;
    }
}

// Preconditions: object n already holds its half sizes and its picture, if it has one, since the
// steps below read them. The kind is written before DefaultLineColor is called for the same
// reason.
void InitLineAndTextDefaults(CDocTables& doc, int n, int nKind, const QByteArray& text, int xCenter,
                             int yCenter, int nTool)
{
    ObjectRecord& o = doc.m_pObjects[n];
    const QString& section = nKind == OBJ_NODE ? NODE : ARC;
    const bool bHasText = !text.isEmpty();
    const bool bAnnotation = nTool == TOOL_ANNOTATION;
    o.nKind = nKind;
    o.nRoundRadius = Profile::GetIntIn(section, "RoundR", 50, 0, 1000);
    o.bFlipH = 0;
    o.bFlipV = 0;
    o.crLine = DefaultLineColor(o, section, bHasText, nTool);
    o.nLineWidth = Profile::GetIntIn(section, "Futosa", 1, 1, 20);
    o.nLineStyle = bAnnotation ? LINE_DOUBLE : Profile::GetIntIn(section, "LineStyle", 0, 0, LINE_STYLE_COUNT - 1);
    o.dAngle = 0.0;
    o.bTextSeparate = (bAnnotation || nTool == TOOL_SCALE || nTool == TOOL_COMPASS) ? 1 : 0;
    o.bTextRotate = 0;
    o.nTranslucency = 0;
    o.bBlackTransparent = 1;
    o.bTextLink = bAnnotation ? 1 : 0;
    o.bFixed = 0;
    // Cutting comes before copying so that the limit falls between characters and never inside a
    // double-byte one.
    Sjis::CopyToField(o.szText, sizeof o.szText, Sjis::Cut(text, MAX_TEXT_BYTES));
    InitTextFormat(o);
    o.rcText = DefaultTextRect(o, xCenter, yCenter, nTool);
    InitTextRect(o, bHasText, nTool);
}
