#include "shapes/FigureReach.h"

#include "document/DocTables.h"
#include "document/ParamSlots.h"
#include "document/Records.h"
#include "graphics/CornerPattern.h"
#include "graphics/FillPainter.h"
#include "graphics/KeptFills.h"
#include "graphics/Zoom.h"
#include "platform/CrtRandom.h"
#include "platform/FloatToInt.h"
#include "shapes/ArcSubInternal.h"
#include "shapes/NodeSub.h"
#include "shapes/RectHandles.h"
#include "shapes/ShapeObjects.h"

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <vector>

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

// Node shapes whose figure stays inside the bounds of their outline points and turned
// box; of the others, pictures, plus objects, buttons and memos are told below, and the
// rest (balloons, solids ...) are drawn every time.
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

// A plain node's random face takes its colour afresh from the node's id on every paint,
// and nothing else of the figure draws from the sequence after it: drawn or left out
// (SkipFigureDraws), the node leaves the sequence alike, and its colour is the same
// wherever the paint's image lies. The editor gives every new node such a face.
bool TakesRandomFaceFromItsId(const ObjectRecord& o)
{
    return o.nKind == OBJ_NODE && IsPlainShape(o.nShape) && !o.bCutOut && IsRandomFill(o.fillFace);
}

// The fills and lines of the record that draw nothing from the random sequence but a
// random face taken afresh from the node's id, and no ornament (ornaments can be plus
// objects, whose blocks draw from it).
bool DrawsNoRandomColour(const ObjectRecord& o)
{
    if (o.bPattern || IsRandomLine(o.nLineStyle))
        return false;
    // An arc reads only the colour of its face, never the kind of its fill, and has no
    // sides: a new connector's random face draws nothing from the sequence.
    if (o.nKind == OBJ_ARC)
        return std::none_of(std::begin(o.aArcEnd), std::end(o.aArcEnd),
                            [](const ArcEnd& e) { return IsRandomLine(e.nLineStyle); });
    // A node's second fill is its ornament's, and the sides' fills are their patterns':
    // each is read only while that is drawn (a node as the editor inserts it has random
    // colours in them, and neither). A decorated text fills its letters with the second.
    // A picture has no face: its shadow is cast as a solid one whatever the face's kind (a
    // picture the editor inserts or pastes has a random face all the same).
    const bool face = !(o.nKind == OBJ_NODE && o.nShape == SHAPE_IMAGE);
    if ((face && IsRandomFill(o.fillFace) && !TakesRandomFaceFromItsId(o)) || (o.nKind == OBJ_TEXT && IsRandomFill(o.fillPattern)))
        return false;
    return std::none_of(std::begin(o.aEdge), std::end(o.aEdge), [](const EdgeRecord& e) { return e.bPattern; });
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

// A button whose bevel stays within the box (its plate's corners lie inside, on the
// diagonals), a memo whose curl stays within it: every point drawn lies in the box.
bool IsBoxBoundShape(const ObjectRecord& o)
{
    const auto within = [](int v, int most) { return v >= 0 && v <= most; };
    if (o.nShape == SHAPE_BUTTON)
        return within(o.anParam[PARAM_BEVEL_ACROSS], 98) && within(o.anParam[PARAM_BEVEL_DOWN], 98);
    if (o.nShape == SHAPE_MEMO)
        return within(o.anParam[PARAM_MEMO_CURL], 200);
    return false;
}

bool IsPlainNode(const ObjectRecord& o)
{
    return o.nKind == OBJ_NODE && (IsPlainShape(o.nShape) || IsBoxBoundShape(o)) && !DrawsSidesApart(o);
}

bool IsPlainArc(const ObjectRecord& o)
{
    return o.nKind == OBJ_ARC && IsPlainArcKind(o.nArcKind);
}

// A picture drawn over its box (turned with it), opaque, keyed on any colour, or
// translucent (blended pixel by pixel with what lies under it).
bool IsPictureNode(const ObjectRecord& o)
{
    return o.nKind == OBJ_NODE && o.nShape == SHAPE_IMAGE;
}

// ... opaque or keyed: a translucent one takes its pixels from what lies under it.
bool IsOpaquePicture(const ObjectRecord& o)
{
    return IsPictureNode(o) && o.nTranslucency < 1;
}

// A plus object drawn once over the box from its own template, whose blocks take no
// random shade: its figure lies within the outline, which maps the template's points.
bool IsSinglePlusNode(const ObjectRecord& o)
{
    if (o.nKind != OBJ_NODE || o.nShape < SHAPE_PLUS_BASE || o.bCutOut)
        return false;
    const int library = std::clamp(Doc().m_docHeader.nPlusObjectCount, 0, MAX_PLUS_OBJECTS);
    if (o.nShape - SHAPE_PLUS_BASE >= library)
        return false;
    for (int k = 0; k < PARAM_FURTHER_PLUS_COUNT; ++k) {
        const int extra = o.anParam[PARAM_FURTHER_PLUS + k];
        if (extra >= 0 && extra < library)
            return false;
    }
    int nx = 1, ny = 1;
    CNodeSub::GetMultiDrawCounts(o, nx, ny);
    return nx == 1 && ny == 1 && (o.fillFace.nFillKind != FILL_PLUS_COLOURS || o.anParam[PARAM_COLOUR_RANGE] <= 0);
}

// A decorated text with a drop shadow or none, not a blurred one (whose spread is the
// blur's).
bool IsUnblurredDecoText(const ObjectRecord& o)
{
    return o.nKind == OBJ_TEXT && (o.crShadow == CLR_NONE_VALUE || o.anParam[PARAM_SHADOW_BLUR] == 0);
}

// A figure whose drawing is known through and through (see the header).
bool IsKnownFigure(const ObjectRecord& o)
{
    return (IsPlainNode(o) || IsPlainArc(o) || IsPictureNode(o) || IsSinglePlusNode(o) || IsUnblurredDecoText(o))
           && DrawsNoRandomColour(o);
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

// Solid lines and lines of one pass with a dash pattern, which starts afresh only where
// the image cuts the line.
bool IsSolidOrDashedLine(int nLineStyle)
{
    return nLineStyle == LINE_SOLID || (nLineStyle >= LINE_DASH && nLineStyle <= LINE_DASHDOTDOT);
}

// A decorated text's built picture is stretched and turned apart from the paint's image
// and copied onto it pixel for pixel at whole canvas pixels; an unblurred shadow of its
// letters is their pixels in the shadow's colour, copied alike. Not alike: a frame or the
// selection's frame (lines), a shadow of its box (which reads what lies under it).
bool DecoTextDrawsAlike(const ObjectRecord& o, const ObjectWork& w)
{
    return IsUnblurredDecoText(o) && DrawsNoRandomColour(o) && o.crLine == CLR_NONE_VALUE && !w.bSelected
           && (o.crShadow == CLR_NONE_VALUE || o.fillFace.nFillKind == FILL_NONE);
}

bool DrawsAlikeWithLines(int i, bool (*fnLineAlike)(int))
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    if (o.nKind == OBJ_TEXT)
        return DecoTextDrawsAlike(o, Doc().m_pObjectWork[i]);
    // An arc starts the random sequence afresh from its id: what it draws from it is the
    // same on every paint. Waves move their handles, the same on every paint too. A
    // picture is stretched and turned apart from the paint's image and copied onto it at
    // whole canvas pixels (its shadow reads what lies under it).
    const bool arc = IsPlainArc(o) || (o.nKind == OBJ_ARC && o.nArcKind == ARC_WAVE);
    if (!(IsPlainNode(o) || IsOpaquePicture(o) || arc) || !DrawsNoRandomColour(o))
        return false;
    if (o.crShadow != CLR_NONE_VALUE || !IsCanvasFill(o.fillFace) || !fnLineAlike(o.nLineStyle))
        return false;
    if (o.bTextSeparate && !fnLineAlike(o.nTextRectLineStyle))
        return false;
    return o.nKind != OBJ_ARC || std::all_of(std::begin(o.aArcEnd), std::end(o.aArcEnd), [fnLineAlike](const ArcEnd& e) {
               return fnLineAlike(e.nLineStyle);
           });
}

} // namespace

