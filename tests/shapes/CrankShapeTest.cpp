// The crank, convex and concave outlines and their adjustment handles.
#include "ShapeBoxFixture.h"

#include "graphics/MathSub.h"
#include "shapes/NodeSub.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using P = POINT;

// Arguments for one GetCrankPoints call, preset to the plain crank. The positions are percentages
// of the box: on 1000 x 600, p3 = 50 puts a vertex at x = 500, p6 = 25 one at x = 250, p8 = 75 one
// at y = 450 and p13 = 25 one at y = 150.
struct CrankParams {
    int rate = 30, p3 = 50, p6 = 25, p8 = 75, p13 = 25;
    // One entry per box side, with 0 for the top and 1 for the right; zero leaves the side
    // straight, and a negative value bulges it outwards.
    int dent[4] = {0, 0, 0, 0};
};

// Sets only what differs from the crank's presets, so changing a preset in CrankParams also moves
// the expected points of the other two shapes.
CrankParams Defaults(int nShape)
{
    CrankParams c;
    if (nShape == SHAPE_CONVEX) {
        c.p3 = 75;
        c.p13 = 75;
    } else if (nShape == SHAPE_CONCAVE) {
        c.p3 = 25;
        c.p6 = 75;
        c.p13 = 0;
    }
    return c;
}

// The outline holds six points per vertex k: 6k to 6k + 3 round the corner (start, two controls,
// end), then 6k + 4 and 6k + 5 are the controls of the edge to the next vertex. 8 x 6 = 48, and
// the last point closes the path.
struct Crank {
    POINT l[49];
    POINT v[8];
};

Crank Build(int nShape, const CrankParams& c, const Quad& box = BoxQuad(1000, 600))
{
    // Nothing is preset here, so the tests rely on GetCrankPoints filling all 49 outline points
    // and all 8 vertices.
    Crank k;
    CMathSub::GetCrankPoints(c.rate, box.data(), nShape, k.l, k.v, c.p3, c.p6, c.p8, c.p13, c.dent);
    return k;
}

TEST(CrankPoints, VerticesOfTheThreeShapes)
{
    struct Case {
        int shape;
        std::vector<P> vertices;
    } const cases[] = {
        {SHAPE_CRANK, {{0, 0}, {500, 0}, {500, 450}, {1000, 450}, {1000, 600}, {250, 600}, {250, 150}, {0, 150}}},
        {SHAPE_CONVEX, {{250, 0}, {750, 0}, {750, 450}, {1000, 450}, {1000, 600}, {0, 600}, {0, 450}, {250, 450}}},
        {SHAPE_CONCAVE, {{0, 0}, {250, 0}, {250, 450}, {750, 450}, {750, 0}, {1000, 0}, {1000, 600}, {0, 600}}},
    };
    for (const auto& c : cases) {
        const Crank k = Build(c.shape, Defaults(c.shape));
        EXPECT_EQ(Points(k.v, 8), c.vertices) << c.shape;
    }
}

// The box side whose shown flag an edge follows: the edges named for the sides run along
// them, and an edge inside the box follows no side. (The concave shape's second piece of
// the top side follows none either: only its first piece stands for the top.)
TEST(CrankPoints, TheEdgeNamedForABoxSideRunsAlongIt)
{
    for (int shape : {SHAPE_CRANK, SHAPE_CONVEX, SHAPE_CONCAVE}) {
        const Crank k = Build(shape, Defaults(shape));
        // The two lookups are checked against each other: edges gives side to edge,
        // GetCrankSideOfEdge gives edge to side. For the concave shape the right side is edge 5,
        // from (1000, 0) to (1000, 600), while the crank has it at edge 3.
        int edges[4];
        CMathSub::GetCrankSideEdges(shape, edges);
        for (int e = 0; e < 8; ++e) {
            const P a = k.v[e];
            // Edge 7 runs from the last vertex back to vertex 0, hence the wrap.
            const P b = k.v[(e + 1) % 8];
            const bool along[4] = {a.y == 0 && b.y == 0, a.x == 1000 && b.x == 1000, a.y == 600 && b.y == 600,
                                   a.x == 0 && b.x == 0};
            const int side = CMathSub::GetCrankSideOfEdge(shape, e);
            if (side >= 0) {
                EXPECT_TRUE(along[side]) << shape << " edge " << e;
                EXPECT_EQ(edges[side], e) << shape << " edge " << e;
            } else {
                // An edge that reports no side must not be listed for one either, or the two
                // lookups would disagree.
                for (int s = 0; s < 4; ++s)
                    EXPECT_NE(edges[s], e) << shape << " edge " << e;
            }
            if (!along[0] && !along[1] && !along[2] && !along[3]) {
                EXPECT_EQ(side, -1) << shape << " edge " << e;
            }
        }
    }
}

