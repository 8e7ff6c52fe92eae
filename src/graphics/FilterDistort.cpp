// Cell and displacement distortions: filters that move or pool pixels instead of mixing
// a neighbourhood. Whole-pixel moves copy the colour (the 32-bit fourth byte stays that
// of the pixel written); pooled means are per channel on the stored values (bytes, or
// 5-6-5 indices).
#include "graphics/Filter.h"

#include "graphics/FilterSupport.h"
#include "graphics/MathSub.h"
#include "platform/CrtRandom.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
        if (bitsPerPixel != 16)
            MakeShadedTables();
    }
    // The length along the ray of a pixel at length d, its remainder r.
    int Along(int d, int r) const { return SaturateInt(static_cast<int64_t>(d) + offsets[static_cast<size_t>(r)]); }
    // A channel value less a shade, clamped to 0 .. top (in 64 bits: a shade may be
    // anything an int holds).
    static int Shaded(int v, int shade, int top)
    {
        return static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(v) - shade, 0, top));
    }
    // Whether the shades add to the channels: all of them have the sign of the shading
    // times the wavelength.
    bool Lightens() const
    {
        return std::any_of(shades.begin(), shades.end(), [](int shade) { return shade < 0; });
    }

    // At 24 and 32 bits every channel takes the same shade: per remainder, where the 256
    // shaded byte values of its shade begin (one table per shade that occurs; a shade
    // of 256 or more either way gives the same values as 256).
    std::vector<uint8_t> shaded;
    std::vector<int> shadedAt;

private:
    void MakeShadedTables()
    {
        std::array<int, 513> table; // by shade + 256
        table.fill(-1);
        shadedAt.resize(static_cast<size_t>(period));
        for (size_t r = 0; r < shadedAt.size(); ++r) {
            const int shade = std::clamp(shades[r * 3], -256, 256);
            int& at = table[static_cast<size_t>(shade + 256)];
            if (at < 0) {
                at = static_cast<int>(shaded.size());
                for (int v = 0; v < 256; ++v)
                    shaded.push_back(static_cast<uint8_t>(Shaded(v, shade, 255)));
            }
            shadedAt[r] = at;
        }
    }
};

// The source pixel at (x, y), or null off the image.
inline const uint8_t* PixelAt(const DibBuffer& source, const Geometry& g, int64_t x, int64_t y)
{
    if (x < 0 || x >= g.width || y < 0 || y >= g.height)
        return nullptr;
    return source.Bits() + g.Offset(static_cast<int>(x), static_cast<int>(y));
}

// The lengths from the nearest to the farthest pixel of the image seen from the starts
// within a limit, as far as the pixels will look them up: the span a table by length
// covers, so that each entry is worked out once instead of per pixel.
struct LengthSpan {
    static constexpr int64_t kLimit = int64_t{1} << 20;

    int first = 1;
    size_t size = 0;

    LengthSpan(const Geometry& g, const POINT* starts, int count)
    {
        int64_t nearest = INT32_MAX, farthest = 0;
        for (int i = 0; i < count; ++i) {
            const POINT c = starts[i];
            if (std::llabs(c.x) > kLimit || std::llabs(c.y) > kLimit || g.width == 0 || g.height == 0)
                continue;
            nearest = std::min<int64_t>(nearest, CMathSub::GetLength(c.x, c.y, std::clamp(c.x, 0, g.width - 1),
                                                                    std::clamp(c.y, 0, g.height - 1)));
            for (const POINT corner : {POINT{0, 0}, POINT{g.width - 1, 0}, POINT{0, g.height - 1},
                                       POINT{g.width - 1, g.height - 1}})
                farthest = std::max<int64_t>(farthest, CMathSub::GetLength(c.x, c.y, corner.x, corner.y));
        }
        if (farthest < nearest)
            return;
        // No more entries than the pixels will look up.
        const int64_t lookups = std::min(static_cast<int64_t>(g.width) * g.height, kLimit) * count;
        first = static_cast<int>(std::max<int64_t>(nearest, 1));
        size = static_cast<size_t>(std::min({farthest - first + 1, kLimit, lookups}));
    }
    // The entry of length d, or -1 past the span.
    ptrdiff_t Index(int64_t d) const
    {
        const size_t i = static_cast<size_t>(d - first);
        return i < size ? static_cast<ptrdiff_t>(i) : -1;
    }
};

// The ratio of the length along a ray to the pixel's length d from its start, in float as
// GetPointAtKnownLength takes it, where the length along follows from d alone; the
// lengths of the span have it in a table.
class RayRatios {
public:
    template <typename Along>
    RayRatios(const Geometry& g, const POINT* starts, int count, Along along) : m_span(g, starts, count)
    {
        m_ratio.resize(m_span.size);
        for (size_t i = 0; i < m_ratio.size(); ++i)
            m_ratio[i] = Divide(along(m_span.first + static_cast<int>(i)), m_span.first + static_cast<int>(i));
    }
    float At(int along, int d) const
    {
        const ptrdiff_t i = m_span.Index(d);
        return i >= 0 ? m_ratio[static_cast<size_t>(i)] : Divide(along, d);
    }

private:
    static float Divide(int along, int d) { return static_cast<float>(along) / static_cast<float>(d); }

    LengthSpan m_span;
    std::vector<float> m_ratio;
};

// The truncated length of a pixel from a point, followed along a row. While every
// difference stays below 2^23 the squared length is an exact integer below 2^47, where
// the truncated double square root is the integer square root and within the drawing
// reach; so a step of one pixel moves the length by at most one, found without a square
// root. A point further off takes the length afresh at every pixel.
class RowLength {
public:
    static constexpr int64_t kTrackedLimit = int64_t{1} << 22;

    int d = 0;
    bool tracked = false;

    static bool Tracks(POINT c, const Geometry& g)
    {
        return std::llabs(c.x) <= kTrackedLimit && std::llabs(c.y) <= kTrackedLimit && g.width <= kTrackedLimit &&
               g.height <= kTrackedLimit;
    }

    void StartRow(POINT c, int y, const Geometry& g)
    {
        m_centre = c;
        m_y = y;
        m_acrossY = static_cast<double>(y) - static_cast<double>(c.y);
        tracked = Tracks(c, g);
        d = CMathSub::GetLength(c.x, c.y, 0, y);
        const int64_t dx = -static_cast<int64_t>(c.x);
        const int64_t dy = static_cast<int64_t>(y) - c.y;
        m_squared = tracked ? dx * dx + dy * dy : 0;
    }
    // From pixel x - 1 to pixel x of the row; when tracked, gives the move of the length
    // (-1, 0 or 1).
    int Step(int x)
    {
        if (!tracked) {
            d = CMathSub::GetLength(m_centre.x, m_centre.y, x, m_y);
            return 0;
        }
        m_squared += 2 * (static_cast<int64_t>(x) - 1 - m_centre.x) + 1;
        const int64_t next = static_cast<int64_t>(d) + 1;
        if (next * next <= m_squared) {
            ++d;
            return 1;
        }
        if (static_cast<int64_t>(d) * d > m_squared) {
            --d;
            return -1;
        }
        return 0;
    }
    // The source pixel at the point `along` from the point on the ray through pixel x of
    // the row (its length d not 0), as GetPointAtKnownLength places it, or null when that
    // point is off the image. Tracked, the point and the image lie within 2^22 of the
    // origin, so both differences stay below 2^23 and the ratio at most 2^31: each product
    // is below 2^54 and truncates exactly in 64 bits, and only a point past the int range
    // or the drawing reach is moved by their limits, which keeps it off the image. So the
    // point is on the image exactly when that of GetPointAtKnownLength is, and is the same
    // point.
    const uint8_t* RayPoint(const DibBuffer& source, const Geometry& g, int x, int along,
                            const RayRatios& ratios) const
    {
        if (!tracked) {
            const POINT s = CMathSub::GetPointAtKnownLength(along, d, m_centre.x, m_centre.y, x, m_y);
            return PixelAt(source, g, s.x, s.y);
        }
        const double ratio = ratios.At(along, d);
        const double acrossX = static_cast<double>(x) - static_cast<double>(m_centre.x);
        const int64_t sx = m_centre.x + static_cast<int64_t>(acrossX * ratio);
        const int64_t sy = m_centre.y + static_cast<int64_t>(m_acrossY * ratio);
        return PixelAt(source, g, sx, sy);
    }

private:
    POINT m_centre{0, 0};
    int m_y = 0;
    double m_acrossY = 0;
    int64_t m_squared = 0;
};

