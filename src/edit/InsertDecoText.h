// Inserting a decorated text from the ribbon's gallery.
#pragma once

#include "document/CanvasEditState.h"
#include "document/DocTables.h"

// Appends a decorated text of gallery preset nPreset, centred on the visible part of the
// canvas (rcVisible, document pixels; on the canvas's middle along a side where the
// canvas is narrower than the view), builds its picture and makes it the only selected
// object and the main selection. Its index; -1 when the table is full or the picture
// cannot be built, and then the tables are as they were. The caller checks the room
// (CanAddObjects) and takes the undo snapshot first.
int InsertDecoText(CDocTables& doc, CanvasEditState& edit, int nPreset, const RECT& rcVisible);

// The visible part of the canvas in document pixels: the client area (w x h) moved by the
// scroll position and divided by the zoom, each coordinate truncated.
RECT VisibleCanvasRect(const DocHeader& hdr, int nClientWidth, int nClientHeight);
