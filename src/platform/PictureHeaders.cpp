/*
 * Walks the chunks of a PNG or the segments of a JPEG up to the image data, and tells the size and
 * pixel format without decoding a pixel. ReadOwnHeader picks the parser by the named format and
 * the stream's first bytes, then fills in the name. Each parser gives up with nothing at the first
 * thing out of the ordinary, so a header returned has passed every check on the way. Nothing is
 * kept between calls but the checksum table.
 */
#include "platform/PictureHeaders.h"

#include <QtEndian>

#include <array>
#include <cstring>

namespace {

// The PNG library refuses a picture wider or higher than this unless told otherwise.
constexpr quint32 PNG_LARGEST_SIDE = 1000000;

// The CRC-32 that PNG stores with each chunk. The register starts with all bits set and is
// inverted at the end; without either step no stored CRC would match.
quint32 Crc32(const uchar* data, qint64 length)
{
    // Built once, on the first call: entry n is what eight one-bit steps, lowest bit first, make
    // of the byte n.
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (qint64 i = 0; i < length; ++i)
        c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// A PNG chunk: its data's length and where its type starts; sound when its CRC matches.
struct PngChunk {
    qint64 length = 0;
    // Points into the caller's bytes, so a chunk must not outlive them. The data starts at type +
    // 4, the CRC at type + 4 + length.
    const uchar* type = nullptr;
    bool Is(const char* name) const { return std::memcmp(type, name, 4) == 0; }
    // The CRC covers the type and the data but not the length field. PngHeader's next() has made
    // sure that all these bytes lie within the stream.
    bool Sound() const { return Crc32(type, 4 + length) == qFromBigEndian<quint32>(type + 4 + length); }
};

// The pixel format the toolkit's PNG reader makes of a header's colour type and depth.
QImage::Format PngImageFormat(int colorType, int depth, bool transparency)
{
    switch (colorType) {
    case 0:
        if (depth == 1)
            return QImage::Format_Mono;
        if (depth == 16)
            return transparency ? QImage::Format_RGBA64 : QImage::Format_Grayscale16;
        // Grey of 2 or 4 bits, and 8-bit grey with a transparent level, become Indexed8.
        return depth == 8 && !transparency ? QImage::Format_Grayscale8 : QImage::Format_Indexed8;
    case 3: return depth == 1 ? QImage::Format_Mono : QImage::Format_Indexed8;
    case 2:
        if (depth == 16)
            return transparency ? QImage::Format_RGBA64 : QImage::Format_RGBX64;
        return transparency ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    // Colour types 4 and 6, which carry their own alpha: PngDepthFits has turned away the unknown
    // ones before.
    default: return depth == 16 ? QImage::Format_RGBA64 : QImage::Format_ARGB32;
    }
}

bool PngDepthFits(int colorType, int depth)
{
    switch (colorType) {
    case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6: return depth == 8 || depth == 16;
    default: return false;
    }
}

// Expects the eight signature bytes to be checked already, so that pos starts within the stream.
std::optional<PictureHeader> PngHeader(const QByteArray& b)
{
    const auto* bytes = reinterpret_cast<const uchar*>(b.constData());
    const qint64 size = b.size();
    qint64 pos = 8;
    // Hands out the chunk at pos and steps past it. Length, type and CRC take 12 bytes, so a
    // header chunk of 13 data bytes moves pos from 8 to 33.
    const auto next = [&]() -> std::optional<PngChunk> {
        if (pos + 12 > size)
            return std::nullopt;
        const qint64 length = qFromBigEndian<quint32>(bytes + pos);
        if (length > size - pos - 12)
            return std::nullopt;
        const PngChunk chunk{length, bytes + pos + 4};
        pos += 12 + length;
        return chunk;
    };
    const std::optional<PngChunk> ihdr = next();
    if (!ihdr || !ihdr->Is("IHDR") || ihdr->length != 13 || !ihdr->Sound())
        return std::nullopt;
    const uchar* h = ihdr->type + 4;
    const quint32 width = qFromBigEndian<quint32>(h);
    const quint32 height = qFromBigEndian<quint32>(h + 4);
    const int depth = h[8];
    const int colorType = h[9];
    // The limit on the sides also keeps the later casts to int in range. The last three bytes are
    // the compression and filter methods, 0 only, and the interlacing, 0 or 1.
    if (width == 0 || height == 0 || width > PNG_LARGEST_SIDE || height > PNG_LARGEST_SIDE
        || !PngDepthFits(colorType, depth) || h[10] != 0 || h[11] != 0 || h[12] > 1)
        return std::nullopt;
    qint64 paletteEntries = 0;
    bool transparency = false;
    bool seenTransparency = false;
    for (;;) {
        const std::optional<PngChunk> chunk = next();
        if (!chunk)
            return std::nullopt;
        // The CRC of the image data is not checked, but next() has required this first chunk of it
        // to be whole.
        if (chunk->Is("IDAT"))
            break;
        if (chunk->Is("PLTE")) {
            // Only a colour picture's first palette of whole entries its depth can index.
            if (paletteEntries > 0 || !(colorType & 2) || chunk->length == 0 || chunk->length % 3 != 0
                || chunk->length / 3 > (colorType == 3 ? (qint64{1} << depth) : 256) || !chunk->Sound())
                return std::nullopt;
            paletteEntries = chunk->length / 3;
        } else if (chunk->Is("tRNS")) {
            if (seenTransparency)
                continue; // the reader is given the first one alone
            seenTransparency = true;
            // One 16-bit level for grey, three for RGB, at most one alpha byte per entry for a
            // palette. A tRNS ahead of its PLTE finds paletteEntries still 0 and is refused.
            const bool fits = colorType == 0 ? chunk->length == 2
                : colorType == 2             ? chunk->length == 6
                : colorType == 3             ? paletteEntries > 0 && chunk->length >= 1 && chunk->length <= paletteEntries
                                             : false;
            if (!fits || !chunk->Sound())
                return std::nullopt;
            transparency = true;
        } else if ((chunk->type[0] & 0x20) == 0) {
            return std::nullopt; // another critical chunk: a second header, an early end
        }
    }
    if (colorType == 3 && paletteEntries == 0)
        return std::nullopt;
    return PictureHeader{{},
                         QSize(static_cast<int>(width), static_cast<int>(height)),
                         PngImageFormat(colorType, depth, transparency)};
}

bool JpegFrameOfOwn(uchar marker)
{
    return marker == 0xC0 || marker == 0xC1 || marker == 0xC2;
}

bool JpegFrame(uchar marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Expects the start marker to be checked already. Goes from segment to segment and returns the
// frame's header only on reaching the first scan; bytes that end sooner give nothing.
std::optional<PictureHeader> JpegHeader(const QByteArray& b)
{
    const auto* bytes = reinterpret_cast<const uchar*>(b.constData());
    const qint64 size = b.size();
    std::optional<PictureHeader> header;
    qint64 pos = 2;
    while (pos + 4 <= size && bytes[pos] == 0xFF) {
        const uchar marker = bytes[pos + 1];
        if (marker == 0xFF) {
            // Extra FF bytes may pad the space before a marker.
            ++pos;
            continue;
        }
        // Markers of no length before the first scan are no plain header.
        if ((marker >= 0xD0 && marker <= 0xD9) || marker == 0x01 || marker == 0x00)
            return std::nullopt;
        // The length counts its own two bytes but not the marker, hence the least value 2 and the
        // step of 2 + length below.
        const qint64 length = qFromBigEndian<quint16>(bytes + pos + 2);
        if (length < 2 || pos + 2 + length > size)
            return std::nullopt;
        // Still empty when no frame came before the scan.
        if (marker == 0xDA)
            return header;
        if (JpegFrame(marker)) {
            const uchar* f = bytes + pos + 4;
            const int components = length >= 8 ? f[5] : 0;
            // A second frame is refused too. The length must fit the component count exactly: 11
            // for grey, 17 for three components.
            if (header || !JpegFrameOfOwn(marker) || (components != 1 && components != 3)
                || length != 8 + 3 * components || f[0] != 8)
                return std::nullopt;
            const int height = qFromBigEndian<quint16>(f + 1);
            const int width = qFromBigEndian<quint16>(f + 3);
            if (width == 0 || height == 0)
                return std::nullopt;
            for (int c = 0; c < components; ++c) {
                // The sampling factors share a byte: 0x21 is 2 across and 1 down. The byte after
                // it names one of four quantisation tables.
                const int h = f[7 + 3 * c] >> 4;
                const int v = f[7 + 3 * c] & 15;
                if (h < 1 || h > 4 || v < 1 || v > 4 || f[8 + 3 * c] > 3)
                    return std::nullopt;
            }
            header = PictureHeader{{},
                                   QSize(width, height),
                                   components == 1 ? QImage::Format_Grayscale8 : QImage::Format_RGB32};
        }
        pos += 2 + length;
    }
    return std::nullopt;
}

} // namespace

std::optional<PictureHeader> ReadOwnHeader(const QByteArray& bytes, const char* format)
{
    if (!format)
        return std::nullopt;
    std::optional<PictureHeader> header;
    if (qstricmp(format, "png") == 0 && bytes.startsWith("\x89PNG\r\n\x1a\n"))
        header = PngHeader(bytes);
    else if ((qstricmp(format, "jpeg") == 0 || qstricmp(format, "jpg") == 0) && bytes.startsWith("\xFF\xD8\xFF"))
        header = JpegHeader(bytes);
    // The parsers leave the name empty; it is kept as the caller spelled it.
    if (header)
        header->format = format;
    return header;
}