bool DrawsAlikeAnywhere(int i)
{
    return DrawsAlikeWithLines(i, IsSolidLine);
}

bool DrawsAlikeWhereUncut(int i)
{
    return DrawsAlikeWithLines(i, IsSolidOrDashedLine);
}

namespace {

// The bound of the outline points (of an arc, its path and box), zoomed canvas pixels.
std::optional<QRect> OutlineBound(int i)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    const ObjectWork& w = Doc().m_pObjectWork[i];
    const bool arc = o.nKind == OBJ_ARC;
    // Every paint asks this of every object: the points are gone through as plainly as
    // can be, without a branch, which lets the compiler take several at a time. An arc's
    // path ends at the first mark; a node's outline skips the marks wherever they lie.
    const auto unused = [](const POINT& p) { return p.x == kUnusedPoint.x && p.y == kUnusedPoint.y; };
    const int n = arc ? static_cast<int>(std::find_if(std::begin(w.ptOutline), std::end(w.ptOutline), unused)
                                         - std::begin(w.ptOutline))
                      : static_cast<int>(std::size(w.ptOutline));
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (int k = 0; k < n; ++k) {
        const POINT& p = w.ptOutline[k];
        const bool skip = unused(p);
        left = std::min(left, skip ? INT_MAX : p.x);
        top = std::min(top, skip ? INT_MAX : p.y);
        right = std::max(right, skip ? INT_MIN : p.x);
        bottom = std::max(bottom, skip ? INT_MIN : p.y);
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
    return bound;
}

// The bound of the outline points widened by the margin (canvas pixels).
std::optional<QRect> OutlineReach(int i, int64_t margin)
{
    const std::optional<QRect> outline = OutlineBound(i);
    if (!outline)
        return std::nullopt;
    const QRect bound = *outline;
    // Zoomed, rounded up, and a few pixels more for the rounding of the drawing itself.
    const double zoom = std::max(1.0, static_cast<double>(Doc().m_docHeader.fZoom));
    const double wide = std::ceil(static_cast<double>(margin) * zoom) + 8;
    if (!(wide < kLargestExtent))
        return std::nullopt; // a huge zoom of a damaged document: drawn
    const int grow = TruncToInt(wide);
    return bound.adjusted(-grow, -grow, grow, grow);
}

} // namespace

