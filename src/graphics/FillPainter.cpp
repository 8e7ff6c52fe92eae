#include "graphics/FillPainter.h"

#include "graphics/Colors.h"
#include "document/DocTables.h"
#include "graphics/FigurePath.h"
#include "graphics/Gradation.h"
#include "graphics/MathSub.h"
#include "graphics/TextureCache.h"
#include "graphics/WorkBitmapPair.h"
#include "platform/CrtRandom.h"
#include "platform/FloatToInt.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cstdint>

namespace {

constexpr COLORREF kNone = CLR_NONE_VALUE;
constexpr COLORREF kRotateBackground = 0xFFF7FF;

// The remainder of a division that is never negative, so a box left of or above the
// origin is laid out exactly like any other.
int PositiveMod(int a, int m)
{
    const int r = a % m;
    return r < 0 ? r + m : r;
}

RECT Offset(const RECT& rc, const POINT& by)
{
    return {rc.left - by.x, rc.top - by.y, rc.right - by.x, rc.bottom - by.y};
}

// A gradation tile is drawn whole, however much of its figure shows: a damaged size
// would ask for gigabytes. Tiles larger than this (a turned one also needs its turned
// copy, about twice its area) are not made and the figure goes unfilled.
bool TileWithinLimit(int64_t w, int64_t h, bool bTurned)
{
    constexpr int64_t kMaxTileBytes = int64_t{1} << 30;
    return w * h * 4 * (bTurned ? 2 : 1) <= kMaxTileBytes;
}

// A fresh work bitmap starts black, as a new bitmap of the platform did; a gradation
// pattern that draws nothing leaves it so.
BOOL CreateCleared(WorkBitmapPair* pPair, QPainter* pDC, int cx, int cy)
{
    if (!pPair || !pPair->Create(pDC, cx, cy))
        return FALSE;
    pPair->Bitmap()->fill(Qt::black);
    return TRUE;
}

// The gradation drawn over a w x h picture that starts black, as CreateCleared's
// bitmaps do; null when the picture cannot be had.
QImage GradationPicture(const COLORREF acrStops[17], int nPattern, int w, int h)
{
    QImage picture(w, h, QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    picture.fill(Qt::black);
    {
        QPainter painter(&picture);
        Gradation::FillGradation(acrStops, &painter, nPattern, {0, 0, w, h});
    }
    return picture;
}

} // namespace

COLORREF FillPainter::ShadeColour(COLORREF crShade, COLORREF crBase)
{
    if (crShade != kNone)
        return crShade;
    if (crBase == kNone || (crBase & 0xFFFFFF) == 0)
        return 0x808080;
    return ShiftColor(crBase & 0xFFFFFF, 64);
}

COLORREF FillPainter::RandomFillColour(int nId, int nFillKind)
{
    CrtSrand(static_cast<uint32_t>(nId));
    return GetRandomColor(nFillKind == FILL_LIGHT_RANDOM ? 255 : 0);
}

QBrush FillPainter::Anchored(QBrush brush) const
{
    brush.setTransform(QTransform::fromTranslate(m_context.ptScroll.x, m_context.ptScroll.y));
    return brush;
}

QBrush FillPainter::TileBrush() const
{
    if (!m_context.pWork1 || !m_context.pWork1->Bitmap())
        return QBrush(Qt::white);
    // A copy: the work bitmap is painted on again by the next request.
    return Anchored(QBrush(m_context.pWork1->Bitmap()->copy()));
}

QBrush FillPainter::TextureBrush(int nFillKind) const
{
    const QImage* pTile = m_context.pTextures ? m_context.pTextures->TileForFill(nFillKind) : nullptr;
    if (!pTile)
        return QBrush(Qt::white);
    return Anchored(QBrush(*pTile));
}

BOOL FillPainter::TileThroughScratch(QPainter* pDC, const QImage& picture, int nOffsetX, int nOffsetY)
{
    const int w = picture.width(), h = picture.height();
    WorkBitmapPair* pScratch = m_context.pWork2;
    if (!CreateCleared(pScratch, pDC, 2 * w, 2 * h))
        return FALSE;
    QPainter* pScratchDC = pScratch->DC();
    pScratchDC->setCompositionMode(QPainter::CompositionMode_Source);
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i)
            pScratchDC->drawImage(i * w, j * h, picture);
    const QImage block = pScratch->Bitmap()->copy(nOffsetX, nOffsetY, w, h);
    if (!CreateCleared(m_context.pWork1, pDC, w, h))
        return FALSE;
    m_context.pWork1->DC()->setCompositionMode(QPainter::CompositionMode_Source);
    m_context.pWork1->DC()->drawImage(0, 0, block);
    return TRUE;
}

