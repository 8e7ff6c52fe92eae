// A work record as its bytes without the letters of a decorated text: their codes and
// boxes fill two thirds of a record; only a decorated text fills them, when it is built
// (with a new picture, which changes its record), and neither the outlines and paths nor
// the drawing read them. Kept copies of work records (what a paint drew from, what a
// computation of the outlines came to) leave them out.
#pragma once

#include "document/Records.h"

#include <cstddef>
#include <cstring>

namespace workbytes {

constexpr size_t kLettersFrom = offsetof(ObjectWork, aCharCode);
constexpr size_t kLettersTo = offsetof(ObjectWork, ptDecoHandle);
static_assert(kLettersFrom < kLettersTo);

// The bytes kept of a work record, a third of the whole record's size.
constexpr size_t kKept = kLettersFrom + (sizeof(ObjectWork) - kLettersTo);

inline const unsigned char* BytesOf(const ObjectWork& w)
{
    return reinterpret_cast<const unsigned char*>(&w);
}

// TRUE when the record's kept bytes are those kept.
inline bool Same(const ObjectWork& a, const unsigned char* kept)
{
    const unsigned char* pa = BytesOf(a);
    return std::memcmp(pa, kept, kLettersFrom) == 0
           && std::memcmp(pa + kLettersTo, kept + kLettersFrom, sizeof(ObjectWork) - kLettersTo) == 0;
}

inline void Keep(unsigned char* kept, const ObjectWork& from)
{
    const unsigned char* pf = BytesOf(from);
    std::memcpy(kept, pf, kLettersFrom);
    std::memcpy(kept + kLettersFrom, pf + kLettersTo, sizeof(ObjectWork) - kLettersTo);
}

inline void Restore(ObjectWork& to, const unsigned char* kept)
{
    auto* pt = reinterpret_cast<unsigned char*>(&to);
    std::memcpy(pt, kept, kLettersFrom);
    std::memcpy(pt + kLettersTo, kept + kLettersFrom, sizeof(ObjectWork) - kLettersTo);
}

// Copies a record's kept bytes onto another, leaving the other's letters as they are.
inline void CopyKept(ObjectWork& to, const ObjectWork& from)
{
    auto* pt = reinterpret_cast<unsigned char*>(&to);
    const unsigned char* pf = BytesOf(from);
    std::memcpy(pt, pf, kLettersFrom);
    std::memcpy(pt + kLettersTo, pf + kLettersTo, sizeof(ObjectWork) - kLettersTo);
}

} // namespace workbytes
