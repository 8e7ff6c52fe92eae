// Edge detection, emboss and rank filter: neighbourhood filters that weigh or rank the
// neighbours instead of averaging them. Edge detection works on 8-bit levels; emboss
// and the rank filter on the stored values (bytes, or 5-6-5 indices).
#include "graphics/Filter.h"

#include "graphics/FilterSupport.h"

#include <cstdlib>

using namespace filter_support;

namespace {

// Channel values of every pixel in one array (pixel-major, blue, green, red).
std::vector<int> ReadPlanes(const DibBuffer& image, bool levels)
{
    const Geometry g(image);
    std::vector<int> planes(static_cast<size_t>(g.width) * g.height * 3);
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
            int* v = &planes[(static_cast<size_t>(y) * g.width + x) * 3];
            if (levels)
                ReadLevels(image.Bits() + g.Offset(x, y), g.bitsPerPixel, v);
            else
                ReadChannels(image.Bits() + g.Offset(x, y), g.bitsPerPixel, v);
        }
    return planes;
}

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
        const int h = (n - 1) / 2;
        std::vector<int> kernel(static_cast<size_t>(n) * n);
        MakeEdgeKernel(n, kernel.data());
        const std::vector<int> levels = ReadPlanes(source, true);
        auto level = [&](int x, int y) { return &levels[(static_cast<size_t>(y) * g.width + x) * 3]; };

        // Every pixel is computed, the border with the clipped window as at 16 bits (a
        // strip left unwritten would hold no defined value).
        for (int y = 0; y < g.height; ++y) {
            for (int x = 0; x < g.width; ++x) {
                int gx[3] = {0, 0, 0}, gy[3] = {0, 0, 0};
                for (int i = 0; i < n; ++i) {
                    for (int j = 0; j < n; ++j) {
                        const int weight = kernel[static_cast<size_t>(i) * n + j];
                        if (weight == 0)
                            continue;
                        // gx runs the kernel along the rows, gy turned over its diagonal.
                        if (g.Inside(x + j - h, y + i - h)) {
                            const int* v = level(x + j - h, y + i - h);
                            for (int k = 0; k < 3; ++k)
                                gx[k] += weight * v[k];
                        }
                        if (g.Inside(x + i - h, y + j - h)) {
                            const int* v = level(x + i - h, y + j - h);
                            for (int k = 0; k < 3; ++k)
                                gy[k] += weight * v[k];
                        }
                    }
                }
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
                WriteLevels(out + g.Offset(x, y), g.bitsPerPixel, result);
            }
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
        const double k = depth / 20.0;
        int dx = d, dy = d;
        if (direction == 1)
            dy = 0;
        else if (direction == 2)
            dx = 0;
        int tops[3];
        ChannelTops(g.bitsPerPixel, tops);
        int mids[3];
        for (int c = 0; c < 3; ++c)
            mids[c] = g.Is16() ? tops[c] / 2 : 128;

        for (int y = 0; y < g.height; ++y) {
            for (int x = 0; x < g.width; ++x) {
                // P1 = (x - dx, y - dy), P2 = (x + dx, y + dy); a sample off the image
                // counts as mid grey.
                int v1[3], v2[3];
                const bool in1 = g.Inside(x - dx, y - dy);
                const bool in2 = g.Inside(x + dx, y + dy);
                if (in1)
                    ReadChannels(source.Bits() + g.Offset(x - dx, y - dy), g.bitsPerPixel, v1);
                if (in2)
                    ReadChannels(source.Bits() + g.Offset(x + dx, y + dy), g.bitsPerPixel, v2);
                int result[3];
                for (int c = 0; c < 3; ++c) {
                    const int mid = mids[c];
                    const int a = in1 ? (sign == 1 ? v1[c] : -v1[c]) : mid;
                    const int b = in2 ? (sign != 0 ? -v2[c] : v2[c]) : mid;
                    int u = a + b + mid;
                    // The stretch is proportional to u itself, not to its distance from mid.
                    if (u > mid)
                        u += TruncToInt(k * u);
                    else if (u < mid)
                        u -= TruncToInt(k * u);
                    result[c] = Clamp(u, 0, tops[c]);
                }
                WriteChannels(out + g.Offset(x, y), g.bitsPerPixel, result);
            }
        }
    });
}

BOOL CFilter::RankFilter(const DibBuffer& source, DibBuffer& destination, int mode, int n)
{
    if (n < 3)
        return TRUE;
    n = ClampWindow(n);
    return RunFilter(source, destination, [&](uint8_t* out) {
        const Geometry g(source);
        const int h = (n - 1) / 2;
        const std::vector<int> values = ReadPlanes(source, false);
        // Minimum, maximum and sum over a clipped rectangle split into a pass along the
        // rows and one down the columns; each channel is ranked on its own.
        auto reduce = [mode](int acc, int v) {
            if (mode == 0)
                return std::min(acc, v);
            if (mode == 1)
                return acc + v;
            return std::max(acc, v);
        };
        std::vector<int> across(values.size());
        for (int y = 0; y < g.height; ++y) {
            for (int x = 0; x < g.width; ++x) {
                const int x0 = std::max(x - h, 0), x1 = std::min(x - h + n, g.width);
                for (int k = 0; k < 3; ++k) {
                    int acc = values[(static_cast<size_t>(y) * g.width + x0) * 3 + k];
                    for (int c = x0 + 1; c < x1; ++c)
                        acc = reduce(acc, values[(static_cast<size_t>(y) * g.width + c) * 3 + k]);
                    across[(static_cast<size_t>(y) * g.width + x) * 3 + k] = acc;
                }
            }
        }
        for (int y = 0; y < g.height; ++y) {
            const int y0 = std::max(y - h, 0), y1 = std::min(y - h + n, g.height);
            for (int x = 0; x < g.width; ++x) {
                const int x0 = std::max(x - h, 0), x1 = std::min(x - h + n, g.width);
                const int count = (x1 - x0) * (y1 - y0);
                int result[3];
                for (int k = 0; k < 3; ++k) {
                    int acc = across[(static_cast<size_t>(y0) * g.width + x) * 3 + k];
                    for (int r = y0 + 1; r < y1; ++r)
                        acc = reduce(acc, across[(static_cast<size_t>(r) * g.width + x) * 3 + k]);
                    result[k] = mode == 1 ? acc / count : acc;
                }
                WriteChannels(out + g.Offset(x, y), g.bitsPerPixel, result);
            }
        }
    });
}
