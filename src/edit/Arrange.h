// The arrangement commands on the selection as record changes: stacking order, swapping
// two objects, turning by fixed angles, mirroring and pulling stray objects back onto
// the canvas. Over the document tables (Doc()) and the shape code (Shapes()); the caller
// takes the undo snapshot where the command has one and redraws after.
#pragma once

// How a change of the stacking order ended.
enum class StackResult { Done, NoMemory, Lost };

// The selected objects moved behind all others (bFront: in front of them), both groups
// keeping their order; the main selection becomes the last index (front) or the first.
// Nothing without a main selection (Done then, nothing changed). NoMemory when the
// scratch tables cannot be had and Lost when the copy would not account for every
// object; both leave the document as it was.
StackResult MoveSelectionToFrontBack(bool bFront);

// Exactly two selected objects exchange their places in the table (records and work
// records); the main selection keeps its index. FALSE with any other number selected.
bool SwapSelectedPair();

// Every selected object turned to nDegrees counterclockwise, or by it with bAdd and a
// turn other than 0 (a decorated text is always set): text rectangles only in
// text-rectangle mode; a node kept on the canvas by its centre; an arc turned about the
// midpoint of its ends with its control points and kept on the canvas, except that a
// straight arc's 0 makes it horizontal (left alone when nearly vertical). Outlines and
// the arc ends hanging on moved objects follow.
void RotateSelectionTo(bool bTextRect, bool bAdd, int nDegrees);

// Every selected free arc and every selected node or decorated text that is no image
// node mirrored top to bottom (bVertical) or left to right: an arc's ends and control
// points about the midpoint of its ends; an object's flip toggled and the arc ends on
// its connection points mirrored about its centre.
void ReverseSelectedObjects(bool bVertical);

// The objects (selected or not) that reach outside the canvas: nodes and decorated
// texts by their turned box, arcs by the box of their ends.
struct OutsideCount {
    int nNodes = 0;
    int nArcs = 0;
    bool Any() const { return nNodes != 0 || nArcs != 0; }
};
OutsideCount CountOutsideCanvas();
// Moves every object counted by CountOutsideCanvas back onto the canvas; outlines and
// hanging arc ends follow. Returns the counts.
OutsideCount PullObjectsIntoCanvas();
