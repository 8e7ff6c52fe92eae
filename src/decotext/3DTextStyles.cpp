// The 15 styles of decorated texts: each turns the letter cell (the glyph alone in two
// cell colours, with its rim mask) through a fixed chain of bitmap filters into the
// letter that lands in the text picture. Style 0 copies the cell as it is.
#include "decotext/3DText.h"

#include "decotext/3DTextPixels.h"

#include "document/DocTables.h"
#include "graphics/Blit.h"
#include "graphics/Filter.h"

#include <QPainter>
#include <algorithm>

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kGrey = 0x808080;
constexpr COLORREF kNone = CLR_NONE_VALUE;

// Blend modes of CFilter::BlendBitmaps.
constexpr int BLEND_ADD = 3;
constexpr int BLEND_SCREEN = 7;
constexpr int BLEND_GRAIN_MERGE = 11;
constexpr int BLEND_DIFFERENCE = 12;

// Clamping keeps a channel from wrapping when RGB packs it into a byte: 200 + 92 gives 255, not
// 36.
COLORREF AddToChannels(COLORREF c, int delta)
{
    const auto ch = [delta](int v) { return std::clamp(v + delta, 0, 255); };
    return RGB(ch(GetRValue(c)), ch(GetGValue(c)), ch(GetBValue(c)));
}

// The dark and light colours of the metal gradient maps.
void MetalPair(COLORREF c, COLORREF& dark, COLORREF& light)
{
    // This test comes before any channel arithmetic, because "none" is a marker and not a colour
    // that can be made darker or lighter.
    if (c == kNone) {
        dark = light = kGrey;
        return;
    }
    // Blue sits in the high byte of a COLORREF, so black is lifted to blue 36. The pair is then
    // dark 0x000000 and light 0xA48080.
    if (c == kBlack)
        c = 0x240000;
    dark = AddToChannels(c, -128);
    // White cannot get lighter, so its light end is grey; its dark end is 0x7F7F7F.
    light = c == kWhite ? kGrey : AddToChannels(c, 128);
}

using namespace DecoPixels;

// The bitmaps of one chain and its filter steps. A step from one bitmap into another
// starts its target as a copy of its source, so that a step with nothing to do (a window
// below 3, a width or strength of 0) leaves that copy.
class Chain {
public:
    // Only references are kept, so the cell, the mask and the parameters must outlive the chain.
    Chain(const DibBuffer& cell, const DibBuffer& mask, const StyleParams& p) : C(cell), M(mask), m_p(p) {}

    const DibBuffer& C;
    const DibBuffer& M;
    DibBuffer P2;
    DibBuffer P3;

    BOOL Rank(const DibBuffer& src, DibBuffer& dst, int mode, int window)
    {
        if (&src != &dst)
            dst = src;
        return CFilter::RankFilter(src, dst, mode, window);
    }
    BOOL Emboss(DibBuffer& x)
    {
        return CFilter::Emboss(x, x, m_p.nStrength, m_p.nDirection, m_p.bDirReverse);
    }
    BOOL Motion(const DibBuffer& src, DibBuffer& dst, int width, int dir)
    {
        if (&src != &dst)
            dst = src;
        return CFilter::MotionBlur(nullptr, dst, FALSE, src, width, dir);
    }
    // Box blur of src into dst over the red pixels of the rim mask, when the blur window
    // is 3 or more; dst a copy of src otherwise.
    BOOL MaskedBlur(const DibBuffer& src, DibBuffer& dst, int window)
    {
        if (&src != &dst)
            dst = src;
        // The test follows the copy, so dst holds a usable bitmap even when the window is too
        // small to blur.
        if (window < 3)
            return TRUE;
        return CFilter::BoxBlur(dst, TRUE, src, &M, window);
    }
    BOOL MaskedBlur(DibBuffer& x) { return MaskedBlur(x, x, m_p.nBlurSize); }
    // Only the number of points goes on to the filter, so the two lists must fit each other: each
    // call here gives two more colours than points, 4 with 2 or 8 with 6. The larger pair fills
    // both arrays, and nothing checks for longer lists.
    BOOL Map(const DibBuffer& src, DibBuffer& dst, std::initializer_list<COLORREF> colours,
             std::initializer_list<int> points)
    {
        COLORREF acr[8];
        int apos[6];
        std::copy(colours.begin(), colours.end(), acr);
        std::copy(points.begin(), points.end(), apos);
        return CFilter::GradientMap(dst, src, acr, apos, static_cast<int>(points.size()));
    }

private:
    const StyleParams& m_p;
};

} // namespace

