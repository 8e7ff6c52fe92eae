// Helpers for tests that work on the document tables and document data in memory.
#pragma once

#include "app/CorvinApp.h"
#include "app/CorvinDoc.h"

#include <QByteArray>
#include <gtest/gtest.h>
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
