// The two letter layouts of decorated texts: a straight row or column with letter
// spacing, slant and margins, and a curved one that centres the letters on a cubic
// baseline bowed by the bend rate and fans them by the symmetry angle. Both size the text
// picture, write each character's glyph box into the work record and draw every letter
// through its cell and style into the picture.
#include "decotext/3DText.h"

#include "decotext/3DTextPixels.h"
#include "document/DocTables.h"
#include "graphics/Gradation.h"
#include "graphics/MathSub.h"
#include "platform/FloatToInt.h"
#include "platform/GlyphSource.h"
#include "platform/Sjis.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace DecoPixels;

namespace {

// Lays the letters of a text out and draws them one at a time into the text picture. Both layouts
// read the style parameters, select the font, measure the glyphs, work out the picture's size and
// create it, then walk the letters: outline, shift to the cell, PlaceLetter. They share state in
// members, so order matters: m_font must be set before measuring, m_glyphPoints holds the current
// letter's outline, and m_cell its coloured cell. FALSE stops the whole layout, while a letter
// that merely cannot be drawn is passed over.
constexpr COLORREF kWhite = 0xFFFFFF;

bool FitsLimits(int64_t w, int64_t h)
{
    // The sides are tested before the product, and 64-bit arguments let callers pass sums that
    // have not yet been narrowed to int.
    return w >= 1 && h >= 1 && w <= MAX_DECO_SIDE && h <= MAX_DECO_SIDE && w * h <= MAX_DECO_PIXELS;
}

bool IsColumn(const ObjectRecord& o)
{
    return o.nTextDirection == TEXTDIR_VERTICAL || o.nTextDirection == TEXTDIR_VERTICAL_LEFT;
}

// The slot drawn at step i: the text order reversed, or drawn from the end, but not both.
int SlotAt(const ObjectRecord& o, int i, int n)
{
    const bool reverse = o.anParam[18] == 1;
    const bool fromEnd = o.anParam[19] == 1;
    // With 5 letters, step 1 takes slot 3 if one flag is set and slot 1 if both or neither are.
    // Drawing from the end already runs backwards, so the two reversals cancel.
    return reverse != fromEnd ? n - 1 - i : i;
}

// The letter spacing in pixels: the clamped rate of the font size.
int SpacingPixels(const ObjectRecord& o, int nPoints)
{
    // At size 100 a rate of 100 adds 50 pixels between letters and a rate of -60 takes 30 away, so
    // the result may be negative.
    return std::clamp(o.anParam[5], -100, 100) * nPoints / 200;
}

// The base angle of the letters in degrees: the letter angle, and a quarter turn less for
// the vertical face.
int BaseAngle(const ObjectRecord& o)
{
    const int a0 = std::clamp(o.anParam[23], 0, 359);
    // The sum is not wrapped: a letter angle of 200 on the vertical face gives 470.
    return o.nTextDirection == TEXTDIR_VERTICAL ? a0 + 270 : a0;
}

} // namespace

void C3DText::SelectLayoutFont(int n, int nAngle)
{
    const ObjectRecord& o = Doc().m_pObjects[n];
    // strnlen stops at the field's size, so a name that fills it without a terminator is not read
    // past its end.
    QString face = Sjis::ToUnicode(o.szFontName, static_cast<int>(strnlen(o.szFontName, sizeof o.szFontName)));
    if (face.isEmpty())
        face = QStringLiteral("Meiryo UI");
    // The "@" prefix is the Windows convention for the face whose full-width glyphs lie on their
    // side for vertical writing; the 270 degrees of BaseAngle go with it.
    m_font.face = o.nTextDirection == TEXTDIR_VERTICAL ? QLatin1Char('@') + face : face;
    m_font.nPoints = std::clamp(o.nFontSize, MIN_DECO_FONT_SIZE, MAX_DECO_FONT_SIZE);
    m_font.bBold = o.bBold != FALSE;
    m_font.bItalic = o.bItalic != FALSE;
    m_font.dAngle = nAngle;
}

