// The node rows at the head of "オブジェクト": the kind (image, shape type or plus
// object, with the vertex rows of polygons and stars), the size, and either the size of
// an image or the cut-out and face fill rows. The shape, multi-draw, shading and shadow
// rows follow from their own files.
//
// A kind change resets the node's shape parameters to the new type's defaults; the pane
// keeps the rows of the old type until it is next built, and their edits then write the
// node of the new type.
#include "document/DocTables.h"
#include "document/InsertTools.h"
#include "document/ParamSlots.h"
#include "edit/CopyAttribute.h"
#include "graphics/PictureLoad.h"
#include "platform/GridProperty.h"
#include "properties/ComboBoxExProp.h"
#include "properties/NodeRows.h"
#include "properties/PropertiesWnd.h"
#include "shapes/ShapeObjects.h"
#include "tables/OptionNames.h"

#include <algorithm>

using namespace NodeRows;

namespace {

QString U(const char* text)
{
    return QString::fromUtf8(text);
}

constexpr int VERTEX_MIN = 3;
constexpr int VERTEX_MAX = 80;
constexpr int SIZE_MIN = 5;
constexpr int CUT_OUT_MARGIN_MAX = 500;
// The shape types of the kind list: entry k of the list is shape type k + 2.
constexpr int KIND_ENTRY_COUNT = SHAPE_CONCAVE - SHAPE_RECT + 1;

QString RangeText(int nMin, int nMax)
{
    return QStringLiteral("(%1～%2)").arg(nMin).arg(nMax);
}

// The kind row of a node with a shape type: its entry and the 35 entries with their
// pictures. The row is the pane's handle of "ノード種別".
std::unique_ptr<CComboBoxExProp> MakeKindRow(const CPropertiesWnd& pane, int nType)
{
    auto row = std::make_unique<CComboBoxExProp>(U("ノード種別"), OptionName(NodeKindNames, nType - 1),
                                                 U("ノード種別を指定します。"), pane.Pictures(PanePictures::NodeKind));
    for (int k = 0; k < KIND_ENTRY_COUNT; ++k)
        if (row->AddOption(OptionName(NodeKindNames, k + 1)))
            row->SetOptionImage(k);
    return row;
}

std::unique_ptr<CGridProperty> MakePlusObjectRow(int nPlus)
{
    auto row = CGridProperty::MakeList(U("プラスオブジェクト"), PlusObjectName(nPlus), U("プラスオブジェクトを指定します。"));
    for (const QString& option : PlusObjectOptions())
        row->AddOption(option);
    return row;
}

// Section 1: the kind, and the vertex rows of polygons and stars.
bool AddKindRows(CPropertiesWnd& pane, CGridProperty& group, const ObjectRecord& o, int nType)
{
    if (nType == SHAPE_IMAGE) {
        auto row = std::make_unique<CGridProperty>(CGridProperty::TEXT, U("ノード種別"), U("イメージ"),
                                                   U("ノード種別がイメージであることを表示しています。"));
        row->AllowEdit(false);
        return Add(group, std::move(row));
    }
    if (nType >= SHAPE_PLUS_BASE)
        return Add(group, MakePlusObjectRow(ShownPlusObject(o)));
    CGridProperty* kind = group.AddSubItem(MakeKindRow(pane, nType));
    if (!kind)
        return false;
    pane.SetHandle(PaneHandle::NodeKind, kind);
    if (nType != SHAPE_POLYGON && nType != SHAPE_STAR)
        return true;
    const int* p = o.anParam;
    if (!Add(group, Number(U("頂点数"), p[PARAM_VERTEX_COUNT], VERTEX_MIN, VERTEX_MAX,
                           U("オブジェクトの頂点数を指定します。\n") + RangeText(VERTEX_MIN, VERTEX_MAX))))
        return false;
    if (nType != SHAPE_STAR)
        return true;
    return Add(group, Number(U("比率"), p[PARAM_STAR_VALLEY], 10, 200,
                             U("中心-頂点を100としたときの中心-谷の比率を指定します。\n") + RangeText(10, 200))) &&
           Add(group, IrregularList("形状", p[PARAM_STAR_IRREGULARITY], "形状を不規則にするかどうかを指定します。"));
}

// Section 2: width and height, up to the canvas size read now (never below the least
// size, whatever a damaged header holds).
bool AddSizeRows(CGridProperty& group, const ObjectRecord& o)
{
    const DocHeader& h = Doc().m_docHeader;
    const auto sizeRow = [](const char* name, int nHalf, int nCanvas, const char* description) {
        const int nMax = std::max(SIZE_MIN, nCanvas);
        return Number(U(name), nHalf * 2, SIZE_MIN, nMax,
                      U(description) + QStringLiteral("(%1～%2ピクセル)").arg(SIZE_MIN).arg(nMax));
    };
    return Add(group, sizeRow("幅", o.nHalfWidth, h.nCanvasWidth, "オブジェクトの幅を指定します。\n")) &&
           Add(group, sizeRow("高さ", o.nHalfHeight, h.nCanvasHeight, "オブジェクトの高さを指定します。\n"));
}

// Section 3 of an image node: the size of its picture in memory.
bool AddImageSizeRow(CGridProperty& group, const ObjectRecord& o)
{
    int w = 0;
    int h = 0;
    GetPictureSizePixels(Doc().GetPicture(o.pPicture), w, h);
    auto row = std::make_unique<CGridProperty>(CGridProperty::TEXT, U("イメージサイズ"),
                                               QStringLiteral("%1 × %2").arg(w).arg(h),
                                               U("メモリ内でのイメージサイズを表示しています。"));
    row->AllowEdit(false);
    return Add(group, std::move(row));
}

// The name "内面種別" shows for a stored kind: 0..5 by name, anything else a texture.
QString FillKindName(int nKind)
{
    switch (nKind) {
    case FILL_NONE: return U("塗りつぶさない");
    case FILL_SOLID: return U("単色");
    case FILL_GRADATION: return U(FILL_NAME_GRADATION);
    case FILL_LIGHT_RANDOM: return U("明るいランダム色");
    case FILL_DARK_RANDOM: return U("暗いランダム色");
    case FILL_PLUS_COLOURS: return U("設定色");
    default: return U(FILL_NAME_TEXTURE);
    }
}

// "内面種別": the change entries stand in for a kind the fill already has; the plus
// objects' own colours are offered only where there are plus objects to colour.
std::unique_ptr<CGridProperty> MakeFillKindRow(int nKind, bool bPlus)
{
    return NodeRows::FillKindRow(U("内面種別"), U("オブジェクトの内側の塗りつぶし種別を指定します。"), nKind, bPlus);
}

} // namespace

