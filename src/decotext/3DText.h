// The decorated-text object, held once by the application. Besides the decorated texts
// themselves it keeps work bitmaps that other painters borrow (the drop shadow's
// picture and blur mask) and the radii of the two rotation circles.
#pragma once

#include "graphics/WorkBitmapPair.h"
#include "platform/WinTypes.h"

class QPainter;

class C3DText {
public:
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
};
