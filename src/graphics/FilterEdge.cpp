// Edge detection, emboss and rank filter: neighbourhood filters that weigh or rank the
// neighbours instead of averaging them. Edge detection works on 8-bit levels; emboss
// and the rank filter on the stored values (bytes, or 5-6-5 indices).
#include "graphics/Filter.h"

#include "graphics/FilterSupport.h"

#include <cstdlib>
#include <cstring>

using namespace filter_support;

namespace {

// The channel values of row y (blue, green, red per pixel).
template <typename T>
void ReadRow(const DibBuffer& source, const Geometry& g, int y, T* values)
{
    const uint8_t* src = source.ScanLine(y);
    for (int x = 0; x < g.width; ++x, src += g.bytesPerPixel) {
        int c[3];
        ReadChannels(src, g.bitsPerPixel, c);
        for (int k = 0; k < 3; ++k)
            values[x * 3 + k] = static_cast<T>(c[k]);
    }
}

// The clipped window of a pixel along one axis: [first, end) of the n cells around at,
// within [0, size).
struct WindowSpan {
    int first, end;
    WindowSpan(int at, int n, int size)
        : first(std::max(at - (n - 1) / 2, 0)), end(std::min(at - (n - 1) / 2 + n, size))
    {
    }
};

// Minimum or maximum over each pixel's clipped window, each channel on its own, split
// into a pass along the rows and one down the columns (a clipped window is still a
// rectangle); the row pass keeps only the last n rows, in a ring. A pixel lies in its own
// window, so each pass starts from it and takes in one offset at a time over every pixel
// the offset keeps on the image: straight runs of bytes.
template <typename Reduce>
void ExtremeWindows(const DibBuffer& source, int n, uint8_t* out, Reduce reduce)
{
    const Geometry g(source);
    const int h = (n - 1) / 2;
    const size_t rowLength = static_cast<size_t>(g.width) * 3;
    std::vector<uint8_t> ring(rowLength * n), values(rowLength), column(rowLength);
    const auto takeIn = [&](uint8_t* target, const uint8_t* from, size_t count) {
        for (size_t i = 0; i < count; ++i)
            target[i] = reduce(target[i], from[i]);
    };
    int rowsDone = 0;
    for (int y = 0; y < g.height; ++y) {
        const WindowSpan rows(y, n, g.height);
        for (; rowsDone < rows.end; ++rowsDone) {
            ReadRow(source, g, rowsDone, values.data());
            uint8_t* target = &ring[(rowsDone % n) * rowLength];
            std::copy(values.begin(), values.end(), target);
            for (int u = -h; u < n - h; ++u) {
                const int x0 = std::max(-u, 0), x1 = std::min(g.width - u, g.width);
                if (u != 0 && x0 < x1)
                    takeIn(target + static_cast<size_t>(x0) * 3, &values[static_cast<size_t>(x0 + u) * 3],
                           static_cast<size_t>(x1 - x0) * 3);
            }
        }
        const uint8_t* first = &ring[(rows.first % n) * rowLength];
        std::copy(first, first + rowLength, column.begin());
        for (int r = rows.first + 1; r < rows.end; ++r)
            takeIn(column.data(), &ring[(r % n) * rowLength], rowLength);
        uint8_t* target = out + static_cast<size_t>(y) * g.stride;
        for (int x = 0; x < g.width; ++x) {
            const int c[3] = {column[x * 3], column[x * 3 + 1], column[x * 3 + 2]};
            WriteChannels(target + static_cast<size_t>(x) * g.bytesPerPixel, g.bitsPerPixel, c);
        }
    }
}

// Division of a window sum by its cell count, truncating, as a multiplication: with
// m = floor(2^32 / count) + 1 the product sum * m / 2^32 exceeds sum / count by less than
// sum / 2^32, which stays below 1 / count while sum * count < 2^32 (a window of 21 x 21
// bytes sums to at most 112455), so the floor is the quotient.
class WindowDivider {
public:
    explicit WindowDivider(int cells) : m_factor(static_cast<size_t>(cells) + 1)
    {
        for (int count = 1; count <= cells; ++count)
            m_factor[count] = (uint64_t{1} << 32) / static_cast<uint64_t>(count) + 1;
    }
    int Divide(int sum, int count) const
    {
        return static_cast<int>((static_cast<uint64_t>(sum) * m_factor[count]) >> 32);
    }

private:
    std::vector<uint64_t> m_factor;
};

// The mean over each pixel's clipped window, each channel on its own, truncating. Row
// sums come from running totals along the row; the column totals take in each row as
// the windows reach it and give it back as they leave it. Integer sums, so the order
// does not change them.
void MeanWindows(const DibBuffer& source, int n, uint8_t* out)
{
    const Geometry g(source);
    const size_t rowLength = static_cast<size_t>(g.width) * 3;
    std::vector<int> ring(rowLength * n), values(rowLength), running(rowLength + 3), column(rowLength);
    const WindowDivider divider(n * n);
    int rowsDone = 0, rowsGone = 0;
    for (int y = 0; y < g.height; ++y) {
        const WindowSpan rows(y, n, g.height);
        for (; rowsGone < rows.first; ++rowsGone) {
            const int* leaving = &ring[(rowsGone % n) * rowLength];
            for (size_t i = 0; i < rowLength; ++i)
                column[i] -= leaving[i];
        }
        for (; rowsDone < rows.end; ++rowsDone) {
            ReadRow(source, g, rowsDone, values.data());
            int total[3] = {0, 0, 0};
            for (int x = 0; x < g.width; ++x)
                for (int k = 0; k < 3; ++k)
                    running[(x + 1) * 3 + k] = total[k] += values[x * 3 + k];
            int* target = &ring[(rowsDone % n) * rowLength];
            for (int x = 0; x < g.width; ++x) {
                const WindowSpan cells(x, n, g.width);
                for (int k = 0; k < 3; ++k)
                    target[x * 3 + k] = running[cells.end * 3 + k] - running[cells.first * 3 + k];
            }
            for (size_t i = 0; i < rowLength; ++i)
                column[i] += target[i];
        }
        uint8_t* target = out + static_cast<size_t>(y) * g.stride;
        for (int x = 0; x < g.width; ++x) {
            const WindowSpan cells(x, n, g.width);
            const int count = (cells.end - cells.first) * (rows.end - rows.first);
            int mean[3];
            for (int k = 0; k < 3; ++k)
                mean[k] = divider.Divide(column[x * 3 + k], count);
            WriteChannels(target + static_cast<size_t>(x) * g.bytesPerPixel, g.bitsPerPixel, mean);
        }
    }
}

// Edge detection. The kernel of MakeEdgeKernel is u + sign(u) (h - |v|) at column offset u
// and row offset v, and the vertical gradient takes its transpose, so each gradient is a
// sum of two separable products: gx = (ramp u across) x (box down) + (sign u across) x
// (tent h - |v| down), gy = (box across) x (ramp v down) + (tent across) x (sign v down).
// Cells off the image weigh nothing, so they count as zero levels, and every window sum
// slides by what enters and leaves it: a constant amount of work per pixel whatever the
// window. Integer sums, so the order does not change a value.

// Each pixel takes four lanes, blue, green, red and an idle one, added and multiplied lane
// by lane, so that every pass moves all channels of a pixel at once.
typedef int32_t Lanes __attribute__((vector_size(4 * sizeof(int32_t))));
// The same bits as eight 16-bit halves.
typedef uint16_t Halves __attribute__((vector_size(8 * sizeof(uint16_t))));

// Lanes times a small weight (h, or n - h for a cell entering a window), where the lanes
// and their products lie in 0..65535: each lane's low half times the weight is the
// product, in the low half (unsigned halves wrap by rule), and the high half, zero,
// stays zero. The weights reach 11, so levels times one reach 255 x 11 and the boxes of
// a column 21 x 255 x 11 = 58905.
Lanes Weighted(Lanes v, Halves weight) { return reinterpret_cast<Lanes>(reinterpret_cast<Halves>(v) * weight); }

Lanes LoadLanes(const int32_t* p)
{
    Lanes v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The window sums down one column of a row, each channel on its own: box, tent, ramp and
// sign, and the levels weighted by their distance to the pixel's row (h times the box
// less the tent).
struct ColumnCell {
    Lanes box, tent, ramp, sign, distance;
};

// The column sums of each pixel's window down its column, one row after the other, kept
// in cells[0, width). Each moves down a row by the levels that enter and leave it, kept
// for the last n + 1 rows in a ring.
class EdgeColumns {
public:
    // The sums of row 0.
    EdgeColumns(const DibBuffer& source, int n, ColumnCell* cells)
        : m_source(source), m_g(source), m_h((n - 1) / 2), m_last(n - 1 - m_h), m_ringRows(n + 1),
          m_width(static_cast<size_t>(m_g.width)), m_hHalves(Halves{} + static_cast<uint16_t>(m_h)),
          m_enterHalves(Halves{} + static_cast<uint16_t>(m_last + 1)), m_ring(m_width * 4 * m_ringRows),
          m_zero(m_width * 4), m_cells(cells)
    {
        for (int v = 0; v <= m_last; ++v) {
            const int32_t* l = Levels(v);
            for (size_t x = 0; x < m_width; ++x) {
                ColumnCell& k = m_cells[x];
                const Lanes level = LoadLanes(l + x * 4);
                k.box += level;
                k.sign += v > 0 ? level : Lanes{};
                k.ramp += v * level;
                k.distance += v * level;
            }
        }
        for (size_t x = 0; x < m_width; ++x)
            m_cells[x].tent = Weighted(m_cells[x].box, m_hHalves) - m_cells[x].distance;
    }

    // Moves the sums of every column from row y down to row y + 1: the row at -h leaves
    // and the one at n - h enters; the rows above weigh one more each, the pixel's row
    // joins them at 1, and those below weigh one less each.
    void Advance(int y)
    {
        const int32_t *out = Levels(y - m_h), *centre = Levels(y), *next = Levels(y + 1),
                      *in = Levels(y + m_last + 1);
        for (size_t x = 0; x < m_width; ++x) {
            ColumnCell& k = m_cells[x];
            const Lanes leave = LoadLanes(out + x * 4), c = LoadLanes(centre + x * 4),
                        following = LoadLanes(next + x * 4), enter = LoadLanes(in + x * 4);
            const Lanes hLeave = Weighted(leave, m_hHalves), enterWeighted = Weighted(enter, m_enterHalves);
            const Lanes box = k.box + enter - leave, sign = k.sign + enter + leave - following - c;
            const Lanes distance = k.distance - sign - hLeave + enterWeighted - following;
            k.ramp += enterWeighted + hLeave - box;
            k.box = box;
            k.sign = sign;
            k.distance = distance;
            k.tent = Weighted(box, m_hHalves) - distance;
        }
    }

private:
    // The 8-bit levels of row r, four lanes a pixel, zero off the image; rows are read in
    // order as first asked.
    const int32_t* Levels(int r)
    {
        if (r < 0 || r >= m_g.height)
            return m_zero.data();
        for (; m_rowsRead <= r; ++m_rowsRead)
            ReadRow(m_rowsRead);
        return &m_ring[static_cast<size_t>(r % m_ringRows) * m_width * 4];
    }
    void ReadRow(int r)
    {
        int32_t* target = &m_ring[static_cast<size_t>(r % m_ringRows) * m_width * 4];
        const uint8_t* src = m_source.ScanLine(r);
        if (m_g.bytesPerPixel == 4) {
            // The fourth byte is left out: the idle lane stays zero. A row of bytes fits an
            // int (the stride does).
            const int count = m_g.width * 4;
            for (int i = 0; i < count; ++i) {
                const int level = src[i];
                target[i] = i % 4 == 3 ? 0 : level;
            }
            return;
        }
        for (size_t x = 0; x < m_width; ++x) {
            int v[3];
            ReadLevels(src + x * m_g.bytesPerPixel, m_g.bitsPerPixel, v);
            std::copy(v, v + 3, target + x * 4);
        }
    }

    const DibBuffer& m_source;
    const Geometry m_g;
    const int m_h, m_last, m_ringRows;
    const size_t m_width;
    const Halves m_hHalves, m_enterHalves;
    std::vector<int32_t> m_ring, m_zero;
    ColumnCell* m_cells;
    int m_rowsRead = 0;
};

// Both gradients of every pixel of a row from the column sums of the row (with h zero
// cells before it and the rest of the window after it, so that every window along the
// row lies inside): gx from ramp and sign across, gy from box and tent across, each slid
// along the row by the cells that enter and leave the window (cell x + h is pixel x).
template <bool Even>
void EdgeGradients(const ColumnCell* cells, int width, int n, int32_t* gx, int32_t* gy)
{
    const int h = (n - 1) / 2;
    Lanes boxB = {}, g = {}, t = {}, d = {};
    for (int p = 0; p < n; ++p) {
        const ColumnCell& cell = cells[p];
        const int u = p - h, s = u > 0 ? 1 : (u < 0 ? -1 : 0);
        boxB += cell.box;
        g += u * cell.box + s * cell.tent;
        t += cell.ramp + (h - std::abs(u)) * cell.sign;
        d += s * cell.sign;
    }
    const Halves hHalves = Halves{} + static_cast<uint16_t>(h), enterHalves = Halves{} + static_cast<uint16_t>(n - h);
    for (int x = 0; x < width; ++x, ++cells) {
        std::memcpy(gx + static_cast<size_t>(x) * 4, &g, sizeof g);
        std::memcpy(gy + static_cast<size_t>(x) * 4, &t, sizeof t);
        const ColumnCell &out = cells[0], &in = cells[n], &c = cells[h], &c1 = cells[h + 1];
        // Every cell of the row's window moves one offset to the left: the ramp loses
        // the box, the leaving cell took -h and the entering one n - h; in an even
        // window the entering cell lies at h + 1 and its tent weight is -1.
        boxB += in.box - out.box;
        g += Weighted(out.box, hHalves) + Weighted(in.box, enterHalves) - boxB + in.tent + out.tent - c.tent - c1.tent;
        t += in.ramp - out.ramp + out.sign - c.sign + d;
        if constexpr (Even)
            t -= in.sign;
        d += in.sign + out.sign - c.sign - c1.sign;
    }
}

void EdgeGradients(const ColumnCell* cells, int width, int n, int32_t* gx, int32_t* gy)
{
    if (n % 2 == 0)
        EdgeGradients<true>(cells, width, n, gx, gy);
    else
        EdgeGradients<false>(cells, width, n, gx, gy);
}

// The output levels of a row from its gradients (four lanes a pixel, flat): one gradient
// around mid grey, or half the sum of their sizes. At 32 bits each pixel is one word, blue
// in its low byte, made whole with the fourth byte kept: a loop over words the compiler
// turns into vector code.
template <typename Level>
void FinishEdgeRow(const int32_t* gx, const int32_t* gy, const Geometry& g, uint8_t* pixel, Level level)
{
    const size_t width = static_cast<size_t>(g.width);
    if (g.bytesPerPixel == 4) {
        for (size_t x = 0; x < width; ++x) {
            const int32_t *dx = gx + x * 4, *dy = gy + x * 4;
            const uint32_t word = (LoadWord<uint32_t>(pixel + x * 4) & 0xFF000000u) |
                                  static_cast<uint32_t>(level(dx[0], dy[0])) |
                                  static_cast<uint32_t>(level(dx[1], dy[1])) << 8 |
                                  static_cast<uint32_t>(level(dx[2], dy[2])) << 16;
            StoreWord<uint32_t>(pixel + x * 4, word);
        }
        return;
    }
    for (size_t x = 0; x < width; ++x, pixel += g.bytesPerPixel) {
        const int result[3] = {level(gx[x * 4], gy[x * 4]), level(gx[x * 4 + 1], gy[x * 4 + 1]),
                               level(gx[x * 4 + 2], gy[x * 4 + 2])};
        if (g.Is16())
            WriteLevels(pixel, 16, result);
        else
            WriteChannels(pixel, 24, result);
    }
}

int ClampLevel(int v) { return std::min(std::max(v, 0), 255); }

void FinishEdge(const int32_t* gx, const int32_t* gy, int direction, const Geometry& g, uint8_t* pixel)
{
    if (direction == 1)
        FinishEdgeRow(gx, gy, g, pixel, [](int x, int) { return ClampLevel(x + 128); });
    else if (direction == 2)
        FinishEdgeRow(gx, gy, g, pixel, [](int, int y) { return ClampLevel(y + 128); });
    else // half the sum, truncated: a shift, as the sum is never negative
        FinishEdgeRow(gx, gy, g, pixel, [](int x, int y) {
            const int sum = (x < 0 ? -x : x) + (y < 0 ? -y : y);
            return std::min(sum >> 1, 255);
        });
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
                // The stretch is proportional to u itself, not to its distance from mid.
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

    // The pixel at (x, y) from P1 = (x - dx, y - dy) and P2 = (x + dx, y + dy); a sample
    // off the image counts as mid grey.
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

    // A run of count pixels of a row whose two samples all lie on the image; p1 and p2
    // are the samples of the first.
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
        std::vector<ColumnCell> cells(static_cast<size_t>(g.width) + n);
        EdgeColumns columns(source, n, &cells[(n - 1) / 2]);
        std::vector<int32_t> gx(static_cast<size_t>(g.width) * 4), gy(gx.size());
        for (int y = 0; y < g.height; ++y) {
            if (y > 0)
                columns.Advance(y - 1);
            EdgeGradients(cells.data(), g.width, n, gx.data(), gy.data());
            FinishEdge(gx.data(), gy.data(), direction, g, out + static_cast<size_t>(y) * g.stride);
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
            ExtremeWindows(source, n, out, [](uint8_t a, uint8_t b) { return std::min(a, b); });
        else if (mode == 1)
            MeanWindows(source, n, out);
        else
            ExtremeWindows(source, n, out, [](uint8_t a, uint8_t b) { return std::max(a, b); });
    });
}
