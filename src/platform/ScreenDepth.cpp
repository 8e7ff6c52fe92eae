/*
 * Answers from the override while one is set, otherwise from Qt's primary screen.
 */
#include "platform/ScreenDepth.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
int g_overrideDepth = 0;
} // namespace

int ScreenColorDepth()
{
    if (g_overrideDepth > 0)
        return g_overrideDepth;
    // With a plain QCoreApplication, or none, the cast gives null and no screen is queried.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 32;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->depth() : 32;
}

void OverrideScreenColorDepth(int depth)
{
    g_overrideDepth = depth > 0 ? depth : 0;
}
