// The left button on the canvas: which drag a press starts (in a fixed order of hit
// tests), what a move does while it runs, what the release applies. The selection rules
// of a click are edit/ClickSelection.h; the drags themselves are the operations they
// call. One drag mode at a time: the release that finishes it clears it.
#include "view/CorvinView.h"

#include "decotext/3DText.h"
#include "document/DisplaySwitches.h"
#include "document/InsertTools.h"
#include "edit/CanvasBounds.h"
#include "edit/ClickSelection.h"
#include "edit/Selection.h"
#include "shapes/ArcSub.h"
#include "shapes/NodeSub.h"
#include "shapes/ShapeObjects.h"

#include <cstdlib>

// Adds the scroll position to a client point, giving zoomed canvas pixels: a press at client (40,
// 30) with the view scrolled by (100, 200) becomes (140, 230). The zoom is not divided out, so
// record coordinates must be multiplied by fZoom before they are compared with the result.
POINT CCorvinView::ViewPointOf(const QPoint& client) const
{
    const POINT scroll = GetScrollPosition();
    return POINT{client.x() + scroll.x, client.y() + scroll.y};
}

// Pass FALSE when only the selection or the view changed; TRUE also marks the document as
// modified.
void CCorvinView::Redraw(BOOL bModified)
{
    RedrawNow();
    if (bModified)
        SetModifiedFlag();
    RefreshStatusBar();
}

// Adds the object to the selection and makes it the main one. The other objects keep their
// bSelected, so a caller that wants it selected alone must clear them first. An index out of range
// is ignored.
void CCorvinView::SelectAsMain(int nObject)
{
    if (nObject < 0 || nObject >= Doc().ObjectCount())
        return;
    Doc().m_pObjectWork[nObject].bSelected = TRUE;
    Doc().m_docHeader.nMainSel = nObject;
    UpdatePropertyPane(TRUE);
    Redraw(FALSE);
}

// Only the cursor is set: Qt itself keeps sending the moves of a held button to the widget that
// was pressed. The shape stays until another setCursor, as in ShowArrow.
void CCorvinView::CaptureWithCursor(const QCursor& cursor)
{
    viewport()->setCursor(cursor);
}

void CCorvinView::ShowArrow()
{
    viewport()->setCursor(m_ahCursor[0]);
}

// ---- Press ---------------------------------------------------------------------------

void CCorvinView::OnLButtonDown(unsigned nFlags, const QPoint& point)
{
    // C is in client pixels, for what is tested against the window, such as the zoom console; P
    // includes the scroll, for what lies on the canvas.
    const POINT C{point.x(), point.y()};
    const POINT P = ViewPointOf(point);
    m_nSnapshotsAtPress = m_nSnapshotsTaken;
    if (m_nEditObject >= 0) {
        PressInPlaceEditor(P);
        return;
    }
    // With an insert tool active no object is hit-tested, so a rectangle can be started on top of
    // existing objects.
    if (CurrentInsertTool() != TOOL_EDIT) {
        StartBand(P);
        ShowEmptyPropertyPane();
        return;
    }
    const int nMain = Doc().m_docHeader.nMainSel;
    if (m_nHoverObject >= 0)
        StopHoverAnimation();
    // Returning here skips ConsoleHousekeeping, which would otherwise deactivate or hide the
    // console just pressed.
    if (PressZoomConsole(P, C))
        return;
    // Picking a colour lasts for one press, which then starts no drag. Otherwise the first test
    // that takes the press ends the chain: rotation circles, then the main selection's own
    // handles, then everything else.
    if (m_bPickColor) {
        m_bPickColor = FALSE;
        PickTransparentColor(P);
    } else if (!PressRotationCircle(nMain, P) && !PressMainHandle(nMain, P, C)) {
        PressGrip(nFlags, nMain, P, C);
    }
    ConsoleHousekeeping();
}

void CCorvinView::PressInPlaceEditor(POINT P)
{
    const int k = HitTestEditHandles(P);
    if (k < 0) {
        PressBesideInPlaceEditor();
        return;
    }
    m_bEditResize = TRUE;
    m_rcDragResult = RECT{};
    m_nEditHandle = k;
}

