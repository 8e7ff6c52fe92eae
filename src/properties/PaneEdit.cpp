// The rows the dispatch applies so far: the node's size, the outline width and the face
// fill kind of "オブジェクト". Each group's rows join the table as the group is built.
#include "properties/PaneEdit.h"

#include "document/DocTables.h"
#include "platform/GridProperty.h"
#include "properties/PropertiesWnd.h"
#include "view/CorvinView.h"

#include <algorithm>

ObjectRecord& PaneEdit::Object() const
{
    return Doc().m_pObjects[nObject];
}

int PaneEdit::ClampedNumber(int nMin, int nMax) const
{
    return std::clamp(row.GetValue().toInt(), nMin, std::max(nMin, nMax));
}

void PaneEdit::Changed(int nCode, bool bOutlineToo)
{
    if (CCorvinView* view = pane.View())
        view->CopyAttributeToSelection(nCode);
    bChanged = true;
    bOutline = bOutline || bOutlineToo;
}

namespace {

// "幅": 5 .. the canvas width, stored halved.
void EditWidth(PaneEdit& e)
{
    ObjectRecord& o = e.Object();
    const int nHalf = e.ClampedNumber(5, Doc().m_docHeader.nCanvasWidth) / 2;
    if (nHalf == o.nHalfWidth)
        return;
    o.nHalfWidth = nHalf;
    e.Changed(12, true);
}

// "枠線太さ" / "線の太さ": 1..20 pixels.
void EditLineWidth(PaneEdit& e)
{
    ObjectRecord& o = e.Object();
    const int nWidth = e.ClampedNumber(1, 20);
    if (nWidth == o.nLineWidth)
        return;
    o.nLineWidth = nWidth;
    e.Changed(22);
}

// "内面種別": the face fill.
void EditFaceFillKind(PaneEdit& e)
{
    FillTarget target;
    target.nCode = 135;
    EditFillKind(e, e.Object().fillFace, target);
}

struct RowEditEntry {
    PaneGroup group;
    PaneRow row;
    RowEditFn fn;
};

constexpr RowEditEntry ROW_EDITS[] = {
    {PaneGroup::Object, PaneRow::Width, &EditWidth},
    {PaneGroup::Object, PaneRow::LineWidth, &EditLineWidth},
    {PaneGroup::Object, PaneRow::FaceFillKind, &EditFaceFillKind},
};

} // namespace

RowEditFn FindRowEdit(PaneGroup group, PaneRow row)
{
    for (const RowEditEntry& entry : ROW_EDITS)
        if (entry.group == group && entry.row == row)
            return entry.fn;
    // The arc group's rows and the arc-end group
    if (RowEditFn fn = FindArcRowEdit(group, row))
        return fn;
    if (RowEditFn fn = FindArcEndRowEdit(group, row))
        return fn;
    // "テキストと配置" and "テキスト矩形"
    if (RowEditFn fn = FindTextLayoutRowEdit(group, row))
        return fn;
    if (RowEditFn fn = FindTextRectRowEdit(group, row))
        return fn;
    // The node rows of "オブジェクト"
    if (RowEditFn fn = FindNodeRowEdit(group, row))
        return fn;
    // "ビュー" and "オブジェクト"
    if (group == PaneGroup::View)
        return FindViewRowEdit(row);
    if (group == PaneGroup::Object)
        return FindObjectRowEdit(row);
    // The corner, arc and side patterns
    if (RowEditFn fn = FindPatternRowEdit(group, row))
        return fn;
    if (RowEditFn fn = FindEdgeRowEdit(group, row))
        return fn;
    if (RowEditFn fn = FindEdgePatternRowEdit(group, row))
        return fn;
    // "文字"
    if (RowEditFn fn = FindFontRowEdit(group, row))
        return fn;
    // "装飾文字" and "装飾文字の外枠"
    if (RowEditFn fn = FindDecoTextRowEdit(group, row))
        return fn;
    if (RowEditFn fn = FindDecoFrameRowEdit(group, row))
        return fn;
    return nullptr;
}
