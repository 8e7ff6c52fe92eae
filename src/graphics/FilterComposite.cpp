// Gradient map and two-image compositing: colour filters driven by the colour distance
// of a pixel rather than by its neighbours. Distances are Euclidean over 8-bit levels
// (16 bits: levels from the level tables).
#include "graphics/Filter.h"

#include "graphics/FilterSupport.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

using namespace filter_support;

namespace {

// A mix truncated into 0..255, NaN giving 0: Clamp(TruncToInt(v), 0, 255) without its
// tests for the int range.
inline int TruncToLevel(double v)
{
    if (!(v > 0.0))
        return 0;
    return v < 255.0 ? static_cast<int>(v) : 255;
}

// Squared distance between two colours of 8-bit levels: 0 .. kFarthestSquare. Summed
// in integers it is the same number a sum in doubles gives, every partial sum being a
// small integer, so the distances and everything worked out from them keep every bit.
constexpr int kFarthestSquare = 3 * 255 * 255;

int SquaredDistance(const int a[3], const int b[3])
{
    int sum = 0;
    for (int k = 0; k < 3; ++k)
        sum += (a[k] - b[k]) * (a[k] - b[k]);
    return sum;
}

double Distance(const int a[3], const int b[3])
{
    return std::sqrt(static_cast<double>(SquaredDistance(a, b)));
}

// A value that depends on a pixel only through a squared distance, worked out the first
// time each distance is met: a picture holds far fewer distances than pixels, and the
// square roots behind a value cost more than the rest of a pixel. Values that were never
// asked for are left unset.
template <typename T, typename Work>
class DistanceMemo {
public:
    explicit DistanceMemo(Work work)
        : m_work(std::move(work)), m_values(std::make_unique_for_overwrite<T[]>(kFarthestSquare + 1)),
          m_known(kFarthestSquare + 1, 0)
    {
    }
    T operator()(int square)
    {
        if (!m_known[square]) {
            m_values[square] = m_work(square);
            m_known[square] = 1;
        }
        return m_values[square];
    }

private:
    Work m_work;
    std::unique_ptr<T[]> m_values;
    std::vector<uint8_t> m_known;
};

template <typename T, typename Work>
DistanceMemo<T, Work> MemoOf(Work work)
{
    return DistanceMemo<T, Work>(std::move(work));
}

// Levels of a colour in channel order blue, green, red.
void ColourLevels(COLORREF colour, int v[3])
{
    v[kBlue] = GetBValue(colour);
    v[kGreen] = GetGValue(colour);
    v[kRed] = GetRValue(colour);
}

// 8-bit levels of a colour a gradient map gives, blue, green, red.
struct MappedColour {
    int levels[3];
};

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

// The stops of a gradient map: black, the chosen positions and white, each placed at
// 3 x position² (the sum of squared levels of its grey), with its colour's levels.
struct GradientStops {
    int count; // chosen stops, 1..6
    int64_t at[8];
    int levels[8][3];

    // The colour for a pixel whose squared levels sum to q.
    MappedColour ColourAt(int64_t q) const
    {
        const int k = count;
        int from = -1;
        if (q < at[1]) {
            from = 0;
        } else if (q > at[k]) {
            from = k;
        } else {
            // The last segment that holds q wins.
            for (int i = 1; i <= k - 1; ++i)
                if (at[i] <= q && q <= at[i + 1])
                    from = i;
        }
        MappedColour result;
        if (from >= 0) {
            for (int c = 0; c < 3; ++c)
                result.levels[c] = RampChannel(levels[from][c], levels[from + 1][c], at[from], at[from + 1], q);
        } else {
            // No segment holds q (a single position met exactly): take the colour of the
            // nearest stop rather than whatever the pixel before left behind.
            int nearest = 0;
            for (int i = 1; i < k + 2; ++i)
                if (std::llabs(q - at[i]) < std::llabs(q - at[nearest]))
                    nearest = i;
            for (int c = 0; c < 3; ++c)
                result.levels[c] = levels[nearest][c];
        }
        return result;
    }
};

} // namespace

