// The rubber band: its feedback while dragged and the selection it makes when released.
#include "view/CorvinView.h"

#include "edit/BandSelection.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

// The insert tools whose band is the line of a new object rather than a rectangle.
bool DrawsBandAsLine(int nTool)
{
    switch (nTool) {
    case 3: case 11: case 12: case 13: case 14: case 19:
        return true;
    default:
        return false;
    }
}

} // namespace

void CCorvinView::DrawBandFeedback(POINT pt)
{
    const POINT s = CanvasToClient(m_ptBandStart);
    const POINT p = CanvasToClient(pt);
    // A band the release would ignore (10 pixels or less both ways) is a click: no
    // feedback promises a selection or an object; whatever is shown stays.
    if (std::abs(p.x - s.x) <= 10 && std::abs(p.y - s.y) <= 10)
        return;
    RestoreSaveUnder();
    const RECT rc{std::min(s.x, p.x), std::min(s.y, p.y), std::max(s.x, p.x) + 1, std::max(s.y, p.y) + 1};
    const bool bLine = DrawsBandAsLine(CurrentInsertTool());
    SetOverlay(
        [s, p, bLine](QPainter* pDC) {
            const bool bStraight = s.x == p.x || s.y == p.y;
            QPen pen(bLine && bStraight ? QColor(32, 32, 32) : QColor(96, 96, 96));
            pen.setWidth(1);
            pen.setStyle(bLine && bStraight ? Qt::SolidLine : Qt::DotLine);
            pDC->save();
            pDC->setPen(pen);
            pDC->setBrush(Qt::NoBrush);
            if (bLine)
                pDC->drawLine(s.x, s.y, p.x, p.y);
            else
                pDC->drawRect(QRect(QPoint(std::min(s.x, p.x), std::min(s.y, p.y)),
                                    QPoint(std::max(s.x, p.x), std::max(s.y, p.y))).adjusted(0, 0, -1, -1));
            pDC->restore();
        },
        rc);
}

BOOL CCorvinView::SelectObjectsInBand(RECT rcBand)
{
    if (!::SelectObjectsInBand(Doc(), *this, rcBand))
        return FALSE;
    UpdatePropertyPane(TRUE);
    return TRUE;
}

BOOL CCorvinView::SelectTextRectsInBand(RECT rcBand)
{
    if (!::SelectTextRectsInBand(Doc(), *this, rcBand))
        return FALSE;
    UpdatePropertyPane(TRUE);
    return TRUE;
}
