// The big-endian numbers and picture streams of the document data.
#pragma once

#include "platform/WinTypes.h"

#include <cstdint>
#include <cstdio>

class Picture;

// The four big-endian bytes of an unsigned value; above 4294967295 message 30013 and FALSE.
BOOL ToBigEndian4(BYTE abOut[4], unsigned long long nValue);
// Reads four big-endian bytes as an unsigned value.
uint32_t FromBigEndian4(const BYTE ab[4]);

// Writes a picture's stream to an open file, optionally preceded by its big-endian
// length. FALSE when the picture has no stream or a write fails.
BOOL WritePictureBlob(FILE* fp, BOOL bWithLength, const Picture* pPicture);
