// Directional blurs: MotionBlur, GradedMotionBlur and RadialBlur average a pixel with
// samples of the source taken along a direction. At 16 bits the samples are the 5-6-5
// indices themselves (no stored offset, unlike the window blurs).
#include "graphics/Filter.h"

#include "graphics/FilterSupport.h"
#include "graphics/MathSub.h"

#include <array>
#include <cstddef>
#include <cstdlib>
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
        const Geometry g(source);
        // Every sample adds the 3 x 3 block around a point: the block sums (and the number
        // of their pixels inside the image) are worked out once per pixel.
        struct Block {
            uint16_t sum[3];
            uint16_t count;
        };
        std::vector<Block> blocks(static_cast<size_t>(g.width) * g.height);
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) {
                Block b{{0, 0, 0}, 0};
                for (int by = std::max(y - 1, 0); by <= std::min(y + 1, g.height - 1); ++by)
                    for (int bx = std::max(x - 1, 0); bx <= std::min(x + 1, g.width - 1); ++bx) {
                        int c[3];
                        ReadChannels(source.Bits() + g.Offset(bx, by), g.bitsPerPixel, c);
                        for (int k = 0; k < 3; ++k)
                            b.sum[k] = static_cast<uint16_t>(b.sum[k] + c[k]);
                        ++b.count;
                    }
                blocks[static_cast<size_t>(y) * g.width + x] = b;
            }
        // A point just outside the image still has block pixels inside it.
        auto addBlock = [&](int x, int y, int64_t sum[3], int64_t& count) {
            const int cx = Clamp(x, 0, g.width - 1), cy = Clamp(y, 0, g.height - 1);
            if (std::llabs(static_cast<int64_t>(cx) - x) > 1 || std::llabs(static_cast<int64_t>(cy) - y) > 1)
                return;
            if (cx == x && cy == y) {
                const Block& b = blocks[static_cast<size_t>(y) * g.width + x];
                for (int k = 0; k < 3; ++k)
                    sum[k] += b.sum[k];
                count += b.count;
                return;
            }
            for (int by = std::max(y - 1, 0); by <= std::min(y + 1, g.height - 1); ++by)
                for (int bx = std::max(x - 1, 0); bx <= std::min(x + 1, g.width - 1); ++bx) {
                    int c[3];
                    ReadChannels(source.Bits() + g.Offset(bx, by), g.bitsPerPixel, c);
                    for (int k = 0; k < 3; ++k)
                        sum[k] += c[k];
                    ++count;
                }
        };
        for (int y = 0; y < g.height; ++y) {
            for (int x = 0; x < g.width; ++x) {
                if (useMask && !IsSelected(mask->Bits() + g.Offset(x, y), g.bitsPerPixel))
                    continue;
                const int d = CMathSub::GetLength(x, y, centreX, centreY);
                if (d == 0)
                    continue;
                int64_t sum[3] = {0, 0, 0};
                int64_t count = 0;
                for (int k = 0; k < length && k < d; ++k) {
                    const POINT s = CMathSub::GetPointAtKnownLength(d - k, d, centreX, centreY, x, y);
                    addBlock(s.x, s.y, sum, count);
                }
                if (count == 0)
                    continue;
                int c[3];
                for (int k = 0; k < 3; ++k)
                    c[k] = static_cast<int>(sum[k] / count);
                WriteChannels(out + g.Offset(x, y), g.bitsPerPixel, c);
            }
        }
    });
}
