// The node object: computes node outlines from their records and draws nodes. One
// instance lives in the application object for the whole run; it keeps only its work
// bitmaps between calls.
//
// The class is large, so its methods live in several files by area: NodeSub.cpp (outline
// frame, dispatch, drawing frame, defaults), NodeSubBasic.cpp (image, rectangle, ellipse,
// polygon, star), NodeSubPlus.cpp (plus-object nodes, multi-draw), NodeSubArrow.cpp
// (arrows), NodeSubSolid.cpp and the other shape files, NodeSubHandle.cpp (adjustment and
// balloon-tail handles). Keep each area's declarations in its own block below. The
// drawers hand their figures to the fill, shadow, pattern and cut-out painters of
// src/graphics through NodePainters.
#pragma once

#include "document/Records.h"
#include "graphics/StretchedPictures.h"
#include "graphics/WorkBitmapPair.h"
#include "shapes/NodeViewState.h"

#include <QImage>

#include <memory>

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

    // Connection points of a shape type by the fixed table (types 0..36; 12, as the
    // rectangle that draws them, for any other type below 1000).
    static int GetTablePointCount(int nShape);
    // The number of outline points node i keeps as connection points: the vertex count of
    // a polygon, twice that of a star, the point count of a plus object, else the table.
    // -1 for a plus object outside the library.
    int GetNodePointCount(int i) const;
    // The vertex count of a polygon or the point count of a star, kept to what the
    // 241-point outline can hold (3..240 and 3..120).
    static int GetVertexCount(const ObjectRecord& o);
    // The multi-draw counts across and down, 1..100.
    static void GetMultiDrawCounts(const ObjectRecord& o, int& nx, int& ny);

    // ---- Shape defaults (NodeSub.cpp)
    // Resets the 28 shape parameters of node i for its shape type and insert tool and sets
    // its connection-point count. nVertexCount (0 means 5) serves polygons and stars,
    // bIrregular stars only. With nInsertTool TOOL_EDIT (a shape change) a node that shows
    // neither face nor line gets the colours of the "NODE" settings.
    void SetDefaultShapeParams(int nVertexCount, int i, int nInsertTool, BOOL bIrregular);

    // ---- Drawing frame (NodeSub.cpp)
    // Paints node i with the connection points offered to a dragged arc end; bExport
    // leaves out the head numbers of a selected arrow (image export, printing). FALSE
    // when the node's drawer drew nothing. The selection marks are the view's, drawn
    // after the node (DrawAdjustMarks for the handles that belong to the shape).
    BOOL DrawNode(QPainter* pDC, int i, BOOL bExport);
    // The marks of the main selection that belong to its shape: a balloon's tail tip and
    // the adjustment handles, the active one green with its "x, y" label (through the
    // canvas host). Nothing for any other node, nor handles for a node that shows
    // neither face nor line.
    void DrawAdjustMarks(QPainter* pDC, int i);
    // The corner patterns at the four box corners, for shapes without corners of their own.
    void DrawBoxCornerPatterns(QPainter* pDC, int i);
    // The steps every shape drawer takes for its main figure: the cut-out drawing, or the
    // drop shadow (nShadowCount points, figure code nShadowFigure) and the face fill of the
    // nCount points (a Bezier path or a polygon). TRUE when the figure was drawn cut out,
    // which replaces shadow, fill, shading and line.
    BOOL DrawFigureBody(QPainter* pDC, int i, POINT* apt, int nCount, BOOL bBezier, int nShadowCount,
                        int nShadowFigure);
    // The node's line along a figure (figure code of DrawStyledLine), when it has a line colour.
    void DrawFigureLine(QPainter* pDC, int i, POINT* apt, int nFigure);
    // The drop shadow of one figure, when the node has a shadow colour and a face fill.
    void DrawFigureShadow(QPainter* pDC, int i, const POINT* apt, int nCount, int nFigure);
    // A filled area in the face fill, or with bShade in the shading colour derived from
    // it; nothing for a face without fill.
    void FillFigure(QPainter* pDC, int i, const POINT* apt, int nCount, BOOL bBezier, BOOL bShade);
    // The node's line along the segment from a to b.
    void DrawFigureSegment(QPainter* pDC, int i, const POINT& a, const POINT& b);
    // Corner patterns at the n corners of a closed cycle of points, each with the next and
    // the previous corner of the cycle as neighbours and itself as reference point;
    // abConvex null means all convex. Only when the node has corner patterns.
    void DrawCornerPatternCycle(QPainter* pDC, int i, const POINT* apt, int n, const BOOL* abConvex = nullptr);
    // Ten points of a closed Bezier outline of nLast + 1 points from nFirst on (a corner,
    // the side after it and the next corner), counted round past the closing point, as an
    // open path in the node's line. The random line colours start afresh for each piece,
    // so that the pieces of one outline match.
    void DrawOutlinePiece(QPainter* pDC, int i, const POINT* apt, int nLast, int nFirst);

    // What the paint being drawn knows of the canvas view; the document renderer hands
    // it in for the paint.
    NodeViewState m_viewState;

    // ---- Image, rectangle, ellipse, polygon and star (NodeSubBasic.cpp)
    BOOL MakeRectOutline(int i, const POINT aptQuad[4], POINT* aptOut);
    BOOL MakeEllipseOutline(int i, const POINT aptQuad[4], POINT* aptOut);
    BOOL MakePolygonOutline(int i, const POINT aptQuad[4], POINT* aptOut);
    BOOL MakeStarOutline(int i, const POINT aptQuad[4], POINT* aptOut);
    // With bOutput 0 a picture the editor could not decode shows the node's frame.
    BOOL DrawImageNode(QPainter* pDC, int i, BOOL bOutput);
    // For a paint made ahead of the user's: the stretch of image node i's picture to its
    // box that drawing it on pDC would make, begun on a worker thread; none when there is
    // none to make (not a picture node, no pixels, the stretch kept already).
    std::unique_ptr<StretchedPictures::Ahead> StretchImageAhead(QPainter* pDC, int i);
    BOOL DrawUndecodedImageNode(QPainter* pDC, int i, BOOL bOutput);
    BOOL DrawRectNode(QPainter* pDC, int i);
    BOOL DrawEllipseNode(QPainter* pDC, int i);
    // Polygons and stars.
    BOOL DrawPolygonNode(QPainter* pDC, int i);

    // ---- Plus-object nodes and multi-draw (NodeSubPlus.cpp)
    BOOL DrawPlusNode(QPainter* pDC, int i);
    BOOL DrawPlusNodeSingle(QPainter* pDC, int i, const POINT aptQuad[4], int nPlus);
    BOOL DrawPlusNodeGrid(QPainter* pDC, const int* anList, int i, const POINT aptQuad[4], int m,
                          int nx, int ny);
    BOOL DrawPlusNodePerspective(QPainter* pDC, const int* anList, const POINT aptQuad[4], int i, int m,
                                 int nx, int ny, int nDepth);
    // The four corners of cell (nColumn, nRow) of an nx x ny grid over the box quad, with
    // the overlap degrees 0..99 and the stagger flags. Always TRUE.
    static BOOL GetMultiDrawCellQuad(int nOverlapH, const POINT aptQuad[4], POINT aptOut[4], int nx, int ny,
                                     int nColumn, int nRow, int nOverlapV, int nStaggerH, int nStaggerV);

    // ---- Button and memo paper (NodeSubMemo.cpp)
    BOOL MakeButtonOutline(int i, const POINT aptQuad[4], POINT* aptOut);
    BOOL MakeMemoOutline(int i, const POINT aptQuad[4], POINT* aptOut);
    BOOL DrawButtonNode(QPainter* pDC, int i);
    BOOL DrawMemoNode(QPainter* pDC, int i);

    // ---- Cube, loop, database, process, parallelogram, hemispheres, bridge (NodeSubSolid.cpp)
    BOOL MakeCubeOutline(int i, const POINT aptQuad[4], POINT* aptOut);
    BOOL MakeLoopOutline(int i, const POINT aptQuad[4], POINT* aptOut);
    BOOL MakeDatabaseOutline(int i, const POINT aptQuad[4], POINT* aptOut);
    BOOL MakeProcessOutline(int i, const POINT aptQuad[4], POINT* aptOut);
    BOOL MakeUpperHemisphereOutline(int i, const POINT aptQuad[4], POINT* aptOut);
    BOOL MakeLowerHemisphereOutline(int i, const POINT aptQuad[4], POINT* aptOut);
    BOOL MakeBridgeOutline(int i, const POINT aptQuad[4], POINT* aptOut);
    BOOL DrawCubeNode(QPainter* pDC, int i);
    BOOL DrawLoopNode(QPainter* pDC, int i);
    BOOL DrawDatabaseNode(QPainter* pDC, int i);
    BOOL DrawProcessNode(QPainter* pDC, int i);
    BOOL DrawParallelogramNode(QPainter* pDC, int i);
    BOOL DrawUpperHemisphereNode(QPainter* pDC, int i);
    BOOL DrawLowerHemisphereNode(QPainter* pDC, int i);
    BOOL DrawBridgeNode(QPainter* pDC, int i);

    // ---- Speech balloons (NodeSubBalloon.cpp)
    // Builds the balloon of node i (types 28..30) from a quad into aptOut (count + 1 slots).
    void MakeBalloonPoints(int i, const POINT aptQuad[4], POINT* aptOut);
    BOOL MakeBalloonOutline(int i, const POINT aptQuad[4], POINT* aptOut);
    BOOL DrawBalloonNode(QPainter* pDC, int i);

    // ---- Paper, scale and cross (NodeSubPaper.cpp)
    BOOL MakePaperOutline(int i, const POINT aptQuad[4], POINT* aptOut);
    BOOL MakeScaleOutline(int i, const POINT aptQuad[4], POINT* aptOut);
    BOOL MakeCrossOutline(int i, const POINT aptQuad[4], POINT* aptOut);
    BOOL DrawPaperNode(QPainter* pDC, int i);
    BOOL DrawScaleNode(QPainter* pDC, int i);
    BOOL DrawCrossNode(QPainter* pDC, int i);

    // ---- Crank, convex and concave (NodeSubCrank.cpp)
    BOOL MakeCrankOutline(int i, const POINT aptQuad[4], POINT* aptOut);
    // Rebuilds the outline from ObjectWork::ptBox and writes the nine adjustment handles
    // (and the end mark) into ObjectWork::ptHandle; aptOut 49 points, aptVertex 8.
    void MakeCrankHandles(int i, POINT aptOut[49], POINT aptVertex[8]);
    BOOL DrawCrankNode(QPainter* pDC, int i);

    // ---- Adjustment and balloon-tail handles (NodeSubHandle.cpp)
    // The canvas view's part in these operations (undo snapshot, redraw, modified flag,
    // status bar, cursor kind) goes through the canvas host; the records change with or
    // without a view.
    // The first selected balloon (in table order) whose tail tip lies within 5 pixels; -1.
    int HitBalloonTail(int x, int y);
    // The rubber band of a tail drag of the main selection, in drawing pixels: a 7-point
    // Bezier. FALSE without a balloon as main selection. The caller draws it over the
    // canvas with DrawBalloonTailPreview.
    BOOL DragBalloonTail(int x, int y, POINT aptPreview[7]);
    void DrawBalloonTailPreview(QPainter* pDC, const POINT aptPreview[7]);
    // Stores the tail tip dropped at (x, y) into the main selection. TRUE when stored.
    BOOL DropBalloonTail(int x, int y);
    // Hit test of node i's adjustment handles; sets DocHeader::nActiveHandle and the
    // view's cursor kind on a hit.
    BOOL HitAdjustHandle(int i, POINT pt);
    // Turns the active handle's drop point into its parameter. TRUE when stored.
    BOOL DropAdjustHandle(int x, int y);
    // Arrow keys: moves the active handle's parameter by a step. TRUE when stored.
    BOOL MoveAdjustHandle(int dx, int dy);
    // anParam[nParam] += nStep, clamped to 0..99.
    void AddParamClamped(int i, int nParam, int nStep);

    // ---- Work bitmaps, held for the whole run
    WorkBitmapPair m_work1;
    WorkBitmapPair m_work2;
    WorkBitmapPair m_work3;
    WorkBitmapPair m_work4;

    // The drop shadow's picture, mask and blur bitmaps. The decorated-text object owns
    // them and lends them once at start-up (LendShadowWork); until then the node's own.
    void LendShadowWork(WorkBitmapPair* pPicture, WorkBitmapPair* pMask, WorkBitmapPair* pBlur)
    {
        m_apShadowWork[0] = pPicture;
        m_apShadowWork[1] = pMask;
        m_apShadowWork[2] = pBlur;
    }
    WorkBitmapPair& ShadowWork(int k) { return *m_apShadowWork[k]; }

private:
    WorkBitmapPair m_ownShadowWork[3];
    WorkBitmapPair* m_apShadowWork[3] = {&m_ownShadowWork[0], &m_ownShadowWork[1], &m_ownShadowWork[2]};

public:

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
