// Window blurs: SmoothBlur, BoxBlur and GradedSmoothBlur replace a pixel by the mean of
// the n x n window around it (cells outside the image skipped).
//
// 24/32 bits: the truncated mean of each byte. 16 bits: the components are handled
// "stored" (index + 1) and a window gives v = mean + 1, 1 when below 3, capped at the
// top; so every 16-bit pass brightens a flat area by one step, which the decorated-text
// styles were tuned with.
#include "graphics/Filter.h"

#include "graphics/FilterSupport.h"

#include <algorithm>
#include <memory>

using namespace filter_support;

namespace {

// Summed-area table of the three channels of an image, so a window sum costs four
// look-ups whatever its size. The sums wrap around modulo 2^32; a window sum is far
// below that, so the differences come out exact.
class ChannelSums {
public:
    explicit ChannelSums(const DibBuffer& image)
        : m_geometry(image), m_columns(image.Width() + 1),
          m_sums(static_cast<size_t>(m_columns) * (image.Height() + 1) * 3, 0u)
    {
        const Geometry& g = m_geometry;
        for (int y = 0; y < g.height; ++y) {
            uint32_t rowSum[3] = {0, 0, 0};
            const uint8_t* row = image.ScanLine(y);
            for (int x = 0; x < g.width; ++x) {
                int c[3];
                ReadChannels(row + static_cast<size_t>(x) * g.bytesPerPixel, g.bitsPerPixel, c);
                const uint32_t* above = At(x + 1, y);
                uint32_t* here = At(x + 1, y + 1);
                for (int k = 0; k < 3; ++k) {
                    rowSum[k] += static_cast<uint32_t>(c[k]);
                    here[k] = above[k] + rowSum[k];
                }
            }
        }
    }

    // Sums of the window of size n around (x, y), clipped to the image; returns the
    // number of cells used.
    int Window(int x, int y, int n, uint32_t sum[3]) const
    {
        const int h = (n - 1) / 2;
        const int x0 = std::max(x - h, 0), x1 = std::min(x - h + n, m_geometry.width);
        const int y0 = std::max(y - h, 0), y1 = std::min(y - h + n, m_geometry.height);
        if (x0 >= x1 || y0 >= y1) {
            sum[0] = sum[1] = sum[2] = 0;
            return 0;
        }
        const uint32_t* a = At(x0, y0);
        const uint32_t* b = At(x1, y0);
        const uint32_t* c = At(x0, y1);
        const uint32_t* d = At(x1, y1);
        for (int k = 0; k < 3; ++k)
            sum[k] = d[k] - b[k] - c[k] + a[k];
        return (x1 - x0) * (y1 - y0);
    }

private:
    const uint32_t* At(int x, int y) const
    {
        return &m_sums[(static_cast<size_t>(y) * m_columns + x) * 3];
    }
    uint32_t* At(int x, int y) { return &m_sums[(static_cast<size_t>(y) * m_columns + x) * 3]; }

