#include "platform/GradientFill.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>
#include <optional>
#include <vector>

namespace {

struct Area {
    int left, top, right, bottom; // right and bottom exclusive
    bool Empty() const { return right <= left || bottom <= top; }
};

QRgb Pixel(int64_t red, int64_t green, int64_t blue)
{
    auto to8 = [](int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, 0, 0xFFFF) >> 8); };
    return qRgb(to8(red), to8(green), to8(blue));
}

void FillRect(QImage& img, const Area& area, const GradientVertex& a, const GradientVertex& b, bool vertical)
{
    // The first vertex gives the colour of the left (top) side whichever corner it is.
    const GradientVertex& lo = (vertical ? a.y <= b.y : a.x <= b.x) ? a : b;
    const GradientVertex& hi = (&lo == &a) ? b : a;
    const int x1 = std::min(a.x, b.x), x2 = std::max(a.x, b.x);
    const int y1 = std::min(a.y, b.y), y2 = std::max(a.y, b.y);
    const int from = vertical ? y1 : x1;
    const int span = vertical ? y2 - y1 : x2 - x1;
    const int left = std::max(x1, area.left), right = std::min(x2, area.right);
    const int top = std::max(y1, area.top), bottom = std::min(y2, area.bottom);
    if (left >= right || top >= bottom || span <= 0)
        return;
    auto colourAt = [&](int pos) {
        const int64_t t = pos - from;
        return Pixel(lo.red + (int64_t(hi.red) - lo.red) * t / span,
                     lo.green + (int64_t(hi.green) - lo.green) * t / span,
                     lo.blue + (int64_t(hi.blue) - lo.blue) * t / span);
    };
    // Every row of a rectangle whose colour runs from left to right is the same: it is
    // worked out once and copied; a row of one whose colour runs downwards is one colour.
    const int width = right - left;
    thread_local std::vector<QRgb> row;
    if (!vertical) {
        row.resize(static_cast<size_t>(width));
        for (int x = left; x < right; ++x)
            row[static_cast<size_t>(x - left)] = colourAt(x);
    }
    for (int y = top; y < bottom; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y - area.top)) + (left - area.left);
        if (vertical)
            std::fill(line, line + width, colourAt(y));
        else
            std::copy(row.begin(), row.end(), line);
    }
}

// Twice the signed area spanned by the edge a -> b and the point p, in doubled
// coordinates so that pixel centres are integers.
int64_t Edge(int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t px, int64_t py)
{
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

void FillTriangle(QImage& img, const Area& area, const GradientVertex* v0, const GradientVertex* v1,
                  const GradientVertex* v2)
{
    int64_t area2 = Edge(v0->x, v0->y, v1->x, v1->y, v2->x, v2->y);
    if (area2 == 0)
        return;
    if (area2 < 0) {
        std::swap(v1, v2);
        area2 = -area2;
    }
    const GradientVertex* v[3] = {v0, v1, v2};
    // Edge i runs from v[i] to v[(i + 1) % 3]; its weight goes to the opposite vertex.
    bool inclusive[3];
    for (int i = 0; i < 3; ++i) {
        const GradientVertex* a = v[i];
        const GradientVertex* b = v[(i + 1) % 3];
        const int dy = b->y - a->y, dx = b->x - a->x;
        inclusive[i] = (dy == 0 && dx > 0) || dy < 0; // top and left edges keep their points
    }
    const int left = std::max(area.left, std::min({v0->x, v1->x, v2->x}));
    const int right = std::min(area.right, std::max({v0->x, v1->x, v2->x}));
    const int top = std::max(area.top, std::min({v0->y, v1->y, v2->y}));
    const int bottom = std::min(area.bottom, std::max({v0->y, v1->y, v2->y}));
    const double inv = 1.0 / static_cast<double>(area2 * 4); // doubled coordinates: area x 4
    for (int y = top; y < bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y - area.top));
        const int64_t py = 2 * int64_t(y) + 1;
        for (int x = left; x < right; ++x) {
            const int64_t px = 2 * int64_t(x) + 1;
            int64_t e[3];
            bool inside = true;
            for (int i = 0; i < 3 && inside; ++i) {
                const GradientVertex* a = v[i];
                const GradientVertex* b = v[(i + 1) % 3];
                e[i] = Edge(2 * int64_t(a->x), 2 * int64_t(a->y), 2 * int64_t(b->x), 2 * int64_t(b->y), px, py);
                inside = e[i] > 0 || (e[i] == 0 && inclusive[i]);
            }
            if (!inside)
                continue;
            // e[1] (edge v1 -> v2) weighs v0, e[2] weighs v1, e[0] weighs v2
            const double w0 = e[1] * inv, w1 = e[2] * inv, w2 = e[0] * inv;
            auto channel = [&](uint16_t c0, uint16_t c1, uint16_t c2) {
                return static_cast<int64_t>(w0 * c0 + w1 * c1 + w2 * c2);
            };
            line[x - area.left] = Pixel(channel(v0->red, v1->red, v2->red), channel(v0->green, v1->green, v2->green),
                                        channel(v0->blue, v1->blue, v2->blue));
        }
    }
}

