// The picture of a decorated text, made from its record: the text split into characters,
// the four working colours, a letter layout that draws every letter through its style
// into the text picture, the fills of letters and frame laid in by the fill kinds, and the
// result stored as the object's picture. Lines and rims are drawn as at zoom 1 whatever
// the canvas shows: the picture is zoomed again when it is drawn.
#include "decotext/3DText.h"

#include "decotext/3DTextPixels.h"
#include "document/DocTables.h"
#include "document/DocumentPictures.h"
#include "graphics/Colors.h"
#include "graphics/Filter.h"
#include "graphics/Gradation.h"
#include "graphics/TextureCache.h"
#include "platform/FloatToInt.h"
#include "platform/MessageBox.h"
#include "platform/ScreenDepth.h"
#include "platform/Sjis.h"
#include "shapes/DocumentRenderer.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cstring>

using namespace DecoPixels;

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kNearWhite = 0xFFF7FF;
constexpr COLORREF kNone = CLR_NONE_VALUE;

bool IsFillKind(int kind)
{
    return kind == FILL_GRADATION || kind > 100;
}

COLORREF NotWhite(COLORREF c)
{
    return c == kWhite ? kNearWhite : c;
}

// The document's zoom set to 1 for the time of a build (the line primitive scales every
// width by it) and the wait cursor shown.
class BuildScope {
public:
    BuildScope() : m_fZoom(Doc().m_docHeader.fZoom)
    {
        Doc().m_docHeader.fZoom = 1.0f;
        if (qGuiApp)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~BuildScope()
    {
        Doc().m_docHeader.fZoom = m_fZoom;
        if (qGuiApp)
            QGuiApplication::restoreOverrideCursor();
    }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

private:
    float m_fZoom;
};

// The picture handle stays in use elsewhere when another object holds it.
bool SharedPicture(int n, uint32_t handle)
{
    for (int i = 0, count = Doc().ObjectCount(); i < count; ++i)
        if (i != n && Doc().m_pObjects[i].pPicture == handle)
            return true;
    return false;
}

} // namespace

void C3DText::SplitCharacters(const ObjectRecord& o, ObjectWork& w)
{
    const int length = static_cast<int>(strnlen(o.szText, MAX_TEXT_BYTES));
    w.nChars = 0;
    for (int i = 0; i < length && w.nChars < MAX_DECO_CHARS;) {
        const auto lead = static_cast<unsigned char>(o.szText[i]);
        if (Sjis::IsLeadByte(lead)) {
            if (i + 1 >= length)
                break; // a lead byte without its trail byte is no character
            w.aCharCode[w.nChars++] = lead * 256 + static_cast<unsigned char>(o.szText[i + 1]);
            i += 2;
        } else {
            w.aCharCode[w.nChars++] = lead;
            ++i;
        }
    }
}

void C3DText::GetTextColors(int n, COLORREF& letter, COLORREF& frame, COLORREF& back, COLORREF& rim) const
{
    const ObjectRecord& o = Doc().m_pObjects[n];
    const int lk = o.fillPattern.nFillKind;
    const int fk = o.fillFace.nFillKind;
    if (lk == FILL_SOLID)
        letter = o.crText == kWhite ? kNearWhite : (o.crText == 0 ? 0x240000 : o.crText);
    else if (lk == FILL_LIGHT_RANDOM)
        letter = GetRandomColor(255);
    else if (lk == FILL_DARK_RANDOM)
        letter = GetRandomColor(0);
    else
        letter = 0; // the mask colour the fills replace
    if (fk == FILL_NONE)
        frame = kWhite;
    else if (fk == FILL_LIGHT_RANDOM)
        frame = GetRandomColor(255);
    else if (fk == FILL_DARK_RANDOM)
        frame = GetRandomColor(0);
    else {
        frame = NotWhite(o.fillFace.crFill);
        // Pure black stays free as the mask colour of letters that are filled later.
        if (frame == 0 && fk == FILL_SOLID && (IsFillKind(lk) || lk == FILL_NONE))
            frame = 0x240000;
    }
    back = o.crTextBack == kNone ? CFilter::ToDisplayColor16(Doc().m_docHeader.crBk) : NotWhite(o.crTextBack);
    if (o.crShade != kNone) {
        rim = o.crShade;
    } else {
        // The rim follows the letter colour as the record holds it, before its black and
        // white are replaced.
        const COLORREF base = lk == FILL_SOLID ? o.crText : letter;
        rim = (base == kNone || base == 0) ? 0x808080 : ShiftColor(base, 64);
    }
    rim = NotWhite(rim);
    if (ScreenColorDepth() == 16) {
        letter = CFilter::ToDisplayColor16(letter);
        back = CFilter::ToDisplayColor16(back);
    }
}

