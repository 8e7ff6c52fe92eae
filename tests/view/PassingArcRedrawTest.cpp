// Connectors that pass close by the part of the canvas a press or a drop repaints: the
// redraw leaves out a connector only when none of its pieces reaches the part, not when
// its bound merely meets it. Wide lines, arrows, circles, curves and waves are laid
// across the corners of a node's part a few pixels apart, so that some of them cut a
// corner by a pixel or two; after each action the window must show what a paint of the
// whole buffer shows, and the repaint must have been limited to parts.
#include "NodeDropRedraw.h"

namespace {

class PassingArcRedrawTest : public NodeDropRedrawFixture {
protected:
    void SetUp() override
    {
        NodeDropRedrawFixture::SetUp();
        // Two families of slanted connectors, one falling and one rising to the right,
        // stepped across the node's corners; each kind with its own pen and ends.
        const int kinds[] = {ARC_STRAIGHT, ARC_CURVE1, ARC_WAVE, ARC_HPARALLEL, ARC_V1POINT};
        int k = 0;
        for (int step = -150; step <= 150; step += 16, ++k) {
            const int kind = kinds[k % 5];
            AddPassing(kind, POINT{120 + step, 60}, POINT{720 + step, 540}, k);
            AddPassing(kind, POINT{120 + step, 540}, POINT{720 + step, 60}, k + 1);
        }
        // Short ones pointing at the node from each side, their arrows' tips stepped
        // towards its corners.
        for (int d = 50; d <= 170; d += 9, ++k) {
            for (const POINT dir : {POINT{1, 1}, POINT{-1, 1}, POINT{1, -1}, POINT{-1, -1}}) {
                const POINT tip{420 + dir.x * d, 300 + dir.y * (d * 3 / 4)};
                AddPassing(ARC_STRAIGHT, POINT{tip.x + dir.x * 6, tip.y + dir.y * 5}, tip, 2 * k);
            }
        }
        AddNodeOverAll(60, 40, RGB(200, 220, 250));
    }

    // A connector of the kind between the points: wide or thin, with arrows or circles
    // at its ends, the line style solid or double.
    static void AddPassing(int nKind, POINT from, POINT to, int k)
    {
        const int a = AddArc(nKind, from, to);
        ObjectRecord& o = Rec(a);
        o.crLine = RGB(30 + 7 * (k % 20), 60, 120);
        o.nLineWidth = (k % 5 == 2) ? 1 : 9;
        o.nLineStyle = (k % 7 == 3) ? LINE_DOUBLE : LINE_SOLID;
        if (k % 2 == 0) {
            o.aArcEnd[0] = ArcEnd{ARCEND_ARROW, 20, 12, RGB(200, 0, 0), RGB(90, 0, 0), 2, 0};
            o.aArcEnd[1] = ArcEnd{ARCEND_ARROW, 16, 14, RGB(0, 120, 0), RGB(0, 60, 0), 1, 0};
        } else if (k % 4 == 1) {
            o.aArcEnd[1] = ArcEnd{ARCEND_CIRCLE, 10, 10, RGB(250, 200, 0), RGB(90, 60, 0), 2, 0};
        }
        if (nKind == ARC_WAVE)
            o.anParam[PARAM_AMPLITUDE] = 6 + k % 9;
    }
};

TEST_F(PassingArcRedrawTest, ConnectorsBesideTheRepaintedPartsShowAsInAWholePaint)
{
    // Moved by a few pixels at a time, its parts' corners cross other connectors.
    PressDropAndClick({{3, 2}, {-7, 4}, {5, -6}, {11, 9}}, ClientOf(870, 20));
}

} // namespace