// Chooses the two colours the cell is painted with before ApplyStyle runs. The chains there name
// these same colours when they replace pixels and when they lay the cell over the result, so a
// change in a case here needs the matching change in that style's chain.
void C3DText::GetCellColors(int n, const TextColors& colors, COLORREF& ground, COLORREF& glyph) const
{
    const ObjectRecord& o = Doc().m_pObjects[n];
    const int lk = o.fillPattern.nFillKind;
    switch (o.anParam[0]) {
    case TEXTSTYLE_PLAIN:
        ground = kWhite;
        // Fills without one plain colour to show (none, gradation, any kind from 101 up) give a
        // black glyph.
        glyph = (lk == FILL_NONE || lk == FILL_GRADATION || lk > 100) ? kBlack : colors.letter;
        break;
    case TEXTSTYLE_WHITE_TOP:
    case TEXTSTYLE_FLAT_TOP:
        ground = kWhite;
        glyph = colors.letter;
        break;
    case TEXTSTYLE_ICE:
    case TEXTSTYLE_VOLUME:
        ground = kBlack;
        glyph = colors.letter;
        break;
    case TEXTSTYLE_SUNKEN:
        ground = kBlack;
        glyph = kGrey;
        break;
    case TEXTSTYLE_ANGULAR:
        ground = colors.back;
        glyph = colors.letter;
        break;
    case TEXTSTYLE_BURNT:
        ground = kWhite;
        glyph = kBlack;
        break;
    case TEXTSTYLE_EDGED:
        ground = kWhite;
        glyph = colors.rim;
        break;
    default:
        ground = kBlack;
        glyph = kWhite;
        break;
    }
}

// Works in place, channels first and brightness second. A value of 0 skips its filter, so with all
// four at 0 the bitmap is untouched and the result is TRUE.
BOOL C3DText::ApplyColorCorrection(DibBuffer& target, const StyleParams& p)
{
    if ((p.nRed != 0 || p.nGreen != 0 || p.nBlue != 0)
        && !CFilter::CorrectColor(target, target, p.nRed, p.nGreen, p.nBlue))
        return FALSE;
    if (p.nBrightness != 0 && !CFilter::AdjustBrightness(target, target, p.nBrightness))
        return FALSE;
    return TRUE;
}

