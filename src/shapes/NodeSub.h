// The node object: computes node outlines from their records and draws nodes. One
// instance lives in the application object for the whole run; it keeps only its work
// bitmaps between calls.
//
// The class is large, so its methods live in several files by area: NodeSub.cpp (outline
// frame, dispatch, drawing frame, defaults), NodeSubFill.cpp (fills, gradations, shading),
// NodeSubPattern.cpp (corner and edge patterns, plus-object blocks, cut-outs),
// NodeSubBasic.cpp (image, rectangle, ellipse, polygon, star), NodeSubPlus.cpp (plus-object
// nodes, multi-draw), NodeSubArrow.cpp (arrows), NodeSubSolid.cpp and the other shape files,
// NodeSubHandle.cpp (adjustment and balloon-tail handles). Keep each area's declarations
// in its own block below.
#pragma once

#include "app/Records.h"
#include "graphics/WorkBitmapPair.h"

#include <QImage>

class QPainter;

class CNodeSub {
public:
    // ---- Outline frame and dispatch (NodeSub.cpp)
    // Recomputes ObjectWork::ptBox[0..3] and ObjectWork::ptOutline of node i.
    void MakeNodePoints(int i);
    // Mirrors the first four points about the node's zoomed centre.
    void FlipQuad(int i, POINT* apt);
    // Generator signature: writes its points from index 0 of aptOut (241 slots); TRUE on success.
    //   BOOL MakeXxxOutline(int i, const POINT aptQuad[4], POINT* aptOut);

    // ---- Drawing frame (NodeSub.cpp)
    // Paints node i; bExport leaves out every selection mark (image export, printing).
    BOOL DrawNode(QPainter* pDC, int i, BOOL bExport);

    // ---- Work bitmaps, held for the whole run
    WorkBitmapPair m_work1;
    WorkBitmapPair m_work2;
    WorkBitmapPair m_work3;
    WorkBitmapPair m_work4;

    // ---- Arrows (NodeSubArrow.cpp)
    // Generator of shape types 7..18: the type's outline from the quad and the node's
    // parameters, as many points as the type has connection points. FALSE when the
    // scratch list cannot be had or the node is no arrow; then nothing is written.
    BOOL MakeArrowOutline(int i, const POINT aptQuad[4], POINT* aptOut);
    // Drawer of types 7, 8 and 10..18. With bOutput 0 the main selection shows the
    // numbers 1..4 at its heads. FALSE when the outline list cannot be had or the node
    // is no arrow.
    BOOL DrawArrowNode(QPainter* pDC, int i, BOOL bOutput);
    // Drawer of type 9: the head and the five dashes as six figures. Always TRUE.
    BOOL DrawDashedArrowNode(QPainter* pDC, int i);
};
