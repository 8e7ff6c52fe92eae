// The group "文字": the font and the letter look of the shown node, arc or decorated
// text. A node or an arc lays its text out again after a font change; a decorated text is
// rendered again by the dispatch's follow-ups.
#include "document/DocTables.h"
#include "graphics/MathSub.h"
#include "platform/GridProperty.h"
#include "platform/Sjis.h"
#include "properties/MyGridCtrl.h"
#include "properties/NodeRows.h"
#include "properties/PaneEdit.h"
#include "properties/PropertiesWnd.h"
#include "properties/TextGroupRows.h"

#include <QApplication>

#include <algorithm>
#include <cstring>
#include <vector>

using namespace TextGroupRows;

namespace {

constexpr int FONT_SIZE_MIN = 8;
constexpr int FONT_SIZE_MAX = 500;
constexpr int FACE_BYTES = static_cast<int>(sizeof(ObjectRecord::szFontName)) - 1;
constexpr int DIRECTION_VERTICAL = 1;
constexpr int PARAM_REVERSE = 18;   // letters in reverse order
constexpr int PARAM_FROM_LAST = 19; // the last letter drawn first

QString U(const char* text)
{
    return QString::fromUtf8(text);
}

bool IsDecoText(const ObjectRecord& o)
{
    return o.nKind == OBJ_TEXT;
}

// The font the row shows: the application's font with the object's face and size.
QFont ObjectFont(const ObjectRecord& o)
{
    QFont font = QApplication::font();
    font.setFamily(Sjis::ToUnicode(o.szFontName, static_cast<int>(strnlen(o.szFontName, sizeof(o.szFontName)))));
    font.setPointSize(std::clamp(static_cast<int>(o.nFontSize), 1, FONT_SIZE_MAX));
    return font;
}

QString DirectionName(int nDirection)
{
    // A vertical direction written from the left (2), copied from a node or an arc, is
    // still vertical writing.
    return U(nDirection == 1 || nDirection == 2 ? "縦書き" : "横書き");
}

std::unique_ptr<CGridProperty> DirectionRow(const ObjectRecord& o)
{
    auto row = CGridProperty::MakeList(U("文字方向"), DirectionName(o.nTextDirection),
                                       U("文字方向を横書きにするか縦書きにするかを指定します。\n"
                                         "次のうちのどれかです。 : 横書き, 縦書き"));
    row->AddOption(U("横書き"));
    row->AddOption(U("縦書き"));
    return row;
}

std::unique_ptr<CGridProperty> Switch(const char* name, int32_t nValue, const char* description)
{
    return CGridProperty::MakeSwitch(U(name), nValue != 0, U(description));
}

std::unique_ptr<CGridProperty> Colour(const char* name, COLORREF cr, const char* noneText, const char* description)
{
    return CGridProperty::MakeColor(U(name), cr, U(noneText), U(description));
}

// ---- Edits

void EditFont(PaneEdit& e)
{
    const std::optional<FontText> font = ParseFontText(e.row.FormatValue());
    if (!font)
        return;
    ObjectRecord& o = e.Object();
    const QByteArray face = font->face;
    const bool bSameFace = strncmp(o.szFontName, face.constData(), sizeof(o.szFontName)) == 0;
    if (bSameFace && o.nFontSize == font->nSize)
        return;
    if (IsDecoText(o) && o.nFontSize != font->nSize) {
        // The new picture gives the width; when it cannot be made the old width stays.
        const int32_t nHalfWidth = o.nHalfWidth;
        const int nObject = e.nObject;
        e.fnRenderFailed = [nObject, nHalfWidth] { Doc().m_pObjects[nObject].nHalfWidth = nHalfWidth; };
        o.nHalfWidth = 0;
    }
    Sjis::CopyToField(o.szFontName, sizeof(o.szFontName), face);
    o.nFontSize = font->nSize;
    Doc().m_pObjectWork[e.nObject].nTextLines = 0;
    e.Changed(51);
}

// "する" gives nOn, "しない" 0; with bLayout the text is laid out again.
void StoreSwitch(PaneEdit& e, int32_t& field, int32_t nOn, int nCode, bool bLayout = false)
{
    StoreValue(e, field, e.row.GetValue().toBool() ? nOn : 0, nCode, bLayout);
}

// A bold or slanted face takes other widths than the one the lines were broken in.
void EditBold(PaneEdit& e)
{
    StoreSwitch(e, e.Object().bBold, -1, 53, true);
}

void EditItalic(PaneEdit& e)
{
    StoreSwitch(e, e.Object().bItalic, -1, 54, true);
}

void EditStrikeOut(PaneEdit& e)
{
    StoreSwitch(e, e.Object().bStrikeOut, -1, 55, true);
}

void EditUnderline(PaneEdit& e)
{
    StoreSwitch(e, e.Object().bUnderline, -1, 56, true);
}

void EditReverse(PaneEdit& e)
{
    StoreSwitch(e, e.Object().anParam[PARAM_REVERSE], 1, 468);
}

void EditFromLast(PaneEdit& e)
{
    StoreSwitch(e, e.Object().anParam[PARAM_FROM_LAST], 1, 469);
}

void EditDirection(PaneEdit& e)
{
    ObjectRecord& o = e.Object();
    const QString text = e.row.GetValue().toString();
    // The entry already shown changes nothing (a direction of 2 shows "縦書き" too).
    if (text == DirectionName(o.nTextDirection))
        return;
    StoreValue(e, o.nTextDirection, text == U("縦書き") ? DIRECTION_VERTICAL : 0, 42, false);
}

void EditFillKind(PaneEdit& e)
{
    FillTarget target;
    target.bPatternFill = TRUE;
    target.nTextureTarget = 5;
    target.bTextureRotate = true;
    target.nCode = 2771;
    EditFillKind(e, e.Object().fillPattern, target);
}

void EditColor(PaneEdit& e)
{
    StoreColour(e, e.Object().crText, e.row.GetValue().toUInt(), 57);
}

void EditShadeColor(PaneEdit& e)
{
    StoreColour(e, e.Object().crShade, e.row.GetValue().toUInt(), 163);
}

void EditBackColor(PaneEdit& e)
{
    StoreColour(e, e.Object().crTextBack, e.row.GetValue().toUInt(), 58);
}

struct RowEditEntry {
    PaneRow row;
    RowEditFn fn;
};

constexpr RowEditEntry ROW_EDITS[] = {
    {PaneRow::FontFace, &EditFont},           {PaneRow::FontBold, &EditBold},
    {PaneRow::FontItalic, &EditItalic},       {PaneRow::FontStrikeOut, &EditStrikeOut},
    {PaneRow::FontUnderline, &EditUnderline}, {PaneRow::FontDirection, &EditDirection},
    {PaneRow::FontReverse, &EditReverse},     {PaneRow::FontFromLast, &EditFromLast},
    {PaneRow::FontFillKind, &EditFillKind},   {PaneRow::FontColor, &EditColor},
    {PaneRow::FontShadeColor, &EditShadeColor}, {PaneRow::FontBackColor, &EditBackColor},
};

// The rows of the shown object, in order.
std::vector<std::unique_ptr<CGridProperty>> FontRows(const ObjectRecord& o)
{
    const bool bText = IsDecoText(o);
    std::vector<std::unique_ptr<CGridProperty>> rows;
    rows.push_back(CGridProperty::MakeFont(U("フォント"), ObjectFont(o),
                                           U("フォントを指定します。\n※ 72を超えて指定したいときは、"
                                             "直接サイズを入力してください。")));
    rows.push_back(Switch("太字", o.bBold, "フォントを太字にするかどうかを指定します。"));
    rows.push_back(Switch("イタリック", o.bItalic, "フォントをイタリックにするかどうかを指定します。"));
    if (!bText) {
        rows.push_back(Switch("字消し線", o.bStrikeOut, "フォントに字消し線を加えるかどうかを指定します。"));
        rows.push_back(Switch("下線", o.bUnderline, "フォントに下線を加えるかどうかを指定します。"));
    } else {
        rows.push_back(DirectionRow(o));
        rows.push_back(Switch("文字逆方向", o.anParam[PARAM_REVERSE],
                              "文字を逆方向にセットするかどうかを指定します。\n「ABC」を「CBA」とセットします"));
        rows.push_back(Switch("末尾から描画", o.anParam[PARAM_FROM_LAST],
                              "末尾から描画するかどうかを指定します。\n「する」の場合は、先頭の文字が一番上に"
                              "描画されます。（文字に重なりがある場合）"));
        if (o.anParam[0] == TEXTSTYLE_PLAIN)
            rows.push_back(NodeRows::FillKindRow(U("文字内面種別"), U("文字の内側の塗りつぶし種別を指定します。"),
                                                 o.fillPattern.nFillKind, false));
    }
    rows.push_back(CGridProperty::MakeColor(U("文字色"), o.crText, QString(), U("文字の色を指定します。")));
    if (bText && o.anParam[0] == TEXTSTYLE_ANGULAR)
        rows.push_back(Colour("文字陰影色", o.crShade, "自動", "文字の陰影色を指定します。"));
    rows.push_back(Colour("文字背景色", o.crTextBack, bText ? "自動" : "背景色なし", "文字の背景色を指定します。"));
    return rows;
}

} // namespace

