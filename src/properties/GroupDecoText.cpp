// The group "装飾文字", first on the decorated-text page: the style with the parameters
// that style uses, the text, the letters' outline, the drop shadow and the layout of the
// letters. Every style parameter gets a row; the rows the style does not use are hidden,
// so the set follows the style the page was built with until the page is built again.
//
// A new style brings that style's defaults and renders the text at once; the shadow rows
// only redraw, since the shadow is drawn from the record each time the text is drawn.
#include "decotext/3DText.h"
#include "document/CanvasHost.h"
#include "document/DocTables.h"
#include "platform/GridProperty.h"
#include "platform/Sjis.h"
#include "properties/ComboBoxExProp.h"
#include "properties/MyGridCtrl.h"
#include "properties/PaneEdit.h"
#include "properties/PropertiesWnd.h"
#include "properties/TextButtonsProp.h"
#include "properties/TextGroupRows.h"
#include "tables/OptionNames.h"
#include "view/CorvinView.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

using namespace TextGroupRows;

namespace {

QString U(const char* text)
{
    return QString::fromUtf8(text);
}

// The styles that use a row, one bit per style 0..15.
constexpr unsigned Styles(std::initializer_list<int> styles)
{
    unsigned mask = 0;
    for (int style : styles)
        mask |= 1u << style;
    return mask;
}

constexpr unsigned NO_STYLE = 0;
constexpr int SHAKE_FIRST_ANGULAR = 2; // the angular style shakes in one direction only

// The style-parameter rows, in the order they are built, with the styles that use each.
struct StyleRow {
    PaneHandle handle;
    unsigned styles;
};

constexpr StyleRow STYLE_ROWS[] = {
    {PaneHandle::DecoEmphasisBase, Styles({1, 2, 5, 8, 10, 15})},
    {PaneHandle::DecoEmphasisRange, Styles({1, 2, 5, 8, 10, 12, 15})},
    {PaneHandle::DecoEdgeWidth, Styles({1, 2, 3, 5, 7, 8, 10, 12, 13, 14, 15})},
    {PaneHandle::DecoStrength, Styles({2, 3, 4, 8, 9, 10, 13})},
    {PaneHandle::DecoDirection, Styles({2, 3, 4, 8, 9, 10})},
    {PaneHandle::DecoReverse, Styles({2, 3, 4, 8, 9, 10})},
    {PaneHandle::DecoBlendMode, NO_STYLE},
    {PaneHandle::DecoGradePoint1, Styles({3, 4, 5, 6, 7, 8, 9, 10, 13, 15})},
    {PaneHandle::DecoGradePoint2, Styles({3, 4, 5, 6, 7, 8, 9, 10, 13, 15})},
    {PaneHandle::DecoShakeWidth, Styles({4, 6, 11})},
    {PaneHandle::DecoShakeDirection, Styles({4, 6, 11})},
    {PaneHandle::DecoShiftH, Styles({7, 12})},
    {PaneHandle::DecoShiftV, Styles({7, 12})},
    {PaneHandle::DecoRangeSize, Styles({13})},
};

// What an edit of a number row does after the write.
enum class After {
    Render, // the common follow-ups: the text is rendered again
    Shadow, // redrawn only
};

// The number rows: the field (a style parameter, or a record field), the range of the
// row (its spin and the clamp of a typed value), the description before and after the
// range text, and whether the row shows the stored value brought into its range.
struct NumberRow {
    PaneRow row;
    const char* name;
    int nParam; // -1: the record field below
    int32_t ObjectRecord::*field;
    int nMin;
    int nMax;
    int nCode;
    const char* sentence;
    const char* unit;
    const char* note;
    bool bDisplayClamp;
    PaneHandle handle;
    After after;
};

constexpr int NONE = -1;
constexpr PaneHandle NO_HANDLE = PaneHandle::Count;

constexpr NumberRow NUMBERS[] = {
    {PaneRow::DecoEmphasisRange, "強調範囲", 2, nullptr, 1, 10, 452, "強調する範囲を指定します。\n", "", "", true,
     PaneHandle::DecoEmphasisRange, After::Render},
    // The sentence is the row's own name: "ぼかし範囲", or "縁の幅" for the rimmed style.
    {PaneRow::DecoBlur, "ぼかし範囲", 3, nullptr, 0, 10, 453, nullptr, "", "", true, PaneHandle::DecoEdgeWidth,
     After::Render},
    {PaneRow::DecoStrength, "処理強さ", 6, nullptr, 0, 50, 456, "処理の強さを指定します。\n", "", "", true,
     PaneHandle::DecoStrength, After::Render},
    {PaneRow::DecoGradePoint1, "階調変化点1", 10, nullptr, 0, 255, 460, "階調変化点1を指定します。\n", "", "", true,
     PaneHandle::DecoGradePoint1, After::Render},
    {PaneRow::DecoGradePoint2, "階調変化点2", 11, nullptr, 0, 255, 461, "階調変化点2を指定します。\n", "", "", true,
     PaneHandle::DecoGradePoint2, After::Render},
    {PaneRow::DecoShakeWidth, "ぶれ幅", 12, nullptr, 1, 20, 462, "ぶれ幅を指定します。\n", "", "", true,
     PaneHandle::DecoShakeWidth, After::Render},
    {PaneRow::DecoShiftH, "水平方向のずれ", 15, nullptr, -50, 50, 465, "水平方向のずれを指定します。\n", "", "", true,
     PaneHandle::DecoShiftH, After::Render},
    {PaneRow::DecoShiftV, "垂直方向のずれ", 16, nullptr, -50, 50, 466, "垂直方向のずれを指定します。\n", "", "", true,
     PaneHandle::DecoShiftV, After::Render},
    {PaneRow::DecoRangeSize, "範囲の大きさ", 17, nullptr, 0, 50, 467, "範囲の大きさを指定します。\n", "", "", true,
     PaneHandle::DecoRangeSize, After::Render},
    {PaneRow::DecoLineWidth, "枠線の太さ", NONE, &ObjectRecord::nTextRectLineWidth, 1, 20, 63,
     "文字の枠線の太さを指定します。\n", "ピクセル", "", true, NO_HANDLE, After::Render},
    {PaneRow::DecoShadowDx, "影の水平方向のズレ", NONE, &ObjectRecord::nShadowDx, -200, 200, 17,
     "文字の影の水平方向のズレを指定します。\n", "ピクセル", "", false, NO_HANDLE, After::Shadow},
    {PaneRow::DecoShadowDy, "影の垂直方向のズレ", NONE, &ObjectRecord::nShadowDy, -200, 200, 18,
     "文字の影の垂直方向のズレを指定します。\n", "ピクセル", "", false, NO_HANDLE, After::Shadow},
    {PaneRow::DecoShadowSize, "影の大きさ", NONE, &ObjectRecord::nShadowSize, 50, 150, 19, "影の大きさを指定します。\n",
     "%", "", true, NO_HANDLE, After::Shadow},
    {PaneRow::DecoShadowBlur, "影のぼかし範囲", 27, nullptr, 0, 10, 477, "影のぼかし範囲を指定します。\n", "", "", true,
     NO_HANDLE, After::Shadow},
    {PaneRow::DecoSpacing, "字間", 5, nullptr, -100, 100, 455, "字間を指定します。\n", "", "", true, NO_HANDLE,
     After::Render},
    {PaneRow::DecoLetterAngle, "文字角度", 23, nullptr, 0, 359, 473, "文字の角度を指定します。\n", "度", "", true,
     NO_HANDLE, After::Render},
    {PaneRow::DecoSymmetryAngle, "文字対称角度", 24, nullptr, 0, 359, 474, "文字の対称角度を指定します。\n", "度",
     "\n※ 【わん曲率0以外のとき】文字列中心を基準に左右対称となるように角度をセットします。", true, NO_HANDLE,
     After::Render},
    {PaneRow::DecoSlant, "傾斜率", 25, nullptr, -200, 200, 475, "傾斜率を指定します。\n", "",
     "\n※ 「傾斜率」とは、文字列本体の長さを100としたときの先頭文字と最終文字の水平(垂直)方向のズレの比率", true,
     NO_HANDLE, After::Render},
    {PaneRow::DecoBend, "わん曲率\t", 26, nullptr, -200, 200, 476, "わん曲率\tを指定します。\n", "",
     "\n※ 「わん曲率\t」とは、文字列本体の長さを100としたときの文字列中心点の垂直方向へのズレの比率", true, NO_HANDLE,
     After::Render},
};

const NumberRow* FindNumber(PaneRow row)
{
    for (const NumberRow& n : NUMBERS)
        if (n.row == row)
            return &n;
    return nullptr;
}

int32_t& NumberField(ObjectRecord& o, const NumberRow& n)
{
    return n.nParam >= 0 ? o.anParam[n.nParam] : o.*n.field;
}

int32_t NumberValue(const ObjectRecord& o, const NumberRow& n)
{
    return n.nParam >= 0 ? o.anParam[n.nParam] : o.*n.field;
}

int Style(const ObjectRecord& o)
{
    return o.anParam[0];
}

bool IsStyle(int nStyle)
{
    return nStyle >= 0 && nStyle < TEXT_STYLE_NAME_COUNT;
}

// The rimmed style calls its blur range the rim width.
QString NumberName(const NumberRow& n, int nStyle)
{
    return n.row == PaneRow::DecoBlur && nStyle == TEXTSTYLE_EDGED ? U("縁の幅") : U(n.name);
}

std::unique_ptr<CGridProperty> MakeNumber(const NumberRow& n, const ObjectRecord& o)
{
    const QString name = NumberName(n, Style(o));
    const QString sentence = n.sentence ? U(n.sentence) : name + U("を指定します。\n");
    const QString range = QStringLiteral("(%1～%2%3)").arg(n.nMin).arg(n.nMax).arg(U(n.unit));
    const int nStored = NumberValue(o, n);
    const int nShown = n.bDisplayClamp ? std::clamp(nStored, n.nMin, n.nMax) : nStored;
    return CGridProperty::MakeNumber(name, nShown, n.nMin, n.nMax, sentence + range + U(n.note));
}

// A list row of fixed options showing option nShown.
std::unique_ptr<CGridProperty> MakeList(const char* name, std::initializer_list<const char*> options, int nShown,
                                        const char* description)
{
    const auto* shown = options.begin() + std::clamp(nShown, 0, static_cast<int>(options.size()) - 1);
    auto row = CGridProperty::MakeList(U(name), U(*shown), U(description));
    for (const char* option : options)
        row->AddOption(U(option));
    return row;
}

// A list row over entries nFirst.. of an option table, showing entry nShown.
std::unique_ptr<CGridProperty> MakeTableList(const char* name, const OptionTable& table, int nFirst, int nShown,
                                             const char* description)
{
    auto row = CGridProperty::MakeList(U(name), OptionName(table, nShown), U(description));
    for (int i = nFirst; i < table.count; ++i)
        row->AddOption(OptionName(table, i));
    return row;
}

// The shake direction shown: a value outside the table shows the first entry, and the
// first entry the angular style offers for a direction it does not offer.
int ShownShakeDirection(int nStored, int nStyle)
{
    const int nFirst = nStyle == TEXTSTYLE_ANGULAR ? SHAKE_FIRST_ANGULAR : 0;
    return nStored >= nFirst && nStored < BLUR_DIRECTION_NAME_COUNT ? nStored : nFirst;
}

QString ShownText(const ObjectRecord& o)
{
    return Sjis::ToUnicode(o.szText, static_cast<int>(strnlen(o.szText, sizeof o.szText))).remove(QLatin1Char('\r'));
}

// The fourteen style-parameter rows, in order, matching STYLE_ROWS.
std::vector<std::unique_ptr<CGridProperty>> StyleParameterRows(const ObjectRecord& o)
{
    const int nStyle = Style(o);
    std::vector<std::unique_ptr<CGridProperty>> rows;
    rows.push_back(MakeList("強調基準", {"最小値", "平均値", "最大値"}, o.anParam[1] == 1 || o.anParam[1] == 2 ? o.anParam[1] : 0,
                            "強調基準を指定します。\n次のうちのどれかです。 : 最小値, 平均値, 最大値"));
    rows.push_back(MakeNumber(*FindNumber(PaneRow::DecoEmphasisRange), o));
    rows.push_back(MakeNumber(*FindNumber(PaneRow::DecoBlur), o));
    rows.push_back(MakeNumber(*FindNumber(PaneRow::DecoStrength), o));
    rows.push_back(MakeList("処理方向", {"斜め", "横", "縦"}, o.anParam[7] == 1 || o.anParam[7] == 2 ? o.anParam[7] : 0,
                            "処理の方向を指定します。\n次のうちのどれかです。 : 斜め, 横, 縦"));
    rows.push_back(CGridProperty::MakeSwitch(U("方向反転"), o.anParam[8] == 1,
                                             U("処理の方向を反転させるかどうかを指定します。")));
    const int nBlend = o.anParam[9] >= 0 && o.anParam[9] < BLEND_MODE_NAME_COUNT ? o.anParam[9] : 0;
    rows.push_back(MakeTableList("合成モード", BlendModeNames, 0, nBlend, "合成モードを指定します。"));
    rows.push_back(MakeNumber(*FindNumber(PaneRow::DecoGradePoint1), o));
    rows.push_back(MakeNumber(*FindNumber(PaneRow::DecoGradePoint2), o));
    rows.push_back(MakeNumber(*FindNumber(PaneRow::DecoShakeWidth), o));
    rows.push_back(MakeTableList("ぶれ方向", BlurDirectionNames, nStyle == TEXTSTYLE_ANGULAR ? SHAKE_FIRST_ANGULAR : 0,
                                 ShownShakeDirection(o.anParam[13], nStyle), "ぶれ方向を指定します。"));
    rows.push_back(MakeNumber(*FindNumber(PaneRow::DecoShiftH), o));
    rows.push_back(MakeNumber(*FindNumber(PaneRow::DecoShiftV), o));
    rows.push_back(MakeNumber(*FindNumber(PaneRow::DecoRangeSize), o));
    // A style outside the table hides nothing.
    if (IsStyle(nStyle))
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i] && !(STYLE_ROWS[i].styles & (1u << nStyle)))
                rows[i]->Show(false);
    return rows;
}