// Stores each character's box in the work record and returns in common the union of the inked
// boxes. Blanks do not widen the union. It measures with m_font as it stands, so SelectLayoutFont
// must have run.
void C3DText::MeasureGlyphs(int n, RECT& common)
{
    const ObjectRecord& o = Doc().m_pObjects[n];
    ObjectWork& w = Doc().m_pObjectWork[n];
    // The box starts inside out so that the first inked glyph replaces all four sides.
    common = {0x7FFFFFFF, 0x7FFFFFFF, -0x7FFFFFFF, -0x7FFFFFFF};
    bool any = false;
    for (int c = 0; c < w.nChars; ++c) {
        int left = 0, top = 0, width = 0, height = 0;
        if (GetGlyphOutline(w.aCharCode[c]) && GlyphBox(left, top, width, height)) {
            common.left = std::min<int>(common.left, left);
            common.top = std::min<int>(common.top, top);
            common.right = std::max<int>(common.right, left + width);
            common.bottom = std::max<int>(common.bottom, top + height);
            any = true;
        } else {
            // A blank takes its advance along the line and nothing across it.
            GlyphSource::GlyphFont font{m_font.face, m_font.nPoints, m_font.bBold, m_font.bItalic, 0.0};
            const int advance = GlyphSource::Advance(font, w.aCharCode[c], IsColumn(o));
            left = top = 0;
            width = IsColumn(o) ? 0 : advance;
            height = IsColumn(o) ? advance : 0;
        }
        w.aCharLeft[c] = left;
        w.aCharTop[c] = top;
        w.aCharWidth[c] = width;
        w.aCharHeight[c] = height;
    }
    // Without this the callers would subtract the inside-out limits and overflow an int.
    if (!any)
        common = {0, 0, 0, 0}; // blanks only
}

BOOL C3DText::MakeTextPicture(int n, const TextColors& colors, int W, int H)
{
    const int fk = Doc().m_pObjects[n].fillFace.nFillKind;
    if (!m_text.Create(QImage::Format_RGB32, W, H))
        return FALSE;
    // These fills start from the frame colour; other kinds, gradations and textures among them,
    // start on white.
    const bool frameColour = fk == FILL_SOLID || fk == FILL_LIGHT_RANDOM || fk == FILL_DARK_RANDOM;
    const COLORREF ground = frameColour ? colors.frame : kWhite;
    m_text.Bitmap()->fill(QColor(GetRValue(ground), GetGValue(ground), GetBValue(ground)));
    return TRUE;
}

BOOL C3DText::FillLetterInCell(int n, int cellW, int cellH, int nAngle)
{
    const ObjectRecord& o = Doc().m_pObjects[n];
    // The square must cover the cell at any turn, and half its side must reach the cell's corner.
    // For a 100 by 100 cell that is 70.7 pixels, and the 150 pixel square gives 75.
    const int S = TruncToInt(std::max(cellW, cellH) * 1.5);
    if (o.fillPattern.nFillKind == FILL_GRADATION) {
        if (!FillWorkGradation(n, FALSE, S, S))
            return FALSE;
    } else if (!FillWorkTexture(n, FALSE, S, S)) {
        return FALSE;
    }
    const double angle = 4.0 * std::atan(1.0) * nAngle / 180.0;
    POINT corners[4] = {{0, 0}, {S - 1, 0}, {S - 1, S - 1}, {0, S - 1}};
    POINT offset{};
    int rw = S, rh = S;
    if (angle != 0.0 && !m_work4.Rotate(nullptr, S, S, rw, rh, corners, offset, kWhite, angle))
        return FALSE;
    // The cell is cut from the middle of the turned square, clear of the white corners the turn
    // leaves. Without a turn, rw and rh are still S.
    const QImage centre = m_work4.Bitmap()->copy((rw - cellW) / 2, (rh - cellH) / 2, cellW, cellH);
    DibBuffer fill = DibBuffer::FromImage(centre, 32);
    if (fill.IsNull())
        return FALSE;
    Over(fill, m_cell, 0); // the fill shows through the black letter only
    m_cell = std::move(fill);
    return TRUE;
}

// Leaves the coloured letter in m_cell. A cell that is too large or cannot be created returns TRUE
// with bSkip set, so one letter is lost and the layout goes on; only a failed fill returns FALSE.
BOOL C3DText::MakeLetterCell(int n, const TextColors& colors, int cellW, int cellH, int pad, int nAngle, bool& bSkip)
{
    bSkip = true;
    if (!FitsLimits(cellW, cellH) || !m_work1.Create(QImage::Format_RGB32, cellW, cellH))
        return TRUE;
    COLORREF ground = 0, glyph = 0;
    GetCellColors(n, colors, ground, glyph);
    m_work1.Bitmap()->fill(QColor(GetRValue(ground), GetGValue(ground), GetBValue(ground)));
    FillGlyph(m_work1.DC(), glyph, pad, pad);
    m_cell = DibBuffer::FromImage(*m_work1.Bitmap(), 32);
    if (m_cell.IsNull())
        return TRUE;
    const ObjectRecord& o = Doc().m_pObjects[n];
    const int lk = o.fillPattern.nFillKind;
    // Just the plain style with a gradation or texture that turns with the object is filled here,
    // since the pattern must then turn by the letter's own angle.
    if (o.anParam[0] == TEXTSTYLE_PLAIN && (lk == FILL_GRADATION || lk > 100) && o.fillPattern.bGradeRotate
        && !FillLetterInCell(n, cellW, cellH, nAngle))
        return FALSE;
    bSkip = false;
    return TRUE;
}

