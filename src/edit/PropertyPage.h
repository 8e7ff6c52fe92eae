// Which page the property pane shows for the selection.
#pragma once

#include "document/DocTables.h"

// The pages of the property pane, by their number.
enum PropertyPage : int {
    PAGE_EMPTY = 0,
    PAGE_VIEW = 1,
    PAGE_NODE = 2,
    PAGE_SIDE = 3,      // a side of a node or decorated text
    PAGE_ARC = 4,
    PAGE_ARC_END = 5,
    PAGE_DECO_TEXT = 6,
};

// The page for the main selection: the view's without one; a node's or a decorated
// text's, or its side's while side nSelEdge (0..3) is selected; an arc's, or its end's
// while DocHeader::nSubSel names an end (0 or 9); the empty page for any other kind.
int PropertyPageFor(const CDocTables& doc, int nSelEdge);
