// Plane geometry on integer canvas points and Shift-JIS text measurement, shared by every
// renderer, outline builder, hit test and handle.
//
// Outlines, hit tests and handles of saved documents must land on the same pixels as
// they always have, so the arithmetic below is deliberate:
//  - a float or double becomes an int by truncation toward zero (TruncToInt), never by
//    rounding or flooring;
//  - a "length" is the truncated Euclidean distance of GetLength; an "exact length" is
//    the double square root before truncation;
//  - where a ratio is kept in single precision it is rounded to a float first and then
//    multiplied in double: (double)dx * (double)ratio. Computing int * float in float
//    gives other pixels (520 instead of 521 at the head of the default arrow).
//
// The class has no state; all operations are static. Points are x to the right and y
// downwards; angles are radians, a positive angle turning clockwise on the screen.
#pragma once

#include "platform/WinTypes.h"

#include <QByteArray>

class TextExtent;

class CMathSub {
public:
    // ---- Distances and points on a line -----------------------------------------

    // Truncated distance between A and B.
    static int GetLength(int ax, int ay, int bx, int by);
    static int GetLength(const POINT& a, const POINT& b) { return GetLength(a.x, a.y, b.x, b.y); }

    // Midpoint per coordinate: the smaller value plus half the difference (integer
    // division), so the midpoint of 3 and 6 is 4 whichever comes first.
    static POINT GetCenterPoint(int ax, int ay, int bx, int by);
    static POINT GetCenterPoint(const POINT& a, const POINT& b) { return GetCenterPoint(a.x, a.y, b.x, b.y); }

    // The point d pixels from A towards B (beyond B for d > length, behind A for d < 0).
    // A itself when d is 0 or A equals B. The ratio d / GetLength(A, B) is a float.
    static POINT GetPointAtLength(int d, int ax, int ay, int bx, int by);
    static POINT GetPointAtLength(int d, const POINT& a, const POINT& b) { return GetPointAtLength(d, a.x, a.y, b.x, b.y); }
    // The same point when the caller already holds length = GetLength(A, B), not 0:
    // loops that take many points along one line work out the length once.
    static POINT GetPointAtKnownLength(int d, int length, int ax, int ay, int bx, int by);

    // The point percent % of the way from A to B (percent / 100 as a float).
    static POINT GetRatioPoint(int ax, int ay, int bx, int by, float percent);
    static POINT GetRatioPoint(const POINT& a, const POINT& b, float percent) { return GetRatioPoint(a.x, a.y, b.x, b.y, percent); }

    // A scaled about B by factor.
    static POINT ScalePoint(int ax, int ay, int bx, int by, float factor);
    static POINT ScalePoint(const POINT& a, const POINT& b, float factor) { return ScalePoint(a.x, a.y, b.x, b.y, factor); }

    // Point of the cubic Bezier P0..P3 at t = percent / 100 (a float), by de Casteljau
    // with truncation after each of the six interpolations.
    static POINT GetBezierPoint(float percent, const POINT& p0, const POINT& p1, const POINT& p2, const POINT& p3);
    static POINT GetBezierPoint(float percent, const POINT apt[4]) { return GetBezierPoint(percent, apt[0], apt[1], apt[2], apt[3]); }

    // Exact |AC| / exact |AB|, both lengths rounded to float first. 0 when A equals B.
    static float GetLengthRatio(int ax, int ay, int bx, int by, int cx, int cy);
    static float GetLengthRatio(const POINT& a, const POINT& b, const POINT& c) { return GetLengthRatio(a.x, a.y, b.x, b.y, c.x, c.y); }

    // With r = exact |AB|: cx = trunc(|r cos angle|), cy = trunc(|r sin angle|).
    static void GetXYLength(int& cx, int& cy, int ax, int ay, int bx, int by, double angle);
    static void GetXYLength(int& cx, int& cy, const POINT& a, const POINT& b, double angle) { GetXYLength(cx, cy, a.x, a.y, b.x, b.y, angle); }

