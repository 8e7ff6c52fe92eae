/*
 * Encodes an image as a BMP file in three byte blocks: the file header, the info block with its
 * colour table or channel masks, and the pixels. EncodeBmpFile checks the bit count against the
 * compression, converts the image to 32-bit RGB and encodes the pixels first, since both headers
 * need their size. Depths up to 8 bits turn pixels into table indices through one NearestColor per
 * image, and the info block stores that same table, so indices and colours agree. Plain and
 * run-length rows both run bottom-up, as the positive height in the header announces.
 */
#include "imaging/BmpEncode.h"

#include <QtEndian>
#include <array>
#include <limits>
#include <unordered_map>
#include <vector>

namespace {

constexpr int FILE_HEADER_BYTES = 14;
constexpr int INFO_HEADER_BYTES = 40;
// The largest value of a 32-bit header field, held in 64 bits so that sizes can be compared before
// they are narrowed.
constexpr int64_t MAX_FIELD = std::numeric_limits<uint32_t>::max();

// In each table an entry is 0xRRGGBB and its position is the index written for a pixel, so
// reordering entries changes the pixel data too.
constexpr std::array<QRgb, 2> MONO_TABLE = {0x000000, 0xFFFFFF};
// The 16 colours of the VGA palette in their usual order.
constexpr std::array<QRgb, 16> VGA_TABLE = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                            0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                            0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// 216 colours of six levels per channel, then 40 greys between black and white that the
// cube does not hold.
std::array<QRgb, 256> MakeCubeTable()
{
    std::array<QRgb, 256> table{};
    int n = 0;
    // Blue runs fastest, so the levels (r, g, b) stand at index 36r + 6g + b: pure red (5, 0, 0)
    // is entry 180.
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                table[n++] = qRgb(r * 51, g * 51, b * 51) & 0xFFFFFF;
    for (int i = 1; i <= 40; ++i) {
        // Steps of about 6.2: 6, 12, 18 and so on up to 248. None is a multiple of 51, so no cube
        // grey is repeated, and 216 + 40 fills the 256 entries exactly.
        const int v = i * 255 / 41;
        table[n++] = qRgb(v, v, v) & 0xFFFFFF;
    }
    return table;
}

const std::array<QRgb, 256>& CubeTable()
{
    // Built on the first call and kept until the program ends, so pointers into it stay valid.
    static const std::array<QRgb, 256> table = MakeCubeTable();
    return table;
}

// The nearest entry by the squared distance of red, green and blue; the first on ties.
// Every colour is looked up once per image.
class NearestColor {
public:
    // Keeps the pointer, not a copy: the table must outlive the object. A null table with 0
    // entries is accepted for depths without a table, where no pixel is looked up.
    NearestColor(const QRgb* table, int entries)
        : m_table(table),
          m_entries(entries)
    {
    }
    uint8_t operator()(QRgb pixel)
    {
        // The top byte is dropped so that it neither splits cache entries nor counts as colour.
        const QRgb rgb = pixel & 0xFFFFFF;
        const auto found = m_cache.find(rgb);
        if (found != m_cache.end())
            return found->second;
        int best = 0;
        int bestDistance = std::numeric_limits<int>::max();
        // With the 256-colour table, grey 128 lies 2 per channel from grey 130 (distance 12) and 4
        // from grey 124 (distance 48), so it becomes index 236.
        for (int i = 0; i < m_entries; ++i) {
            const int dr = qRed(rgb) - qRed(m_table[i]);
            const int dg = qGreen(rgb) - qGreen(m_table[i]);
            const int db = qBlue(rgb) - qBlue(m_table[i]);
            const int distance = dr * dr + dg * dg + db * db;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = i;
            }
        }
        m_cache.emplace(rgb, static_cast<uint8_t>(best));
        return static_cast<uint8_t>(best);
    }

private:
    const QRgb* m_table;
    int m_entries;
    std::unordered_map<QRgb, uint8_t> m_cache;
};

// Overwrites two bytes in place; out must already reach offset + 2, as nothing is grown here.
// Put32 likewise needs four.
void Put16(QByteArray& out, int offset, uint16_t v)
{
    qToLittleEndian(v, out.data() + offset);
}