// Serves both the insert tools' rectangle and a press on empty canvas. The selection is dropped at
// the press, before any move.
void CCorvinView::StartBand(POINT P)
{
    m_bBandDrag = TRUE;
    m_ptBandStart = P;
    ClearSelection();
}

BOOL CCorvinView::PressZoomConsole(POINT P, POINT C)
{
    // The ring counts only while the console is active, and is tested before the console's body so
    // that it zooms instead of moving the console.
    if (m_bConsoleActive && IsOnConsoleRing(C, ConsoleCentre())) {
        m_ptDrag = C; // the ring zoom works in client pixels
        m_bConsoleZooming = TRUE;
        return TRUE;
    }
    const int hit = HitTestZoomConsole(TRUE, C.x, C.y);
    if (hit == CONSOLE_OFF)
        return FALSE;
    // Plus and minus zoom one step and still go on to start a console move, as a press on the body
    // does.
    if (hit == CONSOLE_PLUS) {
        ZoomBy(1);
    } else if (hit == CONSOLE_MINUS) {
        ZoomBy(-1);
    } else if (!m_bConsoleActive) {
        m_bConsoleActive = TRUE;
        RedrawNow();
    }
    const POINT centre = ConsoleCentre();
    m_ptDrag = P;
    m_bConsoleMoving = TRUE;
    // The distance from the console's centre to the pointer: a press at (110, 95) with the centre
    // at (100, 100) keeps (10, -5).
    m_ptGrabOffset = POINT{C.x - centre.x, C.y - centre.y};
    emit statusBlanked();
    return TRUE;
}

BOOL CCorvinView::PressRotationCircle(int nMain, POINT P)
{
    // An arc's circle counts only for a main selection that is one of the turning arcs
    // (a main selection index past the objects, from a damaged document, is none).
    const bool mainValid = nMain >= 0 && nMain < Doc().ObjectCount();
    const int kind = mainValid ? Doc().m_pObjects[nMain].nArcKind : 0;
    if (!m_bTextRectSelected && mainValid && (kind == ARC_LIGHTNING || kind == ARC_OMISSION)) {
        if (HitTestArcRadiusHandle(TRUE, P)) {
            m_bArcRadius = TRUE;
            return TRUE;
        }
        if (HitTestArcRing(P)) {
            BeginRotation(m_bArcRotate, P);
            return TRUE;
        }
    }
    // The switch governs the circles below; the turning arcs' circle above works without it.
    if (!DisplaySwitches().m_bDspRound)
        return FALSE;
    if (HitTestTextRectRadiusHandle(TRUE, P)) {
        m_bTextRectRadius = TRUE;
        return TRUE;
    }
    if (const int n = HitTestTextRectRing(P); n >= 0) {
        // The object becomes the main selection before BeginRotation takes the undo snapshot.
        MakeMain(n);
        BeginRotation(m_bTextRectRotate, P);
        return TRUE;
    }
    if (HitTestNodeRadiusHandle(TRUE, P)) {
        m_bNodeRadius = TRUE;
        return TRUE;
    }
    if (const int n = HitTestNodeRing(P); n >= 0) {
        MakeMain(n);
        BeginRotation(m_bNodeRotate, P);
        return TRUE;
    }
    return PressDecoTextCircle(P);
}

BOOL CCorvinView::PressDecoTextCircle(POINT P)
{
    C3DText& deco = DecoText();
    // The radius handles of all three circles are tried before any ring, so a handle of the last
    // circle wins over a ring of the first where they overlap.
    for (int k = 0; k < 3; ++k) {
        if (deco.HitTestRadiusHandle(k, TRUE, P.x, P.y)) {
            m_nDecoRadiusDrag = k;
            return TRUE;
        }
    }
    for (int k = 0; k < 3; ++k) {
        if (const int n = deco.HitTestRotationRing(k, P.x, P.y); n >= 0) {
            MakeMain(n);
            m_ptDrag = P;
            m_nDecoRingDrag = k;
            PushUndo();
            deco.BeginRingDrag();
            return TRUE;
        }
    }
    return FALSE;
}

// bMode is the member flag of the rotation to start. The snapshot is taken at the press, before
// any move can turn the object.
void CCorvinView::BeginRotation(BOOL& bMode, POINT P)
{
    m_ptDrag = P;
    bMode = TRUE;
    PushUndo();
}

