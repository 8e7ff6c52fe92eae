#include "graphics/Blit.h"

#include <QPainter>
#include <algorithm>

namespace {

// The device's image when the painter draws straight onto an image of 32-bit pixels with
// no more than a whole-pixel shift and no clipping: then pixels can be written in place.
QImage* DirectTarget(QPainter* pDC, int& dx, int& dy)
{
    QPaintDevice* device = pDC->device();
    if (!device || device->devType() != QInternal::Image || pDC->hasClipping())
        return nullptr;
    QImage* image = static_cast<QImage*>(device);
    if (image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32)
        return nullptr;
    const QTransform t = pDC->deviceTransform();
    if (t.type() > QTransform::TxTranslate || t.dx() != static_cast<int>(t.dx()) || t.dy() != static_cast<int>(t.dy()))
        return nullptr;
    dx = static_cast<int>(t.dx());
    dy = static_cast<int>(t.dy());
    return image;
}

} // namespace

void KeyedCopy(QPainter* pDC, int x, int y, int w, int h, const QImage& src, int sx, int sy, COLORREF crKey)
{
    // Only the part of the block that lies inside the source is copied.
    const int left = std::max(sx, 0);
    const int top = std::max(sy, 0);
    const int right = std::min(sx + w, src.width());
    const int bottom = std::min(sy + h, src.height());
    if (right <= left || bottom <= top)
        return;
    x += left - sx;
    y += top - sy;
    const QImage block = src.copy(left, top, right - left, bottom - top).convertToFormat(QImage::Format_RGB32);
    const QRgb key = qRgb(GetRValue(crKey), GetGValue(crKey), GetBValue(crKey)) & 0xFFFFFF;

    int dx = 0, dy = 0;
    if (QImage* target = DirectTarget(pDC, dx, dy)) {
        // The block clipped to the target, in the target's pixels.
        const int x0 = std::max(x + dx, 0);
        const int y0 = std::max(y + dy, 0);
        const int x1 = std::min(x + dx + block.width(), target->width());
        const int y1 = std::min(y + dy + block.height(), target->height());
        for (int ty = y0; ty < y1; ++ty) {
            const QRgb* in = reinterpret_cast<const QRgb*>(block.constScanLine(ty - y - dy));
            QRgb* out = reinterpret_cast<QRgb*>(target->scanLine(ty));
            const int shift = x + dx;
            for (int tx = x0; tx < x1; ++tx) {
                const QRgb pixel = in[tx - shift];
                if ((pixel & 0xFFFFFF) != key)
                    out[tx] = pixel | 0xFF000000;
            }
        }
        return;
    }

    QImage masked = block.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < masked.height(); ++row) {
        QRgb* line = reinterpret_cast<QRgb*>(masked.scanLine(row));
        for (int col = 0; col < masked.width(); ++col) {
            if ((line[col] & 0xFFFFFF) == key)
                line[col] = 0;
        }
    }
    const QPainter::CompositionMode mode = pDC->compositionMode();
    pDC->setCompositionMode(QPainter::CompositionMode_SourceOver);
    pDC->drawImage(x, y, masked);
    pDC->setCompositionMode(mode);
}

void CopyFromDevice(QPainter* pDC, int x, int y, QImage& out)
{
    out.fill(Qt::white);
    QPaintDevice* device = pDC->device();
    if (!device || device->devType() != QInternal::Image)
        return;
    const QImage* image = static_cast<const QImage*>(device);
    const QPoint origin = pDC->deviceTransform().map(QPoint(x, y));
    const QRect wanted(origin, out.size());
    const QRect inside = wanted.intersected(image->rect());
    if (inside.isEmpty())
        return;
    QPainter p(&out);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(inside.topLeft() - origin, *image, inside);
}

QRect DeviceAreaInPainter(QPainter* pDC)
{
    const QPaintDevice* device = pDC->device();
    if (!device)
        return {};
    const QRectF all(0, 0, device->width(), device->height());
    return pDC->deviceTransform().inverted().mapRect(all).toAlignedRect();
}
