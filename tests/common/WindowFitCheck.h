// Checks of a dialog on a small screen: fitted into an available area as the editor fits
// it when shown, the window lies inside the area and every control outside a scrolling
// part (buttons, labels, boxes, the areas a dialog paints on) lies inside the window.
#pragma once

#include "platform/WindowFit.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLayout>
#include <QScrollArea>
#include <QWidget>
#include <gtest/gtest.h>

inline bool InsideScrollingPart(const QWidget* pWidget, const QWidget* pWindow)
{
    for (const QWidget* w = pWidget->parentWidget(); w && w != pWindow; w = w->parentWidget())
        if (qobject_cast<const QScrollArea*>(w))
            return true;
    return false;
}

// The window pWindow (shown) and its controls within `available`, pWindow fitted there
// first unless bFitted.
inline ::testing::AssertionResult FitsWithEveryControl(QWidget* pWindow, const QRect& available, bool bFitted = false)
{
    if (!bFitted)
        FitWindowToArea(pWindow, available, WindowPlace::Centre);
    if (pWindow->layout())
        pWindow->layout()->activate();
    QCoreApplication::processEvents();
    if (!available.contains(pWindow->geometry()))
        return ::testing::AssertionFailure() << "window " << pWindow->geometry().x() << "," << pWindow->geometry().y()
                                             << " " << pWindow->width() << "x" << pWindow->height();
    for (const QWidget* control : pWindow->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(pWindow) || control->isWindow() || InsideScrollingPart(control, pWindow))
            continue;
        const QRect rc(control->mapTo(pWindow, QPoint(0, 0)), control->size());
        if (!pWindow->rect().contains(rc)) {
            const auto* button = qobject_cast<const QAbstractButton*>(control);
            return ::testing::AssertionFailure()
                   << control->metaObject()->className() << " \""
                   << (button ? button->text() : control->objectName()).toStdString() << "\" at " << rc.x() << ","
                   << rc.y() << " " << rc.width() << "x" << rc.height() << " outside " << pWindow->width() << "x"
                   << pWindow->height();
        }
    }
    return ::testing::AssertionSuccess();
}

// The small screens every large dialog is checked on: 1024 x 768 and 800 x 600, which are
// also what 2048 x 1536 and 1600 x 1200 screens offer at scale factor 2, and a
// 1600 x 1000 screen at scale factor 2.
inline const QRect SMALL_SCREENS[] = {QRect(0, 0, 1024, 768), QRect(0, 0, 800, 600), QRect(0, 0, 800, 500)};
