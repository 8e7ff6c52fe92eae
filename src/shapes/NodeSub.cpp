// The node object's frame: the box quad and outline of every node, the dispatch to the
// shape builders and drawers, the steps all drawers share, the marks drawn over a node
// and the shape defaults of new and changed nodes.
#include "shapes/NodeSub.h"

#include "document/CanvasHost.h"
#include "document/DocTables.h"
#include "document/InsertTools.h"
#include "graphics/CanvasClamps.h"
#include "graphics/StyledLine.h"
#include "graphics/Zoom.h"
#include "platform/CrtRandom.h"
#include "platform/FloatToInt.h"
#include "platform/Profile.h"
#include "graphics/MathSub.h"
#include "graphics/ObjectBounds.h"
#include "shapes/NodePainters.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace {

// MakeNodePoints fills both point lists with this value before a shape is built, and the loops
// over corners and handles stop at the first slot that holds it.
constexpr POINT kNoPoint{-1, -1};

// Connection points per shape type 0..36 (4 and 5 count from their vertex count).
constexpr int kShapePointCount[37] = {
    12, 4,  12, 8,  12, 12, 7,  9,  10, 153, 31, 82, 70, 70, 43, 58, 55, 85, 55,
    8,  7,  8,  6,  6,  4,  7,  4,  16, 34,  37, 19, 16, 25, 8,  49, 49, 49,
};

// Tests only the lower bound, so TRUE does not mean that the plus object exists; PlusIndexOf
// settles that.
BOOL IsPlusShape(int nShape)
{
    return nShape >= SHAPE_PLUS_BASE;
}

// The plus object a plus-object shape takes, or -1 when it lies outside the library.
int PlusIndexOf(int nShape)
{
    const int n = nShape - SHAPE_PLUS_BASE;
    // The count in the header is held to the table's size, so a wrong one cannot lead past the
    // table. With 3 objects the shapes SHAPE_PLUS_BASE to SHAPE_PLUS_BASE + 2 give 0 to 2, and the
    // next one gives -1.
    const int count = std::clamp(Doc().m_docHeader.nPlusObjectCount, 0, MAX_PLUS_OBJECTS);
    return (n >= 0 && n < count) ? n : -1;
}

// Point count of a plus object, kept to what its point table holds.
int PlusPointCount(int nPlus)
{
    // nPlus is used as an index unchecked: callers must have ruled out the -1 of PlusIndexOf
    // first.
    return std::clamp(Doc().m_pPlusObjects[nPlus].nPoints, 0, MAX_PLUS_POINTS);
}

// A shape type that has no builder or drawer of its own is computed and drawn as a
// rectangle: the types outside 1..36.
int EffectiveShape(int nShape)
{
    // A plus shape passes even when its object is not in the library, so whoever goes on to index
    // the table must check PlusIndexOf or the point count first.
    if (IsPlusShape(nShape))
        return nShape;
    if (nShape >= SHAPE_IMAGE && nShape <= SHAPE_CONCAVE)
        return nShape;
    return SHAPE_RECT;
}

// A circle of radius r about p: grey frame, the given face.
void DrawMarkCircle(QPainter* pDC, const POINT& p, int r, COLORREF crFace)
{
    // The ellipse is given by two opposite corners of its box: r = 4 about (50, 30) gives (46, 26)
    // and (54, 34).
    POINT box[2] = {{p.x - r, p.y - r}, {p.x + r, p.y + r}};
    DrawFigurePass(1, pDC, box, FIGURE_ELLIPSE, crFace, RGB(0x7B, 0x7B, 0x7B), DASH_SOLID, LINECAP_ROUND,
                   LINEJOIN_ROUND, RECT{});
}

// The sprite laid with its centre on p; black pixels stay see-through.
void DrawSprite(QPainter* pDC, const QImage& sprite, const POINT& p)
{
    // Thirty-two bits a pixel are needed to read the scan lines as QRgb below. The non-const
    // scanLine detaches the copy, so the caller's sprite stays unchanged.
    QImage keyed = sprite.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < keyed.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            // The mask drops the alpha byte, so black of any opacity becomes fully transparent,
            // while a near black such as 0x010101 stays as it is.
            if ((line[x] & 0xFFFFFF) == 0)
                line[x] = 0;
        }
    }
    // The offset of 10 is half of the 20 pixels drawn, which puts the centre on p; of a larger
    // sprite only the top left 20 x 20 pixels show.
    pDC->drawImage(p.x - 10, p.y - 10, keyed, 0, 0, 20, 20);
}

} // namespace

// ---- Outline frame ---------------------------------------------------------------------

