// The view page of the property pane: the canvas size and the background and frame
// colours, stored by edit/CanvasSettings and shown at once.
#include "view/CorvinView.h"

#include "decotext/3DText.h"
#include "document/DocTables.h"
#include "edit/CanvasSettings.h"

void CCorvinView::ApplyCanvasSize(int nHeight, int nWidth)
{
    StoreCanvasSize(nHeight, nWidth);
    UpdateScrollSizes();
    const DocHeader& h = Doc().m_docHeader;
    ScrollTo(h.xScroll, h.yScroll);
    m_bEraseBkgnd = TRUE;
    RedrawNow();
    SetModifiedFlag();
}

void CCorvinView::ApplyBackgroundColor(COLORREF cr)
{
    StoreBackgroundColor(cr, [](int i) { DecoText().Make3DText(i); });
    m_bEraseBkgnd = TRUE;
    Redraw(TRUE);
}

void CCorvinView::ApplyFrameColor(COLORREF cr)
{
    Doc().m_docHeader.crFrame = cr;
    m_bEraseBkgnd = TRUE;
    Redraw(TRUE);
}
