#include "graphics/Filter.h"

#include "graphics/FilterSupport.h"

#include <cstring>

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

// LevelToIndex of every level 0..255, worked out once: filters turn levels into indices
// for every pixel.
struct IndexTables {
    uint8_t five[256];
    uint8_t six[256];
};

const IndexTables& Indices()
{
    static const IndexTables tables = [] {
        IndexTables t{};
        for (int level = 0; level < 256; ++level) {
            t.five[level] = static_cast<uint8_t>(LevelToIndex(level, CFilter::Level5Table, 32, 2));
            t.six[level] = static_cast<uint8_t>(LevelToIndex(level, CFilter::Level6Table, 64, 1));
        }
        return t;
    }();
    return tables;
}

int FiveBitIndex(int level)
{
    return level >= 0 && level < 256 ? Indices().five[level] : LevelToIndex(level, CFilter::Level5Table, 32, 2);
}
} // namespace

void CFilter::ToIndices565(int& red, int& green, int& blue)
{
    red = FiveBitIndex(red);
    green = green >= 0 && green < 256 ? Indices().six[green] : LevelToIndex(green, Level6Table, 64, 1);
    blue = FiveBitIndex(blue);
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

namespace {
// Moves the pixels of an n x n tile in blocks of kTile x kTile, so that the source rows
// read and the output rows written for one block stay in the cache. A pixel moves whole,
// the fourth byte at 32 bits with it; `mirror` reflects about the diagonal, else the tile
// turns a quarter (top-right corner to top-left).
template <int Bytes>
void TurnTile(const uint8_t* in, uint8_t* out, int n, int stride, bool mirror)
{
    constexpr int kTile = 32;
    for (int r0 = 0; r0 < n; r0 += kTile) {
        const int r1 = std::min(r0 + kTile, n);
        for (int c0 = 0; c0 < n; c0 += kTile) {
            const int c1 = std::min(c0 + kTile, n);
            for (int c = c0; c < c1; ++c) {
                // Source column c becomes one output row, read down and written along.
                uint8_t* to = out + static_cast<size_t>(mirror ? c : n - 1 - c) * stride;
                const uint8_t* from = in + static_cast<size_t>(c) * Bytes;
                for (int r = r0; r < r1; ++r)
                    std::memcpy(to + static_cast<size_t>(r) * Bytes,
                                from + static_cast<size_t>(r) * stride, Bytes);
            }
        }
    }
}
} // namespace

BOOL CFilter::Transpose(const DibBuffer& source, DibBuffer& destination)
{
    // Only square tiles can turn in place; anything else would address beyond the rows.
    if (source.Width() != source.Height())
        return FALSE;
    return RunFilter(source, destination, [&](uint8_t* out) {
        const Geometry g(source);
        // 16-bit tiles are mirrored about the diagonal, the others turn.
        switch (g.bytesPerPixel) {
        case 2:
            TurnTile<2>(source.Bits(), out, g.width, g.stride, true);
            break;
        case 3:
            TurnTile<3>(source.Bits(), out, g.width, g.stride, false);
            break;
        default:
            TurnTile<4>(source.Bits(), out, g.width, g.stride, false);
            break;
        }
    });
}
