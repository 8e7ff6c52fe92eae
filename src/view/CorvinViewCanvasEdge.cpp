// Dragging the canvas's right or bottom edge: the bar that follows the pointer with the
// size it would give, and the new size on release.
#include "view/CorvinView.h"

#include "edit/CanvasBounds.h"
#include "edit/CanvasResize.h"
#include "platform/MessageBox.h"

#include <QBrush>
#include <QFont>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

// The bar across the canvas at the clamped pointer, filled with the dotted pattern, and
// the size it gives beside the pointer while there is room for it on the canvas.
void DrawCanvasEdgeFeedback(CCorvinView& view, bool bWidth, POINT pt)
{
    const DocHeader& h = Doc().m_docHeader;
    const float z = h.fZoom;
    const int c = ClampCanvasEdge(bWidth ? pt.x : pt.y, z);
    const POINT edge = view.CanvasToClient(bWidth ? POINT{c, 0} : POINT{0, c});
    const POINT corner = view.CanvasToClient(POINT{static_cast<int>(h.nCanvasWidth * z), static_cast<int>(h.nCanvasHeight * z)});
    const POINT origin = view.CanvasToClient(POINT{0, 0});
    const POINT p = view.CanvasToClient(pt);
    const QRect bar = bWidth ? QRect(QPoint(edge.x - 2, origin.y), QPoint(edge.x + 1, corner.y - 1))
                             : QRect(QPoint(origin.x, edge.y - 2), QPoint(corner.x - 1, edge.y + 1));
    const QRect saved = (bWidth ? bar.adjusted(-23, 0, 23, 0) : bar.adjusted(0, -23, 0, 23))
                            .intersected(view.viewport()->rect());
    const bool bLabel = bWidth ? corner.y - p.y > 50 : corner.x - p.x > 70;
    const QPoint at = bWidth ? QPoint(edge.x - 8, p.y + 20) : QPoint(p.x + 30, edge.y - 6);
    const QString text = QString::asprintf("%d", static_cast<int>(static_cast<float>(c) / z));
    const QImage dots = view.m_dotBitmap;
    view.RestoreSaveUnder();
    view.SetOverlay(
        [bar, bLabel, at, text, dots](QPainter* pDC) {
            pDC->save();
            pDC->fillRect(bar, QBrush(dots));
            if (bLabel) {
                QFont font(QStringLiteral("Meiryo UI"));
                font.setPointSize(8);
                pDC->setFont(font);
                pDC->setPen(QColor(224, 85, 78));
                pDC->drawText(QRect(at, QSize(60, 20)), Qt::AlignLeft | Qt::AlignTop, text);
            }
            pDC->restore();
        },
        RECT{saved.left(), saved.top(), saved.right() + 1, saved.bottom() + 1});
}

} // namespace

void CCorvinView::DrawCanvasWidthFeedback(POINT pt)
{
    DrawCanvasEdgeFeedback(*this, true, pt);
}

void CCorvinView::DrawCanvasHeightFeedback(POINT pt)
{
    DrawCanvasEdgeFeedback(*this, false, pt);
}

void CCorvinView::ResizeCanvasByDrag(BOOL bWidth, POINT pt)
{
    if (std::abs(bWidth ? pt.x - m_ptDrag.x : pt.y - m_ptDrag.y) < 3)
        return;
    const int answer = ShowMessage(30007, this, QString(), MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer != IDYES && answer != IDNO)
        return;
    PushUndo();
    DocHeader& h = Doc().m_docHeader;
    // With "No" only the margin changes, so the canvas keeps every object whole.
    const RECT objects = answer == IDNO ? GetAllObjectsRect() : RECT{};
    const int nSize = CanvasSizeForEdge(bWidth ? pt.x : pt.y, h.fZoom, bWidth ? objects.right : objects.bottom);
    int32_t& nCurrent = bWidth ? h.nCanvasWidth : h.nCanvasHeight;
    if (nSize == nCurrent)
        return;
    const int nOld = nCurrent;
    nCurrent = nSize;
    UpdateScrollSizes();
    if (answer == IDYES)
        ScaleObjectsToCanvas(bWidth, nOld);
    Redraw(TRUE);
    UpdatePropertyPane(TRUE);
}
