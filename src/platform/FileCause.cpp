#include "platform/FileCause.h"

#include <QIODevice>
#include <cerrno>
#include <cstring>

namespace {

// The causes a file of the user or a work file meets; any other is named generally.
const char* CauseOf(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT: return "ディスクに空きがありません";
    case EFBIG: return "ファイルが大きすぎて書き込めません";
    case EACCES:
    case EPERM: return "アクセスが許可されていません";
    case EROFS: return "読み取り専用の場所です";
    case ENOENT: return "ファイルまたはフォルダがありません";
    case ENOTDIR: return "フォルダではありません";
    case EISDIR: return "フォルダです";
    case EEXIST: return "同じ名前のファイルがあります";
    case ENAMETOOLONG: return "名前が長すぎます";
    case EMFILE:
    case ENFILE: return "開いているファイルが多すぎます";
    case ENOMEM: return "メモリが足りません";
    case EIO: return "読み書きの途中でエラーが起きました";
    default: return "ファイルを読み書きできません";
    }
}

} // namespace

QString SystemCause(int error)
{
    return WithDetail(QString::fromUtf8(CauseOf(error)), QString::fromLocal8Bit(std::strerror(error)));
}

QString WithDetail(const QString& strCause, const QString& strDetail)
{
    return strDetail.isEmpty() ? strCause : strCause + " (" + strDetail + ")";
}

QString WriteFailureCause(int error, const QString& strLibrary)
{
    return error ? SystemCause(error) : WithDetail(QString::fromUtf8("ファイルを書き込めません"), strLibrary);
}

namespace {

// The size in the largest unit it holds one of, rounded up or down.
QString SizeText(qint64 nBytes, bool bUp)
{
    constexpr qint64 KB = 1024;
    if (nBytes < KB)
        return QString::fromUtf8("%1 バイト").arg(nBytes);
    const qint64 unit = nBytes < KB * KB ? KB : KB * KB;
    const qint64 whole = nBytes / unit + (bUp && nBytes % unit > 0 ? 1 : 0);
    return QString::number(whole) + (unit == KB ? QStringLiteral(" KB") : QStringLiteral(" MB"));
}

} // namespace

QString SizeAbove(qint64 nBytes)
{
    return SizeText(nBytes, true);
}

QString SizeWithin(qint64 nBytes)
{
    return SizeText(nBytes, false);
}

QString CutShortCause()
{
    return QString::fromUtf8("ファイルが途中で終わっています");
}

QString EmptyFileCause()
{
    return QString::fromUtf8("ファイルが空です");
}

bool WriteWhole(QIODevice& out, const QByteArray& bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = out.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return false; // a device that takes nothing, without an error, is not asked again
        done += n;
    }
    return true;
}