    // Position of P along AB in percent (single precision throughout); 0 for a
    // zero-length AB and when P is more than 20 pixels off the detour through P.
    static WORD GetRatioOnLine(int ax, int ay, int bx, int by, int px, int py);
    static WORD GetRatioOnLine(const POINT& a, const POINT& b, const POINT& p) { return GetRatioOnLine(a.x, a.y, b.x, b.y, p.x, p.y); }

    // ---- Projections, perpendiculars, intersections ------------------------------

    // Foot of the perpendicular from P on the line AB, at the integer distance
    // k = trunc((AB^2 + PA^2 - PB^2) / (2 AB)) from A (outside the segment for k < 0 or
    // k > AB). A when A equals B.
    static POINT GetPerpendicularFoot(int px, int py, int ax, int ay, int bx, int by);
    static POINT GetPerpendicularFoot(const POINT& p, const POINT& a, const POINT& b) { return GetPerpendicularFoot(p.x, p.y, a.x, a.y, b.x, b.y); }

    // The same foot, only when it lies on the segment (0 <= k <= exact AB): TRUE and out
    // set; otherwise FALSE and out untouched.
    static BOOL GetFootOnSegment(POINT& out, int px, int py, int ax, int ay, int bx, int by);
    static BOOL GetFootOnSegment(POINT& out, const POINT& p, const POINT& a, const POINT& b) { return GetFootOnSegment(out, p.x, p.y, a.x, a.y, b.x, b.y); }

    // The point d pixels from B on the perpendicular to AB at B: the point |AB| + d from
    // A towards B, turned about B by a quarter turn (bFlag non-zero) or three quarters.
    static POINT GetVerticalPoint(int d, BOOL bFlag, int ax, int ay, int bx, int by);
    static POINT GetVerticalPoint(int d, BOOL bFlag, const POINT& a, const POINT& b) { return GetVerticalPoint(d, bFlag, a.x, a.y, b.x, b.y); }

    // Intersection of line AB with line CD (C = (cx, cy), D = (ex, ey)). FALSE for
    // parallel lines, and with bInfinite 0 also when the crossing is outside either
    // segment (ends included). out is set only on TRUE.
    static BOOL GetCrossPoint(POINT& out, BOOL bInfinite, int ax, int ay, int bx, int by,
                              int cx, int cy, int ex, int ey);
    static BOOL GetCrossPoint(POINT& out, BOOL bInfinite, const POINT& a, const POINT& b,
                              const POINT& c, const POINT& d)
    {
        return GetCrossPoint(out, bInfinite, a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y);
    }

    // atan2 of AC minus atan2 of AB, not normalised (-2 pi .. 2 pi).
    static double GetAngle(int ax, int ay, int bx, int by, int cx, int cy);
    static double GetAngle(const POINT& a, const POINT& b, const POINT& c) { return GetAngle(a.x, a.y, b.x, b.y, c.x, c.y); }

    static double RadianToDegree(double x);

    // ---- Rotation ------------------------------------------------------------------

    // P turned about C by angle (clockwise on the screen). Exactly 0 and exactly
    // 6.283185307 leave P as it is; any other angle goes through the truncating
    // computation. bLeftHalf adds pi to the direction of P when P lies left of C.
    static void RotatePoint(BOOL bLeftHalf, int cx, int cy, int px, int py, double angle, POINT& out);
    static POINT RotatePoint(BOOL bLeftHalf, const POINT& c, const POINT& p, double angle)
    {
        POINT out;
        RotatePoint(bLeftHalf, c.x, c.y, p.x, p.y, angle, out);
        return out;
    }

    // Bounding size of a w x h box turned by angle (each side rounded half up).
    static SIZE GetRotateSize(int w, int h, double angle);

    // The bounding box of a turned box: the offset that brings it to non-negative
    // coordinates, its size (+1, rounded), and its unrounded top left, from which the
    // pixels of a turned picture are traced back.
    struct TurnedBound {
        POINT offset;
        int width;
        int height;
        double minX;
        double minY;
    };