// Does nothing when n is already the selected main object, which spares the pane update and the
// redraw.
void CCorvinView::MakeMain(int n)
{
    if (Doc().m_docHeader.nMainSel == n && Doc().m_pObjectWork[n].bSelected)
        return;
    SelectAsMain(n);
}

BOOL CCorvinView::PressMainHandle(int nMain, POINT P, POINT C)
{
    if (nMain < 0 || nMain >= Doc().ObjectCount())
        return FALSE;
    const int kind = Doc().m_pObjects[nMain].nKind;
    CShapeObjects& shapes = Shapes();
    if (kind == OBJ_NODE) {
        // The tail tip may be another selected balloon's: it becomes the main selection,
        // whose tail the drop edits.
        if (const int n = shapes.m_nodeSub.HitBalloonTail(P.x, P.y); n >= 0) {
            MakeMain(n);
            m_ptDrag = P;
            m_bBalloonTailDrag = TRUE;
            return TRUE;
        }
        if (shapes.m_nodeSub.HitAdjustHandle(nMain, P)) {
            m_bShapeHandleDrag = TRUE;
            return TRUE;
        }
        return FALSE;
    }
    // The arc's points are tested in client pixels, unlike the node handles above. Any other kind
    // of object has no handle here.
    return kind == OBJ_ARC && shapes.m_arcSub.BeginPointDrag(C.x, C.y);
}

void CCorvinView::PressGrip(unsigned nFlags, int nMain, POINT P, POINT C)
{
    if (DecoText().BeginHandleDrag(C.x, C.y))
        return;
    // Set by the hit test: it tells whether the handle belongs to the object's box or to its text
    // rectangle, and so which resize starts.
    BOOL bObjectBox = FALSE;
    if (const int n = HitTestBoxHandles(&bObjectBox, P); n >= 0) {
        MakeMain(n);
        m_ptDrag = P;
        m_ptResizeLast = POINT{-1, -1};
        (bObjectBox ? m_bNodeResize : m_bTextRectResize) = TRUE;
        return;
    }
    if (const int a = HitTestArcPattern(P); a >= 0) {
        PressArcPattern(a, nMain, C);
        return;
    }
    const ObjectHit hit = HitTestObjects(FALSE, P);
    if (hit.nKind == HIT_ARC) {
        // Stored before the call because SelectAndBeginDrag reads the part back from nSubSel.
        Doc().m_docHeader.nSubSel = hit.nArcPart;
        SelectAndBeginDrag(hit.nObject, nFlags, hit.bTextRect, C);
        return;
    }
    if (hit.nKind != HIT_NONE) {
        // A press on a side other than the selected one only selects that side; on the side
        // already selected it goes on to the drag.
        if (hit.nSide >= 0 && hit.nSide != m_nSelEdge) {
            SelectSideByClick(Doc(), *this, hit.nObject, hit.nSide);
            Redraw(FALSE);
            UpdatePropertyPane(TRUE);
            return;
        }
        SelectAndBeginDrag(hit.nObject, nFlags, hit.bTextRect, C);
        return;
    }
    const DocHeader& h = Doc().m_docHeader;
    const int w = static_cast<int>(h.nCanvasWidth * h.fZoom);
    const int hgt = static_cast<int>(h.nCanvasHeight * h.fZoom);
    // The edge is caught within 3 pixels either way: a canvas 800 wide at zoom 1.5 ends at 1200,
    // so 1197 to 1203 takes it. Just inside the corner, where both edges are near, the width wins.
    if (std::abs(P.x - w) < 4 && P.y < hgt) {
        m_bCanvasWidthDrag = TRUE;
        m_ptDrag = P;
    } else if (P.x < w && std::abs(P.y - hgt) < 4) {
        m_bCanvasHeightDrag = TRUE;
        m_ptDrag = P;
    } else {
        StartBand(P);
        ShowEmptyPropertyPane();
    }
}

void CCorvinView::PressArcPattern(int a, int nMain, POINT C)
{
    m_bPatternDrag = TRUE;
    m_rcDragResult = RECT{};
    const RECT& rc = Doc().m_pObjectWork[a].rcPattern;
    const POINT centre = CanvasToClient(POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2});
    m_ptGrabOffset = POINT{C.x - centre.x, C.y - centre.y};
    // While this index is set, NudgeSelection moves the pattern instead of the object.
    m_nHitObject = a;
    // The arc joins the selection without clearing the others.
    if (a != nMain) {
        Doc().m_pObjectWork[a].bSelected = TRUE;
        Doc().m_docHeader.nMainSel = a;
    }
    Redraw(FALSE);
    UpdatePropertyPane(TRUE);
}

