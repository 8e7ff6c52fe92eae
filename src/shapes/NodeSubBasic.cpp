// The five basic node shapes: image, rectangle, ellipse, polygon and star, each with the
// outline builder that MakeNodePoints calls and the drawer that DrawNode calls.
#include "shapes/NodeSub.h"

#include "document/DocTables.h"
#include "graphics/Blit.h"
#include "graphics/CanvasClamps.h"
#include "graphics/DibBuffer.h"
#include "graphics/Filter.h"
#include "graphics/MathSub.h"
#include "graphics/StretchedPictures.h"
#include "graphics/StyledLine.h"
#include "graphics/Zoom.h"
#include "platform/CrtRandom.h"
#include "platform/FloatToInt.h"
#include "shapes/NodePainters.h"
#include "shapes/RectHandles.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace {

constexpr double kFullTurn = 6.283185307;
constexpr COLORREF kNearWhiteKey = RGB(255, 247, 255);
// The frame of a picture that cannot be shown: seen on white and on black alike.
constexpr COLORREF kUndecodedFrame = RGB(128, 128, 128);

// Radius and stretch of a polygon or star: the shorter half side is the radius, and the
// figure is stretched along the longer side by the ratio of the two (a float ratio of
// the integers).
struct PolygonFrame {
    int radius;
    float stretch;
    bool stretchX;
};

PolygonFrame GetPolygonFrame(const ObjectRecord& o)
{
    const int hw = o.nHalfWidth;
    const int hh = o.nHalfHeight;
    PolygonFrame frame{};
    frame.stretchX = hw > hh;
    frame.radius = frame.stretchX ? hh : hw;
    const int other = frame.stretchX ? hw : hh;
    // A zero radius collapses the figure onto its centre whatever the stretch.
    frame.stretch = (frame.radius == 0) ? 1.0f : static_cast<float>(other) / static_cast<float>(frame.radius);
    return frame;
}

void StretchPoints(POINT* apt, int n, const PolygonFrame& frame, int cx, int cy)
{
    const double s = frame.stretch;
    for (int k = 0; k < n; ++k) {
        if (frame.stretchX)
            apt[k].x = TruncToReach((static_cast<double>(apt[k].x) - cx) * s) + cx;
        else
            apt[k].y = TruncToReach((static_cast<double>(apt[k].y) - cy) * s) + cy;
    }
}

// Turns the points about the centre in the sense of the node's box.
void TurnPoints(POINT* apt, int n, int cx, int cy, double dAngle)
{
    for (int k = 0; k < n; ++k)
        CMathSub::RotatePoint(FALSE, cx, cy, apt[k].x, apt[k].y, kFullTurn - dAngle, apt[k]);
}

// Corner patterns apply unless the node asks for concave corners only.
bool WantsConvexCornerPatterns(const ObjectRecord& o)
{
    return o.bPattern && o.nPatternApply != 2;
}

void DrawEdgePatterns(NodePainters& painters, QPainter* pDC, int i)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    for (int k = 0; k < 4; ++k) {
        if (o.aEdge[k].bPattern)
            painters.edges.DrawEdgePattern(pDC, i, k);
    }
}

// A picture's pixels as 32-bit colour values: alpha bytes, which the key colour stands
// for, are not looked at.
QImage ColourValues(const QImage& picture)
{
    const QImage::Format f = picture.format();
    if (f == QImage::Format_RGB32 || f == QImage::Format_ARGB32)
        return QImage(picture.constBits(), picture.width(), picture.height(), picture.bytesPerLine(),
                      QImage::Format_RGB32);
    return picture.convertToFormat(QImage::Format_RGB32);
}

// Stretches the picture over a w x h bitmap on its painter, as an image node draws it.
void StretchPictureOn(QPainter* dc, const QImage& picture, int w, int h, bool smooth)
{
    dc->setCompositionMode(QPainter::CompositionMode_Source);
    dc->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    dc->drawImage(QRect(0, 0, w, h), ColourValues(picture));
    dc->setRenderHint(QPainter::SmoothPixmapTransform, false);
    dc->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// Smooth stretching would blend the key colour into its neighbours: only pictures keyed
// on white, or not keyed at all, are stretched smoothly.
bool StretchedSmoothly(const ObjectRecord& o)
{
    return o.crTransparent == CLR_NONE_VALUE || o.crTransparent == 0xFFFFFF;
}

} // namespace