int CNodeSub::GetTablePointCount(int nShape)
{
    // A type outside the table gets the rectangle's count, in step with EffectiveShape, which has
    // such a type built and drawn as a rectangle.
    if (nShape < 0 || nShape > SHAPE_CONCAVE)
        return kShapePointCount[SHAPE_RECT];
    return kShapePointCount[nShape];
}

// The vertex count of a polygon or star, limited when it is read because the stored parameter may
// hold anything. A star has two outline points per vertex, so with 241 points its limit is (241 -
// 1) / 2 = 120 vertices, or 240 points and the closing one; a polygon may have 240.
int CNodeSub::GetVertexCount(const ObjectRecord& o)
{
    // The outline list holds 241 points including the closing one, and a count below 3
    // would be taken for another figure code by the line drawing.
    const int most = (o.nShape == SHAPE_STAR) ? (MAX_OUTLINE_POINTS - 1) / 2 : MAX_OUTLINE_POINTS - 1;
    return std::clamp(o.anParam[PARAM_VERTEX_COUNT], 3, most);
}

void CNodeSub::GetMultiDrawCounts(const ObjectRecord& o, int& nx, int& ny)
{
    // A count of 0 from a damaged file would divide by zero, a huge one overflow the
    // random seed nx x ny; the property pane offers 1..100.
    nx = std::clamp(o.anParam[PARAM_MULTI_ACROSS], 1, 100);
    ny = std::clamp(o.anParam[PARAM_MULTI_DOWN], 1, 100);
}

// Works the count out from the shape and its parameters, not from the stored nPointCount. A plus
// object outside the library gives -1, which callers must test before they use the result as a
// count.
int CNodeSub::GetNodePointCount(int i) const
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    if (IsPlusShape(o.nShape)) {
        const int n = PlusIndexOf(o.nShape);
        return n < 0 ? -1 : PlusPointCount(n);
    }
    switch (o.nShape) {
    case SHAPE_POLYGON:
        return GetVertexCount(o);
    case SHAPE_STAR:
        // A point and a valley for each vertex: 5 vertices make 10 points.
        return 2 * GetVertexCount(o);
    default:
        return GetTablePointCount(o.nShape);
    }
}

// Mirrors the corners in place and keeps their order, so corner 0 of a flipped node lies on the
// other side. Whatever is then built from the quad comes out mirrored without knowing about flips.
void CNodeSub::FlipQuad(int i, POINT* apt)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    const float z = Doc().m_docHeader.fZoom;
    // The pivot comes from the stored centre, not from the box: the two can differ by a pixel.
    const int px = ZoomedValue(o.xCenter, z);
    const int py = ZoomedValue(o.yCenter, z);
    for (int k = 0; k < 4; ++k) {
        // An unset corner ends the list; mirroring it would turn the marker into an ordinary
        // looking point.
        if (apt[k] == kNoPoint)
            break;
        // Mirroring about px is 2 * px - x: with the pivot at 100, a corner at 80 moves to 120.
        if (o.bFlipH)
            apt[k].x = 2 * px - apt[k].x;
        if (o.bFlipV)
            apt[k].y = 2 * py - apt[k].y;
    }
}

