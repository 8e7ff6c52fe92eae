#include "graphics/StretchedPictures.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr qsizetype kMostBytes = qsizetype{64} << 20;

// Row by row: the target's painter stays open on it.
void CopyPixels(const QImage& from, QImage& to)
{
    const size_t row = static_cast<size_t>(std::min(from.bytesPerLine(), to.bytesPerLine()));
    for (int y = 0; y < to.height(); ++y)
        std::memcpy(to.scanLine(y), from.constScanLine(y), row);
}

} // namespace

const QImage* StretchedPictures::Find(const Key& key)
{
    const auto found = std::find_if(m_kept.begin(), m_kept.end(), [&](const Kept& k) { return k.key == key; });
    if (found == m_kept.end())
        return nullptr;
    std::rotate(m_kept.begin(), found, found + 1);
    return &m_kept.front().image;
}

void StretchedPictures::Keep(const Key& key, QImage image)
{
    const qsizetype bytes = image.sizeInBytes();
    if (image.isNull() || bytes > kMostBytes / 4)
        return;
    while (!m_kept.empty() && m_bytes + bytes > kMostBytes) {
        m_bytes -= m_kept.back().image.sizeInBytes();
        m_kept.pop_back();
    }
    m_kept.insert(m_kept.begin(), Kept{key, std::move(image)});
    m_bytes += bytes;
}

void StretchedPictures::Stretch(QImage& target, const QImage& picture, uint32_t variant,
                                const std::function<void()>& fnStretch)
{
    const Key key{picture.cacheKey(), target.size(), target.format(), variant};
    if (const QImage* kept = Find(key)) {
        CopyPixels(*kept, target);
        return;
    }
    fnStretch();
    if (target.sizeInBytes() > kMostBytes / 4)
        return;
    QImage copy(target.size(), target.format());
    if (copy.isNull())
        return;
    CopyPixels(target, copy);
    Keep(key, std::move(copy));
}

QImage StretchedPictures::Stretched(const QImage& picture, QSize size, QImage::Format format, uint32_t variant,
                                    const std::function<QImage()>& fnStretch)
{
    const Key key{picture.cacheKey(), size, format, variant};
    if (const QImage* kept = Find(key))
        return *kept;
    QImage made = fnStretch();
    if (made.size() != size || made.format() != format)
        return {};
    Keep(key, made);
    return made;
}

StretchedPictures& Stretched()
{
    static StretchedPictures stretched;
    return stretched;
}
