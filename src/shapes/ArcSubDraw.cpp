// Arc drawing: the line in the manner of its kind, the end decorations, the pattern,
// the markers shown while an arc end is being attached, and the selection marks.
#include "graphics/Colors.h"
#include "shapes/ArcSub.h"
#include "shapes/ArcMarks.h"

#include "document/CanvasHost.h"
#include "document/RotationRing.h"
#include "graphics/Blit.h"
#include "graphics/ShapeMath.h"
#include "graphics/StyledLine.h"
#include "platform/CrtRandom.h"
#include "shapes/ArcSubInternal.h"
#include "shapes/NodePainters.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <cmath>

using namespace arcsub;

namespace {

constexpr COLORREF kNone = CLR_NONE_VALUE;
// A COLORREF keeps red in its lowest byte, so 0x007B00 is a dark green, 0x7B0000 a dark blue,
// 0x0000FF pure red and 0x00FFFF yellow.
constexpr COLORREF kActive = 0x007B00;
constexpr COLORREF kMainSelection = 0x7B0000;
constexpr COLORREF kOtherSelection = 0x0000FF;
constexpr COLORREF kHandle = 0x00FFFF;
constexpr COLORREF kMarkFrame = 0x7B7B7B;
constexpr COLORREF kLabel = 0x448E4B;


// One stroke of the arc's own line.
void StrokeLine(QPainter* pDC, const ObjectRecord& o, int nFigure, POINT* apt)
{
    // The fill is kNone, so only the line itself is stroked. A positive figure names a shape,
    // while the curve callers pass minus the number of points in apt.
    DrawStyledLine(pDC, nFigure, apt, kNone, o.crLine, o.nLineStyle, o.nLineCap, o.nLineJoin,
                   o.nLineWidth, 0, TRUE);
}

void StrokeSegment(QPainter* pDC, const ObjectRecord& o, const POINT& a, const POINT& b)
{
    POINT apt[2] = {a, b};
    StrokeLine(pDC, o, FIGURE_SEGMENT, apt);
}

// A mark of the selection: the box of the point inflated by d, filled with the colour
// and framed by a 1-pixel grey pen, the right and bottom edges left out.
void DrawMark(QPainter* pDC, const POINT& p, int d, bool bSquare, COLORREF crFill)
{
    const RECT none{};
    if (bSquare) {
        // The square stops one pixel short of p + d, the ellipse box does not. With p at 100 and d
        // = 5 the square's corners lie at 95 and 104, and the ellipse gets 95 and 105.
        const POINT apt[4] = {{p.x - d, p.y - d}, {p.x + d - 1, p.y - d}, {p.x + d - 1, p.y + d - 1},
                              {p.x - d, p.y + d - 1}};
        DrawFigurePass(1, pDC, apt, FIGURE_QUAD, crFill, kMarkFrame, DASH_SOLID, LINECAP_FLAT,
                       LINEJOIN_MITER, none);
    } else {
        const POINT apt[2] = {{p.x - d, p.y - d}, {p.x + d, p.y + d}};
        DrawFigurePass(1, pDC, apt, FIGURE_ELLIPSE, crFill, kMarkFrame, DASH_SOLID, LINECAP_FLAT,
                       LINEJOIN_MITER, none);
    }
}

// Position of connection point i of arc n as the attach markers show it.
bool MarkerPosition(int n, int i, POINT& pt)
{
    const ObjectRecord& o = Doc().m_pObjects[n];
    // Kinds outside this range offer just their two ends, as points 0 and 1. The stored ends are
    // in document units and are zoomed here, whereas the inner points of the other kinds come from
    // ptOutline, which is already in zoomed pixels. The caller keeps i below MAX_OUTLINE_POINTS,
    // which the index into ptOutline relies on.
    if (o.nArcKind < ARC_AUTO || o.nArcKind > ARC_H3POINT) {
        if (i > 1)
            return false;
        pt = ZoomedPoint(o.aptEnd[i]);
        return true;
    }
    if (i == 0)
        pt = ZoomedPoint(o.aptEnd[0]);
    else if (i == o.nPointCount - 1)
        pt = ZoomedPoint(o.aptEnd[1]);
    else
        pt = Doc().m_pObjectWork[n].ptOutline[i];
    return true;
}

// The steps of a mountain or wave stroke are bounded by what can be drawn: the zoomed
// canvas is at most 2000 pixels each way, so no line on it is longer than 2829 pixels, and
// a step is at least a pixel. Ends from a damaged document can lie at the drawing reach,
// where one-pixel steps would stall every redraw; the walk stops after these and the
// stroke goes straight on to its end.
constexpr int kMaxWalkSteps = 4096;

// The walk along the straight line A-B of the mountain and wave strokes: position u
// lies u * pct percent of the way; a position at the length of the line or beyond ends
// the walk.
struct StrokeWalk {
    POINT a;
    POINT b;
    int len;
    float pct;

