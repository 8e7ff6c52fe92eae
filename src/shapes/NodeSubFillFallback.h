// TEMPORARY: minimal stand-ins for the face fills, drop shadow, corner and edge
// patterns, plus-object block drawing, cut-out drawing and quad mapping that the node
// drawers call. The full versions are being written on their own branch; when they are
// on main this file and NodeSubFillFallback.cpp are deleted and the drawers call them
// directly (CNodeSub::FillNodePath, C3DText::DrawShadow, CMathSub::MapPointsToQuad ...).
// Only what the node drawers need to show a node is done here: solid and random fills,
// the hard shadow, filled and stroked plus-object blocks; patterns and cut-outs draw
// nothing.
#pragma once

#include "platform/WinTypes.h"

class QPainter;

namespace NodeFillFallback {

BOOL FillNodePath(QPainter* pDC, int i, POINT* apt, int nCount, BOOL bBezier, BOOL bShade);
void DrawNodeOutline(int i, QPainter* pDC, POINT* apt, int nCount, BOOL bBezier);
void DrawPlusNodeOutline(int i, QPainter* pDC, POINT* apt, int nCount);
void DrawCornerPattern(QPainter* pDC, int i, BOOL bConvex, POINT ptRef, POINT ptV, POINT ptN, POINT ptR);
void DrawEdgePattern(QPainter* pDC, int i, int nSide);
BOOL DrawPointBlocks(int nPlus, int i, QPainter* pDC, BOOL bStyled, COLORREF crLine, COLORREF crShadow,
                     int nLineStyle, int nLineWidth, int nCount, POINT* apt);
BOOL DrawShadow(QPainter* pDC, POINT* apt, int i, int nLeft, int nTop, int nWidth, int nHeight, int nCount,
                int nFigure);
RECT GetObjectBoundRect(int i);
void MapPointsToQuad(int nCount, const POINT aptQuad[4], const POINT* aptSrc, POINT* aptOut);

} // namespace NodeFillFallback

