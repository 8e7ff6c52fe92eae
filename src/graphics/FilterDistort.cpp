// Cell and displacement distortions: filters that move or pool pixels instead of mixing
// a neighbourhood. Whole-pixel moves copy the colour (the 32-bit fourth byte stays that
// of the pixel written); pooled means are per channel on the stored values (bytes, or
// 5-6-5 indices).
#include "graphics/Filter.h"

#include "graphics/FilterSupport.h"
#include "graphics/MathSub.h"
#include "platform/CrtRandom.h"

#include <cmath>
#include <vector>
#include <cstdlib>

using namespace filter_support;

namespace {

// Per-channel sums of a pool of pixels.
struct Pool {
    int64_t sum[3] = {0, 0, 0};
    int64_t count = 0;

    void Add(const uint8_t* pixel, int bitsPerPixel)
    {
        int c[3];
        ReadChannels(pixel, bitsPerPixel, c);
        for (int k = 0; k < 3; ++k)
            sum[k] += c[k];
        ++count;
    }
    void Mean(int bitsPerPixel, int c[3]) const
    {
        int tops[3];
        ChannelTops(bitsPerPixel, tops);
        for (int k = 0; k < 3; ++k)
            c[k] = Clamp(static_cast<int>(sum[k] / count), 0, tops[k]);
    }
};

// A random offset in -range .. range - 1 from the shared generator.
int RandomOffset(int range)
{
    return static_cast<int>(CrtRand() % (2 * static_cast<int64_t>(range)) - range);
}

// What a ripple does at each remainder of the distance by the wavelength: the
// displacement along the ray and the shade taken off each channel. Both depend on the
// remainder alone, so they are worked out once per remainder instead of per pixel and
// centre (the same values; a preview follows a slider step in good time). The distance
// is never negative, so neither is the remainder, also for a negative wavelength.
struct RippleWave {
    int period;
    int tops[3];
    std::vector<int> offsets; // per remainder
    std::vector<int> shades;  // per remainder, three channels

    RippleWave(int bitsPerPixel, int wavelength, int shading)
        : period(wavelength < 0 ? -wavelength : wavelength)
    {
        const int half = wavelength / 2;
        ChannelTops(bitsPerPixel, tops);
        double shadeFactor[3];
        for (int k = 0; k < 3; ++k)
            shadeFactor[k] = static_cast<double>(shading) * tops[k] / 100.0 / half;
        offsets.assign(static_cast<size_t>(period), 0);
        shades.assign(static_cast<size_t>(period) * 3, 0);
        for (int r = 0; r < period; ++r) {
            if (r > 0)
                offsets[static_cast<size_t>(r)] = TruncToInt(std::sin(3.1415926535 / r) * wavelength);
            for (int k = 0; k < 3; ++k)
                shades[static_cast<size_t>(r) * 3 + k] = TruncToInt(std::abs(r - half) * shadeFactor[k]);
        }
    }
};

// The truncated length of a pixel from one ripple centre and its remainder by the
// wavelength, followed along a row. While every difference stays below 2^23 the squared
// length is an exact integer below 2^47, where the truncated double square root is the
// integer square root and within the drawing reach; so a step of one pixel moves the
// length by at most one, found without a square root. A centre further off takes the
// length afresh at every pixel.
struct RippleDistance {
    static constexpr int64_t kTrackedLimit = int64_t{1} << 22;

    int d = 0;
    int r = 0;
    int64_t squared = 0;
    bool tracked = false;
    POINT centre{0, 0};

    void StartRow(POINT c, int y, const Geometry& g, int period)
    {
        centre = c;
        tracked = std::llabs(c.x) <= kTrackedLimit && std::llabs(c.y) <= kTrackedLimit &&
                  g.width <= kTrackedLimit && g.height <= kTrackedLimit;
        d = CMathSub::GetLength(c.x, c.y, 0, y);
        r = d % period;
        const int64_t dx = -static_cast<int64_t>(c.x);
        const int64_t dy = static_cast<int64_t>(y) - c.y;
        squared = tracked ? dx * dx + dy * dy : 0;
    }
    // From pixel x - 1 to pixel x of the row.
    void Step(int x, int y, int period)
    {
        if (!tracked) {
            d = CMathSub::GetLength(centre.x, centre.y, x, y);
            r = d % period;
            return;
        }
        squared += 2 * (static_cast<int64_t>(x) - 1 - centre.x) + 1;
        const int64_t next = static_cast<int64_t>(d) + 1;
        if (next * next <= squared) {
            ++d;
            if (++r == period)
                r = 0;
        } else if (static_cast<int64_t>(d) * d > squared) {
            --d;
            if (--r < 0)
                r = period - 1;
        }
    }
};

} // namespace

