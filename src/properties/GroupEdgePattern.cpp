// "辺模様": the plus object drawn on the selected side of the shown node or decorated
// text. Every edit is a side edit as in "辺": the side selected now, the linked opposite
// side brought in line, the same side of the rest of the selection given the field.
// "左右対称" and "重なり度" share one field: -1 is not mirrored, 0..99 mirrored with
// that overlap, so an overlap typed turns mirroring on.
#include "document/DocTables.h"
#include "platform/GridProperty.h"
#include "properties/PaneEdit.h"
#include "properties/PatternRows.h"
#include "properties/PropertiesWnd.h"
#include "view/CorvinView.h"

#include <algorithm>

namespace {

// "左右対称": on stores the overlap 0, off -1.
int32_t Mirror(const PaneEdit& e)
{
    return e.row.GetValue().toBool() ? 0 : -1;
}

COLORREF Colour(const PaneEdit& e)
{
    return static_cast<COLORREF>(e.row.GetValue().toUInt());
}

// "種別": entries number the plus objects from 001. Without plus objects, or with a text
// that names none, nothing is written.
void EditKind(PaneEdit& e)
{
    const int s = SelectedSide(e);
    const int nCount = PlusObjectCount();
    const int n = EntryNumber(e.row.GetValue().toString());
    if (s < 0 || nCount <= 0 || n < 1)
        return;
    StoreSideField(e, s, e.Object().aEdge[s].nPatternKind, std::min(n, nCount) - 1, 2791);
}

void EditFillColor(PaneEdit& e)
{
    if (const int s = SelectedSide(e); s >= 0)
        StoreSideField(e, s, e.Object().aEdge[s].fill.crFill, Colour(e), 2797);
}

// "内面種別": the side's fill, its dialogs previewing on that side. The opposite side
// takes the fill before the rest of the selection does.
void EditFillKindRow(PaneEdit& e)
{
    const int s = SelectedSide(e);
    if (s < 0)
        return;
    FillTarget target;
    target.nEdge = s;
    target.bEdgeFill = TRUE;
    target.nTextureTarget = 2;
    target.nTextureEdge = s;
    target.nCode = 27965;
    const int n = e.nObject;
    target.fnBeforeCopy = [n, s] { CopyEdgeToOpposite(n, s); };
    EditFillKind(e, e.Object().aEdge[s].fill, target);
}

using E = EdgeRecord;
using R = PaneRow;

struct EdgePatternRowEdit {
    PaneRow row;
    RowEditFn fn;
};

constexpr EdgePatternRowEdit EDGE_PATTERN_ROW_EDITS[] = {
    {R::PatternOn, &EditSideRow<&E::bPattern, 2790, &SideSwitchValue>},
    {R::EdgePatternMirror, &EditSideRow<&E::nPatternMirror, 27905, &Mirror>},
    {R::EdgePatternOverlap, &EditSideRow<&E::nPatternMirror, 27905, &RowNumber<0, 99>>},
    {R::EdgePatternFlipH, &EditSideRow<&E::bPatternFlipH, 27906, &SideSwitchValue>},
    {R::EdgePatternFlipV, &EditSideRow<&E::bPatternFlipV, 27907, &SideSwitchValue>},
    {R::PatternKind, &EditKind},
    {R::PatternWidth, &EditSideRow<&E::nPatternWidth, 2792, &RowNumber<0, 99>>},
    {R::PatternHeight, &EditSideRow<&E::nPatternHeight, 2793, &RowNumber<0, 99>>},
    {R::EdgePatternPosH, &EditSideRow<&E::nPatternPosH, 2794, &RowNumber<-99, 99>>},
    {R::EdgePatternPosV, &EditSideRow<&E::nPatternPosV, 2795, &RowNumber<-99, 99>>},
    {R::PatternLineWidth, &EditSideRow<&E::nPatternLineWidth, 2796, &RowNumber<0, 20>>},
    {R::PatternFillKind, &EditFillKindRow},
    {R::PatternFillColor, &EditFillColor},
};

// "種別": the stored plus object's name alone (brought into the library), and the
// entries "%03d %s" numbered from 001; empty without plus objects.
std::unique_ptr<CGridProperty> MakeKindRow(int nStored)
{
    const int nCount = PlusObjectCount();
    const QString shown = nCount > 0 ? PlusObjectName(std::clamp(nStored, 0, nCount - 1)) : QString();
    auto row = CGridProperty::MakeList(
        QString::fromUtf8("種別"), shown,
        QString::fromUtf8("辺模様種別を指定します。\n※ プラスオブジェクトが登録されていないときは表示されません。"));
    row->AllowEdit(false);
    for (int n = 1; n <= nCount; ++n)
        row->AddOption(PlusObjectEntry(n, n - 1));
    return row;
}

} // namespace

