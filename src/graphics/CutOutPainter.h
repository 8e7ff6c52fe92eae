// Nodes drawn as cut-outs: the face fill covers the box enlarged by the cut-out margins
// and leaves the node's own figure open, so the figure shows as a hole in a filled
// plate. The shape drawers call one of the three painters instead of their normal fill
// when the node's cut-out flag is set.
#pragma once

#include "platform/WinTypes.h"

class FillPainter;
class QPainter;
class QPainterPath;

class CutOutPainter {
public:
    explicit CutOutPainter(FillPainter& fills) : m_fills(fills) {}

    // The plate: the box grown by the zoomed margins, corners top-left, bottom-left,
    // bottom-right, top-right and the first again, so that it runs against the node's
    // outline.
    static void GetCutOutRect(int nIndex, POINT apt[5]);

    // A figure of one point list (a Bezier list with bBezier, else a polygon).
    void DrawNodeOutline(int nIndex, QPainter* pDC, const POINT* apt, int nCount, BOOL bBezier);

    // A figure of up to six point lists; a list whose count is 0 or less is skipped.
    void DrawNodeOutlineParts(int nIndex, const int anCount[6], QPainter* pDC, const POINT* const apt[6],
                              BOOL bBezier);

    // A plus-object node, from its mapped point list.
    void DrawPlusNodeOutline(int nIndex, QPainter* pDC, const POINT* apt, int nCount);

    // Walks the mapped plus-object list block by block: with bPath each block is added to
    // *pPath, otherwise stroked in the node's line attributes.
    static void DrawBlockPaths(const POINT* apt, QPainter* pDC, int nIndex, int nCount, BOOL bPath,
                               QPainterPath* pPath = nullptr);

private:
    void FillPlate(int nIndex, QPainter* pDC, QPainterPath figure, const POINT aptPlate[5]);
    static void StrokePlateFrame(int nIndex, QPainter* pDC, const POINT aptPlate[5]);

    FillPainter& m_fills;
};
