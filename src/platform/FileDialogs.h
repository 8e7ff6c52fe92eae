// Where the editor's file dialogs start and how large they open. Every open, save and
// picture dialog goes through PrepareFileDialog, and the folder of a chosen file is
// remembered for the next one.
#pragma once

#include <QSize>
#include <QString>

class QFileDialog;
class QWidget;

// The folder a file dialog starts in: the folder last used while it still exists, else
// the user's documents folder, else the home folder; never the working folder the
// program was started from.
QString FileDialogStartFolder(const QString& strLastUsed);

// The folder last used by a file dialog, as kept in the profile (empty at first).
QString LastFileDialogFolder();
// Remembers the folder of a file chosen in a dialog.
void RememberFileDialogFolder(const QString& strChosenFile);

// The least size a file dialog opens at, so its columns fit.
constexpr QSize FILE_DIALOG_MIN_SIZE{800, 500};

// Starts the dialog in FileDialogStartFolder(LastFileDialogFolder()) at least at
// FILE_DIALOG_MIN_SIZE where the screen has the room, centred on its parent window and
// wholly on the screen, its tips shown through the editor's tip.
void PrepareFileDialog(QFileDialog& dialog);
// Runs the dialog; the chosen file (its folder remembered), or empty when cancelled.
QString RunFileDialog(QFileDialog& dialog);

// The image tool's dialog: title "追加するイメージを指定", one existing file, the filters
// of the image types with upper-case extensions matched too (the filter texts alone
// are shown).
void PrepareInsertImageDialog(QFileDialog& dialog);
// Runs it; the chosen file, or empty when cancelled.
QString AskInsertImageFile(QWidget* pParent);

// The picture dialog with another title: one existing file, the image types' filters.
void PrepareImageFileDialog(QFileDialog& dialog, const QString& strTitle);
// Command 540's dialog ("変更するイメージを指定"); the chosen file, or empty when cancelled.
QString AskChangeImageFile(QWidget* pParent);
