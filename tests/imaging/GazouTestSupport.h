// Images for the image-processing tests: plain and graded 32-bit buffers and counts of
// their pixels.
#pragma once

#include "graphics/DibBuffer.h"
#include "platform/WinTypes.h"

#include <cstdint>

// 0x00RRGGBB as a 32-bit buffer pixel holds it.
inline uint32_t PixelOf(COLORREF c)
{
    return static_cast<uint32_t>(GetRValue(c)) << 16 | static_cast<uint32_t>(GetGValue(c)) << 8 |
           static_cast<uint32_t>(GetBValue(c));
}

inline DibBuffer PlainDib(int width, int height, COLORREF colour)
{
    DibBuffer dib(width, height, 32);
    dib.Fill(PixelOf(colour));
    return dib;
}

// Red rising to the right, green downwards, blue in a checker of 8-pixel cells: every
// filter changes some of it.
inline DibBuffer GradedDib(int width, int height)
{
    DibBuffer dib(width, height, 32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int blue = ((x / 8 + y / 8) % 2) * 200;
            dib.SetPixel(x, y, PixelOf(RGB(x * 255 / width, y * 255 / height, blue)));
        }
    return dib;
}

inline int CountPixels(const DibBuffer& dib, COLORREF colour)
{
    int n = 0;
    for (int y = 0; y < dib.Height(); ++y)
        for (int x = 0; x < dib.Width(); ++x)
            n += (dib.Pixel(x, y) & 0xFFFFFF) == PixelOf(colour);
    return n;
}

inline bool SamePixels(const DibBuffer& a, const DibBuffer& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if ((a.Pixel(x, y) & 0xFFFFFF) != (b.Pixel(x, y) & 0xFFFFFF))
                return false;
    return true;
}
