/*
 * Answers repeat requests for a stretched picture from a store bounded by bytes, running the
 * caller's stretch function only on a miss. Entries match by the picture's cache key, the size,
 * format and variant, so an edited picture, which gets a new cache key, misses. Hits and additions
 * advance one counter whose stamps decide what is dropped first. The store has no lock: a worker's
 * result waits in a shared slot until Done moves it in, so Done belongs on the thread that draws.
 */
#include "graphics/StretchedPictures.h"

#include <QThreadPool>

#include <atomic>

#include <algorithm>
#include <cstring>

namespace {

constexpr qsizetype kMostBytes = qsizetype{64} << 20;

// Row by row: the target's painter stays open on it.
void CopyPixels(const QImage& from, QImage& to)
{
    // Strides may differ, so only the bytes both rows have are copied.
    const size_t row = static_cast<size_t>(std::min(from.bytesPerLine(), to.bytesPerLine()));
    for (int y = 0; y < to.height(); ++y)
        std::memcpy(to.scanLine(y), from.constScanLine(y), row);
}

} // namespace

// A hit renews the entry's age. The pointer leads into the vector and lasts only until the next
// Keep or Forget.
const QImage* StretchedPictures::Find(const Key& key)
{
    const auto found = std::find_if(m_kept.begin(), m_kept.end(), [&](const Kept& k) { return k.key == key; });
    if (found == m_kept.end())
        return nullptr;
    found->used = ++m_clock;
    return &found->image;
}

void StretchedPictures::Keep(const Key& key, QImage image)
{
    const qsizetype bytes = image.sizeInBytes();
    // The limit is a quarter of the budget, 16 MiB, so the loop below can always make room.
    if (image.isNull() || bytes > kMostBytes / 4)
        return;
    while (!m_kept.empty() && m_bytes + bytes > kMostBytes) {
        const auto oldest = std::min_element(m_kept.begin(), m_kept.end(),
                                             [](const Kept& a, const Kept& b) { return a.used < b.used; });
        m_bytes -= oldest->image.sizeInBytes();
        // The vector's order carries no meaning, so the last entry fills the gap.
        if (oldest != m_kept.end() - 1)
            *oldest = std::move(m_kept.back());
        m_kept.pop_back();
    }
    m_kept.push_back(Kept{key, std::move(image), ++m_clock});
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
    // Keep would refuse it, so the copy is spared.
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
    // A stretch that does not match its key is neither kept nor returned.
    if (made.size() != size || made.format() != format)
        return {};
    Keep(key, made);
    return made;
}

void StretchedPictures::Forget()
{
    m_kept.clear();
    m_bytes = 0;
}

bool StretchedPictures::Has(const QImage& picture, QSize size, QImage::Format format, uint32_t variant)
{
    // Asking counts as a use and renews the entry's age.
    return Find(Key{picture.cacheKey(), size, format, variant}) != nullptr;
}

struct StretchedPictures::Ahead::Shared {
    std::atomic<bool> done{false};
    QImage made;
};

StretchedPictures::Ahead::Ahead(const QImage& picture, uint32_t variant, std::function<QImage(const QImage&)> fnMake)
    : m_shared(std::make_shared<Shared>()),
      m_picture(picture),
      m_variant(variant)
{
    // The worker holds its own reference to the pixels: a later change of the picture
    // on this thread copies them first.
    QThreadPool::globalInstance()->start([shared = m_shared, picture, fnMake = std::move(fnMake)] {
        shared->made = fnMake(picture);
        shared->done.store(true, std::memory_order_release);
    });
}

bool StretchedPictures::Ahead::Done()
{
    // Pairs with the worker's release store: once done reads true, made is fully written.
    if (!m_shared->done.load(std::memory_order_acquire))
        return false;
    if (!m_bKept) {
        m_bKept = true;
        QImage& made = m_shared->made;
        const Key key{m_picture.cacheKey(), made.size(), made.format(), m_variant};
        // A paint may have stored the same stretch meanwhile, and Keep does not look for
        // duplicates. The leading :: is needed because the class has a member of the same name.
        if (!made.isNull() && !::Stretched().Find(key))
            ::Stretched().Keep(key, std::move(made));
    }
    return true;
}

StretchedPictures& Stretched()
{
    static StretchedPictures stretched;
    return stretched;
}