BOOL CFilter::Mosaic(const DibBuffer& source, DibBuffer& destination, int blockSize)
{
    // A block below 1 pixel would never advance; 1 is the nearest size that works.
    const int a = std::max(blockSize, 1);
    return RunFilter(source, destination, [&](uint8_t* out) {
        const Geometry g(source);
        for (int top = 0; top < g.height; top += std::min(a, g.height)) {
            const int bottom = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(top) + a, g.height));
            for (int left = 0; left < g.width; left += std::min(a, g.width)) {
                const int right = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(left) + a, g.width));
                Pool pool;
                for (int y = top; y < bottom; ++y)
                    for (int x = left; x < right; ++x)
                        pool.Add(source.Bits() + g.Offset(x, y), g.bitsPerPixel);
                int mean[3];
                pool.Mean(g.bitsPerPixel, mean);
                for (int y = top; y < bottom; ++y)
                    for (int x = left; x < right; ++x)
                        WriteChannels(out + g.Offset(x, y), g.bitsPerPixel, mean);
            }
        }
    });
}

BOOL CFilter::Crystal(int size, const DibBuffer& source, DibBuffer& destination)
{
    // The pitch divides random numbers; below 1 it would divide by zero.
    const int a = static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(size) + 5, 1, INT32_MAX));
    return RunFilter(source, destination, [&](uint8_t* out) {
        const Geometry g(source);
        CrtSrand(static_cast<uint32_t>(a));
        const int rows = g.height / a + 1;
        const int columns = g.width / a + 1;
        struct Seed {
            int64_t x, y;
        };
        std::vector<Seed> seeds;
        seeds.reserve(static_cast<size_t>(rows) * columns);
        for (int r = 0; r < rows; ++r) {
            const int64_t y = static_cast<int64_t>(r) * a + CrtRand() % a;
            for (int c = 0; c < columns; ++c)
                seeds.push_back({static_cast<int64_t>(c) * a + CrtRand() % a, y});
        }

        // Each pixel belongs to the seed at the smallest Manhattan distance, the lower
        // number on a tie. A pixel's own grid cell holds a seed at most 2a - 2 away, and a
        // seed three or more cells off in either direction is at least 2a + 1 away, so only
        // the 5 x 5 cells around the pixel can hold the winner. Searching them in seed
        // order gives the same choice as searching every seed.
        std::vector<int> cellOf(static_cast<size_t>(g.width) * g.height);
        std::vector<Pool> pools(seeds.size());
        for (int y = 0; y < g.height; ++y) {
            const int r0 = y / a;
            for (int x = 0; x < g.width; ++x) {
                const int c0 = x / a;
                int64_t best = static_cast<int64_t>(g.width) + g.height;
                int bestSeed = 0;
                for (int r = std::max(r0 - 2, 0); r <= std::min(r0 + 2, rows - 1); ++r) {
                    for (int c = std::max(c0 - 2, 0); c <= std::min(c0 + 2, columns - 1); ++c) {
                        const int index = r * columns + c;
                        const int64_t d = std::llabs(seeds[index].y - y) + std::llabs(seeds[index].x - x);
                        if (d < best) {
                            best = d;
                            bestSeed = index;
                        }
                    }
                }
                cellOf[static_cast<size_t>(y) * g.width + x] = bestSeed;
                pools[bestSeed].Add(source.Bits() + g.Offset(x, y), g.bitsPerPixel);
            }
        }
        for (int y = 0; y < g.height; ++y) {
            for (int x = 0; x < g.width; ++x) {
                int mean[3];
                pools[cellOf[static_cast<size_t>(y) * g.width + x]].Mean(g.bitsPerPixel, mean);
                WriteChannels(out + g.Offset(x, y), g.bitsPerPixel, mean);
            }
        }
    });
}

BOOL CFilter::FrostedGlass(const DibBuffer& source, BOOL useMask, const DibBuffer* mask,
                           DibBuffer& destination, int range)
{
    if (!MaskUsable(source, useMask, mask))
        return FALSE;
    // A range below 1 would draw modulo zero; 1 is the nearest that works.
    const int a = std::max(range, 1);
    return RunFilter(source, destination, [&](uint8_t* out) {
        const Geometry g(source);
        for (int y = 0; y < g.height; ++y) {
            for (int x = 0; x < g.width; ++x) {
                if (useMask && !IsSelected(mask->Bits() + g.Offset(x, y), g.bitsPerPixel))
                    continue;
                const int dy = RandomOffset(a);
                const int dx = RandomOffset(a);
                if (g.Inside(x + dx, y + dy))
                    CopyColour(out + g.Offset(x, y), source.Bits() + g.Offset(x + dx, y + dy),
                               g.bitsPerPixel);
            }
        }
    });
}

BOOL CFilter::GradedFrostedGlass(DibBuffer& destination, const DibBuffer& source,
                                 const DibBuffer& gradedMask)
{
    if (!Fits(source, gradedMask))
        return FALSE;
    return RunFilter(source, destination, [&](uint8_t* out) {
        const Geometry g(source);
        ForEachBandPixel(gradedMask, g, [&](int x, int y, int band) {
            const int m = kFrostedGlassRange[band];
            int dy, dx;
            if (g.Is16()) {
                // The 16-bit path only ever reaches below and to the right.
                dy = CrtRand() % m;
                dx = CrtRand() % m;
            } else {
                dy = RandomOffset(m);
                dx = RandomOffset(m);
            }
            if (g.Inside(x + dx, y + dy))
                CopyColour(out + g.Offset(x, y), source.Bits() + g.Offset(x + dx, y + dy),
                           g.bitsPerPixel);
        });
    });
}