// Computes the box quad and the connection points of node i from its record: rotated corners, then
// flips, then the shape's own builder, then the copy into the work record. The outline is cleared
// first and filled last, so a return on the way leaves it at kNoPoint, and this function does not
// touch ptBox until the shape has been built.
void CNodeSub::MakeNodePoints(int i)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    ObjectWork& w = Doc().m_pObjectWork[i];

    POINT list[MAX_OUTLINE_POINTS];
    // Any point a builder leaves unset is still recognisable as unset after the copy at the end.
    std::fill(std::begin(list), std::end(list), kNoPoint);
    std::fill(std::begin(w.ptOutline), std::end(w.ptOutline), kNoPoint);

    POINT quad[5];
    RECT bound{};
    if (!GetRotatedRectCorners(quad, bound, o.dAngle, GetObjectRect(i, FALSE)))
        return;
    // This has to come before the builders, which derive their points from the quad; the box
    // stored below is the flipped one too.
    FlipQuad(i, quad);

    // The check on this count also protects the plus branch below: a shape whose PlusIndexOf is -1
    // never gets as far as indexing the library.
    const int d = GetNodePointCount(i);
    if (d < 0)
        return; // a plus object no longer in the library

    // Stays TRUE for the plus objects, pictures and parallelograms, whose branches have no result
    // to test.
    BOOL ok = TRUE;
    const int shape = EffectiveShape(o.nShape);
    if (IsPlusShape(shape)) {
        const PlusObject& plus = Doc().m_pPlusObjects[PlusIndexOf(shape)];
        // The library's points are laid into the rotated and flipped quad, so a plus object
        // follows the node's size, angle and flips; d is already held to MAX_PLUS_POINTS.
        CMathSub::MapPointsToQuad(d, quad, plus.ptPoints, list);
    } else {
        switch (shape) {
        case SHAPE_IMAGE:
            std::copy(quad, quad + 4, list);
            break;
        case SHAPE_ARROW: case SHAPE_DOUBLE_ARROW: case SHAPE_DASHED_ARROW: case SHAPE_CURVED_ARROW:
        case SHAPE_E_ARROW: case SHAPE_F_ARROW: case SHAPE_H_ARROW: case SHAPE_L_ARROW:
        case SHAPE_T_ARROW: case SHAPE_U_ARROW: case SHAPE_X_ARROW: case SHAPE_Z_ARROW:
            ok = MakeArrowOutline(i, quad, list);
            break;
        case SHAPE_ELLIPSE:
            ok = MakeEllipseOutline(i, quad, list);
            break;
        case SHAPE_POLYGON:
            ok = MakePolygonOutline(i, quad, list);
            break;
        case SHAPE_STAR:
            ok = MakeStarOutline(i, quad, list);
            break;
        case SHAPE_MEMO:
            ok = MakeMemoOutline(i, quad, list);
            break;
        case SHAPE_BUTTON:
            ok = MakeButtonOutline(i, quad, list);
            break;
        case SHAPE_CUBE:
            ok = MakeCubeOutline(i, quad, list);
            break;
        case SHAPE_PROCESS:
            ok = MakeProcessOutline(i, quad, list);
            break;
        case SHAPE_LOOP:
            ok = MakeLoopOutline(i, quad, list);
            break;
        case SHAPE_DATABASE:
            ok = MakeDatabaseOutline(i, quad, list);
            break;
        case SHAPE_PARALLELOGRAM:
            // Its four corners are its connection points: no generator of its own.
            CMathSub::GetParallelogramPoints(quad, o.anParam[PARAM_PARALLELOGRAM_SLANT], list);
            break;
        case SHAPE_UPPER_HEMISPHERE:
            ok = MakeUpperHemisphereOutline(i, quad, list);
            break;
        case SHAPE_LOWER_HEMISPHERE:
            ok = MakeLowerHemisphereOutline(i, quad, list);
            break;
        case SHAPE_BRIDGE:
            ok = MakeBridgeOutline(i, quad, list);
            break;
        case SHAPE_BALLOON: case SHAPE_CLOUD_BALLOON: case SHAPE_FACE_BALLOON:
            ok = MakeBalloonOutline(i, quad, list);
            break;
        case SHAPE_PAPER:
            ok = MakePaperOutline(i, quad, list);
            break;
        case SHAPE_SCALE:
            ok = MakeScaleOutline(i, quad, list);
            break;
        case SHAPE_CROSS:
            ok = MakeCrossOutline(i, quad, list);
            break;
        case SHAPE_CRANK: case SHAPE_CONVEX: case SHAPE_CONCAVE:
            ok = MakeCrankOutline(i, quad, list);
            break;
        default:
            // Takes the rectangle itself and the unknown types that EffectiveShape turned into
            // one.
            ok = MakeRectOutline(i, quad, list);
            break;
        }
    }
    if (!ok)
        return;

    std::copy(quad, quad + 4, w.ptBox);

    int nx = 1, ny = 1;
    GetMultiDrawCounts(o, nx, ny);
    // For a single figure the shape's own points become the connection points, and the min keeps
    // the copy within the list. A node drawn 2 x 1 gets the four box corners in slots 0 to 3, and
    // the later slots stay at kNoPoint.
    if (nx == 1 && ny == 1)
        std::copy(list, list + std::min(d, MAX_OUTLINE_POINTS), w.ptOutline);
    else
        std::copy(quad, quad + 4, w.ptOutline); // a multi-drawn node connects at its box
}

// ---- Shape defaults ----------------------------------------------------------------------