void C3DText::ReadStyleParams(const ObjectRecord& o, StyleParams& out)
{
    const int* a = o.anParam;
    const auto window = [](int k) { return 2 * std::clamp(k, 0, 10) + 1; };
    out.nEmphBase = std::clamp(a[1], 0, 2);
    out.nEmphRange = window(a[2]);
    out.nBlurSize = window(a[3]);
    out.nBrightness = std::clamp(a[4], -127, 127);
    out.nSpacing = std::clamp(a[5], -100, 100);
    out.nStrength = std::clamp(a[6], 0, 20);
    out.nDirection = std::clamp(a[7], 0, 2);
    out.bDirReverse = std::clamp(a[8], 0, 1);
    out.nBlendMode = std::clamp(a[9], 0, 14);
    out.nGradePoint1 = std::clamp(a[10], 0, 255);
    out.nGradePoint2 = std::clamp(a[11], 0, 255);
    out.nShakeWidth = std::clamp(a[12], 0, 20);
    out.nShakeDir = std::clamp(a[13], 0, 9);
    out.nOffsetX = std::clamp(a[15], -50, 50);
    out.nOffsetY = std::clamp(a[16], -50, 50);
    out.nRangeSize = std::clamp(a[17], 0, 50);
    out.bReverse = std::clamp(a[18], 0, 1);
    out.bFromEnd = std::clamp(a[19], 0, 1);
    out.nRed = std::clamp(a[20], -127, 127);
    out.nGreen = std::clamp(a[21], -127, 127);
    out.nBlue = std::clamp(a[22], -127, 127);
    out.nLetterAngle = std::clamp(a[23], 0, 359);
    out.nSymAngle = std::clamp(a[24], 0, 359);
    out.nSlant = std::clamp(a[25], -200, 200);
    out.nBend = std::clamp(a[26], -200, 200);
    out.nShadowBlur = window(a[27]);
}

BOOL C3DText::FillWorkGradation(int n, BOOL bFrame, int cx, int cy)
{
    const ObjectRecord& o = Doc().m_pObjects[n];
    const FillSpec& fill = bFrame ? o.fillFace : o.fillPattern;
    if (!m_work4.Create(QImage::Format_RGB32, cx, cy))
        return FALSE;
    m_work4.Bitmap()->fill(Qt::white);
    // A gradation not chosen yet (-1) draws as the first pattern, as node fills do.
    Gradation::FillGradation(fill.crGrade, m_work4.DC(), std::max(fill.nGradePattern, 0), RECT{0, 0, cx, cy});
    return TRUE;
}

BOOL C3DText::FillWorkTexture(int n, BOOL bFrame, int cx, int cy)
{
    const ObjectRecord& o = Doc().m_pObjects[n];
    const int kind = bFrame ? o.fillFace.nFillKind : o.fillPattern.nFillKind;
    if (!m_work4.Create(QImage::Format_RGB32, cx, cy))
        return FALSE;
    m_work4.Bitmap()->fill(Qt::white);
    if (const QImage* tile = CanvasTextures().TileForFill(kind))
        m_work4.DC()->fillRect(QRect(0, 0, cx, cy), QBrush(*tile));
    return TRUE;
}

BOOL C3DText::FillTurnedFrame(int n, int W, int H)
{
    const ObjectRecord& o = Doc().m_pObjects[n];
    const int S = TruncToInt(std::max(W, H) * 1.5);
    const BOOL made = o.fillFace.nFillKind == FILL_GRADATION ? FillWorkGradation(n, TRUE, S, S)
                                                             : FillWorkTexture(n, TRUE, S, S);
    if (!made)
        return FALSE;
    POINT corners[4] = {{0, 0}, {S - 1, 0}, {S - 1, S - 1}, {0, S - 1}};
    POINT offset{};
    int rw = S, rh = S;
    if (!m_work4.Rotate(nullptr, S, S, rw, rh, corners, offset, kWhite, 6.283185307 - o.dAngle))
        return FALSE;
    const QImage turned = m_work4.Bitmap()->copy((rw - W) / 2, (rh - H) / 2, W, H);
    if (!m_work4.Create(QImage::Format_RGB32, W, H))
        return FALSE;
    m_work4.DC()->setCompositionMode(QPainter::CompositionMode_Source);
    m_work4.DC()->drawImage(0, 0, turned);
    return TRUE;
}