// ---- Edits

CCorvinView* ViewOf(const PaneEdit& e)
{
    return e.pane.View();
}

// The shadow is drawn from the record at every drawing: the rest of the selection gets
// the value, the canvas is drawn again, and the picture stays as it is.
template <typename Field>
void StoreShadow(PaneEdit& e, Field& field, Field value, int nCode)
{
    if (field == value)
        return;
    field = value;
    if (CCorvinView* view = ViewOf(e))
        view->CopyAttributeToSelection(nCode);
    Host().RedrawNow();
    Host().SetModifiedFlag();
    Host().RefreshStatusBar();
}

void EditNumber(PaneEdit& e)
{
    const NumberRow* n = FindNumber(FindRow(PaneGroup::DecoText, e.row.GetName()));
    if (!n)
        return;
    int32_t& field = NumberField(e.Object(), *n);
    if (n->after == After::Shadow)
        StoreShadow<int32_t>(e, field, e.ClampedNumber(n->nMin, n->nMax), n->nCode);
    else
        StoreNumber(e, field, n->nMin, n->nMax, n->nCode, false);
}

void EditShadowColor(PaneEdit& e)
{
    StoreShadow<COLORREF>(e, e.Object().crShadow, e.row.GetValue().toUInt(), 16);
}

// "タイプ": the style with its defaults, rendered at once. The rows stay those of the
// style the page was built with, and the row is not marked as edited.
void EditStyle(PaneEdit& e)
{
    ObjectRecord& o = e.Object();
    const int nStyle = OptionValue(TextStyleNames, e.row.GetValue().toString());
    if (nStyle == o.anParam[0])
        return;
    o.anParam[0] = nStyle;
    if (CCorvinView* view = ViewOf(e))
        view->CopyAttributeToSelection(450);
    C3DText& deco = DecoText();
    deco.SetStyleDefaults(e.nObject, nStyle);
    deco.Make3DText(e.nObject);
    Host().RedrawNow();
    Host().SetModifiedFlag();
    Host().RefreshStatusBar();
    e.row.SetOriginalValue(e.row.GetValue());
}

