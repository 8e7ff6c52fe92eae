// The editing state of the canvas: which drag runs, what it grabbed, what lies under the
// pointer, and the small memories of the editing commands. It is plain data: the view
// derives from it (so its members keep these names), the shape code reads and writes
// the handle-drag part through the canvas host, and the editing functions take it as an
// argument. Points are zoomed canvas pixels unless a comment says otherwise.
#pragma once

#include "platform/WinTypes.h"

#include <QString>

struct CanvasEditState {
    // The per-document start: no drag, nothing grabbed, hot or hovered, nothing copied.
    // (The undo lists are the view's: it empties them itself.)
    void ResetDragState();

    // ---- Handle drags of the shape code
    // Set while the selected part of the main selection is its separated text
    // rectangle: the arc's selection marks are not drawn then.
    BOOL m_bTextPartSelected = FALSE;
    // The arc whose pattern is grabbed (-1 none); its pattern quad is outlined.
    int m_nPatternDrag = -1;
    // The shape handle found by the arc's handle hit test. The cursor kind of every
    // handle hit test, the node's and the arc's included, is m_nHandleCursor below, and
    // a running handle drag is m_bShapeHandleDrag: one state for the view and the shape
    // code.
    int m_nHitHandle = -1;
    // Where the current handle drag began (zoomed canvas pixels plus the scroll position).
    POINT m_ptDragStart{0, 0};

    // ---- What the editing commands remember
    BOOL m_bArcPatternCopied = FALSE; // an arc pattern is held for pasting
    BOOL m_bArcEndCopied = FALSE;     // arc-end attributes are held for pasting
    POINT m_ptInsert{};               // insert or paste point, (0, 0) none
    BOOL m_bPickColor = FALSE;        // the next press picks an image's transparent colour
    QString m_strDropped;             // text of the last drop; while set, dropped files wait
    int m_nSelEdge = -1;              // selected side 0..3 of the main selection, -1 none
    BOOL m_bTextRectSelected = FALSE; // the separated text rectangle is the selected part

    // ---- The in-place text editor
    BOOL m_bEditResize = FALSE; // a handle of its rectangle is dragged
    RECT m_rcEdit{};            // its rectangle
    int m_nEditObject = -1;     // the object edited in place, -1 none
    int m_nEditHandle = 0;      // the handle 0..7 dragged

    // ---- The drag in progress: one mode at a time, cleared by the release that ends it
    BOOL m_bBandDrag = FALSE;
    BOOL m_bCanvasWidthDrag = FALSE;
    BOOL m_bCanvasHeightDrag = FALSE;
    BOOL m_bNodeMove = FALSE;
    BOOL m_bTextRectResize = FALSE;
    BOOL m_bTextRectMove = FALSE;
    BOOL m_bNodeResize = FALSE;
    BOOL m_bArcMove = FALSE;
    BOOL m_bArcEndMove = FALSE;
    BOOL m_bDecoTextMove = FALSE;
    int m_nDecoRingDrag = -1;   // rotation ring 0..2 of a decorated text, -1 none
    int m_nDecoRadiusDrag = -1; // radius handle 0..2 of a decorated text, -1 none
    BOOL m_bTextRectRotate = FALSE;
    BOOL m_bTextRectRadius = FALSE;
    BOOL m_bNodeRotate = FALSE;
    BOOL m_bNodeRadius = FALSE;
    BOOL m_bArcRotate = FALSE;
    BOOL m_bArcRadius = FALSE;
    BOOL m_bShapeHandleDrag = FALSE; // an adjustment handle or an arc's shape point
    BOOL m_bBalloonTailDrag = FALSE;
    BOOL m_bPatternDrag = FALSE;
    BOOL m_bConsoleMoving = FALSE;  // the zoom console is dragged by its face
    BOOL m_bConsoleActive = FALSE;  // the console face was pressed: its ring shows
    BOOL m_bConsoleZooming = FALSE; // the pointer drags along the console's ring

    // ---- What the drag grabbed and produced
    POINT m_ptDrag{};          // press point, then the last pointer position
    POINT m_ptResizeLast{};    // (-1, -1) when a resize starts, then its last corner
    POINT m_ptBandStart{};     // press point of a rubber band
    RECT m_rcDragResult{};     // rectangle of the last feedback, used by the release
    POINT m_ptGrabOffset{};    // pointer minus the grabbed reference point, client pixels
    POINT m_ptRotateCenter{};  // centre of the rotation circle last hit
    int m_nRadiusTarget = 0;   // whose radius handle was hit: 0 arc, 1 node, 2 text rectangle
    int m_nResizeHandle = 0;   // box handle 0..7 of the last handle hit test
    float m_fResizeAspect = 0.0f; // picture scale of an image node during a corner resize

    // ---- What lies under the pointer
    int m_anHotObject[2] = {-1, -1}; // object under the start and end of a dragged arc
    int m_anHotPoint[2] = {-2, -2};  // connection point on it: -2 none, -1 its body
    // The resize-cursor kind 0..7 of the last handle hit test (AngleToCursorKind; the
    // arc's shape points also give the fixed kind 2): box handles, node adjustment
    // handles and arc shape points alike.
    int m_nHandleCursor = 0;
    int m_nArcPointHit = 0;          // arc shape point under the pointer + 1, 0 none
    int m_nHitObject = -1;           // object grabbed by the last press
    int m_nHoverObject = -1;         // object whose hover animation plays
};
