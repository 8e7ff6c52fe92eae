// The pointer's moves and the button's release on the canvas: the running drag's
// feedback, or the hover rules when none runs; the release finishes the one drag mode
// that is set and clears it.
#include "view/CorvinView.h"

#include "decotext/3DText.h"
#include "document/DisplaySwitches.h"
#include "document/InsertTools.h"
#include "edit/ClickSelection.h"
#include "edit/Selection.h"
#include "shapes/ArcSub.h"
#include "shapes/NodeSub.h"
#include "shapes/ShapeObjects.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The cursor of the in-place editor's handle k: corners diagonal, sides straight.
constexpr int kEditHandleCursor[8] = {24, 23, 24, 23, 22, 21, 22, 21};

// Line tools: their band passes its two points in the order of the drag; every other
// tool gets the normalised rectangle.
bool PassesDragOrder(int nTool)
{
    switch (nTool) {
    case 3: case 11: case 12: case 13: case 14: case 23: case 24: case 25:
        return true;
    default:
        return false;
    }
}

// Tests only the right and bottom edges, so MoveObjectDrag checks the left and top itself. The
// canvas size is stored unzoomed: a width of 1000 at zoom 1.5 gives a limit of 1500, so x = 1499
// is inside and x = 1500 is not.
bool IsInsideCanvas(POINT P)
{
    const DocHeader& h = Doc().m_docHeader;
    return P.x < static_cast<int>(h.nCanvasWidth * h.fZoom) && P.y < static_cast<int>(h.nCanvasHeight * h.fZoom);
}

// The guide of a shape-point drag of an arc of this kind (nSubSel: the point dragged).
QString ArcShapeGuide(int nKind, int nSubSel)
{
    static const char* const kWave = "↑ ↓　山（波）の高さ　← →　山（波）の幅　を変更することができます";
    switch (nKind) {
    case 10:
        return QString::fromUtf8("↑ ↓　始点・終点間の位置　← →　イナズマ線の長さ　を変更することができます");
    case 11:
        return QString::fromUtf8("↑ ↓　始点・終点間の位置　← →　中略線の隙間　を変更することができます");
    case 12:
        return QString::fromUtf8("↑ ↓　始点・終点間の位置　← →　マタギ線の隙間　を変更することができます");
    case 16:
    case 17:
        return QString::fromUtf8(kWave);
    case 18:
    case 19:
        return nSubSel == 1 ? QString::fromUtf8(kWave)
                            : QString::fromUtf8("← →　山（波）のない平らな状態の長さを変更することができます");
    default:
        // IsFreeShapeType is a run-time test and cannot be a case label, so kind 13 and the free
        // shapes are sorted out here.
        if (nKind == 13 || CArcSub::IsFreeShapeType(nKind))
            return QString::fromUtf8("方向キーで自由に形状変更ができます");
        // An empty guide tells ShowShapeHandleGuide to send no text at all.
        return QString();
    }
}

} // namespace

// ---- Move ------------------------------------------------------------------------------

void CCorvinView::OnMouseMove(unsigned nFlags, const QPoint& point)
{
    // C is the pointer in client pixels and P the view point made from it. Each feedback method
    // expects one of the two, and on a scrolled view they differ, so they must not be swapped.
    const POINT C{point.x(), point.y()};
    const POINT P = ViewPointOf(point);
    // Read again on each move and at the release, because MoveArcEnd uses it to decide whether a
    // locked end may come loose; Ctrl may be pressed or let go in mid-drag.
    m_bDragCtrl = (nFlags & MK_CONTROL) ? TRUE : FALSE;
    // An open in-place editor takes the move whole: neither the drags nor the hover rules below
    // see it.
    if (m_nEditObject >= 0) {
        if (m_bEditResize) {
            DrawEditRectFeedback(P);
        } else if (const int k = HitTestEditHandles(P); k >= 0) {
            CaptureWithCursor(m_ahCursor[kEditHandleCursor[k]]);
        } else {
            ShowArrow();
        }
        return;
    }
    ShowCursorPosition(P);
    // Must come before the insert tool test, as insert tools draw with this same band; the other
    // way round, the tool's cursor branch would return first and no band would show.
    if (m_bBandDrag) {
        DrawBandFeedback(P);
        return;
    }
    if (CurrentInsertTool() != TOOL_EDIT) {
        if (viewport()->rect().contains(point))
            CaptureWithCursor(m_ahCursor[25]);
        else
            ShowArrow();
        return;
    }
    if (m_bPickColor) {
        int n = -1;
        COLORREF c = 0;
        if (PickImageColor(&n, &c, P.x, P.y)) {
            CaptureWithCursor(m_ahCursor[20]);
            emit informationText(QString::asprintf("RGB(%d, %d, %d)", GetRValue(c), GetGValue(c), GetBValue(c)), false);
        } else {
            CaptureWithCursor(m_ahCursor[0]);
        }
        return;
    }
    // Each of the two returns TRUE when it has used the move, so object drags are tried only after
    // rotation drags, and hovering only when both decline.
    if (!MoveRotationDrag(P, C) && !MoveObjectDrag(P, C))
        OnHover(nFlags, point);
}

