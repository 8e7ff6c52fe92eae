#include "graphics/Filter.h"

#include "graphics/FilterSupport.h"

using namespace filter_support;

const int CFilter::Level5Table[32] = {0,   8,   16,  25,  33,  41,  49,  58,  66,  74,  82,
                                      90,  99,  107, 115, 123, 132, 140, 148, 156, 165, 173,
                                      181, 189, 197, 206, 214, 222, 230, 239, 247, 255};

const int CFilter::Level6Table[64] = {
    0,   4,   8,   12,  16,  20,  24,  28,  32,  36,  40,  45,  49,  53,  57,  61,
    65,  69,  73,  77,  81,  85,  89,  93,  97,  101, 105, 109, 113, 117, 121, 125,
    130, 134, 138, 142, 146, 150, 154, 158, 162, 166, 170, 174, 178, 182, 186, 190,
    194, 198, 202, 206, 210, 215, 219, 223, 227, 231, 235, 239, 243, 247, 251, 255};

namespace {
// The index a 16-bit display uses for an 8-bit level: the first table entry at or
// above the level, or the one below it when the level lies within `slack` of it. This is
// how the editor models the display, not rounding. A level above 255 gives 0.
int LevelToIndex(int level, const int* table, int size, int slack)
{
    for (int i = 0; i < size; ++i) {
        if (table[i] < level)
            continue;
        if (table[i] == level)
            return i;
        return table[i] - level <= slack ? i - 1 : i;
    }
    return 0;
}
} // namespace

void CFilter::ToIndices565(int& red, int& green, int& blue)
{
    red = LevelToIndex(red, Level5Table, 32, 2);
    green = LevelToIndex(green, Level6Table, 64, 1);
    blue = LevelToIndex(blue, Level5Table, 32, 2);
}

COLORREF CFilter::ToDisplayColor16(COLORREF colour)
{
    int r = GetRValue(colour), g = GetGValue(colour), b = GetBValue(colour);
    ToIndices565(r, g, b);
    return RGB(Level5Table[r], Level6Table[g], Level5Table[b]);
}

void CFilter::GetWindowOffsets(int x, int* offsets, int y, int width, int stride, int height,
                               int bytesPerPixel, int n)
{
    const int h = (n - 1) / 2;
    for (int i = 0; i < n; ++i) {
        const int row = y + i - h;
        for (int j = 0; j < n; ++j) {
            const int column = x - h + j;
            const bool inside = row >= 0 && row < height && column >= 0 && column < width;
            offsets[i * n + j] = inside ? row * stride + column * bytesPerPixel : -1;
        }
    }
}

BOOL CFilter::Transpose(const DibBuffer& source, DibBuffer& destination)
{
    // Only square tiles can turn in place; anything else would address beyond the rows.
    if (source.Width() != source.Height())
        return FALSE;
    return RunFilter(source, destination, [&](uint8_t* out) {
        const Geometry g(source);
        const int n = g.width;
        const uint8_t* in = source.Bits();
        for (int r = 0; r < n; ++r) {
            for (int c = 0; c < n; ++c) {
                // 16-bit tiles are mirrored about the diagonal, the others turn a quarter
                // (top-right corner to top-left); the fourth byte travels with its pixel.
                const int toRow = g.Is16() ? c : n - 1 - c;
                const uint8_t* from = in + g.Offset(c, r);
                uint8_t* to = out + g.Offset(r, toRow);
                for (int b = 0; b < g.bytesPerPixel; ++b)
                    to[b] = from[b];
            }
        }
    });
}