namespace {

int ZoomedReach(int64_t v);

int64_t Size(int v)
{
    return std::abs(int64_t{v});
}

// Zoomed canvas pixels of a length in 64 bits, or nothing beyond any sane reach.
std::optional<int64_t> Zoomed(int64_t v)
{
    const int zoomed = ZoomedReach(v);
    if (zoomed < 0)
        return std::nullopt;
    return zoomed;
}

// A share of a length in 64 bits: percentages of it and the like.
int64_t Share(int64_t length, int64_t parts, int64_t whole)
{
    return length * parts / whole;
}

// How far the ornaments of a node reach past its points (zoomed canvas pixels): at a
// corner a plus object twice its sizes across and more, moved by its position; on a side a plus
// object sized in percent of the side (a mirrored pair wider by its overlap), about the
// side's middle, moved along and across it. Nothing beyond any sane reach.
std::optional<int64_t> OrnamentReach(const ObjectRecord& o, int64_t diagonal)
{
    int64_t reach = 0;
    // The hooks are placed as they are drawn (HookReach).
    if (o.bPattern && o.nPatternKind != 0) {
        const std::optional<int64_t> plus =
            Zoomed(2 * (Size(o.nPatternWidth) + Size(o.nPatternHeight)) + Size(o.nPatternInner) + 40);
        const std::optional<int64_t> line = Zoomed(4 * Size(o.nPatternLineWidth));
        if (!plus || !line)
            return std::nullopt;
        reach = *plus + *line;
    }
    for (const EdgeRecord& e : o.aEdge) {
        if (!e.bPattern)
            continue;
        const std::optional<int64_t> moved = Zoomed(Size(e.nPatternPosH) + Size(e.nPatternPosV) + 4 * Size(e.nPatternLineWidth));
        if (!moved)
            return std::nullopt;
        const int64_t along = Size(e.nPatternWidth) + Share(Size(e.nPatternWidth), Size(e.nPatternMirror), 500);
        reach = std::max(reach, *moved + Share(diagonal, std::max(along, Size(e.nPatternHeight)), 200));
    }
    if (reach >= kLargestExtent)
        return std::nullopt;
    return reach;
}

// The bound of the hooks at the corners of node i (zoomed canvas pixels), empty when it has
// none: where a hook's edges meet depends on its corner's angle (far out at a sharp one),
// so the node's drawing places them, on an image of one pixel, and their bands' bound is
// kept instead of drawing them. The random sequence is left as it was. Nothing beyond any
// sane reach.
std::optional<QRect> HookReach(int i)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    if (!o.bPattern || o.nPatternKind != 0)
        return QRect();
    QRect bands;
    QImage pixel(1, 1, QImage::Format_RGB32);
    const uint32_t sequence = CrtState();
    {
        QPainter p(&pixel);
        const CornerPattern::HooksMeasured measured(bands);
        Shapes().m_nodeSub.DrawNode(&p, i, FALSE);
    }
    CrtSrand(sequence);
    // A damaged record's hook can be placed anywhere in the range of int.
    constexpr int kFar = 1 << 24;
    const auto far = [](int v) { return v < -kFar || v > kFar; };
    if (far(bands.left()) || far(bands.right()) || far(bands.top()) || far(bands.bottom()))
        return std::nullopt;
    return bands;
}

