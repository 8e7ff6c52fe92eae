// Which page the property pane shows for the selection.
#pragma once

#include "document/DocTables.h"
#include "tables/OptionNames.h" // the pages by their number: PAGE_NONE .. PAGE_TEXT

#include <cstddef>
#include <vector>

// The page for the main selection: the view's without one; a node's or a decorated
// text's, or its side's (PAGE_EDGE) while side nSelEdge (0..3) is selected; an arc's, or
// its end's while DocHeader::nSubSel names an end (0 or 9); the empty page for any other
// kind.
int PropertyPageFor(const CDocTables& doc, int nSelEdge);
// The page of object nObject selected alone, as a click selects it (no side, no end); the
// empty page for any other kind.
int ObjectPropertyPage(const CDocTables& doc, int nObject);
// One object of each kind and shape of the document's objects that show a page, those of
// the kinds and shapes more objects have first: the first object the user selects is most
// likely one of them. Ahead of them all one object of each page, so that whatever the
// first selection is, its page comes among the first; `nEachPage` is told how many.
std::vector<int> ObjectsOfEachPage(const CDocTables& doc, size_t& nEachPage);