// Runs after a press that missed the console. A permanently shown console is only deactivated, any
// other is hidden as well; the view is repainted only if one of these changed something.
void CCorvinView::ConsoleHousekeeping()
{
    if (Doc().m_docHeader.bZoomConsoleAlways) {
        if (!m_bConsoleActive)
            return;
        m_bConsoleActive = FALSE;
    } else {
        if (!m_bConsoleShown)
            return;
        m_bConsoleShown = FALSE;
        m_bConsoleActive = FALSE;
    }
    RedrawNow();
}

// ---- A click on an object ----------------------------------------------------------------

BOOL CCorvinView::SelectAndBeginDrag(int nObject, unsigned nFlags, BOOL bTextPart, POINT client)
{
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
    // The arc part the press hit outlives the selection change, so that a press on an
    // arc's end drags that end whether or not something else was selected before.
    const int nArcPart = Doc().m_docHeader.nSubSel;
    const ClickSelectResult result = SelectByClick(Doc(), *this, nObject, ClickKeysFromFlags(nFlags), bTextPart);
    // The part is put back only if the click left this arc as the main selection; otherwise
    // nSubSel would describe a different object.
    if (Doc().m_pObjects[nObject].nKind == OBJ_ARC && Doc().m_docHeader.nMainSel == nObject)
        Doc().m_docHeader.nSubSel = nArcPart;
    if (result.bChanged) {
        UpdatePropertyPane(TRUE);
        Redraw(FALSE);
    }
    if (!result.bDrag)
        return TRUE;
    const ObjectRecord& o = Doc().m_pObjects[nObject];
    const POINT P{client.x + GetScrollPosition().x, client.y + GetScrollPosition().y};
    // Records are stored unzoomed, so the centre is scaled before it is converted to client
    // pixels.
    const float zoom = Doc().m_docHeader.fZoom;
    const POINT centre = CanvasToClient(
        POINT{static_cast<int>(o.xCenter * zoom), static_cast<int>(o.yCenter * zoom)});
    switch (ObjectDragFor(Doc(), nObject, bTextPart)) {
    case ObjectDrag::TextRectMove: {
        const RECT& t = o.rcText;
        m_bTextRectMove = TRUE;
        // Here the offset is taken from the text rectangle's centre in scrolled pixels: edges 100
        // and 200 at zoom 1.5 give 225, so a press at 240 keeps 15.
        m_ptGrabOffset = POINT{P.x - static_cast<int>((t.left + t.right) / 2 * zoom),
                               P.y - static_cast<int>((t.top + t.bottom) / 2 * zoom)};
        break;
    }
    case ObjectDrag::NodeMove:
        m_rcDragResult = RECT{};
        m_bNodeMove = TRUE;
        m_ptDrag = P;
        m_ptGrabOffset = POINT{client.x - centre.x, client.y - centre.y};
        break;
    case ObjectDrag::ArcMove: {
        // An arc is held by the top left corner of its bounding rectangle, not by its centre as
        // nodes and decorated texts are.
        const RECT rc = GetArcBoundRect(nObject);
        const POINT corner = CanvasToClient(POINT{rc.left, rc.top});
        m_bArcMove = TRUE;
        m_ptGrabOffset = POINT{client.x - corner.x, client.y - corner.y};
        break;
    }
    case ObjectDrag::ArcEndMove:
        m_bArcEndMove = TRUE;
        m_ptDrag = P;
        break;
    case ObjectDrag::DecoTextMove:
        m_rcDragResult = RECT{};
        m_bDecoTextMove = TRUE;
        m_ptDrag = P;
        m_ptGrabOffset = POINT{client.x - centre.x, client.y - centre.y};
        emit decoTextGrabbed(nObject);
        break;
    case ObjectDrag::None:
        break;
    }
    // A fixed object leaves the cursor unchanged.
    if (!o.bFixed)
        CaptureWithCursor(m_ahCursor[15]);
    return TRUE;
}
