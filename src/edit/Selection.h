// The selection as the editing code reads it: the main selection (DocHeader::nMainSel)
// and the selected flags of the work records.
#pragma once

#include "document/DocTables.h"

// A main selection among the objects in use; one beyond them (a damaged document) counts
// as none.
bool HasMainSelection(const CDocTables& doc);

bool IsSelected(const CDocTables& doc, int i);

// The objects in use whose work record is selected.
int CountSelected(const CDocTables& doc);

// Whether any selected object in use is of the kind (OBJ_NODE, OBJ_ARC, OBJ_TEXT).
bool AnySelectedOfKind(const CDocTables& doc, int nKind);

// fn(i) for every selected object in use, in table order.
template <typename Fn>
void ForEachSelected(const CDocTables& doc, Fn&& fn)
{
    for (int i = 0, count = doc.ObjectCount(); i < count; ++i)
        if (IsSelected(doc, i))
            fn(i);
}

// What SelectByKind selects.
enum SelectKind : int { SELECT_ALL = 0, SELECT_NODES = 1, SELECT_ARCS = 2, SELECT_TEXT_RECTS = 4 };

// Selects every object (SELECT_ALL), every node (OBJ_NODE only), every arc, or every
// object with a separated, non-empty text, and deselects the others; the last one
// selected becomes the main selection and bTextRect says whether text rectangles are
// the selected part. When nothing matches, the main selection and bTextRect stay.
// Returns whether anything matched.
bool SelectByKind(CDocTables& doc, int nKind, BOOL& bTextRect);