// Draws the outline now in m_glyphPoints, which the caller has already shifted to its cell.
// bPlaced stays false for a blank, a skipped cell or a failed style, though the return is still
// TRUE.
BOOL C3DText::PlaceLetter(int n, const TextColors& colors, int cellW, int cellH, int pad, int nAngle, int x, int y,
                          StyleParams& p, bool& bPlaced)
{
    bPlaced = false;
    if (m_glyphPoints.empty())
        return TRUE;
    bool bSkip = true;
    if (!MakeLetterCell(n, colors, cellW, cellH, pad, nAngle, bSkip))
        return FALSE;
    if (bSkip)
        return TRUE;
    const ObjectRecord& o = Doc().m_pObjects[n];
    // A preview leaves out the rim mask and the style but still draws the outline and reports the
    // letter as placed, so the pen moves as in the full drawing.
    if (!m_bPreview) {
        if (!DrawRimMask(n, cellW, cellH, pad, pad) || !ApplyStyle(o.anParam[0], x, y, colors, p))
            return TRUE;
    }
    if (o.crTextRectLine != CLR_NONE_VALUE)
        DrawGlyphOutline(n, m_text.DC(), x, y, pad);
    bPlaced = true;
    return TRUE;
}

BOOL C3DText::LayoutStraight(int n, const TextColors& colors, int& W, int& H)
{
    const ObjectRecord& o = Doc().m_pObjects[n];
    ObjectWork& w = Doc().m_pObjectWork[n];
    StyleParams p{};
    ReadStyleParams(o, p);
    const int count = w.nChars;
    const bool column = IsColumn(o);
    const bool fromEnd = o.anParam[19] == 1;
    SelectLayoutFont(n, BaseAngle(o));
    RECT common{};
    MeasureGlyphs(n, common);
    const int totalW = std::abs(common.right - common.left);
    const int totalH = std::abs(common.bottom - common.top);
    // The angular style needs its shake width as extra room around the letter; 5 pixels are kept
    // in every style.
    const int pad = o.anParam[0] == TEXTSTYLE_ANGULAR ? p.nShakeWidth + 5 : 5;
    const int sp = SpacingPixels(o, m_font.nPoints);

    int64_t w64 = 0, h64 = 0;
    for (int i = 0; i < count; ++i)
        (column ? h64 : w64) += (column ? w.aCharHeight[i] : w.aCharWidth[i]) + 2 * pad + sp;
    if (column) {
        // The loop adds spacing after the last letter too. Three letters 40 wide with pad 5 and
        // spacing 10 give 180, and 170 once this is taken off.
        h64 -= sp;
        w64 = totalW + 2 * pad;
    } else {
        w64 -= sp;
        h64 = totalH + 2 * pad;
    }
    int64_t x0 = 0, y0 = 0, step = 0;
    if (p.nSlant != 0 && FitsLimits(w64, h64)) {
        const int64_t along = column ? h64 : w64;
        // The slant is a percentage of the line's length shared over the letters: 400 pixels,
        // slant 30 and 4 letters give a step of 30 and 90 extra pixels across.
        step = TruncToInt(static_cast<double>(along * p.nSlant) / 100.0 / count);
        const int64_t extra = std::abs(step) * (count - 1);
        // When the shifts run negative the pen starts at the far side, so none falls below the
        // margin. With a step of -30 and 4 letters, the offsets are 90, 60, 30 and 0.
        const bool startAcross = (!fromEnd && p.nSlant < 0) || (fromEnd && p.nSlant > 0);
        (column ? w64 : h64) += extra;
        (column ? x0 : y0) = startAcross ? extra : 0;
    }
    const int64_t L = o.anMargin[0], T = o.anMargin[1], R = o.anMargin[2], B = o.anMargin[3];
    w64 += L + R;
    h64 += T + B;
    // W and H are still unwritten here, so a size beyond the limits leaves the caller's values
    // alone.
    if (!FitsLimits(w64, h64))
        return FALSE;
    if (!fromEnd) {
        x0 += L;
        y0 += T;
    } else if (!column) {
        // Drawing from the end starts the pen at the far margin, and each letter steps back by its
        // own advance before it is drawn.
        x0 += w64 - R;
        y0 += T;
    } else {
        x0 += L;
        y0 += h64 - B;
    }
    W = static_cast<int>(w64);
    H = static_cast<int>(h64);
    if (!MakeTextPicture(n, colors, W, H))
        return FALSE;

    // Every cell has the size of the common box, though the pen advances by the letter's own ink,
    // so neighbouring cells can overlap.
    const int cellW = totalW + 2 * pad;
    const int cellH = totalH + 2 * pad;
    for (int i = 0; i < count; ++i) {
        const int c = SlotAt(o, i, count);
        const int advance = (column ? w.aCharHeight[c] : w.aCharWidth[c]) + 2 * pad;
        // A letter of a column sits at the corner of its own box. A letter of a row starts
        // at its own ink, where the pen advanced by the ink widths has room for it, and
        // keeps its height in the common box so that the baselines stay in line.
        if (GetGlyphOutline(w.aCharCode[c]))
            ShiftGlyph(-w.aCharLeft[c], column ? -w.aCharTop[c] : -common.top);
        // Spacing is taken off from the second letter on, which matches the one gap dropped from
        // the total length.
        if (fromEnd)
            (column ? y0 : x0) -= advance + (i > 0 ? sp : 0);
        // The sign flips when drawing from the end, so the line slants the same way in both
        // directions.
        const int64_t shift = fromEnd ? -int64_t{i} * step : int64_t{i} * step;
        // A letter narrower than the column is centred: 40 pixels in a common width of 60 starts
        // 10 in.
        const int x = static_cast<int>(column ? x0 + (totalW - w.aCharWidth[c]) / 2 + shift : x0);
        const int y = static_cast<int>(column ? y0 : y0 + shift);
        bool placed = false;
        if (!PlaceLetter(n, colors, cellW, cellH, pad, BaseAngle(o), x, y, p, placed))
            return FALSE;
        // PlaceLetter reports a blank as not placed, so it is recognised by its empty outline;
        // otherwise spaces would take no room.
        const bool blank = m_glyphPoints.empty();
        if (!fromEnd && (placed || blank))
            (column ? y0 : x0) += advance + sp;
    }
    return TRUE;
}

