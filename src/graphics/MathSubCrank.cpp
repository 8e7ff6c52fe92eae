// Point builder of the crank, convex and concave shapes: eight vertices joined by eight
// straight edges, every corner rounded (or dented) by one rate, and the edges on the
// box's sides bent in or out by their sides' dent rates. Point 6k starts corner k, 6k + 3
// ends it and starts edge k; point 48 closes the path.
#include "graphics/MathSub.h"

#include "document/Records.h"
#include "graphics/ShapeMath.h"

#include <cstdlib>

using ShapeMath::Len;
using ShapeMath::Mid;
using ShapeMath::MulDiv;
using ShapeMath::Pal;

namespace {

// For each shape: the edge that lies on box side s, and the two opposite-side points
// S and S' that pull its controls.
struct SideEdge {
    int edge;
    POINT s;
    POINT s2;
};

const int* SideEdgesOf(int nShape)
{
    static const int kCrank[4] = {0, 3, 4, 7};
    static const int kConvex[4] = {0, 3, 4, 5};
    static const int kConcave[4] = {0, 5, 6, 7};
    return (nShape == SHAPE_CRANK) ? kCrank : (nShape == SHAPE_CONVEX) ? kConvex : kConcave;
}

} // namespace

void CMathSub::GetCrankSideEdges(int nShape, int anEdge[4])
{
    const int* edges = SideEdgesOf(nShape);
    for (int s = 0; s < 4; ++s)
        anEdge[s] = edges[s];
}

int CMathSub::GetCrankSideOfEdge(int nShape, int nEdge)
{
    const int* edges = SideEdgesOf(nShape);
    for (int s = 0; s < 4; ++s)
        if (edges[s] == nEdge)
            return s;
    return -1;
}

void CMathSub::GetCrankPoints(int nCornerRate, const POINT P[4], int nShape, POINT L[49], POINT V[8], int p3,
                              int p6, int p8, int p13, const int anDent[4])
{
    const int w = Len(P[3], P[2]);
    const int h = Len(P[1], P[2]);
    const int r = std::abs(MulDiv(nCornerRate, h / 6, 100));
    const int o = MulDiv(w, p3, 100);
    const int v = MulDiv(w, p6, 100);
    const int u = MulDiv(h, p8, 100);
    const int t = MulDiv(h, p13, 100);
    const int depth[4] = {MulDiv(h / 2, anDent[0], 100), MulDiv(w / 2, anDent[1], 100),
                          MulDiv(h / 2, anDent[2], 100), MulDiv(w / 2, anDent[3], 100)};

    int e[4];
    GetCrankSideEdges(nShape, e);
    SideEdge sides[4];
    if (nShape == SHAPE_CRANK) {
        V[0] = P[0];
        V[1] = Pal(o, P[0], P[1]);
        V[2] = Pal(u, V[1], Pal(o, P[3], P[2]));
        V[3] = Pal(u, P[1], P[2]);
        V[4] = P[2];
        V[5] = Pal(v, P[3], P[2]);
        V[6] = Pal(t, Pal(v, P[0], P[1]), V[5]);
        V[7] = Pal(t, P[0], P[3]);
        sides[0] = {e[0], Pal(r, P[3], P[2]), Pal(o - r, P[3], P[2])};
        sides[1] = {e[1], Pal(u + r, P[0], P[3]), Pal(r, P[3], P[0])};
        sides[2] = {e[2], Pal(r, P[1], P[0]), Pal(v + r, P[0], P[1])};
        sides[3] = {e[3], Pal(t - r, P[1], P[2]), Pal(r, P[1], P[2])};
    } else if (nShape == SHAPE_CONVEX) {
        V[0] = Pal(v, P[0], P[1]);
        V[1] = Pal(o, P[0], P[1]);
        V[2] = Pal(u, V[1], Pal(o, P[3], P[2]));
        V[3] = Pal(u, P[1], P[2]);
        V[4] = P[2];
        V[5] = P[3];
        V[6] = Pal(t, P[0], P[3]);
        V[7] = Pal(t, V[0], Pal(v, P[3], P[2]));
        sides[0] = {e[0], Pal(v + r, P[3], P[2]), Pal(o - r, P[3], P[2])};
        sides[1] = {e[1], Pal(u + r, P[0], P[3]), Pal(r, P[3], P[0])};
        sides[2] = {e[2], Pal(r, P[1], P[0]), Pal(r, P[0], P[1])};
        sides[3] = {e[3], Pal(r, P[2], P[1]), Pal(t + r, P[1], P[2])};
    } else {
        const POINT topV = Pal(v, P[0], P[1]);
        const POINT bottomV = Pal(v, P[3], P[2]);
        V[0] = P[0];
        V[1] = Pal(o, P[0], P[1]);
        V[2] = Pal(u, V[1], Pal(o, P[3], P[2]));
        V[3] = Pal(u, topV, bottomV);
        V[4] = Pal(t, topV, bottomV);
        V[5] = Pal(t, P[1], P[2]);
        V[6] = P[2];
        V[7] = P[3];
        sides[0] = {e[0], Pal(r, P[3], P[2]), Pal(o - r, P[3], P[2])};
        sides[1] = {e[1], Pal(t + r, P[0], P[3]), Pal(r, P[3], P[0])};
        sides[2] = {e[2], Pal(r, P[1], P[0]), Pal(r, P[0], P[1])};
        sides[3] = {e[3], Pal(r, P[2], P[1]), Pal(r, P[1], P[2])};
    }

    POINT a[8], b[8];
    for (int k = 0; k < 8; ++k) {
        a[k] = Pal(r, V[k], V[(k + 7) % 8]);
        b[k] = Pal(r, V[k], V[(k + 1) % 8]);
    }
    // V0 of the crank and the concave shape is the top-left corner itself; its corner
    // ends along the top side towards the top-right corner even when V1 coincides.
    if (nShape != SHAPE_CONVEX)
        b[0] = Pal(r, V[0], P[1]);

    for (int k = 0; k < 8; ++k) {
        L[6 * k] = a[k];
        L[6 * k + 1] = V[k];
        L[6 * k + 2] = V[k];
        L[6 * k + 3] = b[k];
        const POINT m = Mid(V[k], V[(k + 1) % 8]);
        L[6 * k + 4] = m;
        L[6 * k + 5] = m;
    }
    L[48] = a[0];

    for (int s = 0; s < 4; ++s) {
        const int k = sides[s].edge;
        L[6 * k + 4] = Pal(depth[s], b[k], sides[s].s);
        L[6 * k + 5] = Pal(depth[s], a[(k + 1) % 8], sides[s].s2);
    }

    if (nCornerRate < 0) {
        // Dented corners: both controls become the vertex reflected through the middle
        // of the corner's chord, so the arc curves inwards.
        for (int k = 0; k < 8; ++k) {
            const POINT m = Mid(a[k], b[k]);
            const POINT c = Pal(2 * Len(V[k], m), V[k], m);
            L[6 * k + 1] = c;
            L[6 * k + 2] = c;
        }
    }
}
