// The cursors drawn for the editor (res/cursors, made by tools/cursors), by file name,
// with the hot spot stored in the picture's text "HotSpot". The canvas view and the
// dialogs below it (the plus-object library's block cursor) share them.
#pragma once

#include <QCursor>

// The arrow when the picture cannot be read.
QCursor LoadDrawnCursor(const char* name);
