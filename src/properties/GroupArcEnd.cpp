// "アーク終端": the end decorations of the shown arc. DocHeader::nSubSel chooses the
// ends: 0 the start end, 9 the end end, any other value both, in which case the rows show
// the start end and an edit writes both. The ends are chosen again when an edit is
// applied, so an edit always reaches the ends selected at that time.
#include "document/DocTables.h"
#include "edit/HitTest.h"
#include "platform/GridProperty.h"
#include "properties/ComboBoxExProp.h"
#include "properties/MyGridCtrl.h"
#include "properties/PaneEdit.h"
#include "properties/PropertiesWnd.h"
#include "tables/OptionNames.h"

#include <algorithm>
#include <memory>

namespace {

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// The ends nSubSel concerns: [first, last] of 0 (start) and 1 (end).
struct EndRange {
    int first;
    int last;
    bool Both() const { return first != last; }
};

EndRange EndsOf(int nSubSel)
{
    if (nSubSel == 0)
        return {0, 0};
    if (nSubSel == 9)
        return {1, 1};
    return {0, 1};
}

std::unique_ptr<CGridProperty> MakeShownText(const char* name, const QString& strValue, const char* description)
{
    auto row = std::make_unique<CGridProperty>(CGridProperty::TEXT, Utf8(name), strValue, Utf8(description));
    row->AllowEdit(false);
    return row;
}

// A picture list row over option table `table`, showing entry nShown (already in range).
std::unique_ptr<CGridProperty> MakePictureList(const char* name, const OptionTable& table, int nShown,
                                               const char* description, const CImageList* pImages)
{
    auto row = std::make_unique<CComboBoxExProp>(Utf8(name), OptionName(table, nShown), Utf8(description), pImages);
    for (int i = 0; i < table.count; ++i)
        if (row->AddOption(OptionName(table, i)))
            row->SetOptionImage(i);
    return row;
}

std::unique_ptr<CGridProperty> MakeSize(const char* name, int nStored, const char* description)
{
    return CGridProperty::MakeNumber(Utf8(name), std::clamp(nStored, 1, 100), 1, 100,
                                     Utf8(description) + QStringLiteral("(%1～%2ピクセル)").arg(1).arg(100));
}

// What end nEnd hangs on: "なし", or "Node " / "Arc " with the id and the point.
QString ArcEndTargetText(const ObjectRecord& arc, int nEnd)
{
    const int nId = arc.anEndObjectId[nEnd];
    const int n = nId == -1 ? -1 : FindObjectById(nId);
    if (n < 0)
        return Utf8("なし");
    const char* kind = Doc().m_pObjects[n].nKind == OBJ_NODE ? "Node " : "Arc ";
    return Utf8(kind) + QString::asprintf("%d(%d)", nId, arc.anEndPoint[nEnd]);
}

} // namespace

bool CPropertiesWnd::AddArcEndGroup()
{
    const CDocTables& doc = Doc();
    const int n = m_nShownObject;
    if (!m_pGrid || n < 0 || n >= doc.ObjectCount() || doc.m_pObjects[n].nKind != OBJ_ARC)
        return false;
    const ObjectRecord& o = doc.m_pObjects[n];
    const EndRange ends = EndsOf(doc.m_docHeader.nSubSel);
    const ArcEnd& e = o.aArcEnd[ends.first];
    const char* side = ends.Both() ? "両端" : ends.first == 0 ? "発側" : "着側";

    auto group = CGridProperty::MakeGroup(GroupName(PaneGroup::ArcEnd));
    std::vector<std::unique_ptr<CGridProperty>> rows;
    rows.push_back(MakeShownText("発側・着側の別", Utf8(side),
                                 "アーク作成時のドラッグ＆ドロップ方向を表示しています。\nドラッグした方が発側になります。"));
    if (!ends.Both())
        rows.push_back(MakeShownText("結合先", ArcEndTargetText(o, ends.first), ""));
    rows.push_back(MakePictureList("終端種別", ArcEndKindNames, std::clamp(e.nKind, ARCEND_NONE, ARCEND_RECT),
                                   "終端種別を指定します。\n次のうちのどれかです。 : なし, 矢印, 円形, 四角形",
                                   Pictures(PanePictures::ArcEndKind)));
    rows.push_back(MakeSize("長さ・縦サイズ", e.nLength, "終端の長さまたは縦サイズを指定します。\n"));
    rows.push_back(MakeSize("幅・横サイズ", e.nWidth, "終端の幅または横サイズを指定します。\n"));
    rows.push_back(CGridProperty::MakeColor(Utf8("内面色"), e.crFill, Utf8("内面色なし"), Utf8("終端の内面色を指定します。")));
    rows.push_back(CGridProperty::MakeColor(Utf8("枠線色"), e.crLine, Utf8("枠線色なし"), Utf8("終端の枠線色を指定します。")));
    rows.push_back(CGridProperty::MakeNumber(Utf8("枠線太さ"), std::clamp(e.nLineWidth, 1, 20), 0, 20,
                                             Utf8("終端の枠線の太さを指定します。\n(1～20ピクセル)")));
    rows.push_back(MakePictureList("枠線種別", LineStyleNames, std::clamp(e.nLineStyle, LINE_SOLID, LINE_LIGHT_RANDOM),
                                   "終端の枠線の種別を指定します。", Pictures(PanePictures::LineStyle)));
    for (auto& row : rows)
        if (!row)
            return false;
    for (auto& row : rows) {
        const QString name = row->GetName();
        CGridProperty* added = group->AddSubItem(std::move(row));
        if (name == Utf8("終端種別"))
            SetHandle(PaneHandle::ArcEndKind, added);
        else if (name == Utf8("枠線種別"))
            SetHandle(PaneHandle::ArcEndLineType, added);
    }
    AddExpandedGroup(std::move(group));
    return true;
}

