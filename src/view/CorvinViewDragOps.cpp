// Editing operations the mouse editing calls that come with the later editing (arc moves,
// the in-place text editor, the property pane). Until then each does nothing:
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
void CCorvinView::DrawArcEndFeedback(POINT /*client*/) {}
void CCorvinView::MoveArcEnd(int /*x*/, int /*y*/, int /*dx*/, int /*dy*/) {}
void CCorvinView::DrawArcMoveFeedback(POINT /*client*/) {}
BOOL CCorvinView::MoveArc(int /*x*/, int /*y*/, int /*dx*/, int /*dy*/, BOOL /*bNested*/)
{
    return FALSE;
}
void CCorvinView::DrawPatternMoveFeedback(POINT /*client*/) {}
BOOL CCorvinView::MoveArcPattern(int /*x*/, int /*y*/, int /*dx*/, int /*dy*/)
{
    return FALSE;
}
BOOL CCorvinView::EditText()
{
    return FALSE;
}
