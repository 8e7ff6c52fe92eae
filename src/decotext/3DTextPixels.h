// Pixel work shared by the decorated-text build: keyed copies between 32-bit buffers,
// plain fills and shifted copies, with colours compared by their red, green and blue.
#pragma once

#include "graphics/DibBuffer.h"
#include "platform/WinTypes.h"

namespace DecoPixels {

// A 32-bit pixel's colour as a COLORREF, and a COLORREF as an opaque 32-bit pixel.
inline COLORREF PixelColour(uint32_t px)
{
    return RGB((px >> 16) & 0xFF, (px >> 8) & 0xFF, px & 0xFF);
}
inline uint32_t ToPixel(COLORREF c)
{
    return 0xFF000000u | uint32_t(GetRValue(c)) << 16 | uint32_t(GetGValue(c)) << 8 | uint32_t(GetBValue(c));
}

// dst <- src key k: every pixel of src that is not the key colour is copied onto dst (the
// part of src that lies inside dst).
inline void Over(DibBuffer& dst, const DibBuffer& src, COLORREF key)
{
    for (int y = 0; y < src.Height() && y < dst.Height(); ++y)
        for (int x = 0; x < src.Width() && x < dst.Width(); ++x) {
            const uint32_t px = src.Pixel(x, y);
            if (PixelColour(px) != key)
                dst.SetPixel(x, y, px);
        }
}

// A 32-bit buffer of w x h filled with one colour.
inline DibBuffer Filled(int w, int h, COLORREF c)
{
    DibBuffer out(w, h, 32);
    out.Fill(ToPixel(c));
    return out;
}

// src read from (x + dx, y + dy); where that lies outside src the pixel is black.
inline DibBuffer Shifted(const DibBuffer& src, int dx, int dy)
{
    DibBuffer out = Filled(src.Width(), src.Height(), 0);
    for (int y = 0; y < src.Height(); ++y)
        for (int x = 0; x < src.Width(); ++x) {
            const int sx = x + dx, sy = y + dy;
            if (sx >= 0 && sy >= 0 && sx < src.Width() && sy < src.Height())
                out.SetPixel(x, y, src.Pixel(sx, sy));
        }
    return out;
}

} // namespace DecoPixels
