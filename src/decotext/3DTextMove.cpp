// Moving the selected decorated texts: the outline that follows the pointer while one is
// dragged, and the move itself by the mouse or the arrow keys, which carries the selected
// nodes and arcs along.
#include "decotext/3DText.h"

#include "document/CanvasHost.h"
#include "document/DocTables.h"
#include "graphics/ClickSlack.h"
#include "graphics/Zoom.h"
#include "platform/FloatToInt.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool IsSelectedOfKind(int i, int nKind)
{
    return Doc().m_pObjects[i].nKind == nKind && Doc().m_pObjectWork[i].bSelected;
}

bool AnySelectedOfKind(int nKind)
{
    for (int i = 0, count = Doc().ObjectCount(); i < count; ++i)
        if (IsSelectedOfKind(i, nKind))
            return true;
    return false;
}

// The decorated text a move refers to: the main selection when it is one, else the first
// selected one; -1 none.
int MoveReference()
{
    const int main = Doc().m_docHeader.nMainSel;
    if (Doc().m_pObjects[main].nKind == OBJ_TEXT)
        return main;
    for (int i = 0, count = Doc().ObjectCount(); i < count; ++i)
        if (IsSelectedOfKind(i, OBJ_TEXT))
            return i;
    return -1;
}

} // namespace

void C3DText::DrawMoveFeedback(POINT pt, int nObject)
{
    if (nObject < 0 || nObject >= Doc().ObjectCount())
        return;
    CCanvasHost& host = Host();
    const CanvasEditState& edit = host.EditState();
    const DocHeader& h = Doc().m_docHeader;
    const POINT scroll = host.GetScrollPosition();
    // The target in view points, kept on the canvas.
    const int right = TruncToInt(h.nCanvasWidth * static_cast<double>(h.fZoom));
    const int bottom = TruncToInt(h.nCanvasHeight * static_cast<double>(h.fZoom));
    const int tx = std::clamp(SaturateToInt(int64_t{pt.x} - edit.m_ptGrabOffset.x + scroll.x), 0, right);
    const int ty = std::clamp(SaturateToInt(int64_t{pt.y} - edit.m_ptGrabOffset.y + scroll.y), 0, bottom);
    const POINT* box = Doc().m_pObjectWork[nObject].ptBox;
    int64_t left = box[0].x, top = box[0].y, maxX = box[0].x, maxY = box[0].y;
    for (int k = 1; k < 4; ++k) {
        left = std::min<int64_t>(left, box[k].x);
        top = std::min<int64_t>(top, box[k].y);
        maxX = std::max<int64_t>(maxX, box[k].x);
        maxY = std::max<int64_t>(maxY, box[k].y);
    }
    const POINT offset{SaturateToInt(tx - (left + maxX) / 2), SaturateToInt(ty - (top + maxY) / 2)};
    ShowDragOutline(box, offset);
    host.ShowGuide(QString::fromUtf8("Ctrlキーを押しながら方向キーで、微移動ができます"));
}

BOOL C3DText::MoveSelected(BOOL bNoUndo, int x, int y, int dx, int dy)
{
    if (!HasMain())
        return FALSE;
    CCanvasHost& host = Host();
    const CanvasEditState& edit = host.EditState();
    if (edit.m_nHoverObject != -1)
        host.StopHoverAnimation();
    const int ref = MoveReference();
    if (ref < 0)
        return FALSE;
    const float zoom = Doc().m_docHeader.fZoom;
    if (dx == 0 && dy == 0) {
        // A nested move goes by its caller's offset; nothing to follow here.
        if (bNoUndo)
            return FALSE;
        // The release of a drag: the grabbed point goes where the pointer is.
        const ObjectRecord& o = Doc().m_pObjects[ref];
        dx = SaturateToInt(int64_t{x} - ZoomedValue(o.xCenter, zoom) - edit.m_ptGrabOffset.x);
        dy = SaturateToInt(int64_t{y} - ZoomedValue(o.yCenter, zoom) - edit.m_ptGrabOffset.y);
        if (IsClickNotMove(dx, dy))
            return FALSE;
    }
    const int cx = CanvasOffset(dx, zoom);
    const int cy = CanvasOffset(dy, zoom);
    if (!bNoUndo) {
        host.PushUndo();
        if (AnySelectedOfKind(OBJ_ARC))
            host.MoveArc(0, 0, dx, dy, TRUE);
        if (AnySelectedOfKind(OBJ_NODE))
            host.MoveNode(0, 0, dx, dy, TRUE);
    }
    for (int i = 0, count = Doc().ObjectCount(); i < count; ++i) {
        if (!IsSelectedOfKind(i, OBJ_TEXT))
            continue;
        ObjectRecord& o = Doc().m_pObjects[i];
        o.xCenter = SaturateToInt(int64_t{o.xCenter} + cx);
        o.yCenter = SaturateToInt(int64_t{o.yCenter} + cy);
        ClampCentreToCanvas(i);
    }
    // A nested move is redrawn by the move it belongs to.
    if (bNoUndo)
        host.SetModifiedFlag();
    else
        RedrawChanged(false);
    return TRUE;
}

void C3DText::ClampCentreToCanvas(int nObject)
{
    ObjectRecord& o = Doc().m_pObjects[nObject];
    const DocHeader& h = Doc().m_docHeader;
    o.xCenter = std::clamp(o.xCenter, 0, std::max(0, h.nCanvasWidth));
    o.yCenter = std::clamp(o.yCenter, 0, std::max(0, h.nCanvasHeight));
}
