// The painting steps the arrow drawers hand their figures to: cut-out, drop shadow, face
// fill, line and the head numbers. The drawers decide which steps run and in what order;
// a step only paints. Tests put a recording subclass in place to see the calls.
#pragma once

#include "platform/WinTypes.h"

class CNodeSub;
class QPainter;

// One closed figure of an arrow: nCount points, a polygon or a Bezier chain. The list
// holds one point more than the count, a copy of the first.
struct ArrowFigure {
    POINT* apt;
    int nCount;
    BOOL bBezier;

    // The figure code of DrawStyledLine and the drop shadow.
    int Code() const { return bBezier ? -nCount : nCount; }
};

class ArrowPaintSteps {
public:
    virtual ~ArrowPaintSteps() = default;

    // Node i punched out of its box, all figures at once.
    virtual void CutOut(QPainter* pDC, int i, const ArrowFigure* aFigures, int nFigures);
    // The work box of the drop shadow: the node's turned bounding rectangle.
    virtual RECT ShadowBox(int i);
    virtual void Shadow(QPainter* pDC, int i, const RECT& rcBox, const ArrowFigure& figure);
    virtual void Fill(QPainter* pDC, int i, const ArrowFigure& figure);
    virtual void Line(QPainter* pDC, int i, const ArrowFigure& figure);
    // Writes the numbers 1..4 with their top-left corner at aptNumber[k - 1]; a point
    // of (-1, -1) has no number.
    virtual void Numbers(QPainter* pDC, const POINT aptNumber[4]);

    // The steps the drawers use now, painting with the work bitmaps and painters of node.
    static ArrowPaintSteps& Current(CNodeSub& node);
    // Puts pSteps in place (null: the built-in steps) and returns the previous ones.
    static ArrowPaintSteps* Install(ArrowPaintSteps* pSteps);

protected:
    CNodeSub* m_pNode = nullptr;
};
