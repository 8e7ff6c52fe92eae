// Undo and redo: the view's share over the snapshot store (edit/UndoStore.h) is the
// refresh after a step.
#include "view/CorvinView.h"

#include "document/DocTables.h"

void CCorvinView::PushUndo()
{
    ++m_nSnapshotsTaken;
    PushSnapshot(*this, Doc());
}

QString CCorvinView::TakeUndoSnapshot()
{
    return TakeSnapshotBeforeChange(*this, Doc());
}

void CCorvinView::KeepUndoSnapshot(const QString& strPath, bool bKeep)
{
    if (!bKeep) {
        DropTakenSnapshot(strPath);
        return;
    }
    ++m_nSnapshotsTaken;
    PushTakenSnapshot(*this, strPath);
}

void CCorvinView::UndoRedo(BOOL bUndo)
{
    // The in-place editor holds a text of the document shown now.
    if (m_nEditObject >= 0)
        return;
    const float fZoomBefore = Doc().m_docHeader.fZoom;
    if (RestoreSnapshot(*this, Doc(), bUndo) != UndoStep::Restored)
        return;

    // Nothing is selected, no side or text rectangle either; what the pointer grabbed or
    // hovered may be gone.
    m_nSelEdge = -1;
    m_bTextRectSelected = FALSE;
    m_nHitObject = -1;
    m_nHoverObject = -1;

    DocHeader& h = Doc().m_docHeader;
    h.fZoom = ZoomInRange(h.fZoom);
    if (h.fZoom != fZoomBefore) {
        UpdateZoomConsole();
        m_bEraseBkgnd = TRUE;
        m_bBackDirty = true;
    }
    // The canvas size may differ; the scroll position stays the one in use.
    UpdateScrollSizes();
    // The objects the step left as the last paint drew them take back what that paint
    // left them: the repaint draws only where the document changed, as after an edit.
    m_damage.AdoptUnchanged(PaintContentKey());
    RedrawNow();
    SetModifiedFlag();
    RefreshStatusBar();
    UpdatePropertyPane(TRUE);
}
