// Reading a whole image file into memory for the byte-level probes of the picture
// loaders, with the three ways it can fail told apart for their messages.
#pragma once

#include <QByteArray>
#include <QString>

enum class FileReadResult { Ok, OpenError, MemoryError, ReadError };

FileReadResult ReadFileBytes(const QString& path, QByteArray& bytes);

// "ファイルオープンエラー\n", "メモリ確保エラー\n" or "データ読込みエラー\n"; empty for Ok.
QString FileReadErrorText(FileReadResult result);
