// The pictures of the plus-object editor's buttons and its cursors, drawn for the editor.
#pragma once

#include <QCursor>
#include <QIcon>

// The picture of button nID (1, 2, 1006, 1007, 1009, 1010, 1013, 1019, 1020, 1034..1039);
// a null icon for a button without one.
QIcon ObjEditButtonIcon(int nID);

// The pointer shape nCursorId of the editor's canvas: 320 over a block, 339 over a point,
// 329 over the rotation ring, 331..338 over the frame handles, 130 and 138 while the ring
// is dragged, 369 while trimming is armed; the arrow for 0 and any other id.
QCursor ObjEditCursor(int nCursorId);
