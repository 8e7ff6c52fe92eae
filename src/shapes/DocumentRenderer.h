// The document as a picture: the canvas background of every kind, the grid and every
// object with its text, drawn with any painter in zoomed canvas pixels. The canvas view
// draws its back buffer with it and adds its marks through the canvas host; image
// export, printing and the clipboard bitmap draw with it without a view.
#pragma once

#include <functional>

#include "graphics/StretchedPictures.h"
#include "platform/WinTypes.h"
#include "shapes/NodeViewState.h"

#include <QRect>
#include <QSize>
#include <memory>
#include <optional>

class QPainter;
class TextureCache;

// How a paint is drawn. The zoom, the background and the grid mode are the document's
// own (DocHeader); these are what the drawing adds to them.
struct RenderOptions {
    // TRUE for export, printing and the clipboard bitmap: no mark of the view, every
    // text drawn (even one edited in place). FALSE for the screen: the canvas host draws
    // its marks over each object as it is painted.
    BOOL bOutput = TRUE;
    // The grid over the objects instead of under them (the "SYS" switch).
    BOOL bGridForward = FALSE;
    // What the screen shows while editing: the connection points offered to a dragged
    // arc end, the text edited in place. Its textures are the ones handed to the paint.
    NodeViewState paint;
    // The outlines and arc paths were computed for this paint already
    // (ComputeDocumentObjects): they are not computed again.
    BOOL bComputed = FALSE;
    // The texts a caller has kept: TRUE for object i when its text lies off the paint's
    // area and its work record holds what drawing it would record. Such a text is not
    // drawn; none is left out without it.
    std::function<bool(int, const QRect&)> fnTextKept;
    // Likewise the figures a caller has kept: TRUE for object i when nothing of it reaches
    // the paint's area and its work record will be given back what drawing it records.
    std::function<bool(int, const QRect&)> fnFigureKept;
    // TRUE when the caller knows the reach of figure i (FigureReach) from the last paint,
    // put in the second argument: the paint need not go through its points again.
    std::function<bool(int, std::optional<QRect>&)> fnKnownReach;
    // Told the reach of figure i (FigureReach) whenever the paint works it out, before the
    // figure is drawn: a caller that keeps the reaches of what it painted need not work
    // them out once more.
    std::function<void(int, const std::optional<QRect>&)> fnReachFound;
};

// Empties the handle lists and computes every outline, then every arc path, as a paint
// of the objects does first. The nodes for which `nodeKept` is TRUE are left as they
// are: a caller that knows a node and its work record to stand as the last paint left
// them (a node's outline follows from its record and the document's header alone).
void ComputeDocumentObjects(QPainter* pDC, const std::function<bool(int)>& nodeKept = {});
// A computation of every outline and path is kept, the last few of them, with what it
// started from: when the same comes again (a zoom a notch and back, the notches the editor
// paints ahead) its outcome is given back rather than computed once more. Forgets them
// (tests compare what is given back with a computation from scratch).
void ForgetComputedObjects();

// A paint of the objects made out of sight a few objects at a time, ahead of the user's
// next action: drawn once, what that action's paint would make the first time (kept
// fills, text measures, glyphs, pictures at their size) is made already, and a paint at
// another zoom keeps its computation of the outlines and paths, which the paint at that
// zoom finds (see ForgetComputedObjects). Between its steps the document's own work
// records, random sequence and zoom stand as they were: it works on a copy of the records.
class CObjectsPaintedAhead {
public:
    // Begins a paint of the document as it stands at the zoom given.
    explicit CObjectsPaintedAhead(float fZoom);
    ~CObjectsPaintedAhead();
    CObjectsPaintedAhead(const CObjectsPaintedAhead&) = delete;
    CObjectsPaintedAhead& operator=(const CObjectsPaintedAhead&) = delete;

    // Goes on with the paint on pDC (its image lying where the paint would show, in
    // zoomed canvas pixels at the paint's zoom) while fnGoOn answers TRUE, asked after
    // each piece of work; TRUE while work is left. Once the document is no longer as it
    // stood when the paint began, the paint is dropped: FALSE.
    bool Step(QPainter* pDC, const RenderOptions& options, const TextureCache& textures,
              const std::function<bool()>& fnGoOn);
    float Zoom() const;

private:
    struct State;
    std::unique_ptr<State> m;
};

// The canvas size in zoomed pixels.
QSize ZoomedCanvas();

// The texture tiles for a paint without tiles of its own: the view's when one is
// installed as the canvas host, else the shared atlas.
const TextureCache& CanvasTextures();

// Fills the canvas rectangle (0, 0, Wz, Hz) for every background kind but the gradation
// and draws the canvas frame.
void DrawCanvasBackground(QPainter* pDC, const TextureCache& textures);
// Fills the canvas rectangle with the background gradation.
void DrawBackgroundImage(QPainter* pDC);
// The grid of the document's mode over the canvas rectangle (callers check that the grid
// is shown: DocHeader::nGrid >= 0).
void DrawCanvasGrid(QPainter* pDC);

// TRUE when the paint draws the grid under the objects.
bool GridUnderObjects(const RenderOptions& options);
// The background of the document's kind and, when it lies under the objects, the grid.
void DrawDocumentBackdrop(QPainter* pDC, const RenderOptions& options, const TextureCache& textures);
// Every object in table order, each with its text; nothing while there is none. The
// outlines and arc paths are computed first (arc ends read the outlines).
void DrawDocumentObjects(QPainter* pDC, const RenderOptions& options, const TextureCache& textures);
// The grid when it lies over the objects.
void DrawGridOverObjects(QPainter* pDC, const RenderOptions& options);

// Decorated texts are drawn by their own object, which lives above the shapes: it
// installs its drawer here while it exists (a null drawer draws none). The drawer returns
// FALSE when it drew nothing.
using DecoTextDrawer = BOOL (*)(QPainter* pDC, int nIndex, BOOL bOutput);
void InstallDecoTextDrawer(DecoTextDrawer drawer);
// Likewise what begins on a worker thread the stretch drawing a decorated text would make,
// for a paint made ahead (CObjectsPaintedAhead); none when there is none to make.
using DecoTextStretcher = std::unique_ptr<StretchedPictures::Ahead> (*)(QPainter* pDC, int nIndex);
void InstallDecoTextStretcher(DecoTextStretcher stretcher);

// The whole picture: backdrop, objects, a grid over them.
void RenderDocument(QPainter* pDC, const RenderOptions& options, const TextureCache& textures);
