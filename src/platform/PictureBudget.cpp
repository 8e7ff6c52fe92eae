#include "platform/PictureBudget.h"

#include "platform/FileCause.h"
#include "platform/MessageBox.h"
#include "platform/Picture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <algorithm>

namespace {

// Bytes of an image of the size and format as QImage allocates it: rows padded to 32 bits.
qint64 ImageBytes(const QSize& size, QImage::Format format)
{
    const qint64 depth = QImage::toPixelFormat(format).bitsPerPixel();
    return (qint64{size.width()} * depth + 31) / 32 * 4 * size.height();
}

// The size the header claims and the format the decoder makes of it. The GIF decoder
// names no format beforehand; it always makes 32-bit pixels.
struct Claim {
    QSize size;
    QImage::Format format = QImage::Format_Invalid;
};

// From the bytes, never a file: a file's suffix would choose the decoder, and the GIF
// decoder decodes a whole file to answer what it holds.
Claim ClaimOf(const QByteArray& bytes)
{
    Claim claim;
    claim.size = ClaimPicture(bytes).size;
    if (!claim.size.isValid())
        return {};
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    claim.format = reader.imageFormat();
    if (claim.format == QImage::Format_Invalid)
        claim.format = QImage::Format_ARGB32;
    return claim;
}

qint64 DecodedBytes(const Claim& claim)
{
    return claim.size.isValid() ? ImageBytes(claim.size, claim.format) : 0;
}

} // namespace

qint64 ClaimedDecodedBytes(const QByteArray& bytes)
{
    return DecodedBytes(ClaimOf(bytes));
}

qint64 ClaimedInsertedBytesOfFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = file.readAll();
    const Claim claim = ClaimOf(bytes);
    if (!claim.size.isValid())
        return 0;
    const qint64 rgb24 = 54 + (qint64{claim.size.width()} * 3 + 3) / 4 * 4 * claim.size.height();
    return std::max(DecodedBytes(claim), ImageBytes(claim.size, QImage::Format_RGB32))
        + std::max(file.size(), rgb24);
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
    return QString::fromUtf8("画像を展開すると %1 MB になり、1 つの文書の上限 %2 MB を超えます")
        .arg(MegabytesAbove(budget.Needed()))
        .arg(MegabytesWithin(PictureBudget::s_nLimit));
}

void ShowPictureBudgetRefusal(const QString& strSource, const PictureBudget& budget)
{
    ShowMessage(30013, nullptr, strSource + "\n" + PictureBudgetCause(budget) + "\n", MB_ICONERROR);
}
