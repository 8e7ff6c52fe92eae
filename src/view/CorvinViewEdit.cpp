// The view's edit commands on the selection: deleting, stacking order, turning and
// mirroring, alignment, selection by kind, applying attributes to the selected nodes,
// and the arc and arc-end popups. The record changes are the edit functions
// (edit/DeleteObjects.h, edit/Arrange.h, edit/Align.h, edit/ApplyToNodes.h,
// edit/ArcCommands.h); the view takes the snapshot, calls, shows its messages and redraws.
#include "view/CorvinView.h"

#include "document/DocTables.h"
#include "edit/Align.h"
#include "edit/ApplyToNodes.h"
#include "edit/Arrange.h"
#include "edit/DeleteObjects.h"
#include "edit/Selection.h"
#include "platform/MessageBox.h"
#include "shapes/ArcSub.h"
#include "shapes/ObjectText.h"
#include "shapes/ShapeObjects.h"
#include "view/ViewCommandIds.h"

namespace {

// Tells whether the document has a main selection. The commands below that call it first return
// before any undo snapshot or redraw, so an empty selection leaves no undo step behind.
bool HasMain()
{
    return HasMainSelection(Doc());
}

} // namespace

// Runs the edit command behind a menu id. The result says whether the id belongs to this group,
// not whether anything changed: a command that finds no selection still yields true, and false
// comes back just for an id without a case here.
bool CCorvinView::OnEditCommand(int nID)
{
    switch (nID) {
    case ID_VIEW_DELETE: OnDelete(); return true;
    case ID_VIEW_DELETE_TEXT: DeleteText(); return true;
    case ID_VIEW_MOST_TOP: MoveToFrontBack(TRUE); return true;
    case ID_VIEW_MOST_BACK: MoveToFrontBack(FALSE); return true;
    case ID_VIEW_CHANGE_POS: SwapPositions(); return true;
    case ID_VIEW_PULL_INTO_CANVAS: PullIntoCanvas(); return true;
    case ID_VIEW_SELECT_ALL: SelectByKind(SELECT_ALL); return true;
    case ID_VIEW_SELECT_NODES: SelectByKind(SELECT_NODES); return true;
    case ID_VIEW_SELECT_ARCS: SelectByKind(SELECT_ARCS); return true;
    case ID_VIEW_SELECT_TEXT_RECTS: SelectByKind(SELECT_TEXT_RECTS); return true;
    case ID_VIEW_APPLY_ALL_BUT_TEXT: ApplyToSelectedNodes(APPLY_ALL_BUT_TEXT); return true;
    case ID_VIEW_APPLY_SHAPE: ApplyToSelectedNodes(APPLY_SHAPE); return true;
    case ID_VIEW_APPLY_FACE: ApplyToSelectedNodes(APPLY_FACE); return true;
    case ID_VIEW_APPLY_LINE: ApplyToSelectedNodes(APPLY_LINE); return true;
    case ID_VIEW_APPLY_TEXT: ApplyToSelectedNodes(APPLY_TEXT); return true;
    case ID_VIEW_COPY_ARC_PATTERN: CopyArcPattern(); return true;
    case ID_VIEW_APPLY_ARC_PATTERN: ApplyArcPattern(); return true;
    case ID_VIEW_COPY_ARC_ENDS: CopyArcEnds(); return true;
    case ID_VIEW_APPLY_ARC_ENDS: ApplyArcEnds(); return true;
    case ID_VIEW_SELECT_START_END: SelectArcEnd(END_START); return true;
    case ID_VIEW_SELECT_END_END: SelectArcEnd(END_END); return true;
    case ID_VIEW_SELECT_OTHER_END: SelectArcEnd(END_OTHER); return true;
    case ID_VIEW_SWAP_ALL_ENDS: SwapEndAttributes(FALSE); return true;
    case ID_VIEW_SWAP_ENDS: SwapEndAttributes(TRUE); return true;
    case ID_VIEW_END_TO_OTHER: {
        // The two ends are indexed 0 and 1, so 1 - nEnd is the opposite one. With end 0 selected
        // this calls CopyEndToEnd(0, 1); with end 1 selected, CopyEndToEnd(1, 0).
        const int nEnd = SelectedEndIndex(Doc());
        CopyEndToEnd(nEnd, 1 - nEnd);
        return true;
    }
    case ID_VIEW_OTHER_TO_END: {
        // The same pair of indexes with source and target exchanged: with end 0 selected this
        // calls CopyEndToEnd(1, 0), so the selected end is the one overwritten.
        const int nEnd = SelectedEndIndex(Doc());
        CopyEndToEnd(1 - nEnd, nEnd);
        return true;
    }
    case ID_VIEW_REVERSE_ARC: ReverseArcDirection(); return true;
    case ID_VIEW_STRAIGHTEN_ARC: StraightenArc(); return true;
    default: return false;
    }
}

