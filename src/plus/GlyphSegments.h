// Glyph outlines in the native record form (contours of a polygon header and curve
// records, 16.16 fixed-point coordinates with y pointing up) turned into closed cubic
// Bezier blocks: the decorated texts draw their letters from them and the plus-object
// editor imports characters as blocks through the same walk.
#pragma once

#include "platform/WinTypes.h"

#include <cstdint>
#include <vector>

// The record layout: a contour starts with a 16-byte header (its size in bytes including
// the header, the type GLYPH_POLYGON_TYPE, the start point); curve records follow, each
// a 2-byte type, a 2-byte point count and that many points of 8 bytes. All numbers are
// little-endian.
constexpr uint32_t GLYPH_POLYGON_TYPE = 24;
constexpr uint16_t GLYPH_PRIM_LINE = 1;
constexpr uint16_t GLYPH_PRIM_QSPLINE = 2;
constexpr uint16_t GLYPH_PRIM_CSPLINE = 3; // cubic pieces: two control points and an end point each
constexpr int GLYPH_HEADER_BYTES = 16;

// A point of a record: 16.16 fixed-point x and y.
struct FixedPoint {
    int32_t x;
    int32_t y;
};

// A fixed-point value as an integer: the integer part, plus 1 when the fraction is a half
// or more.
int FixedToInt(int32_t v);

// The cubic segment (first control, second control, end) of the quadratic piece A, B, C:
// the three converted to integers first, divisions truncating toward zero.
void QuadToCubic(const FixedPoint& a, const FixedPoint& b, const FixedPoint& c, POINT out[3]);
// A line record of n points after the current point: for each point T the segment from
// the current point C to T as T, C, T. Returns the points appended (3 per record point).
int LineToBezier(std::vector<POINT>& out, const FixedPoint* pts, int n, FixedPoint current);
// A quadratic spline record of n points after the current point: each piece converted by
// QuadToCubic, a piece ending at the midpoint of two off-curve points except the last.
// Returns the points appended (3 per piece, 0 for an empty record).
int QSplineToBezier(std::vector<POINT>& out, const FixedPoint* pts, int n, FixedPoint current);
// A cubic spline record: every three points one segment, taken as they are. A record
// whose count is not a multiple of 3 leaves out the points after the last whole segment.
int CSplineToBezier(std::vector<POINT>& out, const FixedPoint* pts, int n);

// The outcome of a conversion. Contours converted before a stop are kept.
enum class GlyphConversion {
    Done,
    OpenContour,  // a contour's first and last point differ after closing (message 30079)
    BadPointCount, // a contour's point count is not 3k + 1 (message 30080)
};

// Converts every contour of the records into blocks: 3k + 1 points of a closed cubic
// figure (y pointing down), followed by two more copies of the last point. A contour or
// record that does not fit inside the size ends the walk there; records of unknown types
// add nothing.
GlyphConversion ConvertGlyphRecords(const uint8_t* data, int size, std::vector<POINT>& points, int& contours);
