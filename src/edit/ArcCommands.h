// The arc and arc-end popup commands as record changes over the document tables: copying
// an arc's pattern block or its end attributes into a held copy and applying it to the
// selected arcs, choosing the selected end, exchanging and copying end attributes, and
// reversing an arc's direction. The caller takes the undo snapshot where the command has
// one and redraws after.
#pragma once

#include "document/Records.h"

#include <array>
#include <cstddef>

class CDocTables;

// The arc pattern block of a record: bPattern through the whole fillPattern, 31 fields.
struct ArcPatternBlock {
    static constexpr size_t kFirst = offsetof(ObjectRecord, bPattern);
    static constexpr size_t kSize = offsetof(ObjectRecord, fillPattern) + sizeof(FillSpec) - kFirst;
    std::array<unsigned char, kSize> bytes{};
};
static_assert(ArcPatternBlock::kSize == 31 * 4);

// The main selection's pattern block or both its end records into the copy; FALSE
// without a main selection.
bool CopyArcPattern(const CDocTables& doc, ArcPatternBlock& copy);
bool CopyArcEnds(const CDocTables& doc, std::array<ArcEnd, 2>& copy);
// Every selected arc given the copy.
void ApplyArcPattern(CDocTables& doc, const ArcPatternBlock& copy);
void ApplyArcEnds(CDocTables& doc, const std::array<ArcEnd, 2>& copy);

// The selected end (DocHeader::nSubSel): 0 the start end, 9 the end end.
enum ArcEndChoice : int { END_START = 0, END_END = 9, END_OTHER = -1 };
// nSubSel set to 0 or 9, or END_OTHER: to the other end (9 when it was 0, else 0).
void SelectArcEnd(CDocTables& doc, int nChoice);
// The end record index (0 start, 1 end) of the selected end.
int SelectedEndIndex(const CDocTables& doc);

// The two end records exchanged on every arc of the document, or with bMainOnly on the
// main selection alone when it is an arc. TRUE when an arc was changed.
bool SwapEndAttributes(CDocTables& doc, bool bMainOnly);
// The main selection's end record nFrom copied over nTo (0 start, 1 end). FALSE without
// a main selection.
bool CopyEndToEnd(CDocTables& doc, int nFrom, int nTo);

// Every selected arc exchanges its end objects, connection points and end points (its
// end attributes stay, so its decorations change places on the line), with its control
// points in reverse order.
void ReverseArcDirection(CDocTables& doc);
