/*
 * Keeps a bitmap's pixels in one contiguous byte vector and converts them to and from QImage.
 * RowStride sets the row length for the constructor and Assign, and pixel access and image copies
 * find their rows through ScanLine. An empty vector is what marks a buffer as null.
 */
#include "graphics/DibBuffer.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace {
QImage::Format ImageFormatFor(int bitsPerPixel)
{
    switch (bitsPerPixel) {
    case 16: return QImage::Format_RGB16;
    case 24: return QImage::Format_BGR888;
    case 32: return QImage::Format_ARGB32;
    default: return QImage::Format_Invalid;
    }
}
} // namespace

DibBuffer::DibBuffer(int width, int height, int bitsPerPixel)
{
    // Returning here leaves every size at 0 and the vector empty, which IsNull reports.
    if (width < 1 || height < 1 || !IsSupportedDepth(bitsPerPixel))
        return;
    m_width = width;
    m_height = height;
    m_bitsPerPixel = bitsPerPixel;
    m_stride = RowStride(width, bitsPerPixel);
    m_bits.assign(static_cast<size_t>(m_stride) * static_cast<size_t>(height), 0);
}

int DibBuffer::RowStride(int width, int bitsPerPixel)
{
    // The product is formed in 64 bits so that a large width cannot overflow it. Three pixels of
    // 24 bits are 72 bits: (72 + 15) / 16 gives 5 words, so 10 bytes, of which 9 hold pixels.
    const int64_t bitsPerRow = static_cast<int64_t>(width) * bitsPerPixel;
    return static_cast<int>((bitsPerRow + 15) / 16 * 2);
}

bool DibBuffer::IsSupportedDepth(int bitsPerPixel)
{
    return bitsPerPixel == 16 || bitsPerPixel == 24 || bitsPerPixel == 32;
}

bool DibBuffer::SameShape(const DibBuffer& other) const
{
    return m_width == other.m_width && m_height == other.m_height
        && m_bitsPerPixel == other.m_bitsPerPixel;
}

uint32_t DibBuffer::Pixel(int x, int y) const
{
    assert(x >= 0 && x < m_width && y >= 0 && y < m_height);
    const uint8_t* p = ScanLine(y) + static_cast<size_t>(x) * BytesPerPixel();
    uint32_t value = 0;
    // Starts at the highest byte, so the first byte in memory ends up lowest: 11 22 33 (hex) reads
    // as 0x332211.
    for (int i = BytesPerPixel() - 1; i >= 0; --i)
        value = (value << 8) | p[i];
    return value;
}

void DibBuffer::SetPixel(int x, int y, uint32_t value)
{
    assert(x >= 0 && x < m_width && y >= 0 && y < m_height);
    uint8_t* p = ScanLine(y) + static_cast<size_t>(x) * BytesPerPixel();
    // Bits of value above the pixel's depth are dropped.
    for (int i = 0; i < BytesPerPixel(); ++i)
        p[i] = static_cast<uint8_t>(value >> (8 * i));
}

void DibBuffer::Fill(uint32_t value)
{
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            SetPixel(x, y, value);
}

void DibBuffer::Assign(int width, int height, int bitsPerPixel, std::vector<uint8_t> bits)
{
    assert(IsSupportedDepth(bitsPerPixel) && width > 0 && height > 0);
    assert(bits.size() == static_cast<size_t>(RowStride(width, bitsPerPixel)) * height);
    m_width = width;
    m_height = height;
    m_bitsPerPixel = bitsPerPixel;
    m_stride = RowStride(width, bitsPerPixel);
    m_bits = std::move(bits);
}

DibBuffer DibBuffer::FromImage(const QImage& image, int bitsPerPixel)
{
    if (image.isNull() || !IsSupportedDepth(bitsPerPixel))
        return {};
    const QImage converted = image.convertToFormat(ImageFormatFor(bitsPerPixel));
    DibBuffer buffer(converted.width(), converted.height(), bitsPerPixel);
    // Only the pixel bytes are copied, row by row, because QImage pads rows to 32 bits and this
    // buffer to 16: three 24-bit pixels take 12 bytes there and 10 here.
    const size_t rowBytes = static_cast<size_t>(converted.width()) * buffer.BytesPerPixel();
    for (int y = 0; y < buffer.Height(); ++y)
        std::memcpy(buffer.ScanLine(y), converted.constScanLine(y), rowBytes);
    return buffer;
}

QImage DibBuffer::ToImage() const
{
    if (IsNull())
        return {};
    QImage image(m_width, m_height, ImageFormatFor(m_bitsPerPixel));
    const size_t rowBytes = static_cast<size_t>(m_width) * BytesPerPixel();
    for (int y = 0; y < m_height; ++y)
        std::memcpy(image.scanLine(y), ScanLine(y), rowBytes);
    return image;
}
