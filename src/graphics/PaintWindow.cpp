#include "graphics/PaintWindow.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

struct Window {
    const QPaintDevice* device = nullptr;
    QRegion parts;
};

Window& TheWindow()
{
    static Window window;
    return window;
}

// A pixel is touched by what comes within a pixel of it; two more on each side leave room
// for how an engine rounds a coordinate.
constexpr double kSlack = 3.0;
// Coordinates far beyond any image: such a step is told as one that may land anywhere.
constexpr double kFar = 1e8;

// Where the painter puts its own point (0, 0) on the window's device, when it draws there
// moved by a translation alone.
std::optional<QPointF> PlacedOnWindow(QPainter* pDC)
{
    const Window& window = TheWindow();
    if (!window.device || !pDC || pDC->device() != window.device)
        return std::nullopt;
    const QTransform& transform = pDC->deviceTransform();
    if (transform.type() > QTransform::TxTranslate)
        return std::nullopt;
    return QPointF(transform.dx(), transform.dy());
}

bool Near(double v)
{
    return std::abs(v) < kFar;
}

// The device pixels of the rectangle (device coordinates) widened by `margin`; none when
// it lies far out.
std::optional<QRect> Pixels(const QRectF& rect, double margin)
{
    const QRectF r = rect.normalized().adjusted(-margin, -margin, margin, margin);
    if (!(Near(r.left()) && Near(r.top()) && Near(r.right()) && Near(r.bottom())))
        return std::nullopt;
    return QRect(QPoint(static_cast<int>(std::floor(r.left())), static_cast<int>(std::floor(r.top()))),
                 QPoint(static_cast<int>(std::ceil(r.right())), static_cast<int>(std::ceil(r.bottom()))));
}

// TRUE when some of the segment a-b lies within the rectangle (Liang-Barsky).
bool SegmentMeets(QPointF a, QPointF b, const QRectF& rect)
{
    double t0 = 0.0;
    double t1 = 1.0;
    const double d[2] = {b.x() - a.x(), b.y() - a.y()};
    const double from[2] = {a.x(), a.y()};
    const double low[2] = {rect.left(), rect.top()};
    const double high[2] = {rect.right(), rect.bottom()};
    for (int k = 0; k < 2; ++k) {
        if (d[k] == 0.0) {
            if (from[k] < low[k] || from[k] > high[k])
                return false;
            continue;
        }
        double enter = (low[k] - from[k]) / d[k];
        double leave = (high[k] - from[k]) / d[k];
        if (enter > leave)
            std::swap(enter, leave);
        t0 = std::max(t0, enter);
        t1 = std::min(t1, leave);
        if (t0 > t1)
            return false;
    }
    return true;
}

// TRUE when a part of the window meets the rectangle.
bool Meets(const QRegion& parts, const QRect& rect)
{
    return AnyPartMeeting(parts, rect, [](const QRect&) { return true; });
}

} // namespace

PaintWindowScope::PaintWindowScope(const QPaintDevice* device, const QRegion& parts)
    : m_previousDevice(TheWindow().device),
      m_previousParts(TheWindow().parts)
{
    TheWindow() = Window{device, parts};
}

PaintWindowScope::~PaintWindowScope()
{
    TheWindow() = Window{m_previousDevice, m_previousParts};
}

bool PaintWindowMisses(QPainter* pDC, const QRectF& bound)
{
    const std::optional<QPointF> origin = PlacedOnWindow(pDC);
    if (!origin || !(bound.width() >= 0.0 && bound.height() >= 0.0))
        return false;
    const std::optional<QRect> pixels = Pixels(bound.translated(*origin), kSlack);
    return pixels && !Meets(TheWindow().parts, *pixels);
}

bool PaintWindowMissesLines(QPainter* pDC, const POINT* apt, int n, bool bClosed, int nReach)
{
    const std::optional<QPointF> origin = PlacedOnWindow(pDC);
    if (!origin || n < 1 || nReach < 0)
        return false;
    const double margin = nReach + kSlack;
    const QRegion& parts = TheWindow().parts;
    const auto at = [&](int k) { return QPointF(apt[k].x, apt[k].y) + *origin; };
    const auto meets = [&](QPointF a, QPointF b) {
        const std::optional<QRect> pixels = Pixels(QRectF(a, b), margin);
        return !pixels || AnyPartMeeting(parts, *pixels, [&](const QRect& part) {
                   return SegmentMeets(a, b, QRectF(part).adjusted(-margin, -margin, margin, margin));
               });
    };
    if (meets(at(0), at(n > 1 ? 1 : 0)) || (bClosed && n > 2 && meets(at(n - 1), at(0))))
        return false;
    for (int k = 1; k + 1 < n; ++k) {
        if (meets(at(k), at(k + 1)))
            return false;
    }
    return true;
}

bool PaintWindowMissesCurves(QPainter* pDC, const POINT* apt, int n, int nReach)
{
    const std::optional<QPointF> origin = PlacedOnWindow(pDC);
    if (!origin || n < 1 || nReach < 0)
        return false;
    const QRegion& parts = TheWindow().parts;
    // Each curve lies within the bound of its four points.
    for (int k = 0; k == 0 || k + 3 < n; k += 3) {
        double left = apt[k].x, right = apt[k].x, top = apt[k].y, bottom = apt[k].y;
        for (int j = k + 1; j <= k + 3 && j < n; ++j) {
            left = std::min<double>(left, apt[j].x);
            right = std::max<double>(right, apt[j].x);
            top = std::min<double>(top, apt[j].y);
            bottom = std::max<double>(bottom, apt[j].y);
        }
        const QRectF bound(QPointF(left, top), QPointF(right, bottom));
        const std::optional<QRect> pixels = Pixels(bound.translated(*origin), nReach + kSlack);
        if (!pixels || Meets(parts, *pixels))
            return false;
    }
    return true;
}

const QRegion* PaintWindowParts(QPainter* pDC)
{
    const Window& window = TheWindow();
    return window.device && pDC && pDC->device() == window.device ? &window.parts : nullptr;
}
