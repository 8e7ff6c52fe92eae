#include "platform/Picture.h"

#include "platform/DecodingCause.h"
#include "platform/DecodingProcess.h"
#include "platform/ImageEncoders.h"
#include "platform/PictureBudget.h"
#include "platform/PictureHeaders.h"
#include "platform/StringTable.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QMimeData>
#include <QStringList>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>
#include <vector>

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

constexpr qint64 PNG_SIGNATURE = 8;
constexpr qint64 PNG_CHUNK_FRAME = 12; // length, type, CRC

// A PNG stream whose chunks each fit in the bytes that follow them, up to the end chunk.
// The PNG library sets aside what a chunk header claims before it reads the chunk, so a
// damaged stream claiming gigabytes would take that much memory and a long time to fail;
// a chunk running past the end of the stream can never be decoded anyway.
bool PngChunksFit(const QByteArray& b)
{
    const auto* bytes = reinterpret_cast<const uchar*>(b.constData());
    const qint64 size = b.size();
    qint64 pos = PNG_SIGNATURE;
    while (pos + PNG_CHUNK_FRAME <= size) {
        const qint64 length = qFromBigEndian<quint32>(bytes + pos);
        if (length > size - pos - PNG_CHUNK_FRAME)
            return false;
        if (std::memcmp(bytes + pos + 4, "IEND", 4) == 0)
            return true;
        pos += PNG_CHUNK_FRAME + length;
    }
    return true; // a cut stream fails in the decoder as it always did
}

// The bytes a reader is given: spans of a stream, read as one, nothing copied.
class SpanDevice : public QIODevice {
public:
    struct Span {
        qint64 from = 0;
        qint64 length = 0;
    };

