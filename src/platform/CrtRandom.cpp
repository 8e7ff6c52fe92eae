#include "platform/CrtRandom.h"

namespace {
// One state for the whole process, as the drawing code expects.
uint32_t g_state = 1;
}

void CrtSrand(uint32_t seed)
{
    g_state = seed;
}

int CrtRand()
{
    g_state = g_state * 214013u + 2531011u;
    return static_cast<int>((g_state >> 16) & 0x7FFF);
}
