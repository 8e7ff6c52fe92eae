// Deleting the selected objects and the selected objects' separated texts, as record
// changes: the caller takes the undo snapshot before and redraws after.
#pragma once

class CDocTables;

// Drops every selected object from the table, keeping the order of the others (their
// selected flags cleared), releases the pictures no kept object refers to, and frees the
// kept arcs' ends that hung on a dropped object where they stand (id -1, point -2), so
// that a later object given a dropped id is not joined to them. No main selection
// afterwards. FALSE, and nothing changed, when nothing is selected.
bool DeleteSelectedObjects(CDocTables& doc);

// Empties the text of every selected object whose text is separated and not empty, and
// joins its (empty) text back. TRUE when one was emptied.
bool DeleteSeparatedTexts(CDocTables& doc);
