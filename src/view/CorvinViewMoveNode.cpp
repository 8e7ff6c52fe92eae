// Moving the selected nodes and separated text rectangles with the mouse or the arrow
// keys, the outline that follows the pointer while they are dragged, and the drop of
// nodes on another node that joins them to it by arcs.
#include "view/CorvinView.h"

#include "decotext/3DText.h"
#include "edit/ConnectByDrop.h"
#include "edit/HitTest.h"
#include "edit/InsertObject.h"
#include "edit/MoveObjects.h"
#include "edit/Selection.h"
#include "graphics/ClickSlack.h"
#include "platform/MessageBox.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

const char* const kFineMoveGuide = "Ctrlキーを押しながら方向キーで、ノードの微移動ができます";
const char* const kAddSelectGuide =
    "Ctrlキーを押しながらクリックで追加選択、Shiftキーを押しながらクリックで選択を解除できます";

bool AnySelectedOfKind(int nKind)
{
    bool found = false;
    ForEachSelected(Doc(), [&](int i) { found = found || Doc().m_pObjects[i].nKind == nKind; });
    return found;
}

// The four corners moved so that their bounding box is centred on c.
std::array<POINT, 4> CentredOn(const POINT* apt, POINT c)
{
    RECT rc{apt[0].x, apt[0].y, apt[0].x, apt[0].y};
    for (int i = 1; i < 4; ++i) {
        rc.left = std::min(rc.left, apt[i].x);
        rc.right = std::max(rc.right, apt[i].x);
        rc.top = std::min(rc.top, apt[i].y);
        rc.bottom = std::max(rc.bottom, apt[i].y);
    }
    const int dx = c.x - (rc.left + rc.right) / 2;
    const int dy = c.y - (rc.top + rc.bottom) / 2;
    std::array<POINT, 4> out{};
    for (int i = 0; i < 4; ++i)
        out[i] = POINT{apt[i].x + dx, apt[i].y + dy};
    return out;
}

} // namespace

