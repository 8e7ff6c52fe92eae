// One of the cursors drawn for the editor (res/cursors) by its file name, with the hot
// spot stored in the picture; the arrow when it cannot be read. The view's cursor table
// is made of these, and the dialogs that show the view's block cursor take it from here.
#pragma once

#include <QCursor>

QCursor ViewDrawnCursor(const char* name);