    // Callers may use out only after a true result, since the step bound returns before setting
    // it. With len = 100 and pct = 10, position 9 lies 90 pixels along and is accepted, while
    // position 10 reaches the full length and ends the walk.
    bool At(int64_t u, POINT& out) const
    {
        // A damaged flat length can move the position by any number of steps: past the
        // bound the walk ends, and a point far behind the start is taken to the drawing
        // reach, which still lies outside the line.
        if (u > kMaxWalkSteps)
            return false;
        const float f = static_cast<float>(u) * pct / 100.0f;
        out = ShapeMath::MoveByFraction(a, b, f);
        return CMathSub::GetLength(a, out) < len;
    }
};

// Turns the wavelength into a step in pixels: half of it for the plain kinds, a third for the
// jagged ones. A wavelength of 20 at a zoom of 1 gives the plain kinds a step of 10, so a
// 105-pixel line gets count = 11 and pct of about 9.52. A zero length or step becomes 1, because
// both are divisors here.
StrokeWalk MakeWalk(const ObjectRecord& o, const POINT& a, const POINT& b, int& count)
{
    int len = CMathSub::GetLength(a, b);
    if (len == 0)
        len = 1;
    const bool plain = o.nArcKind == ARC_MOUNTAIN || o.nArcKind == ARC_WAVE;
    const int half = plain ? o.anParam[PARAM_WAVELENGTH] / 2 : o.anParam[PARAM_WAVELENGTH] / 3;
    int step = Zv(half);
    if (step == 0)
        step = 1;
    // The strokes loop up to three times this count as a backstop. Each of their rounds uses up at
    // least two positions, so it is normally At that ends them.
    count = std::min(len / step, kMaxWalkSteps) + 1;
    const float pct = static_cast<float>(static_cast<int64_t>(step) * 100) / static_cast<float>(len);
    return {a, b, len, pct};
}

bool HasNegative(const POINT& p)
{
    return p.x < 0 || p.y < 0;
}

void StrokeBezier4(QPainter* pDC, const ObjectRecord& o, const POINT& p0, const POINT& p1,
                   const POINT& p2, const POINT& p3)
{
    POINT apt[4] = {p0, p1, p2, p3};
    StrokeLine(pDC, o, -4, apt);
}

} // namespace

