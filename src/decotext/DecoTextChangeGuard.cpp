#include "decotext/DecoTextChangeGuard.h"

#include "decotext/3DText.h"
#include "document/DocTables.h"

#include <algorithm>

int DecoTextChangeGuard::s_nDepth = 0;

DecoTextChangeGuard::DecoTextChangeGuard() : m_bOuter(s_nDepth++ == 0)
{
    if (!m_bOuter)
        return;
    // Refusals before the change are not the change's.
    DecoText().TakeRefusedPictures();
    const CDocTables& doc = Doc();
    for (int i = 0, count = doc.ObjectCount(); i < count; ++i)
        if (doc.m_pObjects[i].nKind == OBJ_TEXT)
            m_kept.push_back({i, doc.m_pObjects[i], doc.m_pObjectWork[i]});
}

DecoTextChangeGuard::~DecoTextChangeGuard()
{
    Restore();
    --s_nDepth;
}

int DecoTextChangeGuard::Restore()
{
    if (!m_bOuter)
        return 0;
    CDocTables& doc = Doc();
    for (int n : DecoText().TakeRefusedPictures()) {
        if (std::find(m_refused.begin(), m_refused.end(), n) == m_refused.end())
            m_refused.push_back(n);
        const auto kept = std::find_if(m_kept.begin(), m_kept.end(), [n](const Kept& k) { return k.n == n; });
        if (kept == m_kept.end() || n >= doc.ObjectCount() || doc.m_pObjects[n].nKind != OBJ_TEXT)
            continue;
        ObjectRecord& o = doc.m_pObjects[n];
        const uint32_t shown = o.pPicture;
        o = kept->record;
        doc.m_pObjectWork[n] = kept->work;
        // A build earlier in the change replaced the picture and let the old one go: the
        // record as it was gets its picture made again.
        if (o.pPicture != shown && !doc.GetPicture(o.pPicture)) {
            o.pPicture = shown;
            DecoText().Make3DText(n);
            DecoText().TakeRefusedPictures();
            o.nHalfWidth = kept->record.nHalfWidth;
            o.nHalfHeight = kept->record.nHalfHeight;
        }
    }
    return static_cast<int>(m_refused.size());
}
