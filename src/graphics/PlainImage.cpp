#include "graphics/PlainImage.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QTransform>

#include <cmath>

QImage* PlainImageOf(QPainter* pDC, QPoint& shift)
{
    if (!pDC || !pDC->isActive() || !pDC->device() || pDC->device()->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(pDC->device());
    if ((image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied)
        || !image->isDetached())
        return nullptr;
    const QTransform t = pDC->deviceTransform();
    if (t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy())
        || std::abs(t.dx()) > 1e8 || std::abs(t.dy()) > 1e8)
        return nullptr;
    if (pDC->hasClipping() || pDC->opacity() != 1.0 || pDC->compositionMode() != QPainter::CompositionMode_SourceOver
        || pDC->testRenderHint(QPainter::Antialiasing))
        return nullptr;
    shift = QPoint(static_cast<int>(t.dx()), static_cast<int>(t.dy()));
    return image;
}
