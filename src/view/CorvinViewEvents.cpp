// Event translation: the widget's paint, resize and scroll events, the scroll-bar
// presses and the viewport's mouse events turned into the view's own notifications.
#include "view/CorvinView.h"

#include "edit/ClickSelection.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>

#include <utility>

void CCorvinView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    OnDraw(&painter, event->region());
    NoteWindowPaint(event->region());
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
    FollowScrollWithEditor();
    // The back buffer is brought to the new position by the paint (UpdateBackBuffer).
    viewport()->update();
}

bool CCorvinView::eventFilter(QObject* pWatched, QEvent* event)
{
    // A press on a scroll bar starts a scroll, its release ends it (the end-of-scroll
    // notification that shows the console again). The second press of a double click
    // comes as a double click of its own, and is a press all the same.
    const bool horizontal = pWatched == horizontalScrollBar();
    const bool vertical = pWatched == verticalScrollBar();
    const QEvent::Type type = event->type();
    if ((horizontal || vertical)
        && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::MouseButtonRelease)) {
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
    // A key, a dialog or menu taking the window, the view's context menu or the view
    // hidden end the hover animation before anything else happens.
    switch (event->type()) {
    case QEvent::Hide:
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
    // Keys reach the view before the widget's own Tab focus walk and arrow scrolling.
    // Whether a key ended by showing the pane is told by its own handling, as a release's.
    const bool bOuterPaneShown = std::exchange(m_bPaneShowsAction, false);
    bool bHandled = (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)
        && OnKeyEvent(static_cast<QKeyEvent*>(event));
    if (!bHandled)
        bHandled = QAbstractScrollArea::event(event);
    const bool bPaneShown = std::exchange(m_bPaneShowsAction, bOuterPaneShown);
    if (event->type() == QEvent::KeyPress && !bPaneShown)
        emit userActionEnded();
    return bHandled;
}

namespace {

// The key flags of a mouse message: the left button held (or pressed), Shift, Ctrl.
unsigned KeyFlags(const QMouseEvent* event)
{
    unsigned nFlags = 0;
    if (event->buttons() & Qt::LeftButton)
        nFlags |= MK_LBUTTON;
    if (event->modifiers() & Qt::ShiftModifier)
        nFlags |= MK_SHIFT;
    if (event->modifiers() & Qt::ControlModifier)
        nFlags |= MK_CONTROL;
    return nFlags;
}

// The left button's press as the pointer made it: on the screen and in the view. While the
// button is held, a pointer that has not moved on the screen keeps the press's point, even
// when the frame moved the view under it (a ribbon tab appearing, say): a click never drags.
struct HeldPress {
    const QWidget* pView = nullptr;
    QPoint ptScreen;
    QPoint ptClient;
};

HeldPress& Held()
{
    static HeldPress s_held; // one pointer, one press at a time
    return s_held;
}

QPoint PointerPoint(const QWidget* pView, const QMouseEvent* event)
{
    const HeldPress& held = Held();
    if (held.pView == pView && event->globalPosition().toPoint() == held.ptScreen)
        return held.ptClient;
    return event->position().toPoint();
}

} // namespace

void CCorvinView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    Held() = {this, event->globalPosition().toPoint(), event->position().toPoint()};
    OnLButtonDown(KeyFlags(event), Held().ptClient);
}

void CCorvinView::mouseMoveEvent(QMouseEvent* event)
{
    OnMouseMove(KeyFlags(event), PointerPoint(this, event));
}

void CCorvinView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint point = PointerPoint(this, event);
    if (event->button() == Qt::LeftButton) {
        Held() = {};
        OnLButtonUp(KeyFlags(event) | MK_LBUTTON, point);
    } else if (event->button() == Qt::RightButton) {
        OnRButtonUp(KeyFlags(event), point);
    }
}

void CCorvinView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is the double click alone, never a press.
    if (event->button() == Qt::LeftButton)
        OnLButtonDblClk(KeyFlags(event), event->position().toPoint());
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
    case QEvent::Leave:
        OnMouseLeave();
        break;
    default:
        break;
    }
    // Whether a release ended by showing the pane is told by its own handling; the events
    // handled within it (its repaints) keep theirs apart.
    const bool bOuterPaneShown = std::exchange(m_bPaneShowsAction, false);
    const bool bHandled = QAbstractScrollArea::viewportEvent(event);
    const bool bPaneShown = std::exchange(m_bPaneShowsAction, bOuterPaneShown);
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        if (!bPaneShown)
            emit userActionEnded();
        break;
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::Drop:
        emit userActionEnded();
        break;
    default:
        break;
    }
    return bHandled;
}
