// Where a dialog opens: no larger than the available area of the screen it opens on,
// each side cut to the room where it must shrink, centred on the window it belongs to (or kept
// where it was) and wholly inside the screen, so that every button and the window's
// close box can be reached on small and scaled screens.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// The frame a window manager draws around a dialog, allowed for while the real frame is
// not known yet (before the dialog is first shown).
inline constexpr QMargins DEFAULT_WINDOW_FRAME{4, 30, 4, 4};

// How a fitted window is placed: centred on its parent window, or kept where it stands.
enum class WindowPlace { Centre, Keep };

// How a window too large for the room shrinks: each side cut to the room on its own (its
// controls reflow or scroll), or both scaled by one factor (a window whose whole layout
// shrinks by one factor, which would only leave the rest of a side empty).
enum class WindowShrink { EachSide, Evenly };

// The client rectangle of a window that would like size `wanted` inside `available`
// with `frame` around it. Larger than the room, it shrinks as `shrink` says; no side is
// smaller than `minimum` as far as the room allows; it is centred on `anchor` (Centre) or
// keeps `anchor`'s top-left corner (Keep), then moved inside.
QRect FitWindowRect(QSize wanted, QSize minimum, const QRect& available, const QRect& anchor,
                    const QMargins& frame, WindowPlace place, WindowShrink shrink = WindowShrink::EachSide);

// Window pWindow shrinks evenly whenever it is fitted (FitWindowToScreen, FitWindowToArea).
void ShrinkEvenlyWhenFitted(QWidget* pWindow);

// The available area of the screen top-level window pWindow opens on: its parent
// window's screen, else its own, else the primary screen's.
QRect AvailableScreenArea(const QWidget* pWindow);

// Fits top-level window pWindow into the available area of its screen (or `available`):
// its size and its minimum size capped at the room, placed as `place` says. Dialogs call
// it when they are shown, after sizing themselves.
void FitWindowToScreen(QWidget* pWindow, WindowPlace place = WindowPlace::Centre);
void FitWindowToArea(QWidget* pWindow, const QRect& available, WindowPlace place);