// The part of the painter's coordinates its device shows, when the painter only moves
// by whole pixels; no other part of a layer can reach the device.
std::optional<Area> DeviceArea(const QPainter* pDC)
{
    const QPaintDevice* device = pDC->device();
    const QTransform t = pDC->combinedTransform();
    if (!device || t.type() > QTransform::TxTranslate || t.dx() != static_cast<int>(t.dx())
        || t.dy() != static_cast<int>(t.dy()))
        return std::nullopt;
    const int dx = static_cast<int>(t.dx());
    const int dy = static_cast<int>(t.dy());
    return Area{-dx, -dy, device->width() - dx, device->height() - dy};
}

// A transparent layer of w x h. A window's paints fill layers of its size one after the
// other: their memory is kept from one fill to the next, so that only the first paint
// (the one that opens the document) pays for touching fresh pages, not the first actions
// after it. Layers beyond what a large screen shows get memory of their own. A pixel of a
// mesh is opaque and one outside it clear, the same bits premultiplied or not: as
// premultiplied the layer is drawn without being converted first.
QImage TransparentLayer(int w, int h)
{
    constexpr size_t keptPixels = size_t(4096) * 2304;
    thread_local std::vector<QRgb> kept;
    const size_t pixels = static_cast<size_t>(w) * static_cast<size_t>(h);
    if (pixels <= keptPixels) {
        try {
            if (kept.size() < pixels)
                kept.resize(pixels);
            QImage layer(reinterpret_cast<uchar*>(kept.data()), w, h, w * 4, QImage::Format_ARGB32_Premultiplied);
            layer.fill(Qt::transparent);
            return layer;
        } catch (const std::bad_alloc&) {
        }
    }
    QImage layer(w, h, QImage::Format_ARGB32_Premultiplied);
    if (!layer.isNull())
        layer.fill(Qt::transparent);
    return layer;
}

} // namespace

GradientVertex MakeGradientVertex(int x, int y, COLORREF cr)
{
    return {x, y, static_cast<uint16_t>(GetRValue(cr) << 8), static_cast<uint16_t>(GetGValue(cr) << 8),
            static_cast<uint16_t>(GetBValue(cr) << 8), 0xFF00};
}

BOOL GradientFill(QPainter* pDC, const GradientVertex* pVertex, unsigned nVertex, const void* pMesh,
                  unsigned nMesh, int nMode)
{
    if (nMode != GRADIENT_RECT_H && nMode != GRADIENT_RECT_V && nMode != GRADIENT_TRIANGLE)
        return FALSE;
    if (nMesh == 0)
        return TRUE;
    if (!pDC || !pVertex || !pMesh)
        return FALSE;

    // Check every index first and gather the area the mesh can touch.
    Area bound{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), std::numeric_limits<int>::min(),
               std::numeric_limits<int>::min()};
    auto take = [&](uint32_t index) {
        if (index >= nVertex)
            return false;
        bound.left = std::min(bound.left, pVertex[index].x);
        bound.top = std::min(bound.top, pVertex[index].y);
        bound.right = std::max(bound.right, pVertex[index].x);
        bound.bottom = std::max(bound.bottom, pVertex[index].y);
        return true;
    };
    const auto* rects = static_cast<const GradientRect*>(pMesh);
    const auto* triangles = static_cast<const GradientTriangle*>(pMesh);
    for (unsigned i = 0; i < nMesh; ++i) {
        const bool ok = nMode == GRADIENT_TRIANGLE
                            ? take(triangles[i].vertex1) && take(triangles[i].vertex2) && take(triangles[i].vertex3)
                            : take(rects[i].upperLeft) && take(rects[i].lowerRight);
        if (!ok)
            return FALSE;
    }

    // Moved by whole pixels only, the part off the device cannot show: the colours run by
    // the mesh's own coordinates, so the part that does is the same as in a whole layer.
    if (const std::optional<Area> shown = DeviceArea(pDC)) {
        bound.left = std::max(bound.left, shown->left);
        bound.top = std::max(bound.top, shown->top);
        bound.right = std::min(bound.right, shown->right);
        bound.bottom = std::min(bound.bottom, shown->bottom);
    }
    if (bound.Empty())
        return TRUE;

    // The mesh is drawn into a transparent layer; uncovered pixels leave the device as it is.
    QImage layer = TransparentLayer(bound.right - bound.left, bound.bottom - bound.top);
    if (layer.isNull())
        return FALSE;
    for (unsigned i = 0; i < nMesh; ++i) {
        if (nMode == GRADIENT_TRIANGLE)
            FillTriangle(layer, bound, &pVertex[triangles[i].vertex1], &pVertex[triangles[i].vertex2],
                         &pVertex[triangles[i].vertex3]);
        else
            FillRect(layer, bound, pVertex[rects[i].upperLeft], pVertex[rects[i].lowerRight],
                     nMode == GRADIENT_RECT_V);
    }
    pDC->save();
    pDC->setRenderHint(QPainter::SmoothPixmapTransform, false);
    pDC->setCompositionMode(QPainter::CompositionMode_SourceOver);
    pDC->drawImage(bound.left, bound.top, layer);
    pDC->restore();
    return TRUE;
}