// What a pixel at length d from a ripple centre samples: the ratio of the length along
// the ray to d (0 where the length along is 0, which puts the point on the centre, as
// the centre itself does) and the remainder r of d by the wavelength, or no sample (r -1)
// past the reach or a whole number of wavelengths away from the centre. The lengths of
// the span have it in a table.
struct RippleStep {
    double ratio; // a float, held as a double for the products
    int r;
};

class RippleSteps {
public:
    RippleSteps(const Geometry& g, const POINT* centres, int count, const RippleWave& wave, int reach)
        : m_wave(wave), m_reach(reach), m_span(g, centres, count)
    {
        m_steps.resize(m_span.size);
        for (size_t i = 0; i < m_steps.size(); ++i)
            m_steps[i] = Make(m_span.first + static_cast<int>(i));
    }
    RippleStep At(int64_t d) const
    {
        const ptrdiff_t i = m_span.Index(d);
        return i >= 0 ? m_steps[static_cast<size_t>(i)] : Make(static_cast<int>(d));
    }
    // The length along the ray of a sampled pixel at length d, its step s.
    int Along(int d, const RippleStep& s) const { return s.r == 0 ? 0 : m_wave.Along(d, s.r); }
    // The lengths the table holds: from First() on, Size() of them.
    int First() const { return m_span.first; }
    size_t Size() const { return m_steps.size(); }
    const RippleStep& Entry(size_t i) const { return m_steps[i]; }

private:
    RippleStep Make(int d) const
    {
        const int r = d % m_wave.period;
        if (d > m_reach || (r == 0 && d != 0))
            return {0.0, -1};
        const int along = r == 0 ? 0 : m_wave.Along(d, r);
        return {along == 0 ? 0.0 : static_cast<double>(static_cast<float>(along) / static_cast<float>(d)), r};
    }

    const RippleWave& m_wave;
    int m_reach;
    LengthSpan m_span;
    std::vector<RippleStep> m_steps;
};

// Asks for a row of the output or of the source ahead of its use: the means are written
// into the one and take the fourth bytes of the other, and the samples of a row read the
// source rows about it, which would otherwise wait on memory.
inline void PrefetchRow(const uint8_t* row, size_t bytes)
{
#if defined(__SSE2__)
    for (size_t i = 0; i < bytes; i += 64)
        _mm_prefetch(reinterpret_cast<const char*>(row + i), _MM_HINT_T0);
#else
    (void)row;
    (void)bytes;
#endif
}

// The means of the samples of a pixel from their sums. Up to 4096 samples a mean is a
// multiplication: with m = floor(2^32 / samples) + 1, sum * m / 2^32 exceeds
// sum / samples by less than sum / 2^32, below 1 / samples while sum * samples < 2^32,
// and a sum of samples values up to 255 keeps it there; so the floor is the quotient.
class SampleMeans {
public:
    // narrowSums: every sum is below 2^31.
    SampleMeans(int count, bool narrowSums)
        : m_inverse(static_cast<size_t>(std::clamp(count, 0, 4096)) + 1), m_narrow(narrowSums)
    {
        for (size_t samples = 1; samples < m_inverse.size(); ++samples)
            m_inverse[samples] = (uint64_t{1} << 32) / samples + 1;
    }
    template <typename Sum>
    void Of(const Sum* sum, int samples, int mean[3]) const
    {
        if (static_cast<size_t>(samples) < m_inverse.size()) {
            for (int k = 0; k < 3; ++k)
                mean[k] = static_cast<int>((static_cast<uint64_t>(sum[k]) * m_inverse[static_cast<size_t>(samples)]) >> 32);
        } else if (m_narrow) {
            // The same quotient; a 32-bit division takes a fraction of the time.
            for (int k = 0; k < 3; ++k)
                mean[k] = static_cast<int>(static_cast<uint32_t>(sum[k]) / static_cast<uint32_t>(samples));
        } else {
            for (int k = 0; k < 3; ++k)
                mean[k] = static_cast<int>(static_cast<int64_t>(sum[k]) / samples);
        }
    }

private:
    std::vector<uint64_t> m_inverse; // per sample count
    bool m_narrow;
};

// The columns of a row of some width on each side of a centre at column cx: x = cx + k
// from the centre on for k in rightFirst .. rightLast, and x = cx - k left of it for k in
// leftFirst .. leftLast (a side with first past last has none). Together they run from
// kLo to kHi without a gap.
struct RippleSides {
    int64_t rightFirst, rightLast, leftFirst, leftLast, kLo, kHi;

    RippleSides(int64_t cx, int width)
        : rightFirst(std::max<int64_t>(-cx, 0)), rightLast(width - 1 - cx),
          leftFirst(std::max<int64_t>(cx - (width - 1), 1)), leftLast(cx),
          kLo(HasRight() ? rightFirst : leftFirst), kHi(std::max(rightLast, leftLast))
    {
    }
    bool HasRight() const { return rightFirst <= rightLast; }
    bool HasLeft() const { return leftFirst <= leftLast; }
    bool Right(int64_t k) const { return rightFirst <= k && k <= rightLast; }
    bool Left(int64_t k) const { return leftFirst <= k && k <= leftLast; }
    // The last column from k on before either side starts or ends.
    int64_t PieceEnd(int64_t k) const
    {
        int64_t last = kHi;
        for (const int64_t bound : {rightFirst - 1, rightLast, leftFirst - 1, leftLast})
            if (bound >= k && bound < last)
                last = bound;
        return last;
    }
};

// Where the pixels k columns from a centre sample on one row, k = kLo .. kHi: the offsets
// of their points along the ray from the centre (off the picture where the pixel takes no
// sample) and their shading. The lengths are followed as RowLength follows them and the
// points found as RowLength::RayPoint finds them, with the same bounds on the products.
// The pixels k columns left and right of the centre have the same length and the same
// point but for the sign of its column offset (the product changes sign exactly and
// truncates toward zero), so the offsets are worked out once per k for both sides.
class RippleColumns {
public:
    void Find(const RippleSteps& steps, const RippleWave& wave, POINT c, int y, int64_t kLo, int64_t kHi);