// ---- Rectangle ---------------------------------------------------------------------------

BOOL CNodeSub::MakeRectOutline(int i, const POINT aptQuad[4], POINT* aptOut)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    POINT p[25];
    CMathSub::MakeRoundRectPoints(aptQuad, o.anParam[PARAM_CORNER_RATE], o.aEdge[0].nDent, o.aEdge[1].nDent,
                                  o.aEdge[2].nDent, o.aEdge[3].nDent, p);
    // Per side: the two points near its first corner, then the middle of its control points.
    for (int k = 0; k < 4; ++k) {
        const int b = 6 * k;
        aptOut[3 * k] = CMathSub::GetCenterPoint(p[b], p[b + 1]);
        aptOut[3 * k + 1] = CMathSub::GetCenterPoint(p[b + 3], p[b + 1]);
        aptOut[3 * k + 2] = CMathSub::GetCenterPoint(p[b + 4], p[b + 5]);
    }
    return TRUE;
}

void PlaceRectHandles(int i, POINT (&p)[25])
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    ObjectWork& w = Doc().m_pObjectWork[i];
    const POINT* q = w.ptBox;
    const int r = o.anParam[PARAM_CORNER_RATE];
    CMathSub::MakeRoundRectPoints(q, r, o.aEdge[0].nDent, o.aEdge[1].nDent, o.aEdge[2].nDent, o.aEdge[3].nDent, p);

    // The corner-rate handle sits on the top side's line: on the arc's end for round
    // corners, mirrored through it beyond the corner for concave ones.
    w.ptHandle[0] = (r >= 1) ? p[3] : CMathSub::GetPointAtLength(2 * CMathSub::GetLength(p[3], q[0]), p[3], q[0]);
    for (int k = 0; k < 4; ++k)
        w.ptHandle[1 + k] = CMathSub::GetCenterPoint(p[6 * k + 4], p[6 * k + 5]);
    w.ptHandle[5] = {-1, -1};
}

BOOL CNodeSub::DrawRectNode(QPainter* pDC, int i)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    const POINT* q = Doc().m_pObjectWork[i].ptBox;
    POINT p[25];
    PlaceRectHandles(i, p);

    if (!DrawFigureBody(pDC, i, p, 25, TRUE, 25, FIGURE_BEZIER25) && o.crLine != CLR_NONE_VALUE) {
        if (o.aEdge[0].bDraw && o.aEdge[1].bDraw && o.aEdge[2].bDraw && o.aEdge[3].bDraw) {
            DrawFigureLine(pDC, i, p, FIGURE_BEZIER25);
        } else {
            // Each visible side with the arcs of its two corners.
            for (int k = 0; k < 4; ++k) {
                if (o.aEdge[k].bDraw)
                    DrawOutlinePiece(pDC, i, p, 24, 6 * k);
            }
        }
    }

    NodePainters painters(*this, pDC);
    if (WantsConvexCornerPatterns(o)) {
        POINT sideMid[4];
        for (int k = 0; k < 4; ++k)
            sideMid[k] = CMathSub::GetCenterPoint(p[6 * k + 4], p[6 * k + 5]);
        for (int c = 0; c < 4; ++c)
            painters.corners.DrawCornerPattern(pDC, i, TRUE, q[c], p[6 * c + 1], sideMid[c], sideMid[(c + 3) % 4]);
    }
    DrawEdgePatterns(painters, pDC, i);
    return TRUE;
}

// ---- Ellipse -----------------------------------------------------------------------------

BOOL CNodeSub::MakeEllipseOutline(int, const POINT aptQuad[4], POINT* aptOut)
{
    const POINT* q = aptQuad;
    const POINT c = CMathSub::GetCenterPoint(q[0], q[2]);
    const int radius = std::max(CMathSub::GetLength(q[0], q[1]) / 2, CMathSub::GetLength(q[0], q[3]) / 2);
    for (int k = 0; k < 4; ++k) {
        aptOut[2 * k] = CMathSub::GetCenterPoint(q[k], q[(k + 1) % 4]);
        aptOut[2 * k + 1] = CMathSub::GetPointAtLength(radius, c, q[(k + 1) % 4]);
    }
    return TRUE;
}

