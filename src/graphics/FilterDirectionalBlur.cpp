// Directional blurs: MotionBlur, GradedMotionBlur and RadialBlur average a pixel with
// samples of the source taken along a direction. At 16 bits the samples are the 5-6-5
// indices themselves (no stored offset, unlike the window blurs).
#include "graphics/Filter.h"

#include "graphics/FilterSupport.h"
#include "graphics/MathSub.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

using namespace filter_support;

namespace {

// Channel sums (blue, green, red) of a set of samples and their number.
struct Tally {
    int64_t blue = 0, green = 0, red = 0;
    int64_t count = 0;
};

// Reads source pixels and writes the mean of a tally as the directional blurs always have:
// the quotient over a count held in single precision, clamped; black without samples.
// Small enough to copy: the loops keep their own copy, which the bytes they write cannot
// alias, so its numbers stay in registers.
// The depth is a constant of the type, so reading and writing a pixel tests nothing.
template <int Bits>
class Samples {
public:
    explicit Samples(const DibBuffer& source) : m_bits(source.Bits()), m_g(source)
    {
        ChannelTops(Bits, m_tops);
    }
    const Geometry& Shape() const { return m_g; }

    size_t Offset(int x, int y) const
    {
        return static_cast<size_t>(y) * m_g.stride + static_cast<size_t>(x) * (Bits / 8);
    }
    const uint8_t* At(int x, int y) const { return m_bits + Offset(x, y); }
    void Add(int x, int y, Tally& t) const { Add(At(x, y), t); }
    void Add(const uint8_t* p, Tally& t) const
    {
        int c[3];
        ReadChannels(p, Bits, c);
        t.blue += c[kBlue];
        t.green += c[kGreen];
        t.red += c[kRed];
        ++t.count;
    }
    void Take(int x, int y, Tally& t) const
    {
        int c[3];
        ReadChannels(At(x, y), Bits, c);
        t.blue -= c[kBlue];
        t.green -= c[kGreen];
        t.red -= c[kRed];
        --t.count;
    }
    // Taken in 64 bits: the distance may be any number a caller passes.
    void AddIfInside(int64_t x, int64_t y, Tally& t) const
    {
        if (x >= 0 && x < m_g.width && y >= 0 && y < m_g.height)
            Add(static_cast<int>(x), static_cast<int>(y), t);
    }
    void WriteMean(uint8_t* pixel, const Tally& t) const
    {
        int c[3] = {0, 0, 0};
        if (t.count > 0) {
            // One test for the three sums: each is below 2^23 when all their bits are.
            const bool small = t.count <= kSmallCount && static_cast<uint64_t>(t.blue | t.green | t.red) < (uint64_t{1} << 23);
            c[kBlue] = Clamp(small ? Quotient(t.blue, t.count) : FloatMean(t.blue, t.count), 0, m_tops[kBlue]);
            c[kGreen] = Clamp(small ? Quotient(t.green, t.count) : FloatMean(t.green, t.count), 0, m_tops[kGreen]);
            c[kRed] = Clamp(small ? Quotient(t.red, t.count) : FloatMean(t.red, t.count), 0, m_tops[kRed]);
        }
        WriteChannels(pixel, Bits, c);
    }

private:
    static constexpr int64_t kSmallCount = 256;

    // The mean as the blurs take it, in single precision.
    static int FloatMean(int64_t sum, int64_t count)
    {
        return TruncToInt(static_cast<float>(sum) / static_cast<float>(count));
    }
    // FloatMean for 0 <= sum < 2^23 and 0 < count <= 256. Both convert exactly, and the
    // rounded quotient cannot reach the next integer (it is at least 1 / count away, the
    // rounding at most (sum / count + 1) * 2^-24), so it is the integer quotient: the
    // product with the reciprocal rounded up, exact while sum * count < 2^32.
    static int Quotient(int64_t sum, int64_t count)
    {
        return static_cast<int>((static_cast<uint64_t>(sum) * kReciprocals[count]) >> 32);
    }
    static constexpr std::array<uint64_t, kSmallCount + 1> kReciprocals = [] {
        std::array<uint64_t, kSmallCount + 1> r{};
        for (uint64_t c = 1; c <= kSmallCount; ++c)
            r[c] = ((uint64_t{1} << 32) + c - 1) / c;
        return r;
    }();

