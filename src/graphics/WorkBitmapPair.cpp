#include "graphics/WorkBitmapPair.h"

#include "graphics/MathSub.h"
#include "platform/FloatToInt.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

QImage::Format CompatibleFormat(QPainter* pCompatible)
{
    QPaintDevice* device = pCompatible ? pCompatible->device() : nullptr;
    if (device && device->devType() == QInternal::Image)
        return static_cast<const QImage*>(device)->format();
    return QImage::Format_RGB32;
}

} // namespace

WorkBitmapPair::WorkBitmapPair() = default;

WorkBitmapPair::~WorkBitmapPair()
{
    Release();
}

void WorkBitmapPair::ClosePainter()
{
    // The painter goes before its bitmap: a bitmap is never freed while painted on.
    if (m_pDC && m_pDC->isActive())
        m_pDC->end();
    m_pDC.reset();
}

void WorkBitmapPair::Release()
{
    ClosePainter();
    m_pBitmap.reset();
}

BOOL WorkBitmapPair::MakeBitmap(QImage::Format format, int cx, int cy)
{
    Release();
    if (cx <= 0 || cy <= 0 || format == QImage::Format_Invalid)
        return FALSE;
    auto bitmap = std::make_unique<QImage>(cx, cy, format);
    if (bitmap->isNull())
        return FALSE;
    m_pBitmap = std::move(bitmap);
    return TRUE;
}

BOOL WorkBitmapPair::OpenPainter()
{
    auto dc = std::make_unique<QPainter>();
    if (!dc->begin(m_pBitmap.get())) {
        Release();
        return FALSE;
    }
    m_pDC = std::move(dc);
    return TRUE;
}

BOOL WorkBitmapPair::Create(QImage::Format format, int cx, int cy)
{
    if (!MakeBitmap(format, cx, cy))
        return FALSE;
    return OpenPainter();
}

BOOL WorkBitmapPair::Create(QPainter* pCompatible, int cx, int cy)
{
    return Create(CompatibleFormat(pCompatible), cx, cy);
}

BOOL WorkBitmapPair::Rotate(QPainter* pCompatible, int nSrcWidth, int nSrcHeight, int& nOutWidth,
                            int& nOutHeight, POINT apt[4], POINT& ptOffset, COLORREF crBack, double dAngle)
{
    if (!m_pBitmap)
        return FALSE;
    const int depth = m_pBitmap->depth();
    if (depth < 16 || depth > 32)
        return FALSE;

    // The turned corners fix the result; the origin counts in place of the first entry.
    const CMathSub::TurnedBound bound = CMathSub::TurnRectCorners(apt, dAngle);
    ptOffset = bound.offset;
    nOutWidth = bound.width;
    nOutHeight = bound.height;
    const int width = bound.width;
    const int height = bound.height;

    // The old bitmap becomes the source. Only its real pixels are read, whatever size
    // the caller claims for the picture.
    ClosePainter();
    QImage source = std::move(*m_pBitmap);
    if (!MakeBitmap(CompatibleFormat(pCompatible), width, height))
        return FALSE;
    QImage& target = *m_pBitmap;
    target.fill(QColor(GetRValue(crBack), GetGValue(crBack), GetBValue(crBack)));
    if (target.depth() < 16 || target.depth() > 32) {
        Release();
        return FALSE;
    }
    if (source.format() != target.format())
        source.convertTo(target.format());

    const int bytesPerPixel = target.depth() / 8;
    const int srcWidth = std::min(nSrcWidth, source.width());
    const int srcHeight = std::min(nSrcHeight, source.height());
    const double s = std::sin(dAngle);
    const double c = std::cos(dAngle);
    for (int y = 0; y < height; ++y) {
        const double dy = y + bound.minY;
        uchar* row = target.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const double dx = x + bound.minX;
            const int sx = TruncToInt(dx * c - dy * s + 0.5);
            const int sy = TruncToInt(dx * s + dy * c + 0.5);
            if (sx < 0 || sx >= srcWidth || sy < 0 || sy >= srcHeight)
                continue;
            std::memcpy(row + x * bytesPerPixel, source.constScanLine(sy) + sx * bytesPerPixel,
                        static_cast<size_t>(bytesPerPixel));
        }
    }
    return OpenPainter();
}