    Geometry m_geometry;
    int m_columns;
    std::vector<uint32_t> m_sums;
};

// The 16-bit window rule on stored components: mean + 1, 1 below 3, capped at the top.
int StoredRule(int storedSum, int count, int storedTop)
{
    int v = storedSum / count + 1;
    if (v < 3)
        v = 1;
    return std::min(v, storedTop);
}

// The window rule of the depth at (x, y) over the source, written into the output pixel.
void WriteWindowMean(const ChannelSums& sums, const Geometry& g, int x, int y, int n,
                     uint8_t* out)
{
    uint32_t sum[3];
    const int count = sums.Window(x, y, n, sum);
    if (count == 0)
        return;
    int c[3];
    if (g.Is16()) {
        // Sums of indices; the stored values are one more per cell.
        int tops[3];
        ChannelTops(16, tops);
        for (int k = 0; k < 3; ++k)
            c[k] = StoredRule(static_cast<int>(sum[k]) + count, count, tops[k] + 1) - 1;
    } else {
        for (int k = 0; k < 3; ++k)
            c[k] = Clamp(static_cast<int>(sum[k] / static_cast<uint32_t>(count)), 0, 255);
    }
    WriteChannels(out + g.Offset(x, y), g.bitsPerPixel, c);
}

bool MaskUsable(const DibBuffer& source, BOOL useMask, const DibBuffer* mask)
{
    return !useMask || (mask != nullptr && Fits(source, *mask));
}

// Fills positions 1 .. s - 1 of a run from its two ends by repeated halving: each new
// value is the truncated mean of its two nearest known neighbours.
void HalveRun(int* v, int lo, int hi)
{
    if (hi - lo < 2)
        return;
    const int mid = (lo + hi) / 2;
    v[mid] = (v[lo] + v[hi]) / 2;
    HalveRun(v, lo, mid);
    HalveRun(v, mid, hi);
}

// Where BoxBlur keeps the values it interpolates between: the output bytes (24/32 bits)
// or the stored components (16 bits).
class BoxPlane {
public:
    BoxPlane(const Geometry& g, uint8_t* out, std::vector<int>* stored)
        : m_g(g), m_out(out), m_stored(stored)
    {
    }
    int* StoredAt(int x, int y)
    {
        return &(*m_stored)[(static_cast<size_t>(y) * m_g.width + x) * 3];
    }
    void Get(int x, int y, int c[3])
    {
        if (m_stored) {
            const int* s = StoredAt(x, y);
            c[0] = s[0], c[1] = s[1], c[2] = s[2];
        } else {
            ReadChannels(m_out + m_g.Offset(x, y), m_g.bitsPerPixel, c);
        }
    }
    void Set(int x, int y, const int c[3])
    {
        if (m_stored) {
            int* s = StoredAt(x, y);
            s[0] = c[0], s[1] = c[1], s[2] = c[2];
        } else {
            WriteChannels(m_out + m_g.Offset(x, y), m_g.bitsPerPixel, c);
        }
    }
    // Interpolates the run of s + 1 pixels from (x, y) in steps of (dx, dy).
    void FillRun(int x, int y, int dx, int dy, int s)
    {
        int v[3][9];
        for (int p = 0; p <= s; p += s) {
            int c[3];
            Get(x + p * dx, y + p * dy, c);
            for (int k = 0; k < 3; ++k)
                v[k][p] = c[k];
        }
        for (int k = 0; k < 3; ++k)
            HalveRun(v[k], 0, s);
        for (int p = 1; p < s; ++p) {
            const int c[3] = {v[0][p], v[1][p], v[2][p]};
            Set(x + p * dx, y + p * dy, c);
        }
    }

private:
    const Geometry& m_g;
    uint8_t* m_out;
    std::vector<int>* m_stored;
};

} // namespace

BOOL CFilter::SmoothBlur(const DibBuffer& source, BOOL useMask, const DibBuffer* mask,
                         DibBuffer& destination, int n)
{
    if (!MaskUsable(source, useMask, mask))
        return FALSE;
    n = ClampWindow(n);
    return RunFilter(source, destination, [&](uint8_t* out) {
        const Geometry g(source);
        const ChannelSums sums(source);
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x)
                if (!useMask || IsSelectedIgnoringGreen(mask->Bits() + g.Offset(x, y), g.bitsPerPixel))
                    WriteWindowMean(sums, g, x, y, n, out);
    });
}

BOOL CFilter::GradedSmoothBlur(const DibBuffer& source, const DibBuffer& gradedMask,
                               DibBuffer& destination)
{
    if (!Fits(source, gradedMask))
        return FALSE;
    return RunFilter(source, destination, [&](uint8_t* out) {
        const Geometry g(source);
        const ChannelSums sums(source);
        const BandFinder bands(g.bitsPerPixel);
        for (int y = 0; y < g.height; ++y) {
            for (int x = 0; x < g.width; ++x) {
                const int band = bands.Find(gradedMask.Bits() + g.Offset(x, y));
                if (band >= 0)
                    WriteWindowMean(sums, g, x, y, 3 + 2 * band, out);
            }
        }
    });
}

