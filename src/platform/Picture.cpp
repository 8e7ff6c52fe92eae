#include "platform/Picture.h"

#include "platform/ImageEncoders.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QtEndian>

#include <cstring>

namespace {
const char* FormatName(Picture::Format f)
{
    switch (f) {
    case Picture::Format::Bmp: return "BMP";
    case Picture::Format::Jpeg: return "JPEG";
    case Picture::Format::Gif: return "GIF";
    case Picture::Format::Png: return "PNG";
    case Picture::Format::Tiff: return "TIFF";
    default: return nullptr;
    }
}

// A PNG stream whose chunks each fit in the bytes that follow them, up to the end chunk.
// The PNG library sets aside what a chunk header claims before it reads the chunk, so a
// damaged stream claiming gigabytes would take that much memory and a long time to fail;
// a chunk running past the end of the stream can never be decoded anyway.
bool PngChunksFit(const QByteArray& b)
{
    constexpr qint64 kSignature = 8;
    constexpr qint64 kChunkFrame = 12; // length, type, CRC
    const auto* bytes = reinterpret_cast<const uchar*>(b.constData());
    const qint64 size = b.size();
    qint64 pos = kSignature;
    while (pos + kChunkFrame <= size) {
        const qint64 length = qFromBigEndian<quint32>(bytes + pos);
        if (length > size - pos - kChunkFrame)
            return false;
        if (std::memcmp(bytes + pos + 4, "IEND", 4) == 0)
            return true;
        pos += kChunkFrame + length;
    }
    return true; // a cut stream fails in the decoder as it always did
}

// The GIF decoder makes its image the size of the logical screen the header names, which
// the reader does not tell beforehand (it tells the first image's width).
bool GifScreenFits(const QByteArray& b)
{
    if (b.size() < 10)
        return true;
    const auto* bytes = reinterpret_cast<const uchar*>(b.constData());
    return qFromLittleEndian<quint16>(bytes + 6) <= MAX_PICTURE_SIDE
        && qFromLittleEndian<quint16>(bytes + 8) <= MAX_PICTURE_SIDE;
}

// What a header claims that the decoders set aside before they find a stream damaged.
bool ClaimsFitTheLimits(const QByteArray& b)
{
    switch (Picture::DetectFormat(b)) {
    case Picture::Format::Png: return PngChunksFit(b);
    case Picture::Format::Gif: return GifScreenFits(b);
    default: return true;
    }
}

} // namespace

QImage DecodeLimitedImage(const QByteArray& bytes, const char* format)
{
    if (!ClaimsFitTheLimits(bytes))
        return {};
    // Set once, before any reader exists: pictures are decoded on several threads at once.
    static const bool limitSet = [] {
        QImageReader::setAllocationLimit(PICTURE_ALLOCATION_LIMIT_MB);
        return true;
    }();
    (void)limitSet;
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoTransform(false);
    const auto tooLarge = [](const QSize& size) {
        return size.width() > MAX_PICTURE_SIDE || size.height() > MAX_PICTURE_SIDE;
    };
    // The size a header claims, when the format tells it before decoding.
    if (tooLarge(reader.size()))
        return {};
    QImage image = reader.read();
    if (tooLarge(image.size()))
        return {};
    return image;
}

Picture::Format Picture::DetectFormat(const QByteArray& b)
{
    const auto at = [&](int i) { return static_cast<unsigned char>(b.at(i)); };
    if (b.size() >= 2 && b.startsWith("BM"))
        return Format::Bmp;
    if (b.size() >= 3 && at(0) == 0xFF && at(1) == 0xD8 && at(2) == 0xFF)
        return Format::Jpeg;
    if (b.size() >= 4 && b.startsWith("GIF8"))
        return Format::Gif;
    if (b.size() >= 8 && b.startsWith("\x89PNG\r\n\x1a\n"))
        return Format::Png;
    if (b.size() >= 4 && (b.startsWith("II*\0") || b.startsWith(QByteArray("MM\0*", 4))))
        return Format::Tiff;
    return Format::Unknown;
}

std::shared_ptr<Picture> Picture::FromStream(const QByteArray& bytes)
{
    const Format f = DetectFormat(bytes);
    if (f == Format::Unknown)
        return nullptr;
    QImage image = DecodeLimitedImage(bytes, FormatName(f));
    if (image.isNull())
        return nullptr;
    auto p = std::make_shared<Picture>();
    p->m_image = std::move(image);
    p->m_stream = bytes;
    p->m_format = f;
    return p;
}

std::shared_ptr<Picture> Picture::FromImage(const QImage& image, Format format, int quality)
{
    if (image.isNull())
        return nullptr;
    if (format == Format::Unknown)
        format = Format::Bmp;
    QByteArray bytes;
    if (format == Format::Gif) {
        // Qt reads GIF but cannot write it.
        bytes = EncodeGif(image);
        if (bytes.isEmpty())
            return nullptr;
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, FormatName(format));
        if (quality >= 0)
            writer.setQuality(quality);
        QImage toWrite = image;
        if (format == Format::Jpeg || format == Format::Bmp)
            toWrite = image.convertToFormat(QImage::Format_RGB32);
        if (!writer.write(toWrite))
            return nullptr;
    }
    auto p = std::make_shared<Picture>();
    p->m_image = image;
    p->m_stream = std::move(bytes);
    p->m_format = format;
    return p;
}

uint32_t PictureTable::Add(std::shared_ptr<Picture> picture)
{
    if (!picture)
        return 0;
    uint32_t h = m_next++;
    if (m_next == 0)
        m_next = 1;
    m_pictures[h] = std::move(picture);
    return h;
}

Picture* PictureTable::Get(uint32_t handle) const
{
    auto it = m_pictures.find(handle);
    return it == m_pictures.end() ? nullptr : it->second.get();
}

std::shared_ptr<Picture> PictureTable::Shared(uint32_t handle) const
{
    auto it = m_pictures.find(handle);
    return it == m_pictures.end() ? nullptr : it->second;
}

void PictureTable::Release(uint32_t handle)
{
    m_pictures.erase(handle);
}
