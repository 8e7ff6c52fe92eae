// The commands of the node and image popups as record changes: actual size, the
// transparent colour cleared, a mask in front of an image, translucency and square
// corners. The view takes the undo snapshot before and redraws after.
#pragma once

#include "document/CanvasEditState.h"
#include "document/DocTables.h"

#include <functional>

// The largest canvas the actual-size command grows the canvas to, each way.
constexpr int ACTUAL_SIZE_CANVAS_LIMIT = 2000;

// Every selected object that is no arc and has a picture is shown at the picture's own
// size in pixels (half sizes w / 2 and h / 2), moved right or down when its left or top
// edge would lie off the canvas. A picture wider or higher than the canvas first asks
// fnAskGrow: FALSE leaves that object as it is; TRUE grows the canvas to the picture's
// size, at most ACTUAL_SIZE_CANVAS_LIMIT each way. The number of objects changed.
int ImageActualSize(CDocTables& doc, const std::function<bool()>& fnAskGrow);

// Every selected node loses its transparent colour. The number of nodes.
int ClearTransparentColors(CDocTables& doc);

// An ellipse in front of the main selection M, of M's size, place and angle, drawn as a
// cut-out plate (no outline, no margins, no frame line) in the canvas background colour,
// so that only the image inside the ellipse shows. It becomes the main selection and M
// is deselected (other selected objects stay so). nTool is the insert tool whose
// defaults a new object takes. Its index, or -1 when there is no main selection or the
// table is full.
int SetMaskInFront(CDocTables& doc, CanvasEditState& edit, int nTool);

// Every selected node with a picture shown translucent (3) when it was opaque (0), else
// opaque. The number of nodes.
int ToggleTranslucency(CDocTables& doc);

// Every selected rectangle node gets square corners (roundness 0) and straight sides
// (dent 0 on all four). Other shapes keep their first parameter, which means something
// else for them. The number of nodes.
int MakeRectangular(CDocTables& doc);