BOOL CFilter::BoxBlur(DibBuffer& destination, BOOL useMask, const DibBuffer& source,
                      const DibBuffer* mask, int n)
{
    if (!MaskUsable(source, useMask, mask))
        return FALSE;
    n = ClampWindow(n);
    return RunFilter(source, destination, [&](uint8_t* out) {
        const Geometry g(source);
        const int s = n < 9 ? 2 : (n <= 15 ? 4 : 8);
        const int lastX = g.width % s != 0 ? g.width - g.width % s : g.width - s;
        const int lastY = g.height % s != 0 ? g.height - g.height % s : g.height - s;

        // 16 bits work in place on the stored components: later windows see the exact
        // and interpolated values already written above and to the left.
        std::vector<int> stored;
        std::vector<int> offsets;
        std::unique_ptr<ChannelSums> sums;
        if (g.Is16()) {
            stored.resize(static_cast<size_t>(g.width) * g.height * 3);
            for (int y = 0; y < g.height; ++y)
                for (int x = 0; x < g.width; ++x) {
                    int c[3];
                    ReadChannels(source.Bits() + g.Offset(x, y), 16, c);
                    int* st = &stored[(static_cast<size_t>(y) * g.width + x) * 3];
                    for (int k = 0; k < 3; ++k)
                        st[k] = c[k] + 1;
                }
            offsets.resize(static_cast<size_t>(n) * n);
        } else {
            sums = std::make_unique<ChannelSums>(source);
        }
        BoxPlane plane(g, out, g.Is16() ? &stored : nullptr);
        int storedTops[3];
        ChannelTops(16, storedTops);
        for (int& t : storedTops)
            ++t;

        for (int y = 0; y < g.height; ++y) {
            for (int x = 0; x < g.width; ++x) {
                if (useMask && !IsSelectedIgnoringGreen(mask->Bits() + g.Offset(x, y), g.bitsPerPixel))
                    continue;
                const bool onGrid = x % s == 0 && y % s == 0;
                if (!onGrid && x <= lastX && y <= lastY)
                    continue;

                if (g.Is16()) {
                    // Offsets are in pixels of the stored array (stride = width).
                    GetWindowOffsets(x, offsets.data(), y, g.width, g.width, g.height, 1, n);
                    int sum[3] = {0, 0, 0};
                    int count = 0;
                    for (int cell : offsets) {
                        if (cell < 0)
                            continue;
                        const int* st = &stored[static_cast<size_t>(cell) * 3];
                        sum[0] += st[0], sum[1] += st[1], sum[2] += st[2];
                        ++count;
                    }
                    int* st = plane.StoredAt(x, y);
                    for (int k = 0; k < 3; ++k)
                        st[k] = StoredRule(sum[k], count, storedTops[k]);
                } else {
                    WriteWindowMean(*sums, g, x, y, n, out);
                }

                if (!onGrid || (x == 0 && y == 0) || x > lastX || y > lastY)
                    continue;
                // Fill the grid cell whose bottom-right corner this is.
                if (y > 0)
                    plane.FillRun(x, y - s, 0, 1, s);
                if (x > 0)
                    plane.FillRun(x - s, y, 1, 0, s);
                if (x > 0 && y > 0)
                    for (int r = y - s + 1; r < y; ++r)
                        plane.FillRun(x - s, r, 1, 0, s);
            }
        }

        if (g.Is16()) {
            for (int y = 0; y < g.height; ++y)
                for (int x = 0; x < g.width; ++x) {
                    const int* st = plane.StoredAt(x, y);
                    const int c[3] = {st[0] - 1, st[1] - 1, st[2] - 1};
                    WriteChannels(out + g.Offset(x, y), 16, c);
                }
        }
    });
}