    const int32_t* Across() const { return m_across.data(); }
    const int32_t* Down() const { return m_down.data(); }
    const int32_t* Shades() const { return m_shading.data(); }

private:
    void FollowLengths(const RippleSteps& steps, const RippleWave& wave, int64_t dy, int64_t kLo, size_t n);
    void TakeProducts(int64_t dy, int64_t kLo, size_t n);
    // What a column whose length has step s takes: its ratio, one that sends its point off
    // the picture when it takes no sample, and its shading.
    static void ColumnStep(const RippleStep& s, const RippleWave& wave, double& ratio, int32_t& shade)
    {
        ratio = s.r < 0 ? kOffRatio : s.ratio;
        shade = s.r < 0 ? 0 : Shading(wave, s.r);
    }
    // The same for every length of the steps' table, looked up as the length moves.
    void TableSteps(const RippleSteps& steps, const RippleWave& wave)
    {
        m_columnRatios.resize(steps.Size());
        m_columnShading.resize(steps.Size());
        for (size_t i = 0; i < steps.Size(); ++i)
            ColumnStep(steps.Entry(i), wave, m_columnRatios[i], m_columnShading[i]);
    }
    // Where the shading of remainder r starts: its three shades at 16 bits, its table of
    // shaded bytes at 24 and 32.
    static int32_t Shading(const RippleWave& wave, int r)
    {
        return wave.shadedAt.empty() ? r * 3 : wave.shadedAt[static_cast<size_t>(r)];
    }
    // A tracked centre and picture lie within 2^22 of the origin: a point further off than
    // 2^30 is off the picture, and is held at that distance (held before the truncation,
    // which gives the same whole numbers and lets the products be taken side by side).
    static constexpr double kOffPicture = 1 << 30;
    static constexpr double kOffRatio = kOffPicture * 4;
    static int32_t Offset(double product)
    {
        const double held = product < -kOffPicture ? -kOffPicture : product;
        return static_cast<int32_t>(held > kOffPicture ? kOffPicture : held);
    }

    // Per column, k from its least on the row.
    std::vector<double> m_ratios;
    std::vector<int32_t> m_across, m_down, m_shading;
    // Per length of the steps' table, what a column of that length takes.
    std::vector<double> m_columnRatios;
    std::vector<int32_t> m_columnShading;
};

void RippleColumns::Find(const RippleSteps& steps, const RippleWave& wave, POINT c, int y, int64_t kLo, int64_t kHi)
{
    const size_t n = static_cast<size_t>(kHi - kLo + 1);
    if (m_across.size() < n) {
        m_ratios.resize(n);
        m_across.resize(n);
        m_down.resize(n);
        m_shading.resize(n);
    }
    const int64_t dy = static_cast<int64_t>(y) - c.y;
    FollowLengths(steps, wave, dy, kLo, n);
    TakeProducts(dy, kLo, n);
    // A pixel without a sample takes a ratio that sends its point off the picture either
    // way, but for the centre itself (k and dy 0, past a negative reach).
    if (kLo == 0 && dy == 0 && steps.At(0).r < 0)
        m_down[0] = static_cast<int32_t>(kOffPicture);
}

// Each column's ratio and shading, the lengths followed one after the other (a length
// holds for several columns, so its step is looked up only when it moves).
void RippleColumns::FollowLengths(const RippleSteps& steps, const RippleWave& wave, int64_t dy, int64_t kLo,
                                  size_t n)
{
    // The squared length, the length (the truncated double square root, as GetLength
    // takes it) and the square of the next length; k only grows, so the length never
    // falls.
    int64_t squared = kLo * kLo + dy * dy;
    int64_t d = static_cast<int64_t>(std::sqrt(static_cast<double>(squared)));
    int64_t above = (d + 1) * (d + 1);
    double* ratios = m_ratios.data();
    int32_t* shading = m_shading.data();
    double ratio = 0;
    int32_t shade = 0;
    if (m_columnRatios.size() != steps.Size())
        TableSteps(steps, wave);
    const int64_t first = steps.First();
    const auto take = [&] {
        const uint64_t i = static_cast<uint64_t>(d - first);
        if (i < m_columnRatios.size()) {
            ratio = m_columnRatios[i];
            shade = m_columnShading[i];
            return;
        }
        ColumnStep(steps.At(d), wave, ratio, shade);
    };
    take();
    ratios[0] = ratio;
    shading[0] = shade;
    for (size_t j = 1; j < n; ++j) {
        squared += 2 * (kLo + static_cast<int64_t>(j)) - 1;
        if (squared >= above) {
            above += 2 * ++d + 1;
            take();
        }
        ratios[j] = ratio;
        shading[j] = shade;
    }
}

// The products of the ratios, which depend on nothing before them and are worked out
// several at a time.
void RippleColumns::TakeProducts(int64_t dy, int64_t kLo, size_t n)
{
    const double acrossY = static_cast<double>(dy);
    const double* ratios = m_ratios.data();
    int32_t* across = m_across.data();
    int32_t* down = m_down.data();
    size_t j = 0;
#if defined(__SSE2__)
    // Two columns at a time; each lane as Offset below.
    const __m128d low = _mm_set1_pd(-kOffPicture), high = _mm_set1_pd(kOffPicture), rowY = _mm_set1_pd(acrossY);
    const __m128d two = _mm_set1_pd(2.0);
    __m128d k = _mm_set_pd(static_cast<double>(kLo + 1), static_cast<double>(kLo));
    for (; j + 2 <= n; j += 2, k = _mm_add_pd(k, two)) {
        const __m128d ratio = _mm_loadu_pd(ratios + j);
        const __m128d a = _mm_min_pd(_mm_max_pd(_mm_mul_pd(k, ratio), low), high);
        const __m128d b = _mm_min_pd(_mm_max_pd(_mm_mul_pd(rowY, ratio), low), high);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(across + j), _mm_cvttpd_epi32(a));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(down + j), _mm_cvttpd_epi32(b));
    }
#endif
    for (; j < n; ++j) {
        across[j] = Offset(static_cast<double>(kLo + static_cast<int64_t>(j)) * ratios[j]);
        down[j] = Offset(acrossY * ratios[j]);
    }
}

// The samples a row of a ripple gathers from its centres: per pixel the sums of the
// shaded channel values and their count, one centre at a time (integer sums, so the
// order does not change them). Sum is 32 bits wide where the count of centres keeps every
// sum below 2^31, which halves what each row clears and adds to.
template <typename Sum>
class RippleRow {
public:
    RippleRow(int width, int count, bool narrowSums)
        : m_sums(static_cast<size_t>(width) * 3), m_samples(static_cast<size_t>(width)),
          m_means(count, narrowSums)
    {
    }