void Put32(QByteArray& out, int offset, uint32_t v)
{
    qToLittleEndian(v, out.data() + offset);
}

// Table indices of one row, left to right.
std::vector<uint8_t> RowIndices(const QImage& image, int y, NearestColor& nearest)
{
    // The cast needs 32-bit pixels, which the conversion in EncodeBmpFile provides.
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    std::vector<uint8_t> row(static_cast<size_t>(image.width()));
    for (int x = 0; x < image.width(); ++x)
        row[static_cast<size_t>(x)] = nearest(line[x]);
    return row;
}

// One uncompressed row of the bit count into out (already sized and zeroed).
void PackRow(const QImage& image, int y, int nBitCount, NearestColor* nearest, char* out)
{
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    auto* bytes = reinterpret_cast<uint8_t*>(out);
    const int width = image.width();
    if (nBitCount <= 8) {
        const std::vector<uint8_t> row = RowIndices(image, y, *nearest);
        const int perByte = 8 / nBitCount;
        for (int x = 0; x < width; ++x) {
            // The leftmost pixel takes the highest bits. At 4 bits, x = 0 shifts by 4 and x = 1 by
            // 0; at 1 bit, x = 0 shifts by 7. The OR below relies on the zeroed buffer.
            const int shift = 8 - nBitCount * (x % perByte + 1);
            bytes[x / perByte] |= static_cast<uint8_t>(row[static_cast<size_t>(x)] << shift);
        }
        return;
    }
    for (int x = 0; x < width; ++x) {
        const QRgb p = line[x];
        if (nBitCount == 16) {
            // Keeps the top 5, 6 and 5 bits, in the places named by the masks in InfoBlock.
            // 0xFF8000 gives 31, 32 and 0, stored as 0xFC00.
            const auto v = static_cast<uint16_t>(((qRed(p) >> 3) << 11) | ((qGreen(p) >> 2) << 5) | (qBlue(p) >> 3));
            qToLittleEndian(v, bytes + 2 * x);
        } else {
            // 3 or 4 bytes a pixel; at 32 bits the fourth byte is left at zero.
            const int step = nBitCount / 8;
            bytes[step * x] = static_cast<uint8_t>(qBlue(p));
            bytes[step * x + 1] = static_cast<uint8_t>(qGreen(p));
            bytes[step * x + 2] = static_cast<uint8_t>(qRed(p));
        }
    }
}

// Pixels of the same index from x on, at most 255.
int RunLength(const std::vector<uint8_t>& row, size_t x)
{
    // x must lie inside the row. The cap is there because the count is stored in one byte: 300
    // equal pixels become runs of 255 and 45.
    size_t end = x + 1;
    while (end < row.size() && end - x < 255 && row[end] == row[x])
        ++end;
    return static_cast<int>(end - x);
}

// One row in the BMP format's run-length encoding: runs of two or more equal pixels as
// (count, index), stretches of differing pixels of at least three as an absolute run
// padded to a 16-bit boundary, the row ended by (0, 0). RLE4 packs two pixels a byte:
// an encoded run repeats the index in both halves, an absolute run packs them in order.
void EncodeRleRow(const std::vector<uint8_t>& row, bool bFour, QByteArray& out)
{
    // For example, the 8-bit row 5 5 5 7 8 9 9 becomes (3, 5), (1, 7), (1, 8), (2, 9), (0, 0).
    size_t x = 0;
    while (x < row.size()) {
        const int run = RunLength(row, x);
        if (run >= 2) {
            const uint8_t v = bFour ? static_cast<uint8_t>((row[x] << 4) | row[x]) : row[x];
            out.append(static_cast<char>(run));
            out.append(static_cast<char>(v));
            x += static_cast<size_t>(run);
            continue;
        }
        // A stretch of differing pixels, up to where a run of two begins.
        size_t end = x + 1;
        // The row's last pixel has no right neighbour to start a run with, so it joins the
        // stretch.
        while (end < row.size() && end - x < 255 && (end + 1 >= row.size() || row[end] != row[end + 1]))
            ++end;
        const int count = static_cast<int>(end - x);
        // After a zero byte, the values 0, 1 and 2 mean end of line, end of bitmap and a position
        // jump, so an absolute run cannot have a count below 3. Such short stretches go out as
        // runs of one.
        if (count < 3) {
            for (size_t i = x; i < end; ++i) {
                out.append(char(1));
                out.append(static_cast<char>(bFour ? (row[i] << 4) : row[i]));
            }
        } else {
            out.append(char(0));
            out.append(static_cast<char>(count));
            const qsizetype start = out.size();
            for (int i = 0; i < count; i += bFour ? 2 : 1) {
                uint8_t v = row[x + static_cast<size_t>(i)];
                // An odd count leaves the last low half at 0: indices 1, 2, 3 are packed as 0x12,
                // 0x30.
                if (bFour)
                    v = static_cast<uint8_t>((v << 4) | (i + 1 < count ? row[x + static_cast<size_t>(i) + 1] : 0));
                out.append(static_cast<char>(v));
            }
            // Only the data after the count is measured. RLE8 indices 1, 2, 3 take three bytes and
            // get one zero more.
            if ((out.size() - start) % 2 != 0)
                out.append(char(0));
        }
        x = end;
    }
    out.append(char(0));
    out.append(char(0));
}