// The reach of a node's figure (zoomed canvas pixels): its outline points and box widened
// by `pad`, and the copy its shadow casts, scaled about its centre by its size when that
// is over 100 %, moved by its offset, blurred.
std::optional<QRect> NodeReach(const ObjectRecord& o, const QRect& bound, int64_t pad)
{
    if (pad >= kLargestExtent)
        return std::nullopt;
    const int g = static_cast<int>(pad);
    QRect reach = bound.adjusted(-g, -g, g, g);
    if (o.crShadow == CLR_NONE_VALUE)
        return reach;
    const float z = Doc().m_docHeader.fZoom;
    const double scale = std::max(1.0, static_cast<double>(std::min(Size(o.nShadowSize), int64_t{1000})) / 100.0);
    const QPointF centre(static_cast<double>(o.xCenter) * z, static_cast<double>(o.yCenter) * z);
    const QPointF move(static_cast<double>(o.nShadowDx) * z, static_cast<double>(o.nShadowDy) * z);
    const std::optional<int64_t> blur = Zoomed(20 + 8 * int64_t{std::clamp(o.anParam[PARAM_SHADOW_BLUR], 0, 10)} + 8);
    if (!blur)
        return std::nullopt;
    const double grow = static_cast<double>(pad + *blur);
    const QRectF cast(centre + (QPointF(bound.topLeft()) - centre) * scale + move - QPointF(grow, grow),
                      centre + (QPointF(bound.bottomRight()) - centre) * scale + move + QPointF(grow, grow));
    constexpr double kFar = 1e8;
    if (!(std::abs(cast.left()) < kFar && std::abs(cast.right()) < kFar && std::abs(cast.top()) < kFar
          && std::abs(cast.bottom()) < kFar))
        return std::nullopt;
    return reach | cast.toAlignedRect();
}

// The reach of a node's figure whose drawing is known through and through: its line.
std::optional<QRect> KnownNodeReach(int i)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    const std::optional<QRect> bound = OutlineBound(i);
    const std::optional<int64_t> line = Zoomed(Size(o.nLineWidth));
    if (!bound || !line)
        return std::nullopt;
    return NodeReach(o, *bound, *line + 8);
}

// The reach of any other node's figure: its line of any style (a few passes of its width),
// its ornaments, the cut-out's margins about it.
std::optional<QRect> BroadNodeReach(int i)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    const std::optional<QRect> bound = OutlineBound(i);
    if (!bound)
        return std::nullopt;
    const auto diagonal = static_cast<int64_t>(std::ceil(std::hypot(double(bound->width()), double(bound->height()))));
    const std::optional<int64_t> ornaments = OrnamentReach(o, diagonal);
    const std::optional<int64_t> lines =
        Zoomed(4 * Size(o.nLineWidth) + 2 * (Size(o.nCutOutMarginH) + Size(o.nCutOutMarginV)));
    const std::optional<QRect> hooks = HookReach(i);
    if (!ornaments || !lines || !hooks)
        return std::nullopt;
    const std::optional<QRect> reach = NodeReach(o, *bound, *ornaments + *lines + 8);
    if (!reach)
        return std::nullopt;
    return *reach | *hooks;
}

// The reach of any arc's figure: its path and ends widened by its lines, its end
// decorations and the figures its kind draws along it (waves, ties, beads, a width).
std::optional<QRect> BroadArcReach(int i)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    const int margin = MarginOf(o);
    if (margin < 0)
        return std::nullopt;
    int64_t lines = Size(o.nLineWidth);
    for (const ArcEnd& e : o.aArcEnd)
        lines += Size(e.nLineWidth);
    const auto param = [&o](int slot) { return Size(o.anParam[slot]); };
    int64_t figures = 0;
    switch (o.nArcKind) {
    case ARC_MOUNTAIN: case ARC_JAGGED_MOUNTAIN: figures = 2 * (param(PARAM_AMPLITUDE) + param(PARAM_HUMP_RADIUS)); break;
    case ARC_TRAIN: case ARC_JR_LINE: case ARC_BEADS: figures = 2 * param(PARAM_FIGURE_SIZE); break;
    case ARC_WIDE_CURVE: figures = param(PARAM_START_WIDTH) + param(PARAM_END_WIDTH); break;
    default: figures = 2 * (param(PARAM_HUMP_RADIUS) + param(PARAM_HUMP_SIDE)); break;
    }
    return OutlineReach(i, margin + 4 * lines + figures);
}

