#include "platform/HeapAhead.h"

#include "PagesInMemory.h"

#include <gtest/gtest.h>

#include <cstdlib>

// Memory written ahead on the worker thread is what the main thread's next large blocks
// are made of: they are in memory before anything writes them.
TEST(HeapAheadTest, TheNextBlocksFindTheirPagesInMemory)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator maps every large block apart and never reuses "
                    "the heap's pages for it";
#endif
    constexpr std::size_t MIB = std::size_t{1} << 20;
    WarmHeapAhead(32 * MIB);
    WaitForWarmHeap();
    EXPECT_FALSE(IsWarmingHeap());
    for (const std::size_t size : {MIB, 8 * MIB, 24 * MIB}) {
        void* block = std::malloc(size);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(PagesNotInMemory(block, size), 0) << size / MIB << " MiB";
        std::free(block);
    }
}