    // The samples of one centre for row y.
    void AddCentre(const DibBuffer& source, const Geometry& g, const RippleWave& wave, const RippleSteps& steps,
                   POINT c, int y)
    {
        if (!RowLength::Tracks(c, g))
            AddFarCentre(source, g, wave, steps, c, y);
        else if (g.Is16())
            AddTrackedCentre<16>(source, g, wave, steps, c, y);
        else
            AddTrackedCentre<24>(source, g, wave, steps, c, y);
    }
    // The mean of each pixel that has samples; the others keep their colour. The sums
    // are left clear for the next row.
    void WriteMeans(const Geometry& g, const uint8_t* /*sourceRow*/, uint8_t* row)
    {
        for (int x = 0; x < g.width; ++x) {
            const int samples = m_samples[static_cast<size_t>(x)];
            if (samples == 0)
                continue;
            Sum* sum = &m_sums[static_cast<size_t>(x) * 3];
            int mean[3];
            m_means.Of(sum, samples, mean);
            WriteChannels(row + static_cast<size_t>(x) * g.bytesPerPixel, g.bitsPerPixel, mean);
            std::fill(sum, sum + 3, 0);
            m_samples[static_cast<size_t>(x)] = 0;
        }
    }

private:
    // A centre whose lengths are followed along the row (see RippleColumns).
    template <int kBits>
    void AddTrackedCentre(const DibBuffer& source, const Geometry& g, const RippleWave& wave,
                          const RippleSteps& steps, POINT c, int y)
    {
        if (g.width == 0)
            return;
        const RippleSides sides(c.x, g.width);
        m_columns.Find(steps, wave, c, y, sides.kLo, sides.kHi);
        if (sides.HasRight())
            SampleSide<kBits, 1>(source, g, wave, c, c.x + sides.rightFirst, g.width - 1, sides.kLo);
        if (sides.HasLeft())
            SampleSide<kBits, -1>(source, g, wave, c, 0, c.x - sides.leftFirst, sides.kLo);
    }
    // The samples of the pixels first .. last of the row on one side of the centre.
    template <int kBits, int kSide>
    void SampleSide(const DibBuffer& source, const Geometry& g, const RippleWave& wave, POINT c, int64_t first,
                    int64_t last, int64_t kLo)
    {
        const uint8_t* bits = source.Bits();
        const uint64_t width = static_cast<uint64_t>(g.width), height = static_cast<uint64_t>(g.height);
        const size_t stride = static_cast<size_t>(g.stride), bytes = static_cast<size_t>(g.bytesPerPixel);
        const int32_t* across = m_columns.Across();
        const int32_t* down = m_columns.Down();
        const int32_t* shading = m_columns.Shades();
        for (int64_t x = first; x <= last; ++x) {
            const size_t j = static_cast<size_t>(kSide * (x - c.x) - kLo);
            const int64_t sx = c.x + kSide * static_cast<int64_t>(across[j]);
            const int64_t sy = c.y + static_cast<int64_t>(down[j]);
            if (static_cast<uint64_t>(sx) >= width || static_cast<uint64_t>(sy) >= height)
                continue;
            const uint8_t* from = bits + static_cast<size_t>(sy) * stride + static_cast<size_t>(sx) * bytes;
            Sum* sum = &m_sums[static_cast<size_t>(x) * 3];
            if constexpr (kBits == 16) {
                int v[3];
                ReadChannels(from, kBits, v);
                const int* shade = &wave.shades[static_cast<size_t>(shading[j])];
                for (int k = 0; k < 3; ++k)
                    sum[k] += RippleWave::Shaded(v[k], shade[k], wave.tops[k]);
            } else {
                const uint8_t* shaded = &wave.shaded[static_cast<size_t>(shading[j])];
                for (int k = 0; k < 3; ++k)
                    sum[k] += shaded[from[k]];
            }
            ++m_samples[static_cast<size_t>(x)];
        }
    }
    // A centre so far off that each length is taken afresh, and each point along the ray
    // as GetPointAtKnownLength places it.
    void AddFarCentre(const DibBuffer& source, const Geometry& g, const RippleWave& wave, const RippleSteps& steps,
                      POINT c, int y)
    {
        for (int x = 0; x < g.width; ++x) {
            const int d = CMathSub::GetLength(c.x, c.y, x, y);
            const RippleStep s = steps.At(d);
            if (s.r < 0)
                continue;
            const int along = steps.Along(d, s);
            const uint8_t* from = nullptr;
            if (along == 0) {
                from = PixelAt(source, g, c.x, c.y);
            } else {
                const POINT p = CMathSub::GetPointAtKnownLength(along, d, c.x, c.y, x, y);
                from = PixelAt(source, g, p.x, p.y);
            }
            if (from != nullptr)
                AddSample(x, from, g, wave, s.r);
        }
    }
    void AddSample(int x, const uint8_t* from, const Geometry& g, const RippleWave& wave, int r)
    {
        int v[3];
        ReadChannels(from, g.bitsPerPixel, v);
        const int* shade = &wave.shades[static_cast<size_t>(r) * 3];
        Sum* sum = &m_sums[static_cast<size_t>(x) * 3];
        for (int k = 0; k < 3; ++k)
            sum[k] += RippleWave::Shaded(v[k], shade[k], wave.tops[k]);
        ++m_samples[static_cast<size_t>(x)];
    }

    std::vector<Sum> m_sums;
    std::vector<int> m_samples;
    SampleMeans m_means;
    RippleColumns m_columns;
};

#if defined(__SSE2__)
// The samples of a row at 24 and 32 bits, with 32-bit sums: per pixel four 32-bit lanes,
// the three channels and the count of samples, so that a sample is one widening and one
// addition. Every channel takes the same shade, of one sign for the whole wave: a
// saturating byte subtraction (or addition) of at most 255 clamps to 0 .. 255 as the
// shade does.
class ByteSampleSums {
public:
    ByteSampleSums(int width, int count)
        : m_lanes(static_cast<size_t>(width)), m_reciprocals(static_cast<size_t>(std::clamp(count, 0, 4096)) + 1),
          m_means(count, true)
    {
        // The least float not below 1 / samples (samples times it is exact in a double).
        for (size_t samples = 1; samples < m_reciprocals.size(); ++samples) {
            float& r = m_reciprocals[samples];
            r = 1.0f / static_cast<float>(samples);
            if (static_cast<double>(r) * static_cast<double>(samples) < 1.0)
                r = std::nextafter(r, 2.0f);
        }
    }

