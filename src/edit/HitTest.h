// Hit tests and look-ups of the canvas editing over the document tables: an object by its
// id and the topmost object of a kind under a point. The handle hit tests of nodes and
// arcs belong to the shape code (CNodeSub, CArcSub), which owns their handles.
#pragma once

#include "document/DocTables.h"

// The lowest index of an object in use with that id, -1 when there is none.
int FindObjectById(int nId);

// The topmost image node whose box holds the zoomed point (a few pixels around the box
// count as inside), -1 when none.
int FindImageObjectAt(const CDocTables& doc, int x, int y);
