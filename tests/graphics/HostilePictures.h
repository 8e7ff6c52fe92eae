// Pictures whose decoders would take much for little, built byte by byte as
// tests/fixtures/make-hostile-inputs.py writes them for the fuzz corpora: PNGs with
// chunks no picture needs, GIFs whose first image is to be restored to what was before
// it, TIFFs of large strips.
#pragma once

#include "PictureFixtures.h"

#include <QByteArray>
#include <QtEndian>
#include <algorithm>
#include <vector>

namespace fixtures {

// The text a compressed text chunk inflates to: 7.9 MB, just within what the PNG library
// inflates of one chunk.
constexpr int TEXT_INFLATED = 7'900'000;

// A compressed text chunk's data: keyword, method and the deflated text.
inline QByteArray CompressedText(char letter = 'a')
{
    return QByteArray("Comment\0\0", 9) + qCompress(QByteArray(TEXT_INFLATED, letter), 9).mid(4);
}

// A 4 x 2 palette PNG with its transparency, gamma and density, and the chunks given
// at each place: before the image data, between its two chunks and after them.
struct PngPlaces {
    QByteArray beforeData;
    QByteArray betweenData;
    QByteArray afterData;
};
inline QByteArray PalettePng(const PngPlaces& places = {})
{
    QByteArray png = PngHead(4, 2, 3);
    QByteArray gamma;
    PutBe32(gamma, 45455);
    png += PngChunk("gAMA", gamma);
    QByteArray density;
    PutBe32(density, 11811);
    PutBe32(density, 11811);
    density += '\1';
    png += PngChunk("pHYs", density);
    png += PngChunk("PLTE", Bytes({255, 0, 0, 0, 128, 255, 20, 200, 30}));
    png += PngChunk("tRNS", Bytes({255, 128}));
    png += places.beforeData;
    const QByteArray raw = Bytes({0, 0, 1, 2, 1, 0, 2, 2, 0, 1});
    const QByteArray data = qCompress(raw, 9).mid(4);
    const qsizetype half = data.size() / 2;
    png += PngChunk("IDAT", data.left(half)) + places.betweenData + PngChunk("IDAT", data.mid(half));
    png += places.afterData;
    return png + PngChunk("IEND", QByteArray());
}

inline QByteArray Repeated(const QByteArray& chunk, int count)
{
    return chunk.repeated(count);
}

// GIF image data (minimum code size 2) of pixels of colour 0: the longest run the table
// holds each code, the table cleared when full.
inline QByteArray SolidLzw(qint64 pixels)
{
    constexpr int kMin = 2, kClear = 4, kEnd = 5;
    QByteArray data;
    quint32 acc = 0;
    int bits = 0;
    int size = kMin + 1;
    const auto put = [&](int code) {
        acc |= static_cast<quint32>(code) << bits;
        for (bits += size; bits >= 8; bits -= 8, acc >>= 8)
            data.append(static_cast<char>(acc & 0xFF));
    };
    put(kClear);
    std::vector<int> runs{0};
    while (pixels > 0) {
        const qint64 run = std::min<qint64>(static_cast<qint64>(runs.size()), pixels);
        put(runs[static_cast<size_t>(run - 1)]);
        pixels -= run;
        const int next = kEnd + static_cast<int>(runs.size());
        if (next < 4096 && run == static_cast<qint64>(runs.size())) {
            runs.push_back(next);
            if (next + 1 > (1 << size) && size < 12)
                ++size;
        } else if (next >= 4096) {
            put(kClear);
            size = kMin + 1;
            runs.assign(1, 0);
        }
    }
    put(kEnd);
    if (bits > 0)
        data.append(static_cast<char>(acc & 0xFF));
    QByteArray out(1, static_cast<char>(kMin));
    for (qsizetype k = 0; k < data.size(); k += 255) {
        const QByteArray block = data.mid(k, 255);
        out += static_cast<char>(block.size()) + block;
    }
    return out + QByteArray(1, '\0');
}

// A GIF of a screen and one solid image at the given place, its graphic control extension
// naming the disposal (3: restore what was before the image).
inline QByteArray DisposalGif(int screenWidth, int screenHeight, int left, int top, int width, int height,
                              int disposal)
{
    QByteArray gif("GIF89a");
    const auto le16 = [&gif](int v) {
        gif.append(static_cast<char>(v & 0xFF));
        gif.append(static_cast<char>((v >> 8) & 0xFF));
    };
    le16(screenWidth);
    le16(screenHeight);
    gif += Bytes({0x80, 0, 0, 0, 0, 0, 255, 255, 255});
    gif += Bytes({0x21, 0xF9, 4, disposal << 2, 0, 0, 0, 0});
    gif += ',';
    le16(left);
    le16(top);
    le16(width);
    le16(height);
    gif += '\0';
    return gif + SolidLzw(qint64{width} * height) + ';';
}

struct TiffTag {
    quint16 tag, type;
    quint32 count, value;
};

// Where the bytes after a TIFF directory of that many tags begin (see LittleTiff).
constexpr quint32 TiffDataAt(int tags)
{
    return 8 + 2 + 12 * static_cast<quint32>(tags) + 4;
}

// A little-endian TIFF of one directory of the tags at 8, then the bytes its tags point at.
inline QByteArray LittleTiff(const std::vector<TiffTag>& tags, const QByteArray& data)
{
    QByteArray out("II*\0", 4);
    const auto le = [&out](auto v) {
        char b[sizeof v];
        qToLittleEndian(v, b);
        out.append(b, sizeof v);
    };
    le(quint32{8});
    le(static_cast<quint16>(tags.size()));
    for (const TiffTag& t : tags) {
        le(t.tag);
        le(t.type);
        le(t.count);
        le(t.value);
    }
    le(quint32{0});
    return out + data;
}

inline void PutLe16(QByteArray& b, quint16 v)
{
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>(v >> 8));
}

