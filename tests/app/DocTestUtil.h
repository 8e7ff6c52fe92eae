// Helpers for tests that work on the document tables and document data in memory.
#pragma once

#include "app/CorvinApp.h"
#include "app/CorvinDoc.h"

#include <QByteArray>
#include <gtest/gtest.h>
#include <cstddef>
#include <cstdio>
#include <cstring>

namespace doctest {

// Writes the document data and returns its bytes.
inline QByteArray WriteToBytes()
{
    FILE* fp = tmpfile();
    EXPECT_NE(fp, nullptr);
    EXPECT_TRUE(CCorvinDoc::WriteData(fp));
    QByteArray bytes;
    const long size = ftell(fp);
    rewind(fp);
    bytes.resize(size);
    EXPECT_EQ(fread(bytes.data(), 1, static_cast<size_t>(size), fp), static_cast<size_t>(size));
    fclose(fp);
    return bytes;
}

// Reads document data from bytes.
inline BOOL ReadFromBytes(const QByteArray& bytes)
{
    FILE* fp = tmpfile();
    fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), fp);
    rewind(fp);
    const BOOL ok = CCorvinDoc::ReadData(fp);
    fclose(fp);
    return ok;
}

// The document data with each picture slot that holds a handle (this session's number)
// set to 1: data written in two sessions compares equal when the same objects hold
// pictures and everything else is equal.
inline QByteArray WithPictureSlotsMarked(QByteArray bytes)
{
    constexpr int kCountAt = 10 + static_cast<int>(sizeof(DocHeader));
    if (bytes.size() < kCountAt + 4)
        return bytes;
    const auto* be = reinterpret_cast<const unsigned char*>(bytes.constData() + kCountAt);
    const uint32_t n = (uint32_t{be[0]} << 24) | (uint32_t{be[1]} << 16) | (uint32_t{be[2]} << 8) | be[3];
    for (uint32_t i = 0; i < n; ++i) {
        const qsizetype at = kCountAt + 4 + qsizetype{i} * qsizetype{sizeof(ObjectRecord)}
            + qsizetype{offsetof(ObjectRecord, pPicture)};
        if (at + 4 > bytes.size())
            break;
        if (bytes.mid(at, 4) != QByteArray(4, '\0'))
            bytes.replace(at, 4, QByteArray("\1\0\0\0", 4));
    }
    return bytes;
}

inline void PutBE(QByteArray& b, int offset, uint32_t v)
{
    b[offset] = static_cast<char>(v >> 24);
    b[offset + 1] = static_cast<char>(v >> 16);
    b[offset + 2] = static_cast<char>(v >> 8);
    b[offset + 3] = static_cast<char>(v);
}

inline uint32_t GetBE(const QByteArray& b, int offset)
{
    const auto u = [&](int i) { return static_cast<uint32_t>(static_cast<unsigned char>(b[offset + i])); };
    return (u(0) << 24) | (u(1) << 16) | (u(2) << 8) | u(3);
}

} // namespace doctest
