/*
 * Answers questions about the selection and replaces it by kind. The queries go through
 * ForEachSelected, which pairs each object record with the work record of the same index.
 * SelectByKind is the writer: one pass sets every flag, then the main selection follows the last
 * match.
 */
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

namespace {

bool MatchesKind(const ObjectRecord& o, int nKind)
{
    switch (nKind) {
    case SELECT_ALL: return true;
    case SELECT_NODES: return o.nKind == OBJ_NODE;
    case SELECT_ARCS: return o.nKind == OBJ_ARC;
    case SELECT_TEXT_RECTS: return o.bTextSeparate && o.szText[0] != '\0';
    default: return false;
    }
}

} // namespace

bool SelectByKind(CDocTables& doc, int nKind, BOOL& bTextRect)
{
    int nLast = -1;
    for (int i = 0, count = doc.ObjectCount(); i < count; ++i) {
        const bool bMatch = MatchesKind(doc.m_pObjects[i], nKind);
        doc.m_pObjectWork[i].bSelected = bMatch ? TRUE : FALSE;
        if (bMatch)
            nLast = i;
    }
    // The flags have been cleared by now even without a match; the return spares just the main
    // selection and bTextRect.
    if (nLast < 0)
        return false;
    doc.m_docHeader.nMainSel = nLast;
    bTextRect = nKind == SELECT_TEXT_RECTS ? TRUE : FALSE;
    return true;
}
