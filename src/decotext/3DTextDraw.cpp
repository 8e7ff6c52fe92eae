// A decorated text on the canvas: its picture zoomed to the object's box, mirrored,
// turned, with the drop shadow of the frame or of the letters, the frame line, the side
// patterns and, on the screen, the selection frame. The picture is only read here.
#include "decotext/3DText.h"

#include "document/CanvasHost.h"
#include "document/DisplaySwitches.h"
#include "document/DocTables.h"
#include "graphics/Blit.h"
#include "graphics/DropShadow.h"
#include "graphics/Filter.h"
#include "graphics/StretchedPictures.h"
#include "graphics/StyledLine.h"
#include "platform/CrtRandom.h"
#include "platform/FloatToInt.h"
#include "shapes/DocumentRenderer.h"
#include "shapes/NodePainters.h"
#include "shapes/ShapeObjects.h"

#include <QPainter>
#include <algorithm>

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;

// Positions of a damaged record are kept where the drawing's sums stay in range; nothing
// that far out can be seen.
constexpr int64_t kFarOut = int64_t{1} << 28;

int Placed(int64_t v)
{
    return static_cast<int>(std::clamp(v, -kFarOut, kFarOut));
}

// The selection frame: each side dashed twice, wide and light, then thin and dark; the
// selected side in its own colours.
void DrawSelectionFrame(QPainter* pDC, const POINT box[4], int nSelEdge)
{
    for (int k = 0; k < 4; ++k) {
        POINT side[2] = {box[k], box[(k + 1) % 4]};
        const bool selected = k == nSelEdge;
        DrawStyledLine(pDC, FIGURE_SEGMENT, side, CLR_NONE_VALUE, selected ? 0xC0A8F5 : 0xF0E6DD, LINE_DASH,
                       LINECAP_ROUND, LINEJOIN_ROUND, 3, 0, FALSE);
        DrawStyledLine(pDC, FIGURE_SEGMENT, side, CLR_NONE_VALUE, selected ? 0x241CED : 0xC47D7D, LINE_DASH,
                       LINECAP_ROUND, LINEJOIN_ROUND, 1, 0, FALSE);
    }
}

// The picture mirrored, then stretched over the W x H box pixel for pixel (the white key
// stays exact).
QImage MakeStretch(const QImage& picture, int W, int H, bool flipH, bool flipV)
{
    const QImage mirrored = picture.convertToFormat(QImage::Format_RGB32).mirrored(flipH, flipV);
    QImage image(W, H, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QRect(0, 0, W, H), mirrored);
    return image;
}

uint32_t StretchVariant(bool flipH, bool flipV)
{
    return StretchedPictures::kSharp | (flipH ? StretchedPictures::kMirroredH : 0) | (flipV ? StretchedPictures::kMirroredV : 0);
}

// MakeStretch's picture, kept while the picture and the box stay.
QImage StretchedPicture(const QImage& picture, int W, int H, bool flipH, bool flipV)
{
    return Stretched().Stretched(picture, QSize(W, H), QImage::Format_RGB32, StretchVariant(flipH, flipV),
                                 [&] { return MakeStretch(picture, W, H, flipH, flipV); });
}

// The zoomed box of decorated text i: its left, top, width and height; FALSE when it is
// too small or too large to hold as a bitmap (it is not drawn).
bool ZoomedDecoBox(const ObjectRecord& o, int64_t& left, int64_t& top, int& W, int& H)
{
    const double zoom = Doc().m_docHeader.fZoom;
    const int64_t left64 = int64_t{o.xCenter} - o.nHalfWidth;
    const int64_t top64 = int64_t{o.yCenter} - o.nHalfHeight;
    left = TruncToInt(static_cast<double>(left64) * zoom);
    top = TruncToInt(static_cast<double>(top64) * zoom);
    W = TruncToInt(2.0 * o.nHalfWidth * zoom);
    H = TruncToInt(2.0 * o.nHalfHeight * zoom);
    return !(W < 2 || H < 2 || W > MAX_DECO_SIDE || H > MAX_DECO_SIDE || int64_t{W} * H > MAX_DECO_PIXELS);
}

