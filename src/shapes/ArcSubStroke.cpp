// The strokes of the rail kinds (train line with ties, JR line as a two-coloured band,
// bead line) and of the curve with width, all along the three-segment Bezier path.
#include "shapes/ArcSub.h"

#include "graphics/ShapeMath.h"
#include "graphics/StyledLine.h"
#include "shapes/ArcSubInternal.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <cmath>

using namespace arcsub;

namespace {

constexpr COLORREF kNone = CLR_NONE_VALUE;

// A document may ask for any number of samples; the property pane offers up to 99. The
// bound keeps a damaged value from stalling every redraw.
constexpr int kMaxSamplesPerSegment = 1000;

// a + trunc((b - a) * f), the ratio a float and the product in double; within the
// drawing reach whatever a damaged document's control rate makes of it.
POINT Lerp(const POINT& a, const POINT& b, float f)
{
    return ShapeMath::MoveByFraction(a, b, f);
}

// The point from which a ray through x runs along the path: 500 pixels from `ahead`
// back towards `back`. When x lies 500 pixels or more before `ahead` that point would
// fall ahead of x and turn the ray round (the left and right sides would change
// places), so the point 500 pixels behind x is taken instead.
POINT TailPoint(const POINT& x, const POINT& back, const POINT& ahead)
{
    if (back == ahead)
        return ahead;
    const float r = 500.0f / static_cast<float>(CMathSub::GetLength(back, ahead));
    const POINT t = Lerp(ahead, back, r);
    if (!(x == ahead) && CMathSub::GetLength(t, ahead) <= CMathSub::GetLength(x, ahead))
        return CMathSub::GetPointAtLength(CMathSub::GetLength(ahead, x) + 500, ahead, x);
    return t;
}

// The point d pixels beyond x on the ray from t through x (t itself when that distance
// is 0 or t equals x).
POINT Beyond(const POINT& t, const POINT& x, int d)
{
    return CMathSub::GetPointAtLength(CMathSub::GetLength(t, x) + d, t, x);
}

POINT TurnLeft(const POINT& centre, const POINT& p)
{
    return CMathSub::RotatePoint(FALSE, centre, p, kQuarterLeft);
}

POINT TurnRight(const POINT& centre, const POINT& p)
{
    return CMathSub::RotatePoint(FALSE, centre, p, kQuarterRight);
}

struct Sample {
    POINT x; // the point on the curve
    POINT t; // the point behind it on its tangent
};

// Sample i of count on the cubic segment q[0..3], by de Casteljau with truncation.
Sample SampleSegment(const POINT* q, int i, int count)
{
    const float reciprocal = 1.0f / static_cast<float>(count);
    const float product = static_cast<float>(i) * reciprocal;
    const float percent = 100.0f * product;
    const float t = percent / 100.0f;
    const POINT a1 = Lerp(q[0], q[1], t);
    const POINT b1 = Lerp(q[1], q[2], t);
    const POINT c1 = Lerp(q[2], q[3], t);
    const POINT a2 = Lerp(a1, b1, t);
    const POINT b2 = Lerp(b1, c1, t);
    const POINT x = Lerp(a2, b2, t);
    return {x, TailPoint(x, a2, b2)};
}

void Stroke(QPainter* pDC, const ObjectRecord& o, int nFigure, POINT* apt, COLORREF crFill)
{
    DrawStyledLine(pDC, nFigure, apt, crFill, o.crLine, o.nLineStyle, o.nLineCap, o.nLineJoin,
                   o.nLineWidth, 0, TRUE);
}

void StrokeSegment(QPainter* pDC, const ObjectRecord& o, const POINT& a, const POINT& b)
{
    POINT apt[2] = {a, b};
    Stroke(pDC, o, FIGURE_SEGMENT, apt, kNone);
}

void StrokePath(QPainter* pDC, const ObjectRecord& o, const POINT* path)
{
    POINT apt[kMaxPathPoints];
    std::copy(path, path + kMaxPathPoints, apt);
    Stroke(pDC, o, -kMaxPathPoints, apt, kNone);
}

void DrawBead(QPainter* pDC, const ObjectRecord& o, const POINT& x, const POINT& from, const POINT& to,
              int radius, BOOL bDirection)
{
    POINT apt[3] = {x, from, to};
    DrawStyledLine(pDC, FIGURE_ARC, apt, o.fillFace.crFill, o.crLine, o.nLineStyle, o.nLineCap,
                   o.nLineJoin, o.nLineWidth, radius, bDirection);
}

// A bead whose circle holds all that the painter can show draws the same at any larger
// size: its outline and the widest pass of its line lie outside, its inside covers what
// shows. The size is cut there, so that the work of a bead never grows past the pixels it
// can reach, whatever size a document stores.
int ReachedBeadSize(QPainter* pDC, const ObjectRecord& o, const POINT& x, int size)
{
    const QPaintDevice* device = pDC->device();
    if (!device)
        return size;
    const QRectF shown = pDC->deviceTransform().inverted().mapRect(QRectF(0, 0, device->width(), device->height()));
    double farthest = 0.0;
    for (const QPointF& corner : {shown.topLeft(), shown.topRight(), shown.bottomLeft(), shown.bottomRight()})
        farthest = std::max(farthest, std::hypot(corner.x() - x.x, corner.y() - x.y));
    // The size is the radius; the widest pass of a styled line is 13/4 of its width.
    const double reach = farthest + 4.0 * std::abs(Zv(o.nLineWidth)) + 16.0;
    if (std::abs(static_cast<double>(size)) <= reach)
        return size;
    const int cut = TruncToInt(reach);
    return size < 0 ? -cut : cut;
}

void DrawFullBead(QPainter* pDC, const ObjectRecord& o, const POINT& x, int nSize)
{
    const int size = ReachedBeadSize(pDC, o, x, nSize);
    const POINT top{x.x, x.y - size / 2};
    DrawBead(pDC, o, x, top, top, size, TRUE);
}

} // namespace

