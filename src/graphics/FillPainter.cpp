#include "graphics/FillPainter.h"

#include "graphics/Colors.h"
#include "document/DocTables.h"
#include "graphics/FigurePath.h"
#include "graphics/Gradation.h"
#include "graphics/KeptFills.h"
#include "graphics/MathSub.h"
#include "graphics/TextureCache.h"
#include "graphics/WorkBitmapPair.h"
#include "platform/CrtRandom.h"
#include "platform/FloatToInt.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

constexpr COLORREF kNone = CLR_NONE_VALUE;
constexpr COLORREF kRotateBackground = 0xFFF7FF;

// The remainder of a division that is never negative, so a box left of or above the
// origin is laid out exactly like any other.
int64_t PositiveMod(int64_t a, int64_t m)
{
    const int64_t r = a % m;
    return r < 0 ? r + m : r;
}

// Tiles larger than this (a turned one also needs its turned copy, about twice its area)
// are not made and the figure goes unfilled.
bool TileWithinLimit(int64_t w, int64_t h, bool bTurned)
{
    constexpr int64_t kMaxTileBytes = int64_t{1} << 30;
    return w * h * 4 * (bTurned ? 2 : 1) <= kMaxTileBytes;
}

// A gradation box wider or higher than this is not laid out: its repeats, placed around
// a tile, must stay within int.
constexpr int64_t kMaxCellSide = int64_t{1} << 29;

// A stretch of the brush's plane along one axis.
struct Span {
    int64_t from;
    int64_t length;
};

struct Area {
    Span x, y;
};

// The part of the device that can show, in the brush's plane (the painter's coordinates
// less the scroll position), widened by two pixels for a scaled brush's sampling; none
// when the painter cannot tell.
std::optional<Area> ShowingPart(QPainter* pDC, const POINT& ptScroll)
{
    if (!pDC || !pDC->device())
        return std::nullopt;
    bool invertible = false;
    const QTransform back = pDC->combinedTransform().inverted(&invertible);
    if (!invertible)
        return std::nullopt;
    QRectF part = back.mapRect(QRectF(0, 0, pDC->device()->width(), pDC->device()->height()));
    if (pDC->hasClipping())
        part &= pDC->clipBoundingRect();
    part.translate(-double(ptScroll.x), -double(ptScroll.y));
    constexpr double kReach = double(int64_t{1} << 29);
    part &= QRectF(-kReach, -kReach, 2 * kReach, 2 * kReach);
    if (part.isEmpty())
        return Area{{0, 1}, {0, 1}}; // nothing shows: any small tile will do
    const QRect pixels = part.toAlignedRect().adjusted(-2, -2, 2, 2);
    return Area{{pixels.left(), pixels.width()}, {pixels.top(), pixels.height()}};
}

// Where the tile of a picture repeated every `period` lies along one axis: one whole
// period when at least that much can show, else just the stretch that shows. A brush of
// either has the same colour at every pixel that shows.
Span TileSpan(int64_t periodStart, int64_t period, const Span* showing)
{
    if (!showing || showing->length >= period)
        return {periodStart, period};
    return *showing;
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
    // A copy: the work bitmap is painted on again by the next request. The tile starts at
    // its own place in the brush's plane.
    QBrush brush(m_context.pWork1->Bitmap()->copy());
    brush.setTransform(QTransform::fromTranslate(static_cast<double>(m_context.ptScroll.x + m_tileOrigin.x),
                                                 static_cast<double>(m_context.ptScroll.y + m_tileOrigin.y)));
    return brush;
}

QBrush FillPainter::TextureBrush(int nFillKind) const
{
    const QImage* pTile = m_context.pTextures ? m_context.pTextures->TileForFill(nFillKind) : nullptr;
    if (!pTile)
        return QBrush(Qt::white);
    return Anchored(QBrush(*pTile));
}

BOOL FillPainter::MakeRepeatedGradation(QPainter* pDC, const COLORREF acrStops[17], int nPattern, int64_t left,
                                        int64_t top, int64_t width, int64_t height)
{
    if (width <= 0 || height <= 0 || width > kMaxCellSide || height > kMaxCellSide)
        return FALSE;
    // Only what can show is made, however large the box: a tile of a whole box far larger
    // than the device (a pasted figure, a damaged size) would cost its every pixel.
    const std::optional<Area> showing = ShowingPart(pDC, m_context.ptScroll);
    const Span x = TileSpan(left, width, showing ? &showing->x : nullptr);
    const Span y = TileSpan(top, height, showing ? &showing->y : nullptr);
    if (!TileWithinLimit(x.length, y.length, false) ||
        !CreateCleared(m_context.pWork1, pDC, static_cast<int>(x.length), static_cast<int>(y.length)))
        return FALSE;
    // Every repeat of the box that meets the tile (two at most each way), drawn where it
    // falls on the tile: a gradation's colours depend only on a pixel's place in its box,
    // so each pixel gets the colour the whole repeated picture has there.
    const int64_t firstX = x.from - PositiveMod(x.from - left, width);
    const int64_t firstY = y.from - PositiveMod(y.from - top, height);
    for (int64_t cellY = firstY; cellY < y.from + y.length; cellY += height)
        for (int64_t cellX = firstX; cellX < x.from + x.length; cellX += width) {
            const int l = static_cast<int>(cellX - x.from), t = static_cast<int>(cellY - y.from);
            Gradation::FillGradation(acrStops, m_context.pWork1->DC(), nPattern,
                                     {l, t, l + static_cast<int>(width), t + static_cast<int>(height)});
        }
    m_tileOrigin = {x.from, y.from};
    return TRUE;
}

