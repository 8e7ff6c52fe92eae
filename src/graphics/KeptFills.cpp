#include "graphics/KeptFills.h"

#include "graphics/PlainImage.h"

#include <QBrush>
#include <QHash>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Pixels x0 .. x1 - 1 of row y, in the painter's own coordinates.
struct Run {
    int32_t y, x0, x1;
};

struct KeptFill {
    int uses = 0;
    bool made = false; // the rows were taken (or found not to be takeable: `runs` empty)
    std::vector<Run> runs;
};

// Bounded by the rows kept: a document of ordinary size keeps all of its fills.
constexpr qsizetype kMostFills = 50000;
constexpr size_t kMostRuns = 3000000;
// A fill whose bound is larger is drawn every time.
constexpr int kLargestSide = 4096;
constexpr int64_t kLargestArea = 4 * 1024 * 1024;

QHash<QByteArray, KeptFill>& Fills()
{
    static QHash<QByteArray, KeptFill> fills;
    return fills;
}

size_t& RunsKept()
{
    static size_t runs = 0;
    return runs;
}

// The rows fnDraw covers, drawn on an image of the bound widened by a pixel on every side,
// so that nothing of the fill is cut; empty when the bound is too large, or when the fill
// reaches the widened edge after all (its bound was not its bound).
std::vector<Run> TakeRuns(const QRect& bound, const std::function<void(QPainter*)>& fnDraw)
{
    const QRect area = bound.adjusted(-1, -1, 1, 1);
    if (bound.isEmpty() || area.width() > kLargestSide || area.height() > kLargestSide
        || int64_t{area.width()} * area.height() > kLargestArea)
        return {};
    // Only whether a pixel is covered counts: one byte of alpha a pixel.
    QImage mask(area.size(), QImage::Format_Alpha8);
    if (mask.isNull())
        return {};
    mask.fill(0);
    QPainter p(&mask);
    p.translate(-area.left(), -area.top());
    p.setRenderHint(QPainter::Antialiasing, false);
    fnDraw(&p);
    p.end();
    std::vector<Run> runs;
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* row = mask.constScanLine(y);
        for (int x = 0; x < mask.width();) {
            if (row[x] == 0) {
                ++x;
                continue;
            }
            const int from = x;
            while (x < mask.width() && row[x] != 0) {
                // Not one opaque colour after all.
                if (row[x] != 255)
                    return {};
                ++x;
            }
            if (from == 0 || x == mask.width() || y == 0 || y == mask.height() - 1)
                return {};
            runs.push_back(Run{y + area.top(), from + area.left(), x + area.left()});
        }
    }
    return runs;
}

void WriteRuns(QImage& image, QPoint shift, const std::vector<Run>& runs, QRgb colour)
{
    const uint32_t pixel = colour | 0xFF000000u;
    const int w = image.width();
    const int h = image.height();
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (const Run& r : runs) {
        const int64_t y = int64_t{r.y} + shift.y();
        if (y < 0 || y >= h)
            continue;
        const int64_t x0 = std::max<int64_t>(int64_t{r.x0} + shift.x(), 0);
        const int64_t x1 = std::min<int64_t>(int64_t{r.x1} + shift.x(), w);
        if (x0 < x1) {
            auto* row = reinterpret_cast<uint32_t*>(bits + y * stride);
            std::fill(row + x0, row + x1, pixel);
        }
    }
}

} // namespace

void DrawKeptFill(QPainter* pDC, const QByteArray& key, const QRect& bound, QRgb colour,
                  const std::function<void(QPainter*)>& fnDraw)
{
    QPoint shift;
    QImage* image = qAlpha(colour) == 255 ? PlainImageOf(pDC, shift) : nullptr;
    if (!image) {
        fnDraw(pDC);
        return;
    }
    QHash<QByteArray, KeptFill>& fills = Fills();
    auto found = fills.find(key);
    if (found == fills.end()) {
        if (fills.size() >= kMostFills || RunsKept() > kMostRuns) {
            fills.clear();
            RunsKept() = 0;
        }
        found = fills.insert(key, KeptFill{});
    }
    KeptFill& fill = *found;
    // A fill drawn once may never be seen again (a drag, a zoom): it is kept from the
    // second time on.
    if (!fill.made && ++fill.uses >= 2) {
        fill.runs = TakeRuns(bound, fnDraw);
        fill.made = true;
        RunsKept() += fill.runs.size();
    }
    if (fill.runs.empty()) {
        fnDraw(pDC);
        return;
    }
    WriteRuns(*image, shift, fill.runs, colour);
}

void ForgetKeptFills()
{
    Fills().clear();
    RunsKept() = 0;
}

void DrawKeptFace(QPainter* pDC, char tag, const POINT* apt, int n, const QBrush& brush,
                  const std::function<void(QPainter*)>& fnFill)
{
    if (brush.style() != Qt::SolidPattern || n < 1) {
        fnFill(pDC);
        return;
    }
    const int32_t count = n;
    DrawKeptFill(pDC, KeptFillKey(tag, &count, sizeof count, apt, n), PointsBound(apt, n, 2), brush.color().rgba(),
                 fnFill);
}

QByteArray KeptFillKey(char tag, const void* head, size_t headSize, const POINT* apt, int n)
{
    QByteArray key(static_cast<qsizetype>(1 + headSize + sizeof(POINT) * static_cast<size_t>(n)), Qt::Uninitialized);
    key[0] = tag;
    std::memcpy(key.data() + 1, head, headSize);
    std::memcpy(key.data() + 1 + headSize, apt, sizeof(POINT) * static_cast<size_t>(n));
    return key;
}

QRect PointsBound(const POINT* apt, int n, int margin)
{
    int64_t left = apt[0].x, right = apt[0].x, top = apt[0].y, bottom = apt[0].y;
    for (int i = 1; i < n; ++i) {
        left = std::min<int64_t>(left, apt[i].x);
        right = std::max<int64_t>(right, apt[i].x);
        top = std::min<int64_t>(top, apt[i].y);
        bottom = std::max<int64_t>(bottom, apt[i].y);
    }
    // Points of a damaged record far out: no bound (such a fill is drawn every time).
    constexpr int64_t kFar = int64_t{1} << 24;
    left -= margin;
    top -= margin;
    right += margin;
    bottom += margin;
    if (left < -kFar || top < -kFar || right > kFar || bottom > kFar)
        return QRect();
    return QRect(QPoint(static_cast<int>(left), static_cast<int>(top)), QPoint(static_cast<int>(right), static_cast<int>(bottom)));
}
