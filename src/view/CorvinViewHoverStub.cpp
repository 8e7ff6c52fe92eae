// The hover rules and the hover animation, until they are built: no drag runs and the
// pointer moves over the canvas, or an animation is to stop.
#include "view/CorvinView.h"

void CCorvinView::OnHover(unsigned /*nFlags*/, const QPoint& /*point*/) {}

void CCorvinView::StopHoverAnimation()
{
    m_nHoverObject = -1;
}
