#include "graphics/StyledLine.h"

#include "graphics/Colors.h"
#include "graphics/KeptFills.h"
#include "graphics/PaintWindow.h"
#include "document/DocTables.h"
#include "document/Records.h"
#include "graphics/Zoom.h"
#include "platform/FloatToInt.h"

#include <QImage>
#include <QPainter>
#include <QHash>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace {

constexpr COLORREF kNone = CLR_NONE_VALUE;
constexpr COLORREF kWhite = 0xFFFFFF;


Qt::PenStyle ToPenStyle(int nDashStyle)
{
    switch (nDashStyle) {
    case DASH_DASH: return Qt::DashLine;
    case DASH_DOT: return Qt::DotLine;
    case DASH_DASHDOT: return Qt::DashDotLine;
    case DASH_DASHDOTDOT: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
    }
}

Qt::PenCapStyle ToCap(int nLineCap)
{
    if (nLineCap == LINECAP_ROUND)
        return Qt::RoundCap;
    if (nLineCap == LINECAP_SQUARE)
        return Qt::SquareCap;
    return Qt::FlatCap;
}

Qt::PenJoinStyle ToJoin(int nLineJoin)
{
    if (nLineJoin == LINEJOIN_BEVEL)
        return Qt::BevelJoin;
    if (nLineJoin == LINEJOIN_ROUND)
        return Qt::RoundJoin;
    return Qt::MiterJoin;
}

QPointF ToPointF(const POINT& p)
{
    return QPointF(p.x, p.y);
}

// The box a figure code spans, as the platform's ellipse and arc calls take it: ordered,
// with the right and bottom edge left out.
QRectF FigureBox(const RECT& rc)
{
    const double left = std::min(rc.left, rc.right);
    const double top = std::min(rc.top, rc.bottom);
    const double width = std::max(0.0, std::abs(double(rc.right) - rc.left) - 1.0);
    const double height = std::max(0.0, std::abs(double(rc.bottom) - rc.top) - 1.0);
    return QRectF(left, top, width, height);
}

// Direction of p seen from the centre of the box, in degrees counterclockwise on the
// screen (y grows downwards).
double ScreenAngle(const QRectF& box, const POINT& p)
{
    const QPointF c = box.center();
    return std::atan2(-(p.y - c.y()), p.x - c.x()) * 180.0 / 3.14159265358979323846;
}