BOOL CFilter::Ripple(DibBuffer& destination, const DibBuffer& source, int reach,
                     int wavelength, int shading, const POINT* centres, int count)
{
    if (reach == 0 || wavelength == 0)
        return FALSE;
    if (count > 0 && centres == nullptr)
        return FALSE;
    // Half a wavelength of 1 is 0, which would make the shading infinite; a wavelength
    // of 2 is the nearest one that works.
    if (wavelength == 1 || wavelength == -1)
        wavelength *= 2;
    return RunFilter(source, destination, [&](uint8_t* out) {
        const Geometry g(source);
        const RippleWave wave(g.bitsPerPixel, wavelength, shading);
        const bool unlimited = reach >= 500;
        // Each sum holds at most count channel values of at most 255, never negative.
        const bool narrowSums = count <= (1 << 23);
        std::vector<RippleDistance> distances(static_cast<size_t>(std::max(count, 0)));
        for (int y = 0; y < g.height; ++y) {
            for (int i = 0; i < count; ++i)
                distances[static_cast<size_t>(i)].StartRow(centres[i], y, g, wave.period);
            for (int x = 0; x < g.width; ++x) {
                int64_t sum[3] = {0, 0, 0};
                int samples = 0;
                for (int i = 0; i < count; ++i) {
                    RippleDistance& distance = distances[static_cast<size_t>(i)];
                    if (x > 0)
                        distance.Step(x, y, wave.period);
                    const int d = distance.d;
                    if (!unlimited && d > reach)
                        continue;
                    const int r = distance.r;
                    const POINT c = centres[i];
                    POINT s;
                    if (r == 0) {
                        if (d != 0)
                            continue;
                        s = c;
                    } else {
                        // d is not 0 here, so the pixel is not the centre and d is its
                        // length from it, as the point along the ray needs.
                        const int along = SaturateInt(static_cast<int64_t>(d) + wave.offsets[static_cast<size_t>(r)]);
                        s = along == 0 ? c : CMathSub::GetPointAtKnownLength(along, d, c.x, c.y, x, y);
                    }
                    if (!g.Inside(s.x, s.y))
                        continue;
                    int v[3];
                    ReadChannels(source.Bits() + g.Offset(s.x, s.y), g.bitsPerPixel, v);
                    const int* shade = &wave.shades[static_cast<size_t>(r) * 3];
                    for (int k = 0; k < 3; ++k)
                        sum[k] += Clamp(v[k] - shade[k], 0, wave.tops[k]);
                    ++samples;
                }
                if (samples == 0)
                    continue;
                int mean[3];
                if (samples == 1) {
                    for (int k = 0; k < 3; ++k)
                        mean[k] = static_cast<int>(sum[k]);
                } else if (narrowSums) {
                    // The same quotient; a 32-bit division takes a fraction of the time.
                    for (int k = 0; k < 3; ++k)
                        mean[k] = static_cast<int>(static_cast<uint32_t>(sum[k]) / static_cast<uint32_t>(samples));
                } else {
                    for (int k = 0; k < 3; ++k)
                        mean[k] = static_cast<int>(sum[k] / samples);
                }
                WriteChannels(out + g.Offset(x, y), g.bitsPerPixel, mean);
            }
        }
    });
}

BOOL CFilter::BulgePinch(const DibBuffer& source, DibBuffer& destination, int kind,
                         int strength, BOOL keepSource, int centreX, int centreY)
{
    // The output always starts as a copy of the source: a pixel whose sample falls outside
    // the image keeps its own colour, also without keepSource.
    return RunFilter(source, destination, [&](uint8_t* out) {
        const Geometry g(source);
        const int64_t shift = kind == 0 ? -static_cast<int64_t>(strength) : strength;
        const bool centreInside = g.Inside(centreX, centreY);
        for (int y = 0; y < g.height; ++y) {
            for (int x = 0; x < g.width; ++x) {
                const int d = CMathSub::GetLength(x, y, centreX, centreY);
                uint8_t* p = out + g.Offset(x, y);
                if (d + shift < 0) {
                    // Inside a bulge's core: the centre colour, or the pixel itself when the
                    // source is kept or the centre has no colour (it lies off the image).
                    if (!keepSource && centreInside)
                        CopyColour(p, source.Bits() + g.Offset(centreX, centreY), g.bitsPerPixel);
                    continue;
                }
                const POINT s = CMathSub::GetPointAtLength(SaturateInt(d + shift), centreX, centreY, x, y);
                if (g.Inside(s.x, s.y))
                    CopyColour(p, source.Bits() + g.Offset(s.x, s.y), g.bitsPerPixel);
            }
        }
    });
}
