// The decorated-text object, held once by the application. Besides the decorated texts
// themselves it keeps work bitmaps that other painters borrow (the drop shadow's
// picture and blur mask) and the radii of the two rotation circles.
#pragma once

#include "document/RunInstance.h"
#include "graphics/WorkBitmapPair.h"
#include "platform/WinTypes.h"

#include <climits>

class QPainter;

class C3DText : public RunInstance<C3DText> {
public:
    C3DText() = default;

    // Radii of the two rotation circles of decorated texts ("Last" "RoundR1"/"RoundR2").
    int m_nRoundR1 = 50;
    int m_nRoundR2 = 50;

    // Each replaces its work pair with a new cx x cy bitmap compatible with pDC.
    BOOL CreateWorkBitmap1(QPainter* pDC, int cx, int cy) { return m_work1.Create(pDC, cx, cy); }
    BOOL CreateWorkBitmap2(QPainter* pDC, int cx, int cy) { return m_work2.Create(pDC, cx, cy); }
    BOOL CreateWorkBitmap4(QPainter* pDC, int cx, int cy) { return m_work4.Create(pDC, cx, cy); }

    WorkBitmapPair m_work1;
    WorkBitmapPair m_work2;
    WorkBitmapPair m_work3;
    WorkBitmapPair m_work4;

    // ---- The picture (3DTextPicture.cpp)
    // Makes the picture of decorated text n again from its record; TRUE when a new
    // picture is stored. Every change of a decorated text ends with it. Until the
    // rendering is built no picture is made and the old one stays.
    BOOL Make3DText(int n);

    // ---- Handles and rotation circles on the canvas (3DTextHandles.cpp). The canvas
    // view calls them from its mouse editing; until the decorated text's own editing is
    // built nothing is hit and nothing changes. View points unless said otherwise.
    // The part of a running handle drag: 0 the frame, 1 margin, 2 slant, 3 spacing,
    // 4 bend; -1 none. The pending values of a drag, INT_MAX while unchanged.
    int m_nDragPart = -1;
    int m_nDragSlant = INT_MAX;
    int m_nDragSpacing = INT_MAX;
    int m_nDragBend = INT_MAX;
    // The object whose handle lies under the point, -1 none; *pnPart its part.
    int HitTestHandles(int x, int y, int* pnPart);
    // A press at the client point: TRUE when a handle was hit and its drag begins.
    BOOL BeginHandleDrag(int x, int y);
    void DragMarginHandle(int x, int y);
    void DragSlantHandle(int x, int y);
    void DragSpacingHandle(int x, int y);
    void DragBendHandle(int x, int y);
    void EndMarginDrag();
    void EndSlantDrag();
    void EndSpacingDrag();
    void EndBendDrag();
    // Moving the selected decorated texts: the feedback at the client point, the move.
    void DrawMoveFeedback(POINT pt, int nObject);
    BOOL MoveSelected(BOOL bNoUndo, int x, int y, int dx, int dy);
    // Rotation circle nCircle (0..2): its ring and its radius handle.
    int HitTestRotationRing(int nCircle, int x, int y);
    void RotateByDrag(BOOL bFull, int x, int y);
    BOOL HitTestRadiusHandle(int nCircle, BOOL bSelect, int x, int y);
    void DrawRadiusFeedback(int x, int y);
    void SetRotationCircleRadius(int nCircle, int x, int y);
};

// The decorated-text object of this run (the application object's).
inline C3DText& DecoText()
{
    return C3DText::Get();
}
