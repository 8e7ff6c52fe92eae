// Dragging arcs, arc ends and arc patterns: the feedback that follows the pointer, the hot
// targets (the object a dropped end would hang on, shown by the drawing), and the
// releases and arrow keys that move them. The moves themselves are edit/MoveArcs.h.
#include "view/CorvinView.h"

#include "decotext/3DText.h"
#include "document/DisplaySwitches.h"
#include "edit/CanvasBounds.h"
#include "edit/MoveArcs.h"
#include "edit/MoveObjects.h"
#include "edit/Selection.h"
#include "graphics/ClickSlack.h"
#include "graphics/MathSub.h"
#include "graphics/Zoom.h"
#include "shapes/ArcSub.h"
#include "shapes/ShapeObjects.h"

#include <QCursor>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace {

const char* const kEndGuide = "アークサイズ変更中";
const char* const kLockGuide = "Ctrlキーが押されていると、一時的にロックが解除されます";
const char* const kMoveGuide = "アーク移動中";
const char* const kDetachGuide = "アークが切り離されます";
const char* const kAttachGuide = "アークがオブジェクトに連結されます";

// How a drag line looks: plain, about to hang on an object, about to be pulled free.
enum class Look { Plain, Attach, Detach };

using Passes = std::array<QColor, 3>;

// The three passes, wide and pale to narrow and darker, so the line reads on any
// background. An exactly horizontal or vertical line (bAxis) is drawn much darker, as a
// pale line would vanish along the grid; attaching turns it orange, detaching grey-blue.
Passes PassColours(Look look, bool bAxis)
{
    static constexpr int kPlain[3][3] = {{243, 247, 250}, {229, 235, 242}, {215, 223, 234}};
    const int shift = bAxis ? 243 - 64 : 0;
    Passes out;
    for (int k = 0; k < 3; ++k) {
        const int r = kPlain[k][0] - shift;
        const int g = kPlain[k][1] - shift;
        const int b = kPlain[k][2] - shift;
        switch (look) {
        case Look::Plain: out[k] = QColor(r, g, b); break;
        case Look::Attach: out[k] = QColor(r, 96, 48); break;
        case Look::Detach: out[k] = QColor(128, 128, r); break;
        }
    }
    return out;
}

// The bounding box of the client points inflated by 5 and cut to the client area.
RECT FeedbackRect(const std::vector<QPoint>& pts, QSize client)
{
    if (pts.empty())
        return RECT{};
    RECT rc{pts[0].x(), pts[0].y(), pts[0].x(), pts[0].y()};
    for (const QPoint& p : pts) {
        rc.left = std::min(rc.left, p.x());
        rc.top = std::min(rc.top, p.y());
        rc.right = std::max(rc.right, p.x());
        rc.bottom = std::max(rc.bottom, p.y());
    }
    return RECT{std::max(0, rc.left - 5), std::max(0, rc.top - 5), std::min(client.width(), rc.right + 5),
                std::min(client.height(), rc.bottom + 5)};
}

QPoint ClientOfView(POINT p, POINT scroll)
{
    return QPoint(p.x - scroll.x, p.y - scroll.y);
}

POINT ZoomedPoint(POINT p)
{
    const float z = Doc().m_docHeader.fZoom;
    return POINT{ZoomedValue(p.x, z), ZoomedValue(p.y, z)};
}

// Hot target e follows the object under the view point P that an end dropped there would
// hang on (the drawing shows its connection points); the view is drawn again when it
// changes. With bResetOther a change also clears the other end's target. TRUE when the
// end would hang there (on a connection point or the body).
bool TrackHotTarget(CCorvinView& view, int a, int e, POINT P, bool bResetOther)
{
    const ObjectHit hit = HitTestEndTarget(view, P);
    if (hit.bSnapPointer) {
        const POINT c = view.CanvasToClient(hit.ptSnap);
        QCursor::setPos(view.viewport()->mapToGlobal(QPoint(c.x, c.y)));
    }
    const bool onTarget = hit.nKind != HIT_NONE && hit.nObject != a;
    const int object = onTarget ? hit.nObject : -1;
    const int point = onTarget ? hit.nPoint : FREE_END_POINT;
    if (view.m_anHotObject[e] != object || (onTarget && view.m_anHotPoint[e] != point)) {
        view.m_anHotObject[e] = object;
        view.m_anHotPoint[e] = point;
        if (bResetOther) {
            view.m_anHotObject[1 - e] = -1;
            view.m_anHotPoint[1 - e] = FREE_END_POINT;
        }
        view.Redraw(FALSE);
    }
    return onTarget && point != FREE_END_POINT;
}