BOOL FillPainter::MakeGradationTile(QPainter* pDC, const COLORREF acrStops[17], int nPattern, const RECT& rcBox)
{
    const RECT rc = Offset(rcBox, m_context.ptScroll);
    const int w = rc.right - rc.left, h = rc.bottom - rc.top;
    if (w <= 0 || h <= 0 || !TileWithinLimit(w, h, false))
        return FALSE;
    const int mx = PositiveMod(rc.left, w), my = PositiveMod(rc.top, h);
    if (mx == 0 && my == 0) {
        if (!CreateCleared(m_context.pWork1, pDC, w, h))
            return FALSE;
        Gradation::FillGradation(acrStops, m_context.pWork1->DC(), nPattern, {0, 0, w, h});
        return TRUE;
    }
    // Drawn once at the origin, repeated 2 x 2, and the block that starts where the box
    // falls within the brush's repeat taken as the tile.
    const QImage picture = GradationPicture(acrStops, nPattern, w, h);
    if (picture.isNull())
        return FALSE;
    return TileThroughScratch(pDC, picture, w - mx, h - my);
}

BOOL FillPainter::MakeTurnedGradationTile(int nIndex, QPainter* pDC, const COLORREF acrStops[17], int nPattern,
                                          const RECT& rcBox)
{
    const ObjectRecord& rec = Doc().m_pObjects[nIndex];
    const RECT rc = Offset(rcBox, m_context.ptScroll);
    const int w = rc.right - rc.left, h = rc.bottom - rc.top;
    const int cx = (rc.left + rc.right) / 2, cy = (rc.top + rc.bottom) / 2;
    const int s = TruncToInt(1.5 * std::max(w, h));
    if (s <= 0 || !m_context.pWork1 || !TileWithinLimit(s, s, rec.fillFace.bGradeRotate))
        return FALSE;

    if (rec.fillFace.bGradeRotate) {
        if (!CreateCleared(m_context.pWork1, pDC, s, s))
            return FALSE;
        Gradation::FillGradation(acrStops, m_context.pWork1->DC(), nPattern, {0, 0, s, s});
        POINT apt[4] = {{-1, -1}, {s, -1}, {s, s}, {-1, s}};
        POINT ptOffset{};
        int W = 0, H = 0;
        if (!m_context.pWork1->Rotate(pDC, s, s, W, H, apt, ptOffset, kRotateBackground, rec.dAngle))
            return FALSE;
        if (W <= 0 || H <= 0)
            return FALSE;
        const QImage turned = m_context.pWork1->Bitmap()->copy();
        return TileThroughScratch(pDC, turned, W - PositiveMod(cx - W / 2, W), H - PositiveMod(cy - H / 2, H));
    }

    const QImage picture = GradationPicture(acrStops, nPattern, s, s);
    if (picture.isNull())
        return FALSE;
    return TileThroughScratch(pDC, picture, s - PositiveMod(cx - s / 2, s), s - PositiveMod(cy - s / 2, s));
}

