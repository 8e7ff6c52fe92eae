// Inserting a flare from the ribbon's flare gallery.
#pragma once

#include "document/CanvasEditState.h"
#include "document/DocTables.h"

#include "platform/Picture.h"

#include <QString>

#include <memory>

// What a message calls flare nFlare (0-based): its name in the gallery.
QString FlareName(int nFlare);

// The picture of a flare node: the flare keyed on white, as a PNG stream. The caller
// asks the document's picture budget for it (AdmitPicture) before anything changes.
std::shared_ptr<Picture> FlareNodePicture(const QImage& keyed);

// Appends an image node holding `picture` (FlareNodePicture) at its own 113 x 113
// size, centred at (x, y), with (x, y)-(x2, y2) as its end points, drawn at translucency
// 3 so that its dark parts let the canvas show through. The new node is selected. Its
// index; -1 for a picture without pixels or a full table (the creator tells the user).
// The caller takes the undo snapshot and clears the selection first.
int InsertFlare(CDocTables& doc, CanvasEditState& edit, const std::shared_ptr<Picture>& picture, int x, int y, int x2,
                int y2);
