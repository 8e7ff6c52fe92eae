/*
 * Turns a buffer of glyph outline contours into one list of cubic Bezier points in whole units.
 * ConvertGlyphRecords steps from contour to contour, and WalkContour passes each record to the
 * converter for its type, which appends three points per curve after the one already in the list.
 * The pen position stays in fixed point between records, so rounding errors do not add up.
 */
#include "plus/GlyphSegments.h"

#include <cstring>

namespace {

// Little-endian, put together byte by byte, so p needs no alignment.
uint32_t Read32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t Read16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

FixedPoint ReadPoint(const uint8_t* p)
{
    return {static_cast<int32_t>(Read32(p)), static_cast<int32_t>(Read32(p + 4))};
}

POINT ToPoint(const FixedPoint& p)
{
    return {FixedToInt(p.x), FixedToInt(p.y)};
}

// One contour from its header at `data` (size bytes, already checked to fit) into
// `list`, closed, y turned to point down.
void WalkContour(const uint8_t* data, int size, std::vector<POINT>& list)
{
    const FixedPoint start = ReadPoint(data + 8);
    list.push_back(ToPoint(start));
    FixedPoint current = start;
    std::vector<FixedPoint> pts;
    for (int at = GLYPH_HEADER_BYTES; at + 4 <= size;) {
        const uint16_t type = Read16(data + at);
        const int count = Read16(data + at + 2);
        // At most 4 + 8 * 65535 = 524284, so this cannot overflow.
        const int bytes = 4 + 8 * count;
        if (bytes > size - at)
            break; // a record that runs past its contour ends it
        pts.resize(count);
        for (int k = 0; k < count; ++k)
            pts[k] = ReadPoint(data + at + 4 + 8 * k);
        if (type == GLYPH_PRIM_LINE)
            LineToBezier(list, pts.data(), count, current);
        else if (type == GLYPH_PRIM_QSPLINE)
            QSplineToBezier(list, pts.data(), count, current);
        else if (type == GLYPH_PRIM_CSPLINE)
            CSplineToBezier(list, pts.data(), count);
        if (count > 0)
            current = pts[count - 1];
        at += bytes;
    }
    // The closing line has the three-point form LineToBezier gives, which keeps the count at one
    // start point plus three per curve.
    const POINT first = list.front();
    const POINT last = list.back();
    if (first.x != last.x || first.y != last.y)
        list.insert(list.end(), {first, last, first});
    for (POINT& p : list)
        p.y = -p.y;
}

} // namespace

// Rounds 16.16 to the nearest integer, halves upward: 1.5 gives 1 + 1 = 2, -1.5 gives -2 + 1 = -1.
// Adding the half before the shift could overflow.
int FixedToInt(int32_t v)
{
    return (v >> 16) + ((v >> 15) & 1);
}

// Raises the curve's degree on rounded points, with divisions that truncate: (0,0), (10,0),
// (10,10) gives (6,0), (10,3), (10,10). The start is left out, being in the list already.
void QuadToCubic(const FixedPoint& a, const FixedPoint& b, const FixedPoint& c, POINT out[3])
{
    const POINT A = ToPoint(a), B = ToPoint(b), C = ToPoint(c);
    out[0] = {A.x + (2 * B.x - 2 * A.x) / 3, A.y + (2 * B.y - 2 * A.y) / 3};
    out[1] = {B.x + (C.x - B.x) / 3, B.y + (C.y - B.y) / 3};
    out[2] = C;
}

int LineToBezier(std::vector<POINT>& out, const FixedPoint* pts, int n, FixedPoint current)
{
    for (int k = 0; k < n; ++k) {
        const POINT t = ToPoint(pts[k]);
        out.insert(out.end(), {t, ToPoint(current), t});
        current = pts[k];
    }
    return 3 * n;
}

// All points but the last are control points; between two of them the curve passes through their
// midpoint. Three points thus make two curves, six points in out.
int QSplineToBezier(std::vector<POINT>& out, const FixedPoint* pts, int n, FixedPoint current)
{
    int added = 0;
    FixedPoint a = current;
    for (int b = 0; b < n;) {
        const FixedPoint& B = pts[b];
        FixedPoint C;
        if (b + 1 == n - 1) {
            C = pts[b + 1];
            b += 2;
        } else if (b + 1 < n) {
            // Fixed-point sums halved in 64 bits: two coordinates near the range's end
            // would overflow as a 32-bit sum.
            C = {static_cast<int32_t>((int64_t{pts[b].x} + pts[b + 1].x) / 2),
                 static_cast<int32_t>((int64_t{pts[b].y} + pts[b + 1].y) / 2)};
            b += 1;
        } else {
            // A record of one point: the piece ends on it.
            C = B;
            b += 1;
        }
        POINT seg[3];
        QuadToCubic(a, B, C, seg);
        out.insert(out.end(), seg, seg + 3);
        added += 3;
        a = C;
    }
    return added;
}

// The points are cubic already; those after the last whole triple are dropped, so 7 give 6.
int CSplineToBezier(std::vector<POINT>& out, const FixedPoint* pts, int n)
{
    const int whole = n / 3 * 3;
    for (int k = 0; k < whole; ++k)
        out.push_back(ToPoint(pts[k]));
    return whole;
}

GlyphConversion ConvertGlyphRecords(const uint8_t* data, int size, std::vector<POINT>& points, int& contours)
{
    points.clear();
    contours = 0;
    std::vector<POINT> list;
    for (int at = 0; data && at + GLYPH_HEADER_BYTES <= size;) {
        const uint32_t bytes = Read32(data + at);
        // A malformed header ends the walk with Done and keeps the contours so far. The lower
        // bound on bytes also ensures that the loop advances.
        if (Read32(data + at + 4) != GLYPH_POLYGON_TYPE || bytes < uint32_t(GLYPH_HEADER_BYTES)
            || bytes > uint32_t(size - at))
            break;
        list.clear();
        WalkContour(data + at, static_cast<int>(bytes), list);
        const POINT first = list.front();
        const POINT last = list.back();
        if (first.x != last.x || first.y != last.y)
            return GlyphConversion::OpenContour;
        if (list.size() % 3 != 1)
            return GlyphConversion::BadPointCount;
        points.insert(points.end(), list.begin(), list.end());
        // Two repeats of the end point fill the contour to a multiple of three: four lines give 13
        // points, stored as 15.
        points.insert(points.end(), {last, last});
        ++contours;
        at += static_cast<int>(bytes);
    }
    return GlyphConversion::Done;
}
