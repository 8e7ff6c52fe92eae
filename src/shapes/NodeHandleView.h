// What the node's adjustment and balloon-tail handles need of the canvas view. The view
// implements it and installs itself as theApp.m_nodeSub.m_pHandleView; the handle
// operations change the records with or without it.
#pragma once

#include "shapes/NodeSub.h"

class CNodeSub::HandleView {
public:
    virtual ~HandleView() = default;
    // The undo snapshot of the whole document, taken before a handle changes a record.
    virtual void PushUndo() = 0;
    // After a change: redraw at once and mark the document modified; with bStatusBar
    // also refresh the status bar (when it exists).
    virtual void OnHandleChanged(BOOL bStatusBar) = 0;
    // The resize-cursor kind (0..7) to show while over or dragging a handle.
    virtual void SetCursorKind(int nKind) = 0;
};
