// The bytes of a Windows BMP file in the depths the image export offers: 1, 4 and 8 bits
// with a fixed colour table (black and white; the 16 VGA colours; a 6 x 6 x 6 colour cube
// and 40 greys), each pixel taking the nearest table colour without dithering; 4 and 8
// bits also run-length encoded (RLE4, RLE8); 16 bits (5-6-5) and 32 bits with colour
// masks; 24 bits plain. Rows are stored bottom-up; the resolutions and colour counts of
// the header are 0.
#pragma once

#include "platform/WinTypes.h"

#include <QByteArray>
#include <QImage>
#include <cstdint>

// Compressions of the BMP header.
constexpr int BMP_RGB = 0;
constexpr int BMP_RLE8 = 1;
constexpr int BMP_RLE4 = 2;
constexpr int BMP_BITFIELDS = 3;

// Bytes between the 14-byte file header and the pixel data for a bit count: the 40-byte
// header with its colour table (1, 4, 8 bits) or its three colour masks (16, 32 bits).
// 0 for a bit count the writer does not offer.
int BmpInfoBlockSize(int nBitCount);

// Bytes of one uncompressed row: ((bit count x width + 31) div 32) x 4.
int64_t BmpRowBytes(int nBitCount, int nWidth);

// The colour table of 1, 4 or 8 bits (2, 16 or 256 entries), each as 0x00RRGGBB.
const QRgb* BmpColorTable(int nBitCount, int* pnEntries);

// The parts of one file, so that a writer can report each step on its own.
struct BmpFileParts {
    QByteArray fileHeader; // 14 bytes
    QByteArray infoBlock;  // BmpInfoBlockSize bytes
    QByteArray pixels;     // the header's image size
};

// Encodes the image (any format; alpha ignored) at the bit count and compression: 1, 4,
// 8, 24 with BMP_RGB, 4 with BMP_RLE4, 8 with BMP_RLE8, 16 and 32 with BMP_BITFIELDS.
// FALSE for another pair, a null image, or a file that would pass the format's 4 GB
// sizes.
BOOL EncodeBmpFile(const QImage& image, int nBitCount, int nCompression, BmpFileParts& parts);
