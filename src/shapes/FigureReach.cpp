#include "shapes/FigureReach.h"

#include "document/DocTables.h"
#include "document/ParamSlots.h"
#include "document/Records.h"
#include "platform/CrtRandom.h"
#include "platform/FloatToInt.h"
#include "shapes/RectHandles.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>

namespace {

constexpr POINT kUnusedPoint{-1, -1}; // the end of an outline or a path
// A width or offset beyond this is a damaged record: its reach is not worked out.
constexpr int kLargestExtent = 10000;

bool IsRandomFill(const FillSpec& fill)
{
    return fill.nFillKind == FILL_LIGHT_RANDOM || fill.nFillKind == FILL_DARK_RANDOM;
}

// The random line styles draw a colour from the sequence for each of their passes.
bool IsRandomLine(int nLineStyle)
{
    return nLineStyle == LINE_DARK_RANDOM || nLineStyle == LINE_LIGHT_RANDOM;
}

// The fills and lines of the record that draw nothing from the random sequence, and no
// ornament (ornaments can be plus objects, whose blocks draw from it).
bool DrawsNoRandomColour(const ObjectRecord& o)
{
    if (o.bPattern || IsRandomFill(o.fillFace) || IsRandomFill(o.fillPattern) || IsRandomLine(o.nLineStyle))
        return false;
    if (o.nKind == OBJ_ARC && std::any_of(std::begin(o.aArcEnd), std::end(o.aArcEnd),
                                          [](const ArcEnd& e) { return IsRandomLine(e.nLineStyle); }))
        return false;
    return std::none_of(std::begin(o.aEdge), std::end(o.aEdge),
                        [](const EdgeRecord& e) { return e.bPattern || IsRandomFill(e.fill); });
}

// Node shapes whose figure stays inside the bounds of their outline points and turned
// box; the others (images, plus objects, balloons, solids ...) are drawn every time.
bool IsPlainShape(int nShape)
{
    switch (nShape) {
    case SHAPE_RECT: case SHAPE_ELLIPSE: case SHAPE_POLYGON: case SHAPE_STAR: case SHAPE_ARROW:
    case SHAPE_DOUBLE_ARROW:
        return true;
    default:
        return false;
    }
}

// Arc kinds drawn as straight pieces or one Bezier curve through the path points, and
// that leave the work record as they find it (waves and mountains move their handles).
bool IsPlainArcKind(int nKind)
{
    return (nKind >= ARC_AUTO && nKind <= ARC_LIGHTNING) || (nKind >= ARC_CURVE1 && nKind <= ARC_CURVE3);
}

// The sum of the extents, or -1 when one of them is out of any sane range.
int SaneSum(std::initializer_list<int> extents)
{
    int sum = 0;
    for (const int v : extents) {
        if (v < -kLargestExtent || v > kLargestExtent)
            return -1;
        sum += std::abs(v);
    }
    return sum;
}

// How far beyond its points the figure can draw, in canvas pixels: the line on both
// sides, a drop shadow (offset and soft edge), the end decorations of an arc.
int MarginOf(const ObjectRecord& o)
{
    const int line = SaneSum({o.nLineWidth});
    const int shadow = (o.crShadow == CLR_NONE_VALUE) ? 0 : SaneSum({o.nShadowDx, o.nShadowDy, o.nShadowSize, o.nShadowSize});
    int ends = 0;
    if (o.nKind == OBJ_ARC) {
        for (const ArcEnd& e : o.aArcEnd) {
            const int one = SaneSum({e.nLength, e.nWidth, e.nLineWidth});
            ends = (one < 0 || ends < 0) ? -1 : ends + one;
        }
    }
    if (line < 0 || shadow < 0 || ends < 0)
        return -1;
    return line + shadow + ends;
}

// A rectangle with some sides hidden draws each visible side as a piece that starts the
// random sequence afresh from its id.
bool DrawsSidesApart(const ObjectRecord& o)
{
    if (o.nShape != SHAPE_RECT || o.crLine == CLR_NONE_VALUE)
        return false;
    return !std::all_of(std::begin(o.aEdge), std::end(o.aEdge), [](const EdgeRecord& e) { return e.bDraw; });
}

void Include(QRect& bound, const POINT& p)
{
    bound |= QRect(p.x, p.y, 1, 1);
}

bool IsPlainNode(const ObjectRecord& o)
{
    return o.nKind == OBJ_NODE && IsPlainShape(o.nShape) && !DrawsSidesApart(o);
}

bool IsPlainArc(const ObjectRecord& o)
{
    return o.nKind == OBJ_ARC && IsPlainArcKind(o.nArcKind);
}

// A figure whose drawing is known through and through (see the header).
bool IsKnownFigure(const ObjectRecord& o)
{
    return (IsPlainNode(o) || IsPlainArc(o)) && DrawsNoRandomColour(o);
}

// Fills that paint the same colour everywhere; gradations and textures are laid out from
// the window's corner.
bool IsCanvasFill(const FillSpec& fill)
{
    return fill.nFillKind == FILL_NONE || fill.nFillKind == FILL_SOLID;
}

// Solid lines: a dash pattern starts afresh where the image cuts the line, and the styles
// of several passes read the pixel under a white line for the colour between them.
bool IsSolidLine(int nLineStyle)
{
    return nLineStyle == LINE_SOLID;
}

} // namespace

