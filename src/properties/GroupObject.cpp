// The group "オブジェクト": first on the node, arc and arc-end pages. After the rows of
// the object's kind come the rows nodes and arcs share: the outline, the line ends and
// joins, the text and its switches, the fixed flag, and for an image node its
// translucency. Switches are stored as -1 (on) or 0; readers take any non-zero value as
// on, since documents of earlier versions hold 1.
#include "document/DocTables.h"
#include "platform/GridProperty.h"
#include "platform/Sjis.h"
#include "properties/ComboBoxExProp.h"
#include "properties/PaneEdit.h"
#include "properties/PropertiesWnd.h"
#include "properties/TextButtonsProp.h"
#include "tables/OptionNames.h"

#include <algorithm>
#include <cstring>

namespace {

QString U(const char* text)
{
    return QString::fromUtf8(text);
}

// A picture list row over an option table, showing entry nValue brought into the table
// (a damaged document's value shows the nearest entry, never a text past the table).
std::unique_ptr<CComboBoxExProp> MakePictureRow(const QString& strName, const OptionTable& table, int nValue,
                                                const QString& strDescription, const CImageList* pImages)
{
    const int nShown = std::clamp(nValue, 0, table.count - 1);
    auto row = std::make_unique<CComboBoxExProp>(strName, U(table.names[nShown]), strDescription, pImages);
    for (int i = 0; i < table.count; ++i) {
        row->AddOption(U(table.names[i]));
        row->SetOptionImage(i);
    }
    return row;
}

// The object's text as the row shows it: lines separated by "\n" alone.
QString ShownText(const ObjectRecord& o)
{
    const int nLength = static_cast<int>(strnlen(o.szText, sizeof o.szText));
    return Sjis::ToUnicode(o.szText, nLength).remove(QLatin1Char('\r'));
}

std::unique_ptr<CGridProperty> MakeSwitchRow(const char* name, BOOL bValue, const char* description)
{
    return CGridProperty::MakeSwitch(U(name), bValue != 0, U(description));
}

// The entry index chosen in a picture list row (its option position for a plain list
// row), brought into 0..nCount-1.
int ChosenIndex(const PaneEdit& e, const OptionTable& table)
{
    const auto* pictures = dynamic_cast<const CComboBoxExProp*>(&e.row);
    int i = pictures ? pictures->GetSelectedIndex() : -1;
    if (i < 0)
        i = FindOption(table, e.row.GetValue().toString());
    return std::clamp(i, 0, table.count - 1);
}

// Writes nValue into field of the shown object when it differs, and carries it to the
// rest of the selection under nCode. TRUE when written.
bool Store(PaneEdit& e, int32_t& field, int32_t nValue, int nCode)
{
    if (field == nValue)
        return false;
    field = nValue;
    e.Changed(nCode);
    return true;
}

// A switch row's value as stored: -1 on, 0 off.
int32_t SwitchValue(const PaneEdit& e)
{
    return e.row.GetValue().toBool() ? -1 : 0;
}

void EditLineColor(PaneEdit& e)
{
    COLORREF& cr = e.Object().crLine;
    const COLORREF crNew = e.row.GetValue().toUInt();
    if (cr == crNew)
        return;
    cr = crNew;
    e.Changed(21);
}

void EditLineType(PaneEdit& e)
{
    Store(e, e.Object().nLineStyle, ChosenIndex(e, LineStyleNames), 23);
}

void EditLineCap(PaneEdit& e)
{
    Store(e, e.Object().nLineCap, ChosenIndex(e, LineCapNames), 232);
}

void EditLineJoin(PaneEdit& e)
{
    Store(e, e.Object().nLineJoin, ChosenIndex(e, LineJoinNames), 233);
}

// "テキスト分離": the text is laid out again; a separated text of an object without fill
// and line gets a black line, or nothing would show where the object is.
void EditTextSeparate(PaneEdit& e)
{
    ObjectRecord& o = e.Object();
    const int32_t bOn = SwitchValue(e);
    if (o.bTextSeparate == bOn)
        return;
    o.bTextSeparate = bOn;
    Doc().m_pObjectWork[e.nObject].nTextLines = 0;
    e.Changed(24);
    if (bOn && o.fillFace.crFill == CLR_NONE_VALUE && o.crLine == CLR_NONE_VALUE)
        o.crLine = 0;
}

void EditTextRotate(PaneEdit& e)
{
    Store(e, e.Object().bTextRotate, SwitchValue(e), 245);
}

void EditTextLink(PaneEdit& e)
{
    Store(e, e.Object().bTextLink, SwitchValue(e), 25);
}

void EditFixed(PaneEdit& e)
{
    Store(e, e.Object().bFixed, SwitchValue(e), 255);
}

// "半透明の強さ": 0..5; the row goes on showing what was typed.
void EditTranslucency(PaneEdit& e)
{
    Store(e, e.Object().nTranslucency, e.ClampedNumber(0, 5), 256);
}

void EditBlackTransparent(PaneEdit& e)
{
    Store(e, e.Object().bBlackTransparent, SwitchValue(e), 257);
}

struct ObjectRowEdit {
    PaneRow row;
    RowEditFn fn;
};

// The outline width is in the pane's common table (PaneEdit.cpp).
constexpr ObjectRowEdit OBJECT_ROW_EDITS[] = {
    {PaneRow::LineColor, &EditLineColor},
    {PaneRow::LineType, &EditLineType},
    {PaneRow::LineCap, &EditLineCap},
    {PaneRow::LineJoin, &EditLineJoin},
    {PaneRow::TextSeparate, &EditTextSeparate},
    {PaneRow::TextRotate, &EditTextRotate},
    {PaneRow::TextLink, &EditTextLink},
    {PaneRow::Fixed, &EditFixed},
    {PaneRow::Translucency, &EditTranslucency},
    {PaneRow::BlackTransparent, &EditBlackTransparent},
};

} // namespace

