// How many of the memory pages a range of bytes lies on are not in memory: the first write
// to each waits for the system to give it. -1 when the system cannot tell.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <vector>

inline int PagesNotInMemory(const void* bytes, std::size_t length)
{
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto at = reinterpret_cast<std::uintptr_t>(bytes);
    const std::uintptr_t first = at & ~(page - 1);
    const std::size_t span = at + length - first;
    std::vector<unsigned char> in((span + page - 1) / page);
    if (mincore(reinterpret_cast<void*>(first), span, in.data()) != 0)
        return -1;
    int missing = 0;
    for (const unsigned char c : in)
        missing += (c & 1) ? 0 : 1;
    return missing;
}
