/*
 * Translates both ways between the Japanese labels the property pane shows and the numbers the
 * program works with: groups, rows and fill kinds. A group label gives a PaneGroup, and that group
 * together with a row label gives a PaneRow, since many row labels repeat from group to group. Two
 * constant tables hold the group and row texts, and lookups scan them from the front for an exact
 * match, so the order of entries counts where one row has several labels. Text that matches
 * nothing gives a fallback value instead of an error. The same row table supplies the names from
 * which the pane's starting width is worked out.
 */
#include "properties/PropertyNames.h"

#include "document/Records.h"
#include "platform/Sjis.h"

#include <array>

namespace {

// The position of a text is the number of its PaneGroup, so this order must follow the enum:
// GroupName indexes by it and FindGroup turns the position back into the enumerator. Too many
// texts do not compile, but too few do, and leave null pointers at the end. A group added in the
// middle of the enum therefore needs its text at the same place here.
constexpr std::array<const char*, static_cast<size_t>(PaneGroup::Count)> GROUP_NAMES = {
    "ビュー", "オブジェクト", "辺", "辺模様", "角模様", "アーク模様", "テキストと配置", "文字", "テキスト矩形",
    "アーク終端", "装飾文字", "装飾文字の外枠",
};

// One label of one row. Group and name together are the key FindRow searches by, while group and
// row are the key of RowName. The first key leads to one row, but the second may fit several
// entries, as with the ten or so shapes of node that call the same parameter by different names.
struct RowEntry {
    // Needed because a name alone is ambiguous: "幅" is ViewWidth in the view group, Width in the
    // object group and PatternWidth in the three pattern groups.
    PaneGroup group;
    // May repeat within a group when the label depends on what is shown: LineColor of the object
    // group is both "線の色" and "枠線色". The entry placed first is the one RowName answers with, so a
    // new alias belongs after the existing ones unless that answer is meant to change.
    PaneRow row;
    // UTF-8 text, compared whole and without trimming, so every character counts, white space
    // included. A label changed here but not where the row is made is no longer found by FindRow.
    const char* name;
};

// Every row the dispatch knows, by group. Rows of "オブジェクト" serve nodes and arcs.
constexpr RowEntry ROWS[] = {
    {PaneGroup::View, PaneRow::ViewWidth, "幅"},
    {PaneGroup::View, PaneRow::ViewHeight, "高さ"},
    {PaneGroup::Object, PaneRow::Width, "幅"},
    {PaneGroup::Object, PaneRow::Height, "高さ"},
    {PaneGroup::Object, PaneRow::NodeKind, "ノード種別"},
    {PaneGroup::Object, PaneRow::ArcKind, "アーク種別"},
    {PaneGroup::Object, PaneRow::LineColor, "線の色"},
    {PaneGroup::Object, PaneRow::LineColor, "枠線色"},
    {PaneGroup::Object, PaneRow::LineWidth, "線の太さ"},
    {PaneGroup::Object, PaneRow::LineWidth, "枠線太さ"},
    {PaneGroup::Object, PaneRow::LineType, "線の種類"},
    {PaneGroup::Object, PaneRow::LineType, "枠線種類"},
    {PaneGroup::Object, PaneRow::LineCap, "線の終端形状"},
    {PaneGroup::Object, PaneRow::LineJoin, "線の接合方法"},
    {PaneGroup::Object, PaneRow::FaceFillKind, "内面種別"},
    {PaneGroup::Object, PaneRow::FaceColor, "内面色"},
    {PaneGroup::Object, PaneRow::ArcWidthStart, "発側軸幅"},
    {PaneGroup::Object, PaneRow::ArcWidth, "アークの幅"},
    {PaneGroup::Object, PaneRow::ArcWidthEnd, "着側軸幅"},
    {PaneGroup::Object, PaneRow::ArcDensity, "描画密度"},
    {PaneGroup::Object, PaneRow::ArcDirection, "描画方向"},
    {PaneGroup::Object, PaneRow::ArcMidWidth1, "途中幅1"},
    {PaneGroup::Object, PaneRow::ArcMidWidth2, "途中幅2"},
    {PaneGroup::Object, PaneRow::ArcMidWidth3, "途中幅3"},
    {PaneGroup::Object, PaneRow::ArcAngleStart, "発側角度"},
    {PaneGroup::Object, PaneRow::ArcAngleEnd, "着側角度"},
    {PaneGroup::Object, PaneRow::ArcWaveLength, "波長"},
    {PaneGroup::Object, PaneRow::ArcAmplitude, "振幅"},
    {PaneGroup::Object, PaneRow::ArcFlatLength, "フラット長"},
    {PaneGroup::TextRect, PaneRow::TextRectLineType, "線の種類"},
    {PaneGroup::TextRect, PaneRow::TextRectLight, "光源の方向"},
    {PaneGroup::ArcEnd, PaneRow::ArcEndKind, "終端種別"},
    {PaneGroup::ArcEnd, PaneRow::ArcEndLineType, "枠線種別"},
    {PaneGroup::DecoText, PaneRow::DecoFrameLineType, "枠線の種類"},
    {PaneGroup::DecoFrame, PaneRow::DecoFrameLineType, "枠線の種類"},
    // "アーク終端"
    {PaneGroup::ArcEnd, PaneRow::ArcEndLength, "長さ・縦サイズ"},
    {PaneGroup::ArcEnd, PaneRow::ArcEndWidth, "幅・横サイズ"},
    {PaneGroup::ArcEnd, PaneRow::ArcEndFillColor, "内面色"},
    {PaneGroup::ArcEnd, PaneRow::ArcEndLineColor, "枠線色"},
    {PaneGroup::ArcEnd, PaneRow::ArcEndLineWidth, "枠線太さ"},
    // "テキストと配置"
    {PaneGroup::TextLayout, PaneRow::TextAlignH, "水平配置"},
    {PaneGroup::TextLayout, PaneRow::TextAlignV, "垂直配置"},
    {PaneGroup::TextLayout, PaneRow::TextLineSpacing, "行間"},
    {PaneGroup::TextLayout, PaneRow::TextMarginLeft, "左余白"},
    {PaneGroup::TextLayout, PaneRow::TextMarginTop, "上余白"},
    {PaneGroup::TextLayout, PaneRow::TextMarginRight, "右余白"},
    {PaneGroup::TextLayout, PaneRow::TextMarginBottom, "下余白"},
    {PaneGroup::TextLayout, PaneRow::TextWordWrap, "ワードラップ"},
    {PaneGroup::TextLayout, PaneRow::TextDirection, "文字方向"},
    // "テキスト矩形"
    {PaneGroup::TextRect, PaneRow::TextRectFill, "内面色"},
    {PaneGroup::TextRect, PaneRow::TextRectLine, "枠線色"},
    {PaneGroup::TextRect, PaneRow::TextRectLineWidth, "線の太さ"},
    {PaneGroup::TextRect, PaneRow::TextRectRound, "丸み率"},
    {PaneGroup::TextRect, PaneRow::TextRectShadow, "影の色"},
    {PaneGroup::TextRect, PaneRow::TextRectShadowDx, "影の水平方向のズレ"},
    {PaneGroup::TextRect, PaneRow::TextRectShadowDy, "影の垂直方向のズレ"},
    // "ビュー" and "オブジェクト"
    {PaneGroup::View, PaneRow::ViewBkKind, "背景種別"},
    {PaneGroup::View, PaneRow::ViewBkColor, "背景色"},
    {PaneGroup::View, PaneRow::ViewFrameColor, "枠線色"},
    {PaneGroup::Object, PaneRow::Text, "テキスト"},
    {PaneGroup::Object, PaneRow::TextSeparate, "テキスト分離"},
    {PaneGroup::Object, PaneRow::TextRotate, "テキストも回転"},
    {PaneGroup::Object, PaneRow::TextLink, "結線表示"},
    {PaneGroup::Object, PaneRow::Fixed, "固定"},
    {PaneGroup::Object, PaneRow::Translucency, "半透明の強さ"},
    {PaneGroup::Object, PaneRow::BlackTransparent, "黒色透過"},
    // "角模様"
    {PaneGroup::CornerPattern, PaneRow::PatternOn, "模様付加"},
    {PaneGroup::CornerPattern, PaneRow::PatternApply, "適用部位"},
    {PaneGroup::CornerPattern, PaneRow::PatternKind, "種別"},
    {PaneGroup::CornerPattern, PaneRow::PatternRound, "丸み率"},
    {PaneGroup::CornerPattern, PaneRow::PatternOuterWidth, "外幅"},
    {PaneGroup::CornerPattern, PaneRow::PatternInnerWidth, "内幅"},
    {PaneGroup::CornerPattern, PaneRow::PatternStartOuter, "始点外幅"},
    {PaneGroup::CornerPattern, PaneRow::PatternStartInner, "始点内幅"},
    {PaneGroup::CornerPattern, PaneRow::PatternStartDistance, "始点距離"},
    {PaneGroup::CornerPattern, PaneRow::PatternWidth, "幅"},
    {PaneGroup::CornerPattern, PaneRow::PatternHeight, "高さ"},
    {PaneGroup::CornerPattern, PaneRow::PatternPosition, "位置"},
    {PaneGroup::CornerPattern, PaneRow::PatternBaseLine, "描画基準線"},
    {PaneGroup::CornerPattern, PaneRow::PatternDirection, "描画方向"},
    {PaneGroup::CornerPattern, PaneRow::PatternLineWidth, "枠線太さ"},
    {PaneGroup::CornerPattern, PaneRow::PatternFillKind, "内面種別"},
    {PaneGroup::CornerPattern, PaneRow::PatternFillColor, "内面色"},
    // "アーク模様"
    {PaneGroup::ArcPattern, PaneRow::PatternOn, "模様付加"},
    {PaneGroup::ArcPattern, PaneRow::PatternKind, "種別"},
    {PaneGroup::ArcPattern, PaneRow::PatternWidth, "幅"},
    {PaneGroup::ArcPattern, PaneRow::PatternHeight, "高さ"},
    {PaneGroup::ArcPattern, PaneRow::ArcPatternDistanceH, "水平距離"},
    {PaneGroup::ArcPattern, PaneRow::ArcPatternDistanceV, "垂直距離"},
    {PaneGroup::ArcPattern, PaneRow::ArcPatternUp, "上の方向"},
    {PaneGroup::ArcPattern, PaneRow::PatternLineWidth, "枠線太さ"},
    {PaneGroup::ArcPattern, PaneRow::PatternFillKind, "内面種別"},
    {PaneGroup::ArcPattern, PaneRow::PatternFillColor, "内面色"},
    // "辺"
    {PaneGroup::Edge, PaneRow::EdgeDraw, "描画"},
    {PaneGroup::Edge, PaneRow::EdgeDent, "ヘコミ率"},
    {PaneGroup::Edge, PaneRow::EdgeLink, "対辺連動"},
    // "辺模様"
    {PaneGroup::EdgePattern, PaneRow::PatternOn, "模様付加"},
    {PaneGroup::EdgePattern, PaneRow::EdgePatternMirror, "左右対称"},
    {PaneGroup::EdgePattern, PaneRow::EdgePatternOverlap, "重なり度"},
    {PaneGroup::EdgePattern, PaneRow::EdgePatternFlipH, "左右逆転"},
    {PaneGroup::EdgePattern, PaneRow::EdgePatternFlipV, "上下逆転"},
    {PaneGroup::EdgePattern, PaneRow::PatternKind, "種別"},
    {PaneGroup::EdgePattern, PaneRow::PatternWidth, "幅"},
    {PaneGroup::EdgePattern, PaneRow::PatternHeight, "高さ"},
    {PaneGroup::EdgePattern, PaneRow::EdgePatternPosH, "水平位置"},
    {PaneGroup::EdgePattern, PaneRow::EdgePatternPosV, "垂直位置"},
    {PaneGroup::EdgePattern, PaneRow::PatternLineWidth, "枠線太さ"},
    {PaneGroup::EdgePattern, PaneRow::PatternFillKind, "内面種別"},
    {PaneGroup::EdgePattern, PaneRow::PatternFillColor, "内面色"},
    // The node rows of "オブジェクト"
    {PaneGroup::Object, PaneRow::NodePlusObject, "プラスオブジェクト"},
    {PaneGroup::Object, PaneRow::NodeVertexCount, "頂点数"},
    {PaneGroup::Object, PaneRow::NodeStarRatio, "比率"},
    {PaneGroup::Object, PaneRow::NodeStarShape, "形状"},
    {PaneGroup::Object, PaneRow::NodeCutOut, "くり抜き描画"},
    {PaneGroup::Object, PaneRow::NodeCutOutOutline, "くり抜き外周線描画"},
    {PaneGroup::Object, PaneRow::NodeCutOutMarginH, "くり抜き水平余白"},
    {PaneGroup::Object, PaneRow::NodeCutOutMarginV, "くり抜き垂直余白"},
    {PaneGroup::Object, PaneRow::NodeRate, "丸み率"},
    {PaneGroup::Object, PaneRow::NodeRate, "めくれ率"},
    {PaneGroup::Object, PaneRow::NodeRate, "ズレ率"},
    {PaneGroup::Object, PaneRow::NodeRate, "くびれ率"},
    {PaneGroup::Object, PaneRow::NodeRoundDent, "丸みヘコミ率"},
    {PaneGroup::Object, PaneRow::NodeParam2, "軸の太さ"},
    {PaneGroup::Object, PaneRow::NodeParam2, "立方体の高さ"},
    {PaneGroup::Object, PaneRow::NodeParam2, "サイドの高さ"},
    {PaneGroup::Object, PaneRow::NodeParam2, "データベースの高さ"},
    {PaneGroup::Object, PaneRow::NodeParam2, "半球の高さ"},
    {PaneGroup::Object, PaneRow::NodeParam2, "ラインの太さ"},
    {PaneGroup::Object, PaneRow::NodeParam2, "くびれ位置"},
    {PaneGroup::Object, PaneRow::NodeParam3, "矢の長さ"},
    {PaneGroup::Object, PaneRow::NodeParam3, "矢1の長さ"},
    {PaneGroup::Object, PaneRow::NodeParam3, "角の水平位置1"},
    {PaneGroup::Object, PaneRow::NodeParam3, "支線の長さ"},
    {PaneGroup::Object, PaneRow::NodeParam4, "矢尻の幅"},
    {PaneGroup::Object, PaneRow::NodeParam4, "矢1の幅"},
    {PaneGroup::Object, PaneRow::NodeParam4, "立方体の幅"},
    {PaneGroup::Object, PaneRow::NodeParam4, "サイドの幅"},
    {PaneGroup::Object, PaneRow::NodeParam4, "下辺の幅"},
    {PaneGroup::Object, PaneRow::NodeParam4, "データベースの幅"},
    {PaneGroup::Object, PaneRow::NodeParam4, "中央の幅"},
    {PaneGroup::Object, PaneRow::NodeParam4, "支線の幅"},
    {PaneGroup::Object, PaneRow::NodeParam4, "水平方向の幅"},
    {PaneGroup::Object, PaneRow::NodeParam5, "ターン位置"},
    {PaneGroup::Object, PaneRow::NodeParam5, "ターン位置1"},
    {PaneGroup::Object, PaneRow::NodeParam5, "陰影の面積"},
    {PaneGroup::Object, PaneRow::NodeParam5, "支線の口の位置"},
    {PaneGroup::Object, PaneRow::NodeParam5, "水平中心位置"},
    {PaneGroup::Object, PaneRow::NodeParam6, "矢2の長さ"},
    {PaneGroup::Object, PaneRow::NodeParam6, "角の水平位置2"},
    {PaneGroup::Object, PaneRow::NodeParam7, "矢2の幅"},
    {PaneGroup::Object, PaneRow::NodeParam7, "垂直方向の幅"},
    {PaneGroup::Object, PaneRow::NodeParam8, "矢3の長さ"},
    {PaneGroup::Object, PaneRow::NodeParam8, "角の垂直位置1"},
    {PaneGroup::Object, PaneRow::NodeParam9, "矢3の幅"},
    {PaneGroup::Object, PaneRow::NodeParam10, "隙間率"},
    {PaneGroup::Object, PaneRow::NodeParam10, "水平隆起率"},
    {PaneGroup::Object, PaneRow::NodeParam11, "垂直隆起率"},
    {PaneGroup::Object, PaneRow::NodeParam12, "ターン位置2"},
    {PaneGroup::Object, PaneRow::NodeParam12, "俯瞰角度"},
    {PaneGroup::Object, PaneRow::NodeParam12, "下辺の曲率"},
    {PaneGroup::Object, PaneRow::NodeParam12, "垂直中心位置"},
    {PaneGroup::Object, PaneRow::NodeTailBend, "支線の曲率"},
    {PaneGroup::Object, PaneRow::NodeParam13, "矢4の長さ"},
    {PaneGroup::Object, PaneRow::NodeParam13, "角の垂直位置2"},
    {PaneGroup::Object, PaneRow::NodeParam14, "矢4の幅"},
    {PaneGroup::Object, PaneRow::NodeMultiAcross, "水平個数"},
    {PaneGroup::Object, PaneRow::NodeMultiDown, "垂直個数"},
    {PaneGroup::Object, PaneRow::NodeOverlapAcross, "水平重なり度"},
    {PaneGroup::Object, PaneRow::NodeOverlapDown, "垂直重なり度"},
    {PaneGroup::Object, PaneRow::NodeStaggerColumns, "水平互い違い"},
    {PaneGroup::Object, PaneRow::NodeStaggerRows, "垂直互い違い"},
    {PaneGroup::Object, PaneRow::NodePlacement, "配置"},
    {PaneGroup::Object, PaneRow::NodePerspective, "遠近度合い"},
    {PaneGroup::Object, PaneRow::NodeVanishingPoint, "消失点方向"},
    {PaneGroup::Object, PaneRow::NodeBlank, "空白度合い"},
    {PaneGroup::Object, PaneRow::NodeColourRange, "色の範囲"},
    {PaneGroup::Object, PaneRow::NodeShading, "陰影付加"},
    {PaneGroup::Object, PaneRow::NodeShadeColor, "陰影の色"},
    {PaneGroup::Object, PaneRow::NodeShadowColor, "影の色"},
    {PaneGroup::Object, PaneRow::NodeShadowDx, "影の水平方向のズレ"},
    {PaneGroup::Object, PaneRow::NodeShadowDy, "影の垂直方向のズレ"},
    {PaneGroup::Object, PaneRow::NodeShadowSize, "影の大きさ"},
    {PaneGroup::Object, PaneRow::NodeShadowBlur, "影のぼかし範囲"},
    // "文字"
    {PaneGroup::Font, PaneRow::FontFace, "フォント"},
    {PaneGroup::Font, PaneRow::FontBold, "太字"},
    {PaneGroup::Font, PaneRow::FontItalic, "イタリック"},
    {PaneGroup::Font, PaneRow::FontStrikeOut, "字消し線"},
    {PaneGroup::Font, PaneRow::FontUnderline, "下線"},
    {PaneGroup::Font, PaneRow::FontDirection, "文字方向"},
    {PaneGroup::Font, PaneRow::FontReverse, "文字逆方向"},
    {PaneGroup::Font, PaneRow::FontFromLast, "末尾から描画"},
    {PaneGroup::Font, PaneRow::FontFillKind, "文字内面種別"},
    {PaneGroup::Font, PaneRow::FontColor, "文字色"},
    {PaneGroup::Font, PaneRow::FontShadeColor, "文字陰影色"},
    {PaneGroup::Font, PaneRow::FontBackColor, "文字背景色"},
    // "装飾文字"
    {PaneGroup::DecoText, PaneRow::DecoStyle, "タイプ"},
    {PaneGroup::DecoText, PaneRow::DecoEmphasisBase, "強調基準"},
    {PaneGroup::DecoText, PaneRow::DecoEmphasisRange, "強調範囲"},
    {PaneGroup::DecoText, PaneRow::DecoBlur, "ぼかし範囲"},
    {PaneGroup::DecoText, PaneRow::DecoBlur, "縁の幅"},
    {PaneGroup::DecoText, PaneRow::DecoStrength, "処理強さ"},
    {PaneGroup::DecoText, PaneRow::DecoDirection, "処理方向"},
    {PaneGroup::DecoText, PaneRow::DecoReverse, "方向反転"},
    {PaneGroup::DecoText, PaneRow::DecoBlendMode, "合成モード"},
    {PaneGroup::DecoText, PaneRow::DecoGradePoint1, "階調変化点1"},
    {PaneGroup::DecoText, PaneRow::DecoGradePoint2, "階調変化点2"},
    {PaneGroup::DecoText, PaneRow::DecoShakeWidth, "ぶれ幅"},
    {PaneGroup::DecoText, PaneRow::DecoShakeDirection, "ぶれ方向"},
    {PaneGroup::DecoText, PaneRow::DecoShiftH, "水平方向のずれ"},
    {PaneGroup::DecoText, PaneRow::DecoShiftV, "垂直方向のずれ"},
    {PaneGroup::DecoText, PaneRow::DecoRangeSize, "範囲の大きさ"},
    {PaneGroup::DecoText, PaneRow::DecoLineColor, "枠線色"},
    {PaneGroup::DecoText, PaneRow::DecoLineWidth, "枠線の太さ"},
    {PaneGroup::DecoText, PaneRow::DecoShadowColor, "影の色"},
    {PaneGroup::DecoText, PaneRow::DecoShadowDx, "影の水平方向のズレ"},
    {PaneGroup::DecoText, PaneRow::DecoShadowDy, "影の垂直方向のズレ"},
    {PaneGroup::DecoText, PaneRow::DecoShadowSize, "影の大きさ"},
    {PaneGroup::DecoText, PaneRow::DecoShadowBlur, "影のぼかし範囲"},
    {PaneGroup::DecoText, PaneRow::DecoRimColor, "縁の色"},
    {PaneGroup::DecoText, PaneRow::DecoSpacing, "字間"},
    {PaneGroup::DecoText, PaneRow::DecoLetterAngle, "文字角度"},
    {PaneGroup::DecoText, PaneRow::DecoSymmetryAngle, "文字対称角度"},
    {PaneGroup::DecoText, PaneRow::DecoSlant, "傾斜率"},
    {PaneGroup::DecoText, PaneRow::DecoBend, "わん曲率\t"},
    // "装飾文字の外枠"
    {PaneGroup::DecoFrame, PaneRow::DecoFrameFillKind, "外枠塗りつぶし種別"},
    {PaneGroup::DecoFrame, PaneRow::DecoFrameColor, "外枠の色"},
    {PaneGroup::DecoFrame, PaneRow::DecoLineColor, "枠線色"},
    {PaneGroup::DecoFrame, PaneRow::DecoLineWidth, "枠線の太さ"},
    {PaneGroup::DecoFrame, PaneRow::DecoMarginLeft, "左余白"},
    {PaneGroup::DecoFrame, PaneRow::DecoMarginTop, "上余白"},
    {PaneGroup::DecoFrame, PaneRow::DecoMarginRight, "右余白"},
    {PaneGroup::DecoFrame, PaneRow::DecoMarginBottom, "下余白"},
};

// The multi-draw rows are told by the first eight bytes of their Shift-JIS name.
bool IsMultiDrawName(const QString& strName)
{
    // Each of these four characters takes two bytes in Shift-JIS, so eight bytes hold exactly the
    // four and whatever follows them in a row's name is ignored. A shorter name keeps fewer than
    // eight bytes and cannot match. The prefix is converted once, on the first call, and kept.
    static const QByteArray prefix = Sjis::FromUnicode(QStringLiteral("多重描画")).left(8);
    return Sjis::FromUnicode(strName).left(8) == prefix;
}

} // namespace

