// What a selected object shows on the screen: its corner and side handles (the points
// the handle hit tests use), side markers for objects whose four sides carry their own
// attributes, its rotation circle with the current angle, and for a fixed object a frame
// with the label "固定中" instead of handles. The same marks exist for a separated text
// rectangle; the in-place text editor has a frame of its own.
#pragma once

#include "platform/WinTypes.h"

#include <QString>

class CCorvinView;
class QImage;
class QPainter;

// The handles of object i (bObject TRUE: its box, ObjectWork::ptBox) or of its separated
// text rectangle (bObject FALSE: ObjectWork::ptTextBox); the side handle points are
// written into the same list (entries 4..7).
void DrawSelectionHandles(QPainter* pDC, int i, const CCorvinView* pView, BOOL bObject);

// The four side markers of the quad apt[0..3] of object i; the selected side
// (CCorvinView::m_nSelEdge) stands out.
void DrawEdgeMarkers(const POINT apt[4], const CCorvinView* pView, QPainter* pDC, int i);

// The rotation circle of object i (bObject TRUE) or of its separated text rectangle,
// with the angle in degrees beside it. The radius is in screen pixels and does not zoom.
void DrawRotationCircle(int i, QPainter* pDC, BOOL bObject);

// The rotation circle's label for an angle in radians: whole degrees, counted the
// other way round from the stored angle.
QString RotationAngleText(double dAngle);

// The labels of the marks drawn once out of sight on an image like `like` (the canvas's
// buffer), a part a call so that the editor can do it between the user's events: the
// labels' font found, its digits and the lock's label drawn, then the angles the
// document's rings show shaped a few a call. The first selection finds them ready. nNext
// keeps where it got to (0 to begin); FALSE once all are done, or with no image to go by.
bool PrepareMarkLabels(const QImage& like, int& nNext);
// The pictures of the marks a first selection puts down, drawn once out of sight a few a
// call: the handles, then the rotation rings of the radii the document's nodes have.
// nNext keeps where it got to (0 to begin); FALSE once all are done.
bool PrepareMarkSprites(int& nNext);
// How many pictures of marks were drawn so far (a paint that finds its marks' pictures
// drawn adds none).
int MarkSpritesMade();

// The frame of the in-place text editor's rectangle, when one is open.
void DrawEditFrame(QPainter* pDC, const CCorvinView* pView);

// A handle: the ellipse inscribed in the square of side 2 r + 1 about p, framed 1 pixel
// wide. DrawHandle copies it from an image drawn once per size and colours; PaintHandle
// draws it afresh (what the image holds).
void DrawHandle(QPainter* pDC, POINT p, int r, COLORREF crFill, COLORREF crLine);
void PaintHandle(QPainter* pDC, POINT p, int r, COLORREF crFill, COLORREF crLine);

// The dots of a rotation circle of radius r about c, one per step of 2 pi / r, from
// dark to light, blue for the main selection and red for the others. DrawRingDots copies
// them from an image drawn once per radius; PaintRingDots draws them afresh.
void DrawRingDots(QPainter* pDC, POINT c, int r, bool bMain);
void PaintRingDots(QPainter* pDC, POINT c, int r, bool bMain);

// One side marker from a to b: a wide pale dashed line under a thin dark one, in the
// chosen side's colours or the plain ones. DrawSideMarker copies it from an image drawn
// once per side vector (the sides keep their size while a selection is dragged);
// PaintSideMarker draws it afresh.
void DrawSideMarker(QPainter* pDC, POINT a, POINT b, bool bChosen);
void PaintSideMarker(QPainter* pDC, POINT a, POINT b, bool bChosen);
