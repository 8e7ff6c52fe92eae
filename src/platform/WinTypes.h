// Fixed-width value types that the document records and the drawing code share.
// They match the 32-bit layouts the document format was defined with.
#pragma once

#include <cstdint>

using BOOL = int32_t;
using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using COLORREF = uint32_t;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

struct POINT {
    int32_t x;
    int32_t y;
    friend bool operator==(const POINT&, const POINT&) = default;
};

struct SIZE {
    int32_t cx;
    int32_t cy;
};

struct RECT {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
    friend bool operator==(const RECT&, const RECT&) = default;
};

static_assert(sizeof(POINT) == 8 && sizeof(RECT) == 16);

constexpr COLORREF RGB(int r, int g, int b)
{
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) { return static_cast<int>(c & 0xFF); }
constexpr int GetGValue(COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); }

// -1 stored in a colour field means "none" or "automatic".
constexpr COLORREF CLR_NONE_VALUE = 0xFFFFFFFFu;