void CArcSub::DrawRailArc(QPainter* pDC, int n, const POINT* apt)
{
    const ObjectRecord& o = Doc().m_pObjects[n];
    const int kind = o.nArcKind;
    const int count = std::min(o.anParam[PARAM_FIGURE_DENSITY], kMaxSamplesPerSegment);
    const int size = Zv(o.anParam[PARAM_FIGURE_SIZE]);
    const int side = o.anParam[PARAM_FIGURE_SIDE];

    if (kind == ARC_TRAIN || (kind == ARC_BEADS && side == 0))
        StrokePath(pDC, o, apt);

    COLORREF band = o.crLine;
    bool haveEdge = false;
    POINT edgeA{0, 0}, edgeB{0, 0};
    POINT previous = apt[0];
    bool alternate = false;
    bool first = true;

    for (int s = 0; s < 3; ++s) {
        const POINT* q = apt + 3 * s;
        for (int i = 0; i < count; ++i, alternate = !alternate) {
            const Sample sample = SampleSegment(q, i, count);
            const POINT x = sample.x;
            const bool firstSample = first;
            first = false;

            if (kind == ARC_TRAIN) {
                const POINT f = Beyond(sample.t, x, size);
                const POINT left = TurnLeft(x, f);
                const POINT right = TurnRight(x, f);
                switch (side) {
                case 1: StrokeSegment(pDC, o, left, x); break;
                case 2: StrokeSegment(pDC, o, x, right); break;
                case 3:
                    if (alternate)
                        StrokeSegment(pDC, o, left, x);
                    else
                        StrokeSegment(pDC, o, x, right);
                    break;
                default: StrokeSegment(pDC, o, left, right); break;
                }
            } else if (kind == ARC_JR_LINE) {
                if (firstSample)
                    continue; // the start of the path itself
                if (!haveEdge) {
                    const POINT k = Beyond(x, apt[0], size);
                    edgeA = TurnLeft(apt[0], k);
                    edgeB = TurnRight(apt[0], k);
                    haveEdge = true;
                }
                const POINT k = Beyond(previous, x, size);
                const POINT l = TurnLeft(x, k);
                const POINT r = TurnRight(x, k);
                POINT quad[4] = {edgeA, edgeB, l, r};
                Stroke(pDC, o, FIGURE_QUAD, quad, band);
                band = (band == o.crLine) ? o.fillFace.crFill : o.crLine;
                edgeA = r;
                edgeB = l;
                previous = x;
            } else if (kind == ARC_BEADS) {
                if (side == 0) {
                    DrawFullBead(pDC, o, x, size);
                } else if (side >= 1 && side <= 3) {
                    if (!firstSample) {
                        const int reached = ReachedBeadSize(pDC, o, x, size);
                        const POINT pa = CMathSub::GetPointAtLength(reached, x, previous);
                        const POINT pb = CMathSub::GetPointAtLength(-reached, x, previous);
                        const BOOL direction = side == 1 ? FALSE : side == 2 ? TRUE : (alternate ? TRUE : FALSE);
                        DrawBead(pDC, o, x, pa, pb, reached, direction);
                    }
                    previous = x;
                } else if (!firstSample) {
                    DrawFullBead(pDC, o, x, size);
                }
            }
        }
    }

    if (kind == ARC_JR_LINE && haveEdge) {
        const POINT k = Beyond(previous, apt[9], size);
        POINT quad[4] = {edgeA, edgeB, TurnLeft(apt[9], k), TurnRight(apt[9], k)};
        Stroke(pDC, o, FIGURE_QUAD, quad, band);
    }
    if (kind == ARC_BEADS) {
        if (side == 0)
            DrawFullBead(pDC, o, apt[9], size);
        else
            StrokePath(pDC, o, apt);
    }
}

