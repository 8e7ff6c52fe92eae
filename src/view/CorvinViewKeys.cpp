// Keyboard, mouse wheel and Esc on the canvas: the view's own shortcuts (taken before the
// frame's while no text is edited in place), Tab through the objects or the sides of the
// main selection, the arrow keys' nudges, the wheel's rotation, zoom, font-size and
// scroll, and Esc's cancel. The rules are edit/KeyInput.h.
#include "view/CorvinView.h"

#include "decotext/3DText.h"
#include "document/DisplaySwitches.h"
#include "edit/KeyInput.h"
#include "edit/MoveArcs.h"
#include "edit/RotateObjects.h"
#include "edit/Selection.h"
#include "shapes/ShapeObjects.h"
#include "view/ViewCommandIds.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace {

// Commands of the view's shortcuts that its popups name as well.
constexpr int ID_KEY_BOLD = 315;
constexpr int ID_KEY_COPY = 32792;
constexpr int ID_KEY_CUT = 694;
constexpr int ID_KEY_PASTE = 32786;
constexpr int ID_KEY_TEXT_ONLY = 554;
constexpr int ID_KEY_FIT_TO_TEXT = 565;

// The view's shortcuts: the key and the command it sends to the view.
struct ViewAccel {
    QKeyCombination key;
    int nID;
};

constexpr ViewAccel VIEW_ACCELS[] = {
    {QKeyCombination(Qt::CTRL, Qt::Key_F), ID_VIEW_SELECT_ARCS},
    {QKeyCombination(Qt::CTRL, Qt::Key_E), ID_VIEW_SELECT_NODES},
    {QKeyCombination(Qt::CTRL, Qt::Key_A), ID_VIEW_SELECT_ALL},
    {QKeyCombination(Qt::CTRL, Qt::Key_B), ID_KEY_BOLD},
    {QKeyCombination(Qt::CTRL, Qt::Key_C), ID_KEY_COPY},
    {QKeyCombination(Qt::CTRL, Qt::Key_X), ID_KEY_CUT},
    {QKeyCombination(Qt::Key_Delete), ID_VIEW_DELETE},
    {QKeyCombination(Qt::CTRL, Qt::Key_V), ID_KEY_PASTE},
    {QKeyCombination(Qt::CTRL, Qt::Key_T), ID_KEY_TEXT_ONLY},
    {QKeyCombination(Qt::CTRL, Qt::Key_M), ID_KEY_FIT_TO_TEXT},
};

// The buttons and keys held during a wheel notch, as one key-state word.
unsigned WheelKeyState(const QWheelEvent* event)
{
    unsigned n = 0;
    const Qt::MouseButtons b = event->buttons();
    const Qt::KeyboardModifiers m = event->modifiers();
    if (b & Qt::LeftButton)
        n |= MK_WHEEL_LBUTTON;
    if (b & Qt::RightButton)
        n |= MK_WHEEL_RBUTTON;
    if (b & Qt::MiddleButton)
        n |= MK_WHEEL_MBUTTON;
    if (m & Qt::ShiftModifier)
        n |= MK_WHEEL_SHIFT;
    if (m & Qt::ControlModifier)
        n |= MK_WHEEL_CONTROL;
    return n;
}

} // namespace

bool CCorvinView::HoldsShortcutAction(const QKeyEvent* event) const
{
    // A shortcut given to the view as an action of its own goes through that action.
    const QKeySequence key(QKeyCombination(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key())));
    for (const QAction* action : actions())
        if (action->isEnabled() && action->shortcut() == key)
            return true;
    return false;
}

int CCorvinView::ViewAcceleratorCommand(const QKeyEvent* event)
{
    // The keypad's modifier does not make another key.
    const QKeyCombination key(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key()));
    for (const ViewAccel& accel : VIEW_ACCELS)
        if (accel.key == key)
            return accel.nID;
    return 0;
}