RowEditFn FindObjectRowEdit(PaneRow row)
{
    for (const ObjectRowEdit& entry : OBJECT_ROW_EDITS)
        if (entry.row == row)
            return entry.fn;
    return nullptr;
}

bool CPropertiesWnd::AddObjectGroup()
{
    const CDocTables& doc = Doc();
    const int n = m_nShownObject;
    if (!Grid() || n < 0 || n >= doc.ObjectCount())
        return false;
    const ObjectRecord& o = doc.m_pObjects[n];
    auto group = CGridProperty::MakeGroup(GroupName(PaneGroup::Object));
    // The rows of the object's kind (an arc's or a node's) come first, added by their
    // own groups' builders into this group.
    if (o.nKind == OBJ_ARC)
        AddArcProperties(n, *group);
    else if (o.nKind == OBJ_NODE)
        AddNodeProperties(n, *group); // a node without its rows still gets the shared ones

    const QString prefix = U(o.nKind == OBJ_ARC ? "線の" : "枠線");
    group->AddSubItem(CGridProperty::MakeColor(prefix + U("色"), o.crLine, U("枠線色なし"), prefix + U("色を指定します。")));
    group->AddSubItem(CGridProperty::MakeNumber(prefix + U("太さ"), o.nLineWidth, 1, 20,
                                                prefix + U("太さを指定します。\n(1～20ピクセル)")));
    const auto addPictures = [&](PaneHandle handle, std::unique_ptr<CComboBoxExProp> row) {
        SetHandle(handle, group->AddSubItem(std::move(row)));
    };
    addPictures(PaneHandle::LineType, MakePictureRow(prefix + U("種類"), LineStyleNames, o.nLineStyle,
                                                     prefix + U("種類を指定します。"), Pictures(PanePictures::LineStyle)));
    addPictures(PaneHandle::LineCap,
                MakePictureRow(U("線の終端形状"), LineCapNames, o.nLineCap,
                               U("線の終端形状を指定します。\n次のうちのどれかです。 : 丸, 四角, 平坦"),
                               Pictures(PanePictures::LineCap)));
    addPictures(PaneHandle::LineJoin,
                MakePictureRow(U("線の接合方法"), LineJoinNames, o.nLineJoin,
                               U("線の接合方法を指定します。\n次のうちのどれかです。 : 斜め, 丸, 直角"),
                               Pictures(PanePictures::LineJoin)));
    group->AddSubItem(std::make_unique<CTextButtonsProp>(U("テキスト"), ShownText(o), this));
    group->AddSubItem(MakeSwitchRow("テキスト分離", o.bTextSeparate,
                                    "オブジェクトとテキストを分離させるかどうかを指定します。\n"));
    group->AddSubItem(MakeSwitchRow(
        "テキストも回転", o.bTextRotate,
        "オブジェクトとテキストが分離していないとき、オブジェクトと一緒にテキストも回転させるかどうかを指定します。\n"));
    group->AddSubItem(
        MakeSwitchRow("結線表示", o.bTextLink, "オブジェクトとテキストを結ぶ線を表示するかどうかを指定します。\n"));
    group->AddSubItem(MakeSwitchRow("固定", o.bFixed,
                                    "オブジェクトの位置を固定し、移動、回転やサイズ変更をできなくします。"
                                    "背景の写真や文章などを不用意に動かしたくないときは、固定してください。\n"));
    if (o.nKind != OBJ_ARC && o.nShape == SHAPE_IMAGE) {
        const QString range = QString::asprintf("(%d～%d)\n0(半透明にしない) 1(弱い)-5(強い)", 0, 5);
        group->AddSubItem(CGridProperty::MakeNumber(U("半透明の強さ"), o.nTranslucency, 0, 5,
                                                    U("半透明の強さを指定します。\n") + range));
        group->AddSubItem(MakeSwitchRow("黒色透過", o.bBlackTransparent,
                                        "半透明の強さが 1 以上のとき、黒色に近い色の程度で透過率を決定するかどうかを指定します。\n"
                                        "白色に近い色の程度で透過率を決定ときは、「しない」にしてください。"));
    }
    AddExpandedGroup(std::move(group));
    return true;
}