// Draws the path (client points) in the three passes, as cubic Bezier segments with
// bCurve (a remainder too short for one as straight lines).
void StrokePath(QPainter* pDC, const std::vector<QPoint>& pts, bool bCurve, const Passes& colours)
{
    if (pts.empty())
        return;
    QPainterPath path(pts[0]);
    size_t i = 1;
    if (bCurve) {
        for (; i + 2 < pts.size(); i += 3)
            path.cubicTo(pts[i], pts[i + 1], pts[i + 2]);
    }
    for (; i < pts.size(); ++i)
        path.lineTo(pts[i]);
    for (int pass = 0; pass < 3; ++pass) {
        pDC->setPen(QPen(colours[pass], 3 - pass));
        pDC->setBrush(Qt::NoBrush);
        pDC->drawPath(path);
    }
}

bool IsBezierKind(int nArcKind)
{
    return (nArcKind >= ARC_CURVE1 && nArcKind <= ARC_CURVE3) || (nArcKind >= ARC_TRAIN && nArcKind <= ARC_WIDE_CURVE);
}

} // namespace

// ---- Moving whole arcs ---------------------------------------------------------------

BOOL CCorvinView::MoveArc(int x, int y, int dx, int dy, BOOL bNested)
{
    const int a = HasMainSelection(Doc()) ? MoveReferenceArc() : -1;
    if (a < 0) {
        ResetHotTargets(*this);
        return FALSE;
    }
    // A nested move goes by its caller's offset as it is: the pointer belongs to the
    // caller's drag, and the caller has kept its own objects on the canvas.
    const bool bMouse = dx == 0 && dy == 0 && !bNested;
    if (bMouse) {
        const RECT rc = GetArcBoundRect(a);
        dx = x - m_ptGrabOffset.x - rc.left;
        dy = y - m_ptGrabOffset.y - rc.top;
        if (IsClickNotMove(dx, dy)) {
            ResetHotTargets(*this);
            Redraw(FALSE);
            return FALSE;
        }
    }
    const POINT d = bNested ? POINT{dx, dy} : LimitArcOffset(a, dx, dy);
    const float zoom = Doc().m_docHeader.fZoom;
    const int u = CanvasOffset(d.x, zoom);
    const int v = CanvasOffset(d.y, zoom);
    if (!bNested) {
        PushUndo();
        if (AnySelectedOfKind(Doc(), OBJ_NODE))
            MoveNode(0, 0, d.x, d.y, TRUE);
        if (AnySelectedOfKind(Doc(), OBJ_TEXT))
            DecoText().MoveSelected(TRUE, 0, 0, d.x, d.y);
    }
    ObjectRecord& o = Doc().m_pObjects[a];
    // Where the ends are tested for something to hang on: where they went, or, for an arc
    // that moved alone and stayed attached, where the pointer took them.
    POINT aptTest[2] = {POINT{o.aptEnd[0].x + u, o.aptEnd[0].y + v}, POINT{o.aptEnd[1].x + u, o.aptEnd[1].y + v}};
    const bool bSeveral = CountSelected(Doc()) > 1;
    bool bDetached = false;
    if (bSeveral)
        MoveSelectedArcs(u, v);
    else
        bDetached = MoveLoneArc(a, u, v, IsDetachingOffset(d));
    if (bSeveral || bDetached) {
        aptTest[0] = o.aptEnd[0];
        aptTest[1] = o.aptEnd[1];
    }
    if (bMouse)
        AttachArcEndsAt(*this, a, aptTest);
    Shapes().m_arcSub.RecalcAllArcs();
    ResetHotTargets(*this);
    if (!bNested)
        Redraw(TRUE);
    return TRUE;
}

