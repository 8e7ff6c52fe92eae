// The property pane's page for the selection (see PropertyPage.h).
#include "edit/PropertyPage.h"

#include "edit/Selection.h"

namespace {

int PageOf(const CDocTables& doc, int nObject, int nSelEdge, int nSubSel)
{
    const bool bSide = nSelEdge >= 0 && nSelEdge <= 3;
    switch (doc.m_pObjects[nObject].nKind) {
    case OBJ_NODE:
        return bSide ? PAGE_EDGE : PAGE_NODE;
    case OBJ_ARC:
        return (nSubSel == 0 || nSubSel == 9) ? PAGE_ARC_END : PAGE_ARC;
    case OBJ_TEXT:
        return bSide ? PAGE_EDGE : PAGE_TEXT;
    default:
        return PAGE_NONE;
    }
}

} // namespace

int PropertyPageFor(const CDocTables& doc, int nSelEdge)
{
    if (!HasMainSelection(doc))
        return PAGE_VIEW;
    return PageOf(doc, doc.m_docHeader.nMainSel, nSelEdge, doc.m_docHeader.nSubSel);
}

int ObjectPropertyPage(const CDocTables& doc, int nObject)
{
    if (nObject < 0 || nObject >= doc.ObjectCount())
        return PAGE_NONE;
    return PageOf(doc, nObject, -1, -1);
}
