// A hash of a picture's exact bytes, for tests that hold a result as it stood.
#pragma once

#include <QImage>

#include <cstdint>

// An FNV-1a hash of the image's size, format and the visible bytes of every row (not the
// padding at a row's end), so a single changed pixel changes it.
inline uint64_t ImageHash(const QImage& image)
{
    uint64_t h = 1469598103934665603ull;
    const auto mix = [&h](uint64_t byte) {
        h ^= byte;
        h *= 1099511628211ull;
    };
    for (const int v : {image.width(), image.height(), static_cast<int>(image.format())})
        for (int k = 0; k < 4; ++k)
            mix((static_cast<uint32_t>(v) >> (8 * k)) & 0xFF);
    const qsizetype rowBytes = (qsizetype{image.width()} * image.depth() + 7) / 8;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (qsizetype i = 0; i < rowBytes; ++i)
            mix(row[i]);
    }
    return h;
}
