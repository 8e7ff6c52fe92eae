// Edge detection, emboss and rank filter: neighbourhood filters that weigh or rank the
// neighbours instead of averaging them. Edge detection works on 8-bit levels; emboss
// and the rank filter on the stored values (bytes, or 5-6-5 indices).
#include "graphics/Filter.h"

#include "graphics/FilterSupport.h"

#include <cstdlib>

using namespace filter_support;

namespace {

// Minimum, maximum or sum over each pixel's clipped window, split into a pass along the
// rows and one down the columns (a clipped window is still a rectangle); each channel on
// its own. With `mean` the sum is divided by the cell count, truncating. The row pass
// keeps only the last n rows, in a ring.
template <typename Reduce>
void RankWindows(const DibBuffer& source, int n, uint8_t* out, Reduce reduce, bool mean)
{
    const Geometry g(source);
    const int h = (n - 1) / 2;
    const size_t rowLength = static_cast<size_t>(g.width) * 3;
    std::vector<int> ring(rowLength * n);
    std::vector<int> pixels(rowLength);
    int rowsDone = 0;
    auto rowPass = [&](int y) {
        const uint8_t* src = source.ScanLine(y);
        for (int x = 0; x < g.width; ++x)
            ReadChannels(src + static_cast<size_t>(x) * g.bytesPerPixel, g.bitsPerPixel, &pixels[x * 3]);
        int* target = &ring[(y % n) * rowLength];
        for (int x = 0; x < g.width; ++x) {
            const int x0 = std::max(x - h, 0), x1 = std::min(x - h + n, g.width);
            int acc[3] = {pixels[x0 * 3], pixels[x0 * 3 + 1], pixels[x0 * 3 + 2]};
            for (int c = x0 + 1; c < x1; ++c)
                for (int k = 0; k < 3; ++k)
                    acc[k] = reduce(acc[k], pixels[c * 3 + k]);
            for (int k = 0; k < 3; ++k)
                target[x * 3 + k] = acc[k];
        }
    };
    for (int y = 0; y < g.height; ++y) {
        const int y0 = std::max(y - h, 0), y1 = std::min(y - h + n, g.height);
        for (; rowsDone < y1; ++rowsDone)
            rowPass(rowsDone);
        uint8_t* target = out + static_cast<size_t>(y) * g.stride;
        for (int x = 0; x < g.width; ++x) {
            const int* first = &ring[(y0 % n) * rowLength + x * 3];
            int acc[3] = {first[0], first[1], first[2]};
            for (int r = y0 + 1; r < y1; ++r) {
                const int* cell = &ring[(r % n) * rowLength + x * 3];
                for (int k = 0; k < 3; ++k)
                    acc[k] = reduce(acc[k], cell[k]);
            }
            if (mean) {
                const int x0 = std::max(x - h, 0), x1 = std::min(x - h + n, g.width);
                const int count = (x1 - x0) * (y1 - y0);
                for (int& a : acc)
                    a /= count;
            }
            WriteChannels(target + static_cast<size_t>(x) * g.bytesPerPixel, g.bitsPerPixel, acc);
        }
    }
}

// Row sums of the edge kernel's four separable parts (u, sign(u), 1 and h - |u| along
// the row), n rows kept in a ring.
struct EdgeRows {
    std::vector<int> ramp, sign, box, tent;
    EdgeRows(size_t rowLength, int n)
        : ramp(rowLength * n), sign(rowLength * n), box(rowLength * n), tent(rowLength * n)
    {
    }
};

// The output level of each channel from its two gradients.
void FinishEdge(const int gx[3], const int gy[3], int direction, int bitsPerPixel, uint8_t* pixel)
{
    int result[3];
    for (int k = 0; k < 3; ++k) {
        int value;
        if (direction == 1)
            value = gx[k] + 128;
        else if (direction == 2)
            value = gy[k] + 128;
        else
            value = TruncToInt((std::abs(gx[k]) + std::abs(gy[k])) * 0.5);
        result[k] = Clamp(value, 0, 255);
    }
    WriteLevels(pixel, bitsPerPixel, result);
}

// Emboss of one channel: the sum of the two signed samples and mid grey, stretched away
// from mid grey in proportion to itself and clamped. Each sum in reach of the sample
// values has its result in a table, worked out as for a single pixel.
class EmbossLevels {
public:
    EmbossLevels(int bitsPerPixel, double k, int sign)
        : m_first(sign == 1 ? 1 : -1), m_second(sign != 0 ? -1 : 1)
    {
        const ChannelRange range(bitsPerPixel);
        for (int c = 0; c < 3; ++c) {
            const int mid = range.mid[c];
            m_mid[c] = mid;
            for (int u = -kReach; u <= kReach; ++u) {
                // In 64 bits: sums no sample can make may stretch past the int range.
                int64_t v = u;
                if (u > mid)
                    v += TruncToInt(k * u);
                else if (u < mid)
                    v -= TruncToInt(k * u);
                m_table[c][u + kReach] = static_cast<uint8_t>(std::clamp<int64_t>(v, 0, range.top[c]));
            }
        }
    }

