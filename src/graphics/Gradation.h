// The 17-stop gradations: stops sit on the 17 anchor points of a box (corners, side
// midpoints, centre and quarter points of the sides) and a rectangle or triangle mesh
// between them blends their colours. Used by the fills, the canvas background and the
// gradation previews.
//
// Patterns 0..6 are rectangle meshes, 10..16 triangle meshes; 7..9 and anything above
// 16 draw nothing.
#pragma once

#include "platform/WinTypes.h"

class QPainter;

class Gradation {
public:
    static constexpr int STOP_COUNT = 17;

    // Fills rcBox with the gradation: patterns up to 9 as rectangles, above 9 as
    // triangles. Returns TRUE.
    static BOOL FillGradation(const COLORREF acrStops[STOP_COUNT], QPainter* pDC, int nPattern, const RECT& rcBox);

    // The rectangle meshes (patterns 0..6; others draw nothing).
    static void FillGradationRects(const COLORREF acrStops[STOP_COUNT], QPainter* pDC, int nPattern,
                                   const RECT& rcBox);

    // The triangle meshes (patterns 10..16; others draw nothing).
    static void FillGradationTriangles(const COLORREF acrStops[STOP_COUNT], QPainter* pDC, int nPattern,
                                       const RECT& rcBox);
};
