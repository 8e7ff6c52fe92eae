#include "platform/CrtRandom.h"

#include <gtest/gtest.h>

TEST(CrtRandom, ReproducesTheMicrosoftRunTimeSequence)
{
    CrtSrand(1);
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