    // The pixel at (x, y), either sample possibly off the image.
    void EmbossAt(const DibBuffer& source, const Geometry& g, int x, int y, int dx, int dy, uint8_t* pixel) const
    {
        int v1[3], v2[3];
        const bool in1 = Inside(g, static_cast<int64_t>(x) - dx, static_cast<int64_t>(y) - dy);
        const bool in2 = Inside(g, static_cast<int64_t>(x) + dx, static_cast<int64_t>(y) + dy);
        if (in1)
            ReadChannels(source.Bits() + g.Offset(x - dx, y - dy), g.bitsPerPixel, v1);
        if (in2)
            ReadChannels(source.Bits() + g.Offset(x + dx, y + dy), g.bitsPerPixel, v2);
        int result[3];
        for (int c = 0; c < 3; ++c) {
            const int a = in1 ? m_first * v1[c] : m_mid[c];
            const int b = in2 ? m_second * v2[c] : m_mid[c];
            result[c] = m_table[c][a + b + m_mid[c] + kReach];
        }
        WriteChannels(pixel, g.bitsPerPixel, result);
    }

    // count pixels in a row whose two samples both lie on the image, from the first
    // pixel's samples on.
    void EmbossRun(const uint8_t* p1, const uint8_t* p2, const Geometry& g, int count, uint8_t* pixel) const
    {
        const int step = g.bytesPerPixel;
        if (g.Is16()) {
            for (int i = 0; i < count; ++i, p1 += step, p2 += step, pixel += step) {
                int v1[3], v2[3], result[3];
                ReadChannels(p1, 16, v1);
                ReadChannels(p2, 16, v2);
                for (int c = 0; c < 3; ++c)
                    result[c] = Level(c, v1[c], v2[c]);
                WriteChannels(pixel, 16, result);
            }
            return;
        }
        for (int i = 0; i < count; ++i, p1 += step, p2 += step, pixel += step)
            for (int c = 0; c < 3; ++c)
                pixel[c] = Level(c, p1[c], p2[c]);
    }

private:
    // Sample sums reach from twice the negated top to twice the top plus mid grey.
    static constexpr int kReach = 2 * 255 + 128;

    static bool Inside(const Geometry& g, int64_t x, int64_t y)
    {
        return x >= 0 && x < g.width && y >= 0 && y < g.height;
    }
    uint8_t Level(int c, int v1, int v2) const
    {
        return m_table[c][m_first * v1 + m_second * v2 + m_mid[c] + kReach];
    }

    int m_first, m_second;
    int m_mid[3];
    uint8_t m_table[3][2 * kReach + 1];
};

} // namespace

void CFilter::MakeEdgeKernel(int n, int* kernel)
{
    const int a = (n - 1) / 2;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const int across = j - a;
            const int sign = across > 0 ? 1 : (across < 0 ? -1 : 0);
            kernel[i * n + j] = sign * (std::abs(across) + a - std::abs(i - a));
        }
    }
}

