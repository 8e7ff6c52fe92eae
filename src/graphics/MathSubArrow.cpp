// Outline builders of the twelve arrow shapes (types 7..18).
//
// Every point is placed on the box quad, never on an axis-aligned rectangle, so an arrow
// follows its box when the box is turned or mirrored. A point (x, y) of the arrow's own
// frame is found on the line between the top-edge and the bottom-edge point at x, y
// pixels from the end the coordinate is measured from; distances from the right or the
// bottom edge (W - d, H - d) are measured from that edge's corner. All steps go through
// CMathSub::GetPointAtLength, whose single-precision ratio decides the last pixel (the
// head base of the default arrow lies at 521, not 520), so the order of construction is
// part of the result.
#include "graphics/MathSub.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace {

// Lengths of the outline arithmetic. Parameters come straight from document records and
// may be anything in a damaged file, so every operation is carried out in 64 bits and
// wrapped back to 32: the outline is then garbage, but computed without overflow.
class Int {
public:
    Int(int32_t v = 0) : m_v(v) {} // NOLINT: implicit on purpose, formulas read as in ints
    int32_t Value() const { return m_v; }

    friend Int operator+(Int a, Int b) { return Wrap(int64_t{a.m_v} + b.m_v); }
    friend Int operator-(Int a, Int b) { return Wrap(int64_t{a.m_v} - b.m_v); }
    friend Int operator*(Int a, Int b) { return Wrap(int64_t{a.m_v} * b.m_v); }
    // Truncates toward zero; the divisors are the constants 2, 5 and 100.
    friend Int operator/(Int a, Int b) { return Wrap(int64_t{a.m_v} / b.m_v); }
    friend bool operator<(Int a, Int b) { return a.m_v < b.m_v; }
    friend bool operator==(Int a, Int b) { return a.m_v == b.m_v; }

private:
    static Int Wrap(int64_t v) { return Int(static_cast<int32_t>(v)); }
    int32_t m_v;
};

Int Max(Int a, Int b) { return a < b ? b : a; }

// A frame coordinate measured from the right edge (W - d) or the bottom edge (H - d).
struct Far {
    Int d;
};

// The box quad as the arrow's frame.
class Frame {
public:
    explicit Frame(const POINT q[4]) : m_q(q) {}

    // Box sides: W for the builders that measure along the top edge (types 7 to 9) or
    // along the bottom edge (types 10 to 18); H always along the right edge.
    int TopWidth() const { return CMathSub::GetLength(m_q[0], m_q[1]); }
    int BottomWidth() const { return CMathSub::GetLength(m_q[3], m_q[2]); }
    int Height() const { return CMathSub::GetLength(m_q[1], m_q[2]); }

    POINT operator()(Int x, Int y) const { return At(false, x, false, y); }
    POINT operator()(Far x, Int y) const { return At(true, x.d, false, y); }
    POINT operator()(Int x, Far y) const { return At(false, x, true, y.d); }
    POINT operator()(Far x, Far y) const { return At(true, x.d, true, y.d); }

    const POINT& Corner(int k) const { return m_q[k]; }

private:
    POINT At(bool xFar, Int x, bool yFar, Int y) const
    {
        const int dx = x.Value();
        const POINT top = xFar ? CMathSub::GetPointAtLength(dx, m_q[1], m_q[0])
                               : CMathSub::GetPointAtLength(dx, m_q[0], m_q[1]);
        const POINT bottom = xFar ? CMathSub::GetPointAtLength(dx, m_q[2], m_q[3])
                                  : CMathSub::GetPointAtLength(dx, m_q[3], m_q[2]);
        return yFar ? CMathSub::GetPointAtLength(y.Value(), bottom, top)
                    : CMathSub::GetPointAtLength(y.Value(), top, bottom);
    }

    const POINT* m_q;
};

// Writes a closed chain of cubic Bezier segments: a straight segment keeps its control
// points on its ends; a rounded corner is cut r pixels before and after its vertex and
// bent with both control points on the vertex.
class BezierChain {
public:
    explicit BezierChain(POINT* apt) : m_apt(apt) {}