BOOL CNodeSub::DrawEllipseNode(QPainter* pDC, int i)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    const POINT* q = Doc().m_pObjectWork[i].ptBox;
    POINT e[13];
    CMathSub::MakeEllipsePoints(q, o.anParam[PARAM_ELLIPSE_FLATTENING], e);
    e[12] = e[0];

    if (!DrawFigureBody(pDC, i, e, 13, TRUE, 12, FIGURE_BEZIER13))
        DrawFigureLine(pDC, i, e, FIGURE_BEZIER13);

    if (WantsConvexCornerPatterns(o)) {
        NodePainters painters(*this, pDC);
        for (int c = 0; c < 4; ++c) {
            // The arc that ends at E[3c] starts at E[3c - 3].
            const int end = 3 * c;
            const int start = (end + 9) % 12;
            const POINT hook = CMathSub::GetCenterPoint(e[start + 1], e[start + 2]);
            painters.corners.DrawCornerPattern(pDC, i, TRUE, q[c], hook, e[end], e[start]);
        }
    }
    return TRUE;
}

// ---- Polygon and star --------------------------------------------------------------------

BOOL CNodeSub::MakePolygonOutline(int i, const POINT[4], POINT* aptOut)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    const float z = Doc().m_docHeader.fZoom;
    const int n = GetVertexCount(o);
    const PolygonFrame frame = GetPolygonFrame(o);
    const int cx = ZoomedValue(o.xCenter, z);
    const int cy = ZoomedValue(o.yCenter, z);
    const int top = cy - ZoomedValue(frame.radius, z);

    const double step = kFullTurn / n;
    for (int k = 0; k < n; ++k)
        CMathSub::RotatePoint(FALSE, cx, cy, cx, top, k * step, aptOut[k]);
    aptOut[n] = aptOut[0];
    StretchPoints(aptOut, n + 1, frame, cx, cy);
    TurnPoints(aptOut, n + 1, cx, cy, o.dAngle);

    if (n == 3) {
        // A triangle's edges lose their one-pixel jags.
        for (int k = 0; k < 3; ++k) {
            POINT& a = aptOut[k];
            const POINT& b = aptOut[(k + 1) % 3];
            if (std::abs(a.x - b.x) == 1)
                a.x = b.x;
            if (std::abs(a.y - b.y) == 1)
                a.y = b.y;
        }
    }
    return TRUE;
}

BOOL CNodeSub::MakeStarOutline(int i, const POINT[4], POINT* aptOut)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    const float z = Doc().m_docHeader.fZoom;
    const int n = GetVertexCount(o);
    const PolygonFrame frame = GetPolygonFrame(o);
    const float vf = static_cast<float>(o.anParam[PARAM_STAR_VALLEY] / 100.0);
    const int innerCanvas = TruncToInt(static_cast<double>(frame.radius) * static_cast<double>(vf));
    const int outer = ZoomedValue(frame.radius, z);
    const int cx = ZoomedValue(o.xCenter, z);
    const int cy = ZoomedValue(o.yCenter, z);
    const int inner = ZoomedValue(innerCanvas, z);
    const int irregular = o.anParam[PARAM_STAR_IRREGULARITY];

    // Same id, same jagged star on every paint.
    CrtSrand(static_cast<uint32_t>(o.nId));
    const double step = kFullTurn / n;
    const double half = kFullTurn / (2 * n);
    for (int k = 0; k < n; ++k) {
        int r = outer;
        int ri = inner;
        if (irregular >= 1) {
            // Too small a star stays regular.
            if (outer / 4 >= 5) {
                // Each point keeps the last of its irregular draws; the ones before it are
                // skipped rather than drawn, since a damaged document can ask for 2^31.
                const int spread = TruncToInt(outer * 0.5);
                CrtSkip(static_cast<uint32_t>(irregular) - 1);
                r = outer - CrtRand() % spread;
            }
            ri = TruncToInt(static_cast<double>(r) * static_cast<double>(vf));
        }
        // A damaged zoom and valley depth can take either radius to the ends of int.
        const int top = SaturateToInt(int64_t{cy} - r);
        const int topInner = SaturateToInt(int64_t{cy} - ri);
        CMathSub::RotatePoint(FALSE, cx, cy, cx, top, k * step, aptOut[2 * k]);
        CMathSub::RotatePoint(FALSE, cx, cy, cx, topInner, k * step + half, aptOut[2 * k + 1]);
    }
    aptOut[2 * n] = aptOut[0];
    StretchPoints(aptOut, 2 * n + 1, frame, cx, cy);
    TurnPoints(aptOut, 2 * n, cx, cy, o.dAngle);
    return TRUE;
}

