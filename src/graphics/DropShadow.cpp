#include "graphics/DropShadow.h"

#include "document/DocTables.h"
#include "graphics/DibBuffer.h"
#include "graphics/Filter.h"
#include "graphics/StyledLine.h"
#include "graphics/WorkBitmapPair.h"
#include "graphics/Zoom.h"
#include "platform/FloatToInt.h"

#include <QPainter>
#include <algorithm>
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
    int left = nLeft + TruncToInt(dx) - (TruncToInt(sw) - nWidth) / 2;
    int top = nTop + TruncToInt(dy) - (TruncToInt(sh) - nHeight) / 2;

    // The outline scaled about the object's centre and moved by the offset, closed by
    // its first point.
    const int cx = ZoomedValue(rec.xCenter, zoom), cy = ZoomedValue(rec.yCenter, zoom);
    const float f = static_cast<float>(size) / 100.0f;
    std::vector<POINT> moved(static_cast<size_t>(nCount) + 1);
    for (int i = 0; i < nCount; ++i) {
        moved[i].x = cx + TruncToInt(static_cast<double>(f) * (apt[i].x - cx)) + TruncToInt(dx);
        moved[i].y = cy + TruncToInt(static_cast<double>(f) * (apt[i].y - cy)) + TruncToInt(dy);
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

    left -= 20;
    top -= 20;
    for (POINT& p : moved) {
        p.x -= left;
        p.y -= top;
    }
    return DrawSoftShadow(pDC, nIndex, moved.data(), nCount, nFigure, left, top, TruncToInt(sw) + 40,
                          TruncToInt(sh) + 40, std::clamp(range, 1, 10));
}

BOOL DropShadow::DrawSoftShadow(QPainter* pDC, int nIndex, const POINT* aptMoved, int nCount, int nFigure,
                                int nLeft, int nTop, int nWidth, int nHeight, int nRange)
{
    const ObjectRecord& rec = Doc().m_pObjects[nIndex];
    const COLORREF shadow = rec.crShadow;
    const COLORREF backdrop = BackdropColour(shadow);
    if (!m_work1.Create(pDC, nWidth, nHeight) || !m_work2.Create(pDC, nWidth, nHeight) ||
        !m_work4.Create(pDC, nWidth, nHeight))
        return FALSE;

    // The shadow picture on the backdrop.
    std::vector<POINT> pts(aptMoved, aptMoved + nCount + 1);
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
    pts.assign(aptMoved, aptMoved + nCount + 1);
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