// ---- Deleting -------------------------------------------------------------------------

void CCorvinView::OnDelete()
{
    // Nothing is deleted while m_nEditObject holds an object index; 0 is a valid index, hence the
    // test against >= 0.
    if (m_nEditObject >= 0 || !HasMain())
        return;
    // With a text rectangle selected the command removes text and leaves the objects alone, and it
    // does so without the question asked below.
    if (m_bTextRectSelected) {
        DeleteText();
        return;
    }
    if (ShowMessage(30022, this, QString(), MB_YESNO | MB_ICONQUESTION) == IDNO)
        return;
    // The hover animation refers to its object by index, so it is stopped before the deletion can
    // change what that index means. Stopping it after the question means that answering No leaves
    // it running.
    if (m_nHoverObject > -1)
        StopHoverAnimation();
    DeleteSelected();
}

// Deletes without asking; OnDelete puts the question first. The snapshot is taken only when at
// least one object is selected, so an empty selection adds no undo step, though the view is still
// redrawn.
void CCorvinView::DeleteSelected()
{
    if (CountSelected(Doc()) > 0) {
        PushUndo();
        DeleteSelectedObjects(Doc());
        UpdatePropertyPane(FALSE);
    }
    Redraw(TRUE);
}

void CCorvinView::DeleteText()
{
    // The snapshot must come before the deletion, as it is what undo brings back.
    PushUndo();
    DeleteSeparatedTexts(Doc());
    Redraw(TRUE);
}

// ---- Stacking order, turning and mirroring ----------------------------------------------

BOOL CCorvinView::MoveToFrontBack(BOOL bFront)
{
    // TRUE is returned only when the order was changed and the view redrawn. Either failure shows
    // its own message and returns FALSE without a redraw.
    if (!HasMain())
        return FALSE;
    switch (MoveSelectionToFrontBack(bFront != FALSE)) {
    case StackResult::NoMemory:
        ShowMessage(30001, this, QString(), MB_OK | MB_ICONERROR);
        return FALSE;
    case StackResult::Lost:
        ShowMessage(30030, this, QString(), MB_OK | MB_ICONERROR);
        return FALSE;
    case StackResult::Done:
        break;
    }
    Redraw(TRUE);
    return TRUE;
}

void CCorvinView::SwapPositions()
{
    if (SwapSelectedPair())
        Redraw(TRUE);
}

void CCorvinView::RotateSelection(BOOL bAdd, int nDegrees)
{
    if (!HasMain())
        return;
    PushUndo();
    // The text-rectangle flag goes along with the angle, so the edit function knows which kind of
    // selection it is turning; ReverseSelectedObjects below gets no such flag.
    RotateSelectionTo(m_bTextRectSelected != FALSE, bAdd != FALSE, nDegrees);
    Redraw(TRUE);
}

void CCorvinView::ReverseSelection(BOOL bVertical)
{
    if (!HasMain())
        return;
    PushUndo();
    ReverseSelectedObjects(bVertical != FALSE);
    Redraw(TRUE);
}

// ---- Alignment, spacing and sizes -------------------------------------------------------

void CCorvinView::AlignEdges(int nEdge)
{
    if (!HasMain())
        return;
    AlignSelectedEdges(nEdge, m_bTextRectSelected != FALSE);
    Redraw(TRUE);
}

void CCorvinView::AlignCenters(BOOL bVertical)
{
    CenterSelectionOnCanvas(bVertical != FALSE, m_bTextRectSelected != FALSE);
    Redraw(TRUE);
}

void CCorvinView::DistributeEvenly(BOOL bVertical)
{
    // A false result is reported with message 30001, the one MoveToFrontBack shows for NoMemory,
    // and the view is not redrawn.
    if (!DistributeSelection(bVertical != FALSE, m_bTextRectSelected != FALSE)) {
        ShowMessage(30001, this, QString(), MB_OK | MB_ICONERROR);
        return;
    }
    Redraw(TRUE);
}