QPainterPath BezierPath(const POINT* apt, int n)
{
    QPainterPath path;
    if (n < 1)
        return path;
    path.moveTo(ToPointF(apt[0]));
    for (int i = 1; i + 2 < n; i += 3)
        path.cubicTo(ToPointF(apt[i]), ToPointF(apt[i + 1]), ToPointF(apt[i + 2]));
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

QPolygonF Polygon(const POINT* apt, int n)
{
    QPolygonF polygon;
    polygon.reserve(n);
    for (int i = 0; i < n; ++i)
        polygon << ToPointF(apt[i]);
    return polygon;
}

// The colour the painter's image holds at p, or -1 where it cannot be read (another
// kind of device, or outside the image), as a device that cannot report a pixel does.
COLORREF ColourUnder(QPainter* pDC, const POINT& p)
{
    QPaintDevice* device = pDC->device();
    if (!device || device->devType() != QInternal::Image)
        return kNone;
    const QImage* image = static_cast<const QImage*>(device);
    const QPointF mapped = pDC->deviceTransform().map(ToPointF(p));
    const int x = TruncToInt(std::floor(mapped.x()));
    const int y = TruncToInt(std::floor(mapped.y()));
    if (!image->valid(x, y))
        return kNone;
    const QRgb rgb = image->pixel(x, y);
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// ---- Outlines of wide lines ----------------------------------------------------------------
//
// The raster engine draws a line wider than one pixel by working out the outline of the
// stroke (QStroker) and filling it, and the same figures are drawn on every paint. The
// outline is therefore worked out once, by QPainterPathStroker, which runs the same
// stroker with the same settings on the same elements, and kept; every paint fills it
// with the pen's brush, as the engine fills its own outline. The pixels are the same.
//
// Only where that holds exactly: the raster engine, no transformation but a translation
// (the stroker's curve flattening follows the scale), a width above one pixel (thinner
// lines are drawn pixel by pixel, not filled) and at least two distinct points (a figure
// that shrinks to a point is left to the engine). Polygons and Bezier paths only: the
// engine draws a wide straight segment with a line rasterizer of its own. A dashed line
// is cut into dashes against the device, and drawn solid when its dashes are too many:
// its outline is kept only when every point lies on an image painted without a system
// clip of the paint engine (nothing is cut away) and the dashes are far fewer than that.

enum class OutlineFigure : int { Polygon, Bezier };

bool KeepsOutline(QPainter* pDC, const QPen& pen, const POINT* apt, int n)
{
    const QPaintEngine* engine = pDC->paintEngine();
    const QPaintDevice* device = pDC->device();
    const QTransform& transform = pDC->deviceTransform();
    if (!engine || engine->type() != QPaintEngine::Raster || !device || pen.style() == Qt::NoPen
        || pen.style() == Qt::CustomDashLine || pen.isCosmetic() || !(pen.widthF() > 1.0)
        || pen.brush().style() != Qt::SolidPattern || transform.type() > QTransform::TxTranslate || n < 2)
        return false;
    bool distinct = false;
    for (int i = 1; i < n && !distinct; ++i)
        distinct = !(apt[i] == apt[0]);
    if (!distinct)
        return false;
    if (pen.style() == Qt::SolidLine)
        return true;
    // A widget's paint clips the device to the region being painted.
    if (device->devType() != QInternal::Image)
        return false;

    // Points far beyond any canvas have no bound, and lie beyond the image.
    const QRect bound = PointsBound(apt, n, 0);
    if (bound.isEmpty())
        return false;
    const double left = bound.left() + transform.dx();
    const double right = bound.right() + transform.dx();
    const double top = bound.top() + transform.dy();
    const double bottom = bound.bottom() + transform.dy();
    if (left < 0.0 || top < 0.0 || right > device->width() - 1.0 || bottom > device->height() - 1.0)
        return false;
    double patternLength = 0.0;
    for (const qreal dash : pen.dashPattern())
        patternLength += std::max<qreal>(dash, 0.0);
    patternLength *= pen.widthF();
    return patternLength > 0.0 && std::max(right - left, bottom - top) / patternLength < 1000.0;
}

// The elements the engine hands its stroker: a polygon closes itself with a line back to
// its first point. (QPainterPath leaves out a line to the point it stands on; the
// stroker skips such lines anyway.)
QPainterPath StrokedElements(OutlineFigure figure, const POINT* apt, int n)
{
    if (figure == OutlineFigure::Bezier)
        return BezierPath(apt, n);
    QPainterPath path;
    path.moveTo(ToPointF(apt[0]));
    for (int i = 1; i < n; ++i)
        path.lineTo(ToPointF(apt[i]));
    if (figure == OutlineFigure::Polygon)
        path.lineTo(ToPointF(apt[0]));
    return path;
}

struct OutlineHead {
    int32_t figure, count, style, cap, join, pad;
    double width, miterLimit;
};

OutlineHead HeadOf(OutlineFigure figure, int n, const QPen& pen)
{
    return OutlineHead{static_cast<int32_t>(figure), n, static_cast<int32_t>(pen.style()),
                       static_cast<int32_t>(pen.capStyle()), static_cast<int32_t>(pen.joinStyle()), 0,
                       pen.widthF(), pen.miterLimit()};
}

const QPainterPath& StrokeOutline(OutlineFigure figure, const POINT* apt, int n, const QPen& pen)
{
    // Bounded by the elements kept (a dashed outline has many): a document of ordinary
    // size keeps all of its outlines.
    static QHash<QByteArray, QPainterPath> cache;
    static qsizetype elements = 0;
    const OutlineHead head = HeadOf(figure, n, pen);
    const QByteArray key = KeptFillKey('S', &head, sizeof head, apt, n);
    auto found = cache.find(key);
    if (found == cache.end()) {
        if (cache.size() > 20000 || elements > 2000000) {
            cache.clear();
            elements = 0;
        }
        found = cache.insert(key, QPainterPathStroker(pen).createStroke(StrokedElements(figure, apt, n)));
        elements += found->elementCount();
    }
    return *found;
}

// How far past its points the pen draws: a miter reaches out by at most its limit times
// half the width; caps and round joins by less.
int PenReach(const QPen& pen)
{
    if (pen.style() == Qt::NoPen)
        return 0;
    const double reach = pen.widthF() * std::max(2.0, pen.miterLimit());
    return reach < 10000.0 ? static_cast<int>(std::ceil(reach)) + 2 : 10000;
}

// The course a line takes through its points.
enum class Course { Open, Closed, Curves };

// TRUE when the line of the pen along the n points, and with `filled` what lies within
// them, meets no part of the paint's window (PaintWindow.h): drawing it would leave no
// pixel that is kept.
bool LeftOutOfWindow(QPainter* pDC, const POINT* apt, int n, const QPen& pen, Course course, bool filled)
{
    if (n < 1)
        return false;
    if (filled) {
        // A face lies within its points' bound (a Bezier path's too).
        const QRect bound = PointsBound(apt, n, PenReach(pen));
        return !bound.isEmpty() && PaintWindowMisses(pDC, QRectF(bound));
    }
    if (course == Course::Curves)
        return PaintWindowMissesCurves(pDC, apt, n, PenReach(pen));
    return PaintWindowMissesLines(pDC, apt, n, course == Course::Closed, PenReach(pen));
}

// Fills the outline of the figure's line with the pen's colour, as the engine fills it.
void FillOutline(QPainter* pDC, OutlineFigure figure, const POINT* apt, int n, const QPen& pen)
{
    const OutlineHead head = HeadOf(figure, n, pen);
    const Course course = figure == OutlineFigure::Bezier ? Course::Curves : Course::Closed;
    DrawKeptFill(
        pDC, KeptFillKey('O', &head, sizeof head, apt, n), PointsBound(apt, n, PenReach(pen)), pen.color().rgba(),
        [&](QPainter* p) { p->fillPath(StrokeOutline(figure, apt, n, pen), pen.brush()); },
        [&] { StrokeOutline(figure, apt, n, pen); }, LeftOutOfWindow(pDC, apt, n, pen, course, false));
}

// ---- Lines of one pixel ------------------------------------------------------------------
//
// A solid line one pixel wide is drawn by the engine's stroker pixel by pixel, from the
// points moved by the painter's whole-pixel translation: the same figure covers the same
// pixels, moved, wherever it lies, as long as the edge of the image cuts nothing of it
// (the stroker starts a cut line where the edge cuts it). Such a line is kept as the
// rows of pixels it covers (DrawKeptFill), on an image it lies within with a margin.

// How far past its points the pixels of a solid line of the pen are looked for: half its
// width and a square cap's corner within its width, and a pixel more (DrawKeptFill keeps
// only a line found within that).
int SolidLineMargin(const QPen& pen)
{
    return static_cast<int>(std::ceil(pen.widthF())) + 1;
}

// TRUE when the solid line of the pen through the n points is drawn by the raster engine
// alike wherever it lies on the image, whole pixels apart, and lies on the image with a
// margin: a line of one pixel, or a straight segment (n 2) wider than that, which the
// engine draws with its line rasterizer, from the points moved by the painter's whole-pixel
// translation, as long as no clip or edge cuts it.
bool KeepsThinLine(QPainter* pDC, const QPen& pen, const POINT* apt, int n)
{
    const QPaintEngine* engine = pDC->paintEngine();
    const QPaintDevice* device = pDC->device();
    const double width = pen.widthF();
    if (!engine || engine->type() != QPaintEngine::Raster || !device || device->devType() != QInternal::Image
        || pen.style() != Qt::SolidLine || pen.isCosmetic() || !(width == 1.0 || (n == 2 && width > 1.0 && width <= 64.0))
        || pen.brush().style() != Qt::SolidPattern || n < 2)
        return false;
    const QTransform& transform = pDC->deviceTransform();
    if (transform.type() > QTransform::TxTranslate)
        return false;
    const QRect bound = PointsBound(apt, n, SolidLineMargin(pen));
    if (bound.isEmpty())
        return false;
    const QRectF placed = QRectF(bound).translated(transform.dx(), transform.dy());
    return placed.left() >= 0.0 && placed.top() >= 0.0 && placed.right() <= device->width() - 1.0
           && placed.bottom() <= device->height() - 1.0;
}

// TRUE when a line of the pen the image's edge cuts is drawn whole, as a kept fill
// (DrawWholeFill): the engine would start it, and its dashes, where the edge cuts it, so a
// scroll would move pixels unlike those of a paint at the new place. One opaque colour, a
// width in pixels and a pattern of the engine's own.
bool DrawsCutLineWhole(QPainter* pDC, const QPen& pen, const QRect& bound)
{
    const Qt::PenStyle style = pen.style();
    if (style < Qt::SolidLine || style > Qt::DashDotDotLine || pen.isCosmetic() || pen.dashOffset() != 0.0
        || pen.brush().style() != Qt::SolidPattern || bound.isEmpty())
        return false;
    const QPaintDevice* device = pDC->device();
    const QTransform& transform = pDC->deviceTransform();
    return device && transform.type() <= QTransform::TxTranslate
           && !QRectF(0, 0, device->width(), device->height()).contains(QRectF(bound).translated(transform.dx(), transform.dy()));
}

// Draws the line fnStroke strokes with the pen (and no brush) on the painter it is given,
// kept as its pixels when KeepsThinLine allows it, or drawn whole where the image's edge
// cuts it (DrawsCutLineWhole). `tag` tells the kinds of figure apart.
void StrokeThinLine(QPainter* pDC, char tag, Course course, const POINT* apt, int n, const QPen& pen,
                    const std::function<void(QPainter*)>& fnStroke)
{
    // A line left out draws nothing, and asks nothing of the fills kept: one drawn where it
    // shows is kept from its second time there on.
    if (LeftOutOfWindow(pDC, apt, n, pen, course, false))
        return;
    const int32_t head[5] = {n, static_cast<int32_t>(pen.capStyle()), static_cast<int32_t>(pen.joinStyle()),
                             static_cast<int32_t>(pen.widthF() * 64.0), static_cast<int32_t>(pen.style())};
    const auto key = [&] { return KeptFillKey(tag, head, sizeof head, apt, n); };
    const auto stroke = [&](QPainter* p) {
        p->setPen(pen);
        p->setBrush(Qt::NoBrush);
        fnStroke(p);
    };
    if (KeepsThinLine(pDC, pen, apt, n)) {
        DrawKeptFill(pDC, key(), PointsBound(apt, n, SolidLineMargin(pen)), pen.color().rgba(), stroke);
        return;
    }
    const QRect bound = n > 0 ? PointsBound(apt, n, PenReach(pen)) : QRect();
    if (DrawsCutLineWhole(pDC, pen, bound) && DrawWholeFill(pDC, key(), bound, pen.color().rgba(), stroke))
        return;
    stroke(pDC);
}

// One stroke of a multi-pass style.
struct Pass {
    int width;         // canvas pixels, zoomed when drawn
    COLORREF colour;
    int dash;
    bool fill;
    bool randomColour; // takes a fresh random colour when drawn
};

// The passes of styles 5..39, widest first. bLastMayDrop tells whether the last pass is
// left out when it vanishes at the zoom.
std::vector<Pass> BuildPasses(int nFigure, COLORREF c, COLORREF g, int s, int w, bool& bLastMayDrop)
{
    std::vector<Pass> passes;
    const int K = std::max(1, w / 4);
    bLastMayDrop = true;

    if (s >= LINE_DOUBLE && s <= LINE_DOUBLE_INNER_DASHDOTDOT) {
        const int inner = std::max(1, w / 4);
        const int outer = inner + 2 * std::max(1, w / 2);
        const bool patternedGap = s >= LINE_DOUBLE_INNER_DASH;
        const bool lastFills = nFigure != FIGURE_ELLIPSE && nFigure != FIGURE_QUAD && nFigure != FIGURE_BEZIER13;
        passes.push_back({outer, c, patternedGap ? DASH_SOLID : s - LINE_DOUBLE, true, false});
        passes.push_back({inner, g, patternedGap ? s - 9 : DASH_SOLID, lastFills, false});
    } else if (s >= LINE_TRIPLE && s <= LINE_7FOLD) {
        const int count = s - LINE_TRIPLE + 3;
        const bool lastFills = nFigure != FIGURE_ELLIPSE && nFigure != FIGURE_QUAD && nFigure != FIGURE_BEZIER13;
        for (int i = 0; i < count; ++i) {
            const bool last = i == count - 1;
            passes.push_back({(2 * (count - i) - 1) * K, (i % 2 == 0) ? c : g, DASH_SOLID,
                              last ? lastFills : true, false});
        }
    } else if (s == LINE_FADE_OUT || s == LINE_FADE_IN) {
        const int step = (s == LINE_FADE_OUT) ? 16 : -16;
        COLORREF colour = c;
        for (int i = 0; i < 7; ++i) {
            colour = ShiftColor(colour, step);
            passes.push_back({(13 - 2 * i) * K, colour, DASH_SOLID, i == 6, false});
        }
    } else if (s == LINE_RAINBOW || s == LINE_PALE_RAINBOW) {
        static const COLORREF rainbow[7] = {0x0000FF, 0x0080FF, 0x80FFFF, 0x008000, 0xFF8000, 0x804000, 0xFF00FF};
        static const COLORREF pale[7] = {0x90B0F5, 0xA1D7FC, 0xB1F9FF, 0xADD4A5, 0xE2BCA3, 0xCA9AA5, 0xCDA7CF};
        const COLORREF* colours = (s == LINE_RAINBOW) ? rainbow : pale;
        for (int i = 0; i < 7; ++i)
            passes.push_back({(13 - 2 * i) * K, colours[i], DASH_SOLID, true, false});
    } else if (s >= LINE_BAND_11911 && s <= LINE_BAND_51115) {
        // B and C of the band styles a-b-C-b-a, in style order.
        static const int bands[15][2] = {{11, 9}, {11, 7}, {11, 5}, {11, 3}, {11, 1},
                                         {9, 7},  {9, 5},  {9, 3},  {9, 1},  {7, 5},
                                         {7, 3},  {7, 1},  {5, 3},  {5, 1},  {3, 1}};
        const int* bc = bands[s - LINE_BAND_11911];
        passes.push_back({13 * K, c, DASH_SOLID, false, false});
        passes.push_back({bc[0] * K, g, DASH_SOLID, false, false});
        passes.push_back({bc[1] * K, c, DASH_SOLID, false, false});
        bLastMayDrop = false;
    } else if (s == LINE_DARK_RANDOM || s == LINE_LIGHT_RANDOM) {
        for (int i = 0; i < 7; ++i)
            passes.push_back({(13 - 2 * i) * K, kNone, DASH_SOLID, true, true});
    }
    return passes;
}

} // namespace

void DrawFigurePass(int nPenWidth, QPainter* pDC, const POINT* apt, int nFigure, COLORREF crFill,
                    COLORREF crLine, int nDashStyle, int nLineCap, int nLineJoin, const RECT& rcArc)
{
    const QPen oldPen = pDC->pen();
    const QBrush oldBrush = pDC->brush();
    const QPainter::RenderHints oldHints = pDC->renderHints();
    pDC->setRenderHint(QPainter::Antialiasing, false);

    const QBrush brush = (crFill == kNone) ? QBrush(Qt::NoBrush) : QBrush(ToQColor(crFill));
    QPen pen(Qt::NoPen);
    if (crLine != kNone) {
        pen = QPen(QBrush(ToQColor(crLine)), std::max(1, nPenWidth), ToPenStyle(nDashStyle),
                   ToCap(nLineCap), ToJoin(nLineJoin));
    }
    pDC->setBrush(brush);
    pDC->setPen(pen);

    if (nFigure == FIGURE_ARC) {
        const QRectF box = FigureBox(rcArc);
        const double start = ScreenAngle(box, apt[2]);
        double sweep = ScreenAngle(box, apt[1]) - start;
        while (sweep <= 0.0)
            sweep += 360.0; // equal directions give the whole ellipse
        // The arc lies on the ellipse, within its box.
        const POINT corners[2] = {{rcArc.left, rcArc.top}, {rcArc.right, rcArc.bottom}};
        if (!LeftOutOfWindow(pDC, corners, 2, pen, Course::Open, true)) {
            QPainterPath path;
            path.arcMoveTo(box, start);
            path.arcTo(box, start, sweep);
            if (crFill != kNone)
                pDC->fillPath(path, brush);
            if (crLine != kNone)
                pDC->strokePath(path, pen);
        }
    } else if (nFigure == FIGURE_SEGMENT) {
        StrokeThinLine(pDC, 'L', Course::Open, apt, 2, pen, [&](QPainter* p) { p->drawLine(ToPointF(apt[0]), ToPointF(apt[1])); });
    } else if (nFigure == FIGURE_ELLIPSE) {
        if (!LeftOutOfWindow(pDC, apt, 2, pen, Course::Open, true))
            pDC->drawEllipse(FigureBox(RECT{apt[0].x, apt[0].y, apt[1].x, apt[1].y}));
    } else if (nFigure == FIGURE_QUAD || nFigure > 2) {
        const int n = (nFigure == FIGURE_QUAD) ? 4 : nFigure;
        const bool wide = KeepsOutline(pDC, pen, apt, n);
        if (wide || KeepsThinLine(pDC, pen, apt, n) || DrawsCutLineWhole(pDC, pen, PointsBound(apt, n, PenReach(pen)))) {
            // The engine fills the polygon, then its outline.
            if (crFill != kNone) {
                pDC->setPen(Qt::NoPen);
                DrawKeptFace(pDC, 'P', apt, n, brush, [&](QPainter* p) {
                    p->setPen(Qt::NoPen);
                    p->setBrush(brush);
                    p->drawPolygon(Polygon(apt, n), Qt::OddEvenFill);
                });
            }
            if (wide)
                FillOutline(pDC, OutlineFigure::Polygon, apt, n, pen);
            else
                StrokeThinLine(pDC, 'Q', Course::Closed, apt, n, pen, [&](QPainter* p) { p->drawPolygon(Polygon(apt, n), Qt::OddEvenFill); });
        } else if (!LeftOutOfWindow(pDC, apt, n, pen, Course::Closed, crFill != kNone)) {
            pDC->drawPolygon(Polygon(apt, n), Qt::OddEvenFill);
        }
    } else {
        const int n = (nFigure == FIGURE_BEZIER25) ? 25 : (nFigure == FIGURE_BEZIER13) ? 13 : -nFigure;
        const bool keep = crLine != kNone && n >= 4 && KeepsOutline(pDC, pen, apt, n);
        if (crFill != kNone)
            DrawKeptFace(pDC, 'B', apt, n, brush, [&](QPainter* p) { p->fillPath(BezierPath(apt, n), brush); });
        if (keep)
            FillOutline(pDC, OutlineFigure::Bezier, apt, n, pen);
        else if (crLine != kNone)
            StrokeThinLine(pDC, 'C', Course::Curves, apt, n, pen, [&](QPainter* p) { p->strokePath(BezierPath(apt, n), pen); });
    }

    pDC->setPen(oldPen);
    pDC->setBrush(oldBrush);
    pDC->setRenderHint(QPainter::Antialiasing, oldHints.testFlag(QPainter::Antialiasing));
}

void DrawStyledLine(QPainter* pDC, int nFigure, POINT* apt, COLORREF crFill, COLORREF crLine,
                    int nLineStyle, int nLineCap, int nLineJoin, int nLineWidth, int nRadius,
                    BOOL bDirection)
{
    const float zoom = Doc().m_docHeader.fZoom;
    const auto deviceWidth = [zoom](int u) { return std::max(1, ZoomedValue(u, zoom)); };

    RECT rcArc{};
    if (nFigure == FIGURE_ARC) {
        rcArc = {apt[0].x - nRadius, apt[0].y - nRadius, apt[0].x + nRadius, apt[0].y + nRadius};
        if (bDirection)
            std::swap(apt[1], apt[2]);
    }

    if (crLine == kNone) {
        DrawFigurePass(deviceWidth(nLineWidth), pDC, apt, nFigure, crFill, kNone, DASH_SOLID,
                       nLineCap, nLineJoin, rcArc);
        return;
    }

    // Between the lines of a multi-line style shows white, or for a white line whatever
    // lies under the figure's first point, so the line stays visible.
    const COLORREF gap = (crLine == kWhite) ? ColourUnder(pDC, apt[0]) : kWhite;

    if (nLineStyle < LINE_DOUBLE || nLineStyle >= LINE_STYLE_COUNT) {
        const int dash = (nLineStyle >= 0 && nLineStyle < LINE_DOUBLE) ? nLineStyle : DASH_SOLID;
        DrawFigurePass(deviceWidth(nLineWidth), pDC, apt, nFigure, crFill, crLine, dash, nLineCap,
                       nLineJoin, rcArc);
        return;
    }

    bool bLastMayDrop = true;
    const std::vector<Pass> passes = BuildPasses(nFigure, crLine, gap, nLineStyle, nLineWidth, bLastMayDrop);
    bool filled = false;
    for (size_t i = 0; i < passes.size(); ++i) {
        const Pass& pass = passes[i];
        const bool last = i + 1 == passes.size();
        if (last && bLastMayDrop && ZoomedValue(pass.width, zoom) < 1) {
            // The innermost band vanishes at this zoom. Where it alone carried the fill
            // (the fading styles), the figure is still filled.
            if (crFill != kNone && pass.fill && !filled)
                DrawFigurePass(1, pDC, apt, nFigure, crFill, kNone, DASH_SOLID, nLineCap, nLineJoin, rcArc);
            break;
        }
        const COLORREF colour = pass.randomColour
            ? GetRandomColor(nLineStyle == LINE_LIGHT_RANDOM ? 255 : 0)
            : pass.colour;
        const COLORREF fill = pass.fill ? crFill : kNone;
        filled = filled || (fill != kNone);
        DrawFigurePass(deviceWidth(pass.width), pDC, apt, nFigure, fill, colour, pass.dash, nLineCap,
                       nLineJoin, rcArc);
    }
}
