// Colour replacement and tone: per-pixel operations that depend on no other pixel.
// At 16 bits user colours are compared as the words a 16-bit display shows for them.
#include "graphics/Filter.h"

#include "graphics/FilterSupport.h"

#include <cmath>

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

// RgbToHls with the divisions by numbers that depend on the colour left to `divide`.
template <typename Divide>
void ToHls(int red, int green, int blue, int& hue, int& lightness, int& saturation, const Divide& divide)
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
    // Selections rather than branches: which channel is largest changes from pixel to
    // pixel in a picture, and a mispredicted branch costs more than the sums.
    const int across = lightness <= 126 ? total : 510 - total;
    saturation = divide(spread * 252 + across / 2, across);
    const int rd = divide((maxLevel - red) * 42 + spread / 2, spread);
    const int gd = divide((maxLevel - green) * 42 + spread / 2, spread);
    const int bd = divide((maxLevel - blue) * 42 + spread / 2, spread);
    int h = red == maxLevel ? bd - gd : (green == maxLevel ? 84 + rd - bd : 168 + gd - rd);
    h += h < 0 ? 252 : 0;
    h -= h > 252 ? 252 : 0;
    hue = h;
}

// The pixel-dependent steps of the HLS conversions for levels 0..255, without division or
// branches.
//
// Quotients: every numerator of ToHls lies below 2^17 and every divisor in 1..510, and
// multiplying by the reciprocal rounded up, m = ceil(2^32 / d), gives floor(n / d) while
// n * (m * d - 2^32) < 2^32, which holds for n < 2^23.
//
// Channels: HueToRgb goes share / 42 of the way from m1 to m2, its share a function of
// the hue alone; with m2 >= m1, as FromHls gives for lightness and saturation in 0..252,
// that step is exact at every share, 42 included.
class LevelArithmetic {
public:
    LevelArithmetic()
    {
        for (uint64_t d = 1; d < 511; ++d)
            m_reciprocal[d] = ((uint64_t{1} << 32) + d - 1) / d;
        for (int hue = -84; hue <= 336; ++hue)
            m_share[hue + 84] = CFilter::HueToRgb(0, 42, hue);
    }
    int operator()(int numerator, int divisor) const
    {
        return static_cast<int>((static_cast<uint64_t>(numerator) * m_reciprocal[divisor]) >> 32);
    }
    // HueToRgb for hues from ToHls, turned by at most 84 either way.
    int Channel(int m1, int m2, int hue) const { return m1 + ((m2 - m1) * m_share[hue + 84] + 21) / 42; }

private:
    uint64_t m_reciprocal[511] = {};
    int m_share[421] = {};
};

// HlsToRgb with HueToRgb left to `channel`.
template <typename Channel>
BOOL FromHls(int hue, int lightness, int saturation, int& red, int& green, int& blue, const Channel& channel)
{
    if (saturation == 0) {
        red = green = blue = lightness * 255 / 252;
        return hue == 168 ? TRUE : FALSE;
    }
    const int m2 = lightness <= 126 ? (lightness * (252 + saturation) + 126) / 252
                                    : lightness + saturation - (lightness * saturation + 126) / 252;
    const int m1 = 2 * lightness - m2;
    red = (channel(m1, m2, hue + 84) * 255 + 126) / 252;
    green = (channel(m1, m2, hue) * 255 + 126) / 252;
    blue = (channel(m1, m2, hue - 84) * 255 + 126) / 252;
    return TRUE;
}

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
    ToHls(red, green, blue, hue, lightness, saturation, [](int n, int d) { return n / d; });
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
    return FromHls(hue, lightness, saturation, red, green, blue, &CFilter::HueToRgb);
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
        static const LevelArithmetic arithmetic;
        const auto channel = [](int m1, int m2, int hue) { return arithmetic.Channel(m1, m2, hue); };
        ForEachPixel(g, out, [&](uint8_t* p, int, int) {
            int v[3];
            ReadLevels(p, g.bitsPerPixel, v);
            int hue, lightness, saturation;
            ToHls(v[kRed], v[kGreen], v[kBlue], hue, lightness, saturation, arithmetic);
            FromHls(hue, table[lightness], saturation, v[kRed], v[kGreen], v[kBlue], channel);
            for (int& level : v)
                level = Clamp(level, 0, 255);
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
