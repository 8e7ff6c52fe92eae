// Colour helpers shared by every painter.
#pragma once

#include "platform/WinTypes.h"

#include <QColor>

// A COLORREF (0x00BBGGRR) as an opaque Qt colour.
QColor ToQColor(COLORREF cr);

// A light or dark random colour from the process-wide generator: three channels of
// 192..248 and one of them replaced by byFixed.
COLORREF GetRandomColor(BYTE byFixed);

// Subtracts nDelta from each channel, clamped to 0..255; black shifted darker and white
// shifted lighter give grey 0x808080.
COLORREF ShiftColor(COLORREF cr, int nDelta);