namespace {

// A field of the ends chosen now set to v: nothing when they all hold it already;
// otherwise written into each, and the same ends of the rest of the selection get it too.
template <typename T>
void SetEnds(PaneEdit& e, T ArcEnd::*field, T v, int nCode)
{
    ObjectRecord& o = e.Object();
    if (o.nKind != OBJ_ARC)
        return;
    const EndRange ends = EndsOf(Doc().m_docHeader.nSubSel);
    bool bSame = true;
    for (int i = ends.first; i <= ends.last; ++i)
        bSame = bSame && o.aArcEnd[i].*field == v;
    if (bSame)
        return;
    for (int i = ends.first; i <= ends.last; ++i)
        o.aArcEnd[i].*field = v;
    e.Changed(nCode);
}

// The chosen text's position among the kinds; a text of none stores ARCEND_NONE.
void EditKind(PaneEdit& e)
{
    SetEnds(e, &ArcEnd::nKind, OptionValue(ArcEndKindNames, e.row.GetValue().toString()), 71);
}

template <int32_t ArcEnd::*FIELD, int CODE, int MIN, int MAX>
void EditNumber(PaneEdit& e)
{
    SetEnds(e, FIELD, e.ClampedNumber(MIN, MAX), CODE);
}

template <COLORREF ArcEnd::*FIELD, int CODE>
void EditColour(PaneEdit& e)
{
    SetEnds(e, FIELD, static_cast<COLORREF>(e.row.GetValue().toUInt()), CODE);
}

// The line type is the entry chosen in the row's list.
void EditLineType(PaneEdit& e)
{
    const auto* row = dynamic_cast<const CComboBoxExProp*>(e.pane.Handle(PaneHandle::ArcEndLineType));
    if (!row || row->GetSelectedIndex() < 0)
        return;
    SetEnds(e, &ArcEnd::nLineStyle, std::clamp(row->GetSelectedIndex(), LINE_SOLID, LINE_LIGHT_RANDOM), 77);
}

struct ArcEndRowEdit {
    PaneRow row;
    RowEditFn fn;
};

constexpr ArcEndRowEdit ARC_END_ROW_EDITS[] = {
    {PaneRow::ArcEndKind, &EditKind},
    {PaneRow::ArcEndLength, &EditNumber<&ArcEnd::nLength, 72, 1, 100>},
    {PaneRow::ArcEndWidth, &EditNumber<&ArcEnd::nWidth, 73, 1, 100>},
    {PaneRow::ArcEndFillColor, &EditColour<&ArcEnd::crFill, 74>},
    {PaneRow::ArcEndLineColor, &EditColour<&ArcEnd::crLine, 75>},
    {PaneRow::ArcEndLineWidth, &EditNumber<&ArcEnd::nLineWidth, 76, 1, 20>},
    {PaneRow::ArcEndLineType, &EditLineType},
};

} // namespace

RowEditFn FindArcEndRowEdit(PaneGroup group, PaneRow row)
{
    if (group != PaneGroup::ArcEnd)
        return nullptr;
    for (const ArcEndRowEdit& entry : ARC_END_ROW_EDITS)
        if (entry.row == row)
            return entry.fn;
    return nullptr;
}
