#include "graphics/KeptFills.h"

#include "graphics/PaintWindow.h"
#include "graphics/PlainImage.h"

#include <QBrush>
#include <QHash>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Pixels x0 .. x1 - 1 of row y, in the painter's own coordinates.
struct Run {
    int32_t y, x0, x1;
};

struct KeptFill {
    int uses = 0;
    bool made = false; // the rows were taken (or found not to be takeable: `runs` empty)
    std::vector<Run> runs;
    QRect extent; // the bound of the runs
};

// Bounded by the fills and the bytes kept (keys and rows): a document of ordinary size
// keeps all of its fills at a few zooms.
constexpr qsizetype kMostFills = 20000;
constexpr size_t kMostBytes = size_t{64} << 20;
// A fill whose bound is larger is drawn every time.
constexpr int kLargestSide = 2048;
constexpr int64_t kLargestArea = 1024 * 1024;

QHash<QByteArray, KeptFill>& Fills()
{
    static QHash<QByteArray, KeptFill> fills;
    return fills;
}

size_t& BytesKept()
{
    static size_t bytes = 0;
    return bytes;
}

// Taking a fill's rows costs about two fills: a paint takes at most this many, so that
// the paint after a zoom or an opening is not held up by all of them at once.
constexpr int kTakenPerPaint = 256;

int& TakesLeft()
{
    static int left = kTakenPerPaint;
    return left;
}

int& TakenPerPaint()
{
    static int taken = kTakenPerPaint;
    return taken;
}

// A paint out of sight is taking every fill it draws (KeptFillsTakenAtOnce).
bool& TakenAtOnce()
{
    static bool atOnce = false;
    return atOnce;
}

// A fill seen again was left untaken by the paint begun.
bool& LeftUntaken()
{
    static bool left = false;
    return left;
}

// One image of a byte of alpha a pixel, with a painter kept open on it, on which the rows
// of each fill are taken: a painter made for every fill would cost more than the fill. The
// image is all clear between fills; it grows to the largest fill taken so far.
class Scratch {
public:
    ~Scratch() { End(); }

    // The painter, clipped to the top left w x h pixels, or null when the image cannot
    // grow to them.
    QPainter* Begin(int w, int h)
    {
        if (w > m_image.width() || h > m_image.height()) {
            End();
            const auto grown = [](int need, int now) { return std::min(kLargestSide, (std::max(need, now) + 255) & ~255); };
            m_image = QImage(grown(w, m_image.width()), grown(h, m_image.height()), QImage::Format_Alpha8);
            if (m_image.isNull() || w > m_image.width() || h > m_image.height())
                return nullptr;
            m_image.fill(0);
            if (!m_painter.begin(&m_image))
                return nullptr;
        }
        m_painter.resetTransform();
        m_painter.setClipRect(QRect(0, 0, w, h));
        m_painter.setRenderHint(QPainter::Antialiasing, false);
        return &m_painter;
    }

    const uchar* Row(int y) const { return m_image.constScanLine(y); }

    // Clears the top left w x h pixels again.
    void Clear(int w, int h)
    {
        for (int y = 0; y < h; ++y)
            std::memset(m_image.bits() + y * m_image.bytesPerLine(), 0, static_cast<size_t>(w));
    }

    // Clears the pixels of the runs again, moved by `origin`.
    void Clear(const std::vector<Run>& runs, QPoint origin)
    {
        uchar* bits = m_image.bits();
        const qsizetype stride = m_image.bytesPerLine();
        for (const Run& r : runs)
            std::memset(bits + (r.y - origin.y()) * stride + (r.x0 - origin.x()), 0, static_cast<size_t>(r.x1 - r.x0));
    }

    // Lets go of the image and its painter (the next fill makes them again).
    void Release()
    {
        End();
        m_image = QImage();
    }

private:
    // The painter has not begun before the first fill, nor after an image failed to
    // grow: ending it then would only log a complaint.
    void End()
    {
        if (m_painter.isActive())
            m_painter.end();
    }

