// Blend modes: two images of the same shape combined channel by channel. The second
// image is the picture and the first the layer laid over it, so subtraction, division,
// dodge, burn and grain extraction take the first away from the second. At 16 bits the
// 5-6-5 indices are blended with their own top and middle values. Each mode is a table
// of its results for every pair of values, so a pixel costs three look-ups.
#include "graphics/Filter.h"

#include "graphics/FilterSupport.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <mutex>

using namespace filter_support;

namespace {

// P: first image, Q: second; C: top, D: middle, R = C + 1. Divisions in floating point,
// each quotient truncated where it stands.
int BlendChannel(int mode, int p, int q, int c, int d)
{
    const int r = c + 1;
    auto trunc = [](double v) { return TruncToInt(v); };
    switch (mode) {
    case 0: {
        // Overlay: the picture decides between multiply and screen, each doubled.
        if (2 * q <= c)
            return trunc(2.0 * q * p / c);
        return c - trunc(2.0 * (c - q) * (c - p) / c);
    }
    case 1:
        if (p > d)
            return trunc(2.0 * q * p / r);
        return c - trunc((c + 2.0 * (c - q) * (d - p)) / r);
    case 2: {
        // Soft light as the compositing standards define it, on values scaled to 0..1.
        const double base = static_cast<double>(q) / c;
        const double layer = static_cast<double>(p) / c;
        double result;
        if (layer <= 0.5) {
            result = base - (1.0 - 2.0 * layer) * base * (1.0 - base);
        } else {
            const double lift = base <= 0.25 ? ((16.0 * base - 12.0) * base + 4.0) * base
                                             : std::sqrt(base);
            result = base + (2.0 * layer - 1.0) * (lift - base);
        }
        return trunc(result * c);
    }
    case 3: return std::min(p + q, c);
    case 4: return std::max(q - p, 0);
    case 5: return trunc(static_cast<double>(q) * p / c);
    case 6: return trunc(static_cast<double>(r) * q / (p + 1));
    case 7: return c - trunc(static_cast<double>(c - q) * (c - p) / c);
    case 8: return trunc(static_cast<double>(r) * q / (r - p));
    case 9: return c - trunc(static_cast<double>(r) * (c - q) / (p + 1));
    case 10: return q - p + d;
    case 11: return q + p - d;
    case 12: return std::abs(q - p);
    case 13: return std::min(p, q);
    default: return std::max(p, q);
    }
}

// The result of one mode for every pair of channel values, worked out the first time the
// mode is used: 8-bit channels, and the 5- and 6-bit indices of 16 bits. Indexed by
// (p << bits) | q.
struct ModeTable {
    uint8_t wide[256 * 256];
    uint8_t five[32 * 32];
    uint8_t six[64 * 64];
};

void FillPairs(uint8_t* table, int mode, int bits, int mid)
{
    const int top = (1 << bits) - 1;
    for (int p = 0; p <= top; ++p)
        for (int q = 0; q <= top; ++q)
            table[(p << bits) | q] = static_cast<uint8_t>(Clamp(BlendChannel(mode, p, q, top, mid), 0, top));
}

const ModeTable& TableOf(int mode)
{
    static std::once_flag built[15];
    static std::unique_ptr<ModeTable> tables[15];
    std::call_once(built[mode], [mode] {
        auto table = std::make_unique<ModeTable>();
        const ChannelRange wide(24), word(16);
        FillPairs(table->wide, mode, 8, wide.mid[kBlue]);
        FillPairs(table->five, mode, 5, word.mid[kBlue]);
        FillPairs(table->six, mode, 6, word.mid[kGreen]);
        tables[mode] = std::move(table);
    });
    return *tables[mode];
}

void BlendWords(const ModeTable& t, const Geometry& g, const uint8_t* first, const uint8_t* second, uint8_t* out)
{
    for (int y = 0; y < g.height; ++y) {
        const size_t row = static_cast<size_t>(y) * g.stride;
        for (int x = 0; x < g.width; ++x) {
            const size_t at = row + static_cast<size_t>(x) * 2;
            const int p = Word(first + at), q = Word(second + at);
            const int blue = t.five[((p & 31) << 5) | (q & 31)];
            const int green = t.six[(((p >> 5) & 63) << 6) | ((q >> 5) & 63)];
            const int red = t.five[(((p >> 11) & 31) << 5) | ((q >> 11) & 31)];
            PutWord(out + at, (red << 11) | (green << 5) | blue);
        }
    }
}

// 24 and 32 bits: the three colour bytes; the fourth byte stays the first image's.
void BlendBytes(const ModeTable& t, const Geometry& g, const uint8_t* first, const uint8_t* second, uint8_t* out)
{
    for (int y = 0; y < g.height; ++y) {
        const size_t row = static_cast<size_t>(y) * g.stride;
        const uint8_t* p = first + row;
        const uint8_t* q = second + row;
        uint8_t* o = out + row;
        for (int x = 0; x < g.width; ++x, p += g.bytesPerPixel, q += g.bytesPerPixel, o += g.bytesPerPixel) {
            o[0] = t.wide[(p[0] << 8) | q[0]];
            o[1] = t.wide[(p[1] << 8) | q[1]];
            o[2] = t.wide[(p[2] << 8) | q[2]];
        }
    }
}

} // namespace

BOOL CFilter::BlendBitmaps(DibBuffer& destination, const DibBuffer& first,
                           const DibBuffer& second, int mode)
{
    // A mode outside the table has no formula; nothing is written.
    if (mode < 0 || mode > 14)
        return FALSE;
    if (!Fits(first, second))
        return FALSE;
    return RunFilter(first, destination, [&](uint8_t* out) {
        const Geometry g(first);
        const ModeTable& table = TableOf(mode);
        if (g.Is16())
            BlendWords(table, g, first.Bits(), second.Bits(), out);
        else
            BlendBytes(table, g, first.Bits(), second.Bits(), out);
    });
}
