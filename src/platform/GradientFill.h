// Colour meshes: rectangles whose colour runs from one side to the other, and
// Gouraud-shaded triangles whose colour blends the colours of their three corners. The
// gradations are built from these; the toolkit has no such primitive.
//
// Vertices carry 16-bit colour channels (an 8-bit colour shifted left by 8). Pixels are
// covered by their centres: a rectangle from (x1, y1) to (x2, y2) covers columns x1 to
// x2 - 1 and rows y1 to y2 - 1, and triangles that share an edge neither overlap nor
// leave a gap along it (points exactly on an edge belong to the triangle on its right or
// below). Nothing is drawn outside the meshes; drawing is never antialiased.
#pragma once

#include "platform/WinTypes.h"

#include <cstdint>

class QPainter;

struct GradientVertex {
    int32_t x;
    int32_t y;
    uint16_t red;
    uint16_t green;
    uint16_t blue;
    uint16_t alpha;
};

// Indices of the upper-left and lower-right vertices of a rectangle.
struct GradientRect {
    uint32_t upperLeft;
    uint32_t lowerRight;
};

struct GradientTriangle {
    uint32_t vertex1;
    uint32_t vertex2;
    uint32_t vertex3;
};

constexpr int GRADIENT_RECT_H = 0;   // colour changes from left to right
constexpr int GRADIENT_RECT_V = 1;   // colour changes from top to bottom
constexpr int GRADIENT_TRIANGLE = 2;

// A vertex at (x, y) of the colour cr, channels shifted into 16 bits, alpha 0xFF00.
GradientVertex MakeGradientVertex(int x, int y, COLORREF cr);

// Draws the mesh: pMesh points to nMesh GradientRect (modes 0 and 1) or GradientTriangle
// (mode 2) entries indexing pVertex. FALSE, with nothing drawn, for an unknown mode or
// an index beyond nVertex; TRUE otherwise (also when nothing was visible).
BOOL GradientFill(QPainter* pDC, const GradientVertex* pVertex, unsigned nVertex, const void* pMesh,
                  unsigned nMesh, int nMode);
