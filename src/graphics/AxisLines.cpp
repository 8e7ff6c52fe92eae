#include "graphics/AxisLines.h"

#include "graphics/PlainImage.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace {

// A dash pattern in 64ths of a pixel, as the paint engine's one-pixel line keeps it: the
// end of each dash and gap from the pattern's start.
struct Dashes {
    std::vector<int> ends;
    int length = 0;
};

Dashes DashesOf(const QPen& pen)
{
    Dashes d;
    if (pen.style() == Qt::SolidLine)
        return d;
    for (const qreal dash : pen.dashPattern()) {
        d.length += static_cast<int>(std::max(1.0, dash * 64.0));
        d.ends.push_back(d.length);
    }
    return d;
}

// Whether the k-th pixel from a line's first pixel is drawn: the pattern is read at the
// pixel's middle (32/64 in), pixel by pixel.
class DashWalk {
public:
    explicit DashWalk(const Dashes& d) : m_d(d)
    {
        // Dashes shorter than half a pixel are over before the first pixel's middle.
        if (m_d.length > 0)
            m_offset %= m_d.length;
        while (m_index < m_d.ends.size() && m_offset >= m_d.ends[m_index])
            ++m_index;
    }
    bool On() const { return m_d.ends.empty() || (m_index % 2) == 0; }
    // One pixel on; TRUE when the pattern starts again.
    bool Next()
    {
        if (m_d.ends.empty())
            return false;
        m_offset += 64;
        if (m_offset >= m_d.ends[m_index]) {
            ++m_index;
            if (m_index == m_d.ends.size()) {
                m_index = 0;
                m_offset %= m_d.length;
                return true;
            }
        }
        return false;
    }
    // `count` pixels on. Each time the pattern starts again with an offset it started
    // with before, the walk is where it was then: the whole rounds between are skipped,
    // so that a line reaching far before the image costs a few rounds of its pattern.
    void Skip(int64_t count)
    {
        if (m_d.ends.empty())
            return;
        std::unordered_map<int, int64_t> starts; // offset -> pixels walked when it started
        for (int64_t k = 0; k < count;) {
            ++k;
            if (!Next())
                continue;
            const auto [at, fresh] = starts.try_emplace(m_offset, k);
            if (!fresh) {
                const int64_t round = k - at->second;
                k += (count - k) / round * round;
            }
        }
    }

private:
    const Dashes& m_d;
    int m_offset = 32;
    size_t m_index = 0;
};

bool PlainPen(const QPen& pen)
{
    return pen.isCosmetic() && pen.widthF() == 1.0 && pen.capStyle() == Qt::FlatCap && pen.dashOffset() == 0.0
           && pen.brush().style() == Qt::SolidPattern && pen.color().alpha() == 255 && pen.style() != Qt::NoPen;
}

// The pixels of a line along one axis from a to b (a < b, device pixels) with the image
// `size` pixels long on that axis. The engine cuts the line one pixel before the image's
// start and starts the pattern afresh there; here the pattern runs on from the line's own
// start, so that a line shows the same pixels wherever the image lies and the pixels
// moved with a scroll are those a paint at the new place gives.
void WalkLine(int64_t a, int64_t b, int size, const Dashes& dashes, const auto& put)
{
    DashWalk walk(dashes);
    const int64_t first = std::max<int64_t>(a, -1);
    walk.Skip(first - a);
    for (int64_t p = first, end = std::min<int64_t>(b, size); p < end; ++p, walk.Next()) {
        if (p >= 0 && walk.On())
            put(static_cast<int>(p));
    }
}

} // namespace

bool DrawAxisLinesDirect(QPainter* pDC, const QVector<QLine>& lines, const QPen& pen)
{
    QPoint shift;
    QImage* image = PlainImageOf(pDC, shift);
    if (!image || !PlainPen(pen))
        return false;
    // Each line level or upright, drawn from its start to the right or downwards: the
    // engine walks a line drawn the other way from its end, with the pattern reversed.
    for (const QLine& l : lines) {
        const bool upright = l.x1() == l.x2() && l.y1() < l.y2();
        const bool level = l.y1() == l.y2() && l.x1() < l.x2();
        if (!upright && !level)
            return false;
    }
    const Dashes dashes = DashesOf(pen);
    const uint32_t colour = 0xFF000000u | (pen.color().rgb() & 0xFFFFFFu);
    const int w = image->width();
    const int h = image->height();
    const qsizetype stride = image->bytesPerLine() / 4;
    auto* pixels = reinterpret_cast<uint32_t*>(image->bits());
    for (const QLine& l : lines) {
        const int64_t x1 = int64_t{l.x1()} + shift.x();
        const int64_t y1 = int64_t{l.y1()} + shift.y();
        const int64_t x2 = int64_t{l.x2()} + shift.x();
        const int64_t y2 = int64_t{l.y2()} + shift.y();
        if (x1 == x2) {
            if (x1 < 0 || x1 >= w)
                continue;
            uint32_t* column = pixels + x1;
            WalkLine(y1, y2, h, dashes, [&](int y) { column[y * stride] = colour; });
        } else {
            if (y1 < 0 || y1 >= h)
                continue;
            uint32_t* row = pixels + y1 * stride;
            WalkLine(x1, x2, w, dashes, [&](int x) { row[x] = colour; });
        }
    }
    return true;
}
