/*
 * Looks up points where arc ends attach, taking centres and stored ends from the record in
 * document units and outline points from the work record in zoomed pixels, and converting
 * whichever is not in the unit asked for.
 */
#include "shapes/ConnectionPoint.h"

#include "document/DocTables.h"
#include "document/Records.h"
#include "graphics/Zoom.h"
#include "platform/FloatToInt.h"

namespace {

// Arc kinds whose inner connection points are path points; the others have their two
// stored ends only.
bool HasPathPoints(int nArcKind)
{
    // The range test depends on the numeric order of the kind constants.
    return nArcKind >= ARC_AUTO && nArcKind <= ARC_H3POINT;
}

POINT Zoomed(const POINT& p, float zoom)
{
    return {ZoomedValue(p.x, zoom), ZoomedValue(p.y, zoom)};
}

POINT Unzoomed(const POINT& p, float zoom)
{
    // The fraction is dropped: pixel 10 at zoom 1.5 gives 6, not 7.
    return {TruncToInt(static_cast<float>(p.x) / zoom), TruncToInt(static_cast<float>(p.y) / zoom)};
}

} // namespace

void GetConnectionPoint(int nIndex, int nPoint, POINT& pt, BOOL bDocument)
{
    const ObjectRecord& o = Doc().m_pObjects[nIndex];
    const ObjectWork& w = Doc().m_pObjectWork[nIndex];
    const float zoom = Doc().m_docHeader.fZoom;
    pt = {0, 0};

    if (o.nKind == OBJ_NODE) {
        if (nPoint == -1) {
            const POINT centre{o.xCenter, o.yCenter};
            pt = bDocument ? centre : Zoomed(centre, zoom);
        } else if (nPoint >= 0 && nPoint < MAX_OUTLINE_POINTS) {
            pt = bDocument ? Unzoomed(w.ptOutline[nPoint], zoom) : w.ptOutline[nPoint];
        }
        return;
    }

    if (!HasPathPoints(o.nArcKind)) {
        if (nPoint == 0 || nPoint == 1)
            pt = bDocument ? o.aptEnd[nPoint] : Zoomed(o.aptEnd[nPoint], zoom);
        return;
    }
    // With nPointCount 5, points 0 and 4 come from the record, so they need no computed path; 1 to
    // 3 come from the outline.
    if (nPoint == 0) {
        pt = bDocument ? o.aptEnd[0] : Zoomed(o.aptEnd[0], zoom);
    } else if (nPoint == o.nPointCount - 1) {
        pt = bDocument ? o.aptEnd[1] : Zoomed(o.aptEnd[1], zoom);
    } else if (nPoint > 0 && nPoint < MAX_OUTLINE_POINTS) {
        pt = bDocument ? Unzoomed(w.ptOutline[nPoint], zoom) : w.ptOutline[nPoint];
    }
}

BOOL IsValidConnectionPoint(int nIndex, int nPoint)
{
    const ObjectRecord& o = Doc().m_pObjects[nIndex];
    if (nPoint < 0 || nPoint >= o.nPointCount || nPoint >= MAX_OUTLINE_POINTS)
        return FALSE;
    // For these kinds a larger nPointCount adds no points beyond 0 and 1.
    if (o.nKind != OBJ_NODE && !HasPathPoints(o.nArcKind))
        return nPoint <= 1;
    return TRUE;
}
