#include "edit/Selection.h"

bool HasMainSelection(const CDocTables& doc)
{
    const int nMain = doc.m_docHeader.nMainSel;
    return nMain >= 0 && nMain < doc.ObjectCount();
}

bool IsSelected(const CDocTables& doc, int i)
{
    return i >= 0 && i < doc.ObjectCount() && doc.m_pObjectWork[i].bSelected != 0;
}

int CountSelected(const CDocTables& doc)
{
    int n = 0;
    ForEachSelected(doc, [&n](int) { ++n; });
    return n;
}

bool AnySelectedOfKind(const CDocTables& doc, int nKind)
{
    bool found = false;
    ForEachSelected(doc, [&](int i) { found = found || doc.m_pObjects[i].nKind == nKind; });
    return found;
}