namespace {

// Sets the listed (slot, value) pairs.
void SetParams(int* p, std::initializer_list<std::pair<int, int>> values)
{
    // Slots that are not listed keep their value, so a second call can add to the first, as the
    // arrow tools with more heads do. The slot numbers are not checked against the array.
    for (const auto& [index, value] : values)
        p[index] = value;
}

// The parameters of the arrows; the tools of the arrows with more heads size the extra heads.
void SetArrowDefaults(int* p, int nShape, int t)
{
    // The array arrives zeroed but for the general slots, so what is not set here stays 0. An L
    // arrow made with any tool but TOOL_L_ARROW_2, for instance, keeps 0 in slots 6 and 7.
    switch (nShape) {
    case SHAPE_ARROW:
        SetParams(p, {{2, 40}, {3, 60}, {4, (t == TOOL_THIN_TAIL_ARROW) ? 0 : 40}, {5, 50}});
        break;
    case SHAPE_DOUBLE_ARROW:
        SetParams(p, {{2, 40}, {3, 40}, {6, 40}});
        break;
    case SHAPE_DASHED_ARROW:
        SetParams(p, {{2, 40}, {3, 50}, {4, 40}, {5, 50}, {10, 30}});
        break;
    case SHAPE_CURVED_ARROW:
        SetParams(p, {{2, 40}, {6, 40}, {7, 50}});
        if (t == TOOL_CURVED_ARROW_2)
            SetParams(p, {{3, 40}, {4, 50}});
        break;
    case SHAPE_E_ARROW:
        SetParams(p, {{0, 40}, {2, 40}, {5, 40}, {6, 40}, {7, 50}});
        if (t == TOOL_E_ARROW_3)
            SetParams(p, {{3, 40}, {4, 50}, {8, 40}, {9, 50}});
        break;
    case SHAPE_F_ARROW:
        SetParams(p, {{0, 40}, {2, 40}, {5, 40}, {8, 40}, {9, 50}});
        if (t == TOOL_F_ARROW_3)
            SetParams(p, {{3, 40}, {4, 50}, {6, 40}, {7, 50}});
        break;
    case SHAPE_H_ARROW:
        SetParams(p, {{0, 40}, {2, 40}, {5, 50}, {6, 40}, {7, 40}});
        if (t == TOOL_H_ARROW_3)
            SetParams(p, {{3, 40}, {4, 40}, {8, 40}, {9, 40}});
        break;
    case SHAPE_L_ARROW:
        SetParams(p, {{0, 40}, {2, 40}, {3, 50}, {4, 50}});
        if (t == TOOL_L_ARROW_2)
            SetParams(p, {{6, 50}, {7, 50}});
        break;
    case SHAPE_T_ARROW:
        SetParams(p, {{0, 40}, {2, 40}, {5, 50}, {8, 40}, {9, 50}});
        if (t == TOOL_T_ARROW_3)
            SetParams(p, {{3, 40}, {4, 50}, {6, 40}, {7, 50}});
        break;
    case SHAPE_U_ARROW:
        SetParams(p, {{0, 40}, {2, 50}, {3, 50}, {4, 70}});
        if (t == TOOL_U_ARROW_2)
            SetParams(p, {{6, 50}, {7, 50}});
        break;
    case SHAPE_X_ARROW:
        SetParams(p, {{2, 40}, {5, 50}, {12, 50}, {13, 40}, {14, 40}});
        if (t == TOOL_X_ARROW_4)
            SetParams(p, {{3, 40}, {4, 40}, {6, 40}, {7, 40}, {8, 40}, {9, 40}});
        break;
    case SHAPE_Z_ARROW:
        SetParams(p, {{0, 40}, {2, 40}, {5, 50}, {6, 40}, {7, 40}});
        if (t == TOOL_Z_ARROW_2)
            SetParams(p, {{3, 40}, {4, 40}});
        break;
    // Also reached by shapes with no parameters of their own, such as the rectangle and the plus
    // objects, which keep just the general defaults set by the caller.
    default:
        break;
    }
}

// The parameters of the other built-in shape types; t tells the tools that share a type apart.
void SetShapeDefaults(int* p, int nShape, int t, int nVertices, BOOL bIrregular)
{
    switch (nShape) {
    case SHAPE_ELLIPSE:
        // Three kinds of tool share this one shape type and differ only in the flattening they
        // start with: 46 for the clover, 20 for the diamond, 7 for the rest.
        p[PARAM_ELLIPSE_FLATTENING] = (t == TOOL_CLOVER) ? 46 : (t == TOOL_DIAMOND) ? 20 : 7;
        break;
    case SHAPE_POLYGON:
        // Stored as given; GetVertexCount limits it each time it is read.
        p[PARAM_VERTEX_COUNT] = nVertices;
        break;
    case SHAPE_STAR:
        SetParams(p, {{PARAM_VERTEX_COUNT, nVertices}, {PARAM_STAR_VALLEY, 50}});
        // Only the star heeds bIrregular; for the other types the flag has no effect.
        if (bIrregular)
            p[PARAM_STAR_IRREGULARITY] = 1;
        break;
    case SHAPE_MEMO:
        p[PARAM_MEMO_CURL] = 30;
        break;
    case SHAPE_BUTTON:
        SetParams(p, {{PARAM_BEVEL_ACROSS, 20}, {PARAM_BEVEL_DOWN, 20}});
        break;
    case SHAPE_CUBE:
        SetParams(p, {{PARAM_HEIGHT_RATE, 50}, {PARAM_WIDTH_RATE, 80}});
        break;
    case SHAPE_PROCESS:
        p[PARAM_PROCESS_INSET] = 20;
        break;
    case SHAPE_LOOP:
        // One type serves several tools: the trapezoid starts with a height rate of 0, the home
        // base with a width rate of 0, and any other tool has 60 for both.
        SetParams(p, {{PARAM_HEIGHT_RATE, (t == TOOL_TRAPEZOID) ? 0 : 60},
                      {PARAM_WIDTH_RATE, (t == TOOL_HOME_BASE) ? 0 : 60}});
        break;
    case SHAPE_DATABASE:
        SetParams(p, {{PARAM_HEIGHT_RATE, 50}, {PARAM_WIDTH_RATE, 100}});
        break;
    case SHAPE_PARALLELOGRAM:
        p[PARAM_PARALLELOGRAM_SLANT] = 30;
        break;
    case SHAPE_UPPER_HEMISPHERE:
        SetParams(p, {{PARAM_DOME_SHADE_BOW, 50}, {PARAM_DOME_BASE, 50}});
        break;
    case SHAPE_LOWER_HEMISPHERE:
        p[PARAM_LID_DEPTH] = 50;
        break;
    case SHAPE_BRIDGE:
        SetParams(p, {{PARAM_BRIDGE_BAND, 80}, {PARAM_BRIDGE_GAP, 20}, {PARAM_BRIDGE_BEND, 40}});
        break;
    case SHAPE_BALLOON:
    case SHAPE_CLOUD_BALLOON:
    case SHAPE_FACE_BALLOON:
        SetParams(p, {{PARAM_TAIL_WIDTH, 20}, {PARAM_TAIL_ANCHOR, 50}, {PARAM_TAIL_BEND, 50},
                      {PARAM_TAIL_TIP_ALONG, -100}, {PARAM_TAIL_TIP_OUT, 100}});
        // Slot 0: the corner roundness, the depth of the cloud's valleys or the inset of the cheeks.
        if (nShape == SHAPE_BALLOON)
            p[0] = 40;
        else if (nShape == SHAPE_CLOUD_BALLOON)
            p[0] = 80;
        else
            SetParams(p, {{0, 30}, {2, 60}});
        break;
    case SHAPE_PAPER:
        p[PARAM_PAPER_WAVE] = 30;
        break;
    case SHAPE_SCALE:
        p[PARAM_SCALE_TICK] = 20;
        break;
    case SHAPE_CROSS: {
        // The compass is a narrower cross with its centre lower down.
        const bool compass = t == TOOL_COMPASS;
        SetParams(p, {{PARAM_CROSS_WIDTH, compass ? 15 : 20}, {PARAM_CROSS_CENTER_X, 50},
                      {PARAM_CROSS_THICKNESS, compass ? 15 : 20}, {PARAM_CROSS_CENTER_Y, compass ? 60 : 50}});
        break;
    }
    // Crank, convex and concave share one outline builder and the same corner rate; their defaults
    // differ only in where the two corner positions lie on each axis.
    case SHAPE_CRANK:
        SetParams(p, {{PARAM_CORNER_RATE, 30}, {PARAM_CORNER_X1, 50}, {PARAM_CORNER_X2, 25}, {PARAM_CORNER_Y1, 75},
                      {PARAM_CORNER_Y2, 25}});
        break;
    case SHAPE_CONVEX:
        SetParams(p, {{PARAM_CORNER_RATE, 30}, {PARAM_CORNER_X1, 75}, {PARAM_CORNER_X2, 25}, {PARAM_CORNER_Y1, 75},
                      {PARAM_CORNER_Y2, 75}});
        break;
    case SHAPE_CONCAVE:
        SetParams(p, {{PARAM_CORNER_RATE, 30}, {PARAM_CORNER_X1, 25}, {PARAM_CORNER_X2, 75}, {PARAM_CORNER_Y1, 75},
                      {PARAM_CORNER_Y2, 0}});
        break;
    default:
        SetArrowDefaults(p, nShape, t);
        break;
    }
}

} // namespace

