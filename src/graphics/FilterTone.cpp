// Colour replacement and tone: per-pixel operations that depend on no other pixel.
// At 16 bits user colours are compared as the words a 16-bit display shows for them.
#include "graphics/Filter.h"

#include "graphics/FilterSupport.h"

#include <cmath>
#include <vector>

using namespace filter_support;

namespace {

// Calls visit(pixel in the output) for every pixel.
template <typename Visit>
void ForEachPixel(const Geometry& g, uint8_t* out, Visit&& visit)
{
    for (int y = 0; y < g.height; ++y) {
        uint8_t* p = out + static_cast<size_t>(y) * g.stride;
        for (int x = 0; x < g.width; ++x, p += g.bytesPerPixel)
            visit(p, x, y);
    }
}

void Paint(uint8_t* pixel, const PixelColour& colour, int bitsPerPixel)
{
    CopyColour(pixel, colour.bytes, bitsPerPixel);
}

bool IsPureWhite(const int c[3], int bitsPerPixel)
{
    int tops[3];
    ChannelTops(bitsPerPixel, tops);
    return c[0] == tops[0] && c[1] == tops[1] && c[2] == tops[2];
}

// AdjustBrightness on 8-bit levels, exactly RgbToHls, the lightness through the table and
// HlsToRgb, without their divisions by numbers of the colour or their branches on the hue:
//
// - The lightness, and so the new one, depends on the sum of the largest and smallest
//   level alone, and so does the number the saturation divides by (at most 255, which
//   keeps the saturation at 1 or more for every colour that is not grey): tables by sum.
// - Quotients by those numbers and by the spread of the levels: every numerator lies
//   below 2^17 and every divisor in 1..510, and multiplying by the reciprocal rounded up,
//   m = ceil(2^32 / d), gives floor(n / d) while n * (m * d - 2^32) < 2^32, true for n < 2^23.
// - HlsToRgb gives each channel m1 plus share / 42 of the way to m2 (m2 >= m1 here), its
//   share a step of the hue; worked through the hue, a channel's share is 42 less
//   ((largest - level) * 42 + spread / 2) / spread: 42 for the largest level, 0 for the
//   smallest.
// - A grey takes its level from the lightness alone: its m1 points past the 253 levels of
//   HlsToRgb into levels that stand for themselves, and it goes no way towards m2.
class BrightnessShift {
public:
    // For a picture of more pixels than there are pairs of levels, what follows from each
    // pair is worked out beforehand.
    BrightnessShift(const int newLightness[256], size_t pixels)
    {
        for (uint64_t d = 1; d < 511; ++d)
            m_reciprocal[d] = ((uint64_t{1} << 32) + d - 1) / d;
        for (int total = 0; total < 511; ++total) {
            const int lightness = (total * 252 + 255) / 510;
            m_light[total] = newLightness[lightness];
            m_across[total] = lightness <= 126 ? total : 510 - total;
        }
        for (int level = 0; level < 253; ++level)
            m_level[level] = static_cast<uint8_t>(Clamp((level * 255 + 126) / 252, 0, 255));
        for (int level = 0; level < 256; ++level)
            m_level[kGreyLevels + level] = static_cast<uint8_t>(level);
        if (pixels < 256 * 256)
            return;
        m_ends.resize(256 * 256);
        m_shares.resize(256 * 256);
        for (int largest = 0; largest < 256; ++largest)
            for (int smallest = 0; smallest <= largest; ++smallest)
                m_ends[largest * 256 + smallest] = EndsOf(largest, smallest);
        for (unsigned spread = 0; spread < 256; ++spread)
            for (unsigned below = 0; below <= spread; ++below)
                m_shares[spread * 256 + below] = static_cast<uint8_t>(ShareOf(spread, below));
    }
    // Levels blue, green, red, each 0..255.
    void Apply(int v[3]) const
    {
        const int largest = Larger(Larger(v[0], v[1]), v[2]);
        const int smallest = Smaller(Smaller(v[0], v[1]), v[2]);
        const bool tables = !m_ends.empty();
        const Ends e = tables ? m_ends[largest * 256 + smallest] : EndsOf(largest, smallest);
        const unsigned spread = static_cast<unsigned>(largest - smallest);
        for (int k = 0; k < 3; ++k) {
            const unsigned share = tables ? m_shares[spread * 256 + (largest - v[k])] : ShareOf(spread, largest - v[k]);
            v[k] = m_level[e.m1 + (e.rise * share + 21) / 42u];
        }
    }

private:
    static constexpr int kGreyLevels = 253;

    // Which channel is largest changes from pixel to pixel, and the compiler turns the
    // comparisons of std::max into branches that a picture mispredicts; masks keep them
    // out (levels are small, the difference never overflows).
    static int Larger(int a, int b) { return a - ((a - b) & ((a - b) >> 31)); }
    static int Smaller(int a, int b) { return b + ((a - b) & ((a - b) >> 31)); }

    // m1, and m2 - m1, of the colours with this largest and smallest level.
    struct Ends {
        uint16_t m1;
        uint8_t rise;
    };

