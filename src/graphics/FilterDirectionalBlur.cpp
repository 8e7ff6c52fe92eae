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

// Pixel i of out, for i < count, gets the mean of pixel i of a, b, c and d: per channel
// the sum of the four shifted down by two (each sample lies within its channel's range).
// The 32-bit fourth byte keeps what out holds. Straight loops, which the compiler
// vectorises.
template <int Bits>
void MeanOfFourRun(const uint8_t* a, const uint8_t* b, const uint8_t* c, const uint8_t* d, uint8_t* out, int count)
{
    if constexpr (Bits == 24) {
        for (int i = 0; i < 3 * count; ++i)
            out[i] = static_cast<uint8_t>((a[i] + b[i] + c[i] + d[i]) >> 2);
    } else if constexpr (Bits == 32) {
        for (int i = 0; i < count; ++i) {
            const size_t at = static_cast<size_t>(i) * 4;
            const uint32_t wa = LoadWord<uint32_t>(a + at), wb = LoadWord<uint32_t>(b + at);
            const uint32_t wc = LoadWord<uint32_t>(c + at), wd = LoadWord<uint32_t>(d + at);
            // Blue and red each in the low byte of a 16-bit half: four of them stay below
            // 1024 and cannot carry into the other.
            const uint32_t blueRed = (wa & 0x00FF00FFu) + (wb & 0x00FF00FFu) + (wc & 0x00FF00FFu) + (wd & 0x00FF00FFu);
            const uint32_t green = ((wa >> 8) & 0xFFu) + ((wb >> 8) & 0xFFu) + ((wc >> 8) & 0xFFu) + ((wd >> 8) & 0xFFu);
            const uint32_t fourth = LoadWord<uint32_t>(out + at) & 0xFF000000u;
            StoreWord<uint32_t>(out + at, ((blueRed >> 2) & 0x00FF00FFu) | ((green >> 2) << 8) | fourth);
        }
    } else {
        for (int i = 0; i < count; ++i) {
            const size_t at = static_cast<size_t>(i) * 2;
            const uint32_t wa = LoadWord<uint16_t>(a + at), wb = LoadWord<uint16_t>(b + at);
            const uint32_t wc = LoadWord<uint16_t>(c + at), wd = LoadWord<uint16_t>(d + at);
            const uint32_t blue = (wa & 31) + (wb & 31) + (wc & 31) + (wd & 31);
            const uint32_t green = ((wa >> 5) & 63) + ((wb >> 5) & 63) + ((wc >> 5) & 63) + ((wd >> 5) & 63);
            const uint32_t red = (wa >> 11) + (wb >> 11) + (wc >> 11) + (wd >> 11);
            StoreWord<uint16_t>(out + at, static_cast<uint16_t>(((red >> 2) << 11) | ((green >> 2) << 5) | (blue >> 2)));
        }
    }
}

