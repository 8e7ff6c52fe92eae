// The property pane's page for the selection (see PropertyPage.h).
#include "edit/PropertyPage.h"

#include "edit/Selection.h"

int PropertyPageFor(const CDocTables& doc, int nSelEdge)
{
    if (!HasMainSelection(doc))
        return PAGE_VIEW;
    const bool bSide = nSelEdge >= 0 && nSelEdge <= 3;
    switch (doc.m_pObjects[doc.m_docHeader.nMainSel].nKind) {
    case OBJ_NODE:
        return bSide ? PAGE_EDGE : PAGE_NODE;
    case OBJ_ARC: {
        const int nSubSel = doc.m_docHeader.nSubSel;
        return (nSubSel == 0 || nSubSel == 9) ? PAGE_ARC_END : PAGE_ARC;
    }
    case OBJ_TEXT:
        return bSide ? PAGE_EDGE : PAGE_TEXT;
    default:
        return PAGE_NONE;
    }
}
