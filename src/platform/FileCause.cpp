#include "platform/FileCause.h"

#include <QIODevice>
#include <cstring>

QString SystemCause(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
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
