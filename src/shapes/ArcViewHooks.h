// What the arc code needs of the canvas view: the state of a handle drag, and the few
// things the view does after an arc edit (undo snapshot, redraw, modified flag,
// position label). The view derives from this class (so its members keep these names)
// and hands itself to CArcSub::SetViewHooks. Without a view the arc code keeps the drag
// state in a detached instance whose actions do nothing, so nothing is drawn or
// notified. The attach slots and the connection-point sprites, which the node drawing
// shows too, are the node object's view state (NodeViewState).
#pragma once

#include "platform/WinTypes.h"

class QPainter;

class ArcViewHooks {
public:
    virtual ~ArcViewHooks() = default;

    // Set while the selected part of the main selection is its separated text
    // rectangle: the arc's selection marks are not drawn then.
    BOOL m_bTextPartSelected = FALSE;

    // The arc whose pattern is grabbed (-1 none); its pattern quad is outlined.
    int m_nPatternDrag = -1;

    // Written by the handle hit test: the cursor kind to show (0..7 from
    // AngleToCursorKind, or the fixed kind 2) and the shape handle hit.
    int m_nCursorKind = 0;
    int m_nHitHandle = -1;

    // Where the current handle drag began (zoomed canvas pixels plus the scroll
    // position), and whether a handle drag is running.
    POINT m_ptDragStart{0, 0};
    BOOL m_bPointDrag = FALSE;

    // The view's scroll position in canvas pixels.
    virtual POINT GetScrollPosition() const { return {0, 0}; }

    // A whole-document undo snapshot before a change.
    virtual void PushUndo() {}
    // Redraw at once (invalidate, erase, update now).
    virtual void RedrawNow() {}
    // Mark the document modified.
    virtual void SetModifiedFlag() {}
    // The "x, y" label of a point in document coordinates, drawn beside (x, y).
    virtual void DrawPositionLabel(QPainter* /*pDC*/, int /*x*/, int /*y*/) {}
};