BOOL CFilter::GradientMap(DibBuffer& destination, const DibBuffer& source, COLORREF* colours,
                          const int* positions, int count)
{
    // A count below 1 leaves no stop between black and white to map through.
    if (count > 6 || count < 1)
        return FALSE;
    return RunFilter(source, destination, [&](uint8_t* out) {
        const Geometry g(source);
        GradientStops stops;
        stops.count = count;
        stops.at[0] = 0;
        for (int i = 1; i <= count; ++i)
            stops.at[i] = 3 * static_cast<int64_t>(positions[i - 1]) * positions[i - 1];
        stops.at[count + 1] = 3 * 255 * 255;
        if (g.Is16())
            for (int i = 0; i < count + 2; ++i)
                colours[i] = ToDisplayColor16(colours[i]);
        for (int i = 0; i < count + 2; ++i)
            ColourLevels(colours[i], stops.levels[i]);

        // The colour of a pixel depends on its levels only through the sum of their squares.
        auto colourAt = MemoOf<MappedColour>([&stops](int square) { return stops.ColourAt(square); });
        const int black[3] = {0, 0, 0};
        for (int y = 0; y < g.height; ++y) {
            uint8_t* p = out + static_cast<size_t>(y) * g.stride;
            for (int x = 0; x < g.width; ++x, p += g.bytesPerPixel) {
                int v[3];
                ReadLevels(p, g.bitsPerPixel, v);
                WriteLevels(p, g.bitsPerPixel, colourAt(SquaredDistance(v, black)).levels);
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
        // The share of the image in an edge pixel: the nearer it is to the shape colour,
        // the more image.
        auto imageShare = MemoOf<double>([span](int square) { return 1.0 - std::sqrt(static_cast<double>(square)) / span; });

        for (int y = 0; y < g.height; ++y) {
            const size_t row = static_cast<size_t>(y) * g.stride;
            for (int x = 0; x < g.width; ++x) {
                const size_t at = row + static_cast<size_t>(x) * g.bytesPerPixel;
                uint8_t* p = out + at;
                if (SameColour(p, keyPixel, g.bitsPerPixel))
                    continue;
                if (SameColour(p, shapePixel, g.bitsPerPixel)) {
                    CopyColour(p, image.Bits() + at, g.bitsPerPixel);
                    continue;
                }
                if (key == shape) {
                    CopyColour(p, keyPixel, g.bitsPerPixel);
                    continue;
                }
                int s[3], img[3], result[3];
                ReadLevels(p, g.bitsPerPixel, s);
                ReadLevels(image.Bits() + at, g.bitsPerPixel, img);
                const double t = imageShare(SquaredDistance(s, shapeLevels));
                for (int c = 0; c < 3; ++c)
                    result[c] = TruncToLevel(t * img[c] + (1.0 - t) * keyLevels[c]);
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
        // The share of the picture in a pixel, by its distance from the transparent end.
        auto pictureShare = MemoOf<float>([farthest, n](int square) {
            float t = static_cast<float>(std::sqrt(static_cast<double>(square)) / farthest);
            if (t > 0.01f && n > 1)
                for (int i = 0; i < n - 1; ++i)
                    t = std::sqrt(t);
            return t;
        });
        int reference[3] = {0, 0, 0};
        if (!blackTransparent)
            reference[0] = reference[1] = reference[2] = 255;

        for (int y = 0; y < g.height; ++y) {
            const size_t row = static_cast<size_t>(y) * g.stride;
            for (int x = 0; x < g.width; ++x) {
                const size_t at = row + static_cast<size_t>(x) * g.bytesPerPixel;
                uint8_t* p = out + at;
                const uint8_t* behind = background.Bits() + at;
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
                const float t = pictureShare(SquaredDistance(levels, reference));
                const float rest = 1.0f - t;
                int b[3];
                ReadChannels(behind, g.bitsPerPixel, b);
                // t and rest lie in 0..1, so the mix stays within 0..256, where a plain
                // cast truncates.
                for (int k = 0; k < 3; ++k) {
                    const float mixed = t * static_cast<float>(c[k]) + rest * static_cast<float>(b[k]);
                    c[k] = Clamp(static_cast<int>(mixed), 0, tops[k]);
                }
                WriteChannels(p, g.bitsPerPixel, c);
            }
        }
    });
}
