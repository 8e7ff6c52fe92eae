// Joining dropped nodes to a node by arcs (see ConnectByDrop.h).
#include "edit/ConnectByDrop.h"

#include "document/InsertTools.h"
#include "edit/HitTest.h"
#include "edit/InsertObject.h"
#include "edit/Selection.h"

#include <vector>

bool AreObjectsLinked(const CDocTables& doc, int a, int b)
{
    // Arcs store the ids of their end objects, not table indices, so both indices are translated
    // first.
    const int idA = doc.m_pObjects[a].nId;
    const int idB = doc.m_pObjects[b].nId;
    for (int i = 0, count = doc.ObjectCount(); i < count; ++i) {
        const ObjectRecord& o = doc.m_pObjects[i];
        if (o.nKind != OBJ_ARC)
            continue;
        const int s = o.anEndObjectId[0];
        const int e = o.anEndObjectId[1];
        if ((s == idA && e == idB) || (s == idB && e == idA))
            return true;
    }
    return false;
}

int DropTargetNode(const CanvasEditState& state, POINT pt)
{
    // Works on the global document, so state has to belong to that one.
    const CDocTables& doc = Doc();
    if (!HasMainSelection(doc))
        return -1;
    const ObjectHit hit = HitTestObjects(state, TRUE, pt);
    const int n = hit.nObject;
    const int nMain = doc.m_docHeader.nMainSel;
    // The negative index is ruled out before n is used to read the tables.
    if (hit.nKind != HIT_NODE || n < 0 || n == nMain || IsSelected(doc, n) || doc.m_pObjects[n].bFixed)
        return -1;
    // Only a link to the main selection rules the target out. Other selected nodes may be joined
    // to it already; ConnectSelectedNodesTo passes over those one by one.
    return AreObjectsLinked(doc, n, nMain) ? -1 : n;
}

DropArcs ConnectSelectedNodesTo(CDocTables& doc, CanvasEditState& edit, int t, int nStartEnd, int nEndEnd)
{
    // The nodes are listed first: every new arc joins the table (selected) as it is made.
    std::vector<int> nodes;
    // The target is left out even if it is selected, since it would otherwise get an arc to
    // itself.
    ForEachSelected(doc, [&](int s) {
        if (doc.m_pObjects[s].nKind == OBJ_NODE && s != t)
            nodes.push_back(s);
    });
    DropArcs made;
    for (const int s : nodes) {
        if (AreObjectsLinked(doc, t, s))
            continue;
        // Both references are used only until AddObject; afterwards the records are reached by
        // index again, so nothing here depends on the table staying in place.
        const ObjectRecord& from = doc.m_pObjects[t];
        const ObjectRecord& to = doc.m_pObjects[s];
        NewObject arc;
        arc.nKind = OBJ_ARC;
        arc.nShape = ARC_STRAIGHT;
        arc.pt1 = POINT{from.xCenter, from.yCenter};
        arc.pt2 = POINT{to.xCenter, to.yCenter};
        arc.ptCenter = POINT{(from.xCenter + to.xCenter) / 2, (from.yCenter + to.yCenter) / 2};
        const int n = AddObject(doc, edit, arc, TOOL_EDIT);
        // Arcs made before the refusal stay in the table, and nLast still names the last of them.
        if (n < 0) {
            made.bComplete = false;
            break;
        }
        ObjectRecord& o = doc.m_pObjects[n];
        // These ids are what AreObjectsLinked looks for, so from here on the pair counts as
        // joined.
        o.anEndObjectId[0] = doc.m_pObjects[t].nId;
        o.anEndObjectId[1] = doc.m_pObjects[s].nId;
        o.anEndPoint[0] = -1;
        o.anEndPoint[1] = -1;
        o.aArcEnd[0].nKind = nStartEnd;
        o.aArcEnd[1].nKind = nEndEnd;
        // Only the selected flag is cleared; the main selection in the header is left for the
        // caller to set.
        doc.m_pObjectWork[n].bSelected = FALSE;
        made.nLast = n;
    }
    return made;
}
