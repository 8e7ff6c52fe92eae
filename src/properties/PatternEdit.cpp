// The edits of "角模様" and "アーク模様": one handler for both groups. The row's name
// picks the field; where the two groups' rows of one name differ (the size rows' clamps,
// the kind list's numbering) the table holds one entry for each group. Rows of the hook
// and of a plus-object corner pattern that share a field keep their own clamps. None of
// these rows changes the outline.
#include "document/DocTables.h"
#include "platform/GridProperty.h"
#include "properties/PaneEdit.h"
#include "properties/PatternRows.h"

#include <algorithm>

namespace {

template <int32_t ObjectRecord::*FIELD, int CODE, int MIN, int MAX>
void EditNumber(PaneEdit& e)
{
    StoreField(e, e.Object().*FIELD, e.ClampedNumber(MIN, MAX), CODE);
}

template <int32_t ObjectRecord::*FIELD, int CODE, const ChoiceNames& OPTIONS>
void EditChoice(PaneEdit& e)
{
    StoreField(e, e.Object().*FIELD, ChoiceOf(e.row.GetValue().toString(), OPTIONS), CODE);
}

constexpr ChoiceNames APPLY = PATTERN_APPLY_NAMES;
constexpr ChoiceNames BASE_LINE = PATTERN_BASE_LINE_NAMES;
constexpr ChoiceNames DIRECTION = PATTERN_DIRECTION_NAMES;
constexpr ChoiceNames UP = ARC_PATTERN_UP_NAMES;

// "模様付加": 1 on, 0 off (the side switches store -1).
void EditPatternOn(PaneEdit& e)
{
    StoreField(e, e.Object().bPattern, e.row.GetValue().toBool() ? 1 : 0, 2761);
}

// "種別" of "角模様": 0 the hook, n plus object n - 1; brought into 0 .. count.
void EditCornerKind(PaneEdit& e)
{
    const int n = std::clamp(EntryNumber(e.row.GetValue().toString()), 0, PlusObjectCount());
    StoreField(e, e.Object().nPatternKind, n, 2769);
}

// "種別" of "アーク模様": the plus object's index itself, brought into the library.
// Without plus objects there is nothing to choose and nothing is written.
void EditArcKind(PaneEdit& e)
{
    const int nCount = PlusObjectCount();
    const int n = EntryNumber(e.row.GetValue().toString());
    if (nCount <= 0 || n < 0)
        return;
    StoreField(e, e.Object().nPatternKind, std::min(n, nCount - 1), 2769);
}

void EditFillKindRow(PaneEdit& e)
{
    FillTarget target;
    target.bPatternFill = TRUE;
    target.nTextureTarget = 3;
    target.nCode = 2771;
    EditFillKind(e, e.Object().fillPattern, target);
}

// "内面色": the colour alone; the fill kind stays.
void EditFillColor(PaneEdit& e)
{
    StoreField(e, e.Object().fillPattern.crFill, static_cast<COLORREF>(e.row.GetValue().toUInt()), 2772);
}

using O = ObjectRecord;
using G = PaneGroup;
using R = PaneRow;

struct PatternRowEdit {
    PaneGroup group;
    PaneRow row;
    RowEditFn fn;
};

constexpr PatternRowEdit PATTERN_ROW_EDITS[] = {
    {G::CornerPattern, R::PatternOn, &EditPatternOn},
    {G::ArcPattern, R::PatternOn, &EditPatternOn},
    {G::CornerPattern, R::PatternApply, &EditChoice<&O::nPatternApply, 2770, APPLY>},
    {G::CornerPattern, R::PatternKind, &EditCornerKind},
    {G::ArcPattern, R::PatternKind, &EditArcKind},
    {G::CornerPattern, R::PatternRound, &EditNumber<&O::nPatternRound, 2762, 0, 99>},
    {G::CornerPattern, R::PatternOuterWidth, &EditNumber<&O::nPatternWidth, 2763, 0, 99>},
    {G::CornerPattern, R::PatternInnerWidth, &EditNumber<&O::nPatternInner, 2764, 0, 99>},
    {G::CornerPattern, R::PatternStartOuter, &EditNumber<&O::nPatternStartOuter, 2765, 0, 99>},
    {G::CornerPattern, R::PatternStartInner, &EditNumber<&O::nPatternHeight, 2766, 0, 99>},
    {G::CornerPattern, R::PatternStartDistance, &EditNumber<&O::nPatternDistance, 2767, 0, 99>},
    {G::CornerPattern, R::PatternWidth, &EditNumber<&O::nPatternWidth, 2763, 0, 99>},
    {G::ArcPattern, R::PatternWidth, &EditNumber<&O::nPatternWidth, 2763, 5, 500>},
    {G::CornerPattern, R::PatternHeight, &EditNumber<&O::nPatternHeight, 2766, 0, 99>},
    {G::ArcPattern, R::PatternHeight, &EditNumber<&O::nPatternHeight, 2766, 5, 500>},
    {G::CornerPattern, R::PatternPosition, &EditNumber<&O::nPatternInner, 2764, -99, 99>},
    {G::CornerPattern, R::PatternBaseLine, &EditChoice<&O::nPatternRound, 2762, BASE_LINE>},
    {G::CornerPattern, R::PatternDirection, &EditChoice<&O::nPatternStartOuter, 2765, DIRECTION>},
    {G::ArcPattern, R::ArcPatternDistanceH, &EditNumber<&O::nPatternDistance, 2767, -500, 500>},
    {G::ArcPattern, R::ArcPatternDistanceV, &EditNumber<&O::nPatternInner, 2764, -500, 500>},
    {G::ArcPattern, R::ArcPatternUp, &EditChoice<&O::nPatternStartOuter, 2765, UP>},
    {G::CornerPattern, R::PatternLineWidth, &EditNumber<&O::nPatternLineWidth, 2768, 0, 20>},
    {G::ArcPattern, R::PatternLineWidth, &EditNumber<&O::nPatternLineWidth, 2768, 0, 20>},
    {G::CornerPattern, R::PatternFillKind, &EditFillKindRow},
    {G::ArcPattern, R::PatternFillKind, &EditFillKindRow},
    {G::CornerPattern, R::PatternFillColor, &EditFillColor},
    {G::ArcPattern, R::PatternFillColor, &EditFillColor},
};

} // namespace

RowEditFn FindPatternRowEdit(PaneGroup group, PaneRow row)
{
    for (const PatternRowEdit& entry : PATTERN_ROW_EDITS)
        if (entry.group == group && entry.row == row)
            return entry.fn;
    return nullptr;
}