// For a paint made ahead of the user's: the stretch drawing decorated text i would make,
// begun on a worker thread; none when there is none to make.
std::unique_ptr<StretchedPictures::Ahead> StretchDecoTextAhead(QPainter*, int nIndex)
{
    const ObjectRecord& o = Doc().m_pObjects[nIndex];
    const Picture* picture = Doc().GetPicture(o.pPicture);
    int64_t left = 0, top = 0;
    int W = 0, H = 0;
    if (!picture || picture->Image().isNull() || !ZoomedDecoBox(o, left, top, W, H))
        return nullptr;
    const bool flipH = o.bFlipH != 0;
    const bool flipV = o.bFlipV != 0;
    const uint32_t variant = StretchVariant(flipH, flipV);
    if (Stretched().Has(picture->Image(), QSize(W, H), QImage::Format_RGB32, variant))
        return nullptr;
    return std::make_unique<StretchedPictures::Ahead>(
        picture->Image(), variant, [W, H, flipH, flipV](const QImage& from) { return MakeStretch(from, W, H, flipH, flipV); });
}

} // namespace

C3DText::C3DText()
{
    InstallDecoTextDrawer([](QPainter* pDC, int nIndex, BOOL bOutput) {
        return C3DText::Get().Draw3DText(pDC, nIndex, bOutput);
    });
    InstallDecoTextStretcher(StretchDecoTextAhead);
}

C3DText::~C3DText()
{
    if (&C3DText::Get() == this) {
        InstallDecoTextDrawer(nullptr);
        InstallDecoTextStretcher(nullptr);
    }
}

BOOL C3DText::Draw3DText(QPainter* pDC, int nObject, BOOL bOutput)
{
    const ObjectRecord& o = Doc().m_pObjects[nObject];
    ObjectWork& w = Doc().m_pObjectWork[nObject];
    const Picture* picture = Doc().GetPicture(o.pPicture);
    if (!picture || picture->Image().isNull())
        return FALSE;

    // The box zoomed; a box too large to hold as a bitmap is not drawn.
    int64_t left = 0, top = 0;
    int W = 0, H = 0;
    if (!ZoomedDecoBox(o, left, top, W, H))
        return FALSE;
    const int cx = Placed((left + left + W) / 2);
    const int cy = Placed((top + top + H) / 2);

    // The picture drawn is held here, not in a work pair: the frame's soft shadow works in
    // the pairs (they are lent to the node painter's shadows) and would draw over it.
    QImage drawn = StretchedPicture(picture->Image(), W, H, o.bFlipH != 0, o.bFlipV != 0);
    if (drawn.isNull())
        return FALSE;

    POINT box[4] = {{0, 0}, {W - 2, 0}, {W - 2, H - 2}, {0, H - 2}};
    POINT shift{0, 0};
    int cxR = W - 1, cyR = H - 1;
    if (o.dAngle != 0.0) {
        // The turn is made in pair 1, from a copy of the stretch.
        if (!m_work1.Create(QImage::Format_RGB32, W, H))
            return FALSE;
        CopyImagePixels(*m_work1.Bitmap(), QPoint(0, 0), drawn, drawn.rect());
        int tw = 0, th = 0;
        POINT turned[4] = {box[0], box[1], box[2], box[3]};
        POINT offset{};
        if (!m_work1.Rotate(nullptr, W - 1, H - 1, tw, th, turned, offset, kWhite, o.dAngle))
            return FALSE;
        cxR = tw;
        cyR = th;
        std::copy(turned, turned + 4, box);
        shift = offset;
        if (!m_work1.Bitmap())
            return FALSE;
        // Nothing draws in the pair from here on: the turned picture is read alone.
        drawn = *m_work1.Bitmap();
    }
    const int x0 = cx - cxR / 2;
    const int y0 = cy - cyR / 2;
    for (int k = 0; k < 4; ++k)
        w.ptBox[k] = {box[k].x + shift.x + x0, box[k].y + shift.y + y0};

    if (o.crShadow != CLR_NONE_VALUE) {
        if (o.fillFace.nFillKind != FILL_NONE) {
            NodePainters painters(Shapes().m_nodeSub, pDC);
            POINT outline[5] = {w.ptBox[0], w.ptBox[1], w.ptBox[2], w.ptBox[3], w.ptBox[0]};
            painters.shadow.DrawShadow(pDC, outline, nObject, x0, y0, cxR, cyR, 4, 4);
        } else {
            // The letter shadow reads the drawn picture and works in pair 2.
            DrawLetterShadowOf(drawn, nObject, pDC, x0, y0, cxR, cyR);
        }
    }
    KeyedCopy(pDC, x0, y0, cxR, cyR, drawn, 0, 0, kWhite);

    if (o.crLine != CLR_NONE_VALUE) {
        POINT frame[4] = {w.ptBox[0], w.ptBox[1], w.ptBox[2], w.ptBox[3]};
        DrawStyledLine(pDC, 4, frame, CLR_NONE_VALUE, o.crLine, o.nLineStyle, LINECAP_ROUND, LINEJOIN_ROUND,
                       o.nLineWidth, 0, FALSE);
    }
    CrtSrand(static_cast<uint32_t>(o.nId));
    {
        NodePainters painters(Shapes().m_nodeSub, pDC);
        for (int k = 0; k < 4; ++k)
            if (o.aEdge[k].bPattern)
                painters.edges.DrawEdgePattern(pDC, nObject, k);
    }
    const CanvasEditState& edit = Host().EditState();
    if (!bOutput && w.bSelected && edit.m_nEditObject == -1) {
        DrawSelectionFrame(pDC, w.ptBox, Doc().m_docHeader.nMainSel == nObject ? edit.m_nSelEdge : -1);
        DrawTextHandles(pDC, nObject);
        DrawBoxHandles(pDC, nObject);
        if (DisplaySwitches().m_bDspRound)
            for (int k = 0; k < 3; ++k)
                DrawRotationCircle(pDC, nObject, k);
    }
    return TRUE;
}

