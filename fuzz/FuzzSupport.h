// What the fuzz targets share: the toolkit and settings set up once, a fresh document
// per input, inputs as files, and records made from input bytes as a damaged document
// hands them over.
#pragma once

#include "document/Records.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

// The toolkit on the offscreen platform (unless a test program made it already), the
// settings and work folder in a temporary folder, and a message sink that answers every
// box with its first button. Safe to call again.
void FuzzSetUp();

// Fresh zero-filled tables, an empty picture table and a new document's header.
void FuzzFreshDocument();

// A file in the fuzz run's temporary folder holding the bytes; the same name each call
// with the same tag, so that a long run does not fill the disk.
QString FuzzWriteFile(const QString& tag, const uint8_t* data, size_t size);

// Reads input bytes in order; past the end every read gives 0.
class FuzzBytes {
public:
    FuzzBytes(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    uint8_t Byte();
    int32_t Int();
    size_t Left() const { return m_size - m_pos; }
    const uint8_t* Rest() const { return m_data + m_pos; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

// Overwrites a record with the patches that follow in the input: each is a 2-byte offset
// into the record (taken modulo its size) and 4 bytes written there as they stand. The
// record then ends its texts and drops its picture handle, as the document reader does,
// so every record a damaged file can hold is reachable from a sane one in a few patches.
void PatchRecord(ObjectRecord& rec, FuzzBytes& in, int nPatches);
