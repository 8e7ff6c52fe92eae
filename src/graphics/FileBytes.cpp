/*
 * Loads a file in one read and turns the outcome into a message; on failure the caller's buffer is
 * left empty.
 */
#include "graphics/FileBytes.h"

#include <QFile>
#include <new>

FileReadResult ReadFileBytes(const QString& path, QByteArray& bytes)
{
    bytes.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileReadResult::OpenError;
    const qint64 size = file.size();
    // Sizes above 2^31 - 1 bytes are reported as a memory error before anything is allocated.
    if (size < 0 || size > 0x7FFFFFFFLL)
        return FileReadResult::MemoryError;
    try {
        bytes.resize(static_cast<qsizetype>(size));
    } catch (const std::bad_alloc&) {
        bytes.clear();
        return FileReadResult::MemoryError;
    }
    // A short read counts as a failure, while an empty file skips the read and returns Ok.
    if (size > 0 && file.read(bytes.data(), size) != size) {
        bytes.clear();
        return FileReadResult::ReadError;
    }
    return FileReadResult::Ok;
}

QString FileReadErrorText(FileReadResult result)
{
    switch (result) {
    case FileReadResult::OpenError: return QString::fromUtf8("ファイルオープンエラー\n");
    case FileReadResult::MemoryError: return QString::fromUtf8("メモリ確保エラー\n");
    case FileReadResult::ReadError: return QString::fromUtf8("データ読込みエラー\n");
    case FileReadResult::Ok: break;
    }
    return {};
}
