/*
 * Resolves object ids to table indexes, by scanning the table or, while a scope object lives,
 * through one shared hash index that nested scopes reuse and only the scope that made it deletes.
 */
#include "shapes/ArcSub.h"

#include "shapes/ArcSubInternal.h"

#include <algorithm>
#include <unordered_map>

using namespace arcsub;

namespace {

// The first index of each id in the table, while an IdIndexScope lives.
std::unordered_map<int, int>* g_pIdIndex = nullptr;

} // namespace

CArcSub::IdIndexScope::IdIndexScope()
{
    if (g_pIdIndex)
        return;
    m_bOwner = true;
    const int count = ObjectCount();
    g_pIdIndex = new std::unordered_map<int, int>();
    g_pIdIndex->reserve(static_cast<size_t>(std::max(count, 0)));
    // try_emplace keeps the first index of a duplicated id, the same answer the scan in
    // FindObjectIndex gives.
    for (int i = 0; i < count; ++i)
        g_pIdIndex->try_emplace(Doc().m_pObjects[i].nId, i);
}

CArcSub::IdIndexScope::~IdIndexScope()
{
    if (!m_bOwner)
        return;
    delete g_pIdIndex;
    g_pIdIndex = nullptr;
}

int CArcSub::FindObjectIndex(int nId)
{
    if (g_pIdIndex) {
        const auto found = g_pIdIndex->find(nId);
        return found == g_pIdIndex->end() ? -1 : found->second;
    }
    const int count = ObjectCount();
    for (int i = 0; i < count; ++i) {
        if (Doc().m_pObjects[i].nId == nId)
            return i;
    }
    return -1;
}
