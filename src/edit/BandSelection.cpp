/*
 * Selects what lies wholly inside a rectangle by setting bSelected in the work records and
 * choosing a main selection. Both selecting functions test points already stored in the work
 * records, so these must be up to date before the call. Neither clears bSelected on objects
 * outside the band, so earlier selections remain unless the caller resets them.
 */
#include "edit/BandSelection.h"

namespace {

bool CornersInBand(const RECT& rcBand, const POINT* apt)
{
    for (int k = 0; k < 4; ++k)
        if (!IsInBand(rcBand, apt[k]))
            return false;
    return true;
}

// The path up to its (-1, -1) end; a path with no point is never inside.
bool PathInBand(const RECT& rcBand, const POINT* apt)
{
    int k = 0;
    // The count limit stops the scan when the path has no end mark.
    for (; k < MAX_OUTLINE_POINTS && !(apt[k].x == -1 && apt[k].y == -1); ++k)
        if (!IsInBand(rcBand, apt[k]))
            return false;
    return k > 0;
}

} // namespace

bool IsInBand(const RECT& rcBand, POINT pt)
{
    // The left and top edges belong to the band, the right and bottom do not: 10 to 50 holds 10
    // and 49 but not 50. A band with left beyond right holds nothing.
    return pt.x >= rcBand.left && pt.x < rcBand.right && pt.y >= rcBand.top && pt.y < rcBand.bottom;
}

BOOL SelectObjectsInBand(CDocTables& doc, CanvasEditState& state, const RECT& rcBand)
{
    // Cleared up front, so a band that catches nothing leaves no main selection.
    doc.m_docHeader.nMainSel = -1;
    int nLastArc = -1;
    bool bAny = false;
    for (int i = 0, count = doc.ObjectCount(); i < count; ++i) {
        const ObjectRecord& o = doc.m_pObjects[i];
        ObjectWork& w = doc.m_pObjectWork[i];
        const bool bArc = o.nKind == OBJ_ARC;
        // A record of no known kind (a damaged document) is never selected.
        const bool bInside = bArc ? PathInBand(rcBand, w.ptOutline)
                                  : (o.nKind == OBJ_NODE || o.nKind == OBJ_TEXT) && CornersInBand(rcBand, w.ptBox);
        if (!bInside)
            continue;
        w.bSelected = TRUE;
        state.m_bTextRectSelected = FALSE;
        bAny = true;
        if (bArc)
            nLastArc = i;
        else
            doc.m_docHeader.nMainSel = i;
    }
    // Arcs count only when no node or text was caught: node 2 and arc 5 give 2, arcs 3 and 5 give
    // 5.
    if (doc.m_docHeader.nMainSel < 0)
        doc.m_docHeader.nMainSel = nLastArc;
    return bAny ? TRUE : FALSE;
}

BOOL SelectTextRectsInBand(CDocTables& doc, CanvasEditState& state, const RECT& rcBand)
{
    int nLast = -1;
    for (int i = 0, count = doc.ObjectCount(); i < count; ++i) {
        ObjectWork& w = doc.m_pObjectWork[i];
        if (!doc.m_pObjects[i].bTextSeparate || !CornersInBand(rcBand, w.ptTextBox))
            continue;
        w.bSelected = TRUE;
        nLast = i;
    }
    // Nothing caught leaves the main selection and the mode flag as they were.
    if (nLast < 0)
        return FALSE;
    doc.m_docHeader.nMainSel = nLast;
    state.m_bTextRectSelected = TRUE;
    return TRUE;
}