// Gives the names in table order, with repeats left in, so it suits measuring but not counting
// distinct rows. CPropertiesWnd::DefaultWidth measures them and lets the name column have 55
// percent: a column of 165 makes 165 * 100 / 55 = 300, plus the scroll bar and frame, held within
// 240 to 420. A longer label in the table can thus widen the pane's starting size.
QStringList KnownRowNames()
{
    // The multi-draw names are recognised by prefix and have no entry in the table, so they are
    // not in this list.
    QStringList names;
    for (const RowEntry& entry : ROWS)
        names << QString::fromUtf8(entry.name);
    return names;
}

QString GroupName(PaneGroup group)
{
    // A value below zero becomes a very large unsigned number, so the single upper-bound test
    // below covers both ends.
    const auto i = static_cast<size_t>(group);
    // PaneGroup::Count equals the table size and gives an empty string, so the "not found" result
    // of FindGroup can be passed in without reading past the table.
    return i < GROUP_NAMES.size() ? QString::fromUtf8(GROUP_NAMES[i]) : QString();
}

// The reverse of GroupName. The whole text has to match, which keeps "装飾文字" apart from "装飾文字の外枠"
// and "辺" apart from "辺模様".
PaneGroup FindGroup(const QString& strName)
{
    for (size_t i = 0; i < GROUP_NAMES.size(); ++i)
        if (strName == QString::fromUtf8(GROUP_NAMES[i]))
            return static_cast<PaneGroup>(i);
    // Count stands for "no such group" and must not be used as an index. FindRow accepts it: no
    // table entry belongs to it, so the result there is Unknown.
    return PaneGroup::Count;
}

