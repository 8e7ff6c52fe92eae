// The decorated text's handles and rotation circles on the canvas. The canvas view's
// mouse editing already calls them; the decorated text's own editing fills them in.
#include "decotext/3DText.h"

int C3DText::HitTestHandles(int /*x*/, int /*y*/, int* pnPart)
{
    if (pnPart)
        *pnPart = -1;
    return -1;
}

BOOL C3DText::BeginHandleDrag(int /*x*/, int /*y*/)
{
    return FALSE;
}

void C3DText::DragMarginHandle(int /*x*/, int /*y*/) {}
void C3DText::DragSlantHandle(int /*x*/, int /*y*/) {}
void C3DText::DragSpacingHandle(int /*x*/, int /*y*/) {}
void C3DText::DragBendHandle(int /*x*/, int /*y*/) {}
void C3DText::EndMarginDrag() {}
void C3DText::EndSlantDrag() {}
void C3DText::EndSpacingDrag() {}
void C3DText::EndBendDrag() {}
void C3DText::DrawMoveFeedback(POINT /*pt*/, int /*nObject*/) {}

BOOL C3DText::MoveSelected(BOOL /*bNoUndo*/, int /*x*/, int /*y*/, int /*dx*/, int /*dy*/)
{
    return FALSE;
}