BOOL CFilter::EdgeDetect(const DibBuffer& source, DibBuffer& destination, int n, int direction)
{
    n = ClampWindow(n);
    return RunFilter(source, destination, [&](uint8_t* out) {
        const Geometry g(source);
        // The kernel of MakeEdgeKernel is u + sign(u) (h - |v|) at column offset u and row
        // offset v, so each gradient splits into a pass along the rows and one down the
        // columns; integer sums in any order give the same values. Cells off the image
        // weigh nothing, as in a clipped window.
        const int h = (n - 1) / 2;
        const int first = -h, last = n - 1 - h;
        const size_t rowLength = static_cast<size_t>(g.width) * 3;
        EdgeRows rows(rowLength, n);
        std::vector<int> levels(rowLength);
        int rowsDone = 0;
        auto rowPass = [&](int y) {
            const uint8_t* src = source.ScanLine(y);
            for (int x = 0; x < g.width; ++x)
                ReadLevels(src + static_cast<size_t>(x) * g.bytesPerPixel, g.bitsPerPixel, &levels[x * 3]);
            const size_t at = static_cast<size_t>(y % n) * rowLength;
            for (int x = 0; x < g.width; ++x) {
                int ramp[3] = {0, 0, 0}, sign[3] = {0, 0, 0}, box[3] = {0, 0, 0}, tent[3] = {0, 0, 0};
                const int u1 = std::min(last, g.width - 1 - x);
                for (int u = std::max(first, -x); u <= u1; ++u) {
                    const int* l = &levels[static_cast<size_t>(x + u) * 3];
                    const int s = u > 0 ? 1 : (u < 0 ? -1 : 0), t = h - std::abs(u);
                    for (int k = 0; k < 3; ++k) {
                        ramp[k] += u * l[k];
                        sign[k] += s * l[k];
                        box[k] += l[k];
                        tent[k] += t * l[k];
                    }
                }
                for (int k = 0; k < 3; ++k) {
                    const size_t i = at + static_cast<size_t>(x) * 3 + k;
                    rows.ramp[i] = ramp[k], rows.sign[i] = sign[k], rows.box[i] = box[k], rows.tent[i] = tent[k];
                }
            }
        };
        std::vector<int> gx(rowLength), gy(rowLength);
        for (int y = 0; y < g.height; ++y) {
            const int v0 = std::max(first, -y), v1 = std::min(last, g.height - 1 - y);
            for (; rowsDone <= y + v1; ++rowsDone)
                rowPass(rowsDone);
            std::fill(gx.begin(), gx.end(), 0);
            std::fill(gy.begin(), gy.end(), 0);
            for (int v = v0; v <= v1; ++v) {
                const size_t at = static_cast<size_t>((y + v) % n) * rowLength;
                const int s = v > 0 ? 1 : (v < 0 ? -1 : 0), t = h - std::abs(v);
                for (size_t i = 0; i < rowLength; ++i) {
                    gx[i] += rows.ramp[at + i] + t * rows.sign[at + i];
                    gy[i] += v * rows.box[at + i] + s * rows.tent[at + i];
                }
            }
            for (int x = 0; x < g.width; ++x)
                FinishEdge(&gx[static_cast<size_t>(x) * 3], &gy[static_cast<size_t>(x) * 3], direction,
                           g.bitsPerPixel, out + g.Offset(x, y));
        }
    });
}

BOOL CFilter::Emboss(const DibBuffer& source, DibBuffer& destination, int depth, int direction,
                     int sign)
{
    if (depth == 0)
        return TRUE;
    return RunFilter(source, destination, [&](uint8_t* out) {
        const Geometry g(source);
        const int d = depth / 7 + 1;
        int dx = d, dy = d;
        if (direction == 1)
            dy = 0;
        else if (direction == 2)
            dx = 0;
        const EmbossLevels levels(g.bitsPerPixel, depth / 20.0, sign);
        // Between first and last of a row both samples lie on the image; only the pixels
        // outside that run need to ask.
        const int64_t across = std::abs(static_cast<int64_t>(dx));
        const int first = static_cast<int>(std::min<int64_t>(across, g.width));
        const int last = static_cast<int>(std::max<int64_t>(g.width - across, first));
        for (int y = 0; y < g.height; ++y) {
            const int64_t y1 = static_cast<int64_t>(y) - dy, y2 = static_cast<int64_t>(y) + dy;
            const bool rowsInside = y1 >= 0 && y1 < g.height && y2 >= 0 && y2 < g.height;
            const auto atEdge = [&](int from, int to) {
                for (int x = from; x < to; ++x)
                    levels.EmbossAt(source, g, x, y, dx, dy, out + g.Offset(x, y));
            };
            if (!rowsInside || first == last) {
                atEdge(0, g.width);
                continue;
            }
            atEdge(0, first);
            levels.EmbossRun(source.ScanLine(static_cast<int>(y1)) + g.Offset(first - dx, 0),
                             source.ScanLine(static_cast<int>(y2)) + g.Offset(first + dx, 0), g,
                             last - first, out + g.Offset(first, y));
            atEdge(last, g.width);
        }
    });
}

BOOL CFilter::RankFilter(const DibBuffer& source, DibBuffer& destination, int mode, int n)
{
    if (n < 3)
        return TRUE;
    n = ClampWindow(n);
    return RunFilter(source, destination, [&](uint8_t* out) {
        if (mode == 0)
            RankWindows(source, n, out, [](int a, int b) { return std::min(a, b); }, false);
        else if (mode == 1)
            RankWindows(source, n, out, [](int a, int b) { return a + b; }, true);
        else
            RankWindows(source, n, out, [](int a, int b) { return std::max(a, b); }, false);
    });
}