    QImage m_image;
    QPainter m_painter;
};

Scratch& TheScratch()
{
    static Scratch scratch;
    return scratch;
}

// Gathers the runs of covered pixels of the scratch's top left area.size() pixels, moved
// to `area`; FALSE when a pixel is not of one opaque colour or a run touches the area's
// edge (the fill was cut).
bool GatherRuns(const Scratch& scratch, const QRect& area, std::vector<Run>& runs)
{
    const int w = area.width();
    const int h = area.height();
    // Through the clear and the covered stretches 32 and then 8 pixels at a time.
    const auto eight = [](const uchar* at) {
        uint64_t v;
        std::memcpy(&v, at, sizeof v);
        return v;
    };
    const auto clear32 = [&](const uchar* at) {
        return (eight(at) | eight(at + 8) | eight(at + 16) | eight(at + 24)) == 0;
    };
    const auto covered32 = [&](const uchar* at) {
        return (eight(at) & eight(at + 8) & eight(at + 16) & eight(at + 24)) == ~uint64_t{0};
    };
    for (int y = 0; y < h; ++y) {
        const uchar* row = scratch.Row(y);
        for (int x = 0; x < w;) {
            while (x + 32 <= w && clear32(row + x))
                x += 32;
            while (x + 8 <= w && eight(row + x) == 0)
                x += 8;
            if (x == w)
                break;
            if (row[x] == 0) {
                ++x;
                continue;
            }
            const int from = x;
            while (x + 32 <= w && covered32(row + x))
                x += 32;
            while (x + 8 <= w && eight(row + x) == ~uint64_t{0})
                x += 8;
            while (x < w && row[x] == 255)
                ++x;
            if (x == w || row[x] != 0 || from == 0 || y == 0 || y == h - 1)
                return false;
            runs.push_back(Run{y + area.top(), from + area.left(), x + area.left()});
        }
    }
    return true;
}

// TRUE when the rows of a fill drawn within the area may be taken.
bool Takeable(const QRect& area)
{
    return area.width() <= kLargestSide && area.height() <= kLargestSide
           && int64_t{area.width()} * area.height() <= kLargestArea;
}

// The rows fnDraw covers, drawn within the bound widened by a pixel on every side, so
// that nothing of the fill is cut; empty when the bound is too large, or when the fill
// reaches the widened edge after all (its bound was not its bound).
std::vector<Run> TakeRuns(const QRect& bound, const std::function<void(QPainter*)>& fnDraw)
{
    const QRect area = bound.adjusted(-1, -1, 1, 1);
    if (bound.isEmpty() || !Takeable(area))
        return {};
    Scratch& scratch = TheScratch();
    QPainter* p = scratch.Begin(area.width(), area.height());
    if (!p)
        return {};
    p->translate(-area.left(), -area.top());
    fnDraw(p);
    std::vector<Run> runs;
    // Every pixel drawn lies in a run, unless the fill was given up on.
    if (!GatherRuns(scratch, area, runs)) {
        scratch.Clear(area.width(), area.height());
        return {};
    }
    scratch.Clear(runs, area.topLeft());
    return runs;
}

// The bound of the runs.
QRect RunsBound(const std::vector<Run>& runs)
{
    if (runs.empty())
        return {};
    int left = runs.front().x0;
    int right = runs.front().x1;
    for (const Run& r : runs) {
        left = std::min(left, r.x0);
        right = std::max(right, r.x1);
    }
    return QRect(QPoint(left, runs.front().y), QPoint(right - 1, runs.back().y));
}

// Sets n pixels to v. The runs of a paint are a few dozen pixels long on average: a
// library fill spends more on its way in and out of its loop than on the pixels.
void FillPixels(uint32_t* p, int64_t n, uint32_t v)
{
#if defined(__SSE2__)
    if (n >= 4) {
        // Four pixels at a time; the last four end the run, over what was set already.
        const __m128i four = _mm_set1_epi32(static_cast<int>(v));
        uint32_t* const last = p + n - 4;
        for (; p < last; p += 4)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p), four);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(last), four);
        return;
    }
