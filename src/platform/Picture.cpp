#include "platform/Picture.h"

#include "platform/ImageEncoders.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QMimeData>
#include <QStringList>
#include <QtEndian>

#include <algorithm>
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

// Whether the image reader hands the bytes to its GIF decoder. Told the format "gif" (in
// any case), it does whatever the bytes hold, and the decoder reads the six bytes of the
// signature without looking at them; by content, it takes "GIF87a" and "GIF89a", which the
// editor's own "GIF8" covers. A file's name would choose the decoder too, by its suffix,
// which is why no reader is ever given a file (see ClaimPicture).
bool ReadAsGif(const QByteArray& bytes, const char* format)
{
    return bytes.startsWith("GIF8") || (format && qstricmp(format, "gif") == 0);
}

// The logical screen of bytes read as a GIF, which its decoder makes the image's size
// (the reader tells the first image's size); invalid for bytes too short to name one.
QSize GifScreenSize(const QByteArray& b)
{
    if (b.size() < 10)
        return {};
    const auto* bytes = reinterpret_cast<const uchar*>(b.constData());
    return QSize(qFromLittleEndian<quint16>(bytes + 6), qFromLittleEndian<quint16>(bytes + 8));
}

bool WithinDecoderSides(const QSize& size)
{
    return size.width() <= MAX_PICTURE_SIDE && size.height() <= MAX_PICTURE_SIDE;
}

// The most pixels LZW codes can yield from dataBytes of image data. A code adds at most
// one entry to the table, so the k-th code after a clear code yields at most k + 1 pixels
// (its entry's chain, one more in the code-not-yet-in-the-table case), and never more
// than the 4096 entries of a full table; each code takes at least minCodeSize + 1 bits.
qint64 MostLzwPixels(qint64 dataBytes, int minCodeSize)
{
    constexpr qint64 kTable = 4096;
    const qint64 codes = dataBytes * 8 / (minCodeSize + 1);
    if (codes <= kTable)
        return codes * (codes + 3) / 2;
    return kTable * (kTable + 3) / 2 + (codes - kTable) * (kTable + 1);
}

// Sub-blocks from pos on, up to their empty end block or the end of the stream: the
// position after them and (when wanted) the bytes they hold.
qsizetype SkipSubBlocks(const QByteArray& b, qsizetype pos, qint64* pnData = nullptr)
{
    qint64 data = 0;
    while (pos < b.size()) {
        const int length = static_cast<uchar>(b[pos++]);
        if (length == 0)
            break;
        data += std::min<qint64>(length, b.size() - pos);
        pos += length;
    }
    if (pnData)
        *pnData = data;
    return pos;
}

// Below this many pixels (16 MB decoded) a logical screen costs little whatever fills it.
constexpr qint64 GIF_SCREEN_JUDGED = 4 * 1024 * 1024;

// Bytes read as a GIF that claim more pixels than their image data can yield, which the
// decoder would allocate first and call the few decoded rows a picture: the first image
// (the one the editor shows) declaring more pixels than its own data can fill, or a large
// logical screen (the picture's size) more than all its images together can paint. Empty
// when the claims are possible.
QString GifDataCause(const QByteArray& b)
{
    QSize screen = GifScreenSize(b);
    if (!screen.isValid() || b.size() < 13)
        return {};
    const auto* bytes = reinterpret_cast<const uchar*>(b.constData());
    qsizetype pos = 13;
    if (bytes[10] & 0x80)
        pos += 3 * (qsizetype{2} << (bytes[10] & 7));
    qint64 paintable = 0;
    qint64 allData = 0;
    bool first = true;
    while (pos < b.size()) {
        const uchar introducer = bytes[pos];
        if (introducer == '!' && pos + 1 < b.size()) {
            pos = SkipSubBlocks(b, pos + 2);
            continue;
        }
        if (introducer != ',' || pos + 11 > b.size())
            break;
        const int width = qFromLittleEndian<quint16>(bytes + pos + 5);
        const int height = qFromLittleEndian<quint16>(bytes + pos + 7);
        const uchar flags = bytes[pos + 9];
        // A side of the screen given as 0 is made to reach the first image's far edge.
        if (first && screen.width() == 0)
            screen.setWidth(qFromLittleEndian<quint16>(bytes + pos + 1) + width);
        if (first && screen.height() == 0)
            screen.setHeight(qFromLittleEndian<quint16>(bytes + pos + 3) + height);
        pos += 10;
        if (flags & 0x80)
            pos += 3 * (qsizetype{2} << (flags & 7));
        if (pos >= b.size())
            break;
        const int minCodeSize = bytes[pos];
        qint64 data = 0;
        pos = SkipSubBlocks(b, pos + 1, &data);
        // Codes wider than 12 bits yield nothing: the decoder refuses them, but only once
        // it has allocated the screen.
        const qint64 most = minCodeSize > 12 ? 0 : MostLzwPixels(data, minCodeSize);
        if (first && qint64{width} * height > most) {
            return QString::fromUtf8("GIF が壊れています: %1 x %2 ピクセルの画像に画像データが %3 バイトしかありません")
                .arg(width)
                .arg(height)
                .arg(data);
        }
        first = false;
        paintable += most;
        allData += data;
    }
    const qint64 screenPixels = qint64{screen.width()} * screen.height();
    if (screenPixels <= GIF_SCREEN_JUDGED || screenPixels <= paintable)
        return {};
    return QString::fromUtf8("GIF が壊れています: %1 x %2 ピクセルの画面に画像データが %3 バイトしかありません")
        .arg(screen.width())
        .arg(screen.height())
        .arg(allData);
}

