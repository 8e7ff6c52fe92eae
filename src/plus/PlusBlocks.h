// The block layout of a plus-object figure, as pure queries over a point list.
//
// A figure is one array of points on the 0..999 grid. Blocks follow one another without
// gaps: a block starts at an index that is a multiple of 3, each Bezier segment takes
// three points (two control points and an end point), the last end point equals the
// start point and is followed by two more copies of it (the closing triple). Points after
// the last complete closing triple belong to no block.
//
// Every function takes the point count as given and reads at most that many points;
// counts outside 0..MAX_PLUS_POINTS are taken into that range first, so a damaged record
// never makes a query read past its array.
#pragma once

#include "document/Records.h"

#include <vector>

struct PlusBlockSpan {
    int nStart = 0; // index of the block's start point
    int nCount = 0; // points of the block, closing triple included (3m + 3)
};

// The complete blocks in array order.
std::vector<PlusBlockSpan> ListPlusBlocks(const POINT* apt, int nPoints);

// Number of complete blocks.
int CountPlusBlocks(const POINT* apt, int nPoints);

// Block k's start and count; FALSE when block k does not exist.
BOOL GetPlusBlockSpan(const POINT* apt, int nPoints, int k, PlusBlockSpan& span);

// Copies block k's points into aptOut (room for MAX_PLUS_POINTS) and gives its start
// index; the number of points, 0 when block k does not exist.
int GetPlusBlockPoints(const POINT* apt, int nPoints, int k, POINT* aptOut, int* pnStart);

// The block whose start point is index i, else -1.
int GetPlusBlockIndexOfStart(const POINT* apt, int nPoints, int i);

// The block that index i belongs to (closing triple included), else -1.
int GetPlusBlockOfPoint(const POINT* apt, int nPoints, int i);

// Sets all three points of block k's closing triple to (x, y); FALSE when block k does
// not exist.
BOOL SetPlusBlockClosing(POINT* apt, int nPoints, int k, int x, int y);

// Index of the control point just before block k's closing end point, -1 when block k
// does not exist.
int GetPlusIncomingControl(const POINT* apt, int nPoints, int k);

// TRUE when index i belongs to a block and is not one of its closing triple.
BOOL IsPlusDrawablePoint(const POINT* apt, int nPoints, int i);

// Moves the points from i upwards by one, stores (x, y) at i and adds one to nPoints.
// FALSE, and nothing changes, when the list is full or i is outside 0..nPoints.
BOOL InsertPlusPoint(POINT* apt, int& nPoints, int i, int x, int y);

// A block whose start point equals both following points would close at once; the x of
// its first control point moves by +1 (by -1 at 999 or more) so that it stays a block.
// Changes the points in place; TRUE when anything moved.
BOOL RepairPlusBlockStarts(POINT* apt, int nPoints);