    // Turns corners 2..4 of apt in place in the opposite sense of RotatePoint (the
    // first is the origin and stays) and gives the bounding box of the turned corners
    // and the origin.
    static TurnedBound TurnRectCorners(POINT apt[4], double angle);

    // TurnRectCorners giving the offset and size alone. Returns TRUE.
    static BOOL RotateRectBound(POINT apt[4], double angle, POINT& offset, int& width, int& height);

    // ---- Point lists and rectangles ---------------------------------------------

    // Smallest rectangle holding the points (right and bottom inclusive). With no
    // points: left = top = INT32_MAX, right = bottom = INT32_MIN.
    static void GetBoundRect(RECT& out, const POINT* apt, int n);

    // Corners top-left, top-right, bottom-right, bottom-left; mode 4 stops there, mode 5
    // repeats the first corner (closed polyline of 5), any other mode adds the midpoints
    // of the top, right, bottom and left sides (8 points).
    static void SetRectPoints(int mode, POINT* apt, int left, int top, int right, int bottom);

    // The 17 anchor points of a gradation rectangle (corners, side midpoints, centre and
    // quarter points).
    static void SetGradationPoints(POINT apt[17], int left, int top, int right, int bottom);

    // ---- Node shape point builders (MathSubShape.cpp) ----------------------------

    // The closed 25-point Bezier of a rectangle on the quad (top-left, top-right,
    // bottom-right, bottom-left): corner rate r in percent of the half sides (negative:
    // concave corners), dent rates d0..d3 of the top, right, bottom and left sides in
    // percent of half the other dimension (positive bends the side inwards).
    static void MakeRoundRectPoints(const POINT aptQuad[4], int r, int d0, int d1, int d2, int d3,
                                    POINT aptOut[25]);

    // Points 0..11 of the ellipse's closed 13-point Bezier on the quad with flattening p
    // (7 ellipse, 20 diamond, 46 clover); the caller sets point 12 to point 0.
    static void MakeEllipsePoints(const POINT aptQuad[4], int p, POINT* aptOut);

    // ---- Hit tests ---------------------------------------------------------------

    // Non-zero winding of the closed polygon around (x, y). Points on the right and
    // bottom edges count as inside, points on the left and top edges do not.
    static BOOL PtInPolygon(int n, const POINT* apt, int x, int y);

    // P within tol + 3 pixels of the line AB, inside the box of AB inflated as much.
    static BOOL IsNearLine(int tol, int px, int py, int ax, int ay, int bx, int by);
    static BOOL IsNearLine(int tol, const POINT& p, const POINT& a, const POINT& b) { return IsNearLine(tol, p.x, p.y, a.x, a.y, b.x, b.y); }

    // P in the band between the lines AB and CD, whose distance is the exact |BC|
    // (tolerance below 5 pixels).
    static BOOL IsBetweenLines(const POINT& p, const POINT& a, const POINT& b, const POINT& c, const POINT& d);

    // P on the extension of BA beyond A (truncated lengths, tolerance below 10).
    static BOOL IsOnExtension(int ax, int ay, int bx, int by, int px, int py);
    static BOOL IsOnExtension(const POINT& a, const POINT& b, const POINT& p) { return IsOnExtension(a.x, a.y, b.x, b.y, p.x, p.y); }

    // ---- Multibyte text (Shift-JIS bytes) ------------------------------------------

    // The character at the 0-based character index (one or two bytes); empty past the end.
    static QByteArray GetCharAt(const QByteArray& text, int index);

    // Longest prefix of whole characters of at most n bytes.
    static QByteArray GetLeftBytes(const QByteArray& text, int n);

    // Byte length of the longest prefix of whole characters whose extent is at most
    // width; 0 when even the first character is wider.
    static int GetFitLength(const TextExtent& extent, int width, const QByteArray& text);

    // Lines the text takes when broken character by character at width (line breaks
    // get no special treatment: callers split at "\n" first).
    static int GetLineCount(const TextExtent& extent, int width, const QByteArray& text);

    // The n-th (1-based) field of the text split at separator; empty when there are
    // fewer fields.
    static QByteArray GetSubString(const QByteArray& text, int n, const QByteArray& separator);