    SpanDevice(const QByteArray& bytes, std::vector<Span> spans) : m_bytes(bytes), m_spans(std::move(spans))
    {
        m_starts.reserve(m_spans.size());
        for (const Span& span : m_spans) {
            m_starts.push_back(m_size);
            m_size += span.length;
        }
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return false; }
    qint64 size() const override { return m_size; }

protected:
    // The span a read starts in is looked up, not walked to: a stream of many markers left
    // out is given as as many spans.
    qint64 readData(char* data, qint64 maxSize) override
    {
        qint64 at = pos();
        qint64 done = 0;
        auto k = static_cast<size_t>(std::upper_bound(m_starts.begin(), m_starts.end(), at) - m_starts.begin());
        for (k = k > 0 ? k - 1 : 0; k < m_spans.size() && done < maxSize; ++k) {
            const Span& span = m_spans[k];
            const qint64 start = m_starts[k];
            if (at >= start + span.length)
                continue;
            const qint64 n = std::min(start + span.length - at, maxSize - done);
            std::memcpy(data + done, m_bytes.constData() + span.from + (at - start), static_cast<size_t>(n));
            done += n;
            at += n;
        }
        return done;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    std::vector<Span> m_spans;
    std::vector<qint64> m_starts; // where each span starts in what is read
    qint64 m_size = 0;
};

using Spans = std::vector<SpanDevice::Span>;

// Adds a span to spans, joined to the last one when it follows on from it.
void Give(Spans& spans, qint64 from, qint64 length)
{
    if (!spans.empty() && spans.back().from + spans.back().length == from)
        spans.back().length += length;
    else
        spans.push_back({from, length});
}

// The ancillary chunks the decoded picture carries something of: its transparency, its
// gamma and its pixel density. Each counts once; the decoder takes only the first of each
// anyway. A colour profile (iCCP) changes no pixel the decoder makes and the editor uses
// none, while the PNG library inflates it and the toolkit parses it at every reading.
constexpr const char* PNG_KEPT_ANCILLARY[] = {"tRNS", "gAMA", "cHRM", "sRGB", "pHYs"};

// The chunks of a PNG stream its reader is given, as spans of the stream (see
// DecodeLimitedImage): before the image data the header, the palette and the kept
// ancillary chunks, the first of each; the first run of image data; the end chunk. A
// critical chunk the decoder would stop at (another header or palette, one it does not
// know) ends what it is given.
Spans PngSpans(const QByteArray& b)
{
    const auto* bytes = reinterpret_cast<const uchar*>(b.constData());
    const qint64 size = b.size();
    Spans spans{{0, PNG_SIGNATURE}};
    const auto give = [&spans](qint64 from, qint64 length) { Give(spans, from, length); };
    const auto is = [](const uchar* type, const char* name) { return std::memcmp(type, name, 4) == 0; };
    bool seen[std::size(PNG_KEPT_ANCILLARY) + 2] = {};
    enum { Before, Data, After } stage = Before;
    qint64 pos = PNG_SIGNATURE;
    while (pos + PNG_CHUNK_FRAME <= size) {
        const uchar* type = bytes + pos + 4;
        const qint64 whole = PNG_CHUNK_FRAME + std::min<qint64>(qFromBigEndian<quint32>(bytes + pos), size - pos - PNG_CHUNK_FRAME);
        const bool critical = (type[0] & 0x20) == 0;
        if (is(type, "IEND")) {
            give(pos, whole);
            return spans;
        }
        if (is(type, "IDAT")) {
            if (stage != After) {
                give(pos, whole);
                stage = Data;
            }
        } else if (stage == Data) {
            stage = After;
        }
        if (stage == Before && !is(type, "IDAT")) {
            const auto kept = std::find_if(std::begin(PNG_KEPT_ANCILLARY), std::end(PNG_KEPT_ANCILLARY),
                                           [&](const char* name) { return is(type, name); });
            const size_t kind = kept != std::end(PNG_KEPT_ANCILLARY) ? static_cast<size_t>(kept - PNG_KEPT_ANCILLARY)
                : is(type, "IHDR")                                   ? std::size(PNG_KEPT_ANCILLARY)
                : is(type, "PLTE")                                   ? std::size(PNG_KEPT_ANCILLARY) + 1
                                                                     : std::size(seen);
            if (kind < std::size(seen) && !seen[kind]) {
                seen[kind] = true;
                give(pos, whole);
            } else if (critical) {
                give(pos, whole);
                return spans;
            }
        }
        pos += whole;
    }
    // A tail too short for a chunk goes as it is, so that the decoder finds the stream cut.
    if (pos < size && stage != After)
        give(pos, size - pos);
    return spans;
}

// Whether a JPEG marker is one the decoder is not given: comments, which the toolkit
// keeps as the picture's texts (about six bytes of memory a byte while it reads them),
// and the application segments but two. The JFIF segment (APP0) and Adobe's (APP14) tell
// libjpeg the colour transform, hence the pixels; the others hold what changes no pixel
// the editor decodes: Exif (the orientation, which the editor does not apply), colour
// profiles, and data of other programs.
bool JpegMarkerLeftOut(uchar code)
{
    return code == 0xFE || (code >= 0xE1 && code <= 0xEF && code != 0xEE);
}

// Where the next marker of JPEG data starts at or after pos, read as libjpeg reads it:
// fill bytes (0xFF) before its code belong to it, and 0xFF 0x00 is no marker (in a scan
// it is a data byte; elsewhere libjpeg passes over it). Within a scan a restart marker
// belongs to the data. size when there is none.
qint64 NextJpegMarker(const uchar* bytes, qint64 size, qint64 pos, bool inScan)
{
    while (pos < size) {
        const auto* ff = static_cast<const uchar*>(std::memchr(bytes + pos, 0xFF, static_cast<size_t>(size - pos)));
        if (!ff)
            return size;
        qint64 code = ff - bytes + 1;
        while (code < size && bytes[code] == 0xFF)
            ++code;
        if (code == size)
            return size;
        if (bytes[code] != 0 && !(inScan && bytes[code] >= 0xD0 && bytes[code] <= 0xD7))
            return ff - bytes;
        pos = code + 1;
    }
    return size;
}

// The markers of a JPEG stream its reader is given, as spans of the stream: every one
// libjpeg reads the picture by, with the data of each scan, up to the end of the image;
// not the markers left out (JpegMarkerLeftOut), nor the bytes between markers that
// libjpeg passes over. A marker whose length runs past the end goes as it is, so that the
// decoder finds the stream cut, unless it is one left out.
Spans JpegSpans(const QByteArray& b)
{
    const auto* bytes = reinterpret_cast<const uchar*>(b.constData());
    const qint64 size = b.size();
    Spans spans{{0, 2}};
    qint64 pos = 2;
    bool inScan = false;
    while (pos < size) {
        const qint64 marker = NextJpegMarker(bytes, size, pos, inScan);
        if (inScan)
            Give(spans, pos, marker - pos);
        inScan = false;
        if (marker == size)
            break;
        qint64 code = marker + 1;
        while (bytes[code] == 0xFF)
            ++code;
        const uchar kind = bytes[code];
        // Markers of no length: the start and end of the image, restarts and TEM.
        if ((kind >= 0xD0 && kind <= 0xD9) || kind == 0x01) {
            Give(spans, code - 1, 2);
            if (kind == 0xD9)
                break;
            pos = code + 1;
            continue;
        }
        const qint64 length = code + 2 < size ? qFromBigEndian<quint16>(bytes + code + 1) : 0;
        const qint64 end = code + 1 + length;
        if (length < 2 || end > size) {
            if (!JpegMarkerLeftOut(kind) || length < 2)
                Give(spans, code - 1, size - code + 1);
            break;
        }
        if (!JpegMarkerLeftOut(kind))
            Give(spans, code - 1, end - code + 1);
        inScan = kind == 0xDA;
        pos = end;
    }
    return spans;
}

// What of the bytes a reader is given: PNG chunks and JPEG markers as above; bytes of
// another format are given whole.
Spans DecoderSpans(const QByteArray& b)
{
    switch (Picture::DetectFormat(b)) {
    case Picture::Format::Png: return PngSpans(b);
    case Picture::Format::Jpeg: return JpegSpans(b);
    default: return {{0, b.size()}};
    }
}

// A reader given the bytes as a decoder may see them (see DecoderSpans), whose decoding
// is done in a decoding process of the editor's own, and the decoder named, else the one
// of the format the bytes show when it is one the editor stores. The
// reader never chooses a decoder by what the bytes hold: the toolkit's others (icons, web
// pictures, ...) read formats the editor does not store, some of them with a picture of
// another format inside, which no view of the editor's would see.
struct GuardedReader {
    GuardedReader(const QByteArray& bytes, const char* format)
        : device(bytes, DecoderSpans(bytes)), reader(device, format ? format : FormatName(Picture::DetectFormat(bytes)))
    {
    }
    SpanDevice device;
    DecodingReader reader;
};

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

// The area of the screen the GIF decoder copies aside before it decodes the first image,
// in 32-bit pixels: the image's part of the screen when its graphic control extension
// says to restore what was there before it (disposal 3); 0 otherwise.
qint64 GifRestoredBytes(const QByteArray& b)
{
    QSize screen = GifScreenSize(b);
    if (!screen.isValid() || b.size() < 13)
        return 0;
    const auto* bytes = reinterpret_cast<const uchar*>(b.constData());
    qsizetype pos = 13;
    if (bytes[10] & 0x80)
        pos += 3 * (qsizetype{2} << (bytes[10] & 7));
    int disposal = 0;
    while (pos + 1 < b.size() && bytes[pos] == '!') {
        if (bytes[pos + 1] == 0xF9 && pos + 3 < b.size() && bytes[pos + 2] >= 1)
            disposal = (bytes[pos + 3] >> 2) & 7;
        pos = SkipSubBlocks(b, pos + 2);
    }
    if (disposal != 3 || pos + 9 > b.size() || bytes[pos] != ',')
        return 0;
    const qint64 left = qFromLittleEndian<quint16>(bytes + pos + 1);
    const qint64 top = qFromLittleEndian<quint16>(bytes + pos + 3);
    const qint64 width = qFromLittleEndian<quint16>(bytes + pos + 5);
    const qint64 height = qFromLittleEndian<quint16>(bytes + pos + 7);
    // A side of the screen given as 0 reaches the image's far edge; the copy is the
    // image's rectangle, its edges held to the screen.
    const qint64 screenWidth = screen.width() ? screen.width() : left + width;
    const qint64 screenHeight = screen.height() ? screen.height() : top + height;
    const auto side = [](qint64 from, qint64 length, qint64 screenSide) {
        return std::max<qint64>(0, std::min(screenSide - 1, from + length - 1) - std::min(screenSide - 1, from) + 1);
    };
    return 4 * side(left, width, screenWidth) * side(top, height, screenHeight);
}

// A value of the first image file directory of TIFF bytes: the tag's index-th value,
// SHORT or LONG, in the entry or where it points; fallback when the tag or the value is
// not there.
class TiffDirectory {
public:
    explicit TiffDirectory(const QByteArray& b) : m_b(b)
    {
        if (b.size() < 8)
            return;
        m_big = b.startsWith("MM");
        const qint64 at = U32(4);
        const qint64 count = at + 2 <= b.size() ? U16(at) : 0;
        if (at + 2 + 12 * count <= b.size()) {
            m_entries = at + 2;
            m_count = count;
        }
    }
    // The entry of the tag: its count (0 when there is none) and where its values lie.
    qint64 Count(int tag) const
    {
        const qint64 e = Entry(tag);
        return e < 0 ? 0 : U32(e + 4);
    }
    qint64 Value(int tag, qint64 index, qint64 fallback) const
    {
        const qint64 e = Entry(tag);
        if (e < 0 || index >= U32(e + 4))
            return fallback;
        const int type = U16(e + 2);
        const qint64 size = type == 3 ? 2 : type == 4 ? 4 : 0;
        if (size == 0)
            return fallback;
        const qint64 at = (U32(e + 4) * size <= 4 ? e + 8 : U32(e + 8)) + index * size;
        if (at < 0 || at + size > m_b.size())
            return fallback;
        return size == 2 ? U16(at) : U32(at);
    }

private:
    qint64 Entry(int tag) const
    {
        for (qint64 i = 0; i < m_count; ++i)
            if (U16(m_entries + 12 * i) == tag)
                return m_entries + 12 * i;
        return -1;
    }
    qint64 U16(qint64 at) const
    {
        const auto* p = reinterpret_cast<const uchar*>(m_b.constData()) + at;
        return m_big ? qFromBigEndian<quint16>(p) : qFromLittleEndian<quint16>(p);
    }
    qint64 U32(qint64 at) const
    {
        const auto* p = reinterpret_cast<const uchar*>(m_b.constData()) + at;
        return m_big ? qFromBigEndian<quint32>(p) : qFromLittleEndian<quint32>(p);
    }

