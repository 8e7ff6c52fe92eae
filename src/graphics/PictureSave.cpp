/*
 * Saves bitmaps and pictures as image files and reads the colours of a picture. A bitmap to be
 * saved goes through ScaledOpaqueImage, may then be flipped or given an alpha channel, and is
 * encoded and written by EncodeToFile. The clipboard route lays its image over white and joins
 * that same path, while ReencodePicture scales for itself and loads its work file back as the new
 * picture. The two colour functions write no file: both draw the picture on white through
 * RenderPicture and scan it row by row.
 */
#include "graphics/PictureSave.h"

#include "platform/WorkFiles.h"
#include "graphics/PictureLoad.h"
#include "platform/DecodingCause.h"
#include "platform/FloatToInt.h"
#include "platform/MessageBox.h"
#include "platform/Picture.h"
#include "platform/PictureBudget.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_set>

namespace {

// The two types order their bytes differently: a QRgb has red in bits 16..23, a COLORREF in bits
// 0..7. 0xFF336699 becomes 0x00996633; the alpha is dropped.
COLORREF ToColorRef(QRgb c)
{
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

// The bitmap's colour values drawn over the whole of a width x height 32-bit image:
// pixel for pixel at its own size, smoothly scaled otherwise. Null when either image
// cannot be had.
QImage ScaledOpaqueImage(const QImage& bitmap, int width, int height)
{
    // The null image returned here is what both save functions turn into message 30001.
    if (bitmap.isNull() || width <= 0 || height <= 0)
        return {};
    const QImage opaque = ToOpaqueRgb32(bitmap);
    if (opaque.isNull())
        return {};
    // Both branches end in ARGB32 because SaveAlphaImage reads the rows as QRgb values.
    if (opaque.width() == width && opaque.height() == height)
        return opaque.convertToFormat(QImage::Format_ARGB32);
    return opaque.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

// The name is put into a MIME type, so "PNG" looks up "image/png"; lower case matters because the
// comparison is exact. The pointer stays null without a match, and callers test for that.
const ImageEncoder* EncoderForFormat(const QString& format)
{
    const ImageEncoder* encoder = nullptr;
    GetEncoderClsid("image/" + format.toLower(), &encoder);
    return encoder;
}

// The whole of the bytes, or nothing: a failed write leaves any older file in place.
bool WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    // Committing an empty file would replace a good older one with nothing.
    if (bytes.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    // QSaveFile collects the bytes in a temporary file; only commit puts them under the path.
    return file.commit();
}

// Encoding is finished in memory before the file is opened, so an encoder that fails does not
// touch the path.
bool EncodeToFile(const ImageEncoder& encoder, const QImage& image, int quality, const QString& path)
{
    QByteArray bytes;
    return encoder.encode(image, quality, bytes) && WriteWholeFile(path, bytes);
}

} // namespace

BOOL SaveBitmapAsImage(const QString& path, const QImage& bitmap, int width, int height,
                       const QString& format, int quality, BOOL bFlip)
{
    QImage image = ScaledOpaqueImage(bitmap, width, height);
    if (image.isNull()) {
        ShowMessage(30001, nullptr, QString(), MB_ICONERROR);
        return FALSE;
    }
    const ImageEncoder* encoder = EncoderForFormat(format);
    if (!encoder)
        return FALSE;
    // Only the order of the rows changes: at height 100, row 0 becomes row 99.
    if (bFlip)
        image = image.mirrored(false, true);
    return EncodeToFile(*encoder, image, quality, path) ? TRUE : FALSE;
}

BOOL SaveAlphaImage(const QString& path, const QImage& bitmap, int width, int height,
                    const QString& format, COLORREF crKey, BOOL bBlack)
{
    const auto fail = [] {
        ShowMessage(30001, nullptr, QString(), MB_ICONERROR);
        return FALSE;
    };
    const QImage source = ScaledOpaqueImage(bitmap, width, height);
    if (source.isNull())
        return fail();
    // The new image's pixels are undefined until the loops below have written each one.
    QImage target(width, height, QImage::Format_ARGB32);
    if (target.isNull())
        return fail();

    // The greatest distance two colours can have, black to white: sqrt(195075), about 441.7.
    // Dividing by it brings distances into the range 0..255.
    const float norm = std::sqrt(3.0f * 255.0f * 255.0f);
    for (int y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(target.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int r = qRed(in[x]);
            const int g = qGreen(in[x]);
            const int b = qBlue(in[x]);
            int alpha;
            // The key is compared after scaling. At a new size, a pixel mixed from the key and a
            // neighbouring colour no longer equals the key and becomes opaque.
            if (crKey != CLR_NONE_VALUE) {
                alpha = r == GetRValue(crKey) && g == GetGValue(crKey) && b == GetBValue(crKey) ? 0 : 255;
            } else {
                const int dr = bBlack ? r : 255 - r;
                const int dg = bBlack ? g : 255 - g;
                const int db = bBlack ? b : 255 - b;
                // Pure red with bBlack gives s = 65025, a distance of 255 and so an alpha of about
                // 147. The colour itself is stored unchanged beside its alpha.
                const float s = static_cast<float>(dr * dr + dg * dg + db * db);
                alpha = std::clamp(TruncToInt(std::sqrt(s) * 255.0f / norm), 0, 255);
            }
            out[x] = qRgba(r, g, b, alpha);
        }
    }

    const ImageEncoder* encoder = EncoderForFormat(format);
    if (!encoder || !EncodeToFile(*encoder, target, 100, path))
        return fail();
    return TRUE;
}

// Without a match *ppEncoder is not written, so callers set it to null beforehand. A null
// ppEncoder merely asks whether the encoder exists.
BOOL GetEncoderClsid(const QString& mimeType, const ImageEncoder** ppEncoder)
{
    for (const ImageEncoder& encoder : ImageEncoderList()) {
        if (mimeType == QLatin1String(encoder.mimeType)) {
            if (ppEncoder)
                *ppEncoder = &encoder;
            return TRUE;
        }
    }
    return FALSE;
}

std::shared_ptr<Picture> ReencodePicture(std::shared_ptr<Picture>& picture, BOOL bBmp, int width,
                                         int height)
{
    const QString format = bBmp ? "bmp" : "jpeg";
    const QString folder = GetWorkFolder(QString());
    if (folder.isEmpty())
        return nullptr;
    const auto fail = [] {
        ShowMessage(30001, nullptr, QString(), MB_ICONERROR);
        return std::shared_ptr<Picture>();
    };
    // A picture kept as its stream alone has no image and fails here.
    if (!picture || picture->Image().isNull() || width <= 0 || height <= 0)
        return fail();
    const QImage& source = picture->Image();
    // Unlike ScaledOpaqueImage, this keeps the source's alpha and hands it on to the encoder.
    QImage image = source.width() == width && source.height() == height
        ? source.convertToFormat(QImage::Format_ARGB32)
        : source.convertToFormat(QImage::Format_ARGB32)
              .scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (image.isNull())
        return fail();
    const ImageEncoder* encoder = EncoderForFormat(format);
    // The name is fixed, so each call overwrites the work file of the one before.
    const QString path = folder + "/tmp." + format;
    if (!encoder || !EncodeToFile(*encoder, image, 100, path))
        return fail();
    std::shared_ptr<Picture> fresh = LoadPictureFile(path);
    if (!fresh)
        return fail();
    // Replaced only once the new file has been loaded, so an earlier failure leaves the caller's
    // picture alone. Other holders of the old shared pointer keep the old picture.
    picture = fresh;
    return fresh;
}

// Only measures the stream; nothing is written.
long long SavePictureToGlobal(const Picture* pPicture)
{
    return pPicture ? static_cast<long long>(pPicture->Stream().size()) : 0;
}

BOOL PasteImageFromClipboard(const QString& path, const QString& format, const QString& strSource)
{
    // The clipboard needs a QGuiApplication; in a program without one the paste ends silently.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return FALSE;
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data || !HasMimeImage(*data))
        return FALSE;
    const auto fail = [](const char* detail) {
        ShowMessage(30027, nullptr, QString::fromUtf8(detail), MB_ICONERROR);
        return FALSE;
    };
    // Larger than the editor decodes: told by its size before anything is decoded.
    const QString tooLarge = DecoderLimitsCause(ClaimedMimeImageSize(*data));
    if (!tooLarge.isEmpty()) {
        ShowMessage(30013, nullptr, strSource + "\n" + tooLarge + "\n", MB_ICONERROR);
        return FALSE;
    }
    const QImage image = DecodeMimeImage(*data);
    if (image.isNull()) {
        // A decoding process that failed, or bytes that tell no picture, is told why.
        const QString cause = LastDecodingCause();
        ShowMessage(30027, nullptr,
                    QString::fromUtf8("クリップボードからの取得エラー\n") + (cause.isEmpty() ? QString() : cause + "\n"),
                    MB_ICONERROR);
        return FALSE;
    }
    int width = 0;
    int height = 0;
    const QImage copy = BitmapToDib32(image, width, height);
    if (copy.isNull())
        return fail("DIBへの変換エラー\n");
    // Passing the copy's own width and height means that nothing is scaled on this path.
    if (!SaveBitmapAsImage(path, copy, width, height, format, 100, FALSE))
        return fail("セーブエラー\n");
    return TRUE;
}

QImage BitmapToDib32(const QImage& bitmap, int& width, int& height)
{
    // Another program's picture may be transparent around its figure; the JPEG it is kept
    // as has no alpha, so the surround becomes the white paper it was drawn for rather
    // than the black its colour bytes hold.
    QImage copy = ImageOverBackground(bitmap, RGB(255, 255, 255));
    if (copy.isNull())
        return {};
    // Set on success only; a failed copy leaves the caller's values as they were.
    width = copy.width();
    height = copy.height();
    return copy;
}

// The painter's default composition mixes by alpha: black at alpha 128 over white gives a grey of
// about 127. A null source has size 0 by 0, which makes the canvas null too.
QImage ImageOverBackground(const QImage& source, COLORREF crBackground)
{
    QImage canvas(source.size(), QImage::Format_RGB32);
    if (canvas.isNull())
        return {};
    canvas.fill(QColor(GetRValue(crBackground), GetGValue(crBackground), GetBValue(crBackground)));
    QPainter painter(&canvas);
    painter.drawImage(0, 0, source);
    painter.end();
    return canvas;
}

QImage RenderPicture(const Picture* pPicture, COLORREF crBackground)
{
    if (!pPicture || pPicture->Image().isNull())
        return {};
    return ImageOverBackground(pPicture->Image(), crBackground);
}

BOOL CountPictureColors(const Picture* pPicture, COLORREF* pColors, int& nCount, BOOL& bOverflow,
                        SIZE& size)
{
    constexpr int kCapacity = 256;
    bOverflow = FALSE;
    size = {0, 0};
    if (!pPicture)
        return FALSE;
    // Set before drawing, so the size is reported even when the picture cannot be drawn and FALSE
    // follows.
    size = {pPicture->Width(), pPicture->Height()};
    const QImage image = RenderPicture(pPicture, RGB(255, 255, 255));
    if (image.isNull() || !pColors)
        return FALSE;
    // The incoming count says how many entries of pColors are read as already listed, so it is
    // held within the array first.
    nCount = std::clamp(nCount, 0, kCapacity);
    std::unordered_set<COLORREF> listed(pColors, pColors + nCount);
    if (nCount >= kCapacity) {
        bOverflow = TRUE;
        return TRUE;
    }
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const COLORREF c = ToColorRef(row[x]);
            // insert reports FALSE in `second` for a colour already listed, which spares a search
            // through pColors for every pixel.
            if (!listed.insert(c).second)
                continue;
            pColors[nCount++] = c;
            // Tested after storing, so index 255 is the last one written. A picture of exactly 256
            // colours therefore also counts as overflow; one of 255 does not.
            if (nCount >= kCapacity) {
                bOverflow = TRUE;
                return TRUE;
            }
        }
    }
    return TRUE;
}

BOOL FindNearestPictureColor(const Picture* pPicture, COLORREF& cr)
{
    const QImage image = RenderPicture(pPicture, RGB(255, 255, 255));
    if (image.isNull())
        return FALSE;
    const int r = GetRValue(cr);
    const int g = GetGValue(cr);
    const int b = GetBValue(cr);
    // -1 means that no pixel has been measured yet; real distances run from 0 to 765.
    int best = -1;
    COLORREF nearest = cr;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // For cr (10, 20, 30) and a pixel (12, 19, 33) the distance is 2 + 1 + 3 = 6.
            const int d = std::abs(qRed(row[x]) - r) + std::abs(qGreen(row[x]) - g)
                + std::abs(qBlue(row[x]) - b);
            if (d == 0)
                return TRUE;
            // The strict comparison keeps the first of several equally near pixels.
            if (best < 0 || d < best) {
                best = d;
                nearest = ToColorRef(row[x]);
            }
        }
    }
    cr = nearest;
    return TRUE;
}