BOOL C3DText::LayoutCurved(int n, const TextColors& colors, int& W, int& H)
{
    const ObjectRecord& o = Doc().m_pObjects[n];
    ObjectWork& w = Doc().m_pObjectWork[n];
    StyleParams p{};
    ReadStyleParams(o, p);
    const int count = w.nChars;
    // The curve parameter is divided by count - 1, so a single letter or none goes to the straight
    // layout.
    if (count < 2)
        return LayoutStraight(n, colors, W, H);
    const bool column = IsColumn(o);
    const bool fromEnd = o.anParam[19] == 1;
    const int a0 = BaseAngle(o);
    SelectLayoutFont(n, a0);
    RECT common{};
    MeasureGlyphs(n, common);
    const int totalW = std::abs(common.right - common.left);
    const int totalH = std::abs(common.bottom - common.top);
    const int sp = SpacingPixels(o, m_font.nPoints);
    const int b = p.nBend;
    const int s = p.nSlant;

    int64_t along = 0;
    for (int i = 0; i < count; ++i)
        along += (column ? w.aCharHeight[i] : w.aCharWidth[i]) + sp + 10;
    along -= sp;
    // Checking the length first keeps the conversions to int below in range.
    if (!FitsLimits(along, 1))
        return FALSE;
    const float f = static_cast<float>(static_cast<float>(b / 100.0f) * static_cast<float>(along));
    const int A = TruncToInt(std::fabs(f));
    // This is the room the bow needs. The inner control points lie half of A off the chord, and a
    // cubic rises to three quarters of that, 0.375 A or about A / 2.7. A length of 500 with bend
    // 40 gives A = 200 and Bb = 74.
    const int Bb = TruncToInt(std::fabs(static_cast<float>(f / 2.7f)));
    const int C = s != 0 ? TruncToInt(std::fabs(static_cast<double>(along * s) / 100.0)) : 0;
    const int across = (column ? totalW : totalH) + 10;
    const int64_t side = int64_t{Bb} + across + C;
    // The chord: start and end along the line, and their offsets across it.
    const int chordEnd = static_cast<int>(along) - (column ? totalH : totalW) - 10;
    int startAcross = 0, endAcross = 0;
    if (!column) {
        // The chord moves across by Bb when the bow goes towards the picture's near edge: positive
        // bends in a row, negative ones in a column. The slant then adds C to one end, the start
        // if negative.
        if (b > 0) {
            startAcross = s < 0 ? Bb + C : Bb;
            endAcross = s > 0 ? Bb + C : Bb;
        } else {
            startAcross = s < 0 ? C : 0;
            endAcross = s < 0 ? 0 : C;
        }
    } else {
        startAcross = s < 0 ? C : 0;
        endAcross = s > 0 ? C : 0;
        if (b < 0) {
            startAcross += Bb;
            endAcross += Bb;
        }
    }
    const POINT S0 = column ? POINT{startAcross, 0} : POINT{0, startAcross};
    const POINT E0 = column ? POINT{endAcross, chordEnd} : POINT{chordEnd, endAcross};
    const POINT M = CMathSub::GetCenterPoint(S0, E0);
    const double dx = M.x - S0.x, dy = M.y - S0.y;
    // P lies on the chord's line, half the chord plus A from the start, and so A past the middle.
    // Turning it a quarter turn about M puts the apex A off the chord, on the side the bend's sign
    // picks.
    const int R = TruncToInt(std::sqrt(dx * dx + dy * dy)) + A;
    POINT P = S0;
    // A chord of no length has no direction and would divide by zero, so P stays at the start.
    if (R != 0 && (M.x != S0.x || M.y != S0.y)) {
        const float ratio = static_cast<float>(R) / static_cast<float>(CMathSub::GetLength(M, S0));
        P = {S0.x + TruncToInt(dx * static_cast<double>(ratio)), S0.y + TruncToInt(dy * static_cast<double>(ratio))};
    }
    const POINT apex = CMathSub::RotatePoint(FALSE, M, P, b > 0 ? 4.71238898025 : 1.57079632675);
    POINT ctl[4] = {S0, CMathSub::GetCenterPoint(S0, apex), CMathSub::GetCenterPoint(apex, E0), E0};
    const int64_t L = o.anMargin[0], T = o.anMargin[1], Rm = o.anMargin[2], Bm = o.anMargin[3];
    for (POINT& q : ctl) {
        // Half the common box turns the corner-based chord into positions for letter centres
        // inside the margins.
        q.x += static_cast<int>(L) + totalW / 2;
        q.y += static_cast<int>(T) + totalH / 2;
    }
    const int64_t w64 = (column ? side : along) + L + Rm;
    const int64_t h64 = (column ? along : side) + T + Bm;
    if (!FitsLimits(w64, h64))
        return FALSE;
    W = static_cast<int>(w64);
    H = static_cast<int>(h64);
    if (!MakeTextPicture(n, colors, W, H))
        return FALSE;

    const float u = static_cast<float>(1.0f / static_cast<float>(count - 1));
    const int g = p.nSymAngle;
    const int h = count / 2;
    for (int i = 0; i < count; ++i) {
        const int c = SlotAt(o, i, count);
        // The place on the curve counts from the end while c picks the character. With 5 letters
        // drawn from the end, step 1 sits at 75 percent.
        const int q = fromEnd ? count - 1 - i : i;
        // t = u q taken once through a percentage, as the Bezier point reads it.
        const float percent = static_cast<float>(u * static_cast<float>(q)) * 100.0f;
        const POINT pt = CMathSub::GetBezierPoint(percent, ctl);
        int extra = 0;
        // The fan is symmetric about the middle. At 10 degrees, 5 letters get -20, -10, 0, 10, 20,
        // and 4 letters get -20, -10, 10, 20, with no upright one.
        if (g != 0)
            extra = (count % 2 == 1 || c < h) ? (c - h) * g : (c - h + 1) * g;
        // Each letter has its own angle, so the outline and its box are taken again here instead
        // of using the boxes measured at the base angle.
        SelectLayoutFont(n, a0 + extra);
        // A blank draws nothing but keeps its place, because positions come from the step and not
        // from a moving pen.
        if (!GetGlyphOutline(w.aCharCode[c]))
            continue;
        int left = 0, top = 0, gw = 0, gh = 0;
        if (!GlyphBox(left, top, gw, gh))
            continue;
        ShiftGlyph(-left, -top);
        const int cellW = gw + 10, cellH = gh + 10;
        bool placed = false;
        if (!PlaceLetter(n, colors, cellW, cellH, 5, a0 + extra, pt.x - cellW / 2, pt.y - cellH / 2, p, placed))
            return FALSE;
    }
    // Puts m_font back to the base angle, which the loop left at the last letter's.
    SelectLayoutFont(n, a0);
    return TRUE;
}
