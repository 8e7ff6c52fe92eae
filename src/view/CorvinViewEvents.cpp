// Event translation: the widget's paint, resize and scroll events and the scroll-bar
// presses turned into the view's own notifications.
#include "view/CorvinView.h"

#include <QEvent>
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
