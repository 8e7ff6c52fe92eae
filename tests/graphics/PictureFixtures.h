// Tiny image files built byte by byte for the picture tests, so that every chunk, header
// field and alpha byte is exactly what a test needs; and one picture the toolkit's own
// check refuses to decode.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace fixtures {

// A JPEG of the image as the toolkit writes it, sequential or progressive; empty when it
// could not be written.
inline QByteArray Jpeg(const QImage& image, bool progressive)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    return writer.write(image) ? bytes : QByteArray();
}

// A grey JPEG of 6000 x 6000, 36 MB as it is: the toolkit's JPEG reader asks for a 32-bit
// image, past its allocation limit, and decodes nothing.
inline QByteArray LargeGreyJpeg()
{
    QImage grey(6000, 6000, QImage::Format_Grayscale8);
    grey.fill(128);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    grey.save(&buffer, "JPEG", 10);
    return bytes;
}

inline uint32_t Crc32(const QByteArray& bytes)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (char ch : bytes) {
        crc ^= static_cast<unsigned char>(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return crc ^ 0xFFFFFFFFu;
}

inline void PutBe32(QByteArray& b, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        b.append(static_cast<char>((v >> shift) & 0xFF));
}

inline void PutLe32(QByteArray& b, uint32_t v)
{
    for (int shift = 0; shift < 32; shift += 8)
        b.append(static_cast<char>((v >> shift) & 0xFF));
}

inline QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(static_cast<char>(v));
    return b;
}

inline QByteArray PngChunk(const char* type, const QByteArray& data)
{
    QByteArray chunk;
    PutBe32(chunk, static_cast<uint32_t>(data.size()));
    const QByteArray body = QByteArray(type, 4) + data;
    chunk += body;
    PutBe32(chunk, Crc32(body));
    return chunk;
}

// The signature and header chunk of a PNG of 8-bit samples.
inline QByteArray PngHead(int width, int height, int colourType)
{
    QByteArray ihdr;
    PutBe32(ihdr, static_cast<uint32_t>(width));
    PutBe32(ihdr, static_cast<uint32_t>(height));
    ihdr += Bytes({8, colourType, 0, 0, 0});
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", ihdr);
}

// A PNG of 8-bit samples. `rows` holds each row's samples without the filter byte;
// `extra` chunks go between IHDR and IDAT in the order given.
inline QByteArray MakePng(int width, int height, int colourType, const std::vector<QByteArray>& rows,
                          const std::vector<std::pair<const char*, QByteArray>>& extra = {})
{
    QByteArray png = PngHead(width, height, colourType);
    for (const auto& [type, data] : extra)
        png += PngChunk(type, data);
    QByteArray raw;
    for (const QByteArray& row : rows)
        raw += QByteArray(1, '\0') + row;
    png += PngChunk("IDAT", qCompress(raw).mid(4)); // qCompress prefixes a 4-byte length
    png += PngChunk("IEND", QByteArray());
    return png;
}

struct Rgba {
    int r, g, b, a;
};

// A one-row RGBA PNG (colour type 6) of the given pixels.
inline QByteArray MakeRgbaRow(const std::vector<Rgba>& pixels,
                              const std::vector<std::pair<const char*, QByteArray>>& extra = {})
{
    QByteArray row;
    for (const Rgba& p : pixels)
        row += Bytes({p.r, p.g, p.b, p.a});
    return MakePng(static_cast<int>(pixels.size()), 1, 6, {row}, extra);
}

// A 32-bit BMP with a 40-byte info header; `pixels` are blue, green, red, alpha in file
// order (bottom row first). The image-size and pixel-offset fields can be overridden.
inline QByteArray MakeBmp32(int width, int height, const std::vector<Rgba>& pixels,
                            int64_t imageSize = -1, int64_t pixelOffset = 54)
{
    QByteArray data;
    for (const Rgba& p : pixels)
        data += Bytes({p.b, p.g, p.r, p.a});
    QByteArray bmp("BM");
    PutLe32(bmp, static_cast<uint32_t>(54 + data.size()));
    PutLe32(bmp, 0);
    PutLe32(bmp, static_cast<uint32_t>(pixelOffset));
    PutLe32(bmp, 40);
    PutLe32(bmp, static_cast<uint32_t>(width));
    PutLe32(bmp, static_cast<uint32_t>(height));
    bmp += Bytes({1, 0, 32, 0});
    PutLe32(bmp, 0);
    PutLe32(bmp, static_cast<uint32_t>(imageSize < 0 ? data.size() : imageSize));
    PutLe32(bmp, 2835);
    PutLe32(bmp, 2835);
    PutLe32(bmp, 0);
    PutLe32(bmp, 0);
    return bmp + data;
}

inline bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace fixtures
