// Gradient map and two-image compositing: colour filters driven by the colour distance
// of a pixel rather than by its neighbours. Distances are Euclidean over 8-bit levels
// (16 bits: levels from the level tables).
#include "graphics/Filter.h"

#include "graphics/FilterSupport.h"

#include <cmath>
#include <cstdlib>

using namespace filter_support;

namespace {

double Distance(const int a[3], const int b[3])
{
    double sum = 0.0;
    for (int k = 0; k < 3; ++k) {
        const double d = static_cast<double>(a[k]) - b[k];
        sum += d * d;
    }
    return std::sqrt(sum);
}

// Levels of a colour in channel order blue, green, red.
void ColourLevels(COLORREF colour, int v[3])
{
    v[kBlue] = GetBValue(colour);
    v[kGreen] = GetGValue(colour);
    v[kRed] = GetRValue(colour);
}

// One channel of the ramp between stops a and b; the truncation moves towards the
// smaller of the two colour values.
int RampChannel(int ca, int cb, int64_t sa, int64_t sb, int64_t q)
{
    if (ca == cb || sa == sb)
        return ca;
    int v;
    if (cb > ca)
        v = ca + static_cast<int>((static_cast<int64_t>(cb - ca) * (q - sa)) / (sb - sa));
    else
        v = cb + static_cast<int>((static_cast<int64_t>(ca - cb) * (sb - q)) / (sb - sa));
    return Clamp(v, 0, 255);
}

} // namespace

BOOL CFilter::GradientMap(DibBuffer& destination, const DibBuffer& source, COLORREF* colours,
                          const int* positions, int count)
{
    // A count below 1 leaves no stop between black and white to map through.
    if (count > 6 || count < 1)
        return FALSE;
    return RunFilter(source, destination, [&](uint8_t* out) {
        const Geometry g(source);
        const int k = count;
        int64_t stops[8];
        stops[0] = 0;
        for (int i = 1; i <= k; ++i)
            stops[i] = 3 * static_cast<int64_t>(positions[i - 1]) * positions[i - 1];
        stops[k + 1] = 3 * 255 * 255;
        if (g.Is16())
            for (int i = 0; i < k + 2; ++i)
                colours[i] = ToDisplayColor16(colours[i]);
        int stopLevels[8][3];
        for (int i = 0; i < k + 2; ++i)
            ColourLevels(colours[i], stopLevels[i]);

        for (int y = 0; y < g.height; ++y) {
            uint8_t* p = out + static_cast<size_t>(y) * g.stride;
            for (int x = 0; x < g.width; ++x, p += g.bytesPerPixel) {
                int v[3];
                ReadLevels(p, g.bitsPerPixel, v);
                const int64_t q = static_cast<int64_t>(v[0]) * v[0]
                                + static_cast<int64_t>(v[1]) * v[1]
                                + static_cast<int64_t>(v[2]) * v[2];
                int from = -1;
                if (q < stops[1]) {
                    from = 0;
                } else if (q > stops[k]) {
                    from = k;
                } else {
                    // The last segment that holds q wins.
                    for (int i = 1; i <= k - 1; ++i)
                        if (stops[i] <= q && q <= stops[i + 1])
                            from = i;
                }
                int result[3];
                if (from >= 0) {
                    for (int c = 0; c < 3; ++c)
                        result[c] = RampChannel(stopLevels[from][c], stopLevels[from + 1][c],
                                                stops[from], stops[from + 1], q);
                } else {
                    // No segment holds q (a single position met exactly): take the colour of
                    // the nearest stop rather than whatever the pixel before left behind.
                    int nearest = 0;
                    for (int i = 1; i < k + 2; ++i)
                        if (std::llabs(q - stops[i]) < std::llabs(q - stops[nearest]))
                            nearest = i;
                    for (int c = 0; c < 3; ++c)
                        result[c] = stopLevels[nearest][c];
                }
                WriteLevels(p, g.bitsPerPixel, result);
            }
        }
    });
}