// Resets the parameters of object i to the defaults of its shape, then brings the stored point
// count into line. The new nShape must already be in the record, since everything here is chosen
// by it. A vertex count of 0 stands for 5.
void CNodeSub::SetDefaultShapeParams(int nVertexCount, int i, int nInsertTool, BOOL bIrregular)
{
    ObjectRecord& o = Doc().m_pObjects[i];
    // Built aside from the record, so the old parameters can still be read until the copy; what no
    // default sets ends up as 0 instead of keeping a value from the former shape.
    int p[PARAM_COUNT] = {};
    p[PARAM_MULTI_ACROSS] = 1;
    p[PARAM_MULTI_DOWN] = 1;
    p[PARAM_SHADING] = 1;
    p[PARAM_SHADOW_BLUR] = o.anParam[PARAM_SHADOW_BLUR]; // the shadow's blur range survives a shape change
    if (IsPlusShape(o.nShape))
        std::fill(p + PARAM_FURTHER_PLUS, p + PARAM_FURTHER_PLUS + PARAM_FURTHER_PLUS_COUNT, -1);

    const int vertices = (nVertexCount == 0) ? 5 : nVertexCount;
    SetShapeDefaults(p, o.nShape, nInsertTool, vertices, bIrregular);
    // Must come before the count below, as GetVertexCount reads the vertex count from the record.
    std::copy(p, p + PARAM_COUNT, o.anParam);

    // The stored count follows the parameters just set; the vertex count is the caller's.
    int count;
    // Follows the same rules as GetNodePointCount, except that a plus object outside the library
    // ends the call with the stored count and the colours unchanged. A star asked for with 500
    // vertices is limited to 120 and stores 240.
    if (IsPlusShape(o.nShape)) {
        const int n = PlusIndexOf(o.nShape);
        if (n < 0)
            return;
        count = PlusPointCount(n);
    } else if (o.nShape == SHAPE_POLYGON) {
        count = GetVertexCount(o);
    } else if (o.nShape == SHAPE_STAR) {
        count = 2 * GetVertexCount(o);
    } else {
        count = GetTablePointCount(o.nShape);
    }
    // DrawNode relies on this stored count when it marks the connection points.
    o.nPointCount = count;

    // With any other tool the colours are left alone, even if the node shows nothing.
    if (nInsertTool != TOOL_EDIT)
        return;
    // Both must be missing: a node with just a face or just a line can be seen and keeps its
    // colours.
    if (o.fillFace.crFill == CLR_NONE_VALUE && o.crLine == CLR_NONE_VALUE) {
        // A node that showed nothing takes the reference colours, so the new shape can be seen.
        o.fillFace.crFill = Profile::GetColor("NODE", "refMen", 15780518);
        o.crLine = Profile::GetColor("NODE", "refLine", 0);
    }
}

