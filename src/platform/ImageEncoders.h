// The image encoders the picture savers choose from by MIME type ("image/" + format
// name). Every encoder receives the same one quality value (10..100); only JPEG uses it,
// the others ignore it as lossless encoders do.
#pragma once

#include <QByteArray>
#include <QImage>
#include <span>

struct ImageEncoder {
    const char* mimeType; // "image/bmp", "image/jpeg", "image/gif", "image/tiff", "image/png"
    // Encodes the image; false (and `out` unspecified) on failure.
    bool (*encode)(const QImage& image, int quality, QByteArray& out);
};

// The colour values of the image as they are, alpha dropped (every pixel opaque): what a
// bitmap shows when it is copied without blending. Null for a null image.
QImage ToOpaqueRgb32(const QImage& image);

// The encoders in their fixed list order.
std::span<const ImageEncoder> ImageEncoderList();

// A 32-bit BMP (BITMAPINFOHEADER, no compression, bottom-up rows of blue, green, red,
// alpha) that keeps the image's alpha bytes; opaque images get alpha 255.
QByteArray EncodeBmp32(const QImage& image);

// A GIF89a file: logical screen, global colour table, a graphic control extension
// (no transparent colour) and one image. Colours are taken exactly when the image has
// at most 256 of them, else brought down to a 256-colour palette. Alpha is ignored.
// Empty on failure.
QByteArray EncodeGif(const QImage& image);
