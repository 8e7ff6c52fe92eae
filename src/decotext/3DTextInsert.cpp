// The defaults of a new decorated text: those every one starts with, the 18 presets of
// the ribbon's gallery, and the defaults each style brings when it is chosen.
#include "decotext/3DText.h"

#include "document/DocTables.h"
#include "platform/Sjis.h"

#include <algorithm>
#include <iterator>

namespace {

// Resets a decorated text's record to fixed defaults and lays a gallery preset or a style over
// them. ApplyPreset works in layers, later ones overwriting earlier ones: the common defaults, the
// preset's text and style number, the changes special to that preset, and last the style's own
// defaults. SetStyleDefaults called by itself touches just the letter colours, boldness, letter
// fill and the parameters its table row lists. Both write straight into the document's object
// record.
struct StyleDefault {
    COLORREF crText;
    // Parameter index and value pairs; index -1 ends the list.
    int params[10][2];
};

// Styles 1..15: the letter colour and the parameters each sets.
const StyleDefault kStyleDefaults[15] = {
    {0x800000, {{1, 0}, {2, 3}, {3, 5}, {-1, 0}}},
    {0x800000, {{1, 1}, {2, 3}, {3, 3}, {6, 8}, {7, 0}, {8, 1}, {-1, 0}}},
    {0x800000, {{3, 4}, {6, 15}, {7, 0}, {8, 0}, {10, 30}, {11, 60}, {-1, 0}}},
    {0xF0FBFF, {{6, 7}, {7, 0}, {8, 1}, {10, 130}, {11, 230}, {12, 2}, {13, 0}, {-1, 0}}},
    {0xA4A0A0, {{1, 1}, {2, 2}, {3, 10}, {10, 85}, {11, 170}, {-1, 0}}},
    {0xFFFFA0, {{10, 0}, {11, 100}, {12, 14}, {13, 0}, {-1, 0}}},
    {0x008080, {{3, 6}, {10, 110}, {11, 160}, {15, 8}, {16, 8}, {-1, 0}}},
    {0xF0CAA6, {{1, 1}, {2, 6}, {3, 6}, {6, 15}, {7, 0}, {8, 0}, {10, 120}, {11, 200}, {-1, 0}}},
    {0xC0DCC0, {{6, 14}, {7, 0}, {8, 0}, {10, 50}, {11, 130}, {-1, 0}}},
    {0x800000, {{1, 0}, {2, 2}, {3, 5}, {6, 4}, {7, 0}, {8, 0}, {10, 80}, {11, 180}, {-1, 0}}},
    {0x0000FF, {{12, 16}, {13, 6}, {-1, 0}}},
    {0x800000, {{2, 4}, {3, 5}, {15, -7}, {16, -7}, {-1, 0}}},
    {0x800000, {{3, 5}, {6, 2}, {10, 150}, {11, 200}, {17, 25}, {-1, 0}}},
    {0x800000, {{3, 3}, {-1, 0}}},
    {0x800000, {{1, 0}, {2, 2}, {3, 8}, {10, 72}, {11, 183}, {-1, 0}}},
};

// The gallery's presets: the text each inserts; the style is the index less 2 from
// preset 3 on, and presets 0..2 are plain.
const char16_t* const kPresetNames[DECO_PRESET_COUNT] = {
    u"グラデーション文字", u"テクスチャ文字", u"くり抜き文字", u"上面の白い文字", u"上面が平らな文字",
    u"刺繍のような文字", u"氷のような文字", u"金属のような文字", u"水晶のような文字", u"輝きのある文字",
    u"プラスチック文字", u"くぼんだ文字", u"上面の濃い文字", u"角ばった文字", u"ボリュームのある文字",
    u"焼き付けたような文字", u"縁のある文字", u"サーモグラフィー文字",
};

// The gradation of preset 0.
const COLORREF kPresetGradation[17] = {0x0000FF, 0xFF0000, 0xFF0000, 0xFF0000, 0x00FFFF, 0x00FFFF,
                                       0x00FFFF, 0x00FFFF, 0x00FFFF, 0x0082FF, 0x00FF00, 0x0082FF,
                                       0x00FF00, 0x00FF00, 0x0082FF, 0x00FF00, 0x0082FF};

// A fill of the kind with no gradation chosen, white stops, turning with the object.
void BlankFill(FillSpec& fill, int nKind, COLORREF crFill)
{
    fill.nFillKind = nKind;
    fill.crFill = crFill;
    fill.nGradePattern = -1;
    fill.bGradeRotate = 1;
    std::fill(std::begin(fill.crGrade), std::end(fill.crGrade), 0xFFFFFF);
}

// The defaults every new decorated text starts from.
void CommonDefaults(ObjectRecord& o)
{
    // The record's own fill colour is handed back in, so the reset renews kind, pattern and stops
    // but keeps that colour.
    BlankFill(o.fillPattern, FILL_SOLID, o.fillPattern.crFill);
    o.crText = 0;
    o.crTextBack = CLR_NONE_VALUE;
    o.bWordWrap = 0;
    o.nTextDirection = TEXTDIR_HORIZONTAL;
    o.crTextRectLine = CLR_NONE_VALUE;
    o.nTextRectLineWidth = 1;
    o.nTextRectLineStyle = 0;
    BlankFill(o.fillFace, FILL_NONE, 0);
    o.crLine = CLR_NONE_VALUE;
    o.nLineWidth = 1;
    o.nLineStyle = 0;
    std::fill(std::begin(o.anMargin), std::end(o.anMargin), 20);
    Sjis::CopyToField(o.szFontName, sizeof o.szFontName, Sjis::FromUnicode(QStringLiteral("メイリオ")));
    o.nFontSize = 100;
    o.bBold = 1;
    o.bItalic = o.bStrikeOut = o.bUnderline = 0;
    o.crShadow = 0xC6C6C6;
    o.nShadowDx = 10;
    o.nShadowDy = 10;
    o.nShadowSize = 100;
    o.dAngle = 0.0;
    o.bFlipH = o.bFlipV = 0;
    o.nRoundRadius = 50;
    o.pPicture = 0;
    o.crTransparent = CLR_NONE_VALUE;
    o.nTranslucency = 0;
    // The position in the list is the parameter index, so a value inserted in the middle would
    // move those after it. Styles overwrite some of them later, such as 10 and 11, which start at
    // 175 and 181.
    const int params[14] = {1, 0, 3, 3, 0, 0, 5, 0, 0, 0, 175, 181, 4, 0};
    std::copy(std::begin(params), std::end(params), o.anParam);
    std::fill(o.anParam + 15, o.anParam + PARAM_COUNT, 0);
}

} // namespace