bool DrawsAlikeAnywhere(int i)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    // An arc starts the random sequence afresh from its id: what it draws from it is the
    // same on every paint. Waves move their handles, the same on every paint too.
    const bool arc = IsPlainArc(o) || (o.nKind == OBJ_ARC && o.nArcKind == ARC_WAVE);
    if (!(IsPlainNode(o) || arc) || !DrawsNoRandomColour(o))
        return false;
    if (o.crShadow != CLR_NONE_VALUE || !IsCanvasFill(o.fillFace) || !IsSolidLine(o.nLineStyle))
        return false;
    if (o.bTextSeparate && !IsSolidLine(o.nTextRectLineStyle))
        return false;
    return o.nKind != OBJ_ARC || std::all_of(std::begin(o.aArcEnd), std::end(o.aArcEnd), [](const ArcEnd& e) {
               return IsSolidLine(e.nLineStyle);
           });
}

namespace {

// The bound of the outline points (of an arc, its path and box) widened by the margin.
std::optional<QRect> OutlineReach(int i, int64_t margin)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    const ObjectWork& w = Doc().m_pObjectWork[i];
    const bool arc = o.nKind == OBJ_ARC;
    // Every paint asks this of every object: the points are gone through as plainly as
    // can be.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const POINT& p : w.ptOutline) {
        if (p.x == kUnusedPoint.x && p.y == kUnusedPoint.y) {
            if (arc)
                break; // an arc's path ends at the first mark
            continue;
        }
        left = std::min(left, p.x);
        top = std::min(top, p.y);
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }
    QRect bound;
    if (left <= right)
        bound = QRect(QPoint(left, top), QPoint(right, bottom));
    if (!arc) {
        // The corners of the box: the middles of its sides are placed only while the
        // node's handles are drawn (a node selected once keeps them where they were),
        // and lie between the corners.
        for (int k = 0; k < 4; ++k)
            Include(bound, w.ptBox[k]);
    } else {
        Include(bound, POINT{w.rcArc.left, w.rcArc.top});
        Include(bound, POINT{w.rcArc.right, w.rcArc.bottom});
    }
    if (bound.isEmpty())
        return std::nullopt;
    // Zoomed, rounded up, and a few pixels more for the rounding of the drawing itself.
    const double zoom = std::max(1.0, static_cast<double>(Doc().m_docHeader.fZoom));
    const double wide = std::ceil(static_cast<double>(margin) * zoom) + 8;
    if (!(wide < kLargestExtent))
        return std::nullopt; // a huge zoom of a damaged document: drawn
    const int grow = TruncToInt(wide);
    return bound.adjusted(-grow, -grow, grow, grow);
}

} // namespace

std::optional<QRect> FigureReach(int i)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    if (!IsKnownFigure(o))
        return std::nullopt;
    const int margin = MarginOf(o);
    if (margin < 0)
        return std::nullopt;
    return OutlineReach(i, margin);
}

bool ChangedReachIsWider(int i)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    const bool wave = o.nKind == OBJ_ARC && (o.nArcKind == ARC_WAVE || o.nArcKind == ARC_JAGGED_WAVE);
    return wave && DrawsNoRandomColour(o);
}

std::optional<QRect> ChangedFigureReach(int i)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    if (!ChangedReachIsWider(i))
        return FigureReach(i);
    // A wave's peaks and their control points lie within twice its amplitude of its path.
    const int margin = MarginOf(o);
    const int amplitude = SaneSum({o.anParam[PARAM_AMPLITUDE]});
    if (margin < 0 || amplitude < 0)
        return std::nullopt;
    return OutlineReach(i, int64_t{margin} + 2 * int64_t{amplitude});
}

void SkipFigureDraws(int i)
{
    // An arc's figure starts the sequence afresh from its id and draws nothing more from
    // it; a node's draws nothing. A rectangle places its handles as it is drawn.
    const ObjectRecord& o = Doc().m_pObjects[i];
    if (o.nKind == OBJ_ARC) {
        CrtSrand(static_cast<uint32_t>(o.nId));
    } else if (o.nShape == SHAPE_RECT) {
        POINT drawn[25];
        PlaceRectHandles(i, drawn);
    }
}