// A solid TIFF of 8 bits a sample (samples 3: RGB, 4: RGBA) in strips of that many rows,
// deflated or not, every strip sharing the bytes of one.
inline QByteArray StripTiff(int width, int height, int rowsPerStrip, bool deflated, int samples = 3)
{
    const QByteArray raw =
        QByteArray("\xC8\x1E\x3C\xFF", 4).left(samples).repeated(width * std::min(rowsPerStrip, height));
    const QByteArray strip = deflated ? qCompress(raw, 9).mid(4) : raw;
    const quint32 strips = static_cast<quint32>((height + rowsPerStrip - 1) / rowsPerStrip);
    const int tagCount = samples == 4 ? 11 : 10;
    const quint32 bitsAt = TiffDataAt(tagCount);
    const quint32 offsetsAt = bitsAt + 8;
    const quint32 countsAt = offsetsAt + 4 * strips;
    const quint32 stripAt = countsAt + 4 * strips;
    std::vector<TiffTag> tags{{256, 4, 1, quint32(width)},
                              {257, 4, 1, quint32(height)},
                              {258, 3, quint32(samples), bitsAt},
                              {259, 3, 1, deflated ? 8u : 1u},
                              {262, 3, 1, 2},
                              {273, 4, strips, strips > 1 ? offsetsAt : stripAt},
                              {277, 3, 1, quint32(samples)},
                              {278, 4, 1, quint32(rowsPerStrip)},
                              {279, 4, strips, strips > 1 ? countsAt : quint32(strip.size())},
                              {284, 3, 1, 1}};
    if (samples == 4)
        tags.push_back({338, 3, 1, 2});
    QByteArray data;
    for (int i = 0; i < 4; ++i)
        PutLe16(data, 8);
    for (quint32 i = 0; i < strips; ++i)
        PutLe32(data, stripAt);
    for (quint32 i = 0; i < strips; ++i)
        PutLe32(data, static_cast<uint32_t>(strip.size()));
    return LittleTiff(tags, data + strip);
}

} // namespace fixtures