BOOL CNodeSub::DrawPolygonNode(QPainter* pDC, int i)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    const ObjectWork& w = Doc().m_pObjectWork[i];
    const bool star = o.nShape == SHAPE_STAR;
    const int m = star ? 2 * GetVertexCount(o) : GetVertexCount(o);
    POINT list[MAX_OUTLINE_POINTS + 1];
    std::copy(w.ptOutline, w.ptOutline + m, list);
    list[m] = list[0];

    if (!DrawFigureBody(pDC, i, list, m, FALSE, m, m))
        DrawFigureLine(pDC, i, list, m);

    // A star's points are convex corners, its notches concave.
    BOOL convex[MAX_OUTLINE_POINTS];
    for (int k = 0; k < m; ++k)
        convex[k] = !star || k % 2 == 0;
    DrawCornerPatternCycle(pDC, i, list, m, convex);
    return TRUE;
}

// ---- Image -------------------------------------------------------------------------------

// A picture the editor could not decode has no pixels to draw. On the screen the node's
// frame stands in their place, so that the node can be seen, picked, moved and deleted;
// an output (an export, a print) leaves the place empty. The node's own line and edge
// patterns are drawn as over any picture.
BOOL CNodeSub::DrawUndecodedImageNode(QPainter* pDC, int i, BOOL bOutput)
{
    const ObjectWork& w = Doc().m_pObjectWork[i];
    POINT outline[5];
    std::copy(w.ptOutline, w.ptOutline + 4, outline);
    outline[4] = outline[0];
    if (!bOutput)
        DrawStyledLine(pDC, 4, outline, CLR_NONE_VALUE, kUndecodedFrame, LINE_SOLID, 0, 0, 1, 0, FALSE);
    NodePainters painters(*this, pDC);
    DrawFigureLine(pDC, i, outline, 4);
    DrawEdgePatterns(painters, pDC, i);
    return TRUE;
}

std::unique_ptr<StretchedPictures::Ahead> CNodeSub::StretchImageAhead(QPainter* pDC, int i)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    const Picture* picture = o.nKind == OBJ_NODE && o.nShape == SHAPE_IMAGE ? Doc().GetPicture(o.pPicture) : nullptr;
    const QPaintDevice* device = pDC->device();
    if (!picture || picture->Image().isNull() || !device || device->devType() != QInternal::Image)
        return nullptr;
    const RECT box = GetObjectRect(i, FALSE);
    const int w = box.right - box.left;
    const int h = box.bottom - box.top;
    const QImage::Format format = static_cast<const QImage*>(device)->format();
    const bool smooth = StretchedSmoothly(o);
    const uint32_t variant = smooth ? StretchedPictures::kSmooth : StretchedPictures::kSharp;
    if (w <= 0 || h <= 0 || Stretched().Has(picture->Image(), QSize(w, h), format, variant))
        return nullptr;
    return std::make_unique<StretchedPictures::Ahead>(picture->Image(), variant, [w, h, format, smooth](const QImage& from) {
        QImage made(w, h, format);
        if (!made.isNull()) {
            QPainter dc(&made);
            StretchPictureOn(&dc, from, w, h, smooth);
        }
        return made;
    });
}