BOOL CFilter::BlendMaskColor(const DibBuffer& stencil, const DibBuffer& image,
                             DibBuffer& destination, COLORREF key, COLORREF shape)
{
    if (!Fits(stencil, image))
        return FALSE;
    return RunFilter(stencil, destination, [&](uint8_t* out) {
        const Geometry g(stencil);
        // Stencil pixels are compared with key and shape by their indices at 16 bits,
        // without the display step.
        uint8_t keyPixel[3], shapePixel[3];
        int keyLevels[3], shapeLevels[3];
        ColourLevels(key, keyLevels);
        ColourLevels(shape, shapeLevels);
        if (g.Is16()) {
            PutWord(keyPixel, ColourWord(key));
            PutWord(shapePixel, ColourWord(shape));
            keyPixel[2] = shapePixel[2] = 0;
        } else {
            for (int c = 0; c < 3; ++c) {
                keyPixel[c] = static_cast<uint8_t>(keyLevels[c]);
                shapePixel[c] = static_cast<uint8_t>(shapeLevels[c]);
            }
        }
        const double span = Distance(keyLevels, shapeLevels);

        for (int y = 0; y < g.height; ++y) {
            for (int x = 0; x < g.width; ++x) {
                uint8_t* p = out + g.Offset(x, y);
                if (SameColour(p, keyPixel, g.bitsPerPixel))
                    continue;
                if (SameColour(p, shapePixel, g.bitsPerPixel)) {
                    CopyColour(p, image.Bits() + g.Offset(x, y), g.bitsPerPixel);
                    continue;
                }
                if (key == shape) {
                    CopyColour(p, keyPixel, g.bitsPerPixel);
                    continue;
                }
                // An edge pixel: the nearer it is to the shape colour, the more image.
                int s[3], img[3], result[3];
                ReadLevels(p, g.bitsPerPixel, s);
                ReadLevels(image.Bits() + g.Offset(x, y), g.bitsPerPixel, img);
                const double t = 1.0 - Distance(s, shapeLevels) / span;
                for (int c = 0; c < 3; ++c)
                    result[c] = Clamp(TruncToInt(t * img[c] + (1.0 - t) * keyLevels[c]), 0, 255);
                WriteLevels(p, g.bitsPerPixel, result);
            }
        }
    });
}

BOOL CFilter::MaskSimilarColors(DibBuffer& destination, const DibBuffer& image,
                                const DibBuffer& background, COLORREF key, int translucency,
                                BOOL blackTransparent)
{
    if (!Fits(image, background))
        return FALSE;
    return RunFilter(image, destination, [&](uint8_t* out) {
        const Geometry g(image);
        const int n = 6 - translucency;
        int tops[3];
        ChannelTops(g.bitsPerPixel, tops);
        uint8_t keyPixel[3];
        if (g.Is16()) {
            PutWord(keyPixel, ColourWord(key));
            keyPixel[2] = 0;
        } else {
            keyPixel[0] = static_cast<uint8_t>(GetBValue(key));
            keyPixel[1] = static_cast<uint8_t>(GetGValue(key));
            keyPixel[2] = static_cast<uint8_t>(GetRValue(key));
        }
        const double farthest = std::sqrt(3.0 * 255.0 * 255.0);

        for (int y = 0; y < g.height; ++y) {
            for (int x = 0; x < g.width; ++x) {
                uint8_t* p = out + g.Offset(x, y);
                const uint8_t* behind = background.Bits() + g.Offset(x, y);
                int c[3];
                ReadChannels(p, g.bitsPerPixel, c);
                const bool black = c[0] == 0 && c[1] == 0 && c[2] == 0;
                const bool white = c[0] == tops[0] && c[1] == tops[1] && c[2] == tops[2];
                if (black || white) {
                    if (black == static_cast<bool>(blackTransparent))
                        CopyColour(p, behind, g.bitsPerPixel);
                    continue;
                }
                if (SameColour(p, keyPixel, g.bitsPerPixel))
                    continue;

                int levels[3];
                ReadLevels(p, g.bitsPerPixel, levels);
                int reference[3] = {0, 0, 0};
                if (!blackTransparent)
                    reference[0] = reference[1] = reference[2] = 255;
                float t = static_cast<float>(Distance(levels, reference) / farthest);
                if (t > 0.01f && n > 1)
                    for (int i = 0; i < n - 1; ++i)
                        t = std::sqrt(t);
                const float rest = 1.0f - t;
                int b[3];
                ReadChannels(behind, g.bitsPerPixel, b);
                for (int k = 0; k < 3; ++k) {
                    const float mixed = t * static_cast<float>(c[k]) + rest * static_cast<float>(b[k]);
                    c[k] = Clamp(TruncToInt(mixed), 0, tops[k]);
                }
                WriteChannels(p, g.bitsPerPixel, c);
            }
        }
    });
}