// A decorated text's picture is stretched over its zoomed box and turned about the box's
// centre: it stays within the bound of the turned box, its frame's line (of any style)
// about it. Its letters' shadow is the picture up to half as large again, its frame's
// shadow the box scaled by the shadow's size (a percentage), each about the centre, set
// off by the shadow's offset and spread by its blur. Its sides' patterns as a node's.
std::optional<QRect> DecoTextReach(const ObjectRecord& o)
{
    const int line = SaneSum({o.nLineWidth});
    const int offset = o.crShadow == CLR_NONE_VALUE ? 0 : SaneSum({o.nShadowDx, o.nShadowDy});
    constexpr int64_t kLargestShadowSize = 1000;
    if (SaneSum({o.xCenter, o.yCenter, o.nHalfWidth, o.nHalfHeight}) < 0 || line < 0 || offset < 0
        || (o.crShadow != CLR_NONE_VALUE && Size(o.nShadowSize) > kLargestShadowSize))
        return std::nullopt;
    const double zoom = std::max(1.0, static_cast<double>(Doc().m_docHeader.fZoom));
    const double z = Doc().m_docHeader.fZoom;
    const double w = 2.0 * o.nHalfWidth * z;
    const double h = 2.0 * o.nHalfHeight * z;
    const double cs = std::abs(std::cos(o.dAngle));
    const double sn = std::abs(std::sin(o.dAngle));
    double scale = 1.0;
    double spread = 0.0;
    if (o.crShadow != CLR_NONE_VALUE) {
        scale = o.fillFace.nFillKind == FILL_NONE ? 1.5 : std::max(1.0, static_cast<double>(Size(o.nShadowSize)) / 100.0);
        spread = offset * z + (20 + 8 * std::clamp(o.anParam[PARAM_SHADOW_BLUR], 0, 10)) * zoom;
    }
    const auto diagonal = static_cast<int64_t>(std::ceil(std::hypot(w, h)));
    const std::optional<int64_t> ornaments = OrnamentReach(o, diagonal);
    if (!ornaments)
        return std::nullopt;
    const double grow = 4.0 * line * zoom + static_cast<double>(*ornaments) + spread + 8;
    const double gx = (w * cs + h * sn) / 2 * scale + grow;
    const double gy = (w * sn + h * cs) / 2 * scale + grow;
    if (!(gx < kLargestExtent && gy < kLargestExtent))
        return std::nullopt;
    const int x = TruncToInt(std::ceil(gx));
    const int y = TruncToInt(std::ceil(gy));
    const int cx = TruncToInt(static_cast<double>(o.xCenter) * z);
    const int cy = TruncToInt(static_cast<double>(o.yCenter) * z);
    return QRect(QPoint(cx - x, cy - y), QPoint(cx + x, cy + y));
}

} // namespace

std::optional<QRect> FigureReach(int i)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    const int margin = MarginOf(o);
    if (margin < 0)
        return std::nullopt;
    if (o.nKind == OBJ_TEXT)
        return DecoTextReach(o);
    if (o.nKind == OBJ_ARC)
        return IsKnownFigure(o) ? OutlineReach(i, margin) : BroadArcReach(i);
    return IsKnownFigure(o) ? KnownNodeReach(i) : BroadNodeReach(i);
}