// The outline and rcArc must be up to date before this runs. The order of the steps matters: the
// mountain and wave strokes write their handle points into the object's work data, and the
// selection marks at the end read them from there.
void CArcSub::DrawArc(QPainter* pDC, int n, BOOL bExport)
{
    if (!pDC || n < 0 || n >= ObjectCount())
        return;
    const ObjectRecord& o = Doc().m_pObjects[n];
    ObjectWork& w = Doc().m_pObjectWork[n];
    const int kind = o.nArcKind;
    // rcArc serves as two points, not as a box: left/top is where the line starts and right/bottom
    // where it ends, so left may well be greater than right.
    const POINT drawnStart{w.rcArc.left, w.rcArc.top};
    const POINT drawnEnd{w.rcArc.right, w.rcArc.bottom};

    // 1. The path as drawn.
    POINT copy[MAX_OUTLINE_POINTS - 1];
    // Works on a copy because arrow ends move its first and last point below, while the
    // decorations and marks still need the untouched outline.
    std::copy(w.ptOutline, w.ptOutline + MAX_OUTLINE_POINTS - 1, copy);
    const int c = PathLength(w.ptOutline);
    // Seeding with the object's id repeats the same random sequence on each redraw, so a line
    // style that draws on it keeps its shape instead of flickering.
    CrtSrand(static_cast<uint32_t>(o.nId));

    // 2, 3. The broken kinds: two pieces of line and their marks.
    if ((kind == ARC_OMISSION || kind == ARC_STRADDLE) && c >= 3) {
        // Each piece is seeded anew, so its random sequence does not depend on how many numbers
        // the piece before it consumed.
        CrtSrand(static_cast<uint32_t>(o.nId));
        StrokeSegment(pDC, o, drawnStart, copy[1]);
        CrtSrand(static_cast<uint32_t>(o.nId));
        StrokeSegment(pDC, o, copy[2], drawnEnd);
        if (kind == ARC_OMISSION) {
            for (const auto& seg : w.aMarkSeg) {
                CrtSrand(static_cast<uint32_t>(o.nId));
                StrokeSegment(pDC, o, POINT{seg[0], seg[1]}, POINT{seg[2], seg[3]});
            }
        } else {
            CrtSrand(static_cast<uint32_t>(o.nId));
            // The hump bridges the gap between the two inner path points: first the middle of the
            // gap, then its two ends in reverse order. An odd hump side sets the last flag of the
            // call and so selects the side.
            POINT apt[3] = {MidPoint(copy[1], copy[2]), copy[2], copy[1]};
            DrawStyledLine(pDC, FIGURE_ARC, apt, kNone, o.crLine, o.nLineStyle, o.nLineCap, o.nLineJoin,
                           o.nLineWidth, Zv(o.anParam[PARAM_HUMP_RADIUS]),
                           o.anParam[PARAM_HUMP_SIDE] % 2 == 1 ? TRUE : FALSE);
        }
    }

    // 4. Arrow ends start the line at the arrow base.
    if (c > 0) {
        // Without this the line would run on through the arrow head to its tip. The tip stays in
        // ptOutline, where the end decoration picks it up.
        if (o.aArcEnd[0].nKind == ARCEND_ARROW)
            copy[0] = drawnStart;
        if (o.aArcEnd[1].nKind == ARCEND_ARROW)
            copy[c - 1] = drawnEnd;
    }

    // 5. The line by kind.
    switch (kind) {
    case ARC_STRAIGHT:
        // The straight path keeps its far end at index 2, and the line skips the point between.
        // Fewer than three points leave nothing to draw.
        if (c >= 3)
            StrokeSegment(pDC, o, copy[0], copy[2]);
        break;
    case ARC_AUTO: case ARC_VPARALLEL: case ARC_V1POINT: case ARC_V2POINT: case ARC_V3POINT:
    case ARC_HPARALLEL: case ARC_H1POINT: case ARC_H2POINT: case ARC_H3POINT: case ARC_LIGHTNING:
        for (int i = 0; i + 1 < c; ++i)
            StrokeSegment(pDC, o, copy[i], copy[i + 1]);
        break;
    case ARC_CURVE1: case ARC_CURVE2: case ARC_CURVE3:
        // The negative count marks the points as one curve rather than a polygon, and a cubic
        // piece needs at least four of them.
        if (c > 3)
            StrokeLine(pDC, o, -c, copy);
        break;
    case ARC_MOUNTAIN: case ARC_JAGGED_MOUNTAIN:
        DrawMountainArc(pDC, n, drawnStart, drawnEnd);
        break;
    case ARC_WAVE: case ARC_JAGGED_WAVE:
        DrawWaveArc(pDC, n, drawnStart, drawnEnd);
        break;
    case ARC_TRAIN: case ARC_JR_LINE: case ARC_BEADS:
        if (c == kMaxPathPoints)
            DrawRailArc(pDC, n, copy);
        break;
    case ARC_WIDE_CURVE:
        if (c == kMaxPathPoints)
            DrawWideCurve(pDC, n, copy);
        break;
    default:
        break;
    }

    // 6. End decorations, start end first.
    if (c > 0) {
        for (int e = 0; e < 2; ++e) {
            switch (o.aArcEnd[e].nKind) {
            case ARCEND_ARROW:
                // The arrow spans from the outline's end point, its tip, back to the point where
                // the line was made to stop, its base.
                DrawArcEnd(pDC, n, e, e == 0 ? w.ptOutline[0] : w.ptOutline[c - 1], e == 0 ? drawnStart : drawnEnd);
                break;
            case ARCEND_CIRCLE: case ARCEND_RECT:
                DrawCircleSquareEnd(pDC, n, e, w.ptOutline[0], w.ptOutline[c - 1]);
                break;
            default:
                break;
            }
        }
    }

    // 7. Connection points offered to the arc end being dragged.
    const NodeViewState& attach = m_nodes.m_viewState;
    for (int slot = 0; slot < 2; ++slot) {
        if (attach.anAttachObject[slot] != n)
            continue;
        const int count = std::min(o.nPointCount, MAX_OUTLINE_POINTS);
        // Runs from the last point to the first, so where markers overlap the lower index ends up
        // on top. Sprite 0 goes to the point currently chosen for attaching and sprite 1 to the
        // others. The 20-pixel sprite is centred by the offset of 10, with black as its
        // transparent key.
        for (int i = count - 1; i >= 0; --i) {
            POINT pt;
            if (!MarkerPosition(n, i, pt))
                continue;
            const QImage* sprite = attach.apSprite[i == attach.anAttachPoint[slot] ? 0 : 1];
            if (sprite && !sprite->isNull())
                KeyedCopy(pDC, pt.x - 10, pt.y - 10, 20, 20, *sprite, 0, 0, 0x000000);
        }
    }

    // 8. Pattern beside the middle of the stored ends.
    if (o.bPattern) {
        // The middle is taken in document units and zoomed afterwards, since aptEnd is not zoomed.
        const POINT m = MidPoint(o.aptEnd[0], o.aptEnd[1]);
        DrawArcPattern(pDC, n, Zv(m.x), Zv(m.y));
    }

    // 9. Selection marks, on the screen only.
    CCanvasHost& host = Host();
    if (bExport || !w.bSelected || host.EditState().m_bTextPartSelected)
        return;
    const DocHeader& doc = Doc().m_docHeader;

    const ArcMarks marks = SelectedArcMarks(n, w, doc.nSubSel);
    for (const std::array<POINT, 2>& guide : marks.guides) {
        POINT apt[2] = {guide[0], guide[1]};
        DrawStyledLine(pDC, FIGURE_SEGMENT, apt, kNone, kMarkFrame, LINE_DOT, o.nLineCap, o.nLineJoin, 1, 0, TRUE);
    }
    // The points come in a fixed order, the ends first and then the handles. An index below nEnds
    // is therefore also the number of the arc end.
    for (size_t k = 0; k < marks.points.size(); ++k) {
        const POINT p = marks.points[k].pt;
        const bool active = marks.points[k].bLabelled;
        if (k < marks.nEnds) {
            const int e = static_cast<int>(k);
            const COLORREF colour = active ? kActive : (n == doc.nMainSel ? kMainSelection : kOtherSelection);
            int attached = 0;
            int arcs[1], endsFound[1];
            // Looks for arcs joined to this arc's own end: connection point 0 for the start, the
            // last one for the end. Room for one result is enough, as only whether there is one
            // matters. The end is drawn square if it is attached to an object or has an arc
            // attached to it, and round otherwise.
            FindAttachedArcs(o.nId, e == 0 ? 0 : SaturateToInt(int64_t{o.nPointCount} - 1), attached, arcs,
                             endsFound, 1);
            const bool square = o.anEndObjectId[e] >= 0 || attached > 0;
            DrawMark(pDC, p, 5, square, colour);
        } else if (active) {
            DrawMark(pDC, p, 5, false, kActive);
        } else {
            DrawMark(pDC, p, 4, false, kHandle);
        }
        if (active)
            host.DrawPositionLabel(pDC, p.x, p.y);
    }
    if (marks.ring)
        DrawRotationCircle(pDC, n);
}

