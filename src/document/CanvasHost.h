// What code below the canvas view asks of it: the undo snapshot before a change, the
// redraw and the modified flag after one, the status bar, the "x, y" label beside a
// dragged point, the scroll position, the bitmaps the view lends (texture tiles,
// connection-point sprites), the marks it draws over the objects as they are painted, and
// the state of a handle drag. The view implements it and installs itself once; until
// then (and in a program without a window: export, tests) a host that does nothing
// answers, with a drag state of its own, so that the editing code changes the records
// just the same and nothing is drawn or notified.
#pragma once

#include "document/CanvasEditState.h"
#include "platform/WinTypes.h"

#include <functional>

class QImage;
class QString;
class QPainter;
class TextureCache;

// When the document renderer hands a painted object to the view for its marks.
enum class CanvasMarkStage {
    AfterFigure, // a node's own figure is drawn (not when its drawer drew nothing)
    AfterText,   // the text of a node or arc with a text is drawn
    AfterObject, // everything of the object is drawn
};

class CCanvasHost {
public:
    virtual ~CCanvasHost() = default;

    // The drag state of the handle edits.
    virtual CanvasEditState& EditState() = 0;

    // A whole-document undo snapshot before a change.
    virtual void PushUndo() {}
    // The same for a change that may turn out to store nothing: the snapshot is taken
    // first (its path; empty when it could not be), then kept as the undo step once
    // something was stored, or dropped, leaving the undo and redo lists as they were.
    virtual QString TakeUndoSnapshot();
    virtual void KeepUndoSnapshot(const QString& /*strPath*/, bool /*bKeep*/) {}
    // Redraw at once (the canvas is drawn again and shown).
    virtual void RedrawNow() {}
    // Mark the document modified.
    virtual void SetModifiedFlag() {}
    // The status bar shows the main selection again.
    virtual void RefreshStatusBar() {}

    // The view's scroll position in zoomed canvas pixels.
    virtual POINT GetScrollPosition() const { return {0, 0}; }
    // The "x, y" document position of a dragged point, drawn beside the zoomed point (x, y).
    virtual void DrawPositionLabel(QPainter* /*pDC*/, int /*x*/, int /*y*/) {}

    // The view's texture tiles; null before a view lends them.
    virtual const TextureCache* GetTextureCache() const { return nullptr; }
    // The 20 x 20 connection-point sprites, black transparent: 0 emphasised, 1 normal.
    virtual const QImage* GetHandleSprite(int /*nWhich*/) const { return nullptr; }

    // The view's marks over object nIndex at a stage of a paint for the screen (never in
    // an export): selection frames and handles, the text editor's frame, rotation circles.
    virtual void DrawObjectMarks(QPainter* /*pDC*/, int /*nIndex*/, CanvasMarkStage /*stage*/) {}

    // Feedback painted in client pixels over the canvas until the next one; rc the client
    // rectangle it covers.
    virtual void SetOverlay(std::function<void(QPainter*)> /*fnPaint*/, const RECT& /*rc*/) {}
    // The size of the client area in pixels.
    virtual SIZE GetClientSize() const { return {0, 0}; }
    // An operation guide in the status bar, shown only while the guides are switched on.
    virtual void ShowGuide(const QString& /*strGuide*/) {}
    // The comets of the hover animation stopped and erased.
    virtual void StopHoverAnimation() {}

    // The view's moves of the selected nodes and arcs, which a move of other selected
    // objects carries along: by the screen offset (dx, dy), or to the view point (x, y)
    // with both 0. bNested: no undo step, no forwarding, no redraw. FALSE when nothing
    // moved.
    virtual BOOL MoveNode(int /*x*/, int /*y*/, int /*dx*/, int /*dy*/, BOOL /*bNested*/) { return FALSE; }
    virtual BOOL MoveArc(int /*x*/, int /*y*/, int /*dx*/, int /*dy*/, BOOL /*bNested*/) { return FALSE; }
};

// The canvas host of this run: the installed view, else the one that does nothing.
CCanvasHost& Host();
// Installs the host that Host() answers with; null puts the one that does nothing back.
void InstallCanvasHost(CCanvasHost* pHost);