    // Starts at a sharp point (a tip).
    void Start(const POINT& s)
    {
        m_start = s;
        Put(s);
    }
    // Starts with a rounded corner: the chain begins at its in-point.
    void StartRounded(const POINT& v, Int r, const POINT& inTarget, const POINT& outTarget)
    {
        Start(CMathSub::GetPointAtLength(r.Value(), v, inTarget));
        Bend(v, CMathSub::GetPointAtLength(r.Value(), v, outTarget));
    }
    void LineTo(const POINT& v)
    {
        Put(m_current);
        Put(v);
        Put(v);
    }
    void RoundTo(const POINT& v, Int r, const POINT& inTarget, const POINT& outTarget)
    {
        LineTo(CMathSub::GetPointAtLength(r.Value(), v, inTarget));
        Bend(v, CMathSub::GetPointAtLength(r.Value(), v, outTarget));
    }
    void CurveTo(const POINT& c1, const POINT& c2, const POINT& end)
    {
        Put(c1);
        Put(c2);
        Put(end);
    }
    void Close() { LineTo(m_start); }

private:
    void Bend(const POINT& v, const POINT& out)
    {
        Put(v);
        Put(v);
        Put(out);
    }
    void Put(const POINT& p)
    {
        m_apt[m_n++] = p;
        m_current = p;
    }

    POINT* m_apt;
    int m_n = 0;
    POINT m_start{};
    POINT m_current{};
};

// The node's parameters as outline integers.
struct Params {
    explicit Params(const int32_t* anParam)
    {
        for (int k = 0; k < 15; ++k)
            p[k] = anParam[k];
    }
    Int operator[](int k) const { return p[k]; }
    Int p[15];
};

// One arrowhead: its length along the arm and its width across it, with the arm's side
// lines a and b from the arm's outer box edge (the arm is centred on its head).
struct Head {
    Int hl;
    Int hw;
    Int a;
    Int b;
};

// The sizes of the branched arrows and of the curved arrow.
struct ArmSizes {
    Int W;
    Int H;
    Int W4;
    Int H4;

    explicit ArmSizes(const Frame& fr)
        : W(fr.BottomWidth()), H(fr.Height()), W4(W * 4 / 5), H4(H * 4 / 5)
    {
    }
    // A head pointing left or right (bVertical false) or up or down.
    Head MakeHead(Int length, Int width, bool bVertical) const
    {
        Head h;
        h.hl = (bVertical ? H4 : W4) * length / 100;
        h.hw = (width + 1) * (bVertical ? W4 : H4) / 100;
        return h;
    }
};

// Shaft thickness from the widest head, or from 4/5 of the box height when every head
// has width parameter 0; then the arms' side lines from it.
Int FinishHeads(Head* heads, int n, const Int* widthParams, Int p2, Int H4)
{
    Int m = heads[0].hw;
    bool bAllZero = true;
    for (int k = 0; k < n; ++k) {
        m = Max(m, heads[k].hw);
        if (!(widthParams[k] == 0))
            bAllZero = false;
    }
    if (bAllZero)
        m = H4;
    const Int st = (p2 + 1) * m / 100;
    for (int k = 0; k < n; ++k) {
        heads[k].a = (heads[k].hw - st) / 2;
        heads[k].b = heads[k].hw - heads[k].a;
    }
    return st;
}

// The 25-point piece of one dash, corners A, B (upper) and C, D (lower), all rounded.
void MakeDashPiece(POINT* apt, const POINT& a, const POINT& b, const POINT& c, const POINT& d, Int r)
{
    BezierChain ch(apt);
    ch.StartRounded(b, r, d, a);
    ch.RoundTo(a, r, b, c);
    ch.RoundTo(c, r, a, d);
    ch.RoundTo(d, r, c, b);
    ch.Close();
}

// The sizes of the single-shaft arrows: head length, shaft and tail widths, the turn
// before the head, and the shaft's (a) and the tail's (b) lines from the top edge.
struct ShaftSizes {
    Int W;
    Int H;
    Int hl;
    Int st;
    Int tw;
    Int t;
    Int a;
    Int b;

    ShaftSizes(const Frame& fr, const Params& p)
        : W(fr.TopWidth()), H(fr.Height()), hl(W * 4 / 5 * p[3] / 100), st((p[2] + 1) * H / 100),
          tw((p[4] + 1) * H / 100), t(W * p[5] / 100), a((H - st) / 2), b((H - tw) / 2)
    {
    }
};