void CArcSub::DrawWideCurve(QPainter* pDC, int n, const POINT* apt)
{
    const ObjectRecord& o = Doc().m_pObjects[n];
    const int* P = o.anParam;

    // 1. Widths at the four stations.
    const int w0 = Zv(P[PARAM_START_WIDTH]);
    const int w3 = Zv(P[PARAM_END_WIDTH]);
    const float d = static_cast<float>(w3 - w0);
    const int widths[4] = {w0, w0 + TruncToInt(d / 3.0f), w0 + TruncToInt(2.0f * d / 3.0f), w3};

    // 2. End-line angles.
    // The angles are stored as typed (0..359); a damaged document can hold any number.
    const auto radians = [](int64_t degrees) { return static_cast<double>(degrees) * std::atan(1.0) * 4.0 / 180.0; };
    const auto opposite = [](int64_t degrees) { return degrees + 180 >= 360 ? degrees + 180 - 360 : degrees + 180; };
    const double as = radians(P[PARAM_START_ANGLE]);
    const double asBack = radians(opposite(P[PARAM_START_ANGLE]));
    const double ae = radians(P[PARAM_END_ANGLE]);
    const double aeBack = radians(opposite(P[PARAM_END_ANGLE]));

    // 3. Stations with the point behind each, from which its edge points are turned. At
    // the start the reference runs back from the first control, so that the default
    // angles put the first outline point on the left like the others.
    const POINT S = apt[0], M1 = apt[3], M2 = apt[6], E = apt[9];
    const POINT startRef = CMathSub::GetPointAtLength(CMathSub::GetLength(apt[1], S) + w0, apt[1], S);
    const POINT tailM1 = TailPoint(M1, M1, apt[4]);
    const POINT tailM2 = TailPoint(M2, M2, apt[7]);
    const POINT tailE = TailPoint(E, apt[8], E);
    const auto startEdge = [&](double angle) { return CMathSub::RotatePoint(FALSE, S, startRef, angle); };
    const auto edge = [](const POINT& x, const POINT& tail, int width, double angle) {
        return CMathSub::RotatePoint(FALSE, x, Beyond(tail, x, width), angle);
    };

    // 4. Outline points at the stations.
    POINT O[25];
    O[0] = O[23] = O[24] = startEdge(as);
    O[21] = O[22] = startEdge(asBack);
    O[3] = edge(M1, tailM1, widths[1], kQuarterLeft);
    O[18] = edge(M1, tailM1, widths[1], kQuarterRight);
    O[6] = edge(M2, tailM2, widths[2], kQuarterLeft);
    O[15] = edge(M2, tailM2, widths[2], kQuarterRight);
    O[9] = O[10] = edge(E, tailE, widths[3], ae);
    O[11] = O[12] = edge(E, tailE, widths[3], aeBack);

    // 5. Inner controls of the three segments on both sides.
    const POINT stations[4] = {S, M1, M2, E};
    const auto toward = [](const POINT& from, const POINT& to, float f) { return Lerp(from, to, f); };
    for (int k = 0; k < 3; ++k) {
        const POINT K = ZoomedPoint(P[4 * k], P[4 * k + 1]);
        const POINT& x1 = stations[k];
        const POINT& x2 = stations[k + 1];
        const POINT g1 = Beyond(x1, K, widths[k]);
        const POINT g2 = Beyond(x2, K, widths[k + 1]);

        const POINT& first = O[3 * k];
        const POINT& last = O[3 * k + 3];
        POINT cp;
        if (!CMathSub::GetCrossPoint(cp, TRUE, first, TurnLeft(K, g1), last, TurnRight(K, g2)))
            cp = K;
        O[3 * k + 1] = toward(first, cp, 0.8f);
        O[3 * k + 2] = toward(last, cp, 0.8f);

        const POINT& atX1 = O[21 - 3 * k];
        const POINT& atX2 = O[18 - 3 * k];
        POINT cpBack;
        if (!CMathSub::GetCrossPoint(cpBack, TRUE, atX1, TurnRight(K, g1), atX2, TurnLeft(K, g2)))
            cpBack = K;
        const float rate = static_cast<float>(P[PARAM_CONTROL_RATE + k]) / 100.0f;
        O[19 - 3 * k] = toward(atX2, cpBack, rate);
        O[20 - 3 * k] = toward(atX1, cpBack, rate);
    }

    // 6. One closed Bezier outline.
    Stroke(pDC, o, -25, O, o.fillFace.crFill);
}