    const uint8_t* m_bits;
    Geometry m_g;
    int m_tops[3];
};

// The mean of the four points at distance a from (x, y): the corners of the square around
// it, or with `cross` the points straight above, below and to the sides.
template <int Bits>
void FourPointMean(const Samples<Bits> samples, int x, int y, int64_t a, bool cross, uint8_t* pixel)
{
    const Geometry g = samples.Shape();
    const int64_t r = a < 0 ? -a : a;
    if (x >= r && x + r < g.width && y >= r && y + r < g.height) {
        // All four inside: fixed byte steps from the pixel, and the mean of four samples
        // (each within its channel's range) is the sum shifted down by two.
        const uint8_t* p = samples.At(x, y);
        const ptrdiff_t across = static_cast<ptrdiff_t>(r) * (Bits / 8);
        const ptrdiff_t down = static_cast<ptrdiff_t>(r) * g.stride;
        const ptrdiff_t steps[2][4] = {{-down - across, -down + across, down - across, down + across},
                                       {-across, across, -down, down}};
        int blue = 0, green = 0, red = 0;
        for (const ptrdiff_t step : steps[cross ? 1 : 0]) {
            int c[3];
            ReadChannels(p + step, Bits, c);
            blue += c[kBlue];
            green += c[kGreen];
            red += c[kRed];
        }
        int mean[3];
        mean[kBlue] = blue >> 2;
        mean[kGreen] = green >> 2;
        mean[kRed] = red >> 2;
        WriteChannels(pixel, Bits, mean);
        return;
    }
    Tally t;
    if (cross) {
        samples.AddIfInside(x - a, y, t);
        samples.AddIfInside(x + a, y, t);
        samples.AddIfInside(x, y - a, t);
        samples.AddIfInside(x, y + a, t);
    } else {
        samples.AddIfInside(x - a, y - a, t);
        samples.AddIfInside(x + a, y - a, t);
        samples.AddIfInside(x - a, y + a, t);
        samples.AddIfInside(x + a, y + a, t);
    }
    samples.WriteMean(pixel, t);
}

// Step of the line samples of directions 2..9 ("上", "下", "左", "右", "左上", "右上",
// "右下", "左下": the samples run away from the named side).
bool LineStep(int direction, int& dx, int& dy)
{
    static const int steps[8][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0},
                                    {1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    if (direction < 2 || direction > 9)
        return false;
    dx = steps[direction - 2][0];
    dy = steps[direction - 2][1];
    return true;
}

// Line samples: a pixel averages the source at itself and on along (dx, dy), `a` samples
// at most. At 16 bits those that lie inside are taken: the window of a from the pixel,
// which is the window of the next pixel on the line with this pixel added and the one
// a steps on taken away. At 24 and 32 bits sample k is taken only while the pixel is at
// least k inside every edge, whichever way the line runs: the same window away from the
// edges, the shorter run summed on its own within a of them.
//
// The rows go from the end the lines run to, so the next pixel's window is in the row
// worked out before.
template <int Bits, typename Selected>
void LineMeans(const Samples<Bits> samples, int a, int dx, int dy, const Selected& selected, uint8_t* out)
{
    const Geometry g = samples.Shape();
    std::vector<Tally> windows(2 * static_cast<size_t>(g.width));
    Tally* row = windows.data();
    Tally* next = row + g.width; // the row at y + dy
    const Tally none;
    for (int step = 0; step < g.height; ++step) {
        const int y = dy > 0 ? g.height - 1 - step : step;
        // Along a row the next pixel's window is the one just worked out: it stays in
        // `previous` rather than going through memory.
        Tally previous;
        for (int column = 0; column < g.width; ++column) {
            const int x = dx > 0 ? g.width - 1 - column : column;
            Tally window = a > 0 && g.Inside(x + dx, y + dy) ? (dy == 0 ? previous : next[x + dx]) : none;
            if (a > 0) {
                samples.Add(x, y, window);
                const int64_t farX = x + int64_t{a} * dx, farY = y + int64_t{a} * dy;
                if (farX >= 0 && farX < g.width && farY >= 0 && farY < g.height)
                    samples.Take(static_cast<int>(farX), static_cast<int>(farY), window);
            }
            row[x] = window;
            previous = window;
            if (!selected(x, y))
                continue;
            const int edge = std::min(std::min(x, g.width - 1 - x), std::min(y, g.height - 1 - y));
            if (Bits == 16 || edge + 1 >= a) {
                samples.WriteMean(out + samples.Offset(x, y), window);
                continue;
            }
            Tally run;
            for (int k = 0; k <= edge; ++k)
                samples.Add(x + k * dx, y + k * dy, run);
            samples.WriteMean(out + samples.Offset(x, y), run);
        }
        std::swap(row, next);
    }
}

// Calls fn with the depth of the picture as a type (16, 24 or 32).
template <typename Fn>
void WithDepth(int bitsPerPixel, Fn&& fn)
{
    if (bitsPerPixel == 16)
        fn(std::integral_constant<int, 16>{});
    else if (bitsPerPixel == 24)
        fn(std::integral_constant<int, 24>{});
    else
        fn(std::integral_constant<int, 32>{});
}


// ---- The radial blur -------------------------------------------------------------------
//
// A pixel at distance d (truncated) from the centre averages, for k = 0 .. min(length, d) - 1,
// the 3 x 3 blocks around the points centre + trunc((pixel - centre) * f_k) with
// f_k = (d - k) / d rounded to single precision (the product in double), the block pixels
// that lie inside the picture each counted once; the mean is truncated. A centre pixel
// and a pixel whose points all miss the picture keep their colour.

// Three channel sums and a pixel count in one word: 18 bits for each sum and 10 for the
// count. A block adds at most 9 x 255 to a sum and 9 to the count, so 113 blocks fit in
// every field (113 x 2295 < 2^18, 113 x 9 < 2^10) and words add as four numbers at once.
using PackedSums = uint64_t;
constexpr int kSumBits = 18;
constexpr PackedSums kSumMask = (PackedSums{1} << kSumBits) - 1;
constexpr PackedSums kOnePixel = PackedSums{1} << (3 * kSumBits);
constexpr int kBlocksPerWord = 113;

// Channel sums (in the order ReadChannels gives them) and the pixel count of many blocks.
struct RadialTotals {
    int64_t sum[3] = {0, 0, 0};
    int64_t count = 0;

    void Add(PackedSums w)
    {
        for (int k = 0; k < 3; ++k)
            sum[k] += static_cast<int64_t>((w >> (k * kSumBits)) & kSumMask);
        count += static_cast<int64_t>(w >> (3 * kSumBits));
    }
};

// The block of every pixel, packed, worked out once: a pass along the rows sums each pixel
// with its neighbours to the sides, a pass down the columns sums three of those. Each row
// is stored one cache line longer than the picture is wide: a ray gathers from several
// rows at once, and at widths of a power of two the same column of every row would fall in
// the same few cache sets. The words past the width are never read.
template <int Bits>
class RadialBlocks {
public:
    // The words are written by a Builder, each once: no clearing.
    explicit RadialBlocks(const DibBuffer& source)
        : m_g(source), m_bits(source.Bits()), m_stride(static_cast<ptrdiff_t>(m_g.width) + kRowPadding),
          m_blocks(std::make_unique_for_overwrite<PackedSums[]>(static_cast<size_t>(m_stride) * m_g.height))
    {
    }

    // Stores the blocks of the rows first, first + step, ... (step 1 or -1) one by one, in
    // that order, from the row sums of the rows before, at and after each.
    class Builder {
    public:
        Builder(RadialBlocks& blocks, int first, int step)
            : m_blocks(blocks), m_y(first), m_step(step), m_before(Width()), m_here(Width()), m_after(Width()),
              m_pixels(Width() + 2, 0)
        {
            Sums(first - step, m_before);
            Sums(first, m_here);
            Sums(first + step, m_after);
        }

        void Next()
        {
            PackedSums* const row = &m_blocks.m_blocks[static_cast<size_t>(m_y * m_blocks.m_stride)];
            for (size_t x = 0; x < m_here.size(); ++x)
                row[x] = m_before[x] + m_here[x] + m_after[x];
            m_y += m_step;
            std::swap(m_before, m_here);
            std::swap(m_here, m_after);
            Sums(m_y + m_step, m_after);
        }

    private:
        size_t Width() const { return static_cast<size_t>(m_blocks.m_g.width); }
        // The row sums of row y, nothing for a row outside the picture.
        void Sums(int y, std::vector<PackedSums>& sums)
        {
            if (y < 0 || y >= m_blocks.m_g.height)
                std::fill(sums.begin(), sums.end(), 0);
            else
                m_blocks.RowSums(y, m_pixels.data(), sums.data());
        }

        RadialBlocks& m_blocks;
        int m_y;
        int m_step;
        std::vector<PackedSums> m_before, m_here, m_after;
        // A row of pixels with an empty word on either side.
        std::vector<PackedSums> m_pixels;
    };

    void BuildAll()
    {
        Builder rows(*this, 0, 1);
        for (int y = 0; y < m_g.height; ++y)
            rows.Next();
    }

    const Geometry& Shape() const { return m_g; }
    const PackedSums* Blocks() const { return m_blocks.get(); }
    // Words from one row to the next.
    ptrdiff_t Stride() const { return m_stride; }

    // The block around any point: the stored one inside the picture, the pixels of the
    // picture around it for a point at most one pixel outside, nothing further off.
    void AddAround(int64_t x, int64_t y, RadialTotals& t) const
    {
        if (x >= 0 && x < m_g.width && y >= 0 && y < m_g.height) {
            t.Add(m_blocks[static_cast<size_t>(y * m_stride + x)]);
            return;
        }
        if (x < -1 || x > m_g.width || y < -1 || y > m_g.height)
            return;
        for (int64_t by = std::max<int64_t>(y - 1, 0); by <= std::min<int64_t>(y + 1, m_g.height - 1); ++by)
            for (int64_t bx = std::max<int64_t>(x - 1, 0); bx <= std::min<int64_t>(x + 1, m_g.width - 1); ++bx)
                t.Add(Pixel(static_cast<int>(bx), static_cast<int>(by)));
    }

private:
    // Each pixel of row y with its neighbours to the sides; pixels holds the row packed
    // from its second word, its first and last words stay empty. Straight loops, which
    // the compiler turns into vector code.
    void RowSums(int y, PackedSums* pixels, PackedSums* sums) const
    {
        const uint8_t* const row = m_bits + m_g.Offset(0, y);
        for (int x = 0; x < m_g.width; ++x)
            pixels[x + 1] = Pack(row + static_cast<ptrdiff_t>(x) * (Bits / 8));
        for (int x = 0; x < m_g.width; ++x)
            sums[x] = pixels[x] + pixels[x + 1] + pixels[x + 2];
    }

    PackedSums Pixel(int x, int y) const { return Pack(m_bits + m_g.Offset(x, y)); }

    static PackedSums Pack(const uint8_t* pixel)
    {
        int c[3];
        ReadChannels(pixel, Bits, c);
        return static_cast<PackedSums>(c[0]) | static_cast<PackedSums>(c[1]) << kSumBits |
               static_cast<PackedSums>(c[2]) << (2 * kSumBits) | kOnePixel;
    }

    static constexpr ptrdiff_t kRowPadding = 64 / sizeof(PackedSums);

    Geometry m_g;
    const uint8_t* m_bits;
    ptrdiff_t m_stride;
    std::unique_ptr<PackedSums[]> m_blocks;
};

// The ratios f_k of one distance, in double as the products take them. Distances up to
// the farthest corner get a table of their own when it stays small; past that the ratios
// of the last distance asked for are kept, since neighbouring pixels mostly share it.
class RayRatios {
public:
    RayRatios(int length, int64_t farthest) : m_length(length)
    {
        static constexpr int64_t kTableEntries = int64_t{1} << 20;
        if (farthest * std::clamp<int64_t>(length, 0, farthest) > kTableEntries)
            return;
        m_start.resize(static_cast<size_t>(farthest) + 2, 0);
        for (int64_t d = 1; d <= farthest; ++d)
            m_start[static_cast<size_t>(d) + 1] = m_start[static_cast<size_t>(d)] + Samples(static_cast<int>(d));
        m_table.resize(m_start.back());
        for (int64_t d = 1; d <= farthest; ++d)
            Fill(static_cast<int>(d), m_table.data() + m_start[static_cast<size_t>(d)]);
    }

    int Samples(int d) const { return std::max(0, std::min(m_length, d)); }

    const double* For(int d)
    {
        if (static_cast<size_t>(d) + 1 < m_start.size())
            return m_table.data() + m_start[static_cast<size_t>(d)];
        if (d != m_last) {
            m_scratch.resize(static_cast<size_t>(Samples(d)));
            Fill(d, m_scratch.data());
            m_last = d;
        }
        return m_scratch.data();
    }

private:
    void Fill(int d, double* f) const
    {
        const int n = Samples(d);
        for (int k = 0; k < n; ++k)
            f[k] = static_cast<double>(static_cast<float>(d - k) / static_cast<float>(d));
    }

    int m_length;
    std::vector<size_t> m_start;
    std::vector<double> m_table;
    std::vector<double> m_scratch;
    int m_last = -1;
};


// The truncated mean of a channel sum over a pixel count. Each pixel adds at most 255 to a
// sum, so for counts below 4096 the sum times the count is below 2^32: the product with
// the reciprocal rounded up (2^32 + e) / count, e < count, then exceeds sum / count by
// sum * e / (count * 2^32) < 1 / count, which cannot reach the next integer. Larger
// counts divide.
class MeanDivider {
public:
    explicit MeanDivider(int length)
        : m_reciprocals(static_cast<size_t>(std::clamp<int64_t>(int64_t{9} * length, 0, kLargestCount)) + 1, 0)
    {
        for (size_t c = 1; c < m_reciprocals.size(); ++c)
            m_reciprocals[c] = ((uint64_t{1} << 32) + c - 1) / c;
    }
    int operator()(int64_t sum, int64_t count) const
    {
        if (static_cast<size_t>(count) < m_reciprocals.size())
            return static_cast<int>((static_cast<uint64_t>(sum) * m_reciprocals[static_cast<size_t>(count)]) >> 32);
        return static_cast<int>(sum / count);
    }

private:
    static constexpr int64_t kLargestCount = 4095;
    std::vector<uint64_t> m_reciprocals;
};

template <int Bits>
bool RadialSelected(const uint8_t* maskBits, const Geometry& g, int x, int y)
{
    return maskBits == nullptr || IsSelected(maskBits + g.Offset(x, y), Bits);
}

// The mean of what a pixel gathered; a pixel that gathered nothing keeps its colour.
template <int Bits>
void WriteRadialMean(const MeanDivider& divide, const RadialTotals& t, uint8_t* pixel)
{
    if (t.count == 0)
        return;
    int c[3];
    for (int k = 0; k < 3; ++k)
        c[k] = divide(t.sum[k], t.count);
    WriteChannels(pixel, Bits, c);
}

// The mean of one packed word, as WriteRadialMean gives it for the totals of that word.
template <int Bits>
void WritePackedMean(const MeanDivider& divide, PackedSums w, uint8_t* pixel)
{
    const auto count = static_cast<int64_t>(w >> (3 * kSumBits));
    if (count == 0)
        return;
    int c[3];
    for (int k = 0; k < 3; ++k)
        c[k] = divide(static_cast<int64_t>((w >> (k * kSumBits)) & kSumMask), count);
    WriteChannels(pixel, Bits, c);
}

// Calls totals(x, y, t) for every selected pixel and writes the mean of what it gathered.
template <int Bits, typename PixelTotals>
void WriteRadialMeans(const Geometry& g, const uint8_t* maskBits, int length, uint8_t* out, PixelTotals&& totals)
{
    const MeanDivider divide(length);
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
            if (!RadialSelected<Bits>(maskBits, g, x, y))
                continue;
            RadialTotals t;
            totals(x, y, t);
            WriteRadialMean<Bits>(divide, t, out + g.Offset(x, y));
        }
}

// While every pixel is within 2^22 of the centre along both axes (and the picture is no
// larger) the distance and the points need none of the clamps of CMathSub: the squares
// and their sum are exact in int64 and in double, the distance stays below the reach
// (2^24), the single-precision ratio takes d - k and d exactly, the product is at most
// the pixel's offset so it converts without saturating, and the point, lying between the
// centre and the pixel, stays within the reach. The plain arithmetic below is then the
// same numbers as GetLength and GetPointAtKnownLength.
constexpr int64_t kNearCentre = int64_t{1} << 22;

bool CentreIsNear(const Geometry& g, int centreX, int centreY)
{
    const auto near = [](int64_t c, int size) {
        return size <= kNearCentre && c >= int64_t{size} - 1 - kNearCentre && c <= kNearCentre;
    };
    return near(centreX, g.width) && near(centreY, g.height);
}

// Below this the squares of distances are exact in double and the truncated square root
// is the integer square root m (m * m <= s < (m + 1) * (m + 1)): the correctly rounded
// sqrt(s) lies in [m, m + 1), and is below m + 1 by more than
// (m + 1) - sqrt((m + 1)^2 - 1) > 1 / (2 (m + 1)) >= 2^-27 as m + 1 <= 2^26, while the
// doubles just below m + 1 are at most 2^-27 apart: one lies between sqrt(s) and m + 1, so
// the rounding stays below m + 1; m is a double, so it cannot round below m either.
constexpr int64_t kExactSquares = int64_t{1} << 52;

int TruncatedDistance(int64_t dx, int64_t dy)
{
    return static_cast<int>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
}

// The points of one pixel step from the pixel itself (f_0 = 1) towards the centre: the
// ratios fall with k (a division by the same d, then rounding, keeps the order), so each
// coordinate moves one way only and every point lies in the box between the pixel and
// the last point. When that point is inside the picture, all are, and their stored
// blocks add as whole words, kBlocksPerWord at a time.
template <int Bits>
void RadialMeansNearCentre(const RadialBlocks<Bits>& blocks, const uint8_t* maskBits, int length, int cx, int cy,
                           uint8_t* out)
{
    const Geometry g = blocks.Shape();
    int farthest = 0;
    for (const int64_t x : {int64_t{0}, int64_t{g.width} - 1})
        for (const int64_t y : {int64_t{0}, int64_t{g.height} - 1})
            farthest = std::max(farthest, TruncatedDistance(x - cx, y - cy));
    RayRatios ratios(length, farthest);
    const PackedSums* const stored = blocks.Blocks();
    const int64_t stride = blocks.Stride();
    // Where the centre's block would be stored: the points' offsets from it index the blocks.
    const ptrdiff_t centreIndex = static_cast<ptrdiff_t>(cy * stride + cx);
    WriteRadialMeans<Bits>(g, maskBits, length, out, [&](int x, int y, RadialTotals& t) {
        const int64_t dx = int64_t{x} - cx, dy = int64_t{y} - cy;
        const int d = TruncatedDistance(dx, dy);
        const int n = ratios.Samples(d);
        if (n == 0)
            return;
        const double* const f = ratios.For(d);
        const double fx = static_cast<double>(dx), fy = static_cast<double>(dy);
        const int lastX = cx + static_cast<int>(fx * f[n - 1]), lastY = cy + static_cast<int>(fy * f[n - 1]);
        if (!g.Inside(lastX, lastY)) {
            for (int k = 0; k < n; ++k)
                blocks.AddAround(cx + static_cast<int>(fx * f[k]), cy + static_cast<int>(fy * f[k]), t);
            return;
        }
        for (int first = 0; first < n; first += kBlocksPerWord) {
            const int end = std::min(n, first + kBlocksPerWord);
            PackedSums w = 0;
            for (int k = first; k < end; ++k)
                w += stored[centreIndex + static_cast<int64_t>(fy * f[k]) * stride + static_cast<int64_t>(fx * f[k])];
            t.Add(w);
        }
    });
}

// The stored blocks at centre + sign * offsets[k], k < n, kBlocksPerWord words at a time.
template <int Sign>
void GatherBlocks(const PackedSums* centre, const ptrdiff_t* offsets, int n, RadialTotals& t)
{
    for (int first = 0; first < n; first += kBlocksPerWord) {
        const int end = std::min(n, first + kBlocksPerWord);
        PackedSums w = 0;
        for (int k = first; k < end; ++k)
            w += centre[Sign * offsets[k]];
        t.Add(w);
    }
}

// The totals of the four pixels centre + (+-a, +-b), in the order (+a, +b), (-a, -b),
// (+a, -b), (-a, +b).
using QuarterTotals = std::array<RadialTotals, 4>;

// The four mirrored pixels centre + (+-a, +-b) at once, from the ratios f of their
// distance: their loads interleave and each point is worked out once for the four. The
// products are at most a and b, so they truncate in 32 bits.
inline void GatherFourBlocks(const PackedSums* centre, ptrdiff_t stride, const double* f, int a, int b, int n,
                             QuarterTotals& totals)
{
    for (int first = 0; first < n; first += kBlocksPerWord) {
        const int end = std::min(n, first + kBlocksPerWord);
        PackedSums w[4] = {0, 0, 0, 0};
        for (int k = first; k < end; ++k) {
            const ptrdiff_t ta = static_cast<int>(a * f[k]), tb = static_cast<int>(b * f[k]) * stride;
            w[0] += centre[ta + tb];
            w[1] += centre[-ta - tb];
            w[2] += centre[ta - tb];
            w[3] += centre[tb - ta];
        }
        for (size_t i = 0; i < 4; ++i)
            totals[i].Add(w[i]);
    }
}

// The four mirrored pixels centre + (+-a, +-b), a = 1 .. last, all inside the picture, of
// a ray length that one word holds (n <= kBlocksPerWord): their words, in the order of
// QuarterTotals, go to words[i][a]. The distance is followed along the row as an integer
// square root, which it equals (see TruncatedDistance).
inline void GatherQuarterRow(const PackedSums* centre, ptrdiff_t stride, RayRatios& ratios, int b, int last,
                             const std::array<PackedSums*, 4>& words)
{
    const int64_t bSquared = int64_t{b} * b;
    int64_t d = b;
    // The row pointers in registers: the compiler cannot tell that the words stored do not
    // overwrite the array holding them.
    PackedSums* const out0 = words[0];
    PackedSums* const out1 = words[1];
    PackedSums* const out2 = words[2];
    PackedSums* const out3 = words[3];
    for (int a = 1; a <= last; ++a) {
        // One step along the row moves the pixel by 1, so the distance grows by less than 1
        // and its truncation by 1 at most: no branch to mispredict.
        d += (d + 1) * (d + 1) <= int64_t{a} * a + bSquared ? 1 : 0;
        const int n = ratios.Samples(static_cast<int>(d));
        PackedSums w[4] = {0, 0, 0, 0};
        if (n > 0) {
            const double* const f = ratios.For(static_cast<int>(d));
            for (int k = 0; k < n; ++k) {
                // The products lie in [0, a] and [0, b]: truncated to 64 bits as to int.
                const ptrdiff_t ta = static_cast<int64_t>(a * f[k]), tb = static_cast<int64_t>(b * f[k]) * stride;
                const PackedSums* const right = centre + ta;
                const PackedSums* const left = centre - ta;
                w[0] += right[tb];
                w[1] += left[-tb];
                w[2] += right[-tb];
                w[3] += left[tb];
            }
        }
        out0[a] = w[0];
        out1[a] = w[1];
        out2[a] = w[2];
        out3[a] = w[3];
    }
}

// The means of words[a], a = 1 .. last, to the selected pixels at + a * step (bytes).
template <int Bits>
void WriteQuarterRow(const MeanDivider& divide, const PackedSums* words, int last, ptrdiff_t step, uint8_t* at,
                     const uint8_t* maskAt)
{
    for (int a = 1; a <= last; ++a)
        if (maskAt == nullptr || IsSelected(maskAt + a * step, Bits))
            WritePackedMean<Bits>(divide, words[a], at + a * step);
}

// With the centre inside the picture the four pixels centre + (+-a, +-b) share their
// distance and, up to sign, their points, since truncation toward zero and the products
// are odd: the offsets of the points are worked out once for the four. With ta and tb the
// truncated products of a and b, plus = ta + tb * stride serves (+a, +b) and, negated,
// (-a, -b); minus = ta - tb * stride serves (+a, -b) and, negated, (-a, +b). The points of
// a pixel lie between it and the centre, so inside the picture. Where all four pixels lie
// inside, they gather together; on the axes and past the nearer edges one at a time.
template <int Bits>
void RadialMeansCentreInside(RadialBlocks<Bits>& blocks, const uint8_t* maskBits, int length, int cx, int cy,
                             uint8_t* out)
{
    const Geometry g = blocks.Shape();
    const int reachX = std::max(cx, g.width - 1 - cx), reachY = std::max(cy, g.height - 1 - cy);
    RayRatios ratios(length, TruncatedDistance(reachX, reachY));
    const MeanDivider divide(length);
    const ptrdiff_t stride = blocks.Stride();
    const PackedSums* const centre = blocks.Blocks() + cy * stride + cx;
    const auto most = static_cast<size_t>(ratios.Samples(TruncatedDistance(reachX, reachY)));
    std::vector<ptrdiff_t> plus(most), minus(most);
    struct Quarter {
        int sx, sy;
    };
    static constexpr Quarter kQuarters[4] = {{1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
    // Within these of the centre all four mirrored pixels lie inside the picture.
    const int nearX = std::min(cx, g.width - 1 - cx), nearY = std::min(cy, g.height - 1 - cy);
    const auto meansAt = [&](int a, int b) {
        const int d = TruncatedDistance(a, b);
        const int n = ratios.Samples(d);
        if (n == 0)
            return;
        const double* const f = ratios.For(d);
        if (a > 0 && b > 0 && a <= nearX && b <= nearY) {
            QuarterTotals totals;
            GatherFourBlocks(centre, stride, f, a, b, n, totals);
            for (size_t i = 0; i < 4; ++i) {
                const int x = cx + kQuarters[i].sx * a, y = cy + kQuarters[i].sy * b;
                if (RadialSelected<Bits>(maskBits, g, x, y))
                    WriteRadialMean<Bits>(divide, totals[i], out + g.Offset(x, y));
            }
            return;
        }
        for (int k = 0; k < n; ++k) {
            const auto ta = static_cast<ptrdiff_t>(a * f[k]), tb = static_cast<ptrdiff_t>(b * f[k]);
            plus[static_cast<size_t>(k)] = ta + tb * stride;
            minus[static_cast<size_t>(k)] = ta - tb * stride;
        }
        for (const Quarter& q : kQuarters) {
            // On an axis the mirrored pixel is the same pixel.
            if ((q.sx < 0 && a == 0) || (q.sy < 0 && b == 0))
                continue;
            const int x = cx + q.sx * a, y = cy + q.sy * b;
            if (!g.Inside(x, y) || !RadialSelected<Bits>(maskBits, g, x, y))
                continue;
            const ptrdiff_t* offsets = q.sx == q.sy ? plus.data() : minus.data();
            RadialTotals t;
            if (q.sx > 0)
                GatherBlocks<1>(centre, offsets, n, t);
            else
                GatherBlocks<-1>(centre, offsets, n, t);
            WriteRadialMean<Bits>(divide, t, out + g.Offset(x, y));
        }
    };
    // Rows whose inner run a = 1 .. nearX gathers a word per pixel, a row at a time.
    const bool byRows = length <= kBlocksPerWord && nearX > 0 &&
                        int64_t{reachX} * reachX + int64_t{reachY} * reachY < kExactSquares;
    std::vector<PackedSums> rowWords(byRows ? 4 * (static_cast<size_t>(nearX) + 1) : 0);
    const std::array<PackedSums*, 4> words = {rowWords.data(), rowWords.data() + nearX + 1,
                                              rowWords.data() + 2 * (nearX + 1), rowWords.data() + 3 * (nearX + 1)};
    // The points of a pixel lie in the rows from the centre's to its own, so the blocks of
    // rows cy - b .. cy + b are stored just before the pixels of rows cy +- b need them,
    // while still at hand.
    typename RadialBlocks<Bits>::Builder rowsDown(blocks, cy, 1), rowsUp(blocks, cy - 1, -1);
    for (int b = 0; b <= reachY; ++b) {
        if (cy + b < g.height)
            rowsDown.Next();
        if (b > 0 && cy - b >= 0)
            rowsUp.Next();
        int a = 0;
        if (byRows && b > 0 && b <= nearY) {
            GatherQuarterRow(centre, stride, ratios, b, nearX, words);
            for (size_t i = 0; i < 4; ++i) {
                const Quarter q = kQuarters[i];
                const size_t at = g.Offset(cx, cy + q.sy * b);
                WriteQuarterRow<Bits>(divide, words[i], nearX, q.sx * g.bytesPerPixel, out + at,
                                      maskBits == nullptr ? nullptr : maskBits + at);
            }
            meansAt(0, b);
            a = nearX + 1;
        }
        for (; a <= reachX; ++a)
            meansAt(a, b);
    }
}

template <int Bits>
void RadialMeans(RadialBlocks<Bits>& blocks, const uint8_t* maskBits, int length, int cx, int cy, uint8_t* out)
{
    const Geometry g = blocks.Shape();
    if (g.Inside(cx, cy)) {
        RadialMeansCentreInside(blocks, maskBits, length, cx, cy, out);
        return;
    }
    blocks.BuildAll();
    if (CentreIsNear(g, cx, cy)) {
        RadialMeansNearCentre(blocks, maskBits, length, cx, cy, out);
        return;
    }
    WriteRadialMeans<Bits>(g, maskBits, length, out, [&](int x, int y, RadialTotals& t) {
        const int d = CMathSub::GetLength(x, y, cx, cy);
        for (int k = 0; k < length && k < d; ++k) {
            const POINT s = CMathSub::GetPointAtKnownLength(d - k, d, cx, cy, x, y);
            blocks.AddAround(s.x, s.y, t);
        }
    });
}

} // namespace

BOOL CFilter::MotionBlur(const DibBuffer* mask, DibBuffer& destination, BOOL useMask,
                         const DibBuffer& source, int distance, int direction)
{
    if (distance == 0)
        return TRUE;
    if (!MaskUsable(source, useMask, mask))
        return FALSE;
    return RunFilter(source, destination, [&](uint8_t* out) {
        WithDepth(source.BitsPerPixel(), [&](auto depth) {
            constexpr int Bits = decltype(depth)::value;
            const Samples<Bits> samples(source);
            const Geometry g = samples.Shape();
            const uint8_t* const maskBits = useMask ? mask->Bits() : nullptr;
            const auto selected = [maskBits, samples](int x, int y) {
                return maskBits == nullptr || IsSelected(maskBits + samples.Offset(x, y), Bits);
            };
            int dx = 0, dy = 0;
            if (LineStep(direction, dx, dy)) {
                LineMeans(samples, distance, dx, dy, selected, out);
                return;
            }
            for (int y = 0; y < g.height; ++y)
                for (int x = 0; x < g.width; ++x) {
                    if (!selected(x, y))
                        continue;
                    uint8_t* pixel = out + samples.Offset(x, y);
                    if (direction == 0 || direction == 1)
                        FourPointMean(samples, x, y, distance, direction == 1, pixel);
                    else
                        samples.WriteMean(pixel, Tally{});
                }
        });
    });
}

BOOL CFilter::GradedMotionBlur(const DibBuffer& gradedMask, DibBuffer& destination,
                               const DibBuffer& source)
{
    if (!Fits(source, gradedMask))
        return FALSE;
    return RunFilter(source, destination, [&](uint8_t* out) {
        WithDepth(source.BitsPerPixel(), [&](auto depth) {
            const Samples<decltype(depth)::value> samples(source);
            ForEachBandPixel(gradedMask, samples.Shape(), [&](int x, int y, int band) {
                FourPointMean(samples, x, y, kCornerDistance[band], false, out + samples.Offset(x, y));
            });
        });
    });
}

BOOL CFilter::RadialBlur(const DibBuffer& source, BOOL useMask, const DibBuffer* mask,
                         DibBuffer& destination, int length, int centreX, int centreY)
{
    if (!MaskUsable(source, useMask, mask))
        return FALSE;
    return RunFilter(source, destination, [&](uint8_t* out) {
        WithDepth(source.BitsPerPixel(), [&](auto depth) {
            constexpr int Bits = decltype(depth)::value;
            RadialBlocks<Bits> blocks(source);
            const uint8_t* const maskBits = useMask ? mask->Bits() : nullptr;
            RadialMeans(blocks, maskBits, length, centreX, centreY, out);
        });
    });
}
