// The view's side of the property pane: the page for the selection, the copy of an edit
// to the whole selection, and showing an object named by its id.
#include "view/CorvinView.h"

#include "decotext/3DText.h"
#include "document/DocTables.h"
#include "edit/CopyAttribute.h"
#include "edit/HitTest.h"
#include "edit/PropertyPage.h"
#include "platform/FloatToInt.h"

#include <QScrollBar>

void CCorvinView::UpdatePropertyPane(BOOL bShow)
{
    int nPage = PAGE_NONE;
    int nObject = -1;
    if (bShow) {
        nPage = PropertyPageFor(Doc(), m_nSelEdge);
        // The view page and the empty page show no object.
        if (nPage != PAGE_VIEW && nPage != PAGE_NONE)
            nObject = Doc().m_docHeader.nMainSel;
    }
    emit propertyPageRequested(nPage, nObject);
}

void CCorvinView::ShowEmptyPropertyPane()
{
    UpdatePropertyPane(FALSE);
}

void CCorvinView::CopyAttributeToSelection(int nCode)
{
    ::CopyAttributeToSelection(nCode, m_nSelEdge, [](int i) { DecoText().Make3DText(i); });
}

void CCorvinView::ScrollToShow(int x, int y)
{
    const QSize client = viewport()->size();
    if (client.width() >= m_sizeTotal.width() && client.height() >= m_sizeTotal.height())
        return;
    const int sx = (horizontalScrollBar()->maximum() > 0) ? x - client.width() / 2 : 0;
    const int sy = (verticalScrollBar()->maximum() > 0) ? y - client.height() / 2 : 0;
    ScrollTo(sx, sy);
}

void CCorvinView::SelectObjectById(int nId)
{
    if (nId == -1)
        return;
    const int n = FindObjectById(nId);
    if (n < 0)
        return;
    const ObjectRecord& o = Doc().m_pObjects[n];
    const double zoom = static_cast<double>(Doc().m_docHeader.fZoom);
    ScrollToShow(TruncToInt(static_cast<double>(o.xCenter) * zoom), TruncToInt(static_cast<double>(o.yCenter) * zoom));
    ClearSelection();
    Doc().m_pObjectWork[n].bSelected = TRUE;
    Doc().m_docHeader.nMainSel = n;
    RedrawNow();
}
