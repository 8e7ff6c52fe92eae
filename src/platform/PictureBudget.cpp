#include "platform/PictureBudget.h"

#include "platform/FileCause.h"
#include "platform/MessageBox.h"
#include "platform/Picture.h"

#include <QFile>

#include <algorithm>

namespace {

// Bytes of an image of the size and format as QImage allocates it: rows padded to 32 bits.
qint64 ImageBytes(const QSize& size, QImage::Format format)
{
    const qint64 depth = QImage::toPixelFormat(format).bitsPerPixel();
    return (qint64{size.width()} * depth + 31) / 32 * 4 * size.height();
}

// The image of the claim as the decoder allocates it: the GIF decoder names no format
// beforehand; it always makes 32-bit pixels.
qint64 DecodedBytes(const PictureClaim& claim)
{
    if (!claim.size.isValid())
        return 0;
    return ImageBytes(claim.size, claim.imageFormat == QImage::Format_Invalid ? QImage::Format_ARGB32 : claim.imageFormat);
}

} // namespace

qint64 ClaimedDecodedBytes(const PictureClaim& claim)
{
    return claim.size.isValid() ? DecodedBytes(claim) + claim.heldBeside : 0;
}

qint64 ClaimedDecodedBytes(const QByteArray& bytes)
{
    return ClaimedDecodedBytes(ClaimPicture(bytes));
}

qint64 ClaimedInsertedBytesOfFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = file.readAll();
    const PictureClaim claim = ClaimPicture(bytes);
    if (!claim.size.isValid())
        return 0;
    // A JPEG is kept as it is (the paste's own JPEG among them): its bytes are the
    // stream. Any other file may be stored anew, at most as an uncompressed 24-bit bitmap.
    const qint64 rgb24 = 54 + (qint64{claim.size.width()} * 3 + 3) / 4 * 4 * claim.size.height();
    const qint64 stream = Picture::DetectFormat(bytes) == Picture::Format::Jpeg ? file.size()
                                                                                : std::max(file.size(), rgb24);
    return std::max(DecodedBytes(claim), ImageBytes(claim.size, QImage::Format_RGB32)) + claim.heldBeside + stream;
}

qint64 PictureBytes(const Picture* picture)
{
    return picture ? picture->Image().sizeInBytes() + picture->Stream().size() : 0;
}

qint64 PictureBudget::s_nLimit = DOCUMENT_PICTURE_BUDGET;

bool PictureBudget::Take(qint64 n)
{
    if (m_bRefused || n > s_nLimit - m_nUsed) {
        m_nNeeded = (m_bRefused ? m_nNeeded : m_nUsed) + n;
        m_bRefused = true;
        return false;
    }
    m_nUsed += n;
    return true;
}

QString PictureBudgetCause(const PictureBudget& budget)
{
    return QString::fromUtf8("画像を展開すると %1 になり、1 つの文書の上限 %2 を超えます")
        .arg(SizeAbove(budget.Needed()))
        .arg(SizeWithin(PictureBudget::s_nLimit));
}

QString DecoderLimitsCause(const QSize& size)
{
    if (!size.isValid())
        return {};
    const QString pixels = QString::fromUtf8("%1 x %2 ピクセル").arg(size.width()).arg(size.height());
    if (size.width() > MAX_PICTURE_SIDE || size.height() > MAX_PICTURE_SIDE)
        return QString::fromUtf8("画像が %1あり、1 辺の上限 %2 ピクセルを超えます").arg(pixels).arg(MAX_PICTURE_SIDE);
    const qint64 bytes = ImageBytes(size, QImage::Format_ARGB32);
    constexpr qint64 kLimit = qint64{PICTURE_ALLOCATION_LIMIT_MB} * 1024 * 1024;
    if (bytes <= kLimit)
        return {};
    return QString::fromUtf8("画像が %1あり、展開すると %2 になり、1 つの画像の上限 %3 を超えます")
        .arg(pixels, SizeAbove(bytes), SizeWithin(kLimit));
}

void ShowPictureBudgetRefusal(const QString& strSource, const PictureBudget& budget)
{
    ShowMessage(30013, nullptr, strSource + "\n" + PictureBudgetCause(budget) + "\n", MB_ICONERROR);
}