void CCorvinView::ShowRingCursor(bool bOnRing)
{
    CaptureWithCursor(m_ahCursor[bOnRing ? 15 : 10]);
}

// Handles the zoom console, the radius drags and the ring drags, and returns TRUE for the first
// one that is set. The console works in client pixels (C), the rest in view points (P).
BOOL CCorvinView::MoveRotationDrag(POINT P, POINT C)
{
    if (m_bConsoleZooming) {
        ZoomByConsoleRing(C);
        ShowRingCursor(m_bConsoleActive && IsOnConsoleRing(C, ConsoleCentre()));
        return TRUE;
    }
    if (m_bConsoleMoving) {
        DrawConsoleMoveFeedback(C);
        return TRUE;
    }
    if (m_bArcRadius) {
        DrawCircleRadiusFeedback(P);
        return TRUE;
    }
    if (m_bArcRotate) {
        RotateByRingDrag(P.x, P.y);
        ShowRingCursor(HitTestArcRing(P) != FALSE);
        return TRUE;
    }
    // The console and arc drags above run whatever this switch says; the text rectangle, node and
    // decorated text drags below need it on. ReleaseRotationDrag does not ask the switch, so a
    // drag still ends if it is off.
    if (!DisplaySwitches().m_bDspRound)
        return FALSE;
    if (m_bTextRectRadius || m_bNodeRadius) {
        DrawCircleRadiusFeedback(P);
        return TRUE;
    }
    if (m_bTextRectRotate || m_bNodeRotate) {
        RotateByRingDrag(P.x, P.y);
        // These hit tests return an index, where 0 is a hit and a negative value a miss, so the
        // result must be compared with 0 and not used as a truth value.
        ShowRingCursor((m_bNodeRotate ? HitTestNodeRing(P) : HitTestTextRectRing(P)) >= 0);
        return TRUE;
    }
    if (m_nDecoRadiusDrag >= 0) {
        DecoText().DrawRadiusFeedback(P.x, P.y);
        return TRUE;
    }
    if (m_nDecoRingDrag >= 0) {
        // FALSE marks a step of the running drag; ReleaseRotationDrag makes the same call with
        // TRUE to finish it.
        DecoText().RotateByDrag(FALSE, P.x, P.y);
        ShowRingCursor(DecoText().HitTestRotationRing(m_nDecoRingDrag, P.x, P.y) >= 0);
        return TRUE;
    }
    return FALSE;
}

// Scrolls first where the drag allows it, then tries the drags that follow the pointer, then the
// handle drags. Only the handle drags reach the cursor choice at the end. FALSE lets OnMouseMove
// go on to hovering.
BOOL CCorvinView::MoveObjectDrag(POINT P, POINT C)
{
    if (m_bTextRectMove || m_bArcEndMove || m_bArcMove || m_bPatternDrag || m_bNodeMove || m_bDecoTextMove
        || m_bBalloonTailDrag)
        AutoScrollAtEdge(C);
    if (MoveFollowingDrag(P, C))
        return TRUE;
    if (!MoveHandleDrag(P, C))
        return FALSE;
    // A handle dragged off the canvas shows that it will be held at the edge.
    const bool inside = IsInsideCanvas(P) && P.x > 0 && P.y > 0;
    CaptureWithCursor(m_ahCursor[inside ? 15 : 10]);
    return TRUE;
}

