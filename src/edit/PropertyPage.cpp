// The property pane's page for the selection (see PropertyPage.h).
#include "edit/PropertyPage.h"

#include "edit/Selection.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace {

// The index is used unchecked, so the callers test it first: one through HasMainSelection, the
// other with its own range check. An nSelEdge outside 0..3 counts as no side.
int PageOf(const CDocTables& doc, int nObject, int nSelEdge, int nSubSel)
{
    const bool bSide = nSelEdge >= 0 && nSelEdge <= 3;
    switch (doc.m_pObjects[nObject].nKind) {
    case OBJ_NODE:
        return bSide ? PAGE_EDGE : PAGE_NODE;
    case OBJ_ARC:
        return (nSubSel == 0 || nSubSel == 9) ? PAGE_ARC_END : PAGE_ARC;
    case OBJ_TEXT:
        return bSide ? PAGE_EDGE : PAGE_TEXT;
    default:
        return PAGE_NONE;
    }
}

} // namespace

int PropertyPageFor(const CDocTables& doc, int nSelEdge)
{
    if (!HasMainSelection(doc))
        return PAGE_VIEW;
    return PageOf(doc, doc.m_docHeader.nMainSel, nSelEdge, doc.m_docHeader.nSubSel);
}

int ObjectPropertyPage(const CDocTables& doc, int nObject)
{
    if (nObject < 0 || nObject >= doc.ObjectCount())
        return PAGE_NONE;
    return PageOf(doc, nObject, -1, -1);
}

std::vector<int> ObjectsOfEachPage(const CDocTables& doc, size_t& nEachPage)
{
    std::map<std::pair<int, int>, std::pair<int, int>> seen; // (kind, shape) -> (count, first)
    for (int n = 0; n < doc.ObjectCount(); ++n) {
        // Objects without a page are not counted, so they take no place in the result.
        if (ObjectPropertyPage(doc, n) == PAGE_NONE)
            continue;
        const ObjectRecord& o = doc.m_pObjects[n];
        // The first object of a (kind, shape) stores its index; later ones find the entry and just
        // raise its count.
        auto [it, added] = seen.try_emplace({o.nKind, o.nShape}, 0, n);
        ++it->second.first;
    }
    std::vector<std::pair<int, int>> byCount;
    for (const auto& [shape, found] : seen)
        byCount.push_back(found);
    // Stable, so equal counts keep the map's order: lower kind first, then lower shape.
    std::stable_sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<int> objects;
    std::vector<int> others;
    std::set<int> pages;
    // With counts node shape A 5, node shape B 3 and one arc, objects gets A and the arc, others
    // gets B, and nEachPage is 2.
    for (const auto& [count, n] : byCount)
        (pages.insert(ObjectPropertyPage(doc, n)).second ? objects : others).push_back(n);
    nEachPage = objects.size();
    objects.insert(objects.end(), others.begin(), others.end());
    return objects;
}
