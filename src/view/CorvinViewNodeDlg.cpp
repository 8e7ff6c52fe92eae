// The node property dialog opened from the node and image popups.
#include "view/CorvinView.h"

#include "document/DocTables.h"
#include "view/NodeDlg.h"
#include "view/ViewCommandIds.h"

bool CCorvinView::OnNodeDlgCommand(int nID)
{
    if (nID != ID_VIEW_NODE_PROPERTIES)
        return false;
    OnNodeProperties();
    return true;
}

void CCorvinView::OnNodeProperties()
{
    const CDocTables& doc = Doc();
    const int n = doc.m_docHeader.nMainSel;
    // The range tests run first, so a negative or stale index never reaches the table; arcs and
    // texts open nothing.
    if (n < 0 || n >= doc.ObjectCount() || doc.m_pObjects[n].nKind != OBJ_NODE)
        return;
    // Pushed before the dialog runs, so that the undo step precedes any edit made in it.
    PushUndo();
    CNodeDlg dlg(this, window());
    dlg.m_nIndex = n;
    RunNodeDlg(dlg);
    UpdatePropertyPane(TRUE);
}
