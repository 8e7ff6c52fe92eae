// The linear congruential generator of the Microsoft C run-time, the one earlier versions
// of the editor drew with. Drawings seed it with an object id so that random colours and
// jitter are identical at every redraw and in documents written by earlier versions;
// glibc's rand() gives another sequence, so it is reproduced here.
#pragma once

#include <cstdint>

void CrtSrand(uint32_t seed);
int CrtRand(); // 0 .. 32767
// Where the sequence stands: CrtSrand(CrtState()) puts it back there.
uint32_t CrtState();

// Moves the sequence on by n draws, as n calls of CrtRand() whose results are dropped
// would, in a few dozen steps whatever n is: a damaged document can ask for two thousand
// million draws before the one it keeps.
void CrtSkip(uint32_t n);
