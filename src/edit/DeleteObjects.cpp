/*
 * Removes the selected objects by closing up the object table, or clears just the separately
 * placed texts of the selection. Ids and picture handles of the dropped objects are collected
 * while the table is packed. Only afterwards are the arcs that remain detached from them and the
 * pictures released, because both steps must see only the kept objects.
 */
#include "edit/DeleteObjects.h"

#include "document/DocTables.h"
#include "edit/Selection.h"

#include <algorithm>
#include <vector>

namespace {

// The ends of the kept arcs that hang on one of the dropped ids become free ends where
// they stand.
void FreeEndsOnDropped(CDocTables& doc, std::vector<int>& droppedIds)
{
    std::sort(droppedIds.begin(), droppedIds.end());
    for (int i = 0, count = doc.ObjectCount(); i < count; ++i) {
        ObjectRecord& o = doc.m_pObjects[i];
        if (o.nKind != OBJ_ARC)
            continue;
        for (int e = 0; e < 2; ++e) {
            if (!std::binary_search(droppedIds.begin(), droppedIds.end(), o.anEndObjectId[e]))
                continue;
            // The stored coordinates are not touched, so the end stays where it was.
            o.anEndObjectId[e] = -1;
            o.anEndPoint[e] = -2;
        }
    }
}

// Releases the dropped pictures that no kept record holds too.
void ReleaseDroppedPictures(CDocTables& doc, std::vector<uint32_t>& dropped)
{
    std::vector<uint32_t> kept;
    for (int i = 0, count = doc.ObjectCount(); i < count; ++i)
        if (doc.m_pObjects[i].pPicture != 0)
            kept.push_back(doc.m_pObjects[i].pPicture);
    std::sort(kept.begin(), kept.end());
    std::sort(dropped.begin(), dropped.end());
    // Several dropped objects may share a picture; without this its handle would be released more
    // than once.
    dropped.erase(std::unique(dropped.begin(), dropped.end()), dropped.end());
    for (uint32_t handle : dropped)
        if (!std::binary_search(kept.begin(), kept.end(), handle))
            doc.m_pictures.Release(handle);
}

} // namespace

bool DeleteSelectedObjects(CDocTables& doc)
{
    if (CountSelected(doc) == 0)
        return false;
    std::vector<int> droppedIds;
    std::vector<uint32_t> droppedPictures;
    const int count = doc.ObjectCount();
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        if (IsSelected(doc, i)) {
            droppedIds.push_back(doc.m_pObjects[i].nId);
            if (doc.m_pObjects[i].pPicture != 0)
                droppedPictures.push_back(doc.m_pObjects[i].pPicture);
            continue;
        }
        // Kept objects move down in order: with 1 and 3 of five selected, 2 goes to slot 1 and 4
        // to slot 2. kept never exceeds i, so no unread slot is overwritten.
        if (kept != i) {
            doc.m_pObjects[kept] = doc.m_pObjects[i];
            doc.m_pObjectWork[kept] = doc.m_pObjectWork[i];
        }
        doc.m_pObjectWork[kept].bSelected = FALSE;
        ++kept;
    }
    // The slots left behind hold no stale picture handle.
    for (int i = kept; i < count; ++i) {
        doc.m_pObjects[i] = ObjectRecord{};
        doc.m_pObjectWork[i] = ObjectWork{};
    }
    // Must come before the two calls below, which go through the table up to this count.
    doc.m_docHeader.nObjectCount = kept;
    doc.m_docHeader.nMainSel = -1;
    FreeEndsOnDropped(doc, droppedIds);
    ReleaseDroppedPictures(doc, droppedPictures);
    for (int i = 0; i < kept; ++i)
        doc.m_pObjectWork[i].nTextLines = 0;
    return true;
}

bool DeleteSeparatedTexts(CDocTables& doc)
{
    bool bDeleted = false;
    ForEachSelected(doc, [&](int i) {
        ObjectRecord& o = doc.m_pObjects[i];
        // Only texts that are both separate and not empty count, so the result is true only if a
        // text was really removed.
        if (!o.bTextSeparate || o.szText[0] == '\0')
            return;
        o.szText[0] = '\0';
        o.bTextSeparate = FALSE;
        doc.m_pObjectWork[i].nTextLines = 0;
        bDeleted = true;
    });
    return bDeleted;
}