    // ---- Quad helpers (MathSubQuad.cpp) -------------------------------------------
    // Quads are four corners: top-left, top-right, bottom-right, bottom-left.

    // Maps a plus object's points (0..999 grid, worked in steps of 10) into the quad.
    // A block end in the source (three points equal to the block's first point, at an
    // index that is a multiple of 3, at least three points into the block) becomes the
    // separator of the mapped list: its first point plus (0, 0), (1, 1) and (2, 2).
    // Every point is mapped, those after the last block end too; at most 240 are read.
    static void MapPointsToQuad(int nCount, const POINT aptQuad[4], const POINT* aptSrc, POINT* aptOut);

    // Moves the quad in place by a pixels along its top and bottom edges (a positive a
    // from corner 1 towards corner 0) and b pixels along its side edges (a positive b
    // from corner 3 towards corner 0).
    static void OffsetQuadAlongEdges(POINT aptQuad[4], int a, int b);

    // The corners of a mirrored quad named again as the visual corners: a horizontal
    // mirror exchanges left and right, a vertical one top and bottom.
    static void MirrorQuad(POINT aptQuad[4], BOOL bFlipH, BOOL bFlipV);

    // Replaces the quad by the rectangle around its axes whose half width is half the top
    // side plus a and whose half height is half the left side plus b; a and b are
    // limited to 99, and a step with 0 is left out.
    static void InflateQuad(POINT aptQuad[4], int a, int b);

    // The sample (0..99 percent) of the Bezier P0..P3 nearest to the segment AB among
    // those whose foot falls on it, and that point in out; 0 and out untouched when none.
    static int FindBezierPointNearSegment(POINT& out, const POINT& p0, const POINT& p1, const POINT& p2,
                                          const POINT& p3, const POINT& a, const POINT& b);

    // ---- Arrow outline builders (MathSubArrow.cpp) --------------------------------
    // Pure functions of the box quad (top-left, top-right, bottom-right, bottom-left,
    // turned and mirrored) and the node's shape parameters anParam[0..27]; each writes
    // exactly its point count from apt[0] on. Nothing is clamped: parameters that fold
    // an arrow over give points outside the box. Types 7 and 8 are closed polygons; the
    // others are closed cubic Bezier chains (point 3k + 3 ends segment k, the last point
    // repeats point 0).
    static void GetArrowPoints(const POINT aptQuad[4], POINT* apt, const int32_t* anParam);        // 9
    static void GetDoubleArrowPoints(const POINT aptQuad[4], POINT* apt, const int32_t* anParam);  // 10
    static void MakeDashedArrowPoints(const POINT aptQuad[4], POINT* apt, const int32_t* anParam); // 153
    static void MakeCurvedArrowPoints(const POINT aptQuad[4], POINT* apt, const int32_t* anParam); // 31
    static void MakeEArrowPoints(const POINT aptQuad[4], POINT* apt, const int32_t* anParam);      // 82
    static void MakeFArrowPoints(const POINT aptQuad[4], POINT* apt, const int32_t* anParam);      // 70
    static void MakeHArrowPoints(const POINT aptQuad[4], POINT* apt, const int32_t* anParam);      // 70
    static void MakeLArrowPoints(const POINT aptQuad[4], POINT* apt, const int32_t* anParam);      // 43
    static void MakeTArrowPoints(const POINT aptQuad[4], POINT* apt, const int32_t* anParam);      // 58
    static void MakeUArrowPoints(const POINT aptQuad[4], POINT* apt, const int32_t* anParam);      // 55
    static void MakeXArrowPoints(const POINT aptQuad[4], POINT* apt, const int32_t* anParam);      // 85
    static void MakeZArrowPoints(const POINT aptQuad[4], POINT* apt, const int32_t* anParam);      // 55

