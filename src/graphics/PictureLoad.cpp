#include "graphics/PictureLoad.h"

#include "document/DocumentPictures.h"
#include "platform/WorkFiles.h"
#include "graphics/FileBytes.h"
#include "graphics/PNGSub.h"
#include "graphics/PictureSave.h"
#include "platform/FloatToInt.h"
#include "platform/ImageEncoders.h"
#include "platform/MessageBox.h"
#include "platform/PictureBudget.h"
#include "platform/ScreenDepth.h"

#include <QFile>

#include <cstdlib>
#include <new>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kNone = CLR_NONE_VALUE;

// The pixel passes work on straight 32-bit ARGB.
void MakeArgb32(QImage& bits)
{
    if (bits.format() != QImage::Format_ARGB32)
        bits = bits.convertToFormat(QImage::Format_ARGB32);
}

template <typename Fn>
void ForEachPixel(QImage& bits, Fn fn)
{
    MakeArgb32(bits);
    for (int y = 0; y < bits.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(bits.scanLine(y));
        for (int x = 0; x < bits.width(); ++x)
            fn(row[x]);
    }
}

QRgb WithColor(QRgb pixel, COLORREF cr)
{
    return qRgba(GetRValue(cr), GetGValue(cr), GetBValue(cr), qAlpha(pixel));
}

COLORREF ColorOf(QRgb pixel)
{
    return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

uint32_t ReadLe32(const QByteArray& b, qint64 at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData()) + at;
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8)
        | (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

uint32_t ReadLe16(const QByteArray& b, qint64 at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData()) + at;
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8);
}

// An uncompressed BMP whose pixel rows run past the end of the file. The decoder would
// leave the missing rows black and call the rest a picture; a cut file is refused instead.
bool IsCutBmp(const QByteArray& b)
{
    if (!b.startsWith("BM") || b.size() < 26)
        return false;
    const uint32_t headerSize = ReadLe32(b, 14);
    qint64 width = 0;
    qint64 height = 0;
    qint64 bitCount = 0;
    if (headerSize == 12) {
        width = ReadLe16(b, 18);
        height = ReadLe16(b, 20);
        bitCount = ReadLe16(b, 24);
    } else if (headerSize >= 40 && b.size() >= 54) {
        width = static_cast<int32_t>(ReadLe32(b, 18));
        height = static_cast<int32_t>(ReadLe32(b, 22));
        bitCount = ReadLe16(b, 28);
        const uint32_t compression = ReadLe32(b, 30);
        if (compression != 0 && compression != 3 && compression != 6)
            return false; // run-length data has no fixed size
    } else {
        return false;
    }
    // A damaged header can hold any width and height: the rows are compared with the room
    // behind the pixel offset by a division, as their product can pass 64 bits.
    const qint64 stride = (std::abs(width) * bitCount + 31) / 32 * 4;
    const qint64 rows = std::abs(height);
    const qint64 room = b.size() - static_cast<qint64>(ReadLe32(b, 10));
    return room < 0 || (rows > 0 && stride > room / rows);
}

// The alpha scan of an image with an alpha channel: the first fully transparent pixel
// gives the key; a key the PNG file declares wins over it; on screens of fewer than 24
// bits near-white and near-black pixels are moved off a white or black key, and any
// other key is replaced by white, because such screens cannot tell close colours apart.
void ScanAlpha(QImage& bits, COLORREF crPngKey, COLORREF& crKey)
{
    MakeArgb32(bits);
    bool found = false;
    COLORREF first = kNone;
    for (int y = 0; y < bits.height() && !found; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(bits.constScanLine(y));
        for (int x = 0; x < bits.width(); ++x) {
            if (qAlpha(row[x]) == 0) {
                first = ColorOf(row[x]);
                found = true;
                break;
            }
        }
    }
    if (!found)
        return;
    crKey = first;
    if (crPngKey != kNone && crPngKey != first) {
        FillTransparentPixels(bits, crPngKey);
        crKey = crPngKey;
    }
    if (ScreenColorDepth() < 24) {
        if (crKey == kWhite) {
            ShiftNearKeyPixels(bits, FALSE);
        } else if (crKey == kBlack) {
            ShiftNearKeyPixels(bits, TRUE);
        } else {
            WhitenTransparentPixels(bits);
            crKey = kWhite;
        }
    }
}

} // namespace

QString GetImageFormat(const QString& path)
{
    const qsizetype dot = path.lastIndexOf('.');
    if (dot < 0)
        return {};
    const QString ext = path.mid(dot + 1).toLower();
    if (ext == "jpg" || ext == "jpeg")
        return "jpeg";
    if (ext == "gif" || ext == "bmp" || ext == "png")
        return ext;
    if (ext == "tif" || ext == "tiff")
        return "tiff";
    return {};
}

