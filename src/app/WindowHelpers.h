// The window-side helpers shared by the shell and the editing code: the status-bar
// refresh, clipboard text, the manual viewer, opening a folder in the desktop's file
// manager and the recent-file list helpers of the dialogs.
#pragma once

#include "platform/ClipboardText.h"
#include "platform/Explorer.h"
#include "platform/WinTypes.h"

#include <QString>

class QTableWidget;
class QWidget;

// Refreshes the object-count pane and the three panes of the main selection ("Arc %d"
// or "Node %d", its position "%d, %d" and size "%d×%d"); bHideSelection blanks the
// selection panes. Does nothing before the status bar exists.
void UpdateStatusBar(BOOL bHideSelection);

// The path of manual strName: beside the executable, with ".pdf".
QString ManualPath(const QString& strName);

// Shows manual strName ("Manual", "DecoManual", "PlusManual", "PictManual") in the
// modeless viewer; message 30173 when the file is missing.
void ShowManualPdf(QWidget* pParent, const QString& strName);

// The 16 recent-file entries, empty where the list has none.
void CopyRecentFileNames(QString astrOut[16]);

// Writes 1, 2, 3 ... into the first column of every row.
void RenumberListItems(QTableWidget* pList);
