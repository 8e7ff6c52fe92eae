/*
 * Chooses the folder a file dialog opens in and keeps the folder of the last chosen file in the
 * profile, so the next dialog starts there. PrepareFileDialog comes before RunFileDialog, which
 * shows the dialog as it finds it.
 */
#include "app/FileDialogs.h"

#include "platform/Profile.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString FOLDERS = QStringLiteral("Folders");
const QString LAST_DIALOG_FOLDER = QStringLiteral("LastDialogFolder");

bool IsFolder(const QString& strPath)
{
    return !strPath.isEmpty() && QFileInfo(strPath).isAbsolute() && QFileInfo(strPath).isDir();
}

} // namespace

QString FileDialogStartFolder(const QString& strLastUsed)
{
    // A remembered folder that is empty, relative or gone falls through to the documents folder,
    // and from there to the home folder.
    if (IsFolder(strLastUsed))
        return QDir::cleanPath(strLastUsed);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (IsFolder(documents))
        return QDir::cleanPath(documents);
    return QDir::homePath();
}

QString LastFileDialogFolder()
{
    return Profile::GetString(FOLDERS, LAST_DIALOG_FOLDER);
}

void RememberFileDialogFolder(const QString& strChosenFile)
{
    if (strChosenFile.isEmpty())
        return;
    Profile::WriteString(FOLDERS, LAST_DIALOG_FOLDER, QFileInfo(strChosenFile).absolutePath());
}

void PrepareFileDialog(QFileDialog& dialog)
{
    dialog.setDirectory(FileDialogStartFolder(LastFileDialogFolder()));
    // Widens or heightens a dialog below the minimum, but never shrinks one.
    dialog.resize(dialog.size().expandedTo(FILE_DIALOG_MIN_SIZE));
}

QString RunFileDialog(QFileDialog& dialog)
{
    // A cancelled dialog leaves the remembered folder unchanged.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    RememberFileDialogFolder(chosen);
    return chosen;
}
