// Drag feedback: the overlay painted over the back buffer in place of drawing on the
// window, and the save-under copy of the pixels it covers.
#include "view/CorvinView.h"

#include <QPainter>

void CCorvinView::SetOverlay(std::function<void(QPainter*)> fnPaint, const RECT& rc)
{
    const RECT old = m_rcSaveUnder;
    m_fnOverlay = std::move(fnPaint);
    m_rcSaveUnder = rc;
    if (!(old == RECT{}))
        viewport()->update(QRect(QPoint(old.left, old.top), QPoint(old.right, old.bottom)).normalized());
    viewport()->update(QRect(QPoint(rc.left, rc.top), QPoint(rc.right, rc.bottom)).normalized());
}

void CCorvinView::RestoreSaveUnder(QPainter* /*pDC*/)
{
    const RECT rc = m_rcSaveUnder;
    if (rc == RECT{})
        return;
    m_fnOverlay = nullptr;
    viewport()->update(QRect(QPoint(rc.left, rc.top), QPoint(rc.right, rc.bottom)).normalized());
}

void CCorvinView::SaveUnder(const RECT& rc)
{
    UpdateBackBuffer();
    m_rcSaveUnder = rc;
    const QRect area = QRect(QPoint(rc.left, rc.top), QPoint(rc.right - 1, rc.bottom - 1)).normalized();
    if (m_saveUnder.isNull() || area.isEmpty())
        return;
    QPainter p(&m_saveUnder);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(0, 0), m_backBuffer, area);
}