// Collects what the selection shows without painting it. nSubSel names the labelled point: 0 is
// the start, 9 the end, and j + 1 the handle j. The handle list stops at kEndMark, so a handle
// left unset must hold that value or it would be shown as a point.
ArcMarks SelectedArcMarks(int n, const ObjectWork& w, int nSubSel)
{
    const int kind = Doc().m_pObjects[n].nArcKind;
    ArcMarks marks;
    const bool curve = (kind >= ARC_CURVE1 && kind <= ARC_CURVE3) || (kind >= ARC_TRAIN && kind <= ARC_WIDE_CURVE);
    // The guides form one chain from the start through each handle to the end. With two handles
    // that makes three dotted lines, with none a single line from end to end.
    if (curve) {
        POINT from{w.rcArc.left, w.rcArc.top};
        for (int j = 0; j < kMaxHandles - 1 && !(w.ptHandle[j] == kEndMark); ++j) {
            marks.guides.push_back({from, w.ptHandle[j]});
            from = w.ptHandle[j];
        }
        marks.guides.push_back({from, POINT{w.rcArc.right, w.rcArc.bottom}});
    }
    const int c = PathLength(w.ptOutline);
    if (c > 0) {
        marks.points.push_back({w.ptOutline[0], nSubSel == 0});
        marks.points.push_back({w.ptOutline[c - 1], nSubSel == 9});
        marks.nEnds = 2;
    }
    for (int j = 0; j < kMaxHandles - 1 && !(w.ptHandle[j] == kEndMark); ++j)
        marks.points.push_back({w.ptHandle[j], nSubSel == j + 1});
    if (kind == ARC_LIGHTNING || kind == ARC_OMISSION)
        marks.ring = w.ptHandle[0];
    return marks;
}