// The mean of those of the four points at distance a from (x, y) that lie inside: the
// corners of the square around it, or with `cross` the points straight above, below and
// to the sides.
template <int Bits>
void FourPointMean(const Samples<Bits> samples, int x, int y, int64_t a, bool cross, uint8_t* pixel)
{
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

// Four-point means of pixels first..end-1 of row y: where all four points lie inside, one
// straight run with fixed byte steps from the pixel; FourPointMean towards the edges.
template <int Bits>
void FourPointRun(const Samples<Bits> samples, int y, int first, int end, int64_t a, bool cross, uint8_t* out)
{
    const Geometry g = samples.Shape();
    const int64_t r = a < 0 ? -a : a;
    int insideFirst = end, insideEnd = end;
    if (y >= r && y + r < g.height) {
        insideFirst = static_cast<int>(std::clamp<int64_t>(r, first, end));
        insideEnd = static_cast<int>(std::clamp<int64_t>(g.width - r, insideFirst, end));
    }
    for (int x = first; x < insideFirst; ++x)
        FourPointMean(samples, x, y, a, cross, out + samples.Offset(x, y));
    if (insideFirst < insideEnd) {
        const uint8_t* p = samples.At(insideFirst, y);
        const ptrdiff_t across = static_cast<ptrdiff_t>(r) * (Bits / 8);
        const ptrdiff_t down = static_cast<ptrdiff_t>(r) * g.stride;
        uint8_t* pixel = out + samples.Offset(insideFirst, y);
        if (cross)
            MeanOfFourRun<Bits>(p - across, p + across, p - down, p + down, pixel, insideEnd - insideFirst);
        else
            MeanOfFourRun<Bits>(p - down - across, p - down + across, p + down - across, p + down + across, pixel,
                                insideEnd - insideFirst);
    }
    for (int x = insideEnd; x < end; ++x)
        FourPointMean(samples, x, y, a, cross, out + samples.Offset(x, y));
}

// IsSelected for mask pixel x of a row, in one compare of its word.
template <int Bits>
bool SelectedAt(const uint8_t* row, int x)
{
    if constexpr (Bits == 32)
        return (LoadWord<uint32_t>(row + static_cast<size_t>(x) * 4) & 0xFFFFFFu) == 0xFF0000u;
    else if constexpr (Bits == 16)
        return LoadWord<uint16_t>(row + static_cast<size_t>(x) * 2) == 0xF800u;
    else
        return (row[static_cast<size_t>(x) * 3] | row[static_cast<size_t>(x) * 3 + 1] |
                (row[static_cast<size_t>(x) * 3 + 2] ^ 0xFF)) == 0;
}

// Long stretches of a mask row are passed over a block at a time: the count of selected
// pixels in a block is one straight loop.
constexpr int kMaskBlock = 32;

template <int Bits>
int SelectedCount(const uint8_t* row, int x, int n)
{
    int count = 0;
    for (int i = 0; i < n; ++i)
        count += static_cast<int>(SelectedAt<Bits>(row, x + i));
    return count;
}

// Calls fn(first, end) for each run of selected pixels of row y, the whole row without
// a mask.
template <int Bits, typename Fn>
void ForEachSelectedRun(const uint8_t* maskBits, const Geometry& g, int y, Fn&& fn)
{
    if (maskBits == nullptr) {
        fn(0, g.width);
        return;
    }
    const uint8_t* row = maskBits + g.Offset(0, y);
    // Moves x on over pixels whose selection is `selected`.
    const auto skip = [&](int& x, bool selected) {
        while (x < g.width) {
            const int n = std::min(kMaskBlock, g.width - x);
            if (SelectedCount<Bits>(row, x, n) != (selected ? n : 0))
                break;
            x += n;
        }
        while (x < g.width && SelectedAt<Bits>(row, x) == selected)
            ++x;
    };
    int x = 0;
    while (x < g.width) {
        skip(x, false);
        const int first = x;
        skip(x, true);
        if (x > first)
            fn(first, x);
    }
}

// Calls fn(y, first, end, band) for each run of graded-mask pixels of one band along a
// row; pixels of no band are passed over. Pixels of the same colour are of the same band.
template <int Bits, typename Fn>
void ForEachBandRun(const DibBuffer& gradedMask, const Geometry& g, Fn&& fn)
{
    const BandFinder bands(Bits);
    for (int y = 0; y < g.height; ++y) {
        const uint8_t* row = gradedMask.Bits() + g.Offset(0, y);
        const auto at = [row](int x) { return row + static_cast<size_t>(x) * (Bits / 8); };
        int x = 0;
        while (x < g.width) {
            const int first = x++;
            const int band = bands.Find(at(first));
            if (band < 0)
                continue;
            while (x < g.width && SameColour(at(x), at(first), Bits))
                ++x;
            fn(y, first, x, band);
        }
    }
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

// Channel c (kBlue, kGreen or kRed) of pixel x of a row.
template <int Bits>
int32_t PixelChannel(const uint8_t* row, int x, int c)
{
    if constexpr (Bits == 16) {
        const uint32_t w = LoadWord<uint16_t>(row + static_cast<size_t>(x) * 2);
        const int place = c == kBlue ? 0 : (c == kGreen ? 5 : 11);
        return static_cast<int32_t>((w >> place) & (c == kGreen ? 63u : 31u));
    } else if constexpr (Bits == 32) {
        return static_cast<int32_t>((LoadWord<uint32_t>(row + static_cast<size_t>(x) * 4) >> (8 * c)) & 0xFF);
    } else {
        return row[static_cast<size_t>(x) * 3 + static_cast<size_t>(c)];
    }
}

// Three channel planes (blue, green, red) of a row, `pad` zeros on either side, so that
// the loops over a row read past its ends without tests.
class ChannelPlanes {
public:
    ChannelPlanes(int width, int pad)
        : m_pad(pad), m_span(static_cast<size_t>(width) + 2 * static_cast<size_t>(pad)), m_values(3 * m_span, 0)
    {
    }
    int32_t* Plane(int channel) { return m_values.data() + static_cast<size_t>(channel) * m_span + m_pad; }
    const int32_t* Plane(int channel) const { return m_values.data() + static_cast<size_t>(channel) * m_span + m_pad; }

    // The channels of source row y.
    template <int Bits>
    void Unpack(const Samples<Bits>& samples, int y)
    {
        const int width = samples.Shape().width;
        const uint8_t* row = samples.At(0, y);
        for (int c = 0; c < 3; ++c) {
            int32_t* plane = Plane(c);
            for (int x = 0; x < width; ++x)
                plane[x] = PixelChannel<Bits>(row, x, c);
        }
    }

private:
    int m_pad;
    size_t m_span;
    std::vector<int32_t> m_values;
};

// Pixel i of out, for i < n, gets the means of the window sums at index i of the planes:
// quotient(sum, top) for each channel, top its largest value.
template <int Bits, typename Quotient>
void WriteMeansWith(const ChannelPlanes& windows, int first, int n, Quotient quotient, uint8_t* out)
{
    int tops[3];
    ChannelTops(Bits, tops);
    const int32_t* blue = windows.Plane(kBlue) + first;
    const int32_t* green = windows.Plane(kGreen) + first;
    const int32_t* red = windows.Plane(kRed) + first;
    for (int i = 0; i < n; ++i) {
        const int32_t b = quotient(blue[i], tops[kBlue]);
        const int32_t g = quotient(green[i], tops[kGreen]);
        const int32_t r = quotient(red[i], tops[kRed]);
        if constexpr (Bits == 16) {
            StoreWord<uint16_t>(out + static_cast<size_t>(i) * 2, static_cast<uint16_t>((r << 11) | (g << 5) | b));
        } else if constexpr (Bits == 32) {
            uint8_t* p = out + static_cast<size_t>(i) * 4;
            const uint32_t fourth = LoadWord<uint32_t>(p) & 0xFF000000u;
            StoreWord<uint32_t>(p, static_cast<uint32_t>(b | (g << 8) | (r << 16)) | fourth);
        } else {
            uint8_t* p = out + static_cast<size_t>(i) * 3;
            p[0] = static_cast<uint8_t>(b);
            p[1] = static_cast<uint8_t>(g);
            p[2] = static_cast<uint8_t>(r);
        }
    }
}

// The means of windows of `count` samples, as Samples::WriteMean takes them: the quotient
// in single precision, which for counts up to 256 is the integer quotient. Each sum lies
// within count times its channel's largest value (so below 2^16 there), and so does the
// integer quotient; the one in single precision is clamped.
template <int Bits>
void WriteWindowMeans(const ChannelPlanes& windows, int first, int n, int count, uint8_t* out)
{
    if (count <= 256) {
        // (sum + 1/2) / count lies at least 1/512 from an integer, and the product with
        // the rounded reciprocal (both roundings under 2^-24 of the value, the value
        // under 256) within 2^-15 of it: truncated it is the integer quotient, without a
        // division.
        const float reciprocal = 1.0f / static_cast<float>(count);
        WriteMeansWith<Bits>(windows, first, n, [reciprocal](int32_t sum, int32_t) {
            return static_cast<int32_t>((static_cast<float>(sum) + 0.5f) * reciprocal);
        }, out);
        return;
    }
    const float divisor = static_cast<float>(count);
    WriteMeansWith<Bits>(windows, first, n, [divisor](int32_t sum, int32_t top) {
        return std::min(static_cast<int32_t>(static_cast<float>(sum) / divisor), top);
    }, out);
}

// The means of pixels first..end-1 of row y, all within a - 1 of an edge: at 16 bits
// their windows over the samples that lie inside, at 24 and 32 bits the samples up to
// their distance from the nearest edge.
template <int Bits>
void EdgeLineMeans(const Samples<Bits>& samples, const ChannelPlanes& windows, int a, int dx, int dy, int y,
                   int first, int end, uint8_t* out)
{
    const Geometry g = samples.Shape();
    const ptrdiff_t step = static_cast<ptrdiff_t>(dx) * (Bits / 8) + static_cast<ptrdiff_t>(dy) * g.stride;
    for (int x = first; x < end; ++x) {
        Tally t;
        if (Bits == 16) {
            int inside = a;
            if (dx != 0)
                inside = std::min(inside, dx > 0 ? g.width - x : x + 1);
            if (dy != 0)
                inside = std::min(inside, dy > 0 ? g.height - y : y + 1);
            t.blue = windows.Plane(kBlue)[x];
            t.green = windows.Plane(kGreen)[x];
            t.red = windows.Plane(kRed)[x];
            t.count = inside;
        } else {
            const int edge = std::min(std::min(x, g.width - 1 - x), std::min(y, g.height - 1 - y));
            const uint8_t* sample = samples.At(x, y);
            for (int k = 0; k < edge; ++k, sample += step)
                samples.Add(sample, t);
            samples.Add(sample, t);
        }
        samples.WriteMean(out + samples.Offset(x, y), t);
    }
}

// The means of the selected pixels of row y from the windows of the row.
template <int Bits>
void LineRowMeans(const Samples<Bits> samples, const ChannelPlanes& windows, int a, int dx, int dy, int y,
                  const uint8_t* maskBits, uint8_t* out)
{
    const Geometry g = samples.Shape();
    // The pixels that take all a samples: at 16 bits those with a samples inside, at 24
    // and 32 bits those at least a - 1 inside every edge.
    int fullFirst = 0, fullEnd = g.width;
    if (Bits == 16) {
        if (dx > 0)
            fullEnd = g.width - a + 1;
        else if (dx < 0)
            fullFirst = a - 1;
        if (dy != 0 && (dy > 0 ? g.height - y : y + 1) < a)
            fullEnd = 0;
    } else {
        fullFirst = a - 1;
        fullEnd = std::min(y, g.height - 1 - y) + 1 >= a ? g.width - a + 1 : 0;
    }
    ForEachSelectedRun<Bits>(maskBits, g, y, [&](int first, int end) {
        const int from = std::clamp(fullFirst, first, end);
        const int to = std::clamp(fullEnd, from, end);
        EdgeLineMeans(samples, windows, a, dx, dy, y, first, from, out);
        if (from < to)
            WriteWindowMeans<Bits>(windows, from, to - from, a, out + samples.Offset(from, y));
        EdgeLineMeans(samples, windows, a, dx, dy, y, to, end, out);
    });
}

// The windows along a row of lines running (dx, 0): the window of a pixel is that of the
// next one with the pixel added and the one a steps on taken away. The three running sums
// stay in registers, and as none waits on another they go on side by side.
void RunningRowSums(const ChannelPlanes& here, int a, int dx, int width, ChannelPlanes& windows)
{
    const int32_t* pixel[3];
    const int32_t* taken[3];
    int32_t* window[3];
    for (int c = 0; c < 3; ++c) {
        pixel[c] = here.Plane(c);
        taken[c] = here.Plane(c) + a * dx;
        window[c] = windows.Plane(c);
    }
    int32_t sums[3] = {0, 0, 0};
    for (int column = 0; column < width; ++column) {
        const int x = dx > 0 ? width - 1 - column : column;
        for (int c = 0; c < 3; ++c) {
            sums[c] += pixel[c][x] - taken[c][x];
            window[c][x] = sums[c];
        }
    }
}

// Windows of row pixels first..end-1 (see StepRowWindows), the pixel `shift` on in the
// far row taken away when there is one. A straight loop per channel from the source bytes.
template <int Bits, bool Take>
void StepWindows(const uint8_t* row, const uint8_t* farRow, int shift, const ChannelPlanes& next, int dx,
                 ChannelPlanes& windows, int first, int end)
{
    for (int c = 0; c < 3; ++c) {
        const int32_t* before = next.Plane(c) + dx;
        int32_t* window = windows.Plane(c);
        for (int x = first; x < end; ++x) {
            int32_t sum = before[x] + PixelChannel<Bits>(row, x, c);
            if constexpr (Take)
                sum -= PixelChannel<Bits>(farRow, x + shift, c);
            window[x] = sum;
        }
    }
}

// The windows of row y of lines running (dx, dy) with dy not 0: those of the row worked
// out before (`next`, at y + dy) one pixel on, with the pixels of this row added and
// those a steps on taken away where they lie inside.
template <int Bits>
void StepRowWindows(const Samples<Bits>& samples, const ChannelPlanes& next, int a, int dx, int dy, int y,
                    ChannelPlanes& windows)
{
    const Geometry g = samples.Shape();
    const int farY = y + a * dy;
    const int shift = a * dx;
    int takeFirst = 0, takeEnd = 0;
    if (farY >= 0 && farY < g.height) {
        takeFirst = std::clamp(-shift, 0, g.width);
        takeEnd = std::clamp(g.width - shift, takeFirst, g.width);
    }
    const uint8_t* row = samples.At(0, y);
    StepWindows<Bits, false>(row, nullptr, 0, next, dx, windows, 0, takeFirst);
    if (takeFirst < takeEnd)
        StepWindows<Bits, true>(row, samples.At(0, farY), shift, next, dx, windows, takeFirst, takeEnd);
    StepWindows<Bits, false>(row, nullptr, 0, next, dx, windows, takeEnd, g.width);
}

// Line samples: a pixel averages the source at itself and on along (dx, dy), `a` samples
// at most (a > 0). At 16 bits those that lie inside are taken: the window of a from the
// pixel, which is the window of the next pixel on the line with this pixel added and the
// one a steps on taken away. At 24 and 32 bits sample k is taken only while the pixel is
// at least k inside every edge, whichever way the line runs: the same window away from
// the edges, the shorter run summed on its own within a of them.
//
// The windows of a row are worked out at once, in channel planes: the rows go from the
// end the lines run to, so the next pixel's windows are those of the row before (or,
// along a row, of the pixel before). Where all a samples of a pixel are taken, its mean
// comes from one straight loop; the others one by one.
template <int Bits>
void LineMeans(const Samples<Bits> samples, int64_t distance, int dx, int dy, const uint8_t* maskBits, uint8_t* out)
{
    const Geometry g = samples.Shape();
    // No line holds more samples than the longer side: a longer distance takes the same.
    const int a = static_cast<int>(std::min<int64_t>(distance, std::max(g.width, g.height) + 1));
    // Along rows the pixels of a row are read from planes padded by a on either side.
    ChannelPlanes here(g.width, dy == 0 ? a : 0), windows(g.width, 1), next(g.width, 1);
    for (int step = 0; step < g.height; ++step) {
        const int y = dy > 0 ? g.height - 1 - step : step;
        if (dy != 0) {
            StepRowWindows(samples, next, a, dx, dy, y, windows);
        } else {
            here.Unpack(samples, y);
            RunningRowSums(here, a, dx, g.width, windows);
        }
        LineRowMeans(samples, windows, a, dx, dy, y, maskBits, out);
        std::swap(windows, next);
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

// Words from one stored row of blocks to the next. Each row is stored one cache line longer
// than the picture is wide: a ray gathers from several rows at once, and at widths of a
// power of two the same column of every row would fall in the same few cache sets. The
// words past the width are never read.
inline ptrdiff_t PaddedBlockRow(int width)
{
    return static_cast<ptrdiff_t>(width) + 64 / static_cast<ptrdiff_t>(sizeof(PackedSums));
}

// The block of every pixel, packed, worked out once: a pass along the rows sums each pixel
// with its neighbours to the sides, a pass down the columns sums three of those.
template <int Bits>
class RadialBlocks {
public:
    explicit RadialBlocks(const DibBuffer& source)
        : m_g(source), m_bits(source.Bits()), m_stride(PaddedBlockRow(m_g.width))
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

        // The blocks of the next row go to row[0 .. width - 1].
        void Next(PackedSums* row)
        {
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

    // Stores the blocks of every row. The words are written each once: no clearing.
    void BuildAll()
    {
        m_blocks = std::make_unique_for_overwrite<PackedSums[]>(static_cast<size_t>(m_stride) * m_g.height);
        Builder rows(*this, 0, 1);
        for (int y = 0; y < m_g.height; ++y)
            rows.Next(m_blocks.get() + y * m_stride);
    }

    const Geometry& Shape() const { return m_g; }
    const uint8_t* Source() const { return m_bits; }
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
    // The same divisions from a copy of where the table lies, which the compiler keeps in
    // registers: bytes written between two divisions could, as far as it can tell, have
    // changed the vector itself.
    class Table {
    public:
        Table(const uint64_t* reciprocals, size_t size) : m_reciprocals(reciprocals), m_size(size) {}
        int operator()(int64_t sum, int64_t count) const
        {
            if (static_cast<size_t>(count) < m_size)
                return static_cast<int>((static_cast<uint64_t>(sum) * m_reciprocals[static_cast<size_t>(count)]) >> 32);
            return static_cast<int>(sum / count);
        }

    private:
        const uint64_t* m_reciprocals;
        size_t m_size;
    };
    Table Divisions() const { return {m_reciprocals.data(), m_reciprocals.size()}; }
    int operator()(int64_t sum, int64_t count) const { return Divisions()(sum, count); }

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
void WritePackedMean(MeanDivider::Table divide, PackedSums w, uint8_t* pixel)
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

// The stored blocks of the rows around a centre inside the picture. A pixel b rows from the
// centre's has a distance d >= b, and for d < 2^24 its points lie in the rows b - length ..
// b from the centre's: f_k, the quotient of the exact d - k and d correctly rounded, is at
// least (d - k) / d * (1 - 2^-24), so b * f_k (exact in double) exceeds
// b - k * b / d - b * 2^-24 > b - k - 1 >= b - length. While the pixels of rows cy +- b
// gather, only the blocks of rows cy +- j, j = b - length .. b, are read: they are kept in
// a ring of that many slots, slot j % slots holding row cy + j and after it row cy - j, and
// stay in the caches where the whole array of blocks would not.
class RadialRing {
public:
    // reach: the most rows of a pixel from the centre's; farthest: the largest distance.
    RadialRing(int width, int cx, int length, int reach, int farthest)
        : m_stride(PaddedBlockRow(width)), m_cx(cx), m_rowAt(static_cast<size_t>(reach) + 1)
    {
        constexpr int kExactInFloat = 1 << 24;
        const int slotCount = farthest < kExactInFloat ? std::clamp(length, 0, reach) + 1 : reach + 1;
        // Written by a Builder before they are read: no clearing.
        m_words = std::make_unique_for_overwrite<PackedSums[]>(static_cast<size_t>(slotCount) * 2 * m_stride);
        for (int j = 0; j <= reach; ++j)
            m_rowAt[static_cast<size_t>(j)] = (j % slotCount) * 2 * m_stride;
    }

    // Where the blocks of rows cy + j and cy - j go.
    PackedSums* RowBelow(int j) { return m_words.get() + m_rowAt[static_cast<size_t>(j)]; }
    PackedSums* RowAbove(int j) { return RowBelow(j) + m_stride; }
    // The centre's column in slot 0, in the rows below (cy + j) and above (cy - j): the
    // block at (cx + t, cy +- j) is at Below() or Above() + t + RowAt()[j].
    const PackedSums* Below() const { return m_words.get() + m_cx; }
    const PackedSums* Above() const { return Below() + m_stride; }
    const ptrdiff_t* RowAt() const { return m_rowAt.data(); }

private:
    ptrdiff_t m_stride;
    int m_cx;
    std::vector<ptrdiff_t> m_rowAt;
    std::unique_ptr<PackedSums[]> m_words;
};

// The stored blocks at base + offsets[k], k < n, kBlocksPerWord words at a time.
inline void GatherBlocks(const PackedSums* base, const ptrdiff_t* offsets, int n, RadialTotals& t)
{
    for (int first = 0; first < n; first += kBlocksPerWord) {
        const int end = std::min(n, first + kBlocksPerWord);
        PackedSums w = 0;
        for (int k = first; k < end; ++k)
            w += base[offsets[k]];
        t.Add(w);
    }
}

// The totals of the four pixels centre + (+-a, +-b), in the order (+a, +b), (-a, -b),
// (+a, -b), (-a, +b).
using QuarterTotals = std::array<RadialTotals, 4>;

// The words of the four mirrored pixels centre + (+-a, +-b), in the order of QuarterTotals,
// over the points k = first .. end - 1 (at most kBlocksPerWord), from the ratios f of their
// distance: their loads interleave and each point is worked out once for the four. The
// products lie in [0, a] and [0, b], so they truncate in 64 bits as to int.
inline std::array<PackedSums, 4> FourWords(const RadialRing& ring, const double* f, int a, int b, int first, int end)
{
    const PackedSums* const below = ring.Below();
    const PackedSums* const above = ring.Above();
    const ptrdiff_t* const rowAt = ring.RowAt();
    PackedSums w0 = 0, w1 = 0, w2 = 0, w3 = 0;
    for (int k = first; k < end; ++k) {
        const ptrdiff_t ta = static_cast<int64_t>(a * f[k]);
        const ptrdiff_t row = rowAt[static_cast<int64_t>(b * f[k])];
        w0 += below[row + ta];
        w1 += above[row - ta];
        w2 += above[row + ta];
        w3 += below[row - ta];
    }
    return {w0, w1, w2, w3};
}

// The four mirrored pixels centre + (+-a, +-b) of any ray length, all inside the picture.
inline void GatherFourBlocks(const RadialRing& ring, const double* f, int a, int b, int n, QuarterTotals& totals)
{
    for (int first = 0; first < n; first += kBlocksPerWord) {
        const std::array<PackedSums, 4> w = FourWords(ring, f, a, b, first, std::min(n, first + kBlocksPerWord));
        for (size_t i = 0; i < 4; ++i)
            totals[i].Add(w[i]);
    }
}

// Asks the caches for whole rows of the picture, a cache line of each row at a time, spread
// over the steps of other work: the rows the next rows of pixels read and write, while the
// present ones gather. A row of a wide picture starts a new page, where the processor's
// own look-ahead stops.
class RowsAhead {
public:
    // Rows of rowBytes bytes, asked for over steps calls of Step.
    RowsAhead(size_t rowBytes, int steps) : m_rowBytes(rowBytes), m_linesPerStep(kLine * std::max(steps, 1)) {}

    void Read(const uint8_t* row) { m_read[m_reads++] = row; }
    void Write(uint8_t* row) { m_write[m_writes++] = row; }

    void Step()
    {
        m_credit += m_rowBytes;
        for (; m_credit > 0 && m_next < m_rowBytes; m_next += kLine, m_credit -= m_linesPerStep) {
            for (int i = 0; i < m_reads; ++i)
                __builtin_prefetch(m_read[i] + m_next, 0);
            for (int i = 0; i < m_writes; ++i)
                __builtin_prefetch(m_write[i] + m_next, 1);
        }
    }

private:
    static constexpr size_t kLine = 64;
    size_t m_rowBytes;
    size_t m_linesPerStep;
    size_t m_next = 0;
    int64_t m_credit = 0;
    std::array<const uint8_t*, 4> m_read{};
    std::array<uint8_t*, 2> m_write{};
    int m_reads = 0, m_writes = 0;
};

// The four mirrored pixels centre + (+-a, +-b), a = 1 .. last, all inside the picture, of
// a ray length that one word holds (n <= kBlocksPerWord): their words, in the order of
// QuarterTotals, go to words[i][a]. The distance is followed along the row as an integer
// square root, which it equals (see TruncatedDistance).
inline void GatherQuarterRow(const RadialRing& ring, RayRatios& ratios, int b, int last,
                             const std::array<PackedSums*, 4>& words, RowsAhead ahead)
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
        std::array<PackedSums, 4> w = {0, 0, 0, 0};
        if (n > 0)
            w = FourWords(ring, ratios.For(static_cast<int>(d)), a, b, 0, n);
        out0[a] = w[0];
        out1[a] = w[1];
        out2[a] = w[2];
        out3[a] = w[3];
        ahead.Step();
    }
}

// The means of words[a], a = 1 .. last, to the selected pixels at + a * step (bytes).
template <int Bits>
void WriteQuarterRow(const MeanDivider& divide, const PackedSums* words, int last, ptrdiff_t step, uint8_t* at,
                     const uint8_t* maskAt)
{
    const MeanDivider::Table divisions = divide.Divisions();
    for (int a = 1; a <= last; ++a)
        if (maskAt == nullptr || IsSelected(maskAt + a * step, Bits))
            WritePackedMean<Bits>(divisions, words[a], at + a * step);
}

// With the centre inside the picture the four pixels centre + (+-a, +-b) share their
// distance and, up to sign, their points, since truncation toward zero and the products
// are odd: the points are worked out once for the four. With ta and tb the truncated
// products of a and b, the blocks at ta and -ta of row tb below the centre's serve (+a, +b)
// and (-a, +b), those of row tb above it (+a, -b) and (-a, -b). The points of a pixel lie
// between it and the centre, so inside the picture. Where all four pixels lie inside, they
// gather together; on the axes and past the nearer edges one at a time.
template <int Bits>
void RadialMeansCentreInside(RadialBlocks<Bits>& blocks, const uint8_t* maskBits, int length, int cx, int cy,
                             uint8_t* out)
{
    const Geometry g = blocks.Shape();
    const int reachX = std::max(cx, g.width - 1 - cx), reachY = std::max(cy, g.height - 1 - cy);
    const int farthest = TruncatedDistance(reachX, reachY);
    RayRatios ratios(length, farthest);
    const MeanDivider divide(length);
    RadialRing ring(g.width, cx, length, reachY, farthest);
    const auto most = static_cast<size_t>(ratios.Samples(farthest));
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
            GatherFourBlocks(ring, f, a, b, n, totals);
            for (size_t i = 0; i < 4; ++i) {
                const int x = cx + kQuarters[i].sx * a, y = cy + kQuarters[i].sy * b;
                if (RadialSelected<Bits>(maskBits, g, x, y))
                    WriteRadialMean<Bits>(divide, totals[i], out + g.Offset(x, y));
            }
            return;
        }
        for (int k = 0; k < n; ++k) {
            const auto ta = static_cast<ptrdiff_t>(a * f[k]);
            const ptrdiff_t row = ring.RowAt()[static_cast<ptrdiff_t>(b * f[k])];
            plus[static_cast<size_t>(k)] = row + ta;
            minus[static_cast<size_t>(k)] = row - ta;
        }
        for (const Quarter& q : kQuarters) {
            // On an axis the mirrored pixel is the same pixel.
            if ((q.sx < 0 && a == 0) || (q.sy < 0 && b == 0))
                continue;
            const int x = cx + q.sx * a, y = cy + q.sy * b;
            if (!g.Inside(x, y) || !RadialSelected<Bits>(maskBits, g, x, y))
                continue;
            RadialTotals t;
            GatherBlocks(q.sy > 0 ? ring.Below() : ring.Above(), q.sx > 0 ? plus.data() : minus.data(), n, t);
            WriteRadialMean<Bits>(divide, t, out + g.Offset(x, y));
        }
    };
    // Rows whose inner run a = 1 .. nearX gathers a word per pixel, a row at a time.
    const bool byRows = length <= kBlocksPerWord && nearX > 0 &&
                        int64_t{reachX} * reachX + int64_t{reachY} * reachY < kExactSquares;
    std::vector<PackedSums> rowWords(byRows ? 4 * (static_cast<size_t>(nearX) + 1) : 0);
    const std::array<PackedSums*, 4> words = {rowWords.data(), rowWords.data() + nearX + 1,
                                              rowWords.data() + 2 * (nearX + 1), rowWords.data() + 3 * (nearX + 1)};
    // While the pixels of rows cy +- b gather: the mask and pixels of rows cy +- (b + 1), and
    // the source rows cy +- (b + 3), whose row sums the builders take as they store rows
    // cy +- (b + 1).
    const auto rowsAheadOf = [&](int b) {
        RowsAhead ahead(static_cast<size_t>(g.width) * g.bytesPerPixel, nearX);
        for (const int y : {cy + b + 1, cy - b - 1})
            if (y >= 0 && y < g.height) {
                if (maskBits != nullptr)
                    ahead.Read(maskBits + g.Offset(0, y));
                ahead.Write(out + g.Offset(0, y));
            }
        for (const int y : {cy + b + 3, cy - b - 3})
            if (y >= 0 && y < g.height)
                ahead.Read(blocks.Source() + g.Offset(0, y));
        return ahead;
    };
    // The points of a pixel lie in the rows from the centre's to its own, so the blocks of
    // rows cy +- b are stored just before the pixels of those rows need them.
    typename RadialBlocks<Bits>::Builder rowsBelow(blocks, cy, 1), rowsAbove(blocks, cy, -1);
    for (int b = 0; b <= reachY; ++b) {
        if (cy + b < g.height)
            rowsBelow.Next(ring.RowBelow(b));
        if (cy - b >= 0)
            rowsAbove.Next(ring.RowAbove(b));
        int a = 0;
        if (byRows && b > 0 && b <= nearY) {
            GatherQuarterRow(ring, ratios, b, nearX, words, rowsAheadOf(b));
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
            int dx = 0, dy = 0;
            if (distance > 0 && LineStep(direction, dx, dy)) {
                LineMeans(samples, distance, dx, dy, maskBits, out);
                return;
            }
            // Corners or cross; no samples for other directions, nor for lines of no length.
            for (int y = 0; y < g.height; ++y)
                ForEachSelectedRun<Bits>(maskBits, g, y, [&](int first, int end) {
                    if (direction == 0 || direction == 1) {
                        FourPointRun(samples, y, first, end, distance, direction == 1, out);
                        return;
                    }
                    for (int x = first; x < end; ++x)
                        samples.WriteMean(out + samples.Offset(x, y), Tally{});
                });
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
            constexpr int Bits = decltype(depth)::value;
            const Samples<Bits> samples(source);
            ForEachBandRun<Bits>(gradedMask, samples.Shape(), [&](int y, int first, int end, int band) {
                FourPointRun(samples, y, first, end, kCornerDistance[band], false, out);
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
