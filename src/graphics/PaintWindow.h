// A paint whose pixels are kept only in a few parts of its image (the canvas's redraw of
// what changed, the strips a scroll uncovers) sets those parts as its window for the time
// of its drawing. A drawing step asks the window whether anything it draws can land in a
// part: one that cannot is left out, which gives the parts the same pixels, as long as
// the step leaves nothing else behind (a random number drawn, a record written, a cache
// filled): those the step still does. A step that does not ask draws as ever.
#pragma once

#include "platform/WinTypes.h"

#include <QRect>
#include <QRegion>

#include <algorithm>

class QPaintDevice;
class QPainter;

// Sets the window on `device` (its own pixels) while it lives, and gives the one before
// it back afterwards.
class PaintWindowScope {
public:
    PaintWindowScope(const QPaintDevice* device, const QRegion& parts);
    ~PaintWindowScope();
    PaintWindowScope(const PaintWindowScope&) = delete;
    PaintWindowScope& operator=(const PaintWindowScope&) = delete;

private:
    const QPaintDevice* m_previousDevice;
    QRegion m_previousParts;
};

// TRUE when nothing drawn on the painter within `bound` (the painter's own coordinates)
// lands in a part of the window: the painter draws on the window's device, moved by a
// translation alone. The bound is widened by the pixels antialiasing may touch.
bool PaintWindowMisses(QPainter* pDC, const QRectF& bound);

// TRUE when a line `nReach` pixels wide on each side along the n points (the painter's own
// coordinates), and back to the first when bClosed, lands in no part of the window.
bool PaintWindowMissesLines(QPainter* pDC, const POINT* apt, int n, bool bClosed, int nReach);

// Likewise for a path of Bezier curves from point 0 through each three points after it.
bool PaintWindowMissesCurves(QPainter* pDC, const POINT* apt, int n, int nReach);

// The parts of the window in the device pixels of the painter's device, when the painter
// draws on the window's device; null otherwise (everything drawn is kept).
const QRegion* PaintWindowParts(QPainter* pDC);

// TRUE when fn, handed the parts of `parts` that meet `area`, answers TRUE for one (the
// parts after it are not handed). A region lies in bands from the top down:
// the parts above the area are passed over by halving, those below it not gone through,
// so that a small figure under a window of hundreds of parts (the cells along the
// connectors a scroll cuts) costs little more than one under a single part.
template <typename Fn>
bool AnyPartMeeting(const QRegion& parts, const QRect& area, Fn&& fn)
{
    if (area.isEmpty())
        return false;
    const QRect* const end = parts.end();
    const QRect* part = std::partition_point(parts.begin(), end, [&area](const QRect& r) { return r.bottom() < area.top(); });
    for (; part != end && part->top() <= area.bottom(); ++part) {
        if (part->intersects(area) && fn(*part))
            return true;
    }
    return false;
}

// Hands fn each part of `parts` that meets `area`, cut to it.
template <typename Fn>
void ForEachPartMeeting(const QRegion& parts, const QRect& area, Fn&& fn)
{
    AnyPartMeeting(parts, area, [&](const QRect& part) {
        fn(part & area);
        return false;
    });
}
