// The editor's executable run on an X server of the test's own: the server on a free
// display, and the environment that gives the editor its own settings, work, cache and
// runtime folders under a temporary home.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QRgb>
#include <QString>

// An X server on a free display; the display's name, empty when none could be started.
// With `bKeepState` it keeps its resource database when its last client leaves, as a
// desktop's server does (the session keeps a client), so that what a test loads into it
// before the editor starts is still there when the editor connects.
QString StartXServer(QProcess& server, bool bKeepState = false);

// The editor's environment on the display with its folders below `home` (made here):
// settings in home/config, work files in home/tmp.
QProcessEnvironment EditorEnvironment(const QString& home, const QString& display);

// This process's environment with DISPLAY naming the given server, for the tools a test
// runs on it (xdotool, xrdb, import).
QProcessEnvironment DisplayEnvironment(const QString& display);

// The bounds of the pixels on the display's screen within `tolerance` of one colour in each
// channel, from a screenshot.
QRect ColourOnScreen(const QString& display, QRgb colour, int tolerance = 0);

// Kills the editor if it still runs (a changed document would make it ask) and ends the
// server.
void EndEditorAndServer(QProcess& editor, QProcess& server);
