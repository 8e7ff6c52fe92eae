// The shape parameter rows of a node with a shape type: the rate row, then the rows of
// its type, each showing one element of anParam as stored. One element means different
// things in different types (element 2 is an arrow's shaft and a cube's height), so
// rows of different names that write the same element under the same code are one row
// for the dispatch.
#include "document/ParamSlots.h"
#include "platform/GridProperty.h"
#include "properties/NodeRows.h"

#include <span>

using namespace NodeRows;

namespace {

QString U(const char* text)
{
    return QString::fromUtf8(text);
}

// The upper limit of the rows made here and of their edits. MakeRateRow formats it into its text,
// but the range texts in SHAPE_ROWS spell out 99 by hand, so changing it means changing them too.
constexpr int RATE_MAX = 99;

struct ShapeRow {
    const char* name;
    // Index into ObjectRecord::anParam, used by MakeShapeRow without a range check.
    int nParam;
    const char* range;       // formatted with the limits already
    const char* description; // null: the name followed by "を指定します。\n"
};

// Each value is a position in SHAPE_ROWS, so a new row goes into both lists at the same place.
// ROUND_DENT is also tested by name in MakeShapeRow, because it alone has a negative lower limit.
enum RowId {
    ROUND_DENT, CORNER_X1, CORNER_X2, CORNER_Y1, CORNER_Y2,
    SHAFT, HEAD_LENGTH, HEAD_WIDTH, TURN, BRIDGE_TURN,
    HEAD1_LENGTH, HEAD1_WIDTH, HEAD2_LENGTH, HEAD2_WIDTH, HEAD3_LENGTH, HEAD3_WIDTH, HEAD4_LENGTH, HEAD4_WIDTH,
    TURN1, TURN2, GAP, BULGE_H, BULGE_V, CUBE_HEIGHT, CUBE_WIDTH, SIDE_WIDTH, SIDE_HEIGHT, BOTTOM_WIDTH,
    DB_HEIGHT, DB_WIDTH, SHADE_AREA, VIEW_ANGLE, DOME_HEIGHT, LINE_THICKNESS, CENTRE_WIDTH, WAIST,
    TAIL_WIDTH, TAIL_ANCHOR, TAIL_BEND, BOTTOM_BEND, TICK_LENGTH, CROSS_WIDTH_H, CROSS_CENTRE_X,
    CROSS_WIDTH_V, CROSS_CENTRE_Y,
};

// These short names are ordinary words such as WIDTH and HEIGHT, so they are undefined again right
// after the table. Otherwise the preprocessor would replace the same words in the code below.
#define LEFT_RIGHT "(0[左辺寄り]～99[右辺寄り])"
#define TOP_BOTTOM "(0[上辺寄り]～99[下辺寄り])"
#define THICKNESS "(0[太さ極小]～99[太さ極大])"
#define LENGTH "(0[長さ極小]～99[長さ極大])"
#define WIDTH "(0[幅極小]～99[幅極大])"
#define HEIGHT "(0[高さ極小]～99[高さ極大])"
#define TIP_TAIL "(0[矢先寄り]～99[矢尻寄り])"
#define BULGE "(0[隆起なし]～99[隆起極大])"
// This scale runs backwards: 0 is the strongest bend and 99 the weakest.
#define BEND "(0[極大]～99[極小])"

// Indexed by RowId.
constexpr ShapeRow SHAPE_ROWS[] = {
    {"丸みヘコミ率", 0, "(-99[ヘコミ極大]～99[丸み極大])", "角の丸みまたはヘコミの度合いを指定します。\n負のときは、ヘコミます。\n"},
    {"角の水平位置1", PARAM_CORNER_X1, LEFT_RIGHT, nullptr},
    {"角の水平位置2", PARAM_CORNER_X2, LEFT_RIGHT, nullptr},
    {"角の垂直位置1", PARAM_CORNER_Y1, TOP_BOTTOM, nullptr},
    {"角の垂直位置2", PARAM_CORNER_Y2, TOP_BOTTOM, nullptr},
    {"軸の太さ", 2, THICKNESS, "矢印の軸の太さを指定します。\n"},
    {"矢の長さ", 3, LENGTH, nullptr},
    {"矢尻の幅", 4, WIDTH, nullptr},
    {"ターン位置", 5, TIP_TAIL, "方向変換する位置を矢先から矢尻に向けての割合で指定します。\n"},
    {"ターン位置", PARAM_BRIDGE_BEND, "(0[端寄り]～99[中央寄り])", "方向変換する位置を端から中央に向けての割合で指定します。\n"},
    {"矢1の長さ", 3, LENGTH, nullptr},
    {"矢1の幅", 4, WIDTH, nullptr},
    {"矢2の長さ", 6, LENGTH, nullptr},
    {"矢2の幅", 7, WIDTH, nullptr},
    {"矢3の長さ", 8, LENGTH, nullptr},
    {"矢3の幅", 9, WIDTH, nullptr},
    {"矢4の長さ", 13, LENGTH, nullptr},
    {"矢4の幅", 14, WIDTH, nullptr},
    {"ターン位置1", 5, TIP_TAIL, "方向変換する位置を矢1から矢3に向けての割合で指定します。\n"},
    {"ターン位置2", 12, TIP_TAIL, "方向変換する位置を矢2から矢4に向けての割合で指定します。\n"},
    {"隙間率", 10, "(0[隙間なし]～99[隙間極大])", nullptr},
    {"水平隆起率", PARAM_BEVEL_ACROSS, BULGE, "水平方向の隆起率を指定します。\n"},
    {"垂直隆起率", PARAM_BEVEL_DOWN, BULGE, "垂直方向の隆起率を指定します。\n"},
    {"立方体の高さ", PARAM_HEIGHT_RATE, HEIGHT, nullptr},
    {"立方体の幅", PARAM_WIDTH_RATE, WIDTH, nullptr},
    {"サイドの幅", PARAM_PROCESS_INSET, WIDTH, nullptr},
    {"サイドの高さ", PARAM_HEIGHT_RATE, HEIGHT, nullptr},
    {"下辺の幅", PARAM_WIDTH_RATE, WIDTH, nullptr},
    {"データベースの高さ", PARAM_HEIGHT_RATE, HEIGHT, nullptr},
    {"データベースの幅", PARAM_WIDTH_RATE, WIDTH, nullptr},
    {"陰影の面積", PARAM_DOME_SHADE_BOW, "(0[極大]～99[極小])", "陰影部分の面積の度合いを指定します。\n"},
    {"俯瞰角度", PARAM_DOME_BASE, "(0[極小]～99[極大])", "下から見上げる角度を指定します。\n"},
    {"半球の高さ", PARAM_LID_DEPTH, HEIGHT, nullptr},
    {"ラインの太さ", PARAM_BRIDGE_BAND, THICKNESS, nullptr},
    {"中央の幅", PARAM_BRIDGE_GAP, WIDTH, nullptr},
    {"くびれ位置", 2, TOP_BOTTOM, "くびれる位置を指定します。\n"},
    {"支線の幅", PARAM_TAIL_WIDTH, WIDTH, "支線の口の幅を指定します。\n"},
    {"支線の口の位置", PARAM_TAIL_ANCHOR, LEFT_RIGHT, "支線の口の下辺内での位置を指定します。\n"},
    {"支線の曲率", PARAM_TAIL_BEND, BEND, "支線の曲がり度合いを指定します。\n"},
    {"下辺の曲率", PARAM_PAPER_WAVE, BEND, "下辺の曲がり度合いを指定します。\n"},
    {"支線の長さ", PARAM_SCALE_TICK, LENGTH, nullptr},
    {"水平方向の幅", PARAM_CROSS_WIDTH, WIDTH, nullptr},
    {"水平中心位置", PARAM_CROSS_CENTER_X, LEFT_RIGHT, "水平方向の中心位置を指定します。\n"},
    {"垂直方向の幅", PARAM_CROSS_THICKNESS, WIDTH, nullptr},
    {"垂直中心位置", PARAM_CROSS_CENTER_Y, TOP_BOTTOM, "垂直方向の中心位置を指定します。\n"},
};

#undef LEFT_RIGHT
#undef TOP_BOTTOM
#undef THICKNESS
#undef LENGTH
#undef WIDTH
#undef HEIGHT
#undef TIP_TAIL
#undef BULGE
#undef BEND

// Catches a row added to only one of the two lists, as long as CROSS_CENTRE_Y stays the last id.
// It compares counts only, so two rows in swapped order still compile and show each other's name
// and element.
static_assert(std::size(SHAPE_ROWS) == CROSS_CENTRE_Y + 1);

// The rows of a row shape type after its rate row, in order.
std::span<const RowId> RowsOf(int nType)
{
    // The lists are static because the returned span only points at them; ordinary locals would be
    // gone when the caller walks the rows.
    static constexpr RowId CORNERED[] = {ROUND_DENT};
    static constexpr RowId ARROW[] = {SHAFT, HEAD_LENGTH, HEAD_WIDTH, TURN};
    // Shows the two head lengths, elements 3 and 6, but not the widths in 4 and 7 that the
    // TWO_HEADS list also offers.
    static constexpr RowId DOUBLE_ARROW[] = {SHAFT, HEAD1_LENGTH, HEAD2_LENGTH};
    static constexpr RowId DASHED_ARROW[] = {SHAFT, HEAD_LENGTH, HEAD_WIDTH, TURN, GAP};
    static constexpr RowId TWO_HEADS[] = {SHAFT, HEAD1_LENGTH, HEAD1_WIDTH, HEAD2_LENGTH, HEAD2_WIDTH};
    static constexpr RowId THREE_HEADS[] = {SHAFT, HEAD1_LENGTH, HEAD1_WIDTH, HEAD2_LENGTH, HEAD2_WIDTH,
                                            HEAD3_LENGTH, HEAD3_WIDTH, TURN};
    // The fourth head uses elements 13 and 14 and the second turn element 12. TURN1 writes element
    // 5, the same one as the TURN row of the other arrows, but its description names heads 1 and
    // 3.
    static constexpr RowId FOUR_HEADS[] = {SHAFT, HEAD1_LENGTH, HEAD1_WIDTH, HEAD2_LENGTH, HEAD2_WIDTH, HEAD3_LENGTH,
                                           HEAD3_WIDTH, HEAD4_LENGTH, HEAD4_WIDTH, TURN1, TURN2};
    static constexpr RowId Z_ARROW[] = {SHAFT, HEAD1_LENGTH, HEAD1_WIDTH, HEAD2_LENGTH, HEAD2_WIDTH, TURN};
    static constexpr RowId BUTTON[] = {BULGE_H, BULGE_V};
    static constexpr RowId CUBE[] = {CUBE_HEIGHT, CUBE_WIDTH};
    static constexpr RowId PROCESS[] = {SIDE_WIDTH};
    static constexpr RowId LOOP[] = {SIDE_HEIGHT, BOTTOM_WIDTH};
    static constexpr RowId DATABASE[] = {DB_HEIGHT, DB_WIDTH};
    static constexpr RowId UPPER_HEMISPHERE[] = {SHADE_AREA, VIEW_ANGLE};
    static constexpr RowId LOWER_HEMISPHERE[] = {DOME_HEIGHT};
    // BRIDGE_TURN carries the same row name as TURN but reads PARAM_BRIDGE_BEND, with a scale from
    // the end to the centre instead of from tip to tail.
    static constexpr RowId BRIDGE[] = {LINE_THICKNESS, CENTRE_WIDTH, BRIDGE_TURN};
    static constexpr RowId BALLOON[] = {TAIL_WIDTH, TAIL_ANCHOR, TAIL_BEND};
    // The waist position here is element 2, which the arrow lists show as the shaft. The matching
    // waist rate, element 0, comes from RateWord.
    static constexpr RowId FACE_BALLOON[] = {WAIST, TAIL_WIDTH, TAIL_ANCHOR, TAIL_BEND};
    static constexpr RowId PAPER[] = {BOTTOM_BEND};
    static constexpr RowId SCALE[] = {TICK_LENGTH};
    static constexpr RowId CROSS[] = {CROSS_WIDTH_H, CROSS_CENTRE_X, CROSS_WIDTH_V, CROSS_CENTRE_Y};
    static constexpr RowId CRANK[] = {ROUND_DENT, CORNER_X1, CORNER_X2, CORNER_Y1, CORNER_Y2};
    switch (nType) {
    case SHAPE_RECT: return CORNERED;
    case SHAPE_ARROW: return ARROW;
    case SHAPE_DOUBLE_ARROW: return DOUBLE_ARROW;
    case SHAPE_DASHED_ARROW: return DASHED_ARROW;
    case SHAPE_CURVED_ARROW:
    case SHAPE_L_ARROW:
    case SHAPE_U_ARROW: return TWO_HEADS;
    case SHAPE_E_ARROW:
    case SHAPE_F_ARROW:
    case SHAPE_H_ARROW:
    case SHAPE_T_ARROW: return THREE_HEADS;
    case SHAPE_X_ARROW: return FOUR_HEADS;
    case SHAPE_Z_ARROW: return Z_ARROW;
    case SHAPE_BUTTON: return BUTTON;
    case SHAPE_CUBE: return CUBE;
    case SHAPE_PROCESS: return PROCESS;
    case SHAPE_LOOP: return LOOP;
    case SHAPE_DATABASE: return DATABASE;
    case SHAPE_UPPER_HEMISPHERE: return UPPER_HEMISPHERE;
    case SHAPE_LOWER_HEMISPHERE: return LOWER_HEMISPHERE;
    case SHAPE_BRIDGE: return BRIDGE;
    case SHAPE_BALLOON:
    case SHAPE_CLOUD_BALLOON: return BALLOON;
    case SHAPE_FACE_BALLOON: return FACE_BALLOON;
    case SHAPE_PAPER: return PAPER;
    case SHAPE_SCALE: return SCALE;
    case SHAPE_CROSS: return CROSS;
    case SHAPE_CRANK:
    case SHAPE_CONVEX:
    case SHAPE_CONCAVE: return CRANK;
    // An empty span means no rows after the rate row; AddShapeRows then adds nothing more and
    // still succeeds.
    default: return {};
    }
}

// The word of the rate row ("丸み率", "めくれ率", ...); null for a type without one.
const char* RateWord(int nType)
{
    // The rate row shows element 0, and so does ROUND_DENT. A type that got both a word here and
    // ROUND_DENT in RowsOf would show the same value twice, with different lower limits.
    switch (nType) {
    case SHAPE_MEMO: return "めくれ";
    case SHAPE_PARALLELOGRAM: return "ズレ";
    case SHAPE_FACE_BALLOON: return "くびれ";
    case SHAPE_ELLIPSE:
    case SHAPE_DASHED_ARROW:
    case SHAPE_BALLOON:
    case SHAPE_CLOUD_BALLOON: return "丸み";
    // Depends on the numeric order of the shape constants: a type numbered between SHAPE_E_ARROW
    // and SHAPE_Z_ARROW gets the roundness row without being named here.
    default: return nType >= SHAPE_E_ARROW && nType <= SHAPE_Z_ARROW ? "丸み" : nullptr;
    }
}

// Builds name, description and range from one word. "丸み" gives the name "丸み率" and the range
// "(0[丸みなし]～99[丸み極大])".
std::unique_ptr<CGridProperty> MakeRateRow(const char* word, int nValue)
{
    const QString x = U(word);
    // Each arg() call fills the lowest numbered marker still left, so the arguments must come in
    // the order word, limit, word, and the word itself must not contain a marker such as %1.
    const QString range = QStringLiteral("(0[%1なし]～%2[%3極大])").arg(x).arg(RATE_MAX).arg(x);
    return Number(x + U("率"), nValue, 0, RATE_MAX, x + U("率を指定します。\n") + range);
}

// Turns one table entry into a number row holding the object's current value. The id must be a
// valid RowId, since it indexes the table unchecked.
std::unique_ptr<CGridProperty> MakeShapeRow(RowId id, const ObjectRecord& o)
{
    const ShapeRow& r = SHAPE_ROWS[id];
    const QString name = U(r.name);
    const QString description = r.description ? U(r.description) : name + U("を指定します。\n");
    // ROUND_DENT runs from -99 to 99, where negative values dent the corner; the other rows start
    // at 0. SHAPE_FIELD_EDITS holds the same limits for the edit, so both places must change
    // together.
    return Number(name, o.anParam[r.nParam], id == ROUND_DENT ? -RATE_MAX : 0, RATE_MAX, description + U(r.range));
}

using K = FieldKind;

// For elements 2 to 12 the NodeParam rows use the code 150 plus the element, so element 5 has 155.
// The rate and the round/dent row share code 15; that pair fits the rows shown only while
// PARAM_CORNER_RATE is element 0, the one ROUND_DENT reads. Element 12 appears twice, as
// NodeParam12 with 162 and as NodeTailBend with 266, so the row id decides which code an edit
// uses.
constexpr NodeFieldEdit SHAPE_FIELD_EDITS[] = {
    {PaneRow::NodeRate, ParamAt(0), K::Clamped, 0, RATE_MAX, 15, true},
    {PaneRow::NodeRoundDent, ParamAt(PARAM_CORNER_RATE), K::Clamped, -RATE_MAX, RATE_MAX, 15, true},
    {PaneRow::NodeParam2, ParamAt(2), K::Clamped, 0, RATE_MAX, 152, true},
    {PaneRow::NodeParam3, ParamAt(3), K::Clamped, 0, RATE_MAX, 153, true},
    {PaneRow::NodeParam4, ParamAt(4), K::Clamped, 0, RATE_MAX, 154, true},
    {PaneRow::NodeParam5, ParamAt(5), K::Clamped, 0, RATE_MAX, 155, true},
    {PaneRow::NodeParam6, ParamAt(6), K::Clamped, 0, RATE_MAX, 156, true},
    {PaneRow::NodeParam7, ParamAt(7), K::Clamped, 0, RATE_MAX, 157, true},
    {PaneRow::NodeParam8, ParamAt(8), K::Clamped, 0, RATE_MAX, 158, true},
    {PaneRow::NodeParam9, ParamAt(9), K::Clamped, 0, RATE_MAX, 159, true},
    {PaneRow::NodeParam10, ParamAt(10), K::Clamped, 0, RATE_MAX, 160, true},
    {PaneRow::NodeParam11, ParamAt(11), K::Clamped, 0, RATE_MAX, 161, true},
    {PaneRow::NodeParam12, ParamAt(12), K::Clamped, 0, RATE_MAX, 162, true},
    // The same elements as the arc rows "途中幅1".."途中幅3", under their codes: the
    // copy leaves the other nodes' outlines to the next redraw.
    {PaneRow::NodeTailBend, ParamAt(12), K::Clamped, 0, RATE_MAX, 266, false},
    {PaneRow::NodeParam13, ParamAt(13), K::Clamped, 0, RATE_MAX, 267, false},
    {PaneRow::NodeParam14, ParamAt(14), K::Clamped, 0, RATE_MAX, 268, false},
};

} // namespace

namespace NodeRows {

// The span refers to a constant table with static storage, so callers may keep it.
std::span<const NodeFieldEdit> ShapeFieldEdits()
{
    return SHAPE_FIELD_EDITS;
}

// Stops at the first row that cannot be added and returns false; rows added before that are not
// taken back here. A type with neither a rate word nor a row list adds nothing and returns true.
bool AddShapeRows(CGridProperty& group, const ObjectRecord& o)
{
    const int nType = RowShapeType(o);
    // The rate row goes in first, and a null word skips it without counting as a failure. A face
    // balloon, for example, gets "くびれ率" from element 0, then its waist position and the three tail
    // rows.
    if (const char* word = RateWord(nType); word && !Add(group, MakeRateRow(word, o.anParam[0])))
        return false;
    for (RowId id : RowsOf(nType))
        if (!Add(group, MakeShapeRow(id, o)))
            return false;
    return true;
}

} // namespace NodeRows