// Builds the arrow head as a closed triangle whose base is centred on ptBase and square to the
// direction of the tip. With the tip at (100,50), the base at (80,50), nWidth 5 and a zoom of 1,
// half is 5, r is 0 and q is -5, giving base corners (80,55) and (80,45). It returns FALSE when
// tip and base coincide, since there is no direction to divide by, and apt is then left unset.
BOOL CArcSub::GetArrowTriangle(int n, int nEnd, const POINT& ptTip, const POINT& ptBase, POINT apt[4])
{
    const ArcEnd& end = Doc().m_pObjects[n].aArcEnd[nEnd];
    const double dx = static_cast<double>(ptTip.x) - ptBase.x;
    const double dy = static_cast<double>(ptTip.y) - ptBase.y;
    const double h = std::sqrt(dx * dx + dy * dy);
    if (h == 0.0)
        return FALSE;
    const int w = ZvWide(int64_t{end.nWidth} + 5);
    const double half = w * 0.5;
    const int r = TruncToInt(std::floor(half * dy / h));
    const int q = TruncToInt(std::floor(half * -dx / h));
    apt[0] = {ptBase.x - r, ptBase.y - q};
    apt[1] = ptTip;
    apt[2] = {ptBase.x + r, ptBase.y + q};
    apt[3] = apt[0];
    return TRUE;
}

void CArcSub::DrawArcEnd(QPainter* pDC, int n, int nEnd, const POINT& ptTip, const POINT& ptBase)
{
    const ObjectRecord& o = Doc().m_pObjects[n];
    const ArcEnd& end = o.aArcEnd[nEnd];
    POINT apt[4];
    if (!GetArrowTriangle(n, nEnd, ptTip, ptBase, apt))
        return; // tip on its base: nothing to point with
    if (end.crFill != kNone)
        DrawFigurePass(1, pDC, apt, 3, end.crFill, end.crFill, DASH_SOLID, o.nLineCap, o.nLineJoin, RECT{});
    if (end.crLine != kNone)
        DrawStyledLine(pDC, 3, apt, kNone, end.crLine, end.nLineStyle, o.nLineCap, o.nLineJoin, end.nLineWidth, 0, TRUE);
}

void CArcSub::DrawCircleSquareEnd(QPainter* pDC, int n, int nEnd, const POINT& ptFirst, const POINT& ptLast)
{
    const ObjectRecord& o = Doc().m_pObjects[n];
    const ArcEnd& end = o.aArcEnd[nEnd];
    const POINT centre = (nEnd == 0) ? ptFirst : ptLast;
    // These are half sizes, so the figure reaches this far to both sides of the end point. The
    // added 3 keeps a decoration of size zero visible: nWidth 5 at a zoom of 1 gives 8, a figure
    // 16 pixels wide. The box stays upright whatever the direction of the line.
    const int hx = ZvWide(int64_t{end.nWidth} + 3);
    const int hy = ZvWide(int64_t{end.nLength} + 3);
    const int left = centre.x - hx, top = centre.y - hy, right = centre.x + hx, bottom = centre.y + hy;

    POINT apt[5];
    int figure;
    if (end.nKind == ARCEND_CIRCLE) {
        figure = FIGURE_ELLIPSE;
        apt[0] = {left, top};
        apt[1] = {right, bottom};
    } else {
        figure = FIGURE_QUAD;
        CMathSub::SetRectPoints(5, apt, left, top, right, bottom);
    }

    if (end.crFill != kNone) {
        // With a fill but no line colour the edge is stroked solid in the fill colour.
        const bool framed = end.crLine != kNone;
        DrawStyledLine(pDC, figure, apt, end.crFill, framed ? end.crLine : end.crFill,
                       framed ? end.nLineStyle : LINE_SOLID, o.nLineCap, o.nLineJoin, end.nLineWidth, 0, TRUE);
    }
    if (end.crLine != kNone) {
        DrawStyledLine(pDC, figure, apt, end.crFill, end.crLine, end.nLineStyle, o.nLineCap, o.nLineJoin,
                       end.nLineWidth, 0, TRUE);
    }
}

