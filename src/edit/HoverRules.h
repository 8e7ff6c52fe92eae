// What the canvas shows while the pointer moves with no drag in edit mode: the cursor,
// the status bar's operation guide and whether the hover animation starts or stops, for
// what lies under the pointer. The first rule that matches wins. The window's own part
// (the pointer outside the client area, the manual window over it, the zoom console) is
// the view's; from the console on, the rules are these functions over the document
// tables and the editing state. Points are view points.
#pragma once

#include "document/CanvasEditState.h"
#include "edit/HitTest.h"

#include <QString>

// Cursor table entries (CCorvinView::m_ahCursor) the rules choose among.
enum HoverCursor {
    HOVER_ARROW = 0,   // the arrow: the capture is released
    HOVER_SELECT = 1,
    HOVER_RESIZE = 2,  // + the resize-cursor kind 0..7
    HOVER_SIDE = 11,
    HOVER_POINT = 12,
    HOVER_CANVAS_WIDTH = 13,
    HOVER_CANVAS_HEIGHT = 14,
    HOVER_MOVE = 15,
    HOVER_ROTATE = 16,
    HOVER_RADIUS = 17,
    HOVER_ZOOM_IN = 18,
    HOVER_ZOOM_OUT = 19,
    HOVER_SLANT = 28,   // a decorated text's slant handle
    HOVER_SPACING = 29, // its letter-spacing handle
    HOVER_BEND = 30,    // its bend handle
    HOVER_KEEP = -1,   // the cursor stays as it is
};

enum class HoverAnimation { Keep, Stop, Start };

struct HoverChoice {
    int nCursor = HOVER_KEEP;
    // The guide to show (only when the guides are switched on); an empty text shows the
    // panes again. Without bGuide the information text stays as it is.
    BOOL bGuide = FALSE;
    QString strGuide;
    // The animation: a running one stopped, or one started on nAnimate (a running one on
    // another object is stopped first).
    HoverAnimation animation = HoverAnimation::Keep;
    int nAnimate = -1;
    // The object hit test's result (the view moves the pointer when it asks for a snap).
    ObjectHit hit;
};

// The console's part: the cursor while the console is active and the pointer is on its
// ring, or on its face (ConsoleHit); HOVER_KEEP off the console.
int ConsoleHoverCursor(BOOL bConsoleActive, BOOL bOnRing, int nConsoleHit);

// The rules off the console, for the pointer at pt. nHoverObject is the object whose
// animation plays (-1 none), nPlayAnime the number of comets (0 off), bDspRound whether
// rotation circles are shown. The handle hit tests of the shape code run as they would
// on a press preview: they record the handle and its cursor kind in the editing state.
HoverChoice ChooseHover(CanvasEditState& state, POINT pt, int nHoverObject, int nPlayAnime, BOOL bDspRound);

// ---- The guide texts

// A node's rotation circle, by the node's index modulo 3.
QString NodeRingGuide(int n);
// A decorated text's ring k (0 the node's slant, 1 the letters' angle, 2 their symmetric
// angle), by the object's index modulo 3.
QString DecoRingGuide(int k, int n);
// A decorated text's handle of part w.
QString DecoHandleGuide(int w);
// The canvas-edge tooltip for the view point: "Width=..." near the right edge, then
// "Height=..." near the bottom edge (which wins at the corner); empty elsewhere.
QString CanvasEdgeToolTip(POINT pt);
// The "CURSOR" pane: the document position "x, y" of a view point on the canvas, empty
// beyond it.
QString CursorPaneText(POINT pt);
