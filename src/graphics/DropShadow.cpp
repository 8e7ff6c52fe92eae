#include "graphics/DropShadow.h"

#include "document/DocTables.h"
#include "graphics/Blit.h"
#include "graphics/DibBuffer.h"
#include "graphics/Filter.h"
#include "graphics/StyledLine.h"
#include "graphics/WorkBitmapPair.h"
#include "graphics/Zoom.h"
#include "platform/FloatToInt.h"

#include <QPainter>
#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace {

constexpr COLORREF kNone = CLR_NONE_VALUE;
constexpr COLORREF kRed = 0x0000FF;

QColor ToColour(COLORREF cr)
{
    return QColor(GetRValue(cr), GetGValue(cr), GetBValue(cr));
}

// The pixels the painter shows at (x, y) .. (x + cx, y + cy), when it paints on an image;
// white where there is nothing to read.
QImage ReadUnder(QPainter* pDC, int x, int y, int cx, int cy)
{
    QImage under(cx, cy, QImage::Format_RGB32);
    under.fill(Qt::white);
    QPaintDevice* device = pDC->device();
    if (!device || device->devType() != QInternal::Image)
        return under;
    const QImage* image = static_cast<const QImage*>(device);
    const QPoint origin = pDC->deviceTransform().map(QPoint(x, y));
    const QRect area = QRect(origin, QSize(cx, cy)).intersected(image->rect());
    if (area.isEmpty())
        return under;
    QPainter painter(&under);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(area.topLeft() - origin, image->copy(area).convertToFormat(QImage::Format_RGB32));
    return under;
}

} // namespace

QRect DropShadow::SoftShadowWorkArea(const ShadowArea& area, const QRect& visible, int nRange)
{
    if (visible.isEmpty())
        return {};
    // A side of up to kWholeSide pixels is worked out whole, as it always was: a line
    // cut at the bitmap's edge can step onto another pixel, so a shadow cut to what
    // shows could differ by a shade at its blurred edge. Only a longer side (a canvas of
    // 2000 pixels zoomed in, or a damaged size) is cut to what shows and a margin: the
    // blur of a pixel reads its window and the grid cell it lies in, two cells of 8
    // pixels and the window about what shows keep those pixels as the whole bitmap has
    // them, the left and top ends moved by whole cells so that the grid stays in place.
    constexpr int64_t kWholeSide = 2048;
    constexpr int64_t kCell = 8;
    const int64_t margin = (2 * nRange + 1) + 2 * kCell;
    const auto span = [&](int64_t start, int64_t length, int64_t shownFrom, int64_t shownTo) {
        const int64_t end = start + std::max<int64_t>(length, 0);
        if (end - start <= kWholeSide)
            return std::pair<int64_t, int64_t>(start, end);
        int64_t from = std::max(start, shownFrom - margin);
        from -= (from - start) % kCell;
        return std::pair<int64_t, int64_t>(from, std::min(end, shownTo + margin));
    };
    const auto [x0, x1] = span(area.left, area.width, visible.left(), int64_t{visible.right()} + 1);
    const auto [y0, y1] = span(area.top, area.height, visible.top(), int64_t{visible.bottom()} + 1);
    if (x1 <= x0 || y1 <= y0)
        return {};
    // A damaged size can put the area where no int rectangle holds it; nothing of it can
    // show there.
    constexpr int64_t kIntEnd = std::numeric_limits<int>::max();
    if (x0 < -kIntEnd || y0 < -kIntEnd || x1 > kIntEnd || y1 > kIntEnd || x1 - x0 > kIntEnd || y1 - y0 > kIntEnd)
        return {};
    return QRect(static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0));
}

COLORREF DropShadow::BackdropColour(COLORREF crShadow)
{
    if (crShadow == 0xFFFFFF || (crShadow > 0xF0A190 && crShadow < 0xF116C0))
        return 0x000000;
    return 0xFFFFFF;
}

