// The view's text commands: the text dialog on the selection, the alignment, look,
// boldness and box of the selected texts, and the clipboard of the in-place editor. The
// record changes are edit/TextCommands.h; the view asks, takes the snapshot and redraws.
#include "view/CorvinView.h"

#include "decotext/3DText.h"
#include "document/DocTables.h"
#include "edit/InPlaceText.h"
#include "edit/Selection.h"
#include "edit/TextCommands.h"
#include "platform/MessageBox.h"
#include "view/MyEdit.h"
#include "view/TextDlg.h"
#include "view/ViewCommandIds.h"

bool CCorvinView::OnTextCommand(int nID)
{
    switch (nID) {
    case ID_VIEW_EDIT_TEXT: EditText(); return true;
    case ID_VIEW_TEXT_LEFT_TOP: AlignTextLeftTop(); return true;
    case ID_VIEW_TEXT_ONLY: SetTextOnly(); return true;
    case ID_VIEW_TEXT_CENTER: CenterTextRect(); return true;
    case ID_VIEW_TOGGLE_BOLD: ToggleBold(); return true;
    case ID_VIEW_FIT_BOX_TO_TEXT: FitBoxToText(); return true;
    case ID_VIEW_SELECT_OBJECT_OF_TEXT: SelectObjectOfText(); return true;
    case ID_VIEW_CENTER_TEXT_H: CenterTextRectOnObject(FALSE); return true;
    case ID_VIEW_CENTER_TEXT_V: CenterTextRectOnObject(TRUE); return true;
    case ID_VIEW_EDIT_COPY:
    case ID_VIEW_EDIT_CUT:
    case ID_VIEW_EDIT_PASTE: return OnEditorClipboard(nID);
    default: return false;
    }
}

BOOL CCorvinView::EditText()
{
    if (!HasMainSelection(Doc()))
        return FALSE;
    if (m_nHoverObject > -1)
        StopHoverAnimation();
    const int nMain = Doc().m_docHeader.nMainSel;
    CTextDlg dlg(this);
    dlg.m_strText = FieldText(Doc().m_pObjects[nMain]);
    if (RunTextDlg(dlg) != QDialog::Accepted)
        return FALSE;

    bool bAll = true;
    if (CountSelected(Doc()) > 1) {
        const int nAnswer = ShowMessage(30099, this, QString(), MB_YESNOCANCEL | MB_ICONQUESTION);
        if (nAnswer == IDCANCEL)
            return FALSE;
        bAll = nAnswer == IDYES;
    }
    // The snapshot goes on the undo list only when some text was stored: an edit refused
    // for every object leaves the lists as they were.
    const QString snapshot = TakeSnapshotBeforeChange(*this, Doc());
    bool bChanged = false;
    bool bTooLarge = false;
    const auto store = [&](int i) {
        const ObjectRecord kept = Doc().m_pObjects[i];
        const ObjectWork keptWork = Doc().m_pObjectWork[i];
        if (StoreObjectText(Doc(), i, dlg.m_strText) == TextStore::DecoTextEmptied) {
            ShowMessage(30327, this, QString(), MB_OK | MB_ICONINFORMATION);
            return;
        }
        // A decorated text whose new picture cannot be drawn (too large a bitmap) or
        // would be too large for the document keeps its text and its picture; the latter
        // has been told already, naming the text.
        if (Doc().m_pObjects[i].nKind == OBJ_TEXT && !DecoText().Make3DText(i)) {
            Doc().m_pObjects[i] = kept;
            Doc().m_pObjectWork[i] = keptWork;
            bTooLarge = bTooLarge || !DecoText().LastBuildRefused();
            return;
        }
        bChanged = true;
    };
    if (bAll)
        ForEachSelected(Doc(), store);
    else
        store(nMain);
    if (bTooLarge)
        ShowMessage(30013, this, QString(), MB_OK | MB_ICONWARNING);
    if (!bChanged) {
        DropTakenSnapshot(snapshot);
        return FALSE;
    }
    PushTakenSnapshot(*this, snapshot);
    Redraw(TRUE);
    return TRUE;
}

void CCorvinView::AlignTextLeftTop()
{
    if (!HasMainSelection(Doc()))
        return;
    PushUndo();
    if (::AlignTextLeftTop(Doc())) {
        UpdatePropertyPane(TRUE);
        Redraw(TRUE);
    }
}

void CCorvinView::SetTextOnly()
{
    if (!HasMainSelection(Doc()))
        return;
    PushUndo();
    if (::SetTextOnly(Doc())) {
        UpdatePropertyPane(TRUE);
        Redraw(TRUE);
    }
}

void CCorvinView::CenterTextRect()
{
    if (!HasSeparatedTextSelected(Doc()))
        return;
    if (m_nHoverObject > -1)
        StopHoverAnimation();
    PushUndo();
    ::CenterTextRectOnObject(Doc(), true, true);
    Redraw(TRUE);
}

void CCorvinView::ToggleBold()
{
    if (!HasMainSelection(Doc()))
        return;
    PushUndo();
    if (::ToggleBold(Doc())) {
        UpdatePropertyPane(TRUE);
        Redraw(TRUE);
    }
}

void CCorvinView::FitBoxToText()
{
    if (!HasMainSelection(Doc()))
        return;
    if (m_nHoverObject > -1)
        StopHoverAnimation();
    PushUndo();
    ::FitBoxToText(Doc());
    UpdatePropertyPane(TRUE);
    Redraw(TRUE);
}

void CCorvinView::SelectObjectOfText()
{
    m_bTextRectSelected = FALSE;
    Redraw(FALSE);
}

void CCorvinView::CenterTextRectOnObject(BOOL bVertical)
{
    if (!HasMainSelection(Doc()))
        return;
    PushUndo();
    ::CenterTextRectOnObject(Doc(), !bVertical, bVertical != FALSE);
    Redraw(TRUE);
}

bool CCorvinView::OnEditorClipboard(int nID)
{
    if (m_nEditObject < 0 || m_pEdit == nullptr)
        return false;
    switch (nID) {
    case ID_VIEW_EDIT_COPY: m_pEdit->copy(); break;
    case ID_VIEW_EDIT_CUT: m_pEdit->cut(); break;
    default: m_pEdit->paste(); break;
    }
    return true;
}
