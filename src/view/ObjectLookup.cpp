#include "view/ObjectLookup.h"

#include "document/DocTables.h"
#include "graphics/MathSub.h"
#include "graphics/Zoom.h"
#include "shapes/ArcSub.h"

#include <algorithm>

namespace {

int ObjectCount()
{
    return std::clamp(Doc().m_docHeader.nObjectCount, 0, MAX_OBJECTS);
}

} // namespace

int FindObjectById(int nId)
{
    return CArcSub::FindObjectIndex(nId);
}

int FindImageObjectAt(int x, int y)
{
    const POINT pt{x, y};
    for (int i = ObjectCount() - 1; i >= 0; --i) {
        const ObjectRecord& o = Doc().m_pObjects[i];
        if (o.nKind != OBJ_NODE || o.pPicture == 0)
            continue;
        const POINT* box = Doc().m_pObjectWork[i].ptBox;
        if (CMathSub::IsBetweenLines(pt, box[0], box[1], box[2], box[3])
            && CMathSub::IsBetweenLines(pt, box[1], box[2], box[3], box[0]))
            return i;
    }
    return -1;
}

void GetTextRectShadowPoints(int n, int nCount, const POINT* src, POINT* dst)
{
    const ObjectRecord& o = Doc().m_pObjects[n];
    const float z = Doc().m_docHeader.fZoom;
    const int dx = ZoomedValue(o.nTextRectShadowDx, z);
    const int dy = ZoomedValue(o.nTextRectShadowDy, z);

    int ox = -dx, oy = -dy; // light from the bottom right, and any other value
    switch (o.nTextRectLight) {
    case 0: ox = dx; oy = dy; break;
    case 1: ox = 0; oy = dy; break;
    case 2: ox = -dx; oy = dy; break;
    case 3: ox = dx; oy = 0; break;
    case 5: ox = -dx; oy = 0; break;
    case 6: ox = dx; oy = -dy; break;
    case 7: ox = 0; oy = -dy; break;
    case 4: {
        // Overhead: the shadow grows around the rectangle.
        const int cx = ZoomedValue((o.rcText.left + o.rcText.right) / 2, z);
        const int cy = ZoomedValue((o.rcText.top + o.rcText.bottom) / 2, z);
        for (int k = 0; k < nCount; ++k)
            dst[k] = {src[k].x + (src[k].x > cx ? dx : -dx), src[k].y + (src[k].y > cy ? dy : -dy)};
        return;
    }
    default: break;
    }
    for (int k = 0; k < nCount; ++k)
        dst[k] = {src[k].x + ox, src[k].y + oy};
}
