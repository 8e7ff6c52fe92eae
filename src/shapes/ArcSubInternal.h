// Small helpers the arc files share: zooming stored values, midpoints and the
// bounds of the object table.
#pragma once

#include "document/DocTables.h"
#include "shapes/NodeSub.h"
#include "document/Records.h"
#include "graphics/MathSub.h"
#include "graphics/Zoom.h"
#include "platform/FloatToInt.h"

#include <algorithm>
#include <functional>

namespace arcsub {

inline float Zoom()
{
    return Doc().m_docHeader.fZoom;
}

// Document pixels to zoomed canvas pixels, truncating.
inline int Zv(int v)
{
    return ZoomedValue(v, Zoom());
}

inline POINT ZoomedPoint(int x, int y)
{
    return {Zv(x), Zv(y)};
}

inline POINT ZoomedPoint(const POINT& p)
{
    return ZoomedPoint(p.x, p.y);
}

// A stored value zoomed after a sum or product of stored numbers taken in 64 bits (a
// damaged document can hold any number in them).
inline int ZvWide(int64_t v)
{
    return Zv(SaturateToInt(v));
}

// A point of the drawing within the drawing reach. The points of an arc's path are what
// other arcs hang on and what every stroke starts from; a damaged document's values are
// taken there so that the sums the strokes form of a few of them stay inside the int range.
inline POINT ReachPoint(int64_t x, int64_t y)
{
    return {ClampToReach(x), ClampToReach(y)};
}

inline POINT ReachPoint(const POINT& p)
{
    return ReachPoint(p.x, p.y);
}

// Zoomed canvas pixels back to document pixels, truncating.
inline int Unzoom(int v)
{
    return TruncToInt(static_cast<float>(v) / Zoom());
}

inline int Mid(int a, int b)
{
    return CMathSub::GetCenterPoint(a, 0, b, 0).x;
}

inline POINT MidPoint(const POINT& a, const POINT& b)
{
    return CMathSub::GetCenterPoint(a, b);
}

// Objects in use; a count beyond the table reads as the table.
inline int ObjectCount()
{
    return std::clamp(Doc().m_docHeader.nObjectCount, 0, MAX_OBJECTS);
}

inline bool IsArc(int i)
{
    return Doc().m_pObjects[i].nKind == OBJ_ARC;
}

constexpr POINT kEndMark{-1, -1};
constexpr int kMaxPathPoints = 10;
constexpr int kMaxHandles = 10;
constexpr double kQuarterRight = 1.57079632675; // a quarter turn clockwise on the screen
constexpr double kQuarterLeft = 4.71238898025;  // three quarters, a quarter turn back

// The number of path points before the first end mark, among the first 240.
inline int PathLength(const POINT* apt)
{
    int c = 0;
    while (c < MAX_OUTLINE_POINTS - 1 && !(apt[c] == kEndMark))
        ++c;
    return c;
}

// What the end of a wave's stroke is to its handles: the first peak, the end of the first
// flat run of a jagged wave.
enum class WaveMark { None, FirstPeak, FirstFlatEnd };
// The strokes a wave (plain or jagged) between the drawn ends is made of, in the order it
// is drawn: curves of four points and straight pieces of two, each stroked on its own.
void WaveStrokes(const ObjectRecord& o, const POINT& ptStart, const POINT& ptEnd,
                 const std::function<void(const POINT*, int, WaveMark)>& fnStroke);

} // namespace arcsub
