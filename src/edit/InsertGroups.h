// Insert tools that make a small group of joined objects: the comment (a text box with a
// leader line), the four brackets and the six family-tree diagrams of relation lines.
// Each makes its objects one after the other, joins them by their end links and leaves
// all of them selected; the view takes one undo snapshot for the group and, after it,
// sets the main selection and redraws once.
//
// Coordinates are document pixels: x2 = y2 = -1 inserts at the point (x1, y1) in the
// default size. The comment and the one-sided family trees take the press point first and
// the release point second; the brackets and the other trees a normalised rectangle.
#pragma once

#include "document/CanvasEditState.h"
#include "document/DocTables.h"

struct GroupInsert {
    // Every object of the group was made.
    bool bComplete = false;
    // The object to become the main selection: the group's chosen one, or, when the table
    // filled up part-way, the last object made; -1 when none was made.
    int nMain = -1;
};

// The comment, the brackets and the relation lines: the tools that make a group.
bool IsGroupTool(int nTool);
// The group of a tool IsGroupTool picks, by the insert of its kind below.
GroupInsert InsertGroup(CDocTables& doc, CanvasEditState& edit, int nTool, int x1, int y1, int x2, int y2);

GroupInsert InsertComment(CDocTables& doc, CanvasEditState& edit, int x1, int y1, int x2, int y2);
// Tools 15..18.
GroupInsert InsertBracket(CDocTables& doc, CanvasEditState& edit, int nTool, int x1, int y1, int x2, int y2);
// Tools 20..25.
GroupInsert InsertRelationLines(CDocTables& doc, CanvasEditState& edit, int nTool, int x1, int y1, int x2,
                                int y2);