    // ---- Point builders of the node shapes (MathSubSolid.cpp, MathSubPaper.cpp,
    // MathSubBalloon.cpp, MathSubCrank.cpp) ----------------------------------------
    // Each takes the node's box quad (top-left, top-right, bottom-right, bottom-left of the
    // unturned box, turned and mirrored in place) and integer percentages, and fills the
    // caller's list. Sizes are percentages of side lengths in truncating integer
    // arithmetic; points are placed by GetPointAtLength. Nothing is clamped.

    // Button: the outer quad (0..3) and the inner plate (4..7).
    static void GetRoundQuadPoints(const POINT aptQuad[4], int a, int b, POINT aptOut[8]);
    // Memo paper: the five sheet corners (0..4) and the curl tip (5).
    static void GetMemoPoints(const POINT aptQuad[4], int p, POINT aptOut[6]);
    // Cube: the hexagon 0..5 and the inner corner 6.
    static void GetCubePoints(const POINT aptQuad[4], int wp, int hp, POINT aptOut[7]);
    // Loop: the hexagon with chamfered bottom corners.
    static void GetLoopPoints(const POINT aptQuad[4], int bp, int sp, POINT aptOut[6]);
    // Database: ellipse ends, controls and side ends of the cylinder.
    static void GetCylinderPoints(const POINT aptQuad[4], int ep, int kp, POINT aptOut[10]);
    // Process box: the corners and the ends of the two inner lines.
    static void GetProcessPoints(const POINT aptQuad[4], int p, POINT aptOut[8]);
    static void GetParallelogramPoints(const POINT aptQuad[4], int p, POINT aptOut[4]);
    // Upper hemisphere: a closed Bezier path of two segments.
    static void GetUpperHemispherePoints(const POINT aptQuad[4], int p, POINT aptOut[7]);
    // Lower hemisphere: the points of its lid and body paths.
    static void GetLowerHemispherePoints(const POINT aptQuad[4], int p, POINT aptOut[8]);
    // Bridge: the upper band 0..7 and the lower band 8..15.
    static void GetBridgePoints(const POINT aptQuad[4], int pe, int pv, int pt, POINT aptOut[16]);
    // Speech balloons: closed Bezier paths of 34, 37 and 19 points with the tail; tx and
    // ty are the tip's zoomed offsets along and out from the bottom side.
    static void GetBalloonPoints(const POINT aptQuad[4], POINT* aptOut, BOOL bFlipH, BOOL bFlipV,
                                 int p0, int p4, int p5, int p12, int tx, int ty);
    static void GetCloudBalloonPoints(const POINT aptQuad[4], POINT* aptOut, BOOL bFlipH, BOOL bFlipV,
                                      int p0, int p4, int p5, int p12, int tx, int ty);
    static void GetFaceBalloonPoints(const POINT aptQuad[4], POINT* aptOut, BOOL bFlipH, BOOL bFlipV,
                                     int p0, int p2, int p4, int p5, int p12, int tx, int ty);
    // Paper: a closed Bezier path of 16 points with a wave along the bottom.
    static void GetPaperPoints(const POINT aptQuad[4], int c, POINT aptOut[16]);
    // Scale: the bar with its tick tips and cell dividers, 25 points.
    static void GetScalePoints(const POINT aptQuad[4], int p, POINT aptOut[25]);
    // Cross: the four tips (even) and the four inner corners (odd).
    static void GetCrossShapePoints(const POINT aptQuad[4], int w, int cx, int t, int cy, POINT aptOut[8]);
    // Crank (34), convex (35) and concave (any other type): a closed Bezier path of 16
    // segments (49 points) and its eight vertices. anDent are the four sides' dent rates.
    static void GetCrankPoints(int nCornerRate, const POINT aptQuad[4], int nShape, POINT aptOut[49],
                               POINT aptVertex[8], int p3, int p6, int p8, int p13, const int anDent[4]);
    // The edge (0..7) of that outline on each box side: top, right, bottom, left.
    static void GetCrankSideEdges(int nShape, int anEdge[4]);
    // The box side (0..3) edge nEdge of that outline lies on; -1 for an edge inside the box.
    static int GetCrankSideOfEdge(int nShape, int nEdge);
};