#endif
    std::fill(p, p + n, v);
}

// Writes the runs of the fill, moved by `shift`, within the rectangle of the image's
// pixels. The runs lie row by row, from the top down.
void WriteRuns(QImage& image, QPoint shift, const KeptFill& fill, QRgb colour, const QRect& within)
{
    const QRect area = within & image.rect();
    if (area.isEmpty())
        return;
    const uint32_t pixel = colour | 0xFF000000u;
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const std::vector<Run>& runs = fill.runs;
    if (area.contains(fill.extent.translated(shift))) {
        // Most fills lie wholly within: their runs are written as they stand, a thin
        // line's run of a pixel or two costing little more than its pixels.
        const int64_t dx = shift.x();
        const int64_t dy = shift.y();
        for (const Run& r : runs) {
            uint32_t* row = reinterpret_cast<uint32_t*>(bits + (r.y + dy) * stride);
            FillPixels(row + (r.x0 + dx), r.x1 - r.x0, pixel);
        }
        return;
    }
    const int64_t top = int64_t{area.top()} - shift.y();
    const auto first = std::lower_bound(runs.begin(), runs.end(), top, [](const Run& r, int64_t y) { return r.y < y; });
    for (auto r = first; r != runs.end(); ++r) {
        const int64_t y = int64_t{r->y} + shift.y();
        if (y > area.bottom())
            break;
        const int64_t x0 = std::max<int64_t>(int64_t{r->x0} + shift.x(), area.left());
        const int64_t x1 = std::min<int64_t>(int64_t{r->x1} + shift.x(), int64_t{area.right()} + 1);
        if (x0 < x1)
            FillPixels(reinterpret_cast<uint32_t*>(bits + y * stride) + x0, x1 - x0, pixel);
    }
}

// The fill kept for the key, made (empty, untaken) when there is none; all are forgotten
// first when too many are kept.
KeptFill& FillOf(const QByteArray& key)
{
    QHash<QByteArray, KeptFill>& fills = Fills();
    auto found = fills.find(key);
    if (found == fills.end()) {
        if (fills.size() >= kMostFills || BytesKept() > kMostBytes) {
            fills.clear();
            BytesKept() = 0;
        }
        found = fills.insert(key, KeptFill{});
        BytesKept() += static_cast<size_t>(key.size());
    }
    return *found;
}

void Take(KeptFill& fill, const QRect& bound, const std::function<void(QPainter*)>& fnDraw)
{
    fill.runs = TakeRuns(bound, fnDraw);
    fill.extent = RunsBound(fill.runs);
    fill.made = true;
    BytesKept() += fill.runs.size() * sizeof(Run);
}

// Writes the runs of the fill on the painter's image; within a paint window only its
// parts (the rest is not kept).
void WriteFill(QPainter* pDC, QImage& image, QPoint shift, const KeptFill& fill, QRgb colour)
{
    if (const QRegion* parts = PaintWindowParts(pDC)) {
        ForEachPartMeeting(*parts, fill.extent.translated(shift) & image.rect(),
                           [&](const QRect& part) { WriteRuns(image, shift, fill, colour, part); });
    } else {
        WriteRuns(image, shift, fill, colour, image.rect());
    }
}

} // namespace