BOOL DropShadow::DrawShadow(QPainter* pDC, const POINT* apt, int nIndex, int nLeft, int nTop, int nWidth,
                            int nHeight, int nCount, int nFigure)
{
    const ObjectRecord& rec = Doc().m_pObjects[nIndex];
    if (rec.fillFace.nFillKind == FILL_NONE && rec.crLine == kNone) {
        DrawTextShadow(pDC, nIndex);
        return FALSE;
    }
    if (!apt || nCount <= 0)
        return FALSE;

    const float zoom = Doc().m_docHeader.fZoom;
    const double dx = static_cast<double>(rec.nShadowDx) * static_cast<double>(zoom);
    const double dy = static_cast<double>(rec.nShadowDy) * static_cast<double>(zoom);
    const int size = rec.nShadowSize;
    const double sw = static_cast<double>(nWidth) * size / 100.0;
    const double sh = static_cast<double>(nHeight) * size / 100.0;
    // Positions in 64 bits: a damaged document's offset and size can be any number.
    const int64_t moveX = TruncToInt(dx), moveY = TruncToInt(dy);
    const int64_t scaledW = TruncToInt(sw), scaledH = TruncToInt(sh);
    const int64_t left = nLeft + moveX - (scaledW - nWidth) / 2;
    const int64_t top = nTop + moveY - (scaledH - nHeight) / 2;

    // The outline scaled about the object's centre and moved by the offset, closed by
    // its first point.
    const int cx = ZoomedValue(rec.xCenter, zoom), cy = ZoomedValue(rec.yCenter, zoom);
    const float f = static_cast<float>(size) / 100.0f;
    const auto scaled = [f](int v, int c, int64_t move) {
        return c + static_cast<int64_t>(TruncToInt(static_cast<double>(f) * (static_cast<double>(v) - c))) + move;
    };
    std::vector<POINT> moved(static_cast<size_t>(nCount) + 1);
    for (int i = 0; i < nCount; ++i) {
        moved[i].x = SaturateToInt(scaled(apt[i].x, cx, moveX));
        moved[i].y = SaturateToInt(scaled(apt[i].y, cy, moveY));
    }
    moved[nCount] = moved[0];

    const int range = rec.anParam[PARAM_SHADOW_BLUR];
    if (range == 0) {
        if (rec.fillFace.nFillKind != FILL_NONE)
            DrawStyledLine(pDC, nFigure, moved.data(), rec.crShadow, rec.crShadow, LINE_SOLID, 1, 1, 1, 0, 0);
        else
            DrawStyledLine(pDC, nFigure, moved.data(), kNone, rec.crShadow, LINE_SOLID, 1, 1, rec.nLineWidth, 0, 0);
        return TRUE;
    }

    // The blurred area: the scaled box with 20 pixels about it for the blur.
    const ShadowArea area{left - 20, top - 20, scaledW + 40, scaledH + 40};
    return DrawSoftShadow(pDC, nIndex, moved.data(), nCount, nFigure, area, std::clamp(range, 1, 10));
}

BOOL DropShadow::DrawSoftShadow(QPainter* pDC, int nIndex, const POINT* aptMoved, int nCount, int nFigure,
                                const ShadowArea& area, int nRange)
{
    const ObjectRecord& rec = Doc().m_pObjects[nIndex];
    const COLORREF shadow = rec.crShadow;
    const COLORREF backdrop = BackdropColour(shadow);
    if (area.width <= 0 || area.height <= 0)
        return FALSE;
    const QRect work = SoftShadowWorkArea(area, DeviceAreaInPainter(pDC), nRange);
    if (work.isEmpty())
        return TRUE; // nothing of it can show
    const int nLeft = work.left(), nTop = work.top();
    const int nWidth = work.width(), nHeight = work.height();
    if (!m_work1.Create(pDC, nWidth, nHeight) || !m_work2.Create(pDC, nWidth, nHeight) ||
        !m_work4.Create(pDC, nWidth, nHeight))
        return FALSE;

    // The outline in the work bitmaps' pixels.
    std::vector<POINT> outline(aptMoved, aptMoved + nCount + 1);
    for (POINT& p : outline) {
        p.x = SaturateToInt(static_cast<int64_t>(p.x) - nLeft);
        p.y = SaturateToInt(static_cast<int64_t>(p.y) - nTop);
    }

    // The shadow picture on the backdrop.
    std::vector<POINT> pts = outline;
    m_work2.Bitmap()->fill(ToColour(backdrop));
    if (rec.fillFace.nFillKind != FILL_NONE)
        DrawStyledLine(m_work2.DC(), nFigure, pts.data(), shadow, shadow, LINE_SOLID, 1, 1, 1, 0, 0);
    else
        DrawStyledLine(m_work2.DC(), nFigure, pts.data(), kNone, shadow, rec.nLineStyle, rec.nLineCap,
                       rec.nLineJoin, rec.nLineWidth, 0, 0);

    // What the shadow falls on.
    m_work1.DC()->setCompositionMode(QPainter::CompositionMode_Source);
    m_work1.DC()->drawImage(0, 0, ReadUnder(pDC, nLeft, nTop, nWidth, nHeight));

    // Only a band along the outline is blurred: the interior of a large shadow stays flat.
    m_work4.Bitmap()->fill(Qt::black);
    pts = outline;
    DrawStyledLine(m_work4.DC(), nFigure, pts.data(), kNone, kRed, LINE_SOLID, 1, 1, 6 * nRange + 3, 0, 0);

    const DibBuffer picture = DibBuffer::FromImage(*m_work2.Bitmap(), 32);
    const DibBuffer mask = DibBuffer::FromImage(*m_work4.Bitmap(), 32);
    const DibBuffer background = DibBuffer::FromImage(*m_work1.Bitmap(), 32);
    if (picture.IsNull() || mask.IsNull() || background.IsNull())
        return FALSE;
    DibBuffer blurred = picture;
    if (!CFilter::BoxBlur(blurred, TRUE, picture, &mask, 2 * nRange + 1))
        return FALSE;
    DibBuffer result = background;
    if (!CFilter::BlendMaskColor(blurred, background, result, shadow, backdrop))
        return FALSE;

    m_work1.DC()->drawImage(0, 0, result.ToImage());
    pDC->save();
    pDC->setCompositionMode(QPainter::CompositionMode_Source);
    pDC->drawImage(nLeft, nTop, *m_work1.Bitmap());
    pDC->restore();
    return TRUE;
}

void DropShadow::DrawTextShadow(QPainter* pDC, int nIndex)
{
    const ObjectRecord& rec = Doc().m_pObjects[nIndex];
    if (m_drawText)
        m_drawText(pDC, nIndex, TextCast{rec.crShadow, rec.nShadowDx, rec.nShadowDy});
}
