/*
 * Converts, picks and shifts COLORREF colours channel by channel.
 */
#include "graphics/Colors.h"

#include "platform/CrtRandom.h"

#include <algorithm>

QColor ToQColor(COLORREF cr)
{
    return QColor(GetRValue(cr), GetGValue(cr), GetBValue(cr));
}

COLORREF GetRandomColor(BYTE byFixed)
{
    int channel[3];
    for (int& c : channel)
        c = 8 * (31 - CrtRand() % 8);
    // Drawn after the three channels; another order of draws would change the colours a given seed
    // yields.
    channel[CrtRand() % 3] = byFixed;
    return RGB(channel[0], channel[1], channel[2]);
}

COLORREF ShiftColor(COLORREF cr, int nDelta)
{
    // Clamping alone would leave these two unchanged.
    if ((nDelta > 0 && cr == 0) || (nDelta < 0 && cr == 0xFFFFFF))
        return 0x808080;
    const auto shift = [nDelta](int v) { return std::clamp(v - nDelta, 0, 255); };
    return RGB(shift(GetRValue(cr)), shift(GetGValue(cr)), shift(GetBValue(cr)));
}
