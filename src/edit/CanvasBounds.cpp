/*
 * Measures how far the drawn objects reach, in zoomed view points. An arc's stored outline passes
 * through GetArcPathToCentres, which moves attached ends to the centres, and the points then grow
 * a rectangle one by one; the rectangle of the whole canvas unites these with the bounds of nodes
 * and decorated texts. Outlines are read as stored, not rebuilt, so they have to be current before
 * a call.
 */
#include "edit/CanvasBounds.h"

#include "document/DocTables.h"
#include "edit/HitTest.h"
#include "graphics/MathSub.h"
#include "graphics/ObjectBounds.h"
#include "graphics/Zoom.h"

#include <algorithm>
#include <vector>

namespace {

// The centre of the object with that id, zoomed: a node's or decorated text's centre,
// the midpoint of an arc's two ends. FALSE when no object has the id.
bool GetAttachedCentre(int nId, POINT& pt)
{
    // On failure pt keeps its old value, which lets a caller ignore the result and stay with the
    // point it had.
    const int t = FindObjectById(nId);
    if (t < 0)
        return false;
    const ObjectRecord& o = Doc().m_pObjects[t];
    const POINT c = o.nKind == OBJ_ARC ? CMathSub::GetCenterPoint(o.aptEnd[0], o.aptEnd[1]) : POINT{o.xCenter, o.yCenter};
    const float z = Doc().m_docHeader.fZoom;
    pt = {ZoomedValue(c.x, z), ZoomedValue(c.y, z)};
    return true;
}

void Include(RECT& rc, bool& bEmpty, const RECT& add)
{
    // The first rectangle replaces rc instead of being united with it; otherwise the initial zeros
    // would count, and a lone object at 300..400 would give 0..400.
    if (bEmpty) {
        rc = add;
        bEmpty = false;
        return;
    }
    rc.left = std::min(rc.left, add.left);
    rc.top = std::min(rc.top, add.top);
    rc.right = std::max(rc.right, add.right);
    rc.bottom = std::max(rc.bottom, add.bottom);
}

} // namespace

std::vector<POINT> GetArcPathToCentres(int n)
{
    const ObjectRecord& o = Doc().m_pObjects[n];
    const POINT* path = Doc().m_pObjectWork[n].ptOutline;
    int count = 0;
    // The outline ends at the first (-1, -1) or at the array's end; the count is tested first, so
    // a full outline is not read past its last point.
    while (count < MAX_OUTLINE_POINTS && !(path[count].x == -1 && path[count].y == -1))
        ++count;
    std::vector<POINT> out(path, path + count);
    for (int e = 0; e < 2 && count > 0; ++e) {
        if (o.anEndObjectId[e] >= 0 && o.anEndPoint[e] == AUTO_END_POINT)
            GetAttachedCentre(o.anEndObjectId[e], out[e == 0 ? 0 : count - 1]);
    }
    return out;
}

RECT GetArcBoundRect(int n)
{
    RECT rc{0, 0, 0, 0};
    bool empty = true;
    for (const POINT& p : GetArcPathToCentres(n))
        Include(rc, empty, RECT{p.x, p.y, p.x, p.y});
    return rc;
}

RECT GetAllObjectsRect()
{
    RECT rc{0, 0, 0, 0};
    bool empty = true;
    for (int i = 0, count = Doc().ObjectCount(); i < count; ++i) {
        const int kind = Doc().m_pObjects[i].nKind;
        if (kind == OBJ_NODE || kind == OBJ_TEXT) {
            Include(rc, empty, GetObjectBoundRect(i));
        } else if (kind == OBJ_ARC) {
            // An arc without a path has the rectangle 0, 0, 0, 0, which would stretch the union to
            // the canvas origin.
            const POINT& first = Doc().m_pObjectWork[i].ptOutline[0];
            if (!(first.x == -1 && first.y == -1))
                Include(rc, empty, GetArcBoundRect(i));
        }
    }
    return rc;
}