void C3DText::ApplyPreset(int n, int nPreset)
{
    ObjectRecord& o = Doc().m_pObjects[n];
    CommonDefaults(o);
    const bool known = nPreset >= 0 && nPreset < DECO_PRESET_COUNT;
    const QString text = known ? QString::fromUtf16(kPresetNames[nPreset]) : QStringLiteral("装飾文字");
    Sjis::CopyToField(o.szText, sizeof o.szText, Sjis::FromUnicode(text));
    // An index outside the gallery ends here with the common defaults and the generic text; no
    // style colours or parameters are laid over them.
    if (!known)
        return;
    // Preset 3 becomes style 1 and preset 17 becomes style 15, so the result fits the style table
    // exactly.
    o.anParam[0] = nPreset < 3 ? TEXTSTYLE_PLAIN : nPreset - 2;
    switch (nPreset) {
    case 0:
        o.fillPattern.nFillKind = FILL_GRADATION;
        o.fillPattern.nGradePattern = 6;
        std::copy(std::begin(kPresetGradation), std::end(kPresetGradation), o.fillPattern.crGrade);
        o.anParam[5] = -60;
        break;
    case 1:
        // A texture's kind is its number plus 101: 99 gives 200 here, and 48 gives 149 in preset
        // 2.
        o.fillPattern.nFillKind = 200; // texture 99 of the atlas
        o.crTextRectLine = 0;
        break;
    case 2:
        o.fillPattern.nFillKind = FILL_NONE;
        o.fillFace.nFillKind = 149; // texture 48
        break;
    case 17:
        o.fillFace.nFillKind = FILL_SOLID;
        o.fillFace.crFill = 0;
        // Style 15 lists no parameter 5, so this value survives the SetStyleDefaults call below.
        // The layout reads it as letters set closer by half the font size.
        o.anParam[5] = -100;
        break;
    default:
        break;
    }
    // SetStyleDefaults makes the letter fill solid again, so running it for the plain presets
    // would undo the fill kinds chosen above.
    if (o.anParam[0] > 0)
        SetStyleDefaults(n, o.anParam[0]);
}

// The style number itself is not stored here; the caller writes anParam[0]. Parameters the style
// does not list keep whatever an earlier style or the user left in them.
void C3DText::SetStyleDefaults(int nObject, int nStyle)
{
    ObjectRecord& o = Doc().m_pObjects[nObject];
    const bool known = nStyle >= 1 && nStyle <= 15;
    o.bBold = 1;
    o.fillPattern.nFillKind = FILL_SOLID;
    o.crText = known ? kStyleDefaults[nStyle - 1].crText : 0x800000;
    o.crTextBack = CLR_NONE_VALUE;
    o.crShade = CLR_NONE_VALUE;
    if (!known)
        return;
    for (const auto& [index, value] : kStyleDefaults[nStyle - 1].params) {
        // The end mark is needed because unused pairs are zero: read as {0, 0}, they would set
        // anParam[0], the style number, to 0.
        if (index < 0)
            break;
        o.anParam[index] = value;
    }
    if (nStyle == TEXTSTYLE_EDGED) {
        o.crTextRectLine = o.crText;
        o.crShade = 0xFFFFFF;
    }
}
