#include "platform/WorkFiles.h"

#include "platform/StringTable.h"
#include "platform/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <strings.h>
#include <vector>

namespace {

constexpr int TEMP_NAME_TRIES = 0x10000;
constexpr int CLEAN_UP_ENTRIES = 100;

// Makes sure path is a folder of this user's that no one else can write to: created
// with 0700 when missing; an existing one must be a real folder owned by this user.
// Read or search rights for others are taken away; a folder others may write into is
// refused, as they could have placed entries in it.
bool EnsurePrivateFolder(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    if (mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st {};
    if (lstat(native.constData(), &st) != 0)
        return false;
    if (!S_ISDIR(st.st_mode) || st.st_uid != geteuid())
        return false;
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return false;
    if ((st.st_mode & 07777) != 0700 && chmod(native.constData(), 0700) != 0)
        return false;
    return true;
}

QString FailWorkFolder()
{
    ShowMessage(30002, nullptr, QString(), MB_ICONERROR);
    return QString();
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The process id a temporary name carries, or -1 for a name not of our making
// ("TQZ" + 8 hex digits of the id + 4 hex digits + ".tmp").
long long OwnerOfTempName(const char* name)
{
    if (std::strlen(name) != 19 || strcasecmp(name + 15, ".tmp") != 0)
        return -1;
    long long pid = 0;
    for (int i = 3; i < 15; ++i) {
        const int v = HexValue(name[i]);
        if (v < 0)
            return -1;
        if (i < 11)
            pid = pid * 16 + v;
    }
    return pid;
}

// TRUE when the name is a snapshot made by another editor that still runs.
bool BelongsToOtherLiveProcess(const char* name)
{
    const long long pid = OwnerOfTempName(name);
    // 0 and negative ids would address process groups: they never name an owner.
    if (pid <= 0 || pid > INT_MAX || pid == getpid())
        return false;
    return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

} // namespace

QString GetWorkFolder(const QString& strSub)
{
    const QString base = QDir::tempPath();
    if (base.isEmpty())
        return FailWorkFolder();
    QString folder = base + '/' + QString::fromUtf8(APP_NAME) + '-' + QString::number(geteuid());
    if (!EnsurePrivateFolder(folder))
        return FailWorkFolder();
    if (strSub.isEmpty())
        return folder;
    folder += '/' + strSub;
    if (!EnsurePrivateFolder(folder))
        return FailWorkFolder();
    return folder;
}

QString MakeTempName(const QString& folder, bool bCreate)
{
    if (folder.isEmpty())
        return QString();
    static unsigned s_next = 0;
    const unsigned pid = static_cast<unsigned>(getpid());
    for (int tries = 0; tries < TEMP_NAME_TRIES; ++tries) {
        const unsigned unique = s_next++ & 0xFFFF;
        const QString path = folder + '/' + QString::asprintf("TQZ%08X%04X.tmp", pid, unique);
        const QByteArray native = QFile::encodeName(path);
        if (bCreate) {
            const int fd = open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd >= 0) {
                close(fd);
                return path;
            }
            if (errno != EEXIST)
                return QString();
        } else {
            struct stat st {};
            if (lstat(native.constData(), &st) != 0 && errno == ENOENT)
                return path;
        }
    }
    return QString();
}

QString GetTempDocName()
{
    return MakeTempName(GetWorkFolder(QString()), true);
}

QString GetCopyTempPath(BOOL bMustExist)
{
    const QString folder = GetWorkFolder(QString());
    if (folder.isEmpty())
        return QString();
    const QString path = folder + "/COPY.tmp";
    if (bMustExist && !QFileInfo::exists(path))
        return QString();
    return path;
}

void RemoveLeftoverWorkFiles()
{
    const QString copy = GetCopyTempPath(TRUE);
    if (!copy.isEmpty())
        QFile::remove(copy);

    const QString folder = GetWorkFolder(QString());
    if (folder.isEmpty())
        return;
    const QByteArray native = QFile::encodeName(folder);
    DIR* dir = opendir(native.constData());
    if (!dir)
        return;
    // Entries are removed only after the listing, so that removing does not disturb it.
    std::vector<QByteArray> doomed;
    int examined = 0;
    while (examined < CLEAN_UP_ENTRIES) {
        const dirent* entry = readdir(dir);
        if (!entry)
            break;
        ++examined;
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        const QByteArray path = native + '/' + name;
        struct stat st {};
        if (lstat(path.constData(), &st) != 0 || S_ISDIR(st.st_mode))
            continue;
        if (strncasecmp(name, "TQZ", 3) != 0 || BelongsToOtherLiveProcess(name))
            continue;
        doomed.push_back(path);
    }
    closedir(dir);
    for (const QByteArray& path : doomed)
        unlink(path.constData());
}

FILE* OpenNativeFile(const QString& path, const char* mode)
{
    return std::fopen(QFile::encodeName(path).constData(), mode);
}
