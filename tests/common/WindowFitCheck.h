// Checks of a dialog on a small screen: fitted into an available area as the editor fits
// it when shown, the window lies inside the area and every button outside a scrolling
// part lies inside the window.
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

// The window pWindow (shown) and its buttons within `available`, pWindow fitted there first
// unless bFitted.
inline ::testing::AssertionResult FitsWithEveryButton(QWidget* pWindow, const QRect& available, bool bFitted = false)
{
    if (!bFitted)
        FitWindowToArea(pWindow, available, WindowPlace::Centre);
    if (pWindow->layout())
        pWindow->layout()->activate();
    QCoreApplication::processEvents();
    if (!available.contains(pWindow->geometry()))
        return ::testing::AssertionFailure() << "window " << pWindow->geometry().x() << "," << pWindow->geometry().y()
                                             << " " << pWindow->width() << "x" << pWindow->height();
    for (const QAbstractButton* button : pWindow->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(pWindow) || InsideScrollingPart(button, pWindow))
            continue;
        const QRect rc(button->mapTo(pWindow, QPoint(0, 0)), button->size());
        if (!pWindow->rect().contains(rc))
            return ::testing::AssertionFailure() << "button \"" << button->text().toStdString() << "\" at " << rc.x()
                                                 << "," << rc.y() << " " << rc.width() << "x" << rc.height()
                                                 << " outside " << pWindow->width() << "x" << pWindow->height();
    }
    return ::testing::AssertionSuccess();
}

// The two small screens every large dialog is checked on.
inline const QRect SMALL_SCREENS[] = {QRect(0, 0, 1024, 768), QRect(0, 0, 800, 600)};
