#include "platform/Explorer.h"

#include "platform/MessageBox.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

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
        ShowMessage(30048, nullptr, QString(), MB_ICONERROR);
        return FALSE;
    }
    return TRUE;
}
