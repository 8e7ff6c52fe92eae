#include "platform/PictureBudget.h"

#include "platform/MessageBox.h"
#include "platform/Picture.h"

#include <QBuffer>
#include <QFile>

namespace {

qint64 ClaimedBytes(QIODevice& device)
{
    const QSize size = ClaimedPictureSize(device);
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

QString PictureBudgetCause(const PictureBudget& budget)
{
    constexpr qint64 MB = 1024 * 1024;
    return QString::fromUtf8("画像を展開すると %1 MB になり、1 つの文書の上限 %2 MB を超えます")
        .arg((budget.Needed() + MB - 1) / MB)
        .arg(PictureBudget::s_nLimit / MB);
}

void ShowPictureBudgetRefusal(const QString& strSource, const PictureBudget& budget)
{
    ShowMessage(30013, nullptr, strSource + "\n" + PictureBudgetCause(budget) + "\n", MB_ICONERROR);
}
