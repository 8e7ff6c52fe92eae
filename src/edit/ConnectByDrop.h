// Connecting moved nodes to the node they are dropped on: which node a drop would
// connect to, whether two objects are joined already, and the straight arcs that join
// them. Over the document tables; the view asks the user, takes the undo snapshot and
// redraws.
#pragma once

#include "document/CanvasEditState.h"
#include "document/DocTables.h"

// TRUE when an arc runs between objects a and b, either way round.
bool AreObjectsLinked(const CDocTables& doc, int a, int b);

// The node a drop of the dragged selection at the view point pt connects to: the topmost
// object there, the main selection left out, when it is a node (or a node's separated
// text rectangle) that is not selected, not fixed and not joined to the main selection
// by an arc yet; -1 otherwise.
int DropTargetNode(const CanvasEditState& state, POINT pt);

// What joining the selection to a node made: the index of the last new arc (-1 none),
// and FALSE in bComplete when the object table filled up before every node was joined.
struct DropArcs {
    int nLast = -1;
    bool bComplete = true;
};

// A straight arc from node t to every selected node not joined to it yet, in table
// order: both ends on the bodies (the start on t), the start end decorated with
// nStartEnd and the end end with nEndEnd (ARCEND_ kinds). The new arcs are left
// unselected; the selection is the caller's.
DropArcs ConnectSelectedNodesTo(CDocTables& doc, CanvasEditState& edit, int t, int nStartEnd, int nEndEnd);
