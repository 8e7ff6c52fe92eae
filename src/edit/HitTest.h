// Hit tests and look-ups of the canvas editing over the document tables (Doc()) and the
// view's editing state: what lies under the pointer, with its tolerances and orders.
// Points are view points (zoomed canvas pixels, scroll included) unless a comment says
// client point; rotation-circle radii are screen pixels and do not zoom.
//
// The handle hit tests of nodes and arcs (adjustment handles, balloon tails, arc shape
// points) belong to the shape code (CNodeSub, CArcSub), which owns those handles; the
// decorated texts' handles belong to C3DText.
//
// The functions live in files by area: HitTest.cpp (look-ups by id and image),
// HitTestHandles.cpp (zoom console, editor and box handles, rotation circles, arc
// patterns), HitTestObjects.cpp (objects, their points, ends and sides).
#pragma once

#include "document/CanvasEditState.h"
#include "document/DocTables.h"

// ---- Look-ups (HitTest.cpp)

// The lowest index of an object in use with that id, -1 when there is none.
int FindObjectById(int nId);

// The topmost image node whose box holds the zoomed point (a few pixels around the box
// count as inside), -1 when none.
int FindImageObjectAt(const CDocTables& doc, int x, int y);

// ---- Handles and rotation circles (HitTestHandles.cpp)

// The zoom console, in client pixels about its centre (where the view draws it: its
// stored place, DocHeader::xZoomConsole and yZoomConsole, kept inside the client area):
// a face of radius 65 and, while it is active, a ring 65 .. 73 out.
constexpr int CONSOLE_FACE_RADIUS = 65;
constexpr int CONSOLE_RING_OUTER = 73;
enum ConsoleHit { CONSOLE_OFF = -1, CONSOLE_FACE = 1, CONSOLE_PLUS = 2, CONSOLE_MINUS = 3 };

// Where the client point lies on the console face: off it, on the plus or the minus
// sign, or elsewhere on the face. Without bActivate the signs are not told apart (the
// face). Showing a hidden console is the view's part.
int HitTestConsoleFace(BOOL bActivate, POINT client, POINT centre);
BOOL IsOnConsoleRing(POINT client, POINT centre);

// The handle 0..7 of the in-place editor's rectangle (corners top-left, top-right,
// bottom-right, bottom-left, then the midpoints of the top, right, bottom and left sides
// of CanvasEditState::m_rcEdit inflated by 2) whose 10 x 10 square holds the point; -1
// when none or when nothing is edited in place.
int HitTestEditHandles(const CanvasEditState& state, POINT pt);

// A box handle of a selected object, in table order: while the separated text rectangle
// is the selected part, the eight ObjectWork::ptTextBox points of every selected object
// (*pObjectBox FALSE); otherwise the eight ObjectWork::ptBox points of every selected,
// unfixed node (*pObjectBox TRUE). On a hit the object's index, and m_nResizeHandle and
// m_nHandleCursor (the resize cursor for the handle's direction on the screen) are set;
// -1 otherwise.
int HitTestBoxHandles(CanvasEditState& state, BOOL* pObjectBox, POINT pt);

// Rotation circles of the selected objects, while a main selection exists: the
// separated text rectangles' (only while the text rectangle is the selected part), the
// unfixed nodes' (only while it is not) and the lightning and omission arcs'. A ring is
// hit within 5 pixels of its radius, topmost object first; each returns the object or
// -1 and stores the circle's centre in m_ptRotateCenter.
int HitTestTextRectRing(CanvasEditState& state, POINT pt);
int HitTestNodeRing(CanvasEditState& state, POINT pt);
int HitTestArcRing(CanvasEditState& state, POINT pt);

// The radius handles of the same circles: the 10 x 10 square centred one radius right of
// the centre, in table order. A hit stores the centre in m_ptRotateCenter; with bSelect
// the object also becomes the main selection and m_nRadiusTarget tells whose handle it is
// (RADIUS_ARC, RADIUS_NODE, RADIUS_TEXT_RECT). The object or -1.
enum RadiusTarget { RADIUS_ARC = 0, RADIUS_NODE = 1, RADIUS_TEXT_RECT = 2 };
int HitTestTextRectRadiusHandle(CanvasEditState& state, BOOL bSelect, POINT pt);
int HitTestNodeRadiusHandle(CanvasEditState& state, BOOL bSelect, POINT pt);
int HitTestArcRadiusHandle(CanvasEditState& state, BOOL bSelect, POINT pt);

// The topmost arc showing a pattern whose pattern rectangle holds the point, -1 none.
int HitTestArcPattern(POINT pt);

// ---- Objects and sides (HitTestObjects.cpp)

// Kinds of object hits, and the parts of an arc (stored as DocHeader::nSubSel).
enum ObjectHitKind { HIT_NONE = -1, HIT_NODE = 1, HIT_ARC = 2, HIT_DECO_TEXT = 3 };
constexpr int ARC_PART_START = 0;
constexpr int ARC_PART_END = 9;
constexpr int ARC_PART_BODY = 99;

struct ObjectHit {
    int nKind = HIT_NONE; // a separated text rectangle gives its object's kind
    int nObject = -1;
    int nArcPart = -1;    // ARC_PART_START, ARC_PART_END, ARC_PART_BODY
    int nPoint = -2;      // a connection point or arc point; -1 a node's body; -2 none
    BOOL bTextRect = FALSE; // the separated text rectangle was hit
    int nSide = -1;       // side 0..3 of a node's or decorated text's box
    // While an arc end is dragged, a connection point exactly 9 pixels from the pointer
    // on one of the objects it would attach to: the pointer should jump onto ptSnap.
    BOOL bSnapPointer = FALSE;
    POINT ptSnap{0, 0};
};

// The object under the point: the main selection first when it is not fixed (unless
// bSkipMain, which leaves it out altogether), then every object from the topmost down.
ObjectHit HitTestObjects(const CanvasEditState& state, BOOL bSkipMain, POINT pt);

// Object n alone; bNoTextRect leaves its separated text rectangle out.
ObjectHit HitTestObject(const CanvasEditState& state, BOOL bNoTextRect, int n, POINT pt);

// The side 0..3 of node or decorated text n within its line's tolerance of the point,
// -1 none (and for objects without side attributes).
int HitTestSide(int n, POINT pt);