// A list of fixed options: the position of the chosen text, 0 for any other text.
void StoreOption(PaneEdit& e, int nParam, std::initializer_list<const char*> options, int nCode)
{
    const QString text = e.row.GetValue().toString();
    int nValue = 0;
    for (const char* option : options) {
        if (text == U(option))
            break;
        ++nValue;
    }
    StoreValue(e, e.Object().anParam[nParam], nValue < static_cast<int>(options.size()) ? nValue : 0, nCode, false);
}

void EditEmphasisBase(PaneEdit& e)
{
    StoreOption(e, 1, {"最小値", "平均値", "最大値"}, 451);
}

void EditDirection(PaneEdit& e)
{
    StoreOption(e, 7, {"斜め", "横", "縦"}, 457);
}

void EditReverse(PaneEdit& e)
{
    StoreValue(e, e.Object().anParam[8], e.row.GetValue().toBool() ? 1 : 0, 458, false);
}

void EditBlendMode(PaneEdit& e)
{
    StoreValue(e, e.Object().anParam[9], OptionValue(BlendModeNames, e.row.GetValue().toString()), 459, false);
}

void EditShakeDirection(PaneEdit& e)
{
    StoreValue(e, e.Object().anParam[13], OptionValue(BlurDirectionNames, e.row.GetValue().toString()), 463, false);
}