// Where a head of a branched arrow takes its length and width parameters from, and
// whether it points up or down.
struct HeadSlots {
    int length;
    int width;
    bool bVertical;
};

// The frame, the heads and the shaft of a branched arrow or of the curved arrow: head k
// from the parameters of head slot k, the shaft thickness st from the heads, and the radius
// r of the rounded corners, p[0] percent of st.
struct Arms {
    Frame fr;
    Params p;
    ArmSizes sz;
    Head h[4];
    Int st;
    Int r;

    Arms(const POINT q[4], const int32_t* anParam, std::initializer_list<HeadSlots> heads)
        : fr(q), p(anParam), sz(fr)
    {
        Int widths[4];
        int n = 0;
        for (const HeadSlots& slot : heads) {
            h[n] = sz.MakeHead(p[slot.length], p[slot.width], slot.bVertical);
            widths[n] = p[slot.width];
            ++n;
        }
        st = FinishHeads(h, n, widths, p[2], sz.H4);
        r = st * p[0] / 100;
    }
};

// The head at the left end of the top arm: the chain starts at its tip and runs round
// its upper half to the arm's upper line...
void StartAtLeftHead(BezierChain& ch, const Frame& fr, const Head& h)
{
    ch.Start(fr(0, h.hw / 2));
    ch.LineTo(fr(h.hl, 0));
    ch.LineTo(fr(h.hl, h.a));
}

// ...and comes back from the arm's lower line round the lower half to close at the tip.
void EndAtLeftHead(BezierChain& ch, const Frame& fr, const Head& h)
{
    ch.LineTo(fr(h.hl, h.b));
    ch.LineTo(fr(h.hl, h.hw));
    ch.Close();
}

// The top arm of a spine whose outer line is x0 and inner line x1: from the rounded
// outer corner (where the chain starts) along the arm, round the head at its right end
// and back to the rounded inner corner.
void TopArmWithRightHead(BezierChain& ch, const Frame& fr, const Head& h, Int r, Int x0, Int x1)
{
    const POINT headUpper = fr(Far{h.hl}, h.a);
    ch.StartRounded(fr(x0, h.a), r, fr(x0, Far{0}), headUpper);
    ch.LineTo(headUpper);
    ch.LineTo(fr(Far{h.hl}, 0));
    ch.LineTo(fr(Far{0}, h.hw / 2));
    ch.LineTo(fr(Far{h.hl}, h.hw));
    const POINT headLower = fr(Far{h.hl}, h.b);
    ch.LineTo(headLower);
    ch.RoundTo(fr(x1, h.b), r, headLower, fr(x1, Far{0}));
}

// An arm of thickness st centred m below the top edge, leaving the spine's inner line x1
// with rounded corners, its head at the right end.
void MiddleArmWithRightHead(BezierChain& ch, const Frame& fr, const Head& h, Int r, Int st, Int m, Int x1)
{
    ch.RoundTo(fr(x1, m - st / 2), r, fr(x1, 0), fr(Far{0}, m - st / 2));
    ch.LineTo(fr(Far{h.hl}, m - st / 2));
    ch.LineTo(fr(Far{h.hl}, m - h.hw / 2));
    ch.LineTo(fr(Far{0}, m));
    ch.LineTo(fr(Far{h.hl}, m + h.hw / 2));
    const POINT headLower = fr(Far{h.hl}, m + st / 2);
    ch.LineTo(headLower);
    ch.RoundTo(fr(x1, m + st / 2), r, headLower, fr(x1, Far{0}));
}

// The head at the right end of the bottom arm, from the arm's lower line round the head
// to its upper line.
void RightHeadOnBottomArm(BezierChain& ch, const Frame& fr, const Head& h)
{
    ch.LineTo(fr(Far{h.hl}, Far{h.b}));
    ch.LineTo(fr(Far{h.hl}, Far{h.hw}));
    ch.LineTo(fr(Far{0}, Far{h.hw / 2}));
    ch.LineTo(fr(Far{h.hl}, Far{0}));
    ch.LineTo(fr(Far{h.hl}, Far{h.a}));
}

