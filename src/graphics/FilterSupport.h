// Pixel access shared by the filter families of CFilter (not part of its interface).
//
// Channel values of a pixel are handled as three ints in the order blue, green, red:
// the bytes at 24 and 32 bits, the 5-6-5 indices at 16 bits.
#pragma once

#include "graphics/DibBuffer.h"
#include "graphics/Filter.h"
#include "platform/FloatToInt.h"
#include "platform/WinTypes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

namespace filter_support {

// Little-endian words for the straight loops over a row (a 32-bit pixel has blue in its low
// byte whatever the machine): pixels need not be aligned, so through memcpy, which the
// compiler turns into plain loads and stores.
template <typename Word>
Word LoadWord(const uint8_t* p)
{
    Word w = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&w, p, sizeof w);
    } else {
        for (size_t i = 0; i < sizeof w; ++i)
            w = static_cast<Word>(w | static_cast<Word>(p[i]) << (8 * i));
    }
    return w;
}
template <typename Word>
void StoreWord(uint8_t* p, Word w)
{
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(p, &w, sizeof w);
    } else {
        for (size_t i = 0; i < sizeof w; ++i)
            p[i] = static_cast<uint8_t>(w >> (8 * i));
    }
}

enum { kBlue = 0, kGreen = 1, kRed = 2 };

struct Geometry {
    int width;
    int height;
    int stride;
    int bitsPerPixel;
    int bytesPerPixel;

    explicit Geometry(const DibBuffer& image)
        : width(image.Width()), height(image.Height()), stride(image.Stride()),
          bitsPerPixel(image.BitsPerPixel()), bytesPerPixel(image.BytesPerPixel())
    {
    }
    bool Is16() const { return bitsPerPixel == 16; }
    bool Inside(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
    size_t Offset(int x, int y) const
    {
        return static_cast<size_t>(y) * stride + static_cast<size_t>(x) * bytesPerPixel;
    }
};

inline int Word(const uint8_t* p) { return p[0] | (p[1] << 8); }
inline void PutWord(uint8_t* p, int word)
{
    p[0] = static_cast<uint8_t>(word);
    p[1] = static_cast<uint8_t>(word >> 8);
}

// Largest value of each channel (blue, green, red).
inline void ChannelTops(int bitsPerPixel, int top[3])
{
    if (bitsPerPixel == 16) {
        top[kBlue] = 31;
        top[kGreen] = 63;
        top[kRed] = 31;
    } else {
        top[0] = top[1] = top[2] = 255;
    }
}

// The largest value and the mid grey of each channel (blue, green, red); mid grey is
// half the largest value at 16 bits, 128 at 24 and 32.
struct ChannelRange {
    int top[3];
    int mid[3];