// Builds the letter in P2 and P3 and touches the text picture only in the last step, so a failing
// filter returns FALSE with nothing drawn. The cell must be painted with the colours of
// GetCellColors for the same style. The edged style recolours m_cell itself, so the cell does not
// survive the call unchanged.
BOOL C3DText::ApplyStyle(int style, int x, int y, const TextColors& colors, StyleParams& p)
{
    if (style < 0 || style > TEXTSTYLE_THERMOGRAPHY)
        return TRUE; // nothing drawn
    const COLORREF c = colors.letter;
    Chain k(m_cell, m_mask, p);
    DibBuffer& C = m_cell;
    DibBuffer& P2 = k.P2;
    DibBuffer& P3 = k.P3;
    const int p1 = p.nGradePoint1, p2 = p.nGradePoint2;
    COLORREF dark = 0, light = 0;
    MetalPair(c, dark, light);
    // The last bitmap of the chain and the colour it is placed with into the text picture.
    const DibBuffer* result = &C;
    // White suits the cells with a white ground; the chains that end on another ground set their
    // own key.
    COLORREF key = kWhite;

    switch (style) {
    case TEXTSTYLE_PLAIN:
        break;
    case TEXTSTYLE_WHITE_TOP:
        // The first step swaps the roles of the cell: its white ground becomes c and all else
        // white. The last one turns pure white into 0xF7FFF7, because white is the key and white
        // parts of the letter would otherwise drop out.
        if (!CFilter::ReplaceAllColors(C, P2, kWhite, c, kWhite) || !k.Rank(P2, P2, p.nEmphBase, p.nEmphRange)
            || !k.MaskedBlur(P2) || !ApplyColorCorrection(P2, p) || !CFilter::ReplaceColor(P2, P3, kWhite, 0xF7FFF7))
            return FALSE;
        // The cell goes on top except where it has the glyph colour c, which brings back the clean
        // white ground around the letter.
        Over(P3, C, c);
        result = &P3;
        break;
    case TEXTSTYLE_FLAT_TOP:
        // P3 takes the blurred relief while P2 is still needed as its source; the screen blend
        // with the cell then overwrites P2.
        if (!CFilter::ReplaceAllColors(C, P2, kWhite, c, kWhite) || !k.Rank(P2, P2, p.nEmphBase, p.nEmphRange)
            || !CFilter::GrayScaleRange(P2, P2, 70, 128) || !k.Emboss(P2) || !k.MaskedBlur(P2, P3, p.nBlurSize)
            || !CFilter::BlendBitmaps(P2, C, P3, BLEND_SCREEN) || !ApplyColorCorrection(P2, p)
            || !CFilter::ReplaceColor(P2, P2, kWhite, 0xF7FFF7))
            return FALSE;
        Over(P2, C, c);
        result = &P2;
        break;
    case TEXTSTYLE_EMBROIDERY: {
        // The gradient runs from m to o and back to m. For a letter of 0x404040 they are 0x202020
        // and 0x9C9C9C. Black less 32 would stay black and white plus 92 would stay white, so grey
        // stands in for those.
        const COLORREF m = (c == kNone || c == kBlack) ? kGrey : AddToChannels(c, -32);
        const COLORREF o = (c == kNone || c == kWhite) ? kGrey : AddToChannels(c, 92);
        if (!CFilter::GrayScaleRange(C, P2, 80, 180) || !k.MaskedBlur(P2) || !k.Emboss(P2) || !k.MaskedBlur(P2)
            || !k.Map(P2, P2, {m, o, o, m}, {p1, p2}) || !ApplyColorCorrection(P2, p))
            return FALSE;
        Over(P2, C, kWhite);
        result = &P2;
        key = kBlack;
        break;
    }
    case TEXTSTYLE_ICE:
        // The second motion blur smears the result of the first. The gradient is pure black and
        // white, so the letter colour plays no part in it, and any tint comes from the colour
        // correction.
        if (!k.Motion(C, P2, p.nShakeWidth, p.nShakeDir) || !k.Motion(P2, P2, p.nShakeWidth, p.nShakeDir)
            || !k.Emboss(P2) || !k.Map(P2, P2, {kBlack, kWhite, kBlack, kWhite}, {p1, p2})
            || !ApplyColorCorrection(P2, p))
            return FALSE;
        Over(P2, C, c);
        result = &P2;
        key = kBlack;
        break;
    case TEXTSTYLE_METAL:
        // The second map takes the coloured output of the first as its input, so the order of
        // colours is applied twice over.
        if (!k.Rank(C, P2, p.nEmphBase, p.nEmphRange) || !CFilter::GrayScaleRange(P2, P2, 80, 180)
            || !k.MaskedBlur(P2) || !k.Map(P2, P2, {light, dark, light, dark}, {p1, p2})
            || !k.Map(P2, P2, {light, dark, light, dark}, {p1, p2}) || !ApplyColorCorrection(P2, p))
            return FALSE;
        Over(P2, C, kWhite);
        result = &P2;
        key = kBlack;
        break;
    case TEXTSTYLE_CRYSTAL:
        if (!k.Motion(C, P2, p.nShakeWidth, p.nShakeDir))
            return FALSE;
        // The difference with the shifted copy keeps only what changes across the shake width. At
        // width 0 both bitmaps agree and the difference is black everywhere.
        P3 = Shifted(P2, p.nShakeWidth, 0);
        if (!CFilter::BlendBitmaps(P2, P2, P3, BLEND_DIFFERENCE) || !k.Map(P2, P2, {light, dark, light, dark}, {p1, p2})
            || !ApplyColorCorrection(P2, p))
            return FALSE;
        Over(P2, C, kWhite);
        result = &P2;
        key = kBlack;
        break;
    case TEXTSTYLE_SHINE:
        if (!k.MaskedBlur(C, P2, p.nBlurSize))
            return FALSE;
        // The copy is taken between the two blurs, so the difference sets a once blurred, shifted
        // letter against a twice blurred one.
        P3 = Shifted(P2, p.nOffsetX, p.nOffsetY);
        if (!k.MaskedBlur(P2) || !CFilter::BlendBitmaps(P2, P2, P3, BLEND_DIFFERENCE)
            || !k.Map(P2, P2, {light, dark, light, dark}, {p1, p2}) || !ApplyColorCorrection(P2, p))
            return FALSE;
        // P3 still holds the shifted letter here; it must become a copy of P2 so that pixels
        // outside the mask carry the mapped colours.
        P3 = P2;
        if (!CFilter::SmoothBlur(P2, TRUE, &m_mask, P3, 3))
            return FALSE;
        Over(P3, C, kWhite);
        result = &P3;
        key = kBlack;
        break;
    case TEXTSTYLE_PLASTIC:
        if (!k.Rank(C, P2, p.nEmphBase, p.nEmphRange))
            return FALSE;
        // P2 keeps the plain ranked glyph while P3 becomes the relief, since the difference below
        // needs both. The closing blur has a fixed window of 7, whatever nBlurSize says.
        P3 = P2;
        if (!CFilter::GrayScaleRange(P3, P3, 80, 180) || !k.Emboss(P3) || !k.MaskedBlur(P3)
            || !CFilter::BlendBitmaps(P3, P2, P3, BLEND_DIFFERENCE) || !k.Map(P3, P2, {light, dark, light, dark}, {p1, p2})
            || !ApplyColorCorrection(P2, p) || !k.MaskedBlur(P2, P3, 7))
            return FALSE;
        Over(P3, C, kWhite);
        result = &P3;
        key = kBlack;
        break;
    case TEXTSTYLE_SUNKEN:
        // The darker grey goes into P2 only. The cell keeps kGrey, which the final Over looks for.
        if (!CFilter::ReplaceColor(C, P2, kGrey, 0x5A5A5A) || !k.Emboss(P2)
            || !CFilter::BlendBitmaps(P3, P2, C, BLEND_SCREEN) || !k.Map(P3, P2, {light, dark, light, dark}, {p1, p2})
            || !ApplyColorCorrection(P2, p))
            return FALSE;
        Over(P2, C, kGrey);
        result = &P2;
        key = kBlack;
        break;
    case TEXTSTYLE_DARK_TOP:
        // The same chain as the metal style, with an emboss before a single gradient map in place
        // of the second map.
        if (!k.Rank(C, P2, p.nEmphBase, p.nEmphRange) || !CFilter::GrayScaleRange(P2, P2, 80, 180)
            || !k.MaskedBlur(P2) || !k.Emboss(P2) || !k.Map(P2, P2, {light, dark, light, dark}, {p1, p2})
            || !ApplyColorCorrection(P2, p))
            return FALSE;
        Over(P2, C, kWhite);
        result = &P2;
        key = kBlack;
        break;
    case TEXTSTYLE_ANGULAR: {
        P2 = C;
        // Directions below 2 are replaced by 8; from 2 up they pass unchanged.
        const int dir = p.nShakeDir < 2 ? 8 : p.nShakeDir;
        if (!k.Motion(P2, P2, p.nShakeWidth, dir))
            return FALSE;
        P3 = P2;
        const COLORREF rim = colors.rim == kBlack ? 0x404040 : colors.rim;
        // In P3 whatever is not exactly the letter colour becomes rim. P2 turns into a stencil,
        // white where the smeared letter left the background alone and black elsewhere.
        if (!CFilter::ReplaceAllColors(P3, P3, c, c, rim) || !CFilter::ReplaceAllColors(P2, P2, colors.back, kWhite, kBlack))
            return FALSE;
        // The stencil's white cuts the surroundings out of P3 for the white key. The sharp glyph
        // goes on last so that it lies above the smear.
        Over(P3, P2, kBlack);
        Over(P3, C, colors.back);
        result = &P3;
        break;
    }
    case TEXTSTYLE_VOLUME: {
        P2 = Shifted(C, -p.nOffsetX, -p.nOffsetY);
        // The rank mode is fixed at 1 here and nEmphBase is not used; only the range comes from
        // the parameters.
        if (!CFilter::ReplaceColor(P2, P2, c, kWhite) || !k.Rank(P2, P2, 1, p.nEmphRange)
            || !CFilter::BlendBitmaps(P2, P2, C, BLEND_GRAIN_MERGE) || !k.MaskedBlur(P2) || !ApplyColorCorrection(P2, p))
            return FALSE;
        Over(P2, C, c);
        // Black in P2 gives way to the background colour, which is also the key, so those parts
        // stay out of the text picture.
        P3 = Filled(C.Width(), C.Height(), colors.back);
        Over(P3, P2, kBlack);
        result = &P3;
        key = colors.back;
        break;
    }
    case TEXTSTYLE_BURNT: {
        // The copy stands as the result of this step when the strength is 0 and the frosted glass
        // is skipped.
        P2 = C;
        if (p.nStrength != 0 && !CFilter::FrostedGlass(C, FALSE, nullptr, P2, p.nStrength))
            return FALSE;
        if (!k.MaskedBlur(P2))
            return FALSE;
        // P3 keeps the blurred glyph for the add blend while P2 goes through the crystal filter.
        // No Over follows: the white end of the gradient is what the white key removes.
        P3 = P2;
        const COLORREF cc = c == kBlack ? 0x240000 : c;
        if (!CFilter::Crystal(p.nRangeSize, P2, P2) || !k.MaskedBlur(P2) || !CFilter::BlendBitmaps(P3, P3, P2, BLEND_ADD)
            || !k.Map(P3, P2, {cc, cc, kWhite, kWhite}, {p1, p2}))
            return FALSE;
        result = &P2;
        break;
    }
    case TEXTSTYLE_EDGED: {
        // Both copies must be made before C changes: P2 is the rim-coloured base, and P3 is the
        // untouched cell for the last step.
        P3 = C;
        P2 = C;
        if (!CFilter::ReplaceColor(C, C, colors.rim, c))
            return FALSE;
        if (p.nBlurSize > 1 && !CFilter::RankFilter(C, C, 2, p.nBlurSize))
            return FALSE;
        Over(P2, C, kWhite);
        if (!ApplyColorCorrection(P2, p))
            return FALSE;
        // The original ground is laid back after the colour correction, which may have moved it
        // off pure white and so past the key.
        Over(P2, P3, colors.rim);
        result = &P2;
        break;
    }
    case TEXTSTYLE_THERMOGRAPHY: {
        // The outer points lie 36 either side of p1 and p2, kept within 0..255: p1 = 20 and p2 =
        // 240 give 0, 20, 56, 204, 240, 255. They rise in order when p2 is at least 72 above p1.
        const auto at = [](int v) { return std::clamp(v, 0, 255); };
        if (!k.Rank(C, P2, p.nEmphBase, p.nEmphRange) || !k.MaskedBlur(P2)
            || !k.Map(P2, P2, {kBlack, 0xFF0000, 0x007100, 0x00B200, 0x00FFFF, 0x0082FF, 0x0000FF, 0xFFE7FF},
                      {at(p1 - 36), p1, at(p1 + 36), at(p2 - 36), p2, at(p2 + 36)})
            || !ApplyColorCorrection(P2, p))
            return FALSE;
        result = &P2;
        key = kBlack;
        break;
    }
    }
    const QImage letter = result->ToImage();
    if (letter.isNull())
        return FALSE;
    KeyedCopy(m_text.DC(), x, y, letter.width(), letter.height(), letter, 0, 0, key);
    return TRUE;
}