void CCorvinView::DrawArcMoveFeedback(POINT client)
{
    if (!HasMainSelection(Doc()))
        return;
    const int a = MoveReferenceArc();
    if (a < 0)
        return;
    const POINT s = GetScrollPosition();
    const RECT rc = GetArcBoundRect(a);
    const POINT d = LimitArcOffset(a, client.x - m_ptGrabOffset.x - (rc.left - s.x),
                                   client.y - m_ptGrabOffset.y - (rc.top - s.y));
    const char* guide = kMoveGuide;
    Look look = Look::Plain;
    if (!Shapes().m_arcSub.IsArcFree(a) && IsDetachingOffset(d)) {
        guide = kDetachGuide;
        look = Look::Detach;
    }
    const ObjectRecord& o = Doc().m_pObjects[a];
    for (int e = 0; e < 2; ++e) {
        const POINT end = ZoomedPoint(o.aptEnd[e]);
        if (TrackHotTarget(*this, a, e, POINT{end.x + d.x, end.y + d.y}, false)) {
            guide = kAttachGuide;
            look = Look::Attach;
        }
    }
    emit informationText(QString::fromUtf8(guide), true);

    std::vector<QPoint> pts;
    for (const POINT& p : GetArcPathToCentres(a))
        pts.push_back(ClientOfView(POINT{p.x + d.x, p.y + d.y}, s));
    const Passes colours = PassColours(look, false);
    const bool bCurve = IsBezierKind(o.nArcKind);
    const QColor endBrush = look == Look::Attach ? QColor(200, 100, 0) : QColor(255, 255, 0);
    SetOverlay(
        [pts, bCurve, colours, endBrush](QPainter* pDC) {
            StrokePath(pDC, pts, bCurve, colours);
            if (pts.empty())
                return;
            pDC->setPen(QPen(QColor(123, 123, 123), 1));
            pDC->setBrush(endBrush);
            pDC->drawEllipse(pts.front(), 4, 4);
            pDC->drawEllipse(pts.back(), 4, 4);
        },
        FeedbackRect(pts, viewport()->size()));
}

// ---- Moving one end --------------------------------------------------------------------

void CCorvinView::MoveArcEnd(int x, int y, int dx, int dy)
{
    const DocHeader& h = Doc().m_docHeader;
    const int sub = h.nSubSel;
    if (!HasMainSelection(Doc()) || Doc().m_pObjects[h.nMainSel].nKind != OBJ_ARC
        || (sub != ARC_PART_START && sub != ARC_PART_END)) {
        ResetHotTargets(*this);
        return;
    }
    const int a = h.nMainSel;
    const int f = sub == ARC_PART_START ? 0 : 1;
    if (dx == 0 && dy == 0) {
        dx = x - m_ptDrag.x;
        dy = y - m_ptDrag.y;
        if (std::abs(dx) < 4 && std::abs(dy) < 4) {
            ResetHotTargets(*this);
            Redraw(FALSE);
            return;
        }
    }
    const int u = CanvasOffset(dx, h.fZoom);
    const int v = CanvasOffset(dy, h.fZoom);
    PushUndo();
    const bool bLocked = ArcEndLocked(a, f, DisplaySwitches().m_bLock != FALSE, m_bDragCtrl != FALSE);
    MoveArcEndBy(*this, a, f, u, v, bLocked);
    Shapes().m_arcSub.RecalcAllArcs();
    ResetHotTargets(*this);
    Redraw(TRUE);
}

void CCorvinView::DrawArcEndFeedback(POINT client)
{
    if (!HasMainSelection(Doc()))
        return;
    const DocHeader& h = Doc().m_docHeader;
    const int a = h.nMainSel;
    if (Doc().m_pObjects[a].nKind != OBJ_ARC)
        return;
    const int e = h.nSubSel == ARC_PART_START ? 0 : 1;
    const POINT s = GetScrollPosition();
    const POINT c{std::clamp(client.x, -s.x, ZoomedValue(h.nCanvasWidth, h.fZoom) - s.x),
                  std::clamp(client.y, -s.y, ZoomedValue(h.nCanvasHeight, h.fZoom) - s.y)};
    const char* guide = (DisplaySwitches().m_bLock && IsArcEndEngaged(a, e)) ? kLockGuide : kEndGuide;
    Look look = Look::Plain;
    if (TrackHotTarget(*this, a, e, POINT{c.x + s.x, c.y + s.y}, true)) {
        guide = kAttachGuide;
        look = Look::Attach;
    }
    emit informationText(QString::fromUtf8(guide), true);

    const QPoint from = ClientOfView(ZoomedPoint(Doc().m_pObjects[a].aptEnd[1 - e]), s);
    const QPoint to(c.x, c.y);
    const Passes colours = PassColours(look, from.x() == to.x() || from.y() == to.y());
    const std::vector<QPoint> pts{from, to};
    SetOverlay([pts, colours](QPainter* pDC) { StrokePath(pDC, pts, false, colours); },
               FeedbackRect(pts, viewport()->size()));
}