// The drags whose feedback follows the pointer (moves and the canvas edges).
BOOL CCorvinView::MoveFollowingDrag(POINT P, POINT C)
{
    if (m_bTextRectMove)
        DrawTextRectMoveFeedback(P);
    else if (m_bArcMove)
        DrawArcMoveFeedback(C);
    else if (m_bPatternDrag)
        DrawPatternMoveFeedback(C);
    else if (m_bNodeMove)
        DrawNodeMoveFeedback(P);
    else if (m_bDecoTextMove)
        DecoText().DrawMoveFeedback(C, Doc().m_docHeader.nMainSel);
    else if (m_bCanvasWidthDrag)
        DrawCanvasWidthFeedback(P);
    else if (m_bCanvasHeightDrag)
        DrawCanvasHeightFeedback(P);
    else
        return FALSE;
    return TRUE;
}

// The drags of a handle: a box, an arc end, a decorated text's handle, a balloon tail,
// an adjustment handle or arc shape point.
BOOL CCorvinView::MoveHandleDrag(POINT P, POINT C)
{
    if (m_bTextRectResize) {
        DrawResizeFeedback(FALSE, P);
    } else if (m_bArcEndMove) {
        // Takes the client point because DrawArcEndFeedback clamps it to the canvas and adds the
        // scroll position itself.
        DrawArcEndFeedback(C);
    } else if (DecoText().m_nDragPart >= 0) {
        MoveDecoTextHandle(P);
    } else if (m_bNodeResize) {
        DrawResizeFeedback(TRUE, P);
        ShowResizeGuide();
    } else if (m_bBalloonTailDrag) {
        DrawBalloonTailFeedback(P);
    } else if (m_bShapeHandleDrag) {
        // This branch only shows a guide text; the shape itself is changed at the release, in
        // ReleaseShapeHandle.
        ShowShapeHandleGuide();
    } else {
        return FALSE;
    }
    return TRUE;
}

// The part numbers must match those in ReleaseDecoTextHandle, which finishes what is begun here.
// Part 0 is the plain box and shares the node's resize feedback.
void CCorvinView::MoveDecoTextHandle(POINT P)
{
    C3DText& deco = DecoText();
    switch (deco.m_nDragPart) {
    case 0:
        DrawResizeFeedback(TRUE, P);
        break;
    case 1:
        deco.DragMarginHandle(P.x, P.y);
        break;
    case 2:
        deco.DragSlantHandle(P.x, P.y);
        break;
    case 3:
        deco.DragSpacingHandle(P.x, P.y);
        break;
    case 4:
        deco.DragBendHandle(P.x, P.y);
        break;
    default:
        break;
    }
}

void CCorvinView::DrawBalloonTailFeedback(POINT P)
{
    POINT apt[7];
    if (!Shapes().m_nodeSub.DragBalloonTail(P.x, P.y, apt))
        return;
    // The preview is in drawing pixels; the overlay paints client pixels.
    const POINT scroll = GetScrollPosition();
    // The lambda holds copies of the points and the scroll position, since the overlay is painted
    // after apt has gone out of scope. A point at x = 500 with a scroll of 120 is painted at 380.
    SetOverlay(
        [apt = std::to_array(apt), scroll](QPainter* pDC) {
            POINT client[7];
            for (int i = 0; i < 7; ++i)
                client[i] = POINT{apt[i].x - scroll.x, apt[i].y - scroll.y};
            Shapes().m_nodeSub.DrawBalloonTailPreview(pDC, client);
        },
        RECT{0, 0, viewport()->width(), viewport()->height()});
}

void CCorvinView::ShowResizeGuide()
{
    const int nMain = Doc().m_docHeader.nMainSel;
    if (HasMainSelection(Doc()) && Doc().m_pObjects[nMain].pPicture != 0)
        emit informationText(QString::fromUtf8("Ctrlキーを押されているときは、縦横比を無視します"), true);
}

void CCorvinView::ShowShapeHandleGuide()
{
    if (!HasMainSelection(Doc()))
        return;
    const ObjectRecord& o = Doc().m_pObjects[Doc().m_docHeader.nMainSel];
    if (o.nKind != OBJ_ARC)
        return;
    const QString guide = ArcShapeGuide(o.nArcKind, Doc().m_docHeader.nSubSel);
    if (!guide.isEmpty())
        emit informationText(guide, true);
}

// ---- Release ---------------------------------------------------------------------------

