// Blend modes: two images of the same shape combined channel by channel. The second
// image is the picture and the first the layer laid over it, so subtraction, division,
// dodge, burn and grain extraction take the first away from the second. At 16 bits the
// 5-6-5 indices are blended with their own top and middle values.
#include "graphics/Filter.h"

#include "graphics/FilterSupport.h"

#include <cmath>
#include <cstdlib>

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
        const ChannelRange range(g.bitsPerPixel);
        for (int y = 0; y < g.height; ++y) {
            for (int x = 0; x < g.width; ++x) {
                int p[3], q[3], result[3];
                ReadChannels(first.Bits() + g.Offset(x, y), g.bitsPerPixel, p);
                ReadChannels(second.Bits() + g.Offset(x, y), g.bitsPerPixel, q);
                for (int k = 0; k < 3; ++k)
                    result[k] = Clamp(BlendChannel(mode, p[k], q[k], range.top[k], range.mid[k]), 0, range.top[k]);
                WriteChannels(out + g.Offset(x, y), g.bitsPerPixel, result);
            }
        }
    });
}