    // The sums of the pixels, handed out so that a walk holds their address in a register:
    // a store of a vector type may change any memory for the compiler, which would load
    // the address from this object again after each sample.
    struct alignas(16) Lanes {
        int32_t lane[4];
    };
    Lanes* Sums() { return m_lanes.data(); }
    // Pixel x takes the sample of the pixel at column sx of a source row, if on the
    // picture, shaded by the shade bytes.
    template <int kBytes, bool kLightens>
    static void Add(Lanes* lanes, int64_t x, const uint8_t* row, int64_t sx, uint64_t width, __m128i shade)
    {
        if (static_cast<uint64_t>(sx) >= width)
            return;
        const __m128i pixel = Counted<kBytes>(row, sx);
        const __m128i shaded = kLightens ? _mm_adds_epu8(pixel, shade) : _mm_subs_epu8(pixel, shade);
        const __m128i zero = _mm_setzero_si128();
        AddLanes(lanes, x, _mm_unpacklo_epi16(_mm_unpacklo_epi8(shaded, zero), zero));
    }
    // Pixels x and xLeft take the samples at columns sx and sxLeft of the same source row,
    // with the same shade (both bytes wide in the shade's two low words): shaded together
    // where both are on the picture.
    template <int kBytes, bool kLightens>
    static void AddPair(Lanes* lanes, int64_t x, int64_t xLeft, const uint8_t* row, int64_t sx, int64_t sxLeft,
                        uint64_t width, __m128i shade)
    {
        if (static_cast<uint64_t>(sx) >= width || static_cast<uint64_t>(sxLeft) >= width) {
            Add<kBytes, kLightens>(lanes, x, row, sx, width, shade);
            Add<kBytes, kLightens>(lanes, xLeft, row, sxLeft, width, shade);
            return;
        }
        const __m128i pixels = _mm_unpacklo_epi32(Counted<kBytes>(row, sx), Counted<kBytes>(row, sxLeft));
        const __m128i shaded = kLightens ? _mm_adds_epu8(pixels, shade) : _mm_subs_epu8(pixels, shade);
        const __m128i zero = _mm_setzero_si128();
        const __m128i words = _mm_unpacklo_epi8(shaded, zero);
        AddLanes(lanes, x, _mm_unpacklo_epi16(words, zero));
        AddLanes(lanes, xLeft, _mm_unpackhi_epi16(words, zero));
    }
    // The mean of each pixel that has samples; the others keep their colour. The sums
    // are left clear for the next row (a pixel without samples has none to clear).
    void WriteMeans(const Geometry& g, const uint8_t* sourceRow, uint8_t* row)
    {
        if (g.bytesPerPixel == 4)
            WriteMeans<4>(g.width, sourceRow, row);
        else
            WriteMeans<3>(g.width, sourceRow, row);
    }

private:
    // Up to 4096 samples a mean is a float product: a sum s of n samples is below 2^20, so
    // exact as a float, and with r the least float not below 1 / n, s * r lies within
    // s / n .. s / n + 2^-15 before its rounding, which moves it by at most 2^-16 and not
    // below a whole s / n: the truncation is the quotient, as the gap to the next whole
    // number is at least 1 / n >= 2^-12. The fourth byte of a 32-bit pixel is read from the
    // source, a copy of which the row holds: the source row is at hand from the sampling.
    template <int kBytes>
    void WriteMeans(int width, const uint8_t* sourceRow, uint8_t* row)
    {
        size_t x = 0;
        if constexpr (kBytes == 4) {
            for (; x + 2 <= static_cast<size_t>(width); x += 2) {
                if (!WritePair(x, sourceRow, row)) {
                    WriteMean<4>(x, sourceRow, row);
                    WriteMean<4>(x + 1, sourceRow, row);
                }
            }
        }
        for (; x < static_cast<size_t>(width); ++x)
            WriteMean<kBytes>(x, sourceRow, row);
    }
    // The means of the 32-bit pixels x and x + 1 together, where both have a count of
    // samples the reciprocals cover (a count of 0 wraps past them); false otherwise.
    bool WritePair(size_t x, const uint8_t* sourceRow, uint8_t* row)
    {
        Lanes& first = m_lanes[x];
        Lanes& second = m_lanes[x + 1];
        const size_t firstCount = Count(first), secondCount = Count(second);
        if (firstCount - 1 >= m_reciprocals.size() - 1 || secondCount - 1 >= m_reciprocals.size() - 1)
            return false;
        const __m128i words = _mm_packs_epi32(Means(first, firstCount), Means(second, secondCount));
        first = Lanes{};
        second = Lanes{};
        uint64_t bytes = 0;
        _mm_storel_epi64(reinterpret_cast<__m128i*>(&bytes), _mm_packus_epi16(words, words));
        const uint64_t fourths = LoadWord<uint64_t>(sourceRow + x * 4) & 0xFF000000FF000000u;
        StoreWord<uint64_t>(row + x * 4, fourths | (bytes & 0x00FFFFFF00FFFFFFu));
        return true;
    }
    // The mean of pixel x, if it has samples.
    template <int kBytes>
    void WriteMean(size_t x, const uint8_t* sourceRow, uint8_t* row)
    {
        Lanes& sums = m_lanes[x];
        const size_t samples = Count(sums);
        if (samples == 0)
            return;
        const Lanes taken = sums;
        sums = Lanes{};
        uint8_t* to = row + x * kBytes;
        if (samples >= m_reciprocals.size()) {
            int mean[3];
            m_means.Of(taken.lane, static_cast<int>(samples), mean);
            WriteChannels(to, 24, mean);
            return;
        }
        __m128i means = Means(taken, samples);
        means = _mm_packs_epi32(means, means);
        const uint32_t bytes = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(means, means)));
        if constexpr (kBytes == 4) {
            const uint32_t fourth = LoadWord<uint32_t>(sourceRow + x * 4) & 0xFF000000u;
            StoreWord<uint32_t>(to, fourth | (bytes & 0xFFFFFFu));
        } else {
            StoreWord<uint16_t>(to, static_cast<uint16_t>(bytes));
            to[2] = static_cast<uint8_t>(bytes >> 16);
        }
    }
    // The count of samples in sums (see Counted).
    static size_t Count(const Lanes& sums) { return static_cast<uint32_t>(sums.lane[3]) / 255u; }
    // The means of sums of a count of samples the reciprocals cover, in 32-bit lanes.
    __m128i Means(const Lanes& sums, size_t samples) const
    {
        const __m128 values = _mm_cvtepi32_ps(_mm_load_si128(reinterpret_cast<const __m128i*>(sums.lane)));
        return _mm_cvttps_epi32(_mm_mul_ps(values, _mm_set1_ps(m_reciprocals[samples])));
    }
    static void AddLanes(Lanes* lanes, int64_t x, __m128i sample)
    {
        __m128i* sum = reinterpret_cast<__m128i*>(lanes[static_cast<size_t>(x)].lane);
        _mm_store_si128(sum, _mm_add_epi32(_mm_load_si128(sum), sample));
    }
    // The three channel bytes of the pixel at column sx of a row and 255 in the fourth
    // (which the shade leaves alone), so that the fourth sum is 255 times the count of
    // samples. A 24-bit pixel is read as its three bytes: the last of the picture may end
    // the buffer.
    template <int kBytes>
    static __m128i Counted(const uint8_t* row, int64_t sx)
    {
        const uint8_t* p = row + static_cast<size_t>(sx) * kBytes;
        const uint32_t colour = kBytes == 4 ? LoadWord<uint32_t>(p)
                                            : LoadWord<uint16_t>(p) | static_cast<uint32_t>(p[2]) << 16;
        return _mm_cvtsi32_si128(static_cast<int>(colour | 0xFF000000u));
    }

    std::vector<Lanes> m_lanes;
    std::vector<float> m_reciprocals; // per sample count
    SampleMeans m_means;
};

// The same row as RippleRow at 24 and 32 bits where every centre's lengths are followed
// along the row (see RippleColumns): in one walk along the columns k from the centre,
// the pixels k columns left and right of it take their samples as the length is followed.
// The source row and shade of a column follow from its length alone, so they are worked
// out only where the length moves; a column whose length takes no sample is skipped
// whole.
class RippleByteRow {
public:
    RippleByteRow(const Geometry& g, int count, const RippleWave& wave, const RippleSteps& steps)
        : m_sums(g.width, count), m_lightens(wave.Lightens())
    {
        m_takes.resize(steps.Size());
        for (size_t i = 0; i < steps.Size(); ++i)
            m_takes[i] = TakeOf(steps.Entry(i), wave);
    }