    Ends EndsOf(int largest, int smallest) const
    {
        const int total = largest + smallest;
        const unsigned spread = static_cast<unsigned>(largest - smallest);
        if (spread == 0)
            return {static_cast<uint16_t>(kGreyLevels + Clamp(m_light[total] * 255 / 252, 0, 255)), 0};
        // Every number here is 0 or more: unsigned quotients by constants take fewer steps.
        const unsigned across = m_across[total];
        const unsigned saturation = Divide(spread * 252u + across / 2, across);
        const unsigned lightness = m_light[total];
        const unsigned m2 = lightness <= 126 ? (lightness * (252 + saturation) + 126) / 252
                                             : lightness + saturation - (lightness * saturation + 126) / 252;
        const unsigned m1 = 2 * lightness - m2;
        return {static_cast<uint16_t>(m1), static_cast<uint8_t>(m2 - m1)};
    }
    // A grey divides by a spread of 0 through the reciprocal 0, and goes no way anyway.
    unsigned ShareOf(unsigned spread, unsigned belowLargest) const
    {
        return 42 - Divide(belowLargest * 42 + spread / 2, spread);
    }
    unsigned Divide(unsigned numerator, unsigned divisor) const
    {
        return static_cast<unsigned>((numerator * m_reciprocal[divisor]) >> 32);
    }

    uint64_t m_reciprocal[511] = {};
    unsigned m_light[511] = {};
    unsigned m_across[511] = {};
    uint8_t m_level[kGreyLevels + 256] = {};
    std::vector<Ends> m_ends;
    std::vector<uint8_t> m_shares;
};

} // namespace

BOOL CFilter::ReplaceColor(const DibBuffer& source, DibBuffer& destination, COLORREF from,
                           COLORREF to)
{
    return RunFilter(source, destination, [&](uint8_t* out) {
        const Geometry g(source);
        const PixelColour fromPixel(from, g.bitsPerPixel), toPixel(to, g.bitsPerPixel);
        ForEachPixel(g, out, [&](uint8_t* p, int, int) {
            if (SameColour(p, fromPixel.bytes, g.bitsPerPixel))
                Paint(p, toPixel, g.bitsPerPixel);
        });
    });
}

BOOL CFilter::ReplaceAllColors(const DibBuffer& source, DibBuffer& destination, COLORREF from,
                               COLORREF to, COLORREF other)
{
    return RunFilter(source, destination, [&](uint8_t* out) {
        const Geometry g(source);
        const PixelColour fromPixel(from, g.bitsPerPixel), toPixel(to, g.bitsPerPixel),
            otherPixel(other, g.bitsPerPixel);
        ForEachPixel(g, out, [&](uint8_t* p, int, int) {
            Paint(p, SameColour(p, fromPixel.bytes, g.bitsPerPixel) ? toPixel : otherPixel,
                  g.bitsPerPixel);
        });
    });
}

BOOL CFilter::FillOutsideMask(DibBuffer& destination, const DibBuffer& source,
                              const DibBuffer& mask, COLORREF fill)
{
    if (!Fits(source, mask))
        return FALSE;
    return RunFilter(source, destination, [&](uint8_t* out) {
        const Geometry g(source);
        const PixelColour fillPixel(fill, g.bitsPerPixel);
        ForEachPixel(g, out, [&](uint8_t* p, int x, int y) {
            if (!IsSelected(mask.Bits() + g.Offset(x, y), g.bitsPerPixel))
                Paint(p, fillPixel, g.bitsPerPixel);
        });
    });
}

BOOL CFilter::GrayScaleRange(const DibBuffer& source, DibBuffer& destination, int lowest,
                             int highest)
{
    return RunFilter(source, destination, [&](uint8_t* out) {
        const Geometry g(source);
        const double top = static_cast<float>(highest);
        ForEachPixel(g, out, [&](uint8_t* p, int, int) {
            int c[3];
            ReadChannels(p, g.bitsPerPixel, c);
            // The grey comes from the green channel alone.
            const int green = g.Is16() ? Level6Table[c[kGreen]] : c[kGreen];
            int v = TruncToInt(top * (static_cast<double>(green) / 255.0));
            v = v < lowest ? lowest : std::min(v, highest);
            if (g.Is16()) {
                int r = Clamp(v, 0, 255), gr = r, b = r;
                ToIndices565(r, gr, b);
                // Only the blue index is used; green gets twice it so the grey stays grey.
                c[kRed] = b;
                c[kGreen] = std::min(2 * b, 63);
                c[kBlue] = b;
            } else {
                c[0] = c[1] = c[2] = Clamp(v, 0, 255);
            }
            WriteChannels(p, g.bitsPerPixel, c);
        });
    });
}