std::optional<FontText> ParseFontText(const QString& strText)
{
    const qsizetype open = strText.lastIndexOf(u'(');
    if (open < 0)
        return std::nullopt;
    const qsizetype close = strText.indexOf(u')', open + 1);
    if (close < 0)
        return std::nullopt;
    // The digits saturate: a long number is a large size, never an overflow.
    int nSize = 0;
    for (qsizetype i = open + 1; i < close && strText[i].isDigit() && strText[i].unicode() < 0x80; ++i)
        nSize = std::min(nSize * 10 + (strText[i].unicode() - '0'), FONT_SIZE_MAX + 1);
    FontText font;
    font.face = CMathSub::GetLeftBytes(Sjis::FromUnicode(strText.left(open)), FACE_BYTES);
    font.nSize = std::clamp(nSize, FONT_SIZE_MIN, FONT_SIZE_MAX);
    return font;
}

RowEditFn FindFontRowEdit(PaneGroup group, PaneRow row)
{
    if (group != PaneGroup::Font)
        return nullptr;
    for (const RowEditEntry& entry : ROW_EDITS)
        if (entry.row == row)
            return entry.fn;
    return nullptr;
}

bool CPropertiesWnd::AddFontGroup()
{
    const CDocTables& doc = Doc();
    if (!m_pGrid || m_nShownObject < 0 || m_nShownObject >= doc.ObjectCount())
        return false;
    auto group = CGridProperty::MakeGroup(GroupName(PaneGroup::Font));
    if (!group)
        return false;
    for (auto& row : FontRows(doc.m_pObjects[m_nShownObject])) {
        if (!row)
            return false;
        group->AddSubItem(std::move(row));
    }
    AddExpandedGroup(std::move(group));
    return true;
}
