// Commands on the texts of the selected objects, as record changes: the caller takes the
// undo snapshot before and redraws after.
#pragma once

#include "document/DocTables.h"

// Separates the text rectangle of every selected object with a text from its object, or
// joins it back (a node's text rectangle then becomes its box again). TRUE when at least
// one text rectangle was separated (the view then selects text rectangles).
bool ToggleTextSeparate(CDocTables& doc);

// Fixes the main selection in place or frees it again; nothing without a main selection.
void ToggleFixed(CDocTables& doc);
