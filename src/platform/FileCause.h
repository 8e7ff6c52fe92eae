// The causes the editor's messages give on their detail line when a file cannot be
// read or written, and a write that tells its cause.
#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// The cause an error number (errno) stands for, in the editor's words, with the system's
// own words after it as a detail: "ディスクに空きがありません (No space left on device)".
QString SystemCause(int error);
// A cause in the editor's words with the words of the system or a library after it, in
// parentheses; the cause alone when there are none.
QString WithDetail(const QString& strCause, const QString& strDetail);
// The cause of a file that could not be written: the error number's (SystemCause) when
// the system gave one, else "ファイルを書き込めません" with the library's words after it.
QString WriteFailureCause(int error, const QString& strLibrary);
// Sizes for a cause that sets a size against its limit, with their unit: whole megabytes,
// or kilobytes or bytes below a megabyte or a kilobyte, so that a small limit does not
// read as 0. The size is rounded up and the limit down, so that a size past its limit
// never reads as equal to it ("2048 MB を超えます" of a limit of 2047.97 MB reads 2047 MB).
QString SizeAbove(qint64 nBytes);
QString SizeWithin(qint64 nBytes);
// The cause of a file that holds less than it says: "ファイルが途中で終わっています".
QString CutShortCause();
// The cause of a file that holds nothing.
QString EmptyFileCause();

// Writes all of bytes, again after a short write: a disk that fills takes part of a write
// without an error, and only the next write says why. FALSE when the device refused the
// rest; its errorString() then gives the system's cause (a full disk says so).
bool WriteWhole(QIODevice& out, const QByteArray& bytes);
