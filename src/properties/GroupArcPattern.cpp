// "アーク模様": the plus object drawn near the middle of the shown arc. Unlike the
// corner pattern its kind has no built-in entry: the list numbers the plus objects from
// 000. Its edits go through the handler the corner pattern's rows use (PatternEdit.cpp).
#include "document/DocTables.h"
#include "platform/GridProperty.h"
#include "properties/PatternRows.h"
#include "properties/PropertiesWnd.h"

#include <algorithm>

namespace {

// "種別": the stored plus object brought into the library; empty without plus objects.
std::unique_ptr<CGridProperty> MakeArcKindRow(int nStored)
{
    const int nCount = PlusObjectCount();
    const int k = std::clamp(nStored, 0, std::max(nCount - 1, 0));
    auto row = CGridProperty::MakeList(QString::fromUtf8("種別"), nCount > 0 ? PlusObjectEntry(k, k) : QString(),
                                       QString::fromUtf8("アーク模様種別を指定します。"));
    row->AllowEdit(false);
    for (int i = 0; i < nCount; ++i)
        row->AddOption(PlusObjectEntry(i, i));
    return row;
}

QString Range(int nMin, int nMax)
{
    return QString::asprintf("(%d～%d)", nMin, nMax);
}

} // namespace

bool CPropertiesWnd::AddArcPatternGroup()
{
    const CDocTables& doc = Doc();
    const int n = m_nShownObject;
    if (!Grid() || n < 0 || n >= doc.ObjectCount())
        return false;
    const ObjectRecord& o = doc.m_pObjects[n];

    std::vector<std::unique_ptr<CGridProperty>> rows;
    rows.push_back(MakeSwitchRow("模様付加", o.bPattern, "アークに模様を付けるかどうかを指定します。"));
    rows.push_back(MakeArcKindRow(o.nPatternKind));
    rows.push_back(MakeRangeNumber("幅", o.nPatternWidth, 5, 500, "アーク模様の幅を指定します。\n", Range(5, 500)));
    rows.push_back(MakeRangeNumber("高さ", o.nPatternHeight, 5, 500, "アーク模様の高さを指定します。\n", Range(5, 500)));
    rows.push_back(MakeRangeNumber("水平距離", o.nPatternDistance, -500, 500,
                                   "始点と終点の中間からアーク模様中心までの水平距離を指定します。\n", Range(-500, 500)));
    rows.push_back(MakeRangeNumber("垂直距離", o.nPatternInner, -500, 500,
                                   "始点と終点の中間からアーク模様中心までの垂直距離を指定します。\n", Range(-500, 500)));
    rows.push_back(MakeChoiceRow("上の方向", ARC_PATTERN_UP_NAMES, o.nPatternStartOuter,
                                 "アーク模様の上をどの方向にするかを指定します。"));
    rows.push_back(CGridProperty::MakeNumber(QString::fromUtf8("枠線太さ"), o.nPatternLineWidth, 0, 20,
                                             QString::fromUtf8("アーク模様の枠線太さを指定します。\n(0～20ピクセル)")));
    rows.push_back(MakePatternFillKindRow(o.fillPattern, "アーク模様の内側の塗りつぶし種別を指定します。"));
    rows.push_back(MakePatternFillColorRow(o.fillPattern, "アーク模様の内面色を指定します。"));
    auto group = GroupOfRows(GroupName(PaneGroup::ArcPattern), std::move(rows));
    if (!group)
        return false;
    AddExpandedGroup(std::move(group));
    return true;
}