std::unique_ptr<CGridProperty> NodeRows::FillKindRow(const QString& strName, const QString& strDescription, int nKind,
                                                     bool bPlus)
{
    auto row = CGridProperty::MakeList(strName, FillKindName(nKind), strDescription);
    row->AddOption(U("塗りつぶさない"));
    row->AddOption(U("単色"));
    row->AddOption(U(nKind == FILL_GRADATION ? FILL_NAME_GRADATION_CHANGE : FILL_NAME_GRADATION));
    row->AddOption(U("明るいランダム色"));
    row->AddOption(U("暗いランダム色"));
    if (bPlus)
        row->AddOption(U("設定色"));
    row->AddOption(U(nKind > 100 ? FILL_NAME_TEXTURE_CHANGE : FILL_NAME_TEXTURE));
    return row;
}

namespace {

// Section 3 of any other node: the cut-out drawing with its margins, and the face fill.
bool AddCutOutAndFillRows(CGridProperty& group, const ObjectRecord& o, int nType)
{
    const auto margin = [](const char* name, int nStored, const char* description) {
        return Number(U(name), std::clamp(nStored, 0, CUT_OUT_MARGIN_MAX), 0, CUT_OUT_MARGIN_MAX,
                      U(description) + RangeText(0, CUT_OUT_MARGIN_MAX));
    };
    return Add(group, CGridProperty::MakeSwitch(U("くり抜き描画"), o.bCutOut != 0,
                                                U("くり抜き描画をするかどうかを指定します。"))) &&
           Add(group, CGridProperty::MakeSwitch(U("くり抜き外周線描画"), o.bCutOutOutline != 0,
                                                U("くり抜き描画時、外枠に線を描画するかどうかを指定します。"))) &&
           Add(group, margin("くり抜き水平余白", o.nCutOutMarginH,
                             "くり抜き描画時、外接矩形の外周線との水平余白を指定します。\n")) &&
           Add(group, margin("くり抜き垂直余白", o.nCutOutMarginV,
                             "くり抜き描画時、外接矩形の外周線との垂直余白を指定します。\n")) &&
           Add(group, MakeFillKindRow(o.fillFace.nFillKind, nType >= SHAPE_PLUS_BASE)) &&
           Add(group, CGridProperty::MakeColor(U("内面色"), o.fillFace.crFill, QString(),
                                               U("オブジェクトの内面色を指定します。")));
}

// The shape type of the shown node becomes nShape: the new type's default parameters
// (the shadow blur stays), the rest of the selection the same under nCode, and the arc
// ends on points the node no longer has moved to its last point.
void ChangeShapeType(PaneEdit& e, int nShape, int nCode)
{
    ObjectRecord& o = e.Object();
    if (nShape == o.nShape)
        return;
    const int nOldCount = o.nPointCount;
    o.nShape = nShape;
    Shapes().m_nodeSub.SetDefaultShapeParams(0, e.nObject, TOOL_EDIT, FALSE);
    e.Changed(nCode);
    if (o.nPointCount < nOldCount)
        ReattachArcEnds(e.nObject, nOldCount);
}

// "ノード種別": the entry chosen in the drop-down; none chosen changes nothing (an
// image node without a picture would be left).
void EditNodeKind(PaneEdit& e)
{
    const auto* row = dynamic_cast<const CComboBoxExProp*>(e.pane.Handle(PaneHandle::NodeKind));
    const int nEntry = row ? row->GetSelectedIndex() : -1;
    if (nEntry < 0 || nEntry >= KIND_ENTRY_COUNT)
        return;
    ChangeShapeType(e, nEntry + SHAPE_RECT, 10);
}

// "プラスオブジェクト": the plus object of the number the chosen entry begins with.
void EditPlusObject(PaneEdit& e)
{
    const int m = PlusObjectNumber(e.row.GetValue().toString());
    if (m < 1)
        return;
    ChangeShapeType(e, SHAPE_PLUS_BASE + m - 1, 101);
}

// "頂点数": a polygon has as many connection points as vertices, a star twice as many;
// arc ends on points that are gone move to the last point left.
void EditVertexCount(PaneEdit& e)
{
    ObjectRecord& o = e.Object();
    const int nCount = e.ClampedNumber(VERTEX_MIN, VERTEX_MAX);
    if (nCount == o.anParam[PARAM_VERTEX_COUNT])
        return;
    const int nOldCount = o.nPointCount;
    o.anParam[PARAM_VERTEX_COUNT] = nCount;
    if (o.nShape == SHAPE_POLYGON)
        o.nPointCount = nCount;
    else if (o.nShape == SHAPE_STAR)
        o.nPointCount = 2 * nCount;
    e.Changed(115, true);
    if (o.nPointCount < nOldCount)
        ReattachArcEnds(e.nObject, nOldCount);
}

// "高さ": 5 .. the canvas height, stored halved.
void EditHeight(PaneEdit& e)
{
    ObjectRecord& o = e.Object();
    const int nHalf = e.ClampedNumber(SIZE_MIN, Doc().m_docHeader.nCanvasHeight) / 2;
    if (nHalf == o.nHalfHeight)
        return;
    o.nHalfHeight = nHalf;
    e.Changed(13, true);
}

struct KindRowEdit {
    PaneRow row;
    RowEditFn fn;
};

constexpr KindRowEdit KIND_ROW_EDITS[] = {
    {PaneRow::NodeKind, &EditNodeKind},
    {PaneRow::NodePlusObject, &EditPlusObject},
    {PaneRow::NodeVertexCount, &EditVertexCount},
    {PaneRow::Height, &EditHeight},
};

using K = FieldKind;
#define AT(member) static_cast<int>(offsetof(ObjectRecord, member))

constexpr NodeFieldEdit KIND_FIELD_EDITS[] = {
    {PaneRow::NodeStarRatio, ParamAt(PARAM_STAR_VALLEY), K::Clamped, 10, 200, 116, true},
    {PaneRow::NodeStarShape, ParamAt(PARAM_STAR_IRREGULARITY), K::Irregular, 0, 10, 117, true},
    {PaneRow::NodeCutOut, AT(bCutOut), K::Switch, 0, -1, 131, false},
    {PaneRow::NodeCutOutOutline, AT(bCutOutOutline), K::Switch, 0, -1, 132, false},
    {PaneRow::NodeCutOutMarginH, AT(nCutOutMarginH), K::Clamped, 0, CUT_OUT_MARGIN_MAX, 133, false},
    {PaneRow::NodeCutOutMarginV, AT(nCutOutMarginV), K::Clamped, 0, CUT_OUT_MARGIN_MAX, 134, false},
};

#undef AT

} // namespace

