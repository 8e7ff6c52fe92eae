#include "platform/WindowFit.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

const char* const SHRINKS_EVENLY = "tessalineShrinksEvenly";

// `wanted` scaled by one factor, that of the side that limits it.
QSize ScaledEvenly(QSize wanted, QSize room)
{
    if (wanted.width() <= room.width() && wanted.height() <= room.height())
        return wanted;
    const long long w = wanted.width(), h = wanted.height();
    if (static_cast<long long>(room.width()) * h <= static_cast<long long>(room.height()) * w)
        return QSize(room.width(), static_cast<int>(h * room.width() / w));
    return QSize(static_cast<int>(w * room.height() / h), room.height());
}

} // namespace

void ShrinkEvenlyWhenFitted(QWidget* pWindow)
{
    pWindow->setProperty(SHRINKS_EVENLY, true);
}

QRect FitWindowRect(QSize wanted, QSize minimum, const QRect& available, const QRect& anchor,
                    const QMargins& frame, WindowPlace place, WindowShrink shrink)
{
    const QRect inner = available.marginsRemoved(frame);
    const QSize room(std::max(inner.width(), 1), std::max(inner.height(), 1));
    wanted = wanted.expandedTo(QSize(1, 1));
    // Unless asked to shrink evenly, each side is cut to the room on its own: scaling the
    // other side with it would take height from a dialog that only needed to be narrower,
    // and scroll its buttons away.
    if (shrink == WindowShrink::Evenly)
        wanted = ScaledEvenly(wanted, room);
    const QSize size = wanted.expandedTo(minimum.boundedTo(room)).boundedTo(room);
    QPoint topLeft = place == WindowPlace::Keep ? anchor.topLeft()
                                                : anchor.center() - QPoint(size.width() / 2, size.height() / 2);
    topLeft.setX(std::clamp(topLeft.x(), inner.left(), inner.left() + room.width() - size.width()));
    topLeft.setY(std::clamp(topLeft.y(), inner.top(), inner.top() + room.height() - size.height()));
    return QRect(topLeft, size);
}

QRect AvailableScreenArea(const QWidget* pWindow)
{
    const QWidget* parent = pWindow && pWindow->parentWidget() ? pWindow->parentWidget()->window() : nullptr;
    QScreen* screen = parent ? parent->screen() : (pWindow ? pWindow->screen() : nullptr);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

namespace {

// The frame the window manager put around the window, or the usual one before it is on
// screen: while a window is being shown (its show event) the window manager has not framed
// it yet and reports no frame, which would let the frame push the window's foot off the
// screen.
QMargins FrameOf(const QWidget* pWindow)
{
    if (pWindow->isVisible() && pWindow->windowHandle() && pWindow->windowHandle()->isExposed())
        return pWindow->windowHandle()->frameMargins();
    return DEFAULT_WINDOW_FRAME;
}

} // namespace

void FitWindowToArea(QWidget* pWindow, const QRect& available, WindowPlace place)
{
    if (!pWindow)
        return;
    // A window not shown yet has not taken its layout's least size: it would take it only
    // after being fitted, and grow beyond the room again.
    if (pWindow->layout())
        pWindow->layout()->activate();
    const QMargins frame = FrameOf(pWindow);
    const QSize room = available.marginsRemoved(frame).size().expandedTo(QSize(1, 1));
    const QSize minimum = pWindow->minimumSize().boundedTo(room);
    if (minimum != pWindow->minimumSize())
        pWindow->setMinimumSize(minimum);
    const QWidget* parent = pWindow->parentWidget() ? pWindow->parentWidget()->window() : nullptr;
    // Where it stands: pos() is the frame's corner, shown or not.
    const QRect here(pWindow->pos() + QPoint(frame.left(), frame.top()), pWindow->size());
    const QRect anchor = place == WindowPlace::Keep ? here
                         : parent && parent->isVisible() ? parent->geometry()
                                                         : available;
    const WindowShrink shrink =
        pWindow->property(SHRINKS_EVENLY).toBool() ? WindowShrink::Evenly : WindowShrink::EachSide;
    const QRect rc = FitWindowRect(pWindow->size(), minimum, available, anchor, frame, place, shrink);
    pWindow->resize(rc.size());
    // A window's position is its frame's corner.
    pWindow->move(rc.topLeft() - QPoint(frame.left(), frame.top()));
}

void FitWindowToScreen(QWidget* pWindow, WindowPlace place)
{
    FitWindowToArea(pWindow, AvailableScreenArea(pWindow), place);
}
