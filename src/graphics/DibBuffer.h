// A device-dependent bitmap as the pixel filters see it: rows top to bottom, each row a
// whole number of 16-bit words (a 24-bit row of odd width ends in one padding byte),
// pixels as 5-6-5 words (16 bits), blue-green-red bytes (24 bits) or blue-green-red plus
// a fourth byte that carries no colour (32 bits). Only these three depths exist.
#pragma once

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <vector>

class DibBuffer {
public:
    DibBuffer() = default;
    // Zero-filled. A size below 1 or a depth other than 16, 24 or 32 gives a null buffer.
    DibBuffer(int width, int height, int bitsPerPixel);

    // Bytes per row for this width and depth, padded to a whole number of 16-bit words.
    static int RowStride(int width, int bitsPerPixel);
    static bool IsSupportedDepth(int bitsPerPixel);

    bool IsNull() const { return m_bits.empty(); }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int BitsPerPixel() const { return m_bitsPerPixel; }
    int BytesPerPixel() const { return m_bitsPerPixel / 8; }
    int Stride() const { return m_stride; }
    size_t ByteCount() const { return m_bits.size(); }
    // Same width, height and depth.
    bool SameShape(const DibBuffer& other) const;

    uint8_t* Bits() { return m_bits.data(); }
    const uint8_t* Bits() const { return m_bits.data(); }
    uint8_t* ScanLine(int y) { return m_bits.data() + static_cast<size_t>(y) * m_stride; }
    const uint8_t* ScanLine(int y) const { return m_bits.data() + static_cast<size_t>(y) * m_stride; }

    // The pixel's bytes read as a little-endian number: the 5-6-5 word, 0x00RRGGBB or
    // 0xXXRRGGBB (the fourth byte on top). Coordinates must lie inside the buffer.
    uint32_t Pixel(int x, int y) const;
    void SetPixel(int x, int y, uint32_t value);
    // Every pixel set to value; padding bytes stay as they are.
    void Fill(uint32_t value);

    // Takes over a whole set of bits for the given shape; the byte count must be
    // RowStride(width, bitsPerPixel) x height.
    void Assign(int width, int height, int bitsPerPixel, std::vector<uint8_t> bits);

    // Byte-for-byte bridges to the toolkit's images: 32 bits <-> ARGB32 (the fourth byte
    // as alpha, unpremultiplied), 24 bits <-> BGR888, 16 bits <-> RGB16. A null image or
    // an unsupported depth gives a null result.
    static DibBuffer FromImage(const QImage& image, int bitsPerPixel);
    QImage ToImage() const;

private:
    int m_width = 0;
    int m_height = 0;
    int m_bitsPerPixel = 0;
    int m_stride = 0;
    std::vector<uint8_t> m_bits;
};
