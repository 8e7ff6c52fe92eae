// "辺": the side of the shown node or decorated text that the view has selected
// (CCorvinView::m_nSelEdge): whether it is drawn, its dent, and its link with the
// opposite side. The side is read again when an edit arrives, so an edit reaches the side
// selected at that time. A linked side is carried to its opposite after each edit (its
// dent negated for a reversed link); choosing a link writes the link alone into both
// sides, which stay as they are until the next edit of either.
#include "document/DocTables.h"
#include "platform/GridProperty.h"
#include "properties/PaneEdit.h"
#include "properties/PatternRows.h"
#include "properties/PropertiesWnd.h"
#include "view/CorvinView.h"

namespace {

// Images and decorated texts have no drawn or dented sides of their own: only the link
// applies to them.
bool HasDrawnSides(const ObjectRecord& o)
{
    return o.nKind == OBJ_NODE && o.nShape != SHAPE_IMAGE;
}

void EditLink(PaneEdit& e)
{
    const int s = SelectedSide(e);
    if (s < 0)
        return;
    const int32_t nLink = ChoiceOf(e.row.GetValue().toString(), EDGE_LINK_NAMES);
    EdgeRecord* sides = e.Object().aEdge;
    if (sides[s].nLink == nLink)
        return;
    sides[s].nLink = nLink;
    sides[(s + 2) % 4].nLink = nLink;
    e.Changed(2789);
}

struct EdgeRowEdit {
    PaneRow row;
    RowEditFn fn;
};

constexpr EdgeRowEdit EDGE_ROW_EDITS[] = {
    {PaneRow::EdgeDraw, &EditSideRow<&EdgeRecord::bDraw, 2787, &SideSwitchValue>},
    // The outline changes with the dent.
    {PaneRow::EdgeDent, &EditSideRow<&EdgeRecord::nDent, 2788, &RowNumber<-99, 99>, true>},
    {PaneRow::EdgeLink, &EditLink},
};

} // namespace

bool CPropertiesWnd::AddEdgeGroup()
{
    const CDocTables& doc = Doc();
    const int n = m_nShownObject;
    const int s = View() ? View()->m_nSelEdge : -1;
    if (!Grid() || n < 0 || n >= doc.ObjectCount() || s < 0 || s > 3)
        return false;
    const ObjectRecord& o = doc.m_pObjects[n];
    const EdgeRecord& side = o.aEdge[s];

    std::vector<std::unique_ptr<CGridProperty>> rows;
    if (HasDrawnSides(o)) {
        rows.push_back(MakeSwitchRow("描画", side.bDraw, "この辺を描画するかどうかを指定します。"));
        rows.push_back(MakeRangeNumber("ヘコミ率", side.nDent, -99, 99, "辺のヘコミ率を指定します。\n",
                                       QString::asprintf("(%d[膨らみ極大]～%d[ヘコミ極大])", -99, 99)));
    }
    rows.push_back(MakeChoiceRow("対辺連動", EDGE_LINK_NAMES, side.nLink,
                                 "向かいの辺も連動して変更するかどうかを指定します。\n"
                                 "次のうちのどれかです。 : しない, 順連動, 逆連動\n"
                                 "※ 「逆連動」のときは、ヘコミと膨らみが逆になります"));
    auto group = GroupOfRows(GroupName(PaneGroup::Edge), std::move(rows));
    if (!group)
        return false;
    AddExpandedGroup(std::move(group));
    return true;
}

RowEditFn FindEdgeRowEdit(PaneGroup group, PaneRow row)
{
    if (group != PaneGroup::Edge)
        return nullptr;
    for (const EdgeRowEdit& entry : EDGE_ROW_EDITS)
        if (entry.row == row)
            return entry.fn;
    return nullptr;
}
