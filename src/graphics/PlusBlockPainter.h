// Drawing a plus object block by block once its points are mapped onto the canvas: for
// plus-object nodes (and, without an object, the previews of the plus-object library)
// and for plus objects used as ornaments (corner, edge and arc patterns).
//
// A mapped list holds closed Bezier blocks one after the other; a block ends where three
// points equal to the list's first point plus (0, 0), (1, 1) and (2, 2) follow it. The
// block number chooses the plus object's palette entry: 0 no fill, 1..7 a colour.
#pragma once

#include "document/Records.h"
#include "platform/WinTypes.h"

#include <functional>

class DropShadow;
class FillPainter;
class QPainter;

class PlusBlockPainter {
public:
    PlusBlockPainter(FillPainter& fills, DropShadow* pShadow) : m_fills(fills), m_pShadow(pShadow) {}

    // TRUE when points nIndex .. nIndex + 2 are the block separator of the list.
    static BOOL IsBlockSeparator(const POINT* apt, int nIndex);

    // Calls visit(block number, points, point count) for every block of the list that a
    // separator ends, each closed by its own first point. Separators are looked for at
    // indices that are multiples of 3 and at least three points into a block; the walk
    // stops before the last two points, and a last block that no separator follows is
    // not visited. At most 240 points are read. Returns FALSE as soon as visit does.
    static BOOL ForEachBlock(const POINT* apt, int nCount, const std::function<BOOL(int, const POINT*, int)>& visit);

    // The palette index of a block (0..7); 0 for a block past the 30 the plus object
    // has room for, and for an index outside 0..7.
    static int BlockPalette(const PlusObject& plus, int nBlock);

    // A plus object as an ornament, filled with its owner's ornament fill (kind,
    // gradation pattern and stops, colour) and framed in a colour derived from the fill
    // colour (for the plus-object colours, from the last palette colour used). FALSE
    // when a gradation tile cannot be made.
    BOOL DrawPlusObjectBlocks(QPainter* pDC, int nPlus, int nIndex, int nFillKind, int nLineWidth, int nGradePattern,
                              const COLORREF acrStops[17], COLORREF crFill, int nCount, const POINT* apt);

    // A plus object as a node shape (nIndex the node) or as a library preview (nIndex
    // -1: palette colours with a black outline of width 1). FALSE when a gradation tile
    // cannot be made.
    BOOL DrawPointBlocks(int nPlus, int nIndex, QPainter* pDC, BOOL bStyled, COLORREF crLine, COLORREF crShadow,
                         int nLineStyle, int nLineWidth, int nCount, const POINT* apt);

    // The frame colour derived from a fill colour: 64 less in each channel, grey for
    // black and for -1.
    static COLORREF FrameColour(COLORREF crBase);

private:
    FillPainter& m_fills;
    DropShadow* m_pShadow;
};
