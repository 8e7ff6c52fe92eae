/*
 * Sets up and runs the file dialogs, and carries the last used folder from one to the next through
 * the profile. The image dialogs set their title, mode and filters, then pass through
 * PrepareFileDialog for folder, size and tips. RunFileDialog shows the prepared dialog and stores
 * the folder of the chosen file, which the next PrepareFileDialog reads back. A cancelled dialog
 * gives an empty string and leaves the stored folder alone.
 */
#include "platform/FileDialogs.h"

#include "platform/BalloonTip.h"
#include "platform/Profile.h"
#include "platform/WindowFit.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString FOLDERS = QStringLiteral("Folders");
const QString LAST_DIALOG_FOLDER = QStringLiteral("LastDialogFolder");

bool IsFolder(const QString& strPath)
{
    // A relative path is refused because it would be resolved against the working folder.
    return !strPath.isEmpty() && QFileInfo(strPath).isAbsolute() && QFileInfo(strPath).isDir();
}

} // namespace

QString FileDialogStartFolder(const QString& strLastUsed)
{
    if (IsFolder(strLastUsed))
        return QDir::cleanPath(strLastUsed);
    // The location may be empty or name a folder that does not exist; IsFolder turns down both.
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
    // Only the path text is used, so the file itself need not exist yet, as with a new name in a
    // save dialog.
    Profile::WriteString(FOLDERS, LAST_DIALOG_FOLDER, QFileInfo(strChosenFile).absolutePath());
}

void PrepareFileDialog(QFileDialog& dialog)
{
    dialog.setDirectory(FileDialogStartFolder(LastFileDialogFolder()));
    // expandedTo takes the larger of each side: 640x600 becomes 800x600.
    dialog.resize(dialog.size().expandedTo(FILE_DIALOG_MIN_SIZE));
    // That size is more than a small or scaled screen offers: the dialog, its frame
    // included, stays on the screen with its buttons.
    FitWindowToScreen(&dialog);
    // Its buttons' tips show as every other tip of the editor does.
    AttachDialogTips(&dialog);
}

QString RunFileDialog(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // Only the first file counts, even if the dialog allows several.
    const QString chosen = dialog.selectedFiles().constFirst();
    RememberFileDialogFolder(chosen);
    return chosen;
}

namespace {

// Each filter's text and extensions; the patterns name every extension in lower and
// upper case, for file systems that tell them apart.
struct ImageFilter {
    // UTF-8 text; its own parentheses are part of what the user reads, not patterns.
    const char* label;
    // Separated by single spaces, without dots; ImageFilterText splits on them.
    const char* extensions;
};
constexpr ImageFilter IMAGE_FILTERS[] = {
    {"イメージファイル(jpeg, gif, bmp, png, tiff) ", "jpg jpeg gif bmp png tif tiff"},
    {"JPEGファイル(*.jpeg)", "jpg jpeg"},
    {"GIFファイル(*.gif)", "gif"},
    {"ビットマップファイル(*.bmp)", "bmp"},
    {"PNGファイル(*.png)", "png"},
    {"TIFFファイル(*.tiff)", "tif tiff"},
};

QString ImageFilterText(const ImageFilter& filter)
{
    QStringList patterns;
    // "tif tiff" becomes "*.tif *.TIF *.tiff *.TIFF"; a mixed form such as "Tif" gets no pattern
    // of its own.
    for (const QString& ext : QString::fromLatin1(filter.extensions).split(' '))
        patterns << "*." + ext << "*." + ext.toUpper();
    return QString::fromUtf8(filter.label) + " (" + patterns.join(' ') + ")";
}

} // namespace

void PrepareInsertImageDialog(QFileDialog& dialog)
{
    PrepareImageFileDialog(dialog, QStringLiteral("追加するイメージを指定"));
}

void PrepareImageFileDialog(QFileDialog& dialog, const QString& strTitle)
{
    dialog.setWindowTitle(strTitle);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Hides the pattern list that ImageFilterText puts in the last parentheses, leaving the label.
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    QStringList filters;
    for (const ImageFilter& filter : IMAGE_FILTERS)
        filters << ImageFilterText(filter);
    dialog.setNameFilters(filters);
    PrepareFileDialog(dialog);
}

QString AskInsertImageFile(QWidget* pParent)
{
    QFileDialog dialog(pParent);
    PrepareInsertImageDialog(dialog);
    return RunFileDialog(dialog);
}

QString AskChangeImageFile(QWidget* pParent)
{
    QFileDialog dialog(pParent);
    PrepareImageFileDialog(dialog, QStringLiteral("変更するイメージを指定"));
    return RunFileDialog(dialog);
}
