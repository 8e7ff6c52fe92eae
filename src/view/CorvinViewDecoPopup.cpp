// The commands of the decorated-text popup. The record changes are
// edit/DecoTextCommands.h; saving the picture as a file belongs to the layers above the
// view, which hand it in as s_fnSaveDecoTextImage.
#include "view/CorvinView.h"

#include "decotext/DecoTextChangeGuard.h"
#include "edit/DecoTextCommands.h"
#include "edit/Selection.h"
#include "view/ViewCommandIds.h"

bool CCorvinView::OnDecoTextCommand(int nID)
{
    switch (nID) {
    case ID_VIEW_DECO_ACTUAL_SIZE: ApplyDecoTextChange(DECO_ACTUAL_SIZE); return true;
    case ID_VIEW_DECO_NO_SLANT: ApplyDecoTextChange(DECO_NO_SLANT); return true;
    case ID_VIEW_DECO_NO_BEND: ApplyDecoTextChange(DECO_NO_BEND); return true;
    case ID_VIEW_DECO_NO_LAYOUT: ApplyDecoTextChange(DECO_NO_LAYOUT); return true;
    case ID_VIEW_DECO_NO_MARGINS: ApplyDecoTextChange(DECO_NO_MARGINS); return true;
    case ID_VIEW_DECO_HALF_MARGINS: ApplyDecoTextChange(DECO_HALF_MARGINS); return true;
    case ID_VIEW_DECO_FULL_MARGINS: ApplyDecoTextChange(DECO_FULL_MARGINS); return true;
    case ID_VIEW_DECO_MARGIN_LINK: ToggleMarginLink(); return true;
    case ID_VIEW_DECO_SAVE_IMAGE: SaveDecoTextImage(); return true;
    default: return false;
    }
}

void CCorvinView::ApplyDecoTextChange(int nCommand)
{
    const auto cmd = static_cast<DecoTextCommand>(nCommand);
    if (!DecoTextCommandChangesMain(Doc(), cmd))
        return;
    // A change whose every picture was refused (too large for the document) leaves the
    // texts and the undo list as they were.
    const QString snapshot = TakeUndoSnapshot();
    DecoTextChangeGuard guard;
    const int nChanged = ApplyDecoTextCommand(Doc(), cmd);
    KeepUndoSnapshot(snapshot, nChanged > guard.Restore());
    Redraw(TRUE);
    UpdatePropertyPane(TRUE);
}

void CCorvinView::SaveDecoTextImage()
{
    CDocTables& doc = Doc();
    if (!HasMainSelection(doc) || !s_fnSaveDecoTextImage)
        return;
    const int n = doc.m_docHeader.nMainSel;
    const QString path = WriteDecoTextPicture(doc, n);
    if (path.isEmpty())
        return;
    s_fnSaveDecoTextImage(path, DecoTextImageName(doc.m_pObjects[n]));
}
