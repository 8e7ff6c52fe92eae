// The view as the canvas host of the code below it: redraw, modified flag, status bar,
// position label, the sprites it lends, the client size and the guides.
#include "view/CorvinView.h"

#include "platform/DocumentBase.h"

#include <QWindow>

void CCorvinView::RedrawNow()
{
    m_bBackChanged = true;
    if (!viewport()->isVisible())
        return;
    // A window not shown on the screen yet is painted when it is, not before.
    const QWindow* window = viewport()->window()->windowHandle();
    if (!window || !window->isExposed()) {
        viewport()->repaint();
        return;
    }
    const std::optional<QRegion> parts = UpdateBufferForRedraw();
    if (!parts)
        viewport()->repaint();
    else if (!parts->isEmpty())
        viewport()->repaint(*parts);
}

void CCorvinView::RefreshStatusBar()
{
    emit statusChanged();
}

void CCorvinView::DrawPositionLabel(QPainter* pDC, int x, int y)
{
    ::DrawPositionLabel(pDC, x, y);
}

void CCorvinView::SetModifiedFlag()
{
    if (m_pDocument)
        m_pDocument->SetModifiedFlag(true);
}

SIZE CCorvinView::GetClientSize() const
{
    return SIZE{viewport()->width(), viewport()->height()};
}

void CCorvinView::ShowGuide(const QString& strGuide)
{
    emit informationText(strGuide, true);
}

const QImage* CCorvinView::GetHandleSprite(int nWhich) const
{
    if (nWhich < 0 || nWhich > 1 || m_handleSprite[nWhich].isNull())
        return nullptr;
    return &m_handleSprite[nWhich];
}