// Why the bytes are refused as damaged, read as a GIF or not.
QString DamageOf(const QByteArray& bytes, bool gif)
{
    if (gif)
        return GifDataCause(bytes);
    if (Picture::DetectFormat(bytes) == Picture::Format::Png && !PngChunksFit(bytes))
        return QString::fromUtf8("PNG が壊れています: チャンクがデータの終わりを越えています");
    return {};
}

// Set once, before any reader exists: pictures are decoded on several threads at once.
void SetAllocationLimit()
{
    static const bool limitSet = [] {
        QImageReader::setAllocationLimit(PICTURE_ALLOCATION_LIMIT_MB);
        return true;
    }();
    (void)limitSet;
}

} // namespace

PictureClaim ClaimPicture(const QByteArray& bytes, const char* format)
{
    SetAllocationLimit();
    PictureClaim claim;
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // Choosing the decoder looks at nothing but signatures; the one named is taken as it is.
    claim.format = reader.format().toLower();
    const bool gif = ReadAsGif(bytes, format);
    claim.damage = DamageOf(bytes, gif);
    if (!claim.damage.isEmpty())
        return claim;
    claim.size = reader.size();
    const QSize screen = gif ? GifScreenSize(bytes) : QSize();
    if (screen.isValid())
        claim.size = claim.size.isValid() ? claim.size.expandedTo(screen) : screen;
    return claim;
}

QSize ClaimedPictureSize(QIODevice& device)
{
    // The bytes, never the device: a file's suffix would choose the decoder. A stream in
    // memory is looked at where it lies, not copied: it may be a hundred megabytes.
    const auto* buffer = qobject_cast<const QBuffer*>(&device);
    const QByteArray bytes = buffer ? QByteArray::fromRawData(buffer->data().constData() + device.pos(),
                                                              device.size() - device.pos())
                                    : device.peek(device.size() - device.pos());
    return ClaimPicture(bytes).size;
}

QString DamagedStreamCause(const QByteArray& bytes, const char* format)
{
    return DamageOf(bytes, ReadAsGif(bytes, format));
}

QImage DecodeLimitedImage(const QByteArray& bytes, const char* format, QString* pstrError)
{
    const PictureClaim claim = ClaimPicture(bytes, format);
    if (pstrError)
        *pstrError = claim.damage;
    // The size a header claims, when the format tells it before decoding.
    if (!claim.damage.isEmpty() || !WithinDecoderSides(claim.size))
        return {};
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoTransform(false);
    QImage image = reader.read();
    if (image.isNull() && pstrError)
        *pstrError = reader.errorString();
    if (!WithinDecoderSides(image.size()))
        return {};
    return image;
}

QImage DecodeMimeImage(const QMimeData& data)
{
    // The encoded image the toolkit would decode unguarded, in the order it looks for one:
    // a PNG first, then the formats its reader knows.
    QStringList formats{QStringLiteral("image/png")};
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        formats << QStringLiteral("image/") + QString::fromLatin1(format.toLower());
    for (const QString& format : formats) {
        if (!data.hasFormat(format))
            continue;
        const QByteArray bytes = data.data(format);
        if (!bytes.isEmpty())
            return DecodeLimitedImage(bytes);
    }
    // An image given as one, by this process: nothing to decode.
    const QImage image = qvariant_cast<QImage>(data.imageData());
    return WithinDecoderSides(image.size()) ? image : QImage();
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

std::shared_ptr<Picture> Picture::Undecoded(const QByteArray& bytes)
{
    auto p = std::make_shared<Picture>();
    p->m_stream = bytes;
    p->m_format = DetectFormat(bytes);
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
