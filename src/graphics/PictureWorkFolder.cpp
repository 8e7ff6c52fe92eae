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
// The temporary folder is shared by every user of the machine: only a folder that this
// user made and nobody else can enter is trusted with work files.
bool IsPrivateFolder(const QByteArray& path)
{
    struct stat st {};
    if (lstat(path.constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0;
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
    if (!IsPrivateFolder(native)) {
        ShowMessage(30002, nullptr, QString(), MB_ICONERROR);
        return {};
    }
    return path;
}