bool CCorvinView::OnKeyEvent(QKeyEvent* event)
{
    // The view's shortcuts come before the frame's (its Ctrl+A among them), except while
    // a text is edited in place: then the editor has every key.
    if (event->type() == QEvent::ShortcutOverride) {
        if (m_pEdit || ViewAcceleratorCommand(event) == 0 || HoldsShortcutAction(event))
            return false;
        event->accept();
        return true;
    }
    if (!m_pEdit) {
        if (const int nID = ViewAcceleratorCommand(event); nID != 0) {
            OnCommand(nID);
            return true;
        }
    }
    const Qt::KeyboardModifiers m = event->modifiers();
    const bool bCtrl = (m & Qt::ControlModifier) != 0;
    const int s = bCtrl ? KEY_NUDGE_FINE_STEP : KEY_NUDGE_STEP;
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        const bool bBack = event->key() == Qt::Key_Backtab || (m & Qt::ShiftModifier);
        if (HasMainSelection(Doc()) && m_nSelEdge >= 0 && m_nSelEdge <= 3)
            CycleSelEdge(bBack);
        else
            SelectNextObject(bBack);
        return true;
    }
    case Qt::Key_Left: NudgeSelection(-s, 0); return true;
    case Qt::Key_Right: NudgeSelection(s, 0); return true;
    case Qt::Key_Up: NudgeSelection(0, -s); return true;
    case Qt::Key_Down: NudgeSelection(0, s); return true;
    default: return false;
    }
}

void CCorvinView::CycleSelEdge(BOOL bBack)
{
    m_nSelEdge = NextSelEdge(m_nSelEdge, bBack != FALSE);
    UpdatePropertyPane(TRUE);
    RedrawNow();
    // The pane shows the side selected; the redraw changes no value of it.
    m_bPaneShowsAction = true;
}

void CCorvinView::SelectNextObject(BOOL bBack)
{
    CDocTables& doc = Doc();
    const int n = NextTabObject(HasMainSelection(doc) ? doc.m_docHeader.nMainSel : -1, doc.ObjectCount(), bBack != FALSE);
    if (n < 0)
        return;
    if (m_nHoverObject >= 0)
        StopHoverAnimation();
    for (int i = 0, count = doc.ObjectCount(); i < count; ++i)
        doc.m_pObjectWork[i].bSelected = FALSE;
    doc.m_pObjectWork[n].bSelected = TRUE;
    doc.m_docHeader.nMainSel = n;
    const POINT anchor = TabAnchor(doc, n);
    const float z = doc.m_docHeader.fZoom;
    ScrollToShow(static_cast<int>(anchor.x * z), static_cast<int>(anchor.y * z));
    m_bTextRectSelected = FALSE;
    UpdatePropertyPane(TRUE);
    // A new selection is no change to the document.
    Redraw(FALSE);
    // The pane shows the object selected; the redraw changes no value of it.
    m_bPaneShowsAction = true;
}

BOOL CCorvinView::IsSingleArcSelected() const
{
    const CDocTables& doc = Doc();
    if (CountSelected(doc) != 1 || !HasMainSelection(doc))
        return FALSE;
    const int n = doc.m_docHeader.nMainSel;
    return IsSelected(doc, n) && doc.m_pObjects[n].nKind == OBJ_ARC;
}