// The H and Z arrows' way from the head at the left of the top arm along that arm to
// the upright whose right line is x, down it and along the bottom arm round its head.
void LeftHeadDownToRightHead(BezierChain& ch, const Frame& fr, const Head& top, const Head& bottom, Int r, Int x)
{
    StartAtLeftHead(ch, fr, top);
    ch.RoundTo(fr(x, top.a), r, fr(top.hl, top.a), fr(x, Far{0}));
    ch.RoundTo(fr(x, Far{bottom.b}), r, fr(x, 0), fr(Far{0}, Far{bottom.b}));
    RightHeadOnBottomArm(ch, fr, bottom);
}

} // namespace

// ---- Single-shaft arrows ---------------------------------------------------------------

void CMathSub::GetArrowPoints(const POINT aptQuad[4], POINT* apt, const int32_t* anParam)
{
    const Frame fr(aptQuad);
    const ShaftSizes z(fr, Params(anParam));
    const Int hl = z.hl;
    const Int t = z.t;
    const Int a = z.a;
    const Int b = z.b;

    const POINT headTop = fr(Far{hl}, 0);
    const POINT headBottom = fr(Far{hl}, Far{0});
    apt[0] = fr(0, b);
    apt[1] = fr(Far{t}, a);
    apt[2] = GetPointAtLength(a.Value(), headTop, headBottom);
    apt[3] = headTop;
    apt[4] = GetCenterPoint(aptQuad[1], aptQuad[2]);
    apt[5] = headBottom;
    apt[6] = GetPointAtLength(a.Value(), headBottom, headTop);
    apt[7] = fr(Far{t}, Far{a});
    apt[8] = fr(0, Far{b});
}

void CMathSub::GetDoubleArrowPoints(const POINT aptQuad[4], POINT* apt, const int32_t* anParam)
{
    const Frame fr(aptQuad);
    const Params p(anParam);
    const Int W = fr.TopWidth();
    const Int H = fr.Height();
    const Int W4 = W * 4 / 5;
    const Int hl1 = W4 * p[3] / 100;
    const Int hl2 = W4 * p[6] / 100;
    const Int st = (p[2] + 1) * H / 100;
    const Int a = (H - st) / 2;

    apt[0] = fr(hl1, 0);
    apt[8] = fr(hl1, Far{0});
    apt[1] = GetPointAtLength(a.Value(), apt[0], apt[8]);
    apt[7] = GetPointAtLength(a.Value(), apt[8], apt[0]);
    apt[3] = fr(Far{hl2}, 0);
    apt[5] = fr(Far{hl2}, Far{0});
    apt[2] = GetPointAtLength(a.Value(), apt[3], apt[5]);
    apt[6] = GetPointAtLength(a.Value(), apt[5], apt[3]);
    apt[4] = GetCenterPoint(aptQuad[1], aptQuad[2]);
    apt[9] = GetCenterPoint(aptQuad[3], aptQuad[0]);
}

void CMathSub::MakeDashedArrowPoints(const POINT aptQuad[4], POINT* apt, const int32_t* anParam)
{
    const Frame fr(aptQuad);
    const Params p(anParam);
    const ShaftSizes z(fr, p);
    const Int hl = z.hl;
    const Int t = z.t;
    const Int r = z.st * p[0] / 100;
    const Int a = z.a;
    const Int b = z.b;

    // Head piece: the tip, the head and the solid part of the shaft up to the turn.
    const POINT upperTurn = fr(t, a);
    const POINT lowerTurn = fr(t, Far{a});
    {
        BezierChain ch(apt);
        ch.Start(GetCenterPoint(aptQuad[0], aptQuad[3]));
        ch.LineTo(fr(hl, 0));
        const POINT upperBase = fr(hl, a);
        ch.LineTo(upperBase);
        ch.RoundTo(upperTurn, r, upperBase, fr(t, Far{0}));
        const POINT lowerBase = fr(hl, Far{a});
        ch.RoundTo(lowerTurn, r, fr(t, 0), lowerBase);
        ch.LineTo(lowerBase);
        ch.LineTo(fr(hl, Far{0}));
        ch.Close();
    }

    // Five dashes between the tail lines, their segments growing by 1/15 of the tail
    // towards the head; each dash fills (100 - gap)% of its segment on the tail side.
    const POINT upperTail = fr(Far{0}, b);
    const POINT lowerTail = fr(Far{0}, Far{b});
    static const float kShares[5] = {6.6666665f, 13.333333f, 20.0f, 26.666666f, 33.333332f};
    const float fill = static_cast<float>((Int(100) - p[10]).Value()) / 100.0f;
    float s = 0.0f;
    for (int k = 0; k < 5; ++k) {
        const float e = s + kShares[k] * fill;
        const POINT cornerA = GetRatioPoint(upperTail, upperTurn, s);
        const POINT cornerB = GetRatioPoint(upperTail, upperTurn, e);
        const POINT cornerC = GetRatioPoint(lowerTail, lowerTurn, s);
        const POINT cornerD = GetRatioPoint(lowerTail, lowerTurn, e);
        const Int rk = Int(GetLength(cornerA, cornerB)) * p[0] / 100;
        MakeDashPiece(apt + 28 + 25 * (4 - k), cornerA, cornerB, cornerC, cornerD, rk);
        s = s + kShares[k];
    }
}