void CFilter::RgbToHls(int red, int green, int blue, int& hue, int& lightness, int& saturation)
{
    const int maxLevel = std::max(std::max(red, green), blue);
    const int minLevel = std::min(std::min(red, green), blue);
    lightness = ((maxLevel + minLevel) * 252 + 255) / 510;
    if (maxLevel == minLevel) {
        saturation = 0;
        hue = 168;
        return;
    }
    const int spread = maxLevel - minLevel;
    const int total = maxLevel + minLevel;
    if (lightness <= 126)
        saturation = (spread * 252 + total / 2) / total;
    else
        saturation = (spread * 252 + (510 - total) / 2) / (510 - total);
    const int rd = ((maxLevel - red) * 42 + spread / 2) / spread;
    const int gd = ((maxLevel - green) * 42 + spread / 2) / spread;
    const int bd = ((maxLevel - blue) * 42 + spread / 2) / spread;
    if (red == maxLevel)
        hue = bd - gd;
    else if (green == maxLevel)
        hue = 84 + rd - bd;
    else
        hue = 168 + gd - rd;
    if (hue < 0)
        hue += 252;
    if (hue > 252)
        hue -= 252;
}

int CFilter::HueToRgb(int m1, int m2, int hue)
{
    if (hue < 0)
        hue += 252;
    if (hue > 252)
        hue -= 252;
    if (hue < 42)
        return m1 + ((m2 - m1) * hue + 21) / 42;
    if (hue < 126)
        return m2;
    if (hue < 168)
        return m1 + ((m2 - m1) * (168 - hue) + 21) / 42;
    return m1;
}

BOOL CFilter::HlsToRgb(int hue, int lightness, int saturation, int& red, int& green, int& blue)
{
    if (saturation == 0) {
        red = green = blue = lightness * 255 / 252;
        return hue == 168 ? TRUE : FALSE;
    }
    const int m2 = lightness <= 126 ? (lightness * (252 + saturation) + 126) / 252
                                    : lightness + saturation - (lightness * saturation + 126) / 252;
    const int m1 = 2 * lightness - m2;
    red = (HueToRgb(m1, m2, hue + 84) * 255 + 126) / 252;
    green = (HueToRgb(m1, m2, hue) * 255 + 126) / 252;
    blue = (HueToRgb(m1, m2, hue - 84) * 255 + 126) / 252;
    return TRUE;
}

BOOL CFilter::AdjustBrightness(const DibBuffer& source, DibBuffer& destination, int delta)
{
    // The table divides by 255 - delta; outside the slider's range that could reach zero.
    delta = Clamp(delta, -127, 127);
    int table[256];
    for (int i = 0; i < 256; ++i)
        table[i] = Clamp(TruncToInt(i * (252.0 / (255 - delta))), 0, 252);
    return RunFilter(source, destination, [&](uint8_t* out) {
        const Geometry g(source);
        const BrightnessShift shift(table, static_cast<size_t>(g.width) * g.height);
        ForEachPixel(g, out, [&](uint8_t* p, int, int) {
            int v[3];
            ReadLevels(p, g.bitsPerPixel, v);
            shift.Apply(v);
            WriteLevels(p, g.bitsPerPixel, v);
        });
    });
}

BOOL CFilter::CorrectColor(const DibBuffer& source, DibBuffer& destination, int red, int green,
                           int blue)
{
    if (red == 0 && green == 0 && blue == 0)
        return TRUE;
    if (source.IsNull())
        return FALSE;
    const int bpp = source.BitsPerPixel();
    // Per channel (blue, green, red): whether it changes and its exponent.
    int e[3] = {blue + 100, green + 100, red + 100};
    float exponent[3];
    if (bpp == 16) {
        ToIndices565(e[kRed], e[kGreen], e[kBlue]);
        const float divisors[3] = {12.156863f, 24.705883f, 12.156863f};
        for (int k = 0; k < 3; ++k)
            exponent[k] = static_cast<float>(
                std::pow(0.6, static_cast<double>(static_cast<float>(e[k]) / divisors[k])));
    } else {
        for (int k = 0; k < 3; ++k)
            exponent[k] = static_cast<float>(
                std::pow(0.6, static_cast<double>(static_cast<float>(e[k]) / 100.0f)));
    }
    return RunFilter(source, destination, [&](uint8_t* out) {
        const Geometry g(source);
        int tops[3];
        ChannelTops(bpp, tops);
        // The curve of a channel depends on its value alone: work it out once per value.
        int curves[3][256];
        for (int k = 0; k < 3; ++k) {
            for (int v = 0; v <= tops[k]; ++v) {
                if (e[k] <= 0) {
                    curves[k][v] = v; // the channel keeps its value
                    continue;
                }
                const float top = static_cast<float>(tops[k]);
                const float base = static_cast<float>(v) / top;
                const float curve = static_cast<float>(
                    std::pow(static_cast<double>(base), static_cast<double>(exponent[k])));
                curves[k][v] = Clamp(TruncToInt(curve * top), 0, tops[k]);
            }
        }
        ForEachPixel(g, out, [&](uint8_t* p, int, int) {
            int c[3];
            ReadChannels(p, bpp, c);
            if (IsPureWhite(c, bpp))
                return;
            for (int k = 0; k < 3; ++k)
                c[k] = curves[k][c[k]];
            WriteChannels(p, bpp, c);
        });
    });
}
