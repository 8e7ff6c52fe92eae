// Plus objects as ornaments on the four sides of a box-like node: placed at the middle of
// the side, sized in percent of the box, shifted along and across the side, drawn once
// or as a mirrored pair, and filled with the side's own fill.
#pragma once

#include "platform/WinTypes.h"

class PlusBlockPainter;
class QPainter;

class EdgePattern {
public:
    explicit EdgePattern(PlusBlockPainter& blocks) : m_blocks(blocks) {}

    // The pattern of side k (0 top, 1 right, 2 bottom, 3 left).
    void DrawEdgePattern(QPainter* pDC, int nIndex, int k);

    // For cranks, convex and concave nodes narrows the box quad to the part that forms
    // side k; other shapes keep the whole box.
    static void GetEdgeSideBox(POINT aptBox[4], int nIndex, int k);

    // The side's plus object mapped into the quad (its top-left, top-right,
    // bottom-right and bottom-left to corners 0..3), after the side's flips. Nothing when
    // the side names a plus object the library does not hold.
    void DrawEdgePatternQuad(QPainter* pDC, const POINT aptQuad[4], int nIndex, int k);

private:
    PlusBlockPainter& m_blocks;
};
