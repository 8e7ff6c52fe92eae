// The context menus of the canvas: the right-button release selects what lies under the
// pointer and opens its popup (view/ViewMenuTables.h), its items greyed and ticked from
// the current state (edit/ContextMenuStates.h); the chosen command goes to the view.
#include "view/CorvinView.h"

#include "document/DisplaySwitches.h"
#include "edit/ClipboardPaste.h"
#include "edit/ContextMenuStates.h"
#include "edit/Selection.h"
#include "platform/Profile.h"
#include "view/ViewMenuTables.h"

#include <QMenu>

std::unique_ptr<QMenu> CCorvinView::BuildContextMenu(int nPopup)
{
    MenuStateInputs in;
    // Enabled exactly when a paste would take something.
    in.bClipboardHasData = GetClipboardKind() != CLIP_NONE;
    in.bArcPatternCopied = m_bArcPatternCopied != FALSE;
    in.bArcEndCopied = m_bArcEndCopied != FALSE;
    in.bDspRound = DisplaySwitches().m_bDspRound != FALSE;
    in.nWakuRendo = Profile::GetInt(QStringLiteral("Last"), QStringLiteral("WakuRendo"), 0);

    auto menu = std::make_unique<QMenu>(this);
    QMenu* current = menu.get();
    for (const MenuRow& row : ViewPopupRows(nPopup)) {
        switch (row.kind) {
        case MENU_ITEM: {
            QAction* action = current->addAction(QString::fromUtf8(row.text));
            const int nID = row.nID;
            action->setData(nID);
            action->setEnabled(IsMenuItemEnabled(Doc(), in, nPopup, nID));
            if (IsMenuItemChecked(Doc(), in, nPopup, nID)) {
                action->setCheckable(true);
                action->setChecked(true);
            }
            connect(action, &QAction::triggered, this, [this, nID] {
                OnCommand(nID);
                emit userActionEnded();
            });
            break;
        }
        case MENU_SEPARATOR: current->addSeparator(); break;
        case MENU_SUBMENU: current = current->addMenu(QString::fromUtf8(row.text)); break;
        case MENU_SUBMENU_END: current = menu.get(); break;
        }
    }
    return menu;
}

int CCorvinView::SelectForContextMenu(POINT P)
{
    const ObjectHit hit = HitTestObjects(FALSE, P);
    CDocTables& doc = Doc();
    if (hit.nKind == HIT_NONE || hit.nObject < 0) {
        ClearSelection();
        const DocHeader& h = doc.m_docHeader;
        const bool bOutside = P.x > static_cast<int>(static_cast<float>(h.nCanvasWidth) * h.fZoom)
            || P.y > static_cast<int>(static_cast<float>(h.nCanvasHeight) * h.fZoom);
        return bOutside ? -1 : POPUP_VIEW;
    }
    const int n = hit.nObject;
    // The menu acts on what was clicked: alone unless it already belongs to the selection.
    if (!IsSelected(doc, n)) {
        for (int i = 0, count = doc.ObjectCount(); i < count; ++i)
            doc.m_pObjectWork[i].bSelected = FALSE;
    }
    doc.m_docHeader.nMainSel = n;
    doc.m_pObjectWork[n].bSelected = TRUE;
    int nPopup = POPUP_DECO_TEXT;
    if (hit.bTextRect) {
        nPopup = POPUP_TEXT;
        m_bTextRectSelected = TRUE;
    } else if (hit.nKind == HIT_NODE) {
        nPopup = doc.m_pObjects[n].pPicture ? POPUP_IMAGE : POPUP_NODE;
        m_bTextRectSelected = FALSE;
    } else if (hit.nKind == HIT_ARC) {
        doc.m_docHeader.nSubSel = hit.nArcPart;
        nPopup = hit.nArcPart == ARC_PART_START || hit.nArcPart == ARC_PART_END ? POPUP_END : POPUP_ARC;
        m_bTextRectSelected = FALSE;
    }
    UpdatePropertyPane(TRUE);
    Redraw(FALSE);
    return nPopup;
}

void CCorvinView::OnRButtonUp(unsigned /*nFlags*/, const QPoint& point)
{
    // The menus' commands change objects the open editor holds by index: the click ends
    // the editing first, as a left press beside the editor does.
    if (m_nEditObject >= 0 && !PressBesideInPlaceEditor())
        return;
    if (m_nHoverObject > -1)
        StopHoverAnimation();
    const POINT s = GetScrollPosition();
    const POINT P{point.x() + s.x, point.y() + s.y};
    m_ptInsert = P;
    int nPopup = POPUP_ZOOM;
    if (HitTestZoomConsole(FALSE, point.x(), point.y()) == CONSOLE_OFF)
        nPopup = SelectForContextMenu(P);
    if (nPopup < 0)
        return;
    QMenu* menu = BuildContextMenu(nPopup).release();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    m_pContextMenu = menu;
    // Centred across the point, its top at the point.
    const QPoint g = viewport()->mapToGlobal(point);
    menu->popup(QPoint(g.x() - menu->sizeHint().width() / 2, g.y()));
}