BOOL EncodeRle(const QImage& image, bool bFour, NearestColor& nearest, QByteArray& pixels)
{
    // Bottom-up like the plain rows; the last row's end becomes the end of the bitmap.
    for (int y = image.height() - 1; y >= 0; --y) {
        EncodeRleRow(RowIndices(image, y, nearest), bFour, pixels);
        if (pixels.size() > MAX_FIELD - 64)
            return FALSE;
    }
    // Turns the final (0, 0) into (0, 1), the end of the bitmap. A non-null image has at least one
    // row, so the byte exists.
    pixels[pixels.size() - 1] = char(1);
    return TRUE;
}

BOOL EncodePlain(const QImage& image, int nBitCount, NearestColor* nearest, QByteArray& pixels)
{
    const int64_t rowBytes = BmpRowBytes(nBitCount, image.width());
    const int64_t total = rowBytes * image.height();
    // The 2048 bytes leave room for the largest headers, 14 + 40 + 1024 = 1078 bytes, so the file
    // size also fits its 32-bit field.
    if (total > MAX_FIELD - 2048 || total > std::numeric_limits<qsizetype>::max() / 2)
        return FALSE;
    // The zeros serve as row padding and as the clean ground PackRow needs.
    pixels = QByteArray(static_cast<qsizetype>(total), '\0');
    if (pixels.size() != total)
        return FALSE;
    // Image row y goes to file row height - 1 - y: of three rows, the top one is written last.
    for (int y = 0; y < image.height(); ++y)
        PackRow(image, y, nBitCount, nearest, pixels.data() + rowBytes * (image.height() - 1 - y));
    return TRUE;
}

// 16 and 32 bits are accepted only with channel masks, because InfoBlock writes masks for them.
// Refusing other bit counts here also keeps unsupported depths out of the size and packing
// arithmetic.
bool ValidPair(int nBitCount, int nCompression)
{
    switch (nCompression) {
    case BMP_RGB:
        return nBitCount == 1 || nBitCount == 4 || nBitCount == 8 || nBitCount == 24;
    case BMP_RLE4:
        return nBitCount == 4;
    case BMP_RLE8:
        return nBitCount == 8;
    case BMP_BITFIELDS:
        return nBitCount == 16 || nBitCount == 32;
    default:
        return false;
    }
}

QByteArray InfoBlock(const QImage& image, int nBitCount, int nCompression, uint32_t imageSize)
{
    // Fields not set below stay 0; a zero colour count means the full table for the bit count.
    QByteArray info(BmpInfoBlockSize(nBitCount), '\0');
    Put32(info, 0, INFO_HEADER_BYTES);
    Put32(info, 4, static_cast<uint32_t>(image.width()));
    Put32(info, 8, static_cast<uint32_t>(image.height()));
    Put16(info, 12, 1);
    Put16(info, 14, static_cast<uint16_t>(nBitCount));
    Put32(info, 16, static_cast<uint32_t>(nCompression));
    Put32(info, 20, imageSize);
    int entries = 0;
    if (const QRgb* table = BmpColorTable(nBitCount, &entries)) {
        for (int i = 0; i < entries; ++i)
            Put32(info, INFO_HEADER_BYTES + 4 * i, table[i] & 0xFFFFFF); // blue, green, red, 0
    } else if (nBitCount == 16) {
        // These masks must match the shifts in PackRow.
        Put32(info, 40, 0xF800);
        Put32(info, 44, 0x07E0);
        Put32(info, 48, 0x001F);
    } else if (nBitCount == 32) {
        Put32(info, 40, 0x00FF0000);
        Put32(info, 44, 0x0000FF00);
        Put32(info, 48, 0x000000FF);
    }
    return info;
}

} // namespace