// ---- Drawing frame -----------------------------------------------------------------------

BOOL CNodeSub::DrawFigureBody(QPainter* pDC, int i, POINT* apt, int nCount, BOOL bBezier, int nShadowCount,
                              int nShadowFigure)
{
    // TRUE tells the drawer that the cut-out has taken the place of shadow and face; FALSE means
    // that those two steps are done as far as the record asks for them. The shadow has a point
    // count and figure code of its own, apart from those of the face.
    const ObjectRecord& o = Doc().m_pObjects[i];
    if (o.bCutOut) {
        NodePainters painters(*this, pDC);
        painters.cutOut.DrawNodeOutline(i, pDC, apt, nCount, bBezier);
        return TRUE;
    }
    // The shadow goes down first so that the face covers the part of it that lies under the
    // figure.
    DrawFigureShadow(pDC, i, apt, nShadowCount, nShadowFigure);
    if (o.fillFace.nFillKind > FILL_NONE)
        FillFigure(pDC, i, apt, nCount, bBezier, FALSE);
    return FALSE;
}

// Draws nothing without a shadow colour, nor for a node without a face: one that is only an
// outline casts no shadow here.
void CNodeSub::DrawFigureShadow(QPainter* pDC, int i, const POINT* apt, int nCount, int nFigure)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    if (o.crShadow == CLR_NONE_VALUE || o.fillFace.nFillKind == FILL_NONE)
        return;
    // The painters are made for each call because they take the pattern origin from pDC as they
    // are built; a set kept from another painter or scroll position would anchor the patterns
    // elsewhere.
    NodePainters painters(*this, pDC);
    // The painter takes the bound as a corner and a size, hence the differences below.
    const RECT rc = GetObjectBoundRect(i);
    painters.shadow.DrawShadow(pDC, apt, i, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, nCount,
                               nFigure);
}

void CNodeSub::FillFigure(QPainter* pDC, int i, const POINT* apt, int nCount, BOOL bBezier, BOOL bShade)
{
    NodePainters painters(*this, pDC);
    painters.fills.FillNodePath(pDC, i, apt, nCount, bBezier, bShade);
}

void CNodeSub::DrawFigureSegment(QPainter* pDC, int i, const POINT& a, const POINT& b)
{
    // DrawFigureLine takes an array it may change, so the two constant points are copied.
    POINT segment[2] = {a, b};
    DrawFigureLine(pDC, i, segment, FIGURE_SEGMENT);
}