void CArcSub::DrawArcPattern(QPainter* pDC, int n, int x, int y)
{
    const ObjectRecord& o = Doc().m_pObjects[n];
    const int k = o.nPatternKind;
    // The kind comes from the document, so it is checked against the document's own count, the
    // capacity of the table and the table's presence before it is used as an index.
    if (k < 0 || k >= Doc().m_docHeader.nPlusObjectCount || k >= MAX_PLUS_OBJECTS || !Doc().m_pPlusObjects)
        return;
    CrtSrand(static_cast<uint32_t>(o.nId));

    // Halving drops an odd pixel: a zoomed width of 25 gives 12, a box 24 pixels wide around its
    // centre.
    const int w = Zv(o.nPatternWidth) / 2;
    const int hh = Zv(o.nPatternHeight) / 2;
    const int lw = Zv(o.nPatternLineWidth);
    const int cx = x + Zv(o.nPatternDistance);
    const int cy = y + Zv(o.nPatternInner);
    const int x0 = cx - w, x1 = cx + w, y0 = cy - hh, y1 = cy + hh;

    POINT quad[5];
    // The corners run clockwise in each case, and each case starts one corner further on than the
    // one before. The pattern's points are mapped onto the corners in this order, so shifting the
    // start turns the pattern by a quarter without changing its box.
    switch (o.nPatternStartOuter) {
    case 1: // right
        quad[0] = {x1, y0}; quad[1] = {x1, y1}; quad[2] = {x0, y1}; quad[3] = {x0, y0};
        break;
    case 2: // down
        quad[0] = {x1, y1}; quad[1] = {x0, y1}; quad[2] = {x0, y0}; quad[3] = {x1, y0};
        break;
    case 3: // left
        quad[0] = {x0, y1}; quad[1] = {x0, y0}; quad[2] = {x1, y0}; quad[3] = {x1, y1};
        break;
    default: // up
        quad[0] = {x0, y0}; quad[1] = {x1, y0}; quad[2] = {x1, y1}; quad[3] = {x0, y1};
        break;
    }
    quad[4] = quad[0];
    Doc().m_pObjectWork[n].rcPattern = {x0, y0, x1, y1};

    DrawPatternFigure(pDC, n, k, quad, lw);

    if (n == Host().EditState().m_nPatternDrag)
        DrawStyledLine(pDC, 4, quad, kNone, kMarkFrame, LINE_DOT, 0, 0, 1, 0, TRUE);
}

void CArcSub::DrawPatternFigure(QPainter* pDC, int n, int k, const POINT* quad, int lw)
{
    const ObjectRecord& o = Doc().m_pObjects[n];
    const PlusObject& plus = Doc().m_pPlusObjects[k];
    // The clamp keeps a bad count from the document within the mapped array.
    const int count = std::clamp(plus.nPoints, 0, MAX_PLUS_POINTS);
    if (count == 0)
        return;
    POINT mapped[MAX_PLUS_POINTS];
    CMathSub::MapPointsToQuad(count, quad, plus.ptPoints, mapped);

    // The pattern is filled like the ornaments of nodes, with the node object's
    // painters (its work bitmaps, the paint's textures).
    NodePainters painters(m_nodes, pDC);
    const FillSpec& fill = o.fillPattern;
    painters.blocks.DrawPlusObjectBlocks(pDC, k, n, fill.nFillKind, lw, fill.nGradePattern, fill.crGrade,
                                         fill.crFill, count, mapped);
}

// Draws a zigzag from ptStart to ptEnd. Odd positions of the walk carry peaks, even ones bring the
// line back to the straight path, and theta alternates between 90 and 270 degrees so that
// successive peaks fall on opposite sides. With a step of 10 the peaks stand at 10, 30 and 50
// pixels, and the line is crossed at 20 and 40.
void CArcSub::DrawMountainArc(QPainter* pDC, int n, const POINT& ptStart, const POINT& ptEnd)
{
    const ObjectRecord& o = Doc().m_pObjects[n];
    ObjectWork& w = Doc().m_pObjectWork[n];
    int count = 0;
    const StrokeWalk walk = MakeWalk(o, ptStart, ptEnd, count);
    const int amp = Zv(o.anParam[PARAM_AMPLITUDE]);
    const bool jagged = o.nArcKind == ARC_JAGGED_MOUNTAIN;

    POINT cur = ptStart;
    int64_t u = 1;
    bool firstPeak = true;
    bool firstRun = true;
    for (int64_t i = 0; i < 3 * static_cast<int64_t>(count); ++i) {
        const double theta = (i % 2 == 0) ? 1.5707963 : 4.7123889;
        POINT P;
        if (!walk.At(u++, P))
            break;
        // K lies on the line, amp away from P, and turning it around P by a right angle lifts it
        // to the peak. If the first K has a negative coordinate the start takes its place, so that
        // peak is only as high as P is far from the start.
        POINT K = CMathSub::GetPointAtLength(amp, P, ptStart);
        if (i == 0 && HasNegative(K))
            K = ptStart;
        const POINT peak = CMathSub::RotatePoint(FALSE, P, K, theta);
        StrokeSegment(pDC, o, cur, peak);
        if (firstPeak) {
            // The first peak becomes handle 0 and the end of the first flat run handle 1, as the
            // selection marks and the user's grips expect them from the latest drawing.
            w.ptHandle[0] = peak;
            firstPeak = false;
        }
        POINT Q;
        if (!walk.At(u++, Q)) {
            cur = peak;
            break;
        }
        StrokeSegment(pDC, o, peak, Q);
        cur = Q;
        if (jagged && i % 2 == 0) {
            // The flat run follows every second peak and is one step longer than the flat length.
            // With a flat length of 3 and Q at position 2, u goes from 3 to 6, so R lies at
            // position 6 and the next peak at 7.
            u += o.anParam[PARAM_FLAT_LENGTH];
            POINT R;
            if (!walk.At(u++, R))
                break;
            StrokeSegment(pDC, o, Q, R);
            cur = R;
            if (firstRun) {
                w.ptHandle[1] = R;
                firstRun = false;
            }
        }
    }
    // Closes whatever the walk left over, from the last point reached, which may be a peak, so the
    // line meets its end exactly.
    StrokeSegment(pDC, o, cur, ptEnd);
}