bool CPropertiesWnd::AddEdgePatternGroup()
{
    const CDocTables& doc = Doc();
    const int n = m_nShownObject;
    const int s = View() ? View()->m_nSelEdge : -1;
    if (!Grid() || n < 0 || n >= doc.ObjectCount() || s < 0 || s > 3)
        return false;
    const EdgeRecord& side = doc.m_pObjects[n].aEdge[s];
    const char* const sizeRange = "(0[極小]～%d[極大])";

    std::vector<std::unique_ptr<CGridProperty>> rows;
    rows.push_back(MakeSwitchRow("模様付加", side.bPattern, "辺に模様を付けるかどうかを指定します。"));
    rows.push_back(MakeSwitchRow("左右対称", side.nPatternMirror != -1, "模様を左右対称にセットするかどうかを指定します。"));
    rows.push_back(MakeRangeNumber("重なり度", std::clamp(side.nPatternMirror, 0, 99), 0, 99,
                                   "左右対称にセット時に左右の重なり度合いを指定します。\n",
                                   QString::asprintf(sizeRange, 99)));
    rows.push_back(MakeSwitchRow("左右逆転", side.bPatternFlipH, "模様の左右を逆転させるかどうかを指定します。"));
    rows.push_back(MakeSwitchRow("上下逆転", side.bPatternFlipV, "模様の上下を逆転させるかどうかを指定します。"));
    rows.push_back(MakeKindRow(side.nPatternKind));
    rows.push_back(MakeRangeNumber("幅", side.nPatternWidth, 0, 99, "辺模様の幅を指定します。\n",
                                   QString::asprintf(sizeRange, 99)));
    rows.push_back(MakeRangeNumber("高さ", side.nPatternHeight, 0, 99, "辺模様の高さを指定します。\n",
                                   QString::asprintf(sizeRange, 99)));
    rows.push_back(MakeRangeNumber("水平位置", side.nPatternPosH, -99, 99, "辺模様の水平位置を指定します。\n",
                                   QString::asprintf("(%d[最も左側]～%d[最も右側])", 99, -99)));
    rows.push_back(MakeRangeNumber("垂直位置", side.nPatternPosV, -99, 99, "辺模様の垂直位置を指定します。\n",
                                   QString::asprintf("(%d[最も下側]～%d[最も上側])", -99, 99)));
    rows.push_back(CGridProperty::MakeNumber(QString::fromUtf8("枠線太さ"), side.nPatternLineWidth, 0, 20,
                                             QString::fromUtf8("辺模様枠線太さを指定します。\n(0～20ピクセル)")));
    rows.push_back(MakePatternFillKindRow(side.fill, "オブジェクトの内側の塗りつぶし種別を指定します。"));
    rows.push_back(MakePatternFillColorRow(side.fill, "辺模様の内面色を指定します。"));
    auto group = GroupOfRows(GroupName(PaneGroup::EdgePattern), std::move(rows));
    if (!group)
        return false;
    AddExpandedGroup(std::move(group));
    return true;
}

RowEditFn FindEdgePatternRowEdit(PaneGroup group, PaneRow row)
{
    if (group != PaneGroup::EdgePattern)
        return nullptr;
    for (const EdgePatternRowEdit& entry : EDGE_PATTERN_ROW_EDITS)
        if (entry.row == row)
            return entry.fn;
    return nullptr;
}