PicturePtr LoadImageFile(const QString& path, const QString& format, int& width, int& height,
                         COLORREF& crKey)
{
    const QString name = format.toLower();
    COLORREF key = crKey;
    int w = 0;
    int h = 0;
    if (name == "bmp")
        ReadBmpKeyColor(path, key);
    if (name == "jpeg") {
        if (PicturePtr picture = LoadJpegFile(path, w, h)) {
            width = w;
            height = h;
            return picture;
        }
    }
    PicturePtr picture = LoadGdiplusImage(path, name, w, h, key, name == "bmp" ? TRUE : FALSE);
    if (picture) {
        width = w;
        height = h;
        crKey = key;
    }
    return picture;
}

PicturePtr LoadPictureFile(const QString& path)
{
    FILE* fp = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!fp)
        return nullptr;
    PicturePtr picture;
    if (std::fseek(fp, 0, SEEK_END) == 0) {
        const long size = std::ftell(fp);
        if (size > 0 && std::fseek(fp, 0, SEEK_SET) == 0)
            picture = LoadPictureFromFile(fp, size);
    }
    std::fclose(fp);
    return picture;
}

PicturePtr LoadJpegFile(const QString& path, int& width, int& height)
{
    PicturePtr picture = LoadPictureFile(path);
    if (picture)
        GetPictureSizePixels(picture.get(), width, height);
    return picture;
}

