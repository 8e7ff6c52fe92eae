/*
 * Checks small helpers of the editor against tables of inputs and expected results: byte order,
 * colours, digit grouping, binary text, repeated points and the limit on objects. The tests on the
 * isolated fixture also look at the messages a helper raises, while the plain ones compare return
 * values. Two pieces of state outlast a call: the random generator, seeded again before each
 * colour drawn, and the object count in the application's document header.
 */
#include "TestSupport.h"

#include "platform/MessageBox.h"
#include "graphics/Colors.h"
#include "document/ByteOrder.h"
#include "document/DocTables.h"
#include "platform/TextFormat.h"
#include "plus/PlusText.h"
#include "app/CorvinApp.h"
#include "platform/CrtRandom.h"

using HelpersTest = IsolatedTest;

TEST_F(HelpersTest, ToBigEndian4)
{
    // The value is wider than four bytes so that the same function can be given 4294967296 below,
    // one more than four bytes hold.
    struct Case { unsigned long long value; BYTE bytes[4]; };
    const Case cases[] = {
        {0, {0, 0, 0, 0}},
        {1, {0, 0, 0, 1}},
        {256, {0, 0, 1, 0}},
        {0x01020304, {1, 2, 3, 4}},
        {16777215, {0, 0xFF, 0xFF, 0xFF}},
        {4294967295ull, {0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const auto& c : cases) {
        // Filled with 9, which no expected result contains, so that a byte left unwritten shows
        // up.
        BYTE out[4] = {9, 9, 9, 9};
        ASSERT_TRUE(ToBigEndian4(out, c.value)) << c.value;
        EXPECT_EQ(0, memcmp(out, c.bytes, 4)) << c.value;
        EXPECT_EQ(FromBigEndian4(out), c.value);
    }
    // No value that fits raises a message, so the single one counted below comes from the refused
    // call.
    EXPECT_EQ(m_messages.Count(), 0);
    BYTE out[4];
    EXPECT_FALSE(ToBigEndian4(out, 4294967296ull));
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30013);
    EXPECT_EQ(m_messages.messages[0].flags, MB_ICONERROR);
}

TEST(AppHelpers, ShiftColor)
{
    struct Case { COLORREF in; int delta; COLORREF out; };
    // A positive delta is taken from each channel, a negative one added: 0x806040 by 64 loses 0x40
    // per channel and gives 0x402000. Black made darker and white made lighter are the exceptions,
    // as they have nowhere to go.
    const Case cases[] = {
        {0x000000, 64, 0x808080},   // black darker gives grey
        {0x3F2010, 64, 0x000000},   // every channel below 64 floors at 0
        {0xFFFFFF, -10, 0x808080},  // white lighter gives grey
        {0x806040, 64, 0x402000},
        {0xFFFFFF, 64, 0xBFBFBF},
        {0x000000, -10, 0x0A0A0A},
        {0xF0F0F0, -64, 0xFFFFFF},  // clamps at 255
        {0x123456, 0, 0x123456},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShiftColor(c.in, c.delta), c.out) << std::hex << c.in << " by " << std::dec << c.delta;
}

TEST(AppHelpers, GetRandomColorFollowsTheDrawOrder)
{
    // Seed 1 draws 41, 18467, 6334, 26500: channels 240, 224, 200; 26500 % 3 = 1 replaces green.
    CrtSrand(1);
    EXPECT_EQ(GetRandomColor(255), RGB(240, 255, 200));
    // Seeding again repeats the same draws, so only the fixed byte differs from the result above.
    CrtSrand(1);
    EXPECT_EQ(GetRandomColor(0), RGB(240, 0, 200));
    // Whatever the seed, two channels lie in 192..248 in steps of 8 and one is the fixed byte.
    for (uint32_t seed = 0; seed < 200; ++seed) {
        CrtSrand(seed);
        const COLORREF c = GetRandomColor(7);
        int fixed = 0;
        for (int v : {GetRValue(c), GetGValue(c), GetBValue(c)}) {
            // 7 lies outside 192..248, so a drawn channel cannot be mistaken for the fixed one.
            if (v == 7) {
                ++fixed;
                continue;
            }
            EXPECT_TRUE(v >= 192 && v <= 248 && v % 8 == 0) << v;
        }
        EXPECT_EQ(fixed, 1);
    }
}

TEST(AppHelpers, FormatThousands)
{
    struct Case { const char* in; const char* out; };
    // Grouping stops at nine digits: the ten-digit text comes back as it went in.
    const Case cases[] = {
        {"", ""}, {"123", "123"}, {"1234", "1,234"}, {"123456", "123,456"},
        {"1234567", "1,234,567"}, {"123456789", "123,456,789"}, {"1234567890", "1234567890"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatThousands(c.in), QString(c.out)) << c.in;
}

TEST(AppHelpers, BinaryTextAndTriplePoints)
{
    EXPECT_EQ(BinaryTextToInt("00000000"), 0);
    EXPECT_EQ(BinaryTextToInt("10000001"), 129);
    EXPECT_EQ(BinaryTextToInt("11111111"), 255);
    char sz[9];
    // 0x1A5 is 1 1010 0101 in binary; the ninth bit is dropped.
    IntToBinaryText(0x1A5, sz); // only the low 8 bits
    EXPECT_STREQ(sz, "10100101");
    // The index is the first of three points in a row that must all equal the given one. From 1
    // they are points 1 to 3; from 2 the last is {2, 2}, and from 0 only the first matches.
    const POINT pts[] = {{1, 1}, {5, 6}, {5, 6}, {5, 6}, {2, 2}};
    EXPECT_TRUE(IsTriplePoint(1, pts, 5, 6));
    EXPECT_FALSE(IsTriplePoint(2, pts, 5, 6));
    EXPECT_FALSE(IsTriplePoint(0, pts, 1, 1));
}

TEST_F(HelpersTest, CanAddObjectsAtTheLimit)
{
    struct Case { int count; int n; bool fits; };
    // The limit is 1000 objects in all, and reaching it exactly is allowed: 998 + 2 fits, 998 + 3
    // does not.
    const Case cases[] = {{999, 1, true}, {1000, 1, false}, {998, 2, true}, {998, 3, false}, {0, 1000, true}};
    for (const auto& c : cases) {
        theApp.m_docHeader.nObjectCount = c.count;
        // Cleared for each case, or the message of an earlier refusal would count for this one.
        m_messages.messages.clear();
        EXPECT_EQ(CanAddObjects(c.n), c.fits ? TRUE : FALSE) << c.count << "+" << c.n;
        EXPECT_EQ(m_messages.Has(30163), !c.fits);
    }
    theApp.m_docHeader.nObjectCount = 0;
}
