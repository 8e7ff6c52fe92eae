#include "platform/WorkFiles.h"

#include "platform/FileCause.h"
#include "platform/StringTable.h"
#include "platform/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <strings.h>
#include <vector>

namespace {

constexpr int TEMP_NAME_TRIES = 0x10000;
// What the clean-up at shut-down examines of the listing, so that closing stays quick
// however full the folder is; the start-up examines all of it.
constexpr int CLEAN_UP_ENTRIES = 100;
constexpr int ALL_ENTRIES = INT_MAX;

// Makes sure path is a folder of this user's that no one else can write to: created
// with 0700 when missing; an existing one must be a real folder owned by this user.
// Read or search rights for others are taken away; a folder others may write into is
// refused, as they could have placed entries in it. 0, or the cause as an errno value.
int EnsurePrivateFolder(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    if (mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return errno;
    struct stat st {};
    if (lstat(native.constData(), &st) != 0)
        return errno;
    if (!S_ISDIR(st.st_mode))
        return ENOTDIR;
    if (st.st_uid != geteuid() || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return EACCES;
    if ((st.st_mode & 07777) != 0700 && chmod(native.constData(), 0700) != 0)
        return errno;
    return 0;
}

// Whether files can be written in folder: a file of 64 KiB made, flushed to the disk and
// removed. 0, or the cause as an errno value (a full disk gives ENOSPC).
int ProbeWrite(const QString& folder)
{
    errno = 0;
    const QString path = MakeTempName(folder, true, QStringLiteral("tmp"));
    if (path.isEmpty())
        return errno ? errno : EACCES;
    const QByteArray native = QFile::encodeName(path);
    int error = 0;
    const int fd = open(native.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
    } else {
        static const std::vector<char> block(64 * 1024, '\0');
        if (write(fd, block.data(), block.size()) != static_cast<ssize_t>(block.size()))
            error = errno ? errno : ENOSPC;
        else if (fsync(fd) != 0)
            error = errno;
        if (close(fd) != 0 && error == 0)
            error = errno;
    }
    unlink(native.constData());
    return error;
}

// One line of the detail of message 30002: the folder and why it cannot be used.
QString FolderFailure(const QString& folder, int error)
{
    return folder + ": " + SystemCause(error) + "\n";
}

QString FailWorkFolder(const QString& detail)
{
    ShowMessage(30002, nullptr, detail, MB_ICONERROR);
    return QString();
}

// The folder of this user's own in base ("" when base is empty), made and checked; its
// failure appended to detail.
QString TryWorkFolder(const QString& base, QString& detail)
{
    if (base.isEmpty())
        return QString();
    const QString folder = base + '/' + QString::fromUtf8(APP_NAME) + '-' + QString::number(geteuid());
    int error = EnsurePrivateFolder(folder);
    if (error == 0)
        error = ProbeWrite(folder);
    if (error == 0)
        return folder;
    detail += FolderFailure(folder, error);
    return QString();
}

// The work folder: in the temporary folder, or, when that cannot be used (full, not
// writable, unsafe), in the user's cache folder. Chosen once for each temporary folder
// and kept while it stays a private folder; empty after message 30002.
QString ChooseWorkFolder()
{
    static QString s_base;
    static QString s_folder;
    // The toolkit gives no temporary folder that does not exist: the one named is tried
    // all the same, so that the message names it.
    QString base = QDir::tempPath();
    if (base.isEmpty())
        base = qEnvironmentVariable("TMPDIR");
    if (!s_folder.isEmpty() && base == s_base && EnsurePrivateFolder(s_folder) == 0)
        return s_folder;
    s_base = base;
    s_folder.clear();
    QString detail;
    QString folder = TryWorkFolder(base, detail);
    if (folder.isEmpty()) {
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        if (!cache.isEmpty())
            QDir().mkpath(cache);
        folder = TryWorkFolder(cache, detail);
    }
    if (folder.isEmpty())
        return FailWorkFolder(detail);
    s_folder = folder;
    return folder;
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
// ("TQZ" + 8 hex digits of the id + 4 hex digits + "." + an extension of up to 5 letters
// or digits: ".tmp" for snapshots and data files, the image type for downloads).
long long OwnerOfTempName(const char* name)
{
    const size_t length = std::strlen(name);
    if (length < 17 || length > 21 || name[15] != '.')
        return -1;
    for (size_t i = 16; i < length; ++i) {
        if (!std::isalnum(static_cast<unsigned char>(name[i])))
            return -1;
    }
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

bool IsLiveProcess(long long pid)
{
    // 0 and negative ids would address process groups: they never name an owner.
    if (pid <= 0 || pid > INT_MAX)
        return false;
    return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// TRUE when the name is a snapshot made by another editor that still runs.
bool BelongsToOtherLiveProcess(const char* name)
{
    const long long pid = OwnerOfTempName(name);
    return pid != getpid() && IsLiveProcess(pid);
}

// TRUE when the name carries the id of an editor that no longer runs.
bool BelongsToEndedProcess(const char* name)
{
    const long long pid = OwnerOfTempName(name);
    return pid > 0 && pid != getpid() && !IsLiveProcess(pid);
}

// Deletes the files (not folders) among the first nEntries entries of the work folder
// whose names doomed() picks.
template <typename Pick>
void RemoveWorkFiles(int nEntries, Pick doomed)
{
    const QString folder = GetWorkFolder(QString());
    if (folder.isEmpty())
        return;
    const QByteArray native = QFile::encodeName(folder);
    DIR* dir = opendir(native.constData());
    if (!dir)
        return;
    // Entries are removed only after the listing, so that removing does not disturb it.
    std::vector<QByteArray> paths;
    int examined = 0;
    while (examined < nEntries) {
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
        if (doomed(name))
            paths.push_back(path);
    }
    closedir(dir);
    for (const QByteArray& path : paths)
        unlink(path.constData());
}

} // namespace

QString GetWorkFolder(const QString& strSub)
{
    QString folder = ChooseWorkFolder();
    if (folder.isEmpty() || strSub.isEmpty())
        return folder;
    folder += '/' + strSub;
    if (const int error = EnsurePrivateFolder(folder))
        return FailWorkFolder(FolderFailure(folder, error));
    return folder;
}

namespace {

// The loop of the two below: each name tried is offered to fnTake until it takes one;
// fnTake answers 1 (taken), 0 (in use: try the next) or -1 (give up, errno says why).
template <typename Take>
QString FindTempName(const QString& folder, const QString& extension, Take&& fnTake)
{
    if (folder.isEmpty())
        return QString();
    static unsigned s_next = 0;
    const unsigned pid = static_cast<unsigned>(getpid());
    for (int tries = 0; tries < TEMP_NAME_TRIES; ++tries) {
        const unsigned unique = s_next++ & 0xFFFF;
        const QString path = folder + '/' + QString::asprintf("TQZ%08X%04X.", pid, unique) + extension;
        const int taken = fnTake(QFile::encodeName(path));
        if (taken > 0)
            return path;
        if (taken < 0)
            return QString();
    }
    errno = EEXIST;
    return QString();
}

} // namespace

QString MakeTempName(const QString& folder, bool bCreate, const QString& extension)
{
    if (bCreate) {
        QString path;
        const int fd = CreateTempFile(folder, 0600, path, extension);
        if (fd >= 0)
            close(fd);
        return path;
    }
    return FindTempName(folder, extension, [](const QByteArray& native) {
        struct stat st {};
        return lstat(native.constData(), &st) != 0 && errno == ENOENT ? 1 : 0;
    });
}

int CreateTempFile(const QString& folder, mode_t mode, QString& path, const QString& extension)
{
    int fd = -1;
    path = FindTempName(folder, extension, [&fd, mode](const QByteArray& native) {
        // O_EXCL makes the file here and now, never opens one that is there already, nor
        // follows a link in the name's place, even one to nowhere.
        fd = open(native.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0)
            return 1;
        return errno == EEXIST ? 0 : -1;
    });
    return fd;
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

void RemoveLeftoverWorkFiles(bool bCopyInUse)
{
    const QString copy = bCopyInUse ? QString() : GetCopyTempPath(TRUE);
    if (!copy.isEmpty())
        QFile::remove(copy);
    RemoveWorkFiles(CLEAN_UP_ENTRIES, [](const char* name) {
        return strncasecmp(name, "TQZ", 3) == 0 && !BelongsToOtherLiveProcess(name);
    });
}

void RemoveOrphanWorkFiles()
{
    RemoveWorkFiles(ALL_ENTRIES, BelongsToEndedProcess);
}

FILE* OpenNativeFile(const QString& path, const char* mode)
{
    return std::fopen(QFile::encodeName(path).constData(), mode);
}
