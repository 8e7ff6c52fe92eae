// The file dialogs and the careful write shared by the library's export and the editor's
// block files. A file is written through a save file, so that a failed write leaves the
// old file as it was and never says it saved.
#pragma once

#include "platform/WinTypes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// What a file dialog of the plus objects opens with.
struct PlusFileRequest {
    QString strTitle;
    QString strFilter;      // one filter, such as "ブロックファイル(*.block)"
    QString strDefaultExt;  // given to a name typed without an extension
    QString strInitialName; // save dialogs: the proposed file name
    bool bSave = false;
    bool bMultiple = false; // open dialogs: several files may be chosen
};

// An open dialog's request with its title, filter and default extension.
PlusFileRequest MakePlusFileRequest(const QString& strTitle, const QString& strFilter, const QString& strDefaultExt);

// Runs the dialog; the chosen paths (the folder remembered), empty when cancelled. A
// save dialog asks nothing about an existing file: WritePlusFileConfirmed does.
QStringList AskPlusFiles(QWidget* pOwner, const PlusFileRequest& request);

// Replaces the dialogs (tests); an empty function puts the real ones back.
void SetPlusFileDialogHook(std::function<QStringList(QWidget*, const PlusFileRequest&)> fnAsk);

// Writes bytes to strPath: an existing file asks message 30056 first (No writes nothing);
// a file that cannot be written gives message 30303 and stays as it was; a written file
// asks message 30069, whose Yes shows its folder. TRUE when written.
BOOL WritePlusFileConfirmed(QWidget* pOwner, const QString& strPath, const QByteArray& bytes);

// Reads at most nMaxBytes of a file, up to its first zero byte, into text. FALSE with
// message 30026 when it cannot be opened and 30045 when it cannot be read whole.
BOOL ReadPlusFileText(QWidget* pOwner, const QString& strPath, qint64 nMaxBytes, QByteArray& text);