void CCorvinView::OnLButtonUp(unsigned nFlags, const QPoint& point)
{
    const POINT P = ViewPointOf(point);
    m_bDragCtrl = (nFlags & MK_CONTROL) ? TRUE : FALSE;
    // With the editor open the release can only finish a resize of its rectangle; the drag flags
    // further down are left alone.
    if (m_nEditObject >= 0) {
        if (m_bEditResize) {
            m_bEditResize = FALSE;
            ResizeEditRect();
        }
        return;
    }
    // An all-zero rectangle means nothing is saved. It is zeroed after the restore so that the
    // next release does not restore again.
    if (m_rcSaveUnder.left || m_rcSaveUnder.top || m_rcSaveUnder.right || m_rcSaveUnder.bottom) {
        RestoreSaveUnder();
        m_rcSaveUnder = RECT{};
    }
    if (m_bBandDrag) {
        m_bBandDrag = FALSE;
        ReleaseBand(P);
    } else if (m_bConsoleZooming) {
        m_bConsoleZooming = FALSE;
    } else if (m_bConsoleMoving) {
        m_bConsoleMoving = FALSE;
        MoveZoomConsole(P.x, P.y, 0, 0);
    } else if (!ReleaseRotationDrag(P)) {
        ReleaseObjectDrag(P);
    }
    // Whatever the drag changed (a handle, a margin, a size, a position) shows in the
    // pane at once, not only when the object is selected again.
    if (m_nSnapshotsTaken != m_nSnapshotsAtPress) {
        // Reached only when the snapshot counter has moved since the press, so a release that took
        // no snapshot leaves the pane alone.
        UpdatePropertyPane(TRUE);
        m_bPaneShowsAction = true;
    }
}

void CCorvinView::ReleaseBand(POINT P)
{
    const POINT S = m_ptBandStart;
    // Up to 10 pixels both ways counts as a click: (10, 10) does nothing, (11, 0) is a band. The
    // return comes before insertToolDone, so after a mere click no end of the insertion is
    // signalled.
    if (std::abs(P.x - S.x) <= 10 && std::abs(P.y - S.y) <= 10)
        return;
    const int nTool = CurrentInsertTool();
    if (nTool != TOOL_EDIT) {
        const float zoom = Doc().m_docHeader.fZoom;
        // The band is in zoomed pixels and InsertByMode gets document units, cut to whole numbers:
        // 301 at zoom 1.5 becomes 200.
        const auto doc = [zoom](int v) { return static_cast<int>(v / zoom); };
        if (PassesDragOrder(nTool))
            InsertByMode(doc(S.x), doc(S.y), doc(P.x), doc(P.y));
        else
            InsertByMode(doc(std::min(S.x, P.x)), doc(std::min(S.y, P.y)), doc(std::max(S.x, P.x)),
                         doc(std::max(S.y, P.y)));
        emit insertToolDone();
        return;
    }
    if (Doc().ObjectCount() == 0)
        return;
    // The band stays in zoomed pixels here, unlike the insertion above. Text rectangles are tried
    // only when SelectObjectsInBand returns false.
    const RECT band{std::min(S.x, P.x), std::min(S.y, P.y), std::max(S.x, P.x), std::max(S.y, P.y)};
    // The pane shows the selection made; the redraw and the focus change no value of it.
    m_bPaneShowsAction = SelectObjectsInBand(band) || SelectTextRectsInBand(band);
    Redraw(FALSE);
    setFocus(Qt::MouseFocusReason);
}

BOOL CCorvinView::ReleaseRotationDrag(POINT P)
{
    if (m_bTextRectRadius || m_bArcRadius || m_bNodeRadius) {
        m_bTextRectRadius = m_bArcRadius = m_bNodeRadius = FALSE;
        ShowArrow();
        SetRadiusFromDrag(P.x);
        return TRUE;
    }
    if (m_bTextRectRotate || m_bArcRotate || m_bNodeRotate) {
        m_bTextRectRotate = m_bArcRotate = m_bNodeRotate = FALSE;
        // Nothing is left to apply: RotateByRingDrag has already turned the object on each move.
        return TRUE;
    }
    if (m_nDecoRadiusDrag >= 0) {
        ShowArrow();
        // The index is an argument of this call, so it is reset to -1 only afterwards; the ring
        // drag below keeps the same order.
        DecoText().SetRotationCircleRadius(m_nDecoRadiusDrag, P.x, P.y);
        m_nDecoRadiusDrag = -1;
        return TRUE;
    }
    if (m_nDecoRingDrag >= 0) {
        DecoText().RotateByDrag(TRUE, P.x, P.y);
        m_nDecoRingDrag = -1;
        return TRUE;
    }
    return FALSE;
}

