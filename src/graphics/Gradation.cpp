/*
 * Paints a 17-colour gradation by looking up a mesh for the pattern number and handing it to
 * GradientFill together with the vertices. Vertices pairs colour i with anchor point i, and the
 * meshes refer to vertices by that same number, so the order of the stops, the anchor points and
 * the mesh indices must change together. FillGradation only picks between the rectangle and
 * triangle paths, which differ in where their mesh comes from.
 */
#include "graphics/Gradation.h"

#include "graphics/MathSub.h"
#include "platform/GradientFill.h"

#include <array>
#include <vector>

namespace {

// Only the first count entries of rects are used; one blend direction holds for all of them.
struct RectMesh {
    int count;
    bool vertical;
    GradientRect rects[4];
};

// Vertex pairs per rectangle pattern: each rectangle from its upper-left anchor to its
// lower-right one.
const RectMesh kRectPatterns[7] = {
    {1, false, {{0, 2}}},
    {1, true, {{0, 2}}},
    {2, false, {{0, 6}, {4, 2}}},
    {2, true, {{0, 5}, {7, 2}}},
    {4, false, {{0, 8}, {4, 5}, {7, 6}, {8, 2}}},
    {4, false, {{0, 14}, {9, 6}, {4, 13}, {10, 2}}},
    {4, true, {{0, 11}, {16, 5}, {7, 12}, {15, 2}}},
};

std::vector<GradientTriangle> TrianglePattern(int nPattern)
{
    switch (nPattern) {
    // Patterns 10 and 11 both use two triangles over vertices 0 to 3, sharing the edge 1-3 in the
    // first and 0-2 in the second.
    case 10:
        return {{0, 1, 3}, {2, 1, 3}};
    case 11:
        return {{0, 1, 2}, {0, 2, 3}};
    case 12:
        return {{0, 8, 1}, {0, 8, 3}, {2, 8, 3}, {2, 8, 1}};
    case 13:
        return {{0, 8, 4}, {4, 8, 1}, {1, 8, 5}, {5, 8, 2}, {2, 8, 6}, {6, 8, 3}, {3, 8, 7}, {7, 8, 0}};
    case 14:
        return {{0, 14, 3}, {14, 0, 9}, {9, 14, 6}, {6, 9, 4}, {4, 6, 13}, {13, 4, 10}, {10, 13, 2}, {2, 10, 1}};
    case 15:
        return {{0, 1, 11}, {0, 11, 16}, {16, 11, 5}, {16, 5, 7}, {7, 5, 12}, {7, 12, 15}, {15, 12, 2}, {15, 2, 3}};
    case 16: {
        // a fan around the centre through the boundary points in order
        static const uint32_t ring[16] = {0, 9, 4, 10, 1, 11, 5, 12, 2, 13, 6, 14, 3, 15, 7, 16};
        std::vector<GradientTriangle> fan;
        // The modulo closes the fan: i = 0 gives {0, 8, 9} and i = 15 gives {16, 8, 0}.
        for (int i = 0; i < 16; ++i)
            fan.push_back({ring[i], 8, ring[(i + 1) % 16]});
        return fan;
    }
    default:
        return {};
    }
}

// Reads all 17 stops, even for a mesh that uses only a few of them.
std::array<GradientVertex, Gradation::STOP_COUNT> Vertices(const COLORREF acrStops[], const RECT& rcBox)
{
    POINT apt[Gradation::STOP_COUNT];
    CMathSub::SetGradationPoints(apt, rcBox.left, rcBox.top, rcBox.right, rcBox.bottom);
    std::array<GradientVertex, Gradation::STOP_COUNT> vertices;
    for (int i = 0; i < Gradation::STOP_COUNT; ++i)
        vertices[i] = MakeGradientVertex(apt[i].x, apt[i].y, acrStops[i]);
    return vertices;
}

} // namespace

BOOL Gradation::FillGradation(const COLORREF acrStops[STOP_COUNT], QPainter* pDC, int nPattern, const RECT& rcBox)
{
    if (nPattern <= 9)
        FillGradationRects(acrStops, pDC, nPattern, rcBox);
    else
        FillGradationTriangles(acrStops, pDC, nPattern, rcBox);
    return TRUE;
}

void Gradation::FillGradationRects(const COLORREF acrStops[STOP_COUNT], QPainter* pDC, int nPattern,
                                   const RECT& rcBox)
{
    // Keeps the index inside the seven-entry table; 7 to 9 arrive here from FillGradation.
    if (nPattern < 0 || nPattern > 6)
        return;
    const RectMesh& mesh = kRectPatterns[nPattern];
    const auto vertices = Vertices(acrStops, rcBox);
    GradientFill(pDC, vertices.data(), STOP_COUNT, mesh.rects, mesh.count,
                 mesh.vertical ? GRADIENT_RECT_V : GRADIENT_RECT_H);
}

void Gradation::FillGradationTriangles(const COLORREF acrStops[STOP_COUNT], QPainter* pDC, int nPattern,
                                       const RECT& rcBox)
{
    const std::vector<GradientTriangle> triangles = TrianglePattern(nPattern);
    // An empty list stands for an unknown pattern number.
    if (triangles.empty())
        return;
    const auto vertices = Vertices(acrStops, rcBox);
    GradientFill(pDC, vertices.data(), STOP_COUNT, triangles.data(), static_cast<unsigned>(triangles.size()),
                 GRADIENT_TRIANGLE);
}
