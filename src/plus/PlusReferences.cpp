/*
 * Finds the objects that use a plus object and takes one out of the library while the remaining
 * references keep their figures. RefersTo and Renumber go through the same cases, so a new kind of
 * reference has to be added to both. FindPlusObjectUser has to come first: removal lowers only
 * references above n, and one equal to n would end up naming the figure that moves into the slot.
 */
#include "plus/PlusReferences.h"

#include "document/DocTables.h"

#include <algorithm>
#include <cstring>

namespace {

// Decorated texts and the box-like shapes carry a plus object on each of their sides.
bool HasSidePatterns(const ObjectRecord& r)
{
    return r.nKind == OBJ_TEXT || r.nShape == SHAPE_IMAGE || r.nShape == SHAPE_RECT
        || r.nShape == SHAPE_CRANK || r.nShape == SHAPE_CONVEX || r.nShape == SHAPE_CONCAVE;
}

int ObjectCount()
{
    // The clamp keeps a damaged header count from driving the loops beyond MAX_OBJECTS.
    if (!Doc().m_pObjects)
        return 0;
    return std::clamp(Doc().m_docHeader.nObjectCount, 0, MAX_OBJECTS);
}

bool RefersTo(const ObjectRecord& r, int n)
{
    if (r.nKind == OBJ_ARC)
        return r.bPattern && r.nPatternKind == n;
    if (r.nShape >= SHAPE_PLUS_BASE) {
        if (r.nShape - SHAPE_PLUS_BASE == n)
            return true;
        for (int k = 0; k < PARAM_FURTHER_PLUS_COUNT; ++k)
            if (r.anParam[PARAM_FURTHER_PLUS + k] == n)
                return true;
        return false;
    }
    if (HasSidePatterns(r)) {
        for (const EdgeRecord& side : r.aEdge)
            if (side.bPattern && side.nPatternKind == n)
                return true;
    }
    // Only the corner pattern is shifted by one: plus object 4 is stored here as 5, but as 4 in a
    // side or an arc.
    return r.bPattern && r.nPatternKind == n + 1;
}

void Renumber(ObjectRecord& r, int n)
{
    if (r.nKind == OBJ_ARC) {
        if (r.bPattern && r.nPatternKind > n)
            --r.nPatternKind;
        return;
    }
    if (r.nShape >= SHAPE_PLUS_BASE) {
        if (r.nShape - SHAPE_PLUS_BASE > n)
            --r.nShape;
        for (int k = 0; k < PARAM_FURTHER_PLUS_COUNT; ++k)
            if (r.anParam[PARAM_FURTHER_PLUS + k] > n)
                --r.anParam[PARAM_FURTHER_PLUS + k];
        return;
    }
    if (HasSidePatterns(r)) {
        for (EdgeRecord& side : r.aEdge)
            if (side.bPattern && side.nPatternKind > n)
                --side.nPatternKind;
    }
    // When plus object 4 goes, a stored 6 (index 5) becomes 5; the built-in hook's 0 is never
    // above n + 1 and stays.
    if (r.bPattern && r.nPatternKind > n + 1)
        --r.nPatternKind;
}

} // namespace

int FindPlusObjectUser(int n)
{
    const int count = ObjectCount();
    for (int i = 0; i < count; ++i)
        if (RefersTo(Doc().m_pObjects[i], n))
            return i;
    return -1;
}

void RemovePlusObject(int n)
{
    int& plusCount = Doc().m_docHeader.nPlusObjectCount;
    if (!Doc().m_pPlusObjects || n < 0 || n >= std::min(plusCount, int(PLUS_OBJECT_SLOTS)))
        return;
    const int count = ObjectCount();
    for (int i = 0; i < count; ++i)
        Renumber(Doc().m_pObjects[i], n);
    // With 10 held and n = 4, five records move down; for the last one it is zero. The ranges
    // overlap, hence memmove.
    const int after = std::min(plusCount, int(PLUS_OBJECT_SLOTS)) - n - 1;
    std::memmove(&Doc().m_pPlusObjects[n], &Doc().m_pPlusObjects[n + 1],
                 static_cast<size_t>(after) * sizeof(PlusObject));
    --plusCount;
}