void DrawKeptFill(QPainter* pDC, const QByteArray& key, const QRect& bound, QRgb colour,
                  const std::function<void(QPainter*)>& fnDraw, const std::function<void()>& fnLeftOut,
                  bool bMissesWindow)
{
    // The fill lies within its bound: out of the paint's window its pixels are not wanted.
    const bool leftOut = bMissesWindow || (!bound.isEmpty() && PaintWindowMisses(pDC, QRectF(bound)));
    const auto draw = [&] {
        if (!leftOut)
            fnDraw(pDC);
        else if (fnLeftOut)
            fnLeftOut();
    };
    QPoint shift;
    QImage* image = qAlpha(colour) == 255 ? PlainImageOf(pDC, shift) : nullptr;
    if (!image) {
        draw();
        return;
    }
    KeptFill& fill = FillOf(key);
    // A fill drawn once may never be seen again (a drag, a zoom): it is kept from the
    // second time on.
    if (!fill.made && (++fill.uses >= 2 || TakenAtOnce())) {
        if (TakesLeft() > 0) {
            --TakesLeft();
            Take(fill, bound, fnDraw);
        } else {
            LeftUntaken() = true;
        }
    }
    if (fill.runs.empty()) {
        draw();
        return;
    }
    if (!leftOut)
        WriteFill(pDC, *image, shift, fill, colour);
}

bool WholeFillFits(const QRect& bound)
{
    return !bound.isEmpty() && Takeable(bound.adjusted(-1, -1, 1, 1));
}

bool DrawWholeFill(QPainter* pDC, const QByteArray& key, const QRect& bound, QRgb colour,
                   const std::function<void(QPainter*)>& fnDraw)
{
    QPoint shift;
    QImage* image = qAlpha(colour) == 255 ? PlainImageOf(pDC, shift) : nullptr;
    if (!image || !WholeFillFits(bound))
        return false;
    KeptFill& fill = FillOf(key);
    // Taken at once, whatever the paint may take: the engine would draw it cut.
    if (!fill.made)
        Take(fill, bound, fnDraw);
    if (fill.runs.empty())
        return false;
    WriteFill(pDC, *image, shift, fill, colour);
    return true;
}

void StartKeptFillsPaint()
{
    TakesLeft() = TakenPerPaint();
    LeftUntaken() = false;
}

KeptFillsTakenAtOnce::KeptFillsTakenAtOnce(int nMost)
    : m_bBefore(TakenAtOnce()),
      m_nTakesBefore(TakesLeft()),
      m_bLeftBefore(LeftUntaken())
{
    TakenAtOnce() = true;
    TakesLeft() = nMost;
    LeftUntaken() = false;
}

KeptFillsTakenAtOnce::~KeptFillsTakenAtOnce()
{
    TakenAtOnce() = m_bBefore;
    TakesLeft() = m_nTakesBefore;
    LeftUntaken() = m_bLeftBefore;
}

bool KeptFillsTakenAtOnce::LeftSome() const
{
    return LeftUntaken();
}

void SetKeptFillsTakenPerPaint(int n)
{
    TakenPerPaint() = n > 0 ? n : kTakenPerPaint;
}

bool KeptFillsLeftToTake()
{
    return LeftUntaken();
}

int KeptFillsMade()
{
    const QHash<QByteArray, KeptFill>& fills = Fills();
    return static_cast<int>(std::count_if(fills.cbegin(), fills.cend(), [](const KeptFill& f) { return !f.runs.empty(); }));
}

int KeptFillsSeen()
{
    return static_cast<int>(Fills().size());
}

void ForgetKeptFills()
{
    TheScratch().Release();
    Fills().clear();
    BytesKept() = 0;
    TakesLeft() = kTakenPerPaint;
    LeftUntaken() = false;
}

void DrawKeptFace(QPainter* pDC, char tag, const POINT* apt, int n, const QBrush& brush,
                  const std::function<void(QPainter*)>& fnFill)
{
    if (n < 1) {
        fnFill(pDC);
        return;
    }
    const QRect bound = PointsBound(apt, n, 2);
    if (!bound.isEmpty() && PaintWindowMisses(pDC, QRectF(bound)))
        return;
    if (brush.style() != Qt::SolidPattern) {
        fnFill(pDC);
        return;
    }
    const int32_t count = n;
    DrawKeptFill(pDC, KeptFillKey(tag, &count, sizeof count, apt, n), bound, brush.color().rgba(), fnFill);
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