// Finds which row a label means inside a group. The same label leads to different rows by group:
// "文字方向" is TextDirection in the text layout group and FontDirection in the font group. Passing
// the wrong group can therefore return a valid but different row, not just Unknown.
PaneRow FindRow(PaneGroup group, const QString& strName)
{
    // The exact names are tried first, so a table entry takes precedence over the prefix rule
    // below.
    for (const RowEntry& entry : ROWS)
        if (entry.group == group && strName == QString::fromUtf8(entry.name))
            return entry.row;
    // Only the object group has rows known by prefix; the same text in another group stays
    // Unknown. Testing the group first also spares the other groups the Shift-JIS conversion.
    if (group == PaneGroup::Object && IsMultiDrawName(strName))
        return PaneRow::MultiDraw;
    // Reached for an empty name, a misspelt one, or a name that exists only in another group.
    return PaneRow::Unknown;
}

// Not an exact reverse of FindRow where a row has aliases: "枠線色" in the object group is found as
// LineColor, but LineColor comes back as "線の色". Likewise NodeParam2 always gives "軸の太さ", whatever
// the shown node calls it. Use it for a row's first name, not to recover the label on screen.
QString RowName(PaneGroup group, PaneRow row)
{
    for (const RowEntry& entry : ROWS)
        if (entry.group == group && entry.row == row)
            return QString::fromUtf8(entry.name);
    // Also the answer for Unknown and for MultiDraw, neither of which has a table entry.
    return {};
}

// Turns the chosen text of a fill-kind row into the number of the fill kind. It takes no group, as
// the texts mean the same wherever they are offered.
int FillKindOfName(const QString& strName)
{
    // Gradation has two texts, the plain one and the one for changing it, and both give
    // FILL_GRADATION; a caller that must tell them apart has to look at the text itself.
    static const std::pair<const char*, int> kinds[] = {
        {"塗りつぶさない", FILL_NONE}, {"単色", FILL_SOLID}, {FILL_NAME_GRADATION, FILL_GRADATION},
        {FILL_NAME_GRADATION_CHANGE, FILL_GRADATION}, {"明るいランダム色", FILL_LIGHT_RANDOM},
        {"暗いランダム色", FILL_DARK_RANDOM}, {"設定色", FILL_PLUS_COLOURS},
    };
    for (const auto& [name, kind] : kinds)
        if (strName == QString::fromUtf8(name))
            return kind;
    // Texture has no entry of its own: whatever text is left over counts as texture, an empty or
    // unknown one included. A new fill kind therefore needs its text in the list above, or
    // choosing it would store a texture.
    return FILL_TEXTURE;
}
