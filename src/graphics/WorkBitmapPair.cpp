#include "graphics/WorkBitmapPair.h"

#include "graphics/MathSub.h"
#include "platform/FloatToInt.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

namespace {

QImage::Format CompatibleFormat(QPainter* pCompatible)
{
    QPaintDevice* device = pCompatible ? pCompatible->device() : nullptr;
    if (device && device->devType() == QInternal::Image)
        return static_cast<const QImage*>(device)->format();
    return QImage::Format_RGB32;
}

// The picture read by a turn: its bitmap (in the target's format), the part of the
// picture that counts, and where in the picture the bitmap's first pixel lies.
struct TurnSource {
    const QImage& image;
    int width;
    int height;
    QPoint at;
};

// The first i in [0, n) for which pred holds, n when none; pred must hold from some point
// on and at every i after it.
template <typename Pred>
int FirstWhere(int n, Pred pred)
{
    int lo = 0, hi = n;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (pred(mid))
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

// The x in [0, n) for which v(x) lies in [lo, hi), as [first, last): v never falls as x
// grows when rising, never rises otherwise, so they are one run.
template <typename Value>
std::pair<int, int> SpanWithin(int n, bool rising, int lo, int hi, Value v)
{
    if (rising)
        return {FirstWhere(n, [&](int x) { return v(x) >= lo; }), FirstWhere(n, [&](int x) { return v(x) >= hi; })};
    return {FirstWhere(n, [&](int x) { return v(x) < hi; }), FirstWhere(n, [&](int x) { return v(x) < lo; })};
}

// The source pixel that turned pixel (x, y) shows: (Trunc(dx c - dy s + 0.5),
// Trunc(dx s + dy c + 0.5)) with dx = x + minX and dy = y + minY.
struct Turn {
    double minX, minY, s, c;
    int SourceX(int x, int y) const { return TruncToInt((x + minX) * c - (y + minY) * s + 0.5); }
    int SourceY(int x, int y) const { return TruncToInt((x + minX) * s + (y + minY) * c + 0.5); }
};

// The part `into` of target shows the turned picture from turned pixel windowAt on; the
// background stays where a pixel falls outside the picture. Each product is taken once per
// column or row in the same double operations as Turn's, so every pixel lands exactly
// where a per-pixel evaluation puts it. Along a row each source coordinate moves one way
// only, so the pixels that land form one run, found by bisection.
template <int Bytes>
void TurnInto(QImage& target, const QRect& into, const QPoint& windowAt, const TurnSource& from, const Turn& turn)
{
    const int width = into.width();
    std::vector<double> colC(static_cast<size_t>(width)), colS(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x) {
        const double dx = (x + windowAt.x()) + turn.minX;
        colC[x] = dx * turn.c;
        colS[x] = dx * turn.s;
    }
    // The picture's pixels the bitmap holds.
    const int left = std::max(0, from.at.x()), right = std::min(from.width, from.at.x() + from.image.width());
    const int top = std::max(0, from.at.y()), bottom = std::min(from.height, from.at.y() + from.image.height());
    const uchar* bits = from.image.constBits();
    const qsizetype stride = from.image.bytesPerLine();
    for (int y = 0; y < into.height(); ++y) {
        const double dy = (y + windowAt.y()) + turn.minY;
        const double rowS = dy * turn.s;
        const double rowC = dy * turn.c;
        const auto sxOf = [&](int x) { return TruncToInt(colC[x] - rowS + 0.5); };
        const auto syOf = [&](int x) { return TruncToInt(colS[x] + rowC + 0.5); };
        const auto [ax, bx] = SpanWithin(width, !(turn.c < 0.0), left, right, sxOf);
        const auto [ay, by] = SpanWithin(width, !(turn.s < 0.0), top, bottom, syOf);
        uchar* row = target.scanLine(into.top() + y) + qsizetype{into.left()} * Bytes;
        for (int x = std::max(ax, ay); x < std::min(bx, by); ++x)
            std::memcpy(row + x * Bytes,
                        bits + qsizetype{syOf(x) - from.at.y()} * stride + qsizetype{sxOf(x) - from.at.x()} * Bytes,
                        Bytes);
    }
}

BOOL TurnIntoAnyDepth(QImage& target, const QRect& into, const QPoint& windowAt, const TurnSource& from,
                      const Turn& turn)
{
    switch (target.depth()) {
    case 16:
        TurnInto<2>(target, into, windowAt, from, turn);
        return TRUE;
    case 24:
        TurnInto<3>(target, into, windowAt, from, turn);
        return TRUE;
    case 32:
        TurnInto<4>(target, into, windowAt, from, turn);
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

WorkBitmapPair::WorkBitmapPair() = default;

WorkBitmapPair::~WorkBitmapPair()
{
    Release();
}

void WorkBitmapPair::ClosePainter()
{
    // The painter goes before its bitmap: a bitmap is never freed while painted on.
    if (m_pDC && m_pDC->isActive())
        m_pDC->end();
    m_pDC.reset();
}

void WorkBitmapPair::Release()
{
    ClosePainter();
    m_pBitmap.reset();
}

BOOL WorkBitmapPair::MakeBitmap(QImage::Format format, int cx, int cy)
{
    Release();
    if (cx <= 0 || cy <= 0 || format == QImage::Format_Invalid)
        return FALSE;
    auto bitmap = std::make_unique<QImage>(cx, cy, format);
    if (bitmap->isNull())
        return FALSE;
    m_pBitmap = std::move(bitmap);
    return TRUE;
}

BOOL WorkBitmapPair::OpenPainter()
{
    auto dc = std::make_unique<QPainter>();
    if (!dc->begin(m_pBitmap.get())) {
        Release();
        return FALSE;
    }
    m_pDC = std::move(dc);
    return TRUE;
}

BOOL WorkBitmapPair::Create(QImage::Format format, int cx, int cy)
{
    if (!MakeBitmap(format, cx, cy))
        return FALSE;
    return OpenPainter();
}

BOOL WorkBitmapPair::Create(QPainter* pCompatible, int cx, int cy)
{
    return Create(CompatibleFormat(pCompatible), cx, cy);
}

BOOL WorkBitmapPair::Rotate(QPainter* pCompatible, int nSrcWidth, int nSrcHeight, int& nOutWidth,
                            int& nOutHeight, POINT apt[4], POINT& ptOffset, COLORREF crBack, double dAngle)
{
    if (!m_pBitmap)
        return FALSE;
    const int depth = m_pBitmap->depth();
    if (depth < 16 || depth > 32)
        return FALSE;

    // The turned corners fix the result; the origin counts in place of the first entry.
    const CMathSub::TurnedBound bound = CMathSub::TurnRectCorners(apt, dAngle);
    ptOffset = bound.offset;
    nOutWidth = bound.width;
    nOutHeight = bound.height;
    const int width = bound.width;
    const int height = bound.height;

    // The old bitmap becomes the source. Only its real pixels are read, whatever size
    // the caller claims for the picture.
    ClosePainter();
    QImage source = std::move(*m_pBitmap);
    if (!MakeBitmap(CompatibleFormat(pCompatible), width, height))
        return FALSE;
    QImage& target = *m_pBitmap;
    target.fill(QColor(GetRValue(crBack), GetGValue(crBack), GetBValue(crBack)));
    if (target.depth() < 16 || target.depth() > 32) {
        Release();
        return FALSE;
    }
    if (source.format() != target.format())
        source.convertTo(target.format());

    const TurnSource from{source, std::min(nSrcWidth, source.width()), std::min(nSrcHeight, source.height()), {}};
    const Turn turn{bound.minX, bound.minY, std::sin(dAngle), std::cos(dAngle)};
    TurnIntoAnyDepth(target, target.rect(), {}, from, turn);
    return OpenPainter();
}

BOOL WorkBitmapPair::TurnWindow(QImage& target, const QRect& into, const QPoint& windowAt, const QImage& source,
                                const QPoint& sourceAt, const QSize& sourceSize, double minX, double minY,
                                double dAngle)
{
    if (source.format() != target.format() || !target.rect().contains(into))
        return FALSE;
    const TurnSource from{source, sourceSize.width(), sourceSize.height(), sourceAt};
    return TurnIntoAnyDepth(target, into, windowAt, from, {minX, minY, std::sin(dAngle), std::cos(dAngle)});
}

QRect WorkBitmapPair::TurnWindowSource(const QRect& window, const QSize& sourceSize, double minX, double minY,
                                       double dAngle)
{
    // A source coordinate is a truncated affine function of the turned pixel, so its
    // least and greatest over the window are at the window's corners.
    const Turn turn{minX, minY, std::sin(dAngle), std::cos(dAngle)};
    int left = std::numeric_limits<int>::max(), top = left, right = std::numeric_limits<int>::min(), bottom = right;
    for (const QPoint corner : {window.topLeft(), window.topRight(), window.bottomLeft(), window.bottomRight()}) {
        left = std::min(left, turn.SourceX(corner.x(), corner.y()));
        right = std::max(right, turn.SourceX(corner.x(), corner.y()));
        top = std::min(top, turn.SourceY(corner.x(), corner.y()));
        bottom = std::max(bottom, turn.SourceY(corner.x(), corner.y()));
    }
    // One pixel more each way, whatever the last bit of a product does.
    return QRect(QPoint(left - 1, top - 1), QPoint(right + 1, bottom + 1)) & QRect(QPoint(0, 0), sourceSize);
}