void EditLineColor(PaneEdit& e)
{
    StoreColour(e, e.Object().crTextRectLine, e.row.GetValue().toUInt(), 62);
}

void EditLineType(PaneEdit& e)
{
    const int nStyle = ChosenEntry(e.pane.Handle(PaneHandle::DecoLineType), e.row, LineStyleNames);
    StoreValue(e, e.Object().nTextRectLineStyle, nStyle, 64, false);
}

void EditRimColor(PaneEdit& e)
{
    StoreColour(e, e.Object().crShade, e.row.GetValue().toUInt(), 163);
}

struct RowEditEntry {
    PaneRow row;
    RowEditFn fn;
};

constexpr RowEditEntry ROW_EDITS[] = {
    {PaneRow::DecoStyle, &EditStyle},
    {PaneRow::DecoEmphasisBase, &EditEmphasisBase},
    {PaneRow::DecoDirection, &EditDirection},
    {PaneRow::DecoReverse, &EditReverse},
    {PaneRow::DecoBlendMode, &EditBlendMode},
    {PaneRow::DecoShakeDirection, &EditShakeDirection},
    {PaneRow::DecoLineColor, &EditLineColor},
    {PaneRow::DecoFrameLineType, &EditLineType},
    {PaneRow::DecoShadowColor, &EditShadowColor},
    {PaneRow::DecoRimColor, &EditRimColor},
};