// Strokes ten successive points of a closed outline from nFirst on, going round past its end. The
// list is taken to repeat its first point at nLast, and it wraps only once, so nFirst + 9 must not
// exceed 2 * nLast.
void CNodeSub::DrawOutlinePiece(QPainter* pDC, int i, const POINT* apt, int nLast, int nFirst)
{
    POINT piece[10];
    for (int j = 0; j < 10; ++j) {
        const int index = nFirst + j;
        // The step after nLast goes to 1, not 0, because 0 and nLast are the same point. With
        // nLast = 12 and nFirst = 8 the piece is 8, 9, 10, 11, 12, 1, 2, 3, 4, 5.
        piece[j] = apt[index > nLast ? index - nLast : index];
    }
    // Seeding with the object's id starts the random sequence at the same place for each piece and
    // in each paint, so a line that draws on it does not change from one redraw to the next.
    CrtSrand(static_cast<uint32_t>(Doc().m_pObjects[i].nId));
    DrawFigureLine(pDC, i, piece, -10);
}

// Lays the pattern on each of n corners of a closed figure. Without abConvex every corner counts
// as convex; otherwise it must hold n entries.
void CNodeSub::DrawCornerPatternCycle(QPainter* pDC, int i, const POINT* apt, int n, const BOOL* abConvex)
{
    if (!Doc().m_pObjects[i].bPattern)
        return;
    NodePainters painters(*this, pDC);
    for (int k = 0; k < n; ++k) {
        const BOOL convex = (abConvex == nullptr) ? TRUE : abConvex[k];
        // The last two points are the next and the previous corner. Adding n before the remainder
        // keeps the index from going negative: with n = 4, corner 0 has 1 and 3 as its neighbours.
        painters.corners.DrawCornerPattern(pDC, i, convex, apt[k], apt[k], apt[(k + 1) % n], apt[(k + n - 1) % n]);
    }
}

void CNodeSub::DrawFigureLine(QPainter* pDC, int i, POINT* apt, int nFigure)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    if (o.crLine == CLR_NONE_VALUE)
        return;
    // The face colour is passed as none, so this strokes the line and leaves the face to
    // FillFigure.
    DrawStyledLine(pDC, nFigure, apt, CLR_NONE_VALUE, o.crLine, o.nLineStyle, o.nLineCap, o.nLineJoin,
                   o.nLineWidth, 0, 1);
}

// Unlike DrawCornerPatternCycle this does not look at bPattern, so the caller has to. It reads the
// box that MakeNodePoints stored, which must be up to date.
void CNodeSub::DrawBoxCornerPatterns(QPainter* pDC, int i)
{
    const POINT* box = Doc().m_pObjectWork[i].ptBox;
    NodePainters painters(*this, pDC);
    for (int k = 0; k < 4; ++k)
        painters.corners.DrawCornerPattern(pDC, i, TRUE, box[k], box[k], box[(k + 1) % 4], box[(k + 3) % 4]);
}