void CArcSub::DrawWaveArc(QPainter* pDC, int n, const POINT& ptStart, const POINT& ptEnd)
{
    const ObjectRecord& o = Doc().m_pObjects[n];
    ObjectWork& w = Doc().m_pObjectWork[n];
    // Four points are a curve and two a straight run. The mark tells which stroke ends at a
    // handle, so the position is taken from the last point of that stroke.
    WaveStrokes(o, ptStart, ptEnd, [&](const POINT* apt, int count, WaveMark mark) {
        if (count == 4)
            StrokeBezier4(pDC, o, apt[0], apt[1], apt[2], apt[3]);
        else
            StrokeSegment(pDC, o, apt[0], apt[1]);
        if (mark == WaveMark::FirstPeak)
            w.ptHandle[0] = apt[3];
        else if (mark == WaveMark::FirstFlatEnd)
            w.ptHandle[1] = apt[1];
    });
}

// Produces the wave as strokes in order, each starting where the previous one ended, and leaves
// their use to fnStroke. The points handed over live in a local array and are valid only during
// the call.
void arcsub::WaveStrokes(const ObjectRecord& o, const POINT& ptStart, const POINT& ptEnd,
                         const std::function<void(const POINT*, int, WaveMark)>& fnStroke)
{
    int count = 0;
    StrokeWalk walk = MakeWalk(o, ptStart, ptEnd, count);
    // A position advances by at least one percent, so a wave has at most about a hundred steps. On
    // a line of 2000 pixels a step of 10 would be 0.5 percent and is widened to 20 pixels.
    if (walk.pct < 1.0f)
        walk.pct = 1.0f;
    const int amp = Zv(o.anParam[PARAM_AMPLITUDE]);
    const bool jagged = o.nArcKind == ARC_JAGGED_WAVE;
    const auto curve = [&fnStroke](const POINT& p0, const POINT& p1, const POINT& p2, const POINT& p3, WaveMark mark) {
        const POINT apt[4] = {p0, p1, p2, p3};
        fnStroke(apt, 4, mark);
    };
    const auto segment = [&fnStroke](const POINT& a, const POINT& b, WaveMark mark) {
        const POINT apt[2] = {a, b};
        fnStroke(apt, 2, mark);
    };

    POINT cur = ptStart;
    int64_t u = 1;
    double pending = 0.0;
    bool firstPeak = true;
    bool firstRun = true;
    for (int64_t i = 0; i < 3 * static_cast<int64_t>(count); ++i) {
        const double theta = (i % 2 == 0) ? 1.5707963 : 4.7123889;
        const double thetaOther = (i % 2 == 0) ? 4.7123889 : 1.5707963;
        POINT P;
        if (!walk.At(u++, P)) {
            pending = theta;
            break;
        }
        // K1 looks back from P and K2 forward from cur, so opposite turns put peak and Q2 on the
        // same side. With cur (0,0), P (10,0) and amp 6, Q2 stands 6 beside the start and the peak
        // 6 beside P. The inner control points are then 3 beside the start and 6 beside the
        // middle, so the curve leaves square to the line and arrives at the peak level with it.
        POINT K1 = CMathSub::GetPointAtLength(amp, P, cur);
        POINT K2 = CMathSub::GetPointAtLength(amp, cur, P);
        if (i == 0 && HasNegative(K1))
            K1 = ptStart;
        if (i == 0 && HasNegative(K2))
            K2 = ptStart;
        const POINT peak = CMathSub::RotatePoint(FALSE, P, K1, theta);
        const POINT Q2 = CMathSub::RotatePoint(FALSE, cur, K2, thetaOther);
        curve(cur, MidPoint(cur, Q2), MidPoint(Q2, peak), peak, firstPeak ? WaveMark::FirstPeak : WaveMark::None);
        firstPeak = false;
        cur = peak;
        POINT P2;
        if (!walk.At(u++, P2)) {
            pending = theta;
            break;
        }
        // The second half mirrors the first: Q3 stands beside P2 on the side of the peak, so the
        // curve comes down to meet the line at a right angle.
        const POINT K3 = CMathSub::GetPointAtLength(amp, P2, ptStart);
        const POINT Q3 = CMathSub::RotatePoint(FALSE, P2, K3, theta);
        curve(peak, MidPoint(peak, Q3), MidPoint(Q3, P2), P2, WaveMark::None);
        cur = P2;
        if (jagged && i % 2 == 0) {
            u += o.anParam[PARAM_FLAT_LENGTH];
            POINT R;
            const bool inside = walk.At(u++, R);
            pending = 0.0;
            if (!inside)
                break;
            segment(P2, R, firstRun ? WaveMark::FirstFlatEnd : WaveMark::None);
            firstRun = false;
            cur = R;
        }
    }
    // pending holds the turn of the half wave the walk broke off in, so the last curve bends to
    // the same side. It is zero when a flat run reached the end, and a straight segment finishes
    // the line instead.
    if (pending != 0.0) {
        const POINT K = CMathSub::GetPointAtLength(amp, ptEnd, ptStart);
        const POINT Q = CMathSub::RotatePoint(FALSE, ptEnd, K, pending);
        curve(cur, MidPoint(cur, Q), MidPoint(Q, ptEnd), ptEnd, WaveMark::None);
    } else {
        segment(cur, ptEnd, WaveMark::None);
    }
}

