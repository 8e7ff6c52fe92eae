// Turning the selection by dragging on a rotation circle, and the circle's radius by its
// handle.
#include "view/CorvinView.h"

#include "edit/RotateObjects.h"
#include "edit/Selection.h"

#include <QPainter>

#include <cmath>
#include <vector>

namespace {

// The centre of the main selection's circle whose radius handle was grabbed: 0 an arc's
// first handle, 1 a node's centre, 2 its text rectangle's centre.
POINT RadiusCentre(int nTarget)
{
    const DocHeader& h = Doc().m_docHeader;
    const ObjectRecord& o = Doc().m_pObjects[h.nMainSel];
    const float z = h.fZoom;
    switch (nTarget) {
    case 0:
        return Doc().m_pObjectWork[h.nMainSel].ptHandle[0];
    case 2:
        return POINT{static_cast<int>((o.rcText.left + o.rcText.right) / 2 * z),
                     static_cast<int>((o.rcText.top + o.rcText.bottom) / 2 * z)};
    default:
        return POINT{static_cast<int>(o.xCenter * z), static_cast<int>(o.yCenter * z)};
    }
}

} // namespace

void CCorvinView::RotateByRingDrag(int x, int y)
{
    const POINT P{x, y};
    const double step = SweptAngle(m_ptRotateCenter, m_ptDrag, P);
    m_ptDrag = P;
    if (!HasMainSelection(Doc()))
        return;
    RotateSelectedBy(step, m_bTextRectSelected != FALSE);
    Redraw(TRUE);
}

void CCorvinView::DrawCircleRadiusFeedback(POINT pt)
{
    if (!HasMainSelection(Doc()))
        return;
    const POINT c = RadiusCentre(m_nRadiusTarget);
    const int r = RadiusFromPointer(pt.x, c);
    const POINT scroll = GetScrollPosition();
    const QPointF centre(c.x - scroll.x, c.y - scroll.y);
    SetOverlay(
        [centre, r](QPainter* pDC) {
            // One dot per pixel of arc length, darkest first, so the ring shows where it
            // starts.
            const double step = 2 * M_PI / r;
            int grey = 90;
            for (double t = 0; t < 2 * M_PI; t += step) {
                pDC->setPen(QPen(QColor(grey, grey, grey), 5, Qt::SolidLine, Qt::RoundCap));
                pDC->drawPoint(centre + QPointF(r * std::cos(t), r * std::sin(t)));
                grey = std::min(255, grey + 2);
            }
        },
        RECT{c.x - scroll.x - r - 10, c.y - scroll.y - r - 10, c.x - scroll.x + r + 10, c.y - scroll.y + r + 10});
}

void CCorvinView::SetRadiusFromDrag(int x)
{
    if (!HasMainSelection(Doc()))
        return;
    const int r = RadiusFromPointer(x, RadiusCentre(m_nRadiusTarget));
    ForEachSelected(Doc(), [&](int i) { Doc().m_pObjects[i].nRoundRadius = r; });
    Redraw(TRUE);
}