TEST(CrankPoints, RoundedCornerAndEdgePoints)
{
    const Crank k = Build(SHAPE_CRANK, Defaults(SHAPE_CRANK));
    // 29 and 471, not 30 and 470: the single-precision ratio truncates.
    EXPECT_EQ(Points(k.l, 7), (std::vector<P>{{0, 30}, {0, 0}, {0, 0}, {29, 0}, {29, 0}, {471, 0}, {471, 0}}));
    // Edge 1 lies inside the box, and both its controls sit at its middle, (0 + 450) / 2 = 225.
    // The top edge's controls lie on its ends instead.
    EXPECT_EQ(Points(k.l + 9, 4), (std::vector<P>{{500, 30}, {500, 225}, {500, 225}, {500, 420}}));
    EXPECT_EQ(k.l[48], k.l[0]);
}

TEST(CrankPoints, TopDentBendsOnlyTheTopEdgesControls)
{
    struct Case {
        int dent;
        P c4, c5;
    } const cases[] = {
        {50, {29, 150}, {471, 150}},    // N0 = 150 towards the bottom side
        {-40, {29, -120}, {471, -120}}, // a bulge outwards
    };
    const Crank plain = Build(SHAPE_CRANK, Defaults(SHAPE_CRANK));
    for (const auto& c : cases) {
        CrankParams params = Defaults(SHAPE_CRANK);
        // The expected shift is the box height x dent / 200: 600 x 50 / 200 = 150 and 600 x -40 /
        // 200 = -120. Every point but controls 4 and 5 must match the undented outline.
        params.dent[0] = c.dent;
        const Crank k = Build(SHAPE_CRANK, params);
        EXPECT_EQ(k.l[4], c.c4) << c.dent;
        EXPECT_EQ(k.l[5], c.c5) << c.dent;
        for (int j = 0; j < 49; ++j) {
            if (j != 4 && j != 5) {
                EXPECT_EQ(k.l[j], plain.l[j]) << c.dent << " point " << j;
            }
        }
    }
}

TEST(CrankPoints, RightDentPullsTowardsTheLeftSide)
{
    CrankParams params = Defaults(SHAPE_CRANK);
    params.dent[1] = 50; // N1 = 250 on a box 1000 wide
    const Crank plain = Build(SHAPE_CRANK, Defaults(SHAPE_CRANK));
    const Crank k = Build(SHAPE_CRANK, params);
    // The right side is the crank's edge 3: controls 22 and 23.
    EXPECT_EQ(k.l[22].x, plain.l[22].x - 250);
    EXPECT_EQ(k.l[23].x, plain.l[23].x - 250);
    EXPECT_EQ(k.l[22].y, plain.l[22].y);
}

// On a node turned by a quarter the outline is the unturned one turned: a side's dent pulls
// its controls towards the turned opposite side.
TEST(CrankPoints, TurnedBoxTurnsEveryPoint)
{
    // A quarter turn that maps the 1000 x 600 box onto one 600 wide and 1000 high: (0, 0) goes to
    // (600, 0) and (1000, 0) to (600, 1000). The corners keep their indices, so the first side is
    // still the top one of the unturned shape.
    const auto turn = [](const POINT& p) { return P{600 - p.y, p.x}; };
    Quad turned = BoxQuad(1000, 600);
    const Quad plain = BoxQuad(1000, 600);
    for (int k = 0; k < 4; ++k)
        turned[k] = turn(plain[k]);
    for (int shape : {SHAPE_CRANK, SHAPE_CONVEX, SHAPE_CONCAVE}) {
        CrankParams params = Defaults(shape);
        // Dents of both signs on neighbouring sides would show a pull that followed the screen
        // axes instead of the turned sides.
        params.dent[1] = 50;
        params.dent[0] = -40;
        const Crank a = Build(shape, params);
        const Crank b = Build(shape, params, turned);
        for (int k = 0; k < 49; ++k)
            EXPECT_EQ(b.l[k], turn(a.l[k])) << shape << " point " << k;
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(b.v[k], turn(a.v[k])) << shape << " vertex " << k;
    }
}

