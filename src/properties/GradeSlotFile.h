// The files of the gradation dialog's ten saved slots: slot n is "Grade%02d.JPEG" (the
// thumbnail) and "Grade%02d.ini" (the pattern and the 17 colours) in the slot folder.
//
// The text file has 18 lines, each ending in CR LF: "[PAT%02d]" with the pattern number,
// then the 17 stop colours as decimal COLORREF values (0x00BBGGRR).
#pragma once

#include "platform/WinTypes.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace GradeSlotFile {

constexpr int SLOT_COUNT = 10;
constexpr int LINE_COUNT = 18;

// The files of slot n in the folder (written with or without its trailing "/").
QString PicturePath(const QString& folder, int n);
QString TextPath(const QString& folder, int n);

// The 18 lines of a slot's text file. Only the low 24 bits of each colour are written:
// the high byte is never drawn, and a slot must read back as it was shown.
QByteArray SlotText(int nPattern, const COLORREF acrStops[17]);

// Reads a slot's text file whole before anything is given out: line 1 must hold two
// decimal digits at its 5th and 6th characters making 0..16, lines 2 to 18 each a
// decimal number 0..0xFFFFFF and nothing else (a line may end in CR LF or LF). Lines
// after the 18th are ignored. FALSE, with nPattern and acrStops untouched, when the file
// cannot be opened, ends early or holds anything else.
BOOL ReadSlotText(const QString& path, int& nPattern, COLORREF acrStops[17]);

// Writes slot n: the thumbnail as a JPEG of quality 100 and the text file. Both are
// written under temporary names first and take the slot's names only when both are
// whole, so that a thumbnail never stands beside the colours of another save; on
// failure the slot's older files stay as they were. FALSE on failure.
BOOL StoreSlotFiles(const QString& folder, int n, const QImage& thumbnail, int nPattern,
                    const COLORREF acrStops[17]);

// Removes the picture and then the text file of slot n; a file that is missing or
// cannot be removed is passed over.
void RemoveSlotFiles(const QString& folder, int n);

} // namespace GradeSlotFile