    // The samples of one tracked centre for row y.
    void AddCentre(const DibBuffer& source, const Geometry& g, const RippleWave& wave, const RippleSteps& steps,
                   POINT c, int y)
    {
        if (g.width == 0)
            return;
        const Place place{m_takes.data(), m_takes.size(), steps.First(), &steps, &wave, source.Bits(),
                          static_cast<size_t>(g.stride), static_cast<uint64_t>(g.height),
                          static_cast<int64_t>(y) - c.y, c.y, static_cast<double>(static_cast<int64_t>(y) - c.y)};
        if (g.bytesPerPixel == 4)
            AddCentre<4>(place, c.x, static_cast<uint64_t>(g.width));
        else
            AddCentre<3>(place, c.x, static_cast<uint64_t>(g.width));
    }
    void WriteMeans(const Geometry& g, const uint8_t* sourceRow, uint8_t* row)
    {
        m_sums.WriteMeans(g, sourceRow, row);
    }

private:
    // What a pixel at a length takes: the ratio of the length along the ray to it, and
    // the shade bytes (at most 255 in each of the three low bytes), or -1 for no sample.
    struct Take {
        double ratio;
        int64_t shade; // the bytes in both halves, for the two pixels of a pair
    };
    static Take TakeOf(const RippleStep& s, const RippleWave& wave)
    {
        if (s.r < 0)
            return {0.0, -1};
        const int64_t bytes = std::min(std::abs(wave.shades[static_cast<size_t>(s.r) * 3]), 255) * 0x010101;
        return {s.ratio, bytes | bytes << 32};
    }
    // A length past the table.
    static Take TakeFar(const RippleSteps& steps, const RippleWave& wave, int64_t d)
    {
        return TakeOf(steps.At(d), wave);
    }

    // Where the pixels of row y at a length from centre c sample: the point of a column
    // k is (c.x +- k * ratio, c.y + dy * ratio), each product truncated; so the source
    // row and the shade follow from the length.
    struct Place {
        const Take* takes;
        size_t takeCount;
        int64_t first;
        const RippleSteps* steps;
        const RippleWave* wave;
        const uint8_t* bits;
        size_t stride;
        uint64_t height;
        int64_t dy, cy;
        double acrossY;

        Take At(int64_t d) const
        {
            const uint64_t i = static_cast<uint64_t>(d - first);
            return i < takeCount ? takes[i] : TakeFar(*steps, *wave, d);
        }
        // The ratio, source row and shade of a length that takes take; the row null where
        // the length takes no sample or its point is off the rows.
        void Use(const Take& take, double& ratio, const uint8_t*& row, __m128i& shade) const
        {
            row = nullptr;
            if (take.shade < 0)
                return;
            ratio = take.ratio;
            shade = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&take.shade));
            const int64_t sy = cy + static_cast<int64_t>(acrossY * ratio);
            if (static_cast<uint64_t>(sy) < height)
                row = bits + static_cast<size_t>(sy) * stride;
        }
    };
    // A walk along the columns k from the centre, k only growing: the length followed as
    // RowLength follows it (the squared length, the length and the square of the next
    // one), and what the column's pixels take.
    struct Walk {
        int64_t k, squared, d, above;
        double ratio;
        const uint8_t* row;
        __m128i shade;
    };

    template <int kBytes>
    void AddCentre(const Place& place, int64_t cx, uint64_t width)
    {
        if (m_lightens)
            WalkSides<kBytes, true>(place, cx, width);
        else
            WalkSides<kBytes, false>(place, cx, width);
    }
    template <int kBytes, bool kLightens>
    void WalkSides(const Place& place, int64_t cx, uint64_t width);
    template <int kBytes, bool kLightens, bool kInTable>
    void WalkPieces(const Place& place, const RippleSides& sides, Walk& walk, int64_t cx, uint64_t width);
    // The columns first .. last (first the walk's column or the next), where the pixels
    // right, left or on both sides of the centre are on the row. The walk and place are
    // copied so that the compiler holds them in registers.
    template <int kBytes, bool kLightens, bool kInTable, bool kRight, bool kLeft>
    void WalkColumns(const Place& shared, Walk& walk, int64_t first, int64_t last, int64_t cx, uint64_t width)
    {
        const Place place = shared;
        int64_t k = walk.k, squared = walk.squared, d = walk.d, above = walk.above;
        double ratio = walk.ratio;
        const uint8_t* row = walk.row;
        __m128i shade = walk.shade;
        // Where every length has its entry, the entries are followed one by one.
        const Take* take = kInTable ? place.takes + (d - place.first) : nullptr;
        const auto step = [&] {
            ++k;
            squared += 2 * k - 1;
            if (squared >= above) {
                above += 2 * ++d + 1;
                if constexpr (kInTable)
                    place.Use(*++take, ratio, row, shade);
                else
                    place.Use(place.At(d), ratio, row, shade);
            }
        };
        if (k < first)
            step();
        ByteSampleSums::Lanes* sums = m_sums.Sums();
        for (;;) {
            if (row != nullptr) {
                // Tracked, the product is below 2^54 and truncates exactly (see RowLength).
                const int64_t across = static_cast<int64_t>(static_cast<double>(k) * ratio);
                if constexpr (kRight && kLeft)
                    ByteSampleSums::AddPair<kBytes, kLightens>(sums, cx + k, cx - k, row, cx + across, cx - across,
                                                               width, shade);
                else if constexpr (kRight)
                    ByteSampleSums::Add<kBytes, kLightens>(sums, cx + k, row, cx + across, width, shade);
                else
                    ByteSampleSums::Add<kBytes, kLightens>(sums, cx - k, row, cx - across, width, shade);
            }
            if (k >= last)
                break;
            step();
        }
        walk = Walk{k, squared, d, above, ratio, row, shade};
    }

    ByteSampleSums m_sums;
    bool m_lightens;
    std::vector<Take> m_takes; // per length of the steps' table
};

// The walk starts at the first column from the centre; where every length up to that of
// the last column has its entry, the entries are followed without a test.
template <int kBytes, bool kLightens>
void RippleByteRow::WalkSides(const Place& place, int64_t cx, uint64_t width)
{
    const RippleSides sides(cx, static_cast<int>(width));
    const int64_t squared = sides.kLo * sides.kLo + place.dy * place.dy;
    // The truncated double square root, as GetLength takes it.
    const int64_t d = static_cast<int64_t>(std::sqrt(static_cast<double>(squared)));
    Walk walk{sides.kLo, squared, d, (d + 1) * (d + 1), 0.0, nullptr, _mm_setzero_si128()};
    place.Use(place.At(d), walk.ratio, walk.row, walk.shade);
    const int64_t dLast =
        static_cast<int64_t>(std::sqrt(static_cast<double>(sides.kHi * sides.kHi + place.dy * place.dy)));
    if (d >= place.first && static_cast<uint64_t>(dLast - place.first) < place.takeCount)
        WalkPieces<kBytes, kLightens, true>(place, sides, walk, cx, width);
    else
        WalkPieces<kBytes, kLightens, false>(place, sides, walk, cx, width);
}

// Each piece of the columns is walked with the sides it has.
template <int kBytes, bool kLightens, bool kInTable>
void RippleByteRow::WalkPieces(const Place& place, const RippleSides& sides, Walk& walk, int64_t cx,
                               uint64_t width)
{
    for (int64_t k = walk.k; k <= sides.kHi; k = walk.k + 1) {
        const int64_t last = sides.PieceEnd(k);
        if (sides.Right(k) && sides.Left(k))
            WalkColumns<kBytes, kLightens, kInTable, true, true>(place, walk, k, last, cx, width);
        else if (sides.Right(k))
            WalkColumns<kBytes, kLightens, kInTable, true, false>(place, walk, k, last, cx, width);
        else
            WalkColumns<kBytes, kLightens, kInTable, false, true>(place, walk, k, last, cx, width);
    }
}
#endif

