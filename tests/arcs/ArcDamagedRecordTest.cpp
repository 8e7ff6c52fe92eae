// Arcs as a damaged document hands them over: numbers at the ends of the int range in
// the end decorations, the shape parameters, the pattern and the point count. The path
// stays within the drawing reach and the arc draws without overflowing or running on.
#include "ArcTestSupport.h"

#include "graphics/Zoom.h"

#include <QPicture>
#include <climits>
#include <cstdlib>
#include <functional>

namespace {

bool WithinReach(const POINT& p)
{
    return std::llabs(p.x) <= kDrawingReach && std::llabs(p.y) <= kDrawingReach;
}

class ArcDamagedRecordTest : public ArcTest {
protected:
    void SetUp() override
    {
        ArcTest::SetUp();
        InstallCanvasHost(&m_view);
    }

    // Computes and draws arc a; what it drew, as recorded drawing commands.
    QPicture ComputeAndDraw(int a)
    {
        Arcs().CalcArcPoints(nullptr, a);
        QPicture picture;
        QPainter painter(&picture);
        Arcs().DrawArc(&painter, a, TRUE);
        painter.end();
        return picture;
    }

    RecordingView m_view;
};

struct DamageCase {
    const char* what;
    int kind;
    std::function<void(ObjectRecord&)> damage;
};

} // namespace

TEST_F(ArcDamagedRecordTest, PathStaysWithinReachAndDraws)
{
    const auto end = [](ObjectRecord& o, int kind, int length, int width) {
        for (ArcEnd& e : o.aArcEnd)
            e = ArcEnd{kind, length, width, 0x00FF00, 0x000000, 1, 0};
    };
    const DamageCase cases[] = {
        {"arrow length", ARC_STRAIGHT, [&](ObjectRecord& o) { end(o, ARCEND_ARROW, INT_MAX, 2); }},
        {"arrow width", ARC_STRAIGHT, [&](ObjectRecord& o) { end(o, ARCEND_ARROW, 3, INT_MAX); }},
        {"circle size", ARC_STRAIGHT, [&](ObjectRecord& o) { end(o, ARCEND_CIRCLE, INT_MAX, INT_MAX); }},
        {"square size", ARC_CURVE1, [&](ObjectRecord& o) { end(o, ARCEND_RECT, INT_MAX, INT_MAX); }},
        {"lightning bend", ARC_LIGHTNING, [](ObjectRecord& o) { o.anParam[0] = INT_MAX; }},
        {"straddle position", ARC_STRADDLE, [](ObjectRecord& o) { o.anParam[0] = INT_MIN; }},
        {"omission height", ARC_OMISSION, [](ObjectRecord& o) { o.anParam[2] = INT_MAX; }},
        {"wide curve angles", ARC_WIDE_CURVE,
         [](ObjectRecord& o) { o.anParam[PARAM_START_ANGLE] = o.anParam[PARAM_END_ANGLE] = INT_MAX; }},
        {"mountain flat run", ARC_JAGGED_MOUNTAIN, [](ObjectRecord& o) { o.anParam[PARAM_FLAT_LENGTH] = INT_MAX; }},
        {"wave flat run", ARC_JAGGED_WAVE, [](ObjectRecord& o) { o.anParam[PARAM_FLAT_LENGTH] = INT_MAX; }},
        {"wide curve control rate", ARC_WIDE_CURVE, [](ObjectRecord& o) { o.anParam[PARAM_CONTROL_RATE + 2] = INT_MIN; }},
        {"pattern place", ARC_STRAIGHT, [](ObjectRecord& o) {
             o.bPattern = TRUE;
             o.nPatternKind = 0;
             o.nPatternDistance = INT_MAX;
             o.nPatternInner = INT_MIN;
         }},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.what);
        FreshDocument();
        theApp.m_docHeader.nPlusObjectCount = 1;
        Plus(0).nPoints = 4;
        Plus(0).ptPoints[1] = {10, 0};
        Plus(0).ptPoints[2] = {10, 10};
        Plus(0).ptPoints[3] = {0, 10};
        const int a = AddArc(1, c.kind, {100, 100}, {300, 150});
        c.damage(Rec(a));
        ComputeAndDraw(a);
        const ObjectWork& w = Work(a);
        for (int k = 0; k < 10 && !(w.ptOutline[k] == POINT{-1, -1}); ++k)
            EXPECT_TRUE(WithinReach(w.ptOutline[k])) << k;
        EXPECT_TRUE(WithinReach({w.rcArc.left, w.rcArc.top}));
        EXPECT_TRUE(WithinReach({w.rcArc.right, w.rcArc.bottom}));
    }
}

// A point on an arc hanging on an arc hanging on an arc...: each path moves its points by
// a parameter, and the last is still within reach.
TEST_F(ArcDamagedRecordTest, ChainOfArcsStaysWithinReach)
{
    int previous = AddArc(1, ARC_V2POINT, {100, 100}, {300, 150});
    Rec(previous).anParam[0] = INT_MAX;
    for (int id = 2; id <= 200; ++id) {
        const int a = AddArc(id, ARC_V2POINT, {100, 100}, {300, 150});
        Rec(a).anParam[0] = INT_MAX;
        Attach(a, 0, id - 1, 1); // the first bend of the arc before
        previous = a;
    }
    Arcs().RecalcAllArcs();
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(WithinReach(Path(previous, k))) << k;
}

// One-pixel waves between ends far outside the canvas: the steps are bounded by the
// longest line a canvas can show, and the stroke goes straight on from there. What is
// drawn grows with the steps: a 40000-pixel arc draws about what an arc across the
// largest canvas (2829 pixels) draws, not fourteen times as much.
TEST_F(ArcDamagedRecordTest, WaveStepsBoundedByWhatCanShow)
{
    for (const int kind : {ARC_MOUNTAIN, ARC_WAVE, ARC_JAGGED_MOUNTAIN, ARC_JAGGED_WAVE}) {
        SCOPED_TRACE(kind);
        const auto drawnSize = [this, kind](int halfLength) {
            FreshDocument();
            const int a = AddArc(1, kind, {-halfLength, 100}, {halfLength, 100});
            Rec(a).anParam[PARAM_WAVELENGTH] = 2;
            Rec(a).anParam[PARAM_AMPLITUDE] = 5;
            Rec(a).anParam[PARAM_FLAT_LENGTH] = 0;
            return ComputeAndDraw(a).size();
        };
        const uint acrossCanvas = drawnSize(1415);
        EXPECT_LT(drawnSize(20000), acrossCanvas * 2);
    }
}

// A point count far below zero names no connection point: nothing hangs there.
TEST_F(ArcDamagedRecordTest, NegativePointCountAttachesNothing)
{
    const int target = AddArc(1, ARC_STRAIGHT, {100, 100}, {300, 150});
    const int a = AddArc(2, ARC_STRAIGHT, {10, 10}, {20, 20});
    Attach(a, 0, 1, 0);
    Rec(target).nPointCount = INT_MIN;
    Arcs().UpdateAttachedArcEnds(target);
    EXPECT_EQ(Rec(a).aptEnd[0], (POINT{10, 10}));
}
