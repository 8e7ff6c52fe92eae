// What the pattern groups share: "角模様" and "アーク模様" of the shown node or arc, "辺"
// and "辺模様" of its selected side. The plus-object list entries, rows whose options
// stand for stored numbers by their position, the fill-kind row of a pattern's fill, and
// the side edit every row of the side groups goes through.
#pragma once

#include "document/Records.h"
#include "edit/CopyAttribute.h"
#include "properties/PaneEdit.h"

#include <QString>

#include <memory>
#include <span>
#include <vector>

class CGridProperty;

// The options of the list rows, in the order of the numbers they store.
inline constexpr const char* PATTERN_APPLY_NAMES[] = {"凸凹両方", "凸のみ", "凹のみ"};
inline constexpr const char* PATTERN_BASE_LINE_NAMES[] = {"２等分線", "垂直線", "水平線"};
inline constexpr const char* PATTERN_DIRECTION_NAMES[] = {"外向き", "内向き"};
inline constexpr const char* ARC_PATTERN_UP_NAMES[] = {"上", "右", "下", "左"};
inline constexpr const char* EDGE_LINK_NAMES[] = {"しない", "順連動", "逆連動"};
using ChoiceNames = std::span<const char* const>;

// The plus objects in the library, and the name of plus object i (0-based) as shown.
int PlusObjectCount();
QString PlusObjectName(int i);
// "%03d %s" of nNumber and the name of plus object i.
QString PlusObjectEntry(int nNumber, int i);
// The number in the first three characters of a chosen entry; -1 when there is none.
int EntryNumber(const QString& strEntry);

// A list row that refuses free text, showing option nShown (the first option for a
// number past the list).
std::unique_ptr<CGridProperty> MakeChoiceRow(const char* name, ChoiceNames options, int nShown,
                                             const char* description);
// The position of a chosen text among the options; 0 for any other text.
int ChoiceOf(const QString& strText, ChoiceNames options);
// A number row whose description is the text followed by the range, the range text being
// formatted with the limits (in the order given by the caller).
std::unique_ptr<CGridProperty> MakeRangeNumber(const char* name, int nValue, int nMin, int nMax,
                                               const char* description, const QString& strRange);
std::unique_ptr<CGridProperty> MakeSwitchRow(const char* name, BOOL bValue, const char* description);
// "内面種別" of a pattern's fill: every fill kind, "設定色" included, with the change
// entries for a fill that already is a gradation or a texture.
std::unique_ptr<CGridProperty> MakePatternFillKindRow(const FillSpec& fill, const char* description);
// "内面色" of a pattern's fill: a colour that cannot be none.
std::unique_ptr<CGridProperty> MakePatternFillColorRow(const FillSpec& fill, const char* description);
// Group strGroup holding the rows; null when a row could not be made.
std::unique_ptr<CGridProperty> GroupOfRows(const QString& strGroup, std::vector<std::unique_ptr<CGridProperty>> rows);

// A field of the shown object set to v: nothing when it holds v already; otherwise
// written, and the rest of the selection gets it too under nCode.
template <typename T>
void StoreField(PaneEdit& e, T& field, T v, int nCode);

// The side the view has selected now (0..3), -1 when none is.
int SelectedSide(const PaneEdit& e);
// A field of side nSide of the shown object set to v: nothing when it holds v already;
// otherwise written, the linked opposite side brought in line, the same side of the
// rest of the selection given it under nCode (and the outline flag set when asked).
template <typename T>
void StoreSideField(PaneEdit& e, int nSide, T& field, T v, int nCode, bool bOutline = false);

template <typename T>
void StoreField(PaneEdit& e, T& field, T v, int nCode)
{
    if (field == v)
        return;
    field = v;
    e.Changed(nCode);
}

template <typename T>
void StoreSideField(PaneEdit& e, int nSide, T& field, T v, int nCode, bool bOutline)
{
    if (field == v)
        return;
    field = v;
    CopyEdgeToOpposite(e.nObject, nSide);
    e.Changed(nCode, bOutline);
}

// A side switch's value as stored: -1 on, 0 off.
int32_t SideSwitchValue(const PaneEdit& e);
// A number row's value brought into MIN..MAX.
template <int MIN, int MAX>
int32_t RowNumber(const PaneEdit& e)
{
    return e.ClampedNumber(MIN, MAX);
}

// The row edit of field FIELD of the selected side, set to the row's value as GET reads
// it (nothing while no side is selected).
template <auto FIELD, int CODE, int32_t (*GET)(const PaneEdit&), bool OUTLINE = false>
void EditSideRow(PaneEdit& e)
{
    if (const int s = SelectedSide(e); s >= 0)
        StoreSideField(e, s, e.Object().aEdge[s].*FIELD, GET(e), CODE, OUTLINE);
}