void CMathSub::MakeCurvedArrowPoints(const POINT aptQuad[4], POINT* apt, const int32_t* anParam)
{
    const Arms arms(aptQuad, anParam, {{3, 4, false}, {6, 7, false}});
    const Frame& fr = arms.fr;
    const Head* h = arms.h;
    const Int st = arms.st;

    BezierChain ch(apt);
    StartAtLeftHead(ch, fr, h[0]);
    ch.CurveTo(fr(Far{0}, h[0].a), fr(Far{0}, Far{h[1].a}), fr(h[1].hl, Far{h[1].a}));
    ch.LineTo(fr(h[1].hl, Far{0}));
    ch.LineTo(fr(0, Far{h[1].hw / 2}));
    ch.LineTo(fr(h[1].hl, Far{h[1].hw}));
    ch.LineTo(fr(h[1].hl, Far{h[1].b}));
    ch.CurveTo(fr(Far{st}, Far{h[1].b}), fr(Far{st}, h[0].b), fr(h[0].hl, h[0].b));
    ch.LineTo(fr(h[0].hl, h[0].hw));
    ch.Close();
}

// ---- Branched arrows -------------------------------------------------------------------

void CMathSub::MakeEArrowPoints(const POINT aptQuad[4], POINT* apt, const int32_t* anParam)
{
    const Arms arms(aptQuad, anParam, {{3, 4, false}, {6, 7, false}, {8, 9, false}});
    const Frame& fr = arms.fr;
    const Int st = arms.st;
    const Int r = arms.r;
    const Int m = arms.sz.H * arms.p[5] / 100;
    const Head& h3 = arms.h[2];

    BezierChain ch(apt);
    TopArmWithRightHead(ch, fr, arms.h[0], r, 0, st);
    MiddleArmWithRightHead(ch, fr, arms.h[1], r, st, m, st);
    ch.RoundTo(fr(st, Far{h3.b}), r, fr(st, 0), fr(Far{h3.hl}, Far{h3.b}));
    RightHeadOnBottomArm(ch, fr, h3);
    ch.RoundTo(fr(0, Far{h3.a}), r, fr(Far{h3.hl}, Far{h3.a}), fr.Corner(0));
    ch.Close();
}

void CMathSub::MakeFArrowPoints(const POINT aptQuad[4], POINT* apt, const int32_t* anParam)
{
    const Arms arms(aptQuad, anParam, {{3, 4, false}, {6, 7, false}, {8, 9, true}});
    const Frame& fr = arms.fr;
    const Int st = arms.st;
    const Int r = arms.r;
    const Int m = arms.sz.H * arms.p[5] / 100;
    const Head& h3 = arms.h[2];
    const Int s1 = h3.a;
    const Int s2 = h3.b;

    BezierChain ch(apt);
    TopArmWithRightHead(ch, fr, arms.h[0], r, s1, s2);
    MiddleArmWithRightHead(ch, fr, arms.h[1], r, st, m, s2);
    ch.LineTo(fr(s2, Far{h3.hl}));
    ch.LineTo(fr(h3.hw, Far{h3.hl}));
    ch.LineTo(fr(h3.hw / 2, Far{0}));
    ch.LineTo(fr(0, Far{h3.hl}));
    ch.LineTo(fr(s1, Far{h3.hl}));
    ch.Close();
}