BOOL CNodeSub::DrawImageNode(QPainter* pDC, int i, BOOL bOutput)
{
    ObjectRecord& o = Doc().m_pObjects[i];
    const ObjectWork& w = Doc().m_pObjectWork[i];
    const Picture* picture = Doc().GetPicture(o.pPicture);
    if (!picture)
        return FALSE;
    if (picture->Image().isNull())
        return DrawUndecodedImageNode(pDC, i, bOutput);

    const RECT box = GetObjectRect(i, FALSE);
    const int boxW = box.right - box.left;
    const int boxH = box.bottom - box.top;
    const int cx = (box.left + box.right) / 2;
    const int cy = (box.top + box.bottom) / 2;
    if (!m_work1.Create(pDC, boxW, boxH))
        return FALSE;

    const bool smooth = StretchedSmoothly(o);
    Stretched().Stretch(*m_work1.Bitmap(), picture->Image(), smooth ? StretchedPictures::kSmooth : StretchedPictures::kSharp,
                        [&] { StretchPictureOn(m_work1.DC(), picture->Image(), boxW, boxH, smooth); });

    const COLORREF key = (o.crTransparent == CLR_NONE_VALUE) ? kNearWhiteKey : o.crTransparent;
    int width = boxW - 1;
    int height = boxH - 1;
    const bool turned = o.dAngle != 0.0;
    if (turned) {
        POINT corners[4] = {{0, 0}, {boxW - 2, 0}, {boxW - 2, boxH - 2}, {0, boxH - 2}};
        POINT offset{};
        int turnedW = 0, turnedH = 0;
        if (m_work1.Rotate(pDC, boxW - 1, boxH - 1, turnedW, turnedH, corners, offset, key, o.dAngle)) {
            width = turnedW;
            height = turnedH;
        }
    }
    const QImage* picturePair = m_work1.Bitmap();
    if (!picturePair)
        return FALSE;
    const int x0 = cx - width / 2;
    const int y0 = cy - height / 2;

    POINT outline[5];
    std::copy(w.ptOutline, w.ptOutline + 4, outline);
    outline[4] = outline[0];
    NodePainters painters(*this, pDC);

    if (o.crShadow != CLR_NONE_VALUE) {
        // The shadow routine casts a filled shadow for filled nodes only; the picture
        // counts as filled for the call, and the document stays as it was.
        const int fillKind = o.fillFace.nFillKind;
        o.fillFace.nFillKind = FILL_SOLID;
        painters.shadow.DrawShadow(pDC, outline, i, x0, y0, width, height, 4, 4);
        o.fillFace.nFillKind = fillKind;
    }

    if (o.nTranslucency < 1) {
        if (!turned && o.crTransparent == CLR_NONE_VALUE)
            pDC->drawImage(x0, y0, *picturePair, 0, 0, width, height);
        else
            KeyedCopy(pDC, x0, y0, width, height, *picturePair, 0, 0, key);
    } else {
        // Pair 3 holds the picture, pair 4 what lies under it; the blend mixes them.
        if (!m_work3.Create(pDC, width, height) || !m_work4.Create(pDC, width, height))
            return FALSE;
        m_work3.DC()->setCompositionMode(QPainter::CompositionMode_Source);
        m_work3.DC()->drawImage(0, 0, *picturePair, 0, 0, width, height);
        QImage behind(width, height, QImage::Format_RGB32);
        CopyFromDevice(pDC, x0, y0, behind);
        m_work4.DC()->setCompositionMode(QPainter::CompositionMode_Source);
        m_work4.DC()->drawImage(0, 0, behind);
        const DibBuffer image = DibBuffer::FromImage(*m_work3.Bitmap(), 32);
        const DibBuffer background = DibBuffer::FromImage(*m_work4.Bitmap(), 32);
        DibBuffer blended;
        if (!CFilter::MaskSimilarColors(blended, image, background, key, o.nTranslucency, o.bBlackTransparent))
            return FALSE;
        KeyedCopy(pDC, x0, y0, width, height, blended.ToImage(), 0, 0, key);
    }

    DrawFigureLine(pDC, i, outline, 4);
    DrawEdgePatterns(painters, pDC, i);
    return TRUE;
}