// Finishes the first drag found set. The plain flags are cleared before the finishing call, while
// a decorated text's part number is left for ReleaseDecoTextHandle, which still needs it.
void CCorvinView::ReleaseObjectDrag(POINT P)
{
    C3DText& deco = DecoText();
    if (m_bTextRectResize) {
        m_bTextRectResize = FALSE;
        ResizeByHandle(FALSE, P.x, P.y);
    } else if (m_bTextRectMove) {
        m_bTextRectMove = FALSE;
        emit informationText(QString(), false);
        MoveTextRect(P.x, P.y, 0, 0);
    } else if (m_bArcEndMove) {
        m_bArcEndMove = FALSE;
        // The zero offset makes MoveArcEnd measure the move from m_ptDrag; less than 4 pixels both
        // ways leaves the arc unchanged.
        MoveArcEnd(P.x, P.y, 0, 0);
    } else if (m_bArcMove || m_bPatternDrag) {
        // Both flags are cleared together, so which of them was set has to be kept first to choose
        // between moving the arc and moving its pattern.
        const bool arc = m_bArcMove;
        m_bArcMove = m_bPatternDrag = FALSE;
        ShowArrow();
        emit informationText(QString(), false);
        if (arc)
            MoveArc(P.x, P.y, 0, 0, FALSE);
        else
            MoveArcPattern(P.x, P.y, 0, 0);
    } else if (deco.m_nDragPart >= 0) {
        ReleaseDecoTextHandle(P);
    } else if (m_bNodeResize) {
        m_bNodeResize = FALSE;
        ResizeByHandle(TRUE, P.x, P.y);
    } else if (m_bNodeMove) {
        m_bNodeMove = FALSE;
        ShowArrow();
        emit informationText(QString(), false);
        ReleaseNodeMove(P);
    } else if (m_bDecoTextMove) {
        m_bDecoTextMove = FALSE;
        deco.MoveSelected(FALSE, P.x, P.y, 0, 0);
    } else if (m_bBalloonTailDrag) {
        m_bBalloonTailDrag = FALSE;
        m_rcSaveUnder = RECT{};
        SetOverlay(nullptr, RECT{});
        Shapes().m_nodeSub.DropBalloonTail(P.x, P.y);
    } else if (m_bShapeHandleDrag) {
        ReleaseShapeHandle(P);
    } else if (m_bCanvasWidthDrag || m_bCanvasHeightDrag) {
        // Kept before both flags are cleared, as it tells ResizeCanvasByDrag which edge was
        // dragged.
        const BOOL bWidth = m_bCanvasWidthDrag;
        m_bCanvasWidthDrag = m_bCanvasHeightDrag = FALSE;
        ResizeCanvasByDrag(bWidth, P);
    }
}

void CCorvinView::ReleaseDecoTextHandle(POINT P)
{
    C3DText& deco = DecoText();
    switch (deco.m_nDragPart) {
    case 0:
        ResizeByHandle(TRUE, P.x, P.y);
        break;
    case 1:
        deco.EndMarginDrag();
        break;
    case 2:
        // INT_MAX stands for no value to apply, so the End call is skipped; spacing and bend
        // follow the same rule, and the part is reset below in either case.
        if (deco.m_nDragSlant != INT_MAX)
            deco.EndSlantDrag();
        break;
    case 3:
        if (deco.m_nDragSpacing != INT_MAX)
            deco.EndSpacingDrag();
        break;
    case 4:
        if (deco.m_nDragBend != INT_MAX)
            deco.EndBendDrag();
        break;
    default:
        break;
    }
    // Done last because the switch reads it. A part left at 0 or more would make MoveHandleDrag
    // treat later moves as a handle drag.
    deco.m_nDragPart = -1;
}

void CCorvinView::ReleaseShapeHandle(POINT P)
{
    m_bShapeHandleDrag = FALSE;
    CShapeObjects& shapes = Shapes();
    // HasMainSelection guards the index into m_pObjects. Whatever is not a selected node, even no
    // selection, goes to the arc branch.
    if (HasMainSelection(Doc()) && Doc().m_pObjects[Doc().m_docHeader.nMainSel].nKind == OBJ_NODE) {
        shapes.m_nodeSub.DropAdjustHandle(P.x, P.y);
        UpdatePropertyPane(TRUE);
    } else {
        shapes.m_arcSub.DropShapeHandle(P.x, P.y);
    }
}

void CCorvinView::OnMouseLeave()
{
    // A pressed button keeps the pointer for the view, so only an idle pointer leaves.
    if (m_nHoverObject >= 0)
        StopHoverAnimation();
    ShowArrow();
}
