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