BOOL FillPainter::FillNodePath(QPainter* pDC, int nIndex, const POINT* apt, int nCount, BOOL bBezier, BOOL bShade)
{
    const ObjectRecord& rec = Doc().m_pObjects[nIndex];
    const FillSpec& fill = rec.fillFace;
    const int kind = fill.nFillKind;
    QBrush brush;
    if (bShade && kind >= FILL_SOLID && kind <= FILL_DARK_RANDOM) {
        const COLORREF base = (kind == FILL_SOLID || kind == FILL_GRADATION) ? fill.crFill
                                                                            : RandomFillColour(rec.nId, kind);
        brush = QBrush(ToQColor(ShadeColour(rec.crShade, base)));
    } else if (kind == FILL_PLUS_COLOURS) {
        // The plus-object colours mean nothing outside a plus-object node: such a face
        // shows its fill colour.
        brush = QBrush(ToQColor(fill.crFill));
    } else if (kind == FILL_LIGHT_RANDOM || kind == FILL_DARK_RANDOM) {
        brush = QBrush(ToQColor(RandomFillColour(rec.nId, kind)));
    } else {
        // No fill, a kind no editor stores, or a tile that cannot be made.
        if (FillBrush(pDC, fill, nIndex, apt, nCount, brush) != FillBrushResult::Made)
            return FALSE;
    }

    // Only the pen, the brush and the hint change: they are put back by hand, which is
    // cheaper than saving the painter's whole state for every face.
    const QPen oldPen = pDC->pen();
    const QBrush oldBrush = pDC->brush();
    const bool oldAntialiasing = pDC->testRenderHint(QPainter::Antialiasing);
    pDC->setRenderHint(QPainter::Antialiasing, false);
    pDC->setPen(Qt::NoPen);
    pDC->setBrush(brush);
    pDC->drawPath(bBezier ? BezierFigure(apt, nCount) : PolygonFigure(apt, nCount, true));
    pDC->setPen(oldPen);
    pDC->setBrush(oldBrush);
    pDC->setRenderHint(QPainter::Antialiasing, oldAntialiasing);
    return TRUE;
}

BOOL FillPainter::CreateFillBrush(QPainter* pDC, int nIndex, const POINT apt[4], QBrush& brush, BOOL bFace)
{
    const ObjectRecord& rec = Doc().m_pObjects[nIndex];
    const FillSpec& fill = bFace ? rec.fillFace : rec.fillPattern;
    CrtSrand(static_cast<uint32_t>(rec.nId));
    if (fill.nFillKind == FILL_PLUS_COLOURS) {
        brush = QBrush(ToQColor(fill.crFill));
        return TRUE;
    }
    return FillBrush(pDC, fill, nIndex, apt, 4, brush) == FillBrushResult::Made ? TRUE : FALSE;
}

FillPainter::FillBrushResult FillPainter::FillBrush(QPainter* pDC, const FillSpec& fill, int nTurnWith,
                                                    const POINT* apt, int nCount, QBrush& brush)
{
    const int kind = fill.nFillKind;
    if (kind == FILL_SOLID) {
        brush = QBrush(ToQColor(fill.crFill));
    } else if (kind == FILL_GRADATION) {
        RECT rcBox;
        CMathSub::GetBoundRect(rcBox, apt, nCount);
        const int pattern = fill.nGradePattern == -1 ? 0 : fill.nGradePattern;
        const BOOL bTurned = nTurnWith >= 0 && Doc().m_pObjects[nTurnWith].dAngle != 0.0;
        const BOOL bTile = bTurned ? MakeTurnedGradationTile(nTurnWith, pDC, fill.crGrade, pattern, rcBox)
                                   : MakeGradationTile(pDC, fill.crGrade, pattern, rcBox);
        if (!bTile)
            return FillBrushResult::TileFailed;
        brush = TileBrush();
    } else if (kind == FILL_LIGHT_RANDOM || kind == FILL_DARK_RANDOM) {
        brush = QBrush(ToQColor(GetRandomColor(kind == FILL_LIGHT_RANDOM ? 255 : 0)));
    } else if (TextureCache::IsTextureFill(kind)) {
        brush = TextureBrush(kind);
    } else {
        return FillBrushResult::OtherKind;
    }
    return FillBrushResult::Made;
}