std::unique_ptr<CGridProperty> Colour(const char* name, COLORREF cr, const char* noneText, const char* description)
{
    return CGridProperty::MakeColor(U(name), cr, U(noneText), U(description));
}

} // namespace

RowEditFn FindDecoTextRowEdit(PaneGroup group, PaneRow row)
{
    if (group != PaneGroup::DecoText)
        return nullptr;
    for (const RowEditEntry& entry : ROW_EDITS)
        if (entry.row == row)
            return entry.fn;
    return FindNumber(row) ? &EditNumber : nullptr;
}

bool CPropertiesWnd::AddDecoTextGroup()
{
    const CDocTables& doc = Doc();
    if (!m_pGrid || m_nShownObject < 0 || m_nShownObject >= doc.ObjectCount())
        return false;
    const ObjectRecord& o = doc.m_pObjects[m_nShownObject];
    auto group = CGridProperty::MakeGroup(GroupName(PaneGroup::DecoText));
    if (!group)
        return false;
    const int nStyle = Style(o);

    std::vector<std::unique_ptr<CGridProperty>> rows;
    rows.push_back(MakeTableList("タイプ", TextStyleNames, 0, IsStyle(nStyle) ? nStyle : 0, "タイプを指定します。"));
    rows.push_back(std::make_unique<CTextButtonsProp>(U("テキスト"), ShownText(o), this));
    std::vector<std::pair<PaneHandle, CGridProperty*>> handles;
    for (auto& row : StyleParameterRows(o)) {
        handles.emplace_back(STYLE_ROWS[handles.size()].handle, row.get());
        rows.push_back(std::move(row));
    }
    rows.push_back(Colour("枠線色", o.crTextRectLine, "枠線色なし", "文字の枠線色を指定します。"));
    rows.push_back(MakeNumber(*FindNumber(PaneRow::DecoLineWidth), o));
    auto lineType = PictureList("枠線の種類", LineStyleNames, o.nTextRectLineStyle, "文字の枠線の種類を指定します。",
                                Pictures(PanePictures::LineStyle));
    handles.emplace_back(PaneHandle::DecoLineType, lineType.get());
    rows.push_back(std::move(lineType));
    rows.push_back(Colour("影の色", o.crShadow, "影を付けない", "文字の影の色を指定します。"));
    for (PaneRow row : {PaneRow::DecoShadowDx, PaneRow::DecoShadowDy, PaneRow::DecoShadowSize, PaneRow::DecoShadowBlur})
        rows.push_back(MakeNumber(*FindNumber(row), o));
    if (nStyle == TEXTSTYLE_EDGED)
        rows.push_back(CGridProperty::MakeColor(U("縁の色"), o.crShade, QString(), U("文字の縁の色を指定します。")));
    for (PaneRow row : {PaneRow::DecoSpacing, PaneRow::DecoLetterAngle, PaneRow::DecoSymmetryAngle, PaneRow::DecoSlant,
                        PaneRow::DecoBend})
        rows.push_back(MakeNumber(*FindNumber(row), o));

    for (auto& row : rows) {
        if (!row)
            return false;
        group->AddSubItem(std::move(row));
    }
    AddExpandedGroup(std::move(group));
    for (const auto& [handle, pRow] : handles)
        SetHandle(handle, pRow);
    return true;
}