// The header plus 4 bytes per colour or mask: 48, 104 and 1064 bytes for 1, 4 and 8 bits. The
// entry counts must agree with BmpColorTable, or InfoBlock would write beyond its block. 0 marks
// an unsupported bit count.
int BmpInfoBlockSize(int nBitCount)
{
    switch (nBitCount) {
    case 1:
        return INFO_HEADER_BYTES + 2 * 4;
    case 4:
        return INFO_HEADER_BYTES + 16 * 4;
    case 8:
        return INFO_HEADER_BYTES + 256 * 4;
    case 16:
    case 32:
        return INFO_HEADER_BYTES + 3 * 4;
    case 24:
        return INFO_HEADER_BYTES;
    default:
        return 0;
    }
}

int64_t BmpRowBytes(int nBitCount, int nWidth)
{
    // Rounds up to whole 32-bit units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
    // units, 16 bytes with one of padding. The 64-bit product cannot overflow.
    return (static_cast<int64_t>(nBitCount) * nWidth + 31) / 32 * 4;
}

// The tables have static lifetime, so the caller must not free the result. pnEntries is written in
// every case and must not be null.
const QRgb* BmpColorTable(int nBitCount, int* pnEntries)
{
    switch (nBitCount) {
    case 1:
        *pnEntries = static_cast<int>(MONO_TABLE.size());
        return MONO_TABLE.data();
    case 4:
        *pnEntries = static_cast<int>(VGA_TABLE.size());
        return VGA_TABLE.data();
    case 8:
        *pnEntries = static_cast<int>(CubeTable().size());
        return CubeTable().data();
    default:
        *pnEntries = 0;
        return nullptr;
    }
}

// A null image or a refused pair leaves parts untouched, but a failure during encoding may leave
// partial pixels beside older headers, so parts counts only after TRUE.
BOOL EncodeBmpFile(const QImage& source, int nBitCount, int nCompression, BmpFileParts& parts)
{
    if (source.isNull() || !ValidPair(nBitCount, nCompression))
        return FALSE;
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        return FALSE;
    int entries = 0;
    const QRgb* table = BmpColorTable(nBitCount, &entries);
    // One object for all rows, so a colour met again in a later row comes from the cache.
    NearestColor nearest(table, entries);

    parts.pixels.clear();
    const bool rle = nCompression == BMP_RLE4 || nCompression == BMP_RLE8;
    const BOOL encoded = rle ? EncodeRle(image, nCompression == BMP_RLE4, nearest, parts.pixels)
                             : EncodePlain(image, nBitCount, table ? &nearest : nullptr, parts.pixels);
    if (!encoded)
        return FALSE;

    const auto imageSize = static_cast<uint32_t>(parts.pixels.size());
    parts.infoBlock = InfoBlock(image, nBitCount, nCompression, imageSize);
    // Where the pixels start when the blocks are written in order: 14 + 40 = 54 at 24 bits, 14 +
    // 1064 = 1078 at 8 bits.
    const uint32_t offset = FILE_HEADER_BYTES + static_cast<uint32_t>(parts.infoBlock.size());
    parts.fileHeader = QByteArray(FILE_HEADER_BYTES, '\0');
    parts.fileHeader[0] = 'B';
    parts.fileHeader[1] = 'M';
    // The whole file's size: a 5 x 2 image at 24 bits has 32 pixel bytes, so 54 + 32 = 86.
    Put32(parts.fileHeader, 2, offset + imageSize);
    Put32(parts.fileHeader, 10, offset);
    return TRUE;
}
