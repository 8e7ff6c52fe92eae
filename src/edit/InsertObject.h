// Creating objects: the common creator of new records, the object an insert tool makes
// at a dragged rectangle or at a point, and the selection clearing every insertion
// starts with. The functions change the document tables only; the view takes the undo
// snapshot before and redraws after.
#pragma once

#include "document/CanvasEditState.h"
#include "document/DocTables.h"

#include <QByteArray>

#include <memory>

// What the creator is asked to make. Object indexes of the ends are array indexes (-1
// none), their points connection points (-2 free). A node's size is given as half sizes
// (0 gives the default 200 x 160 box); an object with a picture gives the picture's full
// width and height in pixels instead.
struct NewObject {
    int nKind = OBJ_NODE;
    QByteArray text;                // Shift-JIS, cut to 300 bytes
    int nStartObject = -1;
    int nEndObject = -1;
    int nStartPoint = -2;
    int nEndPoint = -2;
    int nShape = 0;                 // a node's shape type, an arc's kind
    std::shared_ptr<Picture> pPicture;
    COLORREF crKey = CLR_NONE_VALUE;
    int nHalfWidth = 0;
    int nHalfHeight = 0;
    POINT pt1{0, 0};                // the end points
    POINT pt2{0, 0};
    POINT ptCenter{0, 0};
};

// The id of a new object: one past the largest id in use (1 in an empty document). When
// the largest id leaves no room above it, the smallest id no object uses.
int NewObjectId(const CDocTables& doc);

// The size a picture of w x h pixels is shown at on the canvas: its own, or 250 wide when
// it reaches the canvas's width or height; 250 high instead when 250 wide would make it
// higher than the canvas. FALSE, and nothing changed, for a picture without pixels.
bool PictureDisplaySize(const DocHeader& hdr, int& w, int& h);

// Appends the object at the end of the table with its defaults (nTool is the insert tool
// it is made by), kept on the canvas and selected; the main selection is the caller's.
// Its index, or -1 when the table is full (message 30163) or the picture has no pixels;
// nothing is changed then.
int AddObject(CDocTables& doc, CanvasEditState& edit, const NewObject& obj, int nTool);

// The object an insert tool makes by itself (not the image, the comment, brackets,
// relation lines or decoration frames): at the document rectangle (x1, y1) - (x2, y2),
// or in the tool's default size at the point (x1, y1) when x2 and y2 are -1. A plus-object
// tool centres its object on (x1, y1) in the default size. Its index, or -1 (nothing
// made: the table is full, or the number is no such tool).
int InsertToolObject(CDocTables& doc, CanvasEditState& edit, int nTool, int x1, int y1, int x2, int y2);

// Nothing selected: no main or sub selection, no active handle, no selected side, grabbed
// object or text rectangle. FALSE, and nothing changed, when there was no main selection.
bool ClearSelection(CDocTables& doc, CanvasEditState& edit);
