#include "platform/Explorer.h"

#include "platform/FileCause.h"
#include "platform/MessageBox.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <cerrno>

namespace {

// Why the desktop could not show the folder, as far as the editor can tell: the folder is
// gone, or nothing on this desktop opens folders.
QString ExplorerFailureCause(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.exists())
        return SystemCause(ENOENT);
    if (!info.isDir())
        return SystemCause(ENOTDIR);
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
        return QString::fromUtf8("フォルダを開くプログラム (xdg-open) が見つかりません");
    return QString::fromUtf8("デスクトップがフォルダを開けませんでした");
}

} // namespace

BOOL OpenExplorer(const QString& strPath)
{
    const qsizetype slash = strPath.lastIndexOf(QLatin1Char('/'));
    QString folder;
    if (slash == 0)
        folder = QStringLiteral("/");
    else if (slash > 0)
        folder = strPath.left(slash);
    else
        folder = QDir::homePath(); // no folder named: the file manager's usual start
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder))) {
        ShowMessage(30048, nullptr, folder + "\n" + ExplorerFailureCause(folder) + "\n", MB_ICONERROR);
        return FALSE;
    }
    return TRUE;
}
