// Small helpers shared across the system: the one message box every user message goes
// through, the big-endian and picture-stream writers of the document data, colour
// helpers and a few text helpers.
#pragma once

#include "platform/WinTypes.h"

#include <QString>
#include <cstdio>

class QWidget;
class Picture;

// Shows string nID after strDetail (callers end a detail with "\n" to give it a line of
// its own), captioned with the application name; returns the button pressed. An id
// without a string shows nothing and returns 0.
int ShowMessage(int nID, QWidget* pOwner, const QString& strDetail, unsigned nType);

// The four big-endian bytes of an unsigned value; above 4294967295 message 30013 and FALSE.
BOOL ToBigEndian4(BYTE abOut[4], unsigned long long nValue);
// Reads four big-endian bytes as an unsigned value.
uint32_t FromBigEndian4(const BYTE ab[4]);

// Writes a picture's stream to an open file, optionally preceded by its big-endian
// length. FALSE when the picture has no stream or a write fails.
BOOL WritePictureBlob(FILE* fp, BOOL bWithLength, const Picture* pPicture);

// A light or dark random colour from the process-wide generator: three channels of
// 192..248 and one of them replaced by byFixed.
COLORREF GetRandomColor(BYTE byFixed);

// Subtracts nDelta from each channel, clamped to 0..255; black shifted darker and white
// shifted lighter give grey 0x808080.
COLORREF ShiftColor(COLORREF cr, int nDelta);

// TRUE when n more objects fit into the table; otherwise message 30163.
BOOL CanAddObjects(int n);

// "1234" -> "1,234", "1234567" -> "1,234,567"; other lengths unchanged.
QString FormatThousands(const QString& strDigits);

// TRUE when points nIndex .. nIndex + 2 all equal (x, y): the end mark of a plus-object block.
BOOL IsTriplePoint(int nIndex, const POINT* apt, int x, int y);

// An 8-character text of "0" and "1", most significant bit first, and back.
int BinaryTextToInt(const char* sz);
void IntToBinaryText(int n, char sz[9]);
