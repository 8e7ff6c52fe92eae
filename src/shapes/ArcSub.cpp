#include "shapes/ArcSub.h"

#include "shapes/ArcSubInternal.h"

#include <algorithm>

using namespace arcsub;

namespace {

// The index of the IndexScope that lives, if any.
const std::vector<std::pair<int, int>>* s_pIndex = nullptr;

} // namespace

int CArcSub::FindObjectIndex(int nId)
{
    if (s_pIndex) {
        // The pairs are sorted by id and then by index: the first of the id is the one.
        const auto found = std::lower_bound(s_pIndex->begin(), s_pIndex->end(), std::pair<int, int>{nId, -1});
        return found != s_pIndex->end() && found->first == nId ? found->second : -1;
    }
    const int count = ObjectCount();
    for (int i = 0; i < count; ++i) {
        if (Doc().m_pObjects[i].nId == nId)
            return i;
    }
    return -1;
}

CArcSub::IndexScope::IndexScope()
    : m_pPrevious(s_pIndex)
{
    const int count = ObjectCount();
    m_index.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        m_index.emplace_back(Doc().m_pObjects[i].nId, i);
    std::sort(m_index.begin(), m_index.end());
    s_pIndex = &m_index;
}

CArcSub::IndexScope::~IndexScope()
{
    s_pIndex = m_pPrevious;
}