BOOL C3DText::ComposePicture(int n, int W, int H, QImage& out)
{
    const ObjectRecord& o = Doc().m_pObjects[n];
    const int lk = o.fillPattern.nFillKind;
    const int fk = o.fillFace.nFillKind;
    const bool letterFill = IsFillKind(lk);
    const bool frameFill = IsFillKind(fk);
    const bool hollow = lk == FILL_NONE;
    DibBuffer text = DibBuffer::FromImage(*m_text.Bitmap(), 32);
    const auto frame = [&](int w, int h) {
        return fk == FILL_GRADATION ? FillWorkGradation(n, TRUE, w, h) : FillWorkTexture(n, TRUE, w, h);
    };
    const auto letters = [&](int w, int h) {
        return lk == FILL_GRADATION ? FillWorkGradation(n, FALSE, w, h) : FillWorkTexture(n, FALSE, w, h);
    };
    const auto pair4 = [&] { return DibBuffer::FromImage(*m_work4.Bitmap(), 32); };

    DibBuffer result;
    if (letterFill && frameFill) {
        if (!frame(W, H))
            return FALSE;
        DibBuffer f = m_bPreview ? Filled(W, H, kWhite) : pair4();
        Over(f, text, kWhite);
        if (!letters(W, H))
            return FALSE;
        result = pair4();
        Over(result, f, 0);
    } else if (letterFill) {
        if (o.fillPattern.bGradeRotate) {
            result = std::move(text); // filled in each letter's own cell already
        } else {
            if (!letters(W, H))
                return FALSE;
            result = pair4();
            Over(result, text, 0);
        }
    } else if (frameFill) {
        const BOOL made = (!o.fillFace.bGradeRotate && o.dAngle != 0.0) ? FillTurnedFrame(n, W, H) : frame(W, H);
        if (!made)
            return FALSE;
        DibBuffer f = m_bPreview ? Filled(W, H, kWhite) : pair4();
        Over(f, text, kWhite);
        if (hollow) {
            // The letters cut out of the frame.
            result = Filled(W, H, kWhite);
            Over(result, f, 0);
        } else {
            result = std::move(f);
        }
    } else if (hollow) {
        // Black letter bodies become white (transparent): outlines and style edges stay.
        result = Filled(W, H, kWhite);
        Over(result, text, 0);
    } else {
        result = std::move(text);
    }
    out = result.ToImage().convertToFormat(QImage::Format_RGB32);
    return !out.isNull();
}

BOOL C3DText::AdmitBuiltPicture(int n, const std::shared_ptr<Picture>& picture)
{
    // The editor's own picture counts as a picture given does, at the moment it is made:
    // a document it would leave unable to open again keeps the old picture instead.
    bool bBudget = false;
    const QString cause = PictureFitCause(Doc(), picture, n, &bBudget);
    if (cause.isEmpty())
        return TRUE;
    m_refusedPictures.push_back(n);
    m_bLastRefused = TRUE;
    // A quick build of a drag is refused without a word; the release tells.
    if (!m_bPreview) {
        ShowMessage(30013, nullptr,
                    PictureObjectName(Doc(), n) + "\n" + cause + "\n" + SmallerPictureAdvice(Doc(), n, bBudget) + "\n",
                    MB_ICONERROR);
    }
    return FALSE;
}

BOOL C3DText::Make3DText(int n)
{
    m_bLastRefused = FALSE;
    if (n < 0 || n >= Doc().ObjectCount() || Doc().m_pObjects[n].nKind != OBJ_TEXT)
        return FALSE;
    ObjectRecord& o = Doc().m_pObjects[n];
    ObjectWork& w = Doc().m_pObjectWork[n];
    SplitCharacters(o, w);
    if (w.nChars == 0)
        return FALSE; // the old picture stays
    if (w.nChars == 1) {
        o.anParam[25] = 0; // one letter is always laid out straight
        o.anParam[26] = 0;
    }
    TextColors colors{};
    GetTextColors(n, colors.letter, colors.frame, colors.back, colors.rim);

    QImage picture;
    int W = 0, H = 0;
    {
        const BuildScope scope;
        const bool curved = o.anParam[26] != 0 && w.nChars >= 2;
        if (!(curved ? LayoutCurved(n, colors, W, H) : LayoutStraight(n, colors, W, H)))
            return FALSE;
        if (!ComposePicture(n, W, H, picture))
            return FALSE;
    }
    std::shared_ptr<Picture> stored = Picture::FromImage(picture, Picture::Format::Bmp);
    if (!stored || stored->Image().isNull())
        return FALSE;
    if (!AdmitBuiltPicture(n, stored))
        return FALSE;
    if (o.pPicture != 0 && !SharedPicture(n, o.pPicture))
        Doc().m_pictures.Release(o.pPicture);
    o.pPicture = Doc().m_pictures.Add(std::move(stored));
    o.nHalfWidth = W / 2;
    o.nHalfHeight = H / 2;
    return TRUE;
}
