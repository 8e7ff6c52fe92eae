/*
 * Converts between DibBuffer and QImage and builds the work image. RenderWorkImage draws a picture
 * over a canvas of the key colour, or white without one, and ImageToDib turns that canvas into an
 * opaque 32-bit buffer. DibToImage goes the other way. Unusable input gives a null result, so
 * callers have to test for it.
 */
#include "imaging/GazouImages.h"

#include "platform/Picture.h"

#include <QPainter>
#include <cstring>

QImage DibToImage(const DibBuffer& dib)
{
    if (dib.IsNull() || dib.BitsPerPixel() != 32)
        return {};
    QImage image(dib.Width(), dib.Height(), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    for (int y = 0; y < dib.Height(); ++y) {
        auto* out = reinterpret_cast<uint32_t*>(image.scanLine(y));
        const uint8_t* in = dib.ScanLine(y);
        for (int x = 0; x < dib.Width(); ++x) {
            uint32_t v;
            std::memcpy(&v, in + 4 * x, 4);
            // RGB32 expects 0xFF in the top byte, so 0x00102030 becomes 0xFF102030.
            out[x] = v | 0xFF000000u;
        }
    }
    return image;
}

DibBuffer ImageToDib(const QImage& image)
{
    if (image.isNull())
        return {};
    // Going through RGB32 drops the alpha, so the ARGB32 image is fully opaque; a direct
    // conversion would keep it.
    QImage opaque = image.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_ARGB32);
    return DibBuffer::FromImage(opaque, 32);
}

namespace {

DibBuffer RenderOverKey(QSize size, const QImage& drawn, COLORREF crKey)
{
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    image.fill(crKey == CLR_NONE_VALUE ? QColor(Qt::white)
                                       : QColor(GetRValue(crKey), GetGValue(crKey), GetBValue(crKey)));
    {
        // The inner scope ends the painter before the image is read.
        QPainter painter(&image);
        painter.drawImage(0, 0, drawn);
    }
    return ImageToDib(image);
}

} // namespace

DibBuffer RenderWorkImage(const Picture* pPicture, COLORREF crKey)
{
    if (!pPicture || pPicture->Image().isNull())
        return {};
    return RenderOverKey(QSize(pPicture->Width(), pPicture->Height()), pPicture->Image(), crKey);
}

DibBuffer RenderWorkImage(const QImage& image, COLORREF crKey)
{
    if (image.isNull())
        return {};
    return RenderOverKey(image.size(), image, crKey);
}

QImage StretchImage(const QImage& image, QSize size, COLORREF crKey)
{
    if (image.isNull() || size.isEmpty())
        return {};
    if (image.size() == size)
        return image;
    return image.scaled(size, Qt::IgnoreAspectRatio,
                        crKey == CLR_NONE_VALUE ? Qt::SmoothTransformation : Qt::FastTransformation);
}
