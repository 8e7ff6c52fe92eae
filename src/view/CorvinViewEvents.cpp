// Event translation: the widget's paint, resize and scroll events and the scroll-bar
// presses turned into the view's own notifications.
#include "view/CorvinView.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>

void CCorvinView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(viewport());
    OnDraw(&painter);
}

void CCorvinView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    ApplyScrollRange();
    m_bBackDirty = true;
}

void CCorvinView::scrollContentsBy(int /*dx*/, int /*dy*/)
{
    // The comets circle in client pixels: they would stay behind while the canvas moves.
    if (m_nHoverObject > -1)
        StopHoverAnimation();
    m_bBackDirty = true;
    viewport()->update();
}

bool CCorvinView::eventFilter(QObject* pWatched, QEvent* event)
{
    // A press on a scroll bar starts a scroll, its release ends it (the end-of-scroll
    // notification that shows the console again).
    const bool horizontal = pWatched == horizontalScrollBar();
    const bool vertical = pWatched == verticalScrollBar();
    if ((horizontal || vertical)
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
        const bool end = event->type() == QEvent::MouseButtonRelease;
        if (horizontal)
            OnHScroll(end);
        else
            OnVScroll(end);
    }
    return QAbstractScrollArea::eventFilter(pWatched, event);
}

bool CCorvinView::event(QEvent* event)
{
    // A key, a dialog or menu taking the window, or the view's context menu end the
    // hover animation before anything else happens.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::WindowDeactivate:
    case QEvent::ContextMenu:
        if (m_nHoverObject > -1)
            StopHoverAnimation();
        break;
    default:
        break;
    }
    return QAbstractScrollArea::event(event);
}

bool CCorvinView::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
        if (m_nHoverObject > -1)
            StopHoverAnimation();
        break;
    case QEvent::MouseMove: {
        // A move with no button down in edit mode: the CURSOR pane and the hover rules.
        // (Once the press, move and release dispatch of CorvinViewMouse.cpp carries every
        // move, its move handler does this and this case goes.)
        const auto* move = static_cast<QMouseEvent*>(event);
        if (move->buttons() == Qt::NoButton) {
            const QPoint client = move->position().toPoint();
            const POINT s = GetScrollPosition();
            ShowCursorPosition(POINT{client.x() + s.x, client.y() + s.y});
            if (CurrentInsertTool() == 0)
                OnHover(0, client);
        }
        break;
    }
    case QEvent::Leave:
        // Outside the client area.
        OnHover(0, QPoint(-1, -1));
        break;
    default:
        break;
    }
    return QAbstractScrollArea::viewportEvent(event);
}