void CCorvinView::NudgeSelection(int dx, int dy)
{
    if (m_nHoverObject >= 0)
        StopHoverAnimation();
    if (m_bConsoleShown && m_bConsoleActive) {
        MoveZoomConsole(0, 0, dx, dy);
        return;
    }
    if (!HasMainSelection(Doc()))
        return;
    const DocHeader& h = Doc().m_docHeader;
    const ObjectRecord& main = Doc().m_pObjects[h.nMainSel];
    if (m_nHitObject >= 0) {
        MoveArcPattern(0, 0, dx, dy);
        return;
    }
    if (main.nKind == OBJ_NODE && h.nActiveHandle >= 0) {
        // The handle's step changes the record itself: the snapshot comes first.
        PushUndo();
        // The pane shows the parameter the handle stands for: it follows the step.
        if (Shapes().m_nodeSub.MoveAdjustHandle(dx, dy))
            UpdatePropertyPane(TRUE);
        Redraw(TRUE);
        return;
    }
    if (IsSingleArcSelected()) {
        if (h.nSubSel >= 1 && h.nSubSel <= 8) {
            PushUndo();
            Shapes().m_arcSub.ReshapeByKeys(dx, dy);
            Shapes().m_arcSub.RecalcAllArcs();
            Redraw(TRUE);
            return;
        }
        if (h.nSubSel == ARC_PART_START || h.nSubSel == ARC_PART_END) {
            MoveArcEnd(0, 0, dx, dy);
            return;
        }
    }
    if (m_bTextRectSelected) {
        MoveTextRect(0, 0, dx, dy);
        return;
    }
    switch (main.nKind) {
    case OBJ_ARC: MoveArc(0, 0, dx, dy, FALSE); break;
    case OBJ_NODE: MoveNode(0, 0, dx, dy, FALSE); break;
    case OBJ_TEXT:
        if (DecoText().MoveSelected(FALSE, 0, 0, dx, dy))
            Redraw(TRUE);
        break;
    default: break;
    }
}

void CCorvinView::StepFontSize(int nDelta)
{
    if (!HasMainSelection(Doc()))
        return;
    StepSelectedFontSizes(Doc(), nDelta);
    Redraw(TRUE);
}

int CCorvinView::FindTextBoxAt(int x, int y) const
{
    return ::FindTextBoxAt(Doc(), x, y);
}

void CCorvinView::wheelEvent(QWheelEvent* event)
{
    // Whole notches of 120 units; a fine wheel's parts wait for the rest of theirs.
    m_nWheelRest += event->angleDelta().y();
    const int notches = m_nWheelRest / 120;
    m_nWheelRest -= notches * 120;
    const QPoint c = event->position().toPoint();
    bool bConsumed = true;
    for (int i = 0; i < std::abs(notches); ++i)
        bConsumed = OnMouseWheel(WheelKeyState(event), notches < 0, POINT{c.x(), c.y()});
    if (bConsumed) {
        event->accept();
        return;
    }
    // The scroll goes on with the default handling, the console hidden meanwhile. The
    // console is drawn over the back buffer: the canvas itself needs no new paint, and
    // the window is painted once, when the scroll is over.
    const BOOL bConsole = m_bConsoleShown;
    if (bConsole)
        m_bConsoleShown = FALSE;
    QAbstractScrollArea::wheelEvent(event);
    if (bConsole)
        m_bConsoleShown = TRUE;
    viewport()->update();
}

namespace {

// The wheel's turn in radians: 10 degrees, or the fine step with Ctrl, by its direction.
double WheelRotation(unsigned nKeyState, bool bTowardsUser)
{
    return WheelSignedStep(WheelKeyStep(WHEEL_ROTATION_STEP, WHEEL_ROTATION_FINE_STEP, nKeyState), bTowardsUser);
}

} // namespace

BOOL CCorvinView::RotateByWheel(unsigned nKeyState, bool bTowardsUser, POINT P)
{
    const bool bRound = DisplaySwitches().m_bDspRound != FALSE;
    const int arc = ::HitTestArcRing(*this, P);
    const bool bArcRing = arc >= 0
        && (Doc().m_pObjects[arc].nArcKind == ARC_LIGHTNING || Doc().m_pObjects[arc].nArcKind == ARC_OMISSION);
    if (!bArcRing && !(bRound && (HitTestNodeRing(P) >= 0 || HitTestTextRectRing(P) >= 0)))
        return bRound && RotateDecoTextByWheel(WheelRotation(nKeyState, bTowardsUser), P);
    if (!HasMainSelection(Doc()))
        return TRUE;
    PushUndo();
    RotateSelectedBy(WheelRotation(nKeyState, bTowardsUser), m_bTextRectSelected != FALSE);
    Redraw(TRUE);
    return TRUE;
}

