#include "ArcTestSupport.h"

#include "shapes/ConnectionPoint.h"

#include <iterator>
#include <vector>

namespace {

const POINT kMark{-1, -1};

class ArcPathTest : public ArcTest {};

TEST_F(ArcPathTest, StraightArcWithDefaultEnds)
{
    const int a = AddArc(1, ARC_STRAIGHT, {100, 100}, {300, 100});
    SetDefaultEnds(a);
    Arcs().CalcArcPoints(nullptr, a);

    EXPECT_EQ(Path(a, 0), (POINT{100, 100}));
    EXPECT_EQ(Path(a, 1), (POINT{200, 100}));
    EXPECT_EQ(Path(a, 2), (POINT{300, 100}));
    EXPECT_EQ(Path(a, 3), kMark);
    EXPECT_EQ(Path(a, 240), kMark);
    EXPECT_EQ(Handle(a, 0), kMark);
    EXPECT_EQ(Handle(a, 9), kMark);

    // The arrow length trunc((2 * 3 + 8) * 1) = 14 sets both line ends back.
    EXPECT_EQ(Work(a).rcArc, (RECT{114, 100, 286, 100}));

    // Width trunc(2 + 5) = 7, half 3.5: floor(3.5) = 3 on one side, floor(-3.5) = -4 on
    // the other.
    POINT tri[4];
    ASSERT_TRUE(Arcs().GetArrowTriangle(a, 0, Path(a, 0), {114, 100}, tri));
    EXPECT_EQ(tri[0], (POINT{114, 97}));
    EXPECT_EQ(tri[1], (POINT{100, 100}));
    EXPECT_EQ(tri[2], (POINT{114, 103}));
    EXPECT_EQ(tri[3], tri[0]);
    ASSERT_TRUE(Arcs().GetArrowTriangle(a, 1, Path(a, 2), {286, 100}, tri));
    EXPECT_EQ(tri[0], (POINT{286, 104}));
    EXPECT_EQ(tri[1], (POINT{300, 100}));
    EXPECT_EQ(tri[2], (POINT{286, 96}));
}

TEST_F(ArcPathTest, ArrowSetBackFollowsTheZoom)
{
    theApp.m_docHeader.fZoom = 2.0f;
    const int a = AddArc(1, ARC_STRAIGHT, {100, 100}, {300, 100});
    SetDefaultEnds(a);
    Rec(a).aArcEnd[1].nKind = ARCEND_CIRCLE; // only arrows set the line back
    Arcs().CalcArcPoints(nullptr, a);
    EXPECT_EQ(Path(a, 0), (POINT{200, 200}));
    EXPECT_EQ(Path(a, 2), (POINT{600, 200}));
    EXPECT_EQ(Work(a).rcArc, (RECT{228, 200, 600, 200}));
}

TEST_F(ArcPathTest, AutoKindHasNoPath)
{
    const int a = AddArc(1, ARC_AUTO, {100, 100}, {300, 200});
    SetDefaultEnds(a);
    Work(a).aMarkSeg[0][0] = 7;
    Arcs().CalcArcPoints(nullptr, a);
    EXPECT_EQ(Path(a, 0), kMark);
    EXPECT_EQ(Handle(a, 0), kMark);
    EXPECT_EQ(Work(a).rcArc, (RECT{0, 0, 0, 0}));
    for (const auto& seg : Work(a).aMarkSeg)
        for (int v : seg)
            EXPECT_EQ(v, 0);
}

TEST_F(ArcPathTest, OneControlCurveDefaultsAndPath)
{
    const int a = AddArc(1, ARC_CURVE1, {100, 100}, {300, 100});
    // The control point lies 100 pixels beside the middle, turned clockwise: below.
    const int* P = Rec(a).anParam;
    EXPECT_EQ(P[0], 200);
    EXPECT_EQ(P[1], 200);
    const int rest[][2] = {{2, 50}, {3, 50}, {4, 80}, {5, 91}, {6, 10}, {11, 20}, {10, 0}, {12, 0}, {27, 0}};
    for (const auto& r : rest)
        EXPECT_EQ(P[r[0]], r[1]) << "P[" << r[0] << "]";
    EXPECT_EQ(Rec(a).nPointCount, 2);

    SetDefaultEnds(a);
    Arcs().CalcArcPoints(nullptr, a);
    // Controls 0.8 of the way from each end to K = (200, 200).
    EXPECT_EQ(Path(a, 0), (POINT{100, 100}));
    EXPECT_EQ(Path(a, 1), (POINT{180, 180}));
    EXPECT_EQ(Path(a, 2), (POINT{220, 180}));
    EXPECT_EQ(Path(a, 3), (POINT{300, 100}));
    EXPECT_EQ(Path(a, 4), kMark);
    EXPECT_EQ(Handle(a, 0), (POINT{200, 200}));
    EXPECT_EQ(Handle(a, 1), kMark);
    // Arrow bases towards K: 14 / trunc(sqrt(20000)) of the 100-pixel legs.
    EXPECT_EQ(Work(a).rcArc, (RECT{109, 109, 291, 109}));
}

TEST_F(ArcPathTest, CurveWithItsControlOnItsStartIsStraight)
{
    const int a = AddArc(1, ARC_CURVE1, {100, 100}, {300, 100});
    Rec(a).anParam[0] = 100;
    Rec(a).anParam[1] = 100;
    Arcs().CalcArcPoints(nullptr, a);
    EXPECT_EQ(Path(a, 1), (POINT{100, 100}));
    EXPECT_EQ(Path(a, 2), (POINT{140, 100}));
}

TEST_F(ArcPathTest, TwoBendKindPathAndHandle)
{
    const int a = AddArc(1, ARC_V2POINT, {100, 100}, {300, 200});
    EXPECT_EQ(Rec(a).nPointCount, 4);
    EXPECT_EQ(Rec(a).anParam[0], 50);
    Arcs().CalcArcPoints(nullptr, a);
    EXPECT_EQ(Path(a, 0), (POINT{100, 100}));
    EXPECT_EQ(Path(a, 1), (POINT{100, 150}));
    EXPECT_EQ(Path(a, 2), (POINT{300, 150}));
    EXPECT_EQ(Path(a, 3), (POINT{300, 200}));
    EXPECT_EQ(Path(a, 4), kMark);
    EXPECT_EQ(Handle(a, 0), (POINT{200, 150}));
    EXPECT_EQ(Handle(a, 1), kMark);
    EXPECT_EQ(Work(a).rcArc, (RECT{100, 100, 300, 200}));

    // At zoom 2 the offset is zoomed too; it is not kept on the canvas.
    theApp.m_docHeader.fZoom = 2.0f;
    Rec(a).anParam[0] = 400;
    Arcs().CalcArcPoints(nullptr, a);
    EXPECT_EQ(Path(a, 1), (POINT{200, 1000}));
    EXPECT_EQ(Handle(a, 0), (POINT{400, 1000}));
}

TEST_F(ArcPathTest, RelationLinePathsHandlesAndArrowBases)
{
    // From (100, 100) to (300, 200) with the default offsets P[0] = 50, P[1] = 21 and
    // arrows at both ends: each line end is set back 14 pixels along its first or last
    // leg.
    struct Case {
        int kind;
        std::vector<POINT> path;
        std::vector<POINT> handles;
        RECT drawn;
    } const cases[] = {
        {ARC_VPARALLEL, {{100, 100}, {150, 100}, {150, 200}, {300, 200}}, {{150, 150}}, {114, 100, 286, 200}},
        {ARC_V1POINT, {{100, 100}, {100, 200}, {300, 200}}, {}, {100, 114, 286, 200}},
        {ARC_V2POINT, {{100, 100}, {100, 150}, {300, 150}, {300, 200}}, {{200, 150}}, {100, 114, 300, 186}},
        {ARC_V3POINT, {{100, 100}, {100, 150}, {121, 150}, {121, 200}, {300, 200}}, {{110, 150}, {121, 175}},
         {100, 114, 286, 200}},
        {ARC_HPARALLEL, {{100, 100}, {100, 150}, {300, 150}, {300, 200}}, {{200, 150}}, {100, 114, 300, 186}},
        {ARC_H1POINT, {{100, 100}, {300, 100}, {300, 200}}, {}, {114, 100, 300, 186}},
        {ARC_H2POINT, {{100, 100}, {150, 100}, {150, 200}, {300, 200}}, {{150, 150}}, {114, 100, 286, 200}},
        {ARC_H3POINT, {{100, 100}, {121, 100}, {121, 150}, {300, 150}, {300, 200}}, {{121, 125}, {210, 150}},
         {114, 100, 300, 186}},
    };
    for (const Case& c : cases) {
        const int a = AddArc(c.kind, c.kind, {100, 100}, {300, 200});
        SetDefaultEnds(a);
        Arcs().CalcArcPoints(nullptr, a);
        const int n = static_cast<int>(c.path.size());
        EXPECT_EQ(Rec(a).nPointCount, n) << c.kind;
        for (int k = 0; k < n; ++k)
            EXPECT_EQ(Path(a, k), c.path[k]) << "kind " << c.kind << " point " << k;
        EXPECT_EQ(Path(a, n), kMark) << c.kind;
        const int h = static_cast<int>(c.handles.size());
        for (int k = 0; k < h; ++k)
            EXPECT_EQ(Handle(a, k), c.handles[k]) << "kind " << c.kind << " handle " << k;
        EXPECT_EQ(Handle(a, h), kMark) << c.kind;
        EXPECT_EQ(Work(a).rcArc, c.drawn) << c.kind;
    }
}

TEST_F(ArcPathTest, LightningPath)
{
    // Break in the middle (300, 250); the point 15 pixels back towards the start,
    // (285, 250), turned by the default 160 degrees gives the first zigzag point, the
    // second is its mirror through the break.
    const int a = AddArc(1, ARC_LIGHTNING, {100, 250}, {500, 250});
    Arcs().CalcArcPoints(nullptr, a);
    const POINT path[] = {{100, 250}, {314, 245}, {286, 255}, {500, 250}, kMark};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(Path(a, k), path[k]) << k;
    const POINT handles[] = {{300, 250}, {314, 245}, {286, 255}, kMark};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(Handle(a, k), handles[k]) << k;
    EXPECT_EQ(Work(a).rcArc, (RECT{100, 250, 500, 250}));
}

TEST_F(ArcPathTest, TwoAndThreeSegmentCurvePaths)
{
    // The default two-segment curve bends as an S: K1 below the first half, K2 above the
    // second.
    const int a = AddArc(1, ARC_CURVE2, {100, 100}, {300, 100});
    const int* P = Rec(a).anParam;
    EXPECT_EQ((POINT{P[0], P[1]}), (POINT{150, 200}));
    EXPECT_EQ((POINT{P[2], P[3]}), (POINT{200, 100}));
    EXPECT_EQ((POINT{P[4], P[5]}), (POINT{250, 0}));
    SetDefaultEnds(a);
    Arcs().CalcArcPoints(nullptr, a);
    const POINT path2[] = {{100, 100}, {140, 180}, {160, 180}, {200, 100}, {240, 20}, {260, 20}, {300, 100}, kMark};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(Path(a, k), path2[k]) << k;
    const POINT handles2[] = {{150, 200}, {200, 100}, {250, 0}, kMark};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(Handle(a, k), handles2[k]) << k;
    // Arrow bases towards K1 and K2: 14 / 111 of the legs of 50 x 100.
    EXPECT_EQ(Work(a).rcArc, (RECT{106, 112, 294, 88}));

    const int b = AddArc(2, ARC_CURVE3, {100, 100}, {700, 100});
    const int params[] = {200, 200, 300, 100, 400, 0, 500, 100, 600, 200};
    std::copy(std::begin(params), std::end(params), Rec(b).anParam);
    Arcs().CalcArcPoints(nullptr, b);
    const POINT path3[] = {{100, 100}, {180, 180}, {220, 180}, {300, 100}, {380, 20},
                           {420, 20},  {500, 100}, {580, 180}, {620, 180}, {700, 100}, kMark};
    for (int k = 0; k < 11; ++k)
        EXPECT_EQ(Path(b, k), path3[k]) << k;
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(Handle(b, k), (POINT{params[2 * k], params[2 * k + 1]})) << k;
    EXPECT_EQ(Handle(b, 5), kMark);
}

TEST_F(ArcPathTest, ParallelKindsKeepTheirMiddleOnTheCanvas)
{
    const int v = AddArc(1, ARC_VPARALLEL, {100, 100}, {300, 200});
    const int h = AddArc(2, ARC_HPARALLEL, {100, 100}, {300, 200});
    Rec(v).anParam[0] = 5000;
    Rec(h).anParam[0] = -5000;
    Arcs().CalcArcPoints(nullptr, v);
    Arcs().CalcArcPoints(nullptr, h);
    EXPECT_EQ(Path(v, 1), (POINT{1000, 100}));
    EXPECT_EQ(Path(v, 2), (POINT{1000, 200}));
    EXPECT_EQ(Handle(v, 0), (POINT{1000, 150}));
    EXPECT_EQ(Path(h, 1), (POINT{100, 0}));
    EXPECT_EQ(Path(h, 2), (POINT{300, 0}));
}

TEST_F(ArcPathTest, OmissionMarkAcrossAndAlongTheLine)
{
    // Box 10 x 140 around the middle (200, 250): corners (195, 180), (204, 180),
    // (204, 319), (195, 319).
    const int a = AddArc(1, ARC_OMISSION, {100, 250}, {300, 250});
    Rec(a).dAngle = 0.0;
    Arcs().CalcArcPoints(nullptr, a);
    EXPECT_EQ(Path(a, 1), (POINT{195, 250}));
    EXPECT_EQ(Path(a, 2), (POINT{204, 250}));
    const int expected[2][4] = {{195, 180, 195, 319}, {204, 319, 204, 180}};
    for (int s = 0; s < 2; ++s)
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(Work(a).aMarkSeg[s][k], expected[s][k]);
    EXPECT_EQ(Handle(a, 0), (POINT{200, 250}));
    EXPECT_EQ(Handle(a, 3), (POINT{199, 180}));
    EXPECT_EQ(Handle(a, 4), (POINT{199, 319}));

    // A line along the strokes misses both: the path takes the middles of the box's
    // top and bottom.
    Rec(a).aptEnd[0] = {200, 100};
    Rec(a).aptEnd[1] = {200, 400};
    Arcs().CalcArcPoints(nullptr, a);
    EXPECT_EQ(Path(a, 1), (POINT{199, 180}));
    EXPECT_EQ(Path(a, 2), (POINT{199, 319}));
}

TEST_F(ArcPathTest, StraddleHumpSideFollowsParity)
{
    const int a = AddArc(1, ARC_STRADDLE, {100, 200}, {300, 200});
    struct Case {
        int parity;
        int humpY;
    } const cases[] = {{70, 220}, {71, 180}, {0, 220}, {-1, 220}};
    for (const Case& c : cases) {
        Rec(a).anParam[2] = c.parity;
        Arcs().CalcArcPoints(nullptr, a);
        EXPECT_EQ(Path(a, 1), (POINT{180, 200})) << c.parity;
        EXPECT_EQ(Path(a, 2), (POINT{220, 200})) << c.parity;
        EXPECT_EQ(Handle(a, 0), (POINT{200, 200})) << c.parity;
        EXPECT_EQ(Handle(a, 3), (POINT{200, c.humpY})) << c.parity;
        EXPECT_EQ(Work(a).aMarkSeg[0][3], c.humpY) << c.parity;
    }
}

// ---- End resolution and automatic placement --------------------------------------

class ArcPlacementTest : public ArcPathTest {
protected:
    void SetUp() override
    {
        ArcPathTest::SetUp();
        // Corners (450, 210), (550, 210), (550, 290), (450, 290).
        m_node = AddNode(10, 500, 250, 50, 40);
    }
    int m_node = -1;
};

TEST_F(ArcPlacementTest, EndOnAConnectionPoint)
{
    const int a = AddArc(1, ARC_STRAIGHT, {0, 0}, {800, 400});
    Attach(a, 0, 10, 1);
    Arcs().CalcArcPoints(nullptr, a);
    EXPECT_EQ(Path(a, 0), (POINT{550, 210}));
    EXPECT_EQ(Path(a, 2), (POINT{800, 400}));
}

TEST_F(ArcPlacementTest, EndOnAnUnknownIdIsFree)
{
    const int a = AddArc(1, ARC_STRAIGHT, {20, 30}, {800, 400});
    Attach(a, 0, 99, 1);
    Arcs().CalcArcPoints(nullptr, a);
    EXPECT_EQ(Path(a, 0), (POINT{20, 30}));
}

TEST_F(ArcPlacementTest, DirectPlacementMeetsTheOutline)
{
    const int a = AddArc(1, ARC_STRAIGHT, {0, 0}, {800, 250});
    Attach(a, 0, 10, AUTO_END_POINT);
    Arcs().CalcArcPoints(nullptr, a);
    EXPECT_EQ(Path(a, 0), (POINT{550, 250}));
    EXPECT_EQ(Path(a, 1), (POINT{675, 250}));
}

TEST_F(ArcPlacementTest, PointIndexNotOnTheTargetIsPlacedAutomatically)
{
    const int a = AddArc(1, ARC_STRAIGHT, {0, 0}, {800, 250});
    for (int bad : {4, 7, 240, 1000, FREE_END_POINT, -5}) {
        Attach(a, 0, 10, bad);
        Arcs().CalcArcPoints(nullptr, a);
        EXPECT_EQ(Path(a, 0), (POINT{550, 250})) << bad;
    }
}

TEST_F(ArcPlacementTest, OrthogonalPlacementScansTowardsTheOtherEnd)
{
    // Kind 3 leaves the start vertically: the scan through the centre meets the top and
    // the bottom side, and the bottom lies nearer the other end.
    const int a = AddArc(1, ARC_V1POINT, {0, 0}, {800, 400});
    Attach(a, 0, 10, AUTO_END_POINT);
    Arcs().CalcArcPoints(nullptr, a);
    EXPECT_EQ(Path(a, 0), (POINT{500, 290}));
    EXPECT_EQ(Path(a, 1), (POINT{500, 400}));

    // Kind 7 enters the end vertically.
    const int b = AddArc(2, ARC_H1POINT, {100, 50}, {0, 0});
    Attach(b, 1, 10, AUTO_END_POINT);
    Arcs().CalcArcPoints(nullptr, b);
    EXPECT_EQ(Path(b, 2), (POINT{500, 210}));
    EXPECT_EQ(Path(b, 1), (POINT{500, 50}));
}

TEST_F(ArcPlacementTest, OrthogonalPlacementWithoutCrossingKeepsTheCentres)
{
    Rec(m_node).nPointCount = 0;
    const int a = AddArc(1, ARC_V1POINT, {0, 0}, {800, 400});
    Attach(a, 0, 10, AUTO_END_POINT);
    Arcs().CalcArcPoints(nullptr, a);
    EXPECT_EQ(Path(a, 0), (POINT{500, 250}));
}

TEST_F(ArcPlacementTest, ParallelPlacementLeavesOnTheSideOfTheMiddle)
{
    const int a = AddArc(1, ARC_VPARALLEL, {0, 0}, {800, 400});
    Attach(a, 0, 10, AUTO_END_POINT);
    Arcs().CalcArcPoints(nullptr, a);
    EXPECT_EQ(Path(a, 0), (POINT{550, 250}));
    Rec(a).anParam[0] = -50;
    Arcs().CalcArcPoints(nullptr, a);
    EXPECT_EQ(Path(a, 0), (POINT{450, 250}));
}

TEST_F(ArcPlacementTest, CurvePlacementAimsAtTheControlPoint)
{
    const int a = AddArc(1, ARC_CURVE1, {0, 0}, {800, 400});
    Rec(a).anParam[0] = 500;
    Rec(a).anParam[1] = 100;
    Attach(a, 0, 10, AUTO_END_POINT);
    Arcs().CalcArcPoints(nullptr, a);
    EXPECT_EQ(Path(a, 0), (POINT{500, 210}));

    // An aim point inside the node: the line through centre and aim point is used.
    Rec(a).anParam[1] = 240;
    Arcs().CalcArcPoints(nullptr, a);
    EXPECT_EQ(Path(a, 0), (POINT{500, 210}));
}

// ---- Arcs hanging on arcs -----------------------------------------------------------

TEST_F(ArcPathTest, TargetArcNotYetComputedIsComputedFirst)
{
    const int a = AddArc(1, ARC_STRAIGHT, {0, 0}, {800, 400});
    const int b = AddArc(2, ARC_STRAIGHT, {100, 100}, {300, 300});
    Attach(a, 0, 2, 1); // the middle point of b
    Arcs().CalcArcPoints(nullptr, a);
    EXPECT_EQ(Path(b, 1), (POINT{200, 200}));
    EXPECT_EQ(Path(a, 0), (POINT{200, 200}));
}

TEST_F(ArcPathTest, ArcsHangingOnEachOtherStop)
{
    // Two relation lines whose starts hang on each other's first bend, neither computed.
    const int a = AddArc(1, ARC_VPARALLEL, {100, 100}, {300, 300});
    const int b = AddArc(2, ARC_VPARALLEL, {500, 100}, {700, 300});
    Attach(a, 0, 2, 1);
    Attach(b, 0, 1, 1);
    Arcs().CalcArcPoints(nullptr, a);
    // b was computed on the way while a was still unknown (it read (0, 0)); a then read
    // b's bend.
    EXPECT_EQ(Path(b, 0), (POINT{0, 0}));
    EXPECT_EQ(Path(a, 0), Path(b, 1));

    // The recalculation ends too; b, computed last, starts on a's bend.
    Arcs().RecalcAllArcs();
    EXPECT_EQ(Path(b, 0), Path(a, 1));
}

using ConnectionPointTest = DocumentTest;

TEST_F(ConnectionPointTest, NodeAndArcPoints)
{
    theApp.m_docHeader.fZoom = 2.0f;
    theApp.m_docHeader.nObjectCount = 3;
    ObjectRecord& node = theApp.m_pObjects[0];
    node.nKind = OBJ_NODE;
    node.xCenter = 101;
    node.yCenter = 51;
    node.nPointCount = 4;
    theApp.m_pObjectWork[0].ptOutline[2] = {301, 99};
    ObjectRecord& poly = theApp.m_pObjects[1];
    poly.nKind = OBJ_ARC;
    poly.nArcKind = ARC_V2POINT;
    poly.nPointCount = 4;
    poly.aptEnd[0] = {10, 20};
    poly.aptEnd[1] = {30, 40};
    theApp.m_pObjectWork[1].ptOutline[1] = {21, 41};
    ObjectRecord& curve = theApp.m_pObjects[2];
    curve.nKind = OBJ_ARC;
    curve.nArcKind = ARC_CURVE3;
    curve.nPointCount = 2;
    curve.aptEnd[1] = {5, 6};

    POINT p;
    GetConnectionPoint(0, -1, p, FALSE);
    EXPECT_EQ(p, (POINT{202, 102}));
    GetConnectionPoint(0, -1, p, TRUE);
    EXPECT_EQ(p, (POINT{101, 51}));
    GetConnectionPoint(0, 2, p, TRUE);
    EXPECT_EQ(p, (POINT{150, 49}));
    GetConnectionPoint(1, 3, p, FALSE);
    EXPECT_EQ(p, (POINT{60, 80}));
    GetConnectionPoint(1, 1, p, TRUE);
    EXPECT_EQ(p, (POINT{10, 20}));
    GetConnectionPoint(2, 1, p, FALSE);
    EXPECT_EQ(p, (POINT{10, 12}));
    // Points the object does not have read (0, 0) instead of memory beside the record.
    GetConnectionPoint(2, 5, p, FALSE);
    EXPECT_EQ(p, (POINT{0, 0}));
    GetConnectionPoint(0, 500, p, FALSE);
    EXPECT_EQ(p, (POINT{0, 0}));

    EXPECT_TRUE(IsValidConnectionPoint(0, 3));
    EXPECT_FALSE(IsValidConnectionPoint(0, 4));
    EXPECT_FALSE(IsValidConnectionPoint(0, -1));
    EXPECT_TRUE(IsValidConnectionPoint(1, 2));
    EXPECT_FALSE(IsValidConnectionPoint(2, 2));
}

TEST_F(ArcPathTest, ArrowBaseOfCoincidentPointsIsTheTip)
{
    const int a = AddArc(1, ARC_STRAIGHT, {100, 100}, {100, 100});
    SetDefaultEnds(a);
    EXPECT_EQ(Arcs().GetArrowBase(a, 0, {100, 100}, {100, 100}), (POINT{100, 100}));
    Arcs().CalcArcPoints(nullptr, a);
    EXPECT_EQ(Work(a).rcArc, (RECT{100, 100, 100, 100}));
    POINT tri[4];
    EXPECT_FALSE(Arcs().GetArrowTriangle(a, 0, {100, 100}, {100, 100}, tri));
}

// While the index of a computation of every path lives, an id is found where the search
// through the table finds it: the first object of that id (a damaged table may hold two),
// none for an id no object in use holds (one past the count among them), the index made
// once however deep the computations nest.
TEST_F(ArcPathTest, IdsFoundThroughTheIndexAreThoseTheTableSearchFinds)
{
    AddNode(10, 100, 100, 20, 20);
    AddNode(7, 200, 100, 20, 20);
    AddNode(10, 300, 100, 20, 20);
    AddArc(3, ARC_STRAIGHT, {0, 0}, {50, 50});
    const int past = AddNode(44, 400, 100, 20, 20);
    theApp.m_docHeader.nObjectCount = past; // object 44 lies past the objects in use
    const int ids[] = {10, 7, 3, 44, 99, -1, 0};
    std::vector<int> searched;
    for (const int id : ids)
        searched.push_back(CArcSub::FindObjectIndex(id));
    EXPECT_EQ(searched, (std::vector<int>{0, 1, 3, -1, -1, -1, -1}));
    {
        const CArcSub::IdIndexScope index;
        const CArcSub::IdIndexScope nested;
        for (size_t k = 0; k < std::size(ids); ++k)
            EXPECT_EQ(CArcSub::FindObjectIndex(ids[k]), searched[k]) << ids[k];
    }
    // Gone with the scope: a table changed after it is searched as it stands.
    Rec(1).nId = 99;
    EXPECT_EQ(CArcSub::FindObjectIndex(99), 1);
    EXPECT_EQ(CArcSub::FindObjectIndex(7), -1);
}

} // namespace
