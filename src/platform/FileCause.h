// The causes the editor's messages give on their detail line when a file cannot be
// read or written, and a write that tells its cause.
#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// The system's words for an error number (errno).
QString SystemCause(int error);
// The cause of a file that holds less than it says: "ファイルが途中で終わっています".
QString CutShortCause();
// The cause of a file that holds nothing.
QString EmptyFileCause();

// Writes all of bytes, again after a short write: a disk that fills takes part of a write
// without an error, and only the next write says why. FALSE when the device refused the
// rest; its errorString() then gives the system's cause (a full disk says so).
bool WriteWhole(QIODevice& out, const QByteArray& bytes);