PicturePtr LoadPictureFromFile(FILE* fp, long long nBytes)
{
    if (!fp || nBytes <= 0 || nBytes > 0x7FFFFFFFLL)
        return nullptr;
    QByteArray bytes;
    try {
        bytes.resize(static_cast<qsizetype>(nBytes));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    if (std::fread(bytes.data(), static_cast<size_t>(nBytes), 1, fp) != 1)
        return nullptr;
    // The platform's picture loader reads these three; anything else goes the other way.
    switch (Picture::DetectFormat(bytes)) {
    case Picture::Format::Jpeg:
    case Picture::Format::Bmp:
    case Picture::Format::Gif:
        return Picture::FromStream(bytes);
    default:
        return nullptr;
    }
}

void GetPictureSizePixels(const Picture* pPicture, int& width, int& height)
{
    width = pPicture ? pPicture->Width() : 0;
    height = pPicture ? pPicture->Height() : 0;
}

bool IsUndecodedPicture(const Picture* pPicture)
{
    return pPicture && pPicture->Image().isNull();
}

bool TellUndecodedPicture(const Picture* pPicture, QWidget* pOwner)
{
    if (!IsUndecodedPicture(pPicture))
        return false;
    ShowMessage(30333, pOwner, QString(), MB_ICONERROR);
    return true;
}

BOOL ReadBmpKeyColor(const QString& path, COLORREF& crKey)
{
    crKey = kNone;
    QByteArray file;
    const FileReadResult read = ReadFileBytes(path, file);
    if (read != FileReadResult::Ok) {
        ShowMessage(30011, nullptr, FileReadErrorText(read), MB_ICONERROR);
        return FALSE;
    }
    if (file.size() < 2 || !file.startsWith("BM")) {
        ShowMessage(30011, nullptr, QString::fromUtf8("形式判別エラー\n"), MB_ICONERROR);
        return FALSE;
    }
    // File header (14 bytes) and info header up to its image-size field.
    constexpr qint64 kHeaderBytes = 38;
    const qint64 size = file.size();
    if (size < kHeaderBytes)
        return FALSE;
    const int bitCount = static_cast<unsigned char>(file.at(28)) | (static_cast<unsigned char>(file.at(29)) << 8);
    if (bitCount != 32)
        return FALSE;
    // The pixels must start behind the headers and inside the file.
    const qint64 pixelCount = ReadLe32(file, 34) / 4;
    const qint64 start = ReadLe32(file, 10);
    const qint64 headersEnd = 14 + static_cast<qint64>(ReadLe32(file, 14));
    if (start < headersEnd || start >= size)
        return FALSE;
    const qint64 available = (size - start) / 4;
    const qint64 count = pixelCount < available ? pixelCount : available;
    const auto* pixels = reinterpret_cast<const unsigned char*>(file.constData()) + start;
    for (qint64 i = 0; i < count; ++i) {
        const unsigned char* p = pixels + 4 * i;
        if (p[3] == 0 || p[3] == 237) {
            crKey = RGB(p[2], p[1], p[0]);
            return TRUE;
        }
    }
    return FALSE;
}

PicturePtr LoadGdiplusImage(const QString& path, const QString& format, int& width, int& height,
                            COLORREF& crKey, BOOL bBmp)
{
    COLORREF pngKey = kNone;
    if (format == "png") {
        CPNGSub png;
        COLORREF declared = kNone;
        if (png.GetTransparentColor(path, declared, FALSE))
            pngKey = declared;
    }

    QByteArray file;
    if (ReadFileBytes(path, file) != FileReadResult::Ok || IsCutBmp(file))
        return nullptr;
    const QImage loaded = DecodeLimitedImage(file);
    if (loaded.isNull())
        return nullptr;
    // Every image is worked on as 32-bit pixels; those without an alpha channel are
    // opaque there, so only images with transparent pixels find a key in the scan.
    QImage bits = loaded.convertToFormat(QImage::Format_ARGB32);
    if (bits.isNull())
        return nullptr;

    COLORREF key = crKey;
    if (!bBmp)
        ScanAlpha(bits, pngKey, key);

    PicturePtr picture;
    if (key == kNone) {
        picture = BitmapToJpegPicture(bits, bits.width(), bits.height());
    } else if (bBmp) {
        picture = BitmapToPicture(bits);
    } else {
        BlendWithKeyColor(bits, key);
        picture = BitmapToPicture(bits);
    }
    if (!picture)
        return nullptr;
    width = bits.width();
    height = bits.height();
    crKey = key;
    return picture;
}

PicturePtr BitmapToJpegPicture(const QImage& bitmap, int width, int height)
{
    const QString folder = GetWorkFolder(QString());
    if (folder.isEmpty())
        return nullptr;
    const QString path = folder + "/temp.jpeg";
    const bool saved = SaveBitmapAsImage(path, bitmap, width, height, "jpeg", 100, FALSE);
    PicturePtr picture = saved ? LoadPictureFile(path) : nullptr;
    // The picture holds the bytes; the file would only pile up in the work folder.
    QFile::remove(path);
    return picture;
}

PicturePtr BitmapToPicture(const QImage& bitmap)
{
    const QImage colours = ToOpaqueRgb32(bitmap);
    if (colours.isNull())
        return nullptr;
    return Picture::FromImage(colours, Picture::Format::Bmp);
}

void FillTransparentPixels(QImage& bits, COLORREF cr)
{
    ForEachPixel(bits, [cr](QRgb& p) {
        if (qAlpha(p) == 0)
            p = WithColor(p, cr);
    });
}

void WhitenTransparentPixels(QImage& bits)
{
    ForEachPixel(bits, [](QRgb& p) {
        if (qAlpha(p) == 0)
            p = WithColor(p, kWhite);
        else if (ColorOf(p) == kWhite)
            p = WithColor(p, NEAR_WHITE);
    });
}

void ShiftNearKeyPixels(QImage& bits, BOOL bBlack)
{
    ForEachPixel(bits, [bBlack](QRgb& p) {
        const int r = qRed(p);
        const int g = qGreen(p);
        const int b = qBlue(p);
        if (bBlack) {
            if (ColorOf(p) != kBlack && r < 16 && g < 16 && b < 16)
                p = WithColor(p, NEAR_BLACK);
        } else if (ColorOf(p) != kWhite && r >= 240 && g >= 240 && b >= 240) {
            p = WithColor(p, NEAR_WHITE);
        }
    });
}

void BlendWithKeyColor(QImage& bits, COLORREF crKey)
{
    const int keyR = GetRValue(crKey);
    const int keyG = GetGValue(crKey);
    const int keyB = GetBValue(crKey);
    ForEachPixel(bits, [&](QRgb& p) {
        const int alpha = qAlpha(p);
        if (alpha == 0) {
            p = WithColor(p, crKey);
        } else if (alpha == 255) {
            if (ColorOf(p) == RGB(keyR, keyG, keyB))
                p = qRgba(qRed(p), keyG < 8 ? keyG + 8 : keyG - 8, qBlue(p), alpha);
        } else {
            // Single precision throughout, as earlier versions of the editor mixed them; d is not
            // always exactly 1 and shifts some results by one.
            const float a = static_cast<float>(alpha) / 255.0f;
            const float d = (a + 1.0f) - a;
            const auto mix = [&](int channel, int key) {
                const float v = (static_cast<float>(channel) * a + static_cast<float>(key) * (1.0f - a)) / d;
                return TruncToInt(v) & 0xFF;
            };
            p = qRgba(mix(qRed(p), keyR), mix(qGreen(p), keyG), mix(qBlue(p), keyB), alpha);
        }
    });
}

BOOL FitsDocumentPictureBudget(const QString& path, const QString& strShown, int nReplaced)
{
    PictureBudget budget(DocumentPictureBytes(Doc(), nReplaced));
    if (budget.Take(ClaimedInsertedBytesOfFile(path)))
        return TRUE;
    ShowPictureBudgetRefusal(strShown.isEmpty() ? path : strShown, budget);
    return FALSE;
}