BOOL FillPainter::MakeGradationTile(QPainter* pDC, const COLORREF acrStops[17], int nPattern, const RECT& rcBox)
{
    return MakeRepeatedGradation(pDC, acrStops, nPattern, int64_t{rcBox.left} - m_context.ptScroll.x,
                                 int64_t{rcBox.top} - m_context.ptScroll.y, int64_t{rcBox.right} - rcBox.left,
                                 int64_t{rcBox.bottom} - rcBox.top);
}

BOOL FillPainter::MakeTurnedGradationTile(int nIndex, QPainter* pDC, const COLORREF acrStops[17], int nPattern,
                                          const RECT& rcBox)
{
    const ObjectRecord& rec = Doc().m_pObjects[nIndex];
    const int64_t left = int64_t{rcBox.left} - m_context.ptScroll.x, top = int64_t{rcBox.top} - m_context.ptScroll.y;
    const int64_t right = int64_t{rcBox.right} - m_context.ptScroll.x;
    const int64_t bottom = int64_t{rcBox.bottom} - m_context.ptScroll.y;
    const int64_t cx = (left + right) / 2, cy = (top + bottom) / 2;
    const int s = TruncToInt(1.5 * static_cast<double>(std::max(right - left, bottom - top)));
    if (s <= 0 || !m_context.pWork1)
        return FALSE;
    // Unturned, the gradation of an s x s square about the box's centre.
    if (!rec.fillFace.bGradeRotate)
        return MakeRepeatedGradation(pDC, acrStops, nPattern, cx - s / 2, cy - s / 2, s, s);

    return MakeTurnedGradation(pDC, acrStops, nPattern, rec.dAngle, s, cx, cy);
}

BOOL FillPainter::MakeTurnedGradation(QPainter* pDC, const COLORREF acrStops[17], int nPattern, double dAngle, int s,
                                      int64_t cx, int64_t cy)
{
    if (s > kMaxCellSide)
        return FALSE;
    // The s x s gradation turned within the bound of its turned corners, centred on the
    // box and repeated every bound: the tile holds the part that can show.
    POINT apt[4] = {{-1, -1}, {s, -1}, {s, s}, {-1, s}};
    const CMathSub::TurnedBound bound = CMathSub::TurnRectCorners(apt, dAngle);
    const int W = bound.width, H = bound.height;
    if (W <= 0 || H <= 0)
        return FALSE;
    const std::optional<Area> showing = ShowingPart(pDC, m_context.ptScroll);
    const Span x = TileSpan(cx - W / 2, W, showing ? &showing->x : nullptr);
    const Span y = TileSpan(cy - H / 2, H, showing ? &showing->y : nullptr);
    if (!TileWithinLimit(x.length, y.length, true) ||
        !CreateCleared(m_context.pWork1, pDC, static_cast<int>(x.length), static_cast<int>(y.length)))
        return FALSE;
    QImage& tile = *m_context.pWork1->Bitmap();
    tile.fill(QColor(GetRValue(kRotateBackground), GetGValue(kRotateBackground), GetBValue(kRotateBackground)));
    const int64_t firstX = x.from - PositiveMod(x.from - (cx - W / 2), W);
    const int64_t firstY = y.from - PositiveMod(y.from - (cy - H / 2), H);
    for (int64_t cellY = firstY; cellY < y.from + y.length; cellY += H)
        for (int64_t cellX = firstX; cellX < x.from + x.length; cellX += W) {
            // The part of this repeat on the tile, in the repeat's own pixels.
            const int64_t l = std::max(x.from, cellX), t = std::max(y.from, cellY);
            const int64_t r = std::min(x.from + x.length, cellX + W), b = std::min(y.from + y.length, cellY + H);
            const QRect window(static_cast<int>(l - cellX), static_cast<int>(t - cellY), static_cast<int>(r - l),
                               static_cast<int>(b - t));
            const QRect into(static_cast<int>(l - x.from), static_cast<int>(t - y.from), window.width(),
                             window.height());
            if (!TurnGradationWindow(pDC, acrStops, nPattern, s, bound, dAngle, window, into))
                return FALSE;
        }
    m_tileOrigin = {x.from, y.from};
    return TRUE;
}

BOOL FillPainter::TurnGradationWindow(QPainter* pDC, const COLORREF acrStops[17], int nPattern, int s,
                                      const CMathSub::TurnedBound& bound, double dAngle, const QRect& window,
                                      const QRect& into)
{
    // Only the gradation's pixels that land in the window are drawn, in the scratch bitmap.
    const QRect source = WorkBitmapPair::TurnWindowSource(window, QSize(s, s), bound.minX, bound.minY, dAngle);
    if (source.isEmpty())
        return TRUE; // the background only
    if (!TileWithinLimit(source.width(), source.height(), false) ||
        !CreateCleared(m_context.pWork2, pDC, source.width(), source.height()))
        return FALSE;
    Gradation::FillGradation(acrStops, m_context.pWork2->DC(), nPattern,
                             {-source.left(), -source.top(), s - source.left(), s - source.top()});
    return WorkBitmapPair::TurnWindow(*m_context.pWork1->Bitmap(), into, window.topLeft(),
                                      *m_context.pWork2->Bitmap(), source.topLeft(), QSize(s, s), bound.minX,
                                      bound.minY, dAngle);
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
    DrawKeptFace(pDC, bBezier ? 'b' : 'p', apt, nCount, brush, [&](QPainter* p) {
        p->setPen(Qt::NoPen);
        p->setBrush(brush);
        p->drawPath(bBezier ? BezierFigure(apt, nCount) : PolygonFigure(apt, nCount, true));
    });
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