// The crystal filter's cells: one seed at a random place in each square of the pitch
// grid, drawn row by row from the generator reseeded with the pitch, and each pixel
// belonging to the seed at the smallest Manhattan distance, the lower number on a tie.
// A pixel no nearer than width plus height to any seed goes to seed 0.
class CrystalCells {
    static int64_t Apart(int64_t a, int64_t b) { return a < b ? b - a : a - b; }

public:
    CrystalCells(int pitch, int width, int height)
        : m_pitch(pitch), m_width(width), m_height(height), m_rows(height / pitch + 1),
          m_columns(width / pitch + 1), m_limit(static_cast<int64_t>(width) + height),
          m_reach(std::min(2 * static_cast<int64_t>(pitch) - 1, m_limit)),
          m_keys(static_cast<size_t>(width) * kRowsAtOnce)
    {
        CrtSrand(static_cast<uint32_t>(pitch));
        m_seeds.reserve(static_cast<size_t>(m_rows) * m_columns);
        for (int r = 0; r < m_rows; ++r) {
            const int64_t y = static_cast<int64_t>(r) * pitch + CrtRand() % pitch;
            for (int c = 0; c < m_columns; ++c)
                m_seeds.push_back({static_cast<int64_t>(c) * pitch + CrtRand() % pitch, y, r * m_columns + c});
        }
    }

    size_t SeedCount() const { return m_seeds.size(); }

    int Rows() const { return m_rows; }
    int Columns() const { return m_columns; }
    // Grid rows that hold pixels, and the pixel rows of the tallest.
    int Bands() const { return static_cast<int>((static_cast<int64_t>(m_height) + m_pitch - 1) / m_pitch); }
    int BandHeight() const { return std::min(m_pitch, m_height); }
    // A pixel's own square holds a seed at most 2a - 2 away, and a seed three or more
    // grid rows off is at least 2a + 1 away; when 2a - 2 is below width plus height, every
    // pixel belongs to a seed at most two grid rows from its own; otherwise a pixel may
    // fall to seed 0 from anywhere.
    bool SeedsStayNear() const { return 2 * static_cast<int64_t>(m_pitch) - 2 < m_limit; }

    // The seed of every pixel of grid row r, row by row from band[0].
    void FillBand(int r, int* band)
    {
        const bool near = SeedsStayNear();
        const int first = near ? std::max(r - 2, 0) : 0;
        const int end = near ? std::min(r + 3, m_rows) : m_rows;
        const int top = r * m_pitch;
        const int bottom = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(top) + m_pitch, m_height));
        int y = top;
        for (; y + kRowsAtOnce <= bottom; y += kRowsAtOnce, band += static_cast<size_t>(kRowsAtOnce) * m_width)
            FillRows<kRowsAtOnce>(y, first, end, band);
        for (; y < bottom; ++y, band += m_width)
            FillRows<1>(y, first, end, band);
    }

private:
    struct Seed {
        int64_t x, y;
        int index;
    };

    // A seed's distance above and its number below, so that of two seeds at a pixel the
    // winner has the smaller key, and one pixel farther adds kStep. No distance in a key
    // is above the limit, width plus height, which is below 2^32 - 1, so one step more
    // stays within 64 bits.
    static uint64_t Key(int64_t distance, int index)
    {
        return static_cast<uint64_t>(distance) << 32 | static_cast<uint32_t>(index);
    }
    static constexpr uint64_t kStep = uint64_t{1} << 32;

    // The winner of each pixel of rows y to y + n - 1 among the seeds of grid rows first
    // to end - 1 (which hold every pixel's winner), from one sweep each way instead of
    // comparing the seeds at every pixel. A seed enters a row at its own column (at the
    // last, a pixel farther per column beyond it); the sweep to the right then holds at
    // each pixel the best key of the seeds at or left of it, and the sweep back the best
    // of all. Each key met is a seed's distance at the pixel or more, and the winner's
    // own arrives, so the smallest is the winner's. Starting every pixel from seed 0 at
    // the limit gives seed 0 where no seed is nearer. The rows are swept side by side,
    // each pixel's keys together, so that each step need not wait for the one before.
    template <int n>
    void FillRows(int64_t y, int first, int end, int* rows)
    {
        uint64_t* keys = m_keys.data();
        const int64_t last = m_width - 1;
        std::fill_n(keys, static_cast<size_t>(m_width) * n, Key(m_limit, 0));
        EnterSeeds<n>(y, first, end, keys);
        for (int64_t x = 1; x <= last; ++x)
            for (int j = 0; j < n; ++j)
                keys[x * n + j] = std::min(keys[x * n + j], keys[(x - 1) * n + j] + kStep);
        uint64_t best[n];
        for (int j = 0; j < n; ++j)
            best[j] = Key(m_limit, 0);
        for (int64_t x = last; x >= 0; --x)
            for (int j = 0; j < n; ++j) {
                best[j] = std::min(keys[x * n + j], best[j] + kStep);
                rows[j * static_cast<int64_t>(m_width) + x] = static_cast<int>(static_cast<uint32_t>(best[j]));
            }
    }

    // Enters the seeds of grid rows first to end - 1 into the keys of rows y to y + n - 1
    // at their columns, the keys of seeds no nearer than the limit at the limit. A grid
    // row whose seeds are all no nearer than the reach to every one of the rows wins no
    // pixel of them and is passed over.
    template <int n>
    void EnterSeeds(int64_t y, int first, int end, uint64_t* keys) const
    {
        const int64_t last = m_width - 1;
        for (int r = first; r < end; ++r) {
            const Seed* seeds = m_seeds.data() + static_cast<size_t>(r) * m_columns;
            uint64_t rises[n]; // the keys of seed 0 at the distance of each row
            int64_t nearest = INT64_MAX;
            for (int j = 0; j < n; ++j) {
                const int64_t rise = Apart(seeds[0].y, y + j);
                nearest = std::min(nearest, rise);
                rises[j] = Key(std::min(rise, m_limit), 0);
            }
            if (nearest >= m_reach)
                continue;
            // The seeds of every column but the last lie within the picture.
            for (int c = 0; c + 1 < m_columns; ++c) {
                uint64_t* at = keys + seeds[c].x * n;
                for (int j = 0; j < n; ++j)
                    at[j] = std::min(at[j], rises[j] | static_cast<uint32_t>(seeds[c].index));
            }
            const Seed& s = seeds[m_columns - 1];
            const int64_t x = std::min(s.x, last);
            for (int j = 0; j < n; ++j) {
                const int64_t distance = std::min(Apart(s.y, y + j) + (s.x - x), m_limit);
                keys[x * n + j] = std::min(keys[x * n + j], Key(distance, s.index));
            }
        }
    }

    // Rows swept side by side (measured in bench/FilterBench).
    static constexpr int kRowsAtOnce = 4;
    int m_pitch, m_width, m_height, m_rows, m_columns;
    int64_t m_limit;
    // A seed this far from a pixel or farther never wins it: the pixel's own square
    // holds a seed at most 2a - 2 away, and seed 0 takes the pixels no nearer than the
    // limit to any seed.
    int64_t m_reach;
    std::vector<Seed> m_seeds;
    std::vector<uint64_t> m_keys; // of the rows swept together
};

