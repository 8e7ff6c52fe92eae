// Directional blurs: MotionBlur, GradedMotionBlur and RadialBlur average a pixel with
// samples of the source taken along a direction. At 16 bits the samples are the 5-6-5
// indices themselves (no stored offset, unlike the window blurs).
#include "graphics/Filter.h"

#include "graphics/FilterSupport.h"
#include "graphics/MathSub.h"

#include <cstdlib>

using namespace filter_support;

namespace {

class SampleMean {
public:
    SampleMean(const DibBuffer& source) : m_source(source), m_g(source) {}

    void Add(int x, int y)
    {
        int c[3];
        ReadChannels(m_source.Bits() + m_g.Offset(x, y), m_g.bitsPerPixel, c);
        for (int k = 0; k < 3; ++k)
            m_sum[k] += c[k];
        ++m_count;
    }
    void AddIfInside(int x, int y)
    {
        if (m_g.Inside(x, y))
            Add(x, y);
    }
    // The mean over a count held in single precision, clamped; black without samples.
    void Write(uint8_t* pixel) const
    {
        int tops[3];
        ChannelTops(m_g.bitsPerPixel, tops);
        int c[3] = {0, 0, 0};
        if (m_count > 0)
            for (int k = 0; k < 3; ++k)
                c[k] = Clamp(TruncToInt(static_cast<float>(m_sum[k]) / static_cast<float>(m_count)), 0, tops[k]);
        WriteChannels(pixel, m_g.bitsPerPixel, c);
    }
private:
    const DibBuffer& m_source;
    Geometry m_g;
    int64_t m_sum[3] = {0, 0, 0};
    int64_t m_count = 0;
};

void AddCorners(SampleMean& mean, int x, int y, int a)
{
    mean.AddIfInside(x - a, y - a);
    mean.AddIfInside(x + a, y - a);
    mean.AddIfInside(x - a, y + a);
    mean.AddIfInside(x + a, y + a);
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

} // namespace

BOOL CFilter::MotionBlur(const DibBuffer* mask, DibBuffer& destination, BOOL useMask,
                         const DibBuffer& source, int distance, int direction)
{
    if (distance == 0)
        return TRUE;
    if (!MaskUsable(source, useMask, mask))
        return FALSE;
    return RunFilter(source, destination, [&](uint8_t* out) {
        const Geometry g(source);
        const int a = distance;
        for (int y = 0; y < g.height; ++y) {
            for (int x = 0; x < g.width; ++x) {
                if (useMask && !IsSelected(mask->Bits() + g.Offset(x, y), g.bitsPerPixel))
                    continue;
                SampleMean mean(source);
                int dx = 0, dy = 0;
                if (direction == 0) {
                    AddCorners(mean, x, y, a);
                } else if (direction == 1) {
                    mean.AddIfInside(x - a, y);
                    mean.AddIfInside(x + a, y);
                    mean.AddIfInside(x, y - a);
                    mean.AddIfInside(x, y + a);
                } else if (LineStep(direction, dx, dy)) {
                    // 24/32 bits take sample k only while the pixel is at least k inside
                    // every edge, whichever way the line runs.
                    const int edge = std::min(std::min(x, g.width - 1 - x), std::min(y, g.height - 1 - y));
                    for (int k = 0; k < a; ++k) {
                        if (g.Is16())
                            mean.AddIfInside(x + k * dx, y + k * dy);
                        else if (k <= edge)
                            mean.Add(x + k * dx, y + k * dy);
                    }
                }
                mean.Write(out + g.Offset(x, y));
            }
        }
    });
}

BOOL CFilter::GradedMotionBlur(const DibBuffer& gradedMask, DibBuffer& destination,
                               const DibBuffer& source)
{
    if (!Fits(source, gradedMask))
        return FALSE;
    return RunFilter(source, destination, [&](uint8_t* out) {
        const Geometry g(source);
        ForEachBandPixel(gradedMask, g, [&](int x, int y, int band) {
            SampleMean mean(source);
            AddCorners(mean, x, y, kCornerDistance[band]);
            mean.Write(out + g.Offset(x, y));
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
