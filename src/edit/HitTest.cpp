/*
 * Looks objects up by id, through the arc code's index search, or by the image under a zoomed
 * point.
 */
#include "edit/HitTest.h"

#include "graphics/MathSub.h"
#include "shapes/ArcSub.h"

int FindObjectById(int nId)
{
    return CArcSub::FindObjectIndex(nId);
}

int FindImageObjectAt(const CDocTables& doc, int x, int y)
{
    const POINT pt{x, y};
    // Runs from the last index down, so the topmost of overlapping images wins.
    for (int i = doc.ObjectCount() - 1; i >= 0; --i) {
        const ObjectRecord& o = doc.m_pObjects[i];
        if (o.nKind != OBJ_NODE || o.pPicture == 0)
            continue;
        const POINT* box = doc.m_pObjectWork[i].ptBox;
        if (CMathSub::IsBetweenLines(pt, box[0], box[1], box[2], box[3])
            && CMathSub::IsBetweenLines(pt, box[1], box[2], box[3], box[0]))
            return i;
    }
    return -1;
}
