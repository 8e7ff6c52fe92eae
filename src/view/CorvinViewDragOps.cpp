// Editing operations the mouse editing calls that come with the later editing (the
// in-place text editor, the property pane). Until then each does nothing:
// a drag ends where it began and the document stays as it was.
#include "view/CorvinView.h"

void CCorvinView::OnLButtonDblClk(unsigned /*nFlags*/, const QPoint& /*point*/) {}
void CCorvinView::EndInPlaceEdit() {}
void CCorvinView::DrawEditRectFeedback(POINT /*pt*/) {}
BOOL CCorvinView::ResizeEditRect()
{
    return FALSE;
}
void CCorvinView::UpdatePropertyPane(BOOL /*bShow*/) {}
void CCorvinView::CopyAttributeToSelection(int /*nCode*/) {}
void CCorvinView::SelectObjectById(int /*nId*/) {}
void CCorvinView::ShowEmptyPropertyPane() {}