bool FigureLeftOutAlike(int i)
{
    return IsKnownFigure(Doc().m_pObjects[i]);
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

namespace {

// TRUE when the segment a-b has a point in the rectangle (its edges included).
bool SegmentMeets(const POINT& a, const POINT& b, const QRect& r)
{
    const double x0 = a.x, y0 = a.y;
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    // The segment clipped to each side's half-plane in turn (Liang and Barsky).
    double t0 = 0.0, t1 = 1.0;
    const auto clip = [&](double p, double q) {
        if (p == 0.0)
            return q >= 0.0;
        const double t = q / p;
        if (p < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        return t0 <= t1;
    };
    return clip(-dx, x0 - r.left()) && clip(dx, r.right() - x0) && clip(-dy, y0 - r.top())
           && clip(dy, r.bottom() - y0);
}

// Canvas pixels zoomed (never less than at zoom 1) and rounded up, or -1 beyond any sane
// reach.
int ZoomedReach(int64_t v)
{
    const double zoom = std::max(1.0, static_cast<double>(Doc().m_docHeader.fZoom));
    const double wide = std::ceil(static_cast<double>(v) * zoom);
    return wide < kLargestExtent ? TruncToInt(wide) : -1;
}

// Rectangles along the segment a-b that together hold every point within `grow` of it:
// a long slanted line is covered by a stack of thin slabs across its longer axis rather
// than by its bound. A point within `grow` of the segment whose place along that axis lies
// in a slab is within `grow` of the part of the segment within `grow` of the slab.
void CoverSegment(QPointF a, QPointF b, int grow, std::vector<QRect>& cover)
{
    const bool steep = std::abs(b.y() - a.y()) >= std::abs(b.x() - a.x());
    const auto along = [steep](QPointF p) { return steep ? p.y() : p.x(); };
    const auto across = [steep](QPointF p) { return steep ? p.x() : p.y(); };
    const double major = std::abs(along(b) - along(a));
    constexpr int kMostSlabs = 64;
    const double thick = std::max({grow / 2.0, 4.0, major / kMostSlabs});
    const int n = std::clamp(static_cast<int>(std::ceil(major / thick)), 1, kMostSlabs);
    const double spill = major > 0 ? grow / major : 1.0;
    const double g = grow + 1.0;
    for (int k = 0; k < n; ++k) {
        const double t0 = static_cast<double>(k) / n;
        const double t1 = static_cast<double>(k + 1) / n;
        double from = std::min(along(a + (b - a) * t0), along(a + (b - a) * t1));
        double to = std::max(along(a + (b - a) * t0), along(a + (b - a) * t1));
        // The ends of the segment reach past the first and the last slab.
        for (const QPointF& end : {a, b}) {
            if ((k == 0 && end == a) || (k == n - 1 && end == b)) {
                from = std::min(from, along(end) - g);
                to = std::max(to, along(end) + g);
            }
        }
        const double side0 = across(a + (b - a) * std::max(0.0, t0 - spill));
        const double side1 = across(a + (b - a) * std::min(1.0, t1 + spill));
        const double low = std::min(side0, side1) - g;
        const double high = std::max(side0, side1) + g;
        const QRectF slab = steep ? QRectF(QPointF(low, from), QPointF(high, to)) : QRectF(QPointF(from, low), QPointF(to, high));
        cover.push_back(QRect(QPoint(TruncToInt(std::floor(slab.left())), TruncToInt(std::floor(slab.top()))),
                              QPoint(TruncToInt(std::ceil(slab.right())), TruncToInt(std::ceil(slab.bottom())))));
    }
}

QPointF BezierPoint(const POINT* c, double t)
{
    const double u = 1.0 - t;
    const double w[4] = {u * u * u, 3 * u * u * t, 3 * u * t * t, t * t * t};
    QPointF p;
    for (int k = 0; k < 4; ++k)
        p += QPointF(c[k].x, c[k].y) * w[k];
    return p;
}

// A piece of what an arc draws: every pixel of it lies within `grow` of the segment a-b,
// or (a curve) within `grow` of the box with the corners a and b. The pixels the piece's
// own stroke draws lie within `line` of it (of the curve through `curve`'s four points);
// -1 when only `grow` is known.
struct ArcPiece {
    POINT a, b;
    int grow;
    bool box;
    int line = -1;
    const POINT* curve = nullptr;
    bool cutAlike = false;
    bool ofLine = false; // of the arc's own line, not of an end

    bool MayMeet(const QRect& part) const
    {
        const QRect near = part.adjusted(-grow, -grow, grow, grow);
        return box ? QRect(QPoint(a.x, a.y), QPoint(b.x, b.y)).intersects(near) : SegmentMeets(a, b, near);
    }
    QRect Reach() const
    {
        const QRect bound(QPoint(std::min(a.x, b.x), std::min(a.y, b.y)), QPoint(std::max(a.x, b.x), std::max(a.y, b.y)));
        return bound.adjusted(-grow, -grow, grow, grow);
    }
    // How far a chord of a sixteenth of the curve strays from it: at most 3/4 of the
    // largest second difference of the points over 16 squared; -1 beyond any sane reach.
    static constexpr int kChords = 16;
    int Stray() const
    {
        double bend = 0;
        for (int k = 0; k + 2 < 4; ++k)
            bend = std::max(bend, std::hypot(curve[k + 2].x - 2.0 * curve[k + 1].x + curve[k].x,
                                             curve[k + 2].y - 2.0 * curve[k + 1].y + curve[k].y));
        const double stray = std::ceil(0.75 * bend / (kChords * kChords)) + 1;
        return stray < kLargestExtent ? TruncToInt(stray) : -1;
    }
    // How far the piece's own stroke reaches from its segment (from the curve's points'
    // bound); -1 when only `grow` is known.
    int CloseGrow() const
    {
        if (line < 0 || !curve)
            return line;
        const int stray = Stray();
        return stray < 0 ? -1 : line + stray;
    }
    // The bound of what Cover gives.
    QRect CoverBound() const
    {
        const int close = CloseGrow();
        if (close < 0)
            return Reach();
        const QRect bound(QPoint(std::min(a.x, b.x), std::min(a.y, b.y)), QPoint(std::max(a.x, b.x), std::max(a.y, b.y)));
        return bound.adjusted(-close - 1, -close - 1, close + 1, close + 1);
    }
    void Cover(std::vector<QRect>& cover) const
    {
        const int close = CloseGrow();
        if (close < 0) {
            cover.push_back(Reach());
        } else if (curve) {
            // Cut into chords, each within the curve's points' bound.
            for (int k = 0; k < kChords; ++k)
                CoverSegment(BezierPoint(curve, static_cast<double>(k) / kChords),
                             BezierPoint(curve, static_cast<double>(k + 1) / kChords), close, cover);
        } else {
            CoverSegment(QPointF(a.x, a.y), QPointF(b.x, b.y), close, cover);
        }
    }
};

// The end decorations drawn at the path's ends: an arrow between its tip and its base
// (half its width to each side), a circle or square round the end point. FALSE when how
// far one reaches is not known.
template <typename Fn>
bool ArcEndPieces(const ObjectRecord& o, const POINT* path, int c, const POINT ends[2], int slack, Fn&& piece)
{
    for (int e = 0; e < 2; ++e) {
        const ArcEnd& end = o.aArcEnd[e];
        const POINT& tip = e == 0 ? path[0] : path[c - 1];
        int extra = 0;
        POINT from = tip;
        if (end.nKind == ARCEND_ARROW) {
            extra = ZoomedReach(std::abs(int64_t{end.nWidth}) + 5);
            from = ends[e];
        } else if (end.nKind == ARCEND_CIRCLE || end.nKind == ARCEND_RECT) {
            extra = ZoomedReach(std::abs(int64_t{end.nWidth}) + std::abs(int64_t{end.nLength}) + 6);
        } else {
            continue;
        }
        const int width = ZoomedReach(2 * std::abs(int64_t{end.nLineWidth}));
        if (extra < 0 || width < 0)
            return false;
        ArcPiece one{from, tip, slack + extra, false, IsSolidOrDashedLine(end.nLineStyle) ? extra + width + 4 : -1};
        // An arrow or a square is drawn as a polygon, cut by the edge drawn whole as
        // the line is; a circle by the engine.
        one.cutAlike = end.nKind != ARCEND_CIRCLE && WholeFillFits(one.Reach());
        piece(one);
    }
    return true;
}

// TRUE when the image's edge may cut a curve of an arc's own line, stroked on its own
// through the four points from apt, without changing its pixels: a solid curve wider than
// a pixel is drawn as its outline, worked out on the canvas and filled where the image
// lies (DrawStyledLine). Any other line is stroked by the engine from the points where
// the edge cuts it.
bool CurveCutAlike(const ObjectRecord& o, const POINT* apt)
{
    if (o.crLine == CLR_NONE_VALUE)
        return true; // nothing drawn
    const int width = std::max(1, ZoomedValue(o.nLineWidth, Doc().m_docHeader.fZoom));
    // A curve of one point is left to the engine.
    const bool distinct = std::any_of(apt + 1, apt + 4, [apt](const POINT& p) { return !(p == *apt); });
    return o.nLineStyle == LINE_SOLID && width > 1 && distinct;
}

// TRUE when the image's edge may cut the arc's own line, stroked at once within `stroke`
// (zoomed canvas pixels, with its pen's reach), without changing its pixels: one the
// edge cuts is drawn whole on an image of its own (StrokeThinLine) when it fits one.
bool LineDrawnWhole(const ObjectRecord& o, const QRect& stroke)
{
    return o.crLine == CLR_NONE_VALUE || WholeFillFits(stroke);
}

// The pieces of line of an arc's kind, as CArcSub::DrawArc strokes them from the path
// (arrow ends move its first and last point to the arrows' bases). FALSE when they are not
// known.
template <typename Fn>
bool ArcLinePieces(const ObjectRecord& o, const POINT* copy, int c, const POINT ends[2], int slack, int line, bool strokes,
                   Fn&& handOn)
{
    // Each piece told whether the edge may cut it alike, from the bound of the stroke
    // it is drawn in.
    const auto piece = [&](ArcPiece one, const QRect& stroke) {
        one.ofLine = true;
        one.cutAlike = one.cutAlike || LineDrawnWhole(o, stroke);
        handOn(one);
    };
    const auto alone = [&](const ArcPiece& one) { piece(one, one.Reach()); };
    const int kind = o.nArcKind;
    if (kind == ARC_WAVE || kind == ARC_JAGGED_WAVE) {
        // Not worked out for an amplitude beyond any sane reach, nor for an end off the
        // canvas.
        const int amplitude = SaneSum({o.anParam[PARAM_AMPLITUDE]});
        const int wave = amplitude < 0 ? -1 : ZoomedReach(2 * int64_t{amplitude});
        const bool onCanvas = ends[0].x >= 0 && ends[0].y >= 0 && ends[1].x >= 0 && ends[1].y >= 0;
        if (wave < 0 || !onCanvas)
            return false;
        if (!strokes) {
            // Its peaks and their control points lie within twice its amplitude of the
            // straight line between the ends.
            alone(ArcPiece{ends[0], ends[1], slack + wave, false, -1});
            return true;
        }
        // Each stroke on its own, as the wave is drawn: a curve within the bound of its
        // four points, a jagged wave's flat runs straight.
        arcsub::WaveStrokes(o, ends[0], ends[1], [&](const POINT* apt, int count, arcsub::WaveMark) {
            if (count == 2) {
                alone(ArcPiece{apt[0], apt[1], slack, false, line});
                return;
            }
            QRect bound;
            for (int m = 0; m < 4; ++m)
                Include(bound, apt[m]);
            alone(ArcPiece{{bound.left(), bound.top()}, {bound.right(), bound.bottom()}, slack, true, line, apt,
                           CurveCutAlike(o, apt)});
        });
        return true;
    }
    if (kind == ARC_STRAIGHT) {
        if (c >= 3)
            alone(ArcPiece{copy[0], copy[2], slack, false, line});
        return true;
    }
    if (kind >= ARC_CURVE1 && kind <= ARC_CURVE3) {
        // The curve is stroked at once, through all its points.
        QRect whole;
        for (int m = 0; c > 3 && m < c; ++m)
            Include(whole, copy[m]);
        whole.adjust(-slack, -slack, slack, slack);
        // Each Bezier piece lies within the bound of its four points.
        for (int k = 0; c > 3 && k + 3 < c; k += 3) {
            QRect bound;
            for (int m = k; m <= k + 3; ++m)
                Include(bound, copy[m]);
            piece(ArcPiece{{bound.left(), bound.top()}, {bound.right(), bound.bottom()}, slack, true, line, copy + k,
                           CurveCutAlike(o, copy + k)},
                  whole);
        }
        return true;
    }
    for (int k = 0; k + 1 < c; ++k)
        alone(ArcPiece{copy[k], copy[k + 1], slack, false, line});
    return true;
}

// Hands every piece arc i is drawn as to `piece`; FALSE when they are not known. A wave
// is handed as each of its strokes when `strokes` is TRUE, else as one piece that holds
// them all (told at less cost).
template <typename Fn>
bool ArcPieces(int i, bool strokes, Fn&& piece)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    const ObjectWork& w = Doc().m_pObjectWork[i];
    const bool wave = o.nArcKind == ARC_WAVE || o.nArcKind == ARC_JAGGED_WAVE;
    if (o.nKind != OBJ_ARC || !(IsPlainArc(o) || wave) || !DrawsNoRandomColour(o))
        return false;
    const int margin = MarginOf(o);
    if (margin < 0)
        return false;
    // The widest pass of a line style of several lines is a few times the line's width,
    // and a miter join reaches out by as much as the width of its pass.
    int64_t lines = std::abs(int64_t{o.nLineWidth});
    for (const ArcEnd& e : o.aArcEnd)
        lines += std::abs(int64_t{e.nLineWidth});
    const int grow = ZoomedReach(margin + 4 * lines);
    if (grow < 0)
        return false;
    // A few pixels more for the rounding of the drawing itself.
    const int slack = grow + 8;
    // The stroke of one piece of a line of one pass: half its width, a square cap or a miter
    // join as far again, and the rounding.
    const int line = IsSolidOrDashedLine(o.nLineStyle) ? ZoomedReach(2 * std::abs(int64_t{o.nLineWidth})) : -1;
    const int lineReach = line < 0 ? -1 : line + 4;
    const int c = arcsub::PathLength(w.ptOutline);
    const POINT ends[2] = {{w.rcArc.left, w.rcArc.top}, {w.rcArc.right, w.rcArc.bottom}};
    POINT copy[MAX_OUTLINE_POINTS - 1];
    std::copy(w.ptOutline, w.ptOutline + c, copy);
    if (c > 0 && o.aArcEnd[0].nKind == ARCEND_ARROW)
        copy[0] = ends[0];
    if (c > 0 && o.aArcEnd[1].nKind == ARCEND_ARROW)
        copy[c - 1] = ends[1];
    return ArcLinePieces(o, copy, c, ends, slack, lineReach, strokes, piece) && (c == 0 || ArcEndPieces(o, w.ptOutline, c, ends, slack, piece));
}

} // namespace

bool StrokesPiecesApart(int i)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    const int kind = o.nArcKind;
    return o.nKind == OBJ_ARC && (kind == ARC_WAVE || kind == ARC_JAGGED_WAVE || (IsPlainArcKind(kind) && !(kind >= ARC_CURVE1 && kind <= ARC_CURVE3)));
}