    explicit ChannelRange(int bitsPerPixel)
    {
        ChannelTops(bitsPerPixel, top);
        for (int k = 0; k < 3; ++k)
            mid[k] = bitsPerPixel == 16 ? top[k] / 2 : 128;
    }
};

inline void ReadChannels(const uint8_t* p, int bitsPerPixel, int c[3])
{
    if (bitsPerPixel == 16) {
        const int w = Word(p);
        c[kBlue] = w & 31;
        c[kGreen] = (w >> 5) & 63;
        c[kRed] = (w >> 11) & 31;
    } else {
        c[0] = p[0];
        c[1] = p[1];
        c[2] = p[2];
    }
}

// Values must already lie in the channel ranges.
inline void WriteChannels(uint8_t* p, int bitsPerPixel, const int c[3])
{
    if (bitsPerPixel == 16) {
        PutWord(p, (c[kRed] << 11) | (c[kGreen] << 5) | c[kBlue]);
    } else {
        p[0] = static_cast<uint8_t>(c[0]);
        p[1] = static_cast<uint8_t>(c[1]);
        p[2] = static_cast<uint8_t>(c[2]);
    }
}

// 8-bit levels of a pixel (blue, green, red): the bytes, or the 5-6-5 indices through
// the level tables.
inline void ReadLevels(const uint8_t* p, int bitsPerPixel, int v[3])
{
    ReadChannels(p, bitsPerPixel, v);
    if (bitsPerPixel == 16) {
        v[kBlue] = CFilter::Level5Table[v[kBlue]];
        v[kGreen] = CFilter::Level6Table[v[kGreen]];
        v[kRed] = CFilter::Level5Table[v[kRed]];
    }
}

// Stores 8-bit levels (already within 0..255); at 16 bits through ToIndices565.
inline void WriteLevels(uint8_t* p, int bitsPerPixel, const int v[3])
{
    if (bitsPerPixel == 16) {
        int c[3] = {v[kBlue], v[kGreen], v[kRed]};
        CFilter::ToIndices565(c[kRed], c[kGreen], c[kBlue]);
        WriteChannels(p, bitsPerPixel, c);
    } else {
        WriteChannels(p, bitsPerPixel, v);
    }
}

// Whole-pixel move: the colour bytes only, the 32-bit fourth byte stays its own.
inline void CopyColour(uint8_t* to, const uint8_t* from, int bitsPerPixel)
{
    to[0] = from[0];
    to[1] = from[1];
    if (bitsPerPixel != 16)
        to[2] = from[2];
}

inline bool SameColour(const uint8_t* a, const uint8_t* b, int bitsPerPixel)
{
    return a[0] == b[0] && a[1] == b[1] && (bitsPerPixel == 16 || a[2] == b[2]);
}

inline int Clamp(int v, int low, int high) { return v < low ? low : (v > high ? high : v); }

// The 5-6-5 word of a colour, its levels turned into indices without the display step.
inline int ColourWord(COLORREF colour)
{
    int r = GetRValue(colour), g = GetGValue(colour), b = GetBValue(colour);
    CFilter::ToIndices565(r, g, b);
    return (r << 11) | (g << 5) | b;
}

// A colour in the pixel form of the depth: the word of its display colour at 16 bits,
// else blue, green, red bytes. Compare with SameColour.
struct PixelColour {
    uint8_t bytes[3];
    PixelColour(COLORREF colour, int bitsPerPixel)
    {
        if (bitsPerPixel == 16) {
            const int word = ColourWord(CFilter::ToDisplayColor16(colour));
            bytes[0] = static_cast<uint8_t>(word);
            bytes[1] = static_cast<uint8_t>(word >> 8);
            bytes[2] = 0;
        } else {
            bytes[0] = static_cast<uint8_t>(GetBValue(colour));
            bytes[1] = static_cast<uint8_t>(GetGValue(colour));
            bytes[2] = static_cast<uint8_t>(GetRValue(colour));
        }
    }
};

// Pure red in a selection mask: the word 0xF800, or blue 0, green 0, red 255.
inline bool IsSelected(const uint8_t* m, int bitsPerPixel)
{
    if (bitsPerPixel == 16)
        return Word(m) == 0xF800;
    return m[0] == 0x00 && m[1] == 0x00 && m[2] == 0xFF;
}

// The selection test of the two window blurs, which never looked at green.
inline bool IsSelectedIgnoringGreen(const uint8_t* m, int bitsPerPixel)
{
    if (bitsPerPixel == 16)
        return Word(m) == 0xF800;
    return m[0] == 0x00 && m[2] == 0xFF;
}

// Graded-mask bands: key colours in band order and the strength of each band per filter.
inline constexpr COLORREF kBandKeys[10] = {0xFFFFFF, 0x0000FF, 0xFF0000, 0x00FF00, 0x00FFFF,
                                           0xFF00FF, 0xFFFF00, 0x008000, 0x000080, 0x800000};
inline constexpr int kFrostedGlassRange[10] = {1, 2, 3, 5, 8, 12, 17, 23, 30, 50};
inline constexpr int kCornerDistance[10] = {1, 2, 3, 5, 7, 10, 13, 17, 22, 27};

// Finds the band of graded-mask pixels; keys are compared in band order, first match.
class BandFinder {
public:
    explicit BandFinder(int bitsPerPixel) : m_bitsPerPixel(bitsPerPixel)
    {
        for (int band = 0; band < 10; ++band) {
            const COLORREF key = kBandKeys[band];
            if (bitsPerPixel == 16) {
                const int word = ColourWord(key);
                m_keys[band][0] = static_cast<uint8_t>(word);
                m_keys[band][1] = static_cast<uint8_t>(word >> 8);
                m_keys[band][2] = 0;
            } else {
                m_keys[band][0] = static_cast<uint8_t>(GetBValue(key));
                m_keys[band][1] = static_cast<uint8_t>(GetGValue(key));
                m_keys[band][2] = static_cast<uint8_t>(GetRValue(key));
            }
        }
    }
    // 0..9, or -1 when the pixel holds none of the keys.
    int Find(const uint8_t* m) const
    {
        for (int band = 0; band < 10; ++band)
            if (SameColour(m, m_keys[band], m_bitsPerPixel))
                return band;
        return -1;
    }

private:
    int m_bitsPerPixel;
    uint8_t m_keys[10][3];
};

// Hands every pixel of a graded-mask image whose mask pixel holds a band key to
// fn(x, y, band), row by row; pixels of no band are passed over.
template <typename Fn>
void ForEachBandPixel(const DibBuffer& gradedMask, const Geometry& g, Fn&& fn)
{
    const BandFinder bands(g.bitsPerPixel);
    for (int y = 0; y < g.height; ++y) {
        for (int x = 0; x < g.width; ++x) {
            const int band = bands.Find(gradedMask.Bits() + g.Offset(x, y));
            if (band >= 0)
                fn(x, y, band);
        }
    }
}

// Keeps sums of distances and offsets inside the int range (far-off points stay far off).
inline int SaturateInt(int64_t v)
{
    return v > INT32_MAX ? INT32_MAX : (v < INT32_MIN ? INT32_MIN : static_cast<int>(v));
}

// Clamps a window size to what the window filters support: 1..21 (441 cells).
inline int ClampWindow(int n) { return Clamp(n, 1, 21); }

// The next filter output on this thread is written into the spare when it has the
// spare's shape: it holds what a destination held before its last output. A filter run
// again and again on a large picture (a dialog's preview, the 3-D text styles) then
// writes into memory in use already, instead of having the system set aside and clear a
// fresh picture's worth every time. A filter run inside another's computation writes into
// storage of its own.
struct SpareOutput {
    DibBuffer buffer;
    bool inUse = false;
};

inline SpareOutput& ThreadSpareOutput()
{
    thread_local SpareOutput spare;
    return spare;
}

// The common frame: checks the images, starts the output as a copy of the source (so
// padding bytes and the 32-bit fourth byte come from it), lets compute fill it and
// replaces the destination at the end; what the destination held becomes the spare.
// Failing memory gives FALSE, destination untouched.
template <typename Compute>
BOOL RunFilter(const DibBuffer& source, DibBuffer& destination, Compute&& compute)
{
    if (source.IsNull())
        return FALSE;
    SpareOutput& spare = ThreadSpareOutput();
    DibBuffer own;
    DibBuffer& out = spare.inUse ? own : spare.buffer;
    // Marks the spare in use for as long as this output is computed in it.
    struct Claim {
        bool& inUse;
        const bool was = inUse;
        ~Claim() { inUse = was; }
    } claim{spare.inUse};
    spare.inUse = true;
    try {
        if (out.SameShape(source)) {
            std::memcpy(out.Bits(), source.Bits(), source.ByteCount());
        } else {
            out = DibBuffer();
            out.Assign(source.Width(), source.Height(), source.BitsPerPixel(),
                       std::vector<uint8_t>(source.Bits(), source.Bits() + source.ByteCount()));
        }
        compute(out.Bits());
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    std::swap(destination, out);
    return TRUE;
}

// A mask or second image can be used with the source only when it has its shape.
inline bool Fits(const DibBuffer& source, const DibBuffer& other)
{
    return !other.IsNull() && source.SameShape(other);
}

// A filter that may be limited to a selection mask runs when no mask is asked for, or
// when the mask is there and fits the source.
inline bool MaskUsable(const DibBuffer& source, BOOL useMask, const DibBuffer* mask)
{
    return !useMask || (mask != nullptr && Fits(source, *mask));
}

} // namespace filter_support
