/*
 * Checks a generator that keeps one shared 32-bit state, set by CrtSrand and advanced by CrtRand
 * or, many steps at once, by CrtSkip. Every test seeds first, since the state carries over from
 * whatever ran before.
 */
#include "platform/CrtRandom.h"

#include <gtest/gtest.h>

TEST(CrtRandom, ReproducesTheMicrosoftRunTimeSequence)
{
    CrtSrand(1);
    // 1 * 214013 + 2531011 = 2745024, whose bits 16..30 are 41.
    EXPECT_EQ(CrtRand(), 41);
    EXPECT_EQ(CrtRand(), 18467);
    EXPECT_EQ(CrtRand(), 6334);
    EXPECT_EQ(CrtRand(), 26500);
}

TEST(CrtRandom, ReseedingRestartsAndStateIsShared)
{
    CrtSrand(12345);
    const int a = CrtRand();
    const int b = CrtRand();
    CrtSrand(12345);
    EXPECT_EQ(CrtRand(), a);
    EXPECT_EQ(CrtRand(), b);
    // state 0: 0 * 214013 + 2531011 = 2531011, bits 16..30 = 38
    CrtSrand(0);
    EXPECT_EQ(CrtRand(), 38);
}

TEST(CrtRandom, StaysInFifteenBits)
{
    CrtSrand(0xFFFFFFFFu);
    for (int i = 0; i < 10000; ++i) {
        const int v = CrtRand();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 32767);
    }
}

TEST(CrtRandom, SkippingMatchesDrawingAndDropping)
{
    // 0 must leave the state alone, and 65537 sets bits 0 and 16 only, so a skip built from powers
    // of two has to pass over the unset ones.
    const uint32_t counts[] = {0, 1, 2, 3, 7, 100, 65537, 1000003};
    for (const uint32_t n : counts) {
        CrtSrand(4711);
        for (uint32_t k = 0; k < n; ++k)
            CrtRand();
        const int drawn = CrtRand();
        CrtSrand(4711);
        CrtSkip(n);
        EXPECT_EQ(CrtRand(), drawn) << n << " draws skipped";
    }
}

TEST(CrtRandom, TheSequenceRepeatsAfterTwoToTheThirtyTwoDraws)
{
    // The state is 32 bits and the generator has full period: skipping 2^31 twice is the
    // whole cycle, a check that large skips compose without drawing them.
    CrtSrand(99);
    const int first = CrtRand();
    CrtSrand(99);
    CrtSkip(0x80000000u);
    CrtSkip(0x80000000u);
    EXPECT_EQ(CrtRand(), first);
}
