#include "graphics/PictureWorkFolder.h"

#include "app/AppHelpers.h"
#include "app/StringTable.h"
#include "platform/MessageBox.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The temporary folder is shared by every user of the machine: only a real folder (no
// link) that belongs to this user is trusted with work files, and nobody else may enter it.
bool MakePrivateFolder(const QByteArray& path)
{
    struct stat st {};
    if (lstat(path.constData(), &st) != 0)
        return false;
    if (!S_ISDIR(st.st_mode) || st.st_uid != geteuid())
        return false;
    if ((st.st_mode & 077) != 0 && chmod(path.constData(), 0700) != 0)
        return false;
    return true;
}
} // namespace

QString PictureWorkFolder()
{
    const QString path = QDir::tempPath() + "/" + QString::fromUtf8(APP_NAME);
    const QByteArray native = QFile::encodeName(path);
    if (mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        ShowMessage(30002, nullptr, QString(), MB_ICONERROR);
        return {};
    }
    if (!MakePrivateFolder(native)) {
        ShowMessage(30002, nullptr, QString(), MB_ICONERROR);
        return {};
    }
    return path;
}
