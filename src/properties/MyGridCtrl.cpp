#include "properties/MyGridCtrl.h"

#include "decotext/3DText.h"
#include "decotext/DecoTextChangeGuard.h"
#include "document/CanvasHost.h"
#include "document/DocTables.h"
#include "platform/Sjis.h"
#include "properties/PaneEdit.h"
#include "properties/PropertiesWnd.h"
#include "shapes/ShapeObjects.h"
#include "tables/OptionNames.h"

#include <cstring>
#include <utility>
#include <vector>

CMyGridCtrl::CMyGridCtrl(CPropertiesWnd* pPane) : CPropertyGrid(pPane), m_pPane(pPane) {}

QByteArray VariantToText(const QVariant& value)
{
    return Sjis::FromUnicode(value.toString());
}

namespace {

// What an edit of a row can store into: the document header and the records of the
// selected objects (the shown one, and those the edit is copied to), as they were before.
class StoredBefore {
public:
    explicit StoredBefore(const CDocTables& doc) : m_header(doc.m_docHeader)
    {
        for (int i = 0, count = doc.ObjectCount(); i < count; ++i)
            if (doc.m_pObjectWork[i].bSelected || i == doc.m_docHeader.nMainSel)
                m_records.emplace_back(i, doc.m_pObjects[i]);
    }
    bool Changed(const CDocTables& doc) const
    {
        if (std::memcmp(&m_header, &doc.m_docHeader, sizeof m_header) != 0)
            return true;
        for (const auto& [i, record] : m_records)
            if (i >= doc.ObjectCount() || std::memcmp(&record, &doc.m_pObjects[i], sizeof record) != 0)
                return true;
        return false;
    }

private:
    DocHeader m_header;
    std::vector<std::pair<int, ObjectRecord>> m_records;
};

} // namespace

void CMyGridCtrl::OnPropertyChanged(CGridProperty* pRow) const
{
    if (!pRow)
        return;
    // Only a page the pane built takes edits.
    if (FindOption(PropertyCaptions, m_pPane->windowTitle()) < 0)
        return;
    // The snapshot comes before anything is written, and becomes an undo step only when
    // the edit stored something.
    const StoredBefore before(Doc());
    const QString strSnapshot = Host().TakeUndoSnapshot();
    {
        // A decorated text whose new picture is refused keeps what it had.
        DecoTextChangeGuard guard;
        ApplyEdit(*pRow);
        if (guard.Restore())
            Host().RedrawNow();
    }
    Host().KeepUndoSnapshot(strSnapshot, before.Changed(Doc()));
    // Whatever the edit stored (clamped, copied, refused or given up in a dialog), the
    // rows show it.
    m_pPane->ShowStoredValues();
    CPropertyGrid::OnPropertyChanged(pRow);
}

void CMyGridCtrl::ApplyEdit(CGridProperty& row) const
{
    const QString strGroup = row.GetParent() ? row.GetParent()->GetName() : QString();
    const PaneGroup group = FindGroup(strGroup);
    const RowEditFn fnEdit = group == PaneGroup::Count ? nullptr : FindRowEdit(group, FindRow(group, row.GetName()));
    if (!fnEdit)
        return;
    const int n = m_pPane->m_nShownObject;
    if (group != PaneGroup::View) {
        // A page left over from an object that is gone or no longer the main selection
        // takes no edit: the pane then shows the selection as it is now instead.
        const CDocTables& doc = Doc();
        if (n < 0 || n >= doc.ObjectCount() || n != doc.m_docHeader.nMainSel)
            return;
    }
    PaneEdit edit{*m_pPane, row, n, false, false, {}};
    fnEdit(edit);
    if (group != PaneGroup::View && edit.bChanged)
        FollowUp(n, edit.bOutline, edit.fnRenderFailed);
}

void CMyGridCtrl::FollowUp(int nObject, bool bOutline, const std::function<void()>& fnRenderFailed) const
{
    if (bOutline) {
        Shapes().m_nodeSub.MakeNodePoints(nObject);
        Shapes().m_arcSub.UpdateAttachedArcEnds(nObject);
    }
    if (Doc().m_pObjects[nObject].nKind == OBJ_TEXT && !DecoText().Make3DText(nObject) && fnRenderFailed)
        fnRenderFailed();
    Host().RedrawNow();
    Host().SetModifiedFlag();
    Host().RefreshStatusBar();
}