TEST(CrankPoints, ConcaveTopDentLeavesTheRightArmStraight)
{
    CrankParams params = Defaults(SHAPE_CONCAVE);
    params.dent[0] = 50;
    const Crank plain = Build(SHAPE_CONCAVE, Defaults(SHAPE_CONCAVE));
    const Crank k = Build(SHAPE_CONCAVE, params);
    EXPECT_NE(k.l[4], plain.l[4]);
    EXPECT_NE(k.l[5], plain.l[5]);
    EXPECT_EQ(k.l[28], plain.l[28]); // edge 4, the top of the right arm
    EXPECT_EQ(k.l[29], plain.l[29]);
}

TEST(CrankPoints, CornerRateSigns)
{
    CrankParams params = Defaults(SHAPE_CRANK);
    params.rate = -30;
    const Crank dented = Build(SHAPE_CRANK, params);
    // A negative rate keeps the corner's ends and moves only its two controls, from the vertex (0,
    // 0) to (28, 30) inside the box. The vertices do not depend on the rate.
    EXPECT_EQ(Points(dented.l, 4), (std::vector<P>{{0, 30}, {28, 30}, {28, 30}, {29, 0}}));
    EXPECT_EQ(Points(dented.v, 8), Points(Build(SHAPE_CRANK, Defaults(SHAPE_CRANK)).v, 8));

    params.rate = 0; // sharp corners: ends and controls on the vertex
    const Crank sharp = Build(SHAPE_CRANK, params);
    // Points 6k + 4 and 6k + 5 are left out because they belong to the edge and need not lie on
    // the vertex.
    for (int k = 0; k < 8; ++k) {
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(sharp.l[6 * k + j], sharp.v[k]) << k << "," << j;
    }
}

// Handles are read from and written to the document's records, so these tests need the node
// fixture; the CrankPoints tests work on plain arrays.
class CrankHandleTest : public ShapeNodeTest {};

// Handles 0 to 3 stand at the middles of the edges that carry no side, 4 at the end of the first
// corner, and 5 to 8 at the middles of the top, right, bottom and left edges. The crank's top
// handle is at (29 + 471) / 2 = 250. The tenth slot stays at the mark (-1, -1).
TEST_F(CrankHandleTest, HandlePositionsOfTheThreeShapes)
{
    struct Case {
        int shape;
        std::vector<P> handles;
    } const cases[] = {
        {SHAPE_CRANK,
         {{500, 225}, {750, 450}, {250, 375}, {125, 150}, {29, 0}, {250, 0}, {1000, 525}, {625, 600}, {0, 75}, {-1, -1}}},
        {SHAPE_CONVEX,
         {{750, 225}, {875, 450}, {125, 450}, {250, 225}, {279, 0}, {500, 0}, {1000, 525}, {500, 600}, {0, 525}, {-1, -1}}},
        {SHAPE_CONCAVE,
         {{250, 225}, {500, 450}, {750, 225}, {875, 0}, {29, 0}, {125, 0}, {1000, 300}, {500, 600}, {0, 300}, {-1, -1}}},
    };
    for (const auto& c : cases) {
        ObjectRecord& o = MakeNode(0, c.shape, BoxQuad(1000, 600));
        const CrankParams d = Defaults(c.shape);
        // The record keeps these values in slots 0, 3, 6, 8 and 13, the slots the p names refer
        // to.
        o.anParam[0] = d.rate;
        o.anParam[3] = d.p3;
        o.anParam[6] = d.p6;
        o.anParam[8] = d.p8;
        o.anParam[13] = d.p13;
        POINT l[49], v[8];
        theApp.m_nodeSub.MakeCrankHandles(0, l, v);
        EXPECT_EQ(Points(theApp.m_pObjectWork[0].ptHandle, 10), c.handles) << c.shape;

        // The generator stores the same 49 points the handles were taken from.
        POINT out[241];
        ASSERT_TRUE(theApp.m_nodeSub.MakeCrankOutline(0, theApp.m_pObjectWork[0].ptBox, out));
        EXPECT_EQ(Points(out, 49), Points(l, 49)) << c.shape;
    }
}

TEST_F(CrankHandleTest, DentedCornerHandleStandsOutsideTheBox)
{
    ObjectRecord& o = MakeNode(0, SHAPE_CRANK, BoxQuad(1000, 600));
    o.anParam[0] = -30;
    o.anParam[3] = 50;
    o.anParam[6] = 25;
    o.anParam[8] = 75;
    o.anParam[13] = 25;
    POINT l[49], v[8];
    theApp.m_nodeSub.MakeCrankHandles(0, l, v);
    // The outline's corner still ends at x = 29 for this rate; the handle is mirrored across the
    // vertex at x = 0, so its place tells a dented corner from a rounded one.
    EXPECT_EQ(theApp.m_pObjectWork[0].ptHandle[4], (P{-29, 0}));
}

} // namespace
