// Text on the clipboard, with the short wait-cursor pause that tells the user it was copied.
#pragma once

#include "platform/WinTypes.h"

#include <QString>

// Puts text on the clipboard; with bKeepContents the other formats already there stay
// (a picture among them). The wait cursor then shows for 300 ms (ShowWaitCursorFor).
// FALSE when there is no clipboard.
BOOL CopyTextToClipboard(const QString& strText, BOOL bKeepContents);

// TRUE when the clipboard holds exactly this text and another program put it there.
bool ClipboardTextOfAnother(const QString& strText);
