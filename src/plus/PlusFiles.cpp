/*
 * Shows the file dialogs for plus-object files and does the reading and writing of the files
 * picked there. A request made by MakePlusFileRequest goes to AskPlusFiles, which passes it to the
 * installed hook or else to the real Qt dialog. WritePlusFileConfirmed and ReadPlusFileText put up
 * their own questions and error messages, so their result is all a caller has to act on. The hook
 * is the one piece of state kept between calls.
 */
#include "plus/PlusFiles.h"

#include "platform/Explorer.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

namespace {

// A function-local static is built on first use, and the reference lets the setter and
// AskPlusFiles work on the same object.
std::function<QStringList(QWidget*, const PlusFileRequest&)>& DialogHook()
{
    static std::function<QStringList(QWidget*, const PlusFileRequest&)> hook;
    return hook;
}

QStringList RunPlusFileDialog(QWidget* pOwner, const PlusFileRequest& request)
{
    QFileDialog dialog(pOwner, request.strTitle);
    PrepareFileDialog(dialog);
    dialog.setNameFilter(request.strFilter);
    dialog.setDefaultSuffix(request.strDefaultExt);
    if (request.bSave) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The editor asks its own question about an existing file.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
        dialog.selectFile(request.strInitialName);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(request.bMultiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    }
    // Cancelling leaves the remembered folder as it was.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList chosen = dialog.selectedFiles();
    if (!chosen.isEmpty())
        RememberFileDialogFolder(chosen.constFirst());
    return chosen;
}

} // namespace

PlusFileRequest MakePlusFileRequest(const QString& strTitle, const QString& strFilter, const QString& strDefaultExt)
{
    // bSave and bMultiple stay false, so the request opens a single file until the caller sets
    // them.
    PlusFileRequest request;
    request.strTitle = strTitle;
    request.strFilter = strFilter;
    request.strDefaultExt = strDefaultExt;
    return request;
}

QStringList AskPlusFiles(QWidget* pOwner, const PlusFileRequest& request)
{
    if (DialogHook())
        return DialogHook()(pOwner, request);
    return RunPlusFileDialog(pOwner, request);
}

void SetPlusFileDialogHook(std::function<QStringList(QWidget*, const PlusFileRequest&)> fnAsk)
{
    DialogHook() = std::move(fnAsk);
}

BOOL WritePlusFileConfirmed(QWidget* pOwner, const QString& strPath, const QByteArray& bytes)
{
    if (QFileInfo::exists(strPath)
        && ShowMessage(30056, pOwner, QString(), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return FALSE;
    // QSaveFile writes to a temporary file and replaces strPath only in commit(), which is reached
    // only after every byte was accepted.
    QSaveFile file(strPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        ShowMessage(30303, pOwner, QString(), MB_ICONERROR);
        return FALSE;
    }
    // The file is already in place, so either answer returns TRUE.
    if (ShowMessage(30069, pOwner, QString(), MB_YESNO | MB_ICONQUESTION) == IDYES)
        OpenExplorer(strPath);
    return TRUE;
}

BOOL ReadPlusFileText(QWidget* pOwner, const QString& strPath, qint64 nMaxBytes, QByteArray& text)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowMessage(30026, pOwner, QString(), MB_ICONERROR);
        return FALSE;
    }
    // The length is bounded, so the buffer never grows from what a file claims.
    const qint64 expected = std::min(file.size(), nMaxBytes);
    // With a limit of 65536, a file of 70000 bytes yields its first 65536 and still succeeds; an
    // empty file gives an empty text. After a failed read the text keeps this size, so its content
    // must not be used.
    text.resize(expected);
    if (expected > 0 && file.read(text.data(), expected) != expected) {
        ShowMessage(30045, pOwner, QString(), MB_ICONERROR);
        return FALSE;
    }
    const qsizetype zero = text.indexOf('\0');
    if (zero >= 0)
        text.truncate(zero);
    return TRUE;
}