    const QByteArray& m_b;
    bool m_big = false;
    qint64 m_entries = 0;
    qint64 m_count = 0;
};

// What libtiff holds beside the image while the toolkit decodes a TIFF to 32-bit pixels:
// one whole decoded strip (or tile), and the compressed bytes of the largest one. An
// uncompressed one is read straight into the image, and the wider pixel formats are read
// a row at a time.
qint64 TiffStripBytes(const QByteArray& b, QImage::Format decoded)
{
    if (QImage::toPixelFormat(decoded).bitsPerPixel() != 32)
        return 0;
    const TiffDirectory ifd(b);
    if (ifd.Value(259, 0, 1) == 1)
        return 0;
    const qint64 samples = std::max<qint64>(1, ifd.Value(277, 0, 1));
    qint64 bits = 1;
    for (qint64 i = 0; i < std::min(ifd.Count(258), samples); ++i)
        bits = std::max(bits, ifd.Value(258, i, 1));
    const bool tiled = ifd.Count(322) > 0;
    const qint64 width = tiled ? ifd.Value(322, 0, 0) : ifd.Value(256, 0, 0);
    const qint64 height = ifd.Value(257, 0, 0);
    const qint64 rows = tiled ? ifd.Value(323, 0, 0) : std::min(height, ifd.Value(278, 0, height));
    const qint64 decodedBytes = rows * ((width * samples * bits + 7) / 8);
    const int countsTag = tiled ? 325 : 279;
    qint64 compressed = 0;
    for (qint64 i = 0, n = std::min<qint64>(ifd.Count(countsTag), b.size() / 2); i < n; ++i)
        compressed = std::max(compressed, ifd.Value(countsTag, i, 0));
    return decodedBytes + std::min<qint64>(compressed, b.size());
}

// What libjpeg holds beside the image while it decodes a progressive JPEG: the
// coefficients of the whole image, 64 of 2 bytes a block of 8 x 8 samples of each
// component, its blocks rounded up to whole units of its sampling. A sequential JPEG is
// decoded a band at a time.
qint64 JpegCoefficientBytes(const QByteArray& b)
{
    const auto* bytes = reinterpret_cast<const uchar*>(b.constData());
    qsizetype pos = 2;
    while (pos + 4 <= b.size() && bytes[pos] == 0xFF) {
        const uchar marker = bytes[pos + 1];
        if (marker == 0xFF) {
            ++pos;
            continue;
        }
        const qsizetype length = qFromBigEndian<quint16>(bytes + pos + 2);
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (!frame) {
            pos += 2 + length;
            continue;
        }
        const bool progressive = (marker & 3) == 2;
        const qsizetype at = pos + 4;
        if (!progressive || at + 6 > b.size())
            return 0;
        const qint64 height = qFromBigEndian<quint16>(bytes + at + 1);
        const qint64 width = qFromBigEndian<quint16>(bytes + at + 3);
        const int components = std::min<qsizetype>(bytes[at + 5], (b.size() - at - 6) / 3);
        int hMax = 1, vMax = 1;
        for (int c = 0; c < components; ++c) {
            hMax = std::max(hMax, bytes[at + 7 + 3 * c] >> 4);
            vMax = std::max(vMax, bytes[at + 7 + 3 * c] & 15);
        }
        qint64 blocks = 0;
        for (int c = 0; c < components; ++c) {
            const int h = std::max(1, bytes[at + 7 + 3 * c] >> 4);
            const int v = std::max(1, bytes[at + 7 + 3 * c] & 15);
            const qint64 across = (width * h + 8 * hMax - 1) / (8 * hMax);
            const qint64 down = (height * v + 8 * vMax - 1) / (8 * vMax);
            blocks += (across + h - 1) / h * h * ((down + v - 1) / v * v);
        }
        return 128 * blocks;
    }
    return 0;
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

} // namespace

namespace {

std::atomic<quint64> claimsMade{0};

// The claim of the bytes: a plain PNG or JPEG header read by the editor itself, any other
// asked of the reader that will decode them.
PictureClaim ClaimWith(DecodingReader& reader, const QByteArray& bytes, const char* format)
{
    ++claimsMade;
    PictureClaim claim;
    const std::optional<PictureHeader> own = ReadOwnHeader(bytes, format ? format : FormatName(Picture::DetectFormat(bytes)));
    // Choosing the decoder looks at nothing but signatures; the one named is taken as it is.
    claim.format = (own ? own->format : reader.format()).toLower();
    const bool gif = ReadAsGif(bytes, format);
    claim.damage = DamageOf(bytes, gif);
    if (!claim.damage.isEmpty())
        return claim;
    claim.size = own ? own->size : reader.size();
    // A header whose reading ran the decoder out of its memory or time is refused as one.
    if (!reader.processFailure().isEmpty()) {
        claim.damage = reader.processFailure();
        claim.size = QSize();
        return claim;
    }
    const QSize screen = gif ? GifScreenSize(bytes) : QSize();
    if (screen.isValid())
        claim.size = claim.size.isValid() ? claim.size.expandedTo(screen) : screen;
    if (!claim.size.isValid())
        return claim;
    claim.imageFormat = own ? own->imageFormat : reader.imageFormat();
    if (gif)
        claim.heldBeside = GifRestoredBytes(bytes);
    else if (claim.format == "tiff" || claim.format == "tif")
        claim.heldBeside = TiffStripBytes(bytes, claim.imageFormat);
    else if (claim.format == "jpeg" || claim.format == "jpg")
        claim.heldBeside = JpegCoefficientBytes(bytes);
    return claim;
}

// The reader's own words for a picture it could not read are the toolkit's, in English:
// a caller that tells the user why in the editor's words asks without them (bReaderWords),
// and is told only a decoding process's failure, or the claim's cause.
QImage DecodeWith(DecodingReader& reader, const PictureClaim& claim, QString* pstrError, bool bReaderWords = true)
{
    if (pstrError)
        *pstrError = claim.damage;
    if (!claim.damage.isEmpty())
        return {};
    // A stream whose header tells no size cannot be counted before it is decoded, and
    // none the editor stores is one.
    if (!claim.size.isValid()) {
        if (pstrError)
            *pstrError = claim.format.isEmpty() ? UnknownFormatCause() : UnknownSizeCause();
        return {};
    }
    // The size a header claims.
    if (!WithinDecoderSides(claim.size))
        return {};
    QImage image = reader.read(ClaimedDecodedBytes(claim), claim.size, claim.imageFormat);
    if (image.isNull() && pstrError)
        *pstrError = bReaderWords ? reader.errorString() : reader.processFailure();
    if (!WithinDecoderSides(image.size()))
        return {};
    return image;
}

} // namespace

PictureClaim ClaimPicture(const QByteArray& bytes, const char* format)
{
    GuardedReader guarded(bytes, format);
    return ClaimWith(guarded.reader, bytes, format);
}

quint64 PictureClaimsMade()
{
    return claimsMade;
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
    // Memory the decoding cannot have refuses the picture, as any other cause does.
    try {
        GuardedReader guarded(bytes, format);
        return DecodeWith(guarded.reader, ClaimWith(guarded.reader, bytes, format), pstrError);
    } catch (const std::bad_alloc&) {
        if (pstrError)
            *pstrError = QString::fromUtf8(LoadAppString(30001));
        return {};
    }
}

QImage DecodeClaimedImage(const QByteArray& bytes, const PictureClaim& claim, const char* format, QString* pstrError)
{
    GuardedReader guarded(bytes, format);
    return DecodeWith(guarded.reader, claim, pstrError);
}

namespace {

thread_local QString t_decodingCause;

// DecodeLimitedImage (no claim made: pClaim null) or DecodeClaimedImage, the cause told
// in the editor's words alone (see DecodeWith).
QImage DecodeTellingCause(const QByteArray& bytes, const char* format, const PictureClaim* pClaim, QString* pstrCause)
{
    try {
        GuardedReader guarded(bytes, format);
        return DecodeWith(guarded.reader, pClaim ? *pClaim : ClaimWith(guarded.reader, bytes, format), pstrCause,
                          false);
    } catch (const std::bad_alloc&) {
        if (pClaim)
            throw;
        if (pstrCause)
            *pstrCause = QString::fromUtf8(LoadAppString(30001));
        return {};
    }
}

} // namespace

QString LastDecodingCause()
{
    return t_decodingCause;
}

namespace {

// The image types of dropped or pasted data whose bytes the editor takes, in the order it
// looks for one: a PNG first, then the other formats a picture stream may hold (under the
// names the toolkit gives them too).
constexpr const char* MIME_STORED_TYPES[] = {"image/png", "image/bmp",  "image/gif", "image/jpeg",
                                              "image/jpg", "image/tiff", "image/tif"};

bool IsImageType(const QString& format)
{
    return format.startsWith(QLatin1String("image/"));
}

} // namespace

bool HasMimeImage(const QMimeData& data)
{
    if (data.hasImage())
        return true;
    const QStringList formats = data.formats();
    return std::any_of(formats.begin(), formats.end(), [](const QString& f) { return IsImageType(f); });
}

namespace {

// The picture dropped or pasted data gives: the encoded bytes of the first image type the
// editor stores that the data holds, or an image given as one by this process.
struct MimePicture {
    QByteArray bytes;
    QImage given;
};

MimePicture TakeMimePicture(const QMimeData& data)
{
    for (const char* type : MIME_STORED_TYPES) {
        const QString format = QString::fromLatin1(type);
        if (!data.hasFormat(format))
            continue;
        QByteArray bytes = data.data(format);
        if (!bytes.isEmpty())
            return {std::move(bytes), {}};
    }
    // Another program's picture of another type would be decoded by the toolkit, unguarded,
    // to give it as an image: only one given by this process, which offers no encoded
    // type beside it, is taken.
    const QStringList formats = data.formats();
    if (!data.hasImage() || std::any_of(formats.begin(), formats.end(), [](const QString& f) { return IsImageType(f); }))
        return {};
    return {{}, qvariant_cast<QImage>(data.imageData())};
}

} // namespace

// The bytes are decoded as the format they show, whatever type they came under (see
// GuardedReader).
QImage DecodeMimeImage(const QMimeData& data)
{
    t_decodingCause.clear();
    const MimePicture picture = TakeMimePicture(data);
    if (!picture.bytes.isEmpty())
        return DecodeTellingCause(picture.bytes, nullptr, nullptr, &t_decodingCause);
    // An image given as one, by this process: nothing to decode.
    return WithinDecoderSides(picture.given.size()) ? picture.given : QImage();
}

QSize ClaimedMimeImageSize(const QMimeData& data)
{
    const MimePicture picture = TakeMimePicture(data);
    if (picture.bytes.isEmpty())
        return picture.given.isNull() ? QSize() : picture.given.size();
    return ClaimPicture(picture.bytes).size;
}

QString UnknownFormatCause()
{
    return QString::fromUtf8("画像の形式が分かりません");
}

QString UnknownSizeCause()
{
    return QString::fromUtf8("画像の大きさが分かりません");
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
    return FromStream(bytes, nullptr);
}

std::shared_ptr<Picture> Picture::FromStream(const QByteArray& bytes, const PictureClaim* pClaim)
{
    t_decodingCause.clear();
    const Format f = DetectFormat(bytes);
    if (f == Format::Unknown) {
        t_decodingCause = UnknownFormatCause();
        return nullptr;
    }
    QImage image = DecodeTellingCause(bytes, FormatName(f), pClaim, &t_decodingCause);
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
