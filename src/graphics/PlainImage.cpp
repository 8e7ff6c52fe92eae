/*
 * Gives drawing code direct use of the 32-bit image behind a painter. PlainImageOf hands out the
 * image itself when writing its pixels can stand in for painting; DrawUncutByEdge paints on a
 * scratch image reaching past the edge and copies the visible part back. Both change nothing when
 * their conditions fail, and the caller then uses the painter.
 */
#include "graphics/PlainImage.h"

#include "graphics/Blit.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

QImage* PlainImageOf(QPainter* pDC, QPoint& shift)
{
    // The device type is tested first because the cast below is valid for a QImage only.
    if (!pDC || !pDC->isActive() || !pDC->device() || pDC->device()->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(pDC->device());
    if ((image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied)
        || !image->isDetached())
        return nullptr;
    const QTransform t = pDC->deviceTransform();
    // A move of 12 passes, one of 12.5 does not. The 1e8 limit keeps the casts to int in range.
    if (t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy())
        || std::abs(t.dx()) > 1e8 || std::abs(t.dy()) > 1e8)
        return nullptr;
    if (pDC->hasClipping() || pDC->opacity() != 1.0 || pDC->compositionMode() != QPainter::CompositionMode_SourceOver
        || pDC->testRenderHint(QPainter::Antialiasing))
        return nullptr;
    shift = QPoint(static_cast<int>(t.dx()), static_cast<int>(t.dy()));
    return image;
}

bool DrawUncutByEdge(QPainter* pDC, const QRectF& bound, int margin, const std::function<void(QPainter*)>& fnDraw)
{
    if (!pDC || !pDC->isActive() || !pDC->device() || pDC->device()->devType() != QInternal::Image || pDC->hasClipping())
        return false;
    auto* image = static_cast<QImage*>(pDC->device());
    const QTransform t = pDC->deviceTransform();
    if ((image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied)
        || image->devicePixelRatio() != 1.0 || t.type() > QTransform::TxTranslate || std::abs(t.dx()) > 1e8
        || std::abs(t.dy()) > 1e8 || !bound.isValid())
        return false;
    // Rounds outward, so partly covered pixels are included.
    const QRect onImage = t.mapRect(bound).toAlignedRect();
    const QRect whole = image->rect();
    if (whole.contains(onImage) || !whole.intersects(onImage))
        return false;
    const int m = std::clamp(margin, 0, 4096);
    // With a 100 pixel wide image, x from -30 to 19 and margin 10, the area spans -10 to 19; the
    // shared part, 0 to 19, starts at scratch x 10.
    const QRect area = onImage & whole.adjusted(-m, -m, m, m);
    QImage scratch(area.size(), image->format());
    if (scratch.isNull())
        return false;
    // Fonts sized in points depend on the device's resolution, so it has to match.
    scratch.setDotsPerMeterX(image->dotsPerMeterX());
    scratch.setDotsPerMeterY(image->dotsPerMeterY());
    // Beyond the image nothing is kept: those pixels only have to be defined.
    scratch.fill(0xFF000000u);
    const QRect shared = area & whole;
    CopyImagePixels(scratch, shared.topLeft() - area.topLeft(), *image, shared);
    {
        QPainter p(&scratch);
        // setRenderHints only adds hints, so the new painter's defaults are cleared first.
        p.setRenderHints(p.renderHints(), false);
        p.setRenderHints(pDC->renderHints(), true);
        // Maps to image pixels first, then to the scratch image's origin.
        p.setTransform(t * QTransform::fromTranslate(-area.x(), -area.y()));
        p.setFont(pDC->font());
        p.setPen(pDC->pen());
        p.setBrush(pDC->brush());
        p.setBrushOrigin(pDC->brushOrigin());
        p.setBackground(pDC->background());
        p.setBackgroundMode(pDC->backgroundMode());
        p.setCompositionMode(pDC->compositionMode());
        p.setOpacity(pDC->opacity());
        p.setLayoutDirection(pDC->layoutDirection());
        fnDraw(&p);
    }
    CopyImagePixels(*image, shared.topLeft(), scratch, shared.translated(-area.topLeft()));
    return true;
}
