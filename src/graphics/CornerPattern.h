// Ornaments at the corners of a node's outline: the built-in hook, a band that runs
// along both edges of a corner and turns with it, or a plus object placed at the corner.
// Both are filled with the node's pattern fill. The shape drawers call
// DrawCornerPattern for every outline vertex that is a corner.
#pragma once

#include "platform/WinTypes.h"

#include <QRect>

class FillPainter;
class PlusBlockPainter;
class QPainter;

class CornerPattern {
public:
    CornerPattern(FillPainter& fills, PlusBlockPainter& blocks) : m_fills(fills), m_blocks(blocks) {}

    // The pattern of a corner: nothing when the corner does not qualify (convex only,
    // concave only) or the pattern refers past the plus-object library; otherwise the
    // plus object at the reference point or the hook at V. N and R are V's neighbours.
    void DrawCornerPattern(QPainter* pDC, int nIndex, BOOL bConvex, POINT ptRef, POINT V, POINT N, POINT R);

    // Plus object nPlus at V, w x h (canvas pixels, the pattern being 2w + 20 by
    // 2h + 20), shifted by nPosition along its height, lying along the corner's bisector
    // or upright or on its side as the reference-line field says.
    void DrawPlusObjectPattern(QPainter* pDC, int nIndex, int nPlus, int nWidth, int nHeight, int nPosition,
                               int nLineWidth, BOOL bConvex, POINT V, POINT N, POINT R);

    // The hook band: widths a (outer line at the corner) and c (inner line), start
    // widths b and g at the start points P1 (towards N) and P2 (towards R), corners
    // rounded by nRound; s is the mirror parity that chooses the outer side. Nothing when
    // the corner's edges are parallel.
    void DrawHookPattern(QPainter* pDC, int nIndex, int a, int b, int c, int g, int nRound, int nLineWidth, int s,
                         POINT V, POINT N, POINT R, POINT P1, POINT P2);

    // While one lives, the hooks are placed as the drawing places them but not drawn: the
    // bound of every pixel each band would touch (zoomed canvas pixels, its line included)
    // is added to `bound`. Where a hook's edges meet depends on the corner's angle, so its
    // reach is told from the very points the drawing uses.
    class HooksMeasured {
    public:
        explicit HooksMeasured(QRect& bound);
        ~HooksMeasured();
        HooksMeasured(const HooksMeasured&) = delete;
        HooksMeasured& operator=(const HooksMeasured&) = delete;

    private:
        QRect* m_pOuter;
    };

private:
    FillPainter& m_fills;
    PlusBlockPainter& m_blocks;
};
