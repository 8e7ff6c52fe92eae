/*
 * Cuts a horizontal strip into pictures of the list's size and appends them as pixmaps, with the
 * mask colour made transparent.
 */
#include "platform/ImageList.h"

bool CImageList::AddStrip(const QImage& strip, QRgb crMask)
{
    if (strip.isNull() || m_size.width() <= 0 || m_size.height() <= 0)
        return false;
    const QImage argb = strip.convertToFormat(QImage::Format_ARGB32);
    // Only whole pictures are taken: at width 16, a 50-pixel strip gives three and its last 2
    // columns are ignored.
    for (int x = 0; x + m_size.width() <= argb.width(); x += m_size.width()) {
        QImage picture = argb.copy(x, 0, m_size.width(), m_size.height());
        for (int y = 0; y < picture.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
            // Alpha is left out of the comparison.
            for (int i = 0; i < picture.width(); ++i)
                if ((line[i] & 0xFFFFFF) == (crMask & 0xFFFFFF))
                    line[i] = 0;
        }
        m_pictures.push_back(QPixmap::fromImage(picture));
    }
    return true;
}

QPixmap CImageList::Picture(int i) const
{
    if (i < 0 || i >= GetImageCount())
        return {};
    return m_pictures[static_cast<size_t>(i)];
}