void CMathSub::MakeHArrowPoints(const POINT aptQuad[4], POINT* apt, const int32_t* anParam)
{
    const Arms arms(aptQuad, anParam, {{3, 4, false}, {6, 7, false}, {8, 9, false}});
    const Frame& fr = arms.fr;
    const Int st = arms.st;
    const Int r = arms.r;
    const Int c = arms.sz.W * arms.p[5] / 100;
    const Head& h1 = arms.h[0];
    const Head& h2 = arms.h[1];
    const Head& h3 = arms.h[2];

    BezierChain ch(apt);
    LeftHeadDownToRightHead(ch, fr, h1, h2, r, c + st / 2);
    ch.LineTo(fr(h3.hl, Far{h2.a}));
    ch.LineTo(fr(h3.hl, Far{h2.hw / 2 - h3.hw / 2}));
    ch.LineTo(fr(0, Far{h2.hw / 2}));
    ch.LineTo(fr(h3.hl, Far{h2.hw / 2 + h3.hw / 2}));
    ch.LineTo(fr(h3.hl, Far{h2.b}));
    ch.RoundTo(fr(c - st / 2, Far{h2.b}), r, fr(0, Far{h2.b}), fr(c - st / 2, 0));
    ch.RoundTo(fr(c - st / 2, h1.b), r, fr(c - st / 2, Far{0}), fr(0, h1.b));
    EndAtLeftHead(ch, fr, h1);
}

void CMathSub::MakeLArrowPoints(const POINT aptQuad[4], POINT* apt, const int32_t* anParam)
{
    const Arms arms(aptQuad, anParam, {{3, 4, false}, {6, 7, true}});
    const Frame& fr = arms.fr;
    const Head& h2 = arms.h[1];
    const Int s1 = h2.a;
    const Int s2 = h2.b;

    BezierChain ch(apt);
    TopArmWithRightHead(ch, fr, arms.h[0], arms.r, s1, s2);
    ch.LineTo(fr(s2, Far{h2.hl}));
    ch.LineTo(fr(h2.hw, Far{h2.hl}));
    ch.LineTo(fr(h2.hw / 2, Far{0}));
    ch.LineTo(fr(0, Far{h2.hl}));
    ch.LineTo(fr(s1, Far{h2.hl}));
    ch.Close();
}

void CMathSub::MakeTArrowPoints(const POINT aptQuad[4], POINT* apt, const int32_t* anParam)
{
    const Arms arms(aptQuad, anParam, {{3, 4, false}, {6, 7, false}, {8, 9, true}});
    const Frame& fr = arms.fr;
    const Int st = arms.st;
    const Int r = arms.r;
    const Head& h1 = arms.h[0];
    const Head& h2 = arms.h[1];
    const Head& h3 = arms.h[2];
    const Int c = h1.hw / 2;
    const Int m = arms.sz.W * arms.p[5] / 100;

    BezierChain ch(apt);
    StartAtLeftHead(ch, fr, h1);
    ch.LineTo(fr(Far{h2.hl}, h1.a));
    ch.LineTo(fr(Far{h2.hl}, c - h2.hw / 2));
    ch.LineTo(fr(Far{0}, c));
    ch.LineTo(fr(Far{h2.hl}, c + h2.hw / 2));
    ch.LineTo(fr(Far{h2.hl}, h1.b));
    ch.RoundTo(fr(m + st / 2, c + st / 2), r, fr(Far{0}, c + st / 2), fr(m + st / 2, Far{0}));
    ch.LineTo(fr(m + st / 2, Far{h3.hl}));
    ch.LineTo(fr(m + h3.hw / 2, Far{h3.hl}));
    ch.LineTo(fr(m, Far{0}));
    ch.LineTo(fr(m - h3.hw / 2, Far{h3.hl}));
    ch.LineTo(fr(m - st / 2, Far{h3.hl}));
    ch.RoundTo(fr(m - st / 2, c + st / 2), r, fr(m - st / 2, Far{0}), fr(0, c + st / 2));
    EndAtLeftHead(ch, fr, h1);
}