BOOL CCorvinView::RotateDecoTextByWheel(double dRotation, POINT P)
{
    C3DText& deco = DecoText();
    for (int k = 0; k < 3; ++k) {
        if (deco.HitTestRotationRing(k, P.x, P.y) < 0)
            continue;
        if (!HasMainSelection(Doc()))
            return TRUE;
        PushUndo();
        // The ring's turn reads which value it changes from the ring being dragged.
        m_nDecoRingDrag = k;
        deco.RotateSelected(TRUE, dRotation);
        m_nDecoRingDrag = -1;
        return TRUE;
    }
    return FALSE;
}

BOOL CCorvinView::OnMouseWheel(unsigned nKeyState, bool bTowardsUser, POINT client)
{
    const POINT s = GetScrollPosition();
    const POINT P{client.x + s.x, client.y + s.y};
    RestoreSaveUnder();
    m_rcSaveUnder = RECT{};
    if (RotateByWheel(nKeyState, bTowardsUser, P))
        return TRUE;
    if (m_bConsoleShown && IsOnConsoleRing(client, ConsoleCentre())) {
        ZoomBy(static_cast<int>(WheelSignedStep(WheelKeyStep(WHEEL_STEP, WHEEL_FINE_STEP, nKeyState), bTowardsUser)));
        return TRUE;
    }
    if (nKeyState & MK_WHEEL_CONTROL) {
        const int n = FindTextBoxAt(P.x, P.y);
        if (n >= 0 && IsSelected(Doc(), n))
            StepFontSize(bTowardsUser ? -1 : 1);
        else
            ZoomBy(bTowardsUser ? -WHEEL_STEP : WHEEL_STEP);
        return TRUE;
    }
    if (verticalScrollBar()->maximum() <= verticalScrollBar()->minimum())
        return TRUE;
    const int d = static_cast<int>(WheelSignedStep(WheelKeyStep(WHEEL_STEP, WHEEL_FINE_STEP, nKeyState), bTowardsUser));
    if (WheelScrollsAcross(nKeyState))
        ScrollTo(s.x + d, s.y);
    else
        ScrollTo(s.x, s.y + d);
    return FALSE;
}

int CCorvinView::ScrollAfterWheelNotch(bool bTowardsUser) const
{
    const QScrollBar* bar = verticalScrollBar();
    const auto within = [bar](int y) { return std::clamp(y, bar->minimum(), std::max(bar->minimum(), bar->maximum())); };
    const int d = static_cast<int>(WheelSignedStep(WheelKeyStep(WHEEL_STEP, WHEEL_FINE_STEP, 0), bTowardsUser));
    // A scroll bar moves by the lines a notch scrolls, never by more than a page.
    const int lines = std::min(bar->pageStep(), QApplication::wheelScrollLines() * bar->singleStep());
    return within(within(bar->value() + d) + (bTowardsUser ? lines : -lines));
}

void CCorvinView::CancelMode()
{
    C3DText& deco = DecoText();
    const bool bDragging = m_bTextRectMove || m_bArcMove || m_bArcEndMove || m_bNodeMove || m_bBalloonTailDrag
        || m_bDecoTextMove;
    // With nothing dragged Esc still leaves the insert tool: edit mode, nothing selected.
    if (!bDragging && deco.m_nDragPart == -1) {
        if (CurrentInsertTool() > 0)
            emit insertToolDone();
        if (HasMainSelection(Doc()))
            ClearSelection();
        return;
    }
    m_bTextRectMove = m_bArcMove = m_bArcEndMove = m_bNodeMove = m_bBalloonTailDrag = m_bDecoTextMove = FALSE;
    if (deco.m_nDragPart != -1) {
        deco.m_nDragPart = -1;
        deco.m_bPreview = FALSE;
        deco.m_nDragSlant = deco.m_nDragSpacing = deco.m_nDragBend = INT_MAX;
        deco.FinishLetterDrag();
    }
    ResetHotTargets(*this);
    m_rcSaveUnder = RECT{};
    m_fnOverlay = nullptr;
    ShowArrow();
    // The drag's held pointer goes with it.
    if (QWidget::mouseGrabber() == viewport())
        viewport()->releaseMouse();
    if (CurrentInsertTool() > 0)
        emit insertToolDone();
    ClearSelection();
}
