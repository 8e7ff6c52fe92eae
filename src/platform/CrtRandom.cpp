#include "platform/CrtRandom.h"

namespace {
// One state for the whole process, as the drawing code expects.
uint32_t g_state = 1;
}

void CrtSrand(uint32_t seed)
{
    g_state = seed;
}

uint32_t CrtState()
{
    return g_state;
}

int CrtRand()
{
    g_state = g_state * 214013u + 2531011u;
    return static_cast<int>((g_state >> 16) & 0x7FFF);
}

void CrtSkip(uint32_t n)
{
    // The step is the affine map s -> a s + c (mod 2^32); n steps compose by squaring.
    uint32_t a = 214013u, c = 2531011u;
    uint32_t totalA = 1u, totalC = 0u;
    for (; n != 0; n >>= 1) {
        if (n & 1u) {
            totalA *= a;
            totalC = totalC * a + c;
        }
        c = c * a + c;
        a *= a;
    }
    g_state = g_state * totalA + totalC;
}