void CMathSub::MakeUArrowPoints(const POINT aptQuad[4], POINT* apt, const int32_t* anParam)
{
    const Arms arms(aptQuad, anParam, {{3, 4, false}, {6, 7, false}});
    const Frame& fr = arms.fr;
    const Int st = arms.st;
    const Int r = arms.r;
    const Head& h2 = arms.h[1];

    BezierChain ch(apt);
    TopArmWithRightHead(ch, fr, arms.h[0], r, 0, st);
    ch.RoundTo(fr(st, Far{h2.b}), r, fr(st, 0), fr(Far{0}, Far{h2.b}));
    RightHeadOnBottomArm(ch, fr, h2);
    ch.RoundTo(fr(0, Far{h2.a}), r, fr(Far{h2.hl}, Far{h2.a}), fr.Corner(0));
    ch.Close();
}

void CMathSub::MakeXArrowPoints(const POINT aptQuad[4], POINT* apt, const int32_t* anParam)
{
    // Heads 1 left, 2 up, 3 right, 4 down.
    const Arms arms(aptQuad, anParam, {{3, 4, false}, {6, 7, true}, {8, 9, false}, {13, 14, true}});
    const Frame& fr = arms.fr;
    const Int r = arms.r;
    const Int cx = arms.sz.W * arms.p[5] / 100;
    const Int cy = arms.sz.H * arms.p[12] / 100;
    const Int half = arms.st / 2;
    const Head& h1 = arms.h[0];
    const Head& h2 = arms.h[1];
    const Head& h3 = arms.h[2];
    const Head& h4 = arms.h[3];

    BezierChain ch(apt);
    ch.Start(fr(0, cy));
    ch.LineTo(fr(h1.hl, cy - h1.hw / 2));
    ch.LineTo(fr(h1.hl, cy - half));
    ch.RoundTo(fr(cx - half, cy - half), r, fr(0, cy - half), fr(cx - half, 0));
    ch.LineTo(fr(cx - half, h2.hl));
    ch.LineTo(fr(cx - h2.hw / 2, h2.hl));
    ch.LineTo(fr(cx, 0));
    ch.LineTo(fr(cx + h2.hw / 2, h2.hl));
    ch.LineTo(fr(cx + half, h2.hl));
    ch.RoundTo(fr(cx + half, cy - half), r, fr(cx + half, 0), fr(Far{0}, cy - half));
    ch.LineTo(fr(Far{h3.hl}, cy - half));
    ch.LineTo(fr(Far{h3.hl}, cy - h3.hw / 2));
    ch.LineTo(fr(Far{0}, cy));
    ch.LineTo(fr(Far{h3.hl}, cy + h3.hw / 2));
    ch.LineTo(fr(Far{h3.hl}, cy + half));
    ch.RoundTo(fr(cx + half, cy + half), r, fr(Far{0}, cy + half), fr(cx + half, Far{0}));
    ch.LineTo(fr(cx + half, Far{h4.hl}));
    ch.LineTo(fr(cx + h4.hw / 2, Far{h4.hl}));
    ch.LineTo(fr(cx, Far{0}));
    ch.LineTo(fr(cx - h4.hw / 2, Far{h4.hl}));
    ch.LineTo(fr(cx - half, Far{h4.hl}));
    ch.RoundTo(fr(cx - half, cy + half), r, fr(cx - half, Far{0}), fr(0, cy + half));
    ch.LineTo(fr(h1.hl, cy + half));
    ch.LineTo(fr(h1.hl, cy + h1.hw / 2));
    ch.Close();
}

void CMathSub::MakeZArrowPoints(const POINT aptQuad[4], POINT* apt, const int32_t* anParam)
{
    const Arms arms(aptQuad, anParam, {{3, 4, false}, {6, 7, false}});
    const Frame& fr = arms.fr;
    const Int r = arms.r;
    const Int c = arms.sz.W * arms.p[5] / 100;
    const Int half = arms.st / 2;
    const Head& h1 = arms.h[0];
    const Head& h2 = arms.h[1];

    BezierChain ch(apt);
    LeftHeadDownToRightHead(ch, fr, h1, h2, r, c + half);
    const POINT v12 = fr(c - half, h1.b);
    ch.RoundTo(fr(c - half, Far{h2.a}), r, fr(Far{0}, Far{h2.a}), v12);
    ch.RoundTo(v12, r, fr(c - half, Far{0}), fr(0, h1.b));
    EndAtLeftHead(ch, fr, h1);
}
