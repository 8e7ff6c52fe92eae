#include "platform/PictureBudget.h"

#include "platform/MessageBox.h"

#include <QBuffer>
#include <QFile>
#include <QtEndian>
#include <QImageReader>

namespace {

// The size the reader tells; for a GIF the larger of it and the logical screen, which the
// decoder makes its image and the reader does not tell.
qint64 ClaimedBytes(QIODevice& device)
{
    const QByteArray head = device.peek(10);
    QImageReader reader(&device);
    QSize size = reader.size();
    if (head.size() == 10 && head.startsWith("GIF8")) {
        const auto* b = reinterpret_cast<const uchar*>(head.constData());
        const QSize screen(qFromLittleEndian<quint16>(b + 6), qFromLittleEndian<quint16>(b + 8));
        size = size.isValid() ? size.expandedTo(screen) : screen;
    }
    if (!size.isValid())
        return 0;
    return qint64{size.width()} * size.height() * 4;
}

} // namespace

qint64 ClaimedDecodedBytes(const QByteArray& bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return ClaimedBytes(buffer);
}

qint64 ClaimedDecodedBytesOfFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? ClaimedBytes(file) : 0;
}

qint64 PictureBudget::s_nLimit = DOCUMENT_PICTURE_BUDGET;

bool PictureBudget::Take(qint64 n)
{
    if (n > s_nLimit - m_nUsed) {
        m_nNeeded = m_nUsed + n;
        return false;
    }
    m_nUsed += n;
    return true;
}

void ShowPictureBudgetRefusal(const QString& strSource, const PictureBudget& budget)
{
    constexpr qint64 MB = 1024 * 1024;
    const QString cause = QString::fromUtf8("画像を展開すると %1 MB になり、1 つの文書の上限 %2 MB を超えます")
                              .arg((budget.Needed() + MB - 1) / MB)
                              .arg(PictureBudget::s_nLimit / MB);
    ShowMessage(30013, nullptr, strSource + "\n" + cause + "\n", MB_ICONERROR);
}