// ---- Moving a pattern ------------------------------------------------------------------

void CCorvinView::DrawPatternMoveFeedback(POINT client)
{
    if (!HasMainSelection(Doc()))
        return;
    const int a = Doc().m_docHeader.nMainSel;
    const ObjectRecord& o = Doc().m_pObjects[a];
    if (o.nKind != OBJ_ARC)
        return;
    const RECT& pat = Doc().m_pObjectWork[a].rcPattern;
    const int w = pat.right - pat.left;
    const int hgt = pat.bottom - pat.top;
    const POINT s = GetScrollPosition();
    // The pattern stays within 500 pixels of the middle of the arc's ends.
    const POINT mid = ZoomedPoint(CMathSub::GetCenterPoint(o.aptEnd[0], o.aptEnd[1]));
    const POINT c{std::clamp(client.x - m_ptGrabOffset.x, mid.x - s.x - 500, mid.x - s.x + 500),
                  std::clamp(client.y - m_ptGrabOffset.y, mid.y - s.y - 500, mid.y - s.y + 500)};
    const RECT r{c.x - w / 2, c.y - hgt / 2, c.x - w / 2 + w, c.y - hgt / 2 + hgt};
    m_rcDragResult = r;

    // The outline takes its colour from what lies under the pointer, so that it shows
    // on any fill; each part wraps into 0..255.
    QColor under(0, 0, 0);
    if (!m_backBuffer.isNull()) {
        const int px = std::clamp(client.x, 0, m_backBuffer.width() - 1);
        const int py = std::clamp(client.y, 0, m_backBuffer.height() - 1);
        under = m_backBuffer.pixelColor(px, py);
    }
    const auto wrap = [](int x) { return ((x % 256) + 256) % 256; };
    Passes colours;
    for (int k = 0; k < 3; ++k)
        colours[k] = QColor(wrap(156 - under.red() - 14 * k), wrap(152 - under.green() - 12 * k),
                            wrap(144 - under.blue() - 8 * k));
    const std::vector<QPoint> corners{QPoint(r.left, r.top), QPoint(r.right, r.top), QPoint(r.right, r.bottom),
                                      QPoint(r.left, r.bottom), QPoint(r.left, r.top)};
    SetOverlay([corners, colours](QPainter* pDC) { StrokePath(pDC, corners, false, colours); },
               FeedbackRect(corners, viewport()->size()));
}

BOOL CCorvinView::MoveArcPattern(int /*x*/, int /*y*/, int dx, int dy)
{
    ResetHotTargets(*this);
    if (!HasMainSelection(Doc()))
        return FALSE;
    const int a = Doc().m_docHeader.nMainSel;
    if (Doc().m_pObjects[a].nKind != OBJ_ARC)
        return FALSE;
    if (dx == 0 && dy == 0) {
        const RECT& r = m_rcDragResult;
        if (r.right <= r.left || r.bottom <= r.top)
            return FALSE;
        const RECT& pat = Doc().m_pObjectWork[a].rcPattern;
        const POINT s = GetScrollPosition();
        dx = (r.left + r.right) / 2 + s.x - (pat.left + pat.right) / 2;
        dy = (r.top + r.bottom) / 2 + s.y - (pat.top + pat.bottom) / 2;
        if (std::abs(dx) < 4 && std::abs(dy) < 4)
            return FALSE;
    }
    const float zoom = Doc().m_docHeader.fZoom;
    PushUndo();
    MoveArcPatternBy(a, CanvasOffset(dx, zoom), CanvasOffset(dy, zoom));
    Redraw(TRUE);
    return TRUE;
}
