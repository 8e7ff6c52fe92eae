// The question asked before a typed or pasted text is stored as Shift-JIS, when some of
// its characters cannot be: they are named, and the user either stores the text with
// "?" in their place or goes back to it.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The detail line that names the characters: each in 「」, the first 20 of them, then
// how many more there are; ended by a line break.
QString UnkeptCharactersDetail(const QStringList& characters);

// TRUE when the text may be stored: every character can be kept, or the user answered
// "はい" to the question (MB_YESNO | MB_ICONWARNING), which names those that cannot.
// FALSE when the user goes back to the text, or closes the box. nID: 30330 for a text
// being edited ("いいえ" goes back to it), 30331 before a clipboard text is pasted as new
// objects ("いいえ" pastes nothing).
bool ConfirmUnkeptCharacters(QWidget* pOwner, const QString& text, int nID = 30330);
