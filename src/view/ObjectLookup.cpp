/*
 * Finds an object by id or the topmost image under a point, reading the document's tables on each
 * call.
 */
#include "view/ObjectLookup.h"

#include "document/DocTables.h"
#include "graphics/MathSub.h"
#include "shapes/ArcSub.h"

#include <algorithm>

namespace {

int ObjectCount()
{
    // Bounds the index even when the stored count is wrong: a count of -1 becomes 0 and the search
    // returns -1.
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
