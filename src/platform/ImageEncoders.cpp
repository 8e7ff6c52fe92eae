/*
 * Turns a QImage into the bytes of a picture file. The constant table gives callers functions of
 * one signature: JPEG, PNG and TIFF go through Qt's image writer, while BMP and GIF are assembled
 * here and appended to a byte array. The BMP and GIF builders report failure as an empty array,
 * which their table wrappers turn into false.
 */
#include "platform/ImageEncoders.h"

#include <QBuffer>
#include <QHash>
#include <QImageWriter>
#include <gif_lib.h>

#include <array>
#include <cstring>
#include <vector>

namespace {

// A negative quality leaves the writer at its own default. The array is cleared first, so the
// final emptiness test sees only what this call wrote.
bool EncodeWithQt(const QImage& image, const char* format, int quality, QByteArray& out)
{
    out.clear();
    QBuffer buffer(&out);
    if (!buffer.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&buffer, format);
    if (quality >= 0)
        writer.setQuality(quality);
    return writer.write(image) && !out.isEmpty();
}

bool EncodeJpeg(const QImage& image, int quality, QByteArray& out)
{
    // JPEG stores no alpha, so it is removed here with the colour values left as they are.
    const QImage opaque = ToOpaqueRgb32(image);
    return !opaque.isNull() && EncodeWithQt(opaque, "JPEG", quality, out);
}

bool EncodePng(const QImage& image, int, QByteArray& out)
{
    return EncodeWithQt(image, "PNG", -1, out);
}

bool EncodeTiff(const QImage& image, int, QByteArray& out)
{
    return EncodeWithQt(image, "TIFF", -1, out);
}

bool EncodeBmp(const QImage& image, int, QByteArray& out)
{
    out = EncodeBmp32(image);
    return !out.isEmpty();
}

bool EncodeGifBytes(const QImage& image, int, QByteArray& out)
{
    out = EncodeGif(image);
    return !out.isEmpty();
}

constexpr std::array<ImageEncoder, 5> kEncoders = {{
    {"image/bmp", EncodeBmp},
    {"image/jpeg", EncodeJpeg},
    {"image/gif", EncodeGifBytes},
    {"image/tiff", EncodeTiff},
    {"image/png", EncodePng},
}};

void PutLe16(QByteArray& b, int v)
{
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>((v >> 8) & 0xFF));
}

// Lowest byte first, whatever the machine's own order: 54 is written as 36 00 00 00 in hex.
void PutLe32(QByteArray& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Output callback for giflib. UserData is the array given to EGifOpen, so that array must outlive
// the GIF handle; returning the full length tells giflib that the write succeeded.
int GifWrite(GifFileType* gif, const GifByteType* data, int length)
{
    auto* out = static_cast<QByteArray*>(gif->UserData);
    out->append(reinterpret_cast<const char*>(data), length);
    return length;
}

} // namespace

QImage ToOpaqueRgb32(const QImage& image)
{
    // Converted to straight ARGB first, so that premultiplied images give their real
    // colours; then the alpha byte is simply set, never blended with a background.
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    if (out.isNull())
        return out;
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            row[x] |= 0xFF000000u;
    }
    // Both formats use the same 32-bit layout, so only the label changes and no pixel is converted
    // again.
    out.reinterpretAsFormat(QImage::Format_RGB32);
    return out;
}

std::span<const ImageEncoder> ImageEncoderList()
{
    return kEncoders;
}

QByteArray EncodeBmp32(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    if (argb.isNull())
        return {};
    const qint64 w = argb.width();
    const qint64 h = argb.height();
    // Computed in 64 bits, because the product can exceed an int. The test below keeps the whole
    // file within a signed 32-bit size: 30000 x 20000 pixels would need 2,400,000,000 bytes and
    // gives an empty result.
    const qint64 imageSize = w * h * 4;
    if (imageSize > 0x7FFFFFFFLL - 54)
        return {};
    QByteArray b;
    b.reserve(static_cast<qsizetype>(54 + imageSize));
    b.append("BM");
    PutLe32(b, static_cast<uint32_t>(54 + imageSize));
    PutLe32(b, 0);
    // Offset of the pixels: 14 bytes of file header plus the 40-byte info header, whose size
    // follows.
    PutLe32(b, 54);
    PutLe32(b, 40);
    PutLe32(b, static_cast<uint32_t>(w));
    PutLe32(b, static_cast<uint32_t>(h)); // positive: bottom row first
    PutLe16(b, 1);
    PutLe16(b, 32);
    PutLe32(b, 0); // no compression
    PutLe32(b, static_cast<uint32_t>(imageSize));
    PutLe32(b, 3780); // 96 pixels per inch
    PutLe32(b, 3780);
    PutLe32(b, 0);
    PutLe32(b, 0);
    // Format_ARGB32 holds each pixel as blue, green, red, alpha in memory on the
    // little-endian machines this build runs on: a row is a BMP row as it stands.
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
    for (int y = argb.height() - 1; y >= 0; --y)
        b.append(reinterpret_cast<const char*>(argb.constScanLine(y)), static_cast<qsizetype>(w * 4));
    return b;
}

