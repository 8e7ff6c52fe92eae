// The in-place text editor over an object: opened by a double click, resized by the
// eight handles of its frame, closed by a press on the canvas, which stores its text.
// The rules of its rectangle and of the stored text are edit/InPlaceText.h; the editor
// widget is CMyEdit.
#include "view/CorvinView.h"

#include "document/DocTables.h"
#include "edit/HitTest.h"
#include "edit/InPlaceText.h"
#include "platform/UnkeptText.h"
#include "view/MyEdit.h"

namespace {

QRect ClientRect(const RECT& rc, POINT scroll)
{
    return QRect(QPoint(rc.left - scroll.x, rc.top - scroll.y), QPoint(rc.right - scroll.x - 1, rc.bottom - scroll.y - 1));
}

} // namespace

void CCorvinView::OnLButtonDblClk(unsigned /*nFlags*/, const QPoint& point)
{
    const POINT P = ViewPointOf(point);
    const ObjectHit hit = HitTestObjects(FALSE, P);
    if (hit.nKind == HIT_NONE) {
        UpdatePropertyPane(TRUE);
        return;
    }
    // A decorated text has its own text commands; it is never typed on the canvas.
    if (hit.nKind == HIT_DECO_TEXT)
        return;
    ClearSelection();
    Doc().m_pObjectWork[hit.nObject].bSelected = TRUE;
    Doc().m_docHeader.nMainSel = hit.nObject;
    m_bTextRectSelected = hit.bTextRect;
    UpdatePropertyPane(TRUE);
    BeginInPlaceEdit(hit.nObject);
}

BOOL CCorvinView::BeginInPlaceEdit(int n)
{
    if (n < 0 || n >= Doc().ObjectCount())
        return FALSE;
    if (m_nHoverObject >= 0)
        StopHoverAnimation();
    DiscardInPlaceEditor();

    const ObjectRecord& o = Doc().m_pObjects[n];
    m_pEdit = new CMyEdit(viewport(), o.bWordWrap, o.nAlignH);
    connect(m_pEdit, &CMyEdit::informationText, this, [this](const QString& text) { emit informationText(text, false); });
    m_rcEdit = InPlaceEditRect(n);
    m_nEditObject = n;
    RedrawNow();
    m_pEdit->setGeometry(ClientRect(m_rcEdit, GetScrollPosition()));
    // An editor that could not be set up leaves no editing open: its close would store a
    // text that no editor ever showed.
    if (!m_pEdit->SetUp(n)) {
        DiscardInPlaceEditor();
        return FALSE;
    }
    return TRUE;
}

void CCorvinView::DiscardInPlaceEditor()
{
    const bool wasOpen = m_pEdit != nullptr || m_nEditObject >= 0;
    delete m_pEdit;
    m_pEdit = nullptr;
    m_bEditResize = FALSE;
    if (m_nEditObject >= 0 && m_nEditObject < Doc().ObjectCount())
        Doc().m_pObjectWork[m_nEditObject].nTextLines = 0;
    m_nEditObject = -1;
    if (wasOpen)
        RedrawNow();
}

void CCorvinView::EndInPlaceEdit()
{
    SetOverlay(nullptr, RECT{});
    const int n = m_nEditObject;
    if (m_pEdit == nullptr || n < 0 || n >= Doc().ObjectCount()) {
        // Nothing was read from an editor: the object keeps its text.
        DiscardInPlaceEditor();
        return;
    }
    const QByteArray text = m_pEdit->StoredText();
    delete m_pEdit;
    m_pEdit = nullptr;
    if (InPlaceTextDiffers(Doc().m_pObjects[n], text))
        PushUndo();
    StoreInPlaceText(Doc(), n, text, m_rcEdit);
    m_nEditObject = -1;
    m_bEditResize = FALSE;
    Redraw(TRUE);
    // The pane shows the stored text (and a separated text's rectangle).
    UpdatePropertyPane(TRUE);
    setFocus(Qt::MouseFocusReason);
}

bool CCorvinView::ConfirmInPlaceText()
{
    if (m_pEdit == nullptr || m_nEditObject < 0 || m_nEditObject >= Doc().ObjectCount())
        return true;
    if (ConfirmUnkeptCharacters(this, m_pEdit->toPlainText()))
        return true;
    m_pEdit->setFocus(Qt::OtherFocusReason);
    return false;
}

bool CCorvinView::CommitInPlaceEdit()
{
    return m_pEdit == nullptr || CloseInPlaceEditor(false);
}

bool CCorvinView::PressBesideInPlaceEditor()
{
    return CloseInPlaceEditor(true);
}

bool CCorvinView::CloseInPlaceEditor(bool bClearSelection)
{
    // Going back to the text leaves the editor, and the selection under it, as they were.
    if (!ConfirmInPlaceText())
        return false;
    if (bClearSelection)
        ClearSelection();
    EndInPlaceEdit();
    // The editor's count of typed bytes goes with it.
    emit informationText(QString(), false);
    return true;
}

void CCorvinView::DrawEditRectFeedback(POINT pt)
{
    const DocHeader& h = Doc().m_docHeader;
    const int maxRight = static_cast<int>(h.nCanvasWidth * h.fZoom);
    const int maxBottom = static_cast<int>(h.nCanvasHeight * h.fZoom);
    const RECT r = DragEditRect(m_rcEdit, m_nEditHandle, pt, maxRight, maxBottom);
    const POINT scroll = GetScrollPosition();
    m_rcDragResult = RECT{r.left - scroll.x, r.top - scroll.y, r.right - scroll.x, r.bottom - scroll.y};
    const std::array<POINT, 4> corners{POINT{r.left, r.top}, POINT{r.right, r.top}, POINT{r.right, r.bottom},
                                       POINT{r.left, r.bottom}};
    ShowDragOutline(corners, static_cast<int>(5 * h.fZoom), FALSE);
}

BOOL CCorvinView::ResizeEditRect()
{
    const RECT r = m_rcDragResult;
    SetOverlay(nullptr, RECT{});
    if (r.right <= r.left || r.bottom <= r.top || m_pEdit == nullptr)
        return FALSE;
    const POINT scroll = GetScrollPosition();
    m_rcEdit = RECT{r.left + scroll.x, r.top + scroll.y, r.right + scroll.x, r.bottom + scroll.y};
    m_pEdit->hide();
    RedrawNow();
    m_pEdit->setGeometry(ClientRect(m_rcEdit, scroll));
    m_pEdit->show();
    m_pEdit->setFocus(Qt::MouseFocusReason);
    return TRUE;
}

void CCorvinView::FollowScrollWithEditor()
{
    if (m_pEdit != nullptr)
        m_pEdit->move(ClientRect(m_rcEdit, GetScrollPosition()).topLeft());
}
