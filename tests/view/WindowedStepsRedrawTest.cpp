// A repaint of a few small parts leaves out each drawing step that lands in none of them
// (a piece of a long connector, a pass of a styled line, a face, an outline), and writes
// kept fills only within the parts. Steps that reach into a part by a pixel or two must
// still be drawn: long connectors of every pen (wide, dashed, double, rainbow, curves,
// waves, beads) are laid a few pixels apart across the corners of a small node's parts,
// large faces and dashed outlines lie under it, cut by its parts, faces whose outlines
// pass a few pixels apart lie round it, and a node's text runs
// across the edge of a part. After each action the window must show what a paint of the
// whole buffer shows, and the repaint must have been limited to parts.
#include "NodeDropRedraw.h"

#include <iterator>

namespace {

// A pen for a long connector: its kind, line style and width.
struct Pen {
    int kind;
    int style;
    int width;
};

const Pen kPens[] = {
    {ARC_STRAIGHT, LINE_SOLID, 11},   {ARC_STRAIGHT, LINE_DASH, 9},       {ARC_STRAIGHT, LINE_DASHDOT, 1},
    {ARC_STRAIGHT, LINE_DOUBLE, 8},   {ARC_STRAIGHT, LINE_RAINBOW, 12},   {ARC_CURVE1, LINE_SOLID, 7},
    {ARC_CURVE1, LINE_DASH, 6},       {ARC_WAVE, LINE_SOLID, 5},          {ARC_HPARALLEL, LINE_TRIPLE, 10},
    {ARC_BEADS, LINE_SOLID, 3},       {ARC_V1POINT, LINE_DOUBLE_DASH, 9}, {ARC_STRAIGHT, LINE_SOLID, 1},
    {ARC_WAVE, LINE_SOLID, 1},        {ARC_WAVE, LINE_DASH, 12},          {ARC_CURVE1, LINE_DOT, 1},
};

class WindowedStepsRedrawTest : public NodeDropRedrawFixture {
protected:
    void SetUp() override
    {
        NodeDropRedrawFixture::SetUp();
        // Under everything: large faces the small node's parts cut, one with a wide
        // dashed outline, one round, one a star.
        AddFace(SHAPE_RECT, 430, 290, 160, 110, LINE_DASH, 7, RGB(230, 240, 200));
        AddFace(SHAPE_ELLIPSE, 400, 320, 90, 70, LINE_DOUBLE, 9, RGB(250, 210, 200));
        AddFace(SHAPE_STAR, 455, 275, 60, 55, LINE_SOLID, 3, RGB(200, 200, 250));
        // Faces round the small node, each a few pixels narrower than the one under it:
        // their outlines pass close by its parts' edges, some cutting them by a pixel or
        // two, while their fills cover the parts.
        for (int d = 80; d >= 26; d -= 3)
            AddRing(d < 50 ? SHAPE_RECT : SHAPE_POLYGON, 420, 300, 24 + d, 16 + d, d);
        // Long connectors stepped across the node's corners, falling and rising.
        int k = 0;
        for (int step = -120; step <= 120; step += 11, ++k) {
            const Pen& pen = kPens[k % std::size(kPens)];
            AddLong(pen, POINT{60 + step, 40}, POINT{780 + step, 560}, k);
            AddLong(pen, POINT{60 + step, 560}, POINT{780 + step, 40}, k + 5);
        }
        // A node whose text runs across the right edge of the small node's part.
        const int text = AddNode(SHAPE_RECT, 520, 300, 40, 14);
        SetText(text, QStringLiteral("長いテキストの行が端を越える"));
        Rec(text).crLine = CLR_NONE_VALUE;
        AsInserted(text);
        AddNodeOverAll(24, 16, RGB(180, 220, 250));
    }

    static void AddFace(int nShape, int x, int y, int halfW, int halfH, int nStyle, int nWidth, COLORREF crFill)
    {
        const int n = AddNode(nShape, x, y, halfW, halfH);
        ObjectRecord& o = Rec(n);
        o.fillFace.nFillKind = FILL_SOLID;
        o.fillFace.crFill = crFill;
        o.crLine = RGB(60, 90, 40);
        o.nLineStyle = nStyle;
        o.nLineWidth = nWidth;
        AsInserted(n);
    }

    static void AddRing(int nShape, int x, int y, int halfW, int halfH, int d)
    {
        const int n = AddNode(nShape, x, y, halfW, halfH);
        ObjectRecord& o = Rec(n);
        o.fillFace.nFillKind = FILL_SOLID;
        o.fillFace.crFill = RGB(250 - 4 * d, 240, 180 + 2 * d);
        o.crLine = RGB(10 * d % 250, 120, 60);
        o.nLineStyle = d % 4 == 1 ? LINE_DASH : LINE_SOLID;
        o.nLineWidth = 1 + d % 3;
        AsInserted(n);
    }

    static void AddLong(const Pen& pen, POINT from, POINT to, int k)
    {
        const int a = AddArc(pen.kind, from, to);
        ObjectRecord& o = Rec(a);
        o.crLine = RGB(20 + 9 * (k % 20), 70, 140);
        o.nLineStyle = pen.style;
        o.nLineWidth = pen.width;
        if (k % 3 == 0)
            o.aArcEnd[1] = ArcEnd{ARCEND_CIRCLE, 12, 12, RGB(250, 200, 0), RGB(90, 60, 0), 2, 0};
        if (pen.kind == ARC_WAVE)
            o.anParam[PARAM_AMPLITUDE] = 5 + k % 7;
    }
};

TEST_F(WindowedStepsRedrawTest, StepsThatReachAPartShowAsInAWholePaint)
{
    // The faces' kept rows are written within the parts from the second paint on.
    PressDropAndClick({{3, 2}, {-7, 4}, {5, -6}, {11, 9}, {-2, -13}, {6, 1}}, ClientOf(870, 20));
}

} // namespace
