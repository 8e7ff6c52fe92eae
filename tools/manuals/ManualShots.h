// The manuals' screenshots, taken from the editor itself running on the offscreen
// platform: its window, ribbon, property pane and dialogs over sample documents.
#pragma once

#include "ManualPdf.h"

#include <QSet>
#include <QString>

// Runs the editor (settings and work files in workDir) and takes every screenshot of the
// table in ManualShots.cpp; commandNames gets every name the ribbon and the menus show a
// command under. Returns an empty string, or what went wrong.
QString TakeScreenshots(const QString& workDir, ShotImages& shots, QSet<QString>& commandNames);