void CCorvinView::ShowDragOutline(const std::array<POINT, 4>& corners, int nInflate, BOOL bOverNode)
{
    // Three passes, wide and pale to narrow and darker, so the outline reads on any
    // background; over a node that a drop would connect to it turns red.
    static constexpr COLORREF kPlain[3] = {RGB(243, 247, 250), RGB(229, 235, 242), RGB(215, 223, 234)};
    static constexpr COLORREF kOverNode[3] = {RGB(243, 96, 48), RGB(229, 96, 48), RGB(215, 96, 48)};
    const POINT scroll = GetScrollPosition();
    std::array<QPoint, 4> client{};
    RECT rc{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (int i = 0; i < 4; ++i) {
        client[i] = QPoint(corners[i].x - scroll.x, corners[i].y - scroll.y);
        rc.left = std::min(rc.left, client[i].x());
        rc.right = std::max(rc.right, client[i].x());
        rc.top = std::min(rc.top, client[i].y());
        rc.bottom = std::max(rc.bottom, client[i].y());
    }
    rc = RECT{std::max(0, rc.left - nInflate), std::max(0, rc.top - nInflate),
              std::min(viewport()->width(), rc.right + nInflate), std::min(viewport()->height(), rc.bottom + nInflate)};
    const COLORREF* colours = bOverNode ? kOverNode : kPlain;
    SetOverlay(
        [client, colours](QPainter* pDC) {
            for (int pass = 0; pass < 3; ++pass) {
                const COLORREF c = colours[pass];
                pDC->setPen(QPen(QColor(GetRValue(c), GetGValue(c), GetBValue(c)), 3 - pass));
                pDC->setBrush(Qt::NoBrush);
                pDC->drawPolygon(client.data(), 4);
            }
        },
        rc);
}

BOOL CCorvinView::MoveNode(int x, int y, int dx, int dy, BOOL bNested)
{
    if (!HasMainSelection(Doc()))
        return FALSE;
    if (m_nHoverObject >= 0)
        StopHoverAnimation();
    const int ref = MoveReferenceNode();
    if (ref < 0)
        return FALSE;
    const float zoom = Doc().m_docHeader.fZoom;
    // A nested move goes by its caller's offset, (0, 0) included: the pointer belongs to
    // the caller's drag, not to this node.
    if (dx == 0 && dy == 0 && !bNested) {
        const POINT d = GrabbedNodeOffset(ref, POINT{x, y});
        if (IsClickNotMove(d.x, d.y))
            return FALSE;
        dx = d.x;
        dy = d.y;
    }
    if (!bNested) {
        PushUndo();
        if (AnySelectedOfKind(OBJ_ARC))
            MoveArc(0, 0, dx, dy, TRUE);
        if (AnySelectedOfKind(OBJ_TEXT))
            DecoText().MoveSelected(TRUE, 0, 0, dx, dy);
    }
    MoveSelectedNodes(CanvasOffset(dx, zoom), CanvasOffset(dy, zoom));
    if (!bNested)
        Redraw(TRUE);
    return TRUE;
}

POINT CCorvinView::GrabbedNodeOffset(int n, POINT P) const
{
    const ObjectRecord& o = Doc().m_pObjects[n];
    const float zoom = Doc().m_docHeader.fZoom;
    return POINT{P.x - (static_cast<int>(o.xCenter * zoom) + m_ptGrabOffset.x),
                 P.y - (static_cast<int>(o.yCenter * zoom) + m_ptGrabOffset.y)};
}

POINT CCorvinView::NodeDropPoint(POINT P) const
{
    const DocHeader& h = Doc().m_docHeader;
    return POINT{std::clamp(P.x - m_ptGrabOffset.x, 0, static_cast<int>(h.nCanvasWidth * h.fZoom)),
                 std::clamp(P.y - m_ptGrabOffset.y, 0, static_cast<int>(h.nCanvasHeight * h.fZoom))};
}

void CCorvinView::ReleaseNodeMove(POINT P)
{
    if (!HasMainSelection(Doc()))
        return;
    // A click: nothing moves, nothing is asked.
    const POINT d = GrabbedNodeOffset(Doc().m_docHeader.nMainSel, P);
    if (IsClickNotMove(d.x, d.y))
        return;
    // The drop looks where the outline showed the node landing, so that a red outline
    // is always the offer to connect.
    const int t = DropTargetNode(*this, NodeDropPoint(P));
    if (t >= 0 && ConnectByDrop(t))
        return;
    if (MoveNode(P.x, P.y, 0, 0, FALSE))
        emit informationText(QString::fromUtf8(kAddSelectGuide), true);
}

BOOL CCorvinView::ConnectByDrop(int t)
{
    const int answer = ShowMessage(30103, this, QString(), MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDNO)
        return FALSE;
    if (answer != IDYES)
        return TRUE; // cancelled: the nodes stay where they were
    const int ends = ShowMessage(30105, this, QString(), MB_YESNOCANCEL | MB_ICONQUESTION);
    const int nStartEnd = (ends == IDYES || ends == IDNO) ? ARCEND_ARROW : ARCEND_NONE;
    const int nEndEnd = ends == IDNO ? ARCEND_ARROW : ARCEND_NONE;
    PushUndo();
    const DropArcs made = ConnectSelectedNodesTo(Doc(), *this, t, nStartEnd, nEndEnd);
    // A full table keeps the arcs made so far and lets the caller move the nodes.
    if (!made.bComplete || made.nLast < 0)
        return FALSE;
    // The last connector alone is selected: painted once, with the connectors, below; the
    // canvas without a selection between is never to be seen.
    if (::ClearSelection(Doc(), *this))
        emit selectionCleared();
    Doc().m_pObjectWork[made.nLast].bSelected = TRUE;
    Doc().m_docHeader.nMainSel = made.nLast;
    UpdatePropertyPane(TRUE);
    // The pane shows the connector now, painted with the canvas: the release that ends
    // the drag need not build it again.
    m_nSnapshotsAtPress = m_nSnapshotsTaken;
    Redraw(TRUE);
    return TRUE;
}

void CCorvinView::DrawNodeMoveFeedback(POINT pt)
{
    if (!HasMainSelection(Doc()))
        return;
    const DocHeader& h = Doc().m_docHeader;
    const POINT c = NodeDropPoint(pt);
    const ObjectHit hit = HitTestObjects(TRUE, c);
    const int nMain = h.nMainSel;
    const int inflate = static_cast<int>(Doc().m_pObjects[nMain].nLineWidth * h.fZoom) + 10;
    ShowDragOutline(CentredOn(Doc().m_pObjectWork[nMain].ptBox, c), inflate, hit.nKind == HIT_NODE);
    emit informationText(QString::fromUtf8(kFineMoveGuide), true);
}

BOOL CCorvinView::MoveTextRect(int x, int y, int dx, int dy)
{
    if (!HasMainSelection(Doc()))
        return FALSE;
    if (m_nHoverObject >= 0)
        StopHoverAnimation();
    const float zoom = Doc().m_docHeader.fZoom;
    if (dx == 0 && dy == 0) {
        const RECT& t = Doc().m_pObjects[Doc().m_docHeader.nMainSel].rcText;
        dx = x - (static_cast<int>((t.left + t.right) / 2 * zoom) + m_ptGrabOffset.x);
        dy = y - (static_cast<int>((t.top + t.bottom) / 2 * zoom) + m_ptGrabOffset.y);
        if (IsClickNotMove(dx, dy))
            return FALSE;
    }
    PushUndo();
    MoveSelectedTextRects(CanvasOffset(dx, zoom), CanvasOffset(dy, zoom));
    Redraw(TRUE);
    return TRUE;
}

void CCorvinView::DrawTextRectMoveFeedback(POINT pt)
{
    if (!HasMainSelection(Doc()))
        return;
    const DocHeader& h = Doc().m_docHeader;
    const ObjectRecord& o = Doc().m_pObjects[h.nMainSel];
    const float z = h.fZoom;
    const int line = static_cast<int>(o.nTextRectLineWidth * z);
    const int halfW = static_cast<int>((o.rcText.right - o.rcText.left) * z) / 2 + line;
    const int halfH = static_cast<int>((o.rcText.bottom - o.rcText.top) * z) / 2 + line;
    // The right and bottom limits first, so that a box wider than the canvas stays at its
    // left and top edges.
    POINT c{pt.x - m_ptGrabOffset.x, pt.y - m_ptGrabOffset.y};
    c.x = std::max(0, std::min(c.x, static_cast<int>(h.nCanvasWidth * z) - halfW));
    c.y = std::max(0, std::min(c.y, static_cast<int>(h.nCanvasHeight * z) - halfH));
    const int inflate = line + 10;
    ShowDragOutline(CentredOn(Doc().m_pObjectWork[h.nMainSel].ptTextBox, c), inflate, FALSE);
    emit informationText(QString::fromUtf8(kFineMoveGuide), true);
}
