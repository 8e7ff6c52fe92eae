#include "properties/MyGridCtrl.h"

#include "decotext/3DText.h"
#include "document/CanvasHost.h"
#include "document/DocTables.h"
#include "platform/Sjis.h"
#include "properties/PaneEdit.h"
#include "properties/PropertiesWnd.h"
#include "shapes/ShapeObjects.h"
#include "tables/OptionNames.h"

CMyGridCtrl::CMyGridCtrl(CPropertiesWnd* pPane) : CPropertyGrid(pPane), m_pPane(pPane) {}

QByteArray VariantToText(const QVariant& value)
{
    return Sjis::FromUnicode(value.toString());
}

void CMyGridCtrl::OnPropertyChanged(CGridProperty* pRow) const
{
    if (!pRow)
        return;
    // Only a page the pane built takes edits.
    if (FindOption(PropertyCaptions, m_pPane->windowTitle()) < 0)
        return;
    const QString strGroup = pRow->GetParent() ? pRow->GetParent()->GetName() : QString();
    const QString strRow = pRow->GetName();

    Host().PushUndo(); // every edit, also one that changes nothing

    const PaneGroup group = FindGroup(strGroup);
    const RowEditFn fnEdit = group == PaneGroup::Count ? nullptr : FindRowEdit(group, FindRow(group, strRow));
    if (!fnEdit) {
        CPropertyGrid::OnPropertyChanged(pRow);
        return;
    }
    const int n = m_pPane->m_nShownObject;
    if (group != PaneGroup::View) {
        // A page left over from an object that is gone or no longer the main selection
        // takes no edit: the pane shows the selection as it is now instead.
        const CDocTables& doc = Doc();
        if (n < 0 || n >= doc.ObjectCount() || n != doc.m_docHeader.nMainSel) {
            // Once the editor has closed on its row: the rows go with the rebuild.
            CPropertiesWnd* pane = m_pPane;
            RunAfterEdit([pane] { pane->RebuildForSelection(); });
            return;
        }
    }
    PaneEdit edit{*m_pPane, *pRow, n, false, false, {}};
    fnEdit(edit);
    if (group != PaneGroup::View && edit.bChanged)
        FollowUp(n, edit.bOutline, edit.fnRenderFailed);
    CPropertyGrid::OnPropertyChanged(pRow);
}

void CMyGridCtrl::FollowUp(int nObject, bool bOutline, const std::function<void()>& fnRenderFailed) const
{
    if (bOutline) {
        Shapes().m_nodeSub.MakeNodePoints(nObject);
        Shapes().m_arcSub.UpdateAttachedArcEnds(nObject);
    }
    if (Doc().m_pObjects[nObject].nKind == OBJ_TEXT && !DecoText().Make3DText(nObject) && fnRenderFailed)
        fnRenderFailed();
    m_pPane->AdjustLayout();
    Host().RedrawNow();
    Host().SetModifiedFlag();
    Host().RefreshStatusBar();
}
