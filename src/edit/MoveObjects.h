// Moving the selected nodes and separated text rectangles by a canvas offset, the canvas
// offset a screen offset gives, and the clamp that keeps a text rectangle on the canvas.
// Over the document tables (Doc()) and the shape code (Shapes()).
#pragma once

#include "graphics/Zoom.h"
#include "platform/WinTypes.h"

// CanvasOffset, the canvas offset of a screen offset, is graphics/Zoom.h's.

// The node a move of the selection refers to: the main selection when it is a node, else
// the first selected node in table order; -1 when none is selected.
int MoveReferenceNode();

// Every selected node moved by (u, v) canvas pixels and kept on the canvas, its text
// rectangle with it, the arc ends hanging on its body following it (with their arc's
// text rectangle unless the arc's other end hangs on a selected object), its outline
// rebuilt.
void MoveSelectedNodes(int u, int v);

// The separated text rectangles of the selected objects moved by (u, v) canvas pixels
// and kept on the canvas.
void MoveSelectedTextRects(int u, int v);

// Object n's separated text rectangle (when it has text) shifted back inside the canvas,
// its turned box and frame line counted; the right and bottom edges win over the left
// and top ones.
void ClampTextRectToCanvas(int n);
