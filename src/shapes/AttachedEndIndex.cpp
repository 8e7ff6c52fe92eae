// One pass over the table for the arc ends hanging on objects (see AttachedEndIndex.h).
#include "shapes/AttachedEndIndex.h"

#include "shapes/ArcSubInternal.h"

#include <algorithm>
#include <tuple>

namespace {

auto Key(const AttachedEnd& a)
{
    // The tuple holds references into a, so it must not outlive the element. Arc and end make each
    // key distinct, so an unstable sort still gives one order.
    return std::tie(a.nId, a.nPoint, a.nArc, a.nEnd);
}

} // namespace

AttachedEndIndex::AttachedEndIndex()
{
    const int count = arcsub::ObjectCount();
    for (int i = 0; i < count; ++i) {
        if (!arcsub::IsArc(i))
            continue;
        const ObjectRecord& o = Doc().m_pObjects[i];
        for (int e = 0; e < 2; ++e)
            m_ends.push_back(AttachedEnd{o.anEndObjectId[e], o.anEndPoint[e], i, e});
    }
    std::sort(m_ends.begin(), m_ends.end(), [](const AttachedEnd& a, const AttachedEnd& b) { return Key(a) < Key(b); });
}

std::span<const AttachedEnd> AttachedEndIndex::EndsOf(int nId) const
{
    const auto byId = [](const AttachedEnd& a, const AttachedEnd& b) { return a.nId < b.nId; };
    // Comparing ids alone works because the id leads the sort key. An unknown id gives an empty
    // span; spans die with the index.
    const auto range = std::equal_range(m_ends.begin(), m_ends.end(), AttachedEnd{nId, 0, 0, 0}, byId);
    return {range.first, range.second};
}
