#include "graphics/Blit.h"

#include "graphics/PaintWindow.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cstdint>
#include <cstring>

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

// The w x h block of src at (sx, sy) cut to the part inside src; (x, y), where its
// corner lands, moved with the cut. Empty when nothing of it lies inside.
QRect BlockInside(const QImage& src, int& x, int& y, int w, int h, int sx, int sy)
{
    const int left = std::max(sx, 0);
    const int top = std::max(sy, 0);
    const int right = std::min(sx + w, src.width());
    const int bottom = std::min(sy + h, src.height());
    if (right <= left || bottom <= top)
        return {};
    x += left - sx;
    y += top - sy;
    return QRect(left, top, right - left, bottom - top);
}

// Hands write(out, in, count) each row of the block of 32-bit src that lands on the
// target with its corner at (x, y) in the target's pixels, cut to the target.
template <typename Write>
void ForEachLandingRow(QImage& target, int x, int y, const QImage& src, const QRect& block, Write write)
{
    const int x0 = std::max(x, 0);
    const int y0 = std::max(y, 0);
    const int x1 = std::min(x + block.width(), target.width());
    const int y1 = std::min(y + block.height(), target.height());
    for (int ty = y0; ty < y1; ++ty) {
        const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(block.top() + ty - y)) + block.left() + x0 - x;
        write(reinterpret_cast<QRgb*>(target.scanLine(ty)) + x0, in, x1 - x0);
    }
}

// ForEachLandingRow cut to the parts of the paint window on the painter's device, when it
// has one: what lands outside them is not kept, so a block written pixel by pixel need
// not be written there (a decorated text that a part of a redraw cuts).
template <typename Write>
void ForEachKeptRow(QPainter* pDC, QImage& target, int x, int y, const QImage& src, const QRect& block, Write write)
{
    const QRegion* parts = PaintWindowParts(pDC);
    if (!parts) {
        ForEachLandingRow(target, x, y, src, block, write);
        return;
    }
    const QRect landing(x, y, block.width(), block.height());
    ForEachPartMeeting(*parts, landing, [&](const QRect& kept) {
        ForEachLandingRow(target, kept.x(), kept.y(), src, QRect(block.topLeft() + (kept.topLeft() - landing.topLeft()), kept.size()),
                          write);
    });
}

QRgb RgbOf(COLORREF colour)
{
    return qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour)) & 0xFFFFFF;
}

// A source that can be read in place while the target is written: 32-bit pixels with no
// alpha, and not the target's own pixels.
bool ReadableInPlace(const QImage& src, const QImage& target)
{
    return src.format() == QImage::Format_RGB32 && src.constBits() != target.constBits();
}

} // namespace

void KeyedCopy(QPainter* pDC, int x, int y, int w, int h, const QImage& src, int sx, int sy, COLORREF crKey)
{
    // Only the part of the block that lies inside the source is copied.
    const QRect inside = BlockInside(src, x, y, w, h, sx, sy);
    if (inside.isEmpty())
        return;
    const QRgb key = RgbOf(crKey);
    // Every pixel is written, the key's with what it held: a row with no branch in it is
    // done several pixels at a time.
    const auto copyUnlessKey = [key](QRgb* __restrict out, const QRgb* __restrict in, int count) {
        for (int k = 0; k < count; ++k) {
            const QRgb v = in[k];
            out[k] = (v & 0xFFFFFF) != key ? v | 0xFF000000 : out[k];
        }
    };

    int dx = 0, dy = 0;
    QImage* target = DirectTarget(pDC, dx, dy);
    if (target && ReadableInPlace(src, *target)) {
        ForEachKeptRow(pDC, *target, x + dx, y + dy, src, inside, copyUnlessKey);
        return;
    }
    const QImage block = src.copy(inside).convertToFormat(QImage::Format_RGB32);
    if (target) {
        ForEachKeptRow(pDC, *target, x + dx, y + dy, block, block.rect(), copyUnlessKey);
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

BOOL KeyedFill(QPainter* pDC, int x, int y, int w, int h, const QImage& src, int sx, int sy, COLORREF crKey,
               COLORREF crFill)
{
    int dx = 0, dy = 0;
    QImage* target = DirectTarget(pDC, dx, dy);
    if (!target || !ReadableInPlace(src, *target))
        return FALSE;
    const QRect inside = BlockInside(src, x, y, w, h, sx, sy);
    if (inside.isEmpty())
        return TRUE;
    const QRgb key = RgbOf(crKey);
    const QRgb fill = RgbOf(crFill) | 0xFF000000;
    ForEachKeptRow(pDC, *target, x + dx, y + dy, src, inside,
                   [key, fill](QRgb* __restrict out, const QRgb* __restrict in, int count) {
                       for (int k = 0; k < count; ++k)
                           out[k] = (in[k] & 0xFFFFFF) != key ? fill : out[k];
                   });
    return TRUE;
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

void CopyImagePixels(QImage& to, QPoint at, const QImage& from, const QRect& rect)
{
    if (rect.isEmpty())
        return;
    const qsizetype toStride = to.bytesPerLine();
    const qsizetype fromStride = from.bytesPerLine();
    uchar* d = to.bits() + at.y() * toStride + at.x() * 4;
    const uchar* s = from.constBits() + rect.y() * fromStride + rect.x() * 4;
    const size_t row = static_cast<size_t>(rect.width()) * 4;
    for (int y = 0, h = rect.height(); y < h; ++y, d += toStride, s += fromStride)
        std::memcpy(d, s, row);
}

namespace {

// Each of the four bytes of x times a / 255, rounded as the paint engine rounds them.
inline uint32_t ByteTimes(uint32_t x, uint32_t a)
{
    uint32_t t = (x & 0xFF00FFu) * a;
    t = ((t + ((t >> 8) & 0xFF00FFu) + 0x800080u) >> 8) & 0xFF00FFu;
    x = ((x >> 8) & 0xFF00FFu) * a;
    x = (x + ((x >> 8) & 0xFF00FFu) + 0x800080u) & 0xFF00FF00u;
    return x | t;
}

} // namespace

void LayPremultiplied(QImage& to, QPoint at, const QImage& image, const QRect& within)
{
    const QRect area = QRect(at, image.size()) & within & to.rect();
    if (area.isEmpty())
        return;
    // A frame of the hover animation lays a hundred dots of a few pixels: the image's
    // accessors, which are calls into the library, are asked once, not row by row.
    const qsizetype fromStride = image.bytesPerLine();
    const qsizetype ontoStride = to.bytesPerLine();
    const int w = area.width();
    const int h = area.height();
    const uchar* from = image.constBits() + (area.top() - at.y()) * fromStride + (area.left() - at.x()) * 4;
    uchar* onto = to.bits() + area.top() * ontoStride + area.left() * 4;
    for (int y = 0; y < h; ++y, from += fromStride, onto += ontoStride) {
        const auto* s = reinterpret_cast<const uint32_t*>(from);
        auto* d = reinterpret_cast<uint32_t*>(onto);
        for (int x = 0; x < w; ++x) {
            const uint32_t p = s[x];
            if (p >= 0xFF000000u)
                d[x] = p;
            else if (p != 0)
                d[x] = p + ByteTimes(d[x], 255 - (p >> 24));
        }
    }
}
