/*
 * Edits arcs directly in the document tables: pattern and end attributes go through a copy held by
 * the caller, while the other commands change records in place. The apply and reverse commands run
 * over the selected arcs through ForEachSelectedArc, which skips other kinds. The copy commands
 * read the main selection, and SwapEndAttributes scans the whole table.
 */
#include "edit/ArcCommands.h"

#include "document/DocTables.h"
#include "edit/Selection.h"

#include <cstring>
#include <utility>

namespace {

// Reading or writing kSize bytes from here covers every field from bPattern to the end of
// fillPattern, 124 bytes, so a field moved into or out of that range of ObjectRecord changes what
// is copied.
unsigned char* PatternOf(ObjectRecord& o)
{
    return reinterpret_cast<unsigned char*>(&o) + ArcPatternBlock::kFirst;
}

template <typename Fn>
void ForEachSelectedArc(CDocTables& doc, Fn&& fn)
{
    ForEachSelected(doc, [&](int i) {
        if (doc.m_pObjects[i].nKind == OBJ_ARC)
            fn(doc.m_pObjects[i]);
    });
}

// Control points a and b (x, y pairs of anParam) exchanged.
void SwapControlPoints(ObjectRecord& o, int a, int b)
{
    std::swap(o.anParam[2 * a], o.anParam[2 * b]);
    std::swap(o.anParam[2 * a + 1], o.anParam[2 * b + 1]);
}

} // namespace

bool CopyArcPattern(const CDocTables& doc, ArcPatternBlock& copy)
{
    if (!HasMainSelection(doc))
        return false;
    std::memcpy(copy.bytes.data(), PatternOf(doc.m_pObjects[doc.m_docHeader.nMainSel]), ArcPatternBlock::kSize);
    return true;
}

bool CopyArcEnds(const CDocTables& doc, std::array<ArcEnd, 2>& copy)
{
    if (!HasMainSelection(doc))
        return false;
    const ObjectRecord& o = doc.m_pObjects[doc.m_docHeader.nMainSel];
    copy = {o.aArcEnd[0], o.aArcEnd[1]};
    return true;
}

void ApplyArcPattern(CDocTables& doc, const ArcPatternBlock& copy)
{
    ForEachSelectedArc(doc, [&](ObjectRecord& o) { std::memcpy(PatternOf(o), copy.bytes.data(), ArcPatternBlock::kSize); });
}

void ApplyArcEnds(CDocTables& doc, const std::array<ArcEnd, 2>& copy)
{
    ForEachSelectedArc(doc, [&](ObjectRecord& o) {
        o.aArcEnd[0] = copy[0];
        o.aArcEnd[1] = copy[1];
    });
}

void SelectArcEnd(CDocTables& doc, int nChoice)
{
    int& sub = doc.m_docHeader.nSubSel;
    if (nChoice == END_OTHER)
        sub = sub == END_START ? END_END : END_START;
    else
        sub = nChoice;
}

int SelectedEndIndex(const CDocTables& doc)
{
    return doc.m_docHeader.nSubSel != 0 ? 1 : 0;
}

bool SwapEndAttributes(CDocTables& doc, bool bMainOnly)
{
    bool bChanged = false;
    const int nMain = doc.m_docHeader.nMainSel;
    for (int i = 0, count = doc.ObjectCount(); i < count; ++i) {
        ObjectRecord& o = doc.m_pObjects[i];
        // The selection flags play no part here. With bMainOnly and a main selection of -1 no
        // index matches, and the result is FALSE.
        if (o.nKind != OBJ_ARC || (bMainOnly && i != nMain))
            continue;
        std::swap(o.aArcEnd[0], o.aArcEnd[1]);
        bChanged = true;
    }
    return bChanged;
}

bool CopyEndToEnd(CDocTables& doc, int nFrom, int nTo)
{
    // The range test guards the two-element aArcEnd; equal indices pass and copy the record onto
    // itself.
    if (!HasMainSelection(doc) || nFrom < 0 || nFrom > 1 || nTo < 0 || nTo > 1)
        return false;
    ObjectRecord& o = doc.m_pObjects[doc.m_docHeader.nMainSel];
    o.aArcEnd[nTo] = o.aArcEnd[nFrom];
    return true;
}

void ReverseArcDirection(CDocTables& doc)
{
    ForEachSelectedArc(doc, [](ObjectRecord& o) {
        std::swap(o.anEndObjectId[0], o.anEndObjectId[1]);
        std::swap(o.anEndPoint[0], o.anEndPoint[1]);
        std::swap(o.aptEnd[0], o.aptEnd[1]);
        // Three points: the first and last change places and the middle one stays.
        if (o.nArcKind == ARC_CURVE2) {
            SwapControlPoints(o, 0, 2);
        } else if (o.nArcKind == ARC_CURVE3 || (o.nArcKind >= ARC_TRAIN && o.nArcKind <= ARC_WIDE_CURVE)) {
            // Five points 0 1 2 3 4 become 4 3 2 1 0, point 2 staying in place; without this the
            // curve would run through its points in the wrong order from the new start.
            SwapControlPoints(o, 0, 4);
            SwapControlPoints(o, 1, 3);
        }
    });
}