bool FigureMayMeet(int i, const QRect& part)
{
    bool meets = false;
    const bool known = ArcPieces(i, false, [&](const ArcPiece& piece) { meets = meets || piece.MayMeet(part); });
    return !known || meets;
}

std::optional<std::vector<FigurePiece>> FigurePieces(int i, const std::function<bool(const FigurePiece&)>& wanted)
{
    std::vector<FigurePiece> pieces;
    if (!ArcPieces(i, true, [&](const ArcPiece& piece) {
            FigurePiece& one = pieces.emplace_back();
            one.reach = piece.CoverBound();
            one.cutAlike = piece.cutAlike;
            one.ofLine = piece.ofLine;
            if (!wanted || wanted(one))
                piece.Cover(one.cover);
        }))
        return std::nullopt;
    return pieces;
}

void SkipFigureDraws(int i)
{
    // An arc's figure starts the sequence afresh from its id and draws nothing more from
    // it; a node's draws nothing but the colour of a random face, taken afresh from its
    // id. A rectangle places its handles as it is drawn.
    const ObjectRecord& o = Doc().m_pObjects[i];
    if (o.nKind == OBJ_ARC || o.nKind == OBJ_TEXT || IsSinglePlusNode(o)) {
        // A decorated text and a plus object start it afresh from their id as well.
        CrtSrand(static_cast<uint32_t>(o.nId));
        return;
    }
    if (TakesRandomFaceFromItsId(o))
        FillPainter::RandomFillColour(o.nId, o.fillFace.nFillKind);
    if (o.nShape == SHAPE_RECT) {
        POINT drawn[25];
        PlaceRectHandles(i, drawn);
    }
}