QByteArray EncodeGif(const QImage& image)
{
    const QImage rgb = ToOpaqueRgb32(image);
    // The GIF format stores width and height in 16 bits each.
    if (rgb.isNull() || rgb.width() > 65535 || rgb.height() > 65535)
        return {};
    const int w = rgb.width();
    const int h = rgb.height();

    // Palette and indices: exact when there are at most 256 colours.
    std::vector<GifColorType> palette;
    std::vector<GifPixelType> indices(static_cast<size_t>(w) * static_cast<size_t>(h));
    QHash<QRgb, int> seen;
    bool exact = true;
    // Gives each new colour the next free index, in the order of first appearance, so seen.size()
    // always equals the palette's length. The inner break leaves only the row; the exact flag in
    // the condition ends the outer loop.
    for (int y = 0; y < h && exact; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb c = row[x] & 0xFFFFFFu;
            auto it = seen.constFind(c);
            int index;
            if (it != seen.constEnd()) {
                index = it.value();
            } else {
                // Tested only for a colour not met before: an image with exactly 256 colours stays
                // exact, and the 257th ends the attempt.
                if (seen.size() == 256) {
                    exact = false;
                    break;
                }
                index = static_cast<int>(seen.size());
                seen.insert(c, index);
                palette.push_back({static_cast<GifByteType>(qRed(c)),
                                   static_cast<GifByteType>(qGreen(c)),
                                   static_cast<GifByteType>(qBlue(c))});
            }
            indices[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
                static_cast<GifPixelType>(index);
        }
    }
    // The palette and indices gathered so far are partial, so both are replaced from Qt's reduced
    // image.
    if (!exact) {
        const QImage indexed = rgb.convertToFormat(QImage::Format_Indexed8);
        if (indexed.isNull() || indexed.colorCount() == 0 || indexed.colorCount() > 256)
            return {};
        palette.clear();
        for (QRgb c : indexed.colorTable())
            palette.push_back({static_cast<GifByteType>(qRed(c)), static_cast<GifByteType>(qGreen(c)),
                               static_cast<GifByteType>(qBlue(c))});
        // Copied row by row because QImage pads its scan lines to 4 bytes: a row 5 pixels wide
        // occupies 8, while indices holds rows without gaps.
        for (int y = 0; y < h; ++y)
            std::memcpy(&indices[static_cast<size_t>(y) * static_cast<size_t>(w)],
                        indexed.constScanLine(y), static_cast<size_t>(w));
    }
    // A GIF colour table holds a power of two entries, at least 2.
    int tableSize = 2;
    while (tableSize < static_cast<int>(palette.size()))
        tableSize *= 2;
    // Five colours give a table of 8, the last three black; no index points at these added
    // entries.
    palette.resize(static_cast<size_t>(tableSize), GifColorType{0, 0, 0});

    QByteArray out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, GifWrite, &error);
    if (!gif)
        return {};
    ColorMapObject* map = GifMakeMapObject(tableSize, palette.data());
    bool ok = map != nullptr;
    if (ok) {
        // Has to come before the screen descriptor, since giflib writes the version signature
        // along with it.
        EGifSetGifVersion(gif, true);
        ok = EGifPutScreenDesc(gif, w, h, 8, 0, map) == GIF_OK;
    }
    // The control extension applies to the image that follows it, so it is written ahead of the
    // image descriptor. From here on, the first failed step makes the later ones fall through to
    // the clean-up.
    if (ok) {
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
        gcb.UserInputFlag = false;
        gcb.DelayTime = 0;
        gcb.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType extension[4];
        EGifGCBToExtension(&gcb, extension);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK;
    }
    if (ok)
        ok = EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < h; ++y)
        ok = EGifPutLine(gif, &indices[static_cast<size_t>(y) * static_cast<size_t>(w)], w) == GIF_OK;
    // Runs after a failed step too, because it releases the handle. It also writes the end of the
    // file, so out is complete only once this succeeds.
    if (EGifCloseFile(gif, &error) != GIF_OK)
        ok = false;
    if (map)
        GifFreeMapObject(map);
    return ok ? out : QByteArray();
}
