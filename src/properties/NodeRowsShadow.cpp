// The last node rows: the shading of the shape types drawn with shaded faces (memo
// paper, button, cube, process, database, the two hemispheres, scale and cross), then
// the drop shadow of every node. None of them changes the outline.
#include "document/ParamSlots.h"
#include "platform/GridProperty.h"
#include "properties/NodeRows.h"

#include <algorithm>
#include <cstddef>

using namespace NodeRows;

namespace {

QString U(const char* text)
{
    return QString::fromUtf8(text);
}

// The rows and the edit table below use the same limits, so the range a row shows is the range its
// edit enforces.
constexpr int OFFSET_LIMIT = 200;
constexpr int SHADOW_SIZE_MIN = 50;
constexpr int SHADOW_SIZE_MAX = 150;
constexpr int BLUR_MAX = 10;

// Expects the result of RowShapeType. Images and plus objects fall to the default, as do stored
// types 37..999, which arrive here as SHAPE_CONCAVE.
bool HasShading(int nType)
{
    switch (nType) {
    case SHAPE_MEMO:
    case SHAPE_BUTTON:
    case SHAPE_CUBE:
    case SHAPE_PROCESS:
    case SHAPE_DATABASE:
    case SHAPE_UPPER_HEMISPHERE:
    case SHAPE_LOWER_HEMISPHERE:
    case SHAPE_SCALE:
    case SHAPE_CROSS: return true;
    default: return false;
    }
}

std::unique_ptr<CGridProperty> OffsetRow(const char* name, int nValue, const char* description)
{
    return Number(U(name), nValue, -OFFSET_LIMIT, OFFSET_LIMIT,
                  U(description) + QStringLiteral("(%1～%2ピクセル)").arg(-OFFSET_LIMIT).arg(OFFSET_LIMIT));
}

using K = FieldKind;
// EditNodeField copies four bytes at this offset, so the macro may only name 4-byte members.
#define AT(member) static_cast<int>(offsetof(ObjectRecord, member))

// Entries are found by their row, so their order here does not affect the pane. The colour entries
// leave both bounds at 0 because FieldValue does not read them for that kind. The blur lies in
// anParam with the shape parameters, hence ParamAt, while the other shadow values are members of
// their own.
constexpr NodeFieldEdit SHADOW_FIELD_EDITS[] = {
    {PaneRow::NodeShading, ParamAt(PARAM_SHADING), K::Switch, 0, 1, 27865, false},
    {PaneRow::NodeShadeColor, AT(crShade), K::Colour, 0, 0, 163, false},
    {PaneRow::NodeShadowColor, AT(crShadow), K::Colour, 0, 0, 16, false},
    {PaneRow::NodeShadowDx, AT(nShadowDx), K::Clamped, -OFFSET_LIMIT, OFFSET_LIMIT, 17, false},
    {PaneRow::NodeShadowDy, AT(nShadowDy), K::Clamped, -OFFSET_LIMIT, OFFSET_LIMIT, 18, false},
    {PaneRow::NodeShadowSize, AT(nShadowSize), K::Clamped, SHADOW_SIZE_MIN, SHADOW_SIZE_MAX, 19, false},
    {PaneRow::NodeShadowBlur, ParamAt(PARAM_SHADOW_BLUR), K::Clamped, 0, BLUR_MAX, 20, false},
};

#undef AT

} // namespace

namespace NodeRows {

std::span<const NodeFieldEdit> ShadowFieldEdits()
{
    return SHADOW_FIELD_EDITS;
}

bool AddShadingAndShadowRows(CGridProperty& group, const ObjectRecord& o)
{
    // A type without shading skips both rows and goes on to the shadow; for the others, a failure
    // of either row ends the section.
    if (HasShading(RowShapeType(o)) &&
        !(Add(group, CGridProperty::MakeSwitch(U("陰影付加"), o.anParam[PARAM_SHADING] != 0,
                                               U("オブジェクトに陰影を付けるかどうかを指定します。"))) &&
          Add(group, CGridProperty::MakeColor(U("陰影の色"), o.crShade, U("自動"),
                                              U("オブジェクトの陰影部分の色を指定します。")))))
        return false;
    // The chain adds the rows in display order and stops at the first failure. Size and blur are
    // clamped for display only: a stored size of 0 shows as 50 while the record keeps 0, and
    // committing 50 then counts as a change, because EditNodeField compares with the stored value.
    // The automatic button of the shadow colour, "影を付けない", stores -1. In the size text the last
    // percent sign has no digit after it, so arg() leaves it alone and the result is "(50～150%)".
    return Add(group, CGridProperty::MakeColor(U("影の色"), o.crShadow, U("影を付けない"),
                                               U("オブジェクトの影の色を指定します。"))) &&
           Add(group, OffsetRow("影の水平方向のズレ", o.nShadowDx, "オブジェクトの影の水平方向のズレを指定します。\n")) &&
           Add(group, OffsetRow("影の垂直方向のズレ", o.nShadowDy, "オブジェクトの影の垂直方向のズレを指定します。\n")) &&
           Add(group, Number(U("影の大きさ"), std::clamp(o.nShadowSize, SHADOW_SIZE_MIN, SHADOW_SIZE_MAX), SHADOW_SIZE_MIN, SHADOW_SIZE_MAX,
                             U("影の大きさを指定します。\n") + QStringLiteral("(%1～%2%)").arg(SHADOW_SIZE_MIN).arg(SHADOW_SIZE_MAX))) &&
           Add(group, Number(U("影のぼかし範囲"), std::clamp(o.anParam[PARAM_SHADOW_BLUR], 0, BLUR_MAX), 0, BLUR_MAX,
                             U("影のぼかし範囲を指定します。\n") + QStringLiteral("(%1～%2)").arg(0).arg(BLUR_MAX)));
}

} // namespace NodeRows