// The sums of a row's pixels from its start to the end of a run of pixels with one owner.
struct RunSums {
    int64_t sum[3];
    int end, owner;
};

// Adds each pixel of a row to the pool of its owner. Neighbours mostly share an owner,
// so the row is summed from its start and the sums noted at every pixel, kept where
// the owner changes after it; each run then adds the difference to its pool, instead
// of each pixel waiting for the last one's sums to be stored or a guess at where a run
// ends. runs has room for a run per pixel.
void PoolRow(const int* owners, const uint8_t* pixels, const Geometry& g, Pool* pools, RunSums* runs)
{
    int64_t sum[3] = {0, 0, 0};
    int n = 0;
    const auto add = [&](int x, bool ends) {
        int c[3];
        ReadChannels(pixels + static_cast<size_t>(x) * g.bytesPerPixel, g.bitsPerPixel, c);
        RunSums& run = runs[n];
        for (int k = 0; k < 3; ++k)
            run.sum[k] = sum[k] += c[k];
        run.end = x + 1;
        run.owner = owners[x];
        n += ends;
    };
    for (int x = 0; x + 1 < g.width; ++x)
        add(x, owners[x + 1] != owners[x]);
    add(g.width - 1, true);
    int64_t before[3] = {0, 0, 0};
    int start = 0;
    for (int i = 0; i < n; ++i) {
        Pool& pool = pools[runs[i].owner];
        for (int k = 0; k < 3; ++k) {
            pool.sum[k] += runs[i].sum[k] - before[k];
            before[k] = runs[i].sum[k];
        }
        pool.count += runs[i].end - start;
        start = runs[i].end;
    }
}

// Writes each pixel of a row in the colour of its owner, given as the bytes the pixel
// stores (the 32-bit fourth byte stays that of the pixel written).
void PaintRow(const int* owners, const std::array<uint8_t, 4>* colours, uint8_t* row, const Geometry& g)
{
    const auto paint = [&](auto bytes) {
        for (int x = 0; x < g.width; ++x, row += g.bytesPerPixel)
            std::memcpy(row, colours[owners[x]].data(), bytes);
    };
    if (g.Is16())
        paint(std::integral_constant<size_t, 2>());
    else
        paint(std::integral_constant<size_t, 3>());
}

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
        CrystalCells cells(a, g.width, g.height);
        // Seeds are pooled band by band of the grid and a band is written once every seed
        // it can belong to is complete, so only a few bands of owners are kept at a time
        // (all of them when a pixel may fall to seed 0 from anywhere).
        const int bands = cells.Bands();
        const int ring = cells.SeedsStayNear() ? std::min(bands, 5) : bands;
        const size_t bandSize = static_cast<size_t>(cells.BandHeight()) * g.width;
        std::vector<int> owners(bandSize * ring);
        std::vector<Pool> pools(cells.SeedCount());
        std::vector<RunSums> runs(static_cast<size_t>(g.width));
        std::vector<std::array<uint8_t, 4>> colours(pools.size());
        int meanRows = 0;
        const auto pixelRows = [&](int band) {
            return std::pair{band * a, static_cast<int>(std::min<int64_t>(static_cast<int64_t>(band) * a + a, g.height))};
        };
        for (int b = 0; b < bands + ring - 1; ++b) {
            if (b < bands) {
                int* band = owners.data() + bandSize * (b % ring);
                cells.FillBand(b, band);
                const auto [top, end] = pixelRows(b);
                for (int y = top; y < end; ++y, band += g.width)
                    PoolRow(band, source.Bits() + g.Offset(0, y), g, pools.data(), runs.data());
            }
            const int w = b - (ring - 1);
            if (w < 0)
                continue;
            // Seeds two grid rows below the band written are complete, all of them once
            // every band is pooled. A seed without pixels has no mean.
            const int ready = b >= bands - 1 ? cells.Rows() : std::min(w + 3, cells.Rows());
            for (size_t k = static_cast<size_t>(meanRows) * cells.Columns(); k < static_cast<size_t>(ready) * cells.Columns(); ++k) {
                if (pools[k].count > 0) {
                    int mean[3];
                    pools[k].Mean(g.bitsPerPixel, mean);
                    WriteChannels(colours[k].data(), g.bitsPerPixel, mean);
                }
            }
            meanRows = std::max(meanRows, ready);
            const int* band = owners.data() + bandSize * (w % ring);
            const auto [top, end] = pixelRows(w);
            for (int y = top; y < end; ++y, band += g.width)
                PaintRow(band, colours.data(), out + g.Offset(0, y), g);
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
        const RippleSteps steps(g, centres, count, wave, unlimited ? INT32_MAX : reach);
        const auto rows = [&](auto&& row) {
            for (int y = 0; y < g.height; ++y) {
                const size_t stride = static_cast<size_t>(g.stride), at = static_cast<size_t>(y) * stride;
                PrefetchRow(out + at, stride);
                PrefetchRow(source.Bits() + at, stride);
                // A pixel samples within a wavelength of its row: the next row first
                // samples the one past that.
                if (static_cast<int64_t>(y) + wave.period + 1 < g.height)
                    PrefetchRow(source.Bits() + at + static_cast<size_t>(wave.period + 1) * stride, stride);
                for (int i = 0; i < count; ++i)
                    row.AddCentre(source, g, wave, steps, centres[i], y);
                row.WriteMeans(g, source.Bits() + at, out + at);
            }
        };
#if defined(__SSE2__)
        const bool tracked = std::all_of(centres, centres + count, [&](POINT c) { return RowLength::Tracks(c, g); });
        if (!g.Is16() && narrowSums && tracked)
            return rows(RippleByteRow(g, count, wave, steps));
#endif
        if (narrowSums)
            rows(RippleRow<int32_t>(g.width, count, true));
        else
            rows(RippleRow<int64_t>(g.width, count, false));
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
        const POINT centre{centreX, centreY};
        const uint8_t* centreColour = PixelAt(source, g, centreX, centreY);
        // Inside a bulge's core: the centre colour, or the pixel itself when the source is
        // kept or the centre has no colour (it lies off the image).
        const uint8_t* coreColour = keepSource ? nullptr : centreColour;
        const RayRatios ratios(g, &centre, 1, [&](int d) { return SaturateInt(d + shift); });
        RowLength length;
        for (int y = 0; y < g.height; ++y) {
            length.StartRow(centre, y, g);
            uint8_t* p = out + g.Offset(0, y);
            for (int x = 0; x < g.width; ++x, p += g.bytesPerPixel) {
                if (x > 0)
                    length.Step(x);
                const int d = length.d;
                if (d + shift < 0) {
                    if (coreColour != nullptr)
                        CopyColour(p, coreColour, g.bitsPerPixel);
                    continue;
                }
                // The point at that length along the ray from the centre through the pixel.
                const int along = SaturateInt(d + shift);
                const uint8_t* from = along == 0 || d == 0 ? centreColour : length.RayPoint(source, g, x, along, ratios);
                if (from != nullptr)
                    CopyColour(p, from, g.bitsPerPixel);
            }
        }
    });
}