void CCorvinView::MatchSize(BOOL bWidth, BOOL bBoth)
{
    if (!HasMain())
        return;
    MatchSelectionSize(bWidth != FALSE, bBoth != FALSE, m_bTextRectSelected != FALSE);
    Redraw(TRUE);
}

void CCorvinView::PullIntoCanvas()
{
    // Counting first keeps the undo list clean: with nothing outside the canvas the user gets a
    // message and no snapshot is taken.
    if (!CountOutsideCanvas().Any()) {
        ShowMessage(30034, this, QString(), MB_OK | MB_ICONINFORMATION);
        return;
    }
    PushUndo();
    // The move itself returns how many nodes and arcs it handled, and these counts fill the
    // message. For 2 nodes and 1 arc the text reads "ノード 2個、アーク 1個の位置を". The redraw comes before
    // the message, which reports the finished move.
    const OutsideCount n = PullObjectsIntoCanvas();
    Redraw(TRUE);
    ShowMessage(30037, this, QString::asprintf("ノード %d個、アーク %d個の位置を", n.nNodes, n.nArcs),
                MB_OK | MB_ICONINFORMATION);
}

// ---- Selection and the other selected nodes ----------------------------------------------

void CCorvinView::SelectByKind(int nKind)
{
    ::SelectByKind(Doc(), nKind, m_bTextRectSelected);
    UpdatePropertyPane(TRUE);
    // Selecting changes no object, so FALSE is passed here where the commands that alter the
    // document pass TRUE.
    Redraw(FALSE);
}

void CCorvinView::ApplyToSelectedNodes(int nMode)
{
    if (!HasMain())
        return;
    PushUndo();
    // The leading :: reaches the edit function of the same name; without it the lookup would stop
    // at this member.
    if (::ApplyToSelectedNodes(nMode))
        Redraw(TRUE);
}

// ---- Arc and arc-end popups ---------------------------------------------------------------

void CCorvinView::CopyArcPattern()
{
    // The flag is raised only when the copy succeeded, and it is what lets ApplyArcPattern run.
    if (::CopyArcPattern(Doc(), m_arcPatternCopy))
        m_bArcPatternCopied = TRUE;
}

void CCorvinView::ApplyArcPattern()
{
    if (!m_bArcPatternCopied)
        return;
    ::ApplyArcPattern(Doc(), m_arcPatternCopy);
    // One copy serves one application: after this, ApplyArcPattern returns at its first check
    // until CopyArcPattern succeeds again.
    m_bArcPatternCopied = FALSE;
    Redraw(TRUE);
}

void CCorvinView::CopyArcEnds()
{
    // The arc ends have a buffer and flag of their own, so copying ends does not disturb a copied
    // pattern, and both can wait to be applied.
    if (::CopyArcEnds(Doc(), m_arcEndCopy))
        m_bArcEndCopied = TRUE;
}

void CCorvinView::ApplyArcEnds()
{
    if (!m_bArcEndCopied)
        return;
    ::ApplyArcEnds(Doc(), m_arcEndCopy);
    // As with the pattern, the copied ends are used up by one application.
    m_bArcEndCopied = FALSE;
    Redraw(TRUE);
}

void CCorvinView::SelectArcEnd(int nChoice)
{
    if (!HasMain())
        return;
    ::SelectArcEnd(Doc(), nChoice);
    UpdatePropertyPane(TRUE);
    RedrawNow();
}

// The end attributes are part of the document: the swaps and copies mark it modified, so
// that closing asks before they are lost.
void CCorvinView::SwapEndAttributes(BOOL bMainOnly)
{
    // With bMainOnly FALSE the swap is not limited to the main selection. The view is redrawn only
    // when the edit function reports a change.
    if (::SwapEndAttributes(Doc(), bMainOnly != FALSE))
        Redraw(TRUE);
}

void CCorvinView::CopyEndToEnd(int nFrom, int nTo)
{
    if (::CopyEndToEnd(Doc(), nFrom, nTo))
        Redraw(TRUE);
}

void CCorvinView::ReverseArcDirection()
{
    if (!HasMain())
        return;
    // Taken after the selection check and before the reversal, so undo has the old direction to
    // return to.
    PushUndo();
    ::ReverseArcDirection(Doc());
    Redraw(TRUE);
}

// Unlike ReverseArcDirection, this must not call PushUndo itself, or one command would be recorded
// twice.
void CCorvinView::StraightenArc()
{
    if (!HasMain())
        return;
    // Straighten takes its own undo snapshot.
    Shapes().m_arcSub.Straighten();
    Redraw(TRUE);
}