// Draws node i with the drawer of its shape, then the box corner patterns and the connection
// points. MakeNodePoints must have run since the last change, as the marks are placed from the
// work record. If the drawer returns FALSE, nothing further is drawn and the caller gets FALSE as
// well.
BOOL CNodeSub::DrawNode(QPainter* pDC, int i, BOOL bExport)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    const ObjectWork& w = Doc().m_pObjectWork[i];
    const int shape = EffectiveShape(o.nShape);

    BOOL drawn;
    if (IsPlusShape(shape)) {
        drawn = DrawPlusNode(pDC, i);
    } else {
        switch (shape) {
        case SHAPE_IMAGE:
            drawn = DrawImageNode(pDC, i, bExport);
            break;
        case SHAPE_ELLIPSE:
            drawn = DrawEllipseNode(pDC, i);
            break;
        case SHAPE_POLYGON:
        case SHAPE_STAR:
            drawn = DrawPolygonNode(pDC, i);
            break;
        case SHAPE_DASHED_ARROW:
            drawn = DrawDashedArrowNode(pDC, i);
            break;
        case SHAPE_ARROW: case SHAPE_DOUBLE_ARROW: case SHAPE_CURVED_ARROW:
        case SHAPE_E_ARROW: case SHAPE_F_ARROW: case SHAPE_H_ARROW: case SHAPE_L_ARROW:
        case SHAPE_T_ARROW: case SHAPE_U_ARROW: case SHAPE_X_ARROW: case SHAPE_Z_ARROW:
            drawn = DrawArrowNode(pDC, i, bExport);
            break;
        case SHAPE_MEMO:
            drawn = DrawMemoNode(pDC, i);
            break;
        case SHAPE_BUTTON:
            drawn = DrawButtonNode(pDC, i);
            break;
        case SHAPE_CUBE:
            drawn = DrawCubeNode(pDC, i);
            break;
        case SHAPE_PROCESS:
            drawn = DrawProcessNode(pDC, i);
            break;
        case SHAPE_LOOP:
            drawn = DrawLoopNode(pDC, i);
            break;
        case SHAPE_DATABASE:
            drawn = DrawDatabaseNode(pDC, i);
            break;
        case SHAPE_PARALLELOGRAM:
            drawn = DrawParallelogramNode(pDC, i);
            break;
        case SHAPE_UPPER_HEMISPHERE:
            drawn = DrawUpperHemisphereNode(pDC, i);
            break;
        case SHAPE_LOWER_HEMISPHERE:
            drawn = DrawLowerHemisphereNode(pDC, i);
            break;
        case SHAPE_BRIDGE:
            drawn = DrawBridgeNode(pDC, i);
            break;
        case SHAPE_BALLOON: case SHAPE_CLOUD_BALLOON: case SHAPE_FACE_BALLOON:
            drawn = DrawBalloonNode(pDC, i);
            break;
        case SHAPE_PAPER:
            drawn = DrawPaperNode(pDC, i);
            break;
        case SHAPE_SCALE:
            drawn = DrawScaleNode(pDC, i);
            break;
        case SHAPE_CROSS:
            drawn = DrawCrossNode(pDC, i);
            break;
        case SHAPE_CRANK: case SHAPE_CONVEX: case SHAPE_CONCAVE:
            drawn = DrawCrankNode(pDC, i);
            break;
        default:
            drawn = DrawRectNode(pDC, i);
            break;
        }
    }
    if (!drawn)
        return FALSE;

    // Left out for the rectangle and for shapes that have their own corners, which would otherwise
    // get a pattern at the box corners as well.
    if (shape != SHAPE_RECT && !IsShapeWithOwnCorners(i) && o.bPattern)
        DrawBoxCornerPatterns(pDC, i);

    // Connection points of the node an arc end being dragged would attach to.
    const NodeViewState& view = m_viewState;
    // Each slot names the node one end of the dragged arc would attach to, or -1 for none.
    for (int slot = 0; slot < 2; ++slot) {
        const int target = view.anAttachObject[slot];
        if (target == -1)
            continue;
        // When both ends name the same node and the second is free, a second pass would paint its
        // sprites over the point highlighted for the first.
        if (slot == 1 && view.anAttachObject[0] == target && view.anAttachPoint[1] == FREE_END_POINT)
            continue;
        if (target != i)
            continue;
        const int highlighted = view.anAttachPoint[slot];
        // The stored count is held to the size of the outline list. Going downwards leaves the
        // lower numbered points on top where sprites overlap.
        for (int j = std::min(o.nPointCount, MAX_OUTLINE_POINTS) - 1; j >= 0; --j) {
            // An automatic end may attach anywhere, so every point is emphasised; otherwise just
            // the chosen one is. Sprite 0 is the emphasised look, sprite 1 the plain one.
            const bool emphasised = highlighted == AUTO_END_POINT || j == highlighted;
            const QImage* sprite = view.apSprite[emphasised ? 0 : 1];
            if (sprite && !sprite->isNull())
                DrawSprite(pDC, *sprite, w.ptOutline[j]);
        }
    }

    return TRUE;
}

// Marks the handles of the main selected object only; other selected nodes get none here.
void CNodeSub::DrawAdjustMarks(QPainter* pDC, int i)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    const ObjectWork& w = Doc().m_pObjectWork[i];
    if (i != Doc().m_docHeader.nMainSel)
        return;

    const COLORREF yellow = RGB(0xFF, 0xFF, 0x00);
    // These marks come before the visibility test below, so a balloon keeps its mark even without
    // face and line. The indices depend on the point order of MakeBalloonOutline and must change
    // with it.
    switch (o.nShape) {
    case SHAPE_BALLOON:
        DrawMarkCircle(pDC, w.ptOutline[21], 4, yellow);
        break;
    case SHAPE_CLOUD_BALLOON:
        DrawMarkCircle(pDC, w.ptOutline[24], 4, yellow);
        break;
    case SHAPE_FACE_BALLOON:
        DrawMarkCircle(pDC, w.ptOutline[12], 4, yellow);
        break;
    default:
        break;
    }

    // A node that shows neither face nor line has nothing to adjust.
    if (o.fillFace.nFillKind <= FILL_NONE && o.crLine == CLR_NONE_VALUE)
        return;
    // The handles in use must stand at the front of the array, since the first unset one ends the
    // loop.
    for (int j = 0; j < 9; ++j) {
        const POINT& h = w.ptHandle[j];
        if (h == kNoPoint)
            break;
        // The active handle stands out by its green face and a radius of 5 instead of 4, and it
        // alone gets the position label.
        if (j == Doc().m_docHeader.nActiveHandle) {
            DrawMarkCircle(pDC, h, 5, RGB(0x00, 0x7B, 0x00));
            Host().DrawPositionLabel(pDC, h.x, h.y);
        } else {
            DrawMarkCircle(pDC, h, 4, yellow);
        }
    }
}
