#include "edit/ObjectPicture.h"

#include "graphics/GIFSub.h"

void ReplaceObjectPicture(CDocTables& doc, int n, std::shared_ptr<Picture> picture)
{
    ObjectRecord& o = doc.m_pObjects[n];
    const uint32_t old = o.pPicture;
    o.pPicture = doc.m_pictures.Add(std::move(picture));
    if (old == 0)
        return;
    // Another object may share the old picture (a copy): it keeps it.
    bool shared = false;
    for (int i = 0, count = doc.ObjectCount(); i < count && !shared; ++i)
        shared = doc.m_pObjects[i].pPicture == old;
    if (!shared)
        doc.m_pictures.Release(old);
}

BOOL ReduceToTransparentGif(CDocTables& doc, int n, COLORREF& c)
{
    std::shared_ptr<Picture> picture = doc.m_pictures.Shared(doc.m_pObjects[n].pPicture);
    CGIFSub gif;
    if (!picture || !gif.MakeTransparentGif(picture, c))
        return FALSE;
    ReplaceObjectPicture(doc, n, std::move(picture));
    return TRUE;
}
