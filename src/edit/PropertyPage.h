// Which page the property pane shows for the selection.
#pragma once

#include "document/DocTables.h"
#include "tables/OptionNames.h" // the pages by their number: PAGE_NONE .. PAGE_TEXT

// The page for the main selection: the view's without one; a node's or a decorated
// text's, or its side's (PAGE_EDGE) while side nSelEdge (0..3) is selected; an arc's, or
// its end's while DocHeader::nSubSel names an end (0 or 9); the empty page for any other
// kind.
int PropertyPageFor(const CDocTables& doc, int nSelEdge);
// The page of object nObject selected alone, as a click selects it (no side, no end); the
// empty page for any other kind.
int ObjectPropertyPage(const CDocTables& doc, int nObject);