// Draws the dotted ring around handle 0 and writes the angle at its right-hand side. The painter's
// pen, font and antialiasing are put back at the end, because the caller goes on using it.
void CArcSub::DrawRotationCircle(QPainter* pDC, int n)
{
    const ObjectRecord& o = Doc().m_pObjects[n];
    const POINT centre = Doc().m_pObjectWork[n].ptHandle[0];
    const int r = UsableRingRadius(o.nRoundRadius);
    const bool main = n == Doc().m_docHeader.nMainSel;

    const QPen oldPen = pDC->pen();
    const QFont oldFont = pDC->font();
    const QPainter::RenderHints oldHints = pDC->renderHints();
    pDC->setRenderHint(QPainter::Antialiasing, false);

    POINT previous{0, 0};
    // Each round draws the point found in the round before, so the last one found stays undrawn. A
    // radius of 60 gives 58 dots, from 1/60 to 58/60 of a turn, which leaves a gap at the right
    // for the label. The dots grow lighter along the way, with each channel capped at 255. The
    // loop runs only for r of 2 or more, so the division by r holds.
    for (int f = 0; f <= r - 2; ++f) {
        const int g = TruncToInt(f * 1.5);
        const COLORREF colour = main
            ? RGB(std::min(g + 50, 255), std::min(g + 94, 255), std::min(g + 45, 255))
            : RGB(std::min(g + 94, 255), std::min(g + 94, 255), std::min(g + 94, 255));
        const double a = static_cast<double>(f + 1) / r * 6.283185307;
        const POINT p{centre.x + TruncToInt(std::cos(a) * r), centre.y + TruncToInt(std::sin(a) * r)};
        if (f >= 1) {
            pDC->setPen(QPen(QBrush(ToQColor(colour)), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            pDC->drawPoint(previous.x, previous.y);
        }
        previous = p;
    }

    // 4 * atan(1) is pi, so this is the angle in whole degrees. The label counts the other way
    // round: a quarter turn shows 270, and turning 0 into 360 makes an unrotated arc show 0 rather
    // than 360.
    int d = TruncToInt(o.dAngle * 180.0 / (4.0 * std::atan(1.0)));
    if (d == 0)
        d = 360;
    QFont font(QStringLiteral("Meiryo UI"));
    font.setPointSize(8);
    pDC->setFont(font);
    pDC->setPen(ToQColor(kLabel));
    const QRect box(centre.x + r - 20, centre.y - 4 - 20, 40, 40);
    pDC->drawText(box, Qt::AlignCenter | Qt::TextSingleLine, QString::number(360 - d));

    pDC->setPen(oldPen);
    pDC->setFont(oldFont);
    pDC->setRenderHint(QPainter::Antialiasing, oldHints.testFlag(QPainter::Antialiasing));
}