namespace NodeRows {

std::span<const NodeFieldEdit> KindFieldEdits()
{
    return KIND_FIELD_EDITS;
}

RowEditFn FindKindRowEdit(PaneRow row)
{
    for (const KindRowEdit& entry : KIND_ROW_EDITS)
        if (entry.row == row)
            return entry.fn;
    return nullptr;
}

} // namespace NodeRows

int CPropertiesWnd::AddNodeProperties(int nIndex, CGridProperty& group)
{
    const CDocTables& doc = Doc();
    if (nIndex < 0 || nIndex >= doc.ObjectCount())
        return 0;
    const ObjectRecord& o = doc.m_pObjects[nIndex];
    const int nType = RowShapeType(o);
    const bool bPlus = nType >= SHAPE_PLUS_BASE;
    if (bPlus && ShownPlusObject(o) < 0)
        return 0;
    if (!AddKindRows(*this, group, o, nType) || !AddSizeRows(group, o))
        return 0;
    const bool bDetails = nType == SHAPE_IMAGE ? AddImageSizeRow(group, o)
                                               : AddCutOutAndFillRows(group, o, nType) &&
                                                     (bPlus ? AddMultiDrawRows(group, o) : AddShapeRows(group, o));
    return bDetails && AddShadingAndShadowRows(group, o) ? 1 : 0;
}