BOOL C3DText::DrawLetterShadow(int nObject, QPainter* pDC, int x, int y, int cx, int cy)
{
    const QImage* drawn = m_work1.Bitmap();
    if (!drawn)
        return FALSE;
    const QImage copy = *drawn;
    return DrawLetterShadowOf(copy, nObject, pDC, x, y, cx, cy);
}

BOOL C3DText::DrawLetterShadowOf(const QImage& drawn, int nObject, QPainter* pDC, int x, int y, int cx, int cy)
{
    const ObjectRecord& o = Doc().m_pObjects[nObject];
    const int size = std::clamp(o.nShadowSize, 50, 150);
    const int sw = static_cast<int>(int64_t{cx} * size / 100);
    const int sh = static_cast<int>(int64_t{cy} * size / 100);
    if (sw < 1 || sh < 1)
        return FALSE;
    const double zoom = Doc().m_docHeader.fZoom;
    const int xs = Placed(int64_t{x} + TruncToInt(o.nShadowDx * zoom) - (sw - cx) / 2);
    const int ys = Placed(int64_t{y} + TruncToInt(o.nShadowDy * zoom) - (sh - cy) / 2);
    const COLORREF key = DropShadow::BackdropColour(o.crShadow);
    const int blur = o.anParam[PARAM_SHADOW_BLUR];

    // Unblurred, the shadow is its colour wherever the letters are not white (never drawn
    // in the backdrop key), painted in place where the painter allows; a shadow as large
    // as the letters is read from the drawn picture itself.
    if (blur == 0) {
        if ((o.crShadow & 0xFFFFFF) == (key & 0xFFFFFF))
            return TRUE;
        const bool sameSize = sw == cx && sh == cy && cx <= drawn.width() && cy <= drawn.height();
        if (sameSize && KeyedFill(pDC, xs, ys, sw, sh, drawn, 0, 0, kWhite, o.crShadow))
            return TRUE;
    }
    if (!m_work2.Create(QImage::Format_RGB32, sw, sh))
        return FALSE;
    m_work2.DC()->setCompositionMode(QPainter::CompositionMode_Source);
    m_work2.DC()->drawImage(QRect(0, 0, sw, sh), drawn, QRect(0, 0, cx, cy));
    if (blur == 0 && KeyedFill(pDC, xs, ys, sw, sh, *m_work2.Bitmap(), 0, 0, kWhite, o.crShadow))
        return TRUE;

    const DibBuffer picture = DibBuffer::FromImage(*m_work2.Bitmap(), 32);
    DibBuffer mask;
    if (!CFilter::ReplaceAllColors(picture, mask, kWhite, key, o.crShadow))
        return FALSE;
    if (blur == 0) {
        KeyedCopy(pDC, xs, ys, sw, sh, mask.ToImage(), 0, 0, key);
        return TRUE;
    }
    const int range = std::clamp(blur, 1, 10);
    DibBuffer blurred;
    if (!CFilter::BoxBlur(blurred, FALSE, mask, nullptr, 2 * range + 1))
        return FALSE;
    QImage under(sw, sh, QImage::Format_RGB32);
    CopyFromDevice(pDC, xs, ys, under);
    const DibBuffer background = DibBuffer::FromImage(under, 32);
    DibBuffer result;
    if (!CFilter::BlendMaskColor(blurred, background, result, o.crShadow, key))
        return FALSE;
    pDC->drawImage(xs, ys, result.ToImage());
    return TRUE;
}
